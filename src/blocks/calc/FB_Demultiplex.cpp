/*
 * Builds the demultiplexer, whose outputs are renewed from the type parameter at construction and
 * after each parameter change.
 */
#include "FB_Demultiplex.h"

#include "CountedPorts.h"
#include "FB_Studio_Properties.h"

FB_Demultiplex::FB_Demultiplex(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Value, QStringLiteral("E1"), tr("Eingang"));
    addParameter(Param_Type, tr("Typ"), QStringLiteral("0"));
    applyPortRule();
}

void FB_Demultiplex::setupParameterEditors(FB_Studio_Properties* panel)
{
    // The order must match portsOfType: entry 0 gives 8 outputs, entry 1 gives 2 and entry 2 gives
    // 4.
    panel->addComboBoxEditorFromList(Param_Type, QStringLiteral("BYTE->BIT;WORD->BYTE;DWORD->BYTE"));
}

void FB_Demultiplex::parametersChanged()
{
    FB_Base::parametersChanged();
    applyPortRule();
}

void FB_Demultiplex::applyPortRule()
{
    // A type outside the list leaves no output until a listed one is chosen.
    const int outputs = CountedPorts::portsOfType(paramText(Param_Type));
    const auto shortName = [](int k) { return QStringLiteral("A%1").arg(k + 1); };
    // Label offset 0 makes the labels count from 0 while the short names count from 1: A1 is "Wert
    // 0".
    CountedPorts::namePortRun(this, CountedPorts::Side::Outputs, outputs, shortName, tr("Wert %1"), 0);
    m_invertibleOutputs = (1 << outputs) - 1;
    updateBlockGeometry();
}
