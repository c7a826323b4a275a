// The widget base's parameters, link slots and display texts.
#include "Widget_Base.h"

#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "DB_Project_File.h"
#include "Main_Window_Base.h"
#include "NumberText.h"
#include "Utf8Text.h"
#include "WidgetColourText.h"
#include "Widget_Param_Kind.h"

#include <QByteArray>
#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Room for 254 bytes of text and the closing zero. formatText254() clears and fills this many
// bytes, so a buffer handed to it must be at least this large.
constexpr int FormatBufferSize = 255;

std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// The integer an integer conversion prints: signed data as a 32-bit int
// (clamped, never undefined), other data as the low 32 bits of the 64-bit
// value, so unsigned four-byte values above 2^31 print right with "%u".
long long integerOf(double v, bool asSigned)
{
    if (asSigned) {
        // NaN passes through no useful clamp and has no integer form, so it prints as 0.
        if (std::isnan(v))
            return 0;
        // The fraction is cut towards zero before the clamp: -2.7 gives -2, and 3000000000 gives
        // 2147483647.
        return static_cast<long long>(std::max<double>(INT_MIN, std::min<double>(INT_MAX, std::trunc(v))));
    }
    return static_cast<long long>(static_cast<std::uint32_t>(static_cast<unsigned long long>(truncatedInteger(v))));
}

bool signedForFormat(bool isSigned, int dataType)
{
    // Floating point types count as signed whatever the variable's flag says, so a negative
    // reading printed with an integer conversion keeps its sign instead of wrapping to a large
    // unsigned number.
    return isSigned || dataType == DataType_Float64 || dataType == DataType_Float16 || dataType == DataType_Float32;
}

// Formats v for the data type; empty when the format is refused.
QString formatNumber(double v, const QString& format, bool isSigned, int dataType)
{
    char buffer[FormatBufferSize] = {};
    // The result can be ignored: a refused format leaves the buffer cleared, which becomes the
    // empty text.
    formatText254(buffer, format.toUtf8(), integerOf(v, signedForFormat(isSigned, dataType)), v);
    return QString::fromUtf8(buffer);
}

double scaled(double value, double factor, double offset)
{
    // The offset is added before the factor is applied: value 10, offset 5 and factor 2 give 30,
    // not 25. A factor of 0 means no factor rather than a result of 0.
    return factor != 0.0 ? factor * (value + offset) : value + offset;
}

} // namespace

// ---- Registration ----

void Widget_Base::addParam(int kind, int index, const QString& caption, const QString& defaultValue,
                           const QString& toolTip)
{
    if (index < 0)
        return;
    // metaObject() is virtual, so captions and tips are looked up under the class name of the
    // actual widget, not of this base.
    const char* context = metaObject()->className();
    const QString shownCaption = QCoreApplication::translate(context, caption.toUtf8().constData());
    const QString shownTip =
        toolTip.isEmpty() ? shownCaption : QCoreApplication::translate(context, toolTip.toUtf8().constData());
    const std::string fallback = utf8(defaultValue);
    auto& list = record.parameters;
    // Parameters are addressed by index, so a gap is filled with empty placeholders: index 5 on a
    // list of three adds entries 3 and 4 here, and the entry itself below.
    while (static_cast<int>(list.size()) < index)
        list.emplace_back(std::string(), std::string(), std::string());
    if (static_cast<int>(list.size()) == index)
        list.emplace_back(utf8(shownCaption), fallback, utf8(shownTip));
    DB_Widget::PARAMETER& parameter = list[static_cast<std::size_t>(index)];
    // State -1 marks an entry whose stored value is to be replaced by the default. The state
    // becomes 1 at the end, so a later registration keeps the value.
    if (parameter.state == -1)
        parameter.value = fallback;
    // These kinds cannot work with an empty text and fall back to the default. For the other kinds
    // an empty value is a valid choice and stays.
    const bool mustHaveValue = kind == Param_Bool || kind == Param_Number || kind == Param_Combo || kind == Param_Frame;
    if (mustHaveValue && parameter.value.empty())
        parameter.value = fallback;
    // Kind, tip and caption are set afresh on each registration, so for an entry that already
    // existed only its value carries over.
    parameter.kind = kind;
    parameter.toolTip = utf8(shownTip);
    parameter.caption = utf8(shownCaption);
    parameter.state = 1;
}

