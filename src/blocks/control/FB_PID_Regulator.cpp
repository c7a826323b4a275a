/*
 * Declares the ports of the PID controller and its parameters with their defaults, and gives each
 * parameter an editor. Only the block's description is here; no control value is computed.
 */
#include "FB_PID_Regulator.h"

#include "FB_Studio_Properties.h"
#include "ParameterEditors.h"

FB_PID_Regulator::FB_PID_Regulator(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Enable, QStringLiteral("FG"), tr("Freigabe"));
    addInput(In_Actual, QStringLiteral("IW"), tr("Istwert"));
    addInput(In_Setpoint, QStringLiteral("SW"), tr("Sollwert"));
    addOutput(Out_Control, QStringLiteral("A1"), tr("Stellgröße"));
    addOutput(Out_Percent, QStringLiteral("PR"), tr("Prozent"));
    addOutput(Out_PWM, QStringLiteral("PW"), tr("PWM"));
    addParameter(Param_Period, tr("Regelzeit"), QStringLiteral("10"));
    addParameter(Param_Gain, tr("Verstärkung P"), QStringLiteral("10"));
    addParameter(Param_Reset_Time, tr("Nachstellzeit I"), QStringLiteral("1"));
    addParameter(Param_Derivative, tr("Differential D"), QStringLiteral("0"));
    // The default bounds lie evenly around zero, so the control output may go negative unless the
    // minimum is raised.
    addParameter(Param_Control_Minimum, tr("Stellgröße Min."), QStringLiteral("-255"));
    addParameter(Param_Control_Maximum, tr("Stellgröße Max."), QStringLiteral("255"));
    addParameter(Param_PWM_Time, tr("PWM Zeit"), QStringLiteral("10"));
    // The 0 stands for the first entry of the list in setupParameterEditors, the absolute output.
    // Since a number is kept and not the text, a translation of that list must keep the order of
    // its entries and the ";" between them.
    addParameter(Param_Percent_Output, tr("Prozentausgang"), QStringLiteral("0"));
    updateBlockGeometry();
}

void FB_PID_Regulator::setupParameterEditors(FB_Studio_Properties* panel)
{
    ParameterEditors::spinBox(panel, Param_Period, 0, QStringLiteral(" s"));
    ParameterEditors::spinBox(panel, Param_Gain, 4);
    ParameterEditors::spinBox(panel, Param_Reset_Time, 4, QStringLiteral(" s"));
    // These four share one format: four decimals and no unit after the number.
    for (int parameter : {Param_Derivative, Param_Control_Minimum, Param_Control_Maximum, Param_PWM_Time})
        ParameterEditors::spinBox(panel, parameter, 4);
    //: The entries of one list, separated by ";".
    panel->addComboBoxEditorFromList(Param_Percent_Output, tr("Absolut;Inkementell"));
}
