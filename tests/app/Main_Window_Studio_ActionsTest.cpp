#include "Main_Window_Studio.h"

#include "Address_Main_Window.h"
#include "Address_Main_Window_Tree.h"
#include "Controller_Simulator.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "DB_Project_File.h"
#include "DialogScript.h"
#include "Diagnostic_MODBUS_Master.h"
#include "Diagnostic_Main_Ui.h"
#include "Diagnostic_Search.h"
#include "Diagnostic_Search_DropTree.h"
#include "DB_Setup_Modbus_SL.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "FB_Type_Id.h"
#include "Item_SubGroup.h"
#include "DiagnosticsProbe.h"
#include "LinkTestSupport.h"
#include "Main_Network_Client.h"
#include "Main_Settings.h"
#include "Main_Window_Dev_UI_Edit_Search.h"
#include "Main_Window_Studio_UI.h"
#include "Network_Command.h"
#include "PasswordDigest.h"
#include "StandInCalls.h"
#include "StudioWindowHarness.h"
#include "Studio_Main_Pages_Ui.h"
#include "UrlCatcher.h"
#include "Widget_Dev_Select_Images_Dlg.h"
#include "RecordingPageHost.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <vector>

namespace {

using Command = Network_Command;

// Fixture for tests that need the window but no controller link. Its helpers put focus,
// diagnostics panel and call log into a known state, because the actions under test depend on all
// three.
class StudioActionsTest : public StudioWindowHarness
{
protected:
    void SetUp() override
    {
        // The harness comes first, since the steps below use its settings and its createStudio().
        StudioWindowHarness::SetUp();
        ASSERT_TRUE(helpFolder.isValid());
        // The set of pages is part of the tests' data: help_en holds program/fb_10.html but no
        // index.html, and the English test relies on that gap to get the message about a missing
        // page.
        installHelpPages(helpFolder.path() + "/",
                         {"help_de/index.html", "help_en/program/fb_10.html", "help_de/program/allgemein-editor.html",
                          "help_de/allgemein/variablen.html", "help_de/allgemein/diagnose.html",
                          "help_de/hwcfg/allgemein.html"});
        settings->programFolder = programFolder();
        createStudio(Ticks::ByTest).show();
        // Building and showing the window may already log calls; dropping them here lets a test
        // start with an empty log.
        standInCalls().clear();
    }

    // What the stand-ins received since the last look, without the timer ticks.
    QStringList takeCalls()
    {
        // Returns the calls in the order they arrived, so comparing with a list checks order as
        // well as content. A tick is left out of the result but is still removed from the log.
        QStringList calls;
        for (const QString& call : standInCalls()) {
            if (!call.contains(QLatin1String("onTimerTick")))
                calls << call;
        }
        // Emptying the log makes the next look a difference to this one. That is why tests also
        // call takeCalls() and ignore the result: it discards what the preparation caused.
        standInCalls().clear();
        return calls;
    }

    // Looked up through the current window at each call instead of being kept, so it stays right
    // when a test replaces the window.
    QTreeWidget* variableTree() const { return studio->variableWindow()->tree(); }

