#pragma once

// Splits its input into bits or bytes: a byte into eight bits, a word into
// two bytes or a double word into four bytes, as "Typ" chooses. Every
// output may be inverted.

#include "FB_Base.h"

class FB_Demultiplex : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Value };
    enum { Param_Type };

    FB_Demultiplex(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
    void parametersChanged() override;

private:
    // Re-creates the variable ports from the parameter and lays the block out.
    void applyPortRule();
};
