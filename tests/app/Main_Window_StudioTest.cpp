// The studio window: what it shows after construction, the three
// workplaces, the arrangement of its panels, the page jump and the
// synchronisation of the editors with the project.
#include "RecordingPageHost.h"
#include "StudioWindowHarness.h"

#include "Address_Main_Window.h"
#include "App_Client_Seam.h"
#include "DB_Address_Database.h"
#include "DB_Project_File.h"
#include "Item_SubGroup.h"
#include "DB_Connections.h"
#include "DB_FB_Page.h"
#include "DB_FB_Page_List.h"
#include "DB_Widget_Page.h"
#include "DB_Widget_Page_List.h"
#include "DB_Project_File.h"
#include "Dev_Connect_Progress_Dlg.h"
#include "Dev_Select_Connection.h"
#include "Dev_Service_Setup_Main_Ui.h"
#include "Dev_Welcome_Main_Ui.h"
#include "Diagnostic_Main_Ui.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "FB_Studio_Properties_Address.h"
#include "FB_Type_Id.h"
#include "LiteralCode.h"
#include "PageTableRows.h"
#include "Main_Window_Dev_Navigation.h"
#include "Service_Setup_ControllerInfo.h"
#include "Service_Setup_Password_Runtime_Dlg.h"
#include "Service_Setup_Runtime_Clock_Dlg.h"
#include "Studio_Main_Pages_Ui.h"
#include "Studio_Write_Persistent_Project_Dlg.h"
#include "Widget_Dev_Select_Images_Dlg.h"
#include "Widget_Base.h"
#include "Widget_Page.h"
#include "Widget_Studio_Properties_Widget_Address.h"
#include "TextWidgetRules.h"
#include "Widget_Type_Id.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QImage>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QDockWidget>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QProgressBar>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

#include <map>
#include <string>
#include <vector>
#include <QToolBar>

namespace {

// Explicitly hidden or not, independent of whether the window is on screen.
bool shown(const QWidget* widget)
{
    // isVisible() would be false for any panel while the window itself is not shown, which is the
    // case in many of these tests.
    return !widget->isHidden();
}

} // namespace

using StudioWindowTest = StudioWindowHarness;

TEST_F(StudioWindowTest, StartsOnTheWelcomeWorkplace)
{
    createStudio();
    EXPECT_EQ(shownWorkplace(), 0);
    EXPECT_EQ(studio->centralStack()->currentWidget(), studio->welcomePage());
    EXPECT_FALSE(shown(studio->statusBar()));
    EXPECT_FALSE(shown(studio->sideTabs()));
    for (QToolBar* bar : {ui().toolBarControl, ui().toolBarZoom, ui().toolBarProgram, ui().toolBarDesigner})
        EXPECT_FALSE(shown(bar)) << bar->objectName().toStdString();
    EXPECT_TRUE(ui().actionShowWelcome->isChecked());
    EXPECT_FALSE(ui().actionShowServiceSetup->isChecked());
    EXPECT_FALSE(ui().actionShowPages->isChecked());
    EXPECT_FALSE(ui().actionFileSave->isEnabled());
    EXPECT_FALSE(ui().actionControlInformation->isEnabled());
    EXPECT_FALSE(ui().actionControlConnect->isChecked());
    EXPECT_FALSE(shown(ui().diagnosticsDock));
    EXPECT_EQ(ui().diagnosticButtonGroup->checkedButton(), nullptr);
    for (QAbstractButton* button : ui().diagnosticButtonGroup->buttons())
        EXPECT_FALSE(button->isChecked());
    EXPECT_FALSE(ui().isProgressShown());
    EXPECT_FALSE(shown(ui().progressBar));
    EXPECT_EQ(studio->cursor().shape(), Qt::ArrowCursor);
    // No project is opened, no connection made, nothing received.
    EXPECT_STREQ(currentProject()->filePath(), "");
    EXPECT_FALSE(client().isConnected());
    // A telegram that arrives without a connection must not start the progress display.
    studio->onNetworkTelegram(DB_Address_Network_Telegram());
    EXPECT_FALSE(ui().isProgressShown()) << "no synchronisation is counted";
    // No dialog is open; the runtime dialogs are made when first asked for.
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->isVisible() && qobject_cast<QDialog*>(top)) << top->metaObject()->className();
    EXPECT_EQ(studioDialog<Service_Setup_Password_Runtime_Dlg>(), nullptr);
    EXPECT_EQ(studioDialog<Service_Setup_Runtime_Clock_Dlg>(), nullptr);
    EXPECT_EQ(studioDialog<Dev_Select_Connection>(), nullptr);
    EXPECT_EQ(studioDialog<Service_Setup_ControllerInfo>(), nullptr);
}

