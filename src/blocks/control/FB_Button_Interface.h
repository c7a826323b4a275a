#pragma once

// A digital push-button: short and long presses on its input, told apart by
// the long-press time. Only the function and that time have editors; the
// other parameters keep their stored values.

#include "FB_Base.h"

class FB_Button_Interface : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Button };
    enum { Out_Short, Out_Long };
    enum {
        Param_Function,
        Param_Long_Press,
        Param_Debounce,
        Param_Short_On,
        Param_Short_Off,
        Param_Long_On,
        Param_Long_Off
    };

    FB_Button_Interface(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;
};
