// The in-page dialog base: where the panel, its title strip, close square,
// grid cells and foot button land in the studio and in the operating client,
// what a press on the veil or the strip does, the page's scroll lock, the
// title's trailing line feed, and its life beside its owner and the page.

#include "BarePageHarness.h"
#include "ClientSeamFake.h"
#include "TestWidget.h"
#include "Widget_Dialog_Base.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

// A dialog that paints its panel with a title, as derived dialogs do.
class PanelDialog : public TestDialog
{
public:
    explicit PanelDialog(Widget_Base* owner) : TestDialog(owner) {}

    QString title;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        drawPanel(&painter, QColor(0x23, 0x23, 0x23), QColor(0xdb, 0xdb, 0xdb), title);
    }
};

// Deletes itself on the first tick it is handed.
class SelfDeletingDialog : public TestDialog
{
public:
    explicit SelfDeletingDialog(Widget_Base* owner) : TestDialog(owner) {}
    // The object is gone when this returns, while the page and the owner are still in the middle
    // of handing out the tick. Neither may use its pointer afterwards.
    void onTimerTick(int) override { delete this; }
};

// Compares side by side, so that a failure names the one that is off. The tolerance is needed
// because the scale is a float (0.98f) and the expected numbers are rounded to two decimals.
void expectRect(const QRectF& actual, const QRectF& expected, double tolerance)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
    EXPECT_NEAR(actual.width(), expected.width(), tolerance);
    EXPECT_NEAR(actual.height(), expected.height(), tolerance);
}

class DialogBaseTest : public BarePageHarness
{
protected:
    // The owner sits in the page's top left corner, 200 x 100 from (10, 10). At scale 0.98 the
    // panel begins at x 135.68, so (50, 50) lies over the owner beside the panel, and (140, 40)
    // lies over the owner on the panel's strip.
    void SetUp() override
    {
        BarePageHarness::SetUp();
        owner = new TestWidget(page.get());
        owner->setGeometry(10, 10, 200, 100);
    }

    TestWidget* owner = nullptr; //!< owned by the page
};

TEST_F(DialogBaseTest, StudioPanelIsCentredOnTheWholeZoomedPage)
{
    auto* dialog = new TestDialog(owner);
    EXPECT_TRUE(dialog->panelRect.isNull()) << "nothing laid out before the first showing";
    EXPECT_EQ(dialog->parentWidget(), page.get());
    EXPECT_TRUE(dialog->testAttribute(Qt::WA_TranslucentBackground));

    dialog->showDialog(true, 0.98f);
    // The side is 0.98 of the page's height: 0.98 * 768 = 752.64. Centred on 1024 x 768 that
    // leaves (1024 - 752.64) / 2 = 135.68 at the left and 7.68 at the top.
    expectRect(dialog->panelRect, QRectF(135.68, 7.68, 752.64, 752.64), 0.01);
    // Strip and close square are in whole pixels with the fraction cut off: 135.68 becomes 135,
    // and a tenth of the side, 75.26, becomes 75. The square ends at the strip's right: 135 + 752
    // - 75 - 1 = 811.
    EXPECT_EQ(dialog->headerRect, QRectF(135, 7, 752, 75));
    EXPECT_EQ(dialog->closeRect, QRectF(811, 6, 75, 75));
    // Arguments are row, column, rows spanned, columns spanned and margin. The default grid is 6
    // by 6 below the strip: 752.64 / 6 = 125.44 wide, (752.64 - 75) / 6 = 112.94 high. Margin -1
    // takes the grid's own, here 2.51 at each side, which is 2 percent of the cell's width; 0
    // takes none.
    expectRect(dialog->gridRectF(0, 0, 1, 1, -1), QRectF(138.19, 85.19, 120.42, 107.92), 0.01);
    expectRect(dialog->gridRectF(1, 2, 2, 3, 0), QRectF(135.68 + 2 * 125.44, 82.68 + 112.94, 3 * 125.44, 2 * 112.94),
               0.01);
    // Two fifths of the panel's width, 301.06, centred on 512, and nine tenths of the strip's
    // height, 67.5.
    expectRect(dialog->footerButtonRect(), QRectF(361.47, 686.07, 301.06, 67.5), 0.01);
    EXPECT_EQ(dialog->geometry(), QRect(QPoint(0, 0), page->size())) << "the veil covers the whole page";

    // The zoom enters the placement; the part of the page in view does not.
    page->pageRecord().zoom = 2.0f;
    page->applyPageSettings();
    dialog->showDialog(true, 0.98f);
    EXPECT_NEAR(dialog->panelRect.width(), 1505.28, 0.01);
    EXPECT_NEAR(dialog->panelRect.center().x(), 1024, 0.01);
    EXPECT_NEAR(dialog->panelRect.center().y(), 768, 0.01);
    EXPECT_EQ(dialog->headerRect, QRectF(271, 15, 1505, 150)) << "laid out again while shown";

    // Four columns, two rows, margin 0: a cell is 1505.28 / 4 = 376.32 wide and (1505.28 - 150) /
    // 2 = 677.64 high. The -1 below now yields no inset, since it takes the 0 set here.
    dialog->setLayoutGrid(4, 2, 0);
    expectRect(dialog->gridRectF(1, 3, 1, 1, -1), QRectF(271.36 + 3 * 376.32, 15.36 + 150 + 677.64, 376.32, 677.64),
               0.01);
}

