/*
 * Tests the navigation tree of the studio window: which entries it builds, and what clicking,
 * searching, moving, adding and deleting do to the page area and the setup container. The fixture
 * puts a page area, a setup container and the navigation side by side into one bare window, and a
 * fake services object hands the first two out and records what is asked of the studio window. A
 * test changes the pages or drives the tree, then compares captions, tree columns and recorded
 * requests. The full tree exists only after the first show, so tests that use page entries call
 * show() before they look any up. The last test runs the whole studio instead and checks which
 * workplace a click leads to.
 */
#include "Main_Window_Dev_Navigation.h"

#include "Dev_Service_Setup_Main_Ui.h"
#include "StudioWindowHarness.h"
#include "StudioServicesFake.h"
#include "Studio_Main_Pages_Ui.h"
#include "Studio_Page_Base.h"
#include "Widget_Page.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>
#include <memory>

namespace {

// The raw pointers own nothing: the widgets are children of the central widget, which the window
// takes over in setCentralWidget, so they live and die with the window.
class NavigationTest : public StudioWindowHarness
{
protected:
    void SetUp() override
    {
        StudioWindowHarness::SetUp();
        createWindow();
        auto* central = new QWidget(window.get());
        auto* layout = new QHBoxLayout(central);
        setup = new Dev_Service_Setup_Main_Ui(central);
        area = new Studio_Main_Pages_Ui(central);
        layout->addWidget(setup);
        layout->addWidget(area);
        window->setCentralWidget(central);
        // The services get the page area and the setup container before the navigation is
        // constructed, so both are there from the first moment the navigation may ask for them.
        services.pages = area;
        services.setup = setup;
        navigation = new Main_Window_Dev_Navigation(central);
        layout->addWidget(navigation);
        tree = navigation->findChild<QTreeWidget*>("treeWidget");
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // use the tree without checking it.
        ASSERT_NE(tree, nullptr);
    }
    // Shows the window (the first show builds the full tree), then records
    // the calls of what the test does.
    void show()
    {
        window->show();
        // Cleared after the show and not before it, since building the tree and showing the first
        // page make calls of their own that no test wants to count.
        standInCalls().clear();
        services.asked.clear();
        setStandInRecording(true);
    }

    // What the navigation asked of the studio window; the requests of the
    // program pages themselves as they are shown and hidden (undo action,
    // navigation entry) are left out, the page's own tests check them.
    QStringList navigationRequests() const
    {
        QStringList requests;
        for (const QString& request : services.asked) {
            // The open parenthesis is part of the prefix, so the whole request name has to match
            // while its argument may be anything: "setUndoEnabled(1)" is dropped,
            // "setWorkplace(2)" is kept.
            if (!request.startsWith(QLatin1String("setUndoEnabled("))
                && !request.startsWith(QLatin1String("selectNavigationPage(")))
                requests << request;
        }
        return requests;
    }

    // After the first show index 0 is the start entry, 1 the interfaces and 2 the project group;
    // before it the interfaces group sits at index 0. Each call looks the entry up again, so it
    // fits the tree as it is at that moment, also after a rebuild.
    QTreeWidgetItem* top(int index) { return tree->topLevelItem(index); }
    QTreeWidgetItem* interfaceEntry(int row) { return top(1)->child(row); }
    QTreeWidgetItem* pageEntry(int row) { return top(2)->child(row); }

    // Emitting the signal runs the handlers without a mouse event, so unlike a real click it does
    // not by itself make the entry current or selected.
    void click(QTreeWidgetItem* item) { emit tree->itemClicked(item, 0); }
    // The name has to be the object name of an existing tool button, as the result is used
    // unchecked. A disabled button ignores click().
    void press(const char* button) { navigation->findChild<QToolButton*>(button)->click(); }
    // The point is the same for every call and does not choose the entry; tests make an entry
    // current first and expect the menu to act on that one.
    void rightClick() { emit tree->customContextMenuRequested(QPoint(5, 5)); }

