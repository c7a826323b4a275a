#include "FB_Page.h"

#include "Address_Drag_Seam.h"
#include "BlockTypeRegistry.h"
#include "CrossPageLabelLayer.h"
#include "DB_Data_Base.h"
#include "DB_FB_Control.h"
#include "DB_FB_Page_List.h"
#include "DB_Page_Keys.h"
#include "DB_Project_File.h"
#include "Dialog_Seam.h"
#include "FB_Base.h"
#include "FB_Page_Pending_Connection.h"
#include "FB_Page_Undo.h"
#include "FB_Studio_New_Control.h"
#include "FB_Studio_Properties.h"
#include "FB_Studio_Properties_Address.h"
#include "FB_Type_Id.h"
#include "LinkPayload.h"
#include "LongTextLine.h"
#include "Main_Network_Client.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "PortLinkIndex.h"
#include "RecordIdList.h"
#include "Studio_Main_Pages_Ui.h"
#include "Studio_Services.h"
#include "UnknownBlock.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTreeWidget>
#include <QUuid>
#include <QVector>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace {

const QColor BackgroundColour(0x23, 0x23, 0x23);
const QColor GridColour(220, 220, 220); // the background's inverse

} // namespace

FB_Page::FB_Page(QScrollArea* host, Studio_Main_Pages_Ui* area, const DB_FB_Page& record)
    : Studio_Page_Base(host)
    , zoom(record.zoom)
    , hostScrollArea(host)
    , pageArea(area)
    , m_record(record.withoutControls())
    , m_undo(std::make_unique<FB_Page_Undo>(this))
{
    undo = m_undo.get();
    // A new page ends any pending connection; the cursor keeps its shape.
    FB_Page_Pending_Connection::clear();
    setPageType(0);
    setAcceptDrops(true);
    setMouseTracking(true);
    // The blocks' values are current only while the link is up: a link that
    // comes or goes repaints them.
    if (Main_Network_Client* client = networkClient())
        connect(client, &Main_Network_Client::onProcessNetworkConnect, this, [this] { update(); });
    m_labelLayer = new CrossPageLabelLayer(this);
}

FB_Page::~FB_Page()
{
    // The blocks leave the list in their destructors; they go before the list does.
    const QList<FB_Base*> list = blocks;
    blocks.clear();
    currentBlock = nullptr;
    qDeleteAll(list);
}

// ---- The page contract ----

QString FB_Page::caption()
{
    return QString::fromStdString(m_record.caption);
}

QString FB_Page::shownCaption()
{
    return LongTextLine::shownLine(m_record.caption);
}

void FB_Page::setCaption(const QString& caption)
{
    m_record.caption = caption.toStdString();
}

void FB_Page::setModified(bool modified)
{
    // Every change of a port binding marks its page modified: the links are found anew.
    PortLinkIndex::noteChanged();
    m_modified = modified;
    if (modified)
        noteEdited();
    if (pageArea)
        pageArea->updateModifiedMarker();
    if (Studio_Services* studio = studioServices())
        studio->updatePageTitles();
}

QString FB_Page::pageId()
{
    return QString::fromStdString(m_record.id);
}

DB_FB_Page FB_Page::record() const
{
    DB_FB_Page copy = m_record;
    copy.zoom = zoom;
    return copy;
}

void FB_Page::syncWithProject(bool store)
{
    // A page not built yet holds no blocks of its own (the controls in its
    // record are the ones it holds), and a built one not edited since its
    // last store holds what the record holds.
    if (store && (!isBuilt() || !editedSinceStore()))
        return;
    DB_Project_File* project = currentProject();
    RecordList<DB_FB_Control>* stored = project ? project->fbPages().controlsOf(m_record.id) : nullptr;
    if (!stored)
        return;
    if (store) {
        storeRecordsById(*stored, blockRecords());
        noteStored();
        return;
    }
    // Loading runs only on a page just made, so there are no blocks to forget.
    setBuilt(true);
    // A block may fit its record to its type as it is made; what that
    // changes is no change of what a save stores.
    makeBlocks(stored->unmarked());
    setModified(false);
}

