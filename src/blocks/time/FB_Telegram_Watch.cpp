#include "FB_Telegram_Watch.h"

#include "FB_Studio_Properties.h"
#include "StandInCalls.h"
#include "TimerPorts.h"

FB_Telegram_Watch::FB_Telegram_Watch(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Variable, QStringLiteral("E1"), tr("Variable"));
    addInput(In_Reset, QStringLiteral("RS"), tr("Reset"));
    addOutput(Out_Error, QStringLiteral("FE"), tr("Fehler"));
    addOutput(Out_Remaining, QStringLiteral("RZ"), tr("Restzeit"));
    addParameter(Param_Watch_Time, tr("Zeit Überwachung"), QStringLiteral("10"));
    addParameter(Param_Automatic_Reset, tr("Automatischer Reset"), QStringLiteral("1"));
    addParameter(Param_Error_Count, tr("Fehler Anzahl ausgeben"), QStringLiteral("0"));
    updateBlockGeometry();
}

void FB_Telegram_Watch::setupParameterEditors(FB_Studio_Properties* panel)
{
    TimerPorts::addSecondsEditor(panel, Param_Watch_Time);
    panel->addCheckBoxEditor(Param_Automatic_Reset);
    panel->addCheckBoxEditor(Param_Error_Count);
}

QString FB_Telegram_Watch::helpFile()
{
    return QStringLiteral("knx-ueberwachung.html");
}

void FB_Telegram_Watch::generateVariables()
{
    recordStandInCall(QStringLiteral("FB_Telegram_Watch::generateVariables()"));
    FB_Base::generateVariables();
}

bool FB_Telegram_Watch::canGenerateVariables()
{
    return true;
}