    void addPages(int count, const QString& prefix = QStringLiteral("Seite "))
    {
        // Captions count from 1 while tabs and rows count from 0, so the page at index 100 is
        // "Seite 101".
        for (int i = 1; i <= count; ++i)
            area->addProgramPage(prefix + QString::number(i));
    }
    QStringList captions()
    {
        QStringList list;
        for (Studio_Page_Base* page : area->allPages())
            list << page->caption();
        return list;
    }
    // Reads the direct children in tree order. For page entries column 0 holds the caption, 1 the
    // page id and 2 the modified marker.
    QStringList columnTexts(QTreeWidgetItem* parent, int column)
    {
        QStringList list;
        for (int i = 0; i < parent->childCount(); ++i)
            list << parent->child(i)->text(column);
        return list;
    }
    // The entry's icon shows the picture of that resource.
    static bool showsIcon(QTreeWidgetItem* entry, const QString& path)
    {
        // Both icons are rendered at 24 x 24, the icon size of the tree, and compared pixel by
        // pixel, because two QIcon objects cannot be compared directly.
        const QImage expected = QIcon(path).pixmap(24, 24).toImage();
        // A missing resource renders to a null image. Without the first check it would equal the
        // null image of an entry that has no icon, and the test would pass on nothing.
        return !expected.isNull() && entry->icon(0).pixmap(24, 24).toImage() == expected;
    }
    QStringList selectedTexts()
    {
        QStringList list;
        // The iterator walks the tree from top to bottom and also enters collapsed groups, so the
        // texts come in tree order whatever order the entries were selected in.
        for (QTreeWidgetItemIterator it(tree, QTreeWidgetItemIterator::Selected); *it; ++it)
            list << (*it)->text(0);
        return list;
    }

