#pragma once

// Joins its inputs into one value: eight bits into a byte, two bytes into a
// word or four bytes into a double word, as "Typ" chooses. Every input may
// be inverted.

#include "FB_Base.h"

class FB_Multiplex : public FB_Base
{
    Q_OBJECT
public:
    enum { Out_Value };
    enum { Param_Type };

    FB_Multiplex(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
    void parametersChanged() override;

private:
    // Re-creates the variable ports from the parameter and lays the block out.
    void applyPortRule();
};
