#include "FB_Page_Undo.h"

#include "FB_Base.h"
#include "FB_Page.h"
#include "FB_Studio_Properties.h"
#include "Studio_Main_Pages_Ui.h"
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

// The whole binding of every port index both lists have.
void copyBindings(std::vector<DB_FB_Control::PORT>& to, const std::vector<DB_FB_Control::PORT>& from)
{
    const std::size_t both = std::min(to.size(), from.size());
    for (std::size_t i = 0; i < both; ++i)
        to[i].variable = from[i].variable;
}

} // namespace

FB_Page_Undo::FB_Page_Undo(FB_Page* page)
    : m_page(page)
{
}

// Compared with the block's newest entry, so a block moved back to an earlier
// place and on again keeps every step of the way.
bool FB_Page_Undo::isChanged(const DB_FB_Control& control) const
{
    const auto newest = std::find_if(m_entries.rbegin(), m_entries.rend(), [&](const FB_Page_Undo_Entry& entry) {
        return entry.control.id == control.id;
    });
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
    if (Studio_Services* studio = studioServices())
        studio->setUndoEnabled(true);
    while (static_cast<int>(m_entries.size()) > MaxEntries)
        m_entries.pop_front();
}

void FB_Page_Undo::undo()
{
    if (m_entries.empty())
        return;
    const FB_Page_Undo_Entry newest = m_entries.back();
    if (m_page) {
        if (newest.kind == Changed)
            restoreChanged(newest.control);
        else if (newest.kind == Deleted)
            restoreDeleted(newest.control);
    }
    m_entries.pop_back();
    updateUndoAction();
    if (m_page)
        m_page->update();
}

void FB_Page_Undo::restoreChanged(const DB_FB_Control& snapshot)
{
    m_page->onProcessClearSelection(nullptr);
    FB_Base* block = nullptr;
    for (FB_Base* candidate : qAsConst(m_page->blocks)) {
        if (candidate->control().id == snapshot.id) {
            block = candidate;
            break;
        }
    }
    if (!block)
        return;
    DB_FB_Control& live = block->control();
    const bool definitionChanged = live.cyclicPeriod != snapshot.cyclicPeriod
        || valuesDiffer(live.parameters(), snapshot.parameters());
    live.x = snapshot.x;
    live.y = snapshot.y;
    live.blockFlag = snapshot.blockFlag;
    live.cyclicPeriod = snapshot.cyclicPeriod;
    live.reserve = snapshot.reserve;
    const int parameters = std::min(live.parameterCount(), snapshot.parameterCount());
    for (int i = 0; i < parameters; ++i)
        live.parameter(i)->value = snapshot.parameters()[static_cast<std::size_t>(i)].value;
    // Restored counts give the block its ports back (the class lays them out
    // from its parameters), and the controller, which had the edit at once,
    // gets the restored definition; the bindings follow on the ports that
    // exist again.
    if (definitionChanged)
        block->parametersChanged();
    copyBindings(live.outputs, snapshot.outputs);
    copyBindings(live.inputs, snapshot.inputs);
    block->moveTo(m_page->zoom * snapshot.x, m_page->zoom * snapshot.y);
    block->refreshBoundVariables();
    block->setSelected(true);
    showRestored(block);
    // An undo is a change of the project like any other: saved and autosaved.
    m_page->setModified(true);
}

void FB_Page_Undo::showRestored(FB_Base* block)
{
    // The panel shows the restored values, not those of the undone edit.
    Studio_Main_Pages_Ui* area = block->pageArea();
    FB_Studio_Properties* properties = area ? area->programProperties() : nullptr;
    if (properties && properties->shownBlock() == block)
        properties->rebuildParameters(block, true);
    // The restored block takes the keyboard as a clicked one does, so Entf
    // and the arrow keys reach it.
    block->setFocus(Qt::OtherFocusReason);
}

void FB_Page_Undo::restoreDeleted(const DB_FB_Control& snapshot)
{
    DB_FB_Control control = snapshot;
    FB_Base* block = m_page->createBlock(&control);
    block->show();
    block->setSelected(true);
    showRestored(block);
}

void FB_Page_Undo::updateUndoAction() const
{
    if (Studio_Services* studio = studioServices())
        studio->setUndoEnabled(!m_entries.empty());
}
