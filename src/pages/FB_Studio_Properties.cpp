/*
 * Shows the current page's caption and start delay and the selected block's parameters, cyclic
 * period and comment, and writes edits back. Choosing a block makes the panel let the block add
 * its own editor rows, which are then loaded from its stored values. A changed editor reports to a
 * slot; block edits open an undo step, record the block, write the value and tell the block, in
 * that order. All of this shares m_updating: while the panel itself fills or reads editors the
 * flag is set, and the slots that store values ignore the signals this causes.
 */
#include "FB_Studio_Properties.h"
#include "ui_FB_Studio_Properties.h"

#include "BlockTrial.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "FB_Page_Undo.h"
#include "FB_Studio_Properties_Address.h"
#include "FB_Studio_Properties_Checkbox.h"
#include "FB_Studio_Properties_ComboBox.h"
#include "FB_Studio_Properties_LineEdit.h"
#include "FB_Studio_Properties_SpinBox.h"
#include "FB_Type_Id.h"
#include "LinkEdit.h"
#include "LoneConnections.h"
#include "LongTextLine.h"
#include "NameColumnFitter.h"
#include "NumberText.h"
#include "Studio_Main_Pages_Ui.h"
#include "Studio_Services.h"

#include <QFrame>
#include <QMetaObject>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTreeWidgetItem>

#include <climits>
#include <string>
#include <vector>

