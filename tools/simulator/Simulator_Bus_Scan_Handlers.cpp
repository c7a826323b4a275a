// The bus scan of the module system: the studio names an interface by its
// place in the stored setup, the controller answers with what it found on
// that bus as "hardware id:version;" parts.

#include "Controller_Simulator.h"
#include "Network_Command.h"
#include "Simulator_Handler_Table.h"
#include "Simulator_Request.h"
#include "Simulator_Runtime.h"
#include "Simulator_Session.h"

#include <charconv>
#include <string>

namespace {

using Command = Network_Command;
using Stage = Simulator_Handler_Table::Stage;

// The interface index of the request; -1 when the text is no index.
int interfaceIndex(const std::string& text)
{
    int index = -1;
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, index);
    return result.ec == std::errc() && result.ptr == end ? index : -1;
}

void busScan(Simulator_Request& request)
{
    if (request.simulator.config().busScanFails) {
        request.session.sendCommand(Command::Bus_Scan_Failed);
        return;
    }
    const auto& replies = request.runtime.busScanReplies;
    const auto own = replies.find(interfaceIndex(request.text()));
    request.session.sendText(Command::Bus_Scan,
                             own != replies.end() ? own->second : request.simulator.config().busScanReply);
}

} // namespace

Simulator_Handler_Table::Rows simulatorBusScanHandlers()
{
    return {
        {Command::Bus_Scan, Stage::Logged_In, busScan},
    };
}