    StudioServicesFake services; //!< hands out the page area and the setup container
    Dev_Service_Setup_Main_Ui* setup = nullptr;
    Studio_Main_Pages_Ui* area = nullptr;
    Main_Window_Dev_Navigation* navigation = nullptr;
    QTreeWidget* tree = nullptr;
};

TEST_F(NavigationTest, WithoutProjectShowsStartEntryInterfacesAndEmptyProjectGroup)
{
    // Before the first show only the interfaces group exists.
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(top(0)->text(0), "Schnittstellen");

    show();
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    const struct {
        const char* text;
        // Both groups carry type 100 and the start entry 120. Page entries use their row number as
        // type, so these values come up again in long projects.
        int type;
    } tops[] = {{"Startseite", 120}, {"Schnittstellen", 100}, {"Projekt", 100}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(tops[i].text);
        EXPECT_EQ(top(i)->text(0), tops[i].text);
        EXPECT_EQ(top(i)->type(), tops[i].type);
    }
    EXPECT_EQ(columnTexts(top(1), 0), (QStringList{"Modbus Korra", "Modbus Master", "Modbus Slave", "KNX"}));
    // An interface entry's type is the number of its setup page and not its row: "KNX" stands in
    // row 3 but has type 0, so a click on it shows setup page 0.
    QList<int> types;
    for (int i = 0; i < 4; ++i)
        types << interfaceEntry(i)->type();
    EXPECT_EQ(types, (QList<int>{3, 1, 2, 0}));
    EXPECT_EQ(top(2)->childCount(), 0);
    EXPECT_TRUE(top(1)->isExpanded());
    EXPECT_TRUE(top(2)->isExpanded());
    // Column 1 holds the page ids, which the code needs to find a page but the user should not
    // see.
    EXPECT_TRUE(tree->isColumnHidden(1));
    EXPECT_EQ(tree->headerItem()->text(0), "Seite");
    EXPECT_EQ(tree->iconSize(), QSize(24, 24));
    EXPECT_EQ(tree->contextMenuPolicy(), Qt::CustomContextMenu);
}

TEST_F(NavigationTest, PageEntriesFollowTheTabsWithModifiedMarkersAndTheShownPageCurrent)
{
    area->addProgramPage("Heizung");
    area->addVisuPage("Wohnen", 1024, 768);
    {
        // The slot asks for a caption; the script answers "Handy" in place of the dialog. Its
        // block ends before the window is shown, so the answer serves this one call.
        DialogScript script;
        script.text("Handy");
        area->toolButton_add_gui_clicked_ver();
    }
    show();

    QList<Studio_Page_Base*> pages = area->allPages();
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(columnTexts(top(2), 0), captions());
    QStringList ids;
    for (Studio_Page_Base* page : pages)
        ids << page->pageId();
    EXPECT_EQ(columnTexts(top(2), 1), ids);
    // A page just added counts as modified, so all three start with the marker.
    EXPECT_EQ(columnTexts(top(2), 2), (QStringList{"*", "*", "*"}));
    const char* icons[] = {":/icons/programm_main.png", ":/icons/page_horizontal.png", ":/icons/page_vertical.png"};
    for (int i = 0; i < 3; ++i) {
        // The type is the row of the page, not its kind: the two visualization pages get 1 and 2.
        EXPECT_EQ(pageEntry(i)->type(), i);
        EXPECT_TRUE(showsIcon(pageEntry(i), icons[i])) << icons[i];
    }
    EXPECT_TRUE(showsIcon(top(0), ":/icons/app_toolbar_home.png"));
    EXPECT_TRUE(showsIcon(top(1), ":/icons/utilities.png"));
    EXPECT_TRUE(showsIcon(top(2), ":/icons/utilities.png"));
    // The placeholder setup container knows no active interface.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(showsIcon(interfaceEntry(i), ":/icons/checkbox_unchecked.png"));

    // The page area shows its current tab: that page's entry is current.
    ASSERT_TRUE(area->pageTabs()->currentWidget()->isVisible());
    const int shown = area->pageTabs()->currentIndex();
    EXPECT_EQ(tree->currentItem(), pageEntry(shown));
    EXPECT_TRUE(pageEntry(shown)->isSelected());

    // Changing the page's flag is followed by updatePageTitles() each time, as that call brings
    // the markers in the tree up to date.
    pages[1]->setModified(false);
    navigation->updatePageTitles();
    EXPECT_EQ(columnTexts(top(2), 2), (QStringList{"*", "", "*"}));
    pages[1]->setModified(true);
    navigation->updatePageTitles();
    EXPECT_EQ(columnTexts(top(2), 2), (QStringList{"*", "*", "*"}));

    navigation->selectPage(pages[0]->pageId());
    EXPECT_EQ(tree->currentItem(), pageEntry(0));
    EXPECT_TRUE(pageEntry(0)->isSelected());
}

TEST_F(NavigationTest, ClickActsByTheEntrysPlace)
{
    addPages(2);
    show();
    // Kept until the end to show that none of the clicks replaced or reordered the second page.
    const QString secondId = area->allPages().at(1)->pageId();
    area->pageTabs()->setCurrentIndex(0);

    // A page made current has the studio follow its kind (panel, tool bar, navigation).
    const QStringList pageShown{"setWorkplace(2)", "showElementPanel(0,0)", "showPageEditors(0)",
                                "rebuildNavigationTree()", "showElementPanel(0,0)"};
    struct Row {
        const char* name;
        // A function and not a pointer, so the entry is taken from the tree when the row runs; an
        // entry fetched before the loop might belong to a tree rebuilt since.
        std::function<QTreeWidgetItem*()> entry;
        int currentTab;          //!< of the page area afterwards
        QStringList studioAsked; //!< of the studio window
        int setupPage;           //!< the setup page shown afterwards, -1 none
    };
    const Row rows[] = {
        {"start_entry_shows_the_welcome_page", [&] { return top(0); }, 0, {"setWorkplace(0)"}, -1},
        {"interfaces_group_does_nothing", [&] { return top(1); }, 0, {}, -1},
        {"project_group_does_nothing", [&] { return top(2); }, 0, {}, -1},
        {"interface_entry_shows_its_setup_page", [&] { return interfaceEntry(3); }, 0, {"setWorkplace(1)"}, 0},
        {"page_entry_selects_its_page", [&] { return pageEntry(1); }, 1, pageShown, -1},
        {"no_entry_does_nothing", [] { return nullptr; }, 0, {}, -1},
    };
    const auto expectSetupPage = [&](int shown) {
        // Checks all four setup pages, so a wrong page left visible is noticed too. With -1 no
        // type matches and every page has to be hidden.
        for (int type = 0; type <= 3; ++type)
            EXPECT_EQ(setup->isPageVisible(type), type == shown) << "setup page " << type;
    };
    const auto startFromFirstPage = [&] {
        area->pageTabs()->setCurrentIndex(0);
        setup->showSetupPage(-1);
        // Comes last, because going back to the first tab makes requests of its own when another
        // page was current.
        services.asked.clear();
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        startFromFirstPage();
        click(row.entry());
        EXPECT_EQ(area->pageTabs()->currentIndex(), row.currentTab);
        EXPECT_EQ(navigationRequests(), row.studioAsked);
        expectSetupPage(row.setupPage);
        // The double click needs the same start as the click. Otherwise the page entry's row would
        // find tab 1 already current, and no page change would be left to observe.
        startFromFirstPage();
        // The last row passes a null entry here as well, so the double click handler has to take
        // one just as the click handler does.
        emit tree->itemDoubleClicked(row.entry(), 0);
        EXPECT_EQ(area->pageTabs()->currentIndex(), row.currentTab) << "double click";
        EXPECT_EQ(navigationRequests(), row.studioAsked) << "double click";
        expectSetupPage(row.setupPage);
    }
    EXPECT_EQ(area->allPages().at(1)->pageId(), secondId);
}

// A click opens a page, and the studio rebuilds the list for it: the list
// stays where it was, so the row clicked stays under the mouse and a quick
// second click hits the row the user sees.
TEST_F(NavigationTest, TheClickedRowStaysUnderTheMouseWhenTheListIsRebuilt)
{
    // Far more rows than a window 300 pixels high can show, so the list has a range to scroll in.
    addPages(80);
    window->resize(400, 300);
    show();
    QScrollBar* bar = tree->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    // Starting in the middle leaves room to move both ways, so a jump to the top, to the end or to
    // the current entry would show.
    bar->setValue(bar->maximum() / 2);
    QTreeWidgetItem* clicked = nullptr;
    for (int row = 0; row < top(2)->childCount() && !clicked; ++row) {
        // The rectangle is in viewport coordinates: rows scrolled off above have a negative top.
        // The first row that starts below half the height is therefore on screen and away from the
        // top edge.
        const QRect place = tree->visualItemRect(pageEntry(row));
        if (place.top() > tree->viewport()->height() / 2)
            clicked = pageEntry(row);
    }
    ASSERT_NE(clicked, nullptr);
    // Id and position are copied before the click, since the entry itself may be gone after the
    // rebuild. The comparison below goes by id for the same reason.
    const QString id = clicked->text(1);
    const QRect before = tree->visualItemRect(clicked);
    const int scrolled = bar->value();

    click(clicked);
    // Carries out by hand the rebuild that the studio does when a page is opened.
    navigation->rebuildTree();
    EXPECT_EQ(bar->value(), scrolled);
    QTreeWidgetItem* now = tree->currentItem();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->text(1), id);
    EXPECT_EQ(tree->visualItemRect(now).top(), before.top()) << "the row under the mouse is the one clicked";
}

