#include "WidgetDrawing.h"

#include "WidgetGeometry.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QRect>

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

QString fitFont(QPainter* painter, double x, double y, double w, double h, const QString& text, float percent,
                int mode)
{
    const bool oneLine = mode == 1;
    QString fitted = text;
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
        const int size = fitPixelSize(targetWidth, targetHeight, oneLine, [&](int pixelSize) {
            font.setPixelSize(pixelSize);
            painter->setFont(font);
            return painter->boundingRect(box, Qt::TextDontClip, fitted).size();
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
