#include "VariableRowText.h"

#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "LongTextLine.h"
#include "Main_Settings.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <array>

bool VariableRowText::fullAddressDisplay()
{
    const Main_Settings* settings = mainSettings();
    return settings && settings->addressPrefix != 0;
}

QString VariableRowText::valueText(const DB_Address_Sub_Group& variable)
{
    const unsigned char* bytes = variable.valueData();
    switch (variable.dataType()) {
    case DataType_Time:
        // The top three bits of the hour byte carry the weekday.
        return QString::number(bytes[0] & 0x1F) + QLatin1Char(':')
            + QStringLiteral("%1").arg(bytes[1], 2, 10, QLatin1Char('0'));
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
    case DataType_Switch:
        return value == 0 ? QStringLiteral("0") : QStringLiteral("1");
    case DataType_Float16:
    case DataType_Float32:
    case DataType_Float64:
        return QString::number(value, 'f', decimals);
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
        table[DataTypeCount] = QString::fromStdString(dataTypeName(-1, true));
        return table;
    }();
    return names[static_cast<std::size_t>(isKnownDataType(code) ? code : DataTypeCount)];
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
    return a.text(column) < b.text(column);
}