    // The help pages as an installation puts them beside the program.
    static void installHelpPages(const QString& folder, const QStringList& pages)
    {
        // Creates empty files, which is enough because the tests look at which path is opened and
        // not at its content. The function returns void because the ASSERT macros leave it with a
        // plain return.
        for (const QString& page : pages) {
            const QString path = folder + page;
            // QFile does not create folders, so the parents are made first; for
            // help_de/hwcfg/allgemein.html that is help_de/hwcfg. mkpath() also succeeds when the
            // folder already exists, as it does for the second page in it.
            ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    // Ends in a slash because helpPage() and the settings join paths by plain concatenation.
    // Without it a page name would run into the folder's name.
    QString programFolder() const { return helpFolder.path() + "/"; }
    QString helpPage(const QString& page) const { return programFolder() + page; }

    // Googletest builds a new fixture object for each test, so each gets its own folder, which
    // QTemporaryDir removes with its content on destruction.
    QTemporaryDir helpFolder;

    // The variable tree with the keyboard focus, or the focus on the current page.
    void focusVariableTree(bool on)
    {
        // The side panel tab has to be in front and the window active before focus is set: Qt
        // reports hasFocus() for a widget in the active window, and a hidden one cannot take the
        // focus at once.
        studio->showSidePanelTab(1);
        QApplication::setActiveWindow(studio.get());
        if (on)
            variableTree()->setFocus();
        else if (QWidget* page = studio->pageArea()->pageTabs()->currentWidget())
            page->setFocus(); // the tab bar itself is hidden by default
        else
            variableTree()->clearFocus();
        // Guards the precondition of the callers. If the focus did not land as asked, a row about
        // the focused tree would test something else.
        ASSERT_EQ(variableTree()->hasFocus(), on);
    }

    // Imitates a user who types and presses Return. QLineEdit::setText() does not emit
    // editingFinished by itself, so the signal is sent by hand.
    void search(const QString& text)
    {
        ui().searchLine->setText(text);
        emit ui().searchLine->editingFinished();
    }

    // The diagnostics panel away, its buttons off.
    void hideDiagnostics()
    {
        // The dock is not hidden directly; it has to disappear as a result of its buttons going
        // off, which the assertion confirms. Tests call this before a search so that a visible
        // panel afterwards is the search's doing.
        for (QAbstractButton* button : ui().diagnosticButtonGroup->buttons())
            button->setChecked(false);
        ASSERT_FALSE(ui().diagnosticsDock->isVisible());
    }

    // The panel on screen on its search results, only their button on.
    bool searchResultsShown() const
    {
        // Compares each button's state with whether it is the search results button, so the loop
        // fails both when that button is off and when another one is on. The cast brings both
        // pointers to the same base type for the comparison.
        for (QAbstractButton* button : ui().diagnosticButtonGroup->buttons()) {
            if (button->isChecked() != (button == static_cast<QAbstractButton*>(ui().buttonSearchResults)))
                return false;
        }
        return ui().diagnosticsDock->isVisible()
            && studio->diagnostics()->currentPage() == Diagnostic_Main_Ui::Search_Page;
    }

    // A block on the current program page with two inputs and one output,
    // whether or not its type's class is built in.
    FB_Base* blockOnPage(const std::string& comment = std::string())
    {
        // Places the block at a fixed spot on the page that is current at the time, so a program
        // page must have been added before.
        FB_Base* block = studio->pageArea()->currentProgramPage()->createNewBlock(FB_Type_Id::AND, 40, 40);
        block->control().comment = comment;
        // Sizes the port lists explicitly, so callers may index inputs[0], inputs[1] and
        // outputs[0] whatever the block type brings along.
        block->control().inputs.resize(2);
        block->control().outputs.resize(1);
        return block;
    }

    // The search results, each row as its comment and address column.
    QStringList resultRows() const
    {
        // Joins the two columns with a bar, for example "Küche Eingang|31/7/255". A hit without an
        // address ends in the bare bar, as in "Küche Küche|", so the two kinds of hit can be told
        // apart in one string.
        QStringList rows;
        const QTreeWidget* list = studio->diagnostics()->searchView()->resultList();
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            rows << list->topLevelItem(i)->text(Diagnostic_Search::Column_Comment) + '|'
                        + list->topLevelItem(i)->text(Diagnostic_Search::Column_Address);
        return rows;
    }

};

// Runs each of six edit actions through the four combinations of operating mode and tree focus, 24
// rows in all. An empty list of calls means that neither the page nor the diagnostics views heard
// of the action.
TEST_F(StudioActionsTest, EditActionsGoToThePanelsInTheirOrder)
{
    // Workplace 2 shows the pages. The recording page added next logs what reaches it and also
    // gives focusVariableTree(false) a widget to move the focus to.
    studio->setWorkplace(2);
    RecordingPageHost::addTo(studio->pageArea(), 0, "Heizung");

    // The variable window is asked first; with the tree focused it takes the
    // action and no other panel hears of it. (The widget link panel's part,
    // between the variable window and the pages, is checked by what it does
    // to a shown widget's links in the link panel's own tests.)
    const QStringList fullDelete{
        "RecordingPage::onEdit_Delete()",
        "Diagnostics views::onEdit_Delete()",
    };
    // Unlike Delete and Copy, Paste and Cut have no diagnostics entry, so a call arriving there
    // would fail the row.
    const QStringList fullPaste{
        "RecordingPage::onEdit_Paste()",
    };
    const QStringList fullCut{
        "RecordingPage::onEdit_Cut()",
    };
    const QStringList fullCopy{
        "RecordingPage::onEdit_Copy()",
        "Diagnostics views::onEdit_Copy()",
    };
    const QStringList undo{"RecordingPage::onEdit_Undo()"};
    const QStringList selectAll{"RecordingPage::onEdit_SelectAll()"};

    struct Row {
        const char* name;
        // A pointer to member lets the table name an action without a window at hand; the loop
        // applies it to ui() when the row runs.
        QAction* Main_Window_Studio_UI::*action;
        bool operatingMode;
        bool treeFocus;
        QStringList calls;
    };
    const Row rows[] = {
        {"delete_goes_everywhere", &Main_Window_Studio_UI::actionEditDelete, false, false, fullDelete},
        {"delete_taken_by_the_focused_tree", &Main_Window_Studio_UI::actionEditDelete, false, true, {}},
        {"delete_refused_in_operating_mode", &Main_Window_Studio_UI::actionEditDelete, true, false, {}},
        {"delete_refused_in_operating_mode_with_tree_focus", &Main_Window_Studio_UI::actionEditDelete, true, true, {}},
        {"paste_goes_everywhere_but_diagnostics", &Main_Window_Studio_UI::actionEditPaste, false, false, fullPaste},
        // The tree takes a paste only when something was copied in it.
        {"paste_with_nothing_copied_goes_on_despite_the_tree_focus", &Main_Window_Studio_UI::actionEditPaste, false,
         true, fullPaste},
        {"paste_refused_in_operating_mode", &Main_Window_Studio_UI::actionEditPaste, true, false, {}},
        {"paste_refused_in_operating_mode_with_tree_focus", &Main_Window_Studio_UI::actionEditPaste, true, true, {}},
        {"cut_goes_everywhere_but_diagnostics", &Main_Window_Studio_UI::actionEditCut, false, false, fullCut},
        {"cut_taken_by_the_focused_tree", &Main_Window_Studio_UI::actionEditCut, false, true, {}},
        {"cut_refused_in_operating_mode", &Main_Window_Studio_UI::actionEditCut, true, false, {}},
        {"cut_refused_in_operating_mode_with_tree_focus", &Main_Window_Studio_UI::actionEditCut, true, true, {}},
        {"copy_goes_everywhere", &Main_Window_Studio_UI::actionEditCopy, false, false, fullCopy},
        {"copy_taken_by_the_focused_tree", &Main_Window_Studio_UI::actionEditCopy, false, true, {}},
        {"copy_works_in_operating_mode", &Main_Window_Studio_UI::actionEditCopy, true, false, fullCopy},
        {"copy_in_operating_mode_taken_by_the_focused_tree", &Main_Window_Studio_UI::actionEditCopy, true, true, {}},
        {"undo_only_to_the_pages", &Main_Window_Studio_UI::actionEditUndo, false, false, undo},
        {"undo_ignores_the_tree_focus", &Main_Window_Studio_UI::actionEditUndo, false, true, undo},
        {"undo_in_operating_mode", &Main_Window_Studio_UI::actionEditUndo, true, false, undo},
        {"undo_in_operating_mode_with_tree_focus", &Main_Window_Studio_UI::actionEditUndo, true, true, undo},
        {"select_all_only_to_the_pages", &Main_Window_Studio_UI::actionEditSelectAll, false, false, selectAll},
        {"select_all_ignores_the_tree_focus", &Main_Window_Studio_UI::actionEditSelectAll, false, true, selectAll},
        {"select_all_in_operating_mode", &Main_Window_Studio_UI::actionEditSelectAll, true, false, selectAll},
        {"select_all_in_operating_mode_with_tree_focus", &Main_Window_Studio_UI::actionEditSelectAll, true, true,
         selectAll},
    };
    // The diagnostics panel is on screen: Copy and Delete reach its views.
    studio->diagnostics()->showPage(Diagnostic_Main_Ui::Errors_Page, true);
    // Lives for the whole loop, since it is what puts the "Diagnostics views::" entries into the
    // call log.
    DiagnosticsProbe diagnostics(studio->diagnostics());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        focusVariableTree(row.treeFocus);
        // Sets the field directly instead of using the Play action, so no mode change is announced
        // to the panels and the state is the same whichever row ran before.
        studio->operatingMode = row.operatingMode;
        // Discards whatever the focus change logged, so the comparison after the trigger covers
        // the action alone.
        takeCalls();
        // Delete on the focused tree in the operating mode says why nothing
        // happens, as "+" does there.
        const bool refusalSaid =
            row.action == &Main_Window_Studio_UI::actionEditDelete && row.operatingMode && row.treeFocus;
        // An answer is scripted just for the row that expects a message: Delete, operating mode
        // and tree focus together. The same action without tree focus is refused silently.
        DialogScript script;
        if (refusalSaid)
            script.button(QMessageBox::Ok);
        (ui().*row.action)->trigger();
        EXPECT_EQ(takeCalls(), row.calls);
        if (refusalSaid) {
            ASSERT_EQ(script.requests().size(), 1u);
            EXPECT_EQ(script.requests().front().text, "Nicht möglich, wenn der Bedienmodus aktiv ist!");
        }
    }
}

// The simulator on a free loopback port, the link connected to it, and a
// variable tree of one main group with two middle groups.
class StudioPlayTest : public StudioActionsTest
{
protected:
    // Builds on the window from the base fixture, then starts the simulator and fills the project.
    // The link itself is not opened here; tests do that with connectLink() when they are ready.
    void SetUp() override
    {
        StudioActionsTest::SetUp();
        // Held by pointer because the diagnostics panel it attaches to exists only once the base
        // SetUp() has created the window.
        diagnosticsProbe = std::make_unique<DiagnosticsProbe>(studio->diagnostics());
        startSimulator();
        // The controller holds this very project (same name, same save time),
        // so the comparison after the login asks nothing.
        matchControllerProject();

        // Three variables in two middle groups, entered in tree order. The sending test expects
        // exactly this shape on the wire: main group, middle group, two variables, middle group,
        // one variable. A change here has to be repeated in that list.
        DB_Address_Database& variables = currentProject()->addressDatabase();
        variables.addMainGroup(DB_Address_Main_Group(1, "Licht"));
        variables.addMiddleGroup(DB_Address_Middle_Group(1, 1, "Erdgeschoss"));
        variables.addSubGroup(DB_Address_Sub_Group(1, 1, 1, "Flur", DataType_Switch, 1));
        variables.addSubGroup(DB_Address_Sub_Group(1, 1, 2, "Küche", DataType_Switch, 1));
        variables.addMiddleGroup(DB_Address_Middle_Group(1, 2, "Obergeschoss"));
        variables.addSubGroup(DB_Address_Sub_Group(1, 2, 1, "Bad", DataType_Switch, 1));
    }

