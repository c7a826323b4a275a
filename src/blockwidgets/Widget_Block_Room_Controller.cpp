/*
 * Shows a room controller's mode, room temperature and set point on a widget face, and holds the
 * logic by which its dialog changes them. Incoming link values land in the values array, from
 * which the mode, the texts and the icon are derived on demand. User actions go the other way:
 * they change the array first and then write the link, so the display need not wait for an answer.
 * A mode number doubles as the slot of its set point and, less one, as the position of its icon
 * and its pair of permission flags. applyParams supplies the limits, step and flags that those
 * actions consult.
 */
#include "Widget_Block_Room_Controller.h"

#include "BlockFaceText.h"
#include "WidgetDrawing.h"
#include "Widget_Block_Room_Controller_Dialog.h"
#include "Widget_Dev_Properties_Widget.h"

#include <QPainter>
#include <QPen>

#include <cmath>

Widget_Block_Room_Controller::Widget_Block_Room_Controller(Widget_Page* page, DB_Widget stored)
    : Widget_Block_Base(page, std::move(stored))
{
    // The order has to follow the Mode values, because modePixmap looks an icon up at mode - 1.
    m_modeIcons = {cachedPixmap(QStringLiteral(":/icons/room_control_komfort.png")),
                   cachedPixmap(QStringLiteral(":/icons/room_control_standby.png")),
                   cachedPixmap(QStringLiteral(":/icons/room_control_night.png")),
                   cachedPixmap(QStringLiteral(":/icons/room_control_frost.png"))};
    m_gear = cachedPixmap(QStringLiteral(":/icons/gear_settings.png"));
    heatingIcon = cachedPixmap(QStringLiteral(":/icons/room_control_heating.png"));
    coolingIcon = cachedPixmap(QStringLiteral(":/icons/room_control_cooling.png"));

    // The first registration grows the list to all twelve slots; the stored
    // addresses stay with their indexes whatever the order.
    addLinkSlot(Link_Cooling, tr("Kühlen"));
    addLinkSlot(Link_Heating, tr("Heizen"));
    addLinkSlot(Link_Active_Set_Point, tr("Sollwert"));
    addLinkSlot(Link_Mode, tr("Betriebsart"));
    addLinkSlot(Link_Comfort, tr("Sollwert Komfort"));
    addLinkSlot(Link_Standby, tr("Sollwert Standby"));
    addLinkSlot(Link_Night, tr("Sollwert Nacht"));
    addLinkSlot(Link_Frost, tr("Sollwert Frost"));
    addLinkSlot(Link_Room_Temperature, tr("Istwert Raum"));
    addLinkSlot(Link_Cooling_Release, tr("Freigabe kühlen"));
    addLinkSlot(Link_Heating_Release, tr("Freigabe heizen"));
    addLinkSlot(Link_Window, tr("Fensterkontakt"));

    addCommonParams();
    addNumberParam(Param_Step, tr("Schrittweite"), QStringLiteral("0.5"), QString());
    addNumberParam(Param_Minimum, tr("Minimum"), QStringLiteral("0"), QString());
    addNumberParam(Param_Maximum, tr("Maximum"), QStringLiteral("30"), QString());
    const QString flags[] = {tr("Komfort Freigabe"), tr("Komfort Wert"), tr("Standby Freigabe"),
                             tr("Standby Wert"),     tr("Nacht Freigabe"), tr("Nacht Wert"),
                             tr("Frost Freigabe"),   tr("Frost Wert")};
    // The names alternate between a mode's key and its value, in Mode order: i = 5, "Nacht Wert",
    // becomes parameter 11. modeFlags uses the same i as its index.
    for (int i = 0; i < 8; ++i)
        addBoolParam(Param_Comfort_Key + i, flags[i], QStringLiteral("1"), QString());
    addBoolParam(Param_Heating_Key, tr("Freigabe heizen"), QStringLiteral("1"), QString());
    addBoolParam(Param_Cooling_Key, tr("Freigabe kühlen"), QStringLiteral("1"), QString());
    addTextParam(Param_Block_Id, tr("ID"), QString(), QString());
}

