#pragma once

// The base raised to the exponent.

#include "FB_Base.h"

class FB_POW : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Base, In_Exponent };
    enum { Out_Result };

    FB_POW(FB_Page* page, DB_FB_Control* control);

};
