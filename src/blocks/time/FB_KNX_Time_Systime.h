#pragma once

// Sets the controller's clock from the time and date telegrams of the bus.
// A project holds one at the most (the page refuses a second).

#include "FB_Base.h"

class FB_KNX_Time_Systime : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Time, In_Date };

    FB_KNX_Time_Systime(FB_Page* page, DB_FB_Control* control);

};
