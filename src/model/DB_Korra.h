#pragma once

#include "Bounded_List.h"
#include "DB_Data_Base.h"
#include "Korra_Module_Type.h"

#include <cstddef>
#include <string>

// The module system setup: interfaces (bus masters, the controller unit,
// field-bus masters, gateways), each with its chain of modules. Held once by
// the project and sent as command 350.
class DB_Korra : public DB_Data_Base
{
public:
    // The reader stops here; the lists refuse to grow beyond.
    static constexpr std::size_t MaxInterfaces = 32;
    static constexpr std::size_t MaxModules = 1024; // per interface

    // An element of negative type (hardware a bus scan did not recognise)
    // would end its list on load and lose every later element, so the lists
    // refuse it and serialize never writes one.
    struct Admit_Known_Type {
        template <typename Element>
        bool operator()(const Element& element) const { return element.type >= 0; }
    };

    struct MODULE {
        bool operator==(const MODULE& other) const;
        bool operator!=(const MODULE& other) const { return !(*this == other); }

        int active = 0;              //!< flag "IO Aktiv"; 1 when read without the field
        Korra_Module_Type type = 0;  //!< catalogue id; never negative in a written text
        int id = 0;                  //!< field-bus id 0..255; 1 when read without the field
        int position = 0;            //!< 1-based place on its interface; not stored, set by serialize and parse
        std::string name;            //!< UTF-8
        std::string parameters;      //!< description shown in the setup tree = the module's parameter string
        int pollCycle = 0;           //!< poll every n-th cycle
        int workingInt = 0;          //!< setup page scratch value; not stored
    };

    using Module_List = Bounded_List<MODULE, MaxModules, Admit_Known_Type>;

    struct INTERFACE {
        bool operator==(const INTERFACE& other) const;
        bool operator!=(const INTERFACE& other) const { return !(*this == other); }

        int active = 0;              //!< flag "Aktiv"; 1 when read without the field
        Korra_Module_Type type = 0;  //!< catalogue id of the interface; never negative in a written text
        int id = 0;                  //!< bus id 0..255
        int tcp = 0;                 //!< connection: 0 serial (RTU), 1 network (TCP)
        std::string ipAddress;       //!< used with TCP
        int port = 502;              //!< TCP port
        std::string spareText;       //!< carried unchanged, shown nowhere
        int baudIndex = 0;           //!< 0..7 for 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200
        int parity = 0;              //!< 0 none, 1 even, 2 odd
        int telegramSpacing = 20;    //!< ms between telegrams
        int readTimeout = 20;        //!< ms; 50 when read without the field
        int index = 0;               //!< 0-based place among the interfaces; not stored, set by serialize and parse
        std::string name;            //!< UTF-8
        std::string parameters;      //!< description shown in the setup tree = the interface's parameter string
        int pollCycle = 0;           //!< poll every n-th cycle
        int outputRefresh = 0;       //!< s between cyclic output refreshes, 0 off
        Module_List modules;         //!< in bus order, at most MaxModules
    };

    using Interface_List = Bounded_List<INTERFACE, MaxInterfaces, Admit_Known_Type>;

    DB_Korra();
    ~DB_Korra() override;
    // Moved, a record of megabytes hands its text and lists over.
    DB_Korra(const DB_Korra&) = default;
    DB_Korra(DB_Korra&&) noexcept = default;
    DB_Korra& operator=(const DB_Korra&) = default;
    DB_Korra& operator=(DB_Korra&&) noexcept = default;

    // Also renumbers what it writes: interface index from 0, module position
    // from 1, counting written elements only.
    const std::string& serialize() override;
    void parse() override;

    bool operator==(const DB_Korra& other) const;
    bool operator!=(const DB_Korra& other) const { return !(*this == other); }

    int active = 0;            //!< flag: the module system is used
    Interface_List interfaces; //!< in setup tree order, at most MaxInterfaces
};
