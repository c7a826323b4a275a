#pragma once

// Switches by the actual value against two limits in one of six modes. The
// block shows its mode as its title; its size follows its caption. Its output
// may be inverted.

#include "FB_Base.h"

class FB_Compare_Limit_Up_Down : public FB_Base
{
    Q_OBJECT
public:
    enum { In_Enable, In_Actual, In_Limit1, In_Limit2 };
    enum { Out_Result };
    enum { Param_Mode, Param_Enable };

    FB_Compare_Limit_Up_Down(FB_Page* page, DB_FB_Control* control);

    void setupParameterEditors(FB_Studio_Properties* panel) override;

    // The mode that "Typ" names, for the modes 0 to 5; a text that is no
    // number is mode 0; a larger mode is shown by the block's caption.
    QString title() const;

protected:

    void paintEvent(QPaintEvent* event) override;
};
