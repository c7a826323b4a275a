// Every request of an area to the studio window goes through the studio
// services, and without a studio window (null services) it is dropped.
#include "Studio_Services.h"

#include "Address_Main_Window.h"
#include "Address_Main_Window_Tree.h"
#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Project_File.h"
#include "Dev_Service_Setup_Main_Ui.h"
#include "Dev_Welcome_Main_Ui.h"
#include "Item_MainGroup.h"
#include "Item_SubGroup.h"
#include "Main_Window_Dev_Navigation.h"
#include "Main_Window_Studio.h"
#include "StudioWindowHarness.h"
#include "StudioServicesFake.h"
#include "Studio_Main_Pages_Ui.h"
#include "Studio_Page_Base.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

class StudioServicesTest : public BareWindowHarness
{
protected:
    // A fresh panel area in the shown, active window; deleted with the next one.
    QWidget* freshArea()
    {
        auto* area = new QWidget();
        area->setLayout(new QVBoxLayout());
        window->setCentralWidget(area);
        window->show();
        area->show();
        QApplication::setActiveWindow(window.get());
        return area;
    }
    template <typename Panel, typename... Args>
    Panel* add(Args&&... args)
    {
        QWidget* area = window->centralWidget();
        auto* panel = new Panel(area, std::forward<Args>(args)...);
        area->layout()->addWidget(panel);
        panel->show();
        return panel;
    }
    // Clicks an entry of a fresh navigation tree; child -1: the top-level entry itself.
    void clickNavigationEntry(int top, int child)
    {
        auto* navigation = add<Main_Window_Dev_Navigation>();
        navigation->rebuildTree();
        auto* tree = navigation->findChild<QTreeWidget*>("treeWidget");
        QTreeWidgetItem* entry = tree->topLevelItem(top);
        emit tree->itemClicked(child < 0 ? entry : entry->child(child), 0);
    }
    // The variable window with the row of that variable current (the
    // variable made in the project), or, for a text that is no address, the
    // row of a main group of that name.
    Address_Main_Window* variablesWithCurrentVariable(const QString& address)
    {
        const DB_Address a = parseGroupAddress(address.toStdString());
        DB_Address_Database& tree = currentProject()->addressDatabase();
        if (a.isSet())
            tree.createSubGroup(a.main, a.middle, a.sub);
        else
            tree.addMainGroup(DB_Address_Main_Group(400, address.toStdString()));
        auto* variables = add<Address_Main_Window>();
        QTreeWidgetItem* row = a.isSet() ? static_cast<QTreeWidgetItem*>(variables->findItem(a.main, a.middle, a.sub))
                                         : variables->findMainGroupItem(400);
        variables->tree()->setCurrentItem(row);
        variables->tree()->setFocus();
        return variables;
    }
};

