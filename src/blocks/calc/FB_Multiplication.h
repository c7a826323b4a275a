#pragma once

// The product of its two inputs.

#include "FB_Base.h"

class FB_Multiplication : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Multiplier, In_Multiplicand };
    enum { Out_Result };

    FB_Multiplication(FB_Page* page, DB_FB_Control* control);

};
