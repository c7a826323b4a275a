// Draws the studio's icons as PNG files at build time.
//
//   studio-icons <output folder> <name>...
//
// Every icon is drawn on a 24 x 24 grid and written at 48 x 48 pixels, so it
// stays sharp when Qt scales it to the 16..32 pixels of menus and tool bars.
// The style is the same for all: light strokes readable on the dark palette,
// one accent colour per meaning (blue: the studio's own actions, green: go /
// online / add, red: stop / offline / remove, amber: files and folders).
// An unknown name is an error, so the resource list and this table cannot
// drift apart unnoticed.
//
// A few pictures are no icons: they are computed pixel by pixel at a size of
// their own (the colour picker's wheel).

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>

namespace {

// Command-line names go from main to writeIcon, which looks each one up in a table of finished
// pictures and then in a table of drawing functions. A drawing function gets a painter that
// drawnIcon has already scaled, so the coordinates below are grid units and not pixels. The small
// helpers build on each other: line and polygon make arrow, and box makes controller and blocks.
// What they share is the painter's state: a helper sets the pen it needs and leaves it set, while
// most put the brush back to none after a fill. Later strokes cover earlier ones, so the order of
// calls inside an icon is part of the drawing.
const QColor Stroke(232, 232, 232);
const QColor Soft(150, 150, 150);
const QColor Panel(70, 70, 70);
const QColor Blue(42, 130, 218);
const QColor Green(84, 184, 92);
const QColor Red(224, 86, 72);
const QColor Amber(240, 180, 41);
const QColor White(255, 255, 255);

// Written out because standard C++ does not promise a pi constant in cmath.
constexpr double Pi = 3.14159265358979323846;
constexpr double Grid = 24.0;
constexpr int Pixels = 48;

// Taking an initializer list of QPointF lets the callers write corners as bare pairs such as {{5,
// 11}, {12, 4.5}}.
QPolygonF points(std::initializer_list<QPointF> list)
{
    return QPolygonF(QVector<QPointF>(list));
}

QPen pen(const QColor& color, double width = 1.6)
{
    QPen p(color, width);
    // Round caps reach half the pen width past both end points: a line that starts at x = 4.5 with
    // width 2.4 begins at 3.3. Allow for this near the border of the grid.
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// Sets the pen and leaves it set, so a direct draw call that follows uses this colour unless it
// sets its own pen. The brush is not touched.
void line(QPainter& p, const QColor& c, double x1, double y1, double x2, double y2, double w = 1.6)
{
    p.setPen(pen(c, w));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void box(QPainter& p, const QRectF& r, const QColor& outline, const QColor& fill = Qt::transparent,
         double radius = 1.5, double w = 1.6)
{
    // An outline with alpha 0 means no pen at all, so the shape ends exactly at r. With a pen,
    // half of its width lies outside r.
    p.setPen(outline.alpha() ? pen(outline, w) : Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
    p.setBrush(Qt::NoBrush);
}

// The last point is joined to the first, so callers list each corner once. The outline has a fixed
// width of 1.2 and is left out when its colour has alpha 0, as with the default.
void polygon(QPainter& p, const QPolygonF& poly, const QColor& fill, const QColor& outline = Qt::transparent)
{
    p.setPen(outline.alpha() ? pen(outline, 1.2) : Qt::NoPen);
    p.setBrush(fill);
    p.drawPolygon(poly);
    p.setBrush(Qt::NoBrush);
}

// An arrow from (x1,y1) to (x2,y2) with a filled head.
void arrow(QPainter& p, const QColor& c, double x1, double y1, double x2, double y2, double w = 2.0)
{
    // The two ends must differ, because the direction is divided by the length. They should also
    // be more than 4.2 apart, or the base of the head falls behind the start and the shaft runs
    // backwards.
    const double dx = x2 - x1, dy = y2 - y1;
    const double len = std::sqrt(dx * dx + dy * dy);
    const double ux = dx / len, uy = dy / len;
    const double head = 4.2;
    const QPointF tip(x2, y2);
    // The shaft stops at the base of the head, so its round cap stays hidden under the triangle
    // and the tip stays sharp. From (12, 3.5) to (12, 20.5) the direction is (0, 1), the base is
    // (12, 16.3) and the head's corners are (8.8, 16.3) and (15.2, 16.3). The head keeps its size
    // whatever w is.
    const QPointF base(x2 - ux * head, y2 - uy * head);
    line(p, c, x1, y1, base.x(), base.y(), w);
    polygon(p, points({tip, base + QPointF(-uy * 3.2, ux * 3.2), base + QPointF(uy * 3.2, -ux * 3.2)}), c);
}

// `half` is the length of one arm from the centre; the round caps add w / 2 to it.
void plus(QPainter& p, const QColor& c, double cx, double cy, double half, double w = 2.4)
{
    line(p, c, cx - half, cy, cx + half, cy, w);
    line(p, c, cx, cy - half, cx, cy + half, w);
}

// The same horizontal stroke as in plus, so a plus and minus pair with equal arguments differs
// only by the upright bar.
void minus(QPainter& p, const QColor& c, double cx, double cy, double half, double w = 2.4)
{
    line(p, c, cx - half, cy, cx + half, cy, w);
}

// A clock face: a ring in the state's colour, hour marks and two hands.
void clockFace(QPainter& p, const QColor& ring)
{
    p.setPen(pen(ring, 2.6));
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
    p.setBrush(Qt::NoBrush);
    // Steps of three hours give marks at 12, 3, 6 and 9 only.
    for (int mark = 0; mark < 12; mark += 3) {
        // One hour is Pi / 6. Zero points up and the angle runs clockwise, hence sine for x and
        // minus cosine for y. For mark 3 the stroke goes from (18.6, 12) to (19.6, 12).
        const double a = mark * Pi / 6;
        line(p, QColor(60, 60, 60), 12 + 6.6 * std::sin(a), 12 - 6.6 * std::cos(a), 12 + 7.6 * std::sin(a),
             12 - 7.6 * std::cos(a), 1.3);
    }
    line(p, QColor(35, 35, 35), 12, 12, 12, 6.2, 1.8);
    line(p, QColor(35, 35, 35), 12, 12, 16.2, 13.6, 1.8);
    // The hub comes last, to cover the point where the two hands meet.
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawEllipse(QPointF(12, 12), 1.4, 1.4);
    p.setBrush(Qt::NoBrush);
}

// A dark symbol on a light disc: readable on light and dark panels alike.
void discWith(QPainter& p, bool withBar)
{
    // The bars reach 6 units plus a cap of 1.5 from the centre, which keeps them well inside the
    // radius of 10.
    p.setPen(pen(QColor(35, 35, 35), 1.2));
    p.setBrush(QColor(235, 235, 235));
    p.drawEllipse(QPointF(12, 12), 10, 10);
    p.setBrush(Qt::NoBrush);
    if (withBar)
        plus(p, QColor(20, 20, 20), 12, 12, 6.0, 3.0);
    else
        minus(p, QColor(20, 20, 20), 12, 12, 6.0, 3.0);
}

void magnifier(QPainter& p, double cx, double cy, double r, const QColor& glass = Panel)
{
    p.setPen(pen(Stroke, 2.0));
    // The glass may be translucent, and then whatever was drawn before shows through it. With the
    // opaque default, a sign inside the glass has to be drawn after this call.
    p.setBrush(glass);
    p.drawEllipse(QPointF(cx, cy), r, r);
    p.setBrush(Qt::NoBrush);
    // 0.7071 is the cosine of 45 degrees, so (cx + d, cy + d) is the lower right point of the rim.
    // For a centre of 10 and r = 6.5, d is about 4.6 and the handle runs from about 15.2 to 20.1
    // on both axes.
    const double d = r * 0.7071;
    line(p, Stroke, cx + d + 0.6, cy + d + 0.6, cx + d + 5.5, cy + d + 5.5, 3.0);
}

// A visualization page on its side (landscape) and upright (portrait): a
// title strip over two tiles. The chosen page of a list has its outline and
// tiles in the accent colour.
void landscapePage(QPainter& p, const QColor& outline, const QColor& tiles)
{
    box(p, QRectF(2, 5, 20, 14), outline, Panel, 1.5);
    // Drawn after the page, so the strip covers the inner half of the outline along the top.
    box(p, QRectF(2, 5, 20, 3.5), Qt::transparent, Blue, 1.0);
    box(p, QRectF(5, 11, 6, 5), Qt::transparent, tiles, 0.5);
    box(p, QRectF(13, 11, 6, 5), Qt::transparent, tiles, 0.5);
}

void portraitPage(QPainter& p, const QColor& outline, const QColor& tiles)
{
    // The tiles are stacked here instead of standing side by side, each with a margin of 2 to the
    // page's sides.
    box(p, QRectF(6.5, 2, 11, 20), outline, Panel, 2.0);
    box(p, QRectF(6.5, 2, 11, 3.5), Qt::transparent, Blue, 1.0);
    box(p, QRectF(8.5, 8, 7, 4), Qt::transparent, tiles, 0.5);
    box(p, QRectF(8.5, 13.5, 7, 4), Qt::transparent, tiles, 0.5);
}

// A sheet of paper with a folded corner.
void document(QPainter& p, const QRectF& r, const QColor& fill = Panel)
{
    // The fold scales with the width of the sheet and is used for its height too, so the cut runs
    // at 45 degrees. A sheet 12 wide has a fold of 4.2.
    const double fold = r.width() * 0.35;
    const QPolygonF sheet = points({r.topLeft(), QPointF(r.right() - fold, r.top()),
                                    QPointF(r.right(), r.top() + fold), r.bottomRight(), r.bottomLeft()});
    polygon(p, sheet, fill, Stroke);
    p.setPen(pen(Stroke, 1.2));
    // The flap is two strokes from the ends of the cut to the inner corner. They go over the
    // filled sheet, which would hide them if it came later.
    p.drawPolyline(points({QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold),
                             QPointF(r.right(), r.top() + fold)}));
}

// A sheet of a table: a document with two rows and a column divider.
void tableSheet(QPainter& p)
{
    document(p, QRectF(3, 3, 12, 17));
    line(p, White, 5.5, 10, 12.5, 10, 1.2);
    line(p, White, 5.5, 13.5, 12.5, 13.5, 1.2);
    // The divider starts at y = 8, just under the fold, which ends at 3 + 4.2 = 7.2.
    line(p, White, 9, 8, 9, 17, 1.2);
}

// The controller: a module with a terminal strip on top and two status LEDs.
void controller(QPainter& p, const QRectF& r)
{
    box(p, r, Stroke, Panel, 1.2);
    // Three pins with a pitch of a quarter of the width. With r.left() = 2.5 and a width of 14 the
    // step is 3.5, so pins 2.1 wide start at 4.45, 7.95 and 11.45.
    const double step = r.width() / 4.0;
    for (int i = 0; i < 3; ++i) {
        // The pins stand 2.2 units above r, so a caller has to keep that much room free over the
        // rectangle it passes.
        const QRectF pin(r.left() + step * (i + 0.5) + 0.2, r.top() - 2.2, step * 0.6, 2.2);
        box(p, pin, Qt::transparent, Soft, 0.3);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Soft);
    // Positions follow the size of r but the radius does not. Both lights sit left of the middle
    // or just past it, which keeps them clear of the status badge in the online and offline icons.
    p.drawEllipse(QPointF(r.left() + r.width() * 0.3, r.bottom() - r.height() * 0.3), 1.0, 1.0);
    p.drawEllipse(QPointF(r.left() + r.width() * 0.55, r.bottom() - r.height() * 0.3), 1.0, 1.0);
    p.setBrush(Qt::NoBrush);
}

// Three blocks of different sizes for the alignment icons.
using Rects = std::initializer_list<QRectF>;
// The list only refers to its rectangles, which live until the call ends, so it must not be
// stored. Blocks are drawn in list order, and a later one would cover an earlier one.
void blocks(QPainter& p, Rects rects, const QColor& fill = Panel)
{
    for (const QRectF& r : rects)
        box(p, r, Stroke, fill, 0.8, 1.3);
}

void dashed(QPainter& p, const QColor& c, double x1, double y1, double x2, double y2)
{
    QPen d = pen(c, 1.4);
    // Qt measures dashes in pen widths: 2.0 x 1.4 gives a dash of 2.8 units and 1.6 x 1.4 a gap of
    // 2.24. The round caps take 1.4 from the gap, so a gap value of 1.0 or less would close the
    // line.
    d.setDashPattern({2.0, 1.6});
    p.setPen(d);
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void gear(QPainter& p, double cx, double cy, double r, const QColor& c)
{
    QPainterPath path;
    const int teeth = 8;
    // Sixteen segments of 22.5 degrees take turns between tooth at r and valley at 0.74 r. Segment
    // 0 runs from -11.25 to 11.25 degrees, so one tooth points straight right. The line from the
    // end of a segment to the start of the next forms the flank.
    for (int i = 0; i < teeth * 2; ++i) {
        const double a0 = (i - 0.5) * Pi / teeth;
        const double a1 = (i + 0.5) * Pi / teeth;
        const double rr = (i % 2 == 0) ? r : r * 0.74;
        const QPointF p0(cx + rr * std::cos(a0), cy + rr * std::sin(a0));
        const QPointF p1(cx + rr * std::cos(a1), cy + rr * std::sin(a1));
        // The first point has to be a move, since a line on an empty path would start at the
        // origin.
        if (i == 0)
            path.moveTo(p0);
        else
            path.lineTo(p0);
        path.lineTo(p1);
    }
    path.closeSubpath();
    // Subtracting the hub leaves a real hole, so what lies under the gear stays visible there.
    QPainterPath hole;
    hole.addEllipse(QPointF(cx, cy), r * 0.32, r * 0.32);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path.subtracted(hole));
    p.setBrush(Qt::NoBrush);
}

void check(QPainter& p, const QColor& c, const QRectF& r, double w = 2.4)
{
    p.setPen(pen(c, w));
    // The tick goes from the middle of the left side to the bottom at 38 % of the width and up to
    // the top right corner. For (7, 8, 10, 8) these are (7, 12), (10.8, 16) and (17, 8).
    p.drawPolyline(points({QPointF(r.left(), r.center().y()), QPointF(r.left() + r.width() * 0.38, r.bottom()),
                             QPointF(r.right(), r.top())}));
}

// `half` is measured along each axis, so an arm is about 1.41 times that long.
void cross(QPainter& p, const QColor& c, double cx, double cy, double half, double w = 2.2)
{
    line(p, c, cx - half, cy - half, cx + half, cy + half, w);
    line(p, c, cx - half, cy + half, cx + half, cy - half, w);
}

// Status badge in the lower right corner of the device icons.
void badge(QPainter& p, const QColor& fill, bool online)
{
    // The dark rim sets the badge off from the device, so the device must be drawn first. With
    // half the rim the badge reaches 17.5 + 5.2 + 0.6 = 23.3, just inside the grid.
    p.setPen(pen(QColor(35, 35, 35), 1.2));
    p.setBrush(fill);
    p.drawEllipse(QPointF(17.5, 17.5), 5.2, 5.2);
    p.setBrush(Qt::NoBrush);
    // The flag picks only the sign; the colour comes from the caller, and the two have to be kept
    // in agreement there.
    if (online)
        check(p, White, QRectF(15.0, 15.2, 5.2, 4.4), 1.7);
    else
        cross(p, White, 17.5, 17.5, 2.0, 1.7);
}

// A group of variables: a card with a coloured head and rows below it.
void variableGroup(QPainter& p, const QRectF& r, const QColor& head, int rows)
{
    box(p, r, Stroke, Panel, 1.5);
    box(p, QRectF(r.left(), r.top(), r.width(), 4.0), Qt::transparent, head, 1.2);
    // The rows share the height under the head evenly, with one more gap than there are rows. With
    // a top of 3, a height of 18 and three rows the step is 12.5 / 4 = 3.125, and the rows lie at
    // 10.625, 13.75 and 16.875. Zero rows gives an empty card; -1 would divide by zero.
    const double step = (r.height() - 5.5) / (rows + 1);
    for (int i = 1; i <= rows; ++i) {
        const double y = r.top() + 4.5 + step * i;
        line(p, Soft, r.left() + 2.5, y, r.right() - 2.5, y, 1.3);
    }
}

// A stored-data drum: the sign of values the controller keeps over a restart.
void drum(QPainter& p, const QRectF& r, const QColor& fill)
{
    const double lid = r.height() * 0.28;
    QPainterPath body;
    body.moveTo(r.left(), r.top() + lid / 2);
    body.lineTo(r.left(), r.bottom() - lid / 2);
    // Qt counts angles counter-clockwise in degrees, so a sweep of 180 from 180 passes through
    // 270, the bottom, and ends at the right side.
    body.arcTo(QRectF(r.left(), r.bottom() - lid, r.width(), lid), 180, 180);
    body.lineTo(r.right(), r.top() + lid / 2);
    p.setPen(pen(Stroke, 1.2));
    p.setBrush(fill);
    // The body is left open at the top so that no straight stroke crosses the lid. The lid goes on
    // afterwards and covers the flat upper edge of the fill.
    p.drawPath(body);
    p.drawEllipse(QRectF(r.left(), r.top(), r.width(), lid));
    p.setBrush(Qt::NoBrush);
}

// A light bulb: glass, screw base and, when lit, rays round the glass.
void bulb(QPainter& p, bool lit)
{
    if (lit) {
        for (int i = 0; i < 7; ++i) {
            // Seven rays from 171 to 369 degrees in steps of 33. As y grows downward, the angles
            // between 180 and 360 lie above the centre, so the fan covers the top and its outer
            // rays dip a little below the horizontal.
            const double a = Pi * (0.95 + i * 1.1 / 6.0);
            line(p, Amber, 12 + 8.2 * std::cos(a), 10 + 8.2 * std::sin(a), 12 + 10.6 * std::cos(a),
                 10 + 10.6 * std::sin(a), 1.5);
        }
    }
    // The outline mirrors itself about x = 12: 9.2 pairs with 14.8, 6.0 with 18.0 and 8.8 with
    // 15.2. Moving a point on one side needs the same move on the other. The white bulb repeats
    // these points.
    QPainterPath glass;
    glass.moveTo(9.2, 16.5);
    glass.cubicTo(9.2, 14.2, 6.0, 12.8, 6.0, 9.5);
    glass.cubicTo(6.0, 6.0, 8.8, 3.5, 12.0, 3.5);
    glass.cubicTo(15.2, 3.5, 18.0, 6.0, 18.0, 9.5);
    glass.cubicTo(18.0, 12.8, 14.8, 14.2, 14.8, 16.5);
    glass.closeSubpath();
    p.setPen(pen(lit ? QColor(255, 236, 170) : Soft, 1.5));
    p.setBrush(lit ? QColor(255, 214, 90) : Panel);
    p.drawPath(glass);
    p.setBrush(Qt::NoBrush);
    box(p, QRectF(9.2, 17.2, 5.6, 3.0), Qt::transparent, lit ? Stroke : Soft, 0.8);
    line(p, lit ? Stroke : Soft, 10.4, 21.6, 13.6, 21.6, 1.5);
}

// Three arcs over a dot, the sign of a wireless link.
void waves(QPainter& p, const QColor& c)
{
    p.setPen(pen(c, 2.0));
    p.setBrush(Qt::NoBrush);
    // All arcs share the centre (12, 19). Angles are in sixteenths of a degree: 90 degrees
    // starting at 45 puts each arc evenly about the vertical. The largest tops out at 19 - 12.5 =
    // 6.5.
    for (double r : {4.5, 8.5, 12.5})
        p.drawArc(QRectF(12 - r, 19 - r, 2 * r, 2 * r), 45 * 16, 90 * 16);
    p.setPen(Qt::NoPen);
    // This brush is still set on return. Lines drawn afterwards do not use it, but a shape would
    // be filled with it unless it sets its own.
    p.setBrush(c);
    p.drawEllipse(QPointF(12, 18.5), 1.8, 1.8);
}

// A blind in its window frame: slats from the top down to `bottom`, flat or
// tilted (venetian blind lamellas), readable on light and dark faces.
void blind(QPainter& p, double left, double right, double bottom, bool tilted)
{
    const QColor frame(120, 120, 120);
    const QColor slat(95, 140, 185);
    box(p, QRectF(left, 2.5, right - left, 19), frame, Qt::transparent, 1.0, 1.4);
    // Slats lie 2.6 apart, starting at 5, as long as they are not below `bottom`. A value of 13
    // gives four of them, at 5, 7.6, 10.2 and 12.8, and a value of 8 gives two. The frame always
    // has its full height.
    for (double y = 5.0; y <= bottom; y += 2.6) {
        // A tilted slat rises 1.8 units from left to right about the same middle height.
        if (tilted)
            line(p, slat, left + 2, y + 0.9, right - 2, y - 0.9, 1.6);
        else
            line(p, slat, left + 2, y, right - 2, y, 1.8);
    }
}

// The sun of the comfort mode: a disc with eight rays.
void sun(QPainter& p, double cx, double cy, double r, const QColor& c)
{
    for (int i = 0; i < 8; ++i) {
        const double a = Pi * i / 4.0;
        // The rays start 2 units off the disc and end 4.5 units off it. For r = 5 they reach 9.5
        // from the centre, or 10.4 with the cap, so a centre of (12, 12) leaves little room for a
        // larger disc.
        line(p, c, cx + (r + 2.0) * std::cos(a), cy + (r + 2.0) * std::sin(a), cx + (r + 4.5) * std::cos(a),
             cy + (r + 4.5) * std::sin(a), 1.8);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(cx, cy), r, r);
    p.setBrush(Qt::NoBrush);
}

// A snow crystal: three crossing bars with a pair of barbs at each end.
void snowflake(QPainter& p, double cx, double cy, double r, const QColor& c)
{
    // Each pass draws half a bar from the centre outward; opposite passes join to a full bar.
    for (int i = 0; i < 6; ++i) {
        const double a = Pi * i / 3.0;
        const double ex = cx + r * std::cos(a), ey = cy + r * std::sin(a);
        line(p, c, cx, cy, ex, ey, 1.8);
        // The barbs branch off at 60 % of the arm, 45 degrees to either side. For r = 9 they start
        // at 5.4 and their ends lie about 7.6 along the arm, short of its tip.
        const double bx = cx + r * 0.6 * std::cos(a), by = cy + r * 0.6 * std::sin(a);
        for (double side : {-1.0, 1.0}) {
            const double b = a + side * Pi / 4.0;
            line(p, c, bx, by, bx + r * 0.35 * std::cos(b), by + r * 0.35 * std::sin(b), 1.4);
        }
    }
}

// A lamp in white light: the white channel of the colour picker.
void whiteBulb(QPainter& p)
{
    // The same glass outline as in bulb, point for point, so the two lamps match in shape. A
    // change to one has to be carried over to the other.
    QPainterPath glass;
    glass.moveTo(9.2, 16.5);
    glass.cubicTo(9.2, 14.2, 6.0, 12.8, 6.0, 9.5);
    glass.cubicTo(6.0, 6.0, 8.8, 3.5, 12.0, 3.5);
    glass.cubicTo(15.2, 3.5, 18.0, 6.0, 18.0, 9.5);
    glass.cubicTo(18.0, 12.8, 14.8, 14.2, 14.8, 16.5);
    glass.closeSubpath();
    p.setPen(pen(Soft, 1.3));
    p.setBrush(White);
    p.drawPath(glass);
    p.setBrush(Qt::NoBrush);
    box(p, QRectF(9.2, 17.2, 5.6, 3.0), Qt::transparent, Stroke, 0.8);
    line(p, Stroke, 10.4, 21.6, 13.6, 21.6, 1.5);
}

// A sun whose disc is half filled: the lightness of the colour picker.
void halfSun(QPainter& p)
{
    for (int i = 0; i < 8; ++i) {
        const double a = Pi * i / 4.0;
        line(p, Amber, 12 + 7.5 * std::cos(a), 12 + 7.5 * std::sin(a), 12 + 10.5 * std::cos(a),
             12 + 10.5 * std::sin(a), 1.6);
    }
    const QRectF disc(6.5, 6.5, 11, 11);
    p.setPen(Qt::NoPen);
    p.setBrush(Amber);
    // Starting at the top and sweeping 180 degrees counter-clockwise fills the left half.
    p.drawPie(disc, 90 * 16, 180 * 16);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(Amber, 1.6));
    // The full ring is stroked with an empty brush, so the right half stays open but keeps its
    // edge.
    p.drawEllipse(disc);
}

// The colour wheel: the saturated hues round the rim (red at the right,
// yellow above, green at the left, blue below), each fading to white at the
// centre; transparent outside the disc, with a soft edge of one pixel.
QImage colourWheel(int side)
{
    // Alpha is kept apart from the colour channels in this format, so the soft edge pixels store
    // their full hue.
    QImage image(side, side, QImage::Format_ARGB32);
    // The centre lies between pixel indices when the side is even: 364.5 for 730. That makes the
    // disc symmetrical in the image.
    const double centre = (side - 1) / 2.0;
    // The margin of one pixel leaves room for the soft edge. The side must be greater than 2,
    // since the radius is a divisor below.
    const double radius = side / 2.0 - 1.0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double dx = x - centre;
            // Flipped because rows count downward; this makes the angles run counter-clockwise,
            // with yellow at the top.
            const double dy = centre - y;
            const double distance = std::sqrt(dx * dx + dy * dy);
            // Falls from 1 to 0 over one pixel round the rim. With a radius of 364 it is 1 up to
            // 363.5, one half at 364 and 0 from 364.5 on.
            const double coverage = std::max(0.0, std::min(1.0, radius + 0.5 - distance));
            if (coverage <= 0) {
                // Has to be written although nothing is visible here, because a new QImage holds
                // undefined pixels.
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
                continue;
            }
            double angle = std::atan2(dy, dx) * 180.0 / Pi;
            // atan2 answers in -180..180; the lower half is moved up so that the quarters below
            // can be told apart by simple limits.
            if (angle < 0)
                angle += 360.0;
            // Quarter turns to red, yellow, green, blue and back to red.
            double hue = 0;
            // On the HSV circle yellow is at 60, green at 120 and blue at 240, so the quarters are
            // stretched unequally: the upper two cover 60 degrees of hue each, the lower two 120.
            // An angle of 135 gives 60 + 0.5 x 60 = 90, and 225 gives 120 + 0.5 x 120 = 180, which
            // is cyan.
            if (angle < 90)
                hue = angle / 90.0 * 60.0;
            else if (angle < 180)
                hue = 60.0 + (angle - 90.0) / 90.0 * 60.0;
            else if (angle < 270)
                hue = 120.0 + (angle - 180.0) / 90.0 * 120.0;
            else
                hue = 240.0 + (angle - 270.0) / 90.0 * 120.0;
            // Capped because pixels on the soft edge lie up to half a pixel beyond the radius.
            const double saturation = std::min(1.0, distance / radius);
            // fromHsvF expects values from 0 to 1. The fmod turns a hue that has rounded up to 360
            // back into 0, which is the same red.
            QColor colour = QColor::fromHsvF(std::fmod(hue, 360.0) / 360.0, saturation, 1.0);
            colour.setAlphaF(coverage);
            image.setPixelColor(x, y, colour);
        }
    }
    return image;
}

