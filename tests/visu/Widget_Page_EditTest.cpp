// Editing a visualization page in the studio: the rubber band and select-all
// with real mouse events, delete, the clipboard format "Widget_Base" on the
// real application clipboard (copy, cut, paste, records from elsewhere),
// arranging the selection, grid rounding and zoom.

#include "VisuPageFixture.h"

#include "DB_Page_Keys.h"
#include "Main_Settings.h"
#include "UnknownWidget.h"
#include "Widget_Dev_Properties_Widget.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QUuid>
#include <QWheelEvent>

#include <random>
#include <set>
#include <vector>

// Each test starts from a visible studio with one empty page that has the keyboard focus, the grid
// off and nothing on the clipboard. The helpers drive that page: put() builds widgets, payload()
// and clipboardRecords() write and read the zero-separated clipboard text, and mouse() sends
// events straight to the page.
class WidgetPageEditTest : public VisuPageFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, because settings and studio are used in the very next
        // lines.
        VisuPageFixture::SetUp();
        // Exact positions such as 99 or 259 are checked below. Rounding up to multiples of ten
        // would change them, so the grid is off unless a test switches it on.
        settings->designerGrid = 0;
        studio->show();
        page = newPage();
        focus(page);
        // The clipboard belongs to the whole application and outlives a test, so it is emptied
        // before and after each one. Otherwise a paste could pick up records left by an earlier
        // test.
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        VisuPageFixture::TearDown();
    }

    // Qt reports a focus widget only within the active window, so the window is activated before
    // the focus is set. The ASSERT leaves only this helper: after a failure the calling test is
    // marked failed but still runs on.
    void focus(QWidget* on)
    {
        QApplication::setActiveWindow(studio.get());
        on->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), on);
    }

    // A static text of 200 x 100 page units at (x, y), on the page or nested.
    Widget_Base* put(const std::string& name, float x, float y, const std::string& container = std::string(),
                     Widget_Page* on = nullptr)
    {
        // Without an explicit page the widget goes onto the fixture's current page, so a test that
        // replaces page also redirects later calls.
        on = on ? on : page;
        // The second argument is the type id. Tests that need a type without a class pass 9999 to
        // record() themselves.
        DB_Widget made = record(on, 0, name, x, y, container);
        Widget_Base* widget = on->createWidget(made);
        // Nesting is a step of its own after creation and follows the container named in the
        // record. The container must therefore be put before its nested widget, otherwise the
        // widget stays directly on the page.
        widget->attachToContainer();
        return widget;
    }

    static QByteArray clipboardData()
    {
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        // A clipboard without any data and one holding only other formats both give an empty
        // array, so callers need not tell them apart.
        return mime ? mime->data(QStringLiteral("Widget_Base")) : QByteArray();
    }
    static void setClipboardData(const QByteArray& data)
    {
        // The clipboard takes ownership of the mime object, so it is created with new and not
        // deleted here.
        auto* mime = new QMimeData;
        mime->setData(QStringLiteral("Widget_Base"), data);
        QGuiApplication::clipboard()->setMimeData(mime);
    }
    // The records are taken by value, so a caller can hand in a const list such as a table row's
    // while serialize() runs on the copies.
    static QByteArray payload(std::vector<DB_Widget> records)
    {
        QByteArray data;
        for (DB_Widget& made : records) {
            const std::string text = made.serialize();
            data.append(text.data(), static_cast<int>(text.size()));
            // Every record is ended by a zero byte, the last one too, so two records give two
            // zeros and not one separator between them.
            data.append('\0');
        }
        return data;
    }
    // The clipboard's records, split at the zero bytes.
    static std::vector<DB_Widget> clipboardRecords()
    {
        std::vector<DB_Widget> records;
        for (const QByteArray& piece : clipboardData().split('\0')) {
            // Data ending in a zero leaves an empty last piece: two records split into three
            // pieces, of which the third is no record. An empty clipboard likewise gives one empty
            // piece and so an empty list.
            if (!piece.isEmpty())
                records.emplace_back(piece.toStdString());
        }
        return records;
    }
    // The names keep the order of the given list, so the comparisons in the tests check the order
    // as well as the content.
    static std::vector<std::string> names(const QList<Widget_Base*>& widgets)
    {
        std::vector<std::string> list;
        for (const Widget_Base* widget : widgets)
            list.push_back(widget->record.id);
        return list;
    }
    // The widgets of the page other than those named.
    static QList<Widget_Base*> newOnes(Widget_Page* on, const std::set<std::string>& old)
    {
        // The page's order is kept. Tests rely on this to match pasted[0], pasted[1] and so on
        // with the records in the order they were on the clipboard.
        QList<Widget_Base*> list;
        for (Widget_Base* widget : on->widgets()) {
            if (!old.count(widget->record.id))
                list.append(widget);
        }
        return list;
    }

    // The point is in page coordinates. The event is sent directly to the page, so a widget lying
    // under that point does not receive it instead. For a move, button is NoButton while buttons
    // still names the one held down.
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, page->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(page, &event);
    }
    // The left button stays down afterwards. A test can go on dragging with further moves and has
    // to send the release itself before it starts another band.
    void rubberBand(QPoint from, QPoint to)
    {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    }

    Widget_Page* page = nullptr;
};

// ---- Selection ----

