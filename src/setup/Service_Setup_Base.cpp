#include "Service_Setup_Base.h"

#include "AnswerComingLine.h"
#include "DB_Data_Base.h"
#include "DB_Project_File.h"
#include "Dev_Service_Setup_Main_Ui.h"
#include "EventLoopTurn.h"
#include "LargeText.h"
#include "Main_Network_Client.h"
#include "Main_Window_Base.h"
#include "Network_Message.h"
#include "Studio_Services.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {
bool projectOpen()
{
    const DB_Project_File* project = currentProject();
    return project && project->isOpen();
}
} // namespace

Service_Setup_Base::Service_Setup_Base(QWidget* container)
    : container(container)
    , m_editWatch(std::make_unique<QObject>())
{
}

Service_Setup_Base::~Service_Setup_Base() = default;

void Service_Setup_Base::onEdit_Delete() {}
void Service_Setup_Base::onEdit_Copy() {}
void Service_Setup_Base::onEdit_Cut() {}
void Service_Setup_Base::onEdit_Paste() {}
void Service_Setup_Base::onNetworkRead(Network_Message*, unsigned char*) {}

void Service_Setup_Base::updateInterfaceList()
{
    // Told by the container, which keeps what the navigation was told; a
    // page standing alone tells the navigation itself.
    if (auto* setup = qobject_cast<Dev_Service_Setup_Main_Ui*>(container))
        setup->followActiveFlags(true);
    else if (Studio_Services* studio = studioServices())
        studio->updateInterfaceItems();
}

void Service_Setup_Base::setModified(bool on)
{
    modified = on;
    if (!on)
        return;
    if (auto* setup = qobject_cast<Dev_Service_Setup_Main_Ui*>(container))
        setup->modified = true;
    if (Main_Window_Base* window = currentMainWindow())
        window->setModified(true);
}

bool Service_Setup_Base::isModified()
{
    return modified;
}

void Service_Setup_Base::setOperatingMode(bool) {}

bool Service_Setup_Base::mayCommit()
{
    return m_loadedOpenProject && projectOpen() && !answerComing();
}

bool Service_Setup_Base::answerComing()
{
    const SetupAnswerReader* reader = SetupAnswerReader::current();
    const DB_Data_Base* record = reader ? setupRecord() : nullptr;
    return record && reader->reading(*record);
}

void Service_Setup_Base::showAnswerComing(bool coming)
{
    auto* page = dynamic_cast<QWidget*>(this);
    if (!page || coming == m_answerComingShown)
        return;
    m_answerComingShown = coming;
    if (coming && !m_answerComingLine)
        m_answerComingLine = AnswerComingLine::addAbove(*page, Dev_Service_Setup_Main_Ui::answerComingText());
    // Disabled as a whole: no click, key, wheel, menu or drop reaches any
    // control, whatever the page's own rule enables inside it meanwhile.
    page->setEnabled(!coming);
    if (m_answerComingLine)
        m_answerComingLine->setVisible(coming);
}

bool Service_Setup_Base::operatingModeOn()
{
    return inOperatingMode();
}

void Service_Setup_Base::watchModelEdits(QAbstractItemModel* model, QObject* receiver, bool& edited)
{
    const auto mark = [&edited] { edited = true; };
    QObject::connect(model, &QAbstractItemModel::dataChanged, receiver, mark);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, receiver, mark);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, receiver, mark);
    QObject::connect(model, &QAbstractItemModel::rowsMoved, receiver, mark);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, receiver, mark);
    QObject::connect(model, &QAbstractItemModel::modelReset, receiver, mark);
}

