// The block data of the visualization's block widgets: the settings texts
// (switching times, weather, colour presets) that the controller keeps by
// key. 602 stores a text under its key, 600 asks for one and is answered
// with 601 "key;text" when the controller holds one.

#include "Network_Command.h"
#include "Simulator_Handler_Table.h"
#include "Simulator_Request.h"
#include "Simulator_Runtime.h"
#include "Simulator_Session.h"

#include <string>

namespace {

using Command = Network_Command;
using Stage = Simulator_Handler_Table::Stage;

void requestBlockData(Simulator_Request& request)
{
    const std::string key = request.text();
    const auto held = request.runtime.blockData.find(key);
    if (key.empty() || held == request.runtime.blockData.end())
        return;
    request.session.sendText(Command::Widget_Data, key + ";" + held->second);
}

void storeBlockData(Simulator_Request& request)
{
    // The key ends at the first ";"; the rest, ";" included, is the text.
    const std::string payload = request.text();
    const std::size_t separator = payload.find(';');
    if (separator == std::string::npos || separator == 0)
        return;
    request.runtime.blockData[payload.substr(0, separator)] = payload.substr(separator + 1);
}

} // namespace

Simulator_Handler_Table::Rows simulatorBlockDataHandlers()
{
    return {
        {Command::Widget_Data_Request, Stage::Logged_In, requestBlockData},
        {Command::Widget_Data_Store, Stage::Logged_In, storeBlockData},
    };
}
