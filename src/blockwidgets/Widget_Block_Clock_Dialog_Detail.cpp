/*
 * Edits one switching time directly inside the list's working copy. bind() stores the list, an
 * index and a revision, and entry() turns these into a pointer anew for each event, so no pointer
 * outlives the copy it points into. A press either changes a field at once or opens the one
 * keypad, whose result returns through onDialogValueAcceppt() with the field named by the keypad's
 * contextText. Changes take effect in the copy immediately and the list is repainted with them, so
 * closing the editor neither applies nor discards anything.
 */
#include "Widget_Block_Clock_Dialog_Detail.h"

#include "BlockDialogPaint.h"
#include "Widget_Block_Clock.h"
#include "Widget_Block_Clock_Dialog_List.h"
#include "Widget_Dialog_Input_Value.h"

#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

constexpr int SwitchingType = 1;
constexpr int PercentType = 6;

} // namespace

Widget_Block_Clock_Dialog_Detail::Widget_Block_Clock_Dialog_Detail(Widget_Block_Base* owner)
    : Widget_Dialog_Base(owner)
{
    // Eight columns hold the seven weekday buttons and one empty column, number 5, that sets the
    // weekend apart.
    setLayoutGrid(8, 6, 10);
}

// Null when the owner is no clock widget, which is why the callers check the result.
Widget_Block_Clock* Widget_Block_Clock_Dialog_Detail::clock() const
{
    return qobject_cast<Widget_Block_Clock*>(owner);
}

Widget_Dialog_Input_Value* Widget_Block_Clock_Dialog_Detail::keypad() const
{
    return m_keypad;
}

QString Widget_Block_Clock_Dialog_Detail::titleText(const Widget_Settings_Clock::ENTRY& entry)
{
    return entry.yearly != 0 ? tr("Jahresschaltuhr") : tr("Wochenschaltuhr");
}

QString Widget_Block_Clock_Dialog_Detail::dateText(const Widget_Settings_Clock::ENTRY& entry)
{
    return QStringLiteral("%1 . %2").arg(entry.day).arg(entry.month);
}

// Hour 7 and minute 5 give "7h : 05m": only the minutes are padded.
QString Widget_Block_Clock_Dialog_Detail::timeText(const Widget_Settings_Clock::ENTRY& entry)
{
    return QStringLiteral("%1h : %2m").arg(entry.hour).arg(entry.minute, 2, 10, QLatin1Char('0'));
}

// Only the on/off texts carry the "Wert:" prefix; other types use the list's text, so 50 of type 6
// reads "50 %".
QString Widget_Block_Clock_Dialog_Detail::valueText(double value, int dataType)
{
    if (dataType == SwitchingType)
        return value != 0 ? tr("Wert: Ein") : tr("Wert: Aus");
    return Widget_Block_Clock_Dialog_List::valueText(value, dataType);
}

void Widget_Block_Clock_Dialog_Detail::bind(Widget_Block_Clock_Dialog_List* list, int index, int revision)
{
    m_list = list;
    entryIndex = index;
    entryRevision = revision;
}

// Beware of the side effect: a stale binding hides the visible editor, even when the call comes
// from paintEvent(). The pointer leads into the list's working copy, so use it within the current
// event and fetch it again in the next.
Widget_Settings_Clock::ENTRY* Widget_Block_Clock_Dialog_Detail::entry()
{
    Widget_Settings_Clock::ENTRY* bound = m_list ? m_list->entryAt(entryIndex, entryRevision) : nullptr;
    if (!bound && isVisible())
        hideDialog();
    return bound;
}

// The stored index and revision stay as they are. They no longer match because the list raises its
// revision before calling this.
void Widget_Block_Clock_Dialog_Detail::dropBinding()
{
    if (m_keypad && m_keypad->isVisible())
        m_keypad->hideDialog();
    if (isVisible())
        hideDialog();
}

// ---- Layout ----

void Widget_Block_Clock_Dialog_Detail::layoutPanel(int width, int height)
{
    Widget_Dialog_Base::layoutPanel(width, height);
    const auto cell = [&](int row, int column, int columns) { return gridRectF(row, column, 1, columns, -1); };
    titleRect = cell(0, 0, 8);
    // Date row and weekday buttons share grid row 1. Which of them a press means is decided by the
    // entry's `yearly` alone, so painting and hit testing must both ask it.
    dateRect = cell(1, 0, 8);
    // The day spans columns 1 to 4 and the month 4 to 7. In the shared column 4 the month wins,
    // because mousePressEvent() tests it first; the centred text has its month on that side.
    dayRect = cell(1, 1, 4);
    monthRect = cell(1, 4, 4);
    // Monday to Friday in columns 0 to 4, the weekend in 6 and 7.
    for (int day = 0; day < 7; ++day)
        weekdayRects[static_cast<std::size_t>(day)] = cell(1, day < 5 ? day : day + 1, 1);
    timeRect = cell(2, 1, 6);
    hourRect = cell(2, 1, 3);
    minuteRect = cell(2, 4, 3);
    minusRect = cell(3, 0, 1);
    valueRect = cell(3, 1, 6);
    plusRect = cell(3, 7, 1);
    footerRect = footerButtonRect();
}

