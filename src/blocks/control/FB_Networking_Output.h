#pragma once

// Sends data by TCP, UDP, HTTP GET or HTTP POST on its trigger and may wait
// for an answer and pick a value out of it. Parameter 9 is unused; it keeps
// its place so the parameters after it keep their indexes.

#include "FB_Base.h"

class FB_Networking_Output : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Trigger, In_Value };
    enum { Out_Value, Out_Error, Out_Instances };
    enum {
        Param_Trigger,
        Param_Protocol,
        Param_Server,
        Param_Port,
        Param_Http_Path,
        Param_Http_User,
        Param_Http_Password,
        Param_Data,
        Param_Data_Hex,
        Param_Unused,
        Param_Repetitions,
        Param_Pause,
        Param_Answer_Begin,
        Param_Answer_End,
        Param_Answer_Count,
        Param_Diagnosis,
        Param_Wait_For_Answer
    };

    FB_Networking_Output(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
};