void FB_Page::holdProjectRecord()
{
    DB_Project_File* project = currentProject();
    RecordList<DB_FB_Control>* stored = project ? project->fbPages().controlsOf(m_record.id) : nullptr;
    if (!stored)
        return;
    // Saved from the project's record until the page is built: a block of
    // a type this program does not know is written back as it was read.
    UnknownBlock::keepUnknown(*stored);
    setBuilt(false);
    setModified(false);
}

const DB_FB_Page* FB_Page::projectRecord() const
{
    const DB_Project_File* project = currentProject();
    return project ? project->fbPages().findPage(m_record.id) : nullptr;
}

const std::vector<DB_FB_Control>& FB_Page::heldControls() const
{
    static const std::vector<DB_FB_Control> none;
    const DB_FB_Page* stored = isBuilt() ? nullptr : projectRecord();
    return stored ? stored->controls.records() : none;
}

void FB_Page::buildHeldElements()
{
    // Building is no change: the page keeps its mark, and the marker, the
    // titles and the project's mark stay as they are. The port link indexes
    // see the new blocks by themselves. The blocks are made from the
    // project's records as they stand: each block keeps a copy of its own
    // (one that may rewrite it, an unknown type, rewrites the copy), so the
    // project's stays as stored until the next store, and a record of
    // megabytes is copied once.
    const DB_FB_Page* stored = projectRecord();
    if (!stored)
        return;
    makeBlocks(stored->controls.records());
    // Blocks that hold just what the project stores leave the next save
    // nothing to store: it passes the page by.
    stored = projectRecord();
    if (stored && storesAllById(stored->controls, blockRecords()))
        noteStored();
}

std::vector<const DB_FB_Control*> FB_Page::blockRecords() const
{
    std::vector<const DB_FB_Control*> records;
    records.reserve(static_cast<std::size_t>(blocks.size()));
    for (const FB_Base* block : blocks)
        records.push_back(&block->control());
    return records;
}

void FB_Page::makeBlocks(const std::vector<DB_FB_Control>& controls)
{
    blocks.reserve(blocks.size() + static_cast<int>(controls.size()));
    // The block classes take their record by pointer, but only read it:
    // FB_Base copies it into the block, and the block writes that copy.
    for (const DB_FB_Control& control : controls)
        makeBlock(const_cast<DB_FB_Control*>(&control))->show(); // shown with the page, whenever that is
    updateMinimumSize();
}

void FB_Page::updatePage()
{
    update();
}

QList<QWidget*> FB_Page::selectedWidgets()
{
    QList<QWidget*> list;
    for (FB_Base* block : selectedBlocks())
        list.append(block);
    return list;
}

QWidget* FB_Page::currentElement()
{
    return currentBlock;
}

void FB_Page::setOperatingMode(bool on)
{
    if (on && isVisible())
        setOnlineSubscription();
    update();
}

void FB_Page::onTelegram(DB_Address_Network_Telegram telegram)
{
    for (FB_Base* block : qAsConst(blocks))
        block->onTelegram(telegram);
}

void FB_Page::onNetworkMessage(Network_Message* header, unsigned char* payload)
{
    if (!header)
        return;
    const int command = header->command;
    const char* text = reinterpret_cast<const char*>(payload);
    if (command != Network_Command::Block_Changed && command != Network_Command::Block_Values) {
        for (FB_Base* block : qAsConst(blocks))
            block->onRuntimeMessage(header, text);
        return;
    }
    // Every block would only read the id to find the message is not its own:
    // read it once and hand the message to the block it names.
    if (!payload)
        return;
    const std::string_view bytes(text, static_cast<std::size_t>(linkPayloadSize(*header, payload)));
    const std::optional<std::string_view> id =
        DB_Data_Base::findValueView(bytes.substr(0, bytes.find('\0')), PageKeys::Id(), -1);
    if (!id || id->empty())
        return;
    // A message for a block of a page not built yet is rare: the page is
    // built so that the block takes it as it always does.
    if (!isBuilt()) {
        const std::vector<DB_FB_Control>& controls = heldControls();
        const auto held = std::find_if(controls.cbegin(), controls.cend(),
                                       [&](const DB_FB_Control& control) { return control.id == *id; });
        if (held == controls.cend())
            return;
        ensureBuilt();
    }
    FB_Base* block = blockWithId(*id);
    if (!block)
        return;
    m_handedMessage = header;
    m_handedTo = block;
    block->onRuntimeMessage(header, text);
    m_handedMessage = nullptr;
    m_handedTo = nullptr;
}

