/*
 * Edits a copy of the widget's date and time field by field and hands it back in one go.
 * showEvent() takes the copy; a press on a field opens the keypad through editField() with a tag,
 * and the keypad's onAccept signal runs onDialogInputAcceppt(), which finds the field by that tag
 * and rebuilds the copy. Presses and painting share the rectangles from layoutPanel(), so the
 * layout has to be done before either.
 */
#include "Widget_Block_DateTime_Dialog.h"

#include "BlockDialogPaint.h"
#include "Widget_Block_DateTime.h"
#include "Widget_Dialog_Input_Value.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The tags must differ from each other: they alone tell which field the one shared keypad was
// opened for. An unknown tag changes nothing.
const QString TagHour = QStringLiteral("hour");
const QString TagMinute = QStringLiteral("minute");
const QString TagDay = QStringLiteral("day");
const QString TagMonth = QStringLiteral("month");
const QString TagYear = QStringLiteral("year");

} // namespace

Widget_Block_DateTime_Dialog::Widget_Block_DateTime_Dialog(Widget_Block_DateTime* owner)
    : Widget_Dialog_Base(owner)
{
}

Widget_Block_DateTime* Widget_Block_DateTime_Dialog::widget() const
{
    // The cast holds because the constructor takes no other type of owner; a null owner stays
    // null.
    return static_cast<Widget_Block_DateTime*>(owner);
}

void Widget_Block_DateTime_Dialog::layoutPanel(int width, int height)
{
    Widget_Dialog_Base::layoutPanel(width, height);
    setLayoutGrid(6, 6, 10);
    dateLabelRect = gridRectF(0, 0, 1, 6, -1);
    dayRect = gridRectF(1, 0, 1, 2, -1);
    monthRect = gridRectF(1, 2, 1, 2, -1);
    yearRect = gridRectF(1, 4, 1, 2, -1);
    timeLabelRect = gridRectF(2, 0, 1, 6, -1);
    // Starting one column in centres the two time buttons: they fill columns 1 to 4 of 0 to 5.
    hourRect = gridRectF(3, 1, 1, 2, -1);
    minuteRect = gridRectF(3, 3, 1, 2, -1);
    applyRect = footerButtonRect();
}

void Widget_Block_DateTime_Dialog::showEvent(QShowEvent* event)
{
    Widget_Dialog_Base::showEvent(event);
    if (Widget_Block_DateTime* owner = widget())
        editDateTime = owner->dateTime;
    // The keypad is made and connected only while there is none; connecting at every showing would
    // run the slot several times for one entry. The owner tested here is the base class's member,
    // not the local variable above.
    if (!inputDialog && owner) {
        inputDialog = new Widget_Dialog_Input_Value(owner);
        connect(inputDialog.data(), &Widget_Dialog_Input_Value::onAccept, this,
                &Widget_Block_DateTime_Dialog::onDialogInputAcceppt);
    }
}

void Widget_Block_DateTime_Dialog::editField(const QString& tag, int value, int minimum, int maximum)
{
    if (!inputDialog)
        return;
    inputDialog->contextText = tag;
    inputDialog->unitText.clear();
    inputDialog->entryText = QString::number(value);
    inputDialog->setRange(minimum, maximum);
    inputDialog->showDialog(true, 0.98f);
}

QDate Widget_Block_DateTime_Dialog::dateWithin(int year, int month, int day)
{
    // Every month has a day 1, so this date is invalid only for a wrong year or month. Its length
    // then limits the day: 31 January changed to month 2 of 2024 gives 29 February, and day 0
    // becomes 1.
    const QDate first(year, month, 1);
    if (!first.isValid())
        return QDate();
    return QDate(year, month, std::clamp(day, 1, first.daysInMonth()));
}

