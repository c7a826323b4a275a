/*
 * Shows one widget at a time as editable tree rows and copies each edit into the selected widgets
 * of the same type. showWidget() either lets the widget build its parameter rows through the
 * create...Editor() calls or reloads the kept rows. Each editor holds its ROW, whose parameter
 * index leads an edit through an onParam...() slot to writeParam(). m_updating separates the two
 * directions: while it is set the panel fills its own editors, and most slots ignore their
 * signals. Rows refer to parameters by index only, so they fit a later widget only if it has the
 * type they were built for.
 */
#include "Widget_Dev_Properties_Widget.h"
#include "ui_Widget_Dev_Properties_Widget.h"

#include "LongTextLine.h"
#include "Main_Window_Base.h"
#include "NameColumnFitter.h"
#include "NumberText.h"
#include "PinParamRow.h"
#include "Widget_Base.h"
#include "Widget_Dev_Select_Images_Dlg.h"
#include "Widget_Page.h"
#include "Widget_Param_Kind.h"
#include "Widget_Studio_Properties_3DFrame.h"
#include "Widget_Studio_Properties_Checkmark.h"
#include "Widget_Studio_Properties_Color.h"
#include "Widget_Studio_Properties_Combo.h"
#include "Widget_Studio_Properties_Icon.h"
#include "Widget_Studio_Properties_Text.h"
#include "Widget_Studio_Properties_Value.h"
#include "Widget_Studio_Properties_Widget_Address.h"
#include "WidgetColourText.h"
#include "Dialog_Seam.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace {

// Every lookup by index goes through this bounds check. The pointer leads into the widget's
// parameter vector, so it holds only as long as that vector is neither resized nor freed.
const DB_Widget::PARAMETER* parameterOf(const Widget_Base* widget, int index)
{
    if (!widget || index < 0 || index >= static_cast<int>(widget->record.parameters.size()))
        return nullptr;
    return &widget->record.parameters[static_cast<std::size_t>(index)];
}

// Gives an empty string both for an empty parameter and for one that does not exist; callers that
// must tell them apart use parameterOf().
QString valueOf(const Widget_Base* widget, int index)
{
    const DB_Widget::PARAMETER* parameter = parameterOf(widget, index);
    return parameter ? QString::fromStdString(parameter->value) : QString();
}

// QColor::name() yields the #rrggbb form, so pure red becomes "background-color: #ff0000" and an
// alpha part is not shown.
QString colorButtonStyle(const QColor& colour)
{
    return QStringLiteral("background-color: %1").arg(colour.name());
}

} // namespace

Widget_Dev_Properties_Widget::Widget_Dev_Properties_Widget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::Widget_Dev_Properties_Widget)
{
    ui->setupUi(this);
    m_shownWidget = nullptr;
    m_lastBuiltWidget = nullptr;
    m_lastBuiltType = -1;
    ui->treeWidget_Widget->setIndentation(10);
    NameColumnFitter::watch(ui->treeWidget_Widget);
    {
        // The flag is up while the fixed rows are created, so slots that check it take no initial
        // value for an edit.
        const QScopedValueRollback<bool> building(m_updating, true);
        buildFixedRows();
    }
    // Fitted only now, because the captions that decide the column width exist only once the rows
    // are built.
    NameColumnFitter::fit(ui->treeWidget_Widget);
    ui->treeWidget_Widget->resizeColumnToContents(1);
    // The second pane gets most of any additional space, by a stretch of 8 against 1.
    ui->splitter->setStretchFactor(0, 1);
    ui->splitter->setStretchFactor(1, 8);
}

Widget_Dev_Properties_Widget::~Widget_Dev_Properties_Widget()
{
    // The rows' items and editors belong to the trees, which the form frees.
    m_groups.clear();
    delete ui;
}

void Widget_Dev_Properties_Widget::setLinkPanel(Widget_Studio_Properties_Widget_Address* links)
{
    // Held in a QPointer, so it turns null by itself if the link panel is destroyed first; the
    // callers test it before use.
    m_links = links;
}

