// The module parameter dialog: its form, the field editors loaded from a
// parameter string and read back into one (also under a German locale), the
// channel-mask frames, the stored geometry, and the energy meter's counter
// reset against the controller simulator.

#include "Service_Setup_Korra_Param.h"
#include "Service_Setup_Korra_Param_Default_Digital.h"
#include "Service_Setup_Korra_Param_Opt_Default_Digital.h"

#include "ControllerDialogHarness.h"
#include "GermanNumbers.h"
#include "KorraTree.h"
#include "Main_Window_Base.h"
#include "StudioResources.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTranslator>
#include <QTreeWidgetItem>
#include <QWidget>

#include <functional>
#include <memory>

using Command = Network_Command;

namespace {

// A Qt message handler is a plain function pointer with no room for state, so the caught lines
// have to live in a variable outside the catcher.
QStringList messagesSeen;

// Entries take the form category, colon, text. Messages logged without a category of their own
// carry Qt's name "default", which gives lines such as "default:ERROR INDEX". A null category
// becomes an empty prefix.
void keepMessage(QtMsgType, const QMessageLogContext& context, const QString& text)
{
    messagesSeen.append(QString::fromLatin1(context.category ? context.category : "") + QLatin1Char(':') + text);
}

// Collects what goes to the debug output while it lives.
class MessageCatcher
{
public:
    MessageCatcher()
    {
        // The list is shared by all catchers, so a new one discards what an earlier one collected.
        // Tests must read messagesSeen before they create the next catcher; the contents do
        // outlive the catcher itself.
        messagesSeen.clear();
        m_previous = qInstallMessageHandler(keepMessage);
    }
    // Puts back the handler that was active at construction, so catchers have to end in the
    // reverse order of their creation. Block scope gives exactly that.
    ~MessageCatcher() { qInstallMessageHandler(m_previous); }
    // A copy would run the destructor a second time and reinstall the old handler while the first
    // catcher is still meant to listen.
    MessageCatcher(const MessageCatcher&) = delete;
    MessageCatcher& operator=(const MessageCatcher&) = delete;

private:
    QtMessageHandler m_previous = nullptr;
};

// A type id no parameter set claims.
constexpr int NoParameters = 40;

// Holds one dialog at a time. The members it reaches into, such as editors, grid and params,
// follow one rule that the tests lean on: an editor's index in the editors list is also the index
// of its field in the parameter text.
class KorraParamTest : public BareWindowHarness
{
protected:
    // A dialog over a page of its own, opened on `text`.
    Service_Setup_Korra_Param& open(const QString& text, int type = NoParameters)
    {
        // Replacing the page deletes the previous one together with the dialog it owns. A
        // reference returned by an earlier open() is therefore dangling after the next call, and
        // table tests fetch a new one for each row.
        page = std::make_unique<QWidget>();
        dialog = new Service_Setup_Korra_Param(page.get());
        // The null pointers stand for the interface and module tree items, which the field editors
        // under test do not need.
        dialog->openParameters(type, text, nullptr, nullptr);
        return *dialog;
    }
    // Placeholders up to `field`, so that the next editor edits it.
    void padTo(int field)
    {
        // Each placeholder adds one entry to the editors, so for field 5 the entries 0 to 4 are
        // filled and the next editor lands at index 5. Field 0 needs none. The -1 leaves the
        // placeholder without a field of its own.
        while (dialog->editors.size() < field)
            dialog->addPlaceholder(QStringLiteral("Reserve"), -1, QString());
    }

    // Owns the dialog indirectly through Qt's parent and child relation, so the raw pointer below
    // must never be deleted by hand.
    std::unique_ptr<QWidget> page;
    Service_Setup_Korra_Param* dialog = nullptr; //!< child of page
};

} // namespace

