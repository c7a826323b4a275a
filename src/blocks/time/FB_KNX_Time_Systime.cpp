/*
 * Declares the time and date inputs; the block has no parameters, hence no editors.
 */
#include "FB_KNX_Time_Systime.h"

FB_KNX_Time_Systime::FB_KNX_Time_Systime(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Time, QStringLiteral("ZT"), tr("Zeit*"));
    addInput(In_Date, QStringLiteral("DT"), tr("Datum*"));
    updateBlockGeometry();
}
