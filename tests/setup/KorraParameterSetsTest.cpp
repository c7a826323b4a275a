// The parameter sets of the module-system elements in the parameter dialog:
// strings read and written back for every type (also under a German locale
// and for texts written for another type), the editors' places on the grid,
// the option lists, the energy meter's counter reset button, the panels,
// whose string is their frame's text, the Modbus master element's register
// rows, and the variable generation reading what the dialog writes.

#include "ChannelMaskFrame.h"
#include "ChannelVariableGenerator.h"
#include "DB_Address_Database.h"
#include "KorraFieldRow.h"
#include "KorraPanelFrame.h"
#include "KorraParameterEditors.h"
#include "KorraParameterSets.h"
#include "Service_Setup_Korra_Param.h"
#include "Service_Setup_Korra_Param_Default_Digital.h"
#include "Service_Setup_Korra_Param_Korra_Led.h"
#include "Service_Setup_Korra_Param_Opt_Default_Digital.h"
#include "Service_Setup_Korra_Param_Opt_LedPanel.h"
#include "Service_Setup_Korra_Param_PotPanel.h"
#include "Service_Setup_Korra_Param_SwitchPanel.h"

#include "DialogScript.h"
#include "GermanNumbers.h"
#include "KorraTree.h"
#include "StudioHarness.h"
#include "StudioResources.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTranslator>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <utility>

