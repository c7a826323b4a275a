#include "FB_Assign_To_1_N_Digital_Value.h"

#include "CountedPorts.h"
#include "FB_Studio_Properties.h"
#include "LogicPorts.h"

FB_Assign_To_1_N_Digital_Value::FB_Assign_To_1_N_Digital_Value(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Trigger, QStringLiteral("TR"), tr("Trigger"));
    addInput(In_Value, QStringLiteral("WT"), tr("Wert"));
    addParameter(Param_Count, tr("Anzahl Ausgänge"), QStringLiteral("1"));
    addParameter(Param_Trigger, tr("Trigger"), QStringLiteral("0"));
    applyPortRule();
}

void FB_Assign_To_1_N_Digital_Value::setupParameterEditors(FB_Studio_Properties* panel)
{
    CountedPorts::addCountEditor(panel, Param_Count, LogicPorts::FewestAssigned, 32);
    // Translated as one text, so a translation keeps the entries in their order.
    panel->addComboBoxEditorFromList(Param_Trigger, tr("0->1 Steigende Flanke;1->0 Fallende Flanke;Änderung"));
}

void FB_Assign_To_1_N_Digital_Value::parametersChanged()
{
    FB_Base::parametersChanged();
    applyPortRule();
}

void FB_Assign_To_1_N_Digital_Value::applyPortRule()
{
    // Only a count of exactly 0 is stored back as 1; a negative one (no
    // editor writes it) builds one output and stays as it was written.
    int count = CountedPorts::readCount(paramText(Param_Count));
    if (count == 0)
        setParamText(Param_Count, QStringLiteral("1"));
    if (count < LogicPorts::FewestAssigned)
        count = LogicPorts::FewestAssigned;
    LogicPorts::numberAssignedOutputs(this, count, tr("Ausgang %1"));
    updateBlockGeometry();
}
