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

// The numbers of a parameter text, each field read once.
class ParameterFields
{
public:
    explicit ParameterFields(const QString& text)
    {
        const Token_List fields(text, QStringLiteral(";"));
        m_values.reserve(static_cast<std::size_t>(fields.parts.size()));
        for (const QString& part : fields.parts)
            m_values.push_back(SetupNumberText::toUnsigned(part));
    }

    // The field's value; `missing` beyond the end of the text.
    unsigned value(int field, unsigned missing) const
    {
        return field >= 0 && static_cast<std::size_t>(field) < m_values.size()
                   ? m_values[static_cast<std::size_t>(field)]
                   : missing;
    }

private:
    std::vector<unsigned> m_values; //!< one per field, empty fields included
};

bool makesChannel(const ChannelLayoutRow& row, int channel, const ParameterFields& fields)
{
    if (row.test == ChannelTest::Always)
        return true;
    const unsigned value = fields.value(row.testField + row.testStride * (channel - 1), row.testDefault);
    return (value != 0) == (row.test == ChannelTest::FieldNonZero);
}

// The record of channel `channel` of `row`.
DB_Address_Sub_Group channelRecord(const ChannelLayoutRow& row, int channel, int main, int middle,
                                   const ParameterFields& fields)
{
    const char* suffix = "";
    int decimals = row.decimals;
    if (row.kind != ChannelKind::None) {
        const ChannelKindChoice choice =
            channelKindChoice(row.kind, fields.value(row.kindField + channel - 1, channelKindDefault(row.kind)));
        suffix = choice.suffix;
        decimals = choice.decimals;
    }
    return DB_Address_Sub_Group(main, middle, row.firstSub + channel - 1,
                                ChannelVariableGenerator::comment(row.comment, channel, suffix), row.dataType,
                                decimals);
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
    const ParameterFields fields(parameters);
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
        for (int channel = 1; channel <= (*rows)[first].channels; ++channel) {
            for (std::size_t r = first; r < end; ++r) {
                if (makesChannel((*rows)[r], channel, fields)) {
                    DB_Address_Sub_Group record = channelRecord((*rows)[r], channel, main, middle, fields);
                    const auto sub = static_cast<std::size_t>(record.address().sub);
                    if (made.size() <= sub)
                        made.resize(sub + 1, false);
                    if (emptyGroup && !made[sub])
                        m_tree.addSubGroup(std::move(record));
                    else
                        merge(std::move(record));
                    made[sub] = true;
                    break;
                }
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