TEST_F(StudioServicesTest, EveryRouteUpGoesThroughTheServicesAndIsDroppedWithoutThem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString recent = dir.filePath("Haus.zpro");
    QFile file(recent);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    struct Row {
        const char* name;
        std::function<void()> act;
        QStringList asked;
    };
    // Making pages asks the studio for plenty (panels, editors, navigation);
    // rows whose route starts after that forget it first.
    const auto forgetAsked = [] {
        if (auto* fake = dynamic_cast<StudioServicesFake*>(studioServices()))
            fake->asked.clear();
    };
    const Row rows[] = {
        {"variable_window_context_help", [&] { variablesWithCurrentVariable("1/2/3")->onContextHelp(); },
         {"onHelpContextTriggered(allgemein/variablen.html)"}},
        {"variable_window_search_for_its_current_variable",
         [&] { variablesWithCurrentVariable("1/2/3")->onSearchCurrent(); }, {"onEditSearchTriggered(1/2/3)"}},
        {"variable_window_search_without_a_variable",
         [&] { variablesWithCurrentVariable("Beleuchtung")->onSearchCurrent(); }, {}},
        {"page_area_context_help",
         [&] {
             auto* pages = add<Studio_Main_Pages_Ui>();
             pages->addVisuPage("Übersicht", 1024, 768);
             forgetAsked();
             pages->showContextHelp();
         },
         {"onHelpContextTriggered(visu/allgemein-editor.html)"}},
        {"page_area_shows_the_workplace_and_the_panel_of_the_page_it_selects",
         [&] {
             auto* pages = add<Studio_Main_Pages_Ui>();
             pages->addVisuPage("Übersicht", 1024, 768);
             pages->addProgramPage("Heizung");
             forgetAsked();
             pages->selectPage(pages->allPages().at(0)->pageId());
         },
         // the workplace, then the tab change shows the page's panel, editors
         // and navigation entry, then the panel on its palette tab
         {"setWorkplace(2)", "showElementPanel(1,0)", "showPageEditors(1)", "rebuildNavigationTree()",
          "showElementPanel(1,0)"}},
        {"setup_context_help", [&] { add<Dev_Service_Setup_Main_Ui>()->showHelp(); },
         {"onHelpContextTriggered(hwcfg/allgemein.html)"}},
        {"welcome_page_new_project",
         [&] { add<Dev_Welcome_Main_Ui>()->findChild<QToolButton*>("toolButton_new")->click(); },
         {"onFileNewTriggered()"}},
        {"welcome_page_open_project",
         [&] { add<Dev_Welcome_Main_Ui>()->findChild<QToolButton*>("toolButton_open")->click(); },
         {"onFileOpenTriggered()"}},
        {"welcome_page_recent_project",
         [&] {
             settings->recentProjects = QStringList{recent};
             add<Dev_Welcome_Main_Ui>()->findChild<QPushButton*>("pushButton_open_01")->click();
         },
         {"onFileOpenTriggered(" + recent + ")"}},
        {"welcome_page_back_to_the_pages",
         [&] { add<Dev_Welcome_Main_Ui>()->findChild<QToolButton*>("toolButton_Cancel")->click(); },
         {"setWorkplace(2)"}},
        {"navigation_start_entry", [&] { clickNavigationEntry(0, -1); }, {"setWorkplace(0)"}},
        {"navigation_interface_entry", [&] { clickNavigationEntry(1, 0); }, {"setWorkplace(1)"}},
    };
    // What pages ask for themselves as they are made, changed, shown and
    // hidden (a visualization page also empties the widget rows and shows its
    // page rows); the rows above are about other routes.
    const auto withoutPageUpkeep = [](const QStringList& asked) {
        QStringList rest;
        for (const QString& request : asked) {
            if (request != QLatin1String("updatePageModifiedMarker()") && request != QLatin1String("updatePageTitles()")
                && request != QLatin1String("clearWidgetProperties()")
                && !request.startsWith(QLatin1String("showPageProperties("))
                && !request.startsWith(QLatin1String("setUndoEnabled(")) && !request.startsWith(QLatin1String("selectNavigationPage(")))
                rest << request;
        }
        return rest;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        {
            StudioServicesFake studio;
            freshArea();
            row.act();
            EXPECT_EQ(withoutPageUpkeep(studio.asked).join(" | ").toStdString(), row.asked.join(" | ").toStdString());
        }
        ASSERT_EQ(studioServices(), nullptr);
        freshArea();
        row.act();
    }
}

TEST_F(StudioServicesTest, PagesKeepTheirMarkersTitlesUndoAndNavigationEntryThroughTheServices)
{
    const auto act = [this]() -> QStringList {
        auto* pages = add<Studio_Main_Pages_Ui>();
        pages->addVisuPage("Übersicht", 1024, 768);
        pages->addProgramPage("Heizung");
        const QString programId = pages->allPages().at(1)->pageId();
        const QString visuId = pages->allPages().at(0)->pageId();
        pages->selectPage(visuId);
        return {visuId, programId};
    };
    {
        StudioServicesFake studio;
        freshArea();
        const QStringList ids = act();
        const QString& visuId = ids.at(0);
        const QString& programId = ids.at(1);
        // Only the page upkeep; the panels and editors a tab change shows are
        // the route test's.
        QStringList upkeep;
        for (const QString& request : studio.asked) {
            if (request == QLatin1String("updatePageModifiedMarker()") || request == QLatin1String("updatePageTitles()")
                || request.startsWith(QLatin1String("setUndoEnabled(")) || request.startsWith(QLatin1String("selectNavigationPage(")))
                upkeep << request;
        }
        EXPECT_EQ(upkeep.join(" | ").toStdString(),
                  (QStringList{// the visualization page made, shown (its navigation entry
                               // selected) and marked modified
                               "selectNavigationPage(" + visuId + ")", "updatePageModifiedMarker()",
                               "updatePageTitles()",
                               // the program page made and shown, then marked modified
                               // (building a page tells nobody)
                               "setUndoEnabled(false)", "selectNavigationPage(" + programId + ")",
                               "updatePageTitles()",
                               // the visualization page selected: the program page hides,
                               // the visualization page shows
                               "setUndoEnabled(false)", "selectNavigationPage(" + visuId + ")"}
                       .join(" | ")
                       .toStdString()));
    }
    ASSERT_EQ(studioServices(), nullptr);
    freshArea();
    act();
}