Widget_Base* Widget_Dev_Properties_Widget::shownWidget() const
{
    return m_shownWidget;
}

QTreeWidget* Widget_Dev_Properties_Widget::pageTree() const
{
    return ui->treeWidget_Page;
}

QTreeWidget* Widget_Dev_Properties_Widget::widgetTree() const
{
    return ui->treeWidget_Widget;
}

QWidget* Widget_Dev_Properties_Widget::rowEditor(const ROW* row) const
{
    // The tree, not the ROW, knows the editor. The item must therefore still be alive, which is
    // why dropParamGroups() asks for the editors before it deletes the items.
    return row && row->item ? ui->treeWidget_Widget->itemWidget(row->item, 1) : nullptr;
}

// ---- Showing a widget ----

void Widget_Dev_Properties_Widget::showWidget(Widget_Base* widget, bool rebuild)
{
    // Null leaves the panel as it is; clearWidget() is the call that empties it.
    if (!widget)
        return;
    // A widget kept as read (of a type this program does not know) has
    // nothing that could be edited here.
    if (widget->record.keepsStoredText()) {
        clearWidget();
        return;
    }
    // Must be set before the build: appendRow(), placeEditor() and loadEditor() all read the
    // parameters from m_shownWidget.
    m_shownWidget = widget;
    // After clearWidget() the last built widget is null, so even the same widget counts as another
    // one here and gets its values reloaded.
    const bool sameWidget = m_lastBuiltWidget == widget;
    // Say A and B are both of type 5. Showing A first builds the rows, B then only reloads them, B
    // once more does neither, and a widget of type 6 or a set rebuild flag builds anew.
    if (!sameWidget && widget->record.typeId == m_lastBuiltType && !rebuild) {
        // Called before the flag is raised below, since refreshParamValues() returns at once while
        // m_updating is set.
        refreshParamValues();
    } else if (!sameWidget || rebuild) {
        // No editor of the section being built writes back, even one whose
        // signal fires while it takes its value.
        const QScopedValueRollback<bool> building(m_updating, true);
        // A class that builds no section must not inherit the rows of another type.
        clearParamGroups(widget);
        widget->buildPropertyPanel(this);
    }
    // Remembered only after the branch above, which compares against the previous widget and type.
    m_lastBuiltWidget = widget;
    m_lastBuiltType = widget->record.typeId;

    // Covers the link and layout rows for the rest of the function; the flag then returns to the
    // value it had on entry.
    const QScopedValueRollback<bool> loading(m_updating, true);
    if (m_links)
        m_links->showWidget(widget, false);
    loadFixedWidgetRows(widget);
    const Main_Window_Base* window = currentMainWindow();
    // In operating mode the tree stays hidden although its rows have been loaded.
    ui->treeWidget_Widget->setVisible(!(window && window->operatingMode));
    NameColumnFitter::fit(ui->treeWidget_Widget);
}

void Widget_Dev_Properties_Widget::clearWidget()
{
    m_shownWidget = nullptr;
    // Only the widget is forgotten. m_lastBuiltType and the groups stay, so the next widget of
    // that type reuses the rows instead of building them.
    m_lastBuiltWidget = nullptr;
    if (m_links)
        m_links->clear();
    ui->treeWidget_Widget->hide();
}

void Widget_Dev_Properties_Widget::clear()
{
    const QScopedValueRollback<bool> updating(m_updating, true);
    m_shownWidget = nullptr;
    m_lastBuiltWidget = nullptr;
    // The type has to go together with the rows. Otherwise the next widget of that type would take
    // the reload path in showWidget() and find no rows to fill.
    m_lastBuiltType = -1;
    dropParamGroups();
    ui->treeWidget_Widget->hide();
}

