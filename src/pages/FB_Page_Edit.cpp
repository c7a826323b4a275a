// The program page's edit actions: delete, copy, cut and paste of blocks
// through the clipboard format "FB_Base", and undo.
//
// The clipboard holds the record text of every copied block followed by one
// zero byte, nothing else. A paste takes every piece the way a project file's
// block records are taken (record parser, block factory, the classes' own
// port rules), since any program can fill the clipboard.

#include "FB_Page.h"

#include "ClipboardRecords.h"
#include "DB_Address_Sub_Group.h"
#include "DB_FB_Control.h"
#include "FB_Base.h"
#include "FB_Page_Undo.h"
#include "FB_Studio_Properties.h"
#include "FB_Studio_Properties_Address.h"
#include "LinkEdit.h"
#include "LoneConnections.h"
#include "Main_Window_Base.h"
#include "Studio_Main_Pages_Ui.h"
#include "UnknownBlock.h"
#include "ValueEncoding.h"

#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QUuid>

#include <set>
#include <string>
#include <vector>

namespace {

const QString ClipboardFormat = QStringLiteral("FB_Base");
constexpr float PasteStep = 8.0f; //!< page units a paste on its own page moves the copies
constexpr int VisibleMargin = 200; //!< pixels kept round a pasted block when scrolling to it

std::string newUuidText()
{
    return QUuid::createUuid().toString().toStdString();
}

// The blocks' record texts as the only data of the clipboard.
void copyToClipboard(const QList<FB_Base*>& blocks)
{
    std::vector<std::string> records;
    for (FB_Base* block : blocks) {
        // A paste gives the copy new ids and rewires its ports; the ports of
        // a block kept as read are not known, so it is not copied.
        if (!block->control().keepsStoredText())
            records.push_back(block->control().serialize());
    }
    putRecordsOnClipboard(ClipboardFormat, records);
}

// Every port of the pasted blocks named `from` is named `to`.
void renamePorts(const QList<FB_Base*>& pasted, const std::string& from, const std::string& to)
{
    for (FB_Base* block : pasted) {
        for (auto* ports : {&block->control().inputs, &block->control().outputs}) {
            for (DB_FB_Control::PORT& port : *ports) {
                if (port.variable.comment() == from)
                    port.variable.setComment(to);
            }
        }
    }
}

// Internal connections among the pasted blocks get names of their own, so
// the copies are linked to each other and not to the blocks they came from.
// Every port of that name is renamed, those of the same block included, so an
// output feeding two inputs of one block keeps feeding both. A port whose
// partner was not pasted would be linked to nothing: it is unbound.
void renameInternalConnections(const QList<FB_Base*>& pasted)
{
    std::vector<DB_FB_Control*> controls;
    for (FB_Base* block : pasted)
        controls.push_back(&block->control());
    LoneConnections::unbind(controls, LoneConnections::find({controls.begin(), controls.end()}));

    const std::string marker = internalConnectionMarker();
    std::set<std::string> given;
    for (FB_Base* block : pasted) {
        for (auto* ports : {&block->control().inputs, &block->control().outputs}) {
            for (std::size_t i = 0; i < ports->size(); ++i) {
                const std::string old = (*ports)[i].variable.comment();
                if (old.find(marker) == std::string::npos || given.count(old))
                    continue;
                const std::string renamed = marker + newUuidText();
                given.insert(renamed);
                renamePorts(pasted, old, renamed);
            }
        }
    }
}

} // namespace

void FB_Page::onEdit_Delete()
{
    if (inOperatingMode() || !isVisible() || !isFocusWidget())
        return;
    // The deletion's undo brings them back.
    if (letGo(selectedBlocks(), BlockRemoval::Recoverable))
        deleteSelected();
}

bool FB_Page::letGo(const QList<FB_Base*>& blocks, BlockRemoval removal)
{
    // Held by guards: each answer runs code of its own before the next block is asked.
    QList<QPointer<FB_Base>> asked;
    for (FB_Base* block : blocks)
        asked.append(block);
    QWidget* active = QApplication::activeWindow();
    bool go = true;
    for (const QPointer<FB_Base>& block : qAsConst(asked)) {
        if (block && !block->confirmRemoval(removal)) {
            go = false;
            break;
        }
    }
    // A block's window brought to the front for its question had the
    // keyboard: the window of the page takes it back for the next edit.
    if (active && QApplication::activeWindow() != active)
        active->activateWindow();
    return go;
}

