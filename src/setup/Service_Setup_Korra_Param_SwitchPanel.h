#pragma once

// The operating panel with 16 switches, in 2 blocks of 8: each switch's LED
// flags and the digital output of a module on the panel's interface that it
// drives.

#include "KorraPanelFrame.h"

class Service_Setup_Korra_Param_SwitchPanel : public KorraPanelFrame
{
    Q_OBJECT
public:
    explicit Service_Setup_Korra_Param_SwitchPanel(Service_Setup_Korra_Param* dialog);
    ~Service_Setup_Korra_Param_SwitchPanel() override;
};
