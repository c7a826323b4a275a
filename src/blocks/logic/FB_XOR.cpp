#include "FB_XOR.h"

#include "CountedPorts.h"
#include "LogicPorts.h"

FB_XOR::FB_XOR(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    LogicPorts::declareGateParameters(this, tr("Anzahl Eingänge"), tr("Wert Ausgang ein"), tr("Wert Ausgang aus"));
    // The inputs come first, so a new block gets its output after them.
    applyPortRule();
    addOutput(Out_Result, QStringLiteral("A1"), tr("Ausgang"));
    m_invertibleOutputs = 1;
    // Lays the output out too; otherwise it would get its hit rectangle only
    // with the first resize.
    updateBlockGeometry();
}

void FB_XOR::setupParameterEditors(FB_Studio_Properties* panel)
{
    LogicPorts::addGateEditors(panel, 128);
}

void FB_XOR::parametersChanged()
{
    FB_Base::parametersChanged();
    applyPortRule();
}

void FB_XOR::applyPortRule()
{
    m_invertibleInputs = LogicPorts::nameGateInputs(this, tr("Eingang %1"), CountedPorts::NeverBare);
    updateBlockGeometry();
}
