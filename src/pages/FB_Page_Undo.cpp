// Placeholder of the program page's undo list until the page editor is built.
#include "FB_Page_Undo.h"

#include "Studio_Services.h"

#include <algorithm>
#include <cstddef>

namespace {

bool bindingsDiffer(const std::vector<DB_FB_Control::PORT>& a, const std::vector<DB_FB_Control::PORT>& b)
{
    const std::size_t both = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < both; ++i) {
        if (a[i].variable.address() != b[i].variable.address())
            return true;
    }
    return false;
}

bool valuesDiffer(const std::vector<DB_FB_Control::PARAMETER>& a, const std::vector<DB_FB_Control::PARAMETER>& b)
{
    const std::size_t both = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < both; ++i) {
        if (a[i].value != b[i].value)
            return true;
    }
    return false;
}

} // namespace

bool FB_Page_Undo::isChanged(const DB_FB_Control& control) const
{
    const auto newest = std::find_if(m_entries.rbegin(), m_entries.rend(),
                                     [&](const Entry& entry) { return entry.control.id == control.id; });
    if (newest == m_entries.rend())
        return true;
    const DB_FB_Control& before = newest->control;
    return before.blockFlag != control.blockFlag || before.cyclicPeriod != control.cyclicPeriod
        || before.reserve != control.reserve || before.x != control.x || before.y != control.y
        || bindingsDiffer(before.inputs, control.inputs) || bindingsDiffer(before.outputs, control.outputs)
        || valuesDiffer(before.parameters(), control.parameters());
}

void FB_Page_Undo::push(int kind, const DB_FB_Control& control)
{
    if (kind == Changed && !isChanged(control))
        return;
    m_entries.push_back({kind, control});
    while (static_cast<int>(m_entries.size()) > MaxEntries)
        m_entries.pop_front();
}

void FB_Page_Undo::updateUndoAction() const
{
    if (Studio_Services* studio = studioServices())
        studio->setUndoEnabled(!m_entries.empty());
}
