/*
 * Declares the telegram watch with its ports and three parameters, and describes the variables
 * that can be generated for it. generateVariables() hands a fixed table to BlockVariableGenerator,
 * as the time server does.
 */
#include "FB_Telegram_Watch.h"

#include "BlockVariableGenerator.h"
#include "DB_Data_Type.h"
#include "FB_Studio_Properties.h"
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

void FB_Telegram_Watch::generateVariables()
{
    using G = BlockVariableGenerator;
    // One table serves all blocks of this type. Only In_Reset and Out_Error have an entry; the
    // watched variable and the remaining time get none. QT_TRANSLATE_NOOP marks "Reset" for
    // translation but leaves the source text in place, so the table does not freeze the language
    // of the first call.
    static const BlockVariableTable table{
        4042, "Überwachung", BlockVariableTable::Editors::None,
        {G::input(1, QT_TRANSLATE_NOOP("FB_Telegram_Watch", "Reset"), DataType_Switch, In_Reset),
         G::output(2, "Fehler", DataType_Counter32, Out_Error, false)}};
    G::generate(this, table);
}

bool FB_Telegram_Watch::canGenerateVariables()
{
    return true;
}
