#pragma once

// Switch-off delay: the output falls the time of input "Zeit" after the
// trigger falls, counted in the unit of "Zeiteinheit".

#include "FB_Base.h"

class FB_Timer_TOFF : public FB_Base
{
    Q_OBJECT
public:
    enum { Param_Unit };

    FB_Timer_TOFF(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
};
