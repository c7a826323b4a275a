#pragma once

// Whether value 1 is less than or equal to value 2, with a hysteresis. Its output
// may be inverted.

#include "FB_Base.h"

class FB_Compare_LTEQ : public FB_Base
{
    Q_OBJECT
public:
    FB_Compare_LTEQ(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
};
