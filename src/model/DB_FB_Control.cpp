/*
 * Turns a function block into record text and back, and exchanges its live port values through a
 * separate text. serialize() and parse() take the fields in one order, parameters, inputs,
 * outputs, then the single values, so reading moves forward through the text. Lists carry a
 * present marker per index, and reading ends at the first index without one. A block flagged by
 * keepStoredText() leaves this path: its text is kept and four members are written into it.
 * Methods that change members or hand out pointers to them call markChanged() first.
 */
#include "DB_FB_Control.h"

#include "DB_Page_Keys.h"
#include "RecordFields.h"
#include "RecordTypeId.h"
#include "StringUtils.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace {

// Held scrambled like every key; each lookup decodes its own.
struct PortKeys {
    ScrambledLiteral present;
    ScrambledLiteral address;
    ScrambledLiteral comment;
    ScrambledLiteral inverted;
};

PortKeys inputKeys()
{
    // Filled by position, so the order must follow the fields of PortKeys; all four have the same
    // type, and a swapped pair would still compile.
    return {PageKeys::InputPresent(), PageKeys::InputAddress(), PageKeys::InputComment(),
            PageKeys::InputInverted()};
}

PortKeys outputKeys()
{
    return {PageKeys::OutputPresent(), PageKeys::OutputAddress(), PageKeys::OutputComment(),
            PageKeys::OutputInverted()};
}

void writePorts(DB_Data_Base& record, const std::vector<DB_FB_Control::PORT>& ports, const PortKeys& keys)
{
    for (std::size_t i = 0; i < ports.size(); ++i) {
        const int index = static_cast<int>(i);
        const DB_FB_Control::PORT& port = ports[i];
        // readPorts() stops at the first index without this marker, so it is written even for a
        // port with neither address nor comment.
        record.putInt(keys.present, 1, index);
        record.putString(keys.address, port.variable.address().toString('/'), index);
        record.putString(keys.comment, port.variable.comment(), index);
        record.putInt(keys.inverted, port.inverted ? 1 : 0, index);
    }
}

void readPorts(const RecordFields& fields, std::vector<DB_FB_Control::PORT>& ports, const PortKeys& keys)
{
    ports.clear();
    // Made before the lookups, as constructing a variable moves the shared
    // search position back to 0 (copying it does not).
    const DB_FB_Control::PORT blank;
    // The fields of every port are looked up first and the ports made after:
    // the list then grows once instead of port by port, each step copying
    // every port made before. The lookups come in the same order either way
    // (making a port moves no search position). The values lie in the record
    // text, which stays as it is while it is parsed.
    struct PortFields {
        std::string_view address;
        std::optional<std::string_view> comment;
        bool inverted;
    };
    // Kept between parses so its room is allocated once (records are parsed
    // on the GUI thread only).
    static std::vector<PortFields> found;
    // Drops the views of the previous parse, which point into a record text that may be gone by
    // now.
    found.clear();
    for (int i = 0;; ++i) {
        // A missing marker reads as -1 and ends the list. Markers at 0, 1 and 3 therefore give two
        // ports.
        if (fields.getInt(keys.present, -1, i) < 0)
            break;
        PortFields& port = found.emplace_back();
        port.address = fields.findField(keys.address, i).value_or(std::string_view());
        port.comment = fields.findField(keys.comment, i);
        port.inverted = fields.getInt(keys.inverted, 0, i) != 0;
    }
    ports.reserve(found.size());
    for (const PortFields& port : found) {
        DB_FB_Control::PORT& added = ports.emplace_back(blank);
        added.variable.setAddress(parseGroupAddress(port.address));
        added.variable.setComment(DB_Data_Base::stringValue(port.comment, std::string()));
        added.inverted = port.inverted;
    }
}

// The port list decides how many values are looked up, not the text. With three ports and values
// for index 0 and 2, port 1 falls back to "0.0" and becomes 0; a value for index 3 is ignored.
void takePortValues(const std::string& text, std::vector<DB_FB_Control::PORT>& ports, const std::string& key)
{
    for (std::size_t i = 0; i < ports.size(); ++i) {
        const std::string valueText = DB_Data_Base::findValue(text, key, "0.0", static_cast<int>(i));
        DB_FB_Control::PORT& port = ports[i];
        port.value = textToDouble(valueText);
        port.variable.setValue(port.value);
    }
}

void appendPortValues(std::string& text, const std::vector<DB_FB_Control::PORT>& ports, const std::string& key)
{
    for (std::size_t i = 0; i < ports.size(); ++i)
        text += formatField(key, ports[i].value, static_cast<int>(i));
}

} // namespace

bool DB_FB_Control::PORT::operator==(const PORT& other) const
{
    return shortName == other.shortName && label == other.label && value == other.value
        && inverted == other.inverted && variable == other.variable;
}