void FB_Page::setRuntimeReady(bool ready)
{
    if (ready && isVisible() && inOperatingMode())
        setOnlineSubscription();
    update();
}

bool FB_Page::showElementHelp()
{
    if (!isVisible())
        return false;
    const QList<FB_Base*> selected = selectedBlocks();
    if (selected.isEmpty())
        return false;
    const QString file = selected.first()->helpFile();
    // Without a page of its own the page area's general help is the better answer.
    if (file.isEmpty())
        return false;
    openContextHelp(QStringLiteral("program/") + file);
    return true;
}

void FB_Page::onTimerTick(int)
{
}

// ---- Blocks ----

FB_Base* FB_Page::createBlock(DB_FB_Control* control)
{
    setModified(true);
    return makeBlock(control);
}

FB_Base* FB_Page::makeBlock(DB_FB_Control* control)
{
    const BlockType* type = BlockTypeRegistry::find(control->typeId);
    FB_Base* block = nullptr;
    if (!type) {
        // A type of a newer version: its record comes back whole with the
        // next save, whatever else changes on the page.
        block = new UnknownBlock(this, control);
    } else if (type->create) {
        block = type->create(this, control);
    } else {
        block = new FB_Base(this, *control);
        block->updateBlockGeometry();
    }
    block->refreshBoundVariables();
    blocks.append(block);
    // The labels of links to other pages stay above every block.
    if (m_labelLayer)
        m_labelLayer->raise();
    return block;
}

FB_Base* FB_Page::createNewBlock(int typeId, float x, float y)
{
    setModified(true);
    DB_FB_Control control;
    control.pageId = m_record.id;
    control.typeId = typeId;
    control.x = x / zoom;
    control.y = y / zoom;
    control.id = QUuid::createUuid().toString().toStdString();
    if (const BlockType* type = BlockTypeRegistry::find(typeId)) {
        control.blockFlag = type->newBlock.blockFlag;
        control.cyclicPeriod = type->newBlock.cyclicPeriod;
        control.comment = type->newBlock.comment;
    }
    FB_Base* block = createBlock(&control);
    block->show();
    updateMinimumSize();
    return block;
}

int FB_Page::countBlocksOfType(int typeId)
{
    const QList<FB_Page*> pages = pageArea ? pageArea->heldProgramPages() : QList<FB_Page*>{this};
    int count = 0;
    for (const FB_Page* page : pages) {
        for (const FB_Base* block : page->blocks) {
            if (block->control().typeId == typeId)
                ++count;
        }
        for (const DB_FB_Control& control : page->heldControls()) {
            if (control.typeId == typeId)
                ++count;
        }
    }
    return count;
}

bool FB_Page::checkBlockLimit(int typeId, int limit)
{
    if (countBlocksOfType(typeId) < limit)
        return true;
    Dialog_Seam::information(this, Main_Window_Base::programTitle(),
                             tr("Funktionsbaustein bereits vorhanden, diese Baustein darf nur einmal im Projekt "
                                "vorhanden sein!"),
                             QMessageBox::Ok);
    return false;
}

QList<FB_Base*> FB_Page::selectedBlocks()
{
    QList<FB_Base*> selected;
    for (FB_Base* block : qAsConst(blocks)) {
        if (block->isSelected())
            selected.append(block);
    }
    if (selected.isEmpty())
        currentBlock = nullptr;
    return selected;
}

