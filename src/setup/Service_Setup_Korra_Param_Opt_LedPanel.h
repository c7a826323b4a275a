#pragma once

// The operating panel with 32 LEDs, in 4 blocks of 8: each LED's colours,
// inversion and direct control, and the digital input or output of a module
// on the panel's interface that it shows.

#include "KorraPanelFrame.h"

class Service_Setup_Korra_Param_Opt_LedPanel : public KorraPanelFrame
{
    Q_OBJECT
public:
    explicit Service_Setup_Korra_Param_Opt_LedPanel(Service_Setup_Korra_Param* dialog);
    ~Service_Setup_Korra_Param_Opt_LedPanel() override;
};
