// The controller's side of a session: the logins and the heartbeat.

#include "DB_Connections.h"
#include "DB_Project_File.h"
#include "Network_Command.h"
#include "Simulator_Handler_Table.h"
#include "Simulator_Request.h"
#include "Simulator_Runtime.h"
#include "Simulator_Session.h"

namespace {

using Command = Network_Command;
using Stage = Simulator_Handler_Table::Stage;

// Both login commands end up here. The verdict overwrites session.loggedIn each time, so a refused
// second login on the same connection also takes back an earlier accepted one.
void login(Simulator_Request& request)
{
    Simulator_Session& session = request.session;
    const DB_Connections::ITEM entry = DB_Connections::itemFromText(request.text());
    session.loggedIn = request.runtime.acceptsLogin(entry.user, entry.passwordDigest);
    // The refusal is the whole answer: no project header follows, and this handler leaves the
    // connection open.
    if (!session.loggedIn) {
        session.sendCommand(Command::Login_Refused);
        return;
    }
    session.sendCommand(Command::Login_Accepted);
    // The studio relies on the project header after every accepted login.
    session.sendText(Command::Project_Header, request.runtime.project().project().serialize());
}

void heartbeat(Simulator_Request& request)
{
    ++request.runtime.heartbeats;
}

} // namespace

Simulator_Handler_Table::Rows simulatorSessionHandlers()
{
    // The logins must be reachable before loggedIn is set, as they are what sets it; the heartbeat
    // counts only at the Logged_In stage.
    return {
        {Command::Login_Client, Stage::Controller, login},
        {Command::Login_Studio, Stage::Controller, login},
        {Command::Heartbeat, Stage::Logged_In, heartbeat},
    };
}
