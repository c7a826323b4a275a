/*
 * Decides where the controller search is sent and which datagrams count as answers. The interface
 * entries are gathered first, unfiltered; searchTargets then picks the usable broadcast addresses
 * from them, and parseReply judges each datagram that comes back. No state is kept between calls.
 */
#include "Controller_Discovery.h"

#include "DB_Control_Information.h"
#include "DB_Data_Base.h"
#include "LinkFixedTexts.h"
#include "LiteralCode.h"

#include <QByteArray>
#include <QNetworkAddressEntry>
#include <QNetworkInterface>

#include <cstring>

namespace {

// The end marker another studio sends after its search; never an answer.
std::string searchEndText()
{
    return STUDIO_TEXT("Tesmo_AUTO_SEARCH_END");
}

} // namespace

QByteArray Controller_Discovery::searchDatagram()
{
    // The length is passed explicitly and the bytes are copied, so the array outlives the local
    // text.
    const std::string text = controllerSearchText();
    return QByteArray(text.data(), static_cast<int>(text.size()));
}

QList<Discovery_Target> Controller_Discovery::searchTargets(
    const std::vector<Discovery_Interface_Address>& interfaces, quint16 port)
{
    QList<Discovery_Target> targets;
    targets.append(Discovery_Target{QHostAddress(QHostAddress::Broadcast), port});
    for (const Discovery_Interface_Address& entry : interfaces) {
        if (!entry.up || !entry.running || !entry.canBroadcast || entry.loopback)
            continue;
        // IPv6 entries are dropped because IPv6 has no broadcast.
        if (entry.ip.protocol() != QAbstractSocket::IPv4Protocol || entry.broadcast.isNull()
            || entry.broadcast.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        const Discovery_Target target{entry.broadcast, port};
        // Two adapters on one subnet share a broadcast address; sending once keeps controllers
        // from answering twice.
        if (!targets.contains(target))
            targets.append(target);
    }
    return targets;
}

std::vector<Discovery_Interface_Address> Controller_Discovery::localInterfaceAddresses()
{
    std::vector<Discovery_Interface_Address> result;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& iface : interfaces) {
        // The flags belong to the interface, so each of its addresses gets the same ones.
        const QNetworkInterface::InterfaceFlags flags = iface.flags();
        const QList<QNetworkAddressEntry> entries = iface.addressEntries();
        for (const QNetworkAddressEntry& entry : entries) {
            Discovery_Interface_Address a;
            a.ip = entry.ip();
            a.broadcast = entry.broadcast();
            a.up = flags.testFlag(QNetworkInterface::IsUp);
            a.running = flags.testFlag(QNetworkInterface::IsRunning);
            a.canBroadcast = flags.testFlag(QNetworkInterface::CanBroadcast);
            a.loopback = flags.testFlag(QNetworkInterface::IsLoopBack);
            result.push_back(a);
        }
    }
    return result;
}

bool Controller_Discovery::parseReply(const QByteArray& datagram, const QHostAddress& sender,
                                      DB_Control_Information& info, std::string& address)
{
    // Exactly 4096 bytes are still read; 4097 are not.
    if (datagram.size() > MaxReplyBytes)
        return false;
    const char* bytes = datagram.constData();
    const std::size_t size = static_cast<std::size_t>(datagram.size());
    // A 120-byte datagram with its first zero at offset 100 gives 100 characters; without a zero
    // all 120 count. The bound keeps memchr inside the datagram.
    const void* zero = size > 0 ? std::memchr(bytes, 0, size) : nullptr;
    const std::size_t length = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - bytes) : size;
    const std::string text(bytes, length);

    // The search socket listens on the port it searches, so our own search
    // comes back here as well.
    if (text == controllerSearchText() || text == searchEndText())
        return false;
    if (!DB_Data_Base::isRecordText(text))
        return false;
    DB_Control_Information reported(text);
    // A record equal to a default-constructed one carries no information, even though its form is
    // valid.
    if (reported == DB_Control_Information())
        return false;

    std::string where = reported.address;
    if (where.empty()) {
        bool isIPv4 = false;
        // This also accepts an IPv4 sender that a dual-stack socket reports in IPv6-mapped form.
        // Rebuilding the address from the number gives plain dotted text.
        const quint32 ip = sender.toIPv4Address(&isIPv4);
        if (!isIPv4)
            return false;
        where = QHostAddress(ip).toString().toStdString();
    }
    // Both results are written only here, so a refused datagram leaves the caller's values
    // untouched.
    info = reported;
    address = where;
    return true;
}
