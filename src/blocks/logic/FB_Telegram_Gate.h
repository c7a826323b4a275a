#pragma once

// Passes a bus variable on to another while "FG" enables it.

#include "FB_Base.h"

class FB_Telegram_Gate : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Variable, In_Enable };
    enum { Out_Variable };
    enum { Param_Set_On_Enable };

    FB_Telegram_Gate(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
};
