// The transfer of the project into the controller (14 ... 15), its re-send
// (17 ... 19), the images, and setup pages, blocks or the program pages sent
// by themselves.

#include "Controller_Simulator.h"
#include "DB_Project_File.h"
#include "LinkPayload.h"
#include "Network_Command.h"
#include "Simulator_Blocks.h"
#include "Simulator_Handler_Table.h"
#include "Simulator_Request.h"
#include "Simulator_Runtime.h"
#include "Simulator_Session.h"
#include "Simulator_Transfer.h"
#include "StringUtils.h"

namespace {

using Command = Network_Command;
using Stage = Simulator_Handler_Table::Stage;

void halt(Simulator_Request& request)
{
    request.runtime.halted = true;
    request.runtime.beginTransfer();
}

void resendBegin(Simulator_Request& request)
{
    request.runtime.beginTransfer().resend = true;
}

// The studio has overwritten the running project ("Projekt auf Steuerung
// überschreiben"): no 650 of the studio follows a re-send, so the controller
// tells every other logged-in connection itself, as after a transfer.
void resendEnd(Simulator_Request& request)
{
    const Simulator_Transfer* transfer = request.runtime.transfer();
    if (!transfer || !transfer->resend)
        return;
    request.runtime.commitTransfer();
    request.simulator.announceReload(&request.session);
}

void blockCount(Simulator_Request& request)
{
    request.runtime.blockCount = textToInt(request.text());
}

void widgetCount(Simulator_Request& request)
{
    request.runtime.widgetCount = textToInt(request.text());
}

void process(Simulator_Request& request)
{
    Simulator_Runtime& runtime = request.runtime;
    Simulator_Session& session = request.session;
    Simulator_Transfer* transfer = runtime.transfer();
    if (!transfer)
        transfer = &runtime.beginTransfer();
    // The controller stores the project under its own time, which the
    // studio adopts from 16.
    transfer->header.saveTime = static_cast<int>(runtime.controllerTime());

    const unsigned char steps[] = {0, 50, 100};
    for (const unsigned char percent : steps)
        session.sendFrame(Command::Progress_Variables, &percent, 1);
    runtime.commitTransfer();
    for (const int progress : {Command::Progress_Database, Command::Progress_Program, Command::Progress_Widgets}) {
        for (const unsigned char percent : steps)
            session.sendFrame(progress, &percent, 1);
    }
    runtime.halted = false;
    session.sendText(Command::Project_Stored, runtime.project().project().serialize());
}

void imagesFollow(Simulator_Request& request)
{
    // The whole set of images follows; none of the old ones stays.
    request.runtime.project().removeAllFiles();
}

void image(Simulator_Request& request)
{
    Simulator_Session& session = request.session;
    if (request.bytesAfterNameField() == 0) {
        session.sendText(Command::Command_Failed, "Bild ohne Daten");
        return;
    }
    const std::string name = request.nameField();
    if (name.empty()
        || !request.runtime.project().putFile(name, request.payload + Simulator_Request::NameFieldSize,
                                              request.bytesAfterNameField())) {
        session.sendText(Command::Command_Failed, "Bild nicht gespeichert");
        return;
    }
    session.sendText(Command::Image_Done, name);
}

void compact(Simulator_Request& request)
{
    if (request.text() == "VACUUM")
        request.runtime.project().execIfOpen("VACUUM");
    request.session.sendCommand(Command::Project_Processed);
}

// The new project is in service; every other logged-in connection (an
// operating client) hears of it and fetches it again.
void complete(Simulator_Request& request)
{
    request.runtime.reload();
    request.simulator.announceReload(&request.session);
}

// A record of the project: part of a transfer, ignored outside one.
void record(Simulator_Request& request)
{
    if (Simulator_Transfer* transfer = request.runtime.transfer())
        transfer->take(request.command(), request.text());
}

// A record the studio also sends by itself, taken as `recordCommand` (a
// changed block as a block): part of a transfer while one runs, else stored
// at once.
void storeAtOnce(Simulator_Request& request, int recordCommand)
{
    Simulator_Runtime& runtime = request.runtime;
    if (Simulator_Transfer* transfer = runtime.transfer()) {
        transfer->take(recordCommand, request.text());
        return;
    }
    Simulator_Transfer single(runtime.project());
    single.take(recordCommand, request.text());
    single.commitTo(runtime.project());
    runtime.saveProject();
}

// The studio sends its program pages by itself (520 ... 524) when it
// switches the operating mode on with changed pages: outside a transfer they
// replace the controller's program pages, kept apart until 524 ends them.
void programPagesBegin(Simulator_Request& request)
{
    Simulator_Runtime& runtime = request.runtime;
    Simulator_Transfer* transfer = runtime.transfer();
    if (!transfer) {
        transfer = &runtime.beginTransfer();
        transfer->programPagesOnly = true;
    }
    transfer->take(request.command(), request.text());
}

void programPagesEnd(Simulator_Request& request)
{
    Simulator_Transfer* transfer = request.runtime.transfer();
    if (!transfer)
        return;
    transfer->take(request.command(), request.text());
    if (transfer->programPagesOnly)
        request.runtime.commitTransfer();
}

void setup(Simulator_Request& request)
{
    storeAtOnce(request, request.command());
}

// The module setup the studio has just sent (350) goes into service.
void moduleSetupSent(Simulator_Request& request)
{
    ++request.runtime.moduleSetupsApplied;
}

void changedBlock(Simulator_Request& request)
{
    storeAtOnce(request, Command::Block);
    answerStoredScriptBlock(request.session, request.text());
}

} // namespace

