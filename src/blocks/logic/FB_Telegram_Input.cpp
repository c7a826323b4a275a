/*
 * Declares the ports, parameters and default values of the telegram input block, then offers five
 * of the seven parameters in the properties panel. Telegrams are not evaluated here; the code only
 * describes the settings.
 */
#include "FB_Telegram_Input.h"

#include "FB_Studio_Properties.h"

#include <QDoubleSpinBox>

FB_Telegram_Input::FB_Telegram_Input(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Variable, QStringLiteral("E1"), tr("Variable"));
    addOutput(Out_Result, QStringLiteral("A1"), tr("Ausgang"));
    // The defaults are texts, as parameters are kept. The enum constants tie each one to its
    // editor row in setupParameterEditors, so both places must name the same constant.
    addParameter(Param_Trigger, tr("Trigger"), QStringLiteral("0"));
    addParameter(Param_Pulse_Time, tr("Impulszeit"), QStringLiteral("2.0"));
    addParameter(Param_Write_Only, tr("Nur KNX Write"), QStringLiteral("1"));
    addParameter(Param_Use_On_Off, tr("Ausgang ein/aus verwenden"), QStringLiteral("1"));
    addParameter(Param_Send_On_Only, tr("Nur Ausgang ein senden"), QStringLiteral("0"));
    addParameter(Param_Value_On, tr("Wert Ausgang ein"), QStringLiteral("1"));
    addParameter(Param_Value_Off, tr("Wert Ausgang aus"), QStringLiteral("0"));
    // Needs the input and the output to exist already, so it stays behind the add calls.
    updateBlockGeometry();
}

void FB_Telegram_Input::setupParameterEditors(FB_Studio_Properties* panel)
{
    // The trigger entries are the same in every language. "Ausgang ein/aus
    // verwenden" and "Nur Ausgang ein senden" have no row and keep their values.
    panel->addComboBoxEditorFromList(Param_Trigger,
                                     QStringLiteral("Impuls bei Telegramm;Impuls bei Änderung;"
                                                    "Impuls bei steigender Flanke;Impuls bei fallender Flanke;"
                                                    "Impuls bei Telegramm 1;Impuls bei Telegramm 0;"
                                                    "Zuweisung bei Änderung;Zuweisung bei steigender Flanke;"));
    // One decimal matches the form of the default "2.0", so a time such as 2.5 can be entered.
    panel->addSpinBoxEditor(Param_Pulse_Time)->setDecimals(1);
    panel->addCheckBoxEditor(Param_Write_Only);
    panel->addSpinBoxEditor(Param_Value_On);
    panel->addSpinBoxEditor(Param_Value_Off);
}