namespace {

// Builds the long runs of equal fields in the expected strings: repeated("0;", 3) gives "0;0;0;",
// and a count of 0 gives an empty string. The text is taken as UTF-8.
QString repeated(const char* text, int times)
{
    QString all;
    for (int i = 0; i < times; ++i)
        all += QString::fromUtf8(text);
    return all;
}

// What an editor shows: a combo its current text, a box "1" or "0", a spin
// box its value, a channel mask the numbers of its checked shown boxes.
QString shown(const QWidget* editor)
{
    // The numbers count from 1 while the boxes are indexed from 0. A mask of 33 (1 + 32) therefore
    // shows as "1,6". A bit above the shown channels has no box and leaves no trace here: 64 on a
    // frame of six gives an empty text, though the field still keeps it.
    if (const auto* mask = qobject_cast<const ChannelMaskFrame*>(editor)) {
        QStringList checked;
        for (int k = 1; k <= mask->count(); ++k)
            if (mask->checkBoxes().at(k - 1)->isChecked())
                checked.append(QString::number(k));
        return checked.join(QLatin1Char(','));
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(editor))
        return combo->currentText();
    if (const auto* check = qobject_cast<const QCheckBox*>(editor))
        return check->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (const auto* spin = qobject_cast<const QSpinBox*>(editor))
        return QString::number(spin->value());
    // QString::number() writes a point whatever the locale is, so the expected texts hold in the
    // German pass too. The spin box's own text would have a comma there.
    if (const auto* real = qobject_cast<const QDoubleSpinBox*>(editor))
        return QString::number(real->value());
    // Marks a widget of none of these kinds, so that a wrong editor class fails the comparison
    // instead of passing as an empty text.
    return QStringLiteral("?");
}

// Takes the texts in list order, because a choice is written as its index and a changed order
// would change the meaning of stored strings.
QStringList items(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

// The grid place (row, column, row span, column span) of `widget`.
QList<int> placeOf(QGridLayout* grid, QWidget* widget)
{
    const int index = grid->indexOf(widget);
    // A widget that is not directly on the grid gives an empty list. It equals no expected place,
    // so the comparison fails cleanly; code that indexes the result must know that the widget is
    // on the grid.
    if (index < 0)
        return {};
    int row = -1, column = -1, rowSpan = -1, columnSpan = -1;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return {row, column, rowSpan, columnSpan};
}

// The grid item of a field editor: its caption block, or the editor itself.
QWidget* blockOf(QGridLayout* grid, QWidget* editor)
{
    // An editor found on the grid is its own block, as a mask frame is. Any other one sits inside
    // a small caption widget, its parent, and that parent is what the grid places and hides.
    return grid->indexOf(editor) >= 0 ? editor : editor->parentWidget();
}

// The caption label of a field editor: a mask frame's over its boxes, else
// the one in the editor's caption block.
const QLabel* captionLabelOf(QGridLayout* grid, QWidget* editor)
{
    // A mask frame carries its caption in cell 0/0 of its own layout. It has to be handled first,
    // because it is its own block and the general way below would find no separate caption widget
    // for it.
    if (qobject_cast<ChannelMaskFrame*>(editor)) {
        auto* layout = qobject_cast<QGridLayout*>(editor->layout());
        QLayoutItem* item = layout ? layout->itemAtPosition(0, 0) : nullptr;
        return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    }
    QWidget* block = blockOf(grid, editor);
    // When the block is the editor itself there is no caption widget around it, so null is
    // returned. Searching anyway could pick up a label that belongs to the inside of the editor.
    return block != editor ? block->findChild<QLabel*>() : nullptr;
}

// The kinds shown as wide frames from grid row 20 downwards. The placement test uses this to
// decide whether the rule applies that all other rows of the type end above row 20. A channel mask
// does not count: it is placed among the ordinary editor rows.
bool isFrame(KorraFieldKind kind)
{
    return kind == KorraFieldKind::LedMap || kind == KorraFieldKind::RelayDefaults || kind == KorraFieldKind::LedPanel
           || kind == KorraFieldKind::SwitchPanel || kind == KorraFieldKind::PotPanel;
}

// Whether `editor` is the widget a row of `kind` is edited in.
bool editsKind(QWidget* editor, KorraFieldKind kind)
{
    // The casts turn into true or false by whether the widget has the class. Kinds without an
    // entry in the editor list, such as labels, the counter button and the frames, end in the
    // default; the placement test handles those before it asks, so false there always means a
    // wrong editor.
    switch (kind) {
    case KorraFieldKind::Flag:
        return qobject_cast<QCheckBox*>(editor);
    case KorraFieldKind::Choice:
    case KorraFieldKind::Code:
        return qobject_cast<QComboBox*>(editor);
    case KorraFieldKind::Number:
        return qobject_cast<QSpinBox*>(editor);
    case KorraFieldKind::Tenths:
    case KorraFieldKind::Real:
    case KorraFieldKind::Percent:
    case KorraFieldKind::Hundredths:
        return qobject_cast<QDoubleSpinBox*>(editor);
    case KorraFieldKind::Mask:
        return qobject_cast<Service_Setup_Korra_Param_Default_Digital*>(editor);
    case KorraFieldKind::Reserved:
        return qobject_cast<QLabel*>(editor);
    default:
        return false;
    }
}

// The setup page's interface with an energy meter and a panel under it.
class KorraParameterSetsTest : public BareWindowHarness
{
protected:
    void SetUp() override
    {
        BareWindowHarness::SetUp();
        // The items belong to no tree widget: the dialog is handed the item pointers directly. The
        // three modules become children 0, 1 and 2 in the order of the loop, and open() relies on
        // the energy meter (28) being child 1.
        interfaceItem = std::make_unique<QTreeWidgetItem>(KorraTreeItem::Interface);
        interfaceItem->setText(KorraTreeColumn::Type, QStringLiteral("29"));
        interfaceItem->setText(KorraTreeColumn::BusId, QStringLiteral("2"));
        // Type 24 stands beside the meter so that a panel string can refer to a mixed module on
        // the same interface.
        for (int type : {24, 28, 50}) {
            auto* module = new QTreeWidgetItem(interfaceItem.get(), KorraTreeItem::Module);
            module->setText(KorraTreeColumn::Type, QString::number(type));
        }
    }
    void TearDown() override
    {
        // The page goes first and takes the dialog with it, since the dialog was opened on the
        // items released next. Deleting the interface item also deletes its three modules.
        page.reset();
        interfaceItem.reset();
        BareWindowHarness::TearDown();
    }

    // A new dialog over a page of its own, opened on (type, text) as the
    // interface's module.
    Service_Setup_Korra_Param& open(int type, const QString& text)
    {
        // Assigning the new page deletes the old one together with its dialog. A reference from an
        // earlier open() or written() is dangling from here on, so a test must finish with one
        // dialog before it opens the next.
        page = std::make_unique<QWidget>();
        dialog = new Service_Setup_Korra_Param(page.get());
        // The module item is the energy meter for every type. The type and the text given as
        // arguments decide which fields appear, not the type stored in the item.
        dialog->openParameters(type, text, interfaceItem.get(), interfaceItem->child(1));
        return *dialog;
    }
    // Opens, accepts unchanged and gives the string written back.
    QString written(int type, const QString& text)
    {
        // The dialog stays open to inspection afterwards: callers look at its editors through the
        // member until the next open() replaces it.
        open(type, text).accept();
        return dialog->parameterText();
    }

    std::unique_ptr<QTreeWidgetItem> interfaceItem;
    std::unique_ptr<QWidget> page;
    Service_Setup_Korra_Param* dialog = nullptr; //!< child of page
};

// One case of reading and writing. The text goes in, the editor at the index is checked for what
// it displays, and the dialog is accepted untouched; where text and written differ, the difference
// is the lenient reading at work, such as a default filled in, a value clamped or a surplus field
// dropped.
struct GoldenRow {
    const char* name;
    int type;
    QString text;
    QString written; //!< accepted unchanged
    int field;       //!< editor whose shown value is checked; -1 for none
    QString shown;   //!< what it shows
};

// A Modbus register row as an empty string gives it: inactive, address 0,
// "32 Bit", "Float", signed, factor 1, offset 0, function code 03, big
// endian, one block and three reserves.
const char* const modbusRegisterDefaults = "0;0;1;1;1;1;0;0;0;1;0;0;0;";

std::vector<GoldenRow> goldenRows()
{
    // The LED field for eight LEDs: three masks separated by "#", with 255 setting the low eight
    // bits of the second one. Modules with sixteen LEDs have 65535 in that place and those with
    // six have 63.
    const QString eightLeds = QStringLiteral("0#255#0#;");
    // In the rows for type 152 the index is 3 + 13 * r + j for value j of register row r, both
    // from 0. Index 12 is thus the block count of the first register (j = 9), and 205 = 3 + 13 *
    // 15 + 7 is the function code of the last. Its expected string turns nine blocks into one,
    // because that code writes.
    return {
        {"kmd51_empty_defaults", 2, "", "1;0;0;0#65535#0#;", 0, "1"},
        {"kmd51_short_text_rest_defaults", 2, "1;1", "1;1;0;0#65535#0#;", 1, "1"},
        {"kmd54_extra_field_dropped", 9, "5#0#0#;0;7;", "5#0#0#;0;", -1, ""},
        {"kmd54_empty_eight_leds_green", 9, "", eightLeds + "0;", -1, ""},
        {"kmd52_relay_defaults", 6, "0;1;1;1#4095#2#;5;", "0;1;1;1#4095#2#;5;", 0, "0"},
        {"kma51_unknown_code_falls_back", 3, "7;", "3;" + repeated("0;", 15), 0, "PT1000 [0,1°C]"},
        {"kma51_digital_input_code", 3, "0;99;", "0;99;" + repeated("0;", 14), 1, "Digitaleingang"},
        {"kma51_no_number_is_code_zero", 3, "abc;", repeated("0;", 16), 0, "0-10,000V [1mV]"},
        {"kma54_code_zero_falls_back", 8, "0", "3;" + repeated("1;", 15), 0, "03: PT1000 [0,1°C]"},
        // The part after a final ";" is a field that is there but empty: it
        // reads as 0, which for this list is the fallback code.
        {"kma54_trailing_separator_reads_zero", 8, "1;", "1;3;" + repeated("1;", 14), 1, "03: PT1000 [0,1°C]"},
        {"kma54_missing_field_code_one", 8, "", repeated("1;", 16), 0, "01: Widerstand[0,1 Ohm]"},
        {"kma54_second_column", 8, repeated("1;", 9) + "18", repeated("1;", 9) + "18;" + repeated("1;", 6), 9,
         "18: NTC1k8 [0,1°C]"},
        {"choice_beyond_list_writes_minus_one", 4, repeated("0;", 8) + "5;",
         repeated("0;", 8) + "-1;" + repeated("0;", 7), 8, ""},
        {"choice_minus_one_reads_first_option", 4, repeated("0;", 8) + "-1;", repeated("0;", 16), 8, "0-10000mV"},
        {"kma52_default_uout_clamped", 4, repeated("0;", 12) + "70000;", repeated("0;", 12) + "65535;0;0;0;", 12,
         "65535"},
        {"kma55_current_modes", 20, "2;0;0;0;1;", "2;0;0;0;1;0;0;0;0;0;0;0;", 4, "0-20.000mA"},
        {"kmm51_mixed", 24, "0;1;0;99;3;", "0;1;0;99;3;0;0;0;0;0;0;0#63#0#;0;", 3, "Digitaleingang"},
        {"kmd63_period_missing_is_minimum", 18, "", repeated("0;", 24) + "100;" + eightLeds, 24, "100"},
        {"kmd63_period_clamped_high", 18, repeated("0;", 24) + "50000;", repeated("0;", 24) + "48000;" + eightLeds,
         24, "48000"},
        {"kmd58_default_pwm_in_hundredths", 13, "1;" + repeated("0;", 7) + "1;" + repeated("0;", 7) + "1234;",
         "1;" + repeated("0;", 7) + "1;" + repeated("0;", 7) + "1234;" + repeated("0;", 8) + eightLeds, 16,
         "12.34"},
        {"kmd58_default_pwm_at_most_100", 13, repeated("0;", 16) + "20000;",
         repeated("0;", 16) + "10000;" + repeated("0;", 8) + eightLeds, 16, "100"},
        {"kmd62_default_pwm_beyond_100", 17, repeated("0;", 32) + "20000;",
         repeated("0;", 32) + "20000;" + repeated("0;", 16) + "0#65535#0#;", 32, "200"},
        {"kme51_empty_defaults", 28, "", "1;10000;", 0, "1"},
        {"kme51_ratio_with_point", 28, "2.5", "2.5;10000;", 0, "2.5"},
        {"kme51_trailing_separator_reads_zero", 28, "2.5;", "2.5;0;", 1, "0"},
        {"kme51_ratio_clamped_to_range", 28, "0;70000;", "0.01;65535;", 1, "65535"},
        {"kme51_german_ratio_is_no_number", 28, "2,5", "0.01;10000;", 0, "0.01"},
        {"kmi51_tenths", 0, "25;", "25;0;", 0, "2.5"},
        {"kmi53_tenths_and_monoflop", 29, "3;250;9;", "3;250;", 1, "250"},
        {"kmi55_no_parameters", 31, "1;2;", "", -1, ""},
        // Field-bus modules and RS-485 devices
        {"modbus_master_empty_defaults", 152, "", "1;200;1000;" + repeated(modbusRegisterDefaults, 16), 5,
         "32 Bit"},
        {"modbus_master_defaults_shown", 152, "", "1;200;1000;" + repeated(modbusRegisterDefaults, 16), 7, "Ja"},
        {"modbus_master_writing_code_writes_one_block", 152, "1;200;1000;1;100;0;0;0;1;0;3;0;5;",
         "1;200;1000;1;100;0;0;0;1;0;3;0;1;0;0;0;" + repeated(modbusRegisterDefaults, 15), 12, "5"},
        {"modbus_master_reading_code_writes_its_blocks", 152, "1;200;1000;1;100;0;0;0;1;0;1;0;5;",
         "1;200;1000;1;100;0;0;0;1;0;1;0;5;0;0;0;" + repeated(modbusRegisterDefaults, 15), 12, "5"},
        {"modbus_master_writing_code_in_the_last_row", 152,
         "1;200;1000;" + repeated(modbusRegisterDefaults, 15) + "1;7;0;0;0;1;0;2;1;9;",
         "1;200;1000;" + repeated(modbusRegisterDefaults, 15) + "1;7;0;0;0;1;0;2;1;1;0;0;0;", 205, "06: WRITE SINGLE REGISTER"},
        {"modbus_master_block_count_clamped", 152, "1;200;1000;0;0;1;1;1;1;0;0;0;40;",
         "1;200;1000;0;0;1;1;1;1;0;0;0;32;0;0;0;" + repeated(modbusRegisterDefaults, 15), 12, "32"},
        {"modbus_master_hidden_fields_kept", 152, "7;350;500;", "7;350;500;" + repeated(modbusRegisterDefaults, 16), 0,
         "7"},
        {"modbus_master_reserves_written_as_zero", 152, "1;200;1000;0;0;1;1;1;1;0;0;0;1;5;6;7;",
         "1;200;1000;" + repeated(modbusRegisterDefaults, 16), 5, "32 Bit"},
        {"kmf60_empty_green_leds", 109, "", "1;0;0;0;65535;0;", 4,
         "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16"},
        {"kmf61_empty_with_inverted", 110, "", "1;0;0;0;65535;0;0;", 0, "1"},
        {"kmf80_choice_beyond_list", 129, "9", "-1;" + repeated("0;", 10), 0, ""},
        {"kmf80_siemens_t1", 129, "6;", "6;" + repeated("0;", 10), 0, "Siemens T1[0,1°C]"},
        {"kmx51_count_clamped", 151, "20", "16;1000;" + repeated("0;1;0;", 40), 0, "16"},
        {"kmx51_variable_used", 151, "0;500;1;2.5;7.25;", "0;500;1;2.5;7.25;" + repeated("0;1;0;", 39), 3, "2.5"},
        {"kmf52_empty", 101, "", repeated("0;", 6), 0, "Widerstand [0,1 Ohm]"},
        {"kmf52_mask_bit_beyond_channels_kept", 101, "0;0;0;0;0;64;", "0;0;0;0;0;64;", 5, ""},
        {"kmf52_mask_above_16_bits_dropped", 101, "0;0;0;0;0;65536;", "0;0;0;0;0;0;", 5, ""},
        {"kmf52_mask_shown_channels", 101, "0;0;0;0;0;33;", "0;0;0;0;0;33;", 5, "1,6"},
        {"kmf53_extra_masks", 102, "3;2;1;0;25;0;3;63;", "3;2;1;0;25;0;3;63;", 0, "PT1000 auf 1/10 Temperatur [0,1°C]"},
        {"kmf83_timeout_in_tenths", 132, "1;0;0;0;0;0;0;25", "1;0;0;0;0;0;0;25;1;1;1;1;1;", 7, "2.5"},
        {"kmf83_empty", 132, "", "1;0;0;0;0;0;1;0;1;1;1;1;1;", 6, "1"},
        {"kmf84_siemens_t1", 133, "1;0;4;", "1;0;4;0;0;0;1;0;1;1;1;1;1;", 2, "Siemens T1[0,1°C]"},
        {"kmf87_timeout_in_tenths", 136, "125", "125;0;0;0;0;", 0, "12.5"},
        {"kmf72_period_one_decimal_as_shown", 121, repeated("0;", 8) + "12.34;7;",
         repeated("0;", 8) + "12.3;7;0;0;", 8, "12.3"},
        {"kmf77_pull_up", 126, "0;0;0;0;0;3;", "0;0;0;0;0;3;" + repeated("0;", 9), 5, "Digital pull up"},
        {"kmf89_t1s", 138, "2;", "2;" + repeated("0;", 15), 0, "T1S"},
        {"kmf68_real_setpoint_timeout", 117, repeated("0;", 11) + "1.25;", repeated("0;", 11) + "1.25;" + repeated("0;", 5),
         11, "1.25"},
        {"kmf95_tenths", 150, "5;3;", "5;3;", 0, "0.5"},
        {"kms51_interval_default", 144, "", "3000;", 0, "3000"},
        {"kms52_interval_default", 145, "", "1000;", 0, "1000"},
        {"kms53_empty", 146, "", "0;0;", 0, "0"},
        {"kms55_empty", 148, "", "0;0;3000;", 0, "-100,00 bis 555,35°C"},
        {"kms55_ranges", 148, "2;1;500;", "2;1;500;", 1, "Feuchte 0.01 %"},
        {"kms56_interval", 149, "250;", "250;", 0, "250"},
        {"fieldbus_without_parameters", 100, "", "", -1, ""},
        {"unknown_id", 77, "5;", "", -1, ""},
    };
}

} // namespace

TEST_F(KorraParameterSetsTest, GoldenStringsAreReadAndWrittenBack)
{
    for (bool german : {false, true}) {
        // Lives for one pass of the outer loop, so the destructor puts the C locale back even when
        // an ASSERT leaves the test early.
        std::unique_ptr<GermanNumbers> locale;
        if (german) {
            locale = std::make_unique<GermanNumbers>();
            // A missing system locale is a failure and not a skip: the second pass would otherwise
            // run without the decimal comma and prove nothing.
            ASSERT_TRUE(locale->active()) << "the locale de_DE.UTF-8 is missing; run scripts/packages.sh";
        }
        for (const GoldenRow& row : goldenRows()) {
            SCOPED_TRACE(std::string(row.name) + (german ? " (German locale)" : ""));
            Service_Setup_Korra_Param& d = open(row.type, row.text);
            // Checked before accept(), so it is what the reading made of the text. The index is
            // tested first because at() must not be called beyond the list.
            if (row.field >= 0) {
                ASSERT_LT(row.field, d.editors.size());
                EXPECT_EQ(shown(d.editors.at(row.field)), row.shown);
            }
            d.accept();
            EXPECT_EQ(d.parameterText().toStdString(), row.written.toStdString());
        }
    }
}

TEST_F(KorraParameterSetsTest, EveryTypeWritesItsFieldsAndReadsItsOwnStringBackTheSame)
{
    // Texts no editor wrote, some written for another type: every read is
    // lenient, so each gives defined values and a string of the type's own
    // fields.
    const QStringList texts = {QStringLiteral("x;-1;99999;7#;1.5;2,5;#;;1e9;nan;-3.25;65536;"),
                               QString(),
                               QStringLiteral(";;;;"),
                               QStringLiteral("1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1"),
                               repeated("4294967296;", 60),
                               QStringLiteral("0#65535#0#;0;")};
    // The range reaches past both ends of the known types and includes the gaps between them. For
    // a number without a parameter set the dialog must come up with no editors and write an empty
    // string.
    for (int type = -1; type <= 200; ++type) {
        const KorraParameterSet* set = findKorraParameterSet(type);
        for (const QString& text : texts) {
            SCOPED_TRACE(QStringLiteral("type %1, text \"%2\"").arg(type).arg(text).toStdString());
            const std::string first = written(type, text).toStdString();
            EXPECT_EQ(dialog->parameterText().toStdString(), first) << "accepted a second time without a change";
            if (!set) {
                EXPECT_EQ(first, "");
                EXPECT_TRUE(dialog->editors.isEmpty());
                break; // one text shows it; the dialogs are not cheap
            }
            const QString firstText = QString::fromStdString(first);
            if (!set->isPanel()) {
                // Each field is closed by its own semicolon, so their number is the number of
                // fields, whatever the text read had. Panels are left out, as their string comes
                // from the frame and is not counted by the rows.
                EXPECT_EQ(firstText.count(QLatin1Char(';')), set->fieldCount());
                EXPECT_TRUE(firstText.endsWith(QLatin1Char(';')));
            }
            // A choice beyond its list is written as -1, which reads as the
            // first option; after that the string stays as it is.
            const std::string second = written(type, firstText).toStdString();
            // Defaults have to be stable at once, without the extra round that an invalid choice
            // needs.
            if (text.isEmpty()) {
                EXPECT_EQ(second, first) << "the defaults read back the same";
            }
            // The second string must be a fixed point. For example, on type 4 the choice "5;"
            // beyond a list of three is first written as "-1;", the next round reads that as the
            // first option and writes "0;", and from then on it stays "0;".
            EXPECT_EQ(written(type, QString::fromStdString(second)).toStdString(), second);
        }
    }
}

TEST_F(KorraParameterSetsTest, EveryEditorSitsAtItsPlaceOnTheGrid)
{
    // Walks the parameter table itself, so a type added there is checked without a change here. An
    // empty text is enough, since the places do not depend on the values.
    for (const KorraParameterSet& set : korraParameterSets()) {
        for (int type : set.types) {
            SCOPED_TRACE(type);
            Service_Setup_Korra_Param& d = open(type, QString());
            QGridLayout* grid = d.grid;
            for (const KorraFieldRow& row : set.rows) {
                SCOPED_TRACE(row.field);
                const QString caption = korraFieldCaption(row);
                switch (row.kind) {
                case KorraFieldKind::LedMap:
                    // The frames have fixed places whatever the row says: LEDs on rows 20 to 23,
                    // relay defaults on 30 and 31, a panel on 40 and 41, each four columns wide.
                    // The row only supplies the number of LEDs or relays.
                    EXPECT_EQ(placeOf(grid, d.ledFrame), QList<int>({20, 0, 4, 4}));
                    EXPECT_EQ(d.ledFrame->count(), row.count);
                    break;
                case KorraFieldKind::RelayDefaults:
                    EXPECT_EQ(placeOf(grid, d.relayDefaultsFrame), QList<int>({30, 0, 2, 4}));
                    EXPECT_EQ(d.relayDefaultsFrame->count(), row.count);
                    break;
                case KorraFieldKind::LedPanel:
                case KorraFieldKind::SwitchPanel:
                case KorraFieldKind::PotPanel: {
                    // A panel type creates one of the three frames, and the others are null. The
                    // casts give the conditional expression a common type.
                    QFrame* frame = d.ledPanel ? static_cast<QFrame*>(d.ledPanel)
                                    : d.switchPanel ? static_cast<QFrame*>(d.switchPanel)
                                                    : static_cast<QFrame*>(d.potPanel);
                    EXPECT_EQ(placeOf(grid, frame), QList<int>({40, 0, 2, 4}));
                    break;
                }
                case KorraFieldKind::Label:
                case KorraFieldKind::CounterReset: {
                    QWidget* widget = nullptr;
                    // Labels and the counter button have no place in the editor list, so the grid
                    // is searched for the caption and the first match ends the loop. An item
                    // without a widget does no harm, as a cast of null gives null.
                    for (int i = 0; i < grid->count() && !widget; ++i) {
                        QWidget* candidate = grid->itemAt(i)->widget();
                        if (auto* label = qobject_cast<QLabel*>(candidate); label && label->text() == caption)
                            widget = label;
                        if (auto* button = qobject_cast<QPushButton*>(candidate); button && button->text() == caption)
                            widget = button;
                    }
                    ASSERT_NE(widget, nullptr) << caption.toStdString();
                    EXPECT_EQ(placeOf(grid, widget), QList<int>({row.row, row.column, 1, row.span}));
                    break;
                }
                default: {
                    // For the remaining kinds the row's field number is also the index into the
                    // editor list. The written string is built in the same numbering, so a shift
                    // here would put values into the wrong fields.
                    ASSERT_LT(row.field, d.editors.size());
                    QWidget* editor = d.editors.at(row.field);
                    EXPECT_TRUE(editsKind(editor, row.kind)) << editor->metaObject()->className();
                    if (row.kind == KorraFieldKind::Reserved) {
                        // A placeholder keeps the field's place in the list only.
                        EXPECT_EQ(grid->indexOf(editor), -1);
                        EXPECT_TRUE(editor->isHidden());
                        break;
                    }
                    // A captioned editor sits in a block with its caption.
                    QWidget* block = blockOf(grid, editor);
                    EXPECT_EQ(placeOf(grid, block), QList<int>({row.row, row.column, 1, row.span}));
                    // isHidden() tells whether the block itself was hidden, even though this test
                    // does not call show() on the dialog. isVisible() depends on the parents as
                    // well and could not tell a hidden field from a dialog that is not on screen.
                    EXPECT_EQ(block->isHidden(), row.hidden);
                    if (const QLabel* label = captionLabelOf(grid, editor)) {
                        EXPECT_EQ(label->text(), caption);
                        // A field without a caption still has its label, only hidden; the cells of
                        // the register table, named by headings instead, are of this kind.
                        EXPECT_EQ(label->isHidden(), caption.isEmpty());
                    } else {
                        ADD_FAILURE() << "no caption label";
                    }
                    break;
                }
                }
            }
            // Where there are frames, every editor row lies above them; the
            // row below everything takes the spare height.
            if (std::any_of(set.rows.begin(), set.rows.end(),
                            [](const KorraFieldRow& row) { return isFrame(row.kind); })) {
                // Everything on the grid except the frames themselves must start above row 20,
                // where the first frame begins. An editor placed lower would overlap with it or
                // appear below it.
                for (int i = 0; i < grid->count(); ++i) {
                    QWidget* widget = grid->itemAt(i)->widget();
                    const QList<int> place = placeOf(grid, widget);
                    if (widget != d.ledFrame && widget != d.relayDefaultsFrame && widget != d.ledPanel
                        && widget != d.switchPanel && widget != d.potPanel) {
                        EXPECT_LT(place.at(0), 20);
                    }
                }
            }
            // The last row takes the stretch, so in a tall window the editors stay together at the
            // top instead of spreading over the height.
            EXPECT_EQ(grid->rowStretch(grid->rowCount() - 1), 10);
        }
    }
}

TEST_F(KorraParameterSetsTest, FieldBusModulesAndDevicesWriteTheirNumberOfFields)
{
    struct Row {
        std::vector<int> types;
        int fields;
    };
    // The two long ones follow from repeated groups: 151 has 2 fields and 40 variables of 3, which
    // makes 122, and 152 has 3 fields and 16 registers of 13, which makes 211. The first row lists
    // types that are known but have no parameters.
    const Row rows[] = {
        {{100, 124, 125}, 0}, {{101}, 6},          {{102, 103}, 8},   {{104, 105, 106}, 4},
        {{107, 108}, 9},      {{109}, 6},          {{110}, 7},        {{111, 112, 113, 114, 115, 116}, 3},
        {{117, 118}, 17},     {{119, 120}, 5},     {{121, 122, 123}, 12}, {{126, 127, 128}, 15},
        {{129}, 11},          {{130, 131}, 15},    {{132, 133}, 13},  {{134, 135}, 16},
        {{136, 137}, 5},      {{138}, 16},         {{139, 140}, 7},   {{141, 142}, 9},
        {{143}, 2},           {{144, 145, 147, 149}, 1}, {{146}, 2},  {{148}, 3},
        {{150}, 2},           {{151}, 122},        {{152}, 211},
    };
    for (const Row& row : rows) {
        for (int type : row.types) {
            SCOPED_TRACE(type);
            EXPECT_EQ(written(type, QString()).count(QLatin1Char(';')), row.fields);
            // None of these types has an LED or relay frame, so each written field has an editor
            // in the list. The hidden fields and the reserves count as well, which is how 152
            // reaches 211.
            EXPECT_EQ(dialog->editors.size(), row.fields);
        }
    }
}

TEST_F(KorraParameterSetsTest, EditorsKeepTheirRangesUnitsAndDecimals)
{
    struct Row {
        const char* name;
        int type;
        int field;
        double minimum;
        double maximum;
        const char* suffix;
        int decimals; // -1 for a whole-number spin box
    };
    // The field numbers follow the layout of the strings. The offset of the last KMX51 variable,
    // for example, is 2 + 3 * 39 + 2 = 121: two leading fields, 39 whole variables of three, and
    // the third value of the fortieth.
    const Row rows[] = {
        {"kmx51_text_variables", 151, 0, 0, 16, "", -1},
        {"kmx51_interval", 151, 1, 0, 65535, " ms", -1},
        {"kmx51_factor", 151, 3, 0, 65535, "", 2},
        {"kmx51_offset", 151, 121, 0, 65535, "", 2},
        {"modbus_interval", 152, 2, 0, 65535, " ms", -1},
        {"modbus_hidden_timeout", 152, 1, 0, 65535, "", -1},
        {"modbus_address", 152, 4, 0, 65535, "", -1},
        {"modbus_factor", 152, 8, 0, 65535, "", 2},
        {"modbus_block_count", 152, 12, 1, 32, "", -1},
        {"kms51_interval", 144, 0, 0, 65535, " ms", -1},
        {"kms55_interval", 148, 2, 0, 65535, " ms", -1},
        {"kmf72_period", 121, 8, 0, 65535, "", 1},
        {"kmf83_pwm_frequency", 132, 6, 0, 65535, "", 1},
        {"kmf87_timeout", 136, 0, 0, 65535, "", 1},
        {"kmf68_setpoint_timeout", 117, 11, 0, 65535, "", 2},
        {"kmf58_setpoint_timeout", 107, 5, 0, 65535, "", -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Service_Setup_Korra_Param& d = open(row.type, QString());
        ASSERT_LT(row.field, d.editors.size());
        QWidget* editor = d.editors.at(row.field);
        // The sign of decimals selects the expected class: -1 asks for a whole-number box, and 0
        // or more for a real one with that many places. A field that changed its class fails at
        // the cast.
        if (row.decimals < 0) {
            const auto* spin = qobject_cast<QSpinBox*>(editor);
            ASSERT_NE(spin, nullptr);
            EXPECT_EQ(spin->minimum(), int(row.minimum));
            EXPECT_EQ(spin->maximum(), int(row.maximum));
            EXPECT_EQ(spin->suffix(), QString::fromUtf8(row.suffix));
        } else {
            const auto* spin = qobject_cast<QDoubleSpinBox*>(editor);
            ASSERT_NE(spin, nullptr);
            // The limits are compared exactly; they are whole numbers, which a double holds
            // without rounding.
            EXPECT_EQ(spin->minimum(), row.minimum);
            EXPECT_EQ(spin->maximum(), row.maximum);
            EXPECT_EQ(spin->suffix(), QString::fromUtf8(row.suffix));
            EXPECT_EQ(spin->decimals(), row.decimals);
        }
    }
}

TEST_F(KorraParameterSetsTest, TheModbusMasterElementShowsSixteenRegisterRowsUnderHeadings)
{
    // Only the first two values are given. 4 and 300 go into the hidden device id and time-out,
    // and the remaining 209 fields take their defaults.
    Service_Setup_Korra_Param& d = open(152, QStringLiteral("4;300"));
    d.show();
    QMap<int, QString> headings; // column -> text
    // Captions of editors sit inside their blocks, so a label lying directly on the grid is a
    // heading. All of them must be on row 4, just above the first register.
    for (int i = 0; i < d.grid->count(); ++i)
        if (auto* label = qobject_cast<QLabel*>(d.grid->itemAt(i)->widget())) {
            const QList<int> place = placeOf(d.grid, label);
            EXPECT_EQ(place.at(0), 4) << label->text().toStdString();
            headings.insert(place.at(1), label->text());
        }
    // A QMap hands out its values in the order of the keys, here the columns, so the comparison
    // checks the order from left to right too, not only the texts.
    EXPECT_EQ(headings.values(), QStringList({"Adresse", "Länge", "Datentyp", "Vorzeichen", "Faktor", "Offset",
                                              "Funktionscode", "Byte-Reihenfolge (nur lesen)", "Anz. Block (nur lesen)"}));
    // The headings start at column 1. Column 0 holds the "Aktiv" boxes, which carry their own
    // text.
    EXPECT_EQ(headings.firstKey(), 1);
    // The device id and time-out are there but never seen.
    for (int field : {0, 1}) {
        EXPECT_FALSE(d.editors.at(field)->isVisible());
        EXPECT_TRUE(qobject_cast<QSpinBox*>(d.editors.at(field)));
    }
    for (int r = 0; r < 16; ++r) {
        SCOPED_TRACE(r);
        // Register r begins at index 3 + 13 * r, so the sixteen boxes run from 3 to 198 and lie on
        // grid rows 5 to 20. Values 10 to 12 of a register are reserves, which keep their place in
        // the string and are not shown.
        QWidget* active = d.editors.at(3 + 13 * r);
        EXPECT_TRUE(active->isVisible());
        EXPECT_EQ(placeOf(d.grid, blockOf(d.grid, active)).at(0), 5 + r);
        for (int j = 10; j < 13; ++j)
            EXPECT_FALSE(d.editors.at(3 + 13 * r + j)->isVisible()) << "reserve " << j;
    }

    // The user makes register row 2 a writing one with five blocks: one is
    // written; back on a reading code the editor's five count.
    const int first = 3 + 13 * 2;
    // With register 2 starting at index 29, the function code is editor 36 and the block count is
    // editor 38.
    auto* code = d.comboEditorAt(first + 7);
    auto* blocks = qobject_cast<QSpinBox*>(d.editors.at(first + 9));
    ASSERT_NE(code, nullptr);
    ASSERT_NE(blocks, nullptr);
    code->setFocus();
    // End selects the last code, index 3, which writes several registers.
    QTest::keyClick(code, Qt::Key_End);
    blocks->setFocus();
    // Ctrl+A selects the old number so that the 5 replaces it instead of being added to it, and
    // Tab ends the input.
    QTest::keyClick(blocks, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(blocks, QStringLiteral("5"));
    QTest::keyClick(blocks, Qt::Key_Tab);
    d.accept();
    const QString writing = d.parameterText();
    // Read as function code 3, byte order 0 and one block. The reduction happens while the string
    // is built: the editor still holds 5.
    EXPECT_EQ(writing.split(QLatin1Char(';')).mid(first + 7, 3), QStringList({"3", "0", "1"}));
    EXPECT_TRUE(writing.startsWith(QStringLiteral("4;300;1000;")));
    // Without another accept() the string follows the editors, so with a reading code the 5 left
    // in the box counts again. Had the writing code changed the editor, a 1 would come back here.
    code->setCurrentIndex(1);
    EXPECT_EQ(d.parameterText().split(QLatin1Char(';')).mid(first + 7, 3), QStringList({"1", "0", "5"}));
}

// The variables of one module generated from `parameters`, as "sub comment" lines.
QStringList generatedVariables(int type, const QString& parameters)
{
    // The generation runs into an empty address tree, so what is found afterwards came from this
    // one module. The interface type 29 is that of the fixture's interface, and position 1 is
    // matched by the lookup in middle group 1 below.
    DB_Address_Database tree;
    ChannelVariableGenerator::Row row;
    row.type = type;
    row.interfaceType = 29;
    row.position = 1;
    row.parameters = parameters;
    ChannelVariableGenerator(tree).generate(row, false);
    QStringList lines;
    // If the module produced nothing the group may be missing, and the result is then an empty
    // list.
    if (const DB_Address_Middle_Group* group = tree.findMiddleGroup(ChannelVariableGenerator::FirstMainGroup, 1))
        for (const DB_Address_Sub_Group& variable : group->variables())
            lines.append(QStringLiteral("%1 %2").arg(variable.address().sub).arg(QString::fromStdString(variable.comment())));
    // The lines are sorted as text, not by number, which is why "200 ..." stands before "32 ..."
    // in the expected lists.
    lines.sort();
    return lines;
}

TEST_F(KorraParameterSetsTest, TheVariableGenerationReadsWhatTheDialogWrites)
{
    // Register row 1 reads four input registers from 40; row 2 writes 50
    // with a block count left at 6, which makes one variable.
    Service_Setup_Korra_Param& modbus = open(152, QString());
    // Sets one register through the editors, by the index rule 3 + 13 * r and the offsets 0 for
    // active, 1 for address, 7 for code and 9 for blocks. The code is the index in the list, from
    // 0.
    const auto setRegister = [&](int r, int address, int code, int blocks) {
        const int first = 3 + 13 * r;
        qobject_cast<QCheckBox*>(modbus.editors.at(first))->setChecked(true);
        qobject_cast<QSpinBox*>(modbus.editors.at(first + 1))->setValue(address);
        modbus.comboEditorAt(first + 7)->setCurrentIndex(code);
        qobject_cast<QSpinBox*>(modbus.editors.at(first + 9))->setValue(blocks);
    };
    setRegister(1, 40, 1, 4);
    setRegister(2, 50, 3, 6);
    modbus.accept();
    // Register r starts at sub address 32 * r, as a register may have up to 32 blocks. Row 1 with
    // four blocks gives 32 to 35, all named after address 40. Row 2 starts at 64 and has one
    // variable, because its code writes and the dialog reduced the 6 blocks to 1.
    EXPECT_EQ(generatedVariables(152, modbus.parameterText()),
              QStringList({"200 Fehlercounter", "32 REG: 40", "33 REG: 40", "34 REG: 40", "35 REG: 40", "64 REG: 50"}));

    // KMX51: three text variables and user variable 5.
    Service_Setup_Korra_Param& kmx = open(151, QString());
    qobject_cast<QSpinBox*>(kmx.editors.at(0))->setValue(3);
    // Variable n begins at 2 + 3 * (n - 1), which is 3 * n - 1. For variable 5 that is index 14,
    // its check box for being used.
    qobject_cast<QCheckBox*>(kmx.editors.at(3 * 5 - 1))->setChecked(true);
    kmx.accept();
    const QStringList variables = generatedVariables(151, kmx.parameterText());
    EXPECT_TRUE(variables.contains(QStringLiteral("24 USER_VAR-5")));
    // One of forty variables is ticked, so the other 39 must produce nothing.
    EXPECT_EQ(variables.filter(QStringLiteral("USER_VAR")).size(), 1);
    EXPECT_EQ(variables.filter(QStringLiteral("TEXT_VAR")),
              QStringList({"60 TEXT_VAR-1", "61 TEXT_VAR-2", "62 TEXT_VAR-3"}));
}

TEST_F(KorraParameterSetsTest, NoTwoShownWidgetsShareAGridCell)
{
    for (const KorraParameterSet& set : korraParameterSets()) {
        for (int type : set.types) {
            SCOPED_TRACE(type);
            Service_Setup_Korra_Param& d = open(type, QString());
            // Holds every row and column pair already covered within one dialog. insert() reports
            // false in its second value when the pair was there before, which is the overlap
            // looked for.
            std::set<std::pair<int, int>> taken;
            for (int i = 0; i < d.grid->count(); ++i) {
                QWidget* widget = d.grid->itemAt(i)->widget();
                // Hidden widgets take no space and may share a cell with others. Items without a
                // widget cover nothing either.
                if (!widget || widget->isHidden())
                    continue;
                // The place gives row, column, row span and column span, and all cells of that
                // rectangle are entered. A block at {0, 2, 1, 2} takes 0/2 and 0/3, so an overlap
                // in the second column is noticed as well.
                const QList<int> place = placeOf(d.grid, widget);
                for (int row = place.at(0); row < place.at(0) + place.at(2); ++row)
                    for (int column = place.at(1); column < place.at(1) + place.at(3); ++column) {
                        EXPECT_TRUE(taken.insert({row, column}).second)
                            << "cell " << row << "/" << column << " taken twice";
                    }
            }
        }
    }
}

TEST_F(KorraParameterSetsTest, FieldsCarryTheirCaptionsAndPlaces)
{
    struct Row {
        const char* name;
        int type;
        int field;
        const char* caption;
        QList<int> place;  // row, column, row span, column span
        int channels = -1; // shown boxes of a channel mask
    };
    // Written out by hand, independently of the parameter table, so a wrong entry there is
    // noticed; the walk over the table can only show that the dialog follows it. The last KMX51
    // variable has index 2 + 3 * 39 = 119 and row 3 + 39 = 42.
    const Row rows[] = {
        {"kmi51_timeout", 0, 0, "Timeout [0.1sec]", {0, 0, 1, 4}},
        {"kmi52_monoflop", 1, 1, "Monoflop timeout [1ms]", {1, 0, 1, 4}},
        {"kmd51_counter", 2, 2, "Zähler", {2, 0, 1, 4}},
        {"kma51_first_of_second_column", 3, 8, "XI 9", {0, 4, 1, 2}},
        {"kma51_last", 3, 15, "XI 16", {7, 4, 1, 2}},
        {"kma52_output", 4, 8, "Analogausgang 1", {0, 2, 1, 2}},
        {"kma53_last_output", 5, 11, "Analogausgang 4", {3, 2, 1, 2}},
        {"kma52_default", 4, 12, "Default Uout 1 (Timeout)[mV]", {9, 0, 1, 3}},
        {"kmd53_flag", 7, 2, "DI 1-8 Zähler", {2, 0, 1, 4}},
        {"kma54_last", 8, 15, "N/PTC 16", {7, 4, 1, 4}},
        {"kmd58_on_off", 13, 8, "Default on/off 1", {0, 1, 1, 1}},
        {"kmd59_default_pwm", 14, 16, "Default PWM 1", {0, 2, 1, 2}},
        {"kmd60_period", 15, 24, "Period 1-48000 ms", {9, 0, 1, 4}},
        {"kmd62_mode", 17, 15, "PWM Mode 16", {15, 0, 1, 1}},
        {"kmd62_on_off", 17, 31, "Default on/off 16", {15, 1, 1, 1}},
        {"kmd62_default_pwm", 17, 32, "Default PWM 1", {0, 2, 1, 2}},
        {"kmd62_period", 17, 48, "Period 1-48000 ms", {17, 0, 1, 4}},
        {"kmd64_period", 19, 24, "Period 100-48000 ms", {9, 0, 1, 4}},
        {"kma55_input", 20, 0, "Analogeingang AI 1", {0, 0, 1, 2}},
        {"kma56_output", 21, 4, "Analogausgang AO 1", {5, 0, 1, 2}},
        {"kma56_default", 21, 11, "Defaultwerte AO 4 (Timeout)[uA]", {8, 2, 1, 2}},
        {"kma57_output", 22, 7, "Analogausgang AO 8", {7, 0, 1, 2}},
        {"kma58_default", 23, 15, "Defaultwerte AO 8 (Timeout)[mV]", {7, 3, 1, 2}},
        {"kmm51_flag", 24, 0, "DI 1-4 Digitaleingang", {0, 0, 1, 4}},
        {"kmm52_xi", 25, 6, "XI 4", {6, 0, 1, 4}},
        {"kmm52_output", 25, 8, "Analogausgang AO 2", {9, 0, 1, 2}},
        {"kmm52_default", 25, 9, "Defaultwerte AO 1 (Timeout)[mV]", {8, 2, 1, 2}},
        {"kme51_ratio", 28, 0, "Wandlerverhältnis", {0, 0, 1, 4}},
        {"kme51_interval", 28, 1, "Abfrageintervall", {1, 0, 1, 4}},
        // Field-bus modules and RS-485 devices
        {"kmf52_pt_ni", 101, 3, "PT/NI 4", {3, 0, 1, 4}},
        {"kmf52_timeout", 101, 4, "Timeout [0.1sec]", {4, 0, 1, 4}},
        {"kmf52_relays", 101, 5, "Relaiszustand (Vorgabe)", {5, 0, 1, 4}, 6},
        {"kmf53_leds_di", 102, 6, "invertierb.LED DI", {6, 0, 1, 4}, 2},
        {"kmf54_leds_do", 103, 7, "invertierb.LED DO", {7, 0, 1, 4}, 6},
        {"kmf55_relays", 104, 1, "Relaiszustand (Vorgabe)", {1, 0, 1, 4}, 4},
        {"kmf57_leds_di", 106, 2, "invertierb.LED DI", {2, 0, 1, 4}, 8},
        {"kmf58_setpoint_timeout", 107, 8, "Timeout Sollwert 4", {8, 0, 1, 4}},
        {"kmf60_toggle", 109, 1, "Toggle", {1, 0, 1, 4}},
        {"kmf60_green", 109, 4, "LED grün", {4, 0, 1, 4}, 16},
        {"kmf61_inverted", 110, 6, "LED invertiert", {6, 0, 1, 4}, 16},
        {"kmf63_default", 112, 1, "Default", {1, 0, 1, 4}, 10},
        {"kmf67_inverted_lower", 116, 2, "LED invertiert", {4, 0, 1, 4}, 10},
        {"kmf69_real_setpoint_timeout", 118, 16, "Timeout Sollwert 6", {16, 0, 1, 4}},
        {"kmf70_sum", 119, 3, "Summenstand 32 Bit", {3, 0, 1, 4}},
        {"kmf71_inverted", 120, 4, "LED invertiert", {4, 0, 1, 4}, 8},
        {"kmf72_period", 121, 8, "Periodendauer [0.1sec]", {8, 0, 1, 4}},
        {"kmf74_setpoint_mask", 123, 10, "Timeout Sollwert", {10, 0, 1, 4}, 8},
        {"kmf77_pull_input", 126, 8, "XI 4", {8, 0, 1, 4}},
        {"kmf78_counter", 127, 9, "Zählerstand 32 Bit", {9, 0, 1, 4}},
        {"kmf79_inverted_tr", 128, 14, "LED invertiert TR", {14, 0, 1, 4}, 5},
        {"kmf80_last_input", 129, 9, "XI 10", {9, 0, 1, 2}},
        {"kmf80_inverted", 129, 10, "LED invertiert", {10, 0, 1, 4}, 10},
        {"kmf82_timeout_value", 131, 14, "Timeout Wert 6", {14, 0, 1, 4}},
        {"kmf83_counter_beside_inputs", 132, 1, "Zähler 16 Bit", {1, 0, 1, 2}},
        {"kmf83_pt_ni_right", 132, 5, "PT/NI 4", {3, 2, 1, 2}},
        {"kmf83_pwm", 132, 6, "PWM Frequenz", {6, 0, 1, 4}},
        {"kmf84_timeout_row_4", 133, 7, "Timeout [0.1sec]", {4, 0, 1, 4}},
        {"kmf84_setpoint_same_caption", 133, 11, "Timeout Sollwert", {11, 0, 1, 4}},
        {"kmf84_integration", 133, 12, "Integrationszeit", {13, 0, 1, 4}},
        {"kmf86_ao", 135, 14, "Timeout Sollwert AO 6", {14, 0, 1, 4}},
        {"kmf86_do", 135, 15, "Timeout Sollwert DO", {15, 0, 1, 4}, 7},
        {"kmf87_timeout_row_7", 136, 0, "Timeout [0.1sec]", {7, 0, 1, 4}},
        {"kmf88_ao_same_caption", 137, 4, "Timeout Sollwert AO", {11, 0, 1, 4}},
        {"kmf89_short_input", 138, 7, "XI 8", {7, 0, 1, 2}},
        {"kmf89_pt_ni_below", 138, 15, "PT/NI 8", {15, 2, 1, 2}},
        {"kmf91_inverted", 140, 6, "invertierb.LED", {6, 0, 1, 4}, 8},
        {"kmf93_timeout_ao", 142, 0, "Timeout [0.1sec] AO", {2, 0, 1, 4}},
        {"kmf93_last_ao", 142, 8, "Timeout Sollwert AO 8", {10, 0, 1, 4}},
        {"kmf94_pt_ni", 143, 1, "PT/NI 2", {1, 0, 1, 4}},
        {"kmf95_do", 150, 1, "Timeout Sollwert DO", {1, 0, 1, 4}, 2},
        {"kms51_interval", 144, 0, "Intervall lesen", {0, 0, 1, 4}},
        {"kms53_setpoint", 146, 1, "Timeout Sollwert AO", {1, 0, 1, 4}},
        {"kms55_humidity", 148, 1, "Feuchte", {1, 0, 1, 2}},
        {"kms55_interval", 148, 2, "Intervall lesen", {2, 0, 1, 4}},
        {"kmx51_count", 151, 0, "Anzahl Text Variablen", {0, 0, 1, 4}},
        {"kmx51_first_variable", 151, 2, "Variable 1 verwenden", {3, 0, 1, 2}},
        {"kmx51_first_factor", 151, 3, "Faktor", {3, 2, 1, 1}},
        {"kmx51_last_variable", 151, 119, "Variable 40 verwenden", {42, 0, 1, 2}},
        {"kmx51_last_offset", 151, 121, "Offset", {42, 3, 1, 1}},
        {"modbus_interval", 152, 2, "Intervall", {2, 0, 1, 2}},
        {"modbus_first_active", 152, 3, "Aktiv", {5, 0, 1, 1}},
        {"modbus_last_active", 152, 198, "Aktiv", {20, 0, 1, 1}},
        {"modbus_last_block_count", 152, 207, "", {20, 9, 1, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Service_Setup_Korra_Param& d = open(row.type, QString());
        ASSERT_LT(row.field, d.editors.size());
        QWidget* editor = d.editors.at(row.field);
        const QLabel* label = captionLabelOf(d.grid, editor);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(row.caption));
        // The place checked is that of the block, caption included. For a mask frame the block is
        // the frame itself.
        EXPECT_EQ(placeOf(d.grid, blockOf(d.grid, editor)), row.place);
        // Only rows that name a number of channels must have a mask frame; for the others -1 skips
        // this part.
        if (row.channels >= 0) {
            const auto* mask = qobject_cast<ChannelMaskFrame*>(editor);
            ASSERT_NE(mask, nullptr);
            EXPECT_EQ(mask->count(), row.channels);
        }
    }
    // The energy meter's caption and button below its fields.
    Service_Setup_Korra_Param& d = open(28, QString());
    // Only items lying directly on the grid are looked at. The captions of the two fields are
    // inside their blocks, so the one label met here is the blank line on row 2, above the button
    // on row 3.
    for (int i = 0; i < d.grid->count(); ++i) {
        QWidget* widget = d.grid->itemAt(i)->widget();
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            EXPECT_EQ(button->text(), QStringLiteral("Zähler löschen"));
            EXPECT_EQ(placeOf(d.grid, button), QList<int>({3, 0, 1, 6}));
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            EXPECT_EQ(label->text(), QStringLiteral(" "));
            EXPECT_EQ(placeOf(d.grid, label), QList<int>({2, 0, 1, 4}));
        }
    }
}

TEST_F(KorraParameterSetsTest, OptionListsOfferTheirTextsInOrder)
{
    struct Row {
        const char* name;
        int type;
        int field;
        QStringList options;
    };
    // For a plain choice the position in the list is the stored value, so the order is part of the
    // file format. For a code list the stored number is separate: "PT1000" is third in the first
    // list but is written as 3, not 2.
    const Row rows[] = {
        {"input_types", 3, 0,
         {"0-10,000V [1mV]", "Widerstand 0..6553,5 [0,1 Ohm]", "PT1000 [0,1°C]", "NI1000 [0,1°C]",
          "NI1000TK5000 [0,1°C]", "Siemens TS1 [0,1°C]", "PT100 [0,1°C]", "KTY81-110 [0,1°C]", "KTY81-210 [0,1°C]",
          "Digitaleingang"}},
        {"ptc_inputs", 8, 0,
         {"01: Widerstand[0,1 Ohm]", "03: PT1000 [0,1°C]", "04: NI1000 [0,1°C]", "05: NI1000TK5000 [0,1°C]",
          "06: Siemens T1 [0,1°C]", "09: PT100 [0,1°C]", "10: KTY81-110 [0,1°C]", "11: KTY81-210 [0,1°C]",
          "12: Widerstand 0-65535 [1 Ohm]", "13: Widestand 0-655,35 [10 Ohm]", "14: Widerstand 0-6,5535 [100 Ohm]",
          "15: NTC5k [0,1°C]", "16: NTC10k [0,1°C]", "17: NTC20k [0,1°C]", "18: NTC1k8 [0,1°C]", "99: DIGITAL"}},
        {"voltage_modes", 22, 0, {"0-10000mV", "0-10.000V", "0-100%"}},
        {"current_modes", 20, 4, {"0-20000uA", "0-20.000mA", "0-100%"}},
        {"pwm_modes", 15, 0, {"Ein/aus", "PWM"}},
        {"on_off", 15, 8, {"Aus", "Ein"}},
        {"temperature_kinds", 138, 8,
         {"Widerstand [0,1 Ohm]", "NI1000 Temperatur [0,1°C]", "Ni1000TK5000 Temperatur [0,1°C]",
          "PT1000 auf 1/10 Temperatur [0,1°C]"}},
        {"temperature_kinds_t1", 132, 2,
         {"Widerstand [0,1 Ohm]", "NI1000 Temperatur [0,1°C]", "Ni1000TK5000 Temperatur [0,1°C]",
          "PT1000 auf 1/10 Temperatur [0,1°C]", "Siemens T1[0,1°C]"}},
        {"pull_inputs", 127, 5, {"0-10V", "4-20mA", "Digital pull down", "Digital pull up"}},
        {"temperature_inputs", 129, 0,
         {"0-10V", "4-20mA", "Widerstand [0,1 Ohm]", "NI1000 Temperatur [0,1°C]", "Ni1000TK5000 Temperatur [0,1°C]",
          "PT1000 auf 1/10 Temperatur [0,1°C]", "Siemens T1[0,1°C]"}},
        {"t1s_inputs", 134, 7,
         {"0-10V", "T1S", "Widerstand [0,1 Ohm]", "NI1000 Temperatur [0,1°C]", "Ni1000TK5000 Temperatur [0,1°C]",
          "PT1000 auf 1/10 Temperatur [0,1°C]"}},
        {"short_inputs", 138, 0, {"0-10V", "PT1000", "T1S"}},
        {"room_temperature_ranges", 148, 0, {"-100,00 bis 555,35°C", "-327,68 bis +327,67°C", "-200,0 bis 800,0°C"}},
        {"room_humidity", 148, 1, {"Feuchte 1 %", "Feuchte 0.01 %"}},
        {"register_lengths", 152, 5, {"16 Bit", "32 Bit", "64 Bit"}},
        {"register_types", 152, 6, {"Integer", "Float"}},
        {"signed", 152, 7, {"Nein", "Ja"}},
        {"function_codes", 152, 10,
         {"03: READ HOLDING REGISTERS", "04: READ INPUT REGISTERS", "06: WRITE SINGLE REGISTER",
          "16: WRITE MULTIPLE REGISTER"}},
        {"byte_orders_of_the_last_row", 152, 206, {"Big Endian: (ABCD Standard)", "Mid-Little Endian: (CDAB)"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Service_Setup_Korra_Param& d = open(row.type, QString());
        const auto* combo = d.comboEditorAt(row.field);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(items(combo), row.options);
    }

    // Every code of a code list is written as read.
    const int inputCodes[] = {0, 1, 3, 4, 5, 6, 9, 10, 11, 99};
    const int ptcCodes[] = {1, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 99};
    QString inputs, ptcs;
    for (int code : inputCodes)
        inputs += QStringLiteral("%1;").arg(code);
    for (int code : ptcCodes)
        ptcs += QStringLiteral("%1;").arg(code);
    EXPECT_EQ(written(3, inputs).toStdString(), (inputs + repeated("0;", 6)).toStdString());
    EXPECT_EQ(written(8, ptcs).toStdString(), ptcs.toStdString());
}

TEST_F(KorraParameterSetsTest, WhatTheUserEntersIsWrittenInTheFieldsUnits)
{
    // In force before the dialogs are built and until the test ends, so the typed commas are read
    // as decimal separators. The written fields must have a point or none at all.
    GermanNumbers german;
    ASSERT_TRUE(german.active()) << "the locale de_DE.UTF-8 is missing; run scripts/packages.sh";
    struct Row {
        const char* name;
        int type;
        int field;
        const char* typed; // German input
        QString fieldText;
    };
    // The units are the point of these rows. "0,29" percent must become 29: 0.29 * 100 is slightly
    // below 29 in a double, so cutting off the fraction would write 28. Tenths work alike, with
    // "12,5" written as 125, while ratios, factors and offsets keep their decimals.
    const Row rows[] = {
        {"percent_in_hundredths", 16, 16, "0,29", "29"},
        {"percent_whole", 13, 23, "55", "5500"},
        {"kmd62_duty_above_100", 17, 47, "1234,56", "123456"},
        {"ratio_with_point", 28, 0, "2,5", "2.5"},
        {"ratio_hundredths", 28, 0, "655,35", "655.35"},
        {"interval_whole", 28, 1, "2500", "2500"},
        {"tenths", 30, 0, "0,3", "3"},
        {"tenths_not_just_below", 30, 0, "2,3", "23"},
        {"period", 19, 24, "250", "250"},
        {"monoflop", 0, 1, "1500", "1500"},
        {"kmf87_timeout_in_tenths", 137, 0, "12,5", "125"},
        {"kmf73_period_as_shown", 122, 8, "2,5", "2.5"},
        {"kmx51_factor", 151, 6, "1,75", "1.75"},
        {"modbus_offset", 152, 9, "0,5", "0.5"},
        {"kms54_interval", 147, 0, "500", "500"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Service_Setup_Korra_Param& d = open(row.type, QString());
        d.show();
        ASSERT_LT(row.field, d.editors.size());
        // The common base class serves both the whole-number and the real spin boxes, as only keys
        // are sent to them.
        auto* spin = qobject_cast<QAbstractSpinBox*>(d.editors.at(row.field));
        ASSERT_NE(spin, nullptr);
        spin->setFocus();
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin, QString::fromUtf8(row.typed));
        // Leaving the field ends the input, so the typed text is interpreted before accept() reads
        // the value.
        QTest::keyClick(spin, Qt::Key_Tab);
        d.accept();
        const QStringList fields = d.parameterText().split(QLatin1Char(';'));
        ASSERT_LT(row.field, fields.size());
        EXPECT_EQ(fields.at(row.field), row.fieldText);
    }
}

TEST_F(KorraParameterSetsTest, ChoicesAndCodesPickedByTheUserAreWritten)
{
    Service_Setup_Korra_Param& d = open(24, QString());
    d.show();
    // XI 1 down to "PT1000" (code 3), AO 2 to "0-100%", and Monoflop ticked.
    QComboBox* xi = d.comboEditorAt(3);
    xi->setFocus();
    // Two steps down from the first entry reach index 2, "PT1000". The field must then hold its
    // code 3 and not the index.
    QTest::keyClick(xi, Qt::Key_Down);
    QTest::keyClick(xi, Qt::Key_Down);
    QComboBox* ao = d.comboEditorAt(8);
    ao->setFocus();
    QTest::keyClick(ao, Qt::Key_End);
    auto* monoflop = qobject_cast<QCheckBox*>(d.editors.at(1));
    monoflop->setFocus();
    QTest::keyClick(monoflop, Qt::Key_Space);
    // Box 5 counted from 0 is the sixth LED, bit 5, which gives 32 in the red mask. Relay box 1
    // gives 2 in the last field by the same rule.
    QTest::mouseClick(d.ledFrame->redBoxes().at(5), Qt::LeftButton);
    QTest::mouseClick(d.relayDefaultsFrame->checkBoxes().at(1), Qt::LeftButton);
    d.accept();
    // Field by field: three flags (the first is on by default, the second was ticked), four inputs
    // with code 3 first, four outputs with index 2 at the second, then the LED masks and the relay
    // mask. Ticking red leaves the green mask at 63.
    EXPECT_EQ(d.parameterText().toStdString(), "1;1;0;3;0;0;0;0;2;0;0;32#63#0#;2;");
}

TEST_F(KorraParameterSetsTest, TheEnergyMetersButtonAsksBeforeClearingTheCounters)
{
    Service_Setup_Korra_Param& d = open(28, QString());
    d.show();
    QPushButton* button = nullptr;
    for (QPushButton* candidate : d.findChildren<QPushButton*>())
        if (candidate->text() == QStringLiteral("Zähler löschen"))
            button = candidate;
    ASSERT_NE(button, nullptr);
    // The button must stay out of the editor list, since each entry there stands for a field of
    // the string.
    EXPECT_FALSE(d.editors.contains(button));
    DialogScript script;
    // The answer is laid ready before the click, because the question is asked while mouseClick()
    // is still running. Exactly one request shows that answering No brings no further message.
    script.button(QMessageBox::No);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(script.requests().size(), 1u);
    EXPECT_EQ(script.requests().front().kind, Dialog_Seam::Kind::Question);
    EXPECT_EQ(script.requests().front().text, QStringLiteral("Zählerdaten wirklich löschen?"));
    d.accept();
    EXPECT_EQ(d.parameterText().toStdString(), "1;10000;") << "the button is no field";
}

TEST_F(KorraParameterSetsTest, APanelsStringIsItsFramesText)
{
    struct Row {
        const char* name;
        int type;
        QString text;
        int fields;
    };
    // The texts are shorter than the full string: the pot panel gets 4 of its 16 fields, and the
    // others are filled up when it is written. The empty text checks that a new panel has its full
    // number of fields too.
    const Row rows[] = {
        {"led_panel_empty", 50, QString(), 192},
        {"led_panel_tied_to_the_mixed_module", 50, "1;0;0;1;2;0;0;1;1;0;2;4;", 192},
        {"switch_panel", 52, "0;1;0;1;2;1;", 96},
        {"pot_panel", 51, "2;1;0;-1;", 16},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Service_Setup_Korra_Param& d = open(row.type, row.text);
        // The type decides which of the three frame pointers is set. The casts to the common base
        // make the conditional expression possible, and panelText() is then the same call for all
        // of them.
        const KorraPanelFrame* frame = row.type == 50   ? static_cast<KorraPanelFrame*>(d.ledPanel)
                                       : row.type == 52 ? static_cast<KorraPanelFrame*>(d.switchPanel)
                                                        : static_cast<KorraPanelFrame*>(d.potPanel);
        ASSERT_NE(frame, nullptr);
        // A panel has no ordinary fields, so the string can come only from the frame.
        EXPECT_TRUE(d.editors.isEmpty());
        d.accept();
        const QString text = d.parameterText();
        EXPECT_EQ(text.toStdString(), frame->panelText().toStdString());
        EXPECT_EQ(text.count(QLatin1Char(';')), row.fields);
        // The loaded fields must stand unchanged at the front, with anything added after them. For
        // the empty text this holds trivially.
        EXPECT_TRUE(text.startsWith(row.text)) << "the loaded elements come back as they were";
    }
}

TEST_F(KorraParameterSetsTest, EveryCaptionAndOptionHasItsEnglishText)
{
    initStudioResources();
    QTranslator english; // removes itself from the application when it goes
    // Loaded but not yet installed: the dialogs opened in the loop below still show the German
    // source texts, and those are the keys that translate() needs.
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    const char* context = "Service_Setup_Korra_Param";
    for (const KorraParameterSet& set : korraParameterSets())
        for (const KorraFieldRow& row : set.rows)
            if (QString::fromUtf8(row.caption).trimmed().size() > 0) {
                EXPECT_FALSE(english.translate(context, row.caption).isEmpty()) << row.caption;
            }
    // The option texts, read from the German dialogs.
    for (int type : {3, 8, 13, 20, 22, 126, 129, 130, 132, 138, 148}) {
        // These types are opened to reach the option lists, whose texts are taken from the combo
        // boxes; the rows checked above only give the captions.
        Service_Setup_Korra_Param& d = open(type, QString());
        for (QComboBox* combo : d.findChildren<QComboBox*>())
            for (const QString& option : items(combo))
                EXPECT_FALSE(english.translate(context, option.toUtf8().constData()).isEmpty())
                    << option.toStdString();
    }

    // From here on new dialogs come up in English, so this has to follow the loop that collects
    // the German options.
    QCoreApplication::installTranslator(&english);
    Service_Setup_Korra_Param& d = open(8, QStringLiteral("3"));
    EXPECT_EQ(d.comboEditorAt(0)->currentText(), QStringLiteral("03: PT1000 [0.1°C]"));
    d.accept();
    // The string must be the same in each language. The fifteen fields missing from "3" get the
    // code 1, as they do in German.
    EXPECT_EQ(d.parameterText().toStdString(), ("3;" + repeated("1;", 15)).toStdString()) << "codes are no texts";

    // The Modbus signed list is one translated text; the protocol's own terms stay.
    Service_Setup_Korra_Param& modbus = open(152, QString());
    EXPECT_EQ(items(modbus.comboEditorAt(7)).size(), 2);
    // The list still has two options but no longer the German ones; their English wording is not
    // fixed here.
    EXPECT_NE(items(modbus.comboEditorAt(7)), QStringList({"Nein", "Ja"}));
    EXPECT_EQ(items(modbus.comboEditorAt(10)).first(), QStringLiteral("03: READ HOLDING REGISTERS"));
    modbus.accept();
    EXPECT_EQ(modbus.parameterText().toStdString(),
              ("1;200;1000;" + repeated(modbusRegisterDefaults, 16)).toStdString());
}