TEST_F(WidgetPageEditTest, RubberBandSelectsByTheCornerMappedThroughTheContainer)
{
    Widget_Base* box = put("box", 300, 300);
    Widget_Base* inner = put("inner", 10, 10, "box");
    Widget_Base* lone = put("lone", 50, 50);
    // No widget is called "missing", so this one has a container name but lies directly on the
    // page.
    Widget_Base* orphan = put("orphan", 20, 20, "missing");
    ASSERT_EQ(inner->parentWidget(), box);
    orphan->setSelected(true);

    // The child's corner is (310, 310) on the page; the container's (300, 300) is outside.
    rubberBand(QPoint(320, 320), QPoint(305, 305));
    EXPECT_EQ(names(page->selectedWidgetList()), std::vector<std::string>{"inner"});
    EXPECT_EQ(QApplication::focusWidget(), inner) << "a single selected widget takes the keys";
    EXPECT_FALSE(orphan->selected) << "a widget whose container is missing is deselected";

    // Edges count, but the band's left and top edges lie one pixel inside.
    mouse(QEvent::MouseMove, QPoint(50, 50), Qt::NoButton, Qt::LeftButton);
    // The band runs from (320, 320) up to (50, 50), so its left and top edges count as 51 and miss
    // the corner at 50. One pixel further, at (49, 49), the edges lie on 50 and the corner is in.
    EXPECT_FALSE(lone->selected);
    mouse(QEvent::MouseMove, QPoint(49, 49), Qt::NoButton, Qt::LeftButton);
    // The selection is listed in the page's order, box before inner before lone, and not in the
    // order in which the band reached the widgets.
    EXPECT_EQ(names(page->selectedWidgetList()), (std::vector<std::string>{"box", "inner", "lone"}));
    mouse(QEvent::MouseButtonRelease, QPoint(49, 49), Qt::LeftButton, Qt::NoButton);
    // The same edge rule is checked for a band drawn down and to the right: starting at 49
    // includes the corner at 50, starting at 50 does not.
    rubberBand(QPoint(49, 49), QPoint(400, 400));
    EXPECT_TRUE(lone->selected);
    mouse(QEvent::MouseButtonRelease, QPoint(400, 400), Qt::LeftButton, Qt::NoButton);
    rubberBand(QPoint(50, 50), QPoint(400, 400));
    EXPECT_FALSE(lone->selected);
    EXPECT_TRUE(box->selected);

    // Released: a move without a press selects nothing.
    mouse(QEvent::MouseButtonRelease, QPoint(400, 400), Qt::LeftButton, Qt::NoButton);
    mouse(QEvent::MouseMove, QPoint(600, 600), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(names(page->selectedWidgetList()), (std::vector<std::string>{"box", "inner"}));
}

// The corner at (10, 10) lies well inside the band from (0, 0) to (500, 500), yet nothing is
// selected, because a press at the origin does not count as the start of a band. The press alone
// still clears the selection and the current element and gives the page the focus.
TEST_F(WidgetPageEditTest, RubberBandFromTheOriginSelectsNothingAndAPressClearsTheSelection)
{
    Widget_Base* a = put("a", 10, 10);
    a->setSelected(true);
    rubberBand(QPoint(0, 0), QPoint(500, 500));
    EXPECT_TRUE(page->selectedWidgetList().isEmpty()) << "the press cleared it, the band is not set";
    EXPECT_EQ(page->currentElement(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), page);
}

TEST_F(WidgetPageEditTest, SelectAllGivesTheFirstWidgetTheKeysOnlyWithTheKeysOnThePage)
{
    put("a", 10, 10);
    put("b", 300, 10);
    put("c", 10, 10, "b");
    Widget_Page* other = newPage(QStringLiteral("Andere"));
    other->onEdit_SelectAll();
    EXPECT_TRUE(page->selectedWidgetList().isEmpty());

    // A hidden widget cannot hold the focus, so the page is brought to the front before focus()
    // asserts that it has it.
    area()->selectPage(page->pageId());
    focus(page);
    page->onEdit_SelectAll();
    // A nested widget is selected along with its container, so code working on the selection has
    // to expect both a parent and its child in the list.
    EXPECT_EQ(names(page->selectedWidgetList()), (std::vector<std::string>{"a", "b", "c"}));
    // With several widgets selected the first in the page's list gets the focus, so that key
    // presses reach the selection.
    EXPECT_EQ(QApplication::focusWidget(), page->widgets().first());
}

// ---- Delete and undo ----

TEST_F(WidgetPageEditTest, DeletingAContainerTakesItsNestedWidgetsAndUndoChangesNothing)
{
    Widget_Base* box = put("box", 100, 100);
    // A QPointer turns null when its widget is destroyed, so the test can ask afterwards whether
    // each one is gone. The bare box pointer must not be used once the delete has run.
    QPointer<Widget_Base> inner = put("inner", 10, 10, "box");
    QPointer<Widget_Base> deeper = put("deeper", 5, 5, "inner");
    QPointer<Widget_Base> kept = put("kept", 500, 100);
    ASSERT_EQ(deeper->parentWidget(), inner.data());
    // The container and its nested widget are both selected. Destroying box also destroys inner as
    // its child, so the delete must not touch inner a second time. The widget two levels down is
    // not selected and has to go as well.
    inner->setSelected(true);
    box->setSelected(true);

    page->onEdit_Delete();
    EXPECT_TRUE(inner.isNull());
    EXPECT_TRUE(deeper.isNull());
    EXPECT_EQ(names(page->widgets()), std::vector<std::string>{"kept"});
    EXPECT_TRUE(page->isModified());

    // The page is synchronised before each snapshot, so the comparison shows whether the undo
    // changed what the page would store.
    page->syncWithProject(true);
    const auto before = storedTexts();
    page->onEdit_Undo();
    page->syncWithProject(true);
    EXPECT_EQ(storedTexts(), before);
    EXPECT_EQ(names(page->widgets()), std::vector<std::string>{"kept"});
}

// Many widgets deleted at once, among them containers with nested widgets
// that are selected too (before and after their container in the list) and
// a nested widget whose container stays: every selected widget goes with
// what is nested in it, nothing else, and the page finds its widgets by name
// anew.
TEST_F(WidgetPageEditTest, ManySelectedWidgetsGoAtOnceWithWhatIsNestedInThem)
{
    constexpr int Plain = 120;
    std::vector<QPointer<Widget_Base>> plain;
    // The widgets stand in 12 columns and 10 rows. Number 25, for example, is in column 1 and row
    // 2, at x = 10 + 60 = 70 and y = 10 + 80 = 90.
    for (int i = 0; i < Plain; ++i)
        plain.emplace_back(put("w" + std::to_string(i), 10.0f + (i % 12) * 60, 10.0f + (i / 12) * 40));
    // A nested widget put before its container in the list.
    QPointer<Widget_Base> early = put("early", 5, 5);
    Widget_Base* box = put("box", 800, 10);
    // The container is entered in the record afterwards and attached again. This gives a nested
    // widget that stands before its container in the page's list, which put() alone cannot
    // produce.
    early->record.containerId = box->record.id;
    early->attachToContainer();
    QPointer<Widget_Base> inner = put("inner", 10, 10, "box");
    QPointer<Widget_Base> deeper = put("deeper", 5, 5, "inner");
    Widget_Base* stays = put("stays", 800, 300);
    QPointer<Widget_Base> lone = put("lone", 10, 10, "stays");
    ASSERT_EQ(early->parentWidget(), box);

    // The names expected to survive are collected in list order. Numbers 0, 3, 6 and so on are
    // selected, so 40 of the 120 go and 80 stay, followed by "stays", which was put later.
    std::vector<std::string> left;
    for (int i = 0; i < Plain; ++i) {
        if (i % 3 == 0)
            plain[i]->setSelected(true);
        else
            left.push_back("w" + std::to_string(i));
    }
    early->setSelected(true);
    box->setSelected(true);
    // The widget between box and deeper is left unselected on purpose: deeper is selected itself
    // and also goes with its outer container, while inner goes only because box does.
    deeper->setSelected(true);
    lone->setSelected(true);
    left.push_back("stays");
    // The flag is reset after the set-up, so that the later check proves the delete set it.
    page->setModified(false);
    page->onEdit_Delete();

    EXPECT_EQ(names(page->widgets()), left);
    EXPECT_TRUE(page->isModified());
    for (int i = 0; i < Plain; i += 3)
        EXPECT_TRUE(plain[i].isNull()) << i;
    EXPECT_TRUE(early.isNull());
    EXPECT_TRUE(inner.isNull()) << "nested in a deleted container";
    EXPECT_TRUE(deeper.isNull());
    EXPECT_TRUE(lone.isNull());
    EXPECT_TRUE(page->selectedWidgetList().isEmpty());
    // The look-up by name must no longer know the deleted widgets, or it would hand out pointers
    // to destroyed objects, and it must still find the ones that remain.
    EXPECT_TRUE(page->widgetsNamed("inner").isEmpty());
    EXPECT_EQ(page->widgetsNamed("stays"), QList<Widget_Base*>{stays});
    EXPECT_TRUE(stays->childWidgets().isEmpty());
}

// Two rules of the delete: a page without the keyboard focus keeps even its selected widgets, and
// a page with it is marked modified although nothing was selected and nothing is removed.
TEST_F(WidgetPageEditTest, DeleteMarksModifiedWithoutSelectionAndNeedsTheKeys)
{
    put("a", 10, 10)->setSelected(true);
    Widget_Page* other = newPage(QStringLiteral("Andere"));
    page->onEdit_Delete();
    EXPECT_EQ(page->widgets().size(), 1) << "the keys are on another page";

    focus(other);
    other->onEdit_Delete();
    EXPECT_TRUE(other->isModified());
}

// ---- Copy, cut, paste ----

TEST_F(WidgetPageEditTest, CopyWritesTheContainerThenItsNestedWidgetsEachEndedByOneZero)
{
    // This widget is neither selected nor nested in the selection, so it must not turn up among
    // the records.
    put("before", 10, 10);
    Widget_Base* box = put("box", 100, 100);
    put("first", 10, 10, "box");
    put("second", 50, 10, "box");
    box->setSelected(true);

    page->onEdit_Copy();
    const QByteArray data = clipboardData();
    EXPECT_EQ(data.count('\0'), 3);
    EXPECT_TRUE(data.endsWith('\0'));
    std::vector<DB_Widget> records = clipboardRecords();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].id, "box");
    EXPECT_EQ(records[1].id, "first");
    EXPECT_EQ(records[2].id, "second");
    // The nested record is copied unchanged, with its container's name and its position relative
    // to it. The paste needs that name to rebuild the nesting.
    EXPECT_EQ(records[1].serialize(), widgetNamed("first")->record.serialize());
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->formats(), QStringList{"Widget_Base"});
    EXPECT_TRUE(page->selectedWidgetList().isEmpty());
    // The copy sets the shift for the next paste to one step, 10 at zoom 1.
    EXPECT_FLOAT_EQ(page->pasteOffset(), 10.0f);
}

