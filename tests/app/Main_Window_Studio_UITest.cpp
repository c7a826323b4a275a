// The studio's vocabulary of commands: every action connected, translated and
// drawn, with a key of its own, the menus and tool bars in order, the
// recent-project entries, the two enable groups and the English texts. What
// each command does is tested through its action where it is handled.
#include "StudioWindowHarness.h"

#include "Main_Window_Base.h"
#include "MenuMnemonics.h"
#include "StudioResources.h"
#include "Studio_Main_Pages_Ui.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QToolBar>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <vector>

namespace {

// The studio's own actions: every command of its menus and tool bars, and
// those reached by their keys or the workplace switch alone.
QList<QAction*> studioActions(Main_Window_Studio& studio)
{
    QList<QAction*> actions;
    // Searching direct children only leaves out actions that sit deeper in the object tree, such
    // as the toggle action Qt gives each tool bar. The name prefix then drops direct children
    // named otherwise or not at all, so a new command is covered by the tests below only if its
    // object name starts with "action".
    for (QAction* action : studio.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (action->objectName().startsWith(QLatin1String("action")))
            actions << action;
    }
    return actions;
}

// Brings images of different storage formats to one layout, so that equal pixels give equal bytes.
// With 32 bits per pixel the scan lines need no padding, and a hash over the whole buffer covers
// pixel data alone.
QImage normalized(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The entries of a menu or tool bar: action object names, "-" for a
// separator, ">" + title for a sub-menu.
QStringList entries(const QList<QAction*>& actions)
{
    QStringList list;
    // The separator test comes first and the sub-menu test second; what remains is listed by
    // object name. An action without a name therefore shows up as an empty string, which is how a
    // recent-project entry appears in the expected list of the Datei menu.
    for (QAction* action : actions) {
        if (action->isSeparator())
            list << "-";
        else if (action->menu())
            list << ">" + MenuMnemonics::plainText(action->menu()->title());
        else
            list << action->objectName();
    }
    return list;
}

// Compares titles without their mnemonic marker, so "Steuerung" finds the menu titled
// "&Steuerung". The title has to be in the language the studio was created with. The result is
// null when nothing matches, so callers assert on it before using the menu.
QMenu* menuTitled(Main_Window_Studio* studio, const QString& title)
{
    for (QAction* entry : studio->menuBar()->actions()) {
        if (entry->menu() && MenuMnemonics::plainText(entry->menu()->title()) == title)
            return entry->menu();
    }
    return nullptr;
}

} // namespace

using StudioActionsTest = StudioWindowHarness;

// Walks over every action once and collects names and keys on the way, so a duplicate is reported
// at the second action that has it. The ASSERT checks inside the loop end the whole test, while
// the EXPECT checks let it go on to the next action.
TEST_F(StudioActionsTest, EveryActionIsConnectedTranslatedDrawnAndHasAKeyOfItsOwn)
{
    createStudio();
    initStudioResources();
    // The translator is loaded but not installed in the application. The studio keeps its German
    // texts, and the catalogue is asked directly for each of them.
    QTranslator english;
    ASSERT_TRUE(english.load("en.qm", ":/translations/"));
    const QList<QAction*> actions = studioActions(*studio);
    // Without this check an empty list would let the loop below pass without testing anything.
    ASSERT_FALSE(actions.isEmpty());
    QSet<QString> names;
    // Maps each key to the action that holds it, so that a clash can name both actions.
    QHash<QKeySequence, QString> keys;
    for (QAction* action : actions) {
        SCOPED_TRACE(action->objectName().toStdString());
        EXPECT_FALSE(names.contains(action->objectName())) << "two actions of one name";
        names.insert(action->objectName());
        EXPECT_TRUE(action->statusTip().isEmpty());

        // The German text is one the English catalogue translates (the
        // program's name follows "Über").
        QString source = MenuMnemonics::plainText(action->text());
        // For the about entry this leaves "Über", the text the catalogue holds, since the
        // program's title is added at run time. Texts without the title pass through unchanged.
        source.remove(QLatin1Char(' ') + Main_Window_Base::programTitle());
        ASSERT_FALSE(source.isEmpty());
        // translate() gives back an empty string when the catalogue has no entry for this context
        // and source text. A text that reads the same in English therefore needs an entry of its
        // own as well.
        EXPECT_FALSE(english.translate("Main_Window_Studio_UI", source.toUtf8().constData()).isEmpty())
            << source.toStdString();

        // An icon, where there is one, is a drawn picture of the resources.
        if (!action->icon().isNull()) {
            // Rendering the icon shows that its picture can be loaded; an icon object can be
            // non-null although its file yields no pixels.
            const QImage drawn = action->icon().pixmap(QSize(48, 48)).toImage();
            ASSERT_FALSE(drawn.isNull());
            EXPECT_TRUE(drawn.hasAlphaChannel());
        }
        // A tool bar button shows its icon, never its text.
        for (QWidget* shownOn : action->associatedWidgets()) {
            // An action is also associated with the menus that hold it. The cast skips those, so a
            // command that appears only in menus may go without an icon.
            if (qobject_cast<QToolBar*>(shownOn)) {
                EXPECT_FALSE(action->icon().isNull()) << "on " << shownOn->objectName().toStdString();
            }
        }

        // Actions without a key are left out, as their empty sequences would all count as the same
        // key.
        if (!action->shortcut().isEmpty()) {
            EXPECT_FALSE(keys.contains(action->shortcut()))
                << "key " << action->shortcut().toString().toStdString() << " also on "
                << keys.value(action->shortcut()).toStdString();
            keys.insert(action->shortcut(), action->objectName());
        }

        // Triggering it reaches the studio window: the connection exists
        // exactly when it can be taken away.
        EXPECT_TRUE(QObject::disconnect(action, &QAction::triggered, studio.get(), nullptr));
    }
}

TEST_F(StudioActionsTest, FunctionKeysAreThePlainKeys)
{
    createStudio();
    // toString() uses the portable text form by default, so the comparison does not depend on the
    // platform's or the language's way of writing keys.
    EXPECT_EQ(ui().actionControlPlay->shortcut().toString(), "F5");
    EXPECT_EQ(ui().actionControlConnect->shortcut().toString(), "F11");
    EXPECT_EQ(ui().actionControlSavePersistentProject->shortcut().toString(), "F12");
    // Quit has a key on some platforms only.
    for (QAction* a : {ui().actionFileOpen, ui().actionFileNew, ui().actionFileSave,
                       ui().actionEditUndo, ui().actionEditCopy, ui().actionEditCut, ui().actionEditPaste,
                       ui().actionEditDelete, ui().actionEditSearch, ui().actionEditSelectAll,
                       ui().actionHelpContext})
        EXPECT_FALSE(a->shortcut().isEmpty()) << a->objectName().toStdString();
}

// An action without a tool tip reports one that Qt derives from its text, with the mnemonic marker
// stripped. That is why "Öffnen" is expected without an "&", while the explicit tips are compared
// in full, including the tab before the key.
TEST_F(StudioActionsTest, OnlyZoomAndPlayHaveToolTipsOfTheirOwn)
{
    createStudio();
    EXPECT_EQ(ui().actionZoomPlus->toolTip(), "Zoom\t(Strg + Mausrad)");
    EXPECT_EQ(ui().actionZoomMinus->toolTip(), "Zoom\t(Strg + Mausrad)");
    EXPECT_EQ(ui().actionControlPlay->toolTip(), "Zwischen Bearbeitungsmodus und Bedienmodus umschalten\tF5");
    // Without a tool tip of its own an action shows its text.
    EXPECT_EQ(ui().actionFileOpen->toolTip(), "Öffnen");
    EXPECT_EQ(ui().actionProgramLeft->toolTip(), "Links ausrichten");
}

TEST_F(StudioActionsTest, MenusHoldTheirEntriesInOrder)
{
    // One empty path gives exactly one recent-project action, which has no object name. It
    // accounts for the "" that ends the expected Datei list.
    settings->recentProjects = QStringList{QString()};
    createStudio();
    // The lambda is called on the spot, which lets the collected list be const.
    const QStringList titles = [this] {
        QStringList list;
        for (QAction* entry : studio->menuBar()->actions())
            list << MenuMnemonics::plainText(entry->text());
        return list;
    }();
    EXPECT_EQ(titles, (QStringList{"Datei", "Bearbeiten", "Steuerung", "Extras", "Hilfe"}));

    // The title is compared without its mnemonic; the entries use the notation of entries(), so
    // "-" stands for a separator and ">Sprache" for a sub-menu.
    struct MenuCase {
        const char* title;
        QStringList entries;
    };
    // The names repeat the object names letter for letter, unusual spellings included, and have to
    // change together with them. The two neighbouring "-" in Steuerung are two separate separator
    // actions: a menu may draw them as one, but actions() returns both.
    const MenuCase cases[] = {
        {"Datei",
         {"actionFileOpen", "actionFileNew", "actionFileSave", "actionFileSaveAs", "actionFileClose",
          "actionFileQuit", "-", ""}},
        {"Bearbeiten",
         {"actionEditUndo", "actionEditCopy", "actionEditPaste", "actionEditCut", "actionEditDelete", "-",
          "actionEditSelectAll", "actionEditGridOnOff", "-", "actionEditRessourceImages",
          "actionControlSelectConnection", "actionEditMailserver", "-", "actionEditODBCImport", "-",
          "actionProgramCheckValidAddress", "actionProgramCheckMultipleUsedOutputs"}},
        {"Steuerung",
         {"actionControlConnect", "-", "actionControlDownloadProject", "actionControlSavePersistentProject",
          "actionControlDownloadPersistentValues", "actionControlUploadPersistentValues",
          "actionControlSavePersistentValues", "-", "-", "actionControlRestart", "actionControlSWUpdate",
          "actionControlSytemClock", "actionControlPassword", "actionControlFactoryReset", "-",
          "actionControlInformation"}},
        {"Extras", {"actionExtrasSettingsDev", ">Sprache"}},
        {"Hilfe", {"actionHelpContext", "actionHelpBrowser", "actionShowAbout"}},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.title);
        QMenu* menu = menuTitled(studio.get(), c.title);
        // Stops here when the menu is missing, because the next line dereferences it.
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(entries(menu->actions()), c.entries);
    }
    // Compares pointers, not texts: the member must be the very menu that hangs in the bar, since
    // code that adds to it through the member would otherwise change a menu nobody sees.
    EXPECT_EQ(ui().menuExtras, menuTitled(studio.get(), "Extras"));
    ASSERT_NE(ui().menuLanguage, nullptr);
    EXPECT_EQ(MenuMnemonics::plainText(ui().menuLanguage->title()), "Sprache");
    EXPECT_EQ(entries(ui().menuLanguage->actions()), (QStringList{"actionLanguageDe", "actionLanguageEn"}));
}