DB_FB_Control::DB_FB_Control() = default;

DB_FB_Control::DB_FB_Control(const std::string& text)
    : DB_Data_Base(text)
{
    // The base has already stored the text and the members have their defaults, so parse() can
    // overwrite them here.
    parse();
}

DB_FB_Control::~DB_FB_Control() = default;

// The base starts empty and m_keepsStoredText stays false, so the next serialize() builds the text
// from these members. A new stored member must be added to this list, or copies made by
// membersOf() lose it.
DB_FB_Control::DB_FB_Control(const DB_FB_Control& other, MembersOnly)
    : DB_Data_Base()
    , typeId(other.typeId)
    , x(other.x)
    , y(other.y)
    , id(other.id)
    , pageId(other.pageId)
    , comment(other.comment)
    , blockFlag(other.blockFlag)
    , cyclicPeriod(other.cyclicPeriod)
    , reserve(other.reserve)
    , inputs(other.inputs)
    , outputs(other.outputs)
    , m_parameters(other.m_parameters)
{
}

DB_FB_Control DB_FB_Control::membersOf(const DB_FB_Control& other)
{
    // Fields unknown to this program exist in the stored text alone, so such a record cannot be
    // rebuilt from its members.
    if (other.m_keepsStoredText)
        return other;
    return DB_FB_Control(other, MembersOnly{});
}

// Keeps the present text if it is made of whole fields and names the same type as typeId;
// otherwise the text is first written anew from the members.
void DB_FB_Control::keepStoredText()
{
    if (m_keepsStoredText)
        return;
    markChanged();
    // A text that is not whole fields cannot be kept as read: what is
    // written into it would run together with its stray bytes.
    if (m_text.empty() || !readsAsFields(m_text) || readTypeId(findField(PageKeys::Type())) != typeId)
        serialize();
    // Set last, because serialize() must still take its full path above. With the flag already set
    // it would write just four fields into the unusable text.
    m_keepsStoredText = true;
}

const std::string& DB_FB_Control::serialize()
{
    // Changes to the comment, parameters or ports of such a block do not reach its text; they stay
    // in the members.
    if (m_keepsStoredText) {
        followMember(PageKeys::X(), x, 0.0);
        followMember(PageKeys::Y(), y, 0.0);
        followMember(PageKeys::Id(), id);
        followMember(PageKeys::PageId(), pageId);
        return m_text;
    }
    DB_Data_Base::serialize();
    for (std::size_t i = 0; i < m_parameters.size(); ++i) {
        const int index = static_cast<int>(i);
        // A parameter with empty label and value still gets its marker, so it keeps its index and
        // the ones after it are read back.
        putInt(PageKeys::ParameterPresent(), 1, index);
        putString(PageKeys::ParameterLabel(), m_parameters[i].label, index);
        putString(PageKeys::ParameterValue(), m_parameters[i].value, index);
    }
    writePorts(*this, inputs, inputKeys());
    writePorts(*this, outputs, outputKeys());
    putInt(PageKeys::Type(), typeId);
    putDouble(PageKeys::X(), x);
    putDouble(PageKeys::Y(), y);
    putString(PageKeys::Id(), id);
    putString(PageKeys::PageId(), pageId);
    putString(PageKeys::Comment(), comment);
    putInt(PageKeys::BlockFlag(), blockFlag);
    putInt(PageKeys::Cyclic(), cyclicPeriod);
    putInt(PageKeys::Reserve(), reserve);
    return m_text;
}

void DB_FB_Control::parse()
{
    markChanged();
    // A text of nothing (a cleared record) has nothing to keep.
    if (m_text.empty())
        m_keepsStoredText = false;
    const RecordFields fields(*this);
    m_parameters.clear();
    // Stops at the limit addParameter() also keeps, so a longer list in the text is cut after
    // index 31.
    for (int i = 0; i < MaxParameters; ++i) {
        if (fields.getInt(PageKeys::ParameterPresent(), -1, i) < 0)
            break;
        PARAMETER parameter;
        parameter.label = fields.getString(PageKeys::ParameterLabel(), std::string(), i);
        parameter.value = fields.getString(PageKeys::ParameterValue(), std::string(), i);
        m_parameters.push_back(std::move(parameter));
    }
    readPorts(fields, inputs, inputKeys());
    readPorts(fields, outputs, outputKeys());
    // Read with the same helper that keepStoredText() uses to compare the text's type with typeId.
    typeId = readTypeId(fields.findField(PageKeys::Type()));
    x = static_cast<float>(fields.getDouble(PageKeys::X(), 0.0));
    y = static_cast<float>(fields.getDouble(PageKeys::Y(), 0.0));
    id = fields.getString(PageKeys::Id(), std::string());
    pageId = fields.getString(PageKeys::PageId(), std::string());
    comment = fields.getString(PageKeys::Comment(), std::string());
    blockFlag = fields.getInt(PageKeys::BlockFlag(), 0);
    cyclicPeriod = fields.getInt(PageKeys::Cyclic(), 0);
    reserve = fields.getInt(PageKeys::Reserve(), 0);
}

