// The widget base's drawing routines painted into images: background and
// opacity, border, separator, fitted texts (one line or a box), the switch,
// aligned images, frames, the layout grid and the remembered font sizes.

#include "Widget_Base.h"

#include "BarePageHarness.h"
#include "DB_Widget.h"
#include "TestWidget.h"
#include "WidgetDrawing.h"
#include "WidgetGeometry.h"
#include "Widget_Colour_Scheme.h"
#include "Widget_Frame3D.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <vector>

namespace {

// Drawing routines of the widget paint onto small transparent images, and the tests then read
// single pixels or measure where ink landed. The fixture builds widgets on the harness's page from
// a stored record, supplies the blank canvases and offers two ink scans for text, whose exact
// pixels depend on glyph shapes. A painter is usually confined to an inner block so that it has
// ended before its picture is examined. The colour scheme and the remembered font sizes outlive a
// single test, so tests that touch them reset them. The font fitting tests mostly draw nothing and
// look only at the font left on the painter.
class WidgetDrawingTest : public BarePageHarness
{
protected:
    // Type, size and transparency go in through a stored record, so the widget has them from
    // construction on. The defaults give type 0 and full opacity.
    TestWidget* widget(int width, int height, int typeId = 0, int transparency = 100)
    {
        DB_Widget stored;
        stored.typeId = typeId;
        stored.width = width;
        stored.height = height;
        stored.transparency = transparency;
        return new TestWidget(page.get(), stored);
    }
    static QImage image(int width, int height)
    {
        QImage result(width, height, QImage::Format_ARGB32_Premultiplied);
        // QImage's constructor leaves its pixels uninitialised; without this fill, checks for
        // alpha 0 and the ink scans would read garbage.
        result.fill(Qt::transparent);
        return result;
    }
    // Runs of rows with any opaque pixel, top to bottom.
    static int inkBands(const QImage& picture)
    {
        int bands = 0;
        bool inBand = false;
        for (int y = 0; y < picture.height(); ++y) {
            bool ink = false;
            // One pixel is enough to mark the row, so the scan stops there. Alpha must exceed 100
            // of 255, which keeps faint antialiased edges from joining two lines of text into one
            // band.
            for (int x = 0; x < picture.width() && !ink; ++x)
                ink = qAlpha(picture.pixel(x, y)) > 100;
            // Only the step from a blank row to an inked one counts: ink in rows 10 to 20 and 40
            // to 50 gives 2. Since inBand starts false, ink in row 0 opens a band too.
            if (ink && !inBand)
                ++bands;
            inBand = ink;
        }
        return bands;
    }
    // Columns form the outer loop, so the first hit is the leftmost ink at any height. A picture
    // without ink gives -1, which callers must rule out before testing for an upper limit.
    static int firstInkColumn(const QImage& picture)
    {
        for (int x = 0; x < picture.width(); ++x) {
            for (int y = 0; y < picture.height(); ++y) {
                if (qAlpha(picture.pixel(x, y)) > 100)
                    return x;
            }
        }
        return -1;
    }
};

} // namespace

// The test main pins the faces text is drawn with, so every measurement
// below means the same on every machine.
TEST_F(WidgetDrawingTest, TextFacesArePinnedWhateverTheMachineMapsArialTo)
{
    // QFontInfo reports the face actually matched, whereas QFont would just repeat the requested
    // name.
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Arial"), 10, QFont::Bold)).family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Helvetica"))).family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("DejaVu Sans"));
}

