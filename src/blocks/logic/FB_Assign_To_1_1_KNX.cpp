/*
 * Builds a block of numbered input and output pairs from a stored count, with two check boxes for
 * how its outputs are written. The constructor declares the parameters before applyPortRule reads
 * the count, and parametersChanged runs the same rule again.
 */
#include "FB_Assign_To_1_1_KNX.h"

#include "CountedPorts.h"
#include "FB_Studio_Properties.h"
#include "LogicPorts.h"

FB_Assign_To_1_1_KNX::FB_Assign_To_1_1_KNX(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addParameter(Param_Count, tr("Anzahl Ein-Ausgänge"), QStringLiteral("1"));
    addParameter(Param_Write_Only, tr("Nur KNX Write"), QStringLiteral("1"));
    addParameter(Param_Always_Update, tr("Ausgänge immer akt."), QStringLiteral("0"),
                 tr("Ausgänge auch ohne Änderung am Eingang aktualisieren"));
    applyPortRule();
}

void FB_Assign_To_1_1_KNX::setupParameterEditors(FB_Studio_Properties* panel)
{
    // The 64 limits what the editor accepts; applyPortRule itself passes only the lower limit.
    CountedPorts::addCountEditor(panel, Param_Count, LogicPorts::FewestAssigned, 64);
    panel->addCheckBoxEditor(Param_Write_Only);
    panel->addCheckBoxEditor(Param_Always_Update);
}

void FB_Assign_To_1_1_KNX::parametersChanged()
{
    // The base class handles the change first, then the ports follow the count.
    FB_Base::parametersChanged();
    applyPortRule();
}

void FB_Assign_To_1_1_KNX::applyPortRule()
{
    const int count = CountedPorts::boundedCount(this, Param_Count, LogicPorts::FewestAssigned);
    LogicPorts::numberPairs(this, count, tr("Eingang %1"), tr("Ausgang %1"));
    updateBlockGeometry();
}

QString FB_Assign_To_1_1_KNX::helpFile()
{
    return QStringLiteral("knx-zuweisung-1-1-knx.html");
}