TEST_F(DialogBaseTest, ClientPanelIsCentredOnThePartInView)
{
    ClientSeamFake client;
    QScrollArea host;
    // Without frame and bars the viewport is the full 400 x 300, which the expected rectangles
    // count on.
    host.setFrameShape(QFrame::NoFrame);
    host.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    host.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DB_Widget_Page record;
    record.id = "{client}";
    auto* clientPage = new Widget_Page(&host, nullptr, record);
    host.setWidget(clientPage);
    host.resize(400, 300);
    host.show();
    host.horizontalScrollBar()->setValue(100);
    host.verticalScrollBar()->setValue(200);
    ASSERT_EQ(host.verticalScrollBar()->value(), 200);
    auto* widget = new TestWidget(clientPage);

    struct Row {
        const char* name;
        int scalingMode;
        QRectF panel;
    };
    // Visible 400 x 300 of the 1024 x 768 page, scrolled to (100, 200).
    const Row rows[] = {
        {"full_screen_in_the_view", 0, QRectF(100 + 200 - 147, 200 + 150 - 147, 294, 294)},
        {"by_height_in_the_page_middle", 1, QRectF(512 - 147, 200 + 150 - 147, 294, 294)},
        {"other_mode_sized_as_full_screen_placed_by_height", 7, QRectF(512 - 147, 200 + 150 - 147, 294, 294)},
    };
    // A panel's side is 0.98 * 300 = 294, hence the 147 to each side of its centre. Mode 0 centres
    // on the view, at (300, 350); the other two modes take x from the page's middle, 512, and y
    // from the view.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        clientPage->pageRecord().scalingMode = row.scalingMode;
        auto* dialog = new TestDialog(widget);
        dialog->showDialog(true, 0.98f);
        expectRect(dialog->panelRect, row.panel, 0.01);
        EXPECT_EQ(dialog->geometry(), QRect(QPoint(0, 0), clientPage->size()));
        EXPECT_TRUE(dialog->isVisible());
        delete dialog;
    }
}

