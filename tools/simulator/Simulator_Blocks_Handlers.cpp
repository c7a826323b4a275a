// The program pages' live values: the port values of stored blocks (528) and
// the page subscription that asks for them (525) until it is ended (527).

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
#include <QTimer>

#include <map>
#include <memory>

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

// A session's one page subscription: the page and what its blocks were last told.
struct PageSubscription {
    std::string pageId;                       //!< as the 525 named it
    std::map<std::string, std::string> sent;  //!< block id -> last 528 text sent
};

// The subscription lives as a timer of the session: it goes with the session,
// with the next 525 or with 527.
const char* const SubscriptionTimerName = "pageValuesSubscription";
constexpr int SubscriptionPollMs = 100;

void endSubscription(Simulator_Session& session)
{
    delete session.findChild<QTimer*>(QLatin1String(SubscriptionTimerName), Qt::FindDirectChildrenOnly);
}

// 528 for every block of the page whose values differ from those it was last
// sent (all of them with `all`).
void sendPageValues(Simulator_Runtime& runtime, Simulator_Session& session, PageSubscription& subscription,
                    bool all)
{
    DB_Project_File& project = runtime.project();
    DB_FB_Page* page = project.fbPages().findPage(subscription.pageId);
    if (!page || !session.isOpen())
        return;
    for (const DB_FB_Control& block : page->controls) {
        const std::string text = valuesText(project, block);
        std::string& last = subscription.sent[block.id];
        if (!all && last == text)
            continue;
        last = text;
        session.sendText(Command::Block_Values, text);
    }
}

// 525 with a page id: the port values of every block of that page at once,
// then again whenever a value changes, until 527 or another 525.
void subscribePage(Simulator_Request& request)
{
    endSubscription(request.session);
    auto subscription = std::make_shared<PageSubscription>();
    subscription->pageId = request.text();
    sendPageValues(request.runtime, request.session, *subscription, true);
    auto* timer = new QTimer(&request.session);
    timer->setObjectName(QLatin1String(SubscriptionTimerName));
    Simulator_Runtime* runtime = &request.runtime;
    Simulator_Session* session = &request.session;
    QObject::connect(timer, &QTimer::timeout, timer,
                     [runtime, session, subscription] { sendPageValues(*runtime, *session, *subscription, false); });
    timer->start(SubscriptionPollMs);
}

void unsubscribePage(Simulator_Request& request)
{
    endSubscription(request.session);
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

int sendScriptConsole(Controller_Simulator& simulator, const std::string& text)
{
    return simulator.sendFrameToAll(Command::Script_Console, textPayload(text));
}

int sendScriptWatch(Controller_Simulator& simulator, const std::string& text)
{
    return simulator.sendFrameToAll(Command::Script_Watch, textPayload(text));
}

const char* const ScriptStartedLine = "Script gestartet";

void answerStoredScriptBlock(Simulator_Session& session, const std::string& definition)
{
    // The block type of the script block; the simulator knows no block classes.
    constexpr int ScriptBlockType = 900;
    const DB_FB_Control block(definition);
    if (block.typeId == ScriptBlockType && !block.id.empty())
        session.sendText(Command::Script_Console, block.id + "#" + ScriptStartedLine);
}

Simulator_Handler_Table::Rows simulatorBlocksHandlers()
{
    return {
        {Command::Block_Values_Start, Stage::Logged_In, subscribePage},
        {Command::Block_Values_Stop, Stage::Logged_In, unsubscribePage},
    };
}
