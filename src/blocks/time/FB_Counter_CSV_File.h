#pragma once

// Writes its data inputs as rows of a CSV file on the controller and mails
// the file on the schedule of "Zeitpunkt". "Anzahl Eingänge" data inputs
// "01", "02", ... follow the fixed inputs TR and RT; a new block names its
// file after its id.

#include "FB_Base.h"

class FB_Counter_CSV_File : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Trigger, In_Rotation, In_First_Data };
    enum { Out_Error };
    enum {
        Param_Count,
        Param_File_Name,
        Param_Rotations,
        Param_Column_Headers,
        Param_Date_Column,
        Param_Time_Column,
        Param_Format,
        Param_Decimal_Sign,
        Param_Mail_Schedule,
        Param_Mail_Address,
        Param_Mail_Subject,
        Param_Mail_Text,
        Param_Mail_Delay,
        Param_Comment_Line
    };

    FB_Counter_CSV_File(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
    void parametersChanged() override;

    // Rebuilds the data inputs from "Anzahl Eingänge" and lays the block out.
    // A count below 1 (or a text without leading digits) is stored as "1".
    void updatePorts();
};
