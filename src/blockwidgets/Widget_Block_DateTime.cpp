/*
 * Keeps a date and time running on a tile and in step with the controller. One QDateTime member
 * feeds the whole face: the constructor fills it from the computer's clock, the 1000 ms tick moves
 * it on, a valid answer replaces it, and the dialog writes it before calling sendDateTime().
 * Answers come in through onNetworkMessage(), which lets readDateTime() check them. resized()
 * works out the rectangles paintEvent() draws into, and applyParams() sets the flag that picks the
 * time format.
 */
#include "Widget_Block_DateTime.h"

#include "LinkPayload.h"
#include "Main_Network_Client.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "StringUtils.h"
#include "WidgetDrawing.h"
#include "Widget_Block_DateTime_Dialog.h"
#include "Widget_Dev_Properties_Widget.h"

#include <QPainter>
#include <QTimerEvent>

#include <algorithm>

namespace {

// A field of the controller's answer: digits only, so an empty or garbled
// field is no time rather than a zero.
bool isWholeNumber(const std::string& text)
{
    // The empty test is needed because all_of is true for an empty range. Signs and spaces fail
    // too, so "-5" is refused.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

Widget_Block_DateTime::Widget_Block_DateTime(Widget_Page* page, DB_Widget stored)
    : Widget_Block_Base(page, std::move(stored))
    , dateTime(QDateTime::currentDateTime())
{
    gear = cachedPixmap(QStringLiteral(":/icons/gear_settings.png"));
    addCommonParams();
    addTextParam(Param_Pin, tr("PIN (4 Zahlen)"), QString(), QString());
    addBoolParam(Param_Seconds, tr("Sekunden"), QStringLiteral("0"), QString());
    // A minute is plenty between answers: the face runs on by itself.
    m_requestTimer = startTimer(RequestIntervalMs, Qt::CoarseTimer);
}

void Widget_Block_DateTime::applyParams()
{
    showSeconds = paramInt(Param_Seconds) != 0;
    Widget_Block_Base::applyParams();
}

void Widget_Block_DateTime::resized(int, int)
{
    // The grid comes first because the rectangles below are cells of it, given as row, column, row
    // span and column span. The date spans the full top row and shares it with the gear in the
    // last column.
    setLayoutGrid(4, 4, 8);
    dateRect = gridRect(0, 0, 1, 4, 10);
    gearRect = gridRect(0, 3, 1, 1, 10);
    timeRect = gridRect(1, 0, 2, 4, 10);
    textRect = gridRect(3, 0, 1, 4, 5);
    // The 0 leaves out the margin the text areas have, so the lines sit on the row borders.
    upperSeparator = static_cast<int>(gridRectF(0, 0, 1, 4, 0).bottom());
    lowerSeparator = static_cast<int>(gridRectF(3, 0, 1, 4, 0).top());
}

void Widget_Block_DateTime::buildPropertyPanel(Widget_Dev_Properties_Widget* panel)
{
    const int display = addDisplayGroup(panel);
    panel->createParamEditor(Param_Seconds, display);
    const int security = panel->addParamGroup(tr("Sicherheit"), true);
    addPinRow(panel, security);
    panel->finishParamGroups();
}

// ---- The controller's clock ----

void Widget_Block_DateTime::requestDateTime()
{
    if (Main_Network_Client* client = networkClient())
        client->sendCommand(Network_Command::Date_Time_Read);
}

void Widget_Block_DateTime::sendDateTime()
{
    Main_Network_Client* client = networkClient();
    if (!client)
        return;
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    // 5 March 2024, 14:07 goes out as "2024#3#5#14#7#0#": no leading zeros, a closing '#', and the
    // field order readDateTime() expects.
    const std::string text = std::to_string(date.year()) + '#' + std::to_string(date.month()) + '#' +
                             std::to_string(date.day()) + '#' + std::to_string(time.hour()) + '#' +
                             std::to_string(time.minute()) + "#0#";
    client->sendString(Network_Command::Date_Time_Set, text.c_str());
}

// onNetworkMessage() passes the shown time itself as the result, so it is written only after every
// check has passed.
bool Widget_Block_DateTime::readDateTime(const std::string& answer, QDateTime& result)
{
    const std::vector<std::string> parts = splitString(answer.c_str(), '#');
    // Parts after the sixth are ignored, so the closing '#' does no harm.
    if (parts.size() < 6)
        return false;
    int field[6] = {};
    for (int i = 0; i < 6; ++i) {
        if (!isWholeNumber(parts[static_cast<std::size_t>(i)]))
            return false;
        field[i] = textToInt(parts[static_cast<std::size_t>(i)]);
    }
    // Years beyond four digits are no clock reading, whatever QDate allows.
    if (field[0] < 1 || field[0] > 9999)
        return false;
    const QDate date(field[0], field[1], field[2]);
    const QTime time(field[3], field[4], field[5]);
    // QDate and QTime turn impossible values into invalid objects: 30 February or hour 24 ends
    // here.
    if (!date.isValid() || !time.isValid())
        return false;
    result = QDateTime(date, time);
    return true;
}

void Widget_Block_DateTime::onNetworkMessage(Network_Message* header, unsigned char* payload)
{
    if (header && header->command == Network_Command::Date_Time_Read) {
        // An answer that is no valid date and time leaves the face running on
        // the last good one.
        if (readDateTime(linkPayloadText(*header, payload), dateTime))
            update();
    } else if (header && header->command == Network_Command::Sync_Done && isVisible()) {
        requestDateTime();
    }
    Widget_Block_Base::onNetworkMessage(header, payload);
}

void Widget_Block_DateTime::onTimerTick(int period)
{
    Widget_Block_Base::onTimerTick(period);
    if (period == 1000) {
        // addSecs() carries into the date: 23:59:59 becomes 0:00:00 of the next day. Drift lasts
        // until the next valid answer.
        dateTime = dateTime.addSecs(1);
        update();
    }
}

void Widget_Block_DateTime::timerEvent(QTimerEvent* event)
{
    // Other timer ids are passed on to the base class. A hidden widget skips its turn, since
    // showEvent() asks again anyway.
    if (event->timerId() == m_requestTimer) {
        if (isVisible())
            requestDateTime();
        return;
    }
    Widget_Block_Base::timerEvent(event);
}

void Widget_Block_DateTime::showEvent(QShowEvent* event)
{
    Widget_Block_Base::showEvent(event);
    requestDateTime();
}

// ---- Dialog ----

Widget_Dialog_Base* Widget_Block_DateTime::createDialog()
{
    m_dialog = new Widget_Block_DateTime_Dialog(this);
    return m_dialog;
}

Widget_Block_DateTime_Dialog* Widget_Block_DateTime::dialog() const
{
    return m_dialog;
}

void Widget_Block_DateTime::openDialog()
{
    Widget_Block_Base::runAction();
}

// ---- Face ----

QString Widget_Block_DateTime::dateText() const
{
    return dateTime.date().toString(QStringLiteral("d.MM"));
}

QString Widget_Block_DateTime::timeText() const
{
    // 9:05:07 shows as "9:05" with "07" on a second line, which is why paintEvent() then takes a
    // smaller font, 45 instead of 60.
    return dateTime.time().toString(showSeconds ? QStringLiteral("h:mm\nss") : QStringLiteral("h:mm"));
}

void Widget_Block_DateTime::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    setupPainter(&painter, true);
    fillBackground(&painter, backgroundColor);
    drawBorder(&painter, backgroundColor);
    drawPixmapInRect(&painter, gearRect, gear, Qt::AlignCenter, true, 0);

    painter.setPen(fontColor);
    painter.setFont(scaledFont(dateRect.height(), 80));
    drawTextFlags(&painter, dateText(), dateRect.x(), dateRect.y(), dateRect.width(), dateRect.height(),
                  Qt::AlignLeft);
    painter.setFont(scaledFont(timeRect.height(), showSeconds ? 45 : 60));
    drawTextFlags(&painter, timeText(), timeRect.x(), timeRect.y(), timeRect.width(), timeRect.height(),
                  Qt::AlignCenter);
    painter.setFont(scaledFont(textRect.height(), text.contains(QLatin1Char('\n')) ? 40 : 50));
    drawText(&painter, text, textRect.x(), textRect.y(), textRect.width(), textRect.height());

    drawSeparator(&painter, backgroundColor, static_cast<float>(upperSeparator));
    drawSeparator(&painter, backgroundColor, static_cast<float>(lowerSeparator));
    // Qt allows one active painter per widget, so this one ends before the base class can open its
    // own. The call names Widget_Base and so passes over any painting in Widget_Block_Base.
    painter.end();
    Widget_Base::paintEvent(event);
}
