/*
 * Drives a two-state button whose press and click handlers write the on or off value according to
 * the button type. Two pieces of state are kept apart: onState selects the text, colours and
 * graphic that are painted, while currentValue decides what the next toggle writes. Incoming link
 * values update the look, and also the toggle value as long as no feedback link is set. Parameters
 * are read into members by applyParams(), and the handlers and the painting work from those
 * members.
 */
#include "Widget_Common_Button_Universal.h"

#include "ButtonWidgetRules.h"
#include "Main_Window_Base.h"
#include "WidgetDrawing.h"
#include "Widget_Dev_Properties_Widget.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPainter>
#include <QPen>
#include <QPixmap>

#include <algorithm>
#include <limits>

namespace {

// Below this zoom the graphic's margins would meet in the middle.
constexpr int SmallestGraphicZoom = 50;

// Gives null when there is no main window or no name; paintEvent() then leaves the graphic out.
QPixmap* projectGraphic(const QString& name)
{
    Main_Window_Base* window = currentMainWindow();
    return window && !name.isEmpty() ? window->projectPixmap(name) : nullptr;
}

} // namespace

// Registers the parameters and the switch link only. No slot is added here for Link_Feedback, and
// the members keep their initial values until applyParams() runs.
Widget_Common_Button_Universal::Widget_Common_Button_Universal(Widget_Page* page, DB_Widget stored)
    : Widget_Base(page, std::move(stored))
{
    addColorParam(Param_FontOff, tr("Schrift bei aus"), themeColorName(QString(), 2), QString());
    addColorParam(Param_FontOn, tr("Schrift bei ein"), themeColorName(QString(), 2), QString());
    // The default texts are shown through the translation, as any typed text.
    addTextParam(Param_TextOff, tr("Text bei aus"), QString::fromUtf8(QT_TR_NOOP("Aus")), QString());
    addTextParam(Param_TextOn, tr("Text bei ein"), QString::fromUtf8(QT_TR_NOOP("Ein")), QString());
    addColorParam(Param_BackgroundOff, tr("Hintergrund bei aus"), themeColorName(QString(), 0), QString());
    addColorParam(Param_BackgroundOn, tr("Hintergrund bei ein"), QStringLiteral("00FF00"), QString());
    addNumberParam(Param_ValueOff, tr("Wert für aus"), QStringLiteral("0"), QString());
    addNumberParam(Param_ValueOn, tr("Wert für ein"), QStringLiteral("1"), QString());
    addIconParam(Param_ImageOff, tr("Grafik bei aus"), QString(), QString());
    addIconParam(Param_ImageOn, tr("Grafik bei ein"), QString(), QString());
    addComboParam(Param_ImageAlignment, tr("Ausrichtung"), QStringLiteral("0"), QString());
    addFrameParam(Param_Frame, tr("Rahmen"), defaultButtonFrame(1, true, 1), QString());
    addComboParam(Param_Type, tr("Typ"), QStringLiteral("0"), QString());
    addNumberParam(Param_Zoom, tr("Zoom"), QStringLiteral("100"), QString());
    addLinkSlot(Link_Switch, tr("Schalter"));
}

// Refreshes the members from the parameters. The two values must be read before currentValue is
// set, as it may take over the new valueOff.
void Widget_Common_Button_Universal::applyParams()
{
    Widget_Base::applyParams();
    frameStyle = paramFrame3D(Param_Frame);
    graphicOff = projectGraphic(paramString(Param_ImageOff));
    graphicOn = projectGraphic(paramString(Param_ImageOn));
    fontColorOff = paramColor(Param_FontOff);
    fontColorOn = paramColor(Param_FontOn);
    backgroundOff = paramColor(Param_BackgroundOff);
    backgroundOn = paramColor(Param_BackgroundOn);
    valueOff = paramDouble(Param_ValueOff);
    valueOn = paramDouble(Param_ValueOn);
    // Until the variable reports or the button writes, it is taken to be off,
    // as the button looks.
    if (!valueKnown)
        currentValue = valueOff;
    buttonType = paramInt(Param_Type);
    graphicZoom = paramInt(Param_Zoom);
    graphicAlignment = paramInt(Param_ImageAlignment);
    textOff = shownParamText(staticMetaObject.className(), paramText(Param_TextOff));
    textOn = shownParamText(staticMetaObject.className(), paramText(Param_TextOn));
    update();
}

void Widget_Common_Button_Universal::buildPropertyPanel(Widget_Dev_Properties_Widget* panel)
{
    panel->clearParamGroups(this);
    const int display = panel->addParamGroup(tr("Anzeige"), true);
    for (int index : {int{Param_TextOff}, int{Param_TextOn}, int{Param_BackgroundOff}, int{Param_BackgroundOn},
                      int{Param_FontOff}, int{Param_FontOn}})
        panel->createParamEditor(index, display);

    const int function = panel->addParamGroup(tr("Funktion"), true);
    if (QComboBox* type = panel->createComboEditor(Param_Type, function)) {
        // The item position is stored as the type, so the order must follow ButtonType.
        type->addItems({tr("Umschalten"), tr("Taster"), tr("Wert ein")});
        type->setCurrentIndex(buttonType);
    }
    for (int index : {int{Param_ValueOff}, int{Param_ValueOn}}) {
        if (QDoubleSpinBox* value = panel->createValueEditor(index, function)) {
            // A plain QDoubleSpinBox covers only 0 to 99.99 and clamps what lies outside, so
            // negative or large values need the wider range.
            value->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
            value->setDecimals(2);
        }
    }

    const int graphic = panel->addParamGroup(tr("Grafik"), true);
    panel->createParamEditor(Param_ImageOff, graphic);
    panel->createParamEditor(Param_ImageOn, graphic);
    if (QComboBox* alignment = panel->createComboEditor(Param_ImageAlignment, graphic)) {
        alignment->addItems({tr("Links"), tr("Zentriert"), tr("Rechts")});
        alignment->setCurrentIndex(graphicAlignment);
    }
    if (QDoubleSpinBox* zoom = panel->createValueEditor(Param_Zoom, graphic)) {
        zoom->setDecimals(0);
        zoom->setRange(0, 100);
        zoom->setSuffix(QStringLiteral(" %"));
    }

    const int border = panel->addParamGroup(tr("Rahmen"), false);
    panel->createParamEditor(Param_Frame, border);
    panel->finishParamGroups();
}

