#pragma once

// Pulse: a trigger sets the output for the time of input "Zeit"; with
// "Nachtriggern" a new trigger starts the time again.

#include "FB_Base.h"

class FB_Timer_Puls : public FB_Base
{
    Q_OBJECT
public:
    enum { Param_Unit, Param_Retrigger };

    FB_Timer_Puls(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
};
