#pragma once

// Writes its set value cyclically while enabled. A complete block without a
// type id: the factory never builds it and the palette does not offer it.

#include "FB_Base.h"

class FB_Telegram_Write_Cyklic : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Enable, In_Interval, In_Set_Value };
    enum { Out_Variable, Out_Remaining };

    FB_Telegram_Write_Cyklic(FB_Page* page, DB_FB_Control* control);

    QString helpFile() override;
};
