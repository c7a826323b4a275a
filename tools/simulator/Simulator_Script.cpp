/*
 * Turns one typed line into an action on the simulator's connections and returns the answer to
 * show. execute() takes the first word as the verb and serves the verbs without a command number
 * first; the others share one check that the second word is a number. Good frames go out through
 * sendFrameToAll(), while damaged ones are built here with a LinkFrameWriter and sent as raw
 * bytes, so that nothing on the way corrects them. A malformed line changes nothing and is
 * answered with an error and the help text.
 */
#include "Simulator_Script.h"

#include "Controller_Simulator.h"
#include "LinkFrameWriter.h"
#include "Network_Message.h"
#include "Simulator_Runtime.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <string>

namespace {

// Largest payload a bad-length header is followed by.
constexpr int MaxBadPayload = 64 * 1024;

bool readInt(const QString& text, int& value)
{
    bool ok = false;
    value = text.toInt(&ok);
    return ok;
}

bool readHex(const QString& text, QByteArray& bytes)
{
    // Checked by hand because QByteArray::fromHex() skips characters that are not hex digits
    // instead of failing. "0aFF" gives two bytes, "0aF" is refused.
    if (text.size() % 2 != 0)
        return false;
    for (const QChar c : text) {
        // A character outside Latin-1 becomes 0 here and is refused as well. The cast keeps
        // negative char values away from isxdigit(), which is undefined for them.
        if (!std::isxdigit(static_cast<unsigned char>(c.toLatin1())))
            return false;
    }
    bytes = QByteArray::fromHex(text.toLatin1());
    return true;
}

QByteArray frameBytes(const LinkFrameWriter& writer)
{
    // Copies the frame, so the bytes stay valid when the writer, a local of the command, is gone.
    return QByteArray(reinterpret_cast<const char*>(writer.frame()), writer.frameSize());
}

// The line's text after its first `words` words, as typed; empty when there
// is none.
std::string textAfter(const QString& line, int words)
{
    // Works on the line, not on the split words, so spaces inside the text survive: "bus-scan  a
    // b" after one word gives "a  b".
    int at = 0;
    for (int word = 0; word < words; ++word) {
        while (at < line.size() && line.at(at).isSpace())
            ++at;
        while (at < line.size() && !line.at(at).isSpace())
            ++at;
    }
    return line.mid(at).trimmed().toStdString();
}

QString reached(int sessions)
{
    return QStringLiteral("ok: an %1 Verbindung(en) gesendet").arg(sessions);
}

} // namespace

Simulator_Script::Simulator_Script(Controller_Simulator& simulator)
    : m_simulator(simulator)
{
}

QString Simulator_Script::help()
{
    return QStringLiteral(
        "frame <befehl> [hex] | text <befehl> <text> | raw <hex> | badmagic <befehl> | "
        "badlength <befehl> <padded> <data> | truncated <befehl> <länge> <behalten> | otherkey <befehl> | "
        "stream <befehl> <ms> [anzahl] | close | received | korra-setup | korra-failed | bus-scan [text] | "
        "bus-scan-reply <index> [text]");
}