// Entries here return a finished image and bypass the scaled painter, so they choose their own
// size in pixels. The table is built on the first call and kept for the rest of the run.
const std::map<std::string, std::function<QImage()>>& pictures()
{
    static const std::map<std::string, std::function<QImage()>> table = {
        {"color_picker_wheel", [] { return colourWheel(730); }},
    };
    return table;
}

using Painter = std::function<void(QPainter&)>;

// Each entry starts with a fresh painter, so nothing leaks from one icon into the next. The map
// sorts by key, so the order written here has no effect on the listing, and a key used twice would
// still yield only one entry.
const std::map<std::string, Painter>& icons()
{
    static const std::map<std::string, Painter> table = {
        {"app_toolbar_home",
         [](QPainter& p) {
             polygon(p, points({{5, 11}, {12, 4.5}, {19, 11}, {19, 20}, {5, 20}}), Panel, Stroke);
             box(p, QRectF(10, 14, 4, 6), Qt::transparent, Blue, 0.5);
             // The roof lines go over the walls and reach 2 units past them on both sides to form
             // eaves.
             line(p, Stroke, 3, 12, 12, 3.5, 2.0);
             line(p, Stroke, 12, 3.5, 21, 12, 2.0);
         }},
        // The operating client's tool bar: white on black, the link state
        // by the colour of the waves.
        {"app_toolbar_main_menu_white",
         [](QPainter& p) {
             line(p, White, 4.5, 6.5, 19.5, 6.5, 2.4);
             line(p, White, 4.5, 12, 19.5, 12, 2.4);
             line(p, White, 4.5, 17.5, 19.5, 17.5, 2.4);
         }},
        {"app_toolbar_wifi_green", [](QPainter& p) { waves(p, Green); }},
        {"app_toolbar_wifi_red",
         [](QPainter& p) {
             // The waves come first so that the slash crosses over them.
             waves(p, Red);
             line(p, Red, 4, 4, 20, 20, 2.0);
         }},
        {"arrow_3_down", [](QPainter& p) { arrow(p, Blue, 12, 3.5, 12, 20.5, 3.2); }},
        {"arrow_3_left", [](QPainter& p) { arrow(p, Blue, 20.5, 12, 3.5, 12, 3.2); }},
        {"arrow_3_up", [](QPainter& p) { arrow(p, Blue, 12, 20.5, 12, 3.5, 3.2); }},
        {"checkbox_checked",
         [](QPainter& p) {
             // The same frame as in the unchecked box, so that only the tick appears when the
             // state changes.
             box(p, QRectF(3.5, 3.5, 17, 17), Stroke, Panel, 2.5);
             check(p, Green, QRectF(7, 8, 10, 8));
         }},
        {"checkbox_unchecked", [](QPainter& p) { box(p, QRectF(3.5, 3.5, 17, 17), Stroke, Panel, 2.5); }},
        {"control_offline",
         [](QPainter& p) {
             // The module is the same in both link states and sits up and to the left; the badge
             // must follow it to overlap its corner.
             controller(p, QRectF(2.5, 6, 14, 12));
             badge(p, Red, false);
         }},
        {"control_online",
         [](QPainter& p) {
             controller(p, QRectF(2.5, 6, 14, 12));
             badge(p, Green, true);
         }},
        {"copy",
         [](QPainter& p) {
             // Two sheets, the copy lying over the original.
             document(p, QRectF(3, 2.5, 12, 15));
             // The fill is opaque and hides the part of the first sheet that lies beneath.
             document(p, QRectF(9, 7, 12, 15), QColor(60, 90, 130));
         }},
        {"debug",
         [](QPainter& p) {
             // A beetle: the sign of errors the controller reports.
             for (double y : {10.0, 14.0, 18.0}) {
                 // Left and right legs mirror each other about x = 12: 3.5 pairs with 20.5 and 7.5
                 // with 16.5. They are drawn before the body, which covers their inner ends or
                 // meets them.
                 line(p, Stroke, 3.5, y - 1.5, 7.5, y, 1.5);
                 line(p, Stroke, 20.5, y - 1.5, 16.5, y, 1.5);
             }
             line(p, Stroke, 10, 5.5, 7.5, 2.5, 1.4);
             line(p, Stroke, 14, 5.5, 16.5, 2.5, 1.4);
             p.setPen(pen(Stroke, 1.4));
             p.setBrush(Panel);
             // The head comes before the body, whose upper edge then overlaps it.
             p.drawEllipse(QPointF(12, 6.8), 3.2, 2.6);
             p.setBrush(Red);
             p.drawEllipse(QRectF(6.5, 8.0, 11, 13.5));
             p.setBrush(Qt::NoBrush);
             line(p, Stroke, 12, 9, 12, 21, 1.2);
         }},
        {"designer",
         [](QPainter& p) {
             box(p, QRectF(2.5, 4, 16, 14), Stroke, Panel, 1.2);
             line(p, Stroke, 2.5, 7.5, 18.5, 7.5, 1.2);
             box(p, QRectF(5, 10, 5, 5), Qt::transparent, Blue, 0.5);
             // pencil
             p.setPen(pen(Amber, 2.6));
             p.drawLine(QPointF(13, 20), QPointF(21, 12));
             // The tip continues the 45 degree line of the shaft: the middle of its base, (13.1,
             // 19.9), lies next to the shaft's end at (13, 20).
             polygon(p, points({{11.2, 21.8}, {12.1, 18.9}, {14.1, 20.9}}), Stroke);
         }},
        {"dev_search_control",
         [](QPainter& p) {
             controller(p, QRectF(2.5, 5, 12, 10));
             // An alpha of 150 lets the corner of the controller show through the glass.
             magnifier(p, 15.5, 15, 4.2, QColor(42, 130, 218, 150));
         }},
        {"dev_widget_sort_left",
         [](QPainter& p) {
             line(p, Blue, 4, 2.5, 4, 21.5, 2.0);
             blocks(p, {QRectF(6, 4.5, 13, 5), QRectF(6, 14.5, 8, 5)});
         }},
        {"dev_widget_sort_right",
         [](QPainter& p) {
             line(p, Blue, 20, 2.5, 20, 21.5, 2.0);
             // Both blocks end at the same x: 5 + 13 = 18 and 10 + 8 = 18. That leaves room for
             // the two-unit guide at 20.
             blocks(p, {QRectF(5, 4.5, 13, 5), QRectF(10, 14.5, 8, 5)});
         }},
        {"dev_widget_sort_top",
         [](QPainter& p) {
             line(p, Blue, 2.5, 4, 21.5, 4, 2.0);
             blocks(p, {QRectF(4.5, 6, 5, 13), QRectF(14.5, 6, 5, 8)});
         }},
        {"dev_widget_sort_bottom",
         [](QPainter& p) {
             line(p, Blue, 2.5, 20, 21.5, 20, 2.0);
             // The lower edges agree, 5 + 13 = 18 and 10 + 8 = 18, while the heights differ.
             blocks(p, {QRectF(4.5, 5, 5, 13), QRectF(14.5, 10, 5, 8)});
         }},
        {"dev_widget_sort_center_horizontal",
         [](QPainter& p) {
             // Both blocks have their middle at y = 12: 4.5 + 15 / 2 and 8 + 8 / 2. The guide is
             // drawn over them, so it stays visible across their fill.
             blocks(p, {QRectF(4, 4.5, 6, 15), QRectF(14, 8, 6, 8)});
             dashed(p, Blue, 1.5, 12, 22.5, 12);
         }},
        {"dev_widget_sort_center_vertical",
         [](QPainter& p) {
             blocks(p, {QRectF(4.5, 4, 15, 6), QRectF(8, 14, 8, 6)});
             dashed(p, Blue, 12, 1.5, 12, 22.5);
         }},
        {"dev_widget_sort_grid",
         [](QPainter& p) {
             box(p, QRectF(3, 3, 18, 18), Stroke, Panel, 1.0, 1.3);
             // The values 9 and 15 split the 18-unit square into cells of 6. The lines stop 0.6
             // short of the edge to stay inside the outline.
             for (double v : {9.0, 15.0}) {
                 line(p, Soft, v, 3.6, v, 20.4, 1.1);
                 line(p, Soft, 3.6, v, 20.4, v, 1.1);
             }
             p.setPen(Qt::NoPen);
             p.setBrush(Blue);
             for (double x : {9.0, 15.0})
                 for (double y : {9.0, 15.0})
                     p.drawEllipse(QPointF(x, y), 1.3, 1.3);
         }},
        {"dev_widget_sort_grid_horizontal",
         [](QPainter& p) {
             // Equal gaps of 2.5 lie between the blocks, and the ticks below stand at their
             // centres: 4.5, 12 and 19.5.
             blocks(p, {QRectF(2, 7, 5, 10), QRectF(9.5, 7, 5, 10), QRectF(17, 7, 5, 10)});
             line(p, Blue, 2, 20.5, 22, 20.5, 1.6);
             for (double x : {4.5, 12.0, 19.5})
                 line(p, Blue, x, 18.8, x, 22.2, 1.4);
         }},
        {"dev_widget_sort_grid_vertical",
         [](QPainter& p) {
             blocks(p, {QRectF(7, 2, 10, 5), QRectF(7, 9.5, 10, 5), QRectF(7, 17, 10, 5)});
             line(p, Blue, 20.5, 2, 20.5, 22, 1.6);
             for (double y : {4.5, 12.0, 19.5})
                 line(p, Blue, 18.8, y, 22.2, y, 1.4);
         }},
        {"dev_widget_sort_height",
         [](QPainter& p) {
             blocks(p, {QRectF(3, 4, 6, 16), QRectF(11, 4, 5, 16)});
             // A double arrow made by hand, as arrow draws only one head. The line runs one unit
             // into each triangle, which hides its round caps.
             line(p, Blue, 20, 5.5, 20, 18.5, 1.6);
             polygon(p, points({{20, 3}, {17.8, 6.5}, {22.2, 6.5}}), Blue);
             polygon(p, points({{20, 21}, {17.8, 17.5}, {22.2, 17.5}}), Blue);
         }},
        {"dev_widget_sort_width",
         [](QPainter& p) {
             blocks(p, {QRectF(4, 3, 16, 6), QRectF(4, 11, 16, 5)});
             line(p, Blue, 5.5, 20, 18.5, 20, 1.6);
             polygon(p, points({{3, 20}, {6.5, 17.8}, {6.5, 22.2}}), Blue);
             polygon(p, points({{21, 20}, {17.5, 17.8}, {17.5, 22.2}}), Blue);
         }},
        {"dev_widget_sort_size",
         [](QPainter& p) {
             // The blocks take the upper left and lower right corners and leave the other two to
             // the arrows.
             blocks(p, {QRectF(2.5, 2.5, 9, 9), QRectF(12.5, 12.5, 9, 9)});
             arrow(p, Blue, 13, 4, 20, 11, 1.6);
             arrow(p, Blue, 11, 20, 4, 13, 1.6);
         }},
        {"disk",
         [](QPainter& p) {
             polygon(p, points({{3.5, 3.5}, {17.5, 3.5}, {20.5, 6.5}, {20.5, 20.5}, {3.5, 20.5}}), Blue, Stroke);
             box(p, QRectF(7, 3.5, 9, 6), Qt::transparent, Stroke, 0.4);
             box(p, QRectF(13, 4.5, 2, 4), Qt::transparent, Blue, 0.2);
             box(p, QRectF(6.5, 13, 11, 7.5), Qt::transparent, QColor(235, 235, 235), 0.6);
             line(p, Soft, 8.5, 15.5, 15.5, 15.5, 1.0);
             line(p, Soft, 8.5, 18, 15.5, 18, 1.0);
         }},
        {"csv_export_white",
         [](QPainter& p) {
             // A table sheet with an arrow leaving it to the right.
             tableSheet(p);
             // Starts inside the sheet and ends beyond its right edge at 15; the import icon runs
             // the other way, with its tip inside. In both the arrow has to come after the sheet.
             arrow(p, White, 12, 17, 21.5, 17, 2.4);
         }},
        {"csv_import_white",
         [](QPainter& p) {
             // A table sheet with an arrow coming into it from the right.
             tableSheet(p);
             arrow(p, White, 21.5, 17, 11, 17, 2.4);
         }},
        {"export_white",
         [](QPainter& p) {
             // An arrow leaving an open tray.
             line(p, White, 4, 13.5, 4, 20.5, 2.2);
             line(p, White, 4, 20.5, 20, 20.5, 2.2);
             line(p, White, 20, 20.5, 20, 13.5, 2.2);
             arrow(p, White, 12, 17, 12, 3, 2.6);
         }},
        {"hardware_configuration",
         [](QPainter& p) {
             box(p, QRectF(6, 6, 12, 12), Stroke, Panel, 1.2);
             for (double v : {9.0, 12.0, 15.0}) {
                 // One value of v places a pin on each of the four sides. The pins end half a unit
                 // before the body, and their round caps close that gap.
                 line(p, Stroke, v, 2.5, v, 5.5, 1.4);
                 line(p, Stroke, v, 18.5, v, 21.5, 1.4);
                 line(p, Stroke, 2.5, v, 5.5, v, 1.4);
                 line(p, Stroke, 18.5, v, 21.5, v, 1.4);
             }
             gear(p, 12, 12, 4.6, Blue);
         }},
        {"load_project_from_control",
         [](QPainter& p) {
             document(p, QRectF(2.5, 3, 8.5, 11.5));
             controller(p, QRectF(12.5, 6.5, 9.5, 8));
             // Below the pair, the arrow points from the controller side to the document side. The
             // save icon has the same two objects in the same places, so only the direction and
             // the colour of the arrow tell them apart.
             arrow(p, Green, 20, 19.5, 4, 19.5, 2.2);
         }},
        {"save_project_to_control",
         [](QPainter& p) {
             document(p, QRectF(2.5, 3, 8.5, 11.5));
             controller(p, QRectF(12.5, 6.5, 9.5, 8));
             arrow(p, Blue, 4, 19.5, 20, 19.5, 2.2);
         }},
        {"logo_icon_control",
         [](QPainter& p) {
             box(p, QRectF(1.5, 1.5, 21, 21), Qt::transparent, Blue, 4.5);
             box(p, QRectF(5.5, 5.5, 13, 9), White, Panel, 1.2);
             line(p, White, 9, 18.5, 15, 18.5, 1.6);
             p.setPen(Qt::NoPen);
             p.setBrush(Green);
             p.drawEllipse(QPointF(12, 10), 2.0, 2.0);
         }},
        {"logo_dev_ulvo",
         [](QPainter& p) {
             box(p, QRectF(1.5, 1.5, 21, 21), Qt::transparent, Blue, 4.5);
             box(p, QRectF(5.5, 5.5, 13, 3.4), Qt::transparent, White, 0.8);
             box(p, QRectF(10.3, 5.5, 3.4, 13), Qt::transparent, White, 0.8);
             p.setPen(Qt::NoPen);
             p.setBrush(Green);
             p.drawEllipse(QPointF(17.2, 17.2), 2.0, 2.0);
         }},
        // Ports: a block edge with a value going in, out, both ways, or a
        // link between two blocks on the controller.
        {"io_input",
         [](QPainter& p) {
             line(p, Stroke, 17, 3, 17, 21, 2.0);
             line(p, Green, 2.5, 12, 9, 12, 2.6);
             // The tip stops at 15, short of the block edge at 17, so the value is seen to enter;
             // the output icon starts just past its edge instead. In both the shaft runs half a
             // unit under the head so that no seam shows.
             polygon(p, points({{8.5, 6.5}, {15, 12}, {8.5, 17.5}}), Green);
         }},
        {"io_output",
         [](QPainter& p) {
             line(p, Stroke, 5, 3, 5, 21, 2.0);
             line(p, Amber, 7, 12, 14, 12, 2.6);
             polygon(p, points({{13.5, 6.5}, {21, 12}, {13.5, 17.5}}), Amber);
         }},
        {"io_input_output",
         [](QPainter& p) {
             line(p, Stroke, 12, 2.5, 12, 21.5, 2.0);
             // Both heads point right: the green one above ends before the edge, the amber one
             // below starts after it.
             polygon(p, points({{2.5, 4}, {9.5, 8}, {2.5, 12}}), Green);
             polygon(p, points({{14.5, 12}, {21.5, 16}, {14.5, 20}}), Amber);
         }},
        {"io_internal_connection",
         [](QPainter& p) {
             box(p, QRectF(2.5, 7, 6, 10), Stroke, Panel, 1.5);
             box(p, QRectF(15.5, 7, 6, 10), Stroke, Panel, 1.5);
             line(p, Blue, 8.5, 12, 13, 12, 2.4);
             // The tip touches the left side of the second block at 15.5.
             polygon(p, points({{12, 9}, {15.5, 12}, {12, 15}}), Blue);
         }},
        {"clock_green", [](QPainter& p) { clockFace(p, Green); }},
        {"clock_red", [](QPainter& p) { clockFace(p, Red); }},
        {"color_picker_brightness", [](QPainter& p) { whiteBulb(p); }},
        {"color_picker_hue", [](QPainter& p) { halfSun(p); }},
        {"gear_settings",
         [](QPainter& p) {
             variableGroup(p, QRectF(2.5, 3, 15, 15), Soft, 2);
             // The gear goes over the lower right corner of the card, which is smaller here than
             // in the main group to make room.
             gear(p, 16.5, 16.5, 6.0, Amber);
         }},
        {"light_off", [](QPainter& p) { bulb(p, false); }},
        {"light_on", [](QPainter& p) { bulb(p, true); }},
        {"main_group", [](QPainter& p) { variableGroup(p, QRectF(2.5, 3, 19, 18), Blue, 3); }},
        {"main_group_persistent",
         [](QPainter& p) {
             // A card of 15 x 15 with two rows instead of three, since the drum covers its lower
             // right corner.
             variableGroup(p, QRectF(2.5, 3, 15, 15), Blue, 2);
             drum(p, QRectF(13, 11.5, 9, 10.5), Amber);
         }},
        {"middle_group", [](QPainter& p) { variableGroup(p, QRectF(5, 5.5, 14, 14), Green, 2); }},
        {"sub_group",
         [](QPainter& p) {
             // One variable: a value tag.
             polygon(p, points({{3.5, 8}, {15, 8}, {20.5, 12}, {15, 16}, {3.5, 16}}), Panel, Stroke);
             p.setPen(Qt::NoPen);
             p.setBrush(Green);
             p.drawEllipse(QPointF(7.5, 12), 1.8, 1.8);
             p.setBrush(Qt::NoBrush);
         }},
        {"minus_black", [](QPainter& p) { discWith(p, false); }},
        {"minus_white", [](QPainter& p) { minus(p, White, 12, 12, 7.5, 3.0); }},
        {"plus_black", [](QPainter& p) { discWith(p, true); }},
        {"plus_white", [](QPainter& p) { plus(p, White, 12, 12, 7.5, 3.0); }},
        {"new",
         [](QPainter& p) {
             document(p, QRectF(4, 2.5, 13, 18));
             p.setPen(pen(QColor(35, 35, 35), 1.0));
             p.setBrush(Green);
             p.drawEllipse(QPointF(17, 17), 5.0, 5.0);
             p.setBrush(Qt::NoBrush);
             plus(p, White, 17, 17, 2.6, 1.8);
         }},
        {"open",
         [](QPainter& p) {
             polygon(p, points({{2.5, 5}, {9, 5}, {11, 7.5}, {19, 7.5}, {19, 19.5}, {2.5, 19.5}}),
                     QColor(176, 128, 20), Stroke);
             // The front flap goes over the darker back and shares its lower edge at 19.5, which
             // makes the folder look open.
             polygon(p, points({{5.5, 11}, {22, 11}, {19, 19.5}, {2.5, 19.5}}), Amber, Stroke);
         }},
        {"number",
         [](QPainter& p) {
             box(p, QRectF(2.5, 4, 19, 16), Soft, Panel, 2.0, 1.2);
             p.setPen(pen(Blue, 1.9));
             // The uprights lean by 1.6 over their height and cross y = 12 at x = 9 and x = 15, so
             // the sign stays centred in its box.
             p.drawLine(QPointF(9.8, 6.5), QPointF(8.2, 17.5));
             p.drawLine(QPointF(15.8, 6.5), QPointF(14.2, 17.5));
             p.setPen(pen(Stroke, 1.9));
             p.drawLine(QPointF(5.5, 10), QPointF(18.5, 10));
             p.drawLine(QPointF(5.5, 14), QPointF(18.5, 14));
         }},
        {"page_horizontal", [](QPainter& p) { landscapePage(p, Stroke, Soft); }},
        {"page_horizontal_selected", [](QPainter& p) { landscapePage(p, Green, Green); }},
        {"page_vertical", [](QPainter& p) { portraitPage(p, Stroke, Soft); }},
        {"page_vertical_selected", [](QPainter& p) { portraitPage(p, Green, Green); }},
        {"play",
         [](QPainter& p) { polygon(p, points({{6, 3.5}, {20, 12}, {6, 20.5}}), Green, QColor(200, 240, 200)); }},
        {"programm_main",
         [](QPainter& p) {
             box(p, QRectF(2.5, 4, 7, 7), Stroke, Panel, 0.8, 1.3);
             box(p, QRectF(2.5, 14, 7, 7), Stroke, Panel, 0.8, 1.3);
             box(p, QRectF(14.5, 8, 7, 9), Stroke, Blue, 0.8, 1.3);
             p.setPen(pen(Stroke, 1.3));
             // Each wire runs from the side of a left block at 9.5 to the side of the right block
             // at 14.5. The two mirror each other about y = 12.5, the middle of the right block,
             // so moving a block means moving its wire.
             p.drawPolyline(points({{9.5, 7.5}, {12, 7.5}, {12, 11}, {14.5, 11}}));
             p.drawPolyline(points({{9.5, 17.5}, {12, 17.5}, {12, 14}, {14.5, 14}}));
         }},
        {"reload",
         [](QPainter& p) {
             // A circle of arrow, open at its head.
             p.setPen(pen(Blue, 2.4));
             p.setBrush(Qt::NoBrush);
             // Starts at 80 degrees and sweeps 290 counter-clockwise to 370, that is 10 degrees,
             // which leaves the gap at the upper right. The head sits at the starting end and
             // points right, so the arrow reads as clockwise.
             p.drawArc(QRectF(4.5, 4.5, 15, 15), 80 * 16, 290 * 16);
             polygon(p, points({QPointF(13, 1.8), QPointF(18.5, 4.8), QPointF(13, 8.6)}), Blue);
         }},
        {"remove_cancel",
         [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(Red);
             p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
             p.setBrush(Qt::NoBrush);
             cross(p, White, 12, 12, 4.2, 2.6);
         }},
        {"roller_blind", [](QPainter& p) { blind(p, 4, 20, 13, false); }},
        {"roller_blind_down",
         [](QPainter& p) {
             // The window is narrowed to end at 14.5, because the arrow at x = 19 has a head
             // reaching from 15.8 to 22.2.
             blind(p, 2.5, 14.5, 18, false);
             arrow(p, Blue, 19, 4, 19, 20.5, 2.4);
         }},
        {"roller_blind_down_lamelle",
         [](QPainter& p) {
             blind(p, 2.5, 14.5, 18, true);
             arrow(p, Blue, 19, 4, 19, 20.5, 2.4);
         }},
        {"roller_blind_up",
         [](QPainter& p) {
             // Slats down to 8 only show a raised blind. The tilted pair keeps the slats down to
             // 18 in both directions and differs just in the arrow.
             blind(p, 2.5, 14.5, 8, false);
             arrow(p, Blue, 19, 20, 19, 3.5, 2.4);
         }},
        {"roller_blind_up_lamelle",
         [](QPainter& p) {
             blind(p, 2.5, 14.5, 18, true);
             arrow(p, Blue, 19, 20, 19, 3.5, 2.4);
         }},
        {"room_control_cooling",
         [](QPainter& p) {
             // A fan of three blades round a hub.
             const QColor ice(110, 190, 240);
             for (int i = 0; i < 3; ++i) {
                 // Each blade is drawn round the origin after moving it to the hub and turning it
                 // by 0, 120 or 240 degrees. Without the save and restore the moves and turns
                 // would add up from blade to blade and shift the hub as well.
                 p.save();
                 p.translate(12, 12);
                 p.rotate(120.0 * i);
                 QPainterPath blade;
                 blade.moveTo(0, 0);
                 blade.cubicTo(-5.5, -3, -4.5, -10, 0, -10);
                 blade.cubicTo(3.5, -10, 3.5, -4, 0, 0);
                 p.setPen(pen(ice, 1.2));
                 p.setBrush(Blue);
                 p.drawPath(blade);
                 p.restore();
             }
             // The hub is drawn last to cover the point where the blades meet.
             p.setPen(pen(ice, 1.2));
             p.setBrush(Panel);
             p.drawEllipse(QPointF(12, 12), 2.2, 2.2);
             p.setBrush(Qt::NoBrush);
         }},
        {"room_control_frost", [](QPainter& p) { snowflake(p, 12, 12, 9, QColor(110, 190, 240)); }},
        {"room_control_heating",
         [](QPainter& p) {
             // A flame with a lighter core.
             QPainterPath flame;
             flame.moveTo(12, 2.5);
             // One closed loop: down the right side, round the bottom, up the left to the small
             // tongue at (8.5, 6.5), into the notch at (10.5, 12) and back to the tip. Each curve
             // starts where the one before ended, so moving an end point changes two curves.
             flame.cubicTo(15, 7, 19.5, 10, 19.5, 14.5);
             flame.cubicTo(19.5, 19, 16, 21.5, 12, 21.5);
             flame.cubicTo(8, 21.5, 4.5, 19, 4.5, 14.5);
             flame.cubicTo(4.5, 11, 7.5, 9.5, 8.5, 6.5);
             flame.cubicTo(10, 9, 10.5, 10.5, 10.5, 12);
             flame.cubicTo(11.5, 9.5, 12.5, 6, 12, 2.5);
             p.setPen(Qt::NoPen);
             p.setBrush(Red);
             p.drawPath(flame);
             p.setBrush(Amber);
             p.drawEllipse(QRectF(9, 14, 6, 6.5));
             p.setBrush(Qt::NoBrush);
         }},
        {"room_control_komfort", [](QPainter& p) { sun(p, 12, 12, 5, Amber); }},
        {"room_control_night",
         [](QPainter& p) {
             // A crescent moon and a star.
             QPainterPath moon;
             moon.addEllipse(QPointF(11, 13), 8, 8);
             QPainterPath bite;
             bite.addEllipse(QPointF(15.5, 9.5), 7, 7);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(245, 215, 110));
             // Cutting a slightly smaller circle, shifted up and to the right, leaves the crescent
             // on the lower left. The cut-out is transparent, not painted over.
             p.drawPath(moon.subtracted(bite));
             p.setBrush(Qt::NoBrush);
             plus(p, QColor(245, 215, 110), 19, 17, 2.2, 1.2);
         }},
        {"room_control_standby",
         [](QPainter& p) {
             // The standby sign: a ring open at the top with a bar through the gap.
             p.setPen(pen(Green, 2.4));
             // From 125 degrees over 290 to 415, that is 55, so the gap of 70 degrees is centred
             // on the top, where the bar passes.
             p.drawArc(QRectF(4.5, 5, 15, 15), 125 * 16, 290 * 16);
             line(p, Green, 12, 3, 12, 11.5, 2.4);
         }},
        {"scrolling",
         [](QPainter& p) {
             // Rows of a list with an arrow down to the newest one.
             for (double y : {4.5, 9.0, 13.5})
                 line(p, Soft, 3, y, 13, y, 1.8);
             // Brighter and thicker than the rows above, to mark the newest one.
             line(p, Stroke, 3, 19.5, 13, 19.5, 2.2);
             arrow(p, Blue, 18.5, 3, 18.5, 20.5, 2.2);
         }},
        {"search", [](QPainter& p) { magnifier(p, 10, 10, 6.5); }},
        {"utilities", [](QPainter& p) { gear(p, 12, 12, 9.5, Stroke); }},
        {"zoom_minus",
         [](QPainter& p) {
             magnifier(p, 10, 10, 6.5);
             // Centred on the glass, and drawn after it because its fill is opaque. With a half
             // length of 3.5 the sign stays clear of the rim at 6.5.
             minus(p, Stroke, 10, 10, 3.5, 2.0);
         }},
        {"zoom_plus",
         [](QPainter& p) {
             magnifier(p, 10, 10, 6.5);
             plus(p, Stroke, 10, 10, 3.5, 2.0);
         }},
    };
    return table;
}

