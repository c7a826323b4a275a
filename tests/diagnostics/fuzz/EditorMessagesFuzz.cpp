// libFuzzer target over the controller messages the editors and panels read:
// whatever a controller sends, a program page with its blocks and an open
// script editor, the diagnostics panel and the module system page must not
// crash, read beyond the frame or do undefined arithmetic with it.
//
// Each message reaches every receiver the way the studio window hands it on
// (the pages through the main window's base, the diagnostics panel, the
// module system page); a bus scan reply is also read into the list of found
// modules, as a pending scan does.
//
// Input: byte 0 chooses the command, byte 1 the type of the block on the
// page (its record is made anew for every input), byte 2 the form of the
// payload (bit 0 set: the rest is spliced into the text the command carries
// for that block, so its id and real keys are around; bit 1: the views get a
// tick afterwards; bits 4-7: bytes of the frame's padding that the data
// length leaves out), byte 3 where the rest is spliced in; the rest is the
// payload. Its frame holds the data rounded up to 16 bytes, as the link's
// frame reader delivers it.

#include "BlockClassFamilies.h"
#include "BlockTypeRegistry.h"
#include "DB_FB_Control.h"
#include "Dev_Service_Setup_Main_Ui.h"
#include "Diagnostic_Main_Ui.h"
#include "FB_Base.h"
#include "FB_Lua_Script.h"
#include "FB_Lua_Script_Editor.h"
#include "FB_Page.h"
#include "FB_Type_Id.h"
#include "FuzzLinkFrame.h"
#include "FuzzSplice.h"
#include "LinkPayload.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "OffscreenFuzzApp.h"
#include "PageAreaWindow.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "Service_Setup_Korra.h"
#include "Service_Setup_Korra_BusRead.h"
#include "Studio_Main_Pages_Ui.h"

#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

const int Commands[] = {
    Network_Command::Block_Changed,     Network_Command::Block_Values,           Network_Command::Script_Console,
    Network_Command::Script_Watch,      Network_Command::Text_Record,            Network_Command::Bus_Telegram,
    Network_Command::Modbus_Master_Received, Network_Command::Modbus_Master_Sent, Network_Command::Modbus_Slave_Received,
    Network_Command::Modbus_Slave_Sent, Network_Command::Module_Bus_In,          Network_Command::Module_Bus_Out,
    Network_Command::Bus_Scan,          Network_Command::Bus_Scan_Failed,
};
constexpr std::size_t CommandCount = sizeof Commands / sizeof Commands[0];

// Everything that lives for the whole run: the windows are built once.
struct Studio {
    Main_Settings settings;
    std::unique_ptr<PageAreaWindow> window;
    std::unique_ptr<Studio_Main_Pages_Ui> area;
    FB_Page* page = nullptr;
    FB_Lua_Script* script = nullptr;
    std::unique_ptr<Diagnostic_Main_Ui> diagnostics;
    std::unique_ptr<Dev_Service_Setup_Main_Ui> setup;
    Service_Setup_Korra* korra = nullptr;
    std::vector<int> blockTypes; //!< the types with a class
};

Studio* g_studio = nullptr;

// The text the command carries for a block: its record for a change, its
// port values for the values, "id#..." for the script's console and watch.
std::string textFor(int command, const FB_Base& block)
{
    switch (command) {
    case Network_Command::Block_Changed:
        return DB_FB_Control(block.control()).serialize();
    case Network_Command::Block_Values:
        return block.control().portValuesText();
    case Network_Command::Script_Console:
    case Network_Command::Script_Watch:
        return g_studio->script->control().id + "#x#";
    default:
        return std::string();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    startOffscreenFuzzApp(argc, argv);

    g_studio = new Studio;
    setMainSettings(&g_studio->settings);
    registerBlockClassFamilies();
    for (const BlockType& type : BlockTypeRegistry::types())
        if (type.create)
            g_studio->blockTypes.push_back(type.typeId);

    g_studio->window = std::make_unique<PageAreaWindow>();
    g_studio->area = std::make_unique<Studio_Main_Pages_Ui>(g_studio->window.get());
    g_studio->window->area = g_studio->area.get();
    g_studio->area->addProgramPage(QStringLiteral("Seite 1"));
    g_studio->page = g_studio->area->programPages().value(0);
    g_studio->script =
        qobject_cast<FB_Lua_Script*>(g_studio->page->createNewBlock(FB_Type_Id::Lua_Script, 0, 0));
    g_studio->script->onShowDialog();

    g_studio->diagnostics = std::make_unique<Diagnostic_Main_Ui>();
    g_studio->diagnostics->resize(1000, 300);
    g_studio->setup = std::make_unique<Dev_Service_Setup_Main_Ui>();
    g_studio->korra = new Service_Setup_Korra(g_studio->setup.get());
    g_studio->setup->resize(900, 560);
    g_studio->setup->show();
    g_studio->korra->show();
    QCoreApplication::processEvents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4 || g_studio->blockTypes.empty())
        return 0;
    const int command = Commands[data[0] % CommandCount];
    const int blockType = g_studio->blockTypes[data[1] % g_studio->blockTypes.size()];
    const bool spliced = (data[2] & 1) != 0;
    const bool tick = (data[2] & 2) != 0;
    const int paddingBeyondData = data[2] >> 4;
    const std::uint8_t cutSeed = data[3];

    FB_Base* block = g_studio->page->createNewBlock(blockType, 40, 40);
    if (!block)
        return 0;

    std::string text(reinterpret_cast<const char*>(data + 4), size - 4);
    if (spliced) {
        text = fuzzSpliced(textFor(command, *block), text, cutSeed);
    }

    FuzzLinkFrame frame(command, text, paddingBeyondData);
    Network_Message& header = frame.header;
    unsigned char* payload = frame.payload();

    g_studio->window->onNetworkReadSlot(&header, payload);
    g_studio->diagnostics->onNetworkMessage(&header, payload);
    g_studio->korra->onNetworkRead(&header, payload);
    if (command == Network_Command::Bus_Scan) {
        const std::string reply = linkPayloadText(header, payload);
        Service_Setup_Korra_BusRead list;
        list.fillScanList(QString::fromUtf8(reply.data(), static_cast<int>(reply.size())));
    }
    if (tick)
        g_studio->diagnostics->tickViews();
    // The boxes and lists that wait for the handler to return.
    QCoreApplication::processEvents();

    delete block;
    g_studio->diagnostics->clearAll();
    return 0;
}