void Widget_Dev_Properties_Widget::dropParamGroups()
{
    // The tree deletes the editors later with their items; until then they
    // must not reach the panel, as their rows are freed here.
    for (const std::unique_ptr<GROUP>& group : m_groups) {
        for (const std::unique_ptr<ROW>& row : group->rows) {
            // The editor is looked up while the row's item still exists; after the delete below
            // the item pointer is no longer usable.
            if (QWidget* editor = rowEditor(row.get())) {
                disconnect(editor, nullptr, this, nullptr);
                editor->removeEventFilter(this);
            }
        }
        // Deleting the top-level item takes its child items along and removes it from the tree, so
        // the row items must not be deleted one by one.
        delete group->item;
    }
    // Frees the GROUP and ROW structs last, as the loop above still reads them.
    m_groups.clear();
}

// ---- The builder ----

void Widget_Dev_Properties_Widget::clearParamGroups(Widget_Base*)
{
    // Nested inside showWidget() this restores the flag to true, so the build that follows stays
    // protected.
    const QScopedValueRollback<bool> clearing(m_updating, true);
    dropParamGroups();
}

// The returned index is the handle for the create...Editor() calls: 0 for the first group after a
// clear, 1 for the next. It loses its meaning when the groups are dropped.
int Widget_Dev_Properties_Widget::addParamGroup(const QString& caption, bool expanded)
{
    auto group = std::make_unique<GROUP>();
    group->item = new QTreeWidgetItem(ui->treeWidget_Widget, 2);
    group->item->setText(0, caption);
    // Only noted here; finishParamGroups() applies it once the group has its child rows.
    group->expanded = expanded;
    m_groups.push_back(std::move(group));
    return static_cast<int>(m_groups.size()) - 1;
}

Widget_Dev_Properties_Widget::ROW* Widget_Dev_Properties_Widget::appendRow(int paramIndex, int group, int kind)
{
    // Checked before anything is created, so a bad group or index leaves neither an empty tree row
    // nor a ROW behind.
    if (group < 0 || group >= static_cast<int>(m_groups.size()) || !parameterOf(m_shownWidget, paramIndex))
        return nullptr;
    GROUP& owner = *m_groups[static_cast<std::size_t>(group)];
    auto row = std::make_unique<ROW>();
    row->paramIndex = paramIndex;
    row->kind = kind;
    row->item = new QTreeWidgetItem(owner.item, kind);
    owner.rows.push_back(std::move(row));
    // The address stays valid when the vector grows, because each ROW is allocated on its own. The
    // editors rely on this, as they keep the pointer.
    return owner.rows.back().get();
}

void Widget_Dev_Properties_Widget::placeEditor(ROW* row, QWidget* editor, bool withCaption, bool withToolTip)
{
    if (const DB_Widget::PARAMETER* parameter = parameterOf(m_shownWidget, row->paramIndex)) {
        if (withCaption)
            row->item->setText(0, QString::fromStdString(parameter->caption));
        if (withToolTip)
            row->item->setToolTip(0, QString::fromStdString(parameter->toolTip));
    }
    // Hands the editor to the tree, which from then on owns it and deletes it with the row.
    ui->treeWidget_Widget->setItemWidget(row->item, 1, editor);
}

QWidget* Widget_Dev_Properties_Widget::createParamEditor(int paramIndex, int group)
{
    if (group < 0)
        return nullptr;
    const DB_Widget::PARAMETER* parameter = parameterOf(m_shownWidget, paramIndex);
    if (!parameter)
        return nullptr;
    // Picks the editor by the kind stored in the record. A kind not listed returns null without
    // adding a row.
    switch (parameter->kind) {
    case Param_Bool:
        return createCheckmarkEditor(paramIndex, group);
    case Param_Number:
        return createValueEditor(paramIndex, group);
    case Param_Combo:
        return createComboEditor(paramIndex, group);
    case Param_Format:
        return createFormatEditor(paramIndex, group);
    case Param_Text:
        return createTextEditor(paramIndex, group);
    case Param_Color:
        return createColorEditor(paramIndex, group);
    case Param_Image:
        return createIconEditor(paramIndex, group);
    case Param_Frame:
        return createFrameEditor(paramIndex, group);
    default:
        return nullptr;
    }
}

