/*
 * Sets up the ports for a root: RD takes the radicand, EP the degree, as in 8 with 3 for 2.
 */
#include "FB_RAD.h"

FB_RAD::FB_RAD(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Radicand, QStringLiteral("RD"), tr("Radikant"));
    addInput(In_Root_Exponent, QStringLiteral("EP"), tr("Wurzelexponent"));
    addOutput(Out_Result, QStringLiteral("A1"), tr("Ergebnis"));
    updateBlockGeometry();
}
