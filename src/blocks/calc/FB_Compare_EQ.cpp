/*
 * Builds the equality comparison from the shared comparator ports, without hysteresis or parameter
 * editors.
 */
#include "FB_Compare_EQ.h"

#include "ComparatorPorts.h"

FB_Compare_EQ::FB_Compare_EQ(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    ComparatorPorts::declareValues(this, tr("Wert 1"), tr("Wert 2"), tr("A1"));
    m_invertibleOutputs = 1 << ComparatorPorts::Out_Result;
    updateBlockGeometry();
}
