#include "Controller_Discovery.h"

#include "DB_Control_Information.h"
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

bool isKeyCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// "@Name" or "@Name[digits]".
bool isFieldKey(const std::string& text, std::size_t from, std::size_t to)
{
    if (to <= from + 1 || text[from] != '@')
        return false;
    std::size_t i = from + 1;
    const std::size_t nameStart = i;
    while (i < to && isKeyCharacter(text[i]))
        ++i;
    if (i == nameStart)
        return false;
    if (i == to)
        return true;
    if (text[i] != '[' || text[to - 1] != ']' || to - i < 3)
        return false;
    for (std::size_t d = i + 1; d < to - 1; ++d) {
        if (!isDigit(text[d]))
            return false;
    }
    return true;
}

} // namespace

QByteArray Controller_Discovery::searchDatagram()
{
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
        if (entry.ip.protocol() != QAbstractSocket::IPv4Protocol || entry.broadcast.isNull()
            || entry.broadcast.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        const Discovery_Target target{entry.broadcast, port};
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

bool Controller_Discovery::isRecordText(const std::string& text)
{
    if (text.empty())
        return false;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t separator = text.find('\x02', i);
        if (separator == std::string::npos || !isFieldKey(text, i, separator))
            return false;
        const std::size_t end = text.find('\x03', separator + 1);
        if (end == std::string::npos)
            return false;
        if (text.find('\x02', separator + 1) < end)
            return false;
        i = end + 1;
    }
    return true;
}

bool Controller_Discovery::parseReply(const QByteArray& datagram, const QHostAddress& sender,
                                      DB_Control_Information& info, std::string& address)
{
    if (datagram.size() > MaxReplyBytes)
        return false;
    const char* bytes = datagram.constData();
    const std::size_t size = static_cast<std::size_t>(datagram.size());
    const void* zero = size > 0 ? std::memchr(bytes, 0, size) : nullptr;
    const std::size_t length = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - bytes) : size;
    const std::string text(bytes, length);

    // The search socket listens on the port it searches, so our own search
    // comes back here as well.
    if (text == controllerSearchText() || text == searchEndText())
        return false;
    if (!isRecordText(text))
        return false;
    DB_Control_Information reported(text);
    if (reported == DB_Control_Information())
        return false;

    std::string where = reported.address;
    if (where.empty()) {
        bool isIPv4 = false;
        const quint32 ip = sender.toIPv4Address(&isIPv4);
        if (!isIPv4)
            return false;
        where = QHostAddress(ip).toString().toStdString();
    }
    info = reported;
    address = where;
    return true;
}
