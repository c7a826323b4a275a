// The script block beyond what the class table shows: the default script a
// block gets whenever its script is empty, ports that follow the two counts,
// port labels taken from the script's sys_alias calls, the editor rows of
// the panel and the definition the controller gets.

#include "BlockLinkFixture.h"
#include "BlockPanelFixture.h"

#include "Address_Main_Window.h"
#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "FB_Lua_Script.h"
#include "FB_Lua_Script_Editor.h"
#include "FB_Studio_Properties.h"
#include "FB_Type_Id.h"
#include "FB_Page_Pending_Connection.h"
#include "StudioServicesFake.h"
#include "StudioWindowHarness.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {

namespace Id = FB_Type_Id;

// Written out character by character: a new block must hold exactly this
// text in the German interface, and EnglishDefaultScript in the English one.
const std::string EnglishDefaultScript = "-- ##############################################\n"
                                         "-- This function is called on input change\n"
                                         "function onInputChanged()\n\n\nend\n\n\n";
// The umlaut in the second line makes this a UTF-8 comparison as well: the block's text is read
// through toStdString(), so this source has to be compiled as UTF-8 for the two to match.
const std::string DefaultScript = "-- ##############################################\n"
                                  "-- Diese Funktion wird bei jeder Änderung eines Eingangs aufgerufen\n"
                                  "function onInputChanged()\n\n\nend\n\n\n";

// Copies the labels in port order, so that one comparison against an expected vector checks the
// number of ports and their texts together.
std::vector<std::string> labels(const std::vector<DB_FB_Control::PORT>& ports)
{
    std::vector<std::string> texts;
    for (const DB_FB_Control::PORT& port : ports)
        texts.push_back(port.label);
    return texts;
}

// A mouse event of that kind at a point of the block, as Qt delivers it.
void mouse(FB_Base* block, QEvent::Type type, QPoint local, Qt::MouseButton button)
{
    // A move carries no pressed button, which makes it a hovering pointer and not a drag; the
    // other kinds report the button both as cause and as held.
    const Qt::MouseButtons buttons = type == QEvent::MouseMove ? Qt::MouseButtons(Qt::NoButton) : Qt::MouseButtons(button);
    QMouseEvent event(type, local, block->mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : button,
                      buttons, Qt::NoModifier);
    // sendEvent() delivers at once and does not take the event over, so it can live on the stack
    // and the block has already reacted when this returns.
    QApplication::sendEvent(block, &event);
}

// The pointer moves onto input k, then that button is pressed there.
void pressOnInput(FB_Base* block, int k, Qt::MouseButton button)
{
    // k counts from zero: input 0 is the port labelled "Eingang 1".
    const QPoint point = block->inputRects().at(k).center().toPoint();
    // The move goes first so that the block has seen the pointer over the port before the button
    // goes down, as with a real mouse.
    mouse(block, QEvent::MouseMove, point, Qt::NoButton);
    mouse(block, QEvent::MouseButtonPress, point, button);
}

// Expected labels of ports without an alias, numbered from 1: plainLabels("Ausgang", 2) gives
// "Ausgang 1" and "Ausgang 2", so the label of port n sits at index n - 1.
std::vector<std::string> plainLabels(const std::string& word, int count)
{
    std::vector<std::string> texts;
    for (int k = 1; k <= count; ++k)
        texts.push_back(word + " " + std::to_string(k));
    return texts;
}

} // namespace

// Adds the script block's own helpers to the panel fixture: making a block new or from stored
// values, and reading the button rows by filtering what parameterRows() returns.
class ScriptBlockTest : public BlockPanelFixture
{
protected:
    FB_Lua_Script* newScript()
    {
        // The cast gives null for a block of another class. EXPECT is used because gtest's ASSERT
        // macros need a function returning void; callers therefore assert the pointer themselves
        // before using it.
        auto* block = qobject_cast<FB_Lua_Script*>(page->createNewBlock(Id::Lua_Script, 0, 0));
        EXPECT_TRUE(block);
        return block;
    }

    // A script block loaded from a record with these parameter values.
    FB_Lua_Script* storedScript(const std::vector<std::string>& values)
    {
        // The values fill the parameters from index 0 on: the script, then the number of inputs,
        // then the number of outputs.
        auto* block = qobject_cast<FB_Lua_Script*>(stored(Id::Lua_Script, values));
        EXPECT_TRUE(block);
        return block;
    }

    // The panel's rows that hold a push button: caption and button.
    std::vector<std::pair<QString, QPushButton*>> buttonCells()
    {
        // The buttons belong to the panel, which builds new ones when it shows a block again, so
        // fetch them anew after a selection. Rows without a control in column 1 drop out, since
        // qobject_cast of null is null.
        std::vector<std::pair<QString, QPushButton*>> cells;
        for (const PanelRow& row : parameterRows(panel)) {
            if (auto* button = qobject_cast<QPushButton*>(row.right))
                cells.emplace_back(row.caption, button);
        }
        return cells;
    }

