#include "WidgetDrawing.h"

#include "Utf8Text.h"
#include "WidgetGeometry.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QRect>

#include <vector>

namespace {

// What decides the fitted size: the text, the rectangle's size (no word
// wrap, so the position does not matter), the percent, the mode and the font.
struct FitKey {
    QString text;
    double width;
    double height;
    float percent;
    int mode;
    QFont font;

    bool operator==(const FitKey& other) const
    {
        return width == other.width && height == other.height && percent == other.percent && mode == other.mode &&
               text == other.text && font == other.font;
    }
};

uint qHash(const FitKey& key, uint seed = 0)
{
    return ::qHash(key.text, seed) ^ ::qHash(key.width, seed) ^ (::qHash(key.height, seed) << 1) ^
           ::qHash(key.percent, seed) ^ static_cast<uint>(key.mode) ^ ::qHash(key.font, seed);
}

// Enough for every text of several busy pages; cleared as a whole when full,
// which costs one round of measuring.
constexpr int FitCacheLimit = 4096;

QHash<FitKey, int>& fitCache()
{
    static QHash<FitKey, int> cache;
    return cache;
}

// The height a text takes does not depend on its characters as long as each
// is drawn from the font itself (no fallback font with other line heights)
// and no line is empty: then it is the font's line height at the pixel size
// times the lines, as the layout measures it. Live values bring new texts on
// every telegram; knowing the heights, fitting them skips measuring every
// size that is too high anyway, and a single line is not measured at all.
struct HeightKey {
    QFont font; //!< the painter's font, before the pixel size is set
    int lines;
    int dpi;    //!< of the device, which the pixel metrics follow

