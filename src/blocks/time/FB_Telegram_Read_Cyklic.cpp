/*
 * Declares the cyclic reader's variable input, count output and interval parameter, edits the
 * interval in seconds and names the block's help page.
 */
#include "FB_Telegram_Read_Cyklic.h"

#include "TimerPorts.h"

FB_Telegram_Read_Cyklic::FB_Telegram_Read_Cyklic(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Variable, QStringLiteral("E1"), tr("Variable"));
    addOutput(Out_Count, QStringLiteral("AZ"), tr("Anzahl"));
    addParameter(Param_Interval, tr("Intervall"), QStringLiteral("10"));
    updateBlockGeometry();
}

void FB_Telegram_Read_Cyklic::setupParameterEditors(FB_Studio_Properties* panel)
{
    TimerPorts::addSecondsEditor(panel, Param_Interval);
}

QString FB_Telegram_Read_Cyklic::helpFile()
{
    // A fixed file name, the same in every language because it does not pass through tr().
    return QStringLiteral("knx-zyklisch-lesen.html");
}