Simulator_Handler_Table::Rows simulatorTransferHandlers()
{
    return {
        {Command::Runtime_Halt, Stage::Logged_In, halt},
        {Command::Resend_Begin, Stage::Logged_In, resendBegin},
        {Command::Resend_End, Stage::Logged_In, resendEnd},
        {Command::Block_Count, Stage::Logged_In, blockCount},
        {Command::Widget_Count, Stage::Logged_In, widgetCount},
        {Command::Runtime_Process, Stage::Logged_In, process},
        {Command::Images_Follow, Stage::Logged_In, imagesFollow},
        {Command::Image_File, Stage::Logged_In, image},
        {Command::Database_Compact, Stage::Logged_In, compact},
        {Command::Project_Complete, Stage::Logged_In, complete},

        {Command::Project_Header, Stage::Logged_In, record},
        {Command::Connection_List, Stage::Logged_In, record},
        {Command::Variables_Begin, Stage::Logged_In, record},
        {Command::Main_Group, Stage::Logged_In, record},
        {Command::Middle_Group, Stage::Logged_In, record},
        {Command::Variable, Stage::Logged_In, record},
        {Command::Variables_End, Stage::Logged_In, record},
        {Command::Program_Pages_Begin, Stage::Logged_In, programPagesBegin},
        {Command::Program_Page, Stage::Logged_In, record},
        {Command::Block, Stage::Logged_In, record},
        {Command::Program_Pages_End, Stage::Logged_In, programPagesEnd},
        {Command::Visu_Pages_Begin, Stage::Logged_In, record},
        {Command::Visu_Page, Stage::Logged_In, record},
        {Command::Widget, Stage::Logged_In, record},
        {Command::Visu_Pages_End, Stage::Logged_In, record},

        {Command::Setup_Knx, Stage::Logged_In, setup},
        {Command::Setup_Modbus_Master, Stage::Logged_In, setup},
        {Command::Setup_Modbus_Slave, Stage::Logged_In, setup},
        {Command::Setup_Mail, Stage::Logged_In, setup},
        {Command::Setup_Korra, Stage::Logged_In, setup},
        {Command::Setup_Korra_Sent, Stage::Logged_In, moduleSetupSent},
        {Command::Block_Changed, Stage::Logged_In, changedBlock},
    };
}
