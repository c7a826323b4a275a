/*
 * Builds numbered input and output pairs from a stored count, again after each parameter change,
 * and gives both ports of a pair the same two-digit short name.
 */
#include "FB_INV.h"

#include "CountedPorts.h"
#include "LogicPorts.h"

FB_INV::FB_INV(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addParameter(Param_Count, tr("Anzahl Ein-Ausgänge"), QStringLiteral("1"));
    applyPortRule();
}

void FB_INV::setupParameterEditors(FB_Studio_Properties* panel)
{
    LogicPorts::addPairCountEditor(panel, Param_Count);
}

void FB_INV::parametersChanged()
{
    FB_Base::parametersChanged();
    applyPortRule();
}

void FB_INV::applyPortRule()
{
    const int count = CountedPorts::boundedCount(this, Param_Count, LogicPorts::FewestAssigned);
    // k counts from 0 and 2 is a minimum width: 0 gives "01", 9 gives "10" and 99 gives "100".
    const auto twoDigits = [](int k) { return QStringLiteral("%1").arg(k + 1, 2, 10, QLatin1Char('0')); };
    LogicPorts::namePairs(this, count, twoDigits, twoDigits, tr("Eingang %1"), tr("Ausgang %1"));
    updateBlockGeometry();
}