// The typed variants differ only in the kind they pass on; addParam() uses it to decide whether an
// empty value is replaced.
void Widget_Base::addBoolParam(int index, const QString& caption, const QString& defaultValue, const QString& toolTip)
{
    addParam(Param_Bool, index, caption, defaultValue, toolTip);
}

void Widget_Base::addNumberParam(int index, const QString& caption, const QString& defaultValue,
                                 const QString& toolTip)
{
    addParam(Param_Number, index, caption, defaultValue, toolTip);
}

void Widget_Base::addComboParam(int index, const QString& caption, const QString& defaultValue,
                                const QString& toolTip)
{
    addParam(Param_Combo, index, caption, defaultValue, toolTip);
}

void Widget_Base::addFormatParam(int index, const QString& caption, const QString& defaultValue,
                                 const QString& toolTip)
{
    addParam(Param_Format, index, caption, defaultValue, toolTip);
}

void Widget_Base::addTextParam(int index, const QString& caption, const QString& defaultValue, const QString& toolTip)
{
    addParam(Param_Text, index, caption, defaultValue, toolTip);
}

void Widget_Base::addColorParam(int index, const QString& caption, const QString& defaultValue,
                                const QString& toolTip)
{
    addParam(Param_Color, index, caption, defaultValue, toolTip);
}

void Widget_Base::addIconParam(int index, const QString& caption, const QString& defaultValue, const QString& toolTip)
{
    addParam(Param_Image, index, caption, defaultValue, toolTip);
}

void Widget_Base::addFrameParam(int index, const QString& caption, const QString& defaultValue,
                                const QString& toolTip)
{
    addParam(Param_Frame, index, caption, defaultValue, toolTip);
}

void Widget_Base::addLinkSlot(int index, const QString& caption)
{
    if (index < 0)
        return;
    // Adds empty slots until the index exists. When the record takes no more, the slot is left out
    // and no caption is set.
    while (record.linkCount() <= index) {
        if (!record.addLink(DB_Widget::LINK()))
            return; // beyond what a record keeps
    }
    record.link(index)->caption =
        utf8(QCoreApplication::translate(metaObject()->className(), caption.toUtf8().constData()));
}

// ---- Reading values ----

const std::string& Widget_Base::paramText(int i) const
{
    // Static, because the function returns a reference and an index out of range needs a text that
    // outlives the call.
    static const std::string none;
    if (i < 0 || i >= static_cast<int>(record.parameters.size()))
        return none;
    return record.parameters[static_cast<std::size_t>(i)].value;
}

QString Widget_Base::paramString(int i) const
{
    return QString::fromStdString(paramText(i));
}

