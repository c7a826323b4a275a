/*
 * Sets up KorraPanelFrame with a Kind of eight entries whose callback fills a combo box according
 * to the analog output count of a module type.
 */
#include "Service_Setup_Korra_Param_PotPanel.h"

#include "KorraPanelChannels.h"

namespace {

void fillPotentiometerChannels(QComboBox* ch, int typeId)
{
    fillAoChannels(ch, aoChannelCount(typeId));
}

} // namespace

Service_Setup_Korra_Param_PotPanel::Service_Setup_Korra_Param_PotPanel(Service_Setup_Korra_Param* dialog)
    : KorraPanelFrame(dialog, Kind{8, false, false, fillPotentiometerChannels})
{
}

Service_Setup_Korra_Param_PotPanel::~Service_Setup_Korra_Param_PotPanel() = default;
