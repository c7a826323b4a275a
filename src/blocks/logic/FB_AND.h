#pragma once

// On when all of its inputs are on: "Wert Ausgang ein", else "Wert Ausgang
// aus". Every input and the output may be inverted; from the tenth input on
// the short names are bare numbers.

#include "FB_Base.h"

class FB_AND : public FB_Base
{
    Q_OBJECT
public:
    enum { Out_Result };
    enum { Param_Count, Param_Value_Off, Param_Value_On };

    FB_AND(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
    void parametersChanged() override;

private:
    // Re-creates the inputs from the count, every one invertible, and lays
    // the block out.
    void applyPortRule();
};
