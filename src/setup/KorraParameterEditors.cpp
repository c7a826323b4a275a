/*
 * Runs over the rows of one module type twice: building creates the widgets on the parameter
 * dialog and loads them from its fields, reading turns the editors back into one string. Both
 * passes switch on the row's kind and have to mirror each other, because scaling and codes applied
 * on loading are undone on reading. The texts are joined in row order, so a row's place in the set
 * decides where its field is written, while its field number decides where it is loaded from; the
 * two must agree. The panel kinds bypass single fields and exchange the whole parameter text with
 * their frame.
 */
#include "KorraParameterEditors.h"

#include "KorraParameterSets.h"
#include "KorraPanelFrame.h"
#include "Service_Setup_Korra_Param.h"
#include "Service_Setup_Korra_Param_Korra_Led.h"
#include "Service_Setup_Korra_Param_Opt_LedPanel.h"
#include "Service_Setup_Korra_Param_PotPanel.h"
#include "Service_Setup_Korra_Param_SwitchPanel.h"
#include "SetupNumberText.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QPushButton>
#include <QSpinBox>

namespace {

using Kind = KorraFieldKind;

constexpr double PercentMaximum = 100;

QString fieldText(const QString& value)
{
    return value + QLatin1Char(';');
}

// Equal bounds mean that the row sets no range and the editor keeps its own, so a range of one
// single value cannot be expressed.
bool narrowed(const KorraFieldRow& row)
{
    return row.minimum != row.maximum;
}

// Decimals, range and unit of a real editor: the row's where it gives them.
void shapeReal(QDoubleSpinBox* editor, const KorraFieldRow& row)
{
    // Set first, so that a range or unit given by the row can still replace the percent defaults
    // below.
    if (row.kind == Kind::Percent) {
        editor->setRange(0, PercentMaximum);
        editor->setSuffix(QStringLiteral(" %"));
    }
    if (row.decimals >= 0)
        editor->setDecimals(row.decimals);
    // Comes after the decimals because QDoubleSpinBox rounds its bounds to the decimals in force:
    // with one decimal a minimum of 0.01 would become 0.
    if (narrowed(row))
        editor->setRange(row.minimum, row.maximum);
    if (*row.suffix)
        editor->setSuffix(QString::fromUtf8(row.suffix));
}

// Selects the option by stored code, not by position. In the input type list a stored "9" selects
// index 6 (PT100); "2" is no code of that list and selects the fallback index 2 (PT1000), which
// readRow then writes back as 3.
void buildCode(Service_Setup_Korra_Param& dialog, const KorraFieldRow& row, const QString& caption)
{
    const KorraCodeList codes = korraCodeList(row.list);
    // The index set below is a position in korraCodeList(), so the input type combo must hold its
    // options in that same order.
    QComboBox* combo = row.list == KorraOptionList::InputType
                           ? dialog.addInputTypeCombo(caption, row.row, row.column, row.span)
                           : dialog.addComboEditor(caption, row.row, row.column, row.span, codes.options, -1,
                                                   QString());
    const QString value = dialog.fieldValue(row.field, QString::fromUtf8(row.defaultValue));
    combo->setCurrentIndex(codes.indexOfCode(SetupNumberText::toUnsigned(value)));
}

// Several kinds create the editor with -1 in place of the field number and load it in a second
// call, which puts range, decimals and unit in place before the value arrives.
void buildRow(Service_Setup_Korra_Param& dialog, const KorraFieldRow& row)
{
    const QString caption = korraFieldCaption(row);
    const QString defaultValue = QString::fromUtf8(row.defaultValue);
    switch (row.kind) {
    case Kind::Flag:
        dialog.addCheckEditor(caption, row.row, row.column, row.span, row.field, defaultValue);
        break;
    case Kind::Choice:
        // The voltage modes have a combo of their own. For the other lists an empty
        // korraListText() decides: lists kept as one separated text go in as text, the rest as
        // option lists.
        if (row.list == KorraOptionList::VoltageMode) {
            dialog.addOutputModeCombo(caption, row.row, row.column, row.span);
            dialog.loadCombo(caption, row.field, defaultValue);
        } else if (const QString listText = korraListText(row.list); !listText.isEmpty()) {
            dialog.addListComboEditor(caption, row.row, row.column, row.span, listText, row.field, defaultValue);
        } else {
            dialog.addComboEditor(caption, row.row, row.column, row.span, korraOptionTexts(row.list, dialog),
                                  row.field, defaultValue);
        }
        break;
    case Kind::Code:
        buildCode(dialog, row, caption);
        break;
    case Kind::Number: {
        // Narrowed before loading, so that the value is clamped to the row's range.
        QSpinBox* editor = dialog.addSpinEditor(caption, row.row, row.column, row.span, -1, defaultValue);
        if (narrowed(row))
            editor->setRange(int(row.minimum), int(row.maximum));
        if (*row.suffix)
            editor->setSuffix(QString::fromUtf8(row.suffix));
        // With the range 100 to 48000 a stored 0 therefore loads as 100, and reading the editor
        // back writes 100.
        dialog.loadSpin(row.field, defaultValue);
        break;
    }
    case Kind::Tenths:
        // Given decimals select a general real editor, but the stored value is tenths either way,
        // and readRow uses tenthsText() for both.
        if (row.decimals >= 0) {
            shapeReal(dialog.addRealEditor(caption, row.row, row.column, row.span, -1, defaultValue), row);
            dialog.loadTenths(caption, row.field);
        } else {
            dialog.addTenthsEditor(caption, row.row, row.column, row.span, row.field);
        }
        break;
    case Kind::Real:
        shapeReal(dialog.addRealEditor(caption, row.row, row.column, row.span, -1, defaultValue), row);
        dialog.loadReal(caption, row.field, defaultValue);
        break;
    case Kind::Percent:
    case Kind::Hundredths:
        // Both kinds store hundredths: "1250" is shown as 12.5.
        shapeReal(dialog.addRealEditor(caption, row.row, row.column, row.span, -1, defaultValue), row);
        dialog.setRealValue(caption, row.field,
                            SetupNumberText::toUnsigned(dialog.fieldValue(row.field, defaultValue)) / 100.0);
        break;
    case Kind::Mask:
        dialog.addMaskEditor(caption, row.count, row.row, row.field, defaultValue);
        break;
    case Kind::RelayDefaults:
        dialog.addRelayDefaultsFrame(caption, row.count, row.field, defaultValue);
        break;
    case Kind::LedMap:
        dialog.addLedFrame(row.count, row.field, defaultValue);
        break;
    case Kind::Reserved:
        dialog.addPlaceholder(caption, row.field, defaultValue);
        break;
    case Kind::LedPanel:
        dialog.addLedPanel()->setPanelText(dialog.paramText);
        break;
    case Kind::SwitchPanel:
        dialog.addSwitchPanel()->setPanelText(dialog.paramText);
        break;
    case Kind::PotPanel:
        dialog.addPotPanel()->setPanelText(dialog.paramText);
        break;
    case Kind::Label:
        dialog.addCaptionLabel(caption, row.row, row.column, row.span);
        break;
    case Kind::CounterReset:
        QObject::connect(dialog.addPushButton(caption, row.row, row.column, row.span), &QPushButton::clicked,
                         &dialog, &Service_Setup_Korra_Param::onKME51_deleteCounter);
        break;
    }
}

// Hides a field's editor with its caption block; it stays loaded and is read
// back like any other.
void hideEditor(Service_Setup_Korra_Param& dialog, const KorraFieldRow& row)
{
    if (row.field >= dialog.editors.size())
        return;
    QWidget* editor = dialog.editors.at(row.field);
    // An editor that is not itself in the grid sits in a block with its caption; hiding the editor
    // alone would leave the caption standing.
    QWidget* block = dialog.grid->indexOf(editor) >= 0 ? editor : editor->parentWidget();
    block->hide();
}

// Without a frame the panel adds nothing, not even a ";".
QString panelText(const KorraPanelFrame* frame)
{
    return frame ? frame->panelText() : QString();
}

// Returns the row's text with its closing ";", or "" for a row that holds no field. The caption is
// derived as in buildRow because the dialog finds editors by caption and field number.
QString readRow(Service_Setup_Korra_Param& dialog, const KorraFieldRow& row)
{
    const QString caption = korraFieldCaption(row);
    switch (row.kind) {
    case Kind::Flag:
        return dialog.checkText(caption, row.field);
    case Kind::Choice:
        return dialog.comboText(caption, row.field);
    case Kind::Code: {
        const QComboBox* combo = dialog.comboEditorAt(row.field);
        // Index -1, for a missing combo or no selection, gives the fallback option's code, so the
        // field is never left empty.
        return fieldText(QString::number(korraCodeList(row.list).codeAt(combo ? combo->currentIndex() : -1)));
    }
    case Kind::Number:
        // The field named here is the function code of the same register entry; a negative number
        // means that the count depends on no other field.
        if (row.writeCodeField >= 0) {
            // A writing function code moves one register, whatever count the editor shows.
            const QComboBox* code = dialog.comboEditorAt(row.writeCodeField);
            if (code && isWritingFunctionCode(code->currentIndex()))
                return fieldText(QStringLiteral("1"));
        }
        return dialog.spinText(caption, row.field);
    case Kind::Tenths:
        return dialog.tenthsText(caption, row.field);
    case Kind::Real:
        return dialog.realText(caption, row.field);
    case Kind::Percent:
    case Kind::Hundredths: {
        const QDoubleSpinBox* editor = dialog.realEditorAt(caption, row.field);
        // Rounding matters: 0.29 * 100 lies just below 29 in binary floating point and would be
        // cut to 28.
        return fieldText(QString::number(editor ? qRound64(editor->value() * 100) : 0));
    }
    case Kind::Mask:
        return dialog.maskText(caption, row.field);
    case Kind::RelayDefaults:
        return dialog.relayDefaultsText(caption, dialog.relayDefaultsFrame);
    case Kind::LedMap:
        return dialog.ledFrame ? dialog.ledFrame->ledMaskString() : fieldText(QStringLiteral("0"));
    case Kind::Reserved:
        // Written as 0 whatever was loaded, so that the fields after it keep their positions.
        return fieldText(QStringLiteral("0"));
    case Kind::LedPanel:
        return panelText(dialog.ledPanel);
    case Kind::SwitchPanel:
        return panelText(dialog.switchPanel);
    case Kind::PotPanel:
        return panelText(dialog.potPanel);
    case Kind::Label:
    case Kind::CounterReset:
        break;
    }
    return QString();
}

} // namespace

// The number goes in after translation, so a translated caption has to keep its "%1": "XI %1" with
// number 9 becomes "XI 9". Number 0 leaves the text as it is.
QString korraFieldCaption(const KorraFieldRow& row)
{
    if (!*row.caption)
        return QString();
    const QString caption = QCoreApplication::translate("Service_Setup_Korra_Param", row.caption);
    return row.number > 0 ? caption.arg(row.number) : caption;
}

void buildKorraParameterEditors(Service_Setup_Korra_Param& dialog, const KorraParameterSet& set)
{
    for (const KorraFieldRow& row : set.rows) {
        buildRow(dialog, row);
        // Only after building, since hideEditor looks for the finished editor in the grid.
        if (row.hidden && row.isField())
            hideEditor(dialog, row);
    }
}

QString readKorraParameterEditors(Service_Setup_Korra_Param& dialog, const KorraParameterSet& set)
{
    QString text;
    for (const KorraFieldRow& row : set.rows)
        text += readRow(dialog, row);
    return text;
}