TEST_F(NavigationTest, SearchSelectsEveryMatchAndActsOnTheFirst)
{
    area->addProgramPage("Modbus Zähler");
    area->addProgramPage("Licht");
    show();
    QLineEdit* line = navigation->findChild<QLineEdit*>("lineEdit_search");

    // Letter case and surrounding blanks must not matter; all three spellings have to find the
    // same four entries.
    const char* spellings[] = {"modbus", "  MODBUS ", "ModBus"};
    for (const char* text : spellings) {
        SCOPED_TRACE(text);
        // Collapsing the group and hiding the setup page undoes what the spelling before achieved,
        // so each search has to do it again.
        top(1)->setExpanded(false);
        setup->showSetupPage(-1);
        standInCalls().clear();
        services.asked.clear();
        line->setText(text);
        press("toolButton_Search");
        EXPECT_EQ(selectedTexts(), (QStringList{"Modbus Korra", "Modbus Master", "Modbus Slave", "Modbus Zähler"}));
        EXPECT_TRUE(top(1)->isExpanded());
        // The first match in tree order is the module system's entry.
        EXPECT_EQ(navigationRequests(), QStringList{"setWorkplace(1)"});
        EXPECT_EQ(area->currentPage()->caption(), "Licht"); // no page selected
        // "Modbus Korra" has type 3, hence setup page 3.
        EXPECT_TRUE(setup->isPageVisible(3));
    }

    // Finishing the line does the same as the button.
    area->pageTabs()->setCurrentIndex(0);
    // The first tab, "Modbus Zähler", is current at this point, so ending on "Licht" shows that
    // the search selected the page.
    line->setText("licht");
    // setText() does not emit editingFinished, so the test emits it in place of the Return key.
    emit line->editingFinished();
    EXPECT_EQ(selectedTexts(), QStringList{"Licht"});
    EXPECT_EQ(area->currentPage()->caption(), "Licht");

    // An empty text is contained in every caption, yet an empty or blank search has to find
    // nothing and leave the current page alone.
    const char* nothing[] = {"", "   ", "gibt es nicht"};
    for (const char* text : nothing) {
        SCOPED_TRACE(text);
        services.asked.clear();
        line->setText(text);
        press("toolButton_Search");
        EXPECT_EQ(area->currentPage()->caption(), "Licht");
        EXPECT_TRUE(navigationRequests().isEmpty());
    }
}

