/*
 * Turns presses into calls on the owning room controller widget and paints the state it reads back
 * from that widget at each paint. layoutPanel computes the rectangles that both paintEvent and
 * pressAt use, so a key reacts where it is drawn. A press goes through mousePressEvent to pressAt
 * and on to the widget, after which dialog and widget are both repainted. A typed set point takes
 * longer: openKeypad shows the keypad, whose onAccept signal later brings the entry to
 * onDialogInputValueAcceppt.
 */
#include "Widget_Block_Room_Controller_Dialog.h"

#include "BlockDialogPaint.h"
#include "WidgetDrawing.h"
#include "Widget_Block_Room_Controller.h"
#include "Widget_Dialog_Input_Value.h"

#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

namespace {

using Controller = Widget_Block_Room_Controller;

// Negative, so it stays distinct from real margins such as the 0 and 15 given for the release
// keys.
constexpr float DefaultMargin = -1;

} // namespace

Widget_Block_Room_Controller_Dialog::Widget_Block_Room_Controller_Dialog(Widget_Block_Room_Controller* owner)
    : Widget_Dialog_Base(owner)
{
    // The order must follow the mode numbers, because paintEvent picks an icon with mode - 1:
    // comfort (1) is at index 0, frost (4) at index 3.
    m_modeIcons = {Widget_Block_Base::cachedPixmap(QStringLiteral(":/icons/room_control_komfort.png")),
                   Widget_Block_Base::cachedPixmap(QStringLiteral(":/icons/room_control_standby.png")),
                   Widget_Block_Base::cachedPixmap(QStringLiteral(":/icons/room_control_night.png")),
                   Widget_Block_Base::cachedPixmap(QStringLiteral(":/icons/room_control_frost.png"))};
    setLayoutGrid(4, 6, 10);
}

Widget_Block_Room_Controller* Widget_Block_Room_Controller_Dialog::controller() const
{
    // The constructor takes only this owner type, so the cast needs no runtime check. A null owner
    // stays null, and callers have to test for it.
    return static_cast<Widget_Block_Room_Controller*>(owner);
}

QRectF Widget_Block_Room_Controller_Dialog::modeKey(int mode) const
{
    // Modes 1 to 4 map to indices 0 to 3. The range check keeps values such as 0 or 5 from
    // indexing outside the array; they get an empty rectangle, which contains no point.
    return mode >= Controller::Mode_Comfort && mode <= Controller::Mode_Frost
               ? modeKeys[static_cast<std::size_t>(mode - 1)]
               : QRectF();
}

void Widget_Block_Room_Controller_Dialog::layoutPanel(int width, int height)
{
    Widget_Dialog_Base::layoutPanel(width, height);
    setLayoutGrid(4, 6, 10);
    // gridRectF takes row, column, row span and column span, so the four mode keys fill the top
    // row in the order of modeKeys.
    for (int column = 0; column < 4; ++column)
        modeKeys[static_cast<std::size_t>(column)] = gridRectF(0, column, 1, 1, DefaultMargin);
    minusKey = gridRectF(1, 0, 1, 1, DefaultMargin);
    plusKey = gridRectF(1, 3, 1, 1, DefaultMargin);
    setPointBox = gridRectF(1, 1, 1, 2, DefaultMargin);

    // Both keys offered, or neither: side by side in columns 1 and 2 (with
    // neither, nothing is drawn there and a press does nothing); one alone
    // spreads over its neighbour column.
    const Controller* widget = controller();
    const bool heating = widget && widget->heatingKey;
    const bool cooling = widget && widget->coolingKey;
    // Clearing all four first means that a key offered at an earlier layout but not now leaves no
    // old rectangle behind.
    heatingFrame = heatingIconRect = coolingFrame = coolingIconRect = QRectF();
    // With both or neither offered, this block and the next both run with a span of 1. With
    // heating alone only this one runs, and its span of 2 covers columns 1 and 2.
    if (heating || !cooling) {
        const float span = heating && !cooling ? 2 : 1;
        heatingFrame = gridRectF(3, 1, 1, span, 0);
        // The same cell as the frame but with a margin of 15, so the filled frame of an active
        // release stays visible around the icon.
        heatingIconRect = gridRectF(3, 1, 1, span, 15);
    }
    // Cooling alone starts at its usual column 2 and widens to the right, covering columns 2 and
    // 3.
    if (cooling || !heating) {
        const float span = cooling && !heating ? 2 : 1;
        coolingFrame = gridRectF(3, 2, 1, span, 0);
        coolingIconRect = gridRectF(3, 2, 1, span, 15);
    }
    footerRect = footerButtonRect();
}

