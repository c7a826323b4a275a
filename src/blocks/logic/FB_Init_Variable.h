#pragma once

// Writes "Sollwert" to its output once, "Verzögerung in s" after the
// controller started.

#include "FB_Base.h"

class FB_Init_Variable : public FB_Base
{
    Q_OBJECT
public:
    enum { Out_Variable };
    enum { Param_Value, Param_Delay };

    FB_Init_Variable(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
};
