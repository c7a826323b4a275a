/*
 * Declares the ports and the one option of the gate block and gives that option a check box. No
 * telegram is passed on here.
 */
#include "FB_Telegram_Gate.h"

#include "FB_Studio_Properties.h"

FB_Telegram_Gate::FB_Telegram_Gate(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    // Port labels the same in every language.
    addInput(In_Variable, QStringLiteral("E1"), QStringLiteral("Variable"));
    addInput(In_Enable, QStringLiteral("FG"), QStringLiteral("Freigabe"));
    addOutput(Out_Variable, QStringLiteral("A1"), QStringLiteral("Variable"));
    addParameter(Param_Set_On_Enable, tr("Bei FG ein Ausgang setzen"), QStringLiteral("0"));
    // Comes after the ports, so that each one is laid out.
    updateBlockGeometry();
}

void FB_Telegram_Gate::setupParameterEditors(FB_Studio_Properties* panel)
{
    panel->addCheckBoxEditor(Param_Set_On_Enable);
}