TEST_F(WidgetDrawingTest, BackgroundFollowsTheTransparency)
{
    struct Row {
        const char* name;
        int transparency;
        int alpha;
    };
    // The percentage works as opacity: 0 paints nothing and 100 covers fully. 50 % of 255 is
    // 127.5, hence 128 and the tolerance of 2 below.
    const Row rows[] = {{"transparent", 0, 0}, {"half", 50, 128}, {"opaque", 100, 255}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestWidget* w = widget(40, 20, 0, row.transparency);
        QImage picture = image(40, 20);
        {
            QPainter painter(&picture);
            w->setupPainter(&painter, true);
            w->fillBackground(&painter, Qt::red);
        }
        EXPECT_NEAR(qAlpha(picture.pixel(20, 10)), row.alpha, 2);
        EXPECT_NEAR(qAlpha(picture.pixel(0, 0)), row.alpha, 2);
        // Compared with the first pixel exactly, without the tolerance: a fill ending one pixel
        // short, or covering the last pixel only partly, would differ here.
        EXPECT_EQ(qAlpha(picture.pixel(39, 19)), row.alpha == 0 ? 0 : qAlpha(picture.pixel(0, 0)))
            << "the fill reaches the last pixel";
        delete w;
    }
}

TEST_F(WidgetDrawingTest, BlockWidgetsGetAShadeFrameOthersABottomLine)
{
    const QColor colour(0x80, 0x80, 0x80);
    // The type id alone selects the kind of border: 2001 gets the frame here, and 100 further down
    // gets the line.
    TestWidget* block = widget(60, 30, 2001);
    QImage framed = image(60, 30);
    {
        QPainter painter(&framed);
        block->drawBorder(&painter, colour);
    }
    // For the grey 128, lighter(150) gives 192 and darker(200) gives 64, so the two edges cannot
    // be mistaken for each other or for the plain colour.
    EXPECT_EQ(framed.pixelColor(0, 15).rgba(), colour.lighter(150).rgba()) << "raised: light on the left";
    EXPECT_EQ(framed.pixelColor(59, 15).rgba(), colour.darker(200).rgba()) << "dark on the right";
    EXPECT_EQ(qAlpha(framed.pixel(30, 15)), 0) << "no fill";

    TestWidget* plain = widget(60, 30, 100);
    QImage lined = image(60, 30);
    {
        QPainter painter(&lined);
        plain->drawBorder(&painter, colour);
    }
    EXPECT_EQ(qAlpha(lined.pixel(0, 15)), 0);
    EXPECT_GT(qAlpha(lined.pixel(30, 29)), 0) << "the line along the bottom";
    // pixel() returns premultiplied channels for this image format, so the limit is scaled by the
    // same alpha: 128 at alpha 255, but 64 at alpha 128. Comparing with a bare 0x80 would let a
    // merely translucent line pass as dark.
    EXPECT_LT(qGray(lined.pixel(30, 29)), qAlpha(lined.pixel(30, 29)) * 0x80 / 255) << "darker than the colour";
}

TEST_F(WidgetDrawingTest, SeparatorIsDarkerInTheLightScheme)
{
    Widget_Colour_Scheme& scheme = Widget_Colour_Scheme::instance();
    // The scheme is a shared singleton. The destructor sets it back to 1 even when the ASSERT in
    // the loop leaves the test early; otherwise later tests would run with scheme 0.
    struct Restore {
        ~Restore() { Widget_Colour_Scheme::instance().setScheme(1); }
    } restore;
    TestWidget* w = widget(100, 40);
    for (int number : {1, 0}) {
        SCOPED_TRACE(number);
        scheme.setScheme(number);
        QImage picture = image(100, 40);
        {
            QPainter painter(&picture);
            // The fraction tells truncating from rounding: 20.7 must land in row 20, while
            // rounding would give row 21.
            w->drawSeparator(&painter, QColor(0x80, 0x80, 0x80), 20.7f);
        }
        const QColor ink = picture.pixelColor(50, 20);
        // This has to stop the test, because a fully transparent pixel reads as red 0 and would
        // pass the darker check for scheme 1 with no line drawn.
        ASSERT_GT(ink.alpha(), 0) << "at the truncated height";
        if (number == 1)
            EXPECT_LT(ink.red(), 0x80);
        else
            EXPECT_GT(ink.red(), 0x80);
        // 6 % of the width of 100 is 6 pixels, so columns 2 and 97 lie inside the free margins.
        EXPECT_EQ(qAlpha(picture.pixel(2, 20)), 0) << "6 % left free";
        EXPECT_EQ(qAlpha(picture.pixel(97, 20)), 0) << "6 % right free";
        EXPECT_EQ(qAlpha(picture.pixel(50, 30)), 0);
    }
}