TEST_F(StudioWindowTest, AutosaveCountdownStartsAtTheSetMinutes)
{
    // Every project opened starts the countdown afresh.
    createStudio(Ticks::ByTest);
    // 1 minute gives 60 seconds and 5 give 300. With 0 the autosave is off, which the countdown
    // reports as -1; coming last, it also shows that a running countdown is stopped.
    for (unsigned minutes : {1u, 5u, 0u}) {
        SCOPED_TRACE(minutes);
        // Set before the project is opened, because opening is what starts the countdown from this
        // value.
        settings->autosaveMinutes = minutes;
        openInStudio(QStringLiteral("Anlage%1.zpro").arg(minutes));
        EXPECT_EQ(secondsToAutosave(), minutes == 0 ? -1 : int(minutes) * 60);
    }
}

TEST_F(StudioWindowTest, IsTheOneStudioAndTheCurrentMainWindow)
{
    createStudio();
    EXPECT_EQ(mainWindowStudio(), studio.get());
    EXPECT_EQ(currentMainWindow(), studio.get());
    EXPECT_EQ(appClient(), nullptr) << "the studio is no operating client";
    // Destroying the studio has to clear both global pointers, or later callers would reach a
    // deleted window.
    studio.reset();
    EXPECT_EQ(mainWindowStudio(), nullptr);
    EXPECT_EQ(currentMainWindow(), nullptr);
}

TEST_F(StudioWindowTest, WorkplacesShowExactlyTheirPanels)
{
    struct Case {
        const char* name;
        int workplace;
        bool statusBar, sideTabs, control, zoom, elementPanels, variableFrame;
    };
    // The welcome row expects the element panels and the variable frame as shown although nothing
    // of them is on screen: there the side tabs around them are hidden as a whole, and the panels
    // keep their own flag. Only the controller setup hides the element panels themselves.
    const Case cases[] = {
        {"controller_setup", 1, true, true, true, false, false, true},
        {"page_editors", 2, true, true, true, true, true, true},
        {"welcome_again", 0, false, false, false, false, true, true},
    };
    createStudio();
    // From the page editors, so every switch has something to hide.
    studio->setWorkplace(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        studio->setWorkplace(c.workplace);
        EXPECT_EQ(shownWorkplace(), c.workplace);
        EXPECT_EQ(studio->centralStack()->currentIndex(), c.workplace);
        EXPECT_EQ(ui().actionShowWelcome->isChecked(), c.workplace == 0);
        EXPECT_EQ(ui().actionShowServiceSetup->isChecked(), c.workplace == 1);
        EXPECT_EQ(ui().actionShowPages->isChecked(), c.workplace == 2);
        EXPECT_EQ(shown(studio->statusBar()), c.statusBar);
        EXPECT_EQ(shown(studio->sideTabs()), c.sideTabs);
        EXPECT_EQ(shown(ui().toolBarControl), c.control);
        EXPECT_EQ(shown(ui().toolBarZoom), c.zoom);
        EXPECT_EQ(shown(studio->elementPanelStack()), c.elementPanels);
        EXPECT_EQ(shown(studio->variableFrame()), c.variableFrame);
        // In the page editors these two tool bars depend on the kind of page that is current, so
        // this table leaves them out for workplace 2.
        if (c.workplace != 2) {
            EXPECT_FALSE(shown(ui().toolBarProgram));
            EXPECT_FALSE(shown(ui().toolBarDesigner));
        }
        // The file tool bar belongs to no workplace and has to survive every switch.
        EXPECT_TRUE(shown(studio->findChild<QToolBar*>("toolBar_file")));
    }
}

TEST_F(StudioWindowTest, PageEditorsKeepTheProgramAndDesignerToolBars)
{
    createStudio();
    for (bool program : {true, false}) {
        SCOPED_TRACE(program ? "program_page_current" : "visualization_page_current");
        // The controller setup hides both tool bars, so the test sets them after this switch.
        // Going on to the page editors must then leave them as set.
        studio->setWorkplace(1);
        ui().toolBarProgram->setVisible(program);
        ui().toolBarDesigner->setVisible(!program);
        studio->setWorkplace(2);
        EXPECT_EQ(shown(ui().toolBarProgram), program);
        EXPECT_EQ(shown(ui().toolBarDesigner), !program);
    }
}

TEST_F(StudioWindowTest, ControllerSetupKeepsTheVariableWindowOnScreen)
{
    createStudio();
    // isVisible() holds only if all parents are visible too, so the window really has to be shown
    // here.
    studio->show();
    studio->setWorkplace(1);
    // Tab 1 is "Variablen", which holds both the element panels and the variable window. Only the
    // first of them may disappear.
    studio->showSidePanelTab(1);
    EXPECT_TRUE(studio->variableWindow()->isVisible());
    EXPECT_FALSE(studio->elementPanelStack()->isVisible());
    EXPECT_TRUE(studio->setupContainer()->isVisible());
    EXPECT_FALSE(studio->welcomePage()->isVisible());
}

