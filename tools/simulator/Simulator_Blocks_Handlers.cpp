// The program pages' live values: the port values of stored blocks (528) and
// the page subscription that asks for them (525).

#include "Controller_Simulator.h"
#include "DB_Address_Database.h"
#include "DB_FB_Control.h"
#include "DB_FB_Page.h"
#include "DB_FB_Page_List.h"
#include "DB_Project_File.h"
#include "Network_Command.h"
#include "Simulator_Blocks.h"
#include "Simulator_Handler_Table.h"
#include "Simulator_Request.h"
#include "Simulator_Runtime.h"
#include "Simulator_Session.h"

#include <QByteArray>

namespace {

using Command = Network_Command;
using Stage = Simulator_Handler_Table::Stage;

const DB_FB_Control* findStoredBlock(DB_Project_File& project, const std::string& blockId)
{
    for (DB_FB_Page& page : project.fbPages().pages) {
        if (const DB_FB_Control* block = page.findControl(blockId))
            return block;
    }
    return nullptr;
}

void takeVariableValues(std::vector<DB_FB_Control::PORT>& ports, const DB_Address_Database& variables)
{
    for (DB_FB_Control::PORT& port : ports) {
        const DB_Address address = port.variable.address();
        const DB_Address_Sub_Group* variable =
            address.isSet() ? variables.getSubGroup(address.main, address.middle, address.sub) : nullptr;
        port.value = variable ? variable->value() : 0.0;
    }
}

std::string valuesText(DB_Project_File& project, const DB_FB_Control& stored)
{
    DB_FB_Control block = stored;
    takeVariableValues(block.inputs, project.addressDatabase());
    takeVariableValues(block.outputs, project.addressDatabase());
    return block.portValuesText();
}

// 525 with a page id: the port values of every block of that page, once.
void subscribePage(Simulator_Request& request)
{
    DB_Project_File& project = request.runtime.project();
    DB_FB_Page* page = project.fbPages().findPage(request.text());
    if (!page)
        return;
    for (const DB_FB_Control& block : page->controls)
        request.session.sendText(Command::Block_Values, valuesText(project, block));
}

QByteArray textPayload(const std::string& text)
{
    return QByteArray(text.c_str(), static_cast<int>(text.size()) + 1);
}

} // namespace

std::string simulatorBlockValuesText(DB_Project_File& project, const std::string& blockId)
{
    const DB_FB_Control* stored = findStoredBlock(project, blockId);
    return stored ? valuesText(project, *stored) : std::string();
}

int sendBlockValues(Controller_Simulator& simulator, const std::string& blockId)
{
    const std::string text = simulatorBlockValuesText(simulator.project(), blockId);
    return text.empty() ? 0 : simulator.sendFrameToAll(Command::Block_Values, textPayload(text));
}

int sendBlockDefinition(Controller_Simulator& simulator, const std::string& text)
{
    return simulator.sendFrameToAll(Command::Block_Changed, textPayload(text));
}

Simulator_Handler_Table::Rows simulatorBlocksHandlers()
{
    return {
        {Command::Block_Values_Start, Stage::Logged_In, subscribePage},
    };
}