TEST_F(DialogBaseTest, PressesOnTheVeilAreTakenAndTheTitleStripCloses)
{
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    auto* dialog = new TestDialog(owner);
    struct Row {
        const char* name;
        QPoint at;
        bool closes;
    };
    const Row rows[] = {
        {"veil_over_the_owner", QPoint(50, 50), false},
        {"panel_body", QPoint(500, 400), false},
        {"title_strip_left", QPoint(140, 40), true},
        {"close_square", QPoint(850, 45), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        dialog->showDialog(true, 0.98f);
        owner->presses.clear();
        // The click goes to the window, not to the dialog, so that the usual hit test decides
        // which widget gets it. Sent straight to the dialog it would prove nothing about the veil
        // covering the owner.
        QTest::mouseClick(page->windowHandle(), Qt::LeftButton, Qt::NoModifier, row.at);
        EXPECT_EQ(dialog->isVisible(), !row.closes);
        EXPECT_TRUE(owner->presses.isEmpty()) << "nothing under the veil hears the press";
    }
    dialog->hide();
    QTest::mouseClick(page->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_FALSE(owner->presses.isEmpty()) << "without the dialog the owner gets it";
}

TEST_F(DialogBaseTest, ShowingLocksScrollingUntilHiddenOrTheModeChanges)
{
    page->show();
    auto* dialog = new TestDialog(owner);
    dialog->showDialog(true, 0.98f);
    EXPECT_TRUE(page->scrollLock);
    dialog->showDialog(false, 0.98f);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(page->scrollLock);

    dialog->showDialog(true, 0.98f);
    page->setOperatingMode(true);
    EXPECT_FALSE(dialog->isVisible()) << "a mode change hides every dialog";
    EXPECT_FALSE(page->scrollLock);
    EXPECT_FALSE(dialog->panelRect.isNull()) << "hiding keeps the layout";
}

TEST_F(DialogBaseTest, TitleDropsOneTrailingLineFeed)
{
    auto panelImage = [&](const QString& title) {
        auto* dialog = new PanelDialog(owner);
        dialog->title = title;
        dialog->showDialog(true, 0.98f);
        const QImage image = dialog->grab().toImage();
        delete dialog;
        return image;
    };
    const QImage plain = panelImage(QStringLiteral("Raumtemperatur"));
    EXPECT_EQ(panelImage(QStringLiteral("Raumtemperatur\n")), plain) << "drawn as if it had none";
    EXPECT_NE(panelImage(QStringLiteral("Raumtemperatur\nSoll")), plain) << "two lines are drawn as two";
    const QImage empty = panelImage(QString());
    EXPECT_NE(empty, plain);
    // The dark strip without a title still carries the light close symbol.
    auto lightPixels = [](const QImage& image, const QRect& area) {
        int count = 0;
        for (int x = area.left(); x <= area.right(); ++x)
            for (int y = area.top(); y <= area.bottom(); ++y)
                count += image.pixelColor(x, y).red() > 0xc0 ? 1 : 0;
        return count;
    };
    // The first area lies inside the close square (811 to 886), the one 600 wide in the strip left
    // of it, so symbol and title are counted apart. The threshold 0xc0 lies between the dark 0x23
    // and the light 0xdb.
    EXPECT_GT(lightPixels(empty, QRect(815, 12, 65, 65)), 0);
    EXPECT_EQ(lightPixels(empty, QRect(140, 12, 600, 65)), 0) << "no title";
    EXPECT_GT(lightPixels(plain, QRect(140, 12, 600, 65)), 0);
}

TEST_F(DialogBaseTest, DialogsDeletedEarlyOrByThemselvesAreNeverTouchedAgain)
{
    auto* early = new TestDialog(owner);
    QPointer<TestDialog> kept = new TestDialog(owner);
    QPointer<SelfDeletingDialog> selfDeleting = new SelfDeletingDialog(owner);
    delete early;
    ASSERT_EQ(owner->dialogs.size(), 2);
    for (int i = 0; i < 100; ++i)
        page->onTimerTick(100);
    for (int i = 0; i < 300; ++i)
        page->onTimerTick(300);
    EXPECT_TRUE(selfDeleting.isNull());
    ASSERT_FALSE(kept.isNull());
    // 100 ticks of period 100 and 300 of period 300, each handed to the remaining dialog once. The
    // other dialog deleting itself on the first tick must not make this one miss a tick or get it
    // twice.
    EXPECT_EQ(kept->calls.size(), 400);
    ASSERT_EQ(owner->dialogs.size(), 1);
    delete owner;
    EXPECT_TRUE(kept.isNull()) << "the owner deletes the dialogs left";
    EXPECT_TRUE(page->findChildren<Widget_Dialog_Base*>().isEmpty());
}

TEST_F(DialogBaseTest, PageDeletesDialogsOfItsWidgetsOnce)
{
    // A dialog is a child widget of the page and is also deleted by its owner, so the page's end
    // reaches it in two ways. Whichever comes first has to take it out of the other's reach, or it
    // is deleted twice.
    QPointer<TestDialog> dialog = new TestDialog(owner);
    new TestDialog(owner);
    page.reset();
    EXPECT_TRUE(dialog.isNull());
}

} // namespace
