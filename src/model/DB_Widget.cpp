/*
 * Keeps a widget's members and its record text in step, in one of two modes. Normally serialize()
 * rebuilds the whole text from the members. After keepStoredText() it only brings position and ids
 * up to date in the text it has, so changes to other members, links or parameters do not reach the
 * text. Parsing an empty text goes back to the first mode. Links and parameters are numbered lists
 * without a stored count, each entry led by a presence field.
 */
#include "DB_Widget.h"

#include "DB_Page_Keys.h"
#include "RecordFields.h"
#include "RecordTypeId.h"

#include <algorithm>
#include <cstddef>
#include <utility>

DB_Widget::PARAMETER::PARAMETER(const std::string& parameterCaption, const std::string& parameterValue,
                                const std::string& parameterToolTip)
    : value(parameterValue)
    , kind(-1)
    , state(-1)
    , caption(parameterCaption)
    , toolTip(parameterToolTip)
{
}

bool DB_Widget::PARAMETER::operator==(const PARAMETER& other) const
{
    return value == other.value && kind == other.kind && state == other.state && caption == other.caption
        && toolTip == other.toolTip;
}

DB_Widget::DB_Widget() = default;

DB_Widget::DB_Widget(const std::string& text)
    : DB_Data_Base(text)
{
    // Called from a constructor, this runs DB_Widget's own parse() and not the override of a
    // derived class.
    parse();
}

DB_Widget::~DB_Widget() = default;

// The text is rebuilt first when it is empty, is not made of whole fields or names another type
// than typeId, because the type is not among the fields that serialize() updates afterwards.
void DB_Widget::keepStoredText()
{
    if (m_keepsStoredText)
        return;
    markChanged();
    // A text that is not whole fields cannot be kept as read: what is
    // written into it would run together with its stray bytes.
    if (m_text.empty() || !readsAsFields(m_text) || readTypeId(findField(PageKeys::Type())) != typeId)
        serialize();
    // Set last: with the flag already up, the serialize() call above would patch the old text
    // instead of rebuilding it.
    m_keepsStoredText = true;
}

const std::string& DB_Widget::serialize()
{
    if (m_keepsStoredText) {
        followMember(PageKeys::X(), x, 0.0);
        followMember(PageKeys::Y(), y, 0.0);
        followMember(PageKeys::Id(), id);
        followMember(PageKeys::PageId(), pageId);
        followMember(PageKeys::Container(), containerId);
        return m_text;
    }
    DB_Data_Base::serialize();
    // An unlinked slot writes 0/0/0, so the indices of later slots stay.
    for (std::size_t i = 0; i < m_links.size(); ++i) {
        const int index = static_cast<int>(i);
        putInt(PageKeys::LinkPresent(), 1, index);
        putString(PageKeys::LinkAddress(), m_links[i].address.toString('/'), index);
    }
    // Of a parameter only the value is stored; kind, state, caption and toolTip are not.
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const int index = static_cast<int>(i);
        putInt(PageKeys::ParameterPresent(), 1, index);
        putString(PageKeys::ParameterValue(), parameters[i].value, index);
    }
    putString(PageKeys::PageId(), pageId);
    putString(PageKeys::Container(), containerId);
    putInt(PageKeys::Type(), typeId);
    putDouble(PageKeys::X(), x);
    putDouble(PageKeys::Y(), y);
    putDouble(PageKeys::Width(), width);
    putDouble(PageKeys::Height(), height);
    putInt(PageKeys::Transparency(), transparency);
    putInt(PageKeys::Alignment(), textAlignment);
    putInt(PageKeys::CorrectionX(), textCorrectionX);
    putInt(PageKeys::CorrectionY(), textCorrectionY);
    putString(PageKeys::Id(), id);
    return m_text;
}

