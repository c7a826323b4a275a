// The designer's link panel: the rows it shows for unlinked
// slots, slots linked to a variable and slots linked to an address without
// one, and how drops from the real variable window, typed addresses, the
// remove icon and the context menu change the links of the shown widget
// and of its selected companions (the studio's edit actions:
// Widget_Studio_Properties_Widget_Address_StudioTest.cpp). Drags are
// delivered by hand as Qt's drag loop would.

#include "VisuPageFixture.h"

#include "Address_Main_Window.h"
#include "Address_Main_Window_Tree.h"
#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "Item_SubGroup.h"
#include "Main_Settings.h"
#include "LinkPanelWidget.h"
#include "VariableDrag.h"
#include "Widget_Studio_Properties_Widget_Address.h"
#include "Widget_Studio_Properties_Widget_Address_DropTree.h"

#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QTest>

#include <string>
#include <vector>

namespace {

using Panel = Widget_Studio_Properties_Widget_Address;

// The three numbers are main group, middle group and sub group. Decke and Wand get variables in
// SetUp, Unknown is an address for which none exists, and Unlinked is the default-constructed
// address that marks a free slot.
const DB_Address Decke(1, 2, 3);
const DB_Address Wand(1, 2, 4);
const DB_Address Unknown(5, 6, 7);
const DB_Address Unlinked;

// The test widget with a third link slot.
using ThreeLinkWidget = LinkPanelWidget;

} // namespace

// Runs the link panel inside a whole studio. A test places widgets on the page, selects one so
// that the panel shows it, and then drags, clicks or types as a user would. The result is read in
// three places: the links in the widget's record, the texts and icons of the rows, and the page's
// modified flag.
class LinkPanelTest : public VisuPageFixture
{
protected:
    void SetUp() override
    {
        VisuPageFixture::SetUp();
        settings->designerGrid = 0;
        DB_Address_Database& variables = project().addressDatabase();
        variables.addMainGroup(DB_Address_Main_Group(1, "Licht"));
        variables.addMiddleGroup(DB_Address_Middle_Group(1, 2, "Flur"));
        variables.addSubGroup(DB_Address_Sub_Group(1, 2, 3, "Decke", 1, 1));
        variables.addSubGroup(DB_Address_Sub_Group(1, 2, 4, "Wand", 1, 1));
        // Has to follow the adding of the groups, because the rows that variableRow() looks up are
        // created from the database at this moment.
        studio->variableWindow()->fillTree(false);
        // The page workplace with the variables tab, where the link panel
        // sits above the variable window, roomy enough for empty space
        // below the rows.
        studio->setWorkplace(2);
        studio->showSidePanelTab(1);
        studio->resize(1600, 1400);
        studio->show();
        // Keyboard focus is given only inside the active window; without this, focusTree() would
        // fail.
        QApplication::setActiveWindow(studio.get());
        page = newPage();
    }

    // A widget with the three links, of that type.
    Widget_Base* place(const std::string& name, const std::vector<DB_Address>& links, int typeId = 0, float x = 10)
    {
        DB_Widget stored = record(page, typeId, name, x, 10);
        auto* widget = new ThreeLinkWidget(page, stored);
        // The list is matched to the slots by position, so it may hold at most as many addresses
        // as the widget has links. Slots past its end are left as they are.
        for (std::size_t i = 0; i < links.size(); ++i)
            widget->record.link(static_cast<int>(i))->address = links[i];
        widget->show();
        widget->applyParams();
        return widget;
    }
    // The widget alone selected and shown in the panels.
    void showOnly(Widget_Base* widget)
    {
        // Clearing first matters: adding to an existing selection keeps the widget that was
        // already shown, so the panel might stay on another one.
        page->onProcessClearSelection(nullptr);
        widget->setSelected(true);
        // A fatal failure here leaves only this helper; the calling test goes on.
        ASSERT_EQ(panel()->shownWidget(), widget);
        // Reset last, so that a later isModified() tells about the test's own step and not about
        // the placing or selecting.
        page->setModified(false);
    }

    Panel* panel() const { return area()->visuAddressPanel(); }
    QTreeWidget* tree() const { return panel()->tree(); }
    QTreeWidgetItem* row(int index) const { return tree()->topLevelItem(index); }
    static std::vector<DB_Address> links(const Widget_Base* widget) { return LinkPanelWidget::links(widget); }
    // Columns 0 to 3, then "+" or "-" for the icons of columns 0 and 3.
    static std::string rowText(const QTreeWidgetItem* r)
    {
        // The four texts are joined by bars, followed by a blank and the two icon marks. A linked
        // second slot reads "Rückmeldung|1/2/3|Decke| ++"; the remove column has no text, hence
        // the bar at the end. An unlinked slot ends in "+-", as it has no remove icon.
        QStringList texts;
        for (int column = 0; column < Panel::ColumnCount; ++column)
            texts << r->text(column);
        QString icons;
        for (int column : {Panel::Col_Caption, Panel::Col_Remove})
            icons += r->icon(column).isNull() ? '-' : '+';
        return (texts.join('|') + ' ' + icons).toStdString();
    }

