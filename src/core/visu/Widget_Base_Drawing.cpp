// The widget base's drawing routines, shared by every widget class.
#include "Widget_Base.h"

#include "PageGrid.h"
#include "WidgetDrawing.h"
#include "WidgetGeometry.h"
#include "WidgetTypeNames.h"
#include "Widget_Colour_Scheme.h"
#include "Widget_Frame3D.h"

#include <QBrush>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <qdrawutil.h>

namespace {

// The palette of a shade panel in that colour. Block borders are drawn on
// every telegram of a live widget, nearly always in the colour of the last
// call: that palette is kept rather than built again (painting runs on the
// GUI thread only).
const QPalette& shadePalette(const QColor& colour)
{
    static QColor lastColour;
    static QPalette palette;
    // A fresh QColor is invalid, so the first call builds the palette even when it is handed an
    // invalid colour, which would compare equal to it. An invalid colour is therefore never
    // remembered and is built anew each time.
    if (!lastColour.isValid() || colour != lastColour) {
        palette = QPalette();
        palette.setColor(QPalette::Window, colour);
        // The panel's two edge tones come from the one colour: at a brightness of 160, Light gets
        // about 240 and Dark about 80.
        palette.setColor(QPalette::Light, colour.lighter(150));
        palette.setColor(QPalette::Dark, colour.darker(200));
        lastColour = colour;
    }
    // The reference points at the shared static palette, so the next call with another colour
    // changes what it shows. Use it at once and don't keep it.
    return palette;
}

} // namespace

// Nothing is saved here: the hints, font and opacity stay on the painter for whatever is drawn
// next. Despite its name, transparency counts as opacity in percent, so 100 paints solid and 25
// paints at a quarter strength. Without withOpacity the painter keeps the opacity it had.
void Widget_Base::setupPainter(QPainter* painter, bool withOpacity) const
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->setFont(font);
    if (withOpacity)
        painter->setOpacity(record.transparency / 100.0);
}

// The fill uses whatever opacity the painter already has; transparency only decides here whether
// to fill at all.
void Widget_Base::fillBackground(QPainter* painter, const QColor& colour) const
{
    if (record.transparency < 1)
        return;
    // QRect takes its second corner as inclusive, hence the minus one: the fill covers exactly
    // width() by height() pixels.
    painter->fillRect(QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)), colour);
}

void Widget_Base::drawBorder(QPainter* painter, const QColor& colour) const
{
    if (isBlockType(record.typeId)) {
        // False draws the panel raised, and the null brush leaves its inside unfilled, so content
        // painted earlier survives.
        qDrawShadePanel(painter, 0, 0, width(), height(), shadePalette(colour), false, 1, nullptr);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(colour.darker(190), 1));
    painter->drawLine(QPointF(0, height()), QPointF(width(), height()));
    painter->restore();
}

void Widget_Base::drawSeparator(QPainter* painter, const QColor& colour, float y) const
{
    // Only these four settings change: putting them back costs far less than
    // a save and restore of the whole state, and separators are drawn on
    // every telegram of a live block widget.
    const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
    const QBrush brush = painter->brush();
    const qreal opacity = painter->opacity();
    const QPen pen = painter->pen();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(Qt::NoBrush);
    // This replaces the painter's opacity instead of multiplying it, so a caller that has already
    // set the widget's opacity doesn't get it applied twice.
    painter->setOpacity(record.transparency / 100.0);
    const bool light = Widget_Colour_Scheme::instance().scheme() == 1;
    painter->setPen(QPen(light ? colour.darker(140) : colour.lighter(140), 1));
    const int lineY = static_cast<int>(y);
    // The line stops 6 percent short of each side: on a widget 200 wide it runs from 12 to 188.
    const double margin = 0.06 * width();
    painter->drawLine(static_cast<int>(margin), lineY, static_cast<int>(width() - margin), lineY);
    painter->setPen(pen);
    painter->setOpacity(opacity);
    painter->setBrush(brush);
    painter->setRenderHint(QPainter::Antialiasing, antialiased);
}

// Works on a copy: neither the widget's own font nor any painter changes until the caller sets the
// result.
QFont Widget_Base::scaledFont(float size, float percent) const
{
    QFont scaled = font;
    scaled.setPixelSize(scaledPixelSize(size, percent));
    return scaled;
}

void Widget_Base::drawFittedText(QPainter* painter, double x, double y, double w, double h, const QString& text,
                                 float percent, int mode) const
{
    drawFittedTextFlags(painter, x, y, w, h, record.textAlignment, text, percent, mode);
}

