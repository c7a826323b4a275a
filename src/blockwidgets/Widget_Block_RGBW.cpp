/*
 * Keeps the colour of a four-channel light, shows it as a circle and converts between link
 * percentages and 8-bit colour channels. Reports on the colour links update rgbColor one channel
 * at a time, and writeColor() goes the other way, from a whole colour to four link writes. The
 * free functions hold the conversions, including the one between HSL lightness and a slider
 * position that runs from white to black. The presets live in settings, whose key is set by
 * applyParams() and so must be in place before they are requested or stored.
 */
#include "Widget_Block_RGBW.h"

#include "WidgetDrawing.h"
#include "WidgetGeometry.h"
#include "Widget_Block_RGBW_Dialog.h"

#include <QPainter>
#include <QPen>

#include <cmath>

namespace {

// 2.55 as the light's channel scale holds it (single precision); products
// and quotients are taken in double.
constexpr double ChannelPerPercent = static_cast<double>(2.55f);

// The negated comparison is true for NaN as well, which a plain value <= low would let through.
// channelFromPercent() relies on this, because casting NaN or an out-of-range double to int is
// undefined.
double limited(double value, double low, double high)
{
    if (!(value > low)) // NaN too
        return low;
    return value > high ? high : value;
}

} // namespace

// The limit matters at the top end: 2.55f is slightly below 2.55, so 255 divides to a little over
// 100 and is cut back to 100.
double percentFromChannel(int channel)
{
    return limited(channel / ChannelPerPercent, 0, 100);
}

// Rounding up lets 100 % reach full scale: the product is about 254.999995 and becomes 255, where
// truncation would give 254. Likewise 50 % gives about 127.5 and becomes 128, and any percentage
// above 0 gives at least 1.
int channelFromPercent(double percent)
{
    return static_cast<int>(limited(std::ceil(percent * ChannelPerPercent), 0, 255));
}

// The slider runs against HSL lightness: pure red has lightness 0.5 and sits at about 50.
double lightnessSliderValue(const QColor& colour)
{
    qreal hue = 0, saturation = 0, lightness = 0, alpha = 0;
    colour.getHslF(&hue, &saturation, &lightness, &alpha);
    return (1 - lightness) * 100;
}

// Position 25 gives lightness 0.75, and positions outside 0 to 100 are limited. At either end the
// result is plain white or black and no longer carries a hue, so a caller that wants to move back
// must start from the original colour. Greys have no hue either; Qt reports it as -1 and accepts
// that value back.
QColor withLightness(const QColor& colour, double position)
{
    qreal hue = 0, saturation = 0, lightness = 0, alpha = 0;
    colour.getHslF(&hue, &saturation, &lightness, &alpha);
    QColor changed;
    changed.setHslF(hue, saturation, limited(1 - position / 100, 0, 1), alpha);
    // Compared with what was written last: 8-bit RGB like every other colour here.
    return QColor(changed.red(), changed.green(), changed.blue(), changed.alpha());
}

Widget_Block_RGBW::Widget_Block_RGBW(Widget_Page* page, DB_Widget stored)
    : Widget_Block_Base(page, std::move(stored))
{
    gear = cachedPixmap(QStringLiteral(":/icons/gear_settings.png"));
    useBlockSettings(&settings);
    addLinkSlot(Link_Red, tr("Rot"));
    addLinkSlot(Link_Green, tr("Grün"));
    addLinkSlot(Link_Blue, tr("Blau"));
    addLinkSlot(Link_White, tr("Weiß"));
    addCommonParams();
}

void Widget_Block_RGBW::applyParams()
{
    Widget_Block_Base::applyParams();
    // The page's key index went stale in the base's applyParams() and is
    // made anew at the next answer, with this key.
    settings.id = record.id;
    // A cached answer that is renewed only here, when the parameters are applied.
    whiteLinked = linkAddress(Link_White).isSet();
}

void Widget_Block_RGBW::resized(int width, int height)
{
    Widget_Block_Base::resized(width, height);
    setLayoutGrid(4, 4, 8);
    gearRect = gridRect(0, 3, 1, 1, 10);
    const QRectF middle = gridRectF(1, 0, 2, 4, 15);
    circleRect = roundedGridRect(centeredSquare(middle.x(), middle.y(), middle.width(), middle.height(), 0));
    textRect = gridRect(3, 0, 1, 4, 5);
    upperSeparator = static_cast<float>(gridRectF(0, 0, 1, 4, 0).bottom());
    lowerSeparator = static_cast<float>(gridRectF(3, 0, 1, 4, 0).top());
}

void Widget_Block_RGBW::onLinkValueChanged(int slot, double value)
{
    // Relies on red, green and blue being the consecutive slots 0 to 2. The first report starts
    // from black, so red at 100 alone gives (255, 0, 0) until the others arrive. White does not
    // enter the circle's colour.
    if (slot >= Link_Red && slot <= Link_Blue) {
        if (!rgbColor.isValid())
            rgbColor = QColor(0, 0, 0);
        const int channel = channelFromPercent(value);
        if (slot == Link_Red)
            rgbColor.setRed(channel);
        else if (slot == Link_Green)
            rgbColor.setGreen(channel);
        else
            rgbColor.setBlue(channel);
    }
    Widget_Block_Base::onLinkValueChanged(slot, value);
    if (m_dialog)
        m_dialog->update();
    update();
}

Widget_Dialog_Base* Widget_Block_RGBW::createDialog()
{
    // A second, typed pointer to the dialog, so dialog() needs no cast; as a QPointer it turns
    // null when the dialog is destroyed.
    m_dialog = new Widget_Block_RGBW_Dialog(this);
    return m_dialog;
}

Widget_Block_RGBW_Dialog* Widget_Block_RGBW::dialog() const
{
    return m_dialog;
}

void Widget_Block_RGBW::openDialog()
{
    if (Widget_Dialog_Base* shown = ownDialog())
        shown->showDialog(true, 0.98f);
}

void Widget_Block_RGBW::writeColor(const QColor& colour, double white)
{
    // Rebuilt from the three channels, which drops any alpha. The circle changes at once, and
    // later link reports overwrite it channel by channel. A channel of 128 is written as about
    // 50.2 %.
    rgbColor = QColor(colour.red(), colour.green(), colour.blue());
    writeLink(Link_Red, percentFromChannel(colour.red()));
    writeLink(Link_Green, percentFromChannel(colour.green()));
    writeLink(Link_Blue, percentFromChannel(colour.blue()));
    writeLink(Link_White, white);
    update();
}

void Widget_Block_RGBW::requestSettings()
{
    requestBlockData();
}

void Widget_Block_RGBW::writeSettings()
{
    storeBlockData(settings.serialize());
}

void Widget_Block_RGBW::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    setupPainter(&painter, true);
    fillBackground(&painter, backgroundColor);
    drawPixmapInRect(&painter, gearRect, gear, Qt::AlignRight | Qt::AlignVCenter, true, 0);

    painter.setPen(QPen(Qt::black, 1));
    // An empty outline means that no colour is known yet, which keeps it distinct from a light
    // reported as black.
    painter.setBrush(rgbColor.isValid() ? QBrush(rgbColor) : QBrush(Qt::NoBrush));
    painter.drawEllipse(circleRect);
    // Reset so that the caption and frame drawing below does not start with the light's colour as
    // its fill.
    painter.setBrush(Qt::NoBrush);

    painter.setPen(fontColor);
    drawCaptionAndFrame(&painter, textRect, upperSeparator, lowerSeparator);
    painter.end();
    Widget_Base::paintEvent(event);
}