void Widget_Block_Room_Controller_Dialog::paintEvent(QPaintEvent*)
{
    const Controller* widget = controller();
    if (!widget)
        return;
    QPainter painter(this);
    const BlockDialogPaint paint(this, &painter, widget);
    paint.useOutlinePen();
    // The text size follows the footer key, cut to a whole number: a height of 48 gives 28. It
    // therefore depends on layoutPanel having set footerRect.
    painter.setFont(ownerFont(static_cast<int>(0.6 * footerRect.height())));
    const QColor& body = paint.body;
    const QColor& ink = paint.ink;
    // Qt divides the brightness by 1.5 here, so 240 becomes 160. This shade marks the active mode
    // and the active releases.
    const QColor pressed = body.darker(150);
    // Kept so that the outline pen can be put back after the plus and minus symbols are drawn.
    const QPen pen = painter.pen();

    // The symbols appear only when the mode variable holds an exact mode whose set point can be
    // changed. pressAt makes no such test before it calls stepSetPoint.
    const int exact = Controller::exactMode(widget->value(Controller::Link_Mode));
    if (exact != Controller::Mode_None && widget->modeValueChangeable(exact)) {
        drawPlusSymbol(&painter, plusKey.x(), plusKey.y(), plusKey.width(), plusKey.height(), ink, true, 24);
        drawMinusSymbol(&painter, minusKey.x(), minusKey.y(), minusKey.width(), minusKey.height(), ink, true, 24);
        painter.setPen(pen);
        painter.setBrush(body);
    }

    painter.drawRect(setPointBox);
    // The box is low: a small label in its corner keeps clear of the number.
    const QFont font = painter.font();
    const auto boxHeight = static_cast<float>(setPointBox.height());
    painter.setFont(widget->scaledFont(boxHeight, 25));
    painter.drawText(setPointBox.adjusted(1, 1, -1, -1), Qt::AlignLeft | Qt::AlignTop, tr("Soll:"));
    painter.setFont(widget->scaledFont(boxHeight, 40));
    painter.drawText(setPointBox.adjusted(0, 0, -5, 0), Qt::AlignCenter, widget->setPointText());
    // The two scaled fonts are meant for the box alone; the footer text below needs the font
    // chosen at the start.
    painter.setFont(font);

    for (int mode : {Controller::Mode_Standby, Controller::Mode_Night, Controller::Mode_Comfort,
                     Controller::Mode_Frost}) {
        if (!widget->modeKeyOffered(mode))
            continue;
        const QRectF key = modeKey(mode);
        // The fill has to come before the icon, which would otherwise be covered. Mode_None is not
        // in the list, so with it no key is filled. The brush goes back to the body colour for the
        // next key.
        if (mode == exact) {
            painter.setBrush(pressed);
            painter.drawRect(key);
        }
        drawPixmapAligned(&painter, key.x(), key.y(), key.width(), key.height(),
                          m_modeIcons[static_cast<std::size_t>(mode - 1)], Qt::AlignCenter, true, 0);
        painter.setBrush(body);
    }

    // One row per release key, so both are painted by the same loop. The rectangles are references
    // to the dialog's members, so a row is only meant to last for this paint.
    struct Release {
        bool offered;
        int slot;
        const QRectF& frame;
        const QRectF& icon;
        QPixmap* pixmap;
    };
    const Release releases[] = {
        {widget->heatingKey, Controller::Link_Heating_Release, heatingFrame, heatingIconRect, widget->heatingIcon},
        {widget->coolingKey, Controller::Link_Cooling_Release, coolingFrame, coolingIconRect, widget->coolingIcon},
    };
    for (const Release& release : releases) {
        if (!release.offered)
            continue;
        // Any value other than exactly 0 counts as released and fills the frame.
        if (widget->value(release.slot) != 0.0) {
            painter.setBrush(pressed);
            painter.drawRect(release.frame);
            painter.setBrush(body);
        }
        drawPixmapAligned(&painter, release.icon.x(), release.icon.y(), release.icon.width(),
                          release.icon.height(), release.pixmap, Qt::AlignCenter, true, 0);
    }

    drawButtonF(&painter, footerRect, body, ink, ink, tr("Beenden"), false);
}