void Widget_Base::drawFittedTextFlags(QPainter* painter, double x, double y, double w, double h, int flags,
                                      const QString& text, float percent, int mode) const
{
    // Saved before fitFont, which is handed the painter, so a font set there for this text doesn't
    // leak into later drawing.
    painter->save();
    const QString fitted = fitFont(painter, x, y, w, h, text, percent, mode);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    // The corrections shift the box after the text was fitted and leave its size alone, so they
    // don't affect the fit.
    painter->drawText(QRectF(x + record.textCorrectionX, y + record.textCorrectionY, w, h),
                      flags | Qt::TextExpandTabs, fitted);
    painter->restore();
}

void Widget_Base::drawText(QPainter* painter, const QString& text, double x, double y, double w, double h) const
{
    drawTextFlags(painter, text, x, y, w, h, record.textAlignment);
}

// Draws with the painter's current font and pen and does no fitting, so the caller must set both
// first.
void Widget_Base::drawTextFlags(QPainter* painter, const QString& text, double x, double y, double w, double h,
                                int flags) const
{
    // The stored corrections are any int: summed in double, held to the page.
    const QRect box(pageCoordinate(static_cast<int>(x) + static_cast<double>(record.textCorrectionX)),
                    pageCoordinate(static_cast<int>(y) + static_cast<double>(record.textCorrectionY)),
                    pageExtent(w), pageExtent(h));
    painter->drawText(box, flags | Qt::TextExpandTabs, drawnPart(text));
}

// The switch takes the right 30 percent and the label the rest: with x 10 and w 200, the switch
// starts at 150 and is 60 wide, while the label has 140 from 10.
void Widget_Base::drawSwitchWithLabel(QPainter* painter, double x, double y, double w, double h, bool on,
                                      const QColor& textColour, const QColor& onColour, const QColor& knobColour,
                                      const QString& label) const
{
    painter->save();
    const double switchWidth = 0.3 * w;
    drawSwitch(painter, static_cast<int>(x + w - switchWidth), y, static_cast<int>(switchWidth), h, on, onColour,
               knobColour);
    // Set after the switch is drawn, so a pen or font that drawSwitch leaves on the painter can't
    // reach the label.
    painter->setPen(QPen(textColour, 1));
    painter->setFont(scaledFont(static_cast<float>(h), 80));
    drawTextFlags(painter, label, x, y, static_cast<int>(w - switchWidth), h, Qt::AlignLeft | Qt::AlignVCenter);
    painter->restore();
}

// Only stores the values: rectangles already fetched from gridRectF() or gridRect() keep the old
// layout.
void Widget_Base::setLayoutGrid(int columns, int rows, float margin)
{
    gridColumns = columns;
    gridRows = rows;
    gridMargin = margin;
}

// A negative margin selects the one from setLayoutGrid(), while 0 really means no margin. The cell
// is worked out from the current widget size, so fetch it again after a resize.
QRectF Widget_Base::gridRectF(int row, int column, float rowSpan, float columnSpan, float margin) const
{
    return gridCellRect(width(), height(), gridColumns, gridRows, row, column, rowSpan, columnSpan,
                        margin < 0 ? gridMargin : margin);
}

QRect Widget_Base::gridRect(int row, int column, float rowSpan, float columnSpan, float margin) const
{
    return roundedGridRect(gridRectF(row, column, rowSpan, columnSpan, margin));
}

void Widget_Base::drawFrame3D(QPainter* painter, double x, double y, double w, double h,
                              const Widget_Frame3D& frame) const
{
    if (!frame.isDrawn())
        return;
    painter->save();
    // The frame stays solid even when the widget's content is painted translucent.
    painter->setOpacity(1);
    // Lines on whole pixels: the widgets paint antialiased, which would
    // smear a one-pixel frame over two rows at half strength.
    painter->setRenderHint(QPainter::Antialiasing, false);
    // Type 1 is a raised panel and other non-zero types are sunken. Both follow the whole widget's
    // edge and ignore x, y, w and h, which count only for the flat lines of type 0.
    if (frame.type != 0) {
        qDrawShadePanel(painter, QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)),
                        shadePalette(frame.colour3D), frame.type != 1, frame.width, nullptr);
    } else {
        painter->setPen(QPen(frame.lineColour, frame.width, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
        for (const QLineF& line : flatFrameLines(x, y, w, h, frame))
            painter->drawLine(line);
    }
    painter->restore();
}

// An index outside the parameter list yields a default frame, so callers needn't check whether the
// record holds that parameter. The text is parsed on each call.
Widget_Frame3D Widget_Base::paramFrame3D(int i) const
{
    if (i < 0 || i >= static_cast<int>(record.parameters.size()))
        return Widget_Frame3D();
    return Widget_Frame3D::fromString(paramText(i));
}