    Address_Main_Window* variables() const { return studio->variableWindow(); }
    QTreeWidgetItem* variableRow(const DB_Address& a) const { return variables()->findItem(a.main, a.middle, a.sub); }
    bool drag(QTreeWidgetItem* variable, QTreeWidgetItem* onto, QObject* source = nullptr)
    {
        // A null target means the empty space below the rows. The source is left null for an
        // ordinary drag from the variable window; the refusal test passes another object.
        return dragVariableRows(variables()->tree(), {variable}, tree(), onto, source);
    }

    QPoint cellPoint(QTreeWidgetItem* r, int column) const
    {
        // The point is in viewport coordinates: x is the middle of the column, y the middle of the
        // row. Mouse events made from it must go to the viewport, not to the tree.
        return QPoint(tree()->columnViewportPosition(column) + tree()->columnWidth(column) / 2,
                      tree()->visualItemRect(r).center().y());
    }
    void clickColumn(QTreeWidgetItem* r, int column)
    {
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, cellPoint(r, column));
    }
    // Double-clicks the comment column of the row and types the text into its editor.
    void type(QTreeWidgetItem* r, const QString& text)
    {
        clickColumn(r, Panel::Col_Comment);
        QTest::mouseDClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, cellPoint(r, Panel::Col_Comment));
        QLineEdit* editor = nullptr;
        // Inline editors are children of the viewport, and one closed by an earlier call may still
        // wait for its deletion. Taking only a visible one avoids typing into the old editor.
        for (QLineEdit* each : tree()->viewport()->findChildren<QLineEdit*>())
            editor = each->isVisible() ? each : editor;
        ASSERT_TRUE(editor);
        // The typed text has to replace the comment already in the cell, not be added to it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // Qt's item delegate commits on Return through a queued call, so the new text reaches the
        // row only once the events are processed.
        QApplication::processEvents();
    }
    void focusTree()
    {
        tree()->setFocus();
        // Setting the focus can fail silently, and the tests that follow would then check
        // something else.
        ASSERT_EQ(QApplication::focusWidget(), tree());
    }

    Widget_Page* page = nullptr;
};

// Checks a panel of its own, not the one in the studio, so the values are those of a newly built
// form. The frame and the layout are found by object name, which makes these names part of what is
// tested.
TEST_F(LinkPanelTest, FormIsBuiltAsTheDesignerShowsIt)
{
    Panel fresh;
    EXPECT_EQ(fresh.objectName(), "Widget_Studio_Properties_Widget_Address");
    EXPECT_EQ(fresh.windowTitle(), "Adressen");
    EXPECT_EQ(fresh.size(), QSize(272, 320));
    auto* frame = fresh.findChild<QFrame*>(QStringLiteral("frame_Parent"));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->frameShape(), QFrame::StyledPanel);
    EXPECT_EQ(frame->frameShadow(), QFrame::Raised);
    ASSERT_TRUE(fresh.findChild<QGridLayout*>(QStringLiteral("gridLayout")));
    EXPECT_EQ(fresh.tree()->parentWidget(), frame);

    QTreeWidget* list = fresh.tree();
    EXPECT_EQ(list->columnCount(), 4);
    EXPECT_TRUE(list->isHeaderHidden());
    EXPECT_FALSE(list->rootIsDecorated());
    EXPECT_TRUE(list->alternatingRowColors());
    EXPECT_TRUE(list->acceptDrops());
    // With this policy the tree sends a signal instead of opening a menu itself; the menu test
    // calls the panel's handler directly.
    EXPECT_EQ(list->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(fresh.shownWidget(), nullptr);
}

TEST_F(LinkPanelTest, RowsShowUnlinkedLinkedAndUnknownAddresses)
{
    Widget_Base* widget = place("w", {Unlinked, Decke, Unknown});
    showOnly(widget);
    ASSERT_TRUE(tree()->isVisible()) << "the visualization side's address panel is on screen";
    ASSERT_EQ(tree()->topLevelItemCount(), 3);
    // The three kinds of row differ in address, comment and remove icon. An address without a
    // variable keeps an empty comment but can still be removed.
    EXPECT_EQ(rowText(row(0)), "Wert||| +-");
    EXPECT_EQ(rowText(row(1)), "Rückmeldung|1/2/3|Decke| ++");
    EXPECT_EQ(rowText(row(2)), "Alarm|5/6/7|| ++");
    // The type ties a row to its slot in the record, so it has to stay equal to the link index.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(row(i)->type(), i) << "the row's type is its link index";
    EXPECT_FALSE(page->isModified()) << "showing changes nothing";

    // The panel follows the widget's life.
    delete widget;
    // The panel has to forget a deleted widget by itself, or it would go on holding a pointer to
    // freed memory.
    EXPECT_EQ(panel()->shownWidget(), nullptr);
}