    // Leaves the link up and the simulator's record empty, so what a test finds there later was
    // caused by its own steps.
    void connectLink()
    {
        useConnection(directEntry());
        // The link handling logs in, compares the projects and synchronises on
        // its own; wait for all of it, however slow the machine, so none of it
        // lands in the middle of the test.
        logInAndSynchronise();
        // Gives stragglers of the synchronisation time to arrive before the record is cleared;
        // otherwise they would count as commands of the test.
        linktest::spin(100);
        simulator->clearReceived();
    }

    std::unique_ptr<DiagnosticsProbe> diagnosticsProbe; //!< what reaches the diagnostics views
};

TEST_F(StudioPlayTest, SwitchingOnWithChangedVariablesSendsThemBetweenPauseAndResume)
{
    connectLink();
    // Unchanged, so no program pages go out besides the variables.
    RecordingPageHost::addTo(studio->pageArea(), 0, "Heizung")->setModified(false);
    // Marks the variables as changed without editing one, which is what makes switching on send
    // them.
    studio->variableWindow()->setModified(true);
    takeCalls();

    ui().actionControlPlay->trigger();
    EXPECT_TRUE(studio->operatingMode);
    // Resend_End closes the expected sequence, so waiting for it covers all the commands before
    // it. As an assertion it stops the test when the sequence does not finish, instead of
    // comparing a partial list.
    ASSERT_TRUE(linktest::waitFor([&] { return simulator->countReceived(Command::Resend_End) > 0; }));
    // Waits on after the end so that surplus commands would still arrive and break the exact
    // comparison below.
    linktest::spin(100);
    // The whole list is compared, so order, count and nesting all matter. The variables travel
    // between Variables_Begin and Variables_End, and those between Resend_Begin and Resend_End.
    EXPECT_EQ(receivedCommands(),
              (std::vector<int>{Command::Persistent_Save, Command::Resend_Begin, Command::Variables_Begin,
                                Command::Main_Group, Command::Middle_Group, Command::Variable, Command::Variable,
                                Command::Middle_Group, Command::Variable, Command::Variables_End,
                                Command::Resend_End}));
    // Sending clears the changed mark; without that the next switching on would send the same
    // variables again.
    EXPECT_FALSE(studio->variableWindow()->isModified());
    EXPECT_EQ(takeCalls(), (QStringList{"RecordingPage::setOperatingMode(true)",
                                        "Diagnostics views::setOperatingMode(true)"}));

    // Off again: the panels are told, nothing is sent, even with changes.
    simulator->clearReceived();
    // Sets the mark again, so that switching off would have something to send if it tried.
    studio->variableWindow()->setModified(true);
    ui().actionControlPlay->trigger();
    EXPECT_FALSE(studio->operatingMode);
    // Nothing can be awaited when no command is expected, so the test lets a fixed time pass
    // before it looks.
    linktest::spin(300);
    EXPECT_TRUE(receivedCommands().empty());
    EXPECT_TRUE(studio->variableWindow()->isModified());
    EXPECT_EQ(takeCalls(), (QStringList{"RecordingPage::setOperatingMode(false)",
                                        "Diagnostics views::setOperatingMode(false)"}));
}

// Covers the two conditions for sending one at a time: first a link without changes, then changes
// without a link.
TEST_F(StudioPlayTest, SwitchingOnSendsNothingWithoutChangesOrWithoutLink)
{
    // Unchanged variables, link up.
    connectLink();
    ui().actionControlPlay->trigger();
    ASSERT_TRUE(studio->operatingMode);
    linktest::spin(300);
    EXPECT_TRUE(receivedCommands().empty());
    // The action toggles, so it is switched off here to make the next trigger switch on again.
    ui().actionControlPlay->trigger();

    // Changed variables, link down: the panels switch all the same and the
    // changes wait for the next time.
    networkClient()->disconnectFromRuntime();
    simulator->clearReceived();
    studio->variableWindow()->setModified(true);
    takeCalls();
    ui().actionControlPlay->trigger();
    EXPECT_TRUE(studio->operatingMode);
    linktest::spin(300);
    EXPECT_TRUE(receivedCommands().empty());
    // The mark has to survive when nothing could be sent, or the changes would be lost to the next
    // switching on.
    EXPECT_TRUE(studio->variableWindow()->isModified());
    // No "RecordingPage" entry is expected here because this test adds no recording page.
    EXPECT_EQ(takeCalls(), (QStringList{"Diagnostics views::setOperatingMode(true)"}));
}

// Areas switch the mode through the studio services: the Play action follows,
// and asking for the mode the studio is already in changes and sends nothing.
TEST_F(StudioPlayTest, AskingForTheCurrentModeAgainChangesNothing)
{
    connectLink();
    studio->variableWindow()->setModified(true);
    takeCalls();
    // Checks that the global services pointer leads to this window, so the calls below really
    // reach it. The cast converts to the base type, whose address may differ from that of the
    // whole object.
    ASSERT_EQ(studioServices(), static_cast<Studio_Services*>(studio.get()));

    // The second call is the one under test. Had it acted, the log would hold two mode changes and
    // the simulator a second Variables_Begin.
    studioServices()->onControlPlayTriggered(true);
    studioServices()->onControlPlayTriggered(true);
    EXPECT_TRUE(studio->operatingMode);
    EXPECT_TRUE(ui().actionControlPlay->isChecked());
    ASSERT_TRUE(linktest::waitFor([&] { return simulator->countReceived(Command::Resend_End) > 0; }));
    // Time for a second transmission to show up; without the pause the counts of 1 could be read
    // too early.
    linktest::spin(200);
    EXPECT_EQ(simulator->countReceived(Command::Variables_Begin), 1);
    EXPECT_EQ(simulator->countReceived(Command::Resend_End), 1);
    EXPECT_EQ(takeCalls(), QStringList{"Diagnostics views::setOperatingMode(true)"});

    simulator->clearReceived();
    // Changed again, so the empty list of commands at the end shows that switching off does not
    // send, and not merely that there was nothing to send.
    studio->variableWindow()->setModified(true);
    studioServices()->onControlPlayTriggered(false);
    studioServices()->onControlPlayTriggered(false);
    EXPECT_FALSE(studio->operatingMode);
    EXPECT_FALSE(ui().actionControlPlay->isChecked());
    EXPECT_EQ(takeCalls(), QStringList{"Diagnostics views::setOperatingMode(false)"});
    linktest::spin(200);
    EXPECT_TRUE(receivedCommands().empty());
}

TEST_F(StudioActionsTest, HelpContentsOpenTheStartPageOfTheLanguageFolder)
{
    {
        // Records the URLs that would be opened while it exists. Its scope ends with the block,
        // which the later case without a handler depends on.
        UrlCatcher catcher;
        DialogScript script; // no message
        ui().actionHelpBrowser->trigger();
        EXPECT_EQ(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(helpPage("help_de/index.html"))});
    }
    {
        // Changed on the running window: the language folder is chosen at the time of the call, so
        // help_en is used without building a new window.
        settings->language = QStringLiteral("en");
        UrlCatcher catcher;
        studio->onHelpContextTriggered(QStringLiteral("program/fb_10.html"));
        EXPECT_EQ(catcher.paths(), QStringList{helpPage("help_en/program/fb_10.html")});
    }

