/*
 * Builds a block with one fixed input and a counted run of outputs, plus two check boxes for how
 * the outputs are written. applyPortRule turns the count into ports, first at construction and
 * then after each parameter change.
 */
#include "FB_Assign_To_1_N_KNX.h"

#include "CountedPorts.h"
#include "FB_Studio_Properties.h"
#include "LogicPorts.h"

FB_Assign_To_1_N_KNX::FB_Assign_To_1_N_KNX(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    // The label is a plain literal, so it stays German while the output labels are translated.
    addInput(In_Value, QStringLiteral("E1"), QStringLiteral("Eingang"));
    addParameter(Param_Count, tr("Anzahl Ausgänge"), QStringLiteral("1"));
    // The two defaults are the reverse of those in FB_Assign_To_1_1_KNX: write-only starts off and
    // constant updating starts on.
    addParameter(Param_Write_Only, tr("Nur KNX Write"), QStringLiteral("0"));
    addParameter(Param_Always_Update, tr("Ausgänge immer akt."), QStringLiteral("1"),
                 tr("Ausgänge auch ohne Änderung am Eingang aktualisieren"));
    applyPortRule();
}

void FB_Assign_To_1_N_KNX::setupParameterEditors(FB_Studio_Properties* panel)
{
    CountedPorts::addCountEditor(panel, Param_Count, LogicPorts::FewestAssigned, 128);
    panel->addCheckBoxEditor(Param_Write_Only);
    panel->addCheckBoxEditor(Param_Always_Update);
}

void FB_Assign_To_1_N_KNX::parametersChanged()
{
    FB_Base::parametersChanged();
    applyPortRule();
}

void FB_Assign_To_1_N_KNX::applyPortRule()
{
    const int count = CountedPorts::boundedCount(this, Param_Count, LogicPorts::FewestAssigned);
    LogicPorts::numberAssignedOutputs(this, count, tr("Ausgang %1"));
    updateBlockGeometry();
}

QString FB_Assign_To_1_N_KNX::helpFile()
{
    return QStringLiteral("knx-zuweisung-1-n-knx.html");
}