// The pattern of most editors below: append the row, place the editor, load the value, and connect
// last, so that the first load cannot reach the slot and be written back.
Widget_Studio_Properties_Checkmark* Widget_Dev_Properties_Widget::createCheckmarkEditor(int paramIndex, int group)
{
    ROW* row = appendRow(paramIndex, group, Param_Bool);
    if (!row)
        return nullptr;
    auto* editor = new Widget_Studio_Properties_Checkmark(QString(), this, row);
    placeEditor(row, editor, true, true);
    loadEditor(row, editor);
    connect(editor, &Widget_Studio_Properties_Checkmark::clicked, this, &Widget_Dev_Properties_Widget::onParamCheckmark);
    return editor;
}

Widget_Studio_Properties_Value* Widget_Dev_Properties_Widget::createValueEditor(int paramIndex, int group)
{
    ROW* row = appendRow(paramIndex, group, Param_Number);
    if (!row)
        return nullptr;
    auto* editor = new Widget_Studio_Properties_Value(this, row);
    // The limits are those of a signed 32-bit integer. They and the decimals come before the load,
    // because a spin box clamps and rounds a value by the settings in force when it is set.
    editor->setRange(-2147483648.0, 2147483647.0);
    editor->setDecimals(4);
    placeEditor(row, editor, true, true);
    loadEditor(row, editor);
    connect(editor, &Widget_Studio_Properties_Value::valueChanged, this, &Widget_Dev_Properties_Widget::onParamValue);
    return editor;
}

Widget_Studio_Properties_Combo* Widget_Dev_Properties_Widget::createComboEditor(int paramIndex, int group)
{
    ROW* row = appendRow(paramIndex, group, Param_Combo);
    if (!row)
        return nullptr;
    auto* editor = new Widget_Studio_Properties_Combo(this, row);
    editor->setEditable(false);
    placeEditor(row, editor, true, true);
    // The box has no items yet, so this load cannot select one. The widget class adds them
    // afterwards, and finishParamGroups() loads the index again.
    loadEditor(row, editor);
    // Adding the first item to an empty combo box moves its index from -1 to 0 and signals it.
    // During a build only m_updating keeps that 0 from overwriting the stored index.
    connect(editor, &Widget_Studio_Properties_Combo::currentIndexChanged, this,
            &Widget_Dev_Properties_Widget::onParamComboIndex);
    // Matters when a widget class makes the box editable: the typed text is then stored as it
    // stands instead of an index.
    connect(editor, &Widget_Studio_Properties_Combo::editTextChanged, this,
            &Widget_Dev_Properties_Widget::onParamComboText);
    return editor;
}

Widget_Studio_Properties_Combo* Widget_Dev_Properties_Widget::createFormatEditor(int paramIndex, int group)
{
    ROW* row = appendRow(paramIndex, group, Param_Format);
    if (!row)
        return nullptr;
    auto* editor = new Widget_Studio_Properties_Combo(this, row);
    editor->setEditable(true);
    // These are suggestions only. The box is editable and its text is what gets stored, so other
    // formats can be typed and are loaded back unchanged.
    editor->addItems({QStringLiteral("%d"), QStringLiteral("%d %%"), QStringLiteral("%.1f"), QStringLiteral("%.2f"),
                      QStringLiteral("%.3f")});
    placeEditor(row, editor, true, true);
    loadEditor(row, editor);
    connect(editor, &Widget_Studio_Properties_Combo::editTextChanged, this, &Widget_Dev_Properties_Widget::onParamFormat);
    return editor;
}