void FB_Page::deleteSelected()
{
    cancelConnection();
    if (pageArea) {
        if (FB_Studio_Properties_Address* ports = pageArea->programAddressPanel())
            ports->clear();
        if (FB_Studio_Properties* properties = pageArea->programProperties())
            properties->clearBlock();
    }
    // The deletion is one undo step with the partners the blocks' wires
    // leave alone, which are unbound: no port stays linked to a block that is gone.
    FB_Page_Undo::Step step(this);
    for (FB_Base* block : selectedBlocks()) {
        const std::vector<std::string> wires = LoneConnections::wireNames(block->control());
        undo->push(FB_Page_Undo::Deleted, block->control());
        if (blocks.removeAll(block) > 0)
            delete block;
        if (!wires.empty())
            LinkEdit::unbindLoneConnections(LinkEdit::pagesOf(this), wires);
    }
    update();
    setModified(true);
    // The focus went with a deleted block: the page keeps the keyboard, so
    // Strg+V or Strg+Z right after reach it.
    setFocus(Qt::OtherFocusReason);
}

void FB_Page::onEdit_Copy()
{
    if (!isFocusWidget())
        return;
    copyToClipboard(selectedBlocks());
}

void FB_Page::onEdit_Cut()
{
    if (inOperatingMode() || !isVisible() || !isFocusWidget())
        return;
    // Asked before the copy, so that a script stored on Ja is what the clipboard gets.
    if (!letGo(selectedBlocks(), BlockRemoval::Recoverable))
        return;
    std::vector<std::string> ids;
    for (FB_Base* block : selectedBlocks())
        ids.push_back(block->control().id);
    copyToClipboard(selectedBlocks());
    deleteSelected();
    undo->markCut(ids);
}

std::set<std::string> FB_Page::clipboardCopyIds()
{
    std::set<std::string> ids;
    for (const std::string& text : recordsFromClipboard(ClipboardFormat))
        ids.insert(DB_FB_Control(text).id);
    return ids;
}

void FB_Page::refreshClipboardCopy(DB_FB_Control& control)
{
    std::vector<std::string> records = recordsFromClipboard(ClipboardFormat);
    bool held = false;
    for (std::string& text : records) {
        if (DB_FB_Control(text).id == control.id) {
            text = control.serialize();
            held = true;
        }
    }
    if (held)
        putRecordsOnClipboard(ClipboardFormat, records);
}

void FB_Page::onEdit_Paste()
{
    if (inOperatingMode() || !isFocusWidget())
        return;
    const std::vector<std::string> records = recordsFromClipboard(ClipboardFormat);
    if (records.empty())
        return;
    onProcessClearSelection(nullptr);
    const std::string ownId = m_record.id;
    const bool samePage = DB_FB_Control(records.front()).pageId == ownId;

    // The paste is one undo step, which removes the pasted blocks again.
    FB_Page_Undo::Step step(this);
    QList<FB_Base*> pasted;
    for (const std::string& text : records) {
        DB_FB_Control control(text);
        // A block of a type this program does not know (copied in a newer
        // version) cannot be given new wires: it is left out.
        if (UnknownBlock::isUnknownType(control.typeId))
            continue;
        const std::string copiedFrom = control.id;
        control.id = newUuidText();
        FB_Page_Undo::notePasted(copiedFrom, control.id);
        control.pageId = ownId;
        // A copy never writes to the variables of the block it was copied from.
        for (DB_FB_Control::PORT& output : control.outputs) {
            if (isInternalConnection(output.variable.comment()))
                continue;
            output.shortName.clear();
            output.label.clear();
            output.variable = DB_Address_Sub_Group();
        }
        control.serialize();
        FB_Base* block = createBlock(&control);
        block->show();
        block->setSelected(true);
        undo->push(FB_Page_Undo::Added, block->control());
        pasted.append(block);
    }
    if (pasted.isEmpty())
        return;
    renameInternalConnections(pasted);
    if (samePage) {
        for (FB_Base* block : qAsConst(pasted)) {
            DB_FB_Control& record = block->control();
            record.x += PasteStep;
            record.y += PasteStep;
            block->moveTo(zoom * record.x, zoom * record.y);
        }
    }
    // The copies become what the clipboard holds, so the next paste steps on.
    copyToClipboard(pasted);
    updateMinimumSize();
    update();
    if (hostScrollArea) {
        for (FB_Base* block : qAsConst(pasted))
            hostScrollArea->ensureWidgetVisible(block, VisibleMargin, VisibleMargin);
    }
    // The arrow keys move the copies, and Entf deletes them.
    pasted.last()->setFocus(Qt::OtherFocusReason);
}

void FB_Page::onEdit_Undo()
{
    if (inOperatingMode() || !isVisible())
        return;
    undo->undo();
}