// ---- Showing and the keypad ----

void Widget_Block_Clock_Dialog_Detail::showEvent(QShowEvent* event)
{
    Widget_Dialog_Base::showEvent(event);
    Widget_Block_Clock* widget = clock();
    // Connected only when the keypad is made. Connecting at each showing would run the slot
    // several times for one accepted value.
    if (!m_keypad && widget)
        connect(widget->dialogOnFirstUse(m_keypad), &Widget_Dialog_Input_Value::onAccept, this,
                &Widget_Block_Clock_Dialog_Detail::onDialogValueAcceppt);
}

void Widget_Block_Clock_Dialog_Detail::openKeypad(const QString& tag, const QString& unit, const QString& preset,
                                                  double minimum, double maximum)
{
    if (!m_keypad)
        return;
    // All fields are set before the showing. The tag is the only record of which entry field was
    // pressed, and onDialogValueAcceppt() compares it with the same strings.
    m_keypad->entryText = preset;
    m_keypad->contextText = tag;
    m_keypad->unitText = unit;
    m_keypad->setRange(minimum, maximum);
    m_keypad->showDialog(true, 0.98f);
}

void Widget_Block_Clock_Dialog_Detail::onDialogValueAcceppt()
{
    Widget_Block_Clock* widget = clock();
    Widget_Settings_Clock::ENTRY* edited = entry();
    if (!m_keypad || !widget || !edited)
        return; // the list's copy moved on while the keypad was up
    const QString typed = m_keypad->entryText;
    const QString& tag = m_keypad->contextText;
    if (tag == QLatin1String("hour")) {
        // Text that is no unsigned number gives 0, for the minute below as well.
        edited->hour = static_cast<int>(typed.toUInt(nullptr, 10));
    } else if (tag == QLatin1String("minute")) {
        edited->minute = static_cast<int>(typed.toUInt(nullptr, 10));
    } else if (tag == QLatin1String("month")) {
        // toInt() gives 0 for text that is no number, and the clamp makes that 1; 13 becomes 12.
        edited->month = std::clamp(typed.toInt(), 1, 12);
    } else if (tag == QLatin1String("day")) {
        edited->day = std::clamp(typed.toInt(), 1, 31);
    } else if (tag == QLatin1String("value")) {
        double value = typed.toDouble();
        // A press opens the value keypad only for other types, so this covers an output that
        // became a switching one while the keypad was up. 0.5 is then stored as 1.
        if (widget->outputType() == SwitchingType && value != 0)
            value = 1;
        edited->value = value;
    }
    update();
    if (m_list)
        m_list->update();
}

// ---- Pointer input ----

void Widget_Block_Clock_Dialog_Detail::stepValue(Widget_Settings_Clock::ENTRY& edited, int step) const
{
    Widget_Block_Clock* widget = clock();
    if (!widget)
        return;
    // The step is added first and the sum then limited. With limits 5 and 30, plus on 29.5 gives
    // 30.5 and then 30. A percentage without limits stops at 0 and 100, and other numbers without
    // limits run on freely. Fractions survive: 21.5 becomes 22.5.
    edited.value += step;
    if (widget->minimum != 0 || widget->maximum != 0) {
        if (edited.value < widget->minimum)
            edited.value = widget->minimum;
        if (edited.value > widget->maximum)
            edited.value = widget->maximum;
    } else if (widget->outputType() == PercentType) {
        edited.value = std::clamp(edited.value, 0.0, 100.0);
    }
}

