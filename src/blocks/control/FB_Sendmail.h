#pragma once

// Sends a mail on its trigger, with the values of "Anzahl Eingänge" value
// inputs W1, W2, ... after the trigger input.

#include "FB_Base.h"

class FB_Sendmail : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Trigger };
    enum { Out_Count, Out_Error, Out_Filter_Time };
    enum {
        Param_Trigger,
        Param_Filter_Time,
        Param_Recipient,
        Param_Subject,
        Param_Text,
        Param_Attachment,
        Param_Value_Count
    };
    // As many value inputs as the average block takes; a larger count is
    // stored back as this one before the definition is sent, so the
    // controller gets what the block shows.
    static constexpr int MostValueInputs = 128;

    FB_Sendmail(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
    void parametersChanged() override;

    // The value inputs from "Anzahl Eingänge" (its leading number; none for
    // a text without one or a negative count); the trigger always stays.
    // The block is laid out again.
    void updatePorts();

private:
    // The number of value inputs; a count above the limit is stored as the limit.
    int valueInputCount();
};
