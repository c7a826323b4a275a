/*
 * Declares the variant of the three-point controller that takes a separate setpoint for each of
 * its two outputs. The parameters and their editors come from ThreePointParameters, so a change
 * there reaches this block too.
 */
#include "FB_Three_Point_Controller1.h"

#include "ThreePointParameters.h"

FB_Three_Point_Controller1::FB_Three_Point_Controller1(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Enable_Lower, QStringLiteral("FU"), tr("Freigabe SU"));
    addInput(In_Enable_Upper, QStringLiteral("FO"), tr("Freigabe SO"));
    addInput(In_Actual, QStringLiteral("IW"), tr("Istwert"));
    addInput(In_Setpoint_Lower, QStringLiteral("SU"), tr("Sollwert U"));
    addInput(In_Setpoint_Upper, QStringLiteral("SO"), tr("Sollwert O"));
    addOutput(Out_Lower, QStringLiteral("AU"), tr("Stellgröße U"));
    addOutput(Out_Upper, QStringLiteral("AO"), tr("Stellgröße O"));
    addOutput(Out_Temperature_Fault, QStringLiteral("ST"), tr("Störung Temperatur"));
    // The labels are translated here and passed in, because tr() looks texts up under the class it
    // is called in.
    ThreePointParameters::declare(this, tr("Regelzeit"), tr("Temperaturüberwachung Minimum"),
                                  tr("Temperaturüberwachung Maximum"));
    updateBlockGeometry();
}

void FB_Three_Point_Controller1::setupParameterEditors(FB_Studio_Properties* panel)
{
    // Relies on the parameters declared in the constructor; the two calls belong together.
    ThreePointParameters::addEditors(panel);
}