    // Those rows as caption, button text and button tool tip.
    struct ButtonRow {
        std::string caption;
        std::string text;
        std::string toolTip;
        // Needed by EXPECT_EQ, which compares whole vectors of rows.
        bool operator==(const ButtonRow& other) const
        {
            return caption == other.caption && text == other.text && toolTip == other.toolTip;
        }
    };
    // Copies the texts out of the buttons, so the result stays valid when the panel replaces its
    // controls.
    std::vector<ButtonRow> buttonRows()
    {
        std::vector<ButtonRow> rows;
        for (const auto& [caption, button] : buttonCells())
            rows.push_back({caption.toStdString(), button->text().toStdString(), button->toolTip().toStdString()});
        return rows;
    }

    // The first button row with that caption, null when there is none. Captions are translated:
    // "Bearbeiten" finds its row in the German interface, while the English one calls it "Edit".
    QPushButton* buttonOfRow(const QString& caption)
    {
        for (const auto& [label, button] : buttonCells()) {
            if (label == caption)
                return button;
        }
        return nullptr;
    }
};

// Checks where the default comes in: an empty script is saved and parsed as empty, and is replaced
// when the page builds a block from the record.
TEST_F(ScriptBlockTest, EmptyScriptBecomesTheDefaultWheneverTheBlockIsBuilt)
{
    FB_Lua_Script* block = newScript();
    ASSERT_TRUE(block);
    EXPECT_EQ(FB_Lua_Script::defaultScript().toStdString(), DefaultScript);
    EXPECT_EQ(block->control().parameters().at(FB_Lua_Script::Param_Script).value, DefaultScript);

    // Built again from its stored text, as loading a project does.
    const struct {
        const char* name;
        std::string script;
        // The script expected in the rebuilt block. Nothing but a zero-length text is replaced; a
        // single line break already counts as a script of the user's own.
        std::string built;
    } rows[] = {
        {"saved_empty_gets_the_default", "", DefaultScript},
        {"own_script_kept", "print(1)", "print(1)"},
        {"english_default_of_an_older_project_kept", EnglishDefaultScript, EnglishDefaultScript},
        {"blank_line_is_a_script", "\n", "\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The same block serves all rows; its text is overwritten each time and does not turn into
        // the default by itself.
        block->setParamText(FB_Lua_Script::Param_Script, QString::fromStdString(row.script));
        const std::string text = DB_FB_Control(block->control()).serialize();
        DB_FB_Control reloaded(text);
        // Rules out the parser as the source of the default: for the first row the record must
        // still hold an empty script here, before createBlock() sees it.
        ASSERT_EQ(reloaded.parameters().at(FB_Lua_Script::Param_Script).value, row.script);
        FB_Base* again = page->createBlock(&reloaded);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->control().parameters().at(FB_Lua_Script::Param_Script).value, row.built);
    }
}

