// The script editor of a script block: its window, the console and watch fed
// by the controller simulator over loopback, "Speichern und ausführen", the
// question on closing, the command menu, scripts that look like markup and
// variables dropped into the text.

#include "BlockLinkFixture.h"

#include "Address_Drag_Seam.h"
#include "Address_Main_Window.h"
#include "Address_Main_Window_Tree.h"
#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DialogScript.h"
#include "FB_Lua_Script.h"
#include "FB_Lua_Script_Editor.h"
#include "FB_Lua_Script_TextEdit.h"
#include "FB_Studio_Properties_Address.h"
#include "FB_Type_Id.h"
#include "Item_SubGroup.h"
#include "Main_Settings.h"
#include "Network_Message.h"
#include "Simulator_Blocks.h"
#include "StudioServicesFake.h"
#include "ThreadClock.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFont>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTextDocument>
#include <QTextLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>

#include <memory>
#include <string>
#include <vector>

namespace {

using Command = Network_Command;

QStringList columnTexts(const QTableWidget* table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* item = table->item(row, column);
        texts << (item ? item->text() : QStringLiteral("<none>"));
    }
    return texts;
}

// Finds the save action by its place, so it must stay the first action of the tool bar. Gives null
// for an empty tool bar; the first test asserts on that, the others use the result directly.
QAction* saveAction(FB_Lua_Script_Editor* editor)
{
    const QList<QAction*> actions = editor->toolBar()->actions();
    return actions.isEmpty() ? nullptr : actions.first();
}

// The text of a callback template as the installer gets it.
QString callbackTemplate(const QString& comment, const QString& name)
{
    // Must match the inserted text to the character: a leading line feed, "-- " with 46 hash
    // signs, the comment, the head, an empty line, "end" and three line feeds. Inserted between A
    // and B, the text therefore reads "A", a new line, the template, two empty lines and "B".
    return QStringLiteral("\n-- ") + QString(46, QLatin1Char('#')) + QStringLiteral("\n") + comment +
           QStringLiteral("\nfunction ") + name + QStringLiteral("()\n\nend\n\n\n");
}

} // namespace

// Gives each test a script block of its own on the page, with a services fake that records in its
// asked list what the editor asks for. Tests either send messages through the simulator and wait
// for them to be handled, or call the editor directly.
class ScriptEditorTest : public BlockLinkFixture
{
protected:
    void SetUp() override
    {
        // Has to come first: the area and the page used below belong to the base fixture.
        BlockLinkFixture::SetUp();
        services = std::make_unique<StudioServicesFake>();
        services->pages = area.get();
        block = newScript(0);
        // A fatal failure here makes GoogleTest skip the test body, so the tests can use the block
        // without checking it again.
        ASSERT_TRUE(block);
    }

    void TearDown() override
    {
        // The fake holds a plain pointer to the area, so it goes before the base fixture takes its
        // own things down.
        services.reset();
        BlockLinkFixture::TearDown();
    }

    FB_Lua_Script* newScript(int x)
    {
        // The cast gives null when no script block was made, which is why callers assert on the
        // result. Tests with more than one block pass different x values to keep the blocks apart.
        return qobject_cast<FB_Lua_Script*>(page->createNewBlock(FB_Type_Id::Lua_Script, x, 0));
    }

    // Opens the block's script as the "Bearbeiten" button does.
    static FB_Lua_Script_Editor* open(FB_Lua_Script* script)
    {
        // A first call makes the editor, a later one shows the same editor again. Whether the text
        // is read anew depends on the window: while it is visible the typing stays, after it was
        // hidden the block's script is loaded.
        script->onShowDialog();
        return script->editor();
    }

    // Console and watch texts that start with this id and a hash sign are meant for this block's
    // editor.
    std::string id() const { return block->control().id; }

    // Everything the simulator sent before has been handled once this trace
    // line stands last in the editor's console; it is taken out again.
    void settle(FB_Lua_Script_Editor* editor)
    {
        // The line has three parts split by tabs and carries the LUA:: marker, so it is shown as a
        // trace line in every script editor and not only in the one passed in. A test with a
        // second editor has to take the row out there itself. An ASSERT in this helper leaves only
        // the helper; the calling test goes on.
        ASSERT_EQ(simulator->sendTextRecord("t\tLUA::x\tEnde"), 1);
        ASSERT_TRUE(linktest::waitFor([&] {
            const QStringList texts = columnTexts(editor->console(), 0);
            // The check for an empty list comes first because last() must not be called on one.
            return !texts.isEmpty() && texts.last() == QStringLiteral("Ende");
        }));
        editor->console()->removeRow(editor->console()->rowCount() - 1);
    }

    // Made anew for each test; several tests clear its asked list just before the step they look
    // at, so that earlier calls don't count.
    std::unique_ptr<StudioServicesFake> services;
    // A plain pointer, not deleted here: the block was created by the page.
    FB_Lua_Script* block = nullptr;
};

