// The controller's diagnostic streams: a connection switches a stream on (42)
// and off (43) by its id; the simulator then sends that stream's frames to it.
// Its text records (40) go to every logged-in session; the message switch
// (58, "1" or "0") is noted for the operator.

#include "Simulator_Diagnostics_Handlers.h"

#include "Controller_Simulator.h"
#include "LinkPayload.h"
#include "Network_Command.h"
#include "Simulator_Handler_Table.h"
#include "Simulator_Request.h"
#include "Simulator_Session.h"

#include <QString>
#include <QTime>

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

void messageSwitch(Simulator_Request& request)
{
    const std::string state = linkPayloadText(request.header, request.payload);
    request.simulator.reportNotice(QStringLiteral("Verbindung %2: Meldungsschalter %1")
                                       .arg(state == "1" ? QStringLiteral("ein") : QStringLiteral("aus"))
                                       .arg(request.session.id()));
}

} // namespace

std::string simulatorTextRecord(int kind, unsigned component, const std::string& line)
{
    const std::string time = QTime::currentTime().toString(QStringLiteral("hh:mm:ss")).toStdString();
    return std::to_string(kind) + ':' + std::to_string(component) + '\t' + time + '\t' + line + '\n';
}

int sendDemoMessage(Controller_Simulator& simulator, int step)
{
    if (step % 10 != 0)
        return 0;
    const unsigned programComponent = 6;
    return simulator.sendTextRecord(
        simulatorTextRecord(0, programComponent, "Demo: Programmzyklus " + std::to_string(step / 10)));
}

Simulator_Handler_Table::Rows simulatorDiagnosticsHandlers()
{
    return {
        {Command::Stream_Start, Stage::Logged_In, streamOn},
        {Command::Stream_Stop, Stage::Logged_In, streamOff},
        {Command::Message_Option, Stage::Logged_In, messageSwitch},
    };
}
