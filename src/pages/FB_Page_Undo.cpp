#include "FB_Page_Undo.h"

#include "DB_Address_Sub_Group.h"
#include "Dialog_Seam.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "FB_Studio_Properties.h"
#include "Main_Window_Base.h"
#include "Studio_Main_Pages_Ui.h"
#include "Studio_Services.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace {

bool bindingsDiffer(const std::vector<DB_FB_Control::PORT>& a, const std::vector<DB_FB_Control::PORT>& b)
{
    const std::size_t both = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < both; ++i) {
        const DB_Address_Sub_Group& first = a[i].variable;
        const DB_Address_Sub_Group& second = b[i].variable;
        // An unbound port's comment names its wire: another name is another wire.
        if (first.address() != second.address()
            || (!first.address().isSet() && first.comment() != second.comment()))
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

// The list a step records into, and the step's number; null while none is open.
FB_Page_Undo* openStepList = nullptr;
std::uint64_t openStep = 0;
std::uint64_t lastStep = 0;

// Ids of blocks pasted from the clipboard in this run of the program.
std::set<std::string>& pastedIds()
{
    static std::set<std::string> ids;
    return ids;
}

FB_Page_Undo_Entry entryOf(int kind, const DB_FB_Control& control, std::uint64_t step)
{
    FB_Page_Undo_Entry entry;
    entry.kind = kind;
    entry.control = control;
    entry.step = step;
    return entry;
}

} // namespace

FB_Page_Undo::Step::Step(FB_Page* page)
{
    if (openStep != 0 || !page || !page->undo)
        return;
    m_opened = true;
    openStepList = page->undo;
    openStep = ++lastStep;
}

FB_Page_Undo::Step::~Step()
{
    if (!m_opened)
        return;
    openStepList = nullptr;
    openStep = 0;
}

FB_Page_Undo::FB_Page_Undo(FB_Page* page)
    : m_page(page)
{
}

FB_Page_Undo::~FB_Page_Undo()
{
    // A page closed in the middle of an edit records nothing more.
    if (openStepList == this)
        openStepList = nullptr;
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
    if (openStep != 0 && openStepList && openStepList != this) {
        openStepList->push(kind, control);
        return;
    }
    if (openStep != 0 && openStepList == this) {
        // Within one edit a block's first state is the one an undo puts
        // back; a deletion after a change keeps that state too.
        for (auto entry = m_entries.rbegin(); entry != m_entries.rend() && entry->step == openStep; ++entry) {
            if (entry->control.id == control.id) {
                if (kind == Deleted)
                    entry->kind = Deleted;
                return;
            }
        }
        m_entries.push_back(entryOf(kind, control, openStep));
    } else {
        if (kind == Changed && !isChanged(control))
            return;
        m_entries.push_back(entryOf(kind, control, 0));
    }
    if (Studio_Services* studio = studioServices())
        studio->setUndoEnabled(true);
    // The oldest edit goes whole, never half of it.
    while (static_cast<int>(m_entries.size()) > MaxEntries) {
        const std::uint64_t step = m_entries.front().step;
        m_entries.pop_front();
        while (step != 0 && !m_entries.empty() && m_entries.front().step == step)
            m_entries.pop_front();
    }
}

void FB_Page_Undo::undo()
{
    if (m_entries.empty())
        return;
    // The newest entry, with every other entry of its step (newest first).
    const std::uint64_t step = m_entries.back().step;
    std::vector<FB_Page_Undo_Entry> edit;
    do {
        edit.push_back(m_entries.back());
        m_entries.pop_back();
    } while (step != 0 && !m_entries.empty() && m_entries.back().step == step);

    const bool pastedCut = std::any_of(edit.begin(), edit.end(), [](const FB_Page_Undo_Entry& entry) {
        return entry.kind == Deleted && entry.cut && pastedIds().count(entry.control.id) > 0;
    });
    if (pastedCut) {
        // Pasted elsewhere it exists already: bringing it back would make it twice.
        if (m_page)
            Dialog_Seam::information(m_page, Main_Window_Base::programTitle(),
                                     QCoreApplication::translate("FB_Page_Undo",
                                                                 "Der ausgeschnittene Baustein wurde bereits wieder "
                                                                 "eingefügt und wird nicht zurückgeholt."),
                                     QMessageBox::Ok);
    } else if (m_page && edit.size() == 1) {
        restore(edit.front(), true);
    } else if (m_page) {
        m_page->onProcessClearSelection(nullptr);
        for (const FB_Page_Undo_Entry& entry : edit)
            restore(entry, false);
        // The block the edit began with (recorded first) is the one shown.
        if (FB_Base* first = findBlock(edit.back().control.id); first && first->page() == m_page) {
            first->setSelected(true);
            showRestored(first);
        }
    }
    updateUndoAction();
    if (m_page)
        m_page->update();
}

void FB_Page_Undo::takeBack()
{
    if (m_entries.empty())
        return;
    const std::uint64_t step = m_entries.back().step;
    do {
        const FB_Page_Undo_Entry newest = m_entries.back();
        m_entries.pop_back();
        if (m_page)
            restore(newest, false);
    } while (step != 0 && !m_entries.empty() && m_entries.back().step == step);
    updateUndoAction();
}

void FB_Page_Undo::restore(const FB_Page_Undo_Entry& entry, bool select)
{
    if (entry.kind == Changed)
        restoreChanged(entry.control, select);
    else if (entry.kind == Deleted)
        restoreDeleted(entry.control);
}

FB_Base* FB_Page_Undo::findBlock(const std::string& id) const
{
    if (!m_page)
        return nullptr;
    for (FB_Base* candidate : qAsConst(m_page->blocks)) {
        if (candidate->control().id == id)
            return candidate;
    }
    if (!m_page->pageArea)
        return nullptr;
    for (FB_Page* other : m_page->pageArea->programPages()) {
        if (other == m_page)
            continue;
        for (FB_Base* candidate : qAsConst(other->blocks)) {
            if (candidate->control().id == id)
                return candidate;
        }
    }
    return nullptr;
}

void FB_Page_Undo::restoreChanged(const DB_FB_Control& snapshot, bool select)
{
    if (select)
        m_page->onProcessClearSelection(nullptr);
    FB_Base* block = findBlock(snapshot.id);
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
    FB_Page* page = block->page() ? block->page() : m_page;
    block->moveTo(page->zoom * snapshot.x, page->zoom * snapshot.y);
    block->refreshBoundVariables();
    if (select) {
        block->setSelected(true);
        showRestored(block);
    }
    block->update();
    // An undo is a change of the project like any other: saved and autosaved.
    page->setModified(true);
    page->update();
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

void FB_Page_Undo::markCut(const std::vector<std::string>& ids)
{
    const std::set<std::string> wanted(ids.begin(), ids.end());
    for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry) {
        if (entry->kind == Deleted && wanted.count(entry->control.id))
            entry->cut = true;
    }
}

void FB_Page_Undo::notePasted(const std::string& id)
{
    pastedIds().insert(id);
}

void FB_Page_Undo::updateUndoAction() const
{
    if (Studio_Services* studio = studioServices())
        studio->setUndoEnabled(!m_entries.empty());
}