TEST_F(NavigationTest, MovingAPageMarksTheProjectModifiedEvenAtTheEnds)
{
    addPages(3);
    show();
    const QStringList start{"Seite 1", "Seite 2", "Seite 3"};

    // Each row starts from the order the row before left.
    struct Row {
        const char* name;
        int entry; // -1: an interface entry is current
        const char* button;
        QStringList order;
        bool modified;
    };
    // The third row moves "Seite 2" above "Seite 1", giving 2, 1, 3. The fourth then moves the
    // first entry, now "Seite 2", down again and arrives back at the starting order, which the
    // last row relies on.
    const Row rows[] = {
        {"first_page_up_stays", 0, "toolButton_Move_Up", start, true},
        {"last_page_down_stays", 2, "toolButton_Down", start, true},
        {"middle_page_up", 1, "toolButton_Move_Up", {"Seite 2", "Seite 1", "Seite 3"}, true},
        {"first_page_down", 0, "toolButton_Down", start, true},
        {"interface_entry_moves_nothing", -1, "toolButton_Down", start, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Reset for each row, because a move sets the flag even where the order stays the same;
        // otherwise the interface row would see the flag of the row before.
        window->modified = false;
        // The move buttons act on the current entry, so this choice decides what is moved.
        tree->setCurrentItem(row.entry < 0 ? interfaceEntry(0) : pageEntry(row.entry));
        press(row.button);
        EXPECT_EQ(captions(), row.order);
        EXPECT_EQ(columnTexts(top(2), 0), row.order);
        EXPECT_EQ(window->modified, row.modified);
    }
}

TEST_F(NavigationTest, NewPageMenuCreatesTheChosenKindOfPage)
{
    // Not shown: the page keeps the size it was created with.
    struct Row {
        const char* entry;
        int type;
        QSize size;
        int scalingMode;
    };
    const Row rows[] = {
        {"Skalierung Vollbild (Tablet 4:3)", 1, QSize(1024, 768), 0},
        {"Skalierung Vollbild (Tablet 16:9)", 1, QSize(1366, 768), 0},
        {"Skalierung Höhe (Smartphone)", 1, QSize(420, 800), 1},
        {"Neue Programmseite", 0, QSize(), 0},
    };
    QStringList shown;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.entry);
        DialogScript script;
        // This step only notes the texts of the menu and returns a default answer, which stands
        // for a menu closed without a choice.
        script.step([&shown](const Dialog_Seam::Request& r) {
            shown = DialogScript::menuTexts(r.menu);
            return Dialog_Seam::Answer();
        });
        press("toolButton_add"); // closed without a choice: nothing
        // Two answers in the order they are needed: the menu entry first, then the caption the
        // dialog asks for.
        script.menuEntry(row.entry).text(QStringLiteral("Neu"));
        const int before = area->allPages().size();
        press("toolButton_add");
        ASSERT_EQ(area->allPages().size(), before + 1);
        // A new page becomes the current tab, so the current index finds it wherever it was
        // inserted.
        Studio_Page_Base* page = area->allPages().at(area->pageTabs()->currentIndex());
        EXPECT_EQ(page->pageType(), row.type);
        if (row.type == 1) {
            EXPECT_EQ(page->size(), row.size);
            // The cast is valid only for type 1, the visualization pages, which is why the check
            // on the type encloses it.
            EXPECT_EQ(static_cast<Widget_Page*>(page)->pageRecord().scalingMode, row.scalingMode);
        }
        EXPECT_EQ(script.requests().back().title, "Seitenüberschrift");
    }
    // The texts come as one flat list: ">" marks a submenu, whose entries follow it directly, and
    // "-" is a separator.
    EXPECT_EQ(shown, (QStringList{"Neue Visu-Seite>", "Skalierung Vollbild (Tablet 4:3)",
                                  "Skalierung Vollbild (Tablet 16:9)", "Skalierung Höhe (Smartphone)", "-",
                                  "Neue Programmseite"}));
}

