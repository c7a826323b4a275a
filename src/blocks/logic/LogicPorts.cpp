/*
 * Gives the logic blocks their common parameters, editor rows and port names, so that the block
 * classes pass in little more than labels and limits. The work on the ports themselves is left to
 * CountedPorts; the functions here supply the limits and naming rules.
 */
#include "LogicPorts.h"

#include "CountedPorts.h"
#include "FB_Base.h"
#include "FB_Studio_Properties.h"

#include <QString>

namespace LogicPorts {

void declareGateParameters(FB_Base* block, const QString& countLabel, const QString& firstValueLabel,
                           const QString& secondValueLabel)
{
    // These indexes are 0, 1 and 2, so a gate's own enum must list count and values in the same
    // order, as FB_XOR does.
    block->addParameter(Param_Count, countLabel, QStringLiteral("2"));
    block->addParameter(Param_First_Value, firstValueLabel, QStringLiteral("0"));
    block->addParameter(Param_Second_Value, secondValueLabel, QStringLiteral("1"));
}

int nameGateInputs(FB_Base* block, const QString& labelFormat, int bareFrom)
{
    // The bounded count, not the stored text, feeds both the ports and the mask, so the two agree.
    const int count = CountedPorts::boundedCount(block, Param_Count, FewestGateInputs);
    CountedPorts::numberInputs(block, count, labelFormat, bareFrom);
    return CountedPorts::firstPortsMask(count);
}

void addGateEditors(FB_Studio_Properties* panel, int mostInputs)
{
    // The same lower limit as in nameGateInputs, so the panel offers no count that would be raised
    // afterwards.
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
    // One count for both sides keeps an output for each input.
    CountedPorts::namePortRun(block, CountedPorts::Side::Inputs, count, inputName, inputLabel, 1);
    CountedPorts::namePortRun(block, CountedPorts::Side::Outputs, count, outputName, outputLabel, 1);
}

void numberPairs(FB_Base* block, int count, const QString& inputLabel, const QString& outputLabel)
{
    namePairs(block, count, CountedPorts::numberedNames(QStringLiteral("E"), NamedGatePorts),
              CountedPorts::numberedNames(QStringLiteral("A"), NamedGatePorts), inputLabel, outputLabel);
}

} // namespace LogicPorts