// associatedWidgets() lists whatever widget an action was added to, the main window included.
// Adding one of these actions to the window with addAction() would therefore fail this test just
// as a menu entry would.
TEST_F(StudioActionsTest, ActionsThatNoMenuOrToolBarHolds)
{
    createStudio();
    for (QAction* a : {ui().actionEditSearch, ui().actionShowWelcome, ui().actionShowServiceSetup,
                       ui().actionShowPages}) {
        SCOPED_TRACE(a->objectName().toStdString());
        EXPECT_TRUE(a->associatedWidgets().isEmpty());
    }
}

TEST_F(StudioActionsTest, ToolBarsInOrderWithTheirContents)
{
    createStudio();
    struct BarCase {
        const char* name;
        QString title;
        QStringList entries;
    };
    // The order of the cases is the order in which the bars are expected among the window's
    // children. Separators at the start of a bar count too, as in toolBarDesigner, whose list
    // begins with "-".
    const std::vector<BarCase> cases = {
        {"toolBar_file", "Projekt", {"actionFileNew", "actionFileOpen", "actionFileSave"}},
        {"toolBarControl",
         "Steuerung",
         {"actionControlSelectConnection", "actionControlConnect", "actionControlSavePersistentProject", "-",
          "actionControlPlay"}},
        {"toolBarProgram",
         "Funktionsbaustein",
         {"actionProgramShowDebug", "-", "actionProgramRasterH", "actionProgramRasterV", "-", "actionProgramTop",
          "actionProgramBottom", "actionProgramLeft", "actionProgramRight", "-", "actionProgramShowGrid"}},
        {"toolBarDesigner",
         "Designer",
         {"-", "actionDesignerRasterH", "actionDesignerRasterV", "-", "actionDesignerLeft", "actionDesignerRight",
          "actionDesignerTop", "actionDesignerBottom", "-", "actionDesignerSameSize", "actionDesignerSameHeight",
          "actionDesignerSameWidht", "-", "actionDesignerCenterH", "actionDesignerCenterV", "-",
          "actionDesignerShowGrid"}},
        {"toolBarZoom", "Zoom", {"actionZoomPlus", "actionZoomMinus"}},
    };
    // findChildren() follows the window's child list, not the positions on screen. Creating the
    // bars in another order changes the indexes used below, even if the layout looks the same.
    const QList<QToolBar*> bars = studio->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly);
    // Has to stop the test on a mismatch: the loop and the checks after it index into bars by
    // position and would run past the end of a shorter list.
    ASSERT_EQ(bars.size(), int(cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        QToolBar* bar = bars.at(int(i));
        EXPECT_EQ(bar->objectName(), cases[i].name);
        EXPECT_EQ(bar->windowTitle(), cases[i].title);
        EXPECT_EQ(studio->toolBarArea(bar), Qt::TopToolBarArea);
        EXPECT_EQ(entries(bar->actions()), cases[i].entries);
        EXPECT_TRUE(bar->isFloatable());
    }
    QToolBar* file = bars.at(0);
    // The file bar is pinned: it cannot be dragged and accepts the top area only. These two
    // properties are checked for this bar alone.
    EXPECT_FALSE(file->isMovable());
    EXPECT_EQ(file->allowedAreas(), Qt::TopToolBarArea);
    // isHidden() tells whether the bar itself was hidden. isVisible() would be false here merely
    // because the window has not been shown.
    EXPECT_FALSE(file->isHidden());
    // Ties each member to the bar at its position, so a member pointing to another bar is noticed
    // although the names and contents above are right.
    EXPECT_EQ(ui().toolBarControl, bars.at(1));
    EXPECT_EQ(ui().toolBarProgram, bars.at(2));
    EXPECT_EQ(ui().toolBarDesigner, bars.at(3));
    EXPECT_EQ(ui().toolBarZoom, bars.at(4));
}