TEST_F(WidgetPageEditTest, CopyWithNothingSelectedLeavesTheClipboardButSetsTheOffset)
{
    put("a", 10, 10);
    page->pageRecord().zoom = 1.5f;
    page->applyZoom();
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    page->onEdit_Copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
    // One step is ten page units times the zoom, here 10 * 1.5 = 15, and it is set even though
    // nothing was copied.
    EXPECT_FLOAT_EQ(page->pasteOffset(), 15.0f);
}

TEST_F(WidgetPageEditTest, PastingOnAnotherPageGivesNewNamesKeepsNestingAndPullsBackIntoThePage)
{
    Widget_Base* box = put("box", 1020, 700);
    put("first", 10, 10, "box");
    put("second", 50, 10, "box");
    box->setSelected(true);
    page->onEdit_Copy();

    Widget_Page* other = newPage(QStringLiteral("Andere"));
    focus(other);
    other->onEdit_Paste();
    const QList<Widget_Base*> pasted = other->widgets();
    ASSERT_EQ(pasted.size(), 3);
    std::set<std::string> ids;
    for (const Widget_Base* widget : pasted) {
        // The name is read as a UUID and written back. Only a well-formed one in braces comes back
        // the same; any other text would turn into the null UUID.
        EXPECT_TRUE(QUuid(QString::fromStdString(widget->record.id)).toString().toStdString() == widget->record.id);
        EXPECT_EQ(widget->record.pageId, other->pageId().toStdString());
        ids.insert(widget->record.id);
    }
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_FALSE(ids.count("box"));
    // The nested records named "box" as their container. The paste has to replace that by the
    // container's new name, otherwise they would not be attached to the pasted copy.
    EXPECT_EQ(pasted[1]->record.containerId, pasted[0]->record.id);
    EXPECT_EQ(pasted[2]->record.containerId, pasted[0]->record.id);
    EXPECT_EQ(pasted[1]->parentWidget(), pasted[0]);
    // No offset on another page, only the pull back: the whole box lies on the page.
    EXPECT_EQ(pasted[0]->record.x, 824.0f);
    // The page is 1024 x 768 and the box 200 x 100, so the furthest corner still on the page is
    // 1024 - 200 = 824 and 768 - 100 = 668. The stored (1020, 700) exceeds both.
    EXPECT_EQ(pasted[0]->record.y, 668.0f);
    EXPECT_EQ(pasted[0]->pos(), QPoint(824, 668));
    // Nested positions are relative to the container, so they stay as copied and follow the box
    // when it is pulled back.
    EXPECT_EQ(pasted[2]->record.x, 50.0f);
    EXPECT_EQ(pasted[2]->record.y, 10.0f);
    EXPECT_EQ(other->selectedWidgetList().size(), 3) << "several pasted widgets stay selected";
    EXPECT_EQ(QApplication::focusWidget(), pasted[0]);
    EXPECT_TRUE(other->isModified());
    EXPECT_EQ(names(page->widgets()), (std::vector<std::string>{"box", "first", "second"}));
}