int Widget_Base::paramInt(int i) const
{
    bool ok = false;
    // The whole trimmed text must be a decimal integer: " 12 " gives 12, while "12.5" or an empty
    // text gives 0.
    const int value = QByteArray::fromStdString(paramText(i)).trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

double Widget_Base::paramDouble(int i) const
{
    bool ok = false;
    const double value = QByteArray::fromStdString(paramText(i)).trimmed().toDouble(&ok);
    // The parser accepts "inf" and "nan" as numbers; they are turned into 0 here so that they do
    // not reach later calculations.
    return ok && std::isfinite(value) ? value : 0.0;
}

QColor Widget_Base::paramColor(int i) const
{
    if (i < 0 || i >= static_cast<int>(record.parameters.size()))
        return QColor();
    return colorFromParamText(paramString(i));
}

// ---- Display texts ----

bool formatText254(char* buffer, const QByteArray& format, long long integer, double real)
{
    std::memset(buffer, 0, FormatBufferSize);
    std::string out;
    if (!formatNumberValue(format.toStdString(), integer, real, out, IntegerWidth::Bits32))
        return false;
    // Copies at most 254 bytes, so the last byte keeps the zero set above and the text is always
    // ended.
    std::memcpy(buffer, out.data(), std::min<std::size_t>(out.size(), FormatBufferSize - 1));
    return true;
}

QString unescapeText(const QString& text)
{
    if (!text.contains(QLatin1Char('\\')))
        return text;
    QString result = text;
    // Turns the two typed characters, backslash and letter, into a real tab or line break. A
    // backslash before other characters stays as it is.
    result.replace(QLatin1String("\\t"), QLatin1String("\t"));
    result.replace(QLatin1String("\\n"), QLatin1String("\n"));
    return result;
}

QString shownParamText(const char* context, const std::string& text)
{
    // Texts of up to 256 bytes are looked up for a translation; longer ones are taken as content
    // and shown untranslated.
    constexpr std::size_t LongestOwnText = 256;
    // Far more than a widget ever draws (drawnPart keeps 4,096 characters,
    // which these bytes hold at least four times over): a text of megabytes
    // is decoded only as far as it can show.
    constexpr std::size_t DecodedBytes = 64 * 1024;
    if (text.size() > LongestOwnText) {
        const std::string_view head = utf8Head(text, DecodedBytes);
        return unescapeText(QString::fromUtf8(head.data(), static_cast<int>(head.size())));
    }
    return unescapeText(QCoreApplication::translate(context, text.c_str()));
}

QString Widget_Base::formatValue(double value, const QString& format, bool isSigned, double factor, double offset,
                                 int dataType)
{
    // A format without a conversion gives an empty text here, whereas linkValueText() then falls
    // back to a plain number.
    if (!format.contains(QLatin1Char('%')))
        return QString();
    return unescapeText(formatNumber(scaled(value, factor, offset), format, isSigned, dataType));
}

QString Widget_Base::linkValueText(int slot, const QString& format, double factor, double offset) const
{
    const DB_Address address = linkAddress(slot);
    DB_Project_File* project = currentProject();
    const DB_Address_Sub_Group* variable =
        project && address.isSet() ? project->addressDatabase().getSubGroup(address.main, address.middle, address.sub)
                                   : nullptr;
    const unsigned char* bytes = variable ? variable->valueData() : nullptr;
    // Without a variable the type is Float64, so the branches that read the bytes are not reached
    // and a scaled 0 is shown: offset 5 and factor 2 give 10.
    const int dataType = variable ? variable->dataType() : DataType_Float64;
    QString text;
    if (dataType == DataType_Text) {
        // Text, date and time values ignore the format, factor and offset.
        text = zeroEndedText(reinterpret_cast<const char*>(bytes), DB_Address_Sub_Group::ValueCapacity);
    } else if (dataType == DataType_Date) {
        // The third byte counts years from 2000: bytes 24, 12, 23 show as "24.12.2023".
        text = QStringLiteral("%1.%2.%3").arg(int{bytes[0]}).arg(int{bytes[1]}).arg(bytes[2] + 2000);
    } else if (dataType == DataType_Time) {
        // Only the low five bits of the first byte are the hour; the upper three are dropped.
        // Bytes 0x6d and 5 show as "13:05".
        text = QStringLiteral("%1:%2").arg(bytes[0] & 0x1f).arg(int{bytes[1]}, 2, 10, QLatin1Char('0'));
    } else {
        const double v = scaled(variable ? variable->value() : 0.0, factor, offset);
        const bool isSigned = variable ? variable->signedFlag() != 0 : true;
        // Without a conversion in the format the number gets six significant digits: 21.5 stays
        // "21.5", 1234567 becomes "1.23457e+06".
        text = format.contains(QLatin1Char('%')) ? formatNumber(v, format, isSigned, dataType)
                                                 : QStringLiteral("%1").arg(v, 0, 'g', 6);
    }
    return unescapeText(text);
}
