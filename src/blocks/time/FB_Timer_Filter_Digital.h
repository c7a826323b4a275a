#pragma once

// Digital filter: the output takes a new input state only once it has held
// for "Zeit" seconds.

#include "FB_Base.h"

class FB_Timer_Filter_Digital : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Input };
    enum { Out_Output };
    enum { Param_Time };

    FB_Timer_Filter_Digital(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
};