int Widget_Block_Room_Controller::truncatedMode(double value)
{
    // Compared as a double: a cast of nan or a huge value to int would be undefined.
    const double whole = std::trunc(value);
    // Nan fails both comparisons and so gives Mode_None. Examples: 2.7 gives standby, 4.9 still
    // gives frost, and 0.9 and 5 give no mode.
    return whole >= Mode_Comfort && whole <= Mode_Frost ? static_cast<int>(whole) : Mode_None;
}

int Widget_Block_Room_Controller::exactMode(double value)
{
    // A fraction such as 2.7 differs from its truncated value and is refused, where truncatedMode
    // would accept it as 2. Nan is unequal even to itself and is refused here too.
    return value == std::trunc(value) ? truncatedMode(value) : Mode_None;
}

void Widget_Block_Room_Controller::applyParams()
{
    heatingKey = paramInt(Param_Heating_Key) != 0;
    coolingKey = paramInt(Param_Cooling_Key) != 0;
    step = paramDouble(Param_Step);
    minimum = paramDouble(Param_Minimum);
    maximum = paramDouble(Param_Maximum);
    // Reads parameters 6 to 13 into flags 0 to 7, the layout that modeKeyOffered and
    // modeValueChangeable calculate with.
    for (int i = 0; i < static_cast<int>(modeFlags.size()); ++i)
        modeFlags[static_cast<std::size_t>(i)] = paramInt(Param_Comfort_Key + i) != 0;
    // The base class runs last, when this class's fields already hold the new parameters.
    Widget_Block_Base::applyParams();
}

void Widget_Block_Room_Controller::resized(int width, int height)
{
    Widget_Block_Base::resized(width, height);
    // The grid has to be set before the rectangles below, which are given as row, column, rows and
    // columns in it.
    setLayoutGrid(4, 4, 8);
    modeIconRect = gridRect(0, 0, 1, 1, 10);
    gearRect = gridRect(0, 3, 1, 1, 10);
    actualRow = gridRect(0, 0, 1, 4, 10);
    // Needs the two icon rectangles and the full top row, so it is worked out after them.
    actualTextRect = textRowBetweenIcons(actualRow, modeIconRect, gearRect, FaceIconGap);
    setPointArea = gridRect(1, 0, 2, 4, 10);
    textRect = gridRect(3, 0, 1, 4, 5);
    // Both separators use cells without a margin, so the lines lie on the true row edges while
    // texts and icons are inset from them.
    topSeparator = static_cast<float>(gridRectF(0, 0, 1, 4, 0).bottom());
    bottomSeparator = static_cast<float>(gridRectF(3, 0, 1, 4, 0).top());
}

void Widget_Block_Room_Controller::buildPropertyPanel(Widget_Dev_Properties_Widget* panel)
{
    addDisplayGroup(panel);
    const int setPoint = panel->addParamGroup(tr("Sollwert"), true);
    for (int index : {Param_Step, Param_Minimum, Param_Maximum})
        panel->createParamEditor(index, setPoint);
    const int allowed = panel->addParamGroup(tr("Bedienung erlauben"), true);
    // Relies on parameters 6 to 15 being consecutive: the eight mode flags, then the heating and
    // cooling releases. A new parameter numbered in between would appear in this group.
    for (int index = Param_Comfort_Key; index <= Param_Cooling_Key; ++index)
        panel->createParamEditor(index, allowed);
    panel->finishParamGroups();
}

void Widget_Block_Room_Controller::onLinkValueChanged(int slot, double value)
{
    // Slot numbers outside the array are ignored; a write there would damage memory.
    if (slot >= 0 && slot < Link_Count)
        values[static_cast<std::size_t>(slot)] = value;
}