TEST_F(StudioWindowTest, WorkplaceSwitchWritesTheSettings)
{
    createStudio();
    settings->autosaveMinutes = 7;
    studio->setWorkplace(1);
    // A second QSettings object with the same names sees what the studio's code wrote, since Qt
    // shares the values among such objects within one process.
    QSettings store("Tesmo-DEV", "Settings");
    EXPECT_EQ(store.value("9e98bdaa-0723-4746-ba26-8b6973321152").toInt(), 7);
}

TEST_F(StudioWindowTest, PanelsAreArrangedInSplittersAndSideTabs)
{
    createStudio();
    // The outer splitter divides the window into the workplaces on the left and the side tabs on
    // the right.
    auto* main = qobject_cast<QSplitter*>(studio->centralWidget());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->orientation(), Qt::Horizontal);
    ASSERT_EQ(main->count(), 2);
    EXPECT_EQ(main->widget(0), studio->centralStack());
    EXPECT_EQ(main->widget(1), studio->sideTabs());
    // QSplitter keeps a stretch factor in the size policy of the widget, so it can be read back
    // there. With 3 to 2 the workplaces take the larger share of the width.
    EXPECT_EQ(studio->centralStack()->sizePolicy().horizontalStretch(), 3);
    EXPECT_EQ(studio->sideTabs()->sizePolicy().horizontalStretch(), 2);

    QStackedWidget* central = studio->centralStack();
    // The order in the stack is the workplace number: 0 welcome, 1 controller setup, 2 page
    // editors. setWorkplace() depends on it.
    ASSERT_EQ(central->count(), 3);
    EXPECT_EQ(central->widget(0), studio->welcomePage());
    EXPECT_EQ(central->widget(1), studio->setupContainer());
    EXPECT_EQ(central->widget(2), studio->pageArea());

    QTabWidget* tabs = studio->sideTabs();
    EXPECT_EQ(tabs->tabPosition(), QTabWidget::South);
    EXPECT_TRUE(tabs->isMovable());
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "Navigation");
    EXPECT_EQ(tabs->tabText(1), "Variablen");
    EXPECT_EQ(tabs->widget(0), studio->navigation());

    // The "Variablen" tab is nested: a frame with a grid layout holds a vertical splitter, and
    // that holds the element panels above the variable frame. Each step is asserted before the
    // next one uses its pointer.
    auto* variablesPage = qobject_cast<QFrame*>(tabs->widget(1));
    ASSERT_NE(variablesPage, nullptr);
    auto* pageLayout = qobject_cast<QGridLayout*>(variablesPage->layout());
    ASSERT_NE(pageLayout, nullptr);
    // A default QMargins is zero on all four sides, so the splitter fills the tab to its edges.
    EXPECT_EQ(pageLayout->contentsMargins(), QMargins());
    auto* split = qobject_cast<QSplitter*>(pageLayout->itemAt(0)->widget());
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(split->orientation(), Qt::Vertical);
    ASSERT_EQ(split->count(), 2);
    EXPECT_EQ(split->widget(0), studio->elementPanelStack());
    EXPECT_EQ(split->widget(1), studio->variableFrame());
    // 1 to 3: the variables get most of the height that is left to share.
    EXPECT_EQ(studio->elementPanelStack()->sizePolicy().verticalStretch(), 1);
    EXPECT_EQ(studio->variableFrame()->sizePolicy().verticalStretch(), 3);

    auto* frameLayout = qobject_cast<QGridLayout*>(studio->variableFrame()->layout());
    ASSERT_NE(frameLayout, nullptr);
    EXPECT_EQ(frameLayout->contentsMargins(), QMargins());
    EXPECT_EQ(frameLayout->itemAt(0)->widget(), studio->variableWindow());

    // The page area put its two address panels into the element panel stack.
    ASSERT_EQ(studio->elementPanelStack()->count(), 2);
    // Program first, visualization second. showElementPanel() uses the same numbers for its side.
    EXPECT_EQ(studio->elementPanelStack()->widget(0), studio->pageArea()->programAddressPanel());
    EXPECT_EQ(studio->elementPanelStack()->widget(1), studio->pageArea()->visuAddressPanel());

    QDockWidget* dock = ui().diagnosticsDock;
    EXPECT_EQ(dock->widget(), studio->diagnostics());
    EXPECT_EQ(dock->features(), QDockWidget::NoDockWidgetFeatures);
    EXPECT_TRUE(dock->windowTitle().isEmpty());
    EXPECT_EQ(studio->dockWidgetArea(dock), Qt::BottomDockWidgetArea);

    // These three dialogs exist right after construction, unlike the runtime dialogs that are made
    // on request. The casts give the list one element type, and the parent makes the studio their
    // owner.
    for (QObject* child : {static_cast<QObject*>(studioDialog<Dev_Connect_Progress_Dlg>()),
                           static_cast<QObject*>(studioDialog<Studio_Write_Persistent_Project_Dlg>()),
                           static_cast<QObject*>(studioDialog<Widget_Dev_Select_Images_Dlg>())}) {
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->parent(), studio.get());
    }
}

