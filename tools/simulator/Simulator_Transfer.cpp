/*
 * Gathers incoming project records in copies of a project's parts and writes them back in one go.
 * The constructor fills the copies from the project, take() parses one record's text into the copy
 * its command number selects, and commitTo() assigns the copies to a project's model. Until then
 * the project stays as it was, so dropping the object discards the transfer. The lists depend on
 * order: a begin command empties its list, and the records after it are added one by one.
 */
#include "Simulator_Transfer.h"

#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_FB_Control.h"
#include "DB_FB_Page.h"
#include "DB_Project_File.h"
#include "DB_Widget.h"
#include "DB_Widget_Page.h"
#include "Network_Command.h"

namespace {

template <typename Record>
Record fromText(const std::string& text)
{
    Record record;
    record.setText(text);
    return record;
}

} // namespace

// The members are values and the project itself is not kept, which is why commitTo() is handed one
// again. Both flags stay false until the caller sets them.
Simulator_Transfer::Simulator_Transfer(const DB_Project_File& project)
    : header(project.project())
    , connections(project.connections())
    , variables(project.addressDatabase())
    , modbusMaster(project.modbusMaster())
    , modbusSlave(project.modbusSlave())
    , mail(project.smtpMail())
    , korra(project.korra())
    , knx(project.knx())
    , programPages(project.fbPages())
    , visuPages(project.widgetPages())
{
}

// True means only that the number belongs to a project record; it says nothing about whether the
// text could be read.
bool Simulator_Transfer::take(int command, const std::string& text)
{
    switch (command) {
    case Network_Command::Project_Header:
        header.setText(text);
        return true;
    case Network_Command::Connection_List:
        connections.setText(text);
        return true;
    case Network_Command::Variables_Begin:
        // Without this the sent groups and variables would be added to those copied by the
        // constructor. A re-send that leaves the begin command out therefore adds to the old list.
        variables.clear();
        return true;
    case Network_Command::Main_Group:
        variables.addMainGroup(fromText<DB_Address_Main_Group>(text));
        return true;
    case Network_Command::Middle_Group:
        variables.addMiddleGroup(fromText<DB_Address_Middle_Group>(text));
        return true;
    case Network_Command::Variable:
        variables.addSubGroup(fromText<DB_Address_Sub_Group>(text));
        return true;
    case Network_Command::Variables_End:
        // Nothing is left to do, as each record was added on arrival; true still marks the number
        // as part of a transfer.
        return true;
    case Network_Command::Setup_Modbus_Master:
        modbusMaster.setText(text);
        return true;
    case Network_Command::Setup_Modbus_Slave:
        modbusSlave.setText(text);
        return true;
    case Network_Command::Setup_Mail:
        mail.setText(text);
        return true;
    case Network_Command::Setup_Korra:
        korra.setText(text);
        return true;
    case Network_Command::Setup_Knx:
        knx.setText(text);
        return true;
    case Network_Command::Program_Pages_Begin:
        programPages.clear();
        return true;
    case Network_Command::Program_Page:
        programPages.addPage(fromText<DB_FB_Page>(text));
        return true;
    case Network_Command::Block:
        programPages.addControl(fromText<DB_FB_Control>(text));
        return true;
    case Network_Command::Program_Pages_End:
        return true;
    case Network_Command::Visu_Pages_Begin:
        visuPages.clear();
        return true;
    case Network_Command::Visu_Page:
        visuPages.addPage(fromText<DB_Widget_Page>(text));
        return true;
    case Network_Command::Widget:
        visuPages.addWidget(fromText<DB_Widget>(text));
        return true;
    case Network_Command::Visu_Pages_End:
        return true;
    default:
        return false;
    }
}

void Simulator_Transfer::commitTo(DB_Project_File& project) const
{
    // All parts are assigned, also those that got no record, so a change made to the project after
    // the constructor ran is replaced by the older copy.
    project.project() = header;
    project.connections() = connections;
    project.addressDatabase() = variables;
    project.modbusMaster() = modbusMaster;
    project.modbusSlave() = modbusSlave;
    project.smtpMail() = mail;
    project.korra() = korra;
    project.knx() = knx;
    project.fbPages() = programPages;
    project.widgetPages() = visuPages;
}