TEST_F(WidgetDrawingTest, ScaledFontAndGrid)
{
    TestWidget* w = widget(100, 50);
    // The second argument is a percentage of the first: 80 % of 20 is 16 pixels.
    EXPECT_EQ(w->scaledFont(20, 80).pixelSize(), 16);
    // 80 % of 0.5 is 0.4, which would come to 0. QFont does not accept a pixel size of 0, so the
    // result is held at 1.
    EXPECT_EQ(w->scaledFont(0.5, 80).pixelSize(), 1);
    EXPECT_EQ(w->scaledFont(20, 80).family(), w->font.family());

    // The first argument is the row and the second the column. Cells measure 20 x 10 here, so row
    // 1, column 2 starts at (40, 10). The margin of 10 takes 2 pixels, a tenth of the cell's
    // width, off all four sides, leaving 16 x 6.
    EXPECT_EQ(w->gridRectF(1, 2, 1, 1, 10), QRectF(42, 12, 16, 6));
    // A margin of -1 asks for the grid's default, which is a different request from 0, as the
    // checks after setLayoutGrid show.
    EXPECT_EQ(w->gridRectF(1, 2, 1, 1, -1), QRectF(40, 10, 20, 10)) << "the grid's default: none";
    w->setLayoutGrid(5, 5, 10);
    EXPECT_EQ(w->gridRectF(1, 2, 1, 1, -1), QRectF(42, 12, 16, 6)) << "the grid's default margin";
    EXPECT_EQ(w->gridRectF(1, 2, 1, 1, 0), QRectF(40, 10, 20, 10)) << "0 is no margin even with a default";
    EXPECT_EQ(w->gridRect(1, 2, 1, 1, 10), QRect(42, 12, 16, 6));
    w->setLayoutGrid(3, 4, -1);
    // Here the grid is 3 columns by 4 rows, so setLayoutGrid takes columns first while gridRect
    // takes the row first. A cell is 33.3 x 12.5, rounded to 33 x 13; QRect's corner constructor
    // includes the bottom right point, hence (32, 12).
    EXPECT_EQ(w->gridRect(0, 0, 1, 1, -1), QRect(QPoint(0, 0), QPoint(32, 12)));
}

