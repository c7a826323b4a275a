// Placeholder of the program page's port links until the page editor draws them.
#include "PendingLink.h"

#include "DB_FB_Control.h"
#include "Dialog_Seam.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "Main_Window_Base.h"
#include "ValueEncoding.h"

#include <QUuid>

#include <cstddef>
#include <vector>

namespace {

// The block pointers are plain ones, so forgetBlock() has to drop them when a block goes away. The
// defaults below are also what reset() goes back to.
struct State {
    bool active = false;
    FB_Base* source = nullptr;
    int sourceSide = 0;
    int sourcePort = 0;
    FB_Base* target = nullptr;
    int targetSide = 0;
    int targetPort = 0;
};

State& state()
{
    static State s;
    return s;
}

// The port of a block's record, or null when the block has no such port.
template <class Block>
auto portOf(Block* block, int side, int port) -> decltype(&block->control().inputs[0])
{
    // A link keeps only a port number, and a block's port count can shrink between the two clicks,
    // so the number is checked against the present list. With 4 inputs, port 3 is found and port 4
    // gives null.
    if (!block || port < 0)
        return nullptr;
    // Any side other than Output is looked up among the inputs.
    auto& list = side == PendingLink::Output ? block->control().outputs : block->control().inputs;
    if (static_cast<std::size_t>(port) >= list.size())
        return nullptr;
    return &list[static_cast<std::size_t>(port)];
}

// Replaces the whole variable, so the address and the comment go together; the comment is where an
// internal connection keeps its name.
void unbind(DB_FB_Control::PORT& port)
{
    port.variable = DB_Address_Sub_Group();
}

} // namespace

bool PendingLink::isActive()
{
    return state().active;
}

FB_Base* PendingLink::sourceBlock()
{
    return state().source;
}

int PendingLink::sourceSide()
{
    return state().sourceSide;
}

int PendingLink::sourcePort()
{
    return state().sourcePort;
}

FB_Base* PendingLink::targetBlock()
{
    return state().target;
}

void PendingLink::begin(FB_Page* page, FB_Base* block, int side, int port)
{
    // A link already waiting is simply replaced by the new source. The target fields keep their
    // values until connect() or a reset writes them.
    State& s = state();
    s.active = true;
    s.source = block;
    s.sourceSide = side;
    s.sourcePort = port;
    if (page) {
        page->setCursor(Qt::CrossCursor);
        page->update();
    }
}

void PendingLink::cancel(FB_Page* page)
{
    reset();
    if (page) {
        page->update();
        page->setCursor(Qt::ArrowCursor);
    }
}

void PendingLink::clearActive()
{
    state().active = false;
}

void PendingLink::reset()
{
    state() = State();
}

void PendingLink::forgetBlock(const FB_Base* block)
{
    if (!block)
        return;
    State& s = state();
    // Without its source the link cannot be finished, so all of it goes. The target only records
    // the last second click, so losing it leaves the link waiting.
    if (s.source == block)
        s = State();
    else if (s.target == block)
        s.target = nullptr;
}

void PendingLink::connect(FB_Page* page, FB_Base* block, int side, int port)
{
    State& s = state();
    s.target = block;
    s.targetSide = side;
    s.targetPort = port;
    // Both refusals return with the source and the waiting flag untouched, so the user can click
    // another port without starting again.
    if (side == s.sourceSide) {
        Dialog_Seam::information(page, Main_Window_Base::programTitle(),
                                 tr("Verbindungen sind nur zwischen Ausgang->Eingang und Eingang->Ausgang möglich."),
                                 QMessageBox::Ok);
        s.target = nullptr;
        return;
    }
    if (block == s.source) {
        Dialog_Seam::information(page, Main_Window_Base::programTitle(),
                                 tr("Baustein Quelle und Ziel dürfen nicht gleich sein"), QMessageBox::Ok);
        s.target = nullptr;
        return;
    }
    FB_Base* sourceBlock = s.source;
    DB_FB_Control::PORT* first = portOf(sourceBlock, s.sourceSide, s.sourcePort);
    DB_FB_Control::PORT* second = portOf(block, side, port);
    if (!first || !second) {
        // A port that is gone (its block shrank) links nothing.
        s.target = nullptr;
        return;
    }
    // The whole variable is copied, and the first port is asked first: with the first bound to
    // 1/2/3 and the second to 1/2/4, both end up at 1/2/3.
    if (first->variable.address().isSet()) {
        second->variable = first->variable;
    } else if (second->variable.address().isSet()) {
        first->variable = second->variable;
    } else {
        const std::string& existing = first->variable.comment();
        // The name has to be a copy, because `existing` refers to the comment that unbinding the
        // first port clears. A fresh UUID behind the marker keeps a new connection apart from the
        // others.
        const std::string name = !existing.empty() && isInternalConnection(existing)
                                     ? existing
                                     : internalConnectionMarker() + QUuid::createUuid().toString().toStdString();
        unbind(*first);
        unbind(*second);
        first->variable.setComment(name);
        second->variable.setComment(name);
    }
    block->update();
    sourceBlock->update();
    // Puts the state back to its defaults, the target included, so targetBlock() is null after a
    // finished link too.
    cancel(page);
    if (page) {
        page->setModified(true);
        page->update();
    }
}

void PendingLink::deleteLink(FB_Page* page, FB_Base* block, int side, int port)
{
    DB_FB_Control::PORT* target = portOf(block, side, port);
    if (!target)
        return;
    // Copied on purpose: the loop below clears this port's comment as well, and a reference would
    // turn empty halfway and then match ports without a comment.
    const std::string name = target->variable.comment();
    // A port with an ordinary variable is unbound alone; others using that variable keep it.
    // Without a page there is no block list to search for the name.
    if (!isInternalConnection(name) || !page) {
        unbind(*target);
    } else {
        for (FB_Base* each : page->blocks) {
            bool changed = false;
            for (std::vector<DB_FB_Control::PORT>* list : {&each->control().inputs, &each->control().outputs}) {
                for (DB_FB_Control::PORT& other : *list) {
                    if (other.variable.comment() == name) {
                        unbind(other);
                        changed = true;
                    }
                }
            }
            // Asked after both port lists, so a block with several matching ports is updated once.
            if (changed)
                each->update();
        }
        unbind(*target); // also when the block is not (yet) in the page's list
    }
    block->update();
    if (page) {
        page->setModified(true);
        page->update();
    }
}

bool PendingLink::isInternalPort(const FB_Base* block, bool output, int port)
{
    // A null block or a port number outside the list answers false.
    const DB_FB_Control::PORT* found = portOf(block, output ? Output : Input, port);
    return found && isInternalConnection(found->variable.comment());
}
