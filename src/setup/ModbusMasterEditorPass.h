#pragma once

// What the Modbus master page's editor makes of an item when the item is
// shown in it and left: the values the editor shows for the item's column
// texts (a number clamped to its editor's range, a list position outside
// its list choosing nothing, a text cut to its line's length, a count that
// is no entry keeping the count shown before) and the texts it stores back
// from them. The page's editor loads and stores through these, and a paste
// of thousands of items gives each the texts the editor gave it, shown and
// left in turn, without a widget: the rules live here once.

#include <QString>
#include <QStringList>

class ModbusMasterEditorPass
{
public:
    // The editors' ranges and lists, as the form sets them up.
    struct Limits {
        int modbusIdMin = 0, modbusIdMax = 0;
        int timeoutMin = 0, timeoutMax = 0;
        int tcpPortMin = 0, tcpPortMax = 0;
        int protocols = 0;   //!< entries of the protocol list
        int addressings = 0; //!< entries of the register addressing list
        int nameLength = 0, ipAddressLength = 0, commentLength = 0; //!< longest text of each line
        int addressMin = 0, addressMax = 0;
        int perRequestMin = 0, perRequestMax = 0;
        int pollingMin = 0, pollingMax = 0;
        QStringList counts; //!< the entries of registers per variable
        int dataTypes = 0, internalTypes = 0, byteOrders = 0; //!< entries of each list
    };

    // What the device editor holds.
    struct Device {
        QString name;
        bool active = false;
        int modbusId = 0;
        int protocol = -1;   //!< list position, -1 none
        QString ipAddress;
        int timeout = 0;     //!< ms
        int addressing = -1; //!< list position, -1 none
        int tcpPort = 0;
        bool queue = false;
    };

    // What the register editor holds.
    struct Register {
        QString comment;
        bool active = false;
        int address = 0;
        QString perVariable; //!< the chosen count's text
        int perRequest = 0;
        int dataType = -1;     //!< list position, -1 none
        int internalType = -1; //!< list position, -1 none
        int byteOrder = -1;    //!< list position, -1 none
        bool signedFlag = false;
        bool changeOnly = false;
        int functionIndex = 0; //!< position in the function code list
        double factor = 0;     //!< as the column reads, before the editor rounds it
        int polling = 0;       //!< ms
    };

    // `texts` are an item's column texts, Column_Count of them, indexed by
    // the page's columns.
    static Device shownDevice(const QString* texts, const Limits& limits);
    // `shownCount` is the count the editor showed before; it stays when the
    // item's count is no entry of the list. A function code of one variable
    // per request first sets that column to "1" in `texts`, as showing the
    // item does.
    static Register shownRegister(QString* texts, const Limits& limits, const QString& shownCount);
    // The texts the editor stores into an item; columns it does not edit
    // stay as they are. The factor is written only when `factorEdited`: a
    // factor the editor shows rounded keeps every digit its column holds.
    static void storeDevice(QString* texts, const Device& device);
    static void storeRegister(QString* texts, const Register& entry, bool factorEdited);

    // An item of `type` shown in the editor and left again: its texts as
    // the editor stores them. `shownCount` is the count the editor shows
    // and afterwards the one it shows then.
    static void pass(int type, QString* texts, const Limits& limits, QString& shownCount);
};
