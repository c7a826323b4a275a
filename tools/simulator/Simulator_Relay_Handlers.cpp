// The relay server's side of a relay connection before it is passed through
// to the controller: the name lookup and the relay logins.

#include "Controller_Simulator.h"
#include "DB_Connections.h"
#include "Network_Command.h"
#include "PasswordDigest.h"
#include "Simulator_Handler_Table.h"
#include "Simulator_Request.h"
#include "Simulator_Session.h"

namespace {

using Command = Network_Command;
using Stage = Simulator_Handler_Table::Stage;

std::string lowerCase(const std::string& text)
{
    return QString::fromUtf8(text.c_str()).toLower().toStdString();
}

void lookup(Simulator_Request& request)
{
    // The relay server that serves this controller: this one.
    const Controller_Simulator& simulator = request.simulator;
    request.session.sendText(
        Command::Relay_Lookup_Answer,
        QStringLiteral("%1:%2").arg(simulator.config().listenAddress).arg(simulator.relayPort()).toStdString());
}

void login(Simulator_Request& request)
{
    const Simulator_Config& config = request.simulator.config();
    Simulator_Session& session = request.session;
    const DB_Connections::ITEM entry = DB_Connections::itemFromText(request.text());
    if (!config.relayControllerOnline) {
        session.sendCommand(Command::Relay_Controller_Absent);
    } else if (lowerCase(entry.relayAccount) != lowerCase(config.relayAccount)) {
        session.sendCommand(Command::Relay_Unknown_Id);
    } else if (entry.relayPasswordDigest != passwordDigest(QString::fromUtf8(config.relayPassword.c_str()))) {
        // The connection assistant knows 1003 as "wrong e-mail or password";
        // the main windows know the same refusal as 1006.
        session.sendCommand(request.command() == Command::Relay_Login_Client ? Command::Relay_Access_Wrong
                                                                             : Command::Relay_Not_Linked);
    } else {
        session.controllerSide = true;
        session.sendCommand(Command::Relay_Controller_Reached);
    }
}

} // namespace

Simulator_Handler_Table::Rows simulatorRelayHandlers()
{
    return {
        {Command::Relay_Lookup, Stage::Relay, lookup},
        {Command::Relay_Login_Client, Stage::Relay, login},
        {Command::Relay_Login_Studio, Stage::Relay, login},
    };
}