void Service_Setup_Base::watchEdits(QWidget* page, QAbstractItemModel* rows,
                                    std::initializer_list<const QWidget*> rowEditors)
{
    if (rows) {
        const auto rowsEdited = [this] { markEdited(false); };
        QObject::connect(rows, &QAbstractItemModel::rowsInserted, m_editWatch.get(), rowsEdited);
        QObject::connect(rows, &QAbstractItemModel::rowsRemoved, m_editWatch.get(), rowsEdited);
        QObject::connect(rows, &QAbstractItemModel::rowsMoved, m_editWatch.get(), rowsEdited);
        QObject::connect(rows, &QAbstractItemModel::layoutChanged, m_editWatch.get(), rowsEdited);
        QObject::connect(rows, &QAbstractItemModel::modelReset, m_editWatch.get(), rowsEdited);
        // What a row holds; an icon or a colour is only how it shows.
        QObject::connect(rows, &QAbstractItemModel::dataChanged, m_editWatch.get(),
                         [this](const QModelIndex&, const QModelIndex&, const QVector<int>& roles) {
                             if (roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(Qt::EditRole)
                                 || roles.contains(Qt::CheckStateRole))
                                 markEdited(false);
                         });
    }
    const auto ofPage = [page, rowEditors](const QWidget* field) {
        return std::none_of(rowEditors.begin(), rowEditors.end(),
                            [field](const QWidget* editor) { return editor && editor->isAncestorOf(field); })
            && page->isAncestorOf(field);
    };
    const auto fieldEdited = [this] { markEdited(true); };
    for (QSpinBox* box : page->findChildren<QSpinBox*>()) {
        if (ofPage(box))
            QObject::connect(box, qOverload<int>(&QSpinBox::valueChanged), m_editWatch.get(), fieldEdited);
    }
    for (QDoubleSpinBox* box : page->findChildren<QDoubleSpinBox*>()) {
        if (ofPage(box))
            QObject::connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), m_editWatch.get(), fieldEdited);
    }
    // A spin box tells of its own line through its value; the line of an
    // editable combo box is a field of its own.
    for (QLineEdit* line : page->findChildren<QLineEdit*>()) {
        if (ofPage(line) && !qobject_cast<QAbstractSpinBox*>(line->parentWidget()))
            QObject::connect(line, &QLineEdit::textChanged, m_editWatch.get(), fieldEdited);
    }
    for (QComboBox* box : page->findChildren<QComboBox*>()) {
        if (ofPage(box))
            QObject::connect(box, qOverload<int>(&QComboBox::currentIndexChanged), m_editWatch.get(), fieldEdited);
    }
    // Check boxes and radio buttons hold a value; other buttons only act.
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
        if (ofPage(button) && (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)))
            QObject::connect(button, &QAbstractButton::toggled, m_editWatch.get(), fieldEdited);
    }
}

void Service_Setup_Base::markEdited(bool byField)
{
    if (m_loading > 0 || (byField && updating) || !mayCommit())
        return;
    setModified(true);
}

void Service_Setup_Base::moveVariable(const DB_Address&, const DB_Address&) {}

void Service_Setup_Base::runUpdateData(bool save)
{
    if (save && !mayCommit())
        return;
    const LoadScope loading(*this);
    // The controller's record came in after the editors were loaded: it is
    // the newer one and replaces them, as it would have had it come a moment
    // earlier.
    if (save && m_reloadPosted) {
        m_reloadPosted = false;
        save = false;
    }
    pushBusyCursor();
    updating = true;
    DB_Data_Base* record = setupRecord();
    if (save) {
        saveEditors();
        if (editorsRewroteRecord())
            keepRecordWhenEditorsUntouched(record);
        checkModified();
        m_recordTextFresh = false;
        if (isModified()) {
            sendToRuntime();
            if (operatingModeOn() && changeDelivered())
                setModified(false);
        }
    } else {
        m_snapshotWrittenFromFields = false;
        if (record)
            loadEditors();
        // Into the snapshot's own buffer: a large text is copied, never
        // allocated anew.
        if (!record)
            snapshot.clear();
        else if (comparesSnapshotFields() && m_loadingReceivedText && m_readCopies)
            snapshot.take(std::move(m_readCopies->text));
        else if (comparesSnapshotFields() && m_loadingReceivedText)
            LargeText::assign(snapshot.writable(), record->recordText().data(), record->recordText().size());
        else
            snapshot.assign(serializedRecord(*record));
        m_editorsText.clear();
        m_editorsGaveSnapshot = false;
        if (record) {
            if (m_readCopies && m_readCopies->fields && comparesSnapshotFields())
                takeSnapshotFields(*m_readCopies->fields);
            else
                snapshotTaken();
            // What a commit of the editors as they now stand would store.
            // Editors may show a record otherwise than it is stored (rows
            // sorted, numbers rounded, values clamped to a spin box); a
            // page only looked at must not rewrite its record for that.
            saveEditors();
            if (editorsRewroteRecord()) {
                m_editorsText.assign(serializedRecord(*record));
                // A snapshot taken as the record's own text may be written
                // otherwise (a sparse answer): equal fields need no return.
                if (m_editorsText != snapshot && !(comparesSnapshotFields() && m_loadingReceivedText && recordStoresSnapshot()))
                    record->setText(snapshot.str());
            } else {
                m_editorsGaveSnapshot = true;
            }
        }
        setModified(false);
        m_loadedOpenProject = record && projectOpen();
    }
    updateEnabled();
    // Asked at every load: the page comes back once the answer is in,
    // whether it was shown meanwhile or not.
    if (!save)
        showAnswerComing(answerComing());
    updating = false;
    popBusyCursor();
}

