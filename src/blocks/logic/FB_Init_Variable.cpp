/*
 * Sets up a block with one output and two numeric parameters, the value to write and the delay
 * before it.
 */
#include "FB_Init_Variable.h"

#include "FB_Studio_Properties.h"

#include <QDoubleSpinBox>

FB_Init_Variable::FB_Init_Variable(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addOutput(Out_Variable, QStringLiteral("A1"), tr("Ausgang"));
    addParameter(Param_Value, tr("Sollwert"), QStringLiteral("0"));
    addParameter(Param_Delay, tr("Verzögerung in s"), QStringLiteral("5"));
    updateBlockGeometry();
}

void FB_Init_Variable::setupParameterEditors(FB_Studio_Properties* panel)
{
    panel->addSpinBoxEditor(Param_Value);
    // One decimal allows delays such as 2.5 s.
    panel->addSpinBoxEditor(Param_Delay)->setDecimals(1);
}
