/*
 * Declares the ports, parameters and editors that comparison blocks have in common, on the block
 * or panel the caller passes in.
 */
#include "ComparatorPorts.h"

#include "FB_Base.h"
#include "FB_Studio_Properties.h"

#include <QComboBox>
#include <QString>
#include <QStringList>

namespace ComparatorPorts {

void declareValues(FB_Base* block, const QString& value1, const QString& value2, const QString& result)
{
    block->addInput(In_Value1, QStringLiteral("W1"), value1);
    block->addInput(In_Value2, QStringLiteral("W2"), value2);
    block->addOutput(Out_Result, QStringLiteral("A1"), result);
}

void declareHysteresis(FB_Base* block, const QString& hysteresisLabel, const QString& typeLabel)
{
    block->addParameter(Param_Hysteresis, hysteresisLabel, QStringLiteral("0.0"));
    block->addParameter(Param_Type, typeLabel, QStringLiteral("0"));
}

void addHysteresisEditors(FB_Studio_Properties* panel, const QStringList& typeEntries)
{
    panel->addSpinBoxEditor(Param_Hysteresis);
    // The position of an entry is its type number, so callers must keep their order: the default
    // "0" means the first entry.
    panel->addComboBoxEditor(Param_Type)->addItems(typeEntries);
}

} // namespace ComparatorPorts