TEST_F(WidgetPageEditTest, PastesOnTheSamePageStepByTenThenTwentyAndWrapAtThePageWidth)
{
    Widget_Base* a = put("a", 100, 100);
    Widget_Base* b = put("b", 400, 100);
    put("inner", 10, 10, "a");
    a->setSelected(true);
    b->setSelected(true);
    page->onEdit_Copy();
    ASSERT_EQ(clipboardRecords().size(), 3u);

    // Records in the order a, inner (a's unselected nested widget), b.
    struct Step {
        float ax, bx, innerX;
    };
    // The copy sets the offset to 10 and each paste raises it by 10 for the next: a goes from 100
    // to 110, then to 120, always counted from the copied record and not from the previous paste.
    const Step steps[] = {{110, 410, 10}, {120, 420, 10}};
    std::set<std::string> old = {"a", "b", "inner"};
    for (const Step& step : steps) {
        // The selection of the previous paste (three widgets) does not hold the paste back.
        page->onEdit_Paste();
        const QList<Widget_Base*> pasted = newOnes(page, old);
        ASSERT_EQ(pasted.size(), 3);
        EXPECT_EQ(pasted[0]->record.x, step.ax);
        // The widget starts at x = y = 100 and both are shifted alike, so the x value serves for y
        // too.
        EXPECT_EQ(pasted[0]->record.y, step.ax);
        EXPECT_EQ(pasted[1]->record.x, step.innerX) << "nested widgets move with their container";
        EXPECT_EQ(pasted[1]->parentWidget(), pasted[0]);
        EXPECT_EQ(pasted[2]->record.x, step.bx);
        for (const Widget_Base* widget : pasted)
            old.insert(widget->record.id);
    }
    EXPECT_FLOAT_EQ(page->pasteOffset(), 30.0f);

    // The offset returns to one step once it reaches the page's pixel width.
    for (int i = 0; i < 200 && page->pasteOffset() > 10.0f; ++i) {
        // A single pasted widget is selected, and exactly one selected widget makes the next paste
        // add nothing. Without clearing the selection the offset would stop growing.
        page->onProcessClearSelection(nullptr);
        setClipboardData(payload({record(page, 0, "s", 10, 10)}));
        page->onEdit_Paste();
    }
    // From 30 in steps of 10 the offset would reach 1030, past the width of 1024, after 100
    // pastes, and returns to 10 there. The loop's limit of 200 lets a missing return end in a
    // failed check and not in an endless loop.
    EXPECT_FLOAT_EQ(page->pasteOffset(), 10.0f);
    EXPECT_LT(page->widgets().last()->record.x, 1024.0f);
}

