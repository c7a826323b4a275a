// Visualization pages in the studio at run time: the selection across the
// operating mode, live telegrams and the link loss from the controller
// simulator reaching the widgets of every page, the runtime readiness that
// visualization pages ignore, each tab's own scroll position and the in-page
// dialog centred on the whole zoomed page.

#include "VisuPageFixture.h"

#include "DB_Address.h"
#include "DB_Address_Database.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "LinkTestSupport.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "TestWidget.h"
#include "Widget_Dev_Properties_Widget.h"
#include "Widget_Dialog_Base.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QPointer>
#include <QTreeWidget>
#include <QScrollBar>
#include <QTest>

#include <vector>

namespace {

// Keeps the numbers of the controller messages it is handed.
class MessageWidget : public TestWidget
{
public:
    // The record holds just the name, so a widget starts without links and the test sets the
    // address afterwards.
    explicit MessageWidget(Widget_Page* page, const std::string& name) : TestWidget(page, named(name)) {}

    void onNetworkMessage(Network_Message* header, unsigned char* payload) override
    {
        // The number is noted before the base class sees the message, so the entry does not depend
        // on what TestWidget does with it.
        commands.append(header->command);
        TestWidget::onNetworkMessage(header, payload);
    }

    QList<int> commands; //!< in order

private:
    // Static because it runs in the constructor's initialiser list, before there is a
    // MessageWidget to call it on.
    static DB_Widget named(const std::string& name)
    {
        DB_Widget record;
        record.id = name;
        return record;
    }
};

} // namespace

class PageRuntimeTest : public VisuPageFixture
{
protected:
    // Qt counts a widget as visible only while its ancestors are shown, so tests that assert
    // isVisible() or work with what is in view call this first.
    void showPages()
    {
        studio->show();
        studio->setWorkplace(2);
    }
    // The scroll bars belong to the page's host, not to the page, so the position is read and set
    // there.
    static QScrollBar* vertical(Widget_Page* page) { return page->host()->verticalScrollBar(); }
    static QScrollBar* horizontal(Widget_Page* page) { return page->host()->horizontalScrollBar(); }
    static QList<Widget_Base*> selected(Widget_Page* page) { return page->selectedWidgetList(); }
};

// Both pages get a selection in the designer, then the mode is switched on and off again. The
// shown page must come back with exactly its former selection, the hidden page with none.
TEST_F(PageRuntimeTest, OperatingModeGivesTheShownPageItsSelectionBackAndTheHiddenOneNone)
{
    showPages();
    Widget_Page* hidden = newPage(QStringLiteral("Keller"));
    Widget_Base* h1 = hidden->createNewWidget(0, 10, 10);
    Widget_Base* h2 = hidden->createNewWidget(0, 10, 100);
    // The page made last comes into view and pushes the first one out, which the two assertions
    // below confirm before the test relies on it.
    Widget_Page* shown = newPage(QStringLiteral("Wohnen"));
    ASSERT_TRUE(shown->isVisible());
    ASSERT_FALSE(hidden->isVisible());
    Widget_Base* s1 = shown->createNewWidget(0, 10, 10);
    // This middle widget stays unselected, so a restore that simply selected all widgets of the
    // page would fail the comparison with s1 and s3.
    shown->createNewWidget(0, 10, 100);
    Widget_Base* s3 = shown->createNewWidget(0, 10, 200);
    s1->setSelected(true);
    s3->setSelected(true);
    h1->setSelected(true);
    h2->setSelected(true);

    // The mode is set in two places, the studio's flag and the page area; the flag comes first in
    // both directions.
    studio->operatingMode = true;
    area()->setOperatingMode(true);
    EXPECT_TRUE(selected(shown).isEmpty()) << "nothing is selected in the operating mode";
    EXPECT_TRUE(selected(hidden).isEmpty());
    studio->operatingMode = false;
    area()->setOperatingMode(false);
    EXPECT_EQ(selected(shown), (QList<Widget_Base*>{s1, s3}));
    EXPECT_TRUE(selected(hidden).isEmpty()) << "a hidden page keeps no selection across the change";
}

