/*
 * Builds a block with two factor inputs and one result output and lays it out; it computes nothing
 * itself.
 */
#include "FB_Multiplication.h"

FB_Multiplication::FB_Multiplication(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Multiplier, QStringLiteral("E1"), tr("Multiplikator"));
    addInput(In_Multiplicand, QStringLiteral("E2"), tr("Multiplikand"));
    addOutput(Out_Result, QStringLiteral("A1"), tr("Ergebnis"));
    updateBlockGeometry();
}
