#pragma once

// The command numbers of the link. The number in the header is the only type
// information a message carries: receivers look at it, and ignore numbers
// they do not know. The numbers are not contiguous; the table in
// Network_Command.cpp is the whole set, with the payload of each direction,
// and the link client, the controller simulator and the tests all read it.

#include <cstddef>
#include <cstdint>

class Network_Command
{
public:
    enum Code : std::int32_t {
        Update_Start = 3,
        Update_Started = 4,
        Project_Reset = 7,
        Restart = 8,
        Login_Client = 9,
        Login_Studio = 10,
        Login_Accepted = 11,
        Login_Refused = 12,
        Telegram = 13,
        Runtime_Halt = 14,
        Runtime_Process = 15,
        Project_Stored = 16,
        Resend_Begin = 17,
        Resend_End = 19,
        Progress_Hide = 20,
        Image_File = 21,
        Image_Done = 22,
        Images_Follow = 23,
        File_Request = 25,
        File_Data = 26,
        File_Unavailable = 27,
        File_Progress = 28,
        Control_Information = 29,
        Persistent_Save = 31,
        Sync_Request = 33,
        Sync_Count = 34,
        Sync_Done = 35,
        Text_Record = 40,
        Bus_Telegram = 41,
        Stream_Start = 42,
        Stream_Stop = 43,
        Modbus_Master_Received = 48,
        Modbus_Master_Sent = 49,
        Progress_Variables = 53,
        Progress_Program = 54,
        Progress_Widgets = 55,
        Module_Bus_In = 56,
        Module_Bus_Out = 57,
        Message_Option = 58,
        Database_Compact = 64,
        Project_Processed = 65,
        Command_Failed = 66,
        Block_Count = 67,
        Widget_Count = 68,
        Progress_Database = 69,
        Project_Header = 103,
        Connection_List = 105,
        Setup_Knx = 110,
        Setup_Knx_Sent = 112,
        Setup_Knx_Shown = 113,
        Setup_Modbus_Master = 170,
        Setup_Modbus_Master_Sent = 171,
        Setup_Modbus_Slave = 172,
        Setup_Modbus_Slave_Sent = 173,
        Setup_Mail = 210,
        Setup_Mail_Sent = 211,
        Clock_Read = 320,
        Clock_Set = 322,
        Clock_Set_Done = 323,
        Password_Change = 324,
        // One number, two readers: the main windows take it from the relay
        // server (controller not connected to it), the runtime password dialog
        // from the controller (password changed).
        Relay_Controller_Absent = 325,
        Password_Changed = 325,
        Setup_Korra = 350,
        Setup_Korra_Sent = 351,
        Bus_Scan = 354,
        Bus_Scan_Failed = 356,
        Counter_Clear = 357,
        Counter_Cleared = 358,
        Counter_Clear_Failed = 359,
        Variables_Begin = 500,
        Main_Group = 501,
        Middle_Group = 502,
        Variable = 503,
        Variables_End = 504,
        Visu_Pages_Begin = 510,
        Visu_Page = 511,
        Widget = 512,
        Visu_Pages_End = 513,
        Program_Pages_Begin = 520,
        Program_Page = 521,
        Block = 522,
        Block_Changed = 523,
        Program_Pages_End = 524,
        Block_Values_Start = 525,
        Block_Values_Stop = 527,
        Block_Values = 528,
        Script_Console = 529,
        Script_Watch = 530,
        Widget_Data_Request = 600,
        Widget_Data = 601,
        Widget_Data_Store = 602,
        Project_Complete = 650,
        Program_Version = 780,
        Relay_Login_Client = 1000,
        Relay_Login_Studio = 1001,
        Relay_Unknown_Id = 1002,
        Relay_Access_Wrong = 1003,
        Relay_Not_Linked = 1006,
        Relay_Controller_Reached = 1007,
        Relay_Lookup = 1008,
        Relay_Lookup_Answer = 1009,
        Persistent_Store = 1025,
        Persistent_Stored = 1026,
        Persistent_Not_Stored = 1027,
        Modbus_Slave_Received = 1048,
        Modbus_Slave_Sent = 1049,
        // Built by the main windows when the link closes and handed to their
        // own receivers; never written to a socket.
        Link_Lost = 1100,
        Date_Time_Read = 1320,
        Date_Time_Set = 1322,
        Heartbeat = 2000,
    };

    // Which way a number travels, seen from the studio.
    enum class Direction : std::uint8_t {
        To_Controller,
        From_Controller,
        Both,
        To_Relay,
        From_Relay,
        From_Relay_Or_Controller,
        Local,
    };

    // What the data length of a frame counts.
    enum class Payload : std::uint8_t {
        Not_Sent,       // the number does not travel this way
        None,           // header only, padded length 0, null payload
        Text,           // 8-bit text and its zero byte
        Empty_Text,     // the single zero byte
        Record_Text,    // a record text (see Info::record), sent as a text
        Int32,          // 4 bytes, little-endian
        Progress_Byte,  // byte 0, a percentage; further bytes are not read
        Name_And_File,  // 255-byte zero-terminated name field, then the file bytes
        Value_Telegram, // 44-byte telegram head, the value bytes and one further byte
        Frame_Bytes,    // one bus frame as the controller saw it
        Any_Bytes,      // present, content not read
    };

    struct Info {
        Code code;           //!< the number in the header
        const char* name;    //!< the enumerator's name, for logs and test names
        Direction direction; //!< seen from the studio
        Payload toPeer;      //!< payload the studio sends; Not_Sent when it never sends it
        Payload fromPeer;    //!< payload the studio receives; Not_Sent when it never receives it
        const char* record;  //!< record type of a Record_Text payload, "" otherwise
    };

    // Every number of the link, in ascending order.
    static const Info* table();
    static std::size_t tableSize();

    // The row of `command`, or null for a number outside the set.
    static const Info* find(int command);

    // True for the numbers that only exist inside the program (1100, the one
    // row of direction Local). The frame writer refuses them; a received one
    // is passed on like any other.
    static bool isLocal(int command) { return command == Link_Lost; }
};