TEST_F(WidgetDrawingTest, FittedTextOneLineOrBox)
{
    TestWidget* w = widget(200, 100);
    struct Row {
        const char* name;
        int mode;
        int bands;
    };
    // Neither letter reaches below the baseline, so stacked lines leave blank rows between them
    // and count as two bands, while side by side they share one.
    const Row rows[] = {{"one_line_drops_the_line_feed", 1, 1}, {"box_keeps_two_lines", 0, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QImage picture = image(200, 100);
        {
            QPainter painter(&picture);
            w->setupPainter(&painter, false);
            painter.setPen(Qt::black);
            w->drawFittedTextFlags(&painter, 0, 0, 200, 100, Qt::AlignCenter, QStringLiteral("a\nb"), 0, row.mode);
        }
        EXPECT_EQ(inkBands(picture), row.bands);
    }

    // The chosen font makes the text fit: a box both ways, one line in height.
    QImage picture = image(200, 100);
    QPainter painter(&picture);
    w->setupPainter(&painter, false);
    const QString text = QStringLiteral("Außentemperatur\n21.5 °C");
    // fitFont leaves the chosen font on the painter and returns the text to draw with it,
    // unchanged in box mode. A percentage of 0 means the whole box.
    EXPECT_EQ(fitFont(&painter, 0, 0, 120, 60, text, 0, 0), text);
    QRect box = painter.boundingRect(QRect(0, 0, 120, 60), Qt::TextDontClip, text);
    EXPECT_LE(box.width(), 120);
    EXPECT_LE(box.height(), 60);
    // The tighter direction decides. Text measuring 110 x 40 would fill 0.92 of the width and 0.67
    // of the height, and the larger ratio counts. Without this check a tiny font would satisfy
    // both limits above.
    EXPECT_GT(std::max(box.width() / 120.0, box.height() / 60.0), 0.85) << "not shrunk further than needed";
    // Mode 1 removes the line feed and limits only the height, here to 50 % of 60, which is 30
    // pixels.
    const QString line = fitFont(&painter, 0, 0, 120, 60, text, 50, 1);
    EXPECT_EQ(line, QStringLiteral("Außentemperatur21.5 °C"));
    box = painter.boundingRect(QRect(0, 0, 120, 60), Qt::TextDontClip, line);
    EXPECT_LE(box.height(), 30) << "50 % of the height";
    EXPECT_GT(box.width(), 120) << "a long line may be wider";
}

TEST_F(WidgetDrawingTest, RememberedFontSizesKeepTextSizeAndFontApart)
{
    QImage picture = image(10, 10);
    QPainter painter(&picture);
    painter.setFont(QFont(QStringLiteral("Arial"), 10));
    // The font is not reset between calls, so a call starts with the size the previous one left.
    // The size found must depend on text, box, percentage and face, not on that starting size.
    const auto fitted = [&](const QString& text, double w, double h, float percent, int mode) {
        fitFont(&painter, 0, 0, w, h, text, percent, mode);
        return painter.font().pixelSize();
    };
    // Sizes remembered from earlier tests would otherwise answer for the ones measured here.
    clearFitFontCache();
    const int shortText = fitted(QStringLiteral("Hallo"), 100, 40, 0, 0);
    const int longText = fitted(QStringLiteral("Hallo Welt, eine lange Zeile"), 100, 40, 0, 0);
    const int wider = fitted(QStringLiteral("Hallo Welt, eine lange Zeile"), 300, 40, 0, 0);
    const int half = fitted(QStringLiteral("Hallo"), 100, 40, 50, 0);
    EXPECT_LT(longText, shortText);
    EXPECT_GT(wider, longText);
    EXPECT_LT(half, shortText);
    EXPECT_EQ(fitted(QStringLiteral("Hallo"), 100, 40, 0, 0), shortText) << "from the cache";
    painter.setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    // Same text and box as longText, only the weight differs. If the cache ignored the weight it
    // would return the regular size here, and the fresh measurement after clearing could expose
    // that.
    const int bold = fitted(QStringLiteral("Hallo Welt, eine lange Zeile"), 100, 40, 0, 0);
    clearFitFontCache();
    EXPECT_EQ(fitted(QStringLiteral("Hallo Welt, eine lange Zeile"), 100, 40, 0, 0), bold) << "measured afresh";
    painter.setFont(QFont(QStringLiteral("Arial"), 10));
    // Now the cache holds the bold size for this text and box, and the regular font must still get
    // its own.
    EXPECT_EQ(fitted(QStringLiteral("Hallo Welt, eine lange Zeile"), 100, 40, 0, 0), longText);
    EXPECT_EQ(painter.font().family(), QFont(QStringLiteral("Arial")).family()) << "a copy of the painter's font";
}

// Fitting new texts reuses what earlier texts taught about heights; every
// size it settles on must be the one measuring each size in turn gives.
TEST_F(WidgetDrawingTest, FittedSizesEqualMeasuringEverySize)
{
    // Nothing is drawn in this test; the image only gives the painter a device to measure on, so
    // its size is irrelevant.
    QImage picture = image(10, 10);
    QPainter painter(&picture);
    TestWidget* w = widget(200, 100);
    w->setupPainter(&painter, false);
    const QFont font = painter.font();
    // The reference result: it measures candidate sizes directly with the painter and uses no
    // remembered heights. It must treat mode and percentage just as fitFont does, or the
    // comparison below means nothing.
    const auto measuredEverySize = [&](const QString& text, double width, double height, float percent, int mode) {
        QString fitted = text;
        if (mode == 1)
            fitted.remove(QLatin1Char('\n'));
        QFont sized = font;
        const QRect box = QRectF(0, 0, width, height).toRect();
        // The percentage shrinks only the limits, so 80 % of a 120 x 60 box allows 96 x 48, while
        // the text is still laid out in the full box.
        return fitPixelSize(percent != 0 ? width * percent / 100 : width, percent != 0 ? height * percent / 100 : height,
                            mode == 1, [&](int pixels) {
                                sized.setPixelSize(pixels);
                                painter.setFont(sized);
                                return painter.boundingRect(box, Qt::TextDontClip, fitted).size();
                            });
    };
    // Texts of one, two and three lines, texts whose height is their own
    // (an empty line, a tab, characters from another font, nothing at all).
    const QStringList texts = {
        QStringLiteral("Raum 1\n21.5 °C"),  QStringLiteral("Außentemperatur\n-3.0 °C"),
        QStringLiteral("gjpqy ÄÖÜ\nÅ"),     QStringLiteral("Licht"),
        QStringLiteral("Wohnzimmer Decke"),  QStringLiteral("a\nb\nc"),
        QStringLiteral("Zeile\n\nleer"),     QStringLiteral("Tab\tstop"),
        QStringLiteral("\u6F22\u5B57 Heizung"), QString(),
        QStringLiteral("\n"),                QStringLiteral("x "),
    };
    // The ranges run from boxes too small for readable text to ones far larger than needed, so
    // both ends of the size search are reached. With 12 texts, two modes and two percentages this
    // makes 2352 comparisons.
    const double widths[] = {6, 24, 55, 90, 120, 200, 310};
    const double heights[] = {4, 12, 30, 42, 60, 135, 400};
    // Cleared once and not inside the loops: later texts must meet the heights learned from
    // earlier ones, which is the reuse being tested.
    clearFitFontCache();
    for (const double height : heights) {
        for (const double width : widths) {
            for (const QString& text : texts) {
                for (const int mode : {0, 1}) {
                    for (const float percent : {0.0F, 80.0F}) {
                        // Both the previous fit and the reference measurement leave their own size
                        // on the painter, so the starting font is put back.
                        painter.setFont(font);
                        fitFont(&painter, 0, 0, width, height, text, percent, mode);
                        const int fitted = painter.font().pixelSize();
                        painter.setFont(font);
                        EXPECT_EQ(fitted, measuredEverySize(text, width, height, percent, mode))
                            << text.toStdString() << " in " << width << " x " << height << ", " << percent
                            << " %, mode " << mode;
                    }
                }
            }
        }
    }
}

TEST_F(WidgetDrawingTest, TextShiftedByTheCorrection)
{
    TestWidget* w = widget(200, 40);
    const auto leftInk = [&](int correction) {
        w->record.textCorrectionX = correction;
        QImage picture = image(200, 40);
        QPainter painter(&picture);
        w->setupPainter(&painter, false);
        painter.setPen(Qt::black);
        w->drawTextFlags(&painter, QStringLiteral("Wert"), 0.9, 0, 200, 40, Qt::AlignLeft | Qt::AlignVCenter);
        // The painter shares its scope with the picture, so it is ended explicitly before the
        // pixels are scanned.
        painter.end();
        return firstInkColumn(picture);
    };
    const int plain = leftInk(0);
    // -1 would mean that no text was painted, and a shift measured from it would be meaningless.
    ASSERT_GE(plain, 0);
    EXPECT_EQ(leftInk(30), plain + 30);
}

TEST_F(WidgetDrawingTest, SwitchFilledWhenOnOutlinedWhenOff)
{
    TestWidget* w = widget(200, 40);
    const QColor onColour(0x38, 0xa6, 0xfe);
    const QColor knob(0xb9, 0xb9, 0xb9);
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        QImage picture = image(200, 40);
        {
            QPainter painter(&picture);
            w->setupPainter(&painter, false);
            w->drawSwitchWithLabel(&painter, 0, 0, 200, 40, on, Qt::black, onColour, knob, QStringLiteral("Ein"));
        }
        // The switch gets the right 60 pixels; its track is twice the height
        // long (122 .. 198) and the knob, 40 wide, sits at 160 .. 200 when on
        // and at 120 .. 160 when off.
        const QColor trackMiddle = picture.pixelColor(on ? 145 : 175, 20);
        if (on)
            EXPECT_EQ(trackMiddle.rgb(), onColour.rgb());
        else
            EXPECT_EQ(trackMiddle.alpha(), 0) << "only outlined";
        const QColor knobMiddle = picture.pixelColor(on ? 180 : 140, 20);
        EXPECT_EQ(knobMiddle.rgb(), knob.rgb());
        // Needed alongside the next check, since the -1 of an empty picture would also be below
        // 30.
        EXPECT_GE(firstInkColumn(picture), 0);
        EXPECT_LT(firstInkColumn(picture), 30) << "the label at the left";
    }
}