void Widget_Block_DateTime_Dialog::onDialogInputAcceppt()
{
    if (!inputDialog)
        return;
    // Text that is no unsigned number reads as 0. As a month or year that gives an invalid date,
    // and the check at the end keeps the old value.
    const int v = static_cast<int>(inputDialog->entryText.toUInt());
    const QString& tag = inputDialog->contextText;
    const QDate date = editDateTime.date();
    const QTime time = editDateTime.time();
    // The controller is never sent a day its month does not have: a date
    // field lowers the day to the last of the chosen month.
    QDate newDate = date;
    QTime newTime = time;
    if (tag == TagHour)
        newTime = QTime(v, time.minute(), time.second());
    else if (tag == TagMinute)
        newTime = QTime(time.hour(), v, time.second());
    else if (tag == TagDay)
        newDate = dateWithin(date.year(), date.month(), v);
    else if (tag == TagMonth)
        newDate = dateWithin(date.year(), v, date.day());
    else if (tag == TagYear)
        newDate = dateWithin(v, date.month(), date.day());
    if (newDate.isValid() && newTime.isValid())
        editDateTime = QDateTime(newDate, newTime);
    update();
}

void Widget_Block_DateTime_Dialog::mousePressEvent(QMouseEvent* event)
{
    Widget_Dialog_Base::mousePressEvent(event);
    const QPointF point = event->localPos();
    const QDate date = editDateTime.date();
    const QTime time = editDateTime.time();
    if (hourRect.contains(point)) {
        editField(TagHour, time.hour(), 0, 23);
    } else if (minuteRect.contains(point)) {
        editField(TagMinute, time.minute(), 0, 59);
    } else if (dayRect.contains(point)) {
        // The keypad allows 31 in every month; dateWithin() lowers it on acceptance, so 31 in
        // April becomes 30.
        editField(TagDay, date.day(), 1, 31);
    } else if (monthRect.contains(point)) {
        editField(TagMonth, date.month(), 1, 12);
    } else if (yearRect.contains(point)) {
        editField(TagYear, date.year(), 2020, 2120);
    } else if (applyRect.contains(point)) {
        if (Widget_Block_DateTime* owner = widget()) {
            // The widget's time is set first because sendDateTime() reads it from there. Without a
            // connection nothing is sent, but the face still takes the new time.
            owner->dateTime = editDateTime;
            owner->sendDateTime();
            owner->update();
        }
        hide();
    }
    update();
}

void Widget_Block_DateTime_Dialog::mouseReleaseEvent(QMouseEvent* event)
{
    Widget_Dialog_Base::mouseReleaseEvent(event);
    update();
}

void Widget_Block_DateTime_Dialog::paintEvent(QPaintEvent*)
{
    Widget_Block_DateTime* owner = widget();
    if (!owner)
        return;
    QPainter painter(this);
    const BlockDialogPaint paint(this, &painter, owner);
    const QColor& body = paint.body;
    const QColor& pen = paint.ink;

    painter.setPen(pen);
    for (const auto& [rect, label] : {std::pair<QRectF, QString>{dateLabelRect, tr("Tag/Monat/Jahr")},
                                      std::pair<QRectF, QString>{timeLabelRect, tr("Stunde/Minute")}}) {
        // The label font follows the row height: a row of 40 pixels gives 24.
        painter.setFont(ownerFont(static_cast<int>(rect.height() * 0.6)));
        painter.drawText(rect, Qt::AlignCenter, label);
    }
    const QDate date = editDateTime.date();
    const QTime time = editDateTime.time();
    // A new button needs its entry here and its own test in mousePressEvent(), both with the same
    // rectangle.
    const std::pair<QRectF, QString> buttons[] = {
        {dayRect, QString::number(date.day())},     {monthRect, QString::number(date.month())},
        {yearRect, QString::number(date.year())},   {hourRect, QString::number(time.hour())},
        {minuteRect, QString::number(time.minute())}, {applyRect, tr("Übernehmen")},
    };
    for (const auto& [rect, label] : buttons)
        drawButtonF(&painter, rect, body, pen, pen, label, false);
}