TEST_F(WidgetPageEditTest, PastedWidgetsLieWhollyOnThePage)
{
    struct Row {
        const char* name;
        bool samePage;
        QRectF stored; //!< the copied record, page units
        QPoint expected;
    };
    // In the first row the offset gives 834 and 678, which is pulled back to 824 and 668. In the
    // second only x is beyond 824, so y stays 20. In the third 1024 - 1500 is negative, and the
    // position stops at 0.
    const Row rows[] = {
        {"the_offset_does_not_push_over_the_corner", true, {824, 668, 200, 100}, {824, 668}},
        {"from_elsewhere_over_the_right_edge", false, {950, 20, 200, 100}, {824, 20}},
        {"larger_than_the_page_at_its_corner", false, {300, 200, 1500, 900}, {0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        page->onProcessClearSelection(nullptr);
        page->onEdit_Copy(); // nothing selected: only the paste offset is set
        DB_Widget copied = record(page, 0, "copied", static_cast<float>(row.stored.x()),
                                  static_cast<float>(row.stored.y()));
        copied.width = static_cast<float>(row.stored.width());
        copied.height = static_cast<float>(row.stored.height());
        // Another page name in the record makes it count as coming from elsewhere, so no offset is
        // added and only the pull back acts.
        if (!row.samePage)
            copied.pageId = "{elsewhere}";
        setClipboardData(payload({copied}));
        // The names are collected anew for every row, because the widgets pasted by earlier rows
        // are still on the page.
        std::set<std::string> old;
        for (const Widget_Base* widget : page->widgets())
            old.insert(widget->record.id);
        page->onEdit_Paste();
        const QList<Widget_Base*> pasted = newOnes(page, old);
        ASSERT_EQ(pasted.size(), 1);
        EXPECT_EQ(pasted[0]->pos(), row.expected);
        EXPECT_FLOAT_EQ(pasted[0]->record.x, static_cast<float>(row.expected.x()));
        EXPECT_FLOAT_EQ(pasted[0]->record.y, static_cast<float>(row.expected.y()));
        EXPECT_FLOAT_EQ(pasted[0]->record.width, static_cast<float>(row.stored.width())) << "the size stays";
    }
}

TEST_F(WidgetPageEditTest, AWidgetStoredOffThePageStaysUntilSelectAllAndAKeyBringItIn)
{
    put("near", 100, 100);
    put("far", 2000, 1500);
    saveAndReopen();
    const std::map<std::string, std::string> stored = storedTexts();
    Widget_Base* far = widgetNamed("far");
    ASSERT_NE(far, nullptr);
    // Reopening replaces the page the fixture pointed to, so the pointer is taken again from a
    // widget found by name. The grid setting and the visible window are set up again below for the
    // same reason.
    page = far->page;
    EXPECT_EQ(far->pos(), QPoint(2000, 1500)) << "opening moves nothing";
    // Storing all pages without an edit must give back the same texts. A widget moved silently on
    // loading would show up here as a changed record.
    area()->syncAllPages(true);
    EXPECT_EQ(storedTexts(), stored) << "and stores nothing other";
    EXPECT_FALSE(studio->isModified());

    settings->designerGrid = 0;
    studio->show();
    area()->selectPage(page->pageId());
    ASSERT_TRUE(page->isVisible());
    EXPECT_EQ(far->pos(), QPoint(2000, 1500)) << "showing it moves nothing";
    EXPECT_FALSE(studio->isModified());
    focus(page);
    page->onEdit_SelectAll();
    ASSERT_TRUE(far->selected) << "select-all reaches it";
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    // The key goes to the focused widget but moves the whole selection. The one at 100 goes to 99,
    // while the one at (2000, 1500) is limited on both axes, although the key only moves to the
    // left.
    QApplication::sendEvent(QApplication::focusWidget(), &left);
    EXPECT_EQ(far->pos(), QPoint(824, 668)) << "into the page's corner";
    EXPECT_FLOAT_EQ(far->record.x, 824.0f);
    EXPECT_EQ(widgetNamed("near")->pos(), QPoint(99, 100)) << "the others take the step";
    EXPECT_TRUE(studio->isModified());
}

// With exactly one widget selected the paste stops before it changes anything: no widget, no
// modified mark, and the grid setting stays the same both in memory and in the stored settings.
TEST_F(WidgetPageEditTest, PasteWithExactlyOneSelectedAddsNothingAndLeavesTheGridSetting)
{
    put("a", 10, 10)->setSelected(true);
    put("b", 300, 10);
    settings->designerGrid = 1;
    setClipboardData(payload({record(page, 0, "x", 23, 23)}));
    QSettings store(settingsOrganisation, "Settings");
    const QStringList keysBefore = store.allKeys();
    page->setModified(false);

    page->onEdit_Paste();
    EXPECT_EQ(page->widgets().size(), 2);
    EXPECT_EQ(settings->designerGrid, 1u);
    EXPECT_FALSE(page->isModified());
    // The settings are read again from the store, so a key written by the paste through another
    // QSettings object would be noticed.
    store.sync();
    EXPECT_EQ(store.allKeys(), keysBefore);

    // With two selected the paste goes ahead, without snapping the copy to the grid.
    widgetNamed("b")->setSelected(true);
    page->onEdit_Paste();
    ASSERT_EQ(page->widgets().size(), 3);
    // With the grid on, 23 would be rounded up to 30, so the unchanged value shows that the copy
    // was not snapped. No copy has set an offset on this page either.
    EXPECT_EQ(page->widgets().last()->record.x, 23.0f);
    EXPECT_EQ(page->widgets().last()->pos(), QPoint(23, 23));
    // The grid is held back only while the paste runs. If this stayed set, later moves would no
    // longer snap.
    EXPECT_FALSE(page->gridSuspended());
    EXPECT_EQ(settings->designerGrid, 1u);
    EXPECT_TRUE(page->isModified());
}

TEST_F(WidgetPageEditTest, NestedRecordsWithoutTheirContainerLandOnThePageWhenNothingIsSelected)
{
    put("box", 100, 100);
    struct Row {
        const char* name;
        std::vector<DB_Widget> records;
        bool selectTwo;
        std::vector<std::string> containers; //!< "box" or empty, per pasted widget
    };
    // A batch made up only of nested records loses its container when nothing is selected. One
    // free record in the batch, or two selected widgets, is enough for the nested ones to keep the
    // container of that name found on the page.
    const Row rows[] = {
        {"single_nested", {record(page, 0, "n1", 10, 10, "box")}, false, {""}},
        {"two_nested", {record(page, 0, "n1", 10, 10, "box"), record(page, 0, "n2", 20, 20, "box")}, false, {"", ""}},
        {"nested_and_free", {record(page, 0, "n1", 10, 10, "box"), record(page, 0, "f", 20, 20)}, false, {"box", ""}},
        {"single_nested_two_selected", {record(page, 0, "n1", 10, 10, "box")}, true, {"box"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::set<std::string> old;
        for (const Widget_Base* widget : page->widgets())
            old.insert(widget->record.id);
        page->onProcessClearSelection(nullptr);
        if (row.selectTwo) {
            // Two are selected, because with exactly one the paste would add nothing. The earlier
            // rows have left enough widgets on the page for both indexes.
            page->widgets()[0]->setSelected(true);
            page->widgets()[1]->setSelected(true);
        }
        setClipboardData(payload(row.records));
        page->onEdit_Paste();
        const QList<Widget_Base*> pasted = newOnes(page, old);
        ASSERT_EQ(pasted.size(), static_cast<int>(row.containers.size()));
        for (int i = 0; i < pasted.size(); ++i) {
            EXPECT_EQ(pasted[i]->record.containerId, row.containers[static_cast<std::size_t>(i)]);
            // The real nesting is checked as well as the stored name, since a record can name a
            // container its widget is not attached to.
            EXPECT_EQ(pasted[i]->isNested(), !row.containers[static_cast<std::size_t>(i)].empty());
        }
    }
}

TEST_F(WidgetPageEditTest, RecordsFromElsewhereTakeTheLoadersPath)
{
    // The fixed seed makes the noise the same on every run, so a failure can be repeated.
    std::mt19937 random(72);
    QByteArray noise;
    for (int i = 0; i < 4096; ++i)
        noise.append(static_cast<char>(random() & 0xff));
    DB_Widget unknown = record(page, 9999, "unknown", 30, 30);
    // The two records name each other as container. Attaching both would make each widget the
    // parent of the other, so neither may be nested.
    DB_Widget left = record(page, 0, "left", 40, 40, "right");
    DB_Widget right = record(page, 0, "right", 60, 60, "left");
    // Zero bytes within the noise split it into pieces that may or may not become widgets, so only
    // the last three are checked. The tail has no closing zero and must not add a widget after
    // them.
    const QByteArray data = noise + '\0' + payload({unknown, left, right}) + "tail without an end";

    setClipboardData(data);
    page->onEdit_Paste();
    const QList<Widget_Base*> pasted = page->widgets();
    ASSERT_GE(pasted.size(), 3);
    const Widget_Base* text = pasted[pasted.size() - 3];
    EXPECT_TRUE(qobject_cast<const UnknownWidget*>(text)) << "a type without a class pastes as a placeholder";
    EXPECT_EQ(text->record.typeId, 9999);
    EXPECT_EQ(text->record.y, 30.0f);
    for (const Widget_Base* widget : pasted.mid(pasted.size() - 2))
        EXPECT_EQ(widget->parentWidget(), page) << "the pair naming each other stays on the page";

    // Nothing of the format, or only empty records: nothing happens.
    for (const QByteArray& empty : {QByteArray(), QByteArray(3, '\0')}) {
        page->onProcessClearSelection(nullptr);
        page->setModified(false);
        const int count = page->widgets().size();
        // Both an empty array and three zero bytes contain no record. The selection was cleared
        // before, so a refusal because of a single selected widget cannot be mistaken for this
        // case.
        setClipboardData(empty);
        page->onEdit_Paste();
        EXPECT_EQ(page->widgets().size(), count);
        EXPECT_FALSE(page->isModified());
    }
}

TEST_F(WidgetPageEditTest, CutPutsTheWidgetsOnTheClipboardAndRemovesThem)
{
    put("a", 10, 10)->setSelected(true);
    put("b", 300, 10);
    page->onEdit_Cut();
    EXPECT_EQ(names(page->widgets()), std::vector<std::string>{"b"});
    const std::vector<DB_Widget> records = clipboardRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].id, "a");

    page->onEdit_Paste();
    ASSERT_EQ(page->widgets().size(), 2);
    // The cut sets the offset as a copy does, so the record at x = 10 comes back at 20. After the
    // cut nothing is selected that could hold the paste back.
    EXPECT_EQ(page->widgets().last()->record.x, 20.0f) << "a single record moves by the offset";
    EXPECT_TRUE(page->widgets().last()->selected) << "a single pasted widget is selected too";
}

// Right after Strg+V the keys act on what was pasted, one widget or several:
// the arrow keys move it, Entf takes it away again.
TEST_F(WidgetPageEditTest, AfterAPasteTheKeysActOnThePastedWidgets)
{
    struct Row {
        const char* name;
        std::vector<std::string> copied;
    };
    const Row rows[] = {{"one_widget", {"a"}}, {"two_widgets", {"a", "b"}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        page->onProcessClearSelection(nullptr);
        for (Widget_Base* widget : page->widgets())
            delete widget;
        // The three widgets are built anew for every row, so that names and positions do not
        // depend on what the previous row pasted or moved.
        put("a", 10, 10);
        put("b", 300, 10);
        put("c", 600, 10);
        for (const std::string& name : row.copied)
            widgetNamed(name)->setSelected(true);
        focus(page);
        // Copy, paste and delete go through the area here and not through the page's own slots, so
        // the way from the area to the page is tested too.
        area()->editCopy();
        area()->editPaste();
        const QList<Widget_Base*> pasted = newOnes(page, {"a", "b", "c"});
        ASSERT_EQ(pasted.size(), static_cast<int>(row.copied.size()));
        EXPECT_EQ(page->selectedWidgetList(), pasted);
        EXPECT_EQ(QApplication::focusWidget(), pasted.first()) << "the keyboard belongs to the pasted widgets";
        if (pasted.size() == 1)
            EXPECT_EQ(area()->visuProperties()->shownWidget(), pasted.first()) << "as after a click on it";

        std::vector<QPoint> before;
        for (const Widget_Base* widget : pasted)
            before.push_back(widget->pos());
        // Only the first pasted widget has the focus and receives the key, yet each selected one
        // has to move by one pixel.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        for (int i = 0; i < pasted.size(); ++i)
            EXPECT_EQ(pasted[i]->pos(), before[static_cast<std::size_t>(i)] + QPoint(1, 0));
        EXPECT_EQ(widgetNamed("a")->pos(), QPoint(10, 10)) << "the originals stay";

        // The focus was given to a pasted widget and not to the page itself. The page still has to
        // count as having the keys, because a delete on a page without them removes nothing.
        ASSERT_TRUE(page->isFocusWidget());
        area()->editDelete();
        EXPECT_EQ(names(page->widgets()), (std::vector<std::string>{"a", "b", "c"})) << "Entf takes the copies away";
    }
}

TEST_F(WidgetPageEditTest, PasteIsRefusedInTheOperatingMode)
{
    setClipboardData(payload({record(page, 0, "x", 23, 23)}));
    // The page is empty and a valid record is on the clipboard, so the operating mode is the only
    // thing here that can stop the paste.
    studio->operatingMode = true;
    page->onEdit_Paste();
    studio->operatingMode = false;
    EXPECT_TRUE(page->widgets().isEmpty());
}

// ---- Arranging ----

TEST_F(WidgetPageEditTest, SameWidthHeightAndSizeFollowTheReferenceAndMarkModified)
{
    struct Row {
        const char* name;
        void (Widget_Page::*arrange)();
        QSize a, c; //!< expected sizes of the two others
    };
    // The reference b (120 x 60) is the current widget, though not first in the list.
    const Row rows[] = {
        {"width", &Widget_Page::onArrangeWidth, {120, 40}, {120, 90}},
        {"height", &Widget_Page::onArrangeHeight, {200, 60}, {50, 60}},
        {"size", &Widget_Page::onArrangeSize, {120, 60}, {120, 60}},
    };
    // Sizes before each row are a 200 x 40, b 120 x 60 and c 50 x 90. Same width gives a 120 x 40
    // and c 120 x 90: only the named dimension is taken from the reference and the other one is
    // kept.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        page->onProcessClearSelection(nullptr);
        for (Widget_Base* widget : page->widgets())
            delete widget;
        Widget_Base* a = put("a", 10, 10);
        Widget_Base* b = put("b", 300, 10);
        Widget_Base* c = put("c", 600, 10);
        a->setGeometryInt(10, 10, 200, 40);
        b->setGeometryInt(300, 10, 120, 60);
        c->setGeometryInt(600, 10, 50, 90);
        // The reference is selected first and thereby becomes the current widget, although a
        // stands before it in the page's list.
        b->setSelected(true);
        a->setSelected(true);
        c->setSelected(true);
        ASSERT_EQ(page->currentElement(), b);
        page->setModified(false);
        // Called through a local: with the fixture's member GCC 12's vptr
        // check at -O1 reads a stale object after the call and fails the run.
        Widget_Page* const arranged = page;
        (arranged->*row.arrange)();
        EXPECT_EQ(a->size(), row.a);
        EXPECT_EQ(b->size(), QSize(120, 60));
        EXPECT_EQ(c->size(), row.c);
        EXPECT_EQ(c->pos(), QPoint(600, 10));
        EXPECT_EQ(c->record.width, static_cast<float>(row.c.width()));
        EXPECT_TRUE(page->isModified());
    }
    // Without a current widget the first selected is the reference.
    page->onProcessClearSelection(nullptr);
    widgetNamed("c")->setGeometryInt(600, 10, 50, 90);
    widgetNamed("c")->setSelected(true);
    widgetNamed("a")->setSelected(true);
    // Without a current widget the page's list order decides, not the order of selecting: c was
    // selected first, but a is the reference. It still has 120 x 60 from the last row, and c takes
    // that size.
    page->setCurrentWidget(nullptr);
    page->onArrangeSize();
    EXPECT_EQ(widgetNamed("c")->size(), QSize(120, 60));
    EXPECT_EQ(widgetNamed("a")->size(), QSize(120, 60));
}

TEST_F(WidgetPageEditTest, CentringSeveralMovesThemAsOneBlockAndKeepsSizes)
{
    Widget_Base* a = put("a", 100, 100);
    Widget_Base* b = put("b", 400, 300);
    b->setGeometryInt(400, 300, 100, 50);
    a->setSelected(true);
    b->setSelected(true);
    page->setModified(false);

    // Block from x 100 to 500: its middle 300 goes to the page's 512.
    page->onArrangeCenterH();
    // Both widgets are shifted by the same 512 - 300 = 212, so the distance between them stays:
    // 100 becomes 312 and 400 becomes 612.
    EXPECT_EQ(a->geometry(), QRect(312, 100, 200, 100));
    EXPECT_EQ(b->geometry(), QRect(612, 300, 100, 50));
    EXPECT_TRUE(page->isModified());

    // Block from y 100 to 350, half 125: top goes to 384 - 125.
    page->onArrangeCenterV();
    // The shift is 259 - 100 = 159 for both, so b goes from 300 to 459. The record follows the
    // widget's position.
    EXPECT_EQ(a->geometry(), QRect(312, 259, 200, 100));
    EXPECT_EQ(b->geometry(), QRect(612, 459, 100, 50));
    EXPECT_EQ(b->record.y, 459.0f);
}

TEST_F(WidgetPageEditTest, CentringOneWidgetUsesItsContainerOrThePage)
{
    put("box", 100, 100);
    Widget_Base* inner = put("inner", 0, 0, "box");
    // The odd size shows how halves are rounded: 51 / 2 gives 25 and 31 / 2 gives 15. The
    // container is 200 x 100, so the corner goes to (75, 35), relative to the container and not to
    // the page.
    inner->setGeometryInt(0, 0, 51, 31);
    Widget_Base* free = put("free", 0, 0);

    inner->setSelected(true);
    page->onArrangeCenterH();
    page->onArrangeCenterV();
    EXPECT_EQ(inner->pos(), QPoint(100 - 25, 50 - 15));

    page->onProcessClearSelection(nullptr);
    free->setSelected(true);
    page->pageRecord().zoom = 2.0f;
    page->applyZoom();
    page->onArrangeCenterH();
    // At zoom 2 the page is 2048 pixels wide and the widget 400, so the corner goes to 1024 - 200
    // = 824 pixels. The record keeps page units without the zoom, which gives 824 / 2 = 412.
    EXPECT_EQ(free->pos().x(), 1024 - 200);
    EXPECT_EQ(free->record.x, 412.0f);
}

// ---- Grid and zoom ----

TEST_F(WidgetPageEditTest, GridRoundsUpToTheNextMultipleOfTenTimesTheZoom)
{
    struct Row {
        float zoom, value, expected;
    };
    // A value already on the grid stays, anything above it goes to the next line, so 20.5 becomes
    // 30 and not 20. At zoom 1.5 the lines are 15 apart, and 16 goes up to 30.
    const Row rows[] = {{1.0f, 23, 30}, {1.0f, 30, 30}, {1.0f, 0, 0}, {1.0f, 20.5f, 30}, {1.5f, 16, 30}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.zoom << " " << row.value);
        page->pageRecord().zoom = row.zoom;
        EXPECT_FLOAT_EQ(page->snapToGrid(row.value), row.expected);
    }
}

TEST_F(WidgetPageEditTest, ZoomStepsStayBetweenOneAndFourAndScaleThePage)
{
    struct Row {
        float from;
        bool plus;
        float expected;
    };
    // One step is 0.1, and the result is limited to the range from 1 to 4: 1.05 minus 0.1 would be
    // 0.95 and becomes 1.0, and 4.0 does not grow any more.
    const Row rows[] = {{4.0f, true, 4.0f}, {1.05f, false, 1.0f}, {1.0f, false, 1.0f}, {1.0f, true, 1.1f},
                        {2.0f, false, 1.9f}};
    put("a", 100, 50);
    put("inner", 10, 10, "a");
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.from << (row.plus ? " plus" : " minus"));
        // Only the record is set here. The zoom step itself has to bring the page and its widgets
        // to the new scale, even when the limit leaves the value unchanged.
        page->pageRecord().zoom = row.from;
        row.plus ? page->onZoomPlus() : page->onZoomMinus();
        EXPECT_FLOAT_EQ(page->zoom(), row.expected);
        // Pixel sizes are cut off to whole numbers: at zoom 1.9 the width is 1945 and not 1945.6.
        // The expected values use the page's own zoom, so both sides are rounded alike.
        EXPECT_EQ(page->size(), QSize(static_cast<int>(1024 * page->zoom()), static_cast<int>(768 * page->zoom())));
        EXPECT_EQ(widgetNamed("a")->pos(), QPoint(static_cast<int>(100 * page->zoom()), static_cast<int>(50 * page->zoom())));
        EXPECT_EQ(widgetNamed("inner")->width(), static_cast<int>(200 * page->zoom()));
    }
}

