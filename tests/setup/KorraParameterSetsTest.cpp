// The parameter sets of the module-system elements in the parameter dialog:
// strings read and written back for every type (also under a German locale
// and for texts written for another type), the editors' places on the grid,
// the option lists, the energy meter's counter reset button and the panels,
// whose string is their frame's text.

#include "KorraFieldRow.h"
#include "KorraPanelFrame.h"
#include "KorraParameterEditors.h"
#include "KorraParameterSets.h"
#include "Service_Setup_Korra_Param.h"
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
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTranslator>
#include <QTreeWidgetItem>

#include <cmath>
#include <memory>

namespace {

QString repeated(const char* text, int times)
{
    QString all;
    for (int i = 0; i < times; ++i)
        all += QString::fromUtf8(text);
    return all;
}

// What an editor shows: a combo its current text, a box "1" or "0", a spin
// box its value.
QString shown(const QWidget* editor)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(editor))
        return combo->currentText();
    if (const auto* check = qobject_cast<const QCheckBox*>(editor))
        return check->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (const auto* spin = qobject_cast<const QSpinBox*>(editor))
        return QString::number(spin->value());
    if (const auto* real = qobject_cast<const QDoubleSpinBox*>(editor))
        return QString::number(real->value());
    return QStringLiteral("?");
}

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
    if (index < 0)
        return {};
    int row = -1, column = -1, rowSpan = -1, columnSpan = -1;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return {row, column, rowSpan, columnSpan};
}

// The setup page's interface with an energy meter and a panel under it.
class KorraParameterSetsTest : public BareWindowHarness
{
protected:
    void SetUp() override
    {
        BareWindowHarness::SetUp();
        interfaceItem = std::make_unique<QTreeWidgetItem>(KorraTreeItem::Interface);
        interfaceItem->setText(KorraTreeColumn::Type, QStringLiteral("29"));
        interfaceItem->setText(KorraTreeColumn::BusId, QStringLiteral("2"));
        for (int type : {24, 28, 50}) {
            auto* module = new QTreeWidgetItem(interfaceItem.get(), KorraTreeItem::Module);
            module->setText(KorraTreeColumn::Type, QString::number(type));
        }
    }
    void TearDown() override
    {
        page.reset();
        interfaceItem.reset();
        BareWindowHarness::TearDown();
    }

    // A new dialog over a page of its own, opened on (type, text) as the
    // interface's module.
    Service_Setup_Korra_Param& open(int type, const QString& text)
    {
        page = std::make_unique<QWidget>();
        dialog = new Service_Setup_Korra_Param(page.get());
        dialog->openParameters(type, text, interfaceItem.get(), interfaceItem->child(1));
        return *dialog;
    }
    // Opens, accepts unchanged and gives the string written back.
    QString written(int type, const QString& text)
    {
        open(type, text).accept();
        return dialog->parameterText();
    }

    std::unique_ptr<QTreeWidgetItem> interfaceItem;
    std::unique_ptr<QWidget> page;
    Service_Setup_Korra_Param* dialog = nullptr; //!< child of page
};

struct GoldenRow {
    const char* name;
    int type;
    QString text;
    QString written; //!< accepted unchanged
    int field;       //!< editor whose shown value is checked; -1 for none
    QString shown;   //!< what it shows
};

std::vector<GoldenRow> goldenRows()
{
    const QString eightLeds = QStringLiteral("0#255#0#;");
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
        {"fieldbus_without_parameters", 100, "", "", -1, ""},
        {"unknown_id", 77, "5;", "", -1, ""},
    };
}

} // namespace

TEST_F(KorraParameterSetsTest, GoldenStringsAreReadAndWrittenBack)
{
    for (bool german : {false, true}) {
        std::unique_ptr<GermanNumbers> locale;
        if (german) {
            locale = std::make_unique<GermanNumbers>();
            ASSERT_TRUE(locale->active()) << "the locale de_DE.UTF-8 is missing; run scripts/packages.sh";
        }
        for (const GoldenRow& row : goldenRows()) {
            SCOPED_TRACE(std::string(row.name) + (german ? " (German locale)" : ""));
            Service_Setup_Korra_Param& d = open(row.type, row.text);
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
                EXPECT_EQ(firstText.count(QLatin1Char(';')), set->fieldCount());
                EXPECT_TRUE(firstText.endsWith(QLatin1Char(';')));
            }
            // A choice beyond its list is written as -1, which reads as the
            // first option; after that the string stays as it is.
            const std::string second = written(type, firstText).toStdString();
            if (text.isEmpty()) {
                EXPECT_EQ(second, first) << "the defaults read back the same";
            }
            EXPECT_EQ(written(type, QString::fromStdString(second)).toStdString(), second);
        }
    }
}

