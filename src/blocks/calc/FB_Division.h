#pragma once

// The quotient of its two inputs.

#include "FB_Base.h"

class FB_Division : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Dividend, In_Divisor };
    enum { Out_Result };

    FB_Division(FB_Page* page, DB_FB_Control* control);

};
