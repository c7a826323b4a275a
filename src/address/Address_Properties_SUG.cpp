/*
 * Edits the selected variables while the installer types: each form slot passes a small edit
 * through applyToSelection() to writeSelection(), which runs it on every variable of the leading
 * run and refreshes its row. loadSelection() fills the form from the first variable and keeps
 * copies of the whole run in m_before, which reject() puts back and OK drops. Only the sub number
 * waits for OK, where it is checked, confirmed and announced by variableRenumbered. m_busy, shared
 * by loading and writing, keeps the form's own change signals from being taken for typing.
 */
#include "Address_Properties_SUG.h"
#include "ui_Address_Properties_SUG.h"

#include "Address_Main_Window.h"
#include "Address_Main_Window_Tree.h"
#include "Address_Properties_SUG_DropList.h"
#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "Dialog_Seam.h"
#include "Item_SubGroup.h"
#include "LongTextLine.h"
#include "Main_Window_Base.h"
#include "Studio_Services.h"
#include "VariableRowText.h"
#include "VariableUseText.h"

#include <QVBoxLayout>

namespace {


bool isFloatType(int code) { return code == 5 || code == 9 || code == 17; }
bool isCounterType(int code) { return code == 10 || code == 11 || code == 14; }

// Clears the flag when the scope ends, however it ends.
class BusyScope
{
public:
    // The flag is no counter: an inner scope would clear it while the outer one still runs. So the
    // users of this class test the flag first and return when it is set.
    explicit BusyScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~BusyScope() { m_flag = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& m_flag;
};

// Entries differ in form, since loadSelection() adds them with a trailing space and
// appendConnectedAddress() without adding one. Trimming and parsing makes them comparable.
DB_Address entryAddress(const QListWidgetItem* entry)
{
    return parseGroupAddress(entry->text().trimmed().toLatin1().toStdString());
}

} // namespace

Address_Properties_SUG::Address_Properties_SUG(Address_Main_Window* parent)
    : VariableTreeDialog(parent), ui(new Ui::Address_Properties_SUG)
{
    ui->setupUi(this);
    // The list is created here instead of in the form. The layout makes it a child of the frame,
    // so Qt deletes it with the dialog and the destructor only has to delete the form object.
    m_list = new Address_Properties_SUG_DropList(this, ui->frame_Background_list_widget_connected_address);
    m_list->setObjectName(QStringLiteral("connectedAddressList"));
    auto* layout = new QVBoxLayout(ui->frame_Background_list_widget_connected_address);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
}

Address_Properties_SUG::~Address_Properties_SUG()
{
    delete ui;
}

// Shows the window whatever loadSelection() returns. For a dialog that is open already, this loads
// the new selection and brings the window to the front.
void Address_Properties_SUG::showForSelection()
{
    loadSelection();
    show();
    raise();
    activateWindow();
}

bool Address_Properties_SUG::prepare()
{
    return loadSelection();
}

// Fills the form from the first selected variable; false when there is none or when a load or
// write is still running. m_busy stays set to the end, because the setters below fire the change
// slots, and these would write the values of the first variable into the whole selection.
bool Address_Properties_SUG::loadSelection()
{
    // A dialog left open and loaded again keeps what it wrote so far.
    m_before.clear();
    m_selection = SelectedRows(tree());
    if (m_selection.empty() || m_busy)
        return false;
    BusyScope busy(m_busy);

    ui->Datatyp->clear();
    // Added in the order of the codes, so an entry's index is its data-type code;
    // setCurrentIndex() below and the type slot both rely on it.
    for (int code = 0; code < DataTypeCount; ++code)
        ui->Datatyp->addItem(VariableRowText::typeLongName(code));
    // A sub number can belong to one variable only, so it is locked while several rows are
    // selected.
    ui->addressValue->setEnabled(tree()->selectedItems().size() == 1);

    const SelectedRows::Row& first = m_selection.first();
    DB_Address_Database* project = variables();
    const DB_Address_Sub_Group* variable = project && first.kind == Item_SubGroup::ItemType
        ? project->findSubGroup(first.numbers.main, first.numbers.middle, first.numbers.sub)
        : nullptr;
    if (!variable)
        return false;
    // The same rows that writeSelection() walks, copied by value: whatever an edit can change has
    // its earlier state here for restoreLoaded().
    for (const SelectedRows::Row& row : m_selection.leadingRunOfFirstKind()) {
        if (const DB_Address_Sub_Group* each = row.kind == Item_SubGroup::ItemType
                ? project->findSubGroup(row.numbers.main, row.numbers.middle, row.numbers.sub)
                : nullptr)
            m_before.push_back(*each);
    }

    ui->initialValueEdit->setText(QString::fromStdString(variable->initialValueText()));
    ui->initialValue->setChecked(variable->initialValueFlag() != 0);
    ui->Datatyp->setCurrentIndex(variable->dataType());
    ui->ValViewFormat->setCurrentIndex(variable->displayFormat());
    ui->readCyclicalValue->setValue(static_cast<double>(variable->cyclicReadPeriod()));
    ui->Signed->setChecked(variable->signedFlag() != 0);
    ui->readOnStartup->setChecked(variable->readAtStartup() != 0);
    ui->addressValue->setValue(variable->address().sub);
    // A comment of megabytes shows by its head, read-only.
    LongTextLine::show(ui->comment, variable->comment());

    m_list->clear();
    for (const DB_Address& address : variable->connectedAddresses())
        m_list->addItem(QStringLiteral("%1/%2/%3 ").arg(address.main).arg(address.middle).arg(address.sub));
    ui->comment->setFocus();
    // OK compares the number field with this to tell whether a renumbering is wanted.
    m_loadedSub = first.numbers.sub;

    const bool internal = variable->address().isInternal();
    ui->groupBox_KNX_Options->setVisible(!internal);
    ui->groupBox_connected_address->setVisible(!internal);
    // Called directly, because the slot of the type list returns at once while m_busy is set.
    applyTypeVisibility(ui->Datatyp->currentIndex());
    return true;
}

// Expects a data-type code. Code 10 shows the sign box and hides the display format, code 5 does
// the reverse, and code 0 hides both and labels the comment of a variable as a constant.
void Address_Properties_SUG::applyTypeVisibility(int index)
{
    const bool constant = index == 0 && !m_selection.empty() && m_selection.first().kind == Item_SubGroup::ItemType;
    ui->labelC->setText(constant ? tr("Konstante") : tr("Kommentar"));
    ui->Signed->setVisible(isCounterType(index));
    ui->ValViewFormat->setVisible(isFloatType(index));
    ui->labelF->setVisible(isFloatType(index));
}

// The way in for the form's slots: an edit that arrives during a load or another write is dropped.
// Code that holds m_busy itself has to call writeSelection() instead, or its edit would be lost
// here.
void Address_Properties_SUG::applyToSelection(const Edit& edit)
{
    if (m_busy)
        return;
    BusyScope busy(m_busy);
    writeSelection(edit);
}

// Runs the edit on each variable of the leading run that still exists and then updates its row.
// The edit is called before this returns and is not kept, so the slots can capture their locals by
// reference.
void Address_Properties_SUG::writeSelection(const Edit& edit)
{
    DB_Address_Database* project = variables();
    if (!project)
        return;
    bool changed = false;
    for (const SelectedRows::Row& row : m_selection.leadingRunOfFirstKind()) {
        if (row.kind != Item_SubGroup::ItemType)
            continue;
        const DB_Address& a = row.numbers;
        DB_Address_Sub_Group* variable = project->findSubGroup(a.main, a.middle, a.sub);
        if (!variable)
            continue;
        // Null when there is no row to be found; the variable is edited all the same, and the edit
        // is handed the null.
        Item_SubGroup* item = variableWindow() ? variableWindow()->findItem(a.main, a.middle, a.sub) : nullptr;
        // A full copy to compare with afterwards: an edit that sets what was there already does
        // not mark the window as modified. One variable that really changed is enough to do so.
        const DB_Address_Sub_Group before = *variable;
        edit(*variable, item);
        if (item)
            item->update(false, variable);
        changed = changed || *variable != before;
    }
    // Edits take effect at once, so the window must know even when the
    // dialog is cancelled afterwards.
    if (changed && variableWindow())
        variableWindow()->setModified(true);
}

void Address_Properties_SUG::on_comment_textChanged(const QString& text)
{
    const std::string comment = text.toStdString();
    applyToSelection([&](DB_Address_Sub_Group& variable, Item_SubGroup*) { variable.setComment(comment); });
}

void Address_Properties_SUG::on_Datatyp_currentIndexChanged(int index)
{
    // Tested here as well as in applyToSelection(), since the visibility must not follow the
    // clearing and refilling of the list during a load either.
    if (m_busy)
        return;
    applyTypeVisibility(index);
    const int code = ui->Datatyp->currentIndex();
    applyToSelection([&](DB_Address_Sub_Group& variable, Item_SubGroup*) { variable.setDataType(code); });
}

void Address_Properties_SUG::on_Signed_clicked()
{
    const int flag = ui->Signed->isChecked() ? 1 : 0;
    applyToSelection([&](DB_Address_Sub_Group& variable, Item_SubGroup*) { variable.setSignedFlag(flag); });
}

void Address_Properties_SUG::on_ValViewFormat_currentIndexChanged(int index)
{
    applyToSelection([&](DB_Address_Sub_Group& variable, Item_SubGroup*) { variable.setDisplayFormat(index); });
}

void Address_Properties_SUG::on_initialValue_clicked()
{
    const int flag = ui->initialValue->isChecked() ? 1 : 0;
    applyToSelection([&](DB_Address_Sub_Group& variable, Item_SubGroup* row) {
        variable.setInitialValueFlag(flag);
        // Ticking the box gives the variable its initial value at once and shows it in the row;
        // unticking only stores the flag.
        if (flag) {
            variable.applyInitialValue();
            Item_SubGroup::valueText(row, &variable);
        }
    });
}

void Address_Properties_SUG::on_initialValueEdit_textChanged(const QString& text)
{
    const std::string initial = text.toStdString();
    applyToSelection([&](DB_Address_Sub_Group& variable, Item_SubGroup* row) {
        // Stored before applyInitialValue(), which gets no text passed and has to find the new one
        // in the variable. With the flag set this happens at every keystroke: typing 12 applies 1
        // first and then 12.
        variable.setInitialValueText(initial);
        if (variable.initialValueFlag()) {
            variable.applyInitialValue();
            Item_SubGroup::valueText(row, &variable);
        }
    });
}

void Address_Properties_SUG::on_readOnStartup_clicked()
{
    const int flag = ui->readOnStartup->isChecked() ? 1 : 0;
    applyToSelection([&](DB_Address_Sub_Group& variable, Item_SubGroup*) { variable.setReadAtStartup(flag); });
}

void Address_Properties_SUG::on_readCyclicalValue_valueChanged(double value)
{
    // The variable holds the period as a float, the field gives a double.
    const auto seconds = static_cast<float>(value);
    applyToSelection([&](DB_Address_Sub_Group& variable, Item_SubGroup*) { variable.setCyclicReadPeriod(seconds); });
}

void Address_Properties_SUG::on_newAddress_clicked()
{
    if (m_busy)
        return;
    // Held while the message and the input box are open, so that a load or a form slot running
    // meanwhile does not replace the list or write in between.
    BusyScope busy(m_busy);
    if (m_hintPending) {
        Dialog_Seam::information(this, Main_Window_Base::programTitle(),
                                 tr("Variablen vom Adressfenster in dieses Fenster ziehen"), QMessageBox::Ok);
        m_hintPending = false;
    }
    bool ok = false;
    const QString text = Dialog_Seam::getText(this, tr("Adresse"), tr("Adresse"), QLineEdit::Normal, QString(), &ok);
    // Cancelling or an empty text leaves the list and the variables as they are.
    if (!ok || text.isEmpty())
        return;
    const DB_Address address = parseGroupAddress(text.toLatin1().toStdString());
    if (address.isSet())
        appendConnectedAddress(address);
    // The list as a whole is written, not just the new entry: every selected variable ends up with
    // the same connected addresses, those shown for the first one plus the addition.
    writeSelection([this](DB_Address_Sub_Group& variable, Item_SubGroup*) {
        variable.setConnectedAddresses(listAddresses());
    });
}

void Address_Properties_SUG::on_deleteAddress_clicked()
{
    if (m_busy)
        return;
    BusyScope busy(m_busy);
    // Deleting an entry also takes it out of its list widget, so listAddresses() below no longer
    // sees it. Without a current entry this deletes null, which does nothing.
    delete m_list->currentItem();
    writeSelection([this](DB_Address_Sub_Group& variable, Item_SubGroup*) {
        variable.setConnectedAddresses(listAddresses());
    });
}

// Writes the shown list to the selected variables. appendConnectedAddress() changes only the list,
// so without this call or a writeSelection() of its own an added address does not reach them.
void Address_Properties_SUG::applyConnectedAddresses()
{
    if (m_selection.empty())
        return;
    const std::vector<DB_Address> addresses = listAddresses();
    writeSelection([&](DB_Address_Sub_Group& variable, Item_SubGroup*) { variable.setConnectedAddresses(addresses); });
}

// True only when the address was added. Duplicates are sorted out before the limit is tested, so
// an address that is already in a full list brings no message.
bool Address_Properties_SUG::appendConnectedAddress(const DB_Address& address)
{
    if (listNames(address))
        return false;
    if (m_list->count() >= DB_Address_Sub_Group::MaxConnectedAddresses) {
        Dialog_Seam::information(this, Main_Window_Base::programTitle(),
                                 tr("Höchstens 32 verbundene Gruppenadressen."), QMessageBox::Ok);
        return false;
    }
    m_list->addItem(QString::fromStdString(address.toString()));
    return true;
}

bool Address_Properties_SUG::listNames(const DB_Address& address) const
{
    for (int i = 0; i < m_list->count(); ++i) {
        // Compares parsed addresses rather than texts, so "1/2/3 " with its trailing space still
        // counts as 1/2/3.
        if (entryAddress(m_list->item(i)) == address)
            return true;
    }
    return false;
}

std::vector<DB_Address> Address_Properties_SUG::listAddresses() const
{
    std::vector<DB_Address> addresses;
    for (int i = 0; i < m_list->count(); ++i)
        addresses.push_back(entryAddress(m_list->item(i)));
    return addresses;
}

// The other fields are in the variables already, so only the sub number is left to do. A taken
// number or a refused confirmation returns with the dialog open and the copies kept, so Cancel can
// still put everything back.
void Address_Properties_SUG::on_OkCacel_accepted()
{
    DB_Address_Database* project = variables();
    if (!project || m_selection.empty())
        return accept();
    const DB_Address first = m_selection.first().numbers;
    const int sub = ui->addressValue->value();
    if (m_selection.first().kind == Item_SubGroup::ItemType && sub != m_loadedSub) {
        if (project->findSubGroup(first.main, first.middle, sub))
            return refuseTakenNumber();
        // Only the last part changes: 1/2/5 with 9 typed becomes 1/2/9.
        const DB_Address renumbered(first.main, first.middle, sub);
        if (!confirmRenumbering(first, renumbered))
            return; // the dialog stays open with the number typed
        if (DB_Address_Sub_Group* variable = project->findSubGroup(first.main, first.middle, first.sub)) {
            // Looked up before setAddress(), while row and variable still agree on the old
            // address.
            Item_SubGroup* row = variableWindow()->findItem(first.main, first.middle, first.sub);
            variable->setAddress(renumbered);
            if (row)
                row->update(false, variable);
            // Pressing OK again with the same number then counts as no change.
            m_loadedSub = sub;
            // Ports, widgets and slave registers follow the variable: a
            // renumbering reorganizes the tree, it does not break links.
            emit variableRenumbered(first, renumbered);
        }
    }
    // The edits are accepted: without the copies, a later reject() has nothing to put back.
    m_before.clear();
    variableWindow()->setModified(true);
    accept();
}

// Asks only when something uses the old address; without studio services or uses the answer is
// yes. Nothing is changed here: the users get the new address through variableRenumbered, which is
// emitted after the variable has moved.
bool Address_Properties_SUG::confirmRenumbering(const DB_Address& from, const DB_Address& to)
{
    Studio_Services* studio = studioServices();
    if (!studio)
        return true;
    const VariableUses uses = studio->variableUses([&from](const DB_Address& address) { return address == from; });
    if (uses.total() == 0)
        return true;
    // No is the default button, so pressing Enter by mistake does not renumber.
    return Dialog_Seam::question(this, Main_Window_Base::programTitle(),
                                 tr("Die Variable wird von %1 verwendet. Sie erhalten die neue Adresse %2. "
                                    "Trotzdem umnummerieren?")
                                     .arg(VariableUseText::uses(uses), QString::fromStdString(to.toString())),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void Address_Properties_SUG::on_OkCacel_rejected()
{
    reject();
}

// Overridden because Cancel is not the only way here: Escape in a dialog also calls reject(), and
// so do the slots that find no project. All of them undo the typing before the dialog closes.
void Address_Properties_SUG::reject()
{
    restoreLoaded();
    VariableTreeDialog::reject();
}

void Address_Properties_SUG::restoreLoaded()
{
    // The form writes as the installer types, so the tree and the ports show
    // it at once; leaving without OK puts every variable back as loaded.
    DB_Address_Database* project = variables();
    if (!project) {
        // With no project there is nothing to restore into, and the copies must not be left for a
        // later one.
        m_before.clear();
        return;
    }
    bool restored = false;
    for (const DB_Address_Sub_Group& before : m_before) {
        const DB_Address a = before.address();
        // Found by the address in the copy. That works because the edits leave the address alone,
        // and a renumbering on OK is followed by the copies being dropped.
        DB_Address_Sub_Group* variable = project->findSubGroup(a.main, a.middle, a.sub);
        // A variable that is gone by now is not created again, and one that equals its copy is
        // left untouched, so opening and cancelling without a change does not mark the window as
        // modified.
        if (!variable || *variable == before)
            continue;
        *variable = before;
        // A save while the dialog was open wrote the typing into the file and
        // kept its print: the next save must write the variable again.
        variable->markChanged();
        restored = true;
        if (Item_SubGroup* row = variableWindow() ? variableWindow()->findItem(a.main, a.middle, a.sub) : nullptr)
            row->update(false, variable);
    }
    m_before.clear();
    // Putting back is a change like the typing was: after a save in between,
    // only the mark makes the close ask and the next save write it.
    if (restored && variableWindow())
        variableWindow()->setModified(true);
}
