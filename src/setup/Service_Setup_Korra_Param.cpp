/*
 * Builds the parameter form of one module type from its stored text and turns the edited form back
 * into text. openParameters() splits the text into fields and looks up the parameter set of the
 * type; the set's builder gets this dialog and can use the factories here to create and load the
 * editors. parameterText() looks up the same set again and has the editors read back as fields,
 * each closed by a semicolon. Both directions share one numbering: position i in `editors` belongs
 * to field i in `params`, so an editor must be appended before it is loaded, and in field order.
 * Frames and panels that are not in that list are reached through members of their own.
 */
#include "Service_Setup_Korra_Param.h"
#include "ui_Service_Setup_Korra_Param.h"

#include "Dialog_Seam.h"
#include "KorraParameterEditors.h"
#include "KorraParameterLists.h"
#include "KorraParameterSets.h"
#include "KorraTree.h"
#include "Main_Network_Client.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "ModuleCatalogue.h"
#include "Network_Command.h"
#include "NumberText.h"
#include "Service_Setup_Korra_Param_Default_Digital.h"
#include "Service_Setup_Korra_Param_Korra_Led.h"
#include "Service_Setup_Korra_Param_Opt_Default_Digital.h"
#include "Service_Setup_Korra_Param_Opt_LedPanel.h"
#include "Service_Setup_Korra_Param_PotPanel.h"
#include "Service_Setup_Korra_Param_SwitchPanel.h"
#include "SetupNumberText.h"
#include "Token_List.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidgetItem>
#include <QtDebug>

#include <algorithm>
#include <climits>

namespace {

// The constructor restores and the destructor saves under this key, so both must keep using the
// same one.
const char* const geometryName = "KorraParam";

// Upper limit of the number editors. A spin box clamps what it is given, so a stored 70000 shows
// as 65535 and is read back as that.
constexpr int EditorMaximum = 65535;

// Fixed places of the frames: below every editor row.
constexpr int LedFrameRow = 20;
// Rows 20 to 23, which ends before the relay defaults at row 30.
constexpr int LedFrameRows = 4;
// Rows 30 and 31. An editor placed at row 20 or beyond would overlap one of these frames.
constexpr int RelayDefaultsRow = 30;
constexpr int RelayDefaultsRows = 2;
constexpr int PanelRow = 40;
constexpr int PanelRows = 2;
// Columns 0 to 3, the width the full-width frames span.
constexpr int FullWidth = 4;

// The semicolon closes a field instead of separating two, so the results can simply be strung
// together: "1" and "0" give "1;0;".
QString field(const QString& value)
{
    return value + QLatin1Char(';');
}

} // namespace

