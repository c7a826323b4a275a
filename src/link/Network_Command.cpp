/*
 * Holds the link's command numbers as one constant table that tells, for a number, its name, who
 * sends it, what payload it carries in each direction and which record type a record text holds.
 * Callers either walk the rows through table() and tableSize() or look up a single number with
 * find(), which searches by halving and so depends on the row order. Nothing here changes at run
 * time, so the three functions share no mutable state and need no order of calls. A new command
 * takes one new row, placed where its number belongs.
 */
#include "Network_Command.h"

#include <algorithm>
#include <iterator>

namespace {

using D = Network_Command::Direction;
using P = Network_Command::Payload;

// Builds one row from the bare enumerator name, which serves twice: qualified as the number and,
// through #code, as the text. COMMAND_ROW(Heartbeat, D::To_Controller, P::None, P::Not_Sent, "")
// becomes { Network_Command::Heartbeat, "Heartbeat", D::To_Controller, P::None, P::Not_Sent, "" },
// so renaming an enumerator renames its text as well. The values are matched to the members of
// Info by position. The two payload columns both take P values, so exchanging them still compiles;
// the rows keep them consistent with the direction: a one-way command has Not_Sent on the side
// that does not send, a Both command has it on neither, and a Local one on both.
#define COMMAND_ROW(code, direction, toPeer, fromPeer, record) \
    { Network_Command::code, #code, direction, toPeer, fromPeer, record }

// Ascending by number; find() relies on it.
const Network_Command::Info commandTable[] = {
    COMMAND_ROW(Update_Start, D::To_Controller, P::None, P::Not_Sent, ""),
    COMMAND_ROW(Update_Started, D::From_Controller, P::Not_Sent, P::None, ""),
    COMMAND_ROW(Project_Reset, D::To_Controller, P::None, P::Not_Sent, ""),
    COMMAND_ROW(Restart, D::To_Controller, P::None, P::Not_Sent, ""),
    COMMAND_ROW(Login_Client, D::To_Controller, P::Record_Text, P::Not_Sent, "DB_Connections::ITEM"),
    COMMAND_ROW(Login_Studio, D::To_Controller, P::Record_Text, P::Not_Sent, "DB_Connections::ITEM"),
    COMMAND_ROW(Login_Accepted, D::From_Controller, P::Not_Sent, P::None, ""),
    COMMAND_ROW(Login_Refused, D::From_Controller, P::Not_Sent, P::None, ""),
    COMMAND_ROW(Telegram, D::Both, P::Value_Telegram, P::Value_Telegram, ""),
    COMMAND_ROW(Runtime_Halt, D::To_Controller, P::None, P::Not_Sent, ""),
    COMMAND_ROW(Runtime_Process, D::To_Controller, P::None, P::Not_Sent, ""),
    COMMAND_ROW(Project_Stored, D::From_Controller, P::Not_Sent, P::Record_Text, "DB_Project"),
    COMMAND_ROW(Resend_Begin, D::To_Controller, P::None, P::Not_Sent, ""),
    COMMAND_ROW(Resend_End, D::To_Controller, P::None, P::Not_Sent, ""),
    COMMAND_ROW(Progress_Hide, D::From_Controller, P::Not_Sent, P::None, ""),
    COMMAND_ROW(Image_File, D::To_Controller, P::Name_And_File, P::Not_Sent, ""),
    COMMAND_ROW(Image_Done, D::From_Controller, P::Not_Sent, P::Any_Bytes, ""),
    COMMAND_ROW(Images_Follow, D::To_Controller, P::None, P::Not_Sent, ""),
    COMMAND_ROW(File_Request, D::To_Controller, P::Text, P::Not_Sent, ""),
    COMMAND_ROW(File_Data, D::From_Controller, P::Not_Sent, P::Name_And_File, ""),
    COMMAND_ROW(File_Unavailable, D::From_Controller, P::Not_Sent, P::None, ""),
    COMMAND_ROW(File_Progress, D::From_Controller, P::Not_Sent, P::Text, ""),
    COMMAND_ROW(Control_Information, D::Both, P::None, P::Record_Text, "DB_Control_Information"),
    COMMAND_ROW(Persistent_Save, D::To_Controller, P::None, P::Not_Sent, ""),
    COMMAND_ROW(Sync_Request, D::To_Controller, P::None, P::Not_Sent, ""),
    COMMAND_ROW(Sync_Count, D::From_Controller, P::Not_Sent, P::Int32, ""),
    COMMAND_ROW(Sync_Done, D::From_Controller, P::Not_Sent, P::None, ""),
    COMMAND_ROW(Text_Record, D::From_Controller, P::Not_Sent, P::Text, ""),
    COMMAND_ROW(Bus_Telegram, D::From_Controller, P::Not_Sent, P::Value_Telegram, ""),
    COMMAND_ROW(Stream_Start, D::To_Controller, P::Int32, P::Not_Sent, ""),
    COMMAND_ROW(Stream_Stop, D::To_Controller, P::Int32, P::Not_Sent, ""),
    COMMAND_ROW(Modbus_Master_Received, D::From_Controller, P::Not_Sent, P::Frame_Bytes, ""),
    COMMAND_ROW(Modbus_Master_Sent, D::From_Controller, P::Not_Sent, P::Frame_Bytes, ""),
    COMMAND_ROW(Progress_Variables, D::From_Controller, P::Not_Sent, P::Progress_Byte, ""),
    COMMAND_ROW(Progress_Program, D::From_Controller, P::Not_Sent, P::Progress_Byte, ""),
    COMMAND_ROW(Progress_Widgets, D::From_Controller, P::Not_Sent, P::Progress_Byte, ""),
    COMMAND_ROW(Module_Bus_In, D::From_Controller, P::Not_Sent, P::Frame_Bytes, ""),
    COMMAND_ROW(Module_Bus_Out, D::From_Controller, P::Not_Sent, P::Frame_Bytes, ""),
    COMMAND_ROW(Message_Option, D::To_Controller, P::Text, P::Not_Sent, ""),
    COMMAND_ROW(Database_Compact, D::To_Controller, P::Text, P::Not_Sent, ""),
    COMMAND_ROW(Project_Processed, D::From_Controller, P::Not_Sent, P::None, ""),
    COMMAND_ROW(Command_Failed, D::From_Controller, P::Not_Sent, P::Text, ""),
    COMMAND_ROW(Block_Count, D::To_Controller, P::Text, P::Not_Sent, ""),
    COMMAND_ROW(Widget_Count, D::To_Controller, P::Text, P::Not_Sent, ""),
    COMMAND_ROW(Progress_Database, D::From_Controller, P::Not_Sent, P::Progress_Byte, ""),
    COMMAND_ROW(Project_Header, D::Both, P::Record_Text, P::Record_Text, "DB_Project"),
    COMMAND_ROW(Connection_List, D::To_Controller, P::Record_Text, P::Not_Sent, "DB_Connections"),
    COMMAND_ROW(Setup_Knx, D::Both, P::Record_Text, P::Record_Text, "DB_Setup_KNX"),
    COMMAND_ROW(Setup_Knx_Sent, D::To_Controller, P::None, P::Not_Sent, ""),
    COMMAND_ROW(Setup_Knx_Shown, D::To_Controller, P::None, P::Not_Sent, ""),
    COMMAND_ROW(Setup_Modbus_Master, D::Both, P::Record_Text, P::Record_Text, "DB_Setup_Modbus_MA"),
    COMMAND_ROW(Setup_Modbus_Master_Sent, D::To_Controller, P::None, P::Not_Sent, ""),
    COMMAND_ROW(Setup_Modbus_Slave, D::Both, P::Record_Text, P::Record_Text, "DB_Setup_Modbus_SL"),
    COMMAND_ROW(Setup_Modbus_Slave_Sent, D::To_Controller, P::None, P::Not_Sent, ""),
    COMMAND_ROW(Setup_Mail, D::Both, P::Record_Text, P::Record_Text, "DB_SMTP_Mail"),
    COMMAND_ROW(Setup_Mail_Sent, D::To_Controller, P::None, P::Not_Sent, ""),
    COMMAND_ROW(Clock_Read, D::Both, P::None, P::Text, ""),
    COMMAND_ROW(Clock_Set, D::To_Controller, P::Text, P::Not_Sent, ""),
    COMMAND_ROW(Clock_Set_Done, D::From_Controller, P::Not_Sent, P::None, ""),
    COMMAND_ROW(Password_Change, D::To_Controller, P::Text, P::Not_Sent, ""),
    COMMAND_ROW(Relay_Controller_Absent, D::From_Relay_Or_Controller, P::Not_Sent, P::None, ""),
    COMMAND_ROW(Setup_Korra, D::Both, P::Record_Text, P::Record_Text, "DB_Korra"),
    COMMAND_ROW(Setup_Korra_Sent, D::To_Controller, P::None, P::Not_Sent, ""),
    COMMAND_ROW(Bus_Scan, D::Both, P::Text, P::Text, ""),
    COMMAND_ROW(Bus_Scan_Failed, D::From_Controller, P::Not_Sent, P::None, ""),
    COMMAND_ROW(Counter_Clear, D::To_Controller, P::Text, P::Not_Sent, ""),
    COMMAND_ROW(Counter_Cleared, D::From_Controller, P::Not_Sent, P::None, ""),
    COMMAND_ROW(Counter_Clear_Failed, D::From_Controller, P::Not_Sent, P::None, ""),
    COMMAND_ROW(Variables_Begin, D::Both, P::Empty_Text, P::Empty_Text, ""),
    COMMAND_ROW(Main_Group, D::Both, P::Record_Text, P::Record_Text, "DB_Address_Main_Group"),
    COMMAND_ROW(Middle_Group, D::Both, P::Record_Text, P::Record_Text, "DB_Address_Middle_Group"),
    COMMAND_ROW(Variable, D::Both, P::Record_Text, P::Record_Text, "DB_Address_Sub_Group"),
    COMMAND_ROW(Variables_End, D::Both, P::Empty_Text, P::Empty_Text, ""),
    COMMAND_ROW(Visu_Pages_Begin, D::Both, P::Empty_Text, P::Empty_Text, ""),
    COMMAND_ROW(Visu_Page, D::Both, P::Record_Text, P::Record_Text, "DB_Widget_Page"),
    COMMAND_ROW(Widget, D::Both, P::Record_Text, P::Record_Text, "DB_Widget"),
    COMMAND_ROW(Visu_Pages_End, D::Both, P::Empty_Text, P::Empty_Text, ""),
    COMMAND_ROW(Program_Pages_Begin, D::Both, P::Empty_Text, P::Empty_Text, ""),
    COMMAND_ROW(Program_Page, D::Both, P::Record_Text, P::Record_Text, "DB_FB_Page"),
    COMMAND_ROW(Block, D::Both, P::Record_Text, P::Record_Text, "DB_FB_Control"),
    COMMAND_ROW(Block_Changed, D::Both, P::Record_Text, P::Record_Text, "DB_FB_Control"),
    COMMAND_ROW(Program_Pages_End, D::Both, P::Empty_Text, P::Empty_Text, ""),
    COMMAND_ROW(Block_Values_Start, D::To_Controller, P::Text, P::Not_Sent, ""),
    // The page id, or an empty text when the page is hidden.
    COMMAND_ROW(Block_Values_Stop, D::To_Controller, P::Text, P::Not_Sent, ""),
    COMMAND_ROW(Block_Values, D::From_Controller, P::Not_Sent, P::Record_Text, "DB_FB_Control"),
    COMMAND_ROW(Script_Console, D::From_Controller, P::Not_Sent, P::Text, ""),
    COMMAND_ROW(Script_Watch, D::From_Controller, P::Not_Sent, P::Text, ""),
    COMMAND_ROW(Widget_Data_Request, D::To_Controller, P::Text, P::Not_Sent, ""),
    COMMAND_ROW(Widget_Data, D::From_Controller, P::Not_Sent, P::Text, ""),
    COMMAND_ROW(Widget_Data_Store, D::To_Controller, P::Text, P::Not_Sent, ""),
    COMMAND_ROW(Project_Complete, D::Both, P::None, P::None, ""),
    COMMAND_ROW(Program_Version, D::From_Relay, P::Not_Sent, P::Text, ""),
    COMMAND_ROW(Relay_Login_Client, D::To_Relay, P::Record_Text, P::Not_Sent, "DB_Connections::ITEM"),
    COMMAND_ROW(Relay_Login_Studio, D::To_Relay, P::Record_Text, P::Not_Sent, "DB_Connections::ITEM"),
    COMMAND_ROW(Relay_Unknown_Id, D::From_Relay, P::Not_Sent, P::None, ""),
    COMMAND_ROW(Relay_Access_Wrong, D::From_Relay, P::Not_Sent, P::None, ""),
    COMMAND_ROW(Relay_Not_Linked, D::From_Relay, P::Not_Sent, P::None, ""),
    COMMAND_ROW(Relay_Controller_Reached, D::From_Relay, P::Not_Sent, P::None, ""),
    COMMAND_ROW(Relay_Lookup, D::To_Relay, P::Record_Text, P::Not_Sent, "DB_Connections::ITEM"),
    COMMAND_ROW(Relay_Lookup_Answer, D::From_Relay, P::Not_Sent, P::Text, ""),
    COMMAND_ROW(Persistent_Store, D::To_Controller, P::Name_And_File, P::Not_Sent, ""),
    COMMAND_ROW(Persistent_Stored, D::From_Controller, P::Not_Sent, P::None, ""),
    COMMAND_ROW(Persistent_Not_Stored, D::From_Controller, P::Not_Sent, P::None, ""),
    COMMAND_ROW(Modbus_Slave_Received, D::From_Controller, P::Not_Sent, P::Frame_Bytes, ""),
    COMMAND_ROW(Modbus_Slave_Sent, D::From_Controller, P::Not_Sent, P::Frame_Bytes, ""),
    COMMAND_ROW(Link_Lost, D::Local, P::Not_Sent, P::Not_Sent, ""),
    COMMAND_ROW(Date_Time_Read, D::Both, P::None, P::Text, ""),
    COMMAND_ROW(Date_Time_Set, D::To_Controller, P::Text, P::Not_Sent, ""),
    COMMAND_ROW(Heartbeat, D::To_Controller, P::None, P::Not_Sent, ""),
};

#undef COMMAND_ROW

} // namespace

// Gives the first row for callers that want to go through all commands, in ascending number. The
// rows belong to this file's static array: the caller must not free them, and the pointer stays
// usable while the program runs.
const Network_Command::Info* Network_Command::table()
{
    // The array turns into a plain pointer here and loses its length. No end row marks where the
    // table stops, so a loop has to take its limit from tableSize().
    return commandTable;
}

// Number of rows behind table(). Valid indexes run from 0 to tableSize() - 1; table() +
// tableSize() is the end position, which may be compared with but not read. An index is a place in
// the table, not a command number, so a row for a known number comes from find().
std::size_t Network_Command::tableSize()
{
    // Counted from the array type at compile time, so a row added to or taken out of the table
    // needs no change here.
    return std::size(commandTable);
}

// Looks a number up by binary search, which takes about seven comparisons for the hundred-odd
// rows. The argument is a plain int, so a number that has no row, such as one that came from a
// peer, may be asked for too; the answer is then null and the caller has to test for it before
// reading the row.
const Network_Command::Info* Network_Command::find(int command)
{
    // One past the last row: the limit of the search and also its result when each row's number is
    // below the one wanted.
    const Info* end = commandTable + std::size(commandTable);
    // Finds the first row whose number is not below the wanted one, which need not be an exact
    // match. The lambda compares a row with a bare number, so no dummy Info has to be built for
    // the search. A row out of sequence can send the halving to the wrong side, and a command that
    // is in the table would then be reported as unknown.
    const Info* row = std::lower_bound(commandTable, end, command,
                                       [](const Info& info, int number) { return info.code < number; });
    // The end test has to come first, since there is no row to read at that position. The
    // comparison of the numbers then rejects a near miss: if two neighbouring rows had the numbers
    // 7 and 9, a search for 8 would stop at the row of 9, and 9 == 8 fails, so the result is null.
    // Should two rows ever carry the same number, the earlier one is returned and the later one
    // cannot be reached through find().
    return row != end && row->code == command ? row : nullptr;
}
