#pragma once

// The average of its trigger input over "Anzahl" samples taken every "Zeit"
// seconds.

#include "FB_Base.h"

class FB_Counter_Average : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Trigger };
    enum { Out_Average };
    enum { Param_Time, Param_Count };

    FB_Counter_Average(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
};