void FB_Page::moveInList(FB_Base* block, int index)
{
    const int from = blocks.indexOf(block);
    if (from < 0)
        return;
    const int to = std::min(std::max(index, 0), blocks.size() - 1);
    blocks.move(from, to);
    if (to + 1 < blocks.size())
        block->stackUnder(blocks.at(to + 1));
}

void FB_Page::reorderBlocks(const QList<FB_Base*>& order, const QList<FB_Base*>& moved)
{
    blocks = order;
    const QSet<FB_Base*> wanted(moved.begin(), moved.end());
    // From the last to the first: the block a moved one goes under stands
    // at its final place already.
    for (int i = blocks.size() - 2; i >= 0; --i) {
        if (wanted.contains(blocks.at(i)))
            blocks.at(i)->stackUnder(blocks.at(i + 1));
    }
    if (m_labelLayer)
        m_labelLayer->raise();
}

// ---- View ----

void FB_Page::applyZoom()
{
    for (FB_Base* block : qAsConst(blocks))
        block->updateBlockGeometry();
    updateMinimumSize();
    update();
}

void FB_Page::setZoom(float zoomValue)
{
    zoom = std::min(std::max(zoomValue, MinZoom), MaxZoom);
    m_record.zoom = zoom;
    applyZoom();
}

void FB_Page::onZoomPlus()
{
    if (isVisible())
        setZoom(zoom + ZoomStep);
}

void FB_Page::onZoomMinus()
{
    if (isVisible())
        setZoom(zoom - ZoomStep);
}

QSize FB_Page::hostVisibleSize() const
{
    return hostScrollArea ? hostScrollArea->viewport()->size() : QSize(0, 0);
}

void FB_Page::updateMinimumSize()
{
    const QSize visible = hostVisibleSize();
    const float marginWidth = 0.2f * static_cast<float>(visible.width());
    const float marginHeight = 0.2f * static_cast<float>(visible.height());
    int width = MinimumSide;
    int height = MinimumSide;
    for (const FB_Base* block : qAsConst(blocks)) {
        const float right = static_cast<float>(block->x() + block->width()) + marginWidth;
        const float bottom = static_cast<float>(block->y() + block->height()) + marginHeight;
        if (right > static_cast<float>(width))
            width = static_cast<int>(right);
        if (bottom > static_cast<float>(height))
            height = static_cast<int>(bottom);
    }
    setMinimumSize(width, height);
}

float FB_Page::snapToGrid(float v) const
{
    return ::snapToGrid(v, 8.0f * zoom);
}

void FB_Page::setOnlineSubscription()
{
    if (Main_Network_Client* client = networkClient())
        client->sendString(Network_Command::Block_Values_Start, m_record.id.c_str());
}

// ---- Edit actions ----

void FB_Page::onEdit_SelectAll()
{
    if (inOperatingMode() || !isVisible())
        return;
    for (FB_Base* block : qAsConst(blocks))
        block->setSelected(true);
}

bool FB_Page::isFocusWidget()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == this || focus->parentWidget() == this);
}

void FB_Page::onArrangeCenterH()
{
    for (QWidget* block : selectedWidgets())
        block->move(width() / 2 - block->width() / 2, block->y());
}

void FB_Page::onArrangeCenterV()
{
    for (QWidget* block : selectedWidgets())
        block->move(block->x(), height() / 2 - block->height() / 2);
}

// ---- Mouse, wheel, drops ----

void FB_Page::mousePressEvent(QMouseEvent* event)
{
    cancelConnection();
    onProcessClearSelection(nullptr);
    setFocus(Qt::OtherFocusReason);
    if (event->button() == Qt::LeftButton) {
        m_bandStart = QPoint(qRound(event->localPos().x()), qRound(event->localPos().y()));
        if (Studio_Services* studio = studioServices()) {
            studio->showElementPanel(0, 0);
            studio->showSidePanelTab(0);
        }
    }
    update();
}

