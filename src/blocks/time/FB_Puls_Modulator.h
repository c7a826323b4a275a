#pragma once

// Pulse-width modulator: while enabled, a pulse every "PWM Pulszeit" seconds
// whose width is the input "Pulsweite [%]" held between its minimum and
// maximum.

#include "FB_Base.h"

class FB_Puls_Modulator : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Enable, In_Width };
    enum { Out_Pulse, Out_Pulse_Time };
    enum { Param_Period, Param_Width_Minimum, Param_Width_Maximum };

    FB_Puls_Modulator(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
};
