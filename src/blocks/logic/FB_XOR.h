#pragma once

// Exclusive or of its inputs. Every input and the output may be inverted;
// every input is named "E" and its number.

#include "FB_Base.h"

class FB_XOR : public FB_Base
{
    Q_OBJECT
public:
    enum { Out_Result };
    enum { Param_Count, Param_Value_On, Param_Value_Off };

    FB_XOR(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
    void parametersChanged() override;

private:
    // Re-creates the inputs from the count, every one invertible, and lays
    // the block out.
    void applyPortRule();
};
