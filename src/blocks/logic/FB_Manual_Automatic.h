#pragma once

// Hand or automatic operation of one output: "BA" chooses between the value
// of "AU" and the fixed on and off of the hand modes. The output may be
// inverted.
//
// It generates its variables (BlockVariableGenerator.h).

#include "FB_Base.h"

class FB_Manual_Automatic : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Mode, In_Automatic, In_Manual_On, In_Manual_Off };
    enum { Out_Result };

    FB_Manual_Automatic(FB_Page* page, DB_FB_Control* control);


    void generateVariables() override;
    bool canGenerateVariables() override;
};
