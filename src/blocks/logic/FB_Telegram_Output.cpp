#include "FB_Telegram_Output.h"

#include "FB_Studio_Properties.h"

FB_Telegram_Output::FB_Telegram_Output(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    // Port labels the same in every language.
    addInput(In_Trigger, QStringLiteral("TR"), QStringLiteral("Trigger"));
    addOutput(Out_Variable, QStringLiteral("A1"), QStringLiteral("Variable"));
    addParameter(Param_Trigger, tr("Trigger"), QStringLiteral("0"));
    addParameter(Param_Use_On_Off, tr("Ausgang ein/aus verwenden"), QStringLiteral("1"));
    addParameter(Param_On_Only, tr("Nur Wert ein"), QStringLiteral("0"));
    addParameter(Param_Value_On, tr("Wert Ausgang ein"), QStringLiteral("1"));
    addParameter(Param_Value_Off, tr("Wert Ausgang aus"), QStringLiteral("0"));
    updateBlockGeometry();
}

void FB_Telegram_Output::setupParameterEditors(FB_Studio_Properties* panel)
{
    // The trigger entries are the same in every language. "Ausgang ein/aus
    // verwenden" and "Nur Wert ein" have no row and keep their values.
    panel->addComboBoxEditorFromList(Param_Trigger, QStringLiteral("Bei Änderung;Steigende Flanke;Fallende Flanke"));
    panel->addSpinBoxEditor(Param_Value_On);
    panel->addSpinBoxEditor(Param_Value_Off);
}