TEST_F(StudioWindowTest, SideTabAtStartFollowsThePageTabBarsSetting)
{
    for (unsigned tabBars : {0u, 1u}) {
        SCOPED_TRACE(tabBars);
        // The setting is read while the studio is constructed, so each value needs a fresh start
        // and has to be set before createStudio().
        startOver();
        settings->pageTabBars = tabBars;
        createStudio();
        // The setting serves directly as the tab index: 0 starts on "Navigation", 1 on
        // "Variablen".
        EXPECT_EQ(studio->sideTabs()->currentIndex(), int(tabBars));
    }
}

TEST_F(StudioWindowTest, ShowSidePanelTabAndElementPanel)
{
    createStudio();
    studio->showSidePanelTab(1);
    EXPECT_EQ(studio->sideTabs()->currentIndex(), 1);
    studio->showSidePanelTab(0);
    EXPECT_EQ(studio->sideTabs()->currentIndex(), 0);

    // side chooses the panel, 0 for program and 1 for visualization, and tab the tab within it.
    // The expected values name the tabs of both sides, so a call that also moves the other side's
    // tab fails.
    struct Case {
        const char* name;
        int side;
        int tab;
        int expectedSide;
        int programTab;
        int visuTab;
    };
    // Each row starts where the one before ended.
    const Case cases[] = {
        {"visualization_properties", 1, 1, 1, 0, 1},
        {"program_properties", 0, 1, 0, 1, 1},
        {"negative_tab_keeps_the_tabs", 1, -1, 1, 1, 1},
        {"program_blocks", 0, 0, 0, 0, 1},
    };
    Studio_Main_Pages_Ui* area = studio->pageArea();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        studio->showElementPanel(c.side, c.tab);
        EXPECT_EQ(area->panelStack()->currentIndex(), c.expectedSide);
        EXPECT_EQ(area->panelTabs(0)->currentIndex(), c.programTab);
        EXPECT_EQ(area->panelTabs(1)->currentIndex(), c.visuTab);
    }
}

