// The designer's link panel in the studio window: the studio's edit actions
// (delete, copy, cut, paste) reach the link tree while it has the focus and
// leave the links alone otherwise.

#include "StudioWindowHarness.h"

#include "Address_Main_Window.h"
#include "DB_Address.h"
#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Widget.h"
#include "LinkPanelWidget.h"
#include "Main_Settings.h"
#include "Main_Window_Studio_UI.h"
#include "Studio_Main_Pages_Ui.h"
#include "Widget_Page.h"
#include "Widget_Studio_New_Control.h"
#include "Widget_Studio_Properties_Widget_Address.h"
#include "Widget_Studio_Properties_Widget_Address_DropTree.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTreeWidget>

#include <cstddef>
#include <vector>

namespace {

// Decke has a variable once SetUp has run and Unknown never gets one, so the two stand for a
// resolvable and an unresolvable link.
const DB_Address Decke(1, 2, 3);
const DB_Address Unknown(5, 6, 7);
// A default address is what an empty link slot holds; a deleted link has to compare equal to it.
const DB_Address Unlinked;

} // namespace

// SetUp leaves a shown, active studio with one empty page. A test then places a widget with
// placeShown, moves the focus, triggers the window's own menu actions and compares the widget's
// links.
class LinkPanelStudioTest : public QuietStudioHarness
{
protected:
    void SetUp() override
    {
        QuietStudioHarness::SetUp();
        settings->designerGrid = 0;
        openInStudio(QStringLiteral("Visu.zpro"));
        // 1/2/3 is a variable, 5/6/7 an address without one.
        DB_Address_Database& variables = project().addressDatabase();
        variables.addMainGroup(DB_Address_Main_Group(1, "Licht"));
        variables.addMiddleGroup(DB_Address_Middle_Group(1, 2, "Flur"));
        variables.addSubGroup(DB_Address_Sub_Group(1, 2, 3, "Decke", 1, 1));
        // The tree is filled from the database, so this comes after the three groups have been
        // added.
        studio->variableWindow()->fillTree(false);
        studio->setWorkplace(2);
        studio->showSidePanelTab(1);
        studio->resize(1600, 1400);
        studio->show();
        // Qt reports a focus widget only while a window of the application is active; without this
        // the check in focusTree would find null.
        QApplication::setActiveWindow(studio.get());
        area()->addVisuPage(QStringLiteral("Seite"), 1024, 768);
        page = area()->currentVisuPage();
    }

    Studio_Main_Pages_Ui* area() const { return studio->pageArea(); }
    Widget_Studio_Properties_Widget_Address* panel() const { return area()->visuAddressPanel(); }
    QTreeWidget* tree() const { return panel()->tree(); }
    QTreeWidgetItem* row(int index) const { return tree()->topLevelItem(index); }
    static std::vector<DB_Address> links(const Widget_Base* widget) { return LinkPanelWidget::links(widget); }

    // A widget with the three links, shown alone in the panels.
    Widget_Base* placeShown(const std::vector<DB_Address>& addresses)
    {
        DB_Widget stored;
        stored.id = "w";
        stored.pageId = page->pageId().toStdString();
        stored.x = 10;
        stored.y = 10;
        stored.width = 200;
        stored.height = 100;
        auto* widget = new LinkPanelWidget(page, stored);
        // The link is dereferenced unchecked, so the caller may pass no more addresses than the
        // widget has links.
        for (std::size_t i = 0; i < addresses.size(); ++i)
            widget->record.link(static_cast<int>(i))->address = addresses[i];
        widget->show();
        widget->applyParams();
        // Clearing first leaves this widget as the only selected one, which is what makes the
        // address panel show it.
        page->onProcessClearSelection(nullptr);
        widget->setSelected(true);
        EXPECT_EQ(panel()->shownWidget(), widget);
        // Placing and selecting may mark the page, so the flag is reset and a later mark can only
        // come from the tested action.
        page->setModified(false);
        return widget;
    }
    void focusTree()
    {
        tree()->setFocus();
        // A failed ASSERT leaves only this helper; the calling test runs on with the failure
        // recorded.
        ASSERT_EQ(QApplication::focusWidget(), tree());
    }

    Widget_Page* page = nullptr;
};

TEST_F(LinkPanelStudioTest, StudioEditActionsReachTheFocusedTree)
{
    Widget_Base* widget = placeShown({Unlinked, Decke, Unknown});
    // Row 1 shows link 1, which is Decke; the current row decides which link the delete action
    // clears.
    tree()->setCurrentItem(row(1));
    // The clipboard gets a known text, so that a copy or cut that wrote to it would show.
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));

    // Without the focus on the tree the action leaves the links alone.
    area()->visuPalette()->tree()->setFocus();
    ui().actionEditDelete->trigger();
    EXPECT_EQ(widget->record.link(1)->address, Decke);

    struct Case {
        const char* name;
        // A pointer to member, because the action itself exists only in the studio's ui() object.
        QAction* Main_Window_Studio_UI::*action;
    };
    const Case onlyMarking[] = {
        {"copy", &Main_Window_Studio_UI::actionEditCopy},
        {"cut", &Main_Window_Studio_UI::actionEditCut},
        {"paste", &Main_Window_Studio_UI::actionEditPaste},
    };
    for (const Case& c : onlyMarking) {
        SCOPED_TRACE(c.name);
        focusTree();
        // Reset on each pass, so that every action has to mark the page itself and cannot pass on
        // the mark of the one before.
        page->setModified(false);
        (ui().*c.action)->trigger();
        EXPECT_TRUE(page->isModified());
        EXPECT_EQ(links(widget), (std::vector<DB_Address>{Unlinked, Decke, Unknown}));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "vorher");
        EXPECT_EQ(page->widgets().size(), 1) << "the page took no part";
    }

    // Delete comes last because it changes the links that the loop above expects untouched.
    focusTree();
    page->setModified(false);
    ui().actionEditDelete->trigger();
    // The slot is emptied, not removed: Unknown keeps its place at index 2.
    EXPECT_EQ(links(widget), (std::vector<DB_Address>{Unlinked, Unlinked, Unknown}));
    EXPECT_TRUE(page->isModified());
    EXPECT_EQ(page->widgets().size(), 1) << "the widget itself stays";
}
