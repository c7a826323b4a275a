/*
 * Builds the multiplexer, whose inputs are renewed from the type parameter at construction and
 * after each parameter change.
 */
#include "FB_Multiplex.h"

#include "CountedPorts.h"
#include "FB_Studio_Properties.h"

FB_Multiplex::FB_Multiplex(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addOutput(Out_Value, QStringLiteral("A1"), tr("Ausgang"));
    addParameter(Param_Type, tr("Typ"), QStringLiteral("0"));
    applyPortRule();
}

void FB_Multiplex::setupParameterEditors(FB_Studio_Properties* panel)
{
    // The order must match portsOfType, which gives 8, 2 and 4 inputs for these entries.
    panel->addComboBoxEditorFromList(Param_Type, QStringLiteral("BIT->BYTE;BYTE->WORD;BYTE->DWORD"));
}

void FB_Multiplex::parametersChanged()
{
    FB_Base::parametersChanged();
    applyPortRule();
}

void FB_Multiplex::applyPortRule()
{
    // A type outside the list leaves no input until a listed one is chosen.
    const int inputs = CountedPorts::portsOfType(paramText(Param_Type));
    const auto shortName = [](int k) { return QStringLiteral("E%1").arg(k + 1); };
    CountedPorts::namePortRun(this, CountedPorts::Side::Inputs, inputs, shortName, tr("Eingang %1"), 0);
    // Sets one bit for each input present: 2 inputs give 3, 8 give 255 and none gives 0, so the
    // mark never names a removed input.
    m_invertibleInputs = (1 << inputs) - 1;
    updateBlockGeometry();
}