bool DB_FB_Control::operator==(const DB_FB_Control& other) const
{
    // The stored values are compared first, then the full lists, which adds port names, labels,
    // live values and tool tips. Two blocks can thus be unequal here although storesSameAs()
    // holds.
    return storesSameAs(other) && inputs == other.inputs && outputs == other.outputs
        && m_parameters == other.m_parameters;
}

bool DB_FB_Control::storesSameAs(const DB_FB_Control& other) const
{
    // As writePorts() and serialize() write them.
    const auto samePort = [](const PORT& a, const PORT& b) {
        // Must name the same port fields as writePorts(): a stored field left out here would let a
        // change to it pass as no change.
        return a.variable.address() == b.variable.address() && a.variable.comment() == b.variable.comment()
            && a.inverted == b.inverted;
    };
    const auto sameParameter = [](const PARAMETER& a, const PARAMETER& b) {
        return a.value == b.value && a.label == b.label;
    };
    // Lists of different length are unequal, as both ends are given to std::equal. The record text
    // counts only for blocks that keep it; for others it is rebuilt from the members, so an
    // outdated text makes no difference.
    return typeId == other.typeId && x == other.x && y == other.y && id == other.id && pageId == other.pageId
        && comment == other.comment && blockFlag == other.blockFlag && cyclicPeriod == other.cyclicPeriod
        && reserve == other.reserve
        && std::equal(inputs.begin(), inputs.end(), other.inputs.begin(), other.inputs.end(), samePort)
        && std::equal(outputs.begin(), outputs.end(), other.outputs.begin(), other.outputs.end(), samePort)
        && std::equal(m_parameters.begin(), m_parameters.end(), other.m_parameters.begin(), other.m_parameters.end(),
                      sameParameter)
        && m_keepsStoredText == other.m_keepsStoredText && (!m_keepsStoredText || m_text == other.m_text);
}

DB_FB_Control::PARAMETER* DB_FB_Control::parameter(int index)
{
    // Marked before the pointer goes out, since writes through it are not seen here. The pointer
    // holds until the parameter list is changed or the block goes away.
    markChanged();
    if (index < 0 || index >= parameterCount())
        return nullptr;
    return &m_parameters[static_cast<std::size_t>(index)];
}

DB_FB_Control::PARAMETER* DB_FB_Control::addParameter(const PARAMETER& newParameter)
{
    markChanged();
    // With 31 parameters one more is accepted, with 32 the result is null. An accepted one may
    // move the list in memory, which ends pointers handed out earlier.
    if (parameterCount() >= MaxParameters)
        return nullptr;
    m_parameters.push_back(newParameter);
    return &m_parameters.back();
}

void DB_FB_Control::clearParameters()
{
    markChanged();
    m_parameters.clear();
}

void DB_FB_Control::updateParameters(std::string_view text)
{
    markChanged();
    // Assigned before RecordFields is made, as the lookups below have to run on the new text.
    m_text.assign(text);
    // In the order a definition is written: one pass over a text of any size.
    const RecordFields fields(*this);
    // The present markers are not consulted: a block with two parameters reads index 0 and 1 even
    // if the definition holds five. A label or value missing from the text becomes empty.
    for (std::size_t i = 0; i < m_parameters.size(); ++i) {
        const int index = static_cast<int>(i);
        m_parameters[i].label = fields.getString(PageKeys::ParameterLabel(), std::string(), index);
        m_parameters[i].value = fields.getString(PageKeys::ParameterValue(), std::string(), index);
    }
    comment = fields.getString(PageKeys::Comment(), std::string());
    blockFlag = fields.getInt(PageKeys::BlockFlag(), 0);
    cyclicPeriod = fields.getInt(PageKeys::Cyclic(), 0);
}

void DB_FB_Control::updatePortValues(const std::string& text)
{
    markChanged();
    // Index -1 is used for the id here and in portValuesText(), while port values are numbered
    // from 0. A text without an id would leave the block's id empty, hence the check before the
    // call.
    id = findValue(text, PageKeys::Id(), std::string(), -1);
    takePortValues(text, inputs, PageKeys::InputValue());
    takePortValues(text, outputs, PageKeys::OutputValue());
}

// Uses the keys and indices updatePortValues() looks up, so a block with the same port counts can
// take the values over.
std::string DB_FB_Control::portValuesText() const
{
    std::string text = formatField(PageKeys::Id(), id, -1);
    appendPortValues(text, inputs, PageKeys::InputValue());
    appendPortValues(text, outputs, PageKeys::OutputValue());
    return text;
}
