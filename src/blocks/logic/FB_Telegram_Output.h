#pragma once

// Writes a bus variable when its trigger input does what "Trigger" chooses.

#include "FB_Base.h"

class FB_Telegram_Output : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Trigger };
    enum { Out_Variable };
    enum { Param_Trigger, Param_Use_On_Off, Param_On_Only, Param_Value_On, Param_Value_Off };

    FB_Telegram_Output(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
};