TEST_F(WidgetDrawingTest, ImagesPlacedByFlags)
{
    QPixmap pixmap(100, 50);
    pixmap.fill(Qt::red);
    QImage picture = image(200, 200);
    {
        QPainter painter(&picture);
        // With its proportions kept, the 100 x 50 image doubles to 200 x 100 and is centred in
        // rows 50 to 149. The probes at rows 45, 55, 149 and 155 bracket both edges.
        drawPixmapInRect(&painter, QRect(0, 0, 200, 200), &pixmap, Qt::AlignHCenter | Qt::AlignVCenter, true, 0);
    }
    EXPECT_EQ(qAlpha(picture.pixel(100, 45)), 0);
    EXPECT_EQ(picture.pixelColor(100, 55), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(1, 149), QColor(Qt::red));
    EXPECT_EQ(qAlpha(picture.pixel(100, 155)), 0);

    QImage stretched = image(200, 200);
    {
        QPainter painter(&stretched);
        // Flags of 0 drop the proportions and fill the whole rectangle; rows 2 and 197 would stay
        // empty if they were kept.
        drawPixmapAligned(&painter, 0, 0, 200, 200, &pixmap, 0, true, 0);
        // A null pointer and, below, an empty pixmap must be accepted and leave the red already
        // painted untouched.
        drawPixmapAligned(&painter, 0, 0, 200, 200, nullptr, 0, true, 0);
        const QPixmap none;
        drawPixmapAligned(&painter, 0, 0, 200, 200, &none, 0, true, 0);
    }
    EXPECT_EQ(stretched.pixelColor(100, 2), QColor(Qt::red));
    EXPECT_EQ(stretched.pixelColor(100, 197), QColor(Qt::red));
}

