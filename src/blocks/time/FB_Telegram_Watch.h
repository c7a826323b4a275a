#pragma once

// Watches that its variable receives a telegram within "Zeit Überwachung"
// seconds and reports the error otherwise.
//
// It generates its variables (BlockVariableGenerator.h).

#include "FB_Base.h"

class FB_Telegram_Watch : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Variable, In_Reset };
    enum { Out_Error, Out_Remaining };
    enum { Param_Watch_Time, Param_Automatic_Reset, Param_Error_Count };

    FB_Telegram_Watch(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;

    void generateVariables() override;
    bool canGenerateVariables() override;
};
