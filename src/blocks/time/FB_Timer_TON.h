#pragma once

// Switch-on delay: the output follows a rising trigger after the time of
// input "Zeit", counted in the unit of "Zeiteinheit".

#include "FB_Base.h"

class FB_Timer_TON : public FB_Base
{
    Q_OBJECT
public:
    enum { Param_Unit };

    FB_Timer_TON(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
};
