#pragma once

// Clock generator: while enabled the output is on for "Einschaltzeit" and off
// for "Pausenezeit", both counted in the unit of "Zeiteinheit".

#include "FB_Base.h"

class FB_Time_Ticks : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Enable, In_On_Time, In_Pause_Time };
    enum { Out_Output, Out_Remaining };
    enum { Param_Unit };

    FB_Time_Ticks(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
};