Widget_Studio_Properties_Text* Widget_Dev_Properties_Widget::createTextEditor(int paramIndex, int group)
{
    ROW* row = appendRow(paramIndex, group, Param_Text);
    if (!row)
        return nullptr;
    auto* editor = new Widget_Studio_Properties_Text(this, row);
    placeEditor(row, editor, true, true);
    loadEditor(row, editor);
    connect(editor, &Widget_Studio_Properties_Text::textChanged, this, &Widget_Dev_Properties_Widget::onParamtext);
    // Leaving the field and pressing Return are seen only by eventFilter(). It reads the pin mark
    // and the input mask when the event arrives, so a widget class may set both after this call.
    editor->installEventFilter(this);
    return editor;
}

Widget_Studio_Properties_Color* Widget_Dev_Properties_Widget::createColorEditor(int paramIndex, int group)
{
    ROW* row = appendRow(paramIndex, group, Param_Color);
    if (!row)
        return nullptr;
    auto* editor = new Widget_Studio_Properties_Color(this, row);
    placeEditor(row, editor, true, false);
    loadEditor(row, editor);
    connect(editor, &Widget_Studio_Properties_Color::clicked, this, &Widget_Dev_Properties_Widget::onParamColor);
    return editor;
}

// Unlike the other rows this one loads nothing: loadEditor() has no case for images, and
// loadParamValues() skips them.
Widget_Studio_Properties_Icon* Widget_Dev_Properties_Widget::createIconEditor(int paramIndex, int group)
{
    ROW* row = appendRow(paramIndex, group, Param_Image);
    if (!row)
        return nullptr;
    auto* editor = new Widget_Studio_Properties_Icon(this, row);
    placeEditor(row, editor, true, false);
    connect(editor, &Widget_Studio_Properties_Icon::add_clicked, this, &Widget_Dev_Properties_Widget::onParamIconAdd);
    connect(editor, &Widget_Studio_Properties_Icon::del_clicked, this, &Widget_Dev_Properties_Widget::onParamIconDel);
    return editor;
}

Widget_Studio_Properties_3DFrame* Widget_Dev_Properties_Widget::createFrameEditor(int paramIndex, int group)
{
    // Restores rather than clears the flag: inside a section it must stay set.
    const QScopedValueRollback<bool> updating(m_updating, true);
    ROW* row = appendRow(paramIndex, group, Param_Frame);
    if (!row)
        return nullptr;
    auto* editor = new Widget_Studio_Properties_3DFrame(this, row);
    // Column 0 gets neither caption nor tooltip for this row.
    placeEditor(row, editor, false, false);
    loadEditor(row, editor);
    connect(editor, &Widget_Studio_Properties_3DFrame::changed, this, &Widget_Dev_Properties_Widget::onParamFrame);
    return editor;
}

// To be called at the end of a build, after the widget class has adjusted ranges, items and masks,
// because the values are loaded a second time here.
void Widget_Dev_Properties_Widget::finishParamGroups()
{
    for (const std::unique_ptr<GROUP>& group : m_groups)
        group->item->setExpanded(group->expanded);
    NameColumnFitter::fit(ui->treeWidget_Widget);
    // Not refreshParamValues(): within a build m_updating is set and that call would do nothing.
    loadParamValues();
}

