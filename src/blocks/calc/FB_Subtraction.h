#pragma once

// The difference of its two inputs.

#include "FB_Base.h"

class FB_Subtraction : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Minuend, In_Subtrahend };
    enum { Out_Result };

    FB_Subtraction(FB_Page* page, DB_FB_Control* control);

};