void DB_Widget::parse()
{
    markChanged();
    // A text of nothing (a cleared record) has nothing to keep.
    if (m_text.empty())
        m_keepsStoredText = false;
    const RecordFields fields(*this);
    m_links.clear();
    parameters.clear();
    // The first index without a presence field ends the list, so links at 0, 1 and 3 would give
    // two slots.
    for (int i = 0; i < MaxLinks; ++i) {
        if (fields.getInt(PageKeys::LinkPresent(), -1, i) < 0)
            break;
        LINK slot;
        slot.address = parseGroupAddress(fields.findField(PageKeys::LinkAddress(), i).value_or(std::string_view()));
        m_links.push_back(std::move(slot));
    }
    // There is no upper limit here as there is for links; the first missing presence field ends
    // the loop.
    for (int i = 0;; ++i) {
        if (fields.getInt(PageKeys::ParameterPresent(), -1, i) < 0)
            break;
        PARAMETER parameter;
        parameter.value = fields.getString(PageKeys::ParameterValue(), std::string(), i);
        // Read from the project: the value is set, the widget class's
        // registration keeps it instead of its default.
        parameter.state = 1;
        parameters.push_back(std::move(parameter));
    }
    pageId = fields.getString(PageKeys::PageId(), std::string());
    containerId = fields.getString(PageKeys::Container(), std::string());
    typeId = readTypeId(fields.findField(PageKeys::Type()));
    x = static_cast<float>(fields.getDouble(PageKeys::X(), 0.0));
    y = static_cast<float>(fields.getDouble(PageKeys::Y(), 0.0));
    width = static_cast<float>(fields.getDouble(PageKeys::Width(), 100.0));
    height = static_cast<float>(fields.getDouble(PageKeys::Height(), 30.0));
    transparency = fields.getInt(PageKeys::Transparency(), 100);
    textAlignment = fields.getInt(PageKeys::Alignment(), 132);
    textCorrectionX = fields.getInt(PageKeys::CorrectionX(), 0);
    textCorrectionY = fields.getInt(PageKeys::CorrectionY(), 0);
    id = fields.getString(PageKeys::Id(), std::string());
}

// Goes beyond storesSameAs() by comparing the parameters and links whole, including what is not
// written.
bool DB_Widget::operator==(const DB_Widget& other) const
{
    return storesSameAs(other) && parameters == other.parameters && m_links == other.m_links;
}

bool DB_Widget::storesSameAs(const DB_Widget& other) const
{
    const auto sameValue = [](const PARAMETER& a, const PARAMETER& b) { return a.value == b.value; };
    const auto sameAddress = [](const LINK& a, const LINK& b) { return a.address == b.address; };
    // Lists of different length compare as unequal. The texts are compared only when both records
    // keep theirs, since a kept text can hold fields that no member mirrors.
    return typeId == other.typeId && x == other.x && y == other.y && width == other.width
        && height == other.height && transparency == other.transparency && textAlignment == other.textAlignment
        && textCorrectionX == other.textCorrectionX && textCorrectionY == other.textCorrectionY
        && id == other.id && containerId == other.containerId && pageId == other.pageId
        && std::equal(parameters.begin(), parameters.end(), other.parameters.begin(), other.parameters.end(),
                      sameValue)
        && std::equal(m_links.begin(), m_links.end(), other.m_links.begin(), other.m_links.end(), sameAddress)
        && m_keepsStoredText == other.m_keepsStoredText && (!m_keepsStoredText || m_text == other.m_text);
}

DB_Widget::LINK* DB_Widget::link(int index)
{
    // The caller can write through the returned pointer unseen, so the record is marked as changed
    // beforehand, even if the index turns out to be out of range.
    markChanged();
    if (index < 0 || index >= linkCount())
        return nullptr;
    return &m_links[static_cast<std::size_t>(index)];
}

// Returns null once MaxLinks slots exist, the same limit at which parse() stops reading. The
// pointer leads into m_links and should not be held across later changes to the list.
DB_Widget::LINK* DB_Widget::addLink(const LINK& newLink)
{
    markChanged();
    if (linkCount() >= MaxLinks)
        return nullptr;
    m_links.push_back(newLink);
    return &m_links.back();
}

void DB_Widget::clearLinks()
{
    markChanged();
    m_links.clear();
}