// Each branch returns after its action, so one press triggers at most one command even if
// rectangles were to overlap.
void Widget_Block_Room_Controller_Dialog::pressAt(Widget_Block_Room_Controller* widget, const QPointF& at)
{
    if (minusKey.contains(at)) {
        widget->stepSetPoint(-1);
        return;
    }
    if (plusKey.contains(at)) {
        widget->stepSetPoint(+1);
        return;
    }
    if (setPointBox.contains(at)) {
        openKeypad(widget);
        return;
    }
    for (int mode : {Controller::Mode_Standby, Controller::Mode_Night, Controller::Mode_Comfort,
                     Controller::Mode_Frost}) {
        // modeKeys holds a rectangle for all four modes, offered or not, so the offer has to be
        // tested as well as the position.
        if (widget->modeKeyOffered(mode) && modeKey(mode).contains(at)) {
            widget->chooseMode(mode);
            return;
        }
    }
    // The flag is read again because the frame alone proves nothing: with neither release offered,
    // both frames still have an area.
    if (widget->coolingKey && coolingFrame.contains(at)) {
        widget->toggleRelease(Controller::Link_Cooling_Release);
        return;
    }
    if (widget->heatingKey && heatingFrame.contains(at)) {
        widget->toggleRelease(Controller::Link_Heating_Release);
        return;
    }
    if (footerRect.contains(at))
        hideDialog();
}

void Widget_Block_Room_Controller_Dialog::openKeypad(Widget_Block_Room_Controller* widget)
{
    const int mode = widget->currentMode();
    // A mode number also serves as the link slot of that mode's set point, which is why
    // linkAddress and value take it directly.
    if (mode == Controller::Mode_None || !widget->linkAddress(mode).isSet())
        return;
    // The signal is connected only when the keypad is made; connecting at every press would
    // deliver one entry several times. If the keypad is deleted, the QPointer turns null and the
    // next press makes and connects a new one.
    if (!keypad)
        connect(widget->dialogOnFirstUse(keypad), &Widget_Dialog_Input_Value::onAccept, this,
                &Widget_Block_Room_Controller_Dialog::onDialogInputValueAcceppt);
    // Tested after the keypad is made, so a set point that can't be changed may have a keypad that
    // is not shown.
    if (!widget->modeValueChangeable(mode))
        return;
    // No range of its own: the widget's limits apply when the entry is taken.
    keypad->entryText = QStringLiteral("%1").arg(widget->value(mode));
    // The entry text is in place before the keypad appears. It has at most six significant digits,
    // so 21.123456 is offered as 21.1235.
    keypad->showDialog(true, 0.98f);
}

void Widget_Block_Room_Controller_Dialog::mousePressEvent(QMouseEvent* event)
{
    Widget_Dialog_Base::mousePressEvent(event);
    Controller* widget = controller();
    if (!widget)
        return;
    // Rounded to whole pixels before the keys are tested, so 10.6 counts as 11.
    const QPointF at = event->localPos().toPoint();
    pressAt(widget, at);
    update();
    widget->update();
}

void Widget_Block_Room_Controller_Dialog::onDialogInputValueAcceppt()
{
    Controller* widget = controller();
    if (!widget || !keypad)
        return;
    // The raw text is passed on, so the dialog neither parses nor limits it.
    widget->takeSetPointEntry(keypad->entryText);
    update();
    widget->update();
}
