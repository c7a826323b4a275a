/*
 * Builds the less-than comparison from the shared comparator ports and hysteresis parameters.
 */
#include "FB_Compare_LT.h"

#include "ComparatorPorts.h"

FB_Compare_LT::FB_Compare_LT(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    ComparatorPorts::declareValues(this, tr("Wert 1"), tr("Wert 2"), tr("A1"));
    m_invertibleOutputs = 1 << ComparatorPorts::Out_Result;
    ComparatorPorts::declareHysteresis(this, tr("Hysterese"), tr("Typ"));
    updateBlockGeometry();
}

void FB_Compare_LT::setupParameterEditors(FB_Studio_Properties* panel)
{
    // These entries are the types 0, 1 and 2, so their order must not change.
    ComparatorPorts::addHysteresisEditors(panel, {tr("Plus/Minus"), tr("Nur minus"), tr("Nur plus")});
}
