/*
 * Declares the up/down counter's three inputs, three outputs and six parameters, and gives the
 * five labelled parameters an editor: spin boxes for the values, check boxes for the two reset
 * options.
 */
#include "FB_Counter_Plus_Minus.h"

#include "FB_Studio_Properties.h"

FB_Counter_Plus_Minus::FB_Counter_Plus_Minus(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Plus, tr("PL"), tr("Plus"));
    addInput(In_Minus, tr("MI"), tr("Minus"));
    addInput(In_Reset, tr("RS"), tr("Zurücksetzen"));
    addOutput(Out_Count, tr("ZS"), tr("Zählerstand"));
    addOutput(Out_Minimum, tr("MI"), tr("Minimum"));
    addOutput(Out_Maximum, tr("MA"), tr("Maximum"));
    // Holds place 0 in the enum. Without it the others would move down by one, Param_Minimum from
    // 1 to 0, and no longer match their old numbers.
    addParameter(Param_Reserved, QString(), QStringLiteral("0"));
    // Both limits start at "0", so a new block has no span between them until they are edited.
    addParameter(Param_Minimum, tr("Minimum"), QStringLiteral("0"));
    addParameter(Param_Maximum, tr("Maximum"), QStringLiteral("0"));
    addParameter(Param_Reset_Value, tr("Init Wert nach Reset"), QStringLiteral("0"));
    addParameter(Param_Reset_Below_Minimum, tr("Reset wenn kleiner Minimum"), QStringLiteral("0"));
    addParameter(Param_Reset_Above_Maximum, tr("Reset wenn größer Maximum"), QStringLiteral("0"));
    updateBlockGeometry();
}

void FB_Counter_Plus_Minus::setupParameterEditors(FB_Studio_Properties* panel)
{
    panel->addSpinBoxEditor(Param_Minimum);
    panel->addSpinBoxEditor(Param_Maximum);
    panel->addSpinBoxEditor(Param_Reset_Value);
    panel->addCheckBoxEditor(Param_Reset_Below_Minimum);
    panel->addCheckBoxEditor(Param_Reset_Above_Maximum);
}
