/*
 * Gathers new variables for ports, counts what they would replace, asks, and writes them as one
 * undo step. The order is bind, then confirm, then apply: bind only records, and the counts
 * compare the recorded changes with what the ports hold now, so they mean nothing after apply. A
 * wire has no object of its own; it exists as ports on the output and input side that share a
 * name. That is why replacing one means searching the blocks of all program pages, and why apply
 * finally clears names left without a partner.
 */
#include "LinkEdit.h"

#include "DB_FB_Control.h"
#include "Dialog_Seam.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "FB_Page_Undo.h"
#include "LoneConnections.h"
#include "Main_Window_Base.h"
#include "PortLinkIndex.h"
#include "Studio_Main_Pages_Ui.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <cstddef>
#include <set>
#include <utility>

namespace {

std::vector<DB_FB_Control::PORT>& portsOf(FB_Base* block, bool output)
{
    return output ? block->control().outputs : block->control().inputs;
}

std::string wireName(const DB_Address_Sub_Group& variable)
{
    return LoneConnections::wireName(variable);
}

// Visits each block's inputs before its outputs and passes the port itself by reference, so the
// visitor must not add or remove ports or blocks.
template <typename Visit>
void forEachPort(const QList<FB_Page*>& pages, Visit visit)
{
    for (FB_Page* page : pages) {
        for (FB_Base* block : qAsConst(page->blocks)) {
            for (bool output : {false, true}) {
                std::vector<DB_FB_Control::PORT>& ports = portsOf(block, output);
                for (std::size_t i = 0; i < ports.size(); ++i)
                    visit(block, output, static_cast<int>(i), ports[i]);
            }
        }
    }
}

} // namespace

LinkEdit::LinkEdit(FB_Page* page)
    : m_page(page)
{
}

// A page outside a page area stands for itself alone; a null page gives an empty list.
QList<FB_Page*> LinkEdit::pagesOf(FB_Page* page)
{
    if (page && page->pageArea)
        return page->pageArea->programPages();
    return page ? QList<FB_Page*>{page} : QList<FB_Page*>();
}

// The list is kept after the first call, so pages added later are not seen by this object.
const QList<FB_Page*>& LinkEdit::pages() const
{
    // Only a replaced wire needs every page (its partners may be anywhere):
    // looked for then, not for every edit.
    if (!m_pagesFound) {
        m_pages = pagesOf(m_page);
        m_pagesFound = true;
    }
    return m_pages;
}

// An invalid port is dropped silently, which lets the other methods rely on a port number that is
// not negative.
void LinkEdit::bind(FB_Base* block, bool output, int port, const DB_Address_Sub_Group& variable)
{
    if (!block || port < 0 || static_cast<std::size_t>(port) >= portsOf(block, output).size())
        return;
    m_changes.push_back({block, output, port, variable});
}

const DB_Address_Sub_Group* LinkEdit::current(const Change& change) const
{
    if (!change.block)
        return nullptr;
    const std::vector<DB_FB_Control::PORT>& ports = portsOf(change.block, change.output);
    // The list may have become shorter since bind checked the number.
    if (static_cast<std::size_t>(change.port) >= ports.size())
        return nullptr;
    return &ports[static_cast<std::size_t>(change.port)].variable;
}

// Counts the ports on the opposite side that carry the name, leaving out those this edit rebinds
// itself. If an output's wire reaches three inputs and one of them is also among the changes, the
// result is 2.
int LinkEdit::partnersOf(const std::string& name, bool output) const
{
    int count = 0;
    forEachPort(pages(), [&](FB_Base* block, bool side, int port, const DB_FB_Control::PORT& each) {
        if (side == output || wireName(each.variable) != name)
            return;
        for (const Change& change : m_changes) {
            if (change.block == block && change.output == side && change.port == port)
                return;
        }
        ++count;
    });
    return count;
}

int LinkEdit::changedWires() const
{
    int count = 0;
    std::set<std::pair<std::string, bool>> counted;
    for (const Change& change : m_changes) {
        const DB_Address_Sub_Group* before = current(change);
        const std::string name = before ? wireName(*before) : std::string();
        // A port that had no wire, or keeps the same one, takes nothing away from others.
        if (name.empty() || wireName(change.variable) == name)
            continue;
        // Two outputs of one wire bound anew take its inputs away once.
        if (counted.insert({name, change.output}).second)
            count += partnersOf(name, change.output);
    }
    return count;
}

// Counts ports that lose a variable: 1/2/3 replaced by 1/2/4 or by nothing counts, a first binding
// of a free port does not.
int LinkEdit::changedBindings() const
{
    int count = 0;
    for (const Change& change : m_changes) {
        const DB_Address_Sub_Group* before = current(change);
        if (before && before->address().isSet() && before->address() != change.variable.address())
            ++count;
    }
    return count;
}

QString LinkEdit::countText(int wires, int bindings)
{
    return QCoreApplication::translate("LinkEdit", "%1 Verbindung(en) und %2 Variablenzuordnung(en) werden ersetzt.")
        .arg(wires)
        .arg(bindings);
}