// A save (Strg+S) stores every page but changes none of them: the element
// the user was editing keeps "Eigenschaften" in front, on either side.
TEST_F(StudioWindowTest, SavingKeepsThePropertiesInFront)
{
    // Registered before any page is made, so that a class for the static text widget is known when
    // createNewWidget() is called below.
    registerTextWidgetClasses();
    createStudio(Ticks::ByTest).show();
    openInStudio();
    Studio_Main_Pages_Ui* area = studio->pageArea();
    area->addProgramPage("Seite");
    FB_Page* programPage = area->currentProgramPage();
    ASSERT_TRUE(programPage);
    QWidget* block = programPage->createNewBlock(FB_Type_Id::AND, 40, 40);
    area->addVisuPage("Übersicht", 1024, 768);
    Widget_Page* visuPage = area->currentVisuPage();
    ASSERT_TRUE(visuPage);
    QWidget* widget = visuPage->createNewWidget(Widget_Type_Id::Text_Static, 40, 40);
    ASSERT_TRUE(block);
    ASSERT_TRUE(widget);
    // Qt reports a focus widget only for the active window, and the key press further down is sent
    // to that widget.
    QApplication::setActiveWindow(studio.get());

    const struct {
        const char* name;
        QString page;
        QWidget* element;
        int side;
    } rows[] = {
        {"program_block", programPage->pageId(), block, 0},
        {"visualization_widget", visuPage->pageId(), widget, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        area->selectPage(row.page);
        // The press is sent straight to the element, at a point 4 pixels inside it; the global
        // position is worked out from the same point so that both agree.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 4), row.element->mapToGlobal(QPoint(4, 4)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(row.element, &press);
        // On a release the button that changed is the left one, while the set of buttons still
        // held is already empty.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(4, 4), row.element->mapToGlobal(QPoint(4, 4)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(row.element, &release);
        ASSERT_EQ(area->panelStack()->currentIndex(), row.side);
        // Checked before the save, because otherwise a click that never opened the properties
        // would look like a save that closed them.
        ASSERT_EQ(area->panelTabs(row.side)->currentIndex(), 1) << "Eigenschaften";
        const int pageTab = area->pageTabs()->currentIndex();

        // Marks the project as changed, so that the flag being clear afterwards proves that the
        // save took place.
        studio->setModified(true);
        // Keys go to the focused widget, as when a user types. Without one the window itself
        // receives the shortcut.
        QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : studio.get();
        {
            // A script without answers: a dialog that opens during the save would fail the test.
            DialogScript none;
            QTest::keyClick(focused, Qt::Key_S, Qt::ControlModifier);
        }
        EXPECT_FALSE(studio->isModified()) << "saved";
        EXPECT_EQ(area->panelStack()->currentIndex(), row.side);
        EXPECT_EQ(area->panelTabs(row.side)->currentIndex(), 1) << "still Eigenschaften";
        EXPECT_EQ(area->pageTabs()->currentIndex(), pageTab);
    }
}

TEST_F(StudioWindowTest, GotoPageRemembersThePageToGoBackTo)
{
    // A special target in place of a page id: it asks gotoPage() for the page remembered from the
    // last jump.
    const QString back = Main_Window_Studio::backPageId;
    struct Step {
        QString from;
        QString to;
        QString selected;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // In the third case the jump from A to B remembers A. The jump to C has no origin and leaves
    // that alone, so going back leads to A. In the last case going back from B does not remember
    // B, or the second step back would end there and not on A.
    const Case cases[] = {
        {"back_before_any_jump_selects_nothing", {{"A", back, ""}}},
        {"jump_then_back", {{"A", "B", "B"}, {"B", back, "A"}}},
        {"jump_from_nowhere_keeps_the_remembered_page", {{"A", "B", "B"}, {"", "C", "C"}, {"C", back, "A"}}},
        {"back_twice", {{"A", "B", "B"}, {"B", back, "A"}, {"A", back, "A"}}},
    };
    // Before every jump the page "D" is shown; a jump that selects nothing leaves it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        createStudio();
        Studio_Main_Pages_Ui* area = studio->pageArea();
        for (const char* id : {"A", "B", "C", "D"}) {
            // Records with fixed ids are used because the steps name the pages by id.
            DB_FB_Page record;
            record.id = id;
            area->addProgramPageFromRecord(record);
        }
        for (const Step& step : c.steps) {
            area->selectPage("D");
            studio->gotoPage(step.from, step.to);
            // "D" is the target of no step, so finding it still current means that the jump
            // selected nothing.
            EXPECT_EQ(area->currentPage()->pageId(), step.selected.isEmpty() ? QString("D") : step.selected);
        }
    }
}

TEST_F(StudioWindowTest, PagesAreTheVisualizationPagesAndCurrentIsTheVisibleOne)
{
    createStudio();
    // The current page is the visible one, so without showing the window and switching to the page
    // editors there would be none.
    studio->show();
    studio->setWorkplace(2);
    Studio_Main_Pages_Ui* area = studio->pageArea();
    EXPECT_TRUE(studio->pages().isEmpty());
    EXPECT_EQ(studio->currentPage(), nullptr);

    area->addProgramPage("Seite");
    EXPECT_TRUE(studio->pages().isEmpty());
    EXPECT_EQ(studio->currentPage(), nullptr);

    area->addVisuPage("Übersicht", 1024, 768);
    area->addVisuPage("Keller", 1024, 768);
    const QList<Widget_Page*> list = studio->pages();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0)->caption(), "Übersicht");
    EXPECT_EQ(list.at(1)->caption(), "Keller");
    // The page added last is in front.
    EXPECT_EQ(studio->currentPage(), list.at(1));

    // Tab 0 is the program page, so no visualization page is visible and the result has to be
    // null.
    area->pageTabs()->setCurrentIndex(0);
    EXPECT_EQ(studio->currentPage(), nullptr);
    // The tab is looked up by id, since the tabs also count program pages: the first visualization
    // page is at list index 0 but at tab 1.
    area->pageTabs()->setCurrentIndex(area->pageIndex(list.at(0)->pageId()));
    EXPECT_EQ(studio->currentPage(), list.at(0));
}