TEST_F(WidgetPageEditTest, CtrlWheelZoomsThePageUnderTheMouseOnly)
{
    Widget_Page* other = newPage(QStringLiteral("Andere"));
    struct Row {
        Qt::KeyboardModifiers modifiers;
        int delta;
        float expected;
    };
    // The rows build on each other, as the zoom is not reset between them: up to 1.1, back to 1.0,
    // then a turn without Ctrl that must leave it at 1.0.
    const Row rows[] = {{Qt::ControlModifier, 120, 1.1f}, {Qt::ControlModifier, -120, 1.0f}, {Qt::NoModifier, 120, 1.0f}};
    for (const Row& row : rows) {
        QWheelEvent wheel(QPointF(50, 50), page->mapToGlobal(QPoint(50, 50)), QPoint(), QPoint(0, row.delta),
                          Qt::NoButton, row.modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(page, &wheel);
        EXPECT_FLOAT_EQ(page->zoom(), row.expected);
    }
    EXPECT_FLOAT_EQ(other->zoom(), 1.0f);
}

// A widget of a type this program does not know is moved, copied and deleted
// like any widget, but nothing of it is edited: the properties panel shows
// nothing of it, it has no resize handles, takes no variables, and its stored
// text comes back whole with only its position following a move.
TEST_F(WidgetPageEditTest, APlaceholderMovesAndGoesButIsNotEdited)
{
    DB_Widget made = record(page, 9999, "neu", 40, 40);
    // The extra field is unknown to this program. It is added to the stored text so that the test
    // can see whether reading and writing the record loses it.
    const std::string text = made.serialize() + formatField("@Neu", "von morgen", -1);
    Widget_Base* known = put("bekannt", 300, 10);
    // A known widget is selected first so that the properties panel shows something. Otherwise the
    // panel being empty for the placeholder later would prove nothing.
    known->setSelected(true);
    ASSERT_EQ(area()->visuProperties()->shownWidget(), known);
    DB_Widget stored(text);
    auto* widget = qobject_cast<UnknownWidget*>(page->createWidget(stored));
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->placeholderText(), "Unbekanntes Element\nTyp 9999");
    const auto written = [](const Widget_Base* of) {
        // The widget is const here, so the text is taken from a copy of its record.
        DB_Widget copy = of->record;
        return copy.serialize();
    };
    EXPECT_EQ(written(widget), text);

    const QPoint corner(1, 1);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, corner);
    EXPECT_TRUE(widget->selected);
    EXPECT_EQ(area()->visuProperties()->shownWidget(), nullptr) << "no properties to edit";
    EXPECT_EQ(widget->resizeHandle, -1) << "a press on the corner resizes nothing";
    // The move is built by hand, because it has to carry the held left button for the widget to
    // take it as a drag.
    QMouseEvent drag(QEvent::MouseMove, corner + QPoint(30, 20), widget->mapToGlobal(corner + QPoint(30, 20)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drag);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, corner + QPoint(30, 20));
    ASSERT_NE(widget->record.x, 40.0f);
    EXPECT_EQ(widget->record.width, made.width);
    DB_Widget moved = widget->record;
    EXPECT_NE(moved.serialize().find(formatField("@Neu", "von morgen", -1)), std::string::npos);
    // The text is read back once more, to show that the new position is in the stored form and not
    // only in memory.
    EXPECT_EQ(DB_Widget(moved.serialize()).x, widget->record.x);

    // The page takes the focus back after the mouse press on the widget, because the delete works
    // only on a page that has the keys.
    page->setFocus();
    page->onProcessClearSelection(nullptr);
    widget->setSelected(true);
    page->onEdit_Delete();
    EXPECT_TRUE(page->widgetsNamed("neu").isEmpty());
}
