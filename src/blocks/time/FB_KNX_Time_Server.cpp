#include "FB_KNX_Time_Server.h"

#include "StandInCalls.h"
#include "TimerPorts.h"

FB_KNX_Time_Server::FB_KNX_Time_Server(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addOutput(Out_Time, QStringLiteral("ZT"), tr("Zeit"));
    addOutput(Out_Date, QStringLiteral("DT"), tr("Datum"));
    addOutput(Out_Hour, QStringLiteral("ZS"), tr("Stunde"));
    addOutput(Out_Minute, QStringLiteral("ZM"), tr("Minute"));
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

QString FB_KNX_Time_Server::helpFile()
{
    return QStringLiteral("knx-zeit-server.html");
}

void FB_KNX_Time_Server::generateVariables()
{
    recordStandInCall(QStringLiteral("FB_KNX_Time_Server::generateVariables()"));
    FB_Base::generateVariables();
}

bool FB_KNX_Time_Server::canGenerateVariables()
{
    return true;
}
