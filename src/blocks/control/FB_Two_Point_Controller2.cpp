/*
 * Declares the two-point controller with separate setpoints for on and off. The distance between
 * these two inputs takes the place of a hysteresis, so the period is the only parameter.
 */
#include "FB_Two_Point_Controller2.h"

#include "ParameterEditors.h"

FB_Two_Point_Controller2::FB_Two_Point_Controller2(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Enable, QStringLiteral("FG"), tr("Freigabe"));
    addInput(In_Actual, QStringLiteral("IW"), tr("Istwert*"));
    addInput(In_Setpoint_On, QStringLiteral("SE"), tr("Sollwert ein*"));
    addInput(In_Setpoint_Off, QStringLiteral("SA"), tr("Sollwert aus*"));
    addOutput(Out_Control, QStringLiteral("A1"), tr("Stellgröße"));
    addParameter(Param_Period, tr("Regelzeit"), QStringLiteral("0"));
    updateBlockGeometry();
}

void FB_Two_Point_Controller2::setupParameterEditors(FB_Studio_Properties* panel)
{
    ParameterEditors::spinBox(panel, Param_Period, 0, QStringLiteral(" s"));
}
