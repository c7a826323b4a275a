#include "FB_Page_Undo.h"

#include "Address_Main_Window.h"
#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Project_File.h"
#include "Dialog_Seam.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "FB_Studio_Properties.h"
#include "FB_Studio_Properties_Address.h"
#include "LinkEdit.h"
#include "Main_Window_Base.h"
#include "Studio_Main_Pages_Ui.h"
#include "Studio_Services.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStatusBar>

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

constexpr int StatusMilliseconds = 10000; //!< how long the status bar says what an undo removed

// The list a step records into, and the step's number; null while none is open.
FB_Page_Undo* openStepList = nullptr;
std::uint64_t openStep = 0;
std::uint64_t lastStep = 0;
bool openKeyMove = false;
// While set, nothing is recorded: what runs then belongs to an undo, not to an edit.
int recordingPaused = 0;

struct RecordingPaused {
    RecordingPaused() { ++recordingPaused; }
    ~RecordingPaused() { --recordingPaused; }
    RecordingPaused(const RecordingPaused&) = delete;
    RecordingPaused& operator=(const RecordingPaused&) = delete;
};

// The ids of the copies pasted from the clipboard in this run of the
// program, by the id of the block they were copied from.
std::multimap<std::string, std::string>& pastedCopies()
{
    static std::multimap<std::string, std::string> copies;
    return copies;
}

FB_Page_Undo_Entry entryOf(int kind, const DB_FB_Control& control, std::uint64_t step)
{
    FB_Page_Undo_Entry entry;
    entry.kind = kind;
    entry.control = control;
    entry.step = step;
    return entry;
}

// The bindings and inversions the edit changed, put back on the ports the
// block has now; an entry recorded on its own (no `after`) puts back all of
// them. True when an inversion changed: the ports are laid out anew.
bool restorePorts(std::vector<DB_FB_Control::PORT>& live, const std::vector<DB_FB_Control::PORT>& before,
                  const std::vector<DB_FB_Control::PORT>* after)
{
    bool inversion = false;
    const std::size_t both = std::min(live.size(), before.size());
    for (std::size_t i = 0; i < both; ++i) {
        const DB_FB_Control::PORT* edited = after && i < after->size() ? &(*after)[i] : nullptr;
        if (!edited || !(edited->variable == before[i].variable))
            live[i].variable = before[i].variable;
        if ((!edited || edited->inverted != before[i].inverted) && live[i].inverted != before[i].inverted) {
            live[i].inverted = before[i].inverted;
            inversion = true;
        }
    }
    return inversion;
}

bool hasVariables(const FB_Page_Undo_Entry& entry)
{
    return !entry.createdVariables.empty() || !entry.createdGroups.empty() || !entry.createdMainGroups.empty();
}

// How many places use the variable: ports, widgets and register entries in
// the studio, the ports of the pages without one.
int usesOf(const DB_Address& address, FB_Page* page)
{
    if (Studio_Services* studio = studioServices())
        return studio->variableUses([&address](const DB_Address& each) { return each == address; }).total();
    int uses = 0;
    for (FB_Page* each : LinkEdit::pagesOf(page)) {
        for (const FB_Base* block : qAsConst(each->blocks)) {
            for (const auto* ports : {&block->control().inputs, &block->control().outputs}) {
                for (const DB_FB_Control::PORT& port : *ports)
                    uses += port.variable.address() == address ? 1 : 0;
            }
        }
    }
    return uses;
}

} // namespace

FB_Page_Undo::Step::Step(FB_Page* page, Join join)
{
    if (openStep != 0 || recordingPaused > 0 || !page || !page->undo)
        return;
    m_opened = true;
    openStepList = page->undo;
    openStep = ++lastStep;
    openKeyMove = join == KeyMove;
}

