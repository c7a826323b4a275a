// The controller's diagnostic streams: a connection switches a stream on (42)
// and off (43) by its id; the simulator then sends that stream's frames to it:
// with stream 0 every group telegram its bus carries (demo changes, writes it
// receives, answers to read requests) as a 41.

#include "Controller_Simulator.h"
#include "LinkPayload.h"
#include "Network_Command.h"
#include "Simulator_Handler_Table.h"
#include "Simulator_Request.h"
#include "Simulator_Session.h"

#include <cstdint>

namespace {

using Command = Network_Command;
using Stage = Simulator_Handler_Table::Stage;

void switchStream(Simulator_Request& request, bool on)
{
    std::int32_t stream = 0;
    if (!linkPayloadInt32(request.header, request.payload, stream))
        return;
    request.simulator.setDiagnosticStream(request.session.id(), stream, on);
}

void streamOn(Simulator_Request& request)
{
    switchStream(request, true);
}

void streamOff(Simulator_Request& request)
{
    switchStream(request, false);
}

} // namespace

Simulator_Handler_Table::Rows simulatorDiagnosticsHandlers()
{
    return {
        {Command::Stream_Start, Stage::Logged_In, streamOn},
        {Command::Stream_Stop, Stage::Logged_In, streamOff},
    };
}
