#pragma once

// Receives data over TCP on its port and picks a value out of it between a
// begin and an end text.

#include "FB_Base.h"

class FB_Networking_Input : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Enable };
    enum { Out_Pulse, Out_Value, Out_Instances };
    enum { Param_Protocol, Param_Port, Param_Search_Begin, Param_Search_End, Param_Search_Count, Param_Answer };

    FB_Networking_Input(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
};
