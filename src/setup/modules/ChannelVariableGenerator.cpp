#include "ChannelVariableGenerator.h"

#include "ChannelLayout.h"
#include "DB_Address_Database.h"
#include "ModuleCatalogue.h"
#include "SetupNumberText.h"
#include "Token_List.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace {

unsigned fieldValue(const Token_List& fields, int field, const char* missing)
{
    return SetupNumberText::toUnsigned(fields.value(field, QString::fromUtf8(missing)));
}

bool makesChannel(const ChannelLayoutRow& row, int channel, const Token_List& fields)
{
    if (row.test == ChannelTest::Always)
        return true;
    const unsigned value = fieldValue(fields, row.testField + row.testStride * (channel - 1), row.testDefault);
    return (value != 0) == (row.test == ChannelTest::FieldNonZero);
}

std::string groupName(int number, const QString& code)
{
    return std::to_string(number) + ": " + code.toStdString();
}

} // namespace

ChannelVariableGenerator::ChannelVariableGenerator(DB_Address_Database& tree) : m_tree(tree) {}

void ChannelVariableGenerator::generate(const Row& row, bool deleteFirst)
{
    const int main = FirstMainGroup + row.interfacePosition;
    const QString code = moduleText(row.type, true);
    if (!m_tree.findMainGroup(main))
        m_tree.addMainGroup(DB_Address_Main_Group(main, moduleText(row.interfaceType, true).toStdString()));

    int middle = row.position;
    if (row.isInterface) {
        // The module middle groups are left alone: the interface's own
        // variables live in group 0.
        if (!ChannelLayout::rowsOf(row.type)) {
            m_tree.addMainGroup(DB_Address_Main_Group(main, code.toStdString()));
            return;
        }
        middle = ChannelLayout::InterfaceMiddleGroup;
    }
    if (deleteFirst)
        m_tree.removeMiddleGroup(main, middle);
    m_tree.addMiddleGroup(DB_Address_Middle_Group(main, middle, groupName(middle, code)));
    makeChannels(row.type, main, middle, row.parameters);
}

void ChannelVariableGenerator::makeChannels(int type, int main, int middle, const QString& parameters)
{
    const std::vector<ChannelLayoutRow>* rows = ChannelLayout::rowsOf(type);
    if (!rows)
        return;
    const Token_List fields(parameters, QStringLiteral(";"));
    for (std::size_t first = 0; first < rows->size();) {
        // Rows on the same sub numbers are the alternatives of each channel.
        std::size_t end = first + 1;
        while (end < rows->size() && (*rows)[end].firstSub == (*rows)[first].firstSub &&
               (*rows)[end].channels == (*rows)[first].channels)
            ++end;
        for (int channel = 1; channel <= (*rows)[first].channels; ++channel) {
            for (std::size_t r = first; r < end; ++r) {
                if (makesChannel((*rows)[r], channel, fields)) {
                    makeChannel((*rows)[r], channel, main, middle, fields);
                    break;
                }
            }
        }
        first = end;
    }
}

void ChannelVariableGenerator::makeChannel(const ChannelLayoutRow& row, int channel, int main, int middle,
                                           const Token_List& fields)
{
    const char* suffix = "";
    int decimals = row.decimals;
    if (row.kind != ChannelKind::None) {
        const unsigned code = fieldValue(fields, row.kindField + channel - 1, channelKindDefault(row.kind));
        const ChannelKindChoice choice = channelKindChoice(row.kind, code);
        suffix = choice.suffix;
        decimals = choice.decimals;
    }
    merge(DB_Address_Sub_Group(main, middle, row.firstSub + channel - 1, comment(row.comment, channel, suffix),
                               row.dataType, decimals));
}

DB_Address_Sub_Group* ChannelVariableGenerator::merge(DB_Address_Sub_Group record)
{
    const DB_Address address = record.address();
    // Found by its address, the variable keeps it; data type and decimals are
    // no part of the tree's index, so changing them keeps the index in step.
    if (DB_Address_Sub_Group* existing = m_tree.getSubGroup(address.main, address.middle, address.sub)) {
        existing->setDataType(record.dataType());
        existing->setDisplayFormat(record.displayFormat());
        return existing;
    }
    return m_tree.addSubGroup(std::move(record));
}

std::string ChannelVariableGenerator::comment(const char* format, int number, const char* suffix)
{
    std::string text;
    for (const char* c = format; *c; ++c) {
        if (c[0] == '%' && c[1] == '1') {
            text += std::to_string(number);
            ++c;
        } else if (c[0] == '%' && c[1] == '2') {
            text += suffix;
            ++c;
        } else {
            text += *c;
        }
    }
    return text;
}
