#include "LogicPorts.h"

#include "CountedPorts.h"
#include "FB_Studio_Properties.h"

#include <QString>

namespace LogicPorts {

void addGateEditors(FB_Studio_Properties* panel, int mostInputs)
{
    CountedPorts::addCountEditor(panel, Param_Count, FewestGateInputs, mostInputs);
    panel->addSpinBoxEditor(Param_First_Value);
    panel->addSpinBoxEditor(Param_Second_Value);
}

void addPairCountEditor(FB_Studio_Properties* panel, int parameter)
{
    CountedPorts::addCountEditor(panel, parameter, FewestAssigned, 128);
}

void numberAssignedOutputs(FB_Base* block, int count, const QString& labelFormat)
{
    CountedPorts::namePortRun(block, CountedPorts::Side::Outputs, count,
                              CountedPorts::numberedNames(QStringLiteral("A"), NamedAssignedOutputs), labelFormat, 1);
}

void namePairs(FB_Base* block, int count, const std::function<QString(int)>& inputName,
               const std::function<QString(int)>& outputName, const QString& inputLabel, const QString& outputLabel)
{
    CountedPorts::namePortRun(block, CountedPorts::Side::Inputs, count, inputName, inputLabel, 1);
    CountedPorts::namePortRun(block, CountedPorts::Side::Outputs, count, outputName, outputLabel, 1);
}

void numberPairs(FB_Base* block, int count, const QString& inputLabel, const QString& outputLabel)
{
    namePairs(block, count, CountedPorts::numberedNames(QStringLiteral("E"), NamedGatePorts),
              CountedPorts::numberedNames(QStringLiteral("A"), NamedGatePorts), inputLabel, outputLabel);
}

} // namespace LogicPorts
