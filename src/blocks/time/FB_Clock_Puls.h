#pragma once

// Time-point pulse: while enabled, a pulse of "Impulszeit" seconds at every
// full period chosen in "Zeitpunkt". The period names are the same in every
// language.

#include "FB_Base.h"

class FB_Clock_Puls : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Enable };
    enum { Out_Pulse_1, Out_Pulse_2, Out_Pulse_Time };
    enum { Param_Period, Param_Pulse_Time };

    FB_Clock_Puls(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
};
