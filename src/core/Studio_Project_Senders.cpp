/*
 * Walks the open project and passes it to the link client as a sequence of numbered commands, each
 * carrying one record's text or a frame mark. Every sender looks up client and project anew
 * through linkAndProject() and returns early when either is missing, so each part can be sent
 * alone or from sendProject(). Lists go out depth first between a begin and an end command, a
 * parent before its children. Nothing is reported back: the senders return void, so a caller
 * learns neither of an early return nor of a lost link.
 */
#include "Studio_Project_Senders.h"

#include "DB_Project_File.h"
#include "Main_Network_Client.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"

#include <string>

namespace {

using Command = Network_Command;

// A record's text as it is now. serialize() only rewrites the record's own
// text from its members, so sending through the project's records changes
// nothing of the model and spares copying whole subtrees. The records are
// reached through the const project: a send hands none out for writing, so
// the save after it does not serialize the whole project again.
void sendRecord(Main_Network_Client& client, int command, const DB_Data_Base& record)
{
    client.sendString(command, const_cast<DB_Data_Base&>(record).serialize().c_str());
}

// Both pointers are written even when the result is false, and either may then be null, so callers
// use them only after true.
bool linkAndProject(Main_Network_Client*& client, DB_Project_File*& project)
{
    client = networkClient();
    project = currentProject();
    return client && project;
}

} // namespace

void sendElementCounts()
{
    Main_Network_Client* client = nullptr;
    DB_Project_File* project = nullptr;
    // The order matters: linkAndProject() rules out a null client before isConnected() is called
    // on it.
    if (!linkAndProject(client, project) || !client->isConnected())
        return;
    // Summed over the pages: two pages with 3 and 5 blocks send "8", a project without pages sends
    // "0".
    std::size_t blocks = 0;
    for (const DB_FB_Page& page : project->fbPages().pages.records())
        blocks += page.controls.size();
    std::size_t widgets = 0;
    for (const DB_Widget_Page& page : project->widgetPages().pages.records())
        widgets += page.widgets.size();
    client->sendString(Command::Block_Count, std::to_string(blocks).c_str());
    client->sendString(Command::Widget_Count, std::to_string(widgets).c_str());
}

void sendProject(bool pause)
{
    Main_Network_Client* client = nullptr;
    DB_Project_File* project = nullptr;
    if (!linkAndProject(client, project) || !client->isConnected())
        return;
    // Begin and end hang on the same flag with no return between them, so a begin is followed by
    // its end.
    if (pause)
        client->sendCommand(Command::Resend_Begin);
    const DB_Project_File& stored = *project;
    sendRecord(*client, Command::Project_Header, stored.project());
    sendRecord(*client, Command::Connection_List, stored.connections());
    sendAddressDatabase();
    sendSetups();
    sendFbPages();
    sendVisuPages();
    if (pause)
        client->sendCommand(Command::Resend_End);
}

void sendAddressDatabase()
{
    Main_Network_Client* client = nullptr;
    DB_Project_File* project = nullptr;
    if (!linkAndProject(client, project))
        return;
    // One main group with two middle groups of 2 and 1 variables gives eight messages: begin,
    // main, middle, variable, variable, middle, variable, end. An empty tree still sends begin and
    // end.
    const DB_Address_Database& tree = project->addressDatabase();
    client->sendString(Command::Variables_Begin, "");
    for (int m = 0; m < tree.mainGroupCount(); ++m) {
        const DB_Address_Main_Group& main = tree.mainGroupAt(m);
        sendRecord(*client, Command::Main_Group, main);
        for (int g = 0; g < main.middleGroupCount(); ++g) {
            const DB_Address_Middle_Group& middle = main.middleGroupAt(g);
            sendRecord(*client, Command::Middle_Group, middle);
            for (int v = 0; v < middle.variableCount(); ++v)
                sendRecord(*client, Command::Variable, middle.variableAt(v));
        }
    }
    client->sendString(Command::Variables_End, "");
}

void sendSetups()
{
    Main_Network_Client* client = nullptr;
    DB_Project_File* project = nullptr;
    if (!linkAndProject(client, project))
        return;
    // The setups have no begin and end around them; all five go out on every call.
    const DB_Project_File& stored = *project;
    sendRecord(*client, Command::Setup_Modbus_Master, stored.modbusMaster());
    sendRecord(*client, Command::Setup_Modbus_Slave, stored.modbusSlave());
    sendRecord(*client, Command::Setup_Mail, stored.smtpMail());
    sendRecord(*client, Command::Setup_Korra, stored.korra());
    sendRecord(*client, Command::Setup_Knx, stored.knx());
}

void sendFbPages()
{
    Main_Network_Client* client = nullptr;
    DB_Project_File* project = nullptr;
    if (!linkAndProject(client, project))
        return;
    client->sendString(Command::Program_Pages_Begin, "");
    for (const DB_FB_Page& page : project->fbPages().pages.records()) {
        sendRecord(*client, Command::Program_Page, page);
        for (const DB_FB_Control& block : page.controls.records())
            sendRecord(*client, Command::Block, block);
    }
    client->sendString(Command::Program_Pages_End, "");
}

void sendVisuPages()
{
    Main_Network_Client* client = nullptr;
    DB_Project_File* project = nullptr;
    if (!linkAndProject(client, project))
        return;
    // Pages with 3 and 0 widgets give seven messages; the empty page still sends its own record.
    client->sendString(Command::Visu_Pages_Begin, "");
    for (const DB_Widget_Page& page : project->widgetPages().pages.records()) {
        sendRecord(*client, Command::Visu_Page, page);
        for (const DB_Widget& widget : page.widgets.records())
            sendRecord(*client, Command::Widget, widget);
    }
    client->sendString(Command::Visu_Pages_End, "");
}