TEST_F(StudioWindowTest, ClearingTheProjectImagesReappliesEveryVisualizationPage)
{
    createStudio();
    openInStudio();
    Studio_Main_Pages_Ui* area = studio->pageArea();
    area->addVisuPage("Übersicht", 1024, 768);
    // A program page between the two others makes sure that the visualization pages are found by
    // their kind, not by their position.
    area->addProgramPage("Seite");
    area->addVisuPage("Keller", 1024, 768);
    const QList<Widget_Page*> list = studio->pages();
    ASSERT_EQ(list.size(), 2);
    for (Widget_Page* page : list) {
        // The pages name the image before the project has it, so applying the settings leaves them
        // without a picture, which gives the call below something to change.
        page->pageRecord().backgroundImage = "grundriss.png";
        page->applyPageSettings();
        ASSERT_EQ(page->backgroundPixmap(), nullptr) << "no such image in the project yet";
    }
    QImage image(12, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG"));
    // Stored under the very name the pages refer to. Putting the file in does not touch the pages;
    // the test expects the picture only after clearProjectPixmaps().
    ASSERT_TRUE(project().putFile("grundriss.png", reinterpret_cast<const unsigned char*>(png.constData()),
                                  png.size()));

    studio->clearProjectPixmaps();
    for (Widget_Page* page : list) {
        ASSERT_NE(page->backgroundPixmap(), nullptr) << page->caption().toStdString();
        // The size is that of the image made above, which shows that this picture was loaded and
        // not some replacement.
        EXPECT_EQ(page->backgroundPixmap()->size(), QSize(12, 8));
    }
}

TEST_F(StudioWindowTest, SyncEditorsAsksEveryEditorInOrder)
{
    createStudio();
    studio->show();
    openInStudio();
    // A setup page that shows the project: a commit takes its editors into
    // the project, a rebuild shows the project in them.
    studio->setWorkplace(1);
    studio->setupContainer()->showSetupPage(0);
    auto* pause = studio->setupContainer()->pageWidget(0)->findChild<QSpinBox*>("spinbox_TelegramPause");
    ASSERT_NE(pause, nullptr);
    Studio_Main_Pages_Ui* area = studio->pageArea();
    area->addProgramPage("Heizung");
    for (bool commit : {true, false}) {
        SCOPED_TRACE(commit ? "commit" : "rebuild");
        // A commit stores the tabs into the project; a rebuild makes a tab
        // of the page only the project holds.
        if (commit) {
            // The tab "Heizung" exists already. With the project's list emptied, only the commit
            // can bring its page back into the project.
            currentProject()->fbPages().clear();
        } else {
            // This page is only in the project and has no tab, so the rebuild has to make one.
            DB_FB_Page loaded;
            loaded.id = "{geladen}";
            currentProject()->fbPages().addPage(loaded);
        }
        // A variable the variable window does not show yet: a rebuild shows
        // it, a commit leaves the window as it is.
        currentProject()->addressDatabase().createSubGroup(1, 2, commit ? 3 : 4);
        // Editor and project get different values, so the result tells which side won. On a commit
        // the editor's 111 replaces the 333 in the project; on a rebuild the project's 444
        // replaces the 222 in the editor.
        pause->setValue(commit ? 111 : 222);
        currentProject()->knx().telegramPause = commit ? 333 : 444;
        studio->syncEditors(commit);
        // The commit pass adds variable 1/2/3 and must not show it. The rebuild pass adds 1/2/4
        // and has to show both, as the first one is still waiting.
        EXPECT_EQ(studio->variableWindow()->findItem(1, 2, 3) != nullptr, !commit);
        EXPECT_EQ(studio->variableWindow()->findItem(1, 2, 4) != nullptr, !commit);
        EXPECT_EQ(currentProject()->knx().telegramPause, commit ? 111 : 444);
        EXPECT_EQ(pause->value(), commit ? 111 : 444);
        QStringList tabs;
        for (FB_Page* page : area->programPages())
            tabs << page->pageId();
        QStringList stored;
        for (const DB_FB_Page& page : currentProject()->fbPages().pages)
            stored << QString::fromStdString(page.id);
        // Ids are compared as lists, so the order of the tabs has to match the project as well.
        EXPECT_EQ(tabs, stored);
        // The commit pass leaves one page, "Heizung"; the rebuild pass adds the loaded one to it.
        EXPECT_EQ(tabs.size(), commit ? 1 : 2);
        EXPECT_EQ(tabs.contains("{geladen}"), !commit);
    }
}

TEST_F(StudioWindowTest, SyncEditorsNamesTheCurrentConnectionInTheConnectToolTip)
{
    createStudio();
    QAction* connect = ui().actionControlConnect;
    // A text the studio would never set itself, so it is clear whether the call touched the tool
    // tip.
    connect->setToolTip("vorher");
    studio->syncEditors(false);
    EXPECT_EQ(connect->toolTip(), "vorher") << "no connection: the tool tip stays";

    struct Case {
        const char* name;
        int type;
        std::string address;
        std::string account;
        QString shown;
    };
    // Both rows have an address. The relay row checks that the type decides and the account is
    // shown even though an address is there.
    const Case cases[] = {
        {"direct_shows_the_address", 0, "192.168.1.20", "", "192.168.1.20"},
        {"relay_shows_the_account", 1, "192.168.1.20", "anlage@example.com", "anlage@example.com"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DB_Connections& list = currentProject()->connections();
        // The connection of the row before is removed, so the new one gets index 0, which is then
        // made current.
        list.clearItems();
        DB_Connections::ITEM item;
        item.address = c.address;
        item.type = c.type;
        item.relayAccount = c.account;
        ASSERT_NE(list.addItem(item), nullptr);
        list.setCurrent(0);
        studio->syncEditors(true);
        // The first line is the fixed text with its shortcut after a tab, the second names the
        // connection.
        EXPECT_EQ(connect->toolTip(), "Verbinden\tF11\n" + c.shown);
    }
}

TEST_F(StudioWindowTest, GeometryIsRestoredFromTheDevMainStore)
{
    {
        // A plain window writes the geometry under the name the studio reads. Its block ends
        // before the studio is made, so just the stored values connect the two.
        QMainWindow other;
        other.resize(913, 611);
        saveWindowGeometry(&other, "DEV-MAIN");
    }
    createStudio();
    EXPECT_EQ(studio->size(), QSize(913, 611));
}

// Without a stored geometry the window opens at a size that shows the
// editors beside the side panels, within the screen's free area.
TEST_F(StudioWindowTest, AFirstStartOpensAtAUsableSize)
{
    createStudio();
    const QSize free = QGuiApplication::primaryScreen()->availableGeometry().size();
    // boundedTo() takes the smaller value for width and height separately: a free area of 1366 x
    // 728 would give 1280 x 728.
    EXPECT_EQ(studio->size(), QSize(1280, 800).boundedTo(free));
    EXPECT_EQ(Main_Window_Studio::firstStartSize(), QSize(1280, 800).boundedTo(free));
}

TEST_F(StudioWindowTest, ANewProgramPageRepaintsEveryPage)
{
    createStudio();
    // This page records its updatePage() calls, which makes the repaint visible to the test.
    RecordingPageHost::addTo(studio->pageArea(), 1, "Übersicht");
    DialogScript script;
    script.text("Heizung");
    // Cleared after the recording page was added, so its own setup does not count.
    standInCalls().clear();
    studio->pageArea()->toolButton_add_program_clicked();
    // Comparing with a list of one entry demands exactly one repaint; a second one would fail as
    // well.
    EXPECT_EQ(standInCalls().filter("updatePage"), QStringList{"RecordingPage::updatePage()"});
}

namespace {

// The page tables as a whole write of the model gives them, found without
// handing any record out for writing: each record's copy is serialized.
std::map<std::string, std::vector<QByteArray>> pageTablesOfTheModel(const DB_Project_File& project)
{
    std::map<std::string, std::vector<QByteArray>> rows;
    // The record is taken by value, so serialize() runs on a copy and the project's own record is
    // never touched. Otherwise this check could change the counts it is meant to verify.
    const auto stored = [](auto record) { return QByteArray::fromStdString(scrambleText(record.serialize())); };
    for (const DB_FB_Page& page : project.fbPages().pages) {
        // The page goes in without its blocks, since each of them gets a row of its own in the
        // table below.
        rows[projectTableRole(ProjectTable::FbPages)].push_back(stored(page.withoutControls()));
        // Rows are added page by page and in list order, so a block moved within its page also
        // changes the expected order.
        for (const DB_FB_Control& block : page.controls)
            rows[projectTableRole(ProjectTable::FbControls)].push_back(stored(block));
    }
    for (const DB_Widget_Page& page : project.widgetPages().pages) {
        rows[projectTableRole(ProjectTable::WidgetPages)].push_back(stored(page));
        for (const DB_Widget& widget : page.widgets)
            rows[projectTableRole(ProjectTable::Widgets)].push_back(stored(widget));
    }
    return rows;
}

} // namespace

// Edits made in the page editors reach the file at the next Speichern, as a
// whole write would store them, and the save serializes only the records they
// reached besides the few the window hands out at every save (the page
// records, the header, the setups its pages write back); the rest of the
// project keeps what the save before worked out.
TEST_F(StudioWindowTest, ASaveSerializesWhatTheEditorsChanged)
{
    registerTextWidgetClasses();
    createStudio(Ticks::ByTest).show();
    openInStudio();
    DB_Project_File& project = *currentProject();
    // These 300 groups with the 20 blocks and 20 widgets below make 340 records, the number the
    // first save has to exceed.
    for (int sub = 1; sub <= 300; ++sub)
        project.addressDatabase().addSubGroup(DB_Address_Sub_Group(1, 1, sub, "Licht " + std::to_string(sub), 1, 1));
    Studio_Main_Pages_Ui* area = studio->pageArea();
    area->addProgramPage("Seite");
    FB_Page* programPage = area->currentProgramPage();
    ASSERT_TRUE(programPage);
    for (int b = 0; b < 20; ++b)
        ASSERT_TRUE(programPage->createNewBlock(FB_Type_Id::AND, 40.0f + 80 * b, 40));
    area->addVisuPage("Übersicht", 1024, 768);
    Widget_Page* visuPage = area->currentVisuPage();
    ASSERT_TRUE(visuPage);
    for (int w = 0; w < 20; ++w)
        ASSERT_TRUE(visuPage->createNewWidget(Widget_Type_Id::Text_Static, 40, 40.0f + 30 * w));
    // Sets the flag first so that there is something to save, allows no dialog, and returns how
    // many records the save serialized.
    const auto save = [&] {
        DialogScript none;
        studio->setModified(true);
        studio->onFileSaveTriggered();
        EXPECT_FALSE(studio->isModified());
        return project.recordsSerializedByLastSave();
    };
    EXPECT_GT(save(), 340) << "the first save after the open serializes every record";
    // The save after a save checks once more what the one before handed out
    // for writing, before it trusts their prints.
    save();
    // The third save is the baseline: nothing was edited since, so its count is what each save
    // costs anyway.
    const long long everySave = save();
    EXPECT_LT(everySave, 20) << "of more than 340 records";

    FB_Base* moved = programPage->blocks.at(7);
    // Moving a block and renaming the page are changes the file must show, but they may not raise
    // the count: only the new block and the new widget are allowed for in the limit below.
    programPage->moveInList(moved, 0);
    ASSERT_TRUE(programPage->createNewBlock(FB_Type_Id::OR, 40, 200));
    programPage->setCaption(QStringLiteral("Heizung"));
    ASSERT_TRUE(visuPage->createNewWidget(Widget_Type_Id::Text_Static, 400, 40));
    EXPECT_LE(save(), everySave + 2) << "the new block and widget";
    // Few serialized records alone would not prove a correct save, so the rows in the file are
    // compared with what the whole model would give.
    EXPECT_EQ(pageTableRows(QString::fromUtf8(project.filePath())), pageTablesOfTheModel(project));
    // As above, one save in between checks again what the last one handed out; the one after it
    // has to be back at the baseline.
    save();
    EXPECT_EQ(save(), everySave);
}

namespace {

// A program page "Seite" and a visualization page "Übersicht" added to the
// open project, each the current page of its side.
struct AddedPages {
    // Both pointers are only borrowed from the page area and stay null if it has no such page,
    // which the caller has to check.
    FB_Page* program = nullptr;
    Widget_Page* visu = nullptr;
};

AddedPages addPages(Studio_Main_Pages_Ui& area)
{
    AddedPages added;
    area.addProgramPage("Seite");
    // Fetched right after its page was added, when the page in front is surely the new one.
    added.program = area.currentProgramPage();
    area.addVisuPage("Übersicht", 1024, 768);
    added.visu = area.currentVisuPage();
    return added;
}

} // namespace

// A project the studio saved, opened again: neither the open nor the pages
// it shows hand a page, block or widget out for writing (a widget's own
// record holds what its class registers beside the stored values, which is
// no change), so the first save after it serializes what every save does,
// not the blocks and widgets of the pages.
TEST_F(StudioWindowTest, TheFirstSaveAfterAnOpenSerializesWhatEverySaveDoes)
{
    registerTextWidgetClasses();
    createStudio(Ticks::ByTest).show();
    openInStudio();
    const AddedPages pages = addPages(*studio->pageArea());
    ASSERT_TRUE(pages.program && pages.visu);
    // Blocks are laid out ten to a row: b = 23 gives column 3 and row 2, which is x = 280 and y =
    // 200.
    for (int b = 0; b < 30; ++b)
        ASSERT_TRUE(pages.program->createNewBlock(FB_Type_Id::AND, 40.0f + 80 * (b % 10), 40.0f + 80 * (b / 10)));
    for (int w = 0; w < 30; ++w)
        ASSERT_TRUE(pages.visu->createNewWidget(Widget_Type_Id::Text_Static, 40, 40.0f + 20 * w));
    const auto save = [this] {
        DialogScript none;
        studio->setModified(true);
        studio->onFileSaveTriggered();
        EXPECT_FALSE(studio->isModified());
        return currentProject()->recordsSerializedByLastSave();
    };
    // The first save serializes everything and the second checks again what the first handed out,
    // so the third can serve as the baseline.
    save();
    save();
    const long long everySave = save();
    ASSERT_LT(everySave, 20) << "of more than 60 blocks and widgets";

    {
        // The project was just saved, so closing it must not ask anything; a question would find
        // no answer in this script.
        DialogScript none;
        studio->onFileCloseTriggered();
    }
    openInStudio();
    // Makes sure that the page really came back from the file, as an empty project would also save
    // with few records.
    ASSERT_EQ(currentProject()->fbPages().pages.size(), 1u);
    // Every page built, as the user shows them: the blocks and widgets made
    // hold just what the file stores, so the save passes the pages by.
    const QList<Studio_Page_Base*> built = studio->pageArea()->allPages();
    // The list is fetched anew, because the page pointers taken before the close belong to the
    // project closed since. Two pages also mean that no old tab was left over.
    ASSERT_EQ(built.size(), 2);
    for (const Studio_Page_Base* page : built)
        EXPECT_FALSE(page->editedSinceStore()) << "built as stored";
    EXPECT_EQ(save(), everySave) << "the first save after the open";
    EXPECT_EQ(save(), everySave) << "the save after it";
    // A page marked edited is stored again: the blocks and widgets made by
    // their classes write what the file holds, so none is taken anew.
    for (Studio_Page_Base* page : built)
        page->setModified(true);
    // Marking a page edited makes the save store it again, but as its records come out the same as
    // before, the count must not rise.
    EXPECT_EQ(save(), everySave) << "the save of the pages marked edited";
    EXPECT_EQ(save(), everySave) << "the save after it";
}