// Takes values of the switch and the feedback link, and ignores other slots. The look follows
// either of them.
void Widget_Common_Button_Universal::onLinkValueChanged(int slot, double value)
{
    if (slot != Link_Switch && slot != Link_Feedback)
        return;
    // A second link (only in records written elsewhere) takes over the
    // feedback: the toggle then follows the button's own writes alone.
    if (slot == Link_Switch && !linkAddress(Link_Feedback).isSet()) {
        currentValue = value;
        valueKnown = true;
    }
    // The comparison is exact: with an on value of 1, a reported 5 shows the off look. The
    // value-on type never stays on, because its on look belongs to the press alone.
    if (buttonType == Type_Toggle || buttonType == Type_Momentary)
        onState = value == valueOn;
    else if (buttonType == Type_ValueOn)
        onState = false;
}

// Falls back to off first and calls the base class afterwards, so the reset cannot overwrite
// anything that call sets.
void Widget_Common_Button_Universal::takeLinkValues()
{
    valueKnown = false;
    currentValue = valueOff;
    onState = false;
    Widget_Base::takeLinkValues();
}

// Shows the on look as soon as the button is pressed. Only the momentary type writes here; the
// other two write in onClick().
void Widget_Common_Button_Universal::onPress(QPoint)
{
    if (!inOperatingMode())
        return;
    switch (buttonType) {
    case Type_Toggle:
    // For these types the on look is just the sign of the press; a toggle going to off also shows
    // it until onClick() sets the final state.
    case Type_ValueOn:
        onState = true;
        break;
    case Type_Momentary:
        onState = true;
        write(valueOn);
        break;
    default:
        break;
    }
    update();
}

// Completes what onPress() began: the toggle picks its new value, the momentary type writes the
// off value, and the value-on type writes the on value and drops the on look.
void Widget_Common_Button_Universal::onClick(QPoint)
{
    if (!inOperatingMode())
        return;
    switch (buttonType) {
    case Type_Toggle:
        // Anything other than the off value counts as on. With values 0 and 1 and a variable at 5,
        // the click writes 0, and the next click writes 1.
        if (currentValue != valueOff) {
            write(valueOff);
            onState = false;
            // Remembered at once, so a second click toggles back even if the variable has not
            // reported in between. The state is set after the write and therefore has the last
            // word.
            currentValue = valueOff;
        } else {
            write(valueOn);
            onState = true;
            currentValue = valueOn;
        }
        // From now on applyParams() no longer resets currentValue to the off value.
        valueKnown = true;
        break;
    case Type_Momentary:
        onState = false;
        write(valueOff);
        break;
    case Type_ValueOn:
        onState = false;
        write(valueOn);
        break;
    default:
        break;
    }
    update();
}

// Leaves out empty names but lists a name twice when both states use the same graphic.
QStringList Widget_Common_Button_Universal::imageList()
{
    QStringList names;
    for (int index : {int{Param_ImageOff}, int{Param_ImageOn}}) {
        const QString name = paramString(index);
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

void Widget_Common_Button_Universal::write(double value)
{
    // The look changes whether or not a variable takes the value.
    writeLink(Link_Switch, value);
}

// onState alone selects the fill, text, font colour and graphic. The label is drawn over the frame
// and the graphic over the label, so a graphic can cover the text.
void Widget_Common_Button_Universal::paintEvent(QPaintEvent* event)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    setupPainter(&painter, true);

    painter.setPen(Qt::NoPen);
    painter.setBrush(onState ? backgroundOn : backgroundOff);
    painter.drawRect(0, 0, w, h);
    drawFrame3D(&painter, 0, 0, w, h, frameStyle);

    painter.setFont(scaledFont(static_cast<float>(h), 60));
    // A button of 120 by 40 gets a margin of 4, which leaves 112 by 32 for the label.
    const double margin = 0.1 * std::min(w, h);
    painter.setOpacity(1.0);
    painter.setPen(QPen(onState ? fontColorOn : fontColorOff, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    drawText(&painter, onState ? textOn : textOff, margin, margin, w - 2 * margin, h - 2 * margin);

    QPixmap* graphic = onState ? graphicOn : graphicOff;
    // The zoom is turned into the share to take away: 70 passes 30. At the smallest accepted zoom
    // of 50 it passes 50, and below that no graphic is drawn, although the editor allows values
    // down to 0.
    if (graphic && graphicZoom >= SmallestGraphicZoom)
        drawPixmapInRect(&painter, QRect(0, 0, w, h), graphic, graphicAlignmentFlags(graphicAlignment),
                         true, static_cast<float>(100 - graphicZoom));
    // The painter must be closed before the base class paints, as Qt does not allow two active
    // painters on one widget.
    painter.end();
    Widget_Base::paintEvent(event);
}