Service_Setup_Korra_Param::Service_Setup_Korra_Param(QWidget* page)
    : QDialog(page)
    , ui(new Ui::Service_Setup_Korra_Param)
    , page(page)
{
    // Has to run first: the grid below is installed on frame_Background, which exists only after
    // this call.
    ui->setupUi(this);
    grid = new QGridLayout(ui->frame_Background);
    // Follows setupUi(), so that the form's own size cannot replace the restored one.
    restoreWindowGeometry(this, QString::fromLatin1(geometryName));

    // comboText() stores the position of an entry, not its words. In a combo filled from this list
    // PT1000 is stored as 3, so reordering the texts would change the meaning of saved setups.
    temperatureKinds = QStringList{tr("Widerstand [0,1 Ohm]"), tr("NI1000 Temperatur [0,1°C]"),
                                   tr("Ni1000TK5000 Temperatur [0,1°C]"), tr("PT1000 auf 1/10 Temperatur [0,1°C]")};
    temperatureKindsT1 = temperatureKinds;
    // Appended at the end, so that positions 0 to 3 mean the same in both lists and the additional
    // kind becomes 4.
    temperatureKindsT1.append(tr("Siemens T1[0,1°C]"));

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

Service_Setup_Korra_Param::~Service_Setup_Korra_Param()
{
    // Saved here, the geometry is kept however the dialog was closed, by accepting or by
    // cancelling.
    saveWindowGeometry(this, QString::fromLatin1(geometryName));
    // Frees only the structure of pointers; the widgets themselves are children of the dialog and
    // go with it.
    delete ui;
}

// Meant for one call per dialog: nothing here empties `editors` or the grid, so the editors of a
// second call would be appended behind the first ones and the field positions would no longer
// match.
void Service_Setup_Korra_Param::openParameters(int type, const QString& text, QTreeWidgetItem* interfaceItem,
                                               QTreeWidgetItem* moduleItem)
{
    moduleType = type;
    this->interfaceItem = interfaceItem;
    this->moduleItem = moduleItem;
    paramText = text;
    // From here on a field is known by its position in this list.
    params = Token_List(text, QStringLiteral(";")).parts;
    setWindowTitle(moduleText(type, true));
    // Comes last because the factories load their editors while building, which needs `params` to
    // be filled already.
    buildParameterEditors(type, false);
}

// One entry point for both directions, so that building and reading cannot pick different sets for
// a type. The returned text matters only when `save` is true.
QString Service_Setup_Korra_Param::buildParameterEditors(int type, bool save)
{
    const KorraParameterSet* set = findKorraParameterSet(type);
    // A type without a parameter set gets no editors, and its parameter text reads back empty.
    if (!set)
        return QString();
    if (save)
        return readKorraParameterEditors(*this, *set);
    buildKorraParameterEditors(*this, *set);
    // The editors keep their natural heights at the top of the scroll area.
    grid->setRowStretch(grid->rowCount(), 10);
    return QString();
}

// Relies on the type that openParameters() stored, so it has to be called after that.
QString Service_Setup_Korra_Param::parameterText()
{
    return buildParameterEditors(moduleType, true);
}

// ---- Factories ----

void Service_Setup_Korra_Param::addCaptioned(const QString& caption, QWidget* editor, int row, int column,
                                             int columnSpan, bool hideEmptyCaption)
{
    // Caption and editor share one frame, so that together they take a single grid place and the
    // caption stays beside its editor.
    auto* block = new QFrame(ui->frame_Background);
    auto* layout = new QHBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(caption, block);
    layout->addWidget(label);
    // The factories create the editor as a child of the background frame; here it moves into the
    // block.
    editor->setParent(block);
    layout->addWidget(editor);
    grid->addWidget(block, row, column, 1, columnSpan);
    // The place in this list is the editor's index for loading and reading. The factories
    // therefore call this before their load function.
    editors.append(editor);
    // Without the hidden label the editor starts at the left edge of its block. Callers that pass
    // false keep the label even when it is empty.
    if (hideEmptyCaption && caption.isEmpty())
        label->hide();
}

// Not entered in `editors`, so a free-standing label does not shift the positions of the editors
// after it.
QLabel* Service_Setup_Korra_Param::addCaptionLabel(const QString& text, int row, int column, int columnSpan)
{
    auto* label = new QLabel(text, ui->frame_Background);
    grid->addWidget(label, row, column, 1, columnSpan);
    return label;
}

QSpinBox* Service_Setup_Korra_Param::addSpinEditor(const QString& caption, int row, int column, int columnSpan,
                                                   int fieldIndex, const QString& defaultValue)
{
    auto* editor = new QSpinBox(ui->frame_Background);
    // Set before the value is loaded: a new spin box ends at 99 and would cut a stored 500 down to
    // that.
    editor->setRange(0, EditorMaximum);
    addCaptioned(caption, editor, row, column, columnSpan, true);
    // With -1 the editor is built but not loaded. Any other index must be the position the editor
    // has just received, because loadSpin() uses it for both the field and the editor.
    if (fieldIndex != -1)
        loadSpin(fieldIndex, defaultValue);
    return editor;
}

// Builds without loading; callers without a field index use it directly and select the entry
// later.
QComboBox* Service_Setup_Korra_Param::addCombo(const QString& caption, int row, int column, int columnSpan,
                                               const QStringList& items, bool hideEmptyCaption)
{
    auto* editor = new QComboBox(ui->frame_Background);
    editor->addItems(items);
    addCaptioned(caption, editor, row, column, columnSpan, hideEmptyCaption);
    return editor;
}

QComboBox* Service_Setup_Korra_Param::addComboEditor(const QString& caption, int row, int column, int columnSpan,
                                                     const QStringList& items, int fieldIndex,
                                                     const QString& defaultValue)
{
    QComboBox* editor = addCombo(caption, row, column, columnSpan, items, true);
    if (fieldIndex != -1)
        loadCombo(caption, fieldIndex, defaultValue);
    return editor;
}

// A stored index has no effect while the list is empty, and Qt makes the first entry current once
// entries arrive. Whoever fills the list must set the index afterwards.
QComboBox* Service_Setup_Korra_Param::addEmptyComboEditor(const QString& caption, int row, int column,
                                                          int columnSpan, int fieldIndex,
                                                          const QString& defaultValue)
{
    return addComboEditor(caption, row, column, columnSpan, QStringList(), fieldIndex, defaultValue);
}

QComboBox* Service_Setup_Korra_Param::addListComboEditor(const QString& caption, int row, int column,
                                                         int columnSpan, const QString& itemsText, int fieldIndex,
                                                         const QString& defaultValue)
{
    // Empty parts take no position: "A;;B;" gives two entries, with B at index 1.
    return addComboEditor(caption, row, column, columnSpan, itemsText.split(QLatin1Char(';'), Qt::SkipEmptyParts),
                          fieldIndex, defaultValue);
}

QCheckBox* Service_Setup_Korra_Param::addCheckEditor(const QString& caption, int row, int column, int columnSpan,
                                                     int fieldIndex, const QString& defaultValue)
{
    auto* editor = new QCheckBox(ui->frame_Background);
    addCaptioned(caption, editor, row, column, columnSpan, true);
    if (fieldIndex != -1)
        loadCheck(caption, fieldIndex, defaultValue);
    return editor;
}

QDoubleSpinBox* Service_Setup_Korra_Param::addRealEditor(const QString& caption, int row, int column,
                                                         int columnSpan, int fieldIndex,
                                                         const QString& defaultValue)
{
    auto* editor = new QDoubleSpinBox(ui->frame_Background);
    // Values are rounded to two decimals on loading, so 1.239 becomes 1.24 and is read back that
    // way.
    editor->setDecimals(2);
    editor->setRange(0, EditorMaximum);
    addCaptioned(caption, editor, row, column, columnSpan, true);
    if (fieldIndex != -1)
        loadReal(caption, fieldIndex, defaultValue);
    return editor;
}

// For fields stored in tenths and edited in whole units with one decimal: a stored 235 appears as
// 23.5. It takes no default, since a missing field counts as 0.
QDoubleSpinBox* Service_Setup_Korra_Param::addTenthsEditor(const QString& caption, int row, int column,
                                                           int columnSpan, int fieldIndex)
{
    auto* editor = new QDoubleSpinBox(ui->frame_Background);
    editor->setDecimals(1);
    editor->setRange(0, EditorMaximum);
    addCaptioned(caption, editor, row, column, columnSpan, false);
    if (fieldIndex != -1)
        loadTenths(caption, fieldIndex);
    return editor;
}

QComboBox* Service_Setup_Korra_Param::addInputTypeCombo(const QString& caption, int row, int column,
                                                        int columnSpan)
{
    return addCombo(caption, row, column, columnSpan, inputTypeList().options, false);
}

QComboBox* Service_Setup_Korra_Param::addOutputModeCombo(const QString& caption, int row, int column,
                                                         int columnSpan)
{
    return addCombo(caption, row, column, columnSpan, voltageModeList(), false);
}

// Like a caption label, a button gets no position in `editors`; the caller connects it through the
// returned pointer.
QPushButton* Service_Setup_Korra_Param::addPushButton(const QString& text, int row, int column, int columnSpan)
{
    auto* button = new QPushButton(text, ui->frame_Background);
    grid->addWidget(button, row, column, 1, columnSpan);
    return button;
}

Service_Setup_Korra_Param_Default_Digital* Service_Setup_Korra_Param::addMaskEditor(const QString& caption,
                                                                                    int count, int row,
                                                                                    int fieldIndex,
                                                                                    const QString& defaultValue)
{
    auto* frame = new Service_Setup_Korra_Param_Default_Digital(ui->frame_Background, count, caption);
    grid->addWidget(frame, row, 0, 1, FullWidth);
    // The whole frame counts as one editor, whatever `count` is, because its mask occupies a
    // single field.
    editors.append(frame);
    if (fieldIndex != -1)
        loadMask(caption, fieldIndex, defaultValue);
    return frame;
}

Service_Setup_Korra_Param_Opt_Default_Digital*
Service_Setup_Korra_Param::addRelayDefaultsFrame(const QString& caption, int count, int fieldIndex,
                                                 const QString& defaultValue)
{
    auto* frame = new Service_Setup_Korra_Param_Opt_Default_Digital(ui->frame_Background, count, caption);
    grid->addWidget(frame, RelayDefaultsRow, 0, RelayDefaultsRows, FullWidth);
    // Kept in a member instead of `editors`, so it uses up no position there; relayDefaultsText()
    // is handed the frame itself.
    relayDefaultsFrame = frame;
    // Needs no check for -1: fieldValue() answers any index outside the fields with the default.
    frame->setMask(fieldValue(fieldIndex, defaultValue));
    return frame;
}

// Holds the position of a field that has no visible editor, so that the editors after it still
// match their fields. The stored value is not loaded, and the typed readers below answer "0;" for
// this position.
QLabel* Service_Setup_Korra_Param::addPlaceholder(const QString& caption, int /*fieldIndex*/,
                                                  const QString& /*defaultValue*/)
{
    auto* label = new QLabel(caption, ui->frame_Background);
    label->hide();
    editors.append(label);
    return label;
}

Service_Setup_Korra_Param_Korra_Led* Service_Setup_Korra_Param::addLedFrame(int count, int fieldIndex,
                                                                            const QString& defaultValue)
{
    auto* frame = new Service_Setup_Korra_Param_Korra_Led(ui->frame_Background, count);
    grid->addWidget(frame, LedFrameRow, 0, LedFrameRows, FullWidth);
    ledFrame = frame;
    // With -1 the frame keeps the state it was constructed with; the default is not applied
    // either.
    if (fieldIndex != -1)
        frame->setLedMaskString(fieldValue(fieldIndex, defaultValue));
    return frame;
}

// The reference to the member lets one function serve the three panel kinds. They share the same
// grid rows, so a parameter set should ask for at most one of them.
template <class Panel>
Panel* Service_Setup_Korra_Param::addPanel(Panel*& member)
{
    auto* panel = new Panel(this);
    // The panel is constructed with the dialog as its parent; adding it to the grid moves it into
    // the background frame.
    grid->addWidget(panel, PanelRow, 0, PanelRows, FullWidth);
    member = panel;
    return panel;
}

Service_Setup_Korra_Param_Opt_LedPanel* Service_Setup_Korra_Param::addLedPanel()
{
    return addPanel(ledPanel);
}

Service_Setup_Korra_Param_SwitchPanel* Service_Setup_Korra_Param::addSwitchPanel()
{
    return addPanel(switchPanel);
}

Service_Setup_Korra_Param_PotPanel* Service_Setup_Korra_Param::addPotPanel()
{
    return addPanel(potPanel);
}

// ---- Loading ----

QString Service_Setup_Korra_Param::fieldValue(int i, const QString& defaultValue) const
{
    // The default stands in only for a field that is absent, as in a text with fewer fields. A
    // field that is present but empty is returned as it is.
    return i >= 0 && i < params.size() ? params.at(i) : defaultValue;
}

template <class Editor>
Editor* Service_Setup_Korra_Param::editorAt(int i) const
{
    // Both a bad index and a wrong editor kind give null, so every caller has to check, but only
    // the bad index is logged.
    if (i < 0 || i >= editors.size()) {
        qWarning("ERROR INDEX");
        return nullptr;
    }
    // A branch that asks for another kind of editor than it built at i gets
    // none, as for a bad index.
    return qobject_cast<Editor*>(editors.at(i));
}

void Service_Setup_Korra_Param::loadSpin(int i, const QString& defaultValue)
{
    if (auto* editor = editorAt<QSpinBox>(i))
        editor->setValue(SetupNumberText::toSigned(fieldValue(i, defaultValue)));
}

void Service_Setup_Korra_Param::loadCombo(const QString& /*caption*/, int i, const QString& defaultValue)
{
    if (auto* editor = editorAt<QComboBox>(i)) {
        // Capping before the cast keeps a huge number from turning negative: 4294967295 becomes
        // 2147483647 and not -1.
        const unsigned index = SetupNumberText::toUnsigned(fieldValue(i, defaultValue));
        // An index beyond the items leaves none current.
        editor->setCurrentIndex(int(std::min(index, unsigned(INT_MAX))));
    }
}

void Service_Setup_Korra_Param::loadCheck(const QString& /*caption*/, int i, const QString& defaultValue)
{
    // Any number but 0 checks the box, so a stored 2 is read back as 1.
    if (auto* editor = editorAt<QCheckBox>(i))
        editor->setChecked(SetupNumberText::toUnsigned(fieldValue(i, defaultValue)) != 0);
}

void Service_Setup_Korra_Param::loadReal(const QString& /*caption*/, int i, const QString& defaultValue)
{
    if (auto* editor = editorAt<QDoubleSpinBox>(i))
        editor->setValue(SetupNumberText::toReal(fieldValue(i, defaultValue)));
}

void Service_Setup_Korra_Param::loadTenths(const QString& /*caption*/, int i)
{
    // The inverse of tenthsText(): 23 in the field shows as 2.3.
    if (auto* editor = editorAt<QDoubleSpinBox>(i))
        editor->setValue(SetupNumberText::toReal(fieldValue(i, QStringLiteral("0"))) / 10.0);
}

void Service_Setup_Korra_Param::loadMask(const QString& /*caption*/, int i, const QString& defaultValue)
{
    if (auto* editor = editorAt<Service_Setup_Korra_Param_Default_Digital>(i))
        editor->setMask(fieldValue(i, defaultValue));
}

// Sets the editor directly, past `params`; the fields keep the loaded text, and reading back takes
// the editor's value.
void Service_Setup_Korra_Param::setSpinValue(int i, int value)
{
    if (auto* editor = editorAt<QSpinBox>(i))
        editor->setValue(value);
}

void Service_Setup_Korra_Param::setRealValue(const QString& /*caption*/, int i, double value)
{
    if (auto* editor = editorAt<QDoubleSpinBox>(i))
        editor->setValue(value);
}

QComboBox* Service_Setup_Korra_Param::comboEditorAt(int i)
{
    return editorAt<QComboBox>(i);
}

QDoubleSpinBox* Service_Setup_Korra_Param::realEditorAt(const QString& /*caption*/, int i)
{
    return editorAt<QDoubleSpinBox>(i);
}

// ---- Reading back ----

QString Service_Setup_Korra_Param::checkText(const QString& /*caption*/, int i)
{
    // A missing editor still yields "0;". Leaving the field out would move the fields after it one
    // position forward.
    const auto* editor = editorAt<QCheckBox>(i);
    return field(editor && editor->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

QString Service_Setup_Korra_Param::comboText(const QString& /*caption*/, int i)
{
    const auto* editor = editorAt<QComboBox>(i);
    return editor ? field(QString::number(editor->currentIndex())) : field(QStringLiteral("0"));
}

QString Service_Setup_Korra_Param::spinText(const QString& /*caption*/, int i)
{
    const auto* editor = editorAt<QSpinBox>(i);
    return field(QString::number(editor ? editor->value() : 0));
}

QString Service_Setup_Korra_Param::realText(const QString& /*caption*/, int i)
{
    const auto* editor = editorAt<QDoubleSpinBox>(i);
    return editor ? field(QString::fromStdString(numberText(editor->value()))) : field(QStringLiteral("0"));
}

QString Service_Setup_Korra_Param::tenthsText(const QString& /*caption*/, int i)
{
    const auto* editor = editorAt<QDoubleSpinBox>(i);
    if (!editor)
        return field(QStringLiteral("0"));
    // Rounded to single precision first, so that 2.3 s, which is a hair
    // below 23 tenths as a double, still gives 23.
    const float tenths = float(editor->value() * 10.0);
    // The cast cuts off decimals, but the editor holds only one, so after the multiplication there
    // is nothing but rounding error to lose.
    return field(QString::number(static_cast<long long>(tenths)));
}

QString Service_Setup_Korra_Param::maskText(const QString& /*caption*/, int i)
{
    const auto* editor = editorAt<Service_Setup_Korra_Param_Default_Digital>(i);
    // The frame's text is passed on without field(), so its closing semicolon has to come from the
    // frame; only the fallback gets one here.
    return editor ? editor->maskText() : field(QStringLiteral("0"));
}

QString Service_Setup_Korra_Param::relayDefaultsText(const QString& /*caption*/,
                                                     Service_Setup_Korra_Param_Opt_Default_Digital* frame)
{
    return frame ? frame->maskText() : field(QStringLiteral("0"));
}

// ---- Counter reset ----

void Service_Setup_Korra_Param::onKME51_deleteCounter()
{
    // No is the default button, so pressing Enter by reflex does not clear the counters.
    if (Dialog_Seam::question(this, Main_Window_Base::programTitle(), tr("Zählerdaten wirklich löschen?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The position among the interface's modules counts from 0, unlike the page's number column,
    // which starts at 1. The second module on bus id 5 is sent as "5;1".
    const int index = interfaceItem && moduleItem ? interfaceItem->indexOfChild(moduleItem) : -1;
    const QString busId = interfaceItem ? interfaceItem->text(KorraTreeColumn::BusId) : QString();
    const QString text = busId + QLatin1Char(';') + QString::number(index);
    // Offline the client sends nothing; no answer will come then.
    Main_Network_Client* link = networkClient();
    // The temporary byte array lives until the whole condition is evaluated, so the pointer stays
    // valid during the call. The signal reports only a send that succeeded.
    if (link && link->sendString(Network_Command::Counter_Clear, text.toUtf8().constData()))
        emit counterClearSent();
}