QString Simulator_Script::execute(const QString& line)
{
    const QString trimmed = line.trimmed();
    // Blank lines and comment lines give a null string, not an answer. Past this point at least
    // one word exists, which words.first() relies on.
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
        return QString();
    const QStringList words = trimmed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString verb = words.first().toLower();
    const QString bad = QStringLiteral("Fehler: ") + help();
    const LinkKey& key = m_simulator.config().key;

    int command = 0;
    if (verb == QLatin1String("close")) {
        m_simulator.closeAllSessions();
        return QStringLiteral("ok: alle Verbindungen geschlossen");
    }
    if (verb == QLatin1String("korra-setup"))
        return reached(m_simulator.sendModuleSetup());
    if (verb == QLatin1String("korra-failed"))
        return reached(m_simulator.reportModulesNotLoaded());
    if (verb == QLatin1String("bus-scan"))
        return reached(m_simulator.sendBusScanReply(textAfter(trimmed, 1)));
    if (verb == QLatin1String("bus-scan-reply")) {
        int index = 0;
        if (words.size() < 2 || !readInt(words[1], index) || index < 0)
            return bad;
        // An empty text is stored too; it is an answer of its own and differs from having no entry
        // for the index.
        m_simulator.runtime().busScanReplies[index] = textAfter(trimmed, 2);
        return QStringLiteral("ok: Modulsuche von Schnittstelle %1 antwortet \"%2\"")
            .arg(index)
            .arg(QString::fromStdString(m_simulator.runtime().busScanReplies[index]));
    }
    if (verb == QLatin1String("received"))
        return QStringLiteral("ok: %1 Nachrichten empfangen").arg(m_simulator.received().size());
    if (verb == QLatin1String("raw")) {
        QByteArray bytes;
        if (words.size() != 2 || !readHex(words[1], bytes))
            return bad;
        return reached(m_simulator.sendRawToAll(bytes));
    }
    // The verbs below all carry a command number, so any verb without one has to be handled above
    // this check.
    if (words.size() < 2 || !readInt(words[1], command))
        return bad;

    if (verb == QLatin1String("frame")) {
        QByteArray payload;
        if (words.size() > 3 || (words.size() == 3 && !readHex(words[2], payload)))
            return bad;
        return reached(m_simulator.sendFrameToAll(command, payload));
    }
    if (verb == QLatin1String("text")) {
        // Skips just one character after the number: "text 12 hello" starts at 5 + 2 + 1 = 8.
        // Further spaces belong to the text, and without a text only the terminator is sent.
        const int start = trimmed.indexOf(words[1]) + words[1].size() + 1;
        QByteArray payload = trimmed.mid(start).toUtf8();
        payload.append('\0');
        return reached(m_simulator.sendFrameToAll(command, payload));
    }
    if (verb == QLatin1String("stream")) {
        int durationMs = 0;
        int count = 0;
        // A count of 0, also the default, means no limit by number; the duration alone then ends
        // the stream.
        if (words.size() < 3 || words.size() > 4 || !readInt(words[2], durationMs) || durationMs <= 0
            || (words.size() == 4 && (!readInt(words[3], count) || count < 0)))
            return bad;
        return reached(m_simulator.streamToAll(command, durationMs, count));
    }
    if (verb == QLatin1String("otherkey")) {
        LinkKey otherKey = key;
        // Flipping all bits of one byte makes the key differ whatever that byte was. Only the copy
        // changes.
        otherKey[0] = static_cast<unsigned char>(otherKey[0] ^ 0xFF);
        LinkFrameWriter writer(otherKey);
        writer.build(command, 0, nullptr);
        return reached(m_simulator.sendRawToAll(frameBytes(writer)));
    }
    if (verb == QLatin1String("badmagic")) {
        Network_Message header;
        header.init(command, 0);
        header.magic = Network_Message::Magic + 1;
        LinkFrameWriter writer(key);
        writer.buildRaw(header, nullptr, 0);
        return reached(m_simulator.sendRawToAll(frameBytes(writer)));
    }
    if (verb == QLatin1String("badlength")) {
        int padded = 0;
        int data = 0;
        if (words.size() != 4 || !readInt(words[2], padded) || !readInt(words[3], data))
            return bad;
        Network_Message header;
        header.init(command, 0);
        header.setPaddedLength(padded);
        header.setDataLength(data);
        // The header keeps the lengths as typed; only what follows is limited. A padded length of
        // 1000000 is announced but followed by 65536 zero bytes, a negative one by none.
        const QByteArray payload(std::clamp(padded, 0, MaxBadPayload), '\0');
        LinkFrameWriter writer(key);
        writer.buildRaw(header, payload.constData(), payload.size());
        return reached(m_simulator.sendRawToAll(frameBytes(writer)));
    }
    if (verb == QLatin1String("truncated")) {
        int length = 0;
        int keep = 0;
        if (words.size() != 4 || !readInt(words[2], length) || !readInt(words[3], keep) || length < 0
            || length > MaxBadPayload || keep < 0)
            return bad;
        const QByteArray payload(length, 'x');
        LinkFrameWriter writer(key);
        if (!writer.build(command, length, payload.constData()))
            return bad;
        // Counts from the start of the frame, header included. A number beyond the frame's size
        // sends it whole.
        return reached(m_simulator.sendRawToAll(frameBytes(writer).left(keep)));
    }
    return bad;
}
