/*
 * Describes the mixing valve to the editor, from its control ports and pump output to the PWM
 * parameters. The constructor adds the parameters under their enumerators, the editors cover the
 * named ones, and the variable table exposes part of the ports. The control loop is not computed
 * here.
 */
#include "FB_Mixer_Basic.h"

#include "BlockVariableGenerator.h"
#include "DB_Data_Type.h"
#include "ParameterEditors.h"

FB_Mixer_Basic::FB_Mixer_Basic(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Enable, QStringLiteral("FG"), tr("Freigabe"));
    addInput(In_Setpoint, QStringLiteral("SW"), tr("Sollwert*"));
    addInput(In_Actual, QStringLiteral("IW"), tr("Istwert*"));
    addInput(In_Cooling, QStringLiteral("KE"), tr("Kühlen"));
    addOutput(Out_Open, QStringLiteral("AU"), tr("Auf"));
    addOutput(Out_Close, QStringLiteral("ZU"), tr("Zu"));
    addOutput(Out_Percent, QStringLiteral("PR"), tr("Prozent"));
    addOutput(Out_Pump, QStringLiteral("PU"), tr("Pumpe"));
    addOutput(Out_Status, QStringLiteral("ST"), tr("Status"));
    addOutput(Out_Control, QStringLiteral("IY"), tr("Stellgröße"));
    addOutput(Out_PWM, QStringLiteral("IP"), tr("PWM"));
    addParameter(Param_Run_Time, tr("Laufzeit"), QStringLiteral("120"));
    addParameter(Param_Gain, tr("Verstärkung P"), QStringLiteral("100.0"));
    // The two reserved parameters have empty names but hold their numbers, 2 and 3. Removing their
    // enumerators would move Param_PWM_Time from 4 to 2 and shift those after it.
    addParameter(Param_Reserved1, QString(), QStringLiteral("0"));
    addParameter(Param_Reserved2, QString(), QStringLiteral("0"));
    addParameter(Param_PWM_Time, tr("PWM Zeit"), QStringLiteral("10"));
    addParameter(Param_PWM_Min_Pause, tr("PWM Min. Pause"), QStringLiteral("0"));
    addParameter(Param_PWM_Max_Pulse, tr("PWM Max. Puls"), QStringLiteral("0"));
    addParameter(Param_Hysteresis, tr("Hysterese"), QStringLiteral("1"));
    updateBlockGeometry();
}

void FB_Mixer_Basic::setupParameterEditors(FB_Studio_Properties* panel)
{
    // One suffix serves the four time editors, which take whole seconds.
    const QString seconds = QStringLiteral(" s");
    ParameterEditors::spinBox(panel, Param_Run_Time, 0, seconds);
    // The gain gets three decimals, so it can be tuned far more finely than its default "100.0"
    // suggests.
    ParameterEditors::spinBox(panel, Param_Gain, 3);
    ParameterEditors::spinBox(panel, Param_PWM_Time, 0, seconds);
    ParameterEditors::spinBox(panel, Param_PWM_Min_Pause, 0, seconds);
    ParameterEditors::spinBox(panel, Param_PWM_Max_Pulse, 0, seconds);
    ParameterEditors::spinBox(panel, Param_Hysteresis, 1, QStringLiteral(" °"));
}

void FB_Mixer_Basic::generateVariables()
{
    using G = BlockVariableGenerator;
    // All four inputs get a variable, but of the seven outputs just Out_Status does. Open, close,
    // percent, pump, control value and PWM are left to the wiring. An entry's number happens to
    // equal its port id here; the binding still comes from the last argument.
    static const BlockVariableTable table{
        4006, "Mischer", BlockVariableTable::Editors::None,
        {G::input(0, QT_TRANSLATE_NOOP("FB_Mixer_Basic", "Freigabe"), DataType_Switch, In_Enable),
         G::input(1, QT_TRANSLATE_NOOP("FB_Mixer_Basic", "Sollwert*"), DataType_Float64, In_Setpoint),
         G::input(2, QT_TRANSLATE_NOOP("FB_Mixer_Basic", "Istwert*"), DataType_Float64, In_Actual),
         G::input(3, QT_TRANSLATE_NOOP("FB_Mixer_Basic", "Kühlen"), DataType_Switch, In_Cooling),
         G::output(4, QT_TRANSLATE_NOOP("FB_Mixer_Basic", "Info Status"), DataType_Counter32, Out_Status)}};
    G::generate(this, table);
}

// Holds for every mixer, whatever its parameters, as the table is fixed.
bool FB_Mixer_Basic::canGenerateVariables()
{
    return true;
}
