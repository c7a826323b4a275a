/*
 * Works out, without a widget, which texts a row has after being shown in the entry editor and
 * left again. shown() reads the column texts into a Row, store() writes a Row back over them, and
 * pass() chains the two. The count pass() leaves in shownCount feeds the next row, so rows have to
 * be run in the order they would be shown.
 */
#include "ModbusSlaveEditorPass.h"

#include "Modbus_Function_Code.h"
#include "Service_Setup_Modbus_Slave.h"
#include "SetupNumberText.h"

#include <algorithm>

namespace {

using Page = Service_Setup_Modbus_Slave;

// A column read as a record field: never negative, 0 for no number.
int fieldNumber(const QString& text)
{
    return SetupNumberText::toFieldInt(text);
}

} // namespace

ModbusSlaveEditorPass::Row ModbusSlaveEditorPass::shown(const QString* texts, const Limits& limits,
                                                       const QString& shownCount)
{
    Row row;
    const int type = fieldNumber(texts[Page::Col_Type]);
    // With 5 entries, type 4 stays 4 and type 5 becomes -1, which store() then writes as "-1".
    row.dataType = type < limits.dataTypes ? type : -1;
    row.factor = SetupNumberText::toReal(texts[Page::Col_Factor]);
    row.factorText = SetupNumberText::fromReal(row.factor);
    // std::clamp needs addressMin not above addressMax; otherwise the result is undefined.
    row.address = std::clamp(fieldNumber(texts[Page::Col_Address]), limits.addressMin, limits.addressMax);
    const int code = fieldNumber(texts[Page::Col_Code]);
    // An unlisted code such as 5 gets position 0, so store() writes code 3 in its place.
    row.functionIndex = slaveFunctionCodeIndex(code);
    row.count = limits.counts.contains(texts[Page::Col_Count]) ? texts[Page::Col_Count] : shownCount;
    row.countShown = code != 6;
    return row;
}

void ModbusSlaveEditorPass::store(QString* texts, const Row& row, bool factorEdited)
{
    const int code = slaveFunctionCode(row.functionIndex);
    texts[Page::Col_Code] = QString::number(code);
    texts[Page::Col_Function] = Page::functionCodeName(code);
    texts[Page::Col_Address] = Page::addressText(row.address);
    texts[Page::Col_Type] = QString::number(row.dataType);
    texts[Page::Col_Factor] = factorEdited ? SetupNumberText::fromReal(row.factor) : row.factorText;
    texts[Page::Col_Count] = row.count;
}

void ModbusSlaveEditorPass::pass(QString* texts, const Limits& limits, QString& shownCount)
{
    const Row row = shown(texts, limits, shownCount);
    store(texts, row, false);
    shownCount = row.count;
}
