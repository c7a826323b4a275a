#pragma once

// The sum of its inputs, "Anzahl Eingänge" of them; from the tenth input
// on the short names are bare numbers.

#include "FB_Base.h"

class FB_Addition : public FB_Base
{
    Q_OBJECT
public:
    enum { Out_Result };
    enum { Param_Count };

    FB_Addition(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
    void parametersChanged() override;

private:
    // Re-creates the variable ports from the parameter and lays the block out.
    void applyPortRule();
};
