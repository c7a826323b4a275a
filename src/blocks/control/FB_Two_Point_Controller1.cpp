/*
 * Declares the two-point controller with a single setpoint: three inputs, one output, and
 * parameters for the period and the hysteresis, each with its editor.
 */
#include "FB_Two_Point_Controller1.h"

#include "FB_Studio_Properties.h"
#include "ParameterEditors.h"

#include <QStringList>

FB_Two_Point_Controller1::FB_Two_Point_Controller1(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Enable, QStringLiteral("FG"), tr("Freigabe"));
    addInput(In_Actual, QStringLiteral("IW"), tr("Istwert*"));
    addInput(In_Setpoint, QStringLiteral("SW"), tr("Sollwert*"));
    addOutput(Out_Control, QStringLiteral("A1"), tr("Stellgröße"));
    addParameter(Param_Period, tr("Regelzeit"), QStringLiteral("0"));
    addParameter(Param_Hysteresis, tr("Hysterese"), QStringLiteral("0.5"));
    // The 0 is the first entry of the combo box below, a hysteresis on both sides; 1 is below
    // only, 2 above only. The entries there must keep this order.
    addParameter(Param_Hysteresis_Type, tr("Hysterese Typ"), QStringLiteral("0"));
    updateBlockGeometry();
}

void FB_Two_Point_Controller1::setupParameterEditors(FB_Studio_Properties* panel)
{
    ParameterEditors::spinBox(panel, Param_Period, 0, QStringLiteral(" s"));
    // Uses the panel's own spin box with its default format, while the period is set to whole
    // seconds.
    panel->addSpinBoxEditor(Param_Hysteresis);
    ParameterEditors::comboBox(panel, Param_Hysteresis_Type, {tr("Plus/Minus"), tr("Nur minus"), tr("Nur plus")});
}