// Fills one editor from the record and does not block signals itself. Callers either have not
// connected the editor yet or hold m_updating. The casts let a null or unexpected editor pass
// without effect.
void Widget_Dev_Properties_Widget::loadEditor(const ROW* row, QWidget* editor)
{
    const QString value = valueOf(m_shownWidget, row->paramIndex);
    switch (row->kind) {
    case Param_Bool:
        // Only the exact text "0" unchecks the box; "1", an empty value or any other text checks
        // it.
        if (auto* box = qobject_cast<Widget_Studio_Properties_Checkmark*>(editor))
            box->setChecked(value != QLatin1String("0"));
        break;
    case Param_Number:
        if (auto* box = qobject_cast<Widget_Studio_Properties_Value*>(editor)) {
            bool ok = false;
            // Parsed with a decimal point whatever the system locale: " 12.5 " gives 12.5, while
            // "12,5" or an empty text fails and shows 0.
            const double number = value.trimmed().toDouble(&ok);
            box->setValue(ok ? number : 0.0);
        }
        break;
    case Param_Combo:
        if (auto* box = qobject_cast<Widget_Studio_Properties_Combo*>(editor)) {
            bool ok = false;
            // Text that is no unsigned number, such as "abc" or an empty value, falls back to the
            // first item.
            const uint index = value.trimmed().toUInt(&ok);
            box->setCurrentIndex(ok ? static_cast<int>(index) : 0);
        }
        break;
    case Param_Format:
        if (auto* box = qobject_cast<Widget_Studio_Properties_Combo*>(editor))
            box->setCurrentText(value);
        break;
    case Param_Text:
        if (auto* line = qobject_cast<Widget_Studio_Properties_Text*>(editor)) {
            const DB_Widget::PARAMETER* parameter = parameterOf(m_shownWidget, row->paramIndex);
            std::string value = parameter ? parameter->value : std::string();
            // The widget shows its texts through the translation of its class
            // (a stored default "Seite" reads "Page" in English): the row
            // shows them as the face does. An edit stores what is typed.
            if (!line->pin && !value.empty() && m_shownWidget)
                value = QCoreApplication::translate(m_shownWidget->metaObject()->className(), value.c_str())
                            .toStdString();
            LongTextLine::show(line, value);
        }
        break;
    case Param_Color:
        if (auto* colour = qobject_cast<Widget_Studio_Properties_Color*>(editor))
            colour->button->setStyleSheet(colorButtonStyle(colorFromHexText(value)));
        break;
    case Param_Frame:
        // With false the frame editor takes its state from the widget; onParamFrame() passes true
        // for the opposite direction.
        if (auto* frame = qobject_cast<Widget_Studio_Properties_3DFrame*>(editor))
            frame->syncWithWidget(m_shownWidget, false);
        break;
    default:
        break;
    }
}

// The guard keeps a refresh that is triggered by the panel's own writing from resetting an editor
// in the middle of that work.
void Widget_Dev_Properties_Widget::refreshParamValues()
{
    if (!m_shownWidget || m_updating)
        return;
    loadParamValues();
}

void Widget_Dev_Properties_Widget::loadParamValues()
{
    if (!m_shownWidget)
        return;
    // Unlike the first load of a new editor, the signals are connected by now, so without the flag
    // each loaded value would come back as an edit.
    const QScopedValueRollback<bool> loading(m_updating, true);
    for (const std::unique_ptr<GROUP>& group : m_groups) {
        for (const std::unique_ptr<ROW>& row : group->rows) {
            if (row->kind != Param_Image)
                loadEditor(row.get(), rowEditor(row.get()));
        }
    }
}

// ---- Writing edits back ----

QList<Widget_Base*> Widget_Dev_Properties_Widget::targetWidgets() const
{
    // With widgets of types 3, 3 and 7 selected and one of type 3 shown, the result is the two of
    // type 3. The shown widget is among them only if it is selected itself.
    QList<Widget_Base*> targets;
    if (!m_shownWidget)
        return targets;
    // A widget without a page has no selection to follow, so it is edited alone.
    if (!m_shownWidget->page)
        return {m_shownWidget.data()};
    for (Widget_Base* widget : m_shownWidget->page->selectedWidgetList()) {
        if (widget->record.typeId == m_shownWidget->record.typeId)
            targets.append(widget);
    }
    return targets;
}

// The one place where the slots store a value. The same index is used in every target, which works
// because targetWidgets() returns widgets of one type only.
void Widget_Dev_Properties_Widget::writeParam(int paramIndex, const QString& value)
{
    const std::string text = value.toStdString();
    for (Widget_Base* widget : targetWidgets()) {
        // Checked for each widget, since records of the same type need not hold equally many
        // parameters.
        if (paramIndex < 0 || paramIndex >= static_cast<int>(widget->record.parameters.size()))
            continue;
        // Return in a number row reports the value again: no edit, no mark.
        std::string& value = widget->record.parameters[static_cast<std::size_t>(paramIndex)].value;
        if (value == text)
            continue;
        value = text;
        widget->setModified();
    }
}

