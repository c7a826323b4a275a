/*
 * Draws a label beside a slide switch and keeps the switch in step with one linked variable.
 * Parameters are declared in the constructor and copied into members by applyParams(), which also
 * lays out the two areas that painting uses. Values arriving on the link set the switch state,
 * while a click only writes to the link and leaves that state alone.
 */
#include "Widget_Block_Button_FS.h"

#include "ButtonWidgetRules.h"
#include "Main_Window_Base.h"
#include "WidgetDrawing.h"
#include "WidgetGeometry.h"
#include "Widget_Dev_Properties_Widget.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

Widget_Block_Button_FS::Widget_Block_Button_FS(Widget_Page* page, DB_Widget stored)
    : Widget_Base(page, std::move(stored))
{
    addColorParam(Param_Font, tr("Schrift"), themeColorName(QString(), 2), QString());
    addFrameParam(Param_Frame, tr("Rahmen"), defaultButtonFrame(1, false, 1), QString());
    addLinkSlot(Link_Switch, tr("Schalter"));
    // QT_TR_NOOP only marks the word for translation, so the default is stored untranslated;
    // applyParams() passes the stored text through shownParamText().
    addTextParam(Param_Text, tr("Text"), QString::fromUtf8(QT_TR_NOOP("Button")), QString());
    addColorParam(Param_Background, tr("Hintergrund"), themeColorName(QString(), 0), QString());
}

void Widget_Block_Button_FS::applyParams()
{
    Widget_Base::applyParams();
    text = shownParamText(staticMetaObject.className(), paramText(Param_Text));
    backgroundColor = paramColor(Param_Background);
    fontColor = paramColor(Param_Font);
    onColor = QColor(0x00, 0x55, 0xff);
    frame = paramFrame3D(Param_Frame);
    // Lays out the areas for the present size, so they do not depend on a resize event coming
    // first.
    resized(width(), height());
    update();
}

void Widget_Block_Button_FS::resized(int width, int height)
{
    Widget_Base::resized(width, height);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // The switch gets a square as high as the widget, or a fifth of the width if that is more. At
    // 200 x 50 the area is 50 wide and the margin 10: the label starts at x 10 and is 140 wide,
    // the switch square has 30 x 30 at (160, 10).
    const float switchArea = std::max(h, 0.2f * w);
    const float margin = 0.2f * std::min(w, h);
    labelRect = QRectF(margin, 0, w - switchArea - margin, h);
    switchRect = centeredSquare(w - switchArea + margin, margin, switchArea - 2 * margin, h - 2 * margin, 0);
}

void Widget_Block_Button_FS::buildPropertyPanel(Widget_Dev_Properties_Widget* panel)
{
    panel->clearParamGroups(this);
    const int display = panel->addParamGroup(tr("Anzeige"), true);
    for (int index : {int{Param_Text}, int{Param_Background}, int{Param_Font}})
        panel->createParamEditor(index, display);
    const int border = panel->addParamGroup(tr("Rahmen"), false);
    panel->createParamEditor(Param_Frame, border);
    panel->finishParamGroups();
}

// The slot number is ignored because this class declares a single link slot.
void Widget_Block_Button_FS::onLinkValueChanged(int, double value)
{
    switchOn = value != 0.0;
}

void Widget_Block_Button_FS::takeLinkValues()
{
    // Cleared before the base class runs, because within this class only onLinkValueChanged() sets
    // it again.
    switchOn = false;
    Widget_Base::takeLinkValues();
}

void Widget_Block_Button_FS::onClick(QPoint)
{
    if (!inOperatingMode())
        return;
    // The variable keeps the written value, so a second click before the
    // controller's answer writes the opposite again. Without a variable the
    // write does nothing.
    writeLink(Link_Switch, linkValue(Link_Switch) == 0.0 ? 1.0 : 0.0);
}

void Widget_Block_Button_FS::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    setupPainter(&painter, true);
    painter.setFont(scaledFont(static_cast<float>(height()), 60));
    painter.setPen(Qt::NoPen);
    painter.setBrush(backgroundColor);
    painter.drawRect(rect());
    // Only the background keeps the opacity set up above; label, switch and frame are drawn
    // opaque.
    painter.setOpacity(1.0);
    painter.setPen(QPen(fontColor, 1));
    drawText(&painter, text, labelRect.x(), labelRect.y(), labelRect.width(), labelRect.height());
    drawSwitch(&painter, switchRect.x(), switchRect.y(), switchRect.width(), switchRect.height(), switchOn, onColor,
               fontColor);
    drawFrame3D(&painter, 0, 0, width(), height(), frame);
    // Qt allows one active painter on a widget, so this one ends before the base class paints.
    painter.end();
    Widget_Base::paintEvent(event);
}
