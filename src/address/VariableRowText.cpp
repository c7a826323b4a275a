/*
 * Turns variables, numbers and type codes into the texts that rows show. valueText() formats time
 * and date from the raw value bytes and passes the other types to numberText(), which picks the
 * decimals by data type. typeName() reads a table built on first use, while typeLongName() asks
 * for the translation at each call and so follows the translators installed at that moment.
 * connectedAddresses() strings together what address() makes of each entry.
 */
#include "VariableRowText.h"

#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "LongTextLine.h"
#include "Main_Settings.h"

#include <QCoreApplication>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <array>

namespace {

// The model's long names of the data types, by code, as source texts of
// their translations (the model itself knows no translation).
const char* const TypeLongNames[DataTypeCount] = {
    QT_TRANSLATE_NOOP("VariableRowText", "Konstante"),
    QT_TRANSLATE_NOOP("VariableRowText", "DPT 1: Bit schalten (Bit)"),
    QT_TRANSLATE_NOOP("VariableRowText", "DPT 2: Dimmen (4 Bit)"),
    QT_TRANSLATE_NOOP("VariableRowText", "DPT 3: Zeit (3 Byte)"),
    QT_TRANSLATE_NOOP("VariableRowText", "DPT 4: Datum (3 Byte)"),
    QT_TRANSLATE_NOOP("VariableRowText", "DPT 5: Gleitkomma (2 Byte)"),
    QT_TRANSLATE_NOOP("VariableRowText", "DPT 6: Relativ Wert 0-100% (1 Byte)"),
    QT_TRANSLATE_NOOP("VariableRowText", "DPT 7: Antriebssteuerung (Bit)"),
    QT_TRANSLATE_NOOP("VariableRowText", "DPT 8: Zwangssteuerung/Priorität (2 Bit)"),
    QT_TRANSLATE_NOOP("VariableRowText", "DPT 9: Gleitkomma (4 Byte)"),
    QT_TRANSLATE_NOOP("VariableRowText", "DPT 10: Zähler Wert 16 Bit (2 Byte)"),
    QT_TRANSLATE_NOOP("VariableRowText", "DPT 11: Zähler Wert 32 Bit (4 Byte)"),
    QT_TRANSLATE_NOOP("VariableRowText", "DPT 12: Zugangskontrolle (4 Byte)"),
    QT_TRANSLATE_NOOP("VariableRowText", "DPT 13: ASCII Zeichen (1 Byte)"),
    QT_TRANSLATE_NOOP("VariableRowText", "DPT 14: Zähler Wert (1 Byte)"),
    QT_TRANSLATE_NOOP("VariableRowText", "DPT 15: Zeichenkette (14/255 Byte)"),
    QT_TRANSLATE_NOOP("VariableRowText", "Zähler Wert (8 Byte, nur intern)"),
    QT_TRANSLATE_NOOP("VariableRowText", "Gleitkomma (8 Byte, nur intern)"),
};

} // namespace

bool VariableRowText::fullAddressDisplay()
{
    const Main_Settings* settings = mainSettings();
    return settings && settings->addressPrefix != 0;
}

QString VariableRowText::valueText(const DB_Address_Sub_Group& variable)
{
    const unsigned char* bytes = variable.valueData();
    switch (variable.dataType()) {
    // Bytes 0x6D and 5 give "13:05", since 0x6D & 0x1F is 13. The hour gets no leading zero, the
    // minute is filled to two digits, and later bytes are not shown.
    case DataType_Time:
        // The top three bits of the hour byte carry the weekday.
        return QString::number(bytes[0] & 0x1F) + QLatin1Char(':')
            + QStringLiteral("%1").arg(bytes[1], 2, 10, QLatin1Char('0'));
    // The three bytes appear in storage order, each filled to two digits: 5, 3, 24 reads
    // "05.03.24".
    case DataType_Date:
        return QStringLiteral("%1.%2.%3")
            .arg(bytes[0], 2, 10, QLatin1Char('0'))
            .arg(bytes[1], 2, 10, QLatin1Char('0'))
            .arg(bytes[2], 2, 10, QLatin1Char('0'));
    default:
        return numberText(variable.dataType(), variable.value(), variable.displayFormat());
    }
}

QString VariableRowText::numberText(int dataType, double value, int decimals)
{
    switch (dataType) {
    // Everything but 0 counts as set, so a value of 2 also reads "1".
    case DataType_Switch:
        return value == 0 ? QStringLiteral("0") : QStringLiteral("1");
    case DataType_Float16:
    case DataType_Float32:
    case DataType_Float64:
        return QString::number(value, 'f', decimals);
    // The 'f' format keeps exponents out: 4294967295 is shown in full, where the default format of
    // QString::number() would give 4.29497e+09.
    default:
        return QString::number(value, 'f', 0);
    }
}

QString VariableRowText::typeName(int code)
{
    // A rebuild asks once per variable; the names are made once.
    static const std::array<QString, DataTypeCount + 1> names = [] {
        std::array<QString, DataTypeCount + 1> table;
        for (int i = 0; i < DataTypeCount; ++i)
            table[static_cast<std::size_t>(i)] = QString::fromStdString(dataTypeName(i, true));
        // One slot past the known codes holds the text for unknown ones.
        table[DataTypeCount] = QString::fromStdString(dataTypeName(-1, true));
        return table;
    }();
    // An unknown code, negative ones included, is redirected to that last slot, so the index stays
    // inside the table.
    return names[static_cast<std::size_t>(isKnownDataType(code) ? code : DataTypeCount)];
}

QString VariableRowText::typeLongName(int code)
{
    // The check must come before the array access: TypeLongNames has entries for known codes only.
    if (!isKnownDataType(code))
        return QString::fromStdString(dataTypeName(code, false));
    return QCoreApplication::translate("VariableRowText", TypeLongNames[code]);
}

QString VariableRowText::address(int main, int middle, int sub)
{
    return QString::number(main) + QLatin1Char('/') + QString::number(middle) + QLatin1Char('/')
        + QString::number(sub);
}

QString VariableRowText::connectedAddresses(const DB_Address_Sub_Group& variable)
{
    QString text;
    for (const DB_Address& a : variable.connectedAddresses())
        text += address(a.main, a.middle, a.sub) + QLatin1Char(';');
    return text;
}

bool VariableRowText::differs(const QString& shown, const std::string& stored)
{
    return LongTextLine::changes(shown, stored);
}

int VariableRowText::sortColumn(const QTreeWidget* tree)
{
    return tree ? tree->sortColumn() : 0;
}

bool VariableRowText::textLess(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int column)
{
    // This is text order, not number order: "10/0/0" comes before "2/0/0".
    return a.text(column) < b.text(column);
}
