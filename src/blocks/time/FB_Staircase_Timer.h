#pragma once

// Staircase light: the output stays on for the time of input "Zeit" after
// the trigger chosen in "Trigger". "Bei Telegramm 0 ausschalten" has no
// editor: it keeps what the project holds.

#include "FB_Base.h"

class FB_Staircase_Timer : public FB_Base
{
    Q_OBJECT
public:
    enum { Param_Unit, Param_Trigger, Param_Retrigger, Param_Toggle, Param_Off_On_Zero };

    FB_Staircase_Timer(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
};