QImage drawnIcon(const Painter& draw)
{
    QImage image(Pixels, Pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without this the area round the drawing would be
    // filled with leftovers.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Everything drawn after this is in grid units, pen widths and arrow heads included.
    painter.scale(Pixels / Grid, Pixels / Grid);
    draw(painter);
    return image;
}

// Returns false, after a message on stderr, for an unknown name or a failed write. The folder must
// exist already; main creates it.
bool writeIcon(const QString& folder, const std::string& name)
{
    QImage image;
    // Pictures are looked up first, so a name present in both tables would give the picture and
    // never the icon.
    if (const auto picture = pictures().find(name); picture != pictures().end()) {
        image = picture->second();
    } else if (const auto found = icons().find(name); found != icons().end()) {
        image = drawnIcon(found->second);
    } else {
        std::fprintf(stderr, "studio-icons: no drawing for \"%s\"\n", name.c_str());
        return false;
    }
    // The file is called exactly like the key in the table, so renaming a key renames the output.
    const QString path = folder + QLatin1Char('/') + QString::fromStdString(name) + QStringLiteral(".png");
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "studio-icons: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Counts only as the sole argument; with further arguments the first one is always taken as
    // the folder.
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        // Icons come first and pictures after them, each group sorted by name.
        for (const auto& entry : icons())
            std::printf("%s\n", entry.first.c_str());
        for (const auto& entry : pictures())
            std::printf("%s\n", entry.first.c_str());
        return 0;
    }
    // Exit code 2 stands for wrong usage, 1 for a failed folder or icon. A folder without any
    // names is accepted: it is created and the result is 0.
    if (argc < 2) {
        std::fprintf(stderr, "usage: studio-icons <output folder> <name>...\n       studio-icons --list\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // Creates missing parent folders too, and succeeds when the folder is already there.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "studio-icons: cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    // writeIcon stands to the left of &&, so it runs for every name even after a failure. One run
    // thus reports all bad names and still writes the good ones; with the operands swapped, the
    // first failure would skip the rest.
    for (int i = 2; i < argc; ++i)
        ok = writeIcon(folder, argv[i]) && ok;
    return ok ? 0 : 1;
}