TEST_F(NavigationTest, DeleteRemovesThePageTheEntryNamesAlsoBeyondOneHundredPages)
{
    addPages(120);
    show();
    ASSERT_EQ(top(2)->childCount(), 120);
    // The 101st page's entry has the item type of the groups, the 121st
    // would have the start entry's: neither may be mistaken for them.
    QTreeWidgetItem* entry = pageEntry(100);
    EXPECT_EQ(entry->type(), 100);
    const QString id = entry->text(1);
    // Deleting has to go by the entry, not by the shown tab. Were the current tab removed instead,
    // "Seite 6" would be missing from index 5 below.
    area->pageTabs()->setCurrentIndex(5); // the page area shows another page

    DialogScript script;
    script.button(QMessageBox::Yes);
    tree->setCurrentItem(entry);
    press("Delete");
    EXPECT_EQ(script.requests().at(0).text, "Seite wirklich löschen?");
    EXPECT_EQ(area->pageIndex(id), -1);
    EXPECT_EQ(area->allPages().size(), 119);
    EXPECT_EQ(captions().at(5), "Seite 6");
    EXPECT_FALSE(captions().contains("Seite 101"));

    // Answering No keeps the page.
    navigation->rebuildTree();
    // After the rebuild rows and tabs agree again, so entry 7 belongs to the page at index 7, and
    // the last check can expect it there.
    const QString keep = pageEntry(7)->text(1);
    script.button(QMessageBox::No);
    tree->setCurrentItem(pageEntry(7));
    press("Delete");
    EXPECT_EQ(area->pageIndex(keep), 7);
}

TEST_F(NavigationTest, DeleteAndContextMenuIgnoreEntriesWithoutAPage)
{
    addPages(2);
    show();
    DialogScript script; // any question or menu would fail the test
    // "KNX" in row 3 has type 0, the same as the entry of the first page, so a handler that went
    // by type alone would delete that page.
    for (QTreeWidgetItem* entry : {top(0), top(1), top(2), interfaceEntry(0), interfaceEntry(3)}) {
        SCOPED_TRACE(entry->text(0).toStdString());
        tree->setCurrentItem(entry);
        press("Delete");
        rightClick();
    }
    // Without a current entry the handlers get none from the tree and have to do nothing.
    tree->setCurrentItem(nullptr);
    press("Delete");
    rightClick();
    EXPECT_EQ(area->allPages().size(), 2);
}

TEST_F(NavigationTest, ContextMenuOfAPageEntryDeletesThatPage)
{
    addPages(3);
    show();
    const QString id = pageEntry(0)->text(1);
    // The shown page differs from the entry the menu is opened on, so deleting the shown one would
    // be noticed.
    area->pageTabs()->setCurrentIndex(2);

    DialogScript script;
    QStringList shown;
    script.step([&shown](const Dialog_Seam::Request& r) {
        shown = DialogScript::menuTexts(r.menu);
        return Dialog_Seam::Answer();
    });
    tree->setCurrentItem(pageEntry(0));
    rightClick(); // closed without a choice
    EXPECT_EQ(shown, QStringList{"Seite löschen"});
    EXPECT_EQ(area->allPages().size(), 3);

    // The entry is still current from the first menu. The menu choice is answered first, the
    // question whether to delete second.
    script.menuEntry("Seite löschen").button(QMessageBox::Yes);
    rightClick();
    EXPECT_EQ(area->pageIndex(id), -1);
    EXPECT_EQ(captions(), (QStringList{"Seite 2", "Seite 3"}));
}

