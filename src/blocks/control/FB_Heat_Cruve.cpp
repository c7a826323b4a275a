/*
 * Describes the heating curve block to the editor: its ports, the limits of the flow temperature,
 * the room influence and the generated variables. The constructor creates ports and parameters,
 * which the other methods address by enumerator. The curve itself is not evaluated here.
 */
#include "FB_Heat_Cruve.h"

#include "BlockVariableGenerator.h"
#include "DB_Data_Type.h"
#include "ParameterEditors.h"

FB_Heat_Cruve::FB_Heat_Cruve(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Enable, QStringLiteral("FG"), tr("Freigabe"));
    addInput(In_Setpoint, QStringLiteral("RS"), tr("Sollwert*"));
    addInput(In_Room_Temperature, QStringLiteral("RT"), tr("Raumtemperatur"));
    addInput(In_Outside_Temperature, QStringLiteral("AT"), tr("Außentemperatur*"));
    addInput(In_Curve, QStringLiteral("HS"), tr("Heizkurve*"));
    addInput(In_Parallel_Shift, QStringLiteral("PV"), tr("Parallelverschiebung"));
    addOutput(Out_Flow_Setpoint, QStringLiteral("VS"), tr("Sollwert Vorlauf"));
    addParameter(Param_Flow_Minimum, tr("Vorlauf Minimum"), QStringLiteral("20"));
    addParameter(Param_Flow_Maximum, tr("Vorlauf Maximum"), QStringLiteral("40"));
    addParameter(Param_Room_Influence, tr("Raumfühlereinfluss"), QStringLiteral("0"));
    updateBlockGeometry();
}

void FB_Heat_Cruve::setupParameterEditors(FB_Studio_Properties* panel)
{
    ParameterEditors::spinBox(panel, Param_Flow_Minimum, 1);
    ParameterEditors::spinBox(panel, Param_Flow_Maximum, 1);
    // The influence is a percentage that may exceed 100, up to 500; the default 0 is the lower end
    // of the range.
    ParameterEditors::spinBox(panel, Param_Room_Influence, 0, 0, 500, QStringLiteral(" %"));
}

void FB_Heat_Cruve::generateVariables()
{
    using G = BlockVariableGenerator;
    // "Freigabe" is listed as unbound, so its entry names no port even though the block has
    // In_Enable. The port constant decides the binding, not the position: entry 2 goes to
    // In_Curve, which is input 4. The room and outside temperatures have no entry.
    static const BlockVariableTable table{
        4018, "Heiz+Kühlkurve", BlockVariableTable::Editors::First,
        {G::unbound(0, QT_TRANSLATE_NOOP("FB_Heat_Cruve", "Freigabe"), DataType_Switch),
         G::input(1, QT_TRANSLATE_NOOP("FB_Heat_Cruve", "Sollwert*"), DataType_Float64, In_Setpoint),
         G::input(2, QT_TRANSLATE_NOOP("FB_Heat_Cruve", "Heizkurve*"), DataType_Float64, In_Curve),
         G::input(3, QT_TRANSLATE_NOOP("FB_Heat_Cruve", "Parallelverschiebung"), DataType_Float64, In_Parallel_Shift),
         G::output(4, QT_TRANSLATE_NOOP("FB_Heat_Cruve", "Sollwert Vorlauf"), DataType_Float64, Out_Flow_Setpoint)}};
    G::generate(this, table);
}

bool FB_Heat_Cruve::canGenerateVariables()
{
    return true;
}
