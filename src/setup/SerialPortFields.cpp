/*
 * Splits the settings text at ";" into fields taken by index, and joins them again in the same
 * order. The round trip is not exact for all values: a position of -1 is written as "-1" but read
 * back as 0, and a name loses its ";" when written.
 */
#include "SerialPortFields.h"

#include <QChar>
#include <QStringList>

#include <climits>

namespace {

constexpr QChar Separator = QLatin1Char(';');
constexpr int FieldCount = 6;

// A position beyond any list stays beyond it (the list then has no
// selection) instead of wrapping to a negative int.
int position(const QString& part)
{
    bool ok = false;
    const uint value = part.toUInt(&ok, 10);
    if (!ok)
        return 0;
    // 3000000000 fits a uint and becomes INT_MAX; 5000000000 does not fit, so toUInt() fails and
    // the result is 0.
    return value > uint(INT_MAX) ? INT_MAX : int(value);
}

} // namespace

bool SerialPortFields::operator==(const SerialPortFields& other) const
{
    return portType == other.portType && portName == other.portName && baudRate == other.baudRate
        && dataBits == other.dataBits && parity == other.parity && stopBits == other.stopBits;
}

bool parseSerialPortSettings(const QString& text, SerialPortFields& fields)
{
    const QStringList parts = text.split(Separator, Qt::KeepEmptyParts);
    // The closing ";" yields an empty seventh part: "0;;8;1;1;0;" splits into 7, the same text
    // without its last ";" into 6. Both are accepted, and parts after the sixth are ignored. Empty
    // parts must be kept, or an empty name would shift the positions behind it.
    if (parts.size() < FieldCount)
        return false;
    fields.portType = position(parts[0]);
    fields.portName = parts[1];
    fields.baudRate = position(parts[2]);
    fields.dataBits = position(parts[3]);
    fields.parity = position(parts[4]);
    fields.stopBits = position(parts[5]);
    return true;
}

QString serialPortSettingsText(const SerialPortFields& fields)
{
    // A ";" in the name would shift every later field.
    QString name = fields.portName;
    name.remove(Separator);
    QString text;
    // The order of this list is the field order parseSerialPortSettings() indexes by; change both
    // together.
    for (const QString& field : {QString::number(fields.portType), name, QString::number(fields.baudRate),
                                 QString::number(fields.dataBits), QString::number(fields.parity),
                                 QString::number(fields.stopBits)})
        text += field + Separator;
    return text;
}