bool LinkEdit::confirm(QWidget* parent, const QString& question, bool askForBindings) const
{
    const int wires = changedWires();
    // Without askForBindings, replaced variables alone raise no question: 0 wires and 2 bindings
    // return true at once. As soon as one wire is affected, the text names both counts.
    if (!askForBindings && wires == 0)
        return true;
    return confirmCounts(parent, wires, changedBindings(), question);
}

bool LinkEdit::confirmCounts(QWidget* parent, int wires, int bindings, const QString& question)
{
    if (wires == 0 && bindings == 0)
        return true;
    // No is the preset button, and any answer other than Yes keeps the links.
    return Dialog_Seam::question(parent, Main_Window_Base::programTitle(),
                                 countText(wires, bindings) + QStringLiteral("\n\n") + question,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

// Ports are matched by index, so those beyond the end of the new list count as dropped: going from
// five inputs to three drops indexes 3 and 4. The two counts start from zero, while names is only
// appended to.
void LinkEdit::droppedLinks(const DB_FB_Control& before, const DB_FB_Control& after, FB_Page* page, int* wires,
                            int* bindings, std::vector<std::string>* names)
{
    *wires = 0;
    *bindings = 0;
    QList<FB_Page*> pages;
    bool pagesFound = false;
    for (bool output : {false, true}) {
        const std::vector<DB_FB_Control::PORT>& was = output ? before.outputs : before.inputs;
        const std::size_t kept = (output ? after.outputs : after.inputs).size();
        for (std::size_t i = kept; i < was.size(); ++i) {
            const DB_Address_Sub_Group& variable = was[i].variable;
            if (variable.address().isSet()) {
                ++*bindings;
                continue;
            }
            const std::string name = wireName(variable);
            if (name.empty())
                continue;
            names->push_back(name);
            if (!pagesFound) {
                pages = pagesOf(page);
                pagesFound = true;
            }
            forEachPort(pages, [&](FB_Base* block, bool side, int, const DB_FB_Control::PORT& port) {
                // The block's own ports are left out by its id, so only partners in other blocks
                // are counted.
                if (side != output && block->control().id != before.id && wireName(port.variable) == name)
                    ++*wires;
            });
        }
    }
}

void LinkEdit::apply()
{
    // Lives to the end of the method, so the clearing of lone connections below falls into the
    // same step.
    FB_Page_Undo::Step step(m_page);
    std::vector<std::string> replaced;
    QSet<FB_Page*> touched;
    bool changed = false;
    for (const Change& change : m_changes) {
        FB_Base* block = change.block;
        // A port that holds the variable already changes nothing: it is
        // neither recorded for undo nor a reason to mark its page.
        const DB_Address_Sub_Group* before = current(change);
        if (!block || !before || *before == change.variable)
            continue;
        // Has to come before the assignment, or the undo would restore the new variable.
        block->recordUndoState();
        DB_Address_Sub_Group& variable = portsOf(block, change.output)[static_cast<std::size_t>(change.port)].variable;
        const std::string name = wireName(variable);
        if (!name.empty() && wireName(change.variable) != name)
            replaced.push_back(name);
        variable = change.variable;
        changed = true;
        block->update();
        if (block->page())
            touched.insert(block->page());
    }
    // Done after the loop, because a later change may give the name to another port; only the
    // final state shows which wires have lost their partners.
    if (!replaced.empty())
        unbindLoneConnections(pages(), replaced);
    if (!changed)
        return;
    PortLinkIndex::noteChanged();
    if (m_page)
        touched.insert(m_page);
    for (FB_Page* page : qAsConst(touched)) {
        page->setModified(true);
        page->update();
    }
}

// Clears the given names wherever LoneConnections::find reports them as lone, and returns how many
// ports were unbound. The controls of all given pages are looked at together, since a partner may
// sit on another page. Lone names that were not asked for stay as they are.
int LinkEdit::unbindLoneConnections(const QList<FB_Page*>& pages, const std::vector<std::string>& names,
                                    bool recordForUndo)
{
    if (names.empty())
        return 0;
    std::vector<const DB_FB_Control*> controls;
    for (FB_Page* page : pages) {
        for (FB_Base* block : qAsConst(page->blocks))
            controls.push_back(&block->control());
    }
    // A deletion of many blocks asks for all their wires at once.
    const std::set<std::string> asked(names.begin(), names.end());
    std::set<std::string> lone;
    for (const std::string& name : LoneConnections::find(controls)) {
        if (asked.count(name) > 0)
            lone.insert(name);
    }
    int unbound = 0;
    if (lone.empty())
        return unbound;
    for (FB_Page* page : pages) {
        for (FB_Base* block : qAsConst(page->blocks)) {
            const DB_FB_Control& control = block->control();
            const auto carries = [&lone](const DB_FB_Control::PORT& port) {
                return lone.count(wireName(port.variable)) > 0;
            };
            // Blocks without such a port are passed over, so they get no undo record and do not
            // mark their page modified.
            if (std::none_of(control.inputs.begin(), control.inputs.end(), carries)
                && std::none_of(control.outputs.begin(), control.outputs.end(), carries))
                continue;
            // Recorded before, so the undo of the edit links the port again.
            if (recordForUndo)
                block->recordUndoState();
            unbound += LoneConnections::unbind({&block->control()}, lone);
            block->update();
            page->setModified(true);
            page->update();
        }
    }
    PortLinkIndex::noteChanged();
    return unbound;
}