TEST_F(KorraParamTest, FormIsBuiltAsTheSetupPageExpectsIt)
{
    Service_Setup_Korra_Param d(window.get());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Parameter"));
    EXPECT_FALSE(d.windowFlags() & Qt::WindowContextHelpButtonHint);
    // This is the size without a stored geometry. A geometry left behind by an earlier dialog
    // would replace it, as TheNextDialogOpensWhereTheLastOneWasLeft shows, so the test depends on
    // starting with none.
    EXPECT_EQ(d.size(), QSize(577, 274));
    EXPECT_EQ(d.parent(), window.get());
    EXPECT_EQ(d.page, window.get());
    auto* background = d.findChild<QFrame*>(QStringLiteral("frame_Background"));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(d.grid, background->layout());
    EXPECT_EQ(background->frameShape(), QFrame::NoFrame);
    auto* scroll = d.findChild<QScrollArea*>(QStringLiteral("scrollArea"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->widgetResizable());
    auto* buttons = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(d.moduleType, 0);
    EXPECT_TRUE(d.editors.isEmpty());
    // The frames and panels have different pointer types; the casts to const void* let one list
    // hold them all. They stay null until parameters that need them are opened.
    for (const void* frame : {static_cast<const void*>(d.ledFrame), static_cast<const void*>(d.relayDefaultsFrame),
                              static_cast<const void*>(d.ledPanel), static_cast<const void*>(d.switchPanel),
                              static_cast<const void*>(d.potPanel)})
        EXPECT_EQ(frame, nullptr);
    const QStringList kinds{QStringLiteral("Widerstand [0,1 Ohm]"), QStringLiteral("NI1000 Temperatur [0,1°C]"),
                            QStringLiteral("Ni1000TK5000 Temperatur [0,1°C]"),
                            QStringLiteral("PT1000 auf 1/10 Temperatur [0,1°C]")};
    EXPECT_EQ(d.temperatureKinds, kinds);
    EXPECT_EQ(d.temperatureKindsT1, kinds + QStringList{QStringLiteral("Siemens T1[0,1°C]")});

    // OK and Cancel end the dialog as such.
    buttons->button(QDialogButtonBox::Ok)->click();
    // Accepted is checked first on purpose: a new QDialog already reports Rejected, so the Cancel
    // check below only proves something once the result has been changed.
    EXPECT_EQ(d.result(), QDialog::Accepted);
    buttons->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

TEST_F(KorraParamTest, OpeningKeepsTheTextAndItsFieldsAndTitlesWithTheCode)
{
    struct Row {
        const char* name;
        QString text;
        QStringList fields;
    };
    // The final separator opens one more, empty field: "1;;7;" has four fields, not three. An
    // empty text is the exception and has no field at all, where a plain split would give one
    // empty string. This decides where "beyond the text" begins and defaults take over.
    const Row rows[] = {
        {"empty_text_has_no_fields", QString(), {}},
        {"empty_fields_are_kept", QStringLiteral("1;;7;"), {"1", "", "7", ""}},
        {"no_final_separator", QStringLiteral("4;5"), {"4", "5"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Declared before the dialog, so it is destroyed after it and the dialog's item pointers
        // stay valid for its whole life. The module item belongs to its parent and is deleted with
        // it.
        QTreeWidgetItem interfaceItem;
        auto* moduleItem = new QTreeWidgetItem(&interfaceItem);
        page = std::make_unique<QWidget>();
        // This dialog lives on the stack although it has a parent. It must go before its page
        // does, or the page would delete an object that was never allocated on the heap; the end
        // of each pass takes care of that.
        Service_Setup_Korra_Param d(page.get());
        d.openParameters(28, row.text, &interfaceItem, moduleItem);
        EXPECT_EQ(d.moduleType, 28);
        EXPECT_EQ(d.paramText, row.text);
        EXPECT_EQ(d.params, row.fields);
        EXPECT_EQ(d.interfaceItem, &interfaceItem);
        EXPECT_EQ(d.moduleItem, moduleItem);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("KME51"));
    }
}

TEST_F(KorraParamTest, EditorsLoadTheirFieldOrTheDefaultAndReadBack)
{
    enum class Kind { Spin, Combo, Check, Real, Tenths, Mask };
    struct Row {
        const char* name;
        QString text;
        Kind kind;
        // Serves both as the field's index in the text and, after padTo, as the editor's index in
        // the list.
        int field;
        QString defaultValue;
        double shown;     // value, current index, checked, or mask
        QString readBack; // the field's text
    };
    // The default counts only when the text has no such field; a field that is present but empty
    // or not numeric reads as 0. "0;0;0;" has the fields 0 to 3, the last one empty, so field 4 is
    // the first to take the default. For the huge combo index, a reader that gave 0 on overflow
    // would wrongly select the first item. Mask 65536 has only bit 16 set, one past the sixteen
    // boxes, so nothing remains.
    const Row rows[] = {
        {"spin_default_of_empty_text", "", Kind::Spin, 0, "250", 250, "250;"},
        {"spin_empty_field_reads_zero_not_default", "1;;7;", Kind::Spin, 1, "250", 0, "0;"},
        {"spin_field_beyond_text_takes_default", "1;;7;", Kind::Spin, 5, "250", 250, "250;"},
        {"spin_clamped_to_range", "70000;", Kind::Spin, 0, "0", 65535, "65535;"},
        {"spin_negative_clamped", "-5;", Kind::Spin, 0, "0", 0, "0;"},
        {"spin_no_number_reads_zero", "abc;", Kind::Spin, 0, "9", 0, "0;"},
        {"combo_default_beyond_three_fields", "0;0;0;", Kind::Combo, 4, "1", 1, "1;"},
        {"combo_index_beyond_items_selects_none", "9;", Kind::Combo, 0, "0", -1, "-1;"},
        {"combo_huge_index_selects_none", "4294967295;", Kind::Combo, 0, "0", -1, "-1;"},
        {"check_two_is_checked", "2;", Kind::Check, 0, "0", 1, "1;"},
        {"check_no_number_unchecked", "abc;", Kind::Check, 0, "1", 0, "0;"},
        {"check_default", "", Kind::Check, 0, "1", 1, "1;"},
        {"real_field", "12.5;", Kind::Real, 0, "0", 12.5, "12.5;"},
        {"real_default", "", Kind::Real, 0, "3.25", 3.25, "3.25;"},
        {"tenths_shown_as_seconds", "125;", Kind::Tenths, 0, "", 12.5, "125;"},
        {"tenths_default_is_zero", "", Kind::Tenths, 0, "", 0, "0;"},
        {"mask_hidden_bits_kept", "5;", Kind::Mask, 0, "0", 5, "5;"},
        {"mask_bits_above_sixteen_dropped", "65536;", Kind::Mask, 0, "0", 0, "0;"},
        {"mask_default", "", Kind::Mask, 0, "3", 3, "3;"},
    };
    const QString caption = QStringLiteral("Feld");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Service_Setup_Korra_Param& d = open(row.text);
        padTo(row.field);
        // No row expects -100, so a kind that the switch fails to handle cannot pass by accident.
        double shown = -100;
        QString readBack;
        switch (row.kind) {
        case Kind::Spin:
            shown = d.addSpinEditor(caption, 0, 0, 4, row.field, row.defaultValue)->value();
            readBack = d.spinText(caption, row.field);
            break;
        case Kind::Combo: {
            const QStringList items{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
            // An index outside the three items leaves the combo box without a selection, which Qt
            // reports as -1. That value is also written back, as "-1;".
            shown = d.addComboEditor(caption, 0, 0, 4, items, row.field, row.defaultValue)->currentIndex();
            readBack = d.comboText(caption, row.field);
            break;
        }
        case Kind::Check:
            shown = d.addCheckEditor(caption, 0, 0, 4, row.field, row.defaultValue)->isChecked();
            readBack = d.checkText(caption, row.field);
            break;
        case Kind::Real:
            shown = d.addRealEditor(caption, 0, 0, 4, row.field, row.defaultValue)->value();
            readBack = d.realText(caption, row.field);
            break;
        case Kind::Tenths:
            // The text counts tenths while the editor shows whole units with a decimal: "125"
            // appears as 12.5 and is read back as 125.
            shown = d.addTenthsEditor(caption, 0, 0, 4, row.field)->value();
            readBack = d.tenthsText(caption, row.field);
            break;
        case Kind::Mask: {
            // Only two channels are shown here, yet mask 5 needs the boxes 0 and 2. The third box
            // is hidden but still checked, so reading back gives 5 and not 1.
            auto* mask = d.addMaskEditor(caption, 2, 0, row.field, row.defaultValue);
            // Rebuilds the mask from the boxes themselves, independently of maskText: box k stands
            // for bit k, so boxes 0 and 2 give 1 + 4 = 5.
            unsigned bits = 0;
            for (int k = 0; k < mask->checkBoxes().size(); ++k)
                bits |= mask->checkBoxes().at(k)->isChecked() ? 1u << k : 0u;
            shown = bits;
            readBack = d.maskText(caption, row.field);
            break;
        }
        }
        EXPECT_EQ(d.editors.size(), row.field + 1) << "the editor stands at its field's place";
        EXPECT_DOUBLE_EQ(shown, row.shown);
        EXPECT_EQ(readBack, row.readBack);
    }
}

TEST_F(KorraParamTest, AnEditorWithoutFieldIsNotLoaded)
{
    Service_Setup_Korra_Param& d = open(QStringLiteral("7;1;"));
    // With field -1 the editor joins the list but takes neither the text's 7 nor the default 250;
    // it keeps the spin box's own starting value.
    EXPECT_EQ(d.addSpinEditor(QString(), 0, 0, 1, -1, QStringLiteral("250"))->value(), 0);
    EXPECT_FALSE(d.addCheckEditor(QString(), 1, 0, 1, -1, QStringLiteral("1"))->isChecked());
    // The caller loads it later.
    d.loadSpin(0, QStringLiteral("250"));
    // Loading by index uses the editor's place as the field number. The check box at place 1 reads
    // the text's "1", so the default "0" does not count.
    d.loadCheck(QString(), 1, QStringLiteral("0"));
    // Each read-back carries its own separator, so joining them in editor order yields a complete
    // parameter text, here the very one that was opened.
    EXPECT_EQ(d.spinText(QString(), 0) + d.checkText(QString(), 1), QStringLiteral("7;1;"));
    // Sets the editor directly, without going through the text. 40000 lies above the signed 16-bit
    // range but within the editor's limit of 65535.
    d.setSpinValue(0, 40000);
    EXPECT_EQ(d.spinText(QString(), 0), QStringLiteral("40000;"));
}

TEST_F(KorraParamTest, NumbersAreWrittenTheSameUnderAGermanLocale)
{
    GermanNumbers german;
    // Stops the test here, because without a comma locale the rows below would pass without
    // proving anything.
    ASSERT_TRUE(german.active()) << "the locale de_DE.UTF-8 is missing; run scripts/packages.sh";
    struct Row {
        const char* name;
        bool tenths;
        double value;
        QString text;
    };
    // Texts use a decimal point and no needless decimals whatever the locale says. 12345.67 has
    // seven significant digits, and the usual six of QString::number would shorten it to 12345.7.
    // 2.3 has no exact binary form and is stored slightly below its value, but must still come out
    // as 23 tenths. The top of the tenths range, 6553.5, is the same 65535 that limits the plain
    // fields.
    const Row rows[] = {
        {"real_with_point", false, 12.5, "12.5;"},
        {"real_whole_without_decimals", false, 3.00, "3;"},
        {"real_keeps_all_its_digits", false, 12345.67, "12345.67;"},
        {"real_hundredths", false, 655.35, "655.35;"},
        {"real_top_of_range", false, 65535, "65535;"},
        {"tenths_point_three", true, 0.3, "3;"},
        {"tenths_just_below_in_binary", true, 2.3, "23;"},
        {"tenths_point_seven", true, 0.7, "7;"},
        {"tenths_top_of_range", true, 6553.5, "65535;"},
    };
    const QString caption = QStringLiteral("Wert");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Service_Setup_Korra_Param& d = open(QString());
        if (row.tenths) {
            d.addTenthsEditor(caption, 0, 0, 4, -1);
            // One setter serves both kinds of editor and takes the value as shown, not as stored:
            // 0.3 goes in and "3;" comes out.
            d.setRealValue(caption, 0, row.value);
            EXPECT_EQ(d.tenthsText(caption, 0), row.text);
        } else {
            d.addRealEditor(caption, 0, 0, 4, -1, QString());
            d.setRealValue(caption, 0, row.value);
            EXPECT_EQ(d.realText(caption, 0), row.text);
        }
    }
    // And a German text is no number: it reads as 0, as every lenient reader does.
    Service_Setup_Korra_Param& d = open(QStringLiteral("12,5;125;"));
    EXPECT_DOUBLE_EQ(d.addRealEditor(QString(), 0, 0, 1, 0, QString())->value(), 0.0);
    // A tenths field is a whole number in the text and has no decimal separator, so the locale
    // cannot affect how it is read.
    EXPECT_DOUBLE_EQ(d.addTenthsEditor(QString(), 1, 0, 1, 1)->value(), 12.5);
}

TEST_F(KorraParamTest, ABadIndexIsLoggedAndChangesNothing)
{
    Service_Setup_Korra_Param& d = open(QStringLiteral("1;2;"));
    d.addSpinEditor(QStringLiteral("Eins"), 0, 0, 4, 0, QString());
    // With one editor this is 1, the first index without an editor. The text does have a field 1,
    // holding "2", so the "0;" expected below shows that a read-back does not fall back to the
    // text.
    const int pastEnd = d.editors.size();
    const QString caption = QStringLiteral("X");
    using ReadBack = std::function<QString()>;
    // The calls are wrapped in functions so that each runs later, inside its own catcher; calling
    // them here would log before anything listens.
    const std::pair<const char*, ReadBack> readBacks[] = {
        {"checkText", [&] { return d.checkText(caption, pastEnd); }},
        {"comboText", [&] { return d.comboText(caption, pastEnd); }},
        {"spinText", [&] { return d.spinText(caption, pastEnd); }},
        {"realText", [&] { return d.realText(caption, pastEnd); }},
        {"tenthsText", [&] { return d.tenthsText(caption, pastEnd); }},
        {"maskText", [&] { return d.maskText(caption, pastEnd); }},
        {"negative_index", [&] { return d.spinText(caption, -1); }},
    };
    for (const auto& [name, readBack] : readBacks) {
        SCOPED_TRACE(name);
        MessageCatcher catcher;
        EXPECT_EQ(readBack(), QStringLiteral("0;")) << "the later fields keep their places";
        // Comparing the whole list also proves that a bad index is reported once and not repeated
        // on the way through several helpers.
        EXPECT_EQ(messagesSeen, QStringList{QStringLiteral("default:ERROR INDEX")});
    }

    MessageCatcher catcher;
    d.loadSpin(pastEnd, QStringLiteral("5"));
    d.loadCombo(caption, pastEnd, QStringLiteral("5"));
    d.loadCheck(caption, pastEnd, QStringLiteral("5"));
    d.loadReal(caption, pastEnd, QStringLiteral("5"));
    d.loadTenths(caption, pastEnd);
    d.loadMask(caption, pastEnd, QStringLiteral("5"));
    d.setSpinValue(pastEnd, 5);
    d.setRealValue(caption, pastEnd, 5);
    EXPECT_EQ(d.comboEditorAt(pastEnd), nullptr);
    EXPECT_EQ(d.realEditorAt(caption, pastEnd), nullptr);
    // Eight loaders and setters plus the two editor lookups make ten calls, each with exactly one
    // message. A setter that logged both in its lookup and by itself would raise the count.
    EXPECT_EQ(messagesSeen.size(), 10);
    EXPECT_EQ(d.editors.size(), pastEnd);
    EXPECT_EQ(d.spinText(caption, 0), QStringLiteral("1;")) << "the editor that is there is untouched";
}

TEST_F(KorraParamTest, CaptionBlocksSitOnTheGridWithTheirRules)
{
    Service_Setup_Korra_Param& d = open(QString());
    struct Row {
        const char* name;
        std::function<QWidget*()> build;
        bool captionShownWhenEmpty;
    };
    // Captured by reference in the builders, so each one uses the value current at the time of its
    // call. It is at once the grid row, the expected editor index and, plus one, the expected
    // editor count; it must advance only after a row's checks are done.
    int row = 0;
    const Row rows[] = {
        {"spin", [&] { return d.addSpinEditor(QString(), row, 1, 3, -1, QString()); }, false},
        {"combo", [&] { return d.addComboEditor(QString(), row, 1, 3, {}, -1, QString()); }, false},
        {"empty_combo", [&] { return d.addEmptyComboEditor(QString(), row, 1, 3, -1, QString()); }, false},
        {"list_combo", [&] { return d.addListComboEditor(QString(), row, 1, 3, QString(), -1, QString()); }, false},
        {"check", [&] { return d.addCheckEditor(QString(), row, 1, 3, -1, QString()); }, false},
        {"real", [&] { return d.addRealEditor(QString(), row, 1, 3, -1, QString()); }, false},
        {"tenths", [&] { return d.addTenthsEditor(QString(), row, 1, 3, -1); }, true},
        {"input_type", [&] { return d.addInputTypeCombo(QString(), row, 1, 3); }, true},
        {"output_mode", [&] { return d.addOutputModeCombo(QString(), row, 1, 3); }, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QWidget* editor = r.build();
        ASSERT_EQ(d.editors.size(), row + 1);
        EXPECT_EQ(d.editors.at(row), editor);
        // Caption and editor share a frame, and that frame is what sits on the grid. Looking up
        // the editor itself in the grid would find nothing.
        auto* block = qobject_cast<QFrame*>(editor->parentWidget());
        ASSERT_NE(block, nullptr);
        auto* layout = qobject_cast<QHBoxLayout*>(block->layout());
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->contentsMargins(), QMargins(0, 0, 0, 0));
        ASSERT_EQ(layout->count(), 2);
        auto* caption = qobject_cast<QLabel*>(layout->itemAt(0)->widget());
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(layout->itemAt(1)->widget(), editor);
        // isHidden tells whether the label was hidden explicitly, regardless of whether the dialog
        // is on the screen. isVisible would be false for every label of a dialog that is not
        // shown.
        EXPECT_EQ(!caption->isHidden(), r.captionShownWhenEmpty);
        // getItemPosition leaves its arguments alone when the index is invalid, so a block missing
        // from the grid shows up as -1 values in the comparison.
        int gridRow = -1, column = -1, rowSpan = -1, columnSpan = -1;
        d.grid->getItemPosition(d.grid->indexOf(block), &gridRow, &column, &rowSpan, &columnSpan);
        EXPECT_EQ(QList<int>({gridRow, column, rowSpan, columnSpan}), QList<int>({row, 1, 1, 3}));
        ++row;
    }

    // A caption that is given is shown, and the spin box spans its range.
    auto* spin = d.addSpinEditor(QStringLiteral("Zyklus"), row, 0, 4, -1, QString());
    EXPECT_FALSE(spin->parentWidget()->findChild<QLabel*>()->isHidden());
    EXPECT_EQ(spin->parentWidget()->findChild<QLabel*>()->text(), QStringLiteral("Zyklus"));
    EXPECT_EQ(spin->maximum(), 65535);

    // A caption label stays out of the editors.
    QLabel* label = d.addCaptionLabel(QStringLiteral("Eingänge"), 19, 0, 4);
    // An extra entry in the list would move all later editors away from their fields, because list
    // index and field index are the same.
    EXPECT_FALSE(d.editors.contains(label));
    EXPECT_GE(d.grid->indexOf(label), 0);
}

TEST_F(KorraParamTest, FixedComboListsAndListTexts)
{
    Service_Setup_Korra_Param& d = open(QString());
    auto items = [](QComboBox* combo) {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts.append(combo->itemText(i));
        return texts;
    };
    // The order is part of the stored format, since a combo box is read back as its index:
    // "Digitaleingang" is written as 9. Inserting or moving an entry would change the meaning of
    // existing parameter texts.
    EXPECT_EQ(items(d.addInputTypeCombo(QStringLiteral("XI1"), 0, 0, 4)),
              QStringList({"0-10,000V [1mV]", "Widerstand 0..6553,5 [0,1 Ohm]", "PT1000 [0,1°C]", "NI1000 [0,1°C]",
                           "NI1000TK5000 [0,1°C]", "Siemens TS1 [0,1°C]", "PT100 [0,1°C]", "KTY81-110 [0,1°C]",
                           "KTY81-210 [0,1°C]", "Digitaleingang"}));
    EXPECT_EQ(items(d.addOutputModeCombo(QStringLiteral("AO1"), 1, 0, 4)),
              QStringList({"0-10000mV", "0-10.000V", "0-100%"}));
    // Empty parts are dropped, so the leading, doubled and final separators create no items and
    // "Aus" has index 0.
    EXPECT_EQ(items(d.addListComboEditor(QString(), 2, 0, 4, QStringLiteral(";Aus;;Ein;"), -1, QString())),
              QStringList({"Aus", "Ein"}));
    EXPECT_EQ(items(d.addEmptyComboEditor(QString(), 3, 0, 4, -1, QString())), QStringList());
}

TEST_F(KorraParamTest, PlaceholderAndRelayDefaultsStayOffTheFieldEditors)
{
    Service_Setup_Korra_Param& d = open(QStringLiteral("1;0;6;"));
    QLabel* placeholder = d.addPlaceholder(QStringLiteral("Reserve"), 0, QStringLiteral("5"));
    // The placeholder takes an entry in the list, which keeps the following editors in step with
    // their fields, but it is hidden and has no place on the grid.
    EXPECT_EQ(d.editors, QList<QWidget*>{placeholder});
    EXPECT_TRUE(placeholder->isHidden());
    EXPECT_EQ(d.grid->indexOf(placeholder), -1);

    // The arguments after the caption are the channel count 4, the field 2 and the default. Field
    // 2 holds "6", bits 1 and 2, so the second and third relays are checked and read back as "6;".
    auto* relays = d.addRelayDefaultsFrame(QStringLiteral("Relaiszustand (Vorgabe)"), 4, 2, QStringLiteral("0"));
    EXPECT_EQ(d.relayDefaultsFrame, relays);
    // Still only the placeholder: the relay frame is not counted as an editor, and its text is
    // read through the frame pointer instead of an index.
    EXPECT_EQ(d.editors.size(), 1);
    int row = -1, column = -1, rowSpan = -1, columnSpan = -1;
    d.grid->getItemPosition(d.grid->indexOf(relays), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({30, 0, 2, 4}));
    EXPECT_EQ(d.relayDefaultsText(QString(), relays), QStringLiteral("6;"));

    // Beyond the text the default counts.
    auto* more = d.addRelayDefaultsFrame(QString(), 4, 7, QStringLiteral("9"));
    // The text ends at field 3, so field 7 takes the default 9, which is bits 0 and 3 and fits the
    // four channels.
    EXPECT_EQ(d.relayDefaultsText(QString(), more), QStringLiteral("9;"));
}

TEST_F(KorraParamTest, MaskFramesShowTheirChannelsAndKeepHiddenBits)
{
    struct Row {
        const char* name;
        int count;
        int shown;
    };
    // The count is capped at 16, so 20 channels give the range label "1-16". A count of 0 still
    // builds the frame, with all boxes hidden and the label "1-0".
    const Row rows[] = {{"two", 2, 2}, {"all", 16, 16}, {"none", 0, 0}, {"above_sixteen", 20, 16}};
    QWidget parent;
    // isVisible is true only if all ancestors are visible too, so the parent has to be shown. The
    // frames are created after that and therefore need a show() of their own.
    parent.show();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Service_Setup_Korra_Param_Default_Digital frame(&parent, row.count, QStringLiteral("Eingänge"));
        frame.show();
        auto* grid = qobject_cast<QGridLayout*>(frame.layout());
        ASSERT_NE(grid, nullptr);
        // Returns null both for an empty grid cell and for one that holds something other than a
        // label, so the callers assert before they use the result.
        auto labelAt = [&](int r, int c) {
            QLayoutItem* item = grid->itemAtPosition(r, c);
            return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
        };
        ASSERT_NE(labelAt(0, 0), nullptr);
        EXPECT_EQ(labelAt(0, 0)->text(), QStringLiteral("Eingänge"));
        ASSERT_NE(labelAt(2, 0), nullptr);
        EXPECT_EQ(labelAt(2, 0)->text(), QStringLiteral("1-%1").arg(row.shown));
        // All sixteen boxes exist whatever the count is. Hiding the surplus ones instead of
        // leaving them out is what lets their bits survive a load and read-back.
        ASSERT_EQ(frame.checkBoxes().size(), 16);
        for (int k = 1; k <= 16; ++k) {
            ASSERT_NE(labelAt(1, k + 1), nullptr);
            EXPECT_EQ(labelAt(1, k + 1)->text(), QString::number(k));
            // Channel k sits in column k + 1, with its number in row 1 and its box in row 2:
            // channel 1 is in column 2 and channel 16 in column 17. The list of boxes starts at 0,
            // hence k - 1.
            EXPECT_EQ(grid->itemAtPosition(2, k + 1)->widget(), frame.checkBoxes().at(k - 1));
            EXPECT_EQ(frame.checkBoxes().at(k - 1)->isVisible(), k <= row.shown) << k;
            EXPECT_EQ(labelAt(1, k + 1)->isVisible(), k <= row.shown) << k;
        }
    }

    // setMask only ever checks.
    Service_Setup_Korra_Param_Opt_Default_Digital relays(&parent, 8, QStringLiteral("Relaiszustand (Vorgabe)"));
    relays.setMask(QStringLiteral("1"));
    // 32770 is 32768 + 2, bits 15 and 1. Together with bit 0 from the call before this makes
    // 32771. Bit 15 belongs to a channel beyond the eight shown and is kept all the same.
    relays.setMask(QStringLiteral("32770"));
    EXPECT_EQ(relays.maskText(), QStringLiteral("32771;"));
    relays.setMask(QStringLiteral("0"));
    // A mask of 0 clears nothing, so loading a different mask into a used frame yields the union
    // of both. A clean state needs a new frame.
    EXPECT_EQ(relays.maskText(), QStringLiteral("32771;"));
    // Column 17 is that of the sixteenth channel, the last one.
    EXPECT_EQ(qobject_cast<QGridLayout*>(relays.layout())->columnStretch(17), 10);
}

TEST_F(KorraParamTest, TheNextDialogOpensWhereTheLastOneWasLeft)
{
    {
        // The inner block destroys this dialog before the second is built. It is neither shown nor
        // closed with a button, so the geometry must be kept without either.
        Service_Setup_Korra_Param first(window.get());
        first.setGeometry(120, 90, 640, 410);
    }
    Service_Setup_Korra_Param second(window.get());
    EXPECT_EQ(second.size(), QSize(640, 410));
}

TEST_F(KorraParamTest, EnglishTextsReachTheDialog)
{
    // Has to run before the load below, which reads the translation from the embedded resources
    // under ":/translations/".
    initStudioResources();
    QTranslator english; // removes itself from the application when it goes
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    // Installed before the dialog is constructed, because the window title and the temperature
    // lists checked below are already set by then; a later translator would leave them German.
    QCoreApplication::installTranslator(&english);
    Service_Setup_Korra_Param d(window.get());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Parameters"));
    EXPECT_EQ(d.temperatureKindsT1.last(), QStringLiteral("Siemens T1[0.1°C]"));
    EXPECT_EQ(d.addInputTypeCombo(QString(), 0, 0, 4)->itemText(9), QStringLiteral("Digital input"));
    // Looks the question up by context and German source text, which together form its key.
    // Changing either in the dialog without updating the catalogue would bring the German text
    // back.
    EXPECT_EQ(QCoreApplication::translate("Service_Setup_Korra_Param", "Zählerdaten wirklich löschen?"),
              QStringLiteral("Really delete the counter data?"));
}

namespace {

// The energy meter under the setup page's items, and the studio logged in to
// the simulator (or not).
class CounterResetTest : public ControllerDialogHarness
{
protected:
    void SetUp() override
    {
        // The base class comes first, since the studio and the client used below belong to it.
        ControllerDialogHarness::SetUp();
        interfaceItem = new QTreeWidgetItem(KorraTreeItem::Interface);
        interfaceItem->setText(KorraTreeColumn::BusId, QStringLiteral("3"));
        // The first child, so its index under the interface is 0. The second module added next
        // gives it a sibling and is owned by the interface item as well.
        meter = new QTreeWidgetItem(interfaceItem, KorraTreeItem::Module);
        new QTreeWidgetItem(interfaceItem, KorraTreeItem::Module);
        dialog = std::make_unique<Service_Setup_Korra_Param>(studio.get());
        // The signal is overloaded, so qOverload picks the form with message and data. With the
        // dialog as context object the connection ends when the dialog does, before the fixture
        // captured by the lambda goes away.
        QObject::connect(&client(), qOverload<Network_Message*, unsigned char*>(&Main_Network_Client::onProcessNetworkRead),
                         dialog.get(), [this](Network_Message* message, unsigned char*) {
                             answers.push_back(message->command);
                         });
    }
    void TearDown() override
    {
        // The dialog has the studio as its parent and a unique_ptr as its owner. It must be
        // released before the base class takes the studio down, or both would delete it. It also
        // keeps pointers to the tree items and therefore goes before them.
        dialog.reset();
        delete interfaceItem;
        ControllerDialogHarness::TearDown();
    }

    // Asks and answers with `answer`; the question is the only box.
    void resetCounters(QMessageBox::StandardButton answer)
    {
        DialogScript script;
        // The answer must be queued before the call, because the question is asked and answered
        // inside onKME51_deleteCounter.
        script.button(answer);
        dialog->onKME51_deleteCounter();
        // In a helper an ASSERT leaves only the helper, not the calling test, which goes on with
        // its own checks.
        ASSERT_EQ(script.requests().size(), 1u);
        const Dialog_Seam::Request& question = script.requests().front();
        EXPECT_EQ(question.kind, Dialog_Seam::Kind::Question);
        EXPECT_EQ(question.parent, dialog.get());
        EXPECT_EQ(question.title, Main_Window_Base::programTitle());
        EXPECT_EQ(question.text, QStringLiteral("Zählerdaten wirklich löschen?"));
        EXPECT_EQ(question.buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(question.defaultButton, QMessageBox::No) << "the harmless answer";
    }
    // The payloads of every 357 the simulator received.
    std::vector<QByteArray> counterClears() const
    {
        // Returns copies of what has arrived so far. Frames come in asynchronously, so a caller
        // that expects one has to wait before relying on the count.
        std::vector<QByteArray> found;
        for (const Simulator_Frame& frame : simulator->received())
            if (frame.command() == Command::Counter_Clear)
                found.push_back(frame.payload);
        return found;
    }

    QTreeWidgetItem* interfaceItem = nullptr; //!< owned
    QTreeWidgetItem* meter = nullptr;         //!< child of interfaceItem
    std::unique_ptr<Service_Setup_Korra_Param> dialog;
    std::vector<int> answers; //!< commands the link delivered
};

} // namespace

TEST_F(CounterResetTest, YesSendsTheBusIdAndTheMetersPlaceAndTheControllerAnswers)
{
    struct Row {
        const char* name;
        bool fails;
        int answer;
    };
    const Row rows[] = {{"cleared", false, Command::Counter_Cleared},
                        {"clearing_failed", true, Command::Counter_Clear_Failed}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set before the simulator starts, so each row runs against a newly started simulator with
        // its own outcome.
        simulatorConfig.counterClearFails = row.fails;
        startSimulator();
        useConnection(directEntry());
        matchControllerProject();
        connectController();
        // Connecting causes traffic of its own. Clearing both records afterwards leaves only what
        // the reset sends and receives, and also removes the previous row's answers.
        simulator->clearReceived();
        answers.clear();
        dialog->openParameters(28, QString(), interfaceItem, meter);
        // Shown only so that the visibility check at the end means something.
        dialog->show();
        resetCounters(QMessageBox::Yes);
        ASSERT_TRUE(linktest::waitFor([&] { return !answers.empty() && answers.back() == row.answer; }));
        // No separate wait is needed: the simulator answers only after it has received the
        // command, and that answer has just been seen.
        ASSERT_EQ(counterClears().size(), 1u);
        // Bus id 3 from the interface item's column, then the meter's index 0 among its children.
        // The text has three characters; length 4 takes in the literal's terminating NUL.
        EXPECT_EQ(counterClears().front(), QByteArray("3;0", 4)) << "the text with its NUL";
        EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
    }
}

TEST_F(CounterResetTest, AMeterNotUnderTheInterfaceSendsMinusOne)
{
    connectController();
    simulator->clearReceived();
    QTreeWidgetItem stray;
    // The stray item has no parent, so looking it up among the interface's children gives -1, and
    // that goes out unchanged: "3;-1" plus its NUL makes five bytes.
    dialog->openParameters(28, QString(), interfaceItem, &stray);
    resetCounters(QMessageBox::Yes);
    // Waits for the frame itself, since this test is about what is sent and not about the answer.
    ASSERT_TRUE(linktest::waitFor([&] { return counterClears().size() == 1; }));
    EXPECT_EQ(counterClears().front(), QByteArray("3;-1", 5));
}

TEST_F(CounterResetTest, NoOrNoLinkSendsNothing)
{
    // Offline first: the question comes, nothing goes out, no notice follows.
    dialog->openParameters(28, QString(), interfaceItem, meter);
    resetCounters(QMessageBox::Yes);
    // Something that must not happen cannot be waited for, so the event loop simply runs for a
    // while to give a stray frame the chance to appear.
    linktest::spin(50);
    EXPECT_TRUE(counterClears().empty());

    connectController();
    simulator->clearReceived();
    answers.clear();
    // The dialog still has the parameters opened above. With the link up, the answer No is now the
    // only thing that holds the command back.
    resetCounters(QMessageBox::No);
    linktest::spin(100);
    EXPECT_TRUE(counterClears().empty());
    EXPECT_TRUE(answers.empty());
}
