/*
 * Shows one of two project images depending on whether a linked value is zero. The constructor
 * declares the link slot and the parameters, applyParams() copies the parameters into fields, and
 * onLinkValueChanged() keeps the on/off state. paintEvent() combines both, so it neither parses
 * parameters nor looks up images.
 */
#include "Widget_Image_On_Off.h"

#include "ImageWidgetRules.h"
#include "Main_Window_Base.h"
#include "TextWidgetRules.h"
#include "Widget_Dev_Properties_Widget.h"
#include "Widget_Studio_Properties_Combo.h"

#include <QPainter>

Widget_Image_On_Off::Widget_Image_On_Off(Widget_Page* page, DB_Widget stored)
    : Widget_Base(page, std::move(stored))
{
    passMouseInOperatingMode(this);
    addLinkSlot(Link_Value, tr("Istwert"));
    addTextParam(Param_TextOff, tr("Text bei aus"), QString(), QString());
    addColorParam(Param_Background, tr("Hintergrund"), themeColorName(QString(), 0), QString());
    addColorParam(Param_Font, tr("Schrift"), themeColorName(QString(), 2), QString());
    addIconParam(Param_ImageOff, tr("Auswahl Grafik bei 0"), QString(), QString());
    addIconParam(Param_ImageOn, tr("Auswahl Grafik bei 1"), QString(), QString());
    addComboParam(Param_Scaling, tr("Skalierung"), QStringLiteral("1"), QString());
    addTextParam(Param_TextOn, tr("Text bei ein"), QString(), QString());
    addBoolParam(Param_DrawBackground, tr("Hintergrund zeichnen"), QStringLiteral("0"), QString());
    addFrameParam(Param_Frame, tr("Rahmen"), defaultTextFrame(), QString());
}

// The base applies its part first, then this widget's fields are refreshed and a repaint is
// requested. Without a main window both images become null.
void Widget_Image_On_Off::applyParams()
{
    Widget_Base::applyParams();
    backgroundColor = paramColor(Param_Background);
    drawBackground = paramInt(Param_DrawBackground);
    scaling = paramInt(Param_Scaling);
    frame = paramFrame3D(Param_Frame);
    // Asked anew every time: an image imported after its name was chosen shows now.
    Main_Window_Base* window = currentMainWindow();
    imageOff = window ? window->projectPixmap(paramString(Param_ImageOff)) : nullptr;
    imageOn = window ? window->projectPixmap(paramString(Param_ImageOn)) : nullptr;
    update();
}

// Groups are cleared first and finished last. Each editor goes into the group whose number
// addParamGroup() returned, so a group must be added before its editors.
void Widget_Image_On_Off::buildPropertyPanel(Widget_Dev_Properties_Widget* panel)
{
    panel->clearParamGroups(this);
    const int display = panel->addParamGroup(tr("Anzeige"), true);
    panel->createParamEditor(Param_Background, display);
    panel->createParamEditor(Param_DrawBackground, display);
    const int border = panel->addParamGroup(tr("Rahmen"), false);
    panel->createParamEditor(Param_Frame, border);
    const int picture = panel->addParamGroup(tr("Grafik"), true);
    panel->createParamEditor(Param_ImageOff, picture);
    panel->createParamEditor(Param_ImageOn, picture);
    fillScalingCombo(panel->createComboEditor(Param_Scaling, picture), tr("Wie Bedienelement"), tr("Proportional"));
    panel->finishParamGroups();
}

void Widget_Image_On_Off::onLinkValueChanged(int, double value)
{
    // Only exactly 0 is off; a value that is not a number counts as on.
    state = value != 0.0;
}

void Widget_Image_On_Off::takeLinkValues()
{
    // Reset before the base call, since doing it afterwards would overwrite a value delivered
    // during that call. When none arrives, the widget shows its off image.
    state = false;
    Widget_Base::takeLinkValues();
}

QStringList Widget_Image_On_Off::imageList()
{
    // Both names are returned whatever the current state, unfiltered, so an entry can be empty or
    // equal to the other.
    return {paramString(Param_ImageOff), paramString(Param_ImageOn)};
}

void Widget_Image_On_Off::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The number settings become flags here: everything except 0 means yes. The colour and the
    // frame are passed by address and belong to this widget.
    paintImageFace(*this, painter,
                   {&backgroundColor, drawBackground != 0, state ? imageOn : imageOff, scaling != 0, &frame, true});
    // Ended before the base paints, because Qt allows only one active painter on a widget at a
    // time.
    painter.end();
    Widget_Base::paintEvent(event);
}