    bool operator==(const HeightKey& other) const
    {
        return lines == other.lines && dpi == other.dpi && font == other.font;
    }
};

uint qHash(const HeightKey& key, uint seed = 0)
{
    return ::qHash(key.font, seed) ^ static_cast<uint>(key.lines) ^ (static_cast<uint>(key.dpi) << 8);
}

// Heights by pixel size (index), -1 where not measured yet. Sizes from
// HeightSizeLimit on are rare enough to be measured each time.
constexpr int HeightSizeLimit = 1024;
constexpr int HeightCacheLimit = 256;

QHash<HeightKey, std::vector<int>>& heightCache()
{
    static QHash<HeightKey, std::vector<int>> cache;
    return cache;
}

// The lines of the text when its height is that of its lines alone, else 0.
int plainLineCount(const QString& text, const QFontMetrics& metrics)
{
    if (text.isEmpty())
        return 0;
    int lines = 1;
    bool lineEmpty = true;
    for (const QChar c : text) {
        if (c == QLatin1Char('\n')) {
            if (lineEmpty)
                return 0;
            ++lines;
            lineEmpty = true;
            continue;
        }
        if (c.isSurrogate() || !c.isPrint() || !metrics.inFont(c))
            return 0;
        lineEmpty = false;
    }
    return lineEmpty ? 0 : lines;
}

void drawSymbol(QPainter* painter, double x, double y, double w, double h, const QColor& colour, bool circle,
                float margin, bool plus)
{
    painter->save();
    const SymbolGeometry g = symbolGeometry(x, y, w, h, margin);
    painter->setBrush(Qt::NoBrush);
    if (circle) {
        painter->setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawEllipse(g.square);
    }
    painter->setPen(QPen(colour, g.pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF c = g.square.center();
    painter->drawLine(QPointF(c.x() - g.halfBar, c.y()), QPointF(c.x() + g.halfBar, c.y()));
    if (plus)
        painter->drawLine(QPointF(c.x(), c.y() - g.halfBar), QPointF(c.x(), c.y() + g.halfBar));
    painter->restore();
}

} // namespace

QString drawnPart(const QString& text)
{
    // More than a page of the largest size holds in the smallest font.
    constexpr int DrawnCharacters = 4096;
    constexpr int DrawnLines = 256;
    return shownPart(text, DrawnCharacters, DrawnLines);
}

QString fitFont(QPainter* painter, double x, double y, double w, double h, const QString& text, float percent,
                int mode)
{
    const bool oneLine = mode == 1;
    QString fitted = drawnPart(text);
    if (oneLine)
        fitted.remove(QLatin1Char('\n'));
    QFont font = painter->font();

    FitKey key{fitted, w, h, percent, mode, font};
    QHash<FitKey, int>& cache = fitCache();
    auto found = cache.constFind(key);
    if (found == cache.constEnd()) {
        const double targetWidth = percent != 0 ? w * percent / 100 : w;
        const double targetHeight = percent != 0 ? h * percent / 100 : h;
        const QRect box = QRectF(x, y, w, h).toRect();
        std::vector<int>* heights = nullptr;
        const int lines = plainLineCount(fitted, QFontMetrics(font, painter->device()));
        if (lines > 0) {
            QHash<HeightKey, std::vector<int>>& known = heightCache();
            if (known.size() >= HeightCacheLimit)
                known.clear();
            const int dpi = painter->device() ? painter->device()->logicalDpiY() : 0;
            std::vector<int>& entry = known[HeightKey{font, lines, dpi}];
            if (entry.empty())
                entry.assign(HeightSizeLimit, -1);
            heights = &entry;
        }
        const int size = fitPixelSize(targetWidth, targetHeight, oneLine, [&](int pixelSize) {
            int* height = heights && pixelSize < HeightSizeLimit ? &(*heights)[pixelSize] : nullptr;
            // Only the height counts for one line; a box too high is too big whatever its width.
            if (height && *height >= 0 && (oneLine || *height > targetHeight))
                return QSize(0, *height);
            font.setPixelSize(pixelSize);
            painter->setFont(font);
            const QSize measured = painter->boundingRect(box, Qt::TextDontClip, fitted).size();
            if (height)
                *height = measured.height();
            return measured;
        });
        if (cache.size() >= FitCacheLimit)
            cache.clear();
        found = cache.insert(key, size);
    }
    font.setPixelSize(found.value());
    painter->setFont(font);
    return fitted;
}

void clearFitFontCache()
{
    fitCache().clear();
    heightCache().clear();
}

void drawSwitch(QPainter* painter, double x, double y, double w, double h, bool on, const QColor& onColour,
                const QColor& knobColour)
{
    painter->save();
    const SwitchGeometry g = switchGeometry(x, y, w, h, on);
    if (on) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(onColour);
        painter->drawRect(g.middle);
        painter->drawEllipse(g.leftEnd);
        painter->drawEllipse(g.rightEnd);
    }
    const QColor outline = on ? onColour.darker(200) : knobColour.darker(200);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(outline, g.pen, Qt::SolidLine, Qt::SquareCap));
    painter->drawArc(g.leftEnd, 90 * 16, 180 * 16);
    painter->drawArc(g.rightEnd, 90 * 16, -180 * 16);
    painter->drawLine(g.topLine);
    painter->drawLine(g.bottomLine);

    painter->setBrush(knobColour);
    painter->setPen(QPen(outline.darker(200), g.pen));
    painter->drawEllipse(g.knob);
    painter->restore();
}

void drawPixmapAligned(QPainter* painter, double x, double y, double w, double h, const QPixmap* pixmap, int flags,
                       bool keepAspect, float margin)
{
    if (!pixmap || pixmap->isNull())
        return;
    const QRect target = pixmapTargetRect(x, y, w, h, pixmap->size(), flags, keepAspect, margin);
    if (target.isEmpty())
        return;
    painter->drawPixmap(target, *pixmap);
}

void drawPixmapInRect(QPainter* painter, const QRect& rect, const QPixmap* pixmap, int flags, bool keepAspect,
                      float margin)
{
    drawPixmapAligned(painter, rect.left(), rect.top(), rect.width(), rect.height(), pixmap, flags, keepAspect,
                      margin);
}

void drawMinusSymbol(QPainter* painter, double x, double y, double w, double h, const QColor& colour, bool circle,
                     float margin)
{
    drawSymbol(painter, x, y, w, h, colour, circle, margin, false);
}

void drawPlusSymbol(QPainter* painter, double x, double y, double w, double h, const QColor& colour, bool circle,
                    float margin)
{
    drawSymbol(painter, x, y, w, h, colour, circle, margin, true);
}
