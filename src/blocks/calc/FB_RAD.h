#pragma once

// The root of the radicand to the root exponent.

#include "FB_Base.h"

class FB_RAD : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Radicand, In_Root_Exponent };
    enum { Out_Result };

    FB_RAD(FB_Page* page, DB_FB_Control* control);

};
