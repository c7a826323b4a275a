/*
 * Sets up KorraPanelFrame with a Kind of 16 entries whose callback fills a combo box according to
 * the digital output count of a module type.
 */
#include "Service_Setup_Korra_Param_SwitchPanel.h"

#include "KorraPanelChannels.h"

namespace {

void fillSwitchChannels(QComboBox* ch, int typeId)
{
    fillDoChannels(ch, doChannelCount(typeId));
}

} // namespace

Service_Setup_Korra_Param_SwitchPanel::Service_Setup_Korra_Param_SwitchPanel(Service_Setup_Korra_Param* dialog)
    : KorraPanelFrame(dialog, Kind{16, true, false, fillSwitchChannels})
{
}

Service_Setup_Korra_Param_SwitchPanel::~Service_Setup_Korra_Param_SwitchPanel() = default;
