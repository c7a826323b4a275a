#include "FB_OR.h"

#include "CountedPorts.h"
#include "LogicPorts.h"

FB_OR::FB_OR(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addParameter(Param_Count, tr("Anzahl Eingänge"), QStringLiteral("2"));
    addParameter(Param_Value_Off, tr("Wert Ausgang aus"), QStringLiteral("0"));
    addParameter(Param_Value_On, tr("Wert Ausgang ein"), QStringLiteral("1"));
    // The inputs come first, so a new block gets its output after them.
    applyPortRule();
    addOutput(Out_Result, QStringLiteral("A1"), tr("Ausgang"));
    m_invertibleOutputs = 1;
    // Lays the output out too; otherwise it would get its hit rectangle only
    // with the first resize.
    updateBlockGeometry();
}

void FB_OR::setupParameterEditors(FB_Studio_Properties* panel)
{
    LogicPorts::addGateEditors(panel, 32);
}

void FB_OR::parametersChanged()
{
    FB_Base::parametersChanged();
    applyPortRule();
}

void FB_OR::applyPortRule()
{
    const int count = CountedPorts::boundedCount(this, Param_Count, LogicPorts::FewestGateInputs);
    CountedPorts::numberInputs(this, count, tr("Eingang %1"), LogicPorts::NamedGatePorts);
    m_invertibleInputs = CountedPorts::firstPortsMask(count);
    updateBlockGeometry();
}

QString FB_OR::helpFile()
{
    return QStringLiteral("bit-oder.html");
}
