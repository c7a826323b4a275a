/*
 * Runs the column texts of a Modbus master setup item through the values its editors can show,
 * then writes those values back as text. For devices and registers alike, a shown... function
 * turns texts into a typed record held within the given limits, and the matching store... function
 * turns that record into texts again. Registers also share one piece of state, the caller's
 * shownCount, which carries the last shown count from one register to the next. The result for a
 * register can therefore depend on the order in which items are passed.
 */
#include "ModbusMasterEditorPass.h"

#include "Modbus_Function_Code.h"
#include "Service_Setup_Modbus_Master.h"
#include "SetupNumberText.h"

#include <algorithm>

namespace {

using Page = Service_Setup_Modbus_Master;

// A spin box's value for a column.
int spinValue(const QString& text, int minimum, int maximum)
{
    // Out-of-range numbers move to the nearer bound: with limits 1 to 247, "300" becomes 247. The
    // minimum must not exceed the maximum, or std::clamp is undefined.
    return std::clamp(SetupNumberText::toSigned(text), minimum, maximum);
}

// A list's position for a column: none outside the list.
int listPosition(const QString& text, int entries)
{
    const int position = SetupNumberText::toSigned(text);
    // With 4 entries, "3" stays 3 while "4" gives -1. The store functions write that as "-1",
    // which reads back as no selection again.
    return position >= 0 && position < entries ? position : -1;
}

bool checked(const QString& text)
{
    // Any non-zero number counts as on, so "2" comes back from flag() as "1".
    return SetupNumberText::toSigned(text) != 0;
}

QString lineText(const QString& text, int length)
{
    return text.size() > length ? text.left(length) : text;
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

ModbusMasterEditorPass::Device ModbusMasterEditorPass::shownDevice(const QString* texts, const Limits& limits)
{
    Device device;
    device.protocol = listPosition(texts[Page::Col_Protocol], limits.protocols);
    device.addressing = listPosition(texts[Page::Col_Addressing], limits.addressings);
    device.name = lineText(texts[Page::Col_Name], limits.nameLength);
    device.modbusId = spinValue(texts[Page::Col_ModbusId], limits.modbusIdMin, limits.modbusIdMax);
    device.active = checked(texts[Page::Col_DeviceActive]);
    device.ipAddress = lineText(texts[Page::Col_IpAddress], limits.ipAddressLength);
    device.tcpPort = spinValue(texts[Page::Col_TcpPort], limits.tcpPortMin, limits.tcpPortMax);
    device.queue = checked(texts[Page::Col_Queue]);
    device.timeout = spinValue(texts[Page::Col_Timeout], limits.timeoutMin, limits.timeoutMax);
    return device;
}

// Besides reading, this may change the per-request text in place, which is why texts is not const
// here.
ModbusMasterEditorPass::Register ModbusMasterEditorPass::shownRegister(QString* texts, const Limits& limits,
                                                                      const QString& shownCount)
{
    const int code = SetupNumberText::toSigned(texts[Page::Col_Function]);
    // Must run before perRequest is read below, so that the forced "1" is what gets clamped and
    // stored.
    if (masterCodeForcesOneVariable(code))
        texts[Page::Col_PerRequest] = QStringLiteral("1");
    Register entry;
    entry.comment = lineText(texts[Page::Col_Name], limits.commentLength);
    entry.active = checked(texts[Page::Col_RegisterActive]);
    entry.address = spinValue(texts[Page::Col_Address], limits.addressMin, limits.addressMax);
    // A text missing from the list leaves the previous selection standing: with counts "1", "2",
    // "4" and shownCount "2", a column of "3" yields "2".
    entry.perVariable = limits.counts.contains(texts[Page::Col_PerVariable]) ? texts[Page::Col_PerVariable] : shownCount;
    entry.perRequest = spinValue(texts[Page::Col_PerRequest], limits.perRequestMin, limits.perRequestMax);
    entry.dataType = listPosition(texts[Page::Col_DataType], limits.dataTypes);
    entry.internalType = listPosition(texts[Page::Col_InternalType], limits.internalTypes);
    entry.byteOrder = listPosition(texts[Page::Col_ByteOrder], limits.byteOrders);
    entry.signedFlag = checked(texts[Page::Col_Signed]);
    entry.changeOnly = checked(texts[Page::Col_ChangeOnly]);
    // Kept as a list index; storeRegister maps it back to a code through masterFunctionCode.
    entry.functionIndex = masterFunctionCodeIndex(code);
    entry.factor = SetupNumberText::toReal(texts[Page::Col_Factor]);
    entry.polling = spinValue(texts[Page::Col_Polling], limits.pollingMin, limits.pollingMax);
    return entry;
}

void ModbusMasterEditorPass::storeDevice(QString* texts, const Device& device)
{
    texts[Page::Col_Name] = device.name;
    texts[Page::Col_DeviceActive] = flag(device.active);
    texts[Page::Col_ModbusId] = QString::number(device.modbusId);
    texts[Page::Col_Protocol] = QString::number(device.protocol);
    texts[Page::Col_IpAddress] = device.ipAddress;
    texts[Page::Col_Timeout] = QString::number(device.timeout);
    texts[Page::Col_Addressing] = QString::number(device.addressing);
    texts[Page::Col_TcpPort] = QString::number(device.tcpPort);
    texts[Page::Col_Queue] = flag(device.queue);
}

// Without factorEdited the factor column keeps its exact text, so a round trip through a real
// number cannot reformat it.
void ModbusMasterEditorPass::storeRegister(QString* texts, const Register& entry, bool factorEdited)
{
    texts[Page::Col_Name] = entry.comment;
    texts[Page::Col_RegisterActive] = flag(entry.active);
    texts[Page::Col_Address] = QString::number(entry.address);
    texts[Page::Col_PerVariable] = entry.perVariable;
    texts[Page::Col_PerRequest] = QString::number(entry.perRequest);
    texts[Page::Col_DataType] = QString::number(entry.dataType);
    texts[Page::Col_InternalType] = QString::number(entry.internalType);
    texts[Page::Col_ByteOrder] = QString::number(entry.byteOrder);
    texts[Page::Col_Signed] = flag(entry.signedFlag);
    texts[Page::Col_ChangeOnly] = flag(entry.changeOnly);
    texts[Page::Col_Function] = QString::number(masterFunctionCode(entry.functionIndex));
    if (factorEdited)
        texts[Page::Col_Factor] = SetupNumberText::fromReal(entry.factor);
    texts[Page::Col_Polling] = QString::number(entry.polling);
}

// Rewrites texts in place; item types other than device and register leave both texts and
// shownCount untouched.
void ModbusMasterEditorPass::pass(int type, QString* texts, const Limits& limits, QString& shownCount)
{
    if (type == Page::Device_Item) {
        storeDevice(texts, shownDevice(texts, limits));
    } else if (type == Page::Register_Item) {
        const Register entry = shownRegister(texts, limits, shownCount);
        storeRegister(texts, entry, false);
        // Handed on to the next register, whose count may be missing from the list; devices in
        // between do not alter it.
        shownCount = entry.perVariable;
    }
}