TEST_F(WidgetDrawingTest, PlusAndMinusSymbols)
{
    for (bool plus : {true, false}) {
        SCOPED_TRACE(plus);
        QImage picture = image(100, 100);
        {
            QPainter painter(&picture);
            if (plus)
                drawPlusSymbol(&painter, 0, 0, 100, 100, Qt::blue, true, 0);
            else
                drawMinusSymbol(&painter, 0, 0, 100, 100, Qt::blue, false, 0);
        }
        EXPECT_EQ(picture.pixelColor(50, 50), QColor(Qt::blue));
        // 0.3 of 100 is 30 pixels either side of the centre, so a bar runs from 20 to 80 and
        // column 25 lies just inside its end.
        EXPECT_EQ(picture.pixelColor(25, 50), QColor(Qt::blue)) << "bar 0.3 of the side each way";
        // The rim may fall in column 0 or 1, so ink in either counts.
        EXPECT_EQ(qAlpha(picture.pixel(0, 50)) > 0 || qAlpha(picture.pixel(1, 50)) > 0, plus) << "the circle";
        EXPECT_EQ(qAlpha(picture.pixel(50, 92)), 0) << "the bar ends 0.3 of the side from the centre";
        EXPECT_EQ(qAlpha(picture.pixel(50, 25)) > 0, plus) << "the upright bar";
    }
}

