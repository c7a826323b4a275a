#pragma once

// Whether its two values are equal. Its output may be inverted.

#include "FB_Base.h"

class FB_Compare_EQ : public FB_Base
{
    Q_OBJECT
public:
    FB_Compare_EQ(FB_Page* page, DB_FB_Control* control);

};