    // Without a handler the offscreen platform opens nothing: the failure
    // message shows the path in quotes.
    settings->language = QStringLiteral("de");
    {
        DialogScript script;
        script.button(QMessageBox::Ok);
        ui().actionHelpBrowser->trigger();
        // An assertion and not an expectation, because the lines after it index the first request
        // and would run past the end of an empty list.
        ASSERT_EQ(script.requests().size(), 1u);
        EXPECT_EQ(script.requests()[0].title, Main_Window_Base::programTitle());
        EXPECT_EQ(script.requests()[0].kind, Dialog_Seam::Kind::Warning);
        EXPECT_EQ(script.requests()[0].text, "Fehler beim Aufruf von:\n\"" + helpPage("help_de/index.html") + "\"");
        EXPECT_EQ(script.requests()[0].parent, studio.get());
    }

    // A program without its help pages says that they are missing.
    settings->programFolder = helpPage("leer/");
    // A handler is in place again, so an empty list of URLs shows that the missing page was
    // noticed before the attempt to open it.
    UrlCatcher catcher;
    DialogScript script;
    script.button(QMessageBox::Ok);
    ui().actionHelpBrowser->trigger();
    EXPECT_TRUE(catcher.urls.isEmpty());
    ASSERT_EQ(script.requests().size(), 1u);
    EXPECT_TRUE(script.requests()[0].text.startsWith("Für diese Stelle ist keine Hilfeseite installiert."));
}

// The rows take the leading candidate away step by step: page area, variable tree, diagnostics,
// then setup. The first panel that answers ends the search, and an answer without a page counts
// too, as the empty page area shows.
TEST_F(StudioActionsTest, ContextHelpAsksThePanelsInTurn)
{
    struct Row {
        const char* name;
        int workplace;
        bool pages;
        bool treeFocus;
        bool diagnosticsShown;
        QStringList opened;
    };
    // The row with the empty page area has to stay first. A page added for a later row is not
    // removed again, so that state cannot come back within the loop.
    const Row rows[] = {
        {"empty_page_area_answers_but_opens_nothing", 2, false, true, true, {}},
        {"page_area_before_all_others", 2, true, true, true, {"help_de/program/allgemein-editor.html"}},
        {"variable_tree_when_the_page_area_is_hidden", 1, true, true, true, {"help_de/allgemein/variablen.html"}},
        {"diagnostics_when_shown", 1, true, false, true, {"help_de/allgemein/diagnose.html"}},
        {"setup_area_last", 1, true, false, false, {"help_de/hwcfg/allgemein.html"}},
        {"welcome_page_has_no_help", 0, true, false, false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.pages && studio->pageArea()->allPages().isEmpty())
            studio->pageArea()->addProgramPage("Heizung");
        studio->setWorkplace(row.workplace);
        // Shown or hidden directly on the dock, without its buttons, as the row just needs the
        // panel's visibility.
        ui().diagnosticsDock->setVisible(row.diagnosticsShown);
        // The welcome page row leaves the focus alone; there the help has nothing to open whatever
        // has the focus.
        if (row.workplace != 0)
            focusVariableTree(row.treeFocus);
        UrlCatcher catcher;
        ui().actionHelpContext->trigger();
        QStringList opened;
        for (const QString& page : row.opened)
            opened << helpPage(page);
        // The rows hold paths relative to the program folder; they are made absolute just above,
        // since the catcher reports full paths.
        EXPECT_EQ(catcher.paths(), opened);
    }
}

// Tells the two kinds of search apart by their rows. An address hit names the port and fills the
// address column; a text hit repeats the block's comment and leaves that column empty.
TEST_F(StudioActionsTest, SearchTellsGroupAddressesFromText)
{
    // One block per variable, each found by its address or by its comment.
    studio->pageArea()->addProgramPage("Suche");
    // The first comment contains "0/0/0" on purpose, so that searching for the zero address can
    // find something as text while the block's variable is 1/2/3.
    const struct {
        const char* comment;
        DB_Address address;
    } blocks[] = {{"abc 0/0/0", {1, 2, 3}}, {"Küche", {31, 7, 255}}, {"Flur", {40, 0, 1}}};
    for (const auto& each : blocks) {
        FB_Base* block = blockOnPage(each.comment);
        // The variable is created in the project and linked to the first input, which is why
        // address hits below read "Eingang". A hit on an output reads "Ausgang".
        block->control().inputs[0].variable =
            *currentProject()->addressDatabase().createSubGroup(each.address.main, each.address.middle,
                                                                each.address.sub);
    }

    struct Row {
        const char* name;
        const char* text;
        QStringList rows; // comment column | address column
    };
    // Dots are accepted as separators: "31.7.255" finds 31/7/255. Text is matched without regard
    // to case, so "ABC" finds "abc 0/0/0".
    const Row rows[] = {
        {"group_address", "1/2/3", {"abc 0/0/0 Eingang|1/2/3"}},
        {"dotted_group_address", "31.7.255", {"Küche Eingang|31/7/255"}},
        {"internal_address", "40/0/1", {"Flur Eingang|40/0/1"}},
        {"zero_address_is_text", "0/0/0", {"abc 0/0/0 abc 0/0/0|"}},
        {"name_is_text", "ABC", {"abc 0/0/0 abc 0/0/0|"}},
        {"umlauts_stay_text", "Küche", {"Küche Küche|"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Closes the panel before each search, so that searchResultsShown() proves this search
        // opened it and not the one before.
        hideDiagnostics();
        search(QString::fromUtf8(row.text));
        EXPECT_EQ(resultRows(), row.rows);
        // Every search shows its results.
        EXPECT_TRUE(searchResultsShown());
    }

    // The "Suchen" command (a project is open) runs what the line holds.
    openInStudio();
    studio->pageArea()->addProgramPage("Suche");
    FB_Base* block = blockOnPage();
    // Linked at the output this time. The block has no comment, so the result starts with the
    // separating blank: " Ausgang|1/2/3".
    block->control().outputs[0].variable = *currentProject()->addressDatabase().createSubGroup(1, 2, 3);
    // Sets the text without sending editingFinished, so the search must come from the action.
    ui().searchLine->setText(QStringLiteral("1/2/3"));
    ui().actionEditSearch->trigger();
    // One row, although a block linked to 1/2/3 was also made before the project was opened: the
    // search covers the project now open.
    EXPECT_EQ(resultRows(), QStringList{" Ausgang|1/2/3"});

    // The variable window's search goes the same way.
    hideDiagnostics();
    // The same search by a DB_Address instead of text, as another panel would ask for it.
    studio->onEditSearchTriggered(DB_Address(1, 2, 3));
    EXPECT_EQ(resultRows(), QStringList{" Ausgang|1/2/3"});
    EXPECT_TRUE(searchResultsShown());
}

// With an empty line the focus decides. In the tree, the selected address is searched for;
// elsewhere nothing is searched and the panel stays closed.
TEST_F(StudioActionsTest, EmptySearchLineSearchesTheVariableOfTheFocusedTree)
{
    studio->setWorkplace(2);
    currentProject()->addressDatabase().createSubGroup(1, 1, 2);
    // The tree does not know the new variable until it is filled again, so this stands between
    // creating the variable and selecting it.
    studio->variableWindow()->fillTree(false);
    studio->variableWindow()->selectAddress(1, 1, 2);

    studio->pageArea()->addProgramPage("Suche");
    FB_Base* block = blockOnPage();
    // Uses the second input, so the hit shows that the search does not stop at the first port.
    block->control().inputs[1].variable = *currentProject()->addressDatabase().findSubGroup(1, 1, 2);

    focusVariableTree(true);
    search(QString());
    EXPECT_EQ(resultRows(), QStringList{" Eingang|1/1/2"});
    EXPECT_TRUE(searchResultsShown());

    hideDiagnostics();
    // Without this the row from the first search would still be in the list and look like a result
    // of the second.
    studio->diagnostics()->searchView()->searchConnection(QString()); // empties the list
    focusVariableTree(false);
    search(QString());
    EXPECT_EQ(resultRows(), QStringList{});
    EXPECT_FALSE(ui().diagnosticsDock->isVisible());
}

TEST_F(StudioActionsTest, DiagnosticsButtonsShowTheirPages)
{
    // Page 3 belongs to the Modbus master button, which must go on together with the page.
    studio->onDiagosticTriggered(3, true);
    EXPECT_TRUE(ui().diagnosticsDock->isVisible());
    EXPECT_EQ(studio->diagnostics()->currentPage(), 3);
    EXPECT_TRUE(ui().buttonModbusMaster->isChecked());

    // A button that is not on changes nothing.
    studio->onDiagosticTriggered(0, false);
    EXPECT_TRUE(ui().diagnosticsDock->isVisible());
    EXPECT_EQ(studio->diagnostics()->currentPage(), 3);

    // The variable window's search shows the results.
    studio->onEditSearchTriggered(DB_Address(2, 3, 4));
    EXPECT_TRUE(searchResultsShown());
}

TEST_F(StudioActionsTest, CopyTakesTheFocusedDiagnosticsTable)
{
    // Hands the window a message as if the controller had sent it. The two bytes 0a and ff become
    // the table row that is copied below.
    deliver(Network_Command::Modbus_Master_Received, QByteArray::fromHex("0aff"));
    studio->diagnostics()->showPage(Diagnostic_Main_Ui::Modbus_Master_Page, true);
    QApplication::setActiveWindow(studio.get());
    QTableWidget* table = studio->diagnostics()->modbusMasterView()->table();
    table->setFocus();
    // A marker text, so that a Copy that does nothing is noticed instead of passing on old
    // clipboard content.
    QApplication::clipboard()->setText(QStringLiteral("vorher"));
    ui().actionEditCopy->trigger();
    // Compares just the end of the line, from the tab before the bytes; what the row holds in
    // front of it is left open.
    EXPECT_TRUE(QApplication::clipboard()->text().endsWith(QLatin1String("\t0a ff \t\n")))
        << QApplication::clipboard()->text().toStdString();

    // The variable tree takes Copy when it has the focus.
    QApplication::clipboard()->setText(QStringLiteral("vorher"));
    focusVariableTree(true);
    ui().actionEditCopy->trigger();
    // The table still holds the row, so its absence from the clipboard shows that the tree's focus
    // kept the action away from the table.
    EXPECT_FALSE(QApplication::clipboard()->text().contains(QLatin1String("0a ff")));
}

// Checks program and designer actions against the same expected positions, since each pair has to
// move the blocks alike. The blocks are three of one type, so right and bottom edges line up
// exactly when left and top edges do.
TEST_F(StudioActionsTest, ArrangeActionsMoveTheSelectedBlocksOfTheCurrentPage)
{
    Studio_Main_Pages_Ui* area = studio->pageArea();
    area->addProgramPage("Seite");
    FB_Page* page = area->currentProgramPage();
    ASSERT_TRUE(page);
    // No two blocks share a column or a row, so each alignment has something to move. By x the
    // third block lies between the others, by y the second does, which matters for the even
    // spacing.
    const std::vector<QPoint> start{{40, 40}, {200, 120}, {96, 304}};
    QList<FB_Base*> blocks;
    for (const QPoint& at : start)
        blocks.append(page->createNewBlock(FB_Type_Id::AND, float(at.x()), float(at.y())));
    const int w = blocks[0]->width();
    const int h = blocks[0]->height();
    // Half the page minus half a block, in whole pixels. The first block's size serves for all
    // three because they are of one type.
    const QPoint centreH(page->width() / 2 - w / 2, 0);
    const QPoint centreV(0, page->height() / 2 - h / 2);

    using U = Main_Window_Studio_UI;
    // Turns a pointer to an action into a function that triggers it, so the table can mix actions
    // with direct calls of handlers.
    const auto action = [this](QAction* U::*member) { return [this, member] { (ui().*member)->trigger(); }; };
    // The second block is the current one. Positions of the three blocks afterwards.
    const std::vector<QPoint> left{{200, 40}, {200, 120}, {200, 304}};
    // The current block is the second at (200, 120): aligning left takes its x of 200, aligning
    // top its y of 120, while the other coordinate stays.
    const std::vector<QPoint> top{{40, 120}, {200, 120}, {96, 120}};
    // The outer blocks keep x 40 and 200 and the middle one goes halfway, (40 + 200) / 2 = 120. By
    // x that is the third block. All take the leftmost block's y of 40.
    const std::vector<QPoint> acrossFromTheLeftmost{{40, 40}, {200, 40}, {120, 40}};
    // The same downwards: y 40 and 304 stay, and the second block goes to (40 + 304) / 2 = 172.
    // All take the topmost block's x of 40.
    const std::vector<QPoint> downFromTheTopmost{{40, 40}, {40, 172}, {40, 304}};
    const std::vector<QPoint> centredH{{centreH.x(), 40}, {centreH.x(), 120}, {centreH.x(), 304}};
    const std::vector<QPoint> centredV{{40, centreV.y()}, {200, centreV.y()}, {96, centreV.y()}};
    const struct {
        const char* name;
        std::function<void()> act;
        std::vector<QPoint> expected;
    } rows[] = {
        {"program_left", action(&U::actionProgramLeft), left},
        {"designer_left", action(&U::actionDesignerLeft), left},
        {"program_top", action(&U::actionProgramTop), top},
        {"designer_top", action(&U::actionDesignerTop), top},
        // Blocks of one type: the same edges as left and top.
        {"program_right", action(&U::actionProgramRight), left},
        {"designer_right", action(&U::actionDesignerRight), left},
        {"program_bottom", action(&U::actionProgramBottom), top},
        {"designer_bottom", action(&U::actionDesignerBottom), top},
        {"program_raster_h", action(&U::actionProgramRasterH), acrossFromTheLeftmost},
        {"designer_raster_h", action(&U::actionDesignerRasterH), acrossFromTheLeftmost},
        {"program_raster_v", action(&U::actionProgramRasterV), downFromTheTopmost},
        {"designer_raster_v", action(&U::actionDesignerRasterV), downFromTheTopmost},
        // The program side has no centring buttons; its handlers serve all the same.
        {"program_center_h", [this] { studio->onProgramCenterHTriggered(); }, centredH},
        {"designer_center_h", action(&U::actionDesignerCenterH), centredH},
        {"program_center_v", [this] { studio->onProgramCenterVTriggered(); }, centredV},
        {"designer_center_v", action(&U::actionDesignerCenterV), centredV},
        // Sizes are for visualization pages only.
        {"same_size", action(&U::actionDesignerSameSize), start},
        {"same_width", action(&U::actionDesignerSameWidht), start},
        {"same_height", action(&U::actionDesignerSameHeight), start},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from the same positions and selection, so rows do not build on one
        // another and can be reordered.
        page->onProcessClearSelection(nullptr);
        for (std::size_t i = 0; i < start.size(); ++i) {
            blocks[int(i)]->moveTo(float(start[i].x()), float(start[i].y()));
            blocks[int(i)]->setSelected(true);
        }
        // Set after the selection, so that the reference block is the second one whatever
        // selecting the blocks did to it.
        page->currentBlock = blocks[1];
        // Comes after the blocks are put back, as moving them may itself mark the page as changed.
        page->setModified(false);
        row.act();
        std::vector<QPoint> stored;
        // Reads the coordinates from the block's control data, not the widget's position, because
        // the data is what has to follow the move.
        for (const FB_Base* block : blocks)
            stored.emplace_back(int(block->control().x), int(block->control().y));
        EXPECT_EQ(stored, row.expected);
        // What moved is saved with the project.
        EXPECT_EQ(page->isModified(), row.expected != start);
    }
}

TEST_F(StudioActionsTest, GridActionsStoreTheSettingsAndRepaint)
{
    // The rows count on both grids being on at the start; the first one then switches the program
    // grid off and leaves the designer grid at 1.
    ASSERT_TRUE(ui().actionEditGridOnOff->isChecked());
    RecordingPageHost::addTo(studio->pageArea(), 0, "Seite");
    // Each row starts where the row before left.
    struct Row {
        const char* name;
        QAction* Main_Window_Studio_UI::*action;
        unsigned programGrid;
        unsigned designerGrid;
    };
    // The common switch does not flip each grid on its own: from program 0 and designer 1 it leads
    // to 0 and 0, then to 1 and 1. The order of the rows is part of the test.
    const Row rows[] = {
        {"program_grid_off", &Main_Window_Studio_UI::actionProgramShowGrid, 0, 1},
        {"both_off", &Main_Window_Studio_UI::actionEditGridOnOff, 0, 0},
        {"both_on", &Main_Window_Studio_UI::actionEditGridOnOff, 1, 1},
        {"designer_grid_off", &Main_Window_Studio_UI::actionDesignerShowGrid, 1, 0},
        {"designer_grid_on", &Main_Window_Studio_UI::actionDesignerShowGrid, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        takeCalls();
        (ui().*row.action)->trigger();
        EXPECT_EQ(settings->programGrid, row.programGrid);
        EXPECT_EQ(settings->designerGrid, row.designerGrid);
        EXPECT_EQ(ui().actionProgramShowGrid->isChecked(), row.programGrid != 0);
        EXPECT_EQ(ui().actionDesignerShowGrid->isChecked(), row.designerGrid != 0);
        // Exactly one repaint per action, even when the common switch changes both grids.
        EXPECT_EQ(takeCalls(), QStringList{"RecordingPage::updatePage()"});
        // A newly built settings object is read beside the one in use, so the values must have
        // been saved and not merely set in memory.
        const Main_Settings stored;
        EXPECT_EQ(stored.programGrid, row.programGrid);
        EXPECT_EQ(stored.designerGrid, row.designerGrid);
    }
}

// Each of the three checks has to report its clean result in a message of its own wording, without
// opening the search view.
TEST_F(StudioActionsTest, ChecksWithoutFindingsTellTheUser)
{
    // A block and two register entries that pass every check.
    DB_Project_File& file = *currentProject();
    file.addressDatabase().createSubGroup(1, 2, 3);
    studio->variableWindow()->fillTree(false);
    studio->pageArea()->addProgramPage("Prüfung");
    FB_Base* block = blockOnPage();
    block->control().outputs[0].variable = *file.addressDatabase().findSubGroup(1, 2, 3);
    DB_Setup_Modbus_SL::REGISTER entry;
    entry.registerAddress = 7;
    entry.variable = *file.addressDatabase().findSubGroup(1, 2, 3);
    // The same entry is added twice, with register 7 both times. The check looks at the links, so
    // two entries with one register address do not count as a finding.
    file.modbusSlave().registers.add(entry);
    file.modbusSlave().registers.add(entry);

    struct Row {
        const char* name;
        // A function instead of a pointer to an action, because the last check is started by
        // calling its handler.
        std::function<void()> act;
        const char* message;
    };
    const Row rows[] = {
        {"valid_addresses", [this] { ui().actionProgramCheckValidAddress->trigger(); },
         "Keine Elemente mit ungültigen Verknüpfungen vorhanden!"},
        {"multiple_outputs_tell_the_user_themselves", [this] { ui().actionProgramCheckMultipleUsedOutputs->trigger(); },
         "Keine Funktionsbausteine mit doppelter Ausgangsverknüpfung gefunden."},
        // No action of the studio runs it; the Modbus slave setup does.
        {"modbus_slave_registers", [this] { studio->onModbusSlaveCheckRegAddressAssignmentTriggered(); },
         "Keine Register mit ungültigen Verknüpfungen vorhanden!"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DialogScript script;
        script.button(QMessageBox::Ok);
        row.act();
        // No rows and one message belong together: the empty list alone would not show that the
        // check ran at all.
        EXPECT_EQ(resultRows(), QStringList{});
        EXPECT_FALSE(ui().diagnosticsDock->isVisible()); // the search view stays closed
        ASSERT_EQ(script.requests().size(), 1u);
        EXPECT_EQ(script.requests()[0].text, QString::fromUtf8(row.message));
        EXPECT_EQ(script.requests()[0].title, Main_Window_Base::programTitle());
        EXPECT_EQ(script.requests()[0].buttons, QMessageBox::Ok);
    }
}

TEST_F(StudioActionsTest, AboutShowsTitleAndVersion)
{
    DialogScript script;
    script.button(QMessageBox::Ok);
    ui().actionShowAbout->trigger();
    ASSERT_EQ(script.requests().size(), 1u);
    const QString title = Main_Window_Base::programTitle();
    EXPECT_EQ(script.requests()[0].kind, Dialog_Seam::Kind::Information);
    EXPECT_EQ(script.requests()[0].title, title);
    // The version is written out in the expected text, so raising it in the program means changing
    // it here too.
    EXPECT_EQ(script.requests()[0].text, "<h3>" + title + "</h3>\n<b>Version:\t1.278</b><br>");
    EXPECT_EQ(script.requests()[0].parent, studio.get());
}

TEST_F(StudioActionsTest, LanguageSwitchStoresTheChoiceAndAsksForARestart)
{
    struct Row {
        const char* name;
        QAction* Main_Window_Studio_UI::*action;
        const char* language;
        bool deChecked;
    };
    // The rows build on each other. Choosing English a second time matters because triggering a
    // checked action could switch it off; it has to stay checked, with German unchecked.
    const Row rows[] = {
        {"german_while_english_checked", &Main_Window_Studio_UI::actionLanguageDe, "de", true},
        {"english", &Main_Window_Studio_UI::actionLanguageEn, "en", false},
        {"english_again", &Main_Window_Studio_UI::actionLanguageEn, "en", false},
        {"back_to_german", &Main_Window_Studio_UI::actionLanguageDe, "de", true},
    };
    // Puts settings and check marks on English first, so the row that chooses German makes a real
    // change.
    settings->language = QStringLiteral("en");
    ui().actionLanguageEn->setChecked(true);
    ui().actionLanguageDe->setChecked(false);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DialogScript script;
        script.button(QMessageBox::Ok);
        (ui().*row.action)->trigger();
        EXPECT_EQ(settings->language, row.language);
        // Read through a new settings object to show that the choice was saved, which it must be
        // to take effect after the restart.
        EXPECT_EQ(Main_Settings().language, row.language);
        EXPECT_EQ(ui().actionLanguageDe->isChecked(), row.deChecked);
        EXPECT_EQ(ui().actionLanguageEn->isChecked(), !row.deChecked);
        ASSERT_EQ(script.requests().size(), 1u);
        EXPECT_EQ(script.requests()[0].text, QString::fromUtf8("Anwendung muss neu gestartet werden damit Änderungen "
                                                               "wirksam werden.\nApplication must be restarted for "
                                                               "changes to take effect"));
    }
}

TEST_F(StudioActionsTest, PortLabelMenuShowsTheModeAndSetsTheChosenOne)
{
    // The modes are the positions in the menu, 0 to 2, so 2 is "Langnamen" and the third entry
    // carries the check mark.
    ASSERT_EQ(studio->pageArea()->portLabelMode(), 2);
    QStringList texts;
    QList<bool> checks;
    DialogScript script;
    // Runs while the menu is open and notes its texts and check marks in the variables above. They
    // are captured by reference and compared once trigger() has returned.
    script.step([&](const Dialog_Seam::Request& r) {
        texts = DialogScript::menuTexts(r.menu);
        for (QAction* action : r.menu->actions())
            checks << action->isChecked();
        return Dialog_Seam::Answer(); // closed without a choice
    });
    // The answers are used up in order, one per opening: the first closes the menu, the second
    // picks mode 1, the third mode 0.
    script.menuEntry("Kurzname + Werte").menuEntry("Kurzname + Kommentar");

    ui().actionProgramShowDebug->trigger();
    EXPECT_EQ(texts, (QStringList{"Kurzname + Kommentar", "Kurzname + Werte", "Langnamen"}));
    EXPECT_EQ(checks, (QList<bool>{false, false, true}));
    // Closing the menu without a choice has to leave the mode as it was.
    EXPECT_EQ(studio->pageArea()->portLabelMode(), 2);
    ui().actionProgramShowDebug->trigger();
    EXPECT_EQ(studio->pageArea()->portLabelMode(), 1);
    ui().actionProgramShowDebug->trigger();
    EXPECT_EQ(studio->pageArea()->portLabelMode(), 0);
}

TEST_F(StudioActionsTest, EnglishTextsWhereATranslationExists)
{
    // The old window goes before the language changes, and a new one is built so that its texts
    // are set up in English.
    studio.reset();
    settings->language = QStringLiteral("en");
    createStudio();

    QStringList texts;
    DialogScript script;
    script.step([&](const Dialog_Seam::Request& r) {
        texts = DialogScript::menuTexts(r.menu);
        return Dialog_Seam::Answer();
    });
    // One answer for each message below. The menu was request 0, so the messages are found at 1, 2
    // and 3.
    script.button(QMessageBox::Ok).button(QMessageBox::Ok).button(QMessageBox::Ok);
    ui().actionProgramShowDebug->trigger();
    EXPECT_EQ(texts, (QStringList{"Short name + comment", "Short name + values", "Long names"}));
    studio->onProgramCheckValidAddressTriggered();
    EXPECT_EQ(script.requests().at(1).text, "There are no elements with invalid links!");
    studio->onModbusSlaveCheckRegAddressAssignmentTriggered();
    EXPECT_EQ(script.requests().at(2).text, "There are no registers with invalid links!");
    ui().actionHelpBrowser->trigger();
    // The fixture installs no index.html in help_en, so the start page is missing here and the
    // text names the path that was tried.
    EXPECT_EQ(script.requests().at(3).text, "No help page is installed for this place.\n\n" + helpPage("help_en/index.html"));
}

TEST_F(StudioActionsTest, DialogsMarkTheProjectOrRestartTheAutosave)
{
    // Set before the project is opened, since the running time starts from this value: 2 minutes,
    // or 120 seconds.
    settings->autosaveMinutes = 2;
    openInStudio(); // the autosave runs every two minutes from here
    DialogScript script;
    // Ends a dialog as accepted without touching its content, which is enough to test what follows
    // from its result.
    const auto accept = [](QDialog*) { return int(QDialog::Accepted); };

    // Images: the project counts as changed whatever the dialog's result.
    studio->setModified(false);
    script.cancel();
    ui().actionEditRessourceImages->trigger();
    EXPECT_EQ(script.requests().back().dialog, studioDialog<Widget_Dev_Select_Images_Dlg>());
    EXPECT_TRUE(studio->isModified());

    // The mail server dialog goes by its result, unlike the images: cancelled, the project stays
    // unchanged; accepted, it counts as changed.
    studio->setModified(false);
    script.cancel();
    ui().actionEditMailserver->trigger();
    EXPECT_FALSE(studio->isModified());
    script.run(accept);
    ui().actionEditMailserver->trigger();
    EXPECT_TRUE(studio->isModified());

    // Settings: cancelled, the autosave runs on as it was; accepted, it
    // starts over with the minutes set.
    settings->autosaveMinutes = 5;
    script.cancel();
    ui().actionExtrasSettingsDev->trigger();
    // Still 120 although the setting now says 5 minutes: a cancelled dialog must not restart the
    // countdown.
    EXPECT_EQ(secondsToAutosave(), 120);
    // Lets 30 seconds pass so that the countdown is at 90 and no longer at a full period. The 300
    // afterwards, 5 times 60, can then come only from a restart with the new minutes.
    for (int second = 0; second < 30; ++second)
        studio->onAutosaveTick();
    script.run(accept);
    ui().actionExtrasSettingsDev->trigger();
    EXPECT_EQ(secondsToAutosave(), 300);
}

// Follows one line of an ESF file into the project: the address selects the tree item, "Flur"
// becomes its comment and the first part of the path, "Licht", the name of main group 1.
TEST_F(StudioActionsTest, EsfImportFillsTheVariableWindowAndMarksTheProject)
{
    openInStudio();
    studio->setModified(false);
    const QString file = path("haus.esf");
    {
        // The inner block closes the file at its end, so the line is written out before the import
        // reads it.
        QFile esf(file);
        ASSERT_TRUE(esf.open(QIODevice::WriteOnly));
        esf.write("Licht.EG.1/2/3\tFlur\tEIS 1 'Switching' (1 Bit)\tLow\n");
    }
    DialogScript script;
    // Two answers in order: the file's path first, then a function that presses the start button
    // in the import dialog and passes on the dialog's own result.
    script.text(file).run([](QDialog* dialog) {
        dialog->findChild<QPushButton*>("pushButton_Start")->click();
        return dialog->result();
    });
    ui().actionEditODBCImport->trigger();

    const QTreeWidgetItem* row = studio->variableWindow()->findItem(1, 2, 3);
    // Stops here if the import made no such item, because the next line reads through the pointer.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(Address_Main_Window::Column_Comment), "Flur");
    EXPECT_EQ(project().addressDatabase().findMainGroup(1)->name(), "Licht");
    // Both marks are needed: the one on the variable window makes the variables go to the
    // controller at the next switching on, the other belongs to the project as a whole.
    EXPECT_TRUE(studio->variableWindow()->isModified());
    EXPECT_TRUE(studio->isModified());
}

TEST_F(StudioActionsTest, WorkplacesToolBarsZoomAndPanelsFollowTheirActions)
{
    RecordingPageHost::addTo(studio->pageArea(), 0, "Heizung");
    struct Row {
        const char* name;
        std::function<void()> act;
        QStringList calls;
    };
    const Row rows[] = {
        {"zoom_plus", [&] { ui().actionZoomPlus->trigger(); }, {"RecordingPage::onZoomPlus()"}},
        {"zoom_minus", [&] { ui().actionZoomMinus->trigger(); }, {"RecordingPage::onZoomMinus()"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        takeCalls();
        row.act();
        EXPECT_EQ(takeCalls(), row.calls);
    }

    const struct {
        int index;
        int workplace;
    } workplaces[] = {{1, 1}, {-1, 1}, {2, 2}, {0, 0}};
    // The index -1 comes right after 1 and expects 1 again: an index without a workplace leaves
    // the shown one in place. At the start of the loop that could not be told from a switch.
    for (const auto& row : workplaces) {
        studio->onShowWorkplaceTriggered(row.index);
        EXPECT_EQ(shownWorkplace(), row.workplace) << row.index;
    }
    ui().actionShowServiceSetup->trigger();
    EXPECT_EQ(shownWorkplace(), 1);
    ui().actionShowPages->trigger();
    EXPECT_EQ(shownWorkplace(), 2);
    ui().actionShowWelcome->trigger();
    EXPECT_EQ(shownWorkplace(), 0);

    studio->setWorkplace(2);
    studio->onShowDevVisuTriggered();
    // isHidden() asks for the tool bar's own state, whereas isVisible() would also depend on the
    // windows around it. The two tool bars have to change places in both directions.
    EXPECT_TRUE(ui().toolBarProgram->isHidden());
    EXPECT_FALSE(ui().toolBarDesigner->isHidden());
    studio->onShowDevFBTriggered();
    EXPECT_FALSE(ui().toolBarProgram->isHidden());
    EXPECT_TRUE(ui().toolBarDesigner->isHidden());
}

} // namespace
