/*
 * Builds the division block with fixed ports: dividend first, divisor second, and one result.
 */
#include "FB_Division.h"

FB_Division::FB_Division(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Dividend, QStringLiteral("E1"), tr("Dividend"));
    addInput(In_Divisor, QStringLiteral("E2"), tr("Divisor"));
    addOutput(Out_Result, QStringLiteral("A1"), tr("Ergebnis"));
    updateBlockGeometry();
}