TEST_F(LinkPanelTest, ACommentOfMegabytesShowsByItsHeadAndStaysWhole)
{
    // The comment has 6 + 4,194,304 characters, far more than a row could usefully lay out.
    const std::string huge = "Decke " + std::string(4 * 1024 * 1024, 'x');
    project().addressDatabase().findSubGroup(1, 2, 3)->setComment(huge);
    Widget_Base* widget = place("w", {Unlinked, Wand, Unknown});
    showOnly(widget);
    // Typed as an address, then shown with the widget.
    type(row(0), QStringLiteral("1/2/3"));
    // The first pass checks the row as the typed address left it, the second after the widget was
    // loaded again, since both ways fill the comment.
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again);
        if (again)
            panel()->showWidget(widget, false);
        const QString shown = row(0)->text(Panel::Col_Comment);
        EXPECT_TRUE(shown.startsWith("Decke xxx"));
        // The row holds at most 1001 characters, while the database keeps the full comment, as the
        // last check shows.
        EXPECT_LE(shown.size(), 1001);
    }
    EXPECT_EQ(widget->record.link(0)->address, Decke);
    EXPECT_EQ(project().addressDatabase().findSubGroup(1, 2, 3)->comment(), huge);
}

TEST_F(LinkPanelTest, DropLinksItsRowAndCopiesEveryLinkToTheSelectedWidgetsOfTheType)
{
    Widget_Base* shown = place("a", {Unlinked, Decke, Unknown});
    Widget_Base* companion = place("b", {Wand, Unlinked, Unlinked}, 0, 300);
    Widget_Base* otherType = place("c", {Decke, Decke, Decke}, 1, 600);
    Widget_Base* unselected = place("d", {Unlinked, Unlinked, Wand}, 0, 800);
    showOnly(shown);
    companion->setSelected(true);
    otherType->setSelected(true);
    ASSERT_EQ(panel()->shownWidget(), shown) << "adding to the selection keeps the shown widget";
    // The drop goes to slot 1, so a changed caption in slot 2 tells whether just the dropped link
    // or the whole set is copied.
    companion->record.link(2)->caption = "anders";

    EXPECT_TRUE(drag(variableRow(Wand), row(1)));
    // Only slot 1 changes in the shown widget, from Decke to Wand. The companion takes over all
    // three slots and so loses the Wand it had in slot 0.
    const std::vector<DB_Address> expected{Unlinked, Wand, Unknown};
    EXPECT_EQ(links(shown), expected);
    EXPECT_EQ(rowText(row(1)), "Rückmeldung|1/2/4|Wand| ++");
    EXPECT_EQ(links(companion), expected);
    EXPECT_EQ(companion->record.link(2)->caption, "Alarm") << "captions travel with the links";
    // Being selected is not enough: this widget has type 1 and keeps its links. The next one has
    // the right type but is not selected.
    EXPECT_EQ(links(otherType), (std::vector<DB_Address>{Decke, Decke, Decke}));
    EXPECT_EQ(links(unselected), (std::vector<DB_Address>{Unlinked, Unlinked, Wand}));
    EXPECT_TRUE(page->isModified());
}

// A drop into the empty space is accepted, so it marks the page like any other drop although no
// slot was hit. The modified flag therefore doesn't prove that a link changed.
TEST_F(LinkPanelTest, DropBelowTheRowsLinksNothingButMarksThePage)
{
    Widget_Base* widget = place("w", {Unlinked, Decke, Unknown});
    showOnly(widget);
    EXPECT_TRUE(drag(variableRow(Wand), nullptr));
    EXPECT_EQ(links(widget), (std::vector<DB_Address>{Unlinked, Decke, Unknown}));
    EXPECT_TRUE(page->isModified());
}

