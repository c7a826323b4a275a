#pragma once

// Passes each of its "Anzahl Ein-Ausgänge" inputs on to the output of the
// same number.

#include "FB_Base.h"

class FB_Assign_To_1_1_Digital : public FB_Base
{
    Q_OBJECT
public:
    enum { Param_Count };

    FB_Assign_To_1_1_Digital(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
    void parametersChanged() override;

private:
    // Re-creates the pairs from the count and lays the block out.
    void applyPortRule();
};