namespace {

// Item types of the block tree's rows that hold no editor of the list.
constexpr int Row_Plain = 0;
constexpr int Row_Cyclic = 2;
constexpr int Row_Comment = 4;
constexpr int Row_Other = -1;

// The block's parameter at that index; null for none.
const DB_FB_Control::PARAMETER* parameterOf(const FB_Base* block, int index)
{
    if (!block)
        return nullptr;
    const std::vector<DB_FB_Control::PARAMETER>& list = block->control().parameters();
    // The range is tested before the cast to an unsigned type, so an index of -1 gives null and
    // not a huge position. The pointer leads into the list itself and must not be kept across a
    // change of the block's parameters.
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace

// The page area is the parent, found by a cast. With another parent m_pageArea stays null:
// currentPage() then finds no page, so the page editors change nothing, and showPortsOf() has no
// port list to refresh.
FB_Studio_Properties::FB_Studio_Properties(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FB_Studio_Properties)
    , m_pageArea(qobject_cast<Studio_Main_Pages_Ui*>(parent))
{
    ui->setupUi(this);
    // Signals sent while the editors are being set up count as no edit. The flag gets its former
    // value back when the constructor ends.
    const QScopedValueRollback<bool> building(m_updating, true);
    ui->GenerateVarable->setVisible(false);
    ui->treeWidget_FB->setIndentation(10);

    m_captionEditor = new QLineEdit(this);
    connect(m_captionEditor, &QLineEdit::textChanged, this, &FB_Studio_Properties::onPageCaption_textChanged);
    auto* captionRow = new QTreeWidgetItem(ui->treeWidget_Page, QStringList(tr("Name")), Row_Plain);
    ui->treeWidget_Page->setItemWidget(captionRow, 1, m_captionEditor);

    m_startDelayEditor = new QSpinBox(this);
    m_startDelayEditor->setSuffix(QStringLiteral(" s"));
    connect(m_startDelayEditor, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &FB_Studio_Properties::onPageWidth_valueChanged);
    auto* delayRow = new QTreeWidgetItem(ui->treeWidget_Page, QStringList(tr("Startverzögerung")), Row_Plain);
    ui->treeWidget_Page->setItemWidget(delayRow, 1, m_startDelayEditor);

    // This group is made once and serves every block; only the parameter group below it is deleted
    // and built again.
    m_generalGroup = new QTreeWidgetItem(ui->treeWidget_FB, QStringList(tr("Allgemein")), Row_Plain);
    m_cyclicEditor = new QSpinBox(this);
    m_cyclicEditor->setRange(0, 32000);
    m_cyclicEditor->setSuffix(QStringLiteral(" s"));
    connect(m_cyclicEditor, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &FB_Studio_Properties::onCyclic_valueChanged);
    auto* cyclicRow = new QTreeWidgetItem(m_generalGroup, QStringList(tr("Zyklisch aktualisieren")), Row_Cyclic);
    ui->treeWidget_FB->setItemWidget(cyclicRow, 1, m_cyclicEditor);
    m_commentEditor = new QLineEdit(this);
    // The comment is stored when editing finishes, so a whole typed text is one undo step and not
    // one per key.
    connect(m_commentEditor, &QLineEdit::editingFinished, this, &FB_Studio_Properties::onFBName_editingFinished);
    auto* commentRow = new QTreeWidgetItem(m_generalGroup, QStringList(tr("Kommentar")), Row_Comment);
    ui->treeWidget_FB->setItemWidget(commentRow, 1, m_commentEditor);

    NameColumnFitter::watch(ui->treeWidget_FB);
    NameColumnFitter::fit(ui->treeWidget_FB);
    ui->treeWidget_FB->resizeColumnToContents(1);
    ui->splitter->setStretchFactor(0, 1);
    ui->splitter->setStretchFactor(1, 9);
}

FB_Studio_Properties::~FB_Studio_Properties()
{
    delete ui;
}

FB_Base* FB_Studio_Properties::shownBlock() const
{
    return m_shownBlock.data();
}

QString FB_Studio_Properties::spinBoxText(double value)
{
    return QString::fromStdString(numberText(value));
}

// ---- Showing a block ----

void FB_Studio_Properties::rebuildParameters(FB_Base* block, bool force)
{
    // A block kept as read (of a type this program does not know) has
    // nothing that could be edited here.
    if (block && block->control().keepsStoredText())
        block = nullptr;
    // From here on null also stands for a block that keeps its stored text, so both cases empty
    // the panel.
    if (!block) {
        clearBlock();
        return;
    }
    const QScopedValueRollback<bool> updating(m_updating, true);
    // Set before a row is built or loaded, because labels, tool tips and values are all read
    // through m_shownBlock.
    m_shownBlock = block;
    const int type = block->control().typeId;
    bool rebuild = true;
    // There are three outcomes. The block already built, with fixed parameters, returns at once
    // and reloads nothing. Another block of the same type, also with fixed parameters, keeps the
    // rows and only gets its values loaded. Everything else is built anew: a different type,
    // dynamic parameters, or force. For example, going from one block of type 7 to a second one
    // reuses the rows, while going on to type 8 replaces them.
    if (!force && block == m_builtBlock) {
        if (!block->parametersAreDynamic())
            return;
    } else if (!force && m_builtBlock && type == m_builtType && !block->parametersAreDynamic()) {
        refreshEditors();
        rebuild = false;
    }
    if (rebuild) {
        // The old rows must be cut off from the slots before their entries leave m_editors and new
        // ones take their place.
        deleteParameterGroup();
        m_parameterGroup = new QTreeWidgetItem(ui->treeWidget_FB, QStringList(tr("Parameter")), Row_Plain);
        m_editors.clear();
        // The block calls back into the add functions here. They hang their rows under
        // m_parameterGroup, so the new group has to exist by now, and m_editors has to be empty or
        // old controls would be loaded and stored along with the new ones.
        block->setupParameterEditors(this);
        // Loads the values a second time for the sake of combo boxes: one that addComboBoxEditor()
        // made without entries can select its stored index only after the block has filled it.
        refreshEditors();
        m_parameterGroup->setExpanded(true);
        NameColumnFitter::fit(ui->treeWidget_FB);
        // This depends on the type alone, so the branch that reuses rows for an equal type can
        // leave it as it is.
        m_commentEditor->setEnabled(type != FB_Type_Id::Constant_Value);
    }
    m_builtBlock = block;
    m_builtType = type;
}

void FB_Studio_Properties::refreshEditors()
{
    // The guard puts back the value it found, so when rebuildParameters() calls this the flag is
    // still set afterwards.
    const QScopedValueRollback<bool> updating(m_updating, true);
    for (const EDITOR& editor : qAsConst(m_editors))
        loadEditor(editor);
    FB_Base* block = m_shownBlock.data();
    m_cyclicEditor->setValue(block ? block->control().cyclicPeriod : 0);
    LongTextLine::show(m_commentEditor, block ? block->control().comment : std::string());
    ui->GenerateVarable->setVisible(block && block->canGenerateVariables());
    m_generalGroup->setHidden(false);
    // Only rows listed in m_editors count; separators, captions and widget rows alone do not make
    // the group visible.
    if (m_parameterGroup)
        m_parameterGroup->setHidden(m_editors.isEmpty());
}

void FB_Studio_Properties::applyEditors(FB_Base* block)
{
    // The editors hold the values of the shown block, so storing them into a different one would
    // overwrite its parameters with foreign values.
    if (m_updating || !block || block != m_shownBlock)
        return;
    const QScopedValueRollback<bool> updating(m_updating, true);
    FB_Page_Undo::Step step(block->page());
    // The state before the edit has to be recorded ahead of the first write. When the editors hold
    // just what is stored, the step finds the block unchanged and leaves nothing on the undo list.
    block->recordUndoState();
    for (const EDITOR& editor : qAsConst(m_editors))
        setParameterValue(editor.parameterIndex, storedText(editor));
    block->control().cyclicPeriod = m_cyclicEditor->value();
    block->control().comment = LongTextLine::edited(m_commentEditor, block->control().comment);
    block->parametersChanged();
}

void FB_Studio_Properties::clearBlock()
{
    m_editors.clear();
    // With no built block and no type the next block always gets new rows. The old ones stay in
    // the tree, hidden, until that rebuild deletes them; a late signal from them finds no shown
    // block and is dropped.
    m_builtType = -1;
    m_shownBlock = nullptr;
    m_builtBlock = nullptr;
    m_generalGroup->setHidden(true);
    if (m_parameterGroup)
        m_parameterGroup->setHidden(true);
    ui->GenerateVarable->setVisible(false);
}

void FB_Studio_Properties::deleteParameterGroup()
{
    if (!m_parameterGroup)
        return;
    // The controls go with their rows, but only later (the view releases them
    // with deleteLater, which lets a button of the group rebuild the group from
    // its own click); until then they must reach no block.
    for (int i = 0; i < m_parameterGroup->childCount(); ++i) {
        for (int column = 0; column < 2; ++column) {
            if (QWidget* control = ui->treeWidget_FB->itemWidget(m_parameterGroup->child(i), column))
                disconnect(control, nullptr, this, nullptr);
        }
    }
    delete m_parameterGroup;
    m_parameterGroup = nullptr;
}

// ---- Editor rows ----

QTreeWidgetItem* FB_Studio_Properties::addEditorRow(const EDITOR& editor)
{
    // The editor's kind also serves as the item type of its row.
    auto* row = new QTreeWidgetItem(m_parameterGroup, QStringList(parameterLabel(editor.parameterIndex)), editor.kind);
    row->setToolTip(0, parameterToolTip(editor.parameterIndex));
    return row;
}

void FB_Studio_Properties::finishEditorRow(QTreeWidgetItem* row, EDITOR editor, QWidget* control)
{
    // The description arrives without a control, because the control is itself constructed from
    // it. Only this completed copy in m_editors can be used by loadEditor() and storedText(). The
    // tree owns the control once it is set on the row.
    editor.control = control;
    m_editors.append(editor);
    ui->treeWidget_FB->setItemWidget(row, 1, control);
}

QCheckBox* FB_Studio_Properties::addCheckBoxEditor(int index)
{
    const EDITOR editor{index, Kind_CheckBox, nullptr};
    QTreeWidgetItem* row = addEditorRow(editor);
    auto* control = new FB_Studio_Properties_Checkbox(editor, this);
    control->setChecked(parameterValue(index) == QLatin1String("1"));
    finishEditorRow(row, editor, control);
    // Connected after the value is set, so that filling the new control does not come back as an
    // edit. The other editor kinds keep the same order.
    connect(control, &FB_Studio_Properties_Checkbox::valueChanged, this,
            &FB_Studio_Properties::onParamCheckbox_valueChanged);
    return control;
}

QDoubleSpinBox* FB_Studio_Properties::addSpinBoxEditor(int index)
{
    const EDITOR editor{index, Kind_SpinBox, nullptr};
    QTreeWidgetItem* row = addEditorRow(editor);
    auto* control = new FB_Studio_Properties_SpinBox(editor, this);
    // The range must be set before the value: a QDoubleSpinBox stops at 99.99 by default and would
    // cut a stored 250 down to that. The limit is 2^32 - 1 in both directions.
    control->setRange(-4294967295.0, 4294967295.0);
    control->setValue(parameterValue(index).trimmed().toDouble()); // 0 for no number
    finishEditorRow(row, editor, control);
    connect(control, &FB_Studio_Properties_SpinBox::valueChanged, this,
            &FB_Studio_Properties::onParamSpinBox_valueChanged);
    return control;
}

QComboBox* FB_Studio_Properties::addComboBoxEditorFromList(int index, const QString& items)
{
    const EDITOR editor{index, Kind_ComboBox, nullptr};
    QTreeWidgetItem* row = addEditorRow(editor);
    auto* control = new FB_Studio_Properties_ComboBox(editor, this);
    // Empty parts take no position: "A;;B" gives A the index 0 and B the index 1. The parameter
    // stores this index, so changing the order of the items changes what existing values mean.
    control->addItems(items.split(QLatin1Char(';'), Qt::SkipEmptyParts));
    finishEditorRow(row, editor, control);
    // Loads through the list's copy, since the local description still has a null control.
    loadEditor(m_editors.back());
    connect(control, &FB_Studio_Properties_ComboBox::valueChanged, this,
            &FB_Studio_Properties::onParamCombobox_valueChanged);
    return control;
}

QComboBox* FB_Studio_Properties::addComboBoxEditor(int index)
{
    return addComboBoxEditorFromList(index, QString());
}

QLineEdit* FB_Studio_Properties::addLineEditEditor(int index)
{
    const EDITOR editor{index, Kind_LineEdit, nullptr};
    QTreeWidgetItem* row = addEditorRow(editor);
    auto* control = new FB_Studio_Properties_LineEdit(editor, this);
    LongTextLine::show(control, storedValue(index));
    finishEditorRow(row, editor, control);
    connect(control, &FB_Studio_Properties_LineEdit::valueChanged, this,
            &FB_Studio_Properties::onParamLineEdit_valueChanged);
    return control;
}

void FB_Studio_Properties::addSeparatorRow()
{
    // Separator, caption and widget rows get no entry in m_editors, so loading and storing values
    // pass them by.
    if (!m_parameterGroup)
        return;
    auto* row = new QTreeWidgetItem(m_parameterGroup, Row_Other);
    for (int column = 0; column < 2; ++column) {
        auto* line = new QLabel(this);
        line->setFrameShape(QFrame::HLine);
        ui->treeWidget_FB->setItemWidget(row, column, line);
    }
}

void FB_Studio_Properties::addCaptionRow(const QString& caption, const QString& toolTip)
{
    if (!m_parameterGroup)
        return;
    auto* row = new QTreeWidgetItem(m_parameterGroup, QStringList(caption), Row_Other);
    row->setToolTip(0, toolTip.isEmpty() ? caption : toolTip);
}

QWidget* FB_Studio_Properties::addWidgetRow(const QString& caption, QWidget* widget, const QString& toolTip)
{
    // Without a parameter group the widget goes back to the caller unplaced, and its ownership
    // does not change; once set on a row it belongs to the tree.
    if (!m_parameterGroup || !widget)
        return widget;
    const QString tip = toolTip.isEmpty() ? caption : toolTip;
    auto* row = new QTreeWidgetItem(m_parameterGroup, QStringList(caption), Row_Other);
    row->setToolTip(0, tip);
    widget->setToolTip(tip);
    ui->treeWidget_FB->setItemWidget(row, 1, widget);
    return widget;
}

// ---- Texts of the kinds ----

void FB_Studio_Properties::loadEditor(const EDITOR& editor)
{
    const QString text = parameterValue(editor.parameterIndex);
    switch (editor.kind) {
    case Kind_CheckBox:
        static_cast<QCheckBox*>(editor.control)->setChecked(text == QLatin1String("1"));
        break;
    case Kind_SpinBox:
        static_cast<QDoubleSpinBox*>(editor.control)->setValue(text.trimmed().toDouble());
        break;
    case Kind_ComboBox: {
        auto* combo = static_cast<QComboBox*>(editor.control);
        if (combo->isEditable()) {
            combo->setCurrentText(text);
        } else {
            // Text that is no unsigned number, such as an empty one or "-1", selects entry 0,
            // while "2" selects the third entry. A value like 3000000000 fits a uint but not an
            // int, so it is turned into -1 before the cast could make it some negative number.
            bool ok = false;
            const uint index = text.trimmed().toUInt(&ok);
            // Beyond the last entry the box has no current entry.
            combo->setCurrentIndex(!ok ? 0 : index > static_cast<uint>(INT_MAX) ? -1 : static_cast<int>(index));
        }
        break;
    }
    case Kind_LineEdit:
        LongTextLine::show(static_cast<QLineEdit*>(editor.control), storedValue(editor.parameterIndex));
        break;
    default:
        break;
    }
}

QString FB_Studio_Properties::storedText(const EDITOR& editor) const
{
    switch (editor.kind) {
    case Kind_CheckBox:
        return static_cast<QCheckBox*>(editor.control)->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    case Kind_SpinBox:
        return spinBoxText(static_cast<QDoubleSpinBox*>(editor.control)->value());
    case Kind_ComboBox: {
        auto* combo = static_cast<QComboBox*>(editor.control);
        // The counterpart of loadEditor(): an editable box stores its text, a fixed one its
        // position, so the third entry is stored as "2".
        return combo->isEditable() ? combo->currentText() : QString::number(combo->currentIndex());
    }
    case Kind_LineEdit:
        return QString::fromStdString(
            LongTextLine::edited(static_cast<QLineEdit*>(editor.control), storedValue(editor.parameterIndex)));
    default:
        return QString();
    }
}

std::string FB_Studio_Properties::storedValue(int index) const
{
    const DB_FB_Control::PARAMETER* parameter = parameterOf(m_shownBlock.data(), index);
    return parameter ? parameter->value : std::string();
}

// ---- The shown block's parameters ----

QString FB_Studio_Properties::parameterValue(int index) const
{
    return m_shownBlock ? m_shownBlock->paramText(index) : QString();
}

QString FB_Studio_Properties::parameterLabel(int index) const
{
    const DB_FB_Control::PARAMETER* parameter = parameterOf(m_shownBlock.data(), index);
    return parameter ? QString::fromStdString(parameter->label) : QString();
}

QString FB_Studio_Properties::parameterToolTip(int index) const
{
    const DB_FB_Control::PARAMETER* parameter = parameterOf(m_shownBlock.data(), index);
    return parameter ? QString::fromStdString(parameter->toolTip) : QString();
}

void FB_Studio_Properties::setParameterValue(int index, const QString& text)
{
    if (m_shownBlock)
        m_shownBlock->setParamText(index, text);
}

// ---- Slots ----

void FB_Studio_Properties::on_GenerateVarable_clicked()
{
    if (m_shownBlock)
        m_shownBlock->generateVariables();
}

void FB_Studio_Properties::parameterEdited(int index, const QString& text)
{
    if (m_updating || !m_shownBlock)
        return;
    FB_Base* block = m_shownBlock.data();
    FB_Page* page = block->page();
    // One function serves both the trial and the real edit, so the question asked is about exactly
    // what will be done. It holds `text` by reference and must not outlive this call. An index the
    // block does not have changes nothing.
    const auto edit = [this, index, &text](FB_Base* edited) {
        if (parameterOf(edited, index))
            edited->setParamText(index, text);
    };
    // A smaller count removes ports: a wire goes with them only when the
    // installer says so (the question names the bindings too), asked before
    // the block, the page or the port list shows anything of the edit. Only
    // a block with a wire can lose one.
    int wires = 0;
    int bindings = 0;
    std::vector<std::string> names;
    if (!LoneConnections::wireNames(block->control()).empty()) {
        const DB_FB_Control after = BlockTrial::outcome(block, edit);
        LinkEdit::droppedLinks(block->control(), after, page, &wires, &bindings, &names);
    }
    // Asked when a wire goes; bound ports alone go with the count asked for.
    QPointer<FB_Base> shown(block);
    if (wires > 0 && !LinkEdit::confirmCounts(block, wires, bindings, tr("Trotzdem ändern?"))) {
        // The editor that sent the edit is still at work: the panel shows
        // the value kept once it is done.
        QMetaObject::invokeMethod(
            this, [this, shown] {
                // The refused value belongs to the block already built, so without force
                // rebuildParameters() could return and leave it in the editor. If another block is
                // shown by then, its rows hold its own values and need no reload.
                if (shown && shown == m_shownBlock)
                    rebuildParameters(shown, true);
            },
            Qt::QueuedConnection);
        // The block has not been written and no step is open yet, so a refusal needs nothing taken
        // back.
        return;
    }
    if (!shown) // gone while the question was open
        return;
    {
        // The edit and the wires its removed ports leave alone are one undo step.
        FB_Page_Undo::Step step(page);
        // Recorded before the edit writes anything. The step closes at the end of these braces and
        // keeps the state after the edit then, so whatever belongs to this edit has to happen
        // inside them.
        block->recordUndoState();
        edit(block);
        block->parametersChanged();
        if (!names.empty())
            LinkEdit::unbindLoneConnections(LinkEdit::pagesOf(page), names);
    }
    showPortsOf(block);
}

void FB_Studio_Properties::showPortsOf(FB_Base* block)
{
    // A count edit adds or removes ports: the port list shows them at once.
    FB_Studio_Properties_Address* ports = m_pageArea ? m_pageArea->programAddressPanel() : nullptr;
    // A port list that shows another block is left alone, since an edit here must not switch what
    // it displays.
    if (block && ports && ports->shownBlock() == block)
        ports->showBlock(block, false);
}

void FB_Studio_Properties::onParamCheckbox_valueChanged(FB_Studio_Properties_Checkbox* control)
{
    if (control)
        parameterEdited(control->editor.parameterIndex, control->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// The values are compared as numbers and not as text: a stored "1.50" equals a shown 1.5, so
// Return alone neither rewrites the text nor opens a step. Stored text that is no number counts as
// 0.
void FB_Studio_Properties::onParamSpinBox_valueChanged(FB_Studio_Properties_SpinBox* control)
{
    // Return reports the value again, also when it is the one shown.
    if (control && control->value() != parameterValue(control->editor.parameterIndex).trimmed().toDouble())
        parameterEdited(control->editor.parameterIndex, spinBoxText(control->value()));
}

void FB_Studio_Properties::onParamCombobox_valueChanged(FB_Studio_Properties_ComboBox* control)
{
    if (control)
        parameterEdited(control->editor.parameterIndex,
                        control->isEditable() ? control->currentText() : QString::number(control->currentIndex()));
}

void FB_Studio_Properties::onParamLineEdit_valueChanged(FB_Studio_Properties_LineEdit* control)
{
    // The installer cannot have typed into a read-only line, so its report must not replace the
    // stored value.
    if (control && !control->isReadOnly())
        parameterEdited(control->editor.parameterIndex, control->text());
}

void FB_Studio_Properties::onCyclic_valueChanged(int value)
{
    if (m_updating || !m_shownBlock || value == m_shownBlock->control().cyclicPeriod)
        return;
    // The same order as in parameterEdited(), but with no question beforehand, because the period
    // is written without touching a parameter that could change the port count.
    FB_Page_Undo::Step step(m_shownBlock->page());
    m_shownBlock->recordUndoState();
    m_shownBlock->control().cyclicPeriod = value;
    m_shownBlock->parametersChanged();
}

// Stores the block's comment, whatever the name says.
void FB_Studio_Properties::onFBName_editingFinished()
{
    if (m_updating || !m_shownBlock)
        return;
    // Return, or a commit before a file action, in an unchanged comment is no edit.
    if (m_commentEditor->isReadOnly()
        || !LongTextLine::changes(m_commentEditor->text(), m_shownBlock->control().comment))
        return;
    FB_Page_Undo::Step step(m_shownBlock->page());
    m_shownBlock->recordUndoState();
    m_shownBlock->control().comment = m_commentEditor->text().toStdString();
    m_shownBlock->parametersChanged();
}

void FB_Studio_Properties::on_treeWidget_FB_itemExpanded(QTreeWidgetItem*)
{
    // Opening a group brings names into view that may need a wider first column.
    NameColumnFitter::fit(ui->treeWidget_FB);
}

// ---- Page rows ----

FB_Page* FB_Studio_Properties::currentPage() const
{
    return m_pageArea ? m_pageArea->currentProgramPage() : nullptr;
}

void FB_Studio_Properties::showPage()
{
    FB_Page* page = currentPage();
    if (!page)
        return;
    // Without the flag, loading the caption would reach onPageCaption_textChanged() and mark the
    // page modified merely for being shown.
    const QScopedValueRollback<bool> updating(m_updating, true);
    LongTextLine::show(m_captionEditor, page->storedCaption());
    m_startDelayEditor->setValue(page->startDelay());
}

// Runs at every change of the text, so the caption, the tab and the navigation tree follow the
// typing. No undo step is opened here.
void FB_Studio_Properties::onPageCaption_textChanged(const QString& text)
{
    FB_Page* page = currentPage();
    if (!page || m_updating)
        return;
    const QScopedValueRollback<bool> updating(m_updating, true);
    page->setCaption(text);
    // m_pageArea needs no test, as currentPage() gives a page only through it. The tab and the
    // tree are handed no text, so the caption has to be stored in the page first.
    m_pageArea->updateTabText(page->pageId());
    page->setModified(true);
    if (Studio_Services* studio = studioServices())
        studio->rebuildNavigationTree();
}

// Handles the start delay in seconds, not a width. Like the caption, it marks the page modified
// without opening an undo step.
void FB_Studio_Properties::onPageWidth_valueChanged(int value)
{
    FB_Page* page = currentPage();
    // Return reports the value again, also when it is the page's own.
    if (!page || m_updating || value == page->startDelay())
        return;
    const QScopedValueRollback<bool> updating(m_updating, true);
    page->setStartDelay(value);
    page->setModified(true);
}
