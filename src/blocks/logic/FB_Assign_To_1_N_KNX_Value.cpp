/*
 * Builds a block with a trigger input, a value input and a counted run of outputs, and describes
 * the variables it can generate. applyPortRule rebuilds only the outputs, at construction and
 * after each parameter change. Variable generation is separate: it hands a fixed table for the two
 * inputs to BlockVariableGenerator.
 */
#include "FB_Assign_To_1_N_KNX_Value.h"

#include "BlockVariableGenerator.h"
#include "DB_Data_Type.h"
#include "CountedPorts.h"
#include "FB_Studio_Properties.h"
#include "LogicPorts.h"

#include <QComboBox>

FB_Assign_To_1_N_KNX_Value::FB_Assign_To_1_N_KNX_Value(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Trigger, QStringLiteral("TR"), QStringLiteral("Trigger"));
    addInput(In_Value, QStringLiteral("WT"), QStringLiteral("Wert"));
    addParameter(Param_Count, tr("Anzahl Ausgänge"), QStringLiteral("1"));
    addParameter(Param_Trigger, tr("Trigger"), QStringLiteral("0"));
    applyPortRule();
}

void FB_Assign_To_1_N_KNX_Value::setupParameterEditors(FB_Studio_Properties* panel)
{
    CountedPorts::addCountEditor(panel, Param_Count, LogicPorts::FewestAssigned, 32);
    // Each entry is translated on its own, so their order is set here and no translation can
    // change it.
    panel->addComboBoxEditor(Param_Trigger)
        ->addItems({tr("Steigende Flanke"), tr("Fallende Flanke"), tr("Flankenwechsel")});
}

void FB_Assign_To_1_N_KNX_Value::parametersChanged()
{
    FB_Base::parametersChanged();
    applyPortRule();
}

void FB_Assign_To_1_N_KNX_Value::applyPortRule()
{
    const int count = CountedPorts::boundedCount(this, Param_Count, LogicPorts::FewestAssigned);
    LogicPorts::numberAssignedOutputs(this, count, tr("Ausgang %1"));
    updateBlockGeometry();
}

QString FB_Assign_To_1_N_KNX_Value::helpFile()
{
    return QStringLiteral("knx-zuweisung-1-n-knx-wert.html");
}

void FB_Assign_To_1_N_KNX_Value::generateVariables()
{
    using G = BlockVariableGenerator;
    // Built on the first call and shared by all blocks of the class. QT_TRANSLATE_NOOP only marks
    // the texts for translation, so the table holds the source texts and does not freeze the
    // language of that first call.
    static const BlockVariableTable table{
        4046, "Zuweisung Wert", BlockVariableTable::Editors::First,
        {G::input(0, QT_TRANSLATE_NOOP("FB_Assign_To_1_N_KNX_Value", "Freigabe*"), DataType_Switch, In_Trigger),
         G::input(1, QT_TRANSLATE_NOOP("FB_Assign_To_1_N_KNX_Value", "Wert*"), DataType_Float64, In_Value)}};
    G::generate(this, table);
}

bool FB_Assign_To_1_N_KNX_Value::canGenerateVariables()
{
    return true;
}
