#pragma once

// The module-system setup tree: one top-level item per interface, one child
// item per module, every value held as text in one of 18 columns. Numbers are
// decimal text. Only the code, number and bus-id columns are shown; the others
// carry the record's fields between a load and the next save.

// Column of a setup tree item.
struct KorraTreeColumn {
    enum : int {
        InterfaceCode = 0,    //!< interface: catalogue code and active mark; module: empty
        ModuleCode = 1,       //!< module: catalogue code and active mark; interface: empty
        Name = 2,             //!< UTF-8 text
        Type = 3,             //!< type id
        Parameters = 4,       //!< parameter string
        Number = 5,           //!< interface: place from 0; module: place within its interface from 1
        PollCycle = 6,        //!< poll every n-th cycle
        Active = 7,           //!< "1" or "0"
        BusId = 8,            //!< 0..255
        SpareText = 9,        //!< interface only: carried unchanged, shown nowhere
        BaudIndex = 10,       //!< interface only: 0..7 for 1200 .. 115200 baud
        Parity = 11,          //!< interface only: 0 none, 1 even, 2 odd
        TelegramSpacing = 12, //!< interface only: ms
        ReadTimeout = 13,     //!< interface only: ms
        IpAddress = 14,       //!< interface only
        Port = 15,            //!< interface only: TCP port
        Tcp = 16,             //!< interface only: "1" TCP, "0" RTU
        OutputRefresh = 17,   //!< interface only: s between cyclic output refreshes, 0 off
        Count = 18
    };
};

// The item type number of a setup tree item.
struct KorraTreeItem {
    enum : int {
        Interface = 0, //!< always top level
        Module = 1,    //!< always the child of an interface
    };
};
