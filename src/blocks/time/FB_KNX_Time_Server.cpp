/*
 * Declares the time server's eight outputs and its cycle parameter, and describes in a table the
 * variables that can be generated for those outputs. generateVariables() passes this block and the
 * table to BlockVariableGenerator, which does the work.
 */
#include "FB_KNX_Time_Server.h"

#include "BlockVariableGenerator.h"
#include "DB_Data_Type.h"
#include "TimerPorts.h"

FB_KNX_Time_Server::FB_KNX_Time_Server(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addOutput(Out_Time, QStringLiteral("ZT"), tr("Zeit"));
    addOutput(Out_Date, QStringLiteral("DT"), tr("Datum"));
    addOutput(Out_Hour, QStringLiteral("ZS"), tr("Stunde"));
    addOutput(Out_Minute, QStringLiteral("ZM"), tr("Minute"));
    // The enum value, not the short name, tells this output from the hour, which is also "ZS".
    addOutput(Out_Second, QStringLiteral("ZS"), tr("Sekunde"));
    addOutput(Out_Day, QStringLiteral("DT"), tr("Tag"));
    addOutput(Out_Month, QStringLiteral("DM"), tr("Monat"));
    addOutput(Out_Year, QStringLiteral("DJ"), tr("Jahr"));
    addParameter(Param_Cycle, tr("Zyklisch aktualisieren"), QStringLiteral("60"));
    updateBlockGeometry();
}

void FB_KNX_Time_Server::setupParameterEditors(FB_Studio_Properties* panel)
{
    TimerPorts::addSecondsEditor(panel, Param_Cycle);
}

void FB_KNX_Time_Server::generateVariables()
{
    using G = BlockVariableGenerator;
    // Built once, at the first call, and shared by every block of this type, so it must hold
    // nothing that belongs to a single block. The entry numbers 0 to 7 equal the output enum
    // values; entry 4, the second, is listed as unbound and names no output.
    static const BlockVariableTable table{
        4041, "Zeitserver", BlockVariableTable::Editors::None,
        {G::output(0, "Zeit", DataType_Time, Out_Time, false),
         G::output(1, "Datum", DataType_Date, Out_Date, false),
         G::output(2, "Stunde", DataType_Counter8, Out_Hour, false),
         G::output(3, "Minute", DataType_Counter8, Out_Minute, false),
         G::unbound(4, "Sekunde", DataType_Counter8, false),
         G::output(5, "Tag", DataType_Counter8, Out_Day, false),
         G::output(6, "Monat", DataType_Counter8, Out_Month, false),
         G::output(7, "Jahr", DataType_Counter32, Out_Year, false)}};
    G::generate(this, table);
}

bool FB_KNX_Time_Server::canGenerateVariables()
{
    return true;
}
