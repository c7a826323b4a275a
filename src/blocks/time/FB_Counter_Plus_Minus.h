#pragma once

// Counts up at "Plus" and down at "Minus" between its minimum and maximum.
// Its input "Minus" and its output "Minimum" share the short name "MI".
// Parameter 0 has neither label nor editor: it keeps what the project holds.

#include "FB_Base.h"

class FB_Counter_Plus_Minus : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Plus, In_Minus, In_Reset };
    enum { Out_Count, Out_Minimum, Out_Maximum };
    enum {
        Param_Reserved,
        Param_Minimum,
        Param_Maximum,
        Param_Reset_Value,
        Param_Reset_Below_Minimum,
        Param_Reset_Above_Maximum
    };

    FB_Counter_Plus_Minus(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
};