TEST_F(LinkPanelTest, RefusedDragsChangeNothing)
{
    Widget_Base* widget = place("w", {Unlinked, Decke, Unknown});
    // The parent of a variable's row is its middle group, a row that stands for no single address.
    QTreeWidgetItem* middleGroup = variableRow(Decke)->parent();
    struct Case {
        const char* name;
        QTreeWidgetItem* dragged;
        QObject* source;
        bool operating;
        bool shown;
    };
    // Each case breaks one condition of a valid drag and keeps the others, so a failure points to
    // the condition that is no longer checked.
    const Case cases[] = {
        {"from_another_source", variableRow(Wand), page, false, true},
        {"from_a_group_row", middleGroup, nullptr, false, true},
        {"in_the_operating_mode", variableRow(Wand), nullptr, true, true},
        {"with_no_widget_shown", variableRow(Wand), nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Run for each case, because it brings back the shown widget that the last case clears and
        // resets the modified flag. The clearing has to come after it.
        showOnly(widget);
        if (!c.shown)
            panel()->clear();
        studio->operatingMode = c.operating;
        // Without a shown widget there is no row to aim at, so the drag goes to the empty space.
        // With a widget shown that same drop would be accepted, as the test before this one shows,
        // so the refusal comes from the missing widget.
        QTreeWidgetItem* target = c.shown ? row(0) : nullptr;
        EXPECT_FALSE(drag(c.dragged, target, c.source));
        // Switched off before the checks, so that the next round selects its widget outside the
        // operating mode.
        studio->operatingMode = false;
        EXPECT_EQ(links(widget), (std::vector<DB_Address>{Unlinked, Decke, Unknown}));
        EXPECT_FALSE(page->isModified());
    }
}

// Text typed into the comment column is read as an address. "1/2/4" links slot 0, and the comment
// turns into the variable's name, "Wand". "Flurlicht" is no address, so slot 1 keeps its link and
// the row keeps "1/2/3", but its comment is left empty.
TEST_F(LinkPanelTest, TypedAddressesLinkKnownVariablesAndFreeTextIsDropped)
{
    Widget_Base* widget = place("w", {Unlinked, Decke, Unknown});
    showOnly(widget);

    type(row(0), QStringLiteral("1/2/4"));
    EXPECT_EQ(widget->record.link(0)->address, Wand);
    EXPECT_EQ(rowText(row(0)), "Wert|1/2/4|Wand| ++");
    EXPECT_TRUE(page->isModified());

    // Separates the two entries: without the reset, the last check would pass on the first entry's
    // change.
    page->setModified(false);
    type(row(1), QStringLiteral("Flurlicht"));
    EXPECT_EQ(widget->record.link(1)->address, Decke) << "the link stays";
    EXPECT_EQ(row(1)->text(Panel::Col_Comment), QString()) << "the typed text is dropped";
    EXPECT_EQ(row(1)->text(Panel::Col_Address), "1/2/3");
    EXPECT_TRUE(page->isModified());
}

TEST_F(LinkPanelTest, ClickShowsTheVariableAndTheRemoveIconUnlinks)
{
    Widget_Base* widget = place("w", {Unlinked, Decke, Unknown});
    showOnly(widget);
    // A click on the caption only makes the linked variable current in the variable window, so it
    // must not mark the page.
    clickColumn(row(1), Panel::Col_Caption);
    EXPECT_EQ(variables()->tree()->currentItem(), variableRow(Decke));
    EXPECT_FALSE(page->isModified());

    // The column decides what a click does: on the same row, this one frees the slot. The
    // neighbouring slots keep their links.
    clickColumn(row(1), Panel::Col_Remove);
    EXPECT_EQ(links(widget), (std::vector<DB_Address>{Unlinked, Unlinked, Unknown}));
    EXPECT_EQ(rowText(row(1)), "Rückmeldung||| +-");
    EXPECT_TRUE(page->isModified());
}

TEST_F(LinkPanelTest, ContextMenuOffersUnlinkingOnlyForLinkedRows)
{
    Widget_Base* widget = place("w", {Unlinked, Decke, Unknown});
    showOnly(widget);
    focusTree();
    {
        DialogScript none; // any menu would fail: no step is scripted
        // The handler goes by the current row, not by the point: all three calls pass (5, 5), yet
        // only the current item and the mode differ. The first row has no link to remove; the
        // second has one, but the operating mode forbids the change.
        tree()->setCurrentItem(row(0));
        panel()->oncustomContextMenuRequested(QPoint(5, 5));
        tree()->setCurrentItem(row(1));
        studio->operatingMode = true;
        panel()->oncustomContextMenuRequested(QPoint(5, 5));
        studio->operatingMode = false;
    }
    EXPECT_EQ(links(widget), (std::vector<DB_Address>{Unlinked, Decke, Unknown}));

    DialogScript script;
    QStringList entries;
    // The texts are read inside the step, while the menu is open. value(0) picks the first entry
    // and gives null for an empty menu instead of reading past its end.
    script.step([&](const Dialog_Seam::Request& r) {
        entries = DialogScript::menuTexts(r.menu);
        Dialog_Seam::Answer answer;
        answer.action = r.menu->actions().value(0);
        return answer;
    });
    // The linked row is still current from the block above and the operating mode is off again, so
    // this call does open the menu.
    panel()->oncustomContextMenuRequested(QPoint(5, 5));
    EXPECT_EQ(entries, QStringList{"Verknüpfung löschen"});
    EXPECT_EQ(links(widget), (std::vector<DB_Address>{Unlinked, Unlinked, Unknown}));
    EXPECT_TRUE(page->isModified());
}
