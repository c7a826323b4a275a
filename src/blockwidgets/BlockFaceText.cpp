/*
 * Fits texts into a given width by measuring them with QFontMetrics. fitTextToWidth() does the
 * shrinking and eliding; the functions for several lines, for labelled values and for direct
 * drawing all build on it.
 */
#include "BlockFaceText.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

constexpr double ShrinkStep = 0.96;
constexpr double SmallestShare = 0.5; //!< of the face's own pixel size

// The pixel size of the font: set pixel sizes as they are, point sizes as
// the metrics measure them.
int pixelSizeOf(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : QFontMetrics(font).height();
}

} // namespace

QRect textRowBetweenIcons(const QRect& row, const QRect& leftIcon, const QRect& rightIcon, int gap)
{
    // For a row of x 0 to 99, a left icon 20 wide, a right icon 10 wide and gap 2, the shares are
    // 22 and 12; the larger counts at both ends, leaving x 22 to 77.
    int inset = 0;
    if (!leftIcon.isEmpty())
        inset = std::max(inset, leftIcon.right() + 1 - row.left() + gap);
    if (!rightIcon.isEmpty())
        inset = std::max(inset, row.right() + 1 - rightIcon.left() + gap);
    if (2 * inset >= row.width())
        return QRect();
    return row.adjusted(inset, 0, -inset, 0);
}

FittedText fitTextToWidth(const QFont& font, const QString& text, int width)
{
    FittedText fitted{font, text};
    if (width <= 0) {
        fitted.text.clear();
        return fitted;
    }
    const int start = pixelSizeOf(font);
    const int smallest = std::max(1, static_cast<int>(start * SmallestShare));
    int size = start;
    while (QFontMetrics(fitted.font).horizontalAdvance(text) > width && size > smallest) {
        // Truncation makes each pass at least one pixel smaller, so the loop ends: 60 becomes 57,
        // and the floor is 30.
        size = std::max(smallest, std::min(size - 1, static_cast<int>(size * ShrinkStep)));
        fitted.font.setPixelSize(size);
    }
    fitted.text = QFontMetrics(fitted.font).elidedText(text, Qt::ElideRight, width);
    return fitted;
}

QFont fontFittingLines(const QFont& font, const QString& text, int width)
{
    const QFontMetrics metrics(font);
    QString widest;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (metrics.horizontalAdvance(line) > metrics.horizontalAdvance(widest))
            widest = line;
    }
    return fitTextToWidth(font, widest, width).font;
}

FittedText fitLabelledValue(const QFont& font, const QString& label, const QString& value, int width)
{
    const QString whole = label + value;
    FittedText fitted = fitTextToWidth(font, whole, width);
    if (fitted.text == whole)
        return fitted;
    // Starts again from the original font, so the value alone may come out larger than the whole
    // text did.
    return fitTextToWidth(font, value, width);
}

void drawTextFitting(QPainter* painter, const QRect& rect, int flags, const QString& text)
{
    if (!painter || rect.isEmpty())
        return;
    const QFont before = painter->font();
    const FittedText fitted = fitTextToWidth(before, text, rect.width());
    painter->setFont(fitted.font);
    painter->drawText(rect, flags, fitted.text);
    painter->setFont(before);
}