void FB_Page::mouseMoveEvent(QMouseEvent* event)
{
    bool repaint = false;
    for (FB_Base* block : qAsConst(blocks)) {
        if (block->clearHoveredPorts())
            repaint = true;
    }
    // The pending wire follows the mouse.
    if (FB_Page_Pending_Connection::active())
        repaint = true;
    if (m_bandStart.isNull()) {
        if (repaint)
            update();
        return;
    }
    const QPoint position(qRound(event->localPos().x()), qRound(event->localPos().y()));
    const QRect spanned = QRect(m_bandStart, position).normalized();
    m_rubberBand = spanned.adjusted(2, 2, -2, -2);
    int selected = 0;
    for (FB_Base* block : qAsConst(blocks)) {
        if (spanned.contains(block->pos())) {
            block->setSelected(true);
            if (++selected == 1)
                block->setFocus(Qt::OtherFocusReason);
        } else {
            block->setSelected(false);
        }
    }
    update();
}

void FB_Page::mouseReleaseEvent(QMouseEvent*)
{
    m_rubberBand = QRect();
    m_bandStart = QPoint(0, 0);
    update();
}

void FB_Page::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        if (event->angleDelta().y() < 0)
            onZoomMinus();
        else
            onZoomPlus();
    }
    // Never taken: the scroll area scrolls as usual.
    event->ignore();
}

int FB_Page::paletteTypeOf(const QDropEvent* event, bool* fromPalette) const
{
    FB_Studio_New_Control* palette = pageArea ? pageArea->palette() : nullptr;
    *fromPalette = palette && palette->isPaletteTree(Address_Drag_Seam::sourceOf(event));
    if (!*fromPalette)
        return -1;
    const QTreeWidgetItem* item = palette->tree()->currentItem();
    return item && item->type() >= 0 ? item->type() : -1;
}

void FB_Page::dragEnterEvent(QDragEnterEvent* event)
{
    if (inOperatingMode()) {
        event->ignore();
        return;
    }
    bool fromPalette = false;
    const int type = paletteTypeOf(event, &fromPalette);
    if (fromPalette) {
        if (type >= 0)
            event->acceptProposedAction();
        else
            event->ignore();
        return;
    }
    // Variables are taken by the blocks; the page only lets the drag pass over it.
    DB_Address address;
    if (Address_Drag_Seam::isFromAddressTree(event) && Address_Drag_Seam::currentAddress(&address))
        event->acceptProposedAction();
    else
        event->ignore();
}

void FB_Page::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void FB_Page::dropEvent(QDropEvent* event)
{
    bool fromPalette = false;
    const int type = paletteTypeOf(event, &fromPalette);
    if (inOperatingMode()) {
        if (fromPalette) {
            Dialog_Seam::information(this, Main_Window_Base::programTitle(),
                                     tr("Nur möglich wenn Bedienmodus ausgeschaltet ist."), QMessageBox::Ok);
        } else {
            event->accept();
        }
        return;
    }
    event->acceptProposedAction();
    if (type < 0)
        return;
    const BlockType* row = BlockTypeRegistry::find(type);
    if (row && row->perProjectLimit > 0 && !checkBlockLimit(type, row->perProjectLimit))
        return;
    FB_Page_Undo::Step step(this);
    FB_Base* block = createNewBlock(type, static_cast<float>(qRound(event->posF().x())),
                                    static_cast<float>(qRound(event->posF().y())));
    undo->push(FB_Page_Undo::Added, block->control());
    onProcessClearSelection(nullptr);
    block->setSelected(true);
    // The keyboard leaves the palette: the arrow keys move the new block.
    block->setFocus(Qt::OtherFocusReason);
}

// ---- Show, hide, paint ----

void FB_Page::showEvent(QShowEvent* event)
{
    Studio_Page_Base::showEvent(event);
    ensureBuilt();
    undo->updateUndoAction();
    onProcessClearSelection(nullptr);
    if (pageArea && pageArea->programProperties())
        pageArea->programProperties()->showPage();
    if (Studio_Services* studio = studioServices())
        studio->selectNavigationPage(pageId());
    setOnlineSubscription();
}