FB_Page_Undo::Step::~Step()
{
    if (!m_opened)
        return;
    FB_Page_Undo* list = openStepList;
    const std::uint64_t step = openStep;
    const bool keyMove = openKeyMove;
    openStepList = nullptr;
    openStep = 0;
    openKeyMove = false;
    if (list)
        list->closeStep(step, keyMove);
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

bool FB_Page_Undo::isChanged(const DB_FB_Control& control) const
{
    const auto newest = std::find_if(m_entries.rbegin(), m_entries.rend(), [&](const FB_Page_Undo_Entry& entry) {
        return entry.kind != Variables && entry.control.id == control.id;
    });
    return newest == m_entries.rend() || !(newest->control == control);
}

void FB_Page_Undo::push(int kind, const DB_FB_Control& control)
{
    if (recordingPaused > 0)
        return;
    if (openStep != 0 && openStepList && openStepList != this) {
        openStepList->push(kind, control);
        return;
    }
    if (openStep != 0 && openStepList == this) {
        // Within one edit a block's first state is the one an undo puts
        // back; a deletion after a change keeps that state too, and a block
        // made and deleted in the same edit leaves nothing to undo.
        for (auto entry = m_entries.rbegin(); entry != m_entries.rend() && entry->step == openStep; ++entry) {
            if (entry->kind == Variables || entry->control.id != control.id)
                continue;
            if (kind == Deleted && entry->kind == Added) {
                m_entries.erase(std::next(entry).base());
            } else if (kind == Deleted) {
                entry->kind = Deleted;
                notePlace(*entry);
            }
            return;
        }
        m_entries.push_back(entryOf(kind, control, openStep));
        if (kind == Deleted)
            notePlace(m_entries.back());
        return;
    }
    if (kind == Changed && !isChanged(control))
        return;
    m_entries.push_back(entryOf(kind, control, 0));
    if (kind == Deleted)
        notePlace(m_entries.back());
    trim();
    updateUndoAction();
}

FB_Page_Undo_Entry* FB_Page_Undo::openVariablesEntry()
{
    if (!openStepList || openStep == 0)
        return nullptr;
    std::deque<FB_Page_Undo_Entry>& entries = openStepList->m_entries;
    for (auto entry = entries.rbegin(); entry != entries.rend() && entry->step == openStep; ++entry) {
        if (entry->kind == Variables)
            return &*entry;
    }
    entries.push_back(entryOf(Variables, DB_FB_Control(), openStep));
    return &entries.back();
}

void FB_Page_Undo::noteCreatedVariable(const DB_Address& address)
{
    if (FB_Page_Undo_Entry* entry = openVariablesEntry())
        entry->createdVariables.push_back(address);
}

void FB_Page_Undo::noteCreatedMiddleGroup(int main, int middle)
{
    if (FB_Page_Undo_Entry* entry = openVariablesEntry())
        entry->createdGroups.push_back(DB_Address(main, middle, 0));
}

void FB_Page_Undo::noteCreatedMainGroup(int main)
{
    if (FB_Page_Undo_Entry* entry = openVariablesEntry())
        entry->createdMainGroups.push_back(main);
}

void FB_Page_Undo::closeStep(std::uint64_t step, bool keyMove)
{
    std::size_t first = m_entries.size();
    while (first > 0 && m_entries[first - 1].step == step)
        --first;
    for (std::size_t i = first; i < m_entries.size();) {
        FB_Page_Undo_Entry& entry = m_entries[i];
        bool keep = true;
        if (entry.kind == Variables) {
            keep = hasVariables(entry);
        } else {
            const FB_Base* block = findBlock(entry.control.id);
            if (entry.kind == Deleted) {
                keep = !block;
            } else if (!block) {
                keep = false;
            } else {
                entry.after = block->control();
                entry.hasAfter = true;
                entry.keyMove = keyMove;
                keep = entry.kind == Added || !(entry.after == entry.control);
            }
        }
        if (keep)
            ++i;
        else
            m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (keyMove && first < m_entries.size())
        joinKeyMove(first);
    trim();
    updateUndoAction();
}

bool FB_Page_Undo::joinKeyMove(std::size_t first)
{
    if (first == 0)
        return false;
    const std::uint64_t previous = m_entries[first - 1].step;
    std::size_t start = first - 1;
    while (previous != 0 && start > 0 && m_entries[start - 1].step == previous)
        --start;
    std::set<std::string> before;
    std::set<std::string> now;
    for (std::size_t i = start; i < first; ++i) {
        if (!m_entries[i].keyMove || m_entries[i].kind != Changed)
            return false;
        before.insert(m_entries[i].control.id);
    }
    for (std::size_t i = first; i < m_entries.size(); ++i)
        now.insert(m_entries[i].control.id);
    if (before != now || before.size() != first - start || now.size() != m_entries.size() - first)
        return false;
    for (std::size_t i = first; i < m_entries.size(); ++i) {
        for (std::size_t k = start; k < first; ++k) {
            if (m_entries[k].control.id == m_entries[i].control.id)
                m_entries[k].after = m_entries[i].after;
        }
    }
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(first), m_entries.end());
    // Moved back to where they stood: the move changed nothing.
    for (std::size_t i = start; i < m_entries.size();) {
        if (m_entries[i].after == m_entries[i].control)
            m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    return true;
}

void FB_Page_Undo::trim()
{
    while (static_cast<int>(m_entries.size()) > MaxEntries) {
        const std::uint64_t step = m_entries.front().step;
        if (step != 0 && m_entries.back().step == step)
            return;
        m_entries.pop_front();
        while (step != 0 && !m_entries.empty() && m_entries.front().step == step)
            m_entries.pop_front();
    }
}

void FB_Page_Undo::beginMove(const QList<FB_Base*>& blocks)
{
    m_moveStart.clear();
    for (const FB_Base* block : blocks)
        m_moveStart.push_back(block->control());
}

void FB_Page_Undo::endMove()
{
    std::vector<DB_FB_Control> start;
    start.swap(m_moveStart);
    if (start.empty())
        return;
    Step step(m_page);
    for (const DB_FB_Control& control : start)
        push(Changed, control);
}

std::size_t FB_Page_Undo::newestStepStart() const
{
    std::size_t first = m_entries.size();
    if (first == 0)
        return first;
    const std::uint64_t step = m_entries.back().step;
    do {
        --first;
    } while (step != 0 && first > 0 && m_entries[first - 1].step == step);
    return first;
}

std::vector<FB_Page_Undo_Entry> FB_Page_Undo::popNewestStep()
{
    std::vector<FB_Page_Undo_Entry> edit;
    for (std::size_t first = newestStepStart(); m_entries.size() > first;) {
        edit.push_back(m_entries.back());
        m_entries.pop_back();
    }
    return edit;
}

bool FB_Page_Undo::letAddedGo(std::size_t first)
{
    QList<FB_Base*> added;
    QList<QPointer<FB_Base>> guarded;  //!< the same, for after the answers
    std::vector<DB_FB_Control> before; //!< their records before the answers
    for (std::size_t i = first; i < m_entries.size(); ++i) {
        if (m_entries[i].kind != Added)
            continue;
        if (FB_Base* block = findBlock(m_entries[i].control.id)) {
            added.append(block);
            guarded.append(block);
            before.push_back(block->control());
        }
    }
    // Only a block the clipboard holds a copy of (a paste's) can come back,
    // by pasting again; nothing keeps one dropped from the palette, whose
    // script's unsaved text the question must say goes. The clipboard is
    // read only when there is something to ask: the program that owns it
    // may be slow to answer.
    if (std::none_of(added.begin(), added.end(), [](const FB_Base* block) { return block->holdsUnsavedWork(); }))
        return true;
    const std::set<std::string> copied = FB_Page::clipboardCopyIds();
    QList<FB_Base*> recoverable;
    QList<FB_Base*> forGood;
    for (FB_Base* block : qAsConst(added))
        (copied.count(block->control().id) ? recoverable : forGood).append(block);
    {
        // A script stored on Ja goes with its block: no edit of its own
        // stands on the list once the block is gone. Those that go for good
        // are asked first: a Nein to them leaves every block as it was.
        const RecordingPaused paused;
        if (!FB_Page::letGo(forGood, BlockRemoval::Final)
            || !FB_Page::letGo(recoverable, BlockRemoval::Recoverable))
            return false;
    }
    // Pasting again is how a removed paste comes back: a copy the clipboard
    // still holds becomes what an answer made of its block.
    for (int i = 0; i < guarded.size(); ++i) {
        FB_Base* block = guarded.at(i);
        if (block && !(block->control() == before[static_cast<std::size_t>(i)]))
            FB_Page::refreshClipboardCopy(block->control());
    }
    return true;
}

void FB_Page_Undo::undo()
{
    if (m_entries.empty()) {
        updateUndoAction();
        return;
    }
    // The newest entry, with every other entry of its step.
    const std::size_t first = newestStepStart();
    const bool pastedCut = std::any_of(m_entries.begin() + static_cast<std::ptrdiff_t>(first), m_entries.end(),
                                       [this](const FB_Page_Undo_Entry& entry) {
        if (entry.kind != Deleted || !entry.cut)
            return false;
        const auto copies = pastedCopies().equal_range(entry.control.id);
        return std::any_of(copies.first, copies.second, [this](const auto& copy) { return findBlock(copy.second); });
    });
    // The blocks the edit made go: an answer that keeps one (a script's
    // unsaved text, Abbrechen) leaves the edit on the list.
    if (!pastedCut && m_page && !letAddedGo(first)) {
        updateUndoAction();
        return;
    }
    const std::vector<FB_Page_Undo_Entry> edit = popNewestStep(); // newest first
    if (pastedCut) {
        // A pasted copy of it exists: bringing it back would make it twice.
        if (m_page)
            Dialog_Seam::information(m_page, Main_Window_Base::programTitle(),
                                     QCoreApplication::translate("FB_Page_Undo",
                                                                 "Der ausgeschnittene Baustein wurde bereits wieder "
                                                                 "eingefügt und wird nicht zurückgeholt."),
                                     QMessageBox::Ok);
    } else if (m_page) {
        m_page->onProcessClearSelection(nullptr);
        // Newest first, the exact reverse of the edit: each deleted block
        // finds the list as it was when it went, so it comes back at its place.
        // The blocks a deletion took go back together, however many.
        QList<QPointer<FB_Base>> restored;              //!< oldest entry first
        std::vector<const FB_Page_Undo_Entry*> deleted; //!< Deleted entries one after the other, newest first
        std::set<FB_Page*> changed;                     //!< pages the undo changed
        const auto restoreDeletedRun = [&] {
            if (deleted.empty())
                return;
            for (FB_Base* block : restoreDeleted(deleted))
                restored.prepend(block);
            deleted.clear();
            changed.insert(m_page);
        };
        for (const FB_Page_Undo_Entry& entry : edit) {
            if (entry.kind == Variables)
                continue;
            if (entry.kind == Deleted) {
                deleted.push_back(&entry);
                continue;
            }
            restoreDeletedRun();
            if (FB_Base* block = restore(entry, changed))
                restored.prepend(block);
        }
        restoreDeletedRun();
        // An undo is a change of the project like any other: saved and autosaved.
        for (FB_Page* page : changed) {
            page->setModified(true);
            page->update();
        }
        // The variables go once the ports no longer use them.
        int removed = -1;
        for (const FB_Page_Undo_Entry& entry : edit) {
            if (entry.kind == Variables)
                removed = std::max(removed, 0) + removeUnusedVariables(entry);
        }
        if (removed >= 0) {
            if (Main_Window_Base* window = currentMainWindow())
                window->statusBar()->showMessage(
                    QCoreApplication::translate("FB_Page_Undo", "Rückgängig: %1 erzeugte Variable(n) entfernt.")
                        .arg(removed),
                    StatusMilliseconds);
        }
        // The blocks the undo changed are selected; the one the edit began
        // with shows in the panels and has the keyboard.
        QList<FB_Base*> selected;
        for (const QPointer<FB_Base>& block : qAsConst(restored)) {
            if (block && block->page() == m_page)
                selected.append(block);
        }
        FB_Base::selectMany(selected);
        if (!selected.isEmpty())
            showRestored(selected.first());
        else if (m_page->isVisible())
            m_page->setFocus(Qt::OtherFocusReason); // the page keeps the keyboard for the next edit
    }
    updateUndoAction();
    if (m_page)
        m_page->update();
}

FB_Base* FB_Page_Undo::restore(const FB_Page_Undo_Entry& entry, std::set<FB_Page*>& changed)
{
    switch (entry.kind) {
    case Changed:
        return restoreChanged(entry, changed);
    case Added:
        removeAdded(entry.control.id, changed);
        return nullptr;
    default:
        return nullptr;
    }
}

FB_Base* FB_Page_Undo::findBlock(const std::string& id) const
{
    // By the pages' id indexes: a step of many blocks looks up each of them,
    // and a deleted one on every page.
    if (!m_page)
        return nullptr;
    if (FB_Base* own = m_page->blockWithId(id))
        return own;
    if (!m_page->pageArea)
        return nullptr;
    for (FB_Page* other : m_page->pageArea->programPages()) {
        if (other == m_page)
            continue;
        if (FB_Base* found = other->blockWithId(id))
            return found;
    }
    return nullptr;
}

FB_Base* FB_Page_Undo::restoreChanged(const FB_Page_Undo_Entry& entry, std::set<FB_Page*>& changed)
{
    FB_Base* block = findBlock(entry.control.id);
    if (!block)
        return nullptr;
    const DB_FB_Control& before = entry.control;
    // Only what the edit changed goes back: a field a later edit changed
    // (perhaps one recorded on another page) stays as that edit left it.
    const DB_FB_Control* after = entry.hasAfter ? &entry.after : nullptr;
    DB_FB_Control& live = block->control();
    if (!after || before.x != after->x || before.y != after->y) {
        live.x = before.x;
        live.y = before.y;
    }
    if (!after || before.blockFlag != after->blockFlag)
        live.blockFlag = before.blockFlag;
    if (!after || before.reserve != after->reserve)
        live.reserve = before.reserve;
    bool definitionChanged = false;
    if ((!after || before.cyclicPeriod != after->cyclicPeriod) && live.cyclicPeriod != before.cyclicPeriod) {
        live.cyclicPeriod = before.cyclicPeriod;
        definitionChanged = true;
    }
    if ((!after || before.comment != after->comment) && live.comment != before.comment) {
        live.comment = before.comment;
        definitionChanged = true;
    }
    const int parameters = std::min(live.parameterCount(), before.parameterCount());
    for (int i = 0; i < parameters; ++i) {
        const std::string& was = before.parameters()[static_cast<std::size_t>(i)].value;
        const bool edited = !after || i >= after->parameterCount()
            || after->parameters()[static_cast<std::size_t>(i)].value != was;
        if (edited && live.parameter(i)->value != was) {
            live.parameter(i)->value = was;
            definitionChanged = true;
        }
    }
    // Restored counts give the block its ports back (the class lays them out
    // from its parameters), and the controller, which had the edit at once,
    // gets the restored definition; the bindings follow on the ports that
    // exist again.
    if (definitionChanged)
        block->parametersChanged();
    const bool inputsLaidOut = restorePorts(live.inputs, before.inputs, after ? &after->inputs : nullptr);
    const bool outputsLaidOut = restorePorts(live.outputs, before.outputs, after ? &after->outputs : nullptr);
    if (inputsLaidOut || outputsLaidOut)
        block->updateBlockGeometry();
    FB_Page* page = block->page() ? block->page() : m_page;
    block->moveTo(page->zoom * live.x, page->zoom * live.y);
    block->refreshBoundVariables();
    block->update();
    changed.insert(page);
    return block;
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

void FB_Page_Undo::notePlace(FB_Page_Undo_Entry& entry) const
{
    if (!m_page)
        return;
    const QList<FB_Base*>& list = m_page->blocks;
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i)->control().id != entry.control.id)
            continue;
        entry.listIndex = i;
        entry.nextId = i + 1 < list.size() ? list.at(i + 1)->control().id : std::string();
        return;
    }
}

