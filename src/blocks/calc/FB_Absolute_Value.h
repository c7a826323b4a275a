#pragma once

// The absolute value of its input, or its conversion or filter by sign as
// "Typ" chooses.

#include "FB_Base.h"

class FB_Absolute_Value : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Value };
    enum { Out_Result };
    enum { Param_Type };

    FB_Absolute_Value(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
};