void Service_Setup_Base::keepRecordWhenEditorsUntouched(DB_Data_Base* record)
{
    if (!record)
        return;
    const std::string& text = serializedRecord(*record);
    if (text == (m_editorsGaveSnapshot ? snapshot.str() : m_editorsText)) {
        if (text != snapshot)
            record->setText(snapshot.str()); // `text` is the record's own: compared before
        else
            m_recordTextFresh = true;
    } else {
        m_editorsText.assign(text);
        m_editorsGaveSnapshot = false;
        m_recordTextFresh = true;
    }
}

void Service_Setup_Base::forgetEditorsText()
{
    m_editorsText.clear();
    m_editorsGaveSnapshot = false;
}

const std::string& Service_Setup_Base::serializedRecord(DB_Data_Base& record)
{
    record.serialize();
    return record.recordText();
}

bool Service_Setup_Base::compareWithSnapshot()
{
    DB_Data_Base* record = setupRecord();
    if (!record)
        return isModified();
    if (recordStoresSnapshot()) {
        // The record stores the fields the snapshot was written from: where
        // it still holds that very text, the save that follows takes it as
        // it stands instead of writing a record of megabytes anew.
        if (m_snapshotWrittenFromFields && std::as_const(*record).recordText() == snapshot)
            record->noteTextCurrent();
        setModified(false);
        return false;
    }
    // A record of megabytes the commit serialized a moment ago is not
    // serialized again.
    const std::string& text = m_recordTextFresh ? std::as_const(*record).recordText() : serializedRecord(*record);
    m_recordTextFresh = false;
    const bool differs = text.size() != snapshot.size() || text.compare(snapshot.str()) != 0;
    setModified(differs);
    if (differs) {
        // The editors' text stays what it was, the snapshot's text moves on.
        if (m_editorsGaveSnapshot) {
            snapshot.swap(m_editorsText);
            m_editorsGaveSnapshot = false;
        }
        snapshot.assign(text);
    }
    snapshotTaken();
    // The text just compared is the record's as it stands: the save that
    // usually follows at once takes it as it is.
    record->noteTextCurrent();
    m_snapshotWrittenFromFields = true;
    return isModified();
}

bool Service_Setup_Base::sendSnapshot()
{
    Main_Network_Client* link = networkClient();
    if (!link || !link->isConnected())
        return false;
    const bool written = link->sendText(setupCommand(), snapshot.share());
    link->sendCommand(followUpCommand());
    return written;
}

bool Service_Setup_Base::changeDelivered() const
{
    return true;
}

void Service_Setup_Base::storeActive(int* activeFlag, bool on)
{
    if (!activeFlag || !mayCommit()) {
        updateData(false);
        return;
    }
    *activeFlag = on ? 1 : 0;
    setModified(true);
    updateData(true);
    updateInterfaceList();
}

void Service_Setup_Base::reloadOnSetupCommand(const Network_Message* header)
{
    if (!header || header->command != setupCommand() || m_reloadPosted)
        return;
    // The record takes the controller's text inside the link's handler; the
    // editors follow in a later turn of the event loop, after the ticks and
    // input due meanwhile, so reading a large record and building its
    // editors never hold the window in one go (and the record has surely
    // taken the text by then, whoever handles it first).
    m_reloadPosted = true;
    EventLoopTurn::next(dynamic_cast<QWidget*>(this), [this] {
        if (m_reloadPosted) {
            m_reloadPosted = false;
            // An answer still being read beside the window is loaded once
            // it is in the record (loadReadRecord).
            const DB_Data_Base* record = setupRecord();
            const SetupAnswerReader* reader = SetupAnswerReader::current();
            if (record && reader && reader->reading(*record)) {
                showAnswerComing(true);
                return;
            }
            // The record holds the controller's text as it was read: the
            // snapshot is that text. Elsewhere its members may have been
            // set without a text and only a fresh one tells what it stores.
            m_loadingReceivedText = true;
            updateData(false);
            m_loadingReceivedText = false;
        }
    });
}

void Service_Setup_Base::loadReadRecord(const DB_Data_Base* record, SetupAnswerReader::Copies* copies)
{
    if (!record || record != setupRecord())
        return;
    // The reload its message posted has nothing left to do.
    m_reloadPosted = false;
    m_readCopies = copies;
    m_loadingReceivedText = true;
    updateData(false);
    m_loadingReceivedText = false;
    m_readCopies = nullptr;
}

void Service_Setup_Base::takeSnapshotFields(DB_Data_Base&)
{
    snapshotTaken();
}
