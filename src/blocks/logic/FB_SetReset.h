#pragma once

// A stored bit: "SE" sets it, "RS" resets it, "SR" does both by its value;
// "Typ" says which wins when they meet. The output may be inverted.

#include "FB_Base.h"

class FB_SetReset : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Set, In_Reset, In_Set_Reset };
    enum { Out_State };
    enum { Param_Priority, Param_Keep_State };

    FB_SetReset(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
};