TEST_F(KorraParameterSetsTest, EveryEditorSitsAtItsPlaceOnTheGrid)
{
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
                    QFrame* frame = d.ledPanel ? static_cast<QFrame*>(d.ledPanel)
                                    : d.switchPanel ? static_cast<QFrame*>(d.switchPanel)
                                                    : static_cast<QFrame*>(d.potPanel);
                    EXPECT_EQ(placeOf(grid, frame), QList<int>({40, 0, 2, 4}));
                    break;
                }
                case KorraFieldKind::Label:
                case KorraFieldKind::CounterReset: {
                    QWidget* widget = nullptr;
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
                    ASSERT_LT(row.field, d.editors.size());
                    QWidget* editor = d.editors.at(row.field);
                    // A captioned editor sits in a block with its caption.
                    QWidget* block = grid->indexOf(editor) >= 0 ? editor : editor->parentWidget();
                    EXPECT_EQ(placeOf(grid, block), QList<int>({row.row, row.column, 1, row.span}));
                    if (block != editor) {
                        const auto* label = block->findChild<QLabel*>();
                        ASSERT_NE(label, nullptr);
                        EXPECT_EQ(label->text(), caption);
                        EXPECT_FALSE(label->isHidden());
                    }
                    break;
                }
                }
            }
            // Every editor row lies above the frames, and the row below them
            // takes the spare height.
            for (int i = 0; i < grid->count(); ++i) {
                QWidget* widget = grid->itemAt(i)->widget();
                const QList<int> place = placeOf(grid, widget);
                if (widget != d.ledFrame && widget != d.relayDefaultsFrame && widget != d.ledPanel
                    && widget != d.switchPanel && widget != d.potPanel) {
                    EXPECT_LT(place.at(0), 20);
                }
            }
            EXPECT_EQ(grid->rowStretch(grid->rowCount() - 1), 10);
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
        QList<int> place; // row, column, row span, column span
    };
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
        {"kme51_interval", 28, 1, "Afrageintervall", {1, 0, 1, 4}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Service_Setup_Korra_Param& d = open(row.type, QString());
        ASSERT_LT(row.field, d.editors.size());
        QWidget* block = d.editors.at(row.field)->parentWidget();
        const auto* label = block->findChild<QLabel*>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(row.caption));
        EXPECT_EQ(placeOf(d.grid, block), row.place);
    }
    // The energy meter's caption and button below its fields.
    Service_Setup_Korra_Param& d = open(28, QString());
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
    GermanNumbers german;
    ASSERT_TRUE(german.active()) << "the locale de_DE.UTF-8 is missing; run scripts/packages.sh";
    struct Row {
        const char* name;
        int type;
        int field;
        const char* typed; // German input
        QString fieldText;
    };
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
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Service_Setup_Korra_Param& d = open(row.type, QString());
        d.show();
        ASSERT_LT(row.field, d.editors.size());
        auto* spin = qobject_cast<QAbstractSpinBox*>(d.editors.at(row.field));
        ASSERT_NE(spin, nullptr);
        spin->setFocus();
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin, QString::fromUtf8(row.typed));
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
    QTest::keyClick(xi, Qt::Key_Down);
    QTest::keyClick(xi, Qt::Key_Down);
    QComboBox* ao = d.comboEditorAt(8);
    ao->setFocus();
    QTest::keyClick(ao, Qt::Key_End);
    auto* monoflop = qobject_cast<QCheckBox*>(d.editors.at(1));
    monoflop->setFocus();
    QTest::keyClick(monoflop, Qt::Key_Space);
    QTest::mouseClick(d.ledFrame->redBoxes().at(5), Qt::LeftButton);
    QTest::mouseClick(d.relayDefaultsFrame->checkBoxes().at(1), Qt::LeftButton);
    d.accept();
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
    EXPECT_FALSE(d.editors.contains(button));
    DialogScript script;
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
    const Row rows[] = {
        {"led_panel_empty", 50, QString(), 192},
        {"led_panel_tied_to_the_mixed_module", 50, "1;0;0;1;2;0;0;1;1;0;2;4;", 192},
        {"switch_panel", 52, "0;1;0;1;2;1;", 96},
        {"pot_panel", 51, "2;1;0;-1;", 16},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Service_Setup_Korra_Param& d = open(row.type, row.text);
        const KorraPanelFrame* frame = row.type == 50   ? static_cast<KorraPanelFrame*>(d.ledPanel)
                                       : row.type == 52 ? static_cast<KorraPanelFrame*>(d.switchPanel)
                                                        : static_cast<KorraPanelFrame*>(d.potPanel);
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(d.editors.isEmpty());
        d.accept();
        const QString text = d.parameterText();
        EXPECT_EQ(text.toStdString(), frame->panelText().toStdString());
        EXPECT_EQ(text.count(QLatin1Char(';')), row.fields);
        EXPECT_TRUE(text.startsWith(row.text)) << "the loaded elements come back as they were";
    }
}

TEST_F(KorraParameterSetsTest, EveryCaptionAndOptionHasItsEnglishText)
{
    initStudioResources();
    QTranslator english; // removes itself from the application when it goes
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    const char* context = "Service_Setup_Korra_Param";
    for (const KorraParameterSet& set : korraParameterSets())
        for (const KorraFieldRow& row : set.rows)
            if (QString::fromUtf8(row.caption).trimmed().size() > 0) {
                EXPECT_FALSE(english.translate(context, row.caption).isEmpty()) << row.caption;
            }
    // The option texts, read from the German dialogs.
    for (int type : {3, 8, 13, 20, 22}) {
        Service_Setup_Korra_Param& d = open(type, QString());
        for (QComboBox* combo : d.findChildren<QComboBox*>())
            for (const QString& option : items(combo))
                EXPECT_FALSE(english.translate(context, option.toUtf8().constData()).isEmpty())
                    << option.toStdString();
    }

    QCoreApplication::installTranslator(&english);
    Service_Setup_Korra_Param& d = open(8, QStringLiteral("3"));
    EXPECT_EQ(d.comboEditorAt(0)->currentText(), QStringLiteral("03: PT1000 [0.1°C]"));
    d.accept();
    EXPECT_EQ(d.parameterText().toStdString(), ("3;" + repeated("1;", 15)).toStdString()) << "codes are no texts";
}