void Widget_Block_Clock_Dialog_Detail::mousePressEvent(QMouseEvent* event)
{
    Widget_Dialog_Base::mousePressEvent(event);
    if (isHidden())
        return; // the title strip or the close square
    Widget_Block_Clock* widget = clock();
    Widget_Settings_Clock::ENTRY* edited = entry();
    if (!widget || !edited)
        return;
    const QPointF point(event->localPos().toPoint());
    const int type = widget->outputType();

    // No return follows: hour and minute lie in a grid row of their own, so none of the later
    // tests matches the same point.
    if (hourRect.contains(point))
        openKeypad(QStringLiteral("hour"), QStringLiteral(" h"), QString::number(edited->hour), 0, 23);
    else if (minuteRect.contains(point))
        openKeypad(QStringLiteral("minute"), QStringLiteral(" m"), QString::number(edited->minute), 0, 59);
    if (edited->yearly == 1) {
        if (monthRect.contains(point))
            openKeypad(QStringLiteral("month"), QString(), QString::number(edited->month), 1, 12);
        else if (dayRect.contains(point))
            openKeypad(QStringLiteral("day"), QString(), QString::number(edited->day), 1, 31);
    }

    if (valueRect.contains(point)) {
        if (type == SwitchingType) {
            edited->value = edited->value == 0 ? 1 : 0;
        } else {
            // The widget's limits come before the percent range: a percentage gets 0 to 100 only
            // while both are 0. With limits 10 and 40 the keypad gets 10 to 40. A plain number
            // without limits passes 0 and 0, which the keypad takes as no range.
            const bool limited = widget->minimum != 0 || widget->maximum != 0;
            const QString unit = type == PercentType ? QStringLiteral(" %") : QString();
            const double low = type == PercentType && !limited ? 0 : widget->minimum;
            const double high = type == PercentType && !limited ? 100 : widget->maximum;
            openKeypad(QStringLiteral("value"), unit, Widget_Block_Clock_Dialog_List::numberText(edited->value), low,
                       high);
        }
    } else if (plusRect.contains(point) && type != SwitchingType) {
        // A switching output has no plus and minus buttons painted, so their areas must stay
        // without effect.
        stepValue(*edited, 1);
    } else if (minusRect.contains(point) && type != SwitchingType) {
        stepValue(*edited, -1);
    } else if (footerRect.contains(point)) {
        hideDialog();
    } else if (titleRect.contains(point)) {
        // Only the kind changes. Weekdays, day and month stay in the entry, so toggling back
        // brings the earlier choice up again.
        edited->yearly = edited->yearly == 0 ? 1 : 0;
    } else if (edited->yearly == 0) {
        for (std::size_t position = 0; position < weekdayRects.size(); ++position) {
            if (weekdayRects[position].contains(point)) {
                // The button's position counts from Monday, while the array is indexed by the
                // entry's own day constants; weekdayFlagMondayFirst() translates between them.
                unsigned char& flag =
                    edited->weekdays[static_cast<std::size_t>(weekdayFlagMondayFirst(static_cast<int>(position)))];
                flag = flag ? 0 : 1;
                break;
            }
        }
    }
    update();
    if (m_list)
        m_list->update();
}

void Widget_Block_Clock_Dialog_Detail::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    update();
}

// ---- Painting ----

void Widget_Block_Clock_Dialog_Detail::paintEvent(QPaintEvent*)
{
    Widget_Block_Clock* widget = clock();
    Widget_Settings_Clock::ENTRY* edited = entry();
    QPainter painter(this);
    const BlockDialogPaint paint(this, &painter, widget);
    // The date and time texts; the buttons take the owner's font themselves.
    const QFont textFont = widget ? widget->scaledFont(static_cast<float>(footerRect.height()), 60) : font();
    const QColor& body = paint.body;
    const QColor& label = paint.ink;
    if (!widget || !edited)
        return;
    painter.setPen(QPen(label, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const auto button = [&](const QRectF& rect, const QString& text, bool pressed) {
        drawButtonF(&painter, rect, body, label, label, text, pressed);
    };

    button(titleRect, titleText(*edited), false);
    if (edited->yearly != 0) {
        // The button is drawn empty and the text put over it, so that the date appears in textFont
        // and not in the button's own font.
        button(dateRect, QString(), false);
        painter.setFont(textFont);
        painter.setPen(label);
        painter.drawText(dateRect, Qt::AlignCenter, dateText(*edited));
    } else {
        for (int position = 0; position < 7; ++position)
            button(weekdayRects[static_cast<std::size_t>(position)], weekdayNameMondayFirst(position),
                   edited->weekdays[static_cast<std::size_t>(weekdayFlagMondayFirst(position))] != 0);
    }
    button(timeRect, QString(), false);
    painter.setFont(textFont);
    painter.setPen(label);
    painter.drawText(timeRect, Qt::AlignCenter, timeText(*edited));

    const int type = widget->outputType();
    // The pressed look stands for on, as it does for the selected weekdays; numbers are never
    // shown pressed.
    button(valueRect, valueText(edited->value, type), type == SwitchingType && edited->value != 0);
    if (type != SwitchingType) {
        button(plusRect, QStringLiteral("+"), false);
        button(minusRect, QStringLiteral("-"), false);
    }
    button(footerRect, tr("Übernehmen"), false);
}