void Widget_Dev_Properties_Widget::onParamCheckmark(Widget_Studio_Properties_Checkmark* editor)
{
    if (m_updating || !editor || !editor->row)
        return;
    // Written in the form that loadEditor() reads back, where "0" means unchecked.
    writeParam(editor->row->paramIndex, editor->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void Widget_Dev_Properties_Widget::onParamValue(Widget_Studio_Properties_Value* editor)
{
    if (m_updating || !editor || !editor->row)
        return;
    writeParam(editor->row->paramIndex, QString::fromStdString(numberText(editor->value())));
}

void Widget_Dev_Properties_Widget::onParamComboIndex(Widget_Studio_Properties_Combo* editor)
{
    // A combo box without a selection reports -1, which is not an index and must not be stored.
    if (m_updating || !editor || !editor->row || editor->currentIndex() < 0)
        return;
    writeParam(editor->row->paramIndex, QString::number(editor->currentIndex()));
}

void Widget_Dev_Properties_Widget::onParamComboText(Widget_Studio_Properties_Combo* editor)
{
    if (m_updating || !editor || !editor->row)
        return;
    writeParam(editor->row->paramIndex, editor->currentText());
}

void Widget_Dev_Properties_Widget::onParamFormat(Widget_Studio_Properties_Combo* editor)
{
    // A format is stored as its text, so it shares the path of an editable combo box.
    onParamComboText(editor);
}

void Widget_Dev_Properties_Widget::onParamtext(Widget_Studio_Properties_Text* editor)
{
    if (m_updating || !editor || !editor->row || editor->isReadOnly())
        return;
    // A PIN row stores only a complete PIN, never what is half typed; the
    // previous value stays meanwhile. Leaving the field settles the rest
    // (finishPinEntry): a password field empties itself at the first key,
    // which must not lose the stored PIN.
    if (editor->pin && !isCompletePin(editor->text()))
        return;
    // Any other masked row likewise stores only complete input; emptied, it
    // is stored when the user leaves it empty (eventFilter).
    if (!editor->inputMask().isEmpty() && !editor->hasAcceptableInput())
        return;
    // Reached with every accepted keystroke, so the selected widgets follow the typing without
    // waiting for the field to be left.
    writeParam(editor->row->paramIndex, editor->text());
}

bool Widget_Dev_Properties_Widget::eventFilter(QObject* watched, QEvent* event)
{
    auto* text = qobject_cast<Widget_Studio_Properties_Text*>(watched);
    if (text && text->pin) {
        // Null for anything but a key press, so the test below reads the key only from an event
        // that really is a QKeyEvent.
        const auto* key = event->type() == QEvent::KeyPress ? static_cast<const QKeyEvent*>(event) : nullptr;
        if (event->type() == QEvent::FocusOut || (key && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)))
            finishPinEntry(text);
    } else if (text && event->type() == QEvent::FocusOut && !m_updating && m_shownWidget && text->row
               && !text->inputMask().isEmpty() && text->text().isEmpty()
               && !valueOf(m_shownWidget, text->row->paramIndex).isEmpty()) {
        // Stores the emptied masked field that onParamtext() passed over. The conditions above
        // leave out an already empty parameter, so merely passing through the field writes
        // nothing.
        writeParam(text->row->paramIndex, QString());
    }
    // The event is passed on in every case, so the field still handles its own focus change and
    // Return.
    return QWidget::eventFilter(watched, event);
}

void Widget_Dev_Properties_Widget::finishPinEntry(Widget_Studio_Properties_Text* editor)
{
    if (m_updating || !m_shownWidget || !editor->row || editor->isReadOnly())
        return;
    const int index = editor->row->paramIndex;
    // Copied before any write, because the comparison, the restored field and the message all need
    // the value in force at this moment.
    const QString stored = valueOf(m_shownWidget, index);
    switch (pinEntry(editor->text(), stored)) {
    case PinEntry::Unchanged:
        return;
    case PinEntry::Store:
        writeParam(index, editor->text());
        return;
    case PinEntry::Clear:
        writeParam(index, QString());
        return;
    case PinEntry::Refused:
        break;
    }
    // The field shows at once what is in force; the box comes once the
    // focus has settled, not in the middle of its change.
    {
        // Without the flag, putting the stored PIN back would run onParamtext() as if the user had
        // typed it.
        const QScopedValueRollback<bool> loading(m_updating, true);
        editor->setText(stored);
    }
    const QString message = pinRefusalText(stored);
    // The message is captured by value and the editor not at all, as its row may be gone when the
    // timer fires. With the panel as context, the call is dropped if the panel is destroyed first.
    QTimer::singleShot(0, this, [this, message] {
        Dialog_Seam::information(this, Main_Window_Base::programTitle(), message, QMessageBox::Ok);
    });
}

void Widget_Dev_Properties_Widget::onParamColor(Widget_Studio_Properties_Color* editor)
{
    if (!editor || !editor->row || !m_shownWidget)
        return;
    const int index = editor->row->paramIndex;
    const QColor chosen = Dialog_Seam::getColor(colorFromHexText(valueOf(m_shownWidget, index)), this, tr("Farbe"),
                                                QColorDialog::DontUseNativeDialog);
    // A cancelled dialog returns an invalid colour; neither the record nor the button changes
    // then.
    if (!chosen.isValid())
        return;
    writeParam(index, colorToHexText(chosen));
    // The pointer is tested again because the dialog ran its own event loop, in which the widget
    // may have been deleted. The button shows the stored value, not the choice, so it matches the
    // record even if the write did not reach this widget.
    if (m_shownWidget)
        editor->button->setStyleSheet(colorButtonStyle(colorFromHexText(valueOf(m_shownWidget, index))));
}

void Widget_Dev_Properties_Widget::onParamIconAdd(Widget_Studio_Properties_Icon* editor)
{
    if (!editor || !editor->row || !m_shownWidget)
        return;
    const int index = editor->row->paramIndex;
    const DB_Widget::PARAMETER* parameter = parameterOf(m_shownWidget, index);
    if (!parameter || parameter->kind != Param_Image)
        return;
    // Held while the dialog is open, so a refreshParamValues() arriving meanwhile does nothing.
    const QScopedValueRollback<bool> updating(m_updating, true);
    // A copy that carries the current name into the dialog and the chosen one out; the record
    // changes only when choose() returns true.
    QString name = QString::fromStdString(parameter->value);
    if (Widget_Dev_Select_Images_Dlg::choose(this, name))
        writeParam(index, name);
}

void Widget_Dev_Properties_Widget::onParamIconDel(Widget_Studio_Properties_Icon* editor)
{
    if (!editor || !editor->row)
        return;
    const QScopedValueRollback<bool> updating(m_updating, true);
    // An empty name stands for no image and is written to all target widgets.
    writeParam(editor->row->paramIndex, QString());
}

void Widget_Dev_Properties_Widget::onParamFrame(Widget_Studio_Properties_3DFrame* editor)
{
    if (!editor || !editor->row || !m_shownWidget)
        return;
    // Must be read before the sync below, which changes this very value; the comparison at the end
    // depends on it.
    const QString before = valueOf(m_shownWidget, editor->row->paramIndex);
    editor->syncWithWidget(m_shownWidget, true);
    const QScopedValueRollback<bool> updating(m_updating, true);
    const QString text = valueOf(m_shownWidget, editor->row->paramIndex);
    // Passes the new text on to the other selected widgets. If it went from "a" to "b", the shown
    // widget already holds "b" and is skipped, while the others receive "b" and their modified
    // mark here.
    writeParam(editor->row->paramIndex, text);
    // The shown widget took the text already, so writeParam passes it by; it
    // must not miss the modified mark.
    if (text != before)
        m_shownWidget->setModified();
}
