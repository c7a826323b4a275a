#pragma once

// Counts the time its trigger input is on.

#include "FB_Base.h"

class FB_Counter_Running_Time : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Trigger, In_Reset };
    enum { Out_Count };

    FB_Counter_Running_Time(FB_Page* page, DB_FB_Control* control);

};