TEST_F(PageRuntimeTest, TelegramsReachHiddenPagesAndTheLinkLossEveryWidget)
{
    // The variable 1/2/3 listens to 1/2/99 as well. The widgets link to 1/2/3 while the telegram
    // goes to 1/2/99, so a value can reach them only through the connected address.
    DB_Address_Sub_Group lamp(1, 2, 3, "Licht Flur", DataType_Counter16, 1);
    lamp.setConnectedAddresses({DB_Address(1, 2, 99)});
    project().addressDatabase().addSubGroup(lamp);
    Widget_Page* hidden = newPage(QStringLiteral("Keller"));
    auto* onHidden = new MessageWidget(hidden, "keller");
    Widget_Page* shown = newPage(QStringLiteral("Wohnen"));
    auto* onShown = new MessageWidget(shown, "wohnen");
    auto* unlinked = new MessageWidget(shown, "frei");
    // The third widget is left out on purpose: it must receive no value, yet still hear of the
    // link loss at the end.
    for (MessageWidget* widget : {onHidden, onShown})
        widget->record.link(TestWidget::Link_Feedback)->address = DB_Address(1, 2, 3);
    startSimulator();
    useConnection(directEntry());
    area()->syncAllPages(true);
    matchControllerProject();
    logIn();

    // This variable is not added to the project. It serves to encode the telegram and has the same
    // type as the lamp, so that 42 is read back as 42.
    DB_Address_Sub_Group source(1, 2, 99, "", DataType_Counter16, 1);
    source.setValue(42);
    DB_Address_Network_Telegram telegram;
    telegram.fromVariable(source, DB_Address_Network_Telegram::Mode_Write, 1, 1, 1, 1);
    // The length is made of the header, the two bytes of a 16-bit counter value and one more byte.
    simulator->broadcastTelegram(telegram, DB_Address_Network_Telegram::HeadSize + 2 + 1);
    // The telegram arrives through the event loop, so the test waits until both linked widgets
    // have a value before it compares anything.
    ASSERT_TRUE(linktest::waitFor([&] { return !onHidden->linkValues.isEmpty() && !onShown->linkValues.isEmpty(); }));
    // The whole list is compared, so a second delivery of the same telegram would fail as well as
    // a wrong value or slot.
    const QList<QPair<int, double>> value{{TestWidget::Link_Feedback, 42.0}};
    EXPECT_EQ(onHidden->linkValues, value) << "through the connected address, on the hidden page too";
    EXPECT_EQ(onShown->linkValues, value);
    EXPECT_TRUE(unlinked->linkValues.isEmpty());

    // Runtime readiness: a visualization page does nothing with it.
    const QImage before = shown->grab().toImage();
    // Commands and link values are compared along with the picture, because a message could reach
    // the widget without changing what it paints.
    const QList<int> commandsBefore = onShown->commands;
    area()->setRuntimeReady(true);
    area()->setRuntimeReady(false);
    EXPECT_EQ(shown->grab().toImage(), before);
    EXPECT_EQ(onShown->commands, commandsBefore);
    EXPECT_EQ(onShown->linkValues, value);

    // Closing the sessions on the simulator's side makes the studio notice the loss by itself, as
    // with a controller that goes away.
    simulator->closeAllSessions();
    ASSERT_TRUE(linktest::waitFor([&] {
        // The unlinked widget is included, since the loss concerns the connection and not an
        // address. The check is for containment because other commands may have been recorded
        // earlier.
        for (MessageWidget* widget : {onHidden, onShown, unlinked})
            if (!widget->commands.contains(Network_Command::Link_Lost))
                return false;
        return true;
    }));
}

TEST_F(PageRuntimeTest, EachTabKeepsItsOwnScrollPosition)
{
    showPages();
    // The zoom of 3 makes the pages larger than the view. A QScrollBar clamps setValue() to its
    // range, so the positions below need that room.
    Widget_Page* first = newPage(QStringLiteral("Eins"), 3.0f);
    Widget_Page* second = newPage(QStringLiteral("Zwei"), 3.0f);
    struct Place {
        Widget_Page* page;
        QPoint scroll;
    };
    // The two places differ in both directions, so a scroll position shared between the tabs would
    // show up on either axis.
    const Place places[] = {{first, QPoint(300, 200)}, {second, QPoint(50, 400)}};
    for (const Place& place : places) {
        area()->selectPage(place.page->pageId());
        ASSERT_TRUE(place.page->isVisible());
        horizontal(place.page)->setValue(place.scroll.x());
        vertical(place.page)->setValue(place.scroll.y());
        // Checks that the value was not clamped; otherwise the later comparison would fail for a
        // reason unrelated to switching tabs.
        ASSERT_EQ(vertical(place.page)->value(), place.scroll.y());
    }
    // In the second round the pages are revisited after a restore, so a position that survives one
    // change of tab but is lost on the next is caught too.
    for (int round = 0; round < 2; ++round) {
        for (const Place& place : places) {
            SCOPED_TRACE(place.page->caption().toStdString());
            area()->selectPage(place.page->pageId());
            EXPECT_EQ(QPoint(horizontal(place.page)->value(), vertical(place.page)->value()), place.scroll);
            // The page rows of the properties panel show the page now in view.
            QStringList shownTexts;
            // The texts are gathered from the line edits placed inside the tree, not from the tree
            // items.
            for (const QLineEdit* edit : studio->widgetProperties()->pageTree()->findChildren<QLineEdit*>())
                shownTexts << edit->text();
            EXPECT_TRUE(shownTexts.contains(place.page->caption())) << shownTexts.join(' ').toStdString();
        }
    }
}

