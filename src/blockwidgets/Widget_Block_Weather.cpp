/*
 * Draws wind and temperature from one settings record, found by a key made from the linked block's
 * id. The key has to be renewed before the record is requested, so a change of block runs
 * takeKey() first. Showing the widget and the end of a sync request the record only while none is
 * held, and painting reads whatever the record holds at that moment.
 */
#include "Widget_Block_Weather.h"

#include "Network_Command.h"
#include "Network_Message.h"
#include "StringUtils.h"

#include <QPainter>
#include <QPen>

namespace {

// The block sends metres per second; the face shows km/h.
constexpr float KilometresPerHourPerMetrePerSecond = 3.6f;

} // namespace

Widget_Block_Weather::Widget_Block_Weather(Widget_Page* page, DB_Widget stored)
    : Widget_Block_Base(page, std::move(stored))
{
    useBlockSettings(&settings);
    addTextParam(Param_Block_Id, tr("ID"), QString(), QString());
    addCommonParams();
}

void Widget_Block_Weather::takeKey()
{
    // Block id "12" gives the key "12_c". Without a block the key is the bare suffix and not
    // empty, which is why requestWeather() tests linkedBlockId and not the key.
    settings.id = linkedBlockId.toUtf8().toStdString() + KeySuffix;
    blockDataKeyChanged();
}

void Widget_Block_Weather::applyParams()
{
    Widget_Block_Base::applyParams();
    takeKey();
}

void Widget_Block_Weather::resized(int width, int height)
{
    Widget_Block_Base::resized(width, height);
    setLayoutGrid(4, 4, 8);
    windRect = gridRect(0, 0, 1, 4, 10);
    temperatureRect = gridRect(1, 0, 2, 4, 10);
    captionRect = gridRect(3, 0, 1, 4, 5);
    // Taken from cells without margin, so the lines lie on the row boundaries and not at the inset
    // edges of the text rectangles.
    upperSeparator = static_cast<float>(gridRectF(0, 0, 1, 4, 0).bottom());
    lowerSeparator = static_cast<float>(gridRectF(3, 0, 1, 4, 0).top());
}

void Widget_Block_Weather::requestWeather()
{
    if (!linkedBlockId.isEmpty())
        requestBlockData();
}

void Widget_Block_Weather::onBlockChosen(const DB_FB_Control* block)
{
    takeKey();
    // With a null block the key is still renewed, but nothing is requested.
    if (block)
        requestWeather();
}

void Widget_Block_Weather::onNetworkMessage(Network_Message* header, unsigned char* payload)
{
    if (header && header->command == Network_Command::Sync_Done && !settings.hasData)
        requestWeather();
    // Passed on in every case, also after a request, because the base class handles the record's
    // own messages.
    Widget_Block_Base::onNetworkMessage(header, payload);
}

void Widget_Block_Weather::showEvent(QShowEvent* event)
{
    Widget_Block_Base::showEvent(event);
    if (!settings.hasData)
        requestWeather();
}

QString Widget_Block_Weather::windText() const
{
    const double metresPerSecond = textToDouble(settings.values[Widget_Settings_Weather_Current::WindSpeed]);
    // The float factor is slightly below 3.6, but arg() prints six significant digits by default,
    // so 5 m/s reads "18 km/h".
    return QStringLiteral("%1 km/h").arg(metresPerSecond * KilometresPerHourPerMetrePerSecond);
}

QString Widget_Block_Weather::temperatureText() const
{
    const double celsius = textToDouble(settings.values[Widget_Settings_Weather_Current::Temperature]);
    return QStringLiteral("%1\n°C").arg(celsius, 2, 'f', 1);
}

void Widget_Block_Weather::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    setupPainter(&painter, true);
    fillBackground(&painter, backgroundColor);
    const QPen pen(fontColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);

    painter.setFont(scaledFont(static_cast<float>(windRect.height()), 60));
    drawTextFlags(&painter, windText(), windRect.x(), windRect.y(), windRect.width(), windRect.height(),
                  Qt::AlignLeft | Qt::AlignVCenter);
    // The text breaks before the unit, so this rectangle of two rows has to hold two lines.
    painter.setFont(scaledFont(static_cast<float>(temperatureRect.height()), 35));
    drawTextFlags(&painter, temperatureText(), temperatureRect.x(), temperatureRect.y(), temperatureRect.width(),
                  temperatureRect.height(), Qt::AlignHCenter | Qt::AlignVCenter | Qt::AlignBottom);

    painter.setPen(pen);
    painter.setFont(scaledFont(static_cast<float>(captionRect.height()), 50));
    drawText(&painter, text, captionRect.x(), captionRect.y(), captionRect.width(), captionRect.height());

    drawSeparator(&painter, backgroundColor, upperSeparator);
    drawSeparator(&painter, backgroundColor, lowerSeparator);
    drawBorder(&painter, backgroundColor);
    // Ended before the base handler runs, as two painters must not be active on one widget.
    painter.end();
    Widget_Base::paintEvent(event);
}