QList<FB_Base*> FB_Page_Undo::restoreDeleted(const std::vector<const FB_Page_Undo_Entry*>& run)
{
    // The list's order decides the numbers of generated variables and the
    // order the blocks go to the controller: each block goes back before the
    // one it stood before, or to its former index when that one is gone too,
    // in the list as the blocks made back before it leave it. That list is
    // worked out aside and set once: a widget restacked and a page index
    // made anew for each block made an undo of many take the square of their number.
    QList<FB_Base*> made;
    std::vector<FB_Base*> order(m_page->blocks.begin(), m_page->blocks.end());
    std::unordered_multimap<std::string_view, FB_Base*> withId;
    for (FB_Base* block : order)
        withId.emplace(block->control().id, block);
    for (const FB_Page_Undo_Entry* entry : run) {
        DB_FB_Control control = entry->control;
        FB_Base* block = m_page->createBlockUnmarked(&control);
        made.append(block);
        order.push_back(block);
        withId.emplace(block->control().id, block);
        if (entry->listIndex < 0 || entry->nextId.empty())
            continue;
        // The first block of the list with that id, as the page finds it.
        std::ptrdiff_t next = -1;
        const auto named = withId.equal_range(entry->nextId);
        for (auto each = named.first; each != named.second; ++each) {
            const std::ptrdiff_t at = std::find(order.begin(), order.end(), each->second) - order.begin();
            if (next < 0 || at < next)
                next = at;
        }
        const std::ptrdiff_t last = static_cast<std::ptrdiff_t>(order.size()) - 1;
        const std::ptrdiff_t to = std::min(std::max<std::ptrdiff_t>(next >= 0 ? next : entry->listIndex, 0), last);
        std::rotate(order.begin() + to, order.end() - 1, order.end());
    }
    m_page->reorderBlocks(QList<FB_Base*>(order.begin(), order.end()), made);
    for (FB_Base* block : qAsConst(made))
        block->show();
    return made;
}

