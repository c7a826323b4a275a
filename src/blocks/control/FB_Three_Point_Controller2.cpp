/*
 * Declares the variant of the three-point controller that works from one setpoint and a hysteresis
 * instead of two setpoints. Outputs and parameters match those of FB_Three_Point_Controller1, and
 * ThreePointParameters supplies the parameters and their editors for both.
 */
#include "FB_Three_Point_Controller2.h"

#include "ThreePointParameters.h"

FB_Three_Point_Controller2::FB_Three_Point_Controller2(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Enable_Lower, QStringLiteral("FU"), tr("Freigabe SU"));
    addInput(In_Enable_Upper, QStringLiteral("FO"), tr("Freigabe SO"));
    addInput(In_Actual, QStringLiteral("IW"), tr("Istwert"));
    addInput(In_Setpoint, QStringLiteral("SW"), tr("Sollwert"));
    // An input here, not a parameter as in FB_Two_Point_Controller1, so its value arrives through
    // a port like the setpoint.
    addInput(In_Hysteresis, QStringLiteral("HY"), tr("Hysterese"));
    addOutput(Out_Lower, QStringLiteral("AU"), tr("Stellgröße Unten"));
    addOutput(Out_Upper, QStringLiteral("AO"), tr("Stellgröße Oben"));
    addOutput(Out_Temperature_Fault, QStringLiteral("ST"), tr("Störung Temperatur"));
    // Passes the same three labels as the other variant, but they are translated under this
    // class's name and need their own entries in the translation.
    ThreePointParameters::declare(this, tr("Regelzeit"), tr("Temperaturüberwachung Minimum"),
                                  tr("Temperaturüberwachung Maximum"));
    updateBlockGeometry();
}

void FB_Three_Point_Controller2::setupParameterEditors(FB_Studio_Properties* panel)
{
    ThreePointParameters::addEditors(panel);
}