// Changes the counts through the panel's spin boxes and follows the effect on short names, labels,
// bindings and height.
TEST_F(ScriptBlockTest, CountsNameThePortsAndFewerTakeTheirBindingsAlong)
{
    FB_Lua_Script* block = newScript();
    ASSERT_TRUE(block);
    show(block);
    QDoubleSpinBox* inputs = editor<QDoubleSpinBox>(FB_Lua_Script::Param_Inputs);
    QDoubleSpinBox* outputs = editor<QDoubleSpinBox>(FB_Lua_Script::Param_Outputs);
    ASSERT_TRUE(inputs && outputs);
    // setValue() emits its signal directly, so parameter, ports and height have followed by the
    // next lines. The two editor pointers are used again further down, so the test relies on a
    // count change leaving these editors in place.
    inputs->setValue(12);
    outputs->setValue(11);

    EXPECT_EQ(block->paramText(FB_Lua_Script::Param_Inputs), "12");
    // Short names have two characters: the letter is dropped from port ten on, giving "10" and not
    // "E10".
    EXPECT_EQ(shortNames(block->control().inputs),
              (std::vector<std::string>{"E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8", "E9", "10", "11", "12"}));
    EXPECT_EQ(labels(block->control().inputs), plainLabels("Eingang", 12));
    EXPECT_EQ(shortNames(block->control().outputs),
              (std::vector<std::string>{"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "10", "11"}));
    EXPECT_EQ(labels(block->control().outputs), plainLabels("Ausgang", 11));
    // Two units plus one for each port on the longer side: with 12 inputs and 11 outputs that is
    // 14 units.
    EXPECT_EQ(block->height(), 2 * block->unit() + 12 * block->unit());

    // Binds input n to the variable 1/2/n, so that a binding that moved to another port would show
    // up in its address.
    for (std::size_t k = 0; k < 12; ++k)
        block->control().inputs[k].variable = variableAt(static_cast<int>(k) + 1);
    inputs->setValue(3);
    ASSERT_EQ(shortNames(block->control().inputs), (std::vector<std::string>{"E1", "E2", "E3"}));
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(block->control().inputs[k].variable.address(), DB_Address(1, 2, static_cast<int>(k) + 1)) << k;
    // Growing from 3 to 5 must not bring back the variables 1/2/4 and 1/2/5 that these two ports
    // held before the count went down.
    inputs->setValue(5);
    ASSERT_EQ(block->control().inputs.size(), 5u);
    for (std::size_t k : {3u, 4u})
        EXPECT_FALSE(block->control().inputs[k].variable.address().isSet()) << "input " << k + 1 << " comes unbound";
    // Now the 11 outputs outnumber the 5 inputs and decide the height: 13 units.
    EXPECT_EQ(block->height(), 2 * block->unit() + 11 * block->unit());
}

// A stored count may be any text. The number of ports is derived from it, while the text itself is
// neither corrected nor cut back to the limit.
TEST_F(ScriptBlockTest, StoredCountsBuildPortsWithinTheLimitsAndKeepTheirTexts)
{
    // The leading whole number counts, after any blanks, held between 0 and 128: "  7 Stück" gives
    // 7, "2.9" gives 2, "-5" gives 0 and "129" gives 128. A number too large for an int must end
    // at the limit as well and not wrap round.
    const struct {
        const char* name;
        const char* inputs;
        const char* outputs;
        std::size_t inputPorts;
        std::size_t outputPorts;
    } rows[] = {
        {"letters_build_none", "x", "abc", 0, 0},
        {"empty_builds_none", "", "", 0, 0},
        {"negative_builds_none", "-5", "-1", 0, 0},
        {"huge_builds_the_limit", "99999999", "129", 128, 128},
        {"beyond_int_builds_the_limit", "99999999999999999999", "128", 128, 128},
        {"leading_number_counts", "  7 Stück", "2.9", 7, 2},
        {"zero_builds_none", "0", "3", 0, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The empty script turns into the default, which has no sys_alias call, so the ports start
        // with their plain labels.
        FB_Lua_Script* block = storedScript({"", row.inputs, row.outputs});
        ASSERT_TRUE(block);
        EXPECT_EQ(block->control().inputs.size(), row.inputPorts);
        EXPECT_EQ(block->control().outputs.size(), row.outputPorts);
        EXPECT_EQ(block->paramText(FB_Lua_Script::Param_Inputs).toStdString(), row.inputs);
        EXPECT_EQ(block->paramText(FB_Lua_Script::Param_Outputs).toStdString(), row.outputs);
        // The height follows the ports built and not the stored text: 7 and 2 ports give 9 units,
        // and a block without ports still has 2.
        EXPECT_EQ(block->height(), static_cast<int>(2 + std::max(row.inputPorts, row.outputPorts)) * block->unit());
        // The texts reach the controller as the project holds them.
        const DB_FB_Control sent(block->control().serialize());
        EXPECT_EQ(sent.parameters().at(FB_Lua_Script::Param_Inputs).value, row.inputs);
        // An alias for a port that is not there changes nothing.
        block->setParamText(FB_Lua_Script::Param_Script, QStringLiteral("sys_alias(\"E1\",\"X\")\nsys_alias(\"A1\",\"Y\")"));
        // Reads the aliases again. In the rows without ports, E1 and A1 name entries beyond the
        // end of empty lists, so the labelling has to check the number against the ports that
        // exist.
        block->parametersChanged();
        EXPECT_EQ(block->control().inputs.size(), row.inputPorts);
    }
}

// Pins down how an alias line is read, one line at a time, including the forms that must be
// ignored.
TEST_F(ScriptBlockTest, AliasLinesLabelThePorts)
{
    // Each line alone in an otherwise default script of a block with twelve
    // inputs and two outputs; what differs from the plain labels.
    struct Label {
        // True for a label on an output, false for one on an input.
        bool output;
        // Counts from zero, unlike the number in the script: "E10" is port 9.
        std::size_t port;
        std::string text;
    };
    // What the rows fix: quotes are dropped wherever they stand, a blank after the comma belongs
    // to the label, and a parenthesis inside the label does not end the call. "E" and "A" are
    // looked for independently, so "AE2" labels input 2 and output 2. Two dashes before the end of
    // the call make the whole line a comment, even inside the label, while a comment after the
    // call does no harm.
    const struct {
        const char* name;
        std::string lines;
        std::vector<Label> changed;
    } rows[] = {
        {"input_one", "sys_alias(\"E1\",\"AliasName\")", {{false, 0, "AliasName"}}},
        {"blank_after_comma_kept", "sys_alias(\"E1\", \"AliasName\")", {{false, 0, " AliasName"}}},
        {"input_ten_by_its_number", "sys_alias(\"E10\",\"Zehn\")", {{false, 9, "Zehn"}}},
        {"output_two", "sys_alias(\"A2\",\"Pumpe\")", {{true, 1, "Pumpe"}}},
        {"indented_with_comment_after", "  sys_alias(\"E2\",\"Vorlauf\") -- Fühler", {{false, 1, "Vorlauf"}}},
        {"parentheses_in_the_label", "x = sys_alias(\"E3\",\"Wert (neu)\")", {{false, 2, "Wert (neu)"}}},
        {"quotes_anywhere_dropped", "sys_alias(E\"4\",\"Ra\"um\")", {{false, 3, "Raum"}}},
        {"later_line_wins", "sys_alias(\"E1\",\"Erst\")\nsys_alias(\"E1\",\"Zweit\")", {{false, 0, "Zweit"}}},
        {"input_and_output_in_one", "sys_alias(\"AE2\",\"Beide\")", {{false, 1, "Beide"}, {true, 1, "Beide"}}},
        {"commented_out", "-- sys_alias(\"E1\",\"AliasName\")", {}},
        {"dashes_in_the_label", "sys_alias(\"E1\",\"Alias--Name\")", {}},
        {"comma_in_the_label", "sys_alias(\"E1\",\"Alias,Name\")", {}},
        {"lower_case_e", "sys_alias(\"e1\",\"AliasName\")", {}},
        {"input_above_the_count", "sys_alias(\"E13\",\"AliasName\")", {}},
        {"output_above_the_count", "sys_alias(\"A3\",\"AliasName\")", {}},
        {"port_zero", "sys_alias(\"E0\",\"AliasName\")", {}},
        {"no_number", "sys_alias(\"E\",\"AliasName\")", {}},
        {"blank_before_parenthesis", "sys_alias (\"E1\",\"AliasName\")", {}},
        {"closing_before_opening", "sys_alias(\"E1\",\"AliasName\"", {}},
        {"one_argument", "sys_alias(\"E1\")", {}},
    };
    // One block goes through all rows, so each row also checks that the labels of the row before
    // are gone.
    FB_Lua_Script* block = newScript();
    ASSERT_TRUE(block);
    block->setParamText(FB_Lua_Script::Param_Inputs, QStringLiteral("12"));
    block->setParamText(FB_Lua_Script::Param_Outputs, QStringLiteral("2"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        block->setParamText(FB_Lua_Script::Param_Script, QString::fromStdString(DefaultScript + row.lines + "\n"));
        block->parametersChanged();
        // Starts from the plain labels and puts the expected changes on top, so a label that
        // changed on any other port fails the comparison too.
        std::vector<std::string> inputs = plainLabels("Eingang", 12);
        std::vector<std::string> outputs = plainLabels("Ausgang", 2);
        // The conditional picks the vector itself and not a copy, so the assignment changes the
        // expected list. at() throws if a table row names a port outside the block.
        for (const Label& label : row.changed)
            (label.output ? outputs : inputs).at(label.port) = label.text;
        EXPECT_EQ(labels(block->control().inputs), inputs);
        EXPECT_EQ(labels(block->control().outputs), outputs);
    }
}

// Separates the two steps behind parametersChanged(): parseAliases() sets the labels,
// updateBlockGeometry() measures them.
TEST_F(ScriptBlockTest, RemovedAliasGivesThePlainLabelBackAndTheWidthFollowsAtTheNextLayout)
{
    FB_Lua_Script* block = newScript();
    ASSERT_TRUE(block);
    const int plainWidth = block->width();
    const QString script =
        QString::fromStdString(DefaultScript) + QStringLiteral("sys_alias(\"E1\",\"Temperatur Vorlauf Heizkreis Süd\")\n");
    block->setParamText(FB_Lua_Script::Param_Script, script);
    // Labels the ports without a new layout, so the width stays behind until the next call that
    // lays the block out.
    block->parseAliases();
    EXPECT_EQ(block->control().inputs.at(0).label, "Temperatur Vorlauf Heizkreis Süd");
    EXPECT_EQ(block->width(), plainWidth) << "labelling alone does not lay the block out";
    block->updateBlockGeometry();
    const int aliasWidth = block->width();
    EXPECT_GT(aliasWidth, plainWidth);

    // As saving an edited script does.
    block->setParamText(FB_Lua_Script::Param_Script, QString::fromStdString(DefaultScript));
    // Labels and lays out in one go. The plain label can return only if the ports are reset before
    // the script is read, since the default script does not mention E1.
    block->parametersChanged();
    EXPECT_EQ(block->control().inputs.at(0).label, "Eingang 1");
    EXPECT_EQ(block->width(), plainWidth);

    // The alias stays across a change of another parameter.
    block->setParamText(FB_Lua_Script::Param_Script, script);
    block->parametersChanged();
    block->setParamText(FB_Lua_Script::Param_Outputs, QStringLiteral("2"));
    // A new count rebuilds the ports, and the alias has to survive that, because it is held in the
    // script and read from there again.
    block->parametersChanged();
    EXPECT_EQ(block->control().inputs.at(0).label, "Temperatur Vorlauf Heizkreis Süd");
    EXPECT_EQ(block->control().outputs.size(), 2u);
}

// A new script block selected on its page with studio services, so the
// panel shows it.
class SelectedScriptBlockTest : public ScriptBlockTest
{
protected:
    // The base comes first because area and page are its work. The services have to be in place
    // before the block is selected, since the selection reaches the panel through them.
    void SetUp() override
    {
        ScriptBlockTest::SetUp();
        services = std::make_unique<StudioServicesFake>();
        services->pages = area.get();
        block = newScript();
        // A fatal failure in SetUp() makes gtest skip the test body, so the tests can use block
        // without checking it again.
        ASSERT_TRUE(block);
        block->setSelected(true);
    }

    void TearDown() override
    {
        // Released before the base cleans up, because its pages member is a plain pointer into the
        // fixture's area.
        services.reset();
        ScriptBlockTest::TearDown();
    }

    // Takes the studio's place; its list asked records the calls made to it, such as
    // "onControlPlayTriggered(true)", for the tests to read.
    std::unique_ptr<StudioServicesFake> services;
    FB_Lua_Script* block = nullptr;
};

TEST_F(SelectedScriptBlockTest, PanelOffersCountsHiddenPasswordAndThreeButtonRowsBuiltAnewEachTime)
{
    // The panel was not told about the block directly; it got here through setSelected() in
    // SetUp().
    ASSERT_EQ(panel->shownBlock(), block);

    const std::vector<ButtonRow> expected = {
        {"Bearbeiten", "...", "Bearbeiten"}, {"Importieren", "...", "Importieren"}, {"Exportieren", "...", "Exportieren"}};
    EXPECT_EQ(buttonRows(), expected);
    QLineEdit* password = editor<QLineEdit>(FB_Lua_Script::Param_Password);
    ASSERT_TRUE(password);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    // Asking for a plain QWidget matches an editor of any kind, so null means the parameter has no
    // editor row at all.
    EXPECT_FALSE(editor<QWidget>(FB_Lua_Script::Param_Script)) << "the script is edited in its own window";
    EXPECT_FALSE(editor<QWidget>(FB_Lua_Script::Param_Event_Filter));

    // The password is stored as typed and reaches the controller with the block.
    password->setText(QStringLiteral("gEh31m;ä"));
    // setText() does not emit editingFinished(), which otherwise comes with Return or the loss of
    // focus, so the test emits it to have the text stored.
    emit password->editingFinished();
    EXPECT_EQ(block->paramText(FB_Lua_Script::Param_Password), QStringLiteral("gEh31m;ä"));

    // Shown again, the same block gets new editors.
    const QPointer<QPushButton> edit = buttonOfRow(QStringLiteral("Bearbeiten"));
    ASSERT_TRUE(edit);
    // The block is selected already; setting it again must still make the panel build its rows
    // anew.
    block->setSelected(true);
    // The QPointer turns null when the old button is deleted, so a new button that happens to get
    // the same address cannot pass for the old one.
    EXPECT_NE(buttonOfRow(QStringLiteral("Bearbeiten")), edit.data());
    EXPECT_EQ(buttonRows(), expected);
    ASSERT_TRUE(editor<QLineEdit>(FB_Lua_Script::Param_Password));
    // The new editor is filled from the block, which shows that the password was stored there and
    // not just left standing in the old control.
    EXPECT_EQ(editor<QLineEdit>(FB_Lua_Script::Param_Password)->text(), QStringLiteral("gEh31m;ä"));
}

// The default script is translated once, when the block is made, and is plain data from then on.
TEST_F(ScriptBlockTest, NewBlockInTheEnglishInterfaceHoldsTheEnglishDefault)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    QCoreApplication::installTranslator(&english);
    FB_Lua_Script* block = newScript();
    // Taken out before the record is loaded again, so that the reload happens in the German
    // interface, where a replaced script would show up as the German default.
    QCoreApplication::removeTranslator(&english);
    ASSERT_TRUE(block);
    // Guards the expected text itself: a character lost or added in the constant above is noticed
    // here.
    EXPECT_EQ(EnglishDefaultScript.size(), 127u);
    EXPECT_EQ(block->control().parameters().at(FB_Lua_Script::Param_Script).value, EnglishDefaultScript);
    // Stored as it was made: the German interface leaves it alone.
    DB_FB_Control reloaded(DB_FB_Control(block->control()).serialize());
    FB_Base* again = page->createBlock(&reloaded);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->control().parameters().at(FB_Lua_Script::Param_Script).value, EnglishDefaultScript);
}

// Caption and tool tip are translated, the button text "..." is the same in both languages.
TEST_F(ScriptBlockTest, ButtonRowsInEnglish)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    QCoreApplication::installTranslator(&english);
    FB_Lua_Script* block = newScript();
    // Builds the rows while the translator is installed; they are also read before it is removed.
    show(block);
    const std::vector<ButtonRow> expected = {{"Edit", "...", "Edit"}, {"Import", "...", "Import"}, {"Export", "...", "Export"}};
    EXPECT_EQ(buttonRows(), expected);
    QCoreApplication::removeTranslator(&english);
}

// Compares selecting a block that was not selected, which reads the aliases and renews the panel,
// with selecting it once more.
TEST_F(ScriptBlockTest, NewlySelectedBlockLabelsItsPortsAndRebuildsThePanel)
{
    // This fixture has no services of its own. The fake is not handed to the block or the page;
    // creating it and setting its pages is all the wiring done here.
    StudioServicesFake studio;
    studio.pages = area.get();
    FB_Lua_Script* block = newScript();
    ASSERT_TRUE(block);
    show(block);
    const QPointer<QPushButton> before = buttonOfRow(QStringLiteral("Bearbeiten"));
    ASSERT_TRUE(before);

    // A script put in without the ports being labelled yet, as a file import does.
    block->setParamText(FB_Lua_Script::Param_Script, QStringLiteral("sys_alias(\"A1\",\"Ventil\")"));
    // The step under test: nothing has read the new script yet, so the label can come only from
    // this call.
    block->selectBlock(true);
    EXPECT_TRUE(block->isSelected());
    EXPECT_EQ(block->control().outputs.at(0).label, "Ventil");
    EXPECT_NE(buttonOfRow(QStringLiteral("Bearbeiten")), before.data()) << "the panel's editors are built anew";
    EXPECT_EQ(panel->shownBlock(), block);

    // Already selected: the labels stay as they are.
    block->setParamText(FB_Lua_Script::Param_Script, QStringLiteral("sys_alias(\"A1\",\"Klappe\")"));
    // The script now says "Klappe", but the label must stay "Ventil", as no new selection takes
    // place.
    block->selectBlock(true);
    EXPECT_EQ(block->control().outputs.at(0).label, "Ventil");

    block->selectBlock(false);
    EXPECT_FALSE(block->isSelected());
}

// Three ways to open the script are tried against the recorded service calls, with the list
// emptied before each so that earlier calls do not count.
TEST_F(SelectedScriptBlockTest, EditButtonRightPressAndDoubleClickSwitchTheOperatingModeOn)
{
    const QString play = QStringLiteral("onControlPlayTriggered(true)");

    services->asked.clear();
    ASSERT_TRUE(buttonOfRow(QStringLiteral("Bearbeiten")));
    buttonOfRow(QStringLiteral("Bearbeiten"))->click();
    // Compares the whole list: the click asks for the operating mode once and for nothing else.
    EXPECT_EQ(services->asked, QStringList{play});
    ASSERT_TRUE(block->editor()) << "the script opens in its own window";
    EXPECT_TRUE(block->editor()->isVisible());

    // A left press selects and no more.
    services->asked.clear();
    pressOnInput(block, 0, Qt::LeftButton);
    mouse(block, QEvent::MouseButtonRelease, block->inputRects().at(0).center().toPoint(), Qt::LeftButton);
    EXPECT_FALSE(services->asked.contains(play));
    // A press on a port can leave a link waiting for its second end. That state is static, shared
    // by all pages, so it is cleared before the next step.
    FB_Page_Pending_Connection::clear();

    // A right press opens the script before the press is handled as on any block.
    services->asked.clear();
    pressOnInput(block, 0, Qt::RightButton);
    ASSERT_FALSE(services->asked.isEmpty());
    // Looks at the first call alone, because the ordinary handling of the press may add calls of
    // its own after it.
    EXPECT_EQ(services->asked.first(), play);
    EXPECT_TRUE(block->isSelected());

    // A double click opens the script and does nothing else: a link waiting
    // for its second port stays waiting.
    FB_Base* other = page->createNewBlock(Id::Lua_Script, 300, 0);
    // Starts a link at output 0 of the second block, so that a double click handled like a press
    // would have something to disturb.
    page->beginConnection(other, FB_Page_Pending_Connection::Output, 0);
    ASSERT_TRUE(FB_Page_Pending_Connection::active());
    services->asked.clear();
    mouse(block, QEvent::MouseButtonDblClick, QPoint(block->width() / 2, 4), Qt::LeftButton);
    EXPECT_EQ(services->asked, QStringList{play});
    EXPECT_TRUE(FB_Page_Pending_Connection::active());
    // Static state outlives the test, so the waiting link must not be left for the next one.
    FB_Page_Pending_Connection::clear();
}

// ---- In the studio window ----

// The studio logged in to the simulator, which holds the same project, with
// one variable 1/1/1 and an empty program page shown.
class ScriptBlockStudioTest : public QuietStudioHarness
{
protected:
    void SetUp() override
    {
        QuietStudioHarness::SetUp();
        registerScriptBlockClasses();
        openInStudio();
        startSimulator();
        // The controller holds this very project, so the login asks nothing.
        matchControllerProject();
        // Sets up main group 1, middle group 1/1 and variable 1/1/1, which the tests look up again
        // with findSubGroup(1, 1, 1).
        DB_Address_Database& variables = project().addressDatabase();
        variables.addMainGroup(DB_Address_Main_Group(1, "Licht"));
        variables.addMiddleGroup(DB_Address_Middle_Group(1, 1, "Erdgeschoss"));
        variables.addSubGroup(DB_Address_Sub_Group(1, 1, 1, "Flur", 1, 1));
        studio->resize(1200, 800);
        studio->show();
        studio->setWorkplace(Studio_Services::Pages_Workplace);
        useConnection(directEntry());
        logInAndSynchronise();
        // Lets the event loop run on for a moment, so that what still follows the login is dealt
        // with before the page is added.
        linktest::spin(100);
        // Made after the login: a changed project would have the login ask
        // which side to keep.
        studio->pageArea()->addProgramPage(QStringLiteral("Heizung"));
        // value(0) returns null for an empty list where at(0) would stop the program, so a missing
        // page is reported by the assertion below.
        page = studio->pageArea()->programPages().value(0);
        ASSERT_TRUE(page);
        // The shown page asks for its live values; that request stays out of
        // what the tests read.
        ASSERT_TRUE(linktest::waitFor(
            [&] { return simulator->countReceived(Network_Command::Block_Values_Start) > 0; }));
    }

    FB_Page* page = nullptr;
};

// Follows one right press all the way to the simulator: mode switched on, changes sent in a fixed
// order, binding untouched.
TEST_F(ScriptBlockStudioTest, RightPressOnAPortSendsChangedVariablesAndKeepsTheLink)
{
    auto* block = qobject_cast<FB_Lua_Script*>(page->createNewBlock(FB_Type_Id::Lua_Script, 32, 32));
    ASSERT_TRUE(block);
    // Dereferenced without a check, which holds because SetUp() added exactly this variable.
    block->control().inputs.at(0).variable = *project().addressDatabase().findSubGroup(1, 1, 1);
    // Emptied after the block was created, so that the list read below starts with the press.
    simulator->clearReceived();
    // Set by hand: the variables were not edited here, and the flag is what makes them part of the
    // transfer expected below.
    studio->variableWindow()->setModified(true);

    pressOnInput(block, 0, Qt::RightButton);
    EXPECT_TRUE(studio->operatingMode);
    EXPECT_TRUE(ui().actionControlPlay->isChecked());
    EXPECT_EQ(block->control().inputs.at(0).variable.address(), DB_Address(1, 1, 1)) << "the link stays";
    EXPECT_FALSE(block->control().inputs.at(0).inverted);
    EXPECT_TRUE(block->isSelected());

    // Resend_End closes the transfer. The short wait after it gives stray commands time to arrive,
    // which would then break the exact comparison.
    ASSERT_TRUE(linktest::waitFor([&] { return simulator->countReceived(Network_Command::Resend_End) > 0; }));
    linktest::spin(100);
    // The order matters as much as the content: each Begin and End encloses its own part, and the
    // one page carries its one block between them.
    EXPECT_EQ(receivedCommands(),
              (std::vector<int>{Network_Command::Persistent_Save, Network_Command::Resend_Begin,
                                Network_Command::Variables_Begin, Network_Command::Main_Group,
                                Network_Command::Middle_Group, Network_Command::Variable,
                                Network_Command::Variables_End, Network_Command::Program_Pages_Begin,
                                Network_Command::Program_Page, Network_Command::Block,
                                Network_Command::Program_Pages_End, Network_Command::Block_Values_Start,
                                Network_Command::Resend_End}))
        << "the variables first, then the modified page, which in the operating mode asks for its live values";
    // The transfer clears the flag; otherwise the second press below would send the variables
    // again.
    EXPECT_FALSE(studio->variableWindow()->isModified());

    // Pressed again in the operating mode: nothing more goes out.
    simulator->clearReceived();
    pressOnInput(block, 0, Qt::RightButton);
    // There is no event to wait for when nothing should happen, so a fixed time is given for a
    // wrong command to show up.
    linktest::spin(200);
    EXPECT_TRUE(receivedCommands().empty());
    EXPECT_EQ(block->control().inputs.at(0).variable.address(), DB_Address(1, 1, 1));
}

// The same openings as with the fake services, this time against the real window, whose mode and
// button state must both change.
TEST_F(ScriptBlockStudioTest, EditButtonAndDoubleClickSwitchTheStudioToTheOperatingMode)
{
    auto* block = qobject_cast<FB_Lua_Script*>(page->createNewBlock(FB_Type_Id::Lua_Script, 32, 32));
    ASSERT_TRUE(block);
    FB_Studio_Properties* panel = studio->pageArea()->programProperties();
    ASSERT_TRUE(panel);
    // The functions capture by reference and are called within this test, while block and panel
    // are still in scope.
    const struct {
        const char* name;
        std::function<void()> open;
    } ways[] = {
        {"edit_button",
         [&] {
             // Makes the panel show the block; without it there would be no button to find.
             block->setSelected(true);
             QPushButton* edit = nullptr;
             // All three buttons read "...", so the tool tip has to tell them apart.
             for (QPushButton* button : panel->findChildren<QPushButton*>()) {
                 if (button->toolTip() == QStringLiteral("Bearbeiten"))
                     edit = button;
             }
             // A failure here leaves the lambda and not the test; the checks after way.open() then
             // fail as well, under the name of this row.
             ASSERT_TRUE(edit);
             edit->click();
         }},
        {"double_click", [&] { mouse(block, QEvent::MouseButtonDblClick, QPoint(block->width() / 2, 4), Qt::LeftButton); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // Switched off before each way, so that the mode left on by the one before cannot make the
        // next one pass.
        studio->onControlPlayTriggered(false);
        ASSERT_FALSE(studio->operatingMode);
        way.open();
        EXPECT_TRUE(studio->operatingMode);
        EXPECT_TRUE(ui().actionControlPlay->isChecked());
    }
}

// ---- What the controller gets ----

using ScriptBlockLinkTest = BlockLinkFixture;

// Fixes the order on a count change: the definition is sent with the new count while the block
// still has its old ports, and the ports are rebuilt afterwards.
TEST_F(ScriptBlockLinkTest, CountChangeSendsTheDefinitionWithScriptAndPasswordThenRebuildsThePorts)
{
    auto* block = qobject_cast<FB_Lua_Script*>(page->createNewBlock(Id::Lua_Script, 0, 0));
    ASSERT_TRUE(block);
    block->setParamText(FB_Lua_Script::Param_Password, QStringLiteral("gEh31m"));
    // Names an input the block does not have yet, so the label can appear only after the count has
    // gone up to 2.
    block->setParamText(FB_Lua_Script::Param_Script, QStringLiteral("sys_alias(\"E2\",\"Licht\")\n"));
    FB_Studio_Properties* panel = area->programProperties();
    panel->rebuildParameters(block, true);
    // Collects the definitions sent while the function runs. Parameter 1 is the number of inputs,
    // as the check of Param_Inputs below confirms.
    const std::vector<DB_FB_Control> sent = definitionsSentBy(
        [&] { parameterEditor<QDoubleSpinBox>(panel, 1)->setValue(2); });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, block->control().id);
    EXPECT_EQ(sent[0].parameters().at(FB_Lua_Script::Param_Inputs).value, "2");
    EXPECT_EQ(sent[0].parameters().at(FB_Lua_Script::Param_Password).value, "gEh31m");
    // Not set by this test: "1" is the value a new block starts with.
    EXPECT_EQ(sent[0].parameters().at(FB_Lua_Script::Param_Event_Filter).value, "1");
    EXPECT_EQ(sent[0].parameters().at(FB_Lua_Script::Param_Script).value, "sys_alias(\"E2\",\"Licht\")\n");
    EXPECT_EQ(sent[0].inputs.size(), 1u) << "the definition goes out before the ports follow";
    // The new second port takes its label from the script during the rebuild, while the first
    // keeps the plain one.
    EXPECT_EQ(labels(block->control().inputs), (std::vector<std::string>{"Eingang 1", "Licht"}));
}
