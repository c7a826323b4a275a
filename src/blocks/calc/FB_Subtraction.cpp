/*
 * Sets up the block's ports; E1 is the minuend and E2 the subtrahend, so swapping the wires flips
 * the sign.
 */
#include "FB_Subtraction.h"

FB_Subtraction::FB_Subtraction(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Minuend, QStringLiteral("E1"), tr("Minuend"));
    addInput(In_Subtrahend, QStringLiteral("E2"), tr("Subtrahend"));
    addOutput(Out_Result, QStringLiteral("A1"), tr("Ergebnis"));
    updateBlockGeometry();
}