void Widget_Block_Room_Controller::onClick(QPoint point)
{
    Widget_Base::onClick(point);
    if (linkedBlockId.isEmpty()) {
        // The box runs its own event loop; the page may be rebuilt meanwhile.
        QPointer<Widget_Block_Room_Controller> alive(this);
        tellNotLinked();
        if (!alive)
            return;
    }
    requestAction();
    update();
}

Widget_Dialog_Base* Widget_Block_Room_Controller::createDialog()
{
    // Kept in a QPointer, which becomes null when the dialog is destroyed, so hideEvent can test
    // it at any time.
    m_dialog = new Widget_Block_Room_Controller_Dialog(this);
    return m_dialog;
}

void Widget_Block_Room_Controller::hideEvent(QHideEvent* event)
{
    Widget_Block_Base::hideEvent(event);
    // The dialog closes together with its widget. The pointer is still null when the face has not
    // been clicked yet.
    if (m_dialog)
        m_dialog->hideDialog();
}

double Widget_Block_Room_Controller::value(int slot) const
{
    return slot >= 0 && slot < Link_Count ? values[static_cast<std::size_t>(slot)] : 0.0;
}

bool Widget_Block_Room_Controller::modeKeyOffered(int mode) const
{
    // The range test has to come first, as it protects the index. Night is mode 3, so its key is
    // flag 2 * (3 - 1) = 4, which is parameter 10.
    return mode >= Mode_Comfort && mode <= Mode_Frost && modeFlags[static_cast<std::size_t>(2 * (mode - 1))];
}

bool Widget_Block_Room_Controller::modeValueChangeable(int mode) const
{
    // The value flag follows the key of the same mode: for frost, 2 * (4 - 1) + 1 = 7, which is
    // parameter 13.
    return mode >= Mode_Comfort && mode <= Mode_Frost && modeFlags[static_cast<std::size_t>(2 * (mode - 1) + 1)];
}

bool Widget_Block_Room_Controller::setPointEditable() const
{
    const int mode = currentMode();
    // The mode serves directly as a slot number here, since each mode's set point has the slot of
    // the same number.
    return mode != Mode_None && linkAddress(mode).isSet() && modeValueChangeable(mode);
}

double Widget_Block_Room_Controller::limited(double setPoint, bool maximumLast) const
{
    // The order matters only when the minimum lies above the maximum. With minimum 25 and maximum
    // 20, a set point of 22 is raised to 25 and then cut to 20 in this branch; in the other it is
    // cut to 20 and then raised to 25. Nan passes through both branches unchanged, so callers have
    // to keep it out.
    if (maximumLast) {
        if (setPoint < minimum)
            setPoint = minimum;
        if (setPoint > maximum)
            setPoint = maximum;
    } else {
        if (setPoint > maximum)
            setPoint = maximum;
        if (setPoint < minimum)
            setPoint = minimum;
    }
    return setPoint;
}

void Widget_Block_Room_Controller::takeSetPoint(int mode, double setPoint)
{
    // The index is not checked, so callers must pass a real mode. Storing before writing makes the
    // new set point visible at once and lets the next step start from it.
    values[static_cast<std::size_t>(mode)] = setPoint;
    writeLink(mode, setPoint);
}

void Widget_Block_Room_Controller::stepSetPoint(int direction)
{
    if (!setPointEditable())
        return;
    const int mode = currentMode();
    // Steps start from the mode's own set point, not from the active one. With step 0.5 and
    // maximum 30, going up from 30 gives 30.5, which is limited back to 30. A direction of 0
    // counts as up.
    const double next = values[static_cast<std::size_t>(mode)] + (direction < 0 ? -step : step);
    // Down: the maximum has the last word; up: the minimum.
    takeSetPoint(mode, limited(next, direction < 0));
}

