// The bus: value telegrams (writes and read requests) and the
// synchronisation of every variable's value.

#include "Controller_Simulator.h"
#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Project_File.h"
#include "Network_Command.h"
#include "Simulator_Handler_Table.h"
#include "Simulator_Request.h"
#include "Simulator_Runtime.h"
#include "Simulator_Session.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using Command = Network_Command;
using Stage = Simulator_Handler_Table::Stage;

// Handles a read request by answering for the variable, and any other mode by storing the value
// and passing the telegram on. A telegram must have at least one byte after its head and a group
// address that is set; otherwise it is dropped without an answer.
void telegram(Simulator_Request& request)
{
    const Network_Message& header = request.header;
    if (!request.payload || header.dataLength() <= DB_Address_Network_Telegram::HeadSize)
        return;
    DB_Address_Network_Telegram telegram;
    // The cap keeps the copy inside the telegram object when the payload is longer. The same
    // length is used for the broadcast below, so a shorter telegram goes out with as many bytes as
    // came in.
    const int length = std::min(header.dataLength(), DB_Address_Network_Telegram::Size);
    std::memcpy(telegram.data(), request.payload, static_cast<std::size_t>(length));
    const DB_Address group = telegram.groupAddress();
    if (!group.isSet())
        return;

    DB_Project_File& project = request.runtime.project();
    DB_Address_Database& variables = project.addressDatabase();
    if (telegram.mode() == DB_Address_Network_Telegram::Mode_Read) {
        // The owner of the value answers a read request on the bus.
        const DB_Address_Sub_Group* variable = variables.getSubGroup(group.main, group.middle, group.sub);
        // A read request for an address the project doesn't know stays unanswered.
        if (!variable)
            return;
        // The response carries the project's own KNX address as its sender, not that of the peer
        // that asked.
        const DB_Address sender = project.knx().physicalAddress;
        DB_Address_Network_Telegram response;
        response.fromVariable(*variable, DB_Address_Network_Telegram::Mode_Response,
                              Simulator_Runtime::ControllerOrigin, sender.main, sender.middle, sender.sub);
        // The response is broadcast like other bus traffic instead of going to the asking session
        // alone, and the stored value stays unchanged.
        request.simulator.broadcastTelegram(response, Simulator_Runtime::telegramLength(response));
        return;
    }
    // The value is stored before the broadcast, so the model is already up to date when the
    // telegram goes out. The broadcast doesn't depend on the outcome of this call.
    variables.applyTelegram(telegram);
    // Every participant of the bus sees the telegram, the sender too.
    request.simulator.broadcastTelegram(telegram, length);
}

// 34 with the count, one response per variable with an address, 35.
void synchronise(Simulator_Request& request)
{
    DB_Project_File& project = request.runtime.project();
    DB_Address_Database& variables = project.addressDatabase();
    const DB_Address sender = project.knx().physicalAddress;
    // The telegrams are collected first because their number has to be sent ahead of them.
    // countSubGroups() serves only to reserve room, since variables without an address are left
    // out: with 5 variables, 2 of them without an address, the count sent is 3 and three telegrams
    // follow.
    std::vector<DB_Address_Network_Telegram> telegrams;
    telegrams.reserve(static_cast<std::size_t>(variables.countSubGroups()));
    for (const DB_Address_Main_Group& main : variables.mainGroups()) {
        for (const DB_Address_Middle_Group& middle : main.middleGroups()) {
            for (const DB_Address_Sub_Group& variable : middle.variables()) {
                if (!variable.address().isSet())
                    continue;
                DB_Address_Network_Telegram telegram;
                telegram.fromVariable(variable, DB_Address_Network_Telegram::Mode_Response,
                                      Simulator_Runtime::ControllerOrigin, sender.main, sender.middle, sender.sub);
                telegrams.push_back(telegram);
            }
        }
    }

    Simulator_Session& session = request.session;
    const std::int32_t count = static_cast<std::int32_t>(telegrams.size());
    // Lowest byte first, whatever the byte order of the machine: a count of 300 (0x012C) goes out
    // as 2C 01 00 00.
    const unsigned char countBytes[4] = {
        static_cast<unsigned char>(count & 0xFF), static_cast<unsigned char>((count >> 8) & 0xFF),
        static_cast<unsigned char>((count >> 16) & 0xFF), static_cast<unsigned char>((count >> 24) & 0xFF)};
    session.sendFrame(Command::Sync_Count, countBytes, 4);
    for (const DB_Address_Network_Telegram& telegram : telegrams)
        session.sendFrame(Command::Telegram, telegram.data(), Simulator_Runtime::telegramLength(telegram));
    // Sent even when there are no telegrams, so a project without addressed variables gives a
    // count of 0 followed directly by the end.
    session.sendCommand(Command::Sync_Done);
}

} // namespace

Simulator_Handler_Table::Rows simulatorValueHandlers()
{
    return {
        {Command::Telegram, Stage::Logged_In, telegram},
        {Command::Sync_Request, Stage::Logged_In, synchronise},
    };
}
