#pragma once

// The remainder of the division of its two inputs.

#include "FB_Base.h"

class FB_Modulo : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Dividend, In_Divisor };
    enum { Out_Result };

    FB_Modulo(FB_Page* page, DB_FB_Control* control);

};
