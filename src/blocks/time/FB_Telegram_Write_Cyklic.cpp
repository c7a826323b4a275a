#include "FB_Telegram_Write_Cyklic.h"

FB_Telegram_Write_Cyklic::FB_Telegram_Write_Cyklic(FB_Page* page, DB_FB_Control* control)
    : FB_Base(page, *control)
{
    addInput(In_Enable, QStringLiteral("FG"), tr("Freigabe"));
    addInput(In_Interval, QStringLiteral("IV"), tr("Intervall"));
    addInput(In_Set_Value, QStringLiteral("WT"), tr("Sollwert"));
    // "Valiable" is written so on purpose; the label is kept as it is known.
    addOutput(Out_Variable, QStringLiteral("A1"), tr("Valiable"));
    addOutput(Out_Remaining, QStringLiteral("TM"), tr("Restzeit"));
    updateBlockGeometry();
}

QString FB_Telegram_Write_Cyklic::helpFile()
{
    return QStringLiteral("knx-zyklisch-senden.html");
}
