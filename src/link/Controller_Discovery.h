#pragma once

// Finding controllers on the local network. The search sends one datagram to
// the discovery port of the general broadcast address and of every local
// subnet's broadcast address; every controller that hears it answers with
// the record text of its controller information.
//
// Everything that decides where datagrams go and what an answer means lives
// here as plain functions over plain data, so it can be checked without a
// network; the dialog that runs the search only moves bytes.

#include "LinkFixedTexts.h"

#include <QHostAddress>
#include <QList>
#include <QtGlobal>

#include <string>
#include <vector>

class DB_Control_Information;
class QByteArray;

// One address entry of one network interface, as far as the search needs it.
struct Discovery_Interface_Address {
    QHostAddress ip;            //!< the entry's own address
    QHostAddress broadcast;     //!< broadcast address of the entry's subnet; null when it has none
    bool up = false;            //!< the interface is up
    bool running = false;       //!< the interface is running
    bool canBroadcast = false;  //!< the interface can send broadcasts
    bool loopback = false;      //!< the interface is a loopback interface
};

// Where one search datagram goes.
struct Discovery_Target {
    bool operator==(const Discovery_Target& other) const
    {
        return address == other.address && port == other.port;
    }
    bool operator!=(const Discovery_Target& other) const { return !(*this == other); }

    QHostAddress address; //!< destination address
    quint16 port = 0;     //!< destination UDP port
};

class Controller_Discovery
{
public:
    // Controllers listen on this port, and the search sends from it.
    static constexpr quint16 Port = ControllerSearchPort;
    // A controller information is a few short texts; anything longer is no
    // answer of ours and is dropped unread.
    static constexpr int MaxReplyBytes = 4096;

    // The search datagram: the characters of the search text, no terminator.
    static QByteArray searchDatagram();

    // The general broadcast address first, then the broadcast address of each
    // IPv4 subnet of an interface that is up, running, able to broadcast and
    // not a loopback, each address once, in interface order.
    static QList<Discovery_Target> searchTargets(const std::vector<Discovery_Interface_Address>& interfaces,
                                                 quint16 port = Port);

    // The address entries of this machine's interfaces.
    static std::vector<Discovery_Interface_Address> localInterfaceAddresses();

    // Reads one received datagram. True when it is a controller's answer:
    // `info` then holds what the controller reported and `address` where to
    // connect (its own address, or the sender's when it reported none).
    // False for the search datagram itself (ours or another studio's), for a
    // datagram longer than MaxReplyBytes, for anything that is not a complete
    // record text, and for a record text without any controller information.
    // Only the datagram's own bytes are read, up to its first zero byte.
    static bool parseReply(const QByteArray& datagram, const QHostAddress& sender, DB_Control_Information& info,
                           std::string& address);
};