TEST_F(ScriptEditorTest, OpeningBuildsTheWindowOnceAndShowsTheScript)
{
    // The title takes the comment at the moment of opening, so it has to be set before.
    block->control().comment = "Heizkreis 1";
    block->setParamText(FB_Lua_Script::Param_Script, QStringLiteral("local a = 1\n"));
    services->asked.clear();
    FB_Lua_Script_Editor* editor = open(block);
    ASSERT_TRUE(editor);
    // As a child of the block, the editor is destroyed together with it; a pointer to the editor
    // must not be used once its block is gone.
    EXPECT_EQ(editor->parent(), block);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(editor->isModal());
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Scriptprogrammierung: Heizkreis 1"));
    EXPECT_TRUE(editor->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(editor->windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(services->asked, QStringList{QStringLiteral("onControlPlayTriggered(true)")});

    // Tool bar: the save action, then the command button.
    ASSERT_TRUE(saveAction(editor));
    EXPECT_EQ(saveAction(editor)->text(), QStringLiteral("Speichern und ausführen"));
    EXPECT_FALSE(saveAction(editor)->icon().isNull());
    EXPECT_EQ(editor->commandButton()->text(), QStringLiteral("Befehle/Funktion"));
    EXPECT_EQ(editor->toolBar()->windowTitle(), QStringLiteral("toolbar"));

    FB_Lua_Script_TextEdit* text = editor->textEdit();
    EXPECT_EQ(text->toPlainText(), QStringLiteral("local a = 1\n"));
    EXPECT_TRUE(text->acceptDrops());
    EXPECT_FALSE(text->acceptRichText());
    EXPECT_EQ(text->lineWrapMode(), QTextEdit::NoWrap);
    EXPECT_EQ(text->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(text->font().pointSize(), 12);
    EXPECT_FALSE(text->font().bold());
    EXPECT_FALSE(text->font().italic());
    EXPECT_EQ(text->autoFormatting(), QTextEdit::AutoFormatting(QTextEdit::AutoNone));

    // Console and watch beside the text, 20 : 8, each with its label and button.
    EXPECT_EQ(editor->console()->columnCount(), 1);
    EXPECT_EQ(editor->console()->columnWidth(0), 300);
    EXPECT_TRUE(editor->console()->horizontalHeader()->isHidden());
    EXPECT_EQ(editor->watch()->columnCount(), 2);
    EXPECT_TRUE(editor->watch()->horizontalHeader()->isHidden());
    // The order in which findChildren() returns the labels says nothing about the layout, so the
    // texts are sorted before they are compared.
    QStringList labels;
    for (QLabel* label : editor->findChildren<QLabel*>())
        labels << label->text();
    labels.sort();
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Konsole"), QStringLiteral("Variablen")}));
    int clearButtons = 0;
    for (QPushButton* button : editor->findChildren<QPushButton*>())
        clearButtons += button->text() == QStringLiteral("Löschen") ? 1 : 0;
    EXPECT_EQ(clearButtons, 2);
    // The text edit has to sit directly in the splitter; with a widget in between, the cast gives
    // null and the test stops here.
    auto* splitter = qobject_cast<QSplitter*>(text->parentWidget());
    ASSERT_TRUE(splitter);
    EXPECT_EQ(splitter->orientation(), Qt::Horizontal);
    const QList<int> sizes = splitter->sizes();
    ASSERT_EQ(sizes.size(), 2);
    // Only the order of the sizes is checked: the handle and the minimum widths of the two sides
    // can shift the exact pixels away from 20 : 8.
    EXPECT_GT(sizes[0], sizes[1]) << "the text takes the larger part";

    // Opened again while open, the unsaved typing stays.
    text->moveCursor(QTextCursor::End);
    text->insertPlainText(QStringLiteral("-- getippt"));
    EXPECT_EQ(open(block), editor);
    EXPECT_EQ(text->toPlainText(), QStringLiteral("local a = 1\n-- getippt"));

    // The next opening after a close shows the same window again with the block's script.
    block->setParamText(FB_Lua_Script::Param_Script, QStringLiteral("local b = 2\n"));
    // hide() goes past the question that reject() asks about unsaved text, so no answer has to be
    // prepared. The typed "-- getippt" is dropped by the next opening, which reads "local b = 2"
    // from the block.
    editor->hide();
    EXPECT_EQ(open(block), editor);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(text->toPlainText(), QStringLiteral("local b = 2\n"));
}

TEST_F(ScriptEditorTest, ControllerMessagesFillConsoleOfTheirBlockAndTraceLinesEveryEditor)
{
    FB_Lua_Script_Editor* editor = open(block);
    FB_Lua_Script* other = newScript(300);
    ASSERT_TRUE(other);
    // A second editor that was opened and closed again still exists and still receives messages,
    // which is what the others column of the cases relies on.
    FB_Lua_Script_Editor* hidden = open(other);
    hidden->reject(); // nothing typed: nothing asked
    ASSERT_TRUE(hidden->isHidden());

    enum Send { Console, Record };
    // One message and the rows it must add to the consoles of the open and the hidden editor.
    struct Case {
        const char* name;
        Send send;
        std::string text;
        QStringList own;    //!< rows added to this block's console
        QStringList others; //!< rows added to the other (hidden) block's console
    };
    const QString hello = QStringLiteral("Hello");
    // A console text is split at the hash signs: the first field is the id, the second the text,
    // the rest is ignored. Without a hash sign, or with one at the start, it is read as a trace
    // line. A trace line needs three parts split by tabs and LUA:: somewhere; its third part is
    // shown without markers and line feeds. So "t0", "lvl", "HeLUA::llo", "Rest" gives "Hello",
    // while "t0", "LUA::Hello" has only two parts and gives nothing. Line feeds go before the
    // marker is looked for, or "LU\nA::" would not be found.
    const Case cases[] = {
        {"own_id", Console, id() + "#text", {QStringLiteral("text")}, {}},
        {"other_id", Console, "{99}#text", {}, {}},
        {"further_fields_ignored", Console, id() + "#a#b", {QStringLiteral("a")}, {}},
        {"empty_text_after_id", Console, id() + "##b", {QString()}, {}},
        {"trace_without_hash", Console, "t0\tLUA::lvl\tHello", {hello}, {hello}},
        {"trace_record", Record, "t0\tLUA::lvl\tHello", {hello}, {hello}},
        {"trace_keeps_empty_parts", Record, "t0\t\tLUA::Hello", {hello}, {hello}},
        {"trace_line_feeds_removed", Record, "t0\tLUA::lvl\tHel\nlo\n", {hello}, {hello}},
        {"trace_with_two_parts", Record, "t0\tLUA::Hello", {}, {}},
        {"trace_without_marker", Record, "t0\tlvl\tHello", {}, {}},
        {"marker_split_by_a_line_feed", Record, "t0\tLU\nA::lvl\tHel\nlo", {hello}, {hello}},
        {"markers_in_the_text_removed", Record, "t0\tlvl\tHeLUA::llo\tRest", {hello}, {hello}},
        {"hash_at_start_is_a_trace_line", Console, "#t0\tLUA::lvl\tHello", {hello}, {hello}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both consoles start each case empty, so the lists compared below hold the rows of this
        // one message only.
        editor->resetTrace();
        hidden->resetTrace();
        ASSERT_EQ(c.send == Console ? sendScriptConsole(*simulator, c.text) : simulator->sendTextRecord(c.text), 1);
        settle(editor);
        // The closing trace line of settle() also reached the hidden editor, but settle() removed
        // it only from the open one. Left in, it would show up as an extra row in the others
        // column.
        hidden->console()->removeRow(hidden->console()->rowCount() - 1);
        EXPECT_EQ(columnTexts(editor->console(), 0), c.own);
        EXPECT_EQ(columnTexts(hidden->console(), 0), c.others);
    }
    // None of the cases above may have reached the watch table.
    EXPECT_EQ(editor->watch()->rowCount(), 0);
}

// A trace record or console line of megabytes shows by its head and holds
// the window no longer than the limit of one message.
TEST_F(ScriptEditorTest, LongTraceAndConsoleTextsShowByTheirHeadWithoutHoldingTheWindow)
{
    FB_Lua_Script_Editor* editor = open(block);
    // The marker is followed by 3 << 20, that is 3145728, characters. The same text serves as the
    // third part of a trace record and as the text field of a console message.
    const std::string longText = "LUA::Hello" + std::string(3 << 20, 'x');
    const std::string trace = "t0\tlvl\t" + longText + "\tRest";
    const std::string console = id() + "#" + longText + "#Rest";
    // Splitting this text completely would give more than three million empty fields, though only
    // the first few matter to the editor.
    const std::string hashes = id() + "#" + std::string(3 << 20, '#');
    Network_Message header;
    // Calls the editor's message handler directly instead of going through the loopback
    // connection, so the time measured is that of the editor and not of the transport. The header
    // is set up again for each message, as its size has to match the text.
    auto hand = [&](int command, const std::string& text) {
        header.init(command, static_cast<int>(text.size()));
        editor->onRuntimeMessage(&header, text.data());
    };
    ThreadClock clock;
    clock.start();
    hand(Command::Text_Record, trace);
    hand(Command::Script_Console, console);
    hand(Command::Script_Console, hashes);
    hand(Command::Script_Watch, hashes);
    // Covers all four messages together, so their sum has to stay within the limit for one
    // message.
    const qint64 held = clock.restart();
    EXPECT_LE(held, WindowHoldLimitMs) << "four long texts held the window " << held << " ms";

    const QStringList rows = columnTexts(editor->console(), 0);
    // Four messages, three rows: the trace record and the two console messages write one each, the
    // watch message none.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("Helloxxx"))) << "the marker is taken out";
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("LUA::Helloxxx"))) << "a console line is shown as it is";
    for (int row = 0; row < 2; ++row) {
        // The one character more is the ellipsis U+2026 that stands for the part cut off. Both
        // rows come out at the same length although the marker was removed from the first one, so
        // the cut counts the characters that are shown.
        EXPECT_EQ(rows[row].size(), FB_Lua_Script_Editor::ShownCharacters + 1);
        EXPECT_TRUE(rows[row].endsWith(QChar(0x2026)));
    }
    EXPECT_EQ(rows[2], QString()) << "an empty console text after the id";
    EXPECT_EQ(editor->watch()->rowCount(), 0) << "a watch of more than three fields is none";
}

TEST_F(ScriptEditorTest, WatchUpdatesANameInPlaceAndAppendsNewNames)
{
    FB_Lua_Script_Editor* editor = open(block);
    struct Case {
        const char* name;
        std::string text;
        QStringList names;
        QStringList values;
    };
    // The table is not emptied between the cases, so their order matters and each expectation
    // includes the rows of the cases before. A watch message has exactly three fields: id, name
    // and value. "temp" with 22 overwrites the 21.5 in row 0, while "Temp" is another name and
    // becomes row 2.
    const Case cases[] = {
        {"new_name_appends", id() + "#temp#21.5", {"temp"}, {"21.5"}},
        {"second_name_appends", id() + "#Pumpe#1", {"temp", "Pumpe"}, {"21.5", "1"}},
        {"known_name_in_place", id() + "#temp#22", {"temp", "Pumpe"}, {"22", "1"}},
        {"names_are_case_sensitive", id() + "#Temp#5", {"temp", "Pumpe", "Temp"}, {"22", "1", "5"}},
        {"two_fields_nothing", id() + "#temp", {"temp", "Pumpe", "Temp"}, {"22", "1", "5"}},
        {"four_fields_nothing", id() + "#temp#1#2", {"temp", "Pumpe", "Temp"}, {"22", "1", "5"}},
        {"other_block_nothing", "{99}#temp#7", {"temp", "Pumpe", "Temp"}, {"22", "1", "5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(sendScriptWatch(*simulator, c.text), 1);
        // Watch messages leave no row in the console, so the trace line sent after them is what
        // shows that they were handled, also in the cases that must change nothing.
        settle(editor);
        EXPECT_EQ(columnTexts(editor->watch(), 0), c.names);
        EXPECT_EQ(columnTexts(editor->watch(), 1), c.values);
    }
    // Also relies on settle() having taken out its own line after every case.
    EXPECT_EQ(editor->console()->rowCount(), 0) << "watch messages write no console rows";

    // Return in a table empties nothing; "Löschen" under each table does.
    QTest::keyClick(editor->watch(), Qt::Key_Return);
    // In a Qt dialog, Return is handed on to the default button, and push buttons in a dialog can
    // become that by themselves. One of the "Löschen" buttons would then empty its table on a mere
    // key press.
    EXPECT_EQ(editor->watch()->rowCount(), 3);
    // Clicks the push buttons without telling the two tables apart; the watch table has to be
    // empty whichever comes first.
    for (QPushButton* button : editor->findChildren<QPushButton*>())
        button->click();
    EXPECT_EQ(editor->watch()->rowCount(), 0);
}

TEST_F(ScriptEditorTest, ConsoleAboveFourHundredRowsDropsTheFirstTen)
{
    FB_Lua_Script_Editor* editor = open(block);
    // Small, so the many repaints on the way stay cheap in the sanitizer build.
    editor->resize(320, 240);
    for (int line = 1; line <= FB_Lua_Script_Editor::MostConsoleRows; ++line)
        ASSERT_EQ(sendScriptConsole(*simulator, id() + "#" + std::to_string(line)), 1);
    // Exactly 400 rows are still allowed, so nothing may be dropped yet and row 0 still holds "1".
    // The number is written out, so a different MostConsoleRows fails here. The long wait leaves
    // room for 400 messages and their repaints.
    ASSERT_TRUE(linktest::waitFor([&] { return editor->console()->rowCount() == 400; }, 120000))
        << editor->console()->rowCount();
    EXPECT_EQ(editor->console()->item(0, 0)->text(), QStringLiteral("1"));

    ASSERT_EQ(sendScriptConsole(*simulator, id() + "#401"), 1);
    // Waits for any change of the count instead of for 391, so a wrong number is reported by the
    // next line and not as a timeout.
    ASSERT_TRUE(linktest::waitFor([&] { return editor->console()->rowCount() != 400; }));
    // The new row makes 401, above the limit, and the first ten go: 401 - 10 = 391. The rows left
    // hold "11" to "401", the last one at index 390.
    EXPECT_EQ(editor->console()->rowCount(), 391);
    EXPECT_EQ(editor->console()->item(0, 0)->text(), QStringLiteral("11"));
    EXPECT_EQ(editor->console()->item(390, 0)->text(), QStringLiteral("401"));
}

TEST_F(ScriptEditorTest, SaveAndRunEmptiesConsoleAndWatchSendsTheScriptAndShowsTheControllersLine)
{
    FB_Lua_Script_Editor* editor = open(block);
    // Old rows in both tables, so that emptying them on saving can be seen.
    ASSERT_EQ(sendScriptConsole(*simulator, id() + "#alt"), 1);
    ASSERT_EQ(sendScriptWatch(*simulator, id() + "#temp#1"), 1);
    settle(editor);
    ASSERT_EQ(editor->console()->rowCount(), 1);
    ASSERT_EQ(editor->watch()->rowCount(), 1);

    // Typed by the installer.
    editor->textEdit()->clear();
    editor->textEdit()->setFocus();
    QTest::keyClicks(editor->textEdit(), QStringLiteral("sys_alias(\"E1\",\"Vorlauf\")"));
    QTest::keyClick(editor->textEdit(), Qt::Key_Return);
    QTest::keyClicks(editor->textEdit(), QStringLiteral("x = \""));
    // The umlaut is sent as a key event that carries its own text, so that a character outside
    // ASCII goes the whole way from the keyboard into the stored script.
    QKeyEvent umlaut(QEvent::KeyPress, Qt::Key_Adiaeresis, Qt::NoModifier, QStringLiteral("ä"));
    QApplication::sendEvent(editor->textEdit(), &umlaut);
    QTest::keyClicks(editor->textEdit(), QStringLiteral("\""));
    const std::string typed = "sys_alias(\"E1\",\"Vorlauf\")\nx = \"ä\"";

    // -1 means that no changed block has arrived yet. Only the first one is recorded, so later
    // frames can't overwrite the counts.
    int consoleRowsAtArrival = -1;
    int watchRowsAtArrival = -1;
    // The counts are taken at the moment the simulator handles the new definition. That proves the
    // order: the tables are emptied before the script is sent. Done the other way round, the first
    // lines of the new run could be wiped out with the old ones.
    QObject::connect(simulator.get(), &Controller_Simulator::frameHandled, editor, [&](const Simulator_Frame& frame) {
        if (frame.command() == Command::Block_Changed && consoleRowsAtArrival < 0) {
            consoleRowsAtArrival = editor->console()->rowCount();
            watchRowsAtArrival = editor->watch()->rowCount();
        }
    });
    // Opening the editor has already asked for play mode, so the list and the address panel are
    // cleared to leave only what saving does.
    area->programAddressPanel()->clear();
    services->asked.clear();
    const std::vector<DB_FB_Control> sent = definitionsSentBy([&] { saveAction(editor)->trigger(); });

    // The new script and the port label that follows from it go out in one definition, not in two.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(consoleRowsAtArrival, 0);
    EXPECT_EQ(watchRowsAtArrival, 0);
    EXPECT_EQ(sent[0].id, id());
    EXPECT_EQ(sent[0].parameters().at(FB_Lua_Script::Param_Script).value, typed);
    EXPECT_EQ(block->control().parameters().at(FB_Lua_Script::Param_Script).value, typed);
    // The script calls sys_alias for "E1" with "Vorlauf", and the label of the first input takes
    // that name as soon as the script is saved.
    EXPECT_EQ(block->control().inputs.at(0).label, "Vorlauf") << "the ports follow the alias";
    EXPECT_EQ(area->programAddressPanel()->shownBlock(), block);
    // Filtered, since saving may ask the services for other things as well; only the play request
    // has to appear exactly once.
    EXPECT_EQ(services->asked.filter(QStringLiteral("onControlPlay")),
              QStringList{QStringLiteral("onControlPlayTriggered(true)")});

    // The controller starts the script and says so on its console.
    ASSERT_TRUE(linktest::waitFor([&] { return editor->console()->rowCount() == 1; }));
    EXPECT_EQ(editor->console()->item(0, 0)->text(), QString::fromUtf8(ScriptStartedLine));
    EXPECT_EQ(editor->watch()->rowCount(), 0);
}

TEST_F(ScriptEditorTest, ScriptThatLooksLikeMarkupStaysTextThroughOpenSaveAndReopen)
{
    // Each line has something that rich text handling would change: tags, comparisons that look
    // like a tag, entities, and a no-break space followed by a tab and a line break tag. The
    // no-break space is the subtle one: QTextDocument::toPlainText() turns U+00A0 into an ordinary
    // space, so the editor can't save by that call alone.
    const QString script = QStringLiteral("-- <b>Heizung</b>\n"
                                          "local on = a<b and c>d\n"
                                          "x = \"&amp; &lt;\"\n"
                                          "y = \"a\u00a0b\"\t-- <br>\n");
    block->setParamText(FB_Lua_Script::Param_Script, script);
    // Taken from the block after setting, so the comparisons below are made on the stored bytes
    // themselves.
    const std::string stored = block->control().parameters().at(FB_Lua_Script::Param_Script).value;

    FB_Lua_Script_Editor* editor = open(block);
    // Four line feeds make five text blocks, the last one empty. The "<br>" must not add a sixth.
    EXPECT_EQ(editor->textEdit()->document()->blockCount(), 5);
    editor->onSave();
    editor->reject();
    EXPECT_EQ(block->control().parameters().at(FB_Lua_Script::Param_Script).value, stored);
    // A second round, because a change made while loading would only be stored by the next save.
    open(block);
    editor->onSave();
    editor->reject();
    EXPECT_EQ(block->control().parameters().at(FB_Lua_Script::Param_Script).value, stored);

    // Pasted and dropped HTML arrives as its text, without its formats.
    open(block);
    FB_Lua_Script_TextEdit* text = editor->textEdit();
    text->clear();
    // Offers both forms, as a browser does; an edit that accepts rich text would take the HTML.
    // The clipboard becomes the owner of the data, so it is not deleted here.
    auto* data = new QMimeData;
    data->setHtml(QStringLiteral("<b>fett</b>"));
    data->setText(QStringLiteral("fett"));
    QApplication::clipboard()->setMimeData(data);
    text->paste();
    EXPECT_EQ(text->toPlainText(), QStringLiteral("fett"));
    QTextCursor cursor(text->document());
    // The format of a cursor is that of the character before it, here the first "e" of "fett".
    cursor.setPosition(2);
    EXPECT_NE(cursor.charFormat().fontWeight(), QFont::Bold);
    // Qt writes bold into its HTML as 600 or as 700 depending on its version, so both are ruled
    // out.
    EXPECT_FALSE(text->toHtml().contains(QStringLiteral("font-weight:600")));
    EXPECT_FALSE(text->toHtml().contains(QStringLiteral("font-weight:700")));
}

// Closing asks only when the text changed since it was read or saved: Ja
// stores it, Nein drops it, Abbrechen (the default) keeps the window open
// with the text typed.
TEST_F(ScriptEditorTest, ClosingAsksOnlyAfterAChangeWithJaNeinAndAbbrechen)
{
    block->setParamText(FB_Lua_Script::Param_Script, QStringLiteral("-- gespeichert\n"));
    // A QPointer turns null if closing destroys the window, so the check in the loop can tell that
    // from mere hiding.
    const QPointer<FB_Lua_Script_Editor> editor = open(block);

    struct Case {
        const char* name;
        bool typeSomething;
        bool saveFirst;                    //!< "Speichern und ausführen" before closing
        QMessageBox::StandardButton answer; //!< NoButton: nothing may be asked
        bool staysOpen;
        QString stored; //!< the block's script afterwards
    };
    // The cases run on the same block and build on each other. The second stores one "neu", the
    // third drops its own, and the fourth keeps its "neu" unsaved while stored is compared and
    // saves it afterwards. The last one therefore opens with two and stores three. Moving or
    // removing a case changes the texts expected after it.
    const Case cases[] = {
        {"unchanged_asks_nothing", false, false, QMessageBox::NoButton, false, QStringLiteral("-- gespeichert\n")},
        {"saved_asks_nothing", true, true, QMessageBox::NoButton, false, QStringLiteral("neu\n-- gespeichert\n")},
        {"changed_no", true, false, QMessageBox::No, false, QStringLiteral("neu\n-- gespeichert\n")},
        {"changed_cancel_stays_open", true, false, QMessageBox::Cancel, true,
         QStringLiteral("neu\n-- gespeichert\n")},
        {"changed_yes", true, false, QMessageBox::Yes, false, QStringLiteral("neu\nneu\nneu\n-- gespeichert\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(open(block), editor);
        EXPECT_EQ(editor->textEdit()->toPlainText(), block->paramText(FB_Lua_Script::Param_Script))
            << "every opening shows the stored script";
        if (c.typeSomething) {
            editor->textEdit()->moveCursor(QTextCursor::Start);
            editor->textEdit()->insertPlainText(QStringLiteral("neu\n"));
        }
        if (c.saveFirst)
            editor->onSave();
        DialogScript script;
        // For a close that must stay silent no answer is prepared.
        if (c.answer != QMessageBox::NoButton)
            script.button(c.answer);
        // Escape takes the way a user would: the dialog turns it into reject(), where the question
        // is asked.
        QTest::keyClick(editor.data(), Qt::Key_Escape);
        if (c.answer != QMessageBox::NoButton) {
            ASSERT_EQ(script.requests().size(), 1u);
            EXPECT_EQ(script.requests()[0].kind, Dialog_Seam::Kind::Question);
            EXPECT_EQ(script.requests()[0].text, QStringLiteral("Änderungen speichern?"));
            EXPECT_EQ(script.requests()[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            EXPECT_EQ(script.requests()[0].defaultButton, QMessageBox::Cancel);
        }
        ASSERT_FALSE(editor.isNull()) << "closing hides, it does not destroy";
        EXPECT_EQ(editor->isHidden(), !c.staysOpen);
        EXPECT_EQ(block->paramText(FB_Lua_Script::Param_Script), c.stored);
        if (c.staysOpen) {
            // The text typed is still there; saving it lets the window close quietly.
            EXPECT_TRUE(editor->textEdit()->toPlainText().startsWith(QStringLiteral("neu\n")));
            // Needed for the next case too, which has to start from a closed window so that its
            // opening reads the stored script again.
            editor->onSave();
            editor->reject();
            EXPECT_TRUE(editor->isHidden());
        }
    }
}

// Deleting or cutting a script block whose editor holds unsaved text asks as
// closing the editor does. Ja stores the text into the block first (an edit
// of its own), so the undo of the deletion brings the block back with it and
// a cut puts it on the clipboard; Nein drops it; Abbrechen keeps the block
// and the text typed.
TEST_F(ScriptEditorTest, DeletingOrCuttingABlockWithUnsavedScriptAsksFirst)
{
    const QString stored = QStringLiteral("-- gespeichert\n");
    const QString typed = QStringLiteral("neu\n") + stored;
    struct Case {
        const char* name;
        bool cut;
        QMessageBox::StandardButton answer;
        // Null and not just empty: the loop uses isNull() to tell the cases where the block stays.
        QString backWith; //!< the script of the block the undo brings back; null: the block stays
    };
    const Case cases[] = {
        {"delete_ja", false, QMessageBox::Yes, typed},
        {"delete_nein", false, QMessageBox::No, stored},
        {"delete_abbrechen", false, QMessageBox::Cancel, QString()},
        {"cut_ja", true, QMessageBox::Yes, typed},
        {"cut_nein", true, QMessageBox::No, stored},
        {"cut_abbrechen", true, QMessageBox::Cancel, QString()},
    };
    showArea();
    int x = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a block of its own, at x = 350, 500, 650 and so on, because the blocks
        // of earlier cases are still on the page, either kept or brought back by an undo.
        FB_Lua_Script* script = newScript(x += 150);
        ASSERT_TRUE(script);
        script->setParamText(FB_Lua_Script::Param_Script, stored);
        FB_Lua_Script_Editor* editor = open(script);
        editor->textEdit()->moveCursor(QTextCursor::Start);
        editor->textEdit()->insertPlainText(QStringLiteral("neu\n"));
        // The installer goes back to the page, the editor left open.
        QApplication::setActiveWindow(window.get());
        // Cut and delete work on the selection, so only this block may be selected. Blocks left
        // from earlier cases would otherwise go with it and upset the counts.
        page->onProcessClearSelection(nullptr);
        script->setSelected(true);
        script->setFocus();
        ASSERT_TRUE(page->isFocusWidget());
        // Keeps what an earlier case copied from passing for a copy made in this one.
        QGuiApplication::clipboard()->clear();
        // Copied now, because after the deletion the block can't be asked for it any more.
        const std::string id = script->control().id;
        // Counted with the script block still in place, so this is also the number to expect once
        // the deletion is undone.
        const int blocks = page->blocks.size();
        {
            DialogScript dialogs;
            dialogs.button(c.answer);
            if (c.cut)
                page->onEdit_Cut();
            else
                page->onEdit_Delete();
            ASSERT_EQ(dialogs.requests().size(), 1u);
            EXPECT_EQ(dialogs.requests()[0].kind, Dialog_Seam::Kind::Question);
            EXPECT_EQ(dialogs.requests()[0].text, QStringLiteral("Änderungen speichern?"));
            EXPECT_EQ(dialogs.requests()[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            EXPECT_EQ(dialogs.requests()[0].defaultButton, QMessageBox::Cancel);
        }
        if (c.backWith.isNull()) {
            ASSERT_EQ(page->blockWithId(id), script) << "Abbrechen keeps the block";
            EXPECT_EQ(page->blocks.size(), blocks);
            EXPECT_FALSE(editor->isHidden()) << "with its editor open";
            EXPECT_EQ(editor->textEdit()->toPlainText(), typed);
            EXPECT_EQ(script->paramText(FB_Lua_Script::Param_Script), stored);
            // mimeData() may return null, so the pointer is tested before its formats are looked
            // at.
            const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
            EXPECT_FALSE(copied && copied->hasFormat(QStringLiteral("FB_Base"))) << "nothing copied";
            continue;
        }
        // From here on neither script nor editor may be used; the block is looked up again by its
        // id after the undo.
        EXPECT_FALSE(page->blockWithId(id));
        EXPECT_TRUE(page->isFocusWidget()) << "the page keeps the keyboard";
        // One step takes back the deletion only. With Ja, the stored text is a separate step below
        // it, so the block comes back with the new script.
        page->onEdit_Undo();
        auto* back = qobject_cast<FB_Lua_Script*>(page->blockWithId(id));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->paramText(FB_Lua_Script::Param_Script), c.backWith);
        if (c.cut) {
            // The clipboard has what the block held when it went.
            page->setFocus();
            page->onEdit_Paste();
            // The block brought back counts again, so the paste makes one more, and the copy
            // stands last in the list.
            ASSERT_EQ(page->blocks.size(), blocks + 1);
            auto* copy = qobject_cast<FB_Lua_Script*>(page->blocks.last());
            ASSERT_TRUE(copy);
            EXPECT_EQ(copy->paramText(FB_Lua_Script::Param_Script), c.backWith);
            // Takes the paste back, so that the next undo below meets the step that stored the
            // text.
            page->onEdit_Undo();
            ASSERT_EQ(page->blocks.size(), blocks);
        }
        if (c.answer == QMessageBox::Yes) {
            // Storing the text was an edit of its own.
            page->onEdit_Undo();
            // Undo steps for "cut_ja": first the cut, then the paste, and now the stored text,
            // which leaves "-- gespeichert" without the typed line.
            EXPECT_EQ(back->paramText(FB_Lua_Script::Param_Script), stored);
        }
    }
}

TEST_F(ScriptEditorTest, AllEditorsShareOneStoredGeometry)
{
    FB_Lua_Script_Editor* first = open(block);
    first->setGeometry(40, 50, 720, 480);
    // The geometry has to be kept by the time the window is closed, as the second editor is made
    // only after this.
    first->reject();
    FB_Lua_Script* other = newScript(300);
    ASSERT_TRUE(other);
    FB_Lua_Script_Editor* second = open(other);
    // Two separate windows, so equal sizes and positions can only come from the shared geometry.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->size(), QSize(720, 480));
    EXPECT_EQ(second->pos(), first->pos());
}

TEST_F(ScriptEditorTest, TitleNamesTheCommentOfEachOpeningAndHasNoColonWithoutOne)
{
    block->control().comment.clear();
    FB_Lua_Script_Editor* editor = open(block);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Scriptprogrammierung"));
    // The title is made at an opening; hiding first makes the next call count as one.
    editor->hide();
    block->control().comment = "Pumpe Keller";
    open(block);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Scriptprogrammierung: Pumpe Keller"));
}

TEST_F(ScriptEditorTest, EveryCallOfTheCommandMenuIsColouredAsAnInterfaceName)
{
    FB_Lua_Script_Editor* editor = open(block);
    QStringList calls;
    {
        // The first pass only reads the menu. The step gets the menu while it is being shown and
        // returns an empty answer, which chooses nothing. The texts are copied out, so the menu is
        // not needed afterwards.
        DialogScript script;
        script.step([&](const Dialog_Seam::Request& request) {
            for (QAction* submenu : request.menu->actions()) {
                for (QAction* entry : submenu->menu()->actions()) {
                    if (entry->text().startsWith(QLatin1String("sys_")))
                        calls << entry->text();
                }
            }
            return Dialog_Seam::Answer();
        });
        editor->commandButton()->click();
    }
    // Two calls in each of the first three submenus. The callback entries have "sys_" nowhere at
    // the start of their text and are left out.
    ASSERT_EQ(calls.size(), 6);
    for (const QString& call : calls) {
        SCOPED_TRACE(call.toStdString());
        editor->textEdit()->setPlainText(QString());
        DialogScript script;
        script.menuEntry(call);
        editor->commandButton()->click();
        // The edit was emptied before, so the inserted call stands at the start of the first line.
        const QTextBlock line = editor->textEdit()->document()->findBlockByNumber(0);
        ASSERT_TRUE(line.text().startsWith(call));
        QColor seen;
        // A syntax highlighter puts its colours into the layout of the line and not into the
        // text's own character formats, so they have to be read from there.
        for (const QTextLayout::FormatRange& range : line.layout()->formats()) {
            // The range has to cover the name exactly, from 0 to 9 for "sys_alias", without the
            // bracket after it. If no range fits, seen stays an invalid colour and the comparison
            // with red fails.
            if (range.start == 0 && range.length == call.size())
                seen = range.format.foreground().color();
        }
        EXPECT_EQ(seen, QColor(255, 0, 0));
    }
}

TEST_F(ScriptEditorTest, CommandMenuInsertsCallsAndTemplatesAtTheCursor)
{
    FB_Lua_Script_Editor* editor = open(block);

    // The four submenus and their entries, in order.
    {
        QStringList shown;
        DialogScript script;
        script.step([&](const Dialog_Seam::Request& request) {
            for (QAction* submenu : request.menu->actions()) {
                shown << QStringLiteral("[%1]").arg(submenu->text());
                // Each entry is written as its text and the number in its data, so a changed
                // number fails here as well as a changed order.
                for (QAction* entry : submenu->menu()->actions())
                    shown << QStringLiteral("%1=%2").arg(entry->text()).arg(entry->data().toInt());
            }
            return Dialog_Seam::Answer();
        });
        editor->commandButton()->click();
        const QStringList expected = {
            "[Initialisierung]",
            "sys_alias=4",
            "sys_get_tick_count=10",
            "[Variable lesen/schreiben]",
            "sys_set_value=0",
            "sys_get_value=1",
            "[Fehlersuche]",
            "sys_debug_print=2",
            "sys_debug_watch=3",
            "[Callback-Funktionen]",
            "Callback-Funktion einfügen: onCreate()=20",
            "Callback-Funktion einfügen: onInputChanged()=21",
            "Callback-Funktion einfügen: onTimerEvent100ms()=26",
            "Callback-Funktion einfügen: onTimerEvent1s()=23",
            "Callback-Funktion einfügen: onTimerEvent1m()=24",
            "Callback-Funktion einfügen: onTimerEvent1h()=25",
        };
        EXPECT_EQ(shown, expected);
    }

    struct Case {
        const char* entry;
        QString inserted;
    };
    // onInputChanged is not among these entries; the refusals below use it with the default
    // script.
    const Case cases[] = {
        {"sys_alias", QStringLiteral("sys_alias(\"E1\",\"AliasName\")")},
        {"sys_get_tick_count", QStringLiteral("sys_get_tick_count()")},
        {"sys_set_value", QStringLiteral("sys_set_value(\"0/0/0\",val,force)")},
        {"sys_get_value", QStringLiteral("sys_get_value(\"0/0/0\")")},
        {"sys_debug_print", QStringLiteral("sys_debug_print(\"Name: \",Value)")},
        {"sys_debug_watch", QStringLiteral("sys_debug_watch(\"Name: \",Value)")},
        {"Callback-Funktion einfügen: onCreate()",
         callbackTemplate(QStringLiteral("-- Diese Funktion wird einmal beim Start aufgerufen"), QStringLiteral("onCreate"))},
        {"Callback-Funktion einfügen: onTimerEvent100ms()",
         callbackTemplate(QStringLiteral("-- Diese Funktion wird alle 100 Millisekunden aufgerufen"),
                          QStringLiteral("onTimerEvent100ms"))},
        {"Callback-Funktion einfügen: onTimerEvent1s()",
         callbackTemplate(QStringLiteral("-- Diese Funktion wird jede Sekunde aufgerufen"), QStringLiteral("onTimerEvent1s"))},
        {"Callback-Funktion einfügen: onTimerEvent1m()",
         callbackTemplate(QStringLiteral("-- Diese Funktion wird jede Minute aufgerufen"), QStringLiteral("onTimerEvent1m"))},
        {"Callback-Funktion einfügen: onTimerEvent1h()",
         callbackTemplate(QStringLiteral("-- Diese Funktion wird jede Stunde aufgerufen"), QStringLiteral("onTimerEvent1h"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        editor->textEdit()->setPlainText(QStringLiteral("AB"));
        QTextCursor cursor = editor->textEdit()->textCursor();
        // Between A and B, so the result shows that the text goes in at the cursor and that what
        // stands on both sides is kept.
        cursor.setPosition(1);
        editor->textEdit()->setTextCursor(cursor);
        DialogScript script;
        script.menuEntry(QString::fromUtf8(c.entry));
        editor->commandButton()->click();
        EXPECT_EQ(editor->textEdit()->toPlainText(), QStringLiteral("A") + c.inserted + QStringLiteral("B"));
    }

    // The default script already holds onInputChanged; a head in a comment
    // counts as well; a head of another case does not.
    struct Refusal {
        const char* name;
        QString script;
        const char* entry;
        bool refused;
    };
    // An entry is refused when the text already contains its head with empty brackets, wherever
    // that stands and in the same case. "function onCreate(a)" has an argument between the
    // brackets and so doesn't count, which lets the template in beside it.
    const Refusal refusals[] = {
        {"default_script", FB_Lua_Script::defaultScript(), "Callback-Funktion einfügen: onInputChanged()", true},
        {"head_in_comment", QStringLiteral("-- function onCreate() kommt später\n"),
         "Callback-Funktion einfügen: onCreate()", true},
        {"other_case", QStringLiteral("function OnCreate()\nend\n"), "Callback-Funktion einfügen: onCreate()", false},
        {"with_arguments", QStringLiteral("function onCreate(a)\nend\n"), "Callback-Funktion einfügen: onCreate()", false},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        editor->textEdit()->setPlainText(r.script);
        DialogScript script;
        script.menuEntry(QString::fromUtf8(r.entry));
        if (r.refused)
            script.step(DialogScript::expectBox(Dialog_Seam::Kind::Information, QStringLiteral("Funktions bereits vorhanden")));
        editor->commandButton()->click();
        // The text may stay the same only if the entry was refused, so one line checks both
        // outcomes.
        EXPECT_EQ(editor->textEdit()->toPlainText() == r.script, r.refused);
    }

    // Closed without a choice: nothing.
    editor->textEdit()->setPlainText(QStringLiteral("AB"));
    DialogScript script;
    script.cancel();
    editor->commandButton()->click();
    EXPECT_EQ(editor->textEdit()->toPlainText(), QStringLiteral("AB"));
}

TEST_F(ScriptEditorTest, VariableDraggedFromTheTreeDropsItsAddressAtTheDropPoint)
{
    // Main group 1, middle group 2 and sub group 3 together make the address 1/2/3 expected at the
    // end.
    DB_Address_Database& variables = project().addressDatabase();
    variables.addMainGroup(DB_Address_Main_Group(1, "Licht"));
    variables.addMiddleGroup(DB_Address_Middle_Group(1, 2, "Flur"));
    variables.addSubGroup(DB_Address_Sub_Group(1, 2, 3, "Decke", 1, 1));
    Address_Main_Window variableWindow(window.get());
    variableWindow.resize(400, 400);
    variableWindow.show();
    QTreeWidget* tree = variableWindow.tree();
    // The row must be visible, since the press below is aimed at its rectangle in the tree.
    tree->expandAll();

    block->setParamText(FB_Lua_Script::Param_Script, QStringLiteral("local a = \nlocal b = 2\n"));
    FB_Lua_Script_Editor* editor = open(block);
    FB_Lua_Script_TextEdit* text = editor->textEdit();
    QTextCursor endOfFirstLine(text->document()->firstBlock());
    endOfFirstLine.movePosition(QTextCursor::EndOfBlock);
    // One pixel to the right of the cursor at the end of "local a = ", so the drop lands behind
    // the last blank of the first line and not in the second.
    const QPoint target = text->cursorRect(endOfFirstLine).center() + QPoint(1, 0);

    // The tree's drag, delivered to the text as a user's drop would be.
    int drags = 0;
    // Takes the place of the real drag, which would wait for a user. It runs inside the mouse move
    // sent further down and returns the action the text accepted, as a finished drag does.
    Address_Drag_Seam::setHandler([&](const Address_Drag_Seam::Drag& drag) {
        ++drags;
        QMimeData data;
        data.setText(drag.text);
        // Enter, move and drop come in the order Qt delivers them, and they go to the viewport,
        // since that is the widget of a scroll area that receives them. The mime data lives on the
        // stack and has to outlast all three.
        QDragEnterEvent enter(target, drag.action, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(text->viewport(), &enter);
        QDragMoveEvent move(target, drag.action, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(text->viewport(), &move);
        QDropEvent drop(QPointF(target), drag.action, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(text->viewport(), &drop);
        return drop.isAccepted() ? drag.action : Qt::IgnoreAction;
    });
    QTreeWidgetItem* row = variableWindow.findItem(1, 2, 3);
    ASSERT_TRUE(row);
    const QPoint at = tree->visualItemRect(row).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, tree->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &press);
    // One pixel beyond the distance from which Qt regards a pressed move as a drag; a shorter way
    // would count as a click.
    const QPoint moved = at + QPoint(QApplication::startDragDistance() + 1, 0);
    QMouseEvent move(QEvent::MouseMove, moved, tree->viewport()->mapToGlobal(moved), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &move);
    // The handler refers to local variables of this test, so it must not stay set after the test
    // ends.
    Address_Drag_Seam::setHandler({});

    // The single mouse move must start one drag only; a second would insert the address twice.
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(text->toPlainText(), QStringLiteral("local a = 1/2/3\nlocal b = 2\n"));
}

TEST_F(ScriptEditorTest, TextsInEnglish)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    // Installed before the first opening, so the window is built with the English texts.
    QCoreApplication::installTranslator(&english);
    block->control().comment = "Pumpe";
    FB_Lua_Script_Editor* editor = open(block);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Script programming: Pumpe"));
    EXPECT_EQ(saveAction(editor)->text(), QStringLiteral("Save and run"));
    EXPECT_EQ(editor->commandButton()->text(), QStringLiteral("Commands/Function"));
    QStringList labels;
    for (QLabel* label : editor->findChildren<QLabel*>())
        labels << label->text();
    labels.sort();
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Konsole"), QStringLiteral("Variablen")})) << "stay as they are";
    {
        // Without a change reject() would close quietly and the translated question would never be
        // asked.
        editor->textEdit()->insertPlainText(QStringLiteral("x = 1\n"));
        DialogScript script;
        // A step of its own, so the text of the question can be checked before Nein is given as
        // the answer.
        script.step([](const Dialog_Seam::Request& request) {
            EXPECT_EQ(request.text, QStringLiteral("Save changes?"));
            Dialog_Seam::Answer answer;
            answer.button = QMessageBox::No;
            return answer;
        });
        editor->reject();
    }
    // Asked for while the translator is still installed, as the text is translated when the
    // function is called.
    EXPECT_EQ(FB_Lua_Script_Editor::discardQuestion(),
              QStringLiteral("The block will be removed, and the unsaved text of this script will be lost with it. "
                             "Remove anyway?"));
    // The translator is a local object, so the application has to let go of it before the test
    // ends; later tests expect the German texts.
    QCoreApplication::removeTranslator(&english);
}
