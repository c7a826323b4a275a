#pragma once

// Counts the pulses at its trigger input, on the edge chosen in "Trigger".

#include "FB_Base.h"

class FB_Counter_Impulses : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Trigger, In_Reset };
    enum { Out_Count };
    enum { Param_Trigger };

    FB_Counter_Impulses(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
};
