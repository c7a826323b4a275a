/*
 * Sets up the ports BS and EP, which are not interchangeable: 2 to the 3 is 8, 3 to the 2 is 9.
 */
#include "FB_POW.h"

FB_POW::FB_POW(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Base, QStringLiteral("BS"), tr("Basis"));
    addInput(In_Exponent, QStringLiteral("EP"), tr("Exponent"));
    addOutput(Out_Result, QStringLiteral("A1"), tr("Ergebnis"));
    updateBlockGeometry();
}
