#include "ChannelVariableGenerator.h"

#include "ChannelLayout.h"
#include "DB_Address_Database.h"
#include "KorraParameterLists.h"
#include "ModuleCatalogue.h"
#include "SetupNumberText.h"
#include "Token_List.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

// The numbers of a parameter text, each field read once: as unsigned
// numbers, or as signed ones for the types that keep negative values.
class ParameterFields
{
public:
    ParameterFields(const QString& text, bool asSigned)
    {
        const Token_List fields(text, QStringLiteral(";"));
        m_values.reserve(static_cast<std::size_t>(fields.parts.size()));
        for (const QString& part : fields.parts)
            m_values.push_back(asSigned ? static_cast<long long>(SetupNumberText::toSigned(part))
                                        : static_cast<long long>(SetupNumberText::toUnsigned(part)));
    }

    // The field's value; `missing` beyond the end of the text.
    long long value(int field, long long missing) const
    {
        return field >= 0 && static_cast<std::size_t>(field) < m_values.size()
                   ? m_values[static_cast<std::size_t>(field)]
                   : missing;
    }

private:
    std::vector<long long> m_values; //!< one per field, empty fields included
};

// The channels a register entry makes: one for a writing function code or a
// block count below 1, else the block count. A block holds at most as many
// channels as the entry has sub numbers, so a count from a damaged text can
// neither loop long nor spill into the next entry.
long long registerChannels(const ChannelLayoutRow& row, const ParameterFields& fields)
{
    const int entry = row.testField - RegisterEntry_Active;
    const long long function = fields.value(entry + RegisterEntry_FunctionCode, 0);
    const long long block = fields.value(entry + RegisterEntry_BlockCount, 0);
    if (isWritingFunctionCode(function) || block < 1)
        return 1;
    return std::min<long long>(block, row.channels);
}

bool makesChannel(const ChannelLayoutRow& row, int channel, const ParameterFields& fields)
{
    switch (row.test) {
    case ChannelTest::Always:
        return true;
    case ChannelTest::FieldNonZero:
    case ChannelTest::FieldZero: {
        const long long value = fields.value(row.testField + row.testStride * (channel - 1), row.testDefault);
        return (value != 0) == (row.test == ChannelTest::FieldNonZero);
    }
    case ChannelTest::CountReaches:
        return fields.value(row.testField, row.testDefault) >= channel;
    case ChannelTest::RegisterBlock:
        return fields.value(row.testField, 0) != 0 && channel <= registerChannels(row, fields);
    }
    return false;
}

// The record of channel `channel` of `row` at `sub`, or nothing when the
// channel's kind leaves it out.
bool channelRecord(const ChannelLayoutRow& row, int channel, int main, int middle, int sub,
                   const ParameterFields& fields, DB_Address_Sub_Group& record)
{
    const char* suffix = "";
    int decimals = row.decimals;
    int dataType = row.dataType;
    if (row.kind != ChannelKind::None) {
        const ChannelKindChoice choice =
            channelKindChoice(row.kind, static_cast<unsigned>(
                                            fields.value(row.kindField + channel - 1, channelKindDefault(row.kind))));
        if (!choice.made)
            return false;
        suffix = choice.suffix;
        decimals = choice.decimals;
        if (choice.dataType != ChannelKindChoice::RowDataType)
            dataType = choice.dataType;
    }
    const long long number = row.numberField >= 0 ? fields.value(row.numberField, 0)
                                                  : row.firstNumber + channel - 1;
    record = DB_Address_Sub_Group(main, middle, sub,
                                  ChannelVariableGenerator::comment(row.comment, static_cast<int>(number), suffix),
                                  dataType, decimals);
    return true;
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
    const DB_Address_Middle_Group* group =
        m_tree.addMiddleGroup(DB_Address_Middle_Group(main, middle, groupName(middle, code)));
    makeChannels(row.type, main, middle, row.parameters, group->variableCount() == 0);
}

void ChannelVariableGenerator::makeChannels(int type, int main, int middle, const QString& parameters,
                                            bool emptyGroup)
{
    const std::vector<ChannelLayoutRow>* rows = ChannelLayout::rowsOf(type);
    if (!rows)
        return;
    // A type reads all its fields one way.
    const ParameterFields fields(parameters, !rows->empty() && rows->front().signedFields);
    // In a group that held nothing, a sub number not made yet holds nothing
    // either: its variable is added without the lookup of the merge, which
    // would cost as much again as the add on a first run.
    std::vector<bool> made;
    for (std::size_t first = 0; first < rows->size();) {
        // Rows on the same sub numbers are the alternatives of each channel.
        std::size_t end = first + 1;
        while (end < rows->size() && (*rows)[end].firstSub == (*rows)[first].firstSub &&
               (*rows)[end].channels == (*rows)[first].channels)
            ++end;
        int packedChannels = 0;
        for (int channel = 1; channel <= (*rows)[first].channels; ++channel) {
            for (std::size_t r = first; r < end; ++r) {
                const ChannelLayoutRow& row = (*rows)[r];
                if (!makesChannel(row, channel, fields))
                    continue;
                const int sub = row.firstSub + (row.dense ? packedChannels : channel - 1);
                DB_Address_Sub_Group record;
                if (channelRecord(row, channel, main, middle, sub, fields, record)) {
                    const auto index = static_cast<std::size_t>(sub);
                    if (made.size() <= index)
                        made.resize(index + 1, false);
                    DB_Address_Sub_Group* stored =
                        emptyGroup && !made[index] ? m_tree.addSubGroup(std::move(record)) : merge(std::move(record));
                    made[index] = true;
                    ++packedChannels;
                    if (row.signedFlagField >= 0 && stored)
                        stored->setSignedFlag(static_cast<int>(fields.value(row.signedFlagField, 0)));
                }
                break;
            }
        }
        first = end;
    }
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