TEST_F(StudioActionsTest, RecentEntriesFollowTheStoredList)
{
    struct Case {
        const char* name;
        QStringList stored;
        QStringList texts; //!< of the entries after the rule; Alt and the number open one
        QStringList shown; //!< texts of the visible ones
    };
    // The texts carry the file name alone, so "/data/anlagen/Haus.zpro" becomes "Projekt &1:
    // Haus.zpro". A list holding one empty path still makes an action, "Projekt &1: ", but a
    // hidden one; an empty list makes none, and the separator is then the last thing in the menu.
    const Case cases[] = {
        {"three_projects",
         {"/data/anlagen/Haus.zpro", "/data/anlagen/Halle.zpro", "/data/Schule.zpro"},
         {"Projekt &1: Haus.zpro", "Projekt &2: Halle.zpro", "Projekt &3: Schule.zpro"},
         {"Projekt &1: Haus.zpro", "Projekt &2: Halle.zpro", "Projekt &3: Schule.zpro"}},
        {"first_start_one_empty_entry_is_hidden", {QString()}, {"Projekt &1: "}, {}},
        {"empty_list_menu_ends_with_rule", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a window of its own: the stored list is set after starting over and
        // before createStudio(), because the number of entries is settled when the studio is
        // built.
        startOver();
        settings->recentProjects = c.stored;
        createStudio();
        QMenu* file = menuTitled(studio.get(), "Datei");
        ASSERT_NE(file, nullptr);
        const QList<QAction*> all = file->actions();
        // The separator is looked for right behind Quit. With Quit at index 5 it sits at 6 and the
        // recent entries start at 7. If Quit were not in the menu, indexOf() would give -1 and the
        // check below would look at the first entry, which is no separator.
        const int rule = all.indexOf(ui().actionFileQuit) + 1;
        ASSERT_TRUE(all.at(rule)->isSeparator());
        const QList<QAction*> recent = all.mid(rule + 1);
        // Same actions in the same order: the list the window keeps and the tail of the menu must
        // not drift apart, as later updates go through the kept list.
        EXPECT_EQ(recent, ui().recentFileActions);
        QStringList texts;
        QStringList shown;
        for (int i = 0; i < recent.size(); ++i) {
            texts << recent.at(i)->text();
            // For an action this is its own visibility flag, so the result is right without the
            // menu ever being opened.
            if (recent.at(i)->isVisible())
                shown << recent.at(i)->text();
            // The full path travels in the action's data because the text shows the file name
            // only; two projects of one name in different folders stay apart this way.
            EXPECT_EQ(recent.at(i)->data().toString(), c.stored.at(i));
        }
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(shown, c.shown);
        // Every entry of the menu, the recent ones included, reaches the
        // recent-project handler, which opens what the entry carries.
        EXPECT_TRUE(QObject::disconnect(file, &QMenu::triggered, studio.get(),
                                        &Main_Window_Studio::onFileRecentTriggered));
    }
}

// The number of actions is fixed by the list at construction. Here it held one project, so after a
// second is added and the entries are refreshed there is still a single action, now showing the
// newest project and carrying its path.
TEST_F(StudioActionsTest, RecentEntriesAreMadeOnceAtStart)
{
    settings->recentProjects = QStringList{"/a/Eins.zpro"};
    createStudio();
    settings->addRecentFile("/b/Zwei.zpro");
    // Refreshing rewrites text and data of the existing actions; the text alone would leave the
    // entry opening the old path.
    ui().updateRecentFileActions();
    // Guards the at(0) calls below as well as checking that no second action was made.
    ASSERT_EQ(ui().recentFileActions.size(), 1);
    EXPECT_EQ(ui().recentFileActions.at(0)->text(), "Projekt &1: Zwei.zpro") << "Alt+1 opens it";
    EXPECT_EQ(ui().recentFileActions.at(0)->data().toString(), "/b/Zwei.zpro");
}

// Alt plus a letter opens each menu and picks each entry, in either
// language: every title of the bar and every entry of a menu has a letter no
// other one of its bar or menu has.
TEST_F(StudioActionsTest, MenusAndTheirEntriesHaveLettersOfTheirOwnInBothLanguages)
{
    for (const char* language : {"de", "en"}) {
        SCOPED_TRACE(language);
        settings->language = QString::fromLatin1(language);
        // The "&" in the first file name is there on purpose: unless it is escaped in the action's
        // text, it could be taken for a mnemonic or vanish from the display.
        settings->recentProjects = QStringList{"/p/Haus & Hof.zpro", "/p/Büro.zpro"};
        createStudio();
        // Checks one bar or one menu at a time, with a fresh set for each call, so the same letter
        // may serve in two different menus. Letters are compared in lower case, because Alt+S and
        // Alt+s are the same key to the user. Hidden entries are checked too.
        const auto expectUnique = [](const QList<QAction*>& actions, const QString& where) {
            QSet<QChar> letters;
            for (QAction* action : actions) {
                if (action->isSeparator())
                    continue;
                const QChar letter = MenuMnemonics::mnemonicOf(action->text());
                EXPECT_FALSE(letter.isNull()) << where.toStdString() << ": " << action->text().toStdString();
                EXPECT_FALSE(letters.contains(letter.toLower()))
                    << where.toStdString() << ": " << action->text().toStdString() << " shares its letter";
                letters.insert(letter.toLower());
            }
        };
        expectUnique(studio->menuBar()->actions(), QStringLiteral("menu bar"));
        QList<QMenu*> menus;
        for (QAction* entry : studio->menuBar()->actions())
            menus << entry->menu();
        // The loop above collects the menus of the bar only; the language menu is a sub-menu of
        // Extras and has to be added by hand.
        menus << ui().menuLanguage;
        for (QMenu* menu : menus) {
            // An entry of the bar without a menu put a null pointer into the list; it is caught
            // here before it is used.
            ASSERT_NE(menu, nullptr);
            expectUnique(menu->actions(), menu->title());
        }
        // The comparison with std::string matters: language is a const char*, and comparing it
        // with a literal directly would compare addresses instead of characters.
        EXPECT_EQ(MenuMnemonics::plainText(ui().recentFileActions.at(0)->text()),
                  QString::fromUtf8(language == std::string("de") ? "Projekt 1: Haus & Hof.zpro" : "Project 1: Haus & Hof.zpro"))
            << "the file's own \"&\" shown as it is";
        // From the second recent entry on, the digit is the mnemonic, so the file name's own
        // letters cannot clash with those of the other entries.
        EXPECT_EQ(MenuMnemonics::mnemonicOf(ui().recentFileActions.at(1)->text()), QLatin1Char('2'));
        // Takes the window down before the next round changes the language and creates another
        // one.
        studio.reset();
    }
}

TEST_F(StudioActionsTest, AltAndALetterOrF10OpenTheMenus)
{
    createStudio();
    studio->show();
    // Waits until the window is really on screen; keys sent earlier might not be handled like
    // those of a user.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(studio.get()));
    // Qt matches shortcuts and mnemonics against the active window, so the key presses below would
    // do nothing without this.
    QApplication::setActiveWindow(studio.get());
    QMenu* file = menuTitled(studio.get(), "Datei");
    QMenu* control = menuTitled(studio.get(), "Steuerung");
    ASSERT_TRUE(file && control);
    // Makes sure that S is the letter of this menu, so a changed mnemonic fails here with a clear
    // cause and not at the key press.
    ASSERT_EQ(control->title(), "&Steuerung");

    QTest::keyClick(studio.get(), Qt::Key_S, Qt::AltModifier);
    // Opening is waited for, not read at once, since it may need a turn of the event loop.
    EXPECT_TRUE(QTest::qWaitFor([control] { return control->isVisible(); })) << "Alt+S opens Steuerung";
    control->close();
    // The menu must be gone before the next key, because an open popup takes the keyboard and
    // would receive F10 itself.
    ASSERT_TRUE(QTest::qWaitFor([control] { return !control->isVisible(); }));

    QApplication::setActiveWindow(studio.get()); // the offscreen platform leaves it to the closed menu
    QTest::keyClick(studio.get(), Qt::Key_F10);
    EXPECT_TRUE(QTest::qWaitFor([file] { return file->isVisible(); })) << "F10 opens Datei";
    // Leaves no popup open when the test ends and the window is destroyed.
    file->close();
}

TEST_F(StudioActionsTest, EnableGroupsSwitchExactlyTheirActions)
{
    createStudio();
    // actionControlConnect belongs to this group and not to the online one: connecting needs an
    // open project, while a link cannot be its own precondition.
    const QSet<QAction*> project = {ui().actionFileSaveAs, ui().actionFileSave, ui().actionControlSelectConnection,
                                    ui().actionControlConnect, ui().actionEditCopy,
                                    ui().actionEditCut, ui().actionEditPaste, ui().actionEditDelete,
                                    ui().actionEditSearch, ui().actionEditSelectAll,
                                    ui().actionEditRessourceImages, ui().actionEditMailserver};
    const QSet<QAction*> online = {ui().actionControlSavePersistentProject, ui().actionControlDownloadProject,
                                   ui().actionControlDownloadPersistentValues,
                                   ui().actionControlUploadPersistentValues, ui().actionControlInformation,
                                   ui().actionControlRestart, ui().actionControlFactoryReset,
                                   ui().actionControlSWUpdate, ui().actionControlSytemClock,
                                   ui().actionControlPassword, ui().actionControlSavePersistentValues};
    // All actions are checked, not just the two groups, so a command switched along by mistake is
    // found as well. A new action that is in neither set is expected to stay enabled throughout.
    const QList<QAction*> all = studioActions(*studio);

    // The two sets share no action, so the order in which they are asked does not matter. With a
    // project open and no link, for example, actionFileSave is expected enabled,
    // actionControlRestart disabled and actionFileOpen enabled.
    auto expectEnabled = [&](bool projectOpen, bool linkUp) {
        for (QAction* a : all) {
            SCOPED_TRACE(a->objectName().toStdString());
            // Rückgängig needs something to undo as well, which nothing here gives it.
            const bool expected = a == ui().actionEditUndo ? false
                                  : project.contains(a)    ? projectOpen
                                  : online.contains(a)     ? linkUp
                                                           : true;
            EXPECT_EQ(a->isEnabled(), expected);
        }
        // The connect action shows the link by its check mark, apart from being enabled: with a
        // project open and the link down it is enabled but not checked.
        EXPECT_EQ(ui().actionControlConnect->isChecked(), linkUp);
    };
    {
        SCOPED_TRACE("after_construction");
        expectEnabled(false, false);
    }
    ui().setProjectActionsEnabled(true);
    {
        SCOPED_TRACE("project_open_link_down");
        expectEnabled(true, false);
    }
    ui().setOnlineActionsEnabled(true);
    {
        SCOPED_TRACE("project_open_link_up");
        expectEnabled(true, true);
    }
    // Closing takes both calls, as each one switches its own group; the last check shows that the
    // state after construction is reached again.
    ui().setProjectActionsEnabled(false);
    ui().setOnlineActionsEnabled(false);
    {
        SCOPED_TRACE("closed_again");
        expectEnabled(false, false);
    }
}

TEST_F(StudioActionsTest, CheckStatesFollowTheSettings)
{
    struct Case {
        const char* name;
        unsigned designerGrid;
        unsigned programGrid;
        QString language;
        bool gridOnOff;
        bool german;
        bool english;
    };
    // The common grid action is checked as soon as either grid is on, so 1/0 and 0/1 both give
    // true and only 0/0 gives false. The language has to match exactly: "DE" and an empty string
    // leave both language actions unchecked.
    const Case cases[] = {
        {"both_grids_off", 0, 0, "de", false, true, false},
        {"designer_grid_only", 1, 0, "en", true, false, true},
        {"program_grid_only", 0, 1, "de", true, true, false},
        {"capital_letters_are_no_language", 1, 1, "DE", true, false, false},
        {"empty_language", 1, 1, "", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        // The settings are written before createStudio(), so the check marks tested are those the
        // window sets while it is being built.
        settings->designerGrid = c.designerGrid;
        settings->programGrid = c.programGrid;
        settings->language = c.language;
        createStudio();
        EXPECT_EQ(ui().actionEditGridOnOff->isChecked(), c.gridOnOff);
        EXPECT_EQ(ui().actionProgramShowGrid->isChecked(), c.programGrid != 0);
        EXPECT_EQ(ui().actionDesignerShowGrid->isChecked(), c.designerGrid != 0);
        EXPECT_EQ(ui().actionLanguageDe->isChecked(), c.german);
        EXPECT_EQ(ui().actionLanguageEn->isChecked(), c.english);
    }
}

TEST_F(StudioActionsTest, PortLabelsStartWithLongNames)
{
    createStudio();
    // Read straight after construction, before anything could switch the mode. The mode is
    // compared as a bare number, so renumbering the modes means changing this value too.
    EXPECT_EQ(studio->pageArea()->portLabelMode(), 2);
}

TEST_F(StudioActionsTest, EnglishTranslationHoldsEveryText)
{
    // No studio is created here: the resources are set up directly and the catalogue is queried on
    // its own, so a failure points to the catalogue and not to the window.
    initStudioResources();
    QTranslator english;
    ASSERT_TRUE(english.load("en.qm", ":/translations/"));
    // The German texts are the lookup keys and must match the sources exactly, including capitals
    // and the tabs before key names. Different sources may share a translation, as "Links
    // ausrichten" and "Nach links ausrichten" do. Texts that stay the same, such as "Start", are
    // listed because a missing entry would give an empty string.
    const std::pair<const char*, const char*> pairs[] = {
        {"Öffnen", "Open"},
        {"Speichern unter", "Save as"},
        {"Neues Projekt", "New project"},
        {"Speichern", "Save"},
        {"Schließen", "Close"},
        {"Beenden", "Exit"},
        {"Rückgängig", "Undo"},
        {"Kopieren", "Copy"},
        {"Ausschneiden", "Cut"},
        {"Einfügen", "Paste"},
        {"Löschen", "Delete"},
        {"Suchen", "Search"},
        {"Alles auswählen", "Select all"},
        {"Gitter anzeigen", "Show grid"},
        {"Grafiken im Projekt", "Images in project"},
        {"Maileinstellungen", "Mail settings"},
        {"KNX ODBC Import", "KNX ODBC Import"},
        {"Start", "Start"},
        {"Steuerung", "Control"},
        {"Projekt", "Project"},
        {"Zoom +", "Zoom +"},
        {"Zoom -", "Zoom -"},
        {"Verbindungen", "Connections"},
        {"Verbinden\tF11", "Connect\tF11"},
        {"Projekt aus Steuerung laden", "Load project from controller"},
        {"Backup Persistente Werte aus Steuerung laden", "Load backup persistent values from the controller"},
        {"Backup Persistente Werte auf Steuerung speichern", "Save backup persistent values to the controller"},
        {"Play", "Play"},
        {"Projekt permanent auf Steuerung speichern", "Save project permanently on the controller"},
        {"Persistente Werte an Steuerung speichern", "Save persistent values on the controller"},
        {"Neustart", "Reboot"},
        {"Projekt zurücksetzen", "Reset project"},
        {"Software Update", "Software update"},
        {"Uhrzeit", "Time"},
        {"Passwort", "Password"},
        {"Steuerungsinformationen", "Control information"},
        {"Einstellungen", "Settings"},
        {"Deutsch", "German"},
        {"Englisch", "English"},
        {"Kontexthilfe", "Context help"},
        {"Inhalt", "Content"},
        {"Über", "About"},
        {"Anzeige", "Display"},
        {"Ausgänge auf doppelte Verwendung prüfen", "Check outputs for double use"},
        {"Variablenverknüpfungen prüfen", "Check variable connections"},
        {"Links ausrichten", "Align left"},
        {"Oben ausrichten", "Align top"},
        {"Rechts ausrichten", "Align right"},
        {"Unten ausrichten", "Align bottom"},
        {"Aufteilen Horizontal", "Arrange horizontally"},
        {"Aufteilen Vertikal", "Arrange vertically"},
        {"Gleiche Größe", "Same size"},
        {"Gleiche Breite", "Same width"},
        {"Gleiche Höhe", "Same height"},
        {"Nach links ausrichten", "Align left"},
        {"Nach oben ausrichten", "Align top"},
        {"Nach rechts ausrichten", "Align right"},
        {"Nach unten ausrichten", "Align bottom"},
        {"Gleichmäßig aufteilen horizontal", "Arrange horizontally"},
        {"Gleichmäßig aufteilen vertikal", "Arrange vertically"},
        {"Zentrieren horizontal", "Center horizontally"},
        {"Zentrieren vertikal", "Center vertically"},
        {"Zoom\t(Strg + Mausrad)", "Zoom\t(Control + mouse wheel)"},
        {"Zwischen Bearbeitungsmodus und Bedienmodus umschalten\tF5",
         "Switch between editing mode and operating mode\tF5"},
        {"Datei", "File"},
        {"Bearbeiten", "Edit"},
        {"Extras", "Tools"},
        {"Sprache", "Language"},
        {"Hilfe", "Help"},
        {"Funktionsbaustein", "Function block"},
        {"Designer", "Designer"},
        {"Zoom", "Zoom"},
        {"Suchen, z.B. 1/1/1 oder Text", "Search, e.g. 1/1/1 or text"},
        {"Ziehen Sie eine Variable vom Variablenfenster in dieses Fenster um nach dieser Variable zu suchen",
         "Drag a variable from the variable window into this window to search for this variable"},
        {"Suchergebnisse", "Search results"},
        {"Meldungen", "Messages"},
        {"Fehler", "Error"},
        {"Events", "Events"},
        {"Modbus MA", "Modbus MA"},
        {"Modbus SL", "Modbus SL"},
        {"IO-BUS", "IO-BUS"},
        {"Navigation", "Navigation"},
        {"Variablen", "Variables"},
    };
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.first);
        EXPECT_EQ(english.translate("Main_Window_Studio_UI", pair.first), QString::fromUtf8(pair.second));
    }
}