void FB_Page_Undo::removeAdded(const std::string& id, std::set<FB_Page*>& changed)
{
    FB_Base* block = findBlock(id);
    if (!block)
        return;
    FB_Page* page = block->page() ? block->page() : m_page;
    // The panels let go of it first, as a deletion does.
    if (Studio_Main_Pages_Ui* area = page->pageArea) {
        FB_Studio_Properties_Address* ports = area->programAddressPanel();
        if (ports && ports->shownBlock() == block)
            ports->clear();
        FB_Studio_Properties* properties = area->programProperties();
        if (properties && properties->shownBlock() == block)
            properties->clearBlock();
    }
    page->blocks.removeAll(block);
    delete block;
    changed.insert(page);
}

int FB_Page_Undo::removeUnusedVariables(const FB_Page_Undo_Entry& entry)
{
    DB_Project_File* project = currentProject();
    if (!project)
        return 0;
    DB_Address_Database& tree = project->addressDatabase();
    int removed = 0;
    bool changed = false;
    for (const DB_Address& address : entry.createdVariables) {
        if (!tree.findSubGroup(address.main, address.middle, address.sub) || usesOf(address, m_page) > 0)
            continue;
        tree.removeSubGroup(address);
        ++removed;
        changed = true;
    }
    // Groups the edit made go with their last variable.
    for (const DB_Address& group : entry.createdGroups) {
        const DB_Address_Middle_Group* middle = tree.findMiddleGroup(group.main, group.middle);
        if (middle && middle->variableCount() == 0) {
            tree.removeMiddleGroup(group.main, group.middle);
            changed = true;
        }
    }
    for (int main : entry.createdMainGroups) {
        const DB_Address_Main_Group* group = tree.findMainGroup(main);
        if (group && group->middleGroupCount() == 0) {
            tree.removeMainGroup(main);
            changed = true;
        }
    }
    Studio_Services* studio = studioServices();
    if (Address_Main_Window* variables = changed && studio ? studio->variableWindow() : nullptr) {
        variables->fillTree(false);
        variables->setModified(true);
    }
    return removed;
}

void FB_Page_Undo::markCut(const std::vector<std::string>& ids)
{
    const std::set<std::string> wanted(ids.begin(), ids.end());
    for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry) {
        if (entry->kind == Deleted && wanted.count(entry->control.id))
            entry->cut = true;
    }
}

void FB_Page_Undo::notePasted(const std::string& id, const std::string& copyId)
{
    pastedCopies().emplace(id, copyId);
}

void FB_Page_Undo::updateUndoAction() const
{
    if (Studio_Services* studio = studioServices())
        studio->setUndoEnabled(!m_entries.empty());
}