void Widget_Block_Room_Controller::takeSetPointEntry(const QString& entry)
{
    const int mode = currentMode();
    if (mode == Mode_None || !modeValueChangeable(mode))
        return;
    bool isNumber = false;
    double typed = entry.toDouble(&isNumber);
    // The text forms of nan and infinity convert successfully, hence the second test. An unusable
    // entry becomes 0 and is then limited like any other: with a minimum of 5 and a maximum of 30,
    // 5 is written.
    if (!isNumber || !std::isfinite(typed))
        typed = 0.0;
    takeSetPoint(mode, limited(typed, true));
}

void Widget_Block_Room_Controller::chooseMode(int mode)
{
    // currentMode reads this value, so the icon and the set point actions follow the new mode
    // immediately. Whether the mode's key is offered is not checked here.
    values[Link_Mode] = mode;
    writeLink(Link_Mode, mode);
}

void Widget_Block_Room_Controller::toggleRelease(int slot)
{
    // The index is not checked, so the slot has to be one of the two releases. As a reference into
    // the array, it makes the writes below send the toggled value together with the unchanged
    // other one.
    double& release = values[static_cast<std::size_t>(slot)];
    release = release == 0.0 ? 1.0 : 0.0;
    writeLink(Link_Cooling_Release, values[Link_Cooling_Release]);
    writeLink(Link_Heating_Release, values[Link_Heating_Release]);
}

QString Widget_Block_Room_Controller::setPointText() const
{
    const double active = values[Link_Active_Set_Point];
    const int mode = currentMode();
    // A mode whose set point has no link would show a stored value that no telegram ever updates,
    // so only the active set point appears then. With the link set, a mode value of 21.5 and an
    // active one of 21 read "21.5° (21.0°)".
    if (mode != Mode_None && linkAddress(mode).isSet())
        return QStringLiteral("%1° (%2°)")
            .arg(values[static_cast<std::size_t>(mode)], 0, 'f', 1)
            .arg(active, 0, 'f', 1);
    return QStringLiteral("%1°").arg(active, 0, 'f', 1);
}

QString Widget_Block_Room_Controller::actualText() const
{
    return tr("Ist") + QStringLiteral(": %1°C").arg(values[Link_Room_Temperature], 0, 'f', 1);
}

QString Widget_Block_Room_Controller::activeSetPointText() const
{
    return QStringLiteral("%1°C").arg(values[Link_Active_Set_Point], 0, 'f', 1);
}

QPixmap* Widget_Block_Room_Controller::modePixmap(int mode) const
{
    // Mode_None has no icon and gives null, as does a mode whose picture could not be loaded.
    return mode >= Mode_Comfort && mode <= Mode_Frost ? m_modeIcons[static_cast<std::size_t>(mode - 1)] : nullptr;
}

void Widget_Block_Room_Controller::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    setupPainter(&painter, true);
    fillBackground(&painter, backgroundColor);
    drawPixmapInRect(&painter, modeIconRect, modePixmap(currentMode()), Qt::AlignCenter, true, 0);
    const QPen pen(fontColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    drawPixmapInRect(&painter, gearRect, m_gear, Qt::AlignRight | Qt::AlignVCenter, true, 0);

    painter.setFont(scaledFont(static_cast<float>(actualRow.height()), 60));
    drawTextFitting(&painter, actualTextRect, Qt::AlignCenter, actualText());
    painter.setFont(scaledFont(static_cast<float>(setPointArea.height()), 35));
    // The label and the value share one rectangle two rows high, one aligned to its top and the
    // other to its bottom.
    painter.drawText(setPointArea, Qt::AlignTop | Qt::AlignHCenter, tr("Soll"));
    painter.drawText(setPointArea, Qt::AlignBottom | Qt::AlignHCenter, activeSetPointText());

    drawCaptionAndFrame(&painter, textRect, topSeparator, bottomSeparator);
    // Qt allows only one active painter on a widget, so this one has to end before the base class
    // gets its turn to paint.
    painter.end();
    Widget_Base::paintEvent(event);
}