TEST_F(StudioServicesTest, NavigationShowsThePagesAndInterfacesTheServicesHandOut)
{
    StudioServicesFake studio;
    QWidget* area = freshArea();
    studio.pages = add<Studio_Main_Pages_Ui>();
    studio.pages->addProgramPage("Heizung");
    studio.setup = add<Dev_Service_Setup_Main_Ui>();
    auto* navigation = new Main_Window_Dev_Navigation(area);
    navigation->rebuildTree();
    auto* tree = navigation->findChild<QTreeWidget*>("treeWidget");
    ASSERT_EQ(tree->topLevelItem(2)->childCount(), 1);
    EXPECT_EQ(tree->topLevelItem(2)->child(0)->text(0), "Heizung");

    emit tree->itemClicked(tree->topLevelItem(1)->child(3), 0);
    ASSERT_NE(studio.setup->pageWidget(0), nullptr) << "the KNX entry made the KNX page";
    EXPECT_EQ(studio.setup->findChild<QScrollArea*>("scrollArea")->widget(), studio.setup->pageWidget(0));

    studio.pages = nullptr;
    navigation->rebuildTree();
    EXPECT_EQ(tree->topLevelItem(2)->childCount(), 0) << "no page area, no pages";
}

using StudioServicesOfTheStudio = StudioWindowHarness;

TEST_F(StudioServicesOfTheStudio, TheStudioWindowIsTheServicesWhileItLives)
{
    EXPECT_EQ(studioServices(), nullptr);
    createStudio();
    EXPECT_EQ(studioServices(), static_cast<Studio_Services*>(studio.get()));
    EXPECT_EQ(studioServices()->pageArea(), studio->pageArea());
    EXPECT_EQ(studioServices()->variableWindow(), studio->variableWindow());
    EXPECT_EQ(studioServices()->setupContainer(), studio->setupContainer());
    studio.reset();
    EXPECT_EQ(studioServices(), nullptr);
}

// The notifications are signals the studio window connects its panels to:
// each one brings its panel up to date with what changed before.
TEST_F(StudioServicesOfTheStudio, TheStudioWindowsPanelsFollowTheNotifications)
{
    createStudio();
    openInStudio();
    Studio_Main_Pages_Ui* pages = studio->pageArea();
    pages->addProgramPage(QStringLiteral("Heizung"));
    Studio_Page_Base* page = pages->allPages().value(0);
    ASSERT_NE(page, nullptr);
    auto* tree = studio->navigation()->findChild<QTreeWidget*>("treeWidget");
    const auto entryOfPage = [&]() -> QTreeWidgetItem* {
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if ((*it)->text(1) == page->pageId())
                return *it;
        }
        return nullptr;
    };
    const auto entryOfInterface = [&](int type) -> QTreeWidgetItem* {
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if ((*it)->parent() && (*it)->text(0) == Dev_Service_Setup_Main_Ui::setupTypeName(type))
                return *it;
        }
        return nullptr;
    };
    const auto shows = [](const QTreeWidgetItem* entry, const char* icon) {
        return entry->icon(0).pixmap(16).toImage() == QIcon(QString::fromLatin1(icon)).pixmap(16).toImage();
    };

    // Pages: a caption changed without a word shows once the pages changed.
    page->setCaption(QStringLiteral("Lüftung"));
    ASSERT_NE(entryOfPage(), nullptr);
    EXPECT_EQ(entryOfPage()->text(0), "Heizung");
    studioServices()->rebuildNavigationTree();
    ASSERT_NE(entryOfPage(), nullptr);
    EXPECT_EQ(entryOfPage()->text(0), QString::fromUtf8("Lüftung"));

    // Titles and the marker of unsaved pages follow the page's mark.
    page->setModified(false);
    studio->setModified(false);
    EXPECT_EQ(entryOfPage()->text(2), "");
    page->setModified(true);
    EXPECT_EQ(entryOfPage()->text(2), "*");
    EXPECT_EQ(pages->modifiedMarker(), "*");
    EXPECT_TRUE(studio->isModified());

    // Interfaces: the active mark follows the project's record.
    QTreeWidgetItem* knx = entryOfInterface(0);
    ASSERT_NE(knx, nullptr);
    project().knx().active = 0;
    studioServices()->updateInterfaceItems();
    EXPECT_TRUE(shows(knx, ":/icons/checkbox_unchecked.png"));
    project().knx().active = 1;
    EXPECT_TRUE(shows(knx, ":/icons/checkbox_unchecked.png")) << "not before the notification";
    studioServices()->updateInterfaceItems();
    EXPECT_TRUE(shows(knx, ":/icons/checkbox_checked.png"));
}

} // namespace
