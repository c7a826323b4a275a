/*
 * Configures KorraPanelFrame through a Kind holding 32, two enabled flags and the function
 * fillIoChannels; the base does the rest.
 */
#include "Service_Setup_Korra_Param_Opt_LedPanel.h"

#include "KorraPanelChannels.h"

Service_Setup_Korra_Param_Opt_LedPanel::Service_Setup_Korra_Param_Opt_LedPanel(Service_Setup_Korra_Param* dialog)
    : KorraPanelFrame(dialog, Kind{32, true, true, fillIoChannels})
{
}

Service_Setup_Korra_Param_Opt_LedPanel::~Service_Setup_Korra_Param_Opt_LedPanel() = default;