TEST_F(StudioActionsTest, EnglishSettingShowsEnglishCommands)
{
    // Set before the studio is created, as its texts are checked right after construction without
    // any later switch of language.
    settings->language = "en";
    settings->recentProjects = QStringList{"/p/Haus.zpro"};
    createStudio();
    QStringList titles;
    for (QAction* entry : studio->menuBar()->actions())
        titles << MenuMnemonics::plainText(entry->text());
    // The order is that of the German menus; only the titles differ, with "Steuerung" as "Control"
    // and "Extras" as "Tools".
    EXPECT_EQ(titles, (QStringList{"File", "Edit", "Control", "Tools", "Help"}));
    EXPECT_EQ(MenuMnemonics::plainText(ui().actionFileQuit->text()), "Exit");
    EXPECT_EQ(MenuMnemonics::plainText(ui().actionShowAbout->text()), "About " + Main_Window_Base::programTitle());
    // The word in front is translated while the digit, its mnemonic and the file name stay as they
    // are in German.
    EXPECT_EQ(ui().recentFileActions.at(0)->text(), "Project &1: Haus.zpro");
    EXPECT_EQ(ui().buttonMessages->text(), "Messages");
    EXPECT_EQ(studio->sideTabs()->tabText(1), "Variables");
}

TEST_F(StudioActionsTest, EveryNamedIconIsDrawn)
{
    initStudioResources();
    // The names are file names without their ending. A name listed twice would fail the count at
    // the end, since both would give the same picture.
    const char* const names[] = {
        "app_toolbar_home", "arrow_3_down", "arrow_3_up", "checkbox_checked", "checkbox_unchecked",
        "control_offline", "control_online", "designer", "dev_search_control", "dev_widget_sort_bottom",
        "dev_widget_sort_center_horizontal", "dev_widget_sort_center_vertical", "dev_widget_sort_grid",
        "dev_widget_sort_grid_horizontal", "dev_widget_sort_grid_vertical", "dev_widget_sort_height",
        "dev_widget_sort_left", "dev_widget_sort_right", "dev_widget_sort_size", "dev_widget_sort_top",
        "dev_widget_sort_width", "disk", "hardware_configuration", "load_project_from_control", "logo_dev_ulvo",
        "minus_white", "new", "number", "open", "page_horizontal", "page_vertical", "play", "plus_white",
        "programm_main", "remove_cancel", "save_project_to_control", "search", "utilities", "zoom_minus",
        "zoom_plus",
    };
    // Holds one hash for each different picture, so equal pictures fall together and make the set
    // smaller than the list of names.
    QSet<qint64> pictures;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const QImage image(QStringLiteral(":/icons/%1.png").arg(name));
        // Stops at a missing or unreadable file, whose empty image would make the checks and the
        // hash below meaningless.
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(48, 48));
        EXPECT_TRUE(image.hasAlphaChannel());
        // No two names share one picture by mistake.
        QImage bits = normalized(image);
        pictures.insert(qHashBits(bits.constBits(), std::size_t(bits.sizeInBytes())));
    }
    // Equal sizes mean that every name has a picture of its own. If two names shared one, the set
    // would be one short; the message does not say which two they are.
    EXPECT_EQ(pictures.size(), int(std::size(names)));
}