TEST_F(NavigationTest, OperatingModeRefusesAddDeleteAndContextMenuButNotMoveOrSearch)
{
    addPages(2);
    show();
    window->operatingMode = true;

    const struct {
        const char* name;
        std::function<void()> act;
    } refused[] = {
        {"add", [&] { press("toolButton_add"); }},
        {"delete", [&] { press("Delete"); }},
        {"context_menu", [&] { rightClick(); }},
    };
    for (const auto& row : refused) {
        SCOPED_TRACE(row.name);
        navigation->rebuildTree();
        tree->setCurrentItem(pageEntry(0));
        // A new script for each row makes its list of requests start empty, so index 0 is the
        // notice of this row.
        DialogScript script;
        script.button(QMessageBox::Ok);
        row.act();
        // Exactly one request means that the notice takes the place of the menu or question, which
        // must not follow after it.
        ASSERT_EQ(script.requests().size(), 1u);
        EXPECT_EQ(script.requests()[0].kind, Dialog_Seam::Kind::Information);
        EXPECT_EQ(script.requests()[0].title, Main_Window_Base::programTitle());
        EXPECT_EQ(script.requests()[0].text, "Nicht möglich, wenn der Bedienmodus aktiv ist!");
        EXPECT_EQ(script.requests()[0].buttons, QMessageBox::Ok);
        EXPECT_EQ(script.requests()[0].parent, navigation);
        EXPECT_EQ(area->allPages().size(), 2);
    }

    navigation->rebuildTree();
    tree->setCurrentItem(pageEntry(0));
    press("toolButton_Down");
    EXPECT_EQ(captions(), (QStringList{"Seite 2", "Seite 1"}));
    standInCalls().clear();
    navigation->findChild<QLineEdit*>("lineEdit_search")->setText("knx");
    press("toolButton_Search");
    // The search acts on "KNX", whose type 0 leads to setup page 0, also while the operating mode
    // is on.
    EXPECT_TRUE(setup->isPageVisible(0));
}

TEST_F(NavigationTest, PageBeyondOneHundredTwentyIsNotTheStartEntry)
{
    // With 122 pages the rows run from 0 to 121, so there is a row 120, whose type equals that of
    // the start entry.
    addPages(122);
    show();
    QTreeWidgetItem* entry = pageEntry(120);
    ASSERT_EQ(entry->type(), 120);
    services.asked.clear();
    click(entry);
    EXPECT_EQ(area->pageTabs()->currentIndex(), 120);
    EXPECT_FALSE(services.asked.contains("setWorkplace(0)"));
}

using NavigationInTheStudio = StudioWindowHarness;

TEST_F(NavigationInTheStudio, EntriesSwitchTheStudiosWorkplaces)
{
    createStudio();
    studio->show();
    studio->pageArea()->addProgramPage("Heizung");
    studio->pageArea()->addProgramPage("Licht");
    studio->setWorkplace(2);
    studio->showSidePanelTab(0);
    ASSERT_TRUE(studio->navigation()->isVisible());
    studio->navigation()->rebuildTree(); // as the page area does after its tab changed
    auto* tree = studio->navigation()->findChild<QTreeWidget*>("treeWidget");
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    ASSERT_EQ(tree->topLevelItem(2)->childCount(), 2);
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(2)->child(1)); // the page shown last

    const struct {
        const char* name;
        int top;
        int child; // -1: the top-level entry itself
        int workplace;
    } rows[] = {
        {"first_page", 2, 0, 2},
        {"knx_setup", 1, 3, 1},
        {"start_entry", 0, -1, 0},
        {"second_page", 2, 1, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Looked up inside the loop, since a click that changes the page can have the tree
        // rebuilt.
        QTreeWidgetItem* top = tree->topLevelItem(row.top);
        emit tree->itemClicked(row.child < 0 ? top : top->child(row.child), 0);
        EXPECT_EQ(shownWorkplace(), row.workplace);
    }
    // The last row clicked the second page, so besides the workplace its tab has to be current
    // too.
    EXPECT_EQ(studio->pageArea()->pageTabs()->currentIndex(), 1);
}

} // namespace
