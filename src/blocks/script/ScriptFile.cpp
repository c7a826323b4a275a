#include "ScriptFile.h"

#include "LiteralCode.h"

#include <QChar>
#include <QLatin1Char>
#include <QStringList>

#include <algorithm>
#include <string>

namespace {

// Field 0 as an unsigned decimal number; a text that is no number counts as
// version 0, as the first files had none. A number too large for the type is
// still a version from the future.
bool isKnownVersion(const QString& field, unsigned& version)
{
    bool ok = false;
    version = field.toUInt(&ok, 10);
    if (!ok) {
        version = 0;
        const bool digitsOnly = !field.isEmpty()
            && std::all_of(field.begin(), field.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (digitsOnly)
            return false;
    }
    return version < ScriptFile::FirstUnknownVersion;
}

} // namespace

QByteArray ScriptFile::toBytes() const
{
    // One pass over the placeholders: a "%1" inside a value stays as it is.
    const QString text = QStringLiteral("%1;%2;%3;%4;%5;")
                             .arg(QString::number(WrittenVersion), inputs, outputs, eventFilter, password)
        + QChar(ScriptMark) + script;
    const QByteArray utf8 = text.toUtf8();
    return QByteArray::fromStdString(
        scrambleText(reinterpret_cast<const unsigned char*>(utf8.constData()), utf8.size()));
}

ScriptFile::Reading ScriptFile::read(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return Reading::Unreadable;
    // The plain unscrambler: a script's own "\n" (a backslash and an n inside
    // a Lua string) must come back as those two characters.
    const std::string plain = unscrambleText(bytes.toStdString());
    const QString text = QString::fromUtf8(plain.data(), static_cast<int>(plain.size()));
    const int mark = text.indexOf(QChar(ScriptMark));
    if (mark < 0)
        return Reading::Unreadable;
    QString header = text.left(mark);
    // The ";" that closes the last field. Whatever character stands there
    // goes whole: never half of a surrogate pair, which would leave the
    // password a text that cannot be written again.
    const bool pair = header.size() >= 2 && header.at(header.size() - 1).isLowSurrogate()
        && header.at(header.size() - 2).isHighSurrogate();
    header.chop(pair ? 2 : 1);
    const QStringList fields = header.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    if (fields.size() < 5)
        return Reading::Unreadable;
    unsigned fileVersion = 0;
    if (!isKnownVersion(fields[0], fileVersion))
        return Reading::UnknownVersion;

    version = fileVersion;
    inputs = fields[1];
    outputs = fields[2];
    eventFilter = fields[3];
    password = fields[4];
    script = text.mid(mark + 1);
    return Reading::Read;
}

bool ScriptFile::fitsHeader(const QString& value)
{
    return !value.contains(QLatin1Char(';')) && !value.contains(QChar(ScriptMark));
}

bool ScriptFile::samePassword(const QString& stored, const QString& entered)
{
    QByteArray a = stored.toUtf8();
    QByteArray b = entered.toUtf8();
    // Every byte of the longer one is looked at, whatever differs first.
    const int length = std::max(a.size(), b.size());
    unsigned difference = static_cast<unsigned>(a.size() ^ b.size());
    for (int i = 0; i < length; ++i) {
        const auto x = static_cast<unsigned char>(i < a.size() ? a.at(i) : 0);
        const auto y = static_cast<unsigned char>(i < b.size() ? b.at(i) : 0);
        difference |= static_cast<unsigned>(x ^ y);
    }
    a.fill('\0');
    b.fill('\0');
    return difference == 0;
}