TEST_F(WidgetDrawingTest, FramesRaisedSunkenAndFlat)
{
    TestWidget* w = widget(60, 30);
    struct Row {
        const char* name;
        const char* text;
        QColor left;  //!< pixel (0, 15); invalid: nothing
        QColor right; //!< pixel (59, 15); invalid: nothing
    };
    const QColor shade(0xdf, 0xdf, 0xde);
    // In these texts the second and third fields switch the left and right sides on, the sixth is
    // the line colour, the seventh picks flat (0), raised (1) or sunken (2), and the last is the
    // shade colour. Raised and sunken frames appear although the side fields are 0; a flat frame
    // needs them.
    const Row rows[] = {
        {"raised", "1;0;0;0;0;#000000;1;#dfdfde", shade.lighter(150), shade.darker(200)},
        {"sunken", "1;0;0;0;0;#000000;2;#dfdfde", shade.darker(200), shade.lighter(150)},
        {"flat_left", "1;1;0;0;0;#ff0000;0;#dfdfde", QColor(Qt::red), QColor()},
        {"flat_right", "1;0;1;0;0;#ff0000;0;#dfdfde", QColor(), QColor(Qt::red)},
        {"flat_without_sides", "1;0;0;0;0;#ff0000;0;#dfdfde", QColor(), QColor()},
    };
    for (const Row& row : rows) {
        // An antialiased line on whole coordinates can smear over two pixel columns, so the exact
        // colours and the empty neighbouring columns must hold with the hint on as well.
        for (bool antialiased : {false, true}) {
            SCOPED_TRACE(row.name);
            SCOPED_TRACE(antialiased ? "antialiased painter, as the widgets set it up" : "plain painter");
            QImage picture = image(60, 30);
            {
                QPainter painter(&picture);
                // The low opacity makes a routine that inherits it visible, since the edges would
                // come out far too faint. It also gives the restore check a value other than the
                // default.
                painter.setOpacity(0.2);
                painter.setRenderHint(QPainter::Antialiasing, antialiased);
                w->drawFrame3D(&painter, 0, 0, 60, 30, Widget_Frame3D::fromString(row.text));
                EXPECT_DOUBLE_EQ(painter.opacity(), 0.2) << "the painter is given back as it was";
                EXPECT_EQ(painter.testRenderHint(QPainter::Antialiasing), antialiased);
            }
            const QColor left = picture.pixelColor(0, 15);
            const QColor right = picture.pixelColor(59, 15);
            if (row.left.isValid())
                EXPECT_EQ(left.rgba(), row.left.rgba()) << "drawn at full opacity";
            else
                EXPECT_EQ(left.alpha(), 0);
            if (row.right.isValid())
                EXPECT_EQ(right.rgba(), row.right.rgba());
            else
                EXPECT_EQ(right.alpha(), 0);
            EXPECT_EQ(picture.pixelColor(1, 15).alpha(), 0) << "one pixel wide";
            EXPECT_EQ(picture.pixelColor(58, 15).alpha(), 0);
        }
    }
}

TEST_F(WidgetDrawingTest, FrameParameter)
{
    DB_Widget stored;
    TestWidget* w = new TestWidget(page.get(), stored);
    // Any text parameter can hold a frame, so the label's slot is borrowed. The fields read as
    // width 2, left on, bottom on as the fifth, then the line colour.
    w->record.parameters[TestWidget::Param_Label].value = "2;1;0;0;1;#102030;0;#dfdfde";
    const Widget_Frame3D frame = w->paramFrame3D(TestWidget::Param_Label);
    EXPECT_EQ(frame.width, 2);
    EXPECT_EQ(frame.left, 1);
    EXPECT_EQ(frame.bottom, 1);
    EXPECT_EQ(frame.lineColour, QColor(0x10, 0x20, 0x30));
    // Indexes beyond the end and below zero both fall back to a default frame, so callers need no
    // range check of their own.
    EXPECT_EQ(w->paramFrame3D(99), Widget_Frame3D()) << "the default frame out of range";
    EXPECT_EQ(w->paramFrame3D(-1), Widget_Frame3D());
}