TEST_F(PageRuntimeTest, DialogIsCentredOnTheWholeZoomedPageWhateverIsInView)
{
    showPages();
    Widget_Page* page = newPage(QStringLiteral("Gross"), 2.0f);
    // Scrolled away from the origin, so a dialog centred on the visible part would end up
    // somewhere else than at the page centre.
    horizontal(page)->setValue(500);
    vertical(page)->setValue(300);
    auto* owner = page->createNewWidget(0, 10, 10);
    auto* dialog = new TestDialog(owner);
    dialog->showDialog(true, 0.98f);
    // At zoom 2 the page measures 2048 x 1536. The panel's width follows the shorter side: 0.98 *
    // 1536 = 1505.28. Its centre is half the page, 1024 and 768.
    EXPECT_NEAR(dialog->panelRect.width(), 1505.28, 0.01);
    EXPECT_NEAR(dialog->panelRect.center().x(), 1024.0, 0.01);
    EXPECT_NEAR(dialog->panelRect.center().y(), 768.0, 0.01);
    // The dialog widget itself covers the whole page; panelRect is the smaller panel within it.
    EXPECT_EQ(dialog->geometry(), QRect(0, 0, 2048, 1536));
}

TEST_F(PageRuntimeTest, AfterLeavingAndReenteringTheOperatingModeTheFirstTapOpensABlockDialog)
{
    showPages();
    Widget_Page* page = newPage(QStringLiteral("Wohnen"));
    struct Row {
        const char* name;
        int type;
        QPoint tap; //!< on the face of 135 x 135
    };
    const Row rows[] = {
        {"alarm_memory", 2013, {60, 60}},
        {"scene", 2011, {60, 12}},
        {"dimmer", 2003, {60, 45}},
    };
    std::vector<Widget_Base*> widgets;
    for (const Row& row : rows) {
        // The count before the push serves as the column: x is 10, 160 and 310, which leaves 15
        // between faces 135 wide.
        Widget_Base* widget = page->createNewWidget(row.type, 10 + 150 * static_cast<float>(widgets.size()), 10);
        ASSERT_NE(widget, nullptr) << row.name;
        widget->record.link(1)->address = DB_Address(1, 2, 3); // the dimmer opens only with its dimming slot linked
        widget->applyParams();
        widgets.push_back(widget);
    }
    const auto tap = [](QWidget* widget, QPoint at) {
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
    };
    // The entries are QPointers and turn null when a dialog is deleted, so they are tested before
    // use.
    const auto dialogShown = [](Widget_Base* widget) {
        for (const QPointer<Widget_Dialog_Base>& dialog : widget->dialogs)
            if (dialog && dialog->isVisible())
                return true;
        return false;
    };

    // F5, a click on a widget in the designer, F5: the page was changed, so
    // the page area tells the pages the mode again on the third second.
    studio->onControlPlayTriggered(true);
    // Entering and leaving once makes the entry further down a re-entry, which is the case under
    // test.
    studio->onControlPlayTriggered(false);
    // In the designer this tap selects the widget instead of opening its dialog; the same
    // selection is expected again at the very end.
    tap(widgets.front(), QPoint(60, 60));
    ASSERT_EQ(selected(page), QList<Widget_Base*>{widgets.front()});
    page->setModified(true);
    studio->onControlPlayTriggered(true);
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        tap(widgets[i], rows[i].tap);
        EXPECT_TRUE(dialogShown(widgets[i])) << "the first tap";
        // The ticks are driven by hand, three times 1000, so the third second is reached without
        // waiting for it.
        for (int second = 0; second < 3; ++second)
            area()->onTimerTick(1000);
        EXPECT_TRUE(dialogShown(widgets[i])) << "still open when the pages hear the mode again";
        for (const QPointer<Widget_Dialog_Base>& dialog : widgets[i]->dialogs)
            if (dialog)
                dialog->hideDialog();
        // The dialogs are closed and the page is marked as changed again before the mode goes off
        // and on, so the next row meets the same situation as the first.
        page->setModified(true);
        studio->onControlPlayTriggered(false);
        studio->onControlPlayTriggered(true);
    }
    studio->onControlPlayTriggered(false);
    EXPECT_EQ(selected(page), QList<Widget_Base*>{widgets.front()}) << "the selection comes back after all";
}
