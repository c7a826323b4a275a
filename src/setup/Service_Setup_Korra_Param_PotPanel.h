#pragma once

// The operating panel with 8 potentiometers in one row: the analog output of a
// module on the panel's interface that each one sets.

#include "KorraPanelFrame.h"

class Service_Setup_Korra_Param_PotPanel : public KorraPanelFrame
{
    Q_OBJECT
public:
    explicit Service_Setup_Korra_Param_PotPanel(Service_Setup_Korra_Param* dialog);
    ~Service_Setup_Korra_Param_PotPanel() override;
};