void FB_Page::hideEvent(QHideEvent* event)
{
    Studio_Page_Base::hideEvent(event);
    if (Main_Network_Client* client = networkClient())
        client->sendString(Network_Command::Block_Values_Stop, "");
    onProcessClearSelection(nullptr);
    if (Studio_Services* studio = studioServices())
        studio->setUndoEnabled(false);
}

void FB_Page::resizeEvent(QResizeEvent* event)
{
    Studio_Page_Base::resizeEvent(event);
    m_labelLayer->cover();
}

void FB_Page::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), BackgroundColour);
    const Main_Settings* settings = mainSettings();
    if (!settings || settings->programGrid) {
        // Only the dots of the part being repainted: a large page repaints
        // small areas on every mouse move.
        const float step = 16.0f * zoom;
        const QRect area = event->rect();
        const int firstColumn = std::max(1, static_cast<int>(static_cast<float>(area.left()) / step));
        const int firstRow = std::max(1, static_cast<int>(static_cast<float>(area.top()) / step));
        const float right = static_cast<float>(std::min(width(), area.right() + 2));
        const float bottom = static_cast<float>(std::min(height(), area.bottom() + 2));
        QVector<QPointF> dots;
        for (int i = firstColumn; step * static_cast<float>(i) < right; ++i) {
            for (int j = firstRow; step * static_cast<float>(j) < bottom; ++j)
                dots.append(QPointF(step * static_cast<float>(i), step * static_cast<float>(j)));
        }
        painter.setPen(QPen(GridColour, 1, Qt::SolidLine));
        painter.drawPoints(dots.constData(), dots.size());
    }
    if (m_rubberBand.right() >= m_rubberBand.left()) {
        painter.setOpacity(0.6);
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
        painter.setBrush(Qt::lightGray);
        painter.drawRoundedRect(QRect(m_rubberBand.left(), m_rubberBand.top(),
                                      m_rubberBand.right() - m_rubberBand.left() + 1,
                                      m_rubberBand.bottom() - m_rubberBand.top() + 1),
                                4, 4, Qt::AbsoluteSize);
    }
    drawLinks(&painter, event->rect());
}

// ---- Finding blocks by id ----

FB_Base* FB_Page::blockWithId(std::string_view id)
{
    const std::size_t key = std::hash<std::string_view>()(id);
    const auto lookUp = [&]() -> FB_Base* {
        FB_Base* first = nullptr;
        const auto range = m_idIndex.equal_range(key);
        for (auto entry = range.first; entry != range.second; ++entry) {
            if (entry->second->control().id != id)
                continue;
            // The first in list order, as a page with two blocks of one id hands it.
            if (!first || m_indexed.indexOf(entry->second) < m_indexed.indexOf(first))
                first = entry->second;
        }
        return first;
    };
    // Lists that share their data compare at once; a changed list compares
    // pointer by pointer and, still equal, shares the data again. A block
    // destroyed and another made at its address leave the list alike, so
    // the count of blocks made and destroyed must be the same too. An entry
    // whose block no longer has the id it was indexed with makes the index anew.
    if (m_indexedGeneration == m_blockGeneration && m_indexed == blocks) {
        m_indexed = blocks;
        if (FB_Base* found = lookUp())
            return found;
        const auto range = m_idIndex.equal_range(key);
        if (range.first == range.second)
            return nullptr;
    }
    m_indexed = blocks;
    m_indexedGeneration = m_blockGeneration;
    m_idIndex.clear();
    m_idIndex.reserve(static_cast<std::size_t>(m_indexed.size()));
    for (FB_Base* block : qAsConst(m_indexed))
        m_idIndex.emplace(std::hash<std::string_view>()(block->control().id), block);
    return lookUp();
}

// ---- Selection ----

void FB_Page::onProcessClearSelection(QWidget* keep)
{
    for (FB_Base* block : qAsConst(blocks)) {
        if (block != keep)
            block->setSelected(false);
    }
    if (!keep && pageArea) {
        if (FB_Studio_Properties* properties = pageArea->programProperties())
            properties->clearBlock();
        if (FB_Studio_Properties_Address* ports = pageArea->programAddressPanel())
            ports->clear();
    }
    currentBlock = nullptr;
}
