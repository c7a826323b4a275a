/*
 * Shows one project picture as its stored parameters describe it. The constructor declares the
 * parameters, applyParams copies them into plain fields and looks the picture up, and paintEvent
 * draws from those fields alone, so a changed parameter shows only after applyParams has run
 * again. The pixmap stays in the main window's cache and is only borrowed here.
 */
#include "Widget_Image_Static.h"

#include "ImageWidgetRules.h"
#include "Main_Window_Base.h"
#include "TextWidgetRules.h"
#include "Widget_Dev_Properties_Widget.h"
#include "Widget_Studio_Properties_Combo.h"

#include <QPainter>

Widget_Image_Static::Widget_Image_Static(Widget_Page* page, DB_Widget stored)
    : Widget_Base(page, std::move(stored))
{
    passMouseInOperatingMode(this);
    addBoolParam(Param_DrawBackground, tr("Hintergrund"), QStringLiteral("0"), QString());
    addIconParam(Param_Image, tr("Auswahl"), QString(), QString());
    addComboParam(Param_Scaling, tr("Skalierung"), QStringLiteral("1"), QString());
    addTextParam(Param_Text, tr("Text"), QString(), QString());
    addColorParam(Param_Background, tr("Hintergrund"), themeColorName(QString(), 0), QString());
    addColorParam(Param_Font, tr("Schrift"), themeColorName(QString(), 2), QString());
    addFrameParam(Param_Frame, tr("Rahmen"), defaultTextFrame(), QString());
}

void Widget_Image_Static::applyParams()
{
    Widget_Base::applyParams();
    backgroundColor = paramColor(Param_Background);
    drawBackground = paramInt(Param_DrawBackground);
    scaling = paramInt(Param_Scaling);
    frame = paramFrame3D(Param_Frame);
    // Asked anew every time: an image imported after its name was chosen shows now.
    Main_Window_Base* window = currentMainWindow();
    // Without a main window there is no image cache to ask, so the widget has no picture. The
    // pointer is borrowed: reapplyPageSettings calls applyParams on each widget when the project's
    // images change, which renews it.
    image = window ? window->projectPixmap(paramString(Param_Image)) : nullptr;
    update();
}

void Widget_Image_Static::buildPropertyPanel(Widget_Dev_Properties_Widget* panel)
{
    panel->clearParamGroups(this);
    const int display = panel->addParamGroup(tr("Anzeige"), true);
    panel->createParamEditor(Param_Background, display);
    panel->createParamEditor(Param_DrawBackground, display);
    const int border = panel->addParamGroup(tr("Rahmen"), false);
    panel->createParamEditor(Param_Frame, border);
    const int picture = panel->addParamGroup(tr("Grafik"), true);
    panel->createParamEditor(Param_Image, picture);
    fillScalingCombo(panel->createComboEditor(Param_Scaling, picture), tr("Wie Bedienelement"), tr("Proportional"));
    panel->finishParamGroups();
}

QStringList Widget_Image_Static::imageList()
{
    // Takes the name from the parameter and not from the loaded pixmap, so a chosen image is
    // reported even while image is null.
    return {paramString(Param_Image)};
}

void Widget_Image_Static::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Any non-zero scaling counts as proportional, not only 1.
    paintImageFace(*this, painter, {&backgroundColor, drawBackground != 0, image, scaling != 0, &frame, false});
    painter.end();
    Widget_Base::paintEvent(event);
}
