// Placeholder of the program page until the page editor is built.
#include "FB_Page.h"

#include "BlockTypeRegistry.h"
#include "DB_Data_Base.h"
#include "DB_FB_Control.h"
#include "DB_Page_Keys.h"
#include "Dialog_Seam.h"
#include "FB_Base.h"
#include "FB_Comment.h"
#include "FB_Page_Undo.h"
#include "FB_Type_Id.h"
#include "LinkPayload.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "PendingLink.h"
#include "Studio_Main_Pages_Ui.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

FB_Page::FB_Page(QWidget* parent, const QString& id, const QString& caption)
    : Studio_Page_Stand_In(parent, 0, QStringLiteral("FB_Page"), id, caption)
    , undo(nullptr)
    , m_undo(std::make_unique<FB_Page_Undo>())
{
    undo = m_undo.get();
}

FB_Page::~FB_Page()
{
    // The blocks leave the list in their destructors; they go before the list does.
    const QList<FB_Base*> list = blocks;
    blocks.clear();
    currentBlock = nullptr;
    qDeleteAll(list);
}

FB_Base* FB_Page::createBlock(DB_FB_Control* control)
{
    setModified(true);
    const BlockType* type = BlockTypeRegistry::find(control->typeId);
    const bool unknown = !type;
    if (unknown) {
        control->typeId = FB_Type_Id::Comment;
        control->comment.clear();
        type = BlockTypeRegistry::find(FB_Type_Id::Comment);
    }
    FB_Base* block = nullptr;
    if (type && type->create) {
        block = type->create(this, control);
    } else {
        block = new FB_Base(this, *control);
        block->updateBlockGeometry();
    }
    if (unknown) {
        // The comment block shows its "Text" parameter; its first parameter is the width.
        block->setParamText(FB_Comment::Param_Text,
                            QStringLiteral("\n") + tr("Unbekannter Funktionsbaustein") + QStringLiteral("\n"));
        block->updateBlockGeometry();
    }
    block->refreshBoundVariables();
    blocks.append(block);
    return block;
}

FB_Base* FB_Page::createNewBlock(int typeId, int x, int y)
{
    if ((typeId == FB_Type_Id::KNX_Time_Systime || typeId == FB_Type_Id::OpenWeatherMap)
        && !checkBlockLimit(typeId, 1))
        return nullptr;
    DB_FB_Control control;
    control.typeId = typeId;
    control.id = QUuid::createUuid().toString().toStdString();
    control.pageId = pageId().toStdString();
    control.x = static_cast<float>(x) / zoom;
    control.y = static_cast<float>(y) / zoom;
    if ((typeId >= FB_Type_Id::Two_Point_Controller1 && typeId <= FB_Type_Id::Three_Point_Controller1)
        || typeId == FB_Type_Id::Three_Point_Controller2)
        control.cyclicPeriod = 60;
    FB_Base* block = createBlock(&control);
    block->show();
    return block;
}

bool FB_Page::checkBlockLimit(int typeId, int limit)
{
    const QList<FB_Page*> pages = pageArea ? pageArea->programPages() : QList<FB_Page*>{this};
    int count = 0;
    for (const FB_Page* page : pages) {
        for (const FB_Base* block : page->blocks) {
            if (block->control().typeId == typeId)
                ++count;
        }
    }
    if (count < limit)
        return true;
    Dialog_Seam::information(this, Main_Window_Base::programTitle(),
                             tr("Funktionsbaustein bereits vorhanden, diese Baustein darf nur einmal im Projekt "
                                "vorhanden sein!"),
                             QMessageBox::Ok);
    return false;
}

void FB_Page::setModified(bool modified)
{
    Studio_Page_Stand_In::setModified(modified);
}

void FB_Page::onTelegram(DB_Address_Network_Telegram telegram)
{
    Studio_Page_Stand_In::onTelegram(telegram);
    for (FB_Base* block : blocks)
        block->onTelegram(telegram);
}

void FB_Page::onNetworkMessage(Network_Message* header, unsigned char* payload)
{
    const int command = header ? header->command : 0;
    const char* text = reinterpret_cast<const char*>(payload);
    if (command != Network_Command::Block_Changed && command != Network_Command::Block_Values) {
        // Still recorded: the page editor's own messages come with it.
        Studio_Page_Stand_In::onNetworkMessage(header, payload);
        if (!header)
            return;
        for (FB_Base* block : blocks)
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
    FB_Base* block = blockWithId(*id);
    if (!block)
        return;
    m_handedMessage = header;
    m_handedTo = block;
    block->onRuntimeMessage(header, text);
    m_handedMessage = nullptr;
    m_handedTo = nullptr;
}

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
    for (FB_Base* block : m_indexed)
        m_idIndex.emplace(std::hash<std::string_view>()(block->control().id), block);
    return lookUp();
}

bool FB_Page::showElementHelp()
{
    const QList<FB_Base*> selected = selectedBlocks();
    if (selected.isEmpty())
        return false;
    const QString file = selected.first()->helpFile();
    if (file.isEmpty())
        return false;
    openContextHelp(QStringLiteral("program/") + file);
    return true;
}

QList<FB_Base*> FB_Page::selectedBlocks() const
{
    QList<FB_Base*> selected;
    for (FB_Base* block : blocks) {
        if (block->isSelected())
            selected.append(block);
    }
    return selected;
}

float FB_Page::snapToGrid(float v) const
{
    const float step = 8.0f * zoom;
    const float rest = std::fmod(v, step);
    if (rest == 0.0f)
        return v;
    return rest > 0 ? v - rest + step : v - rest;
}

QSize FB_Page::hostVisibleSize() const
{
    return hostScrollArea ? hostScrollArea->viewport()->size() : QSize(0, 0);
}

void FB_Page::updateMinimumSize()
{
    int right = 0;
    int bottom = 0;
    for (const FB_Base* block : blocks) {
        right = std::max(right, block->geometry().right() + 1);
        bottom = std::max(bottom, block->geometry().bottom() + 1);
    }
    const QSize visible = hostVisibleSize();
    setMinimumSize(std::max(500, static_cast<int>(right + 0.2 * visible.width())),
                   std::max(500, static_cast<int>(bottom + 0.2 * visible.height())));
}

// ---- Port links and selection ----

void FB_Page::beginConnection(FB_Base* block, int side, int port)
{
    PendingLink::begin(this, block, side, port);
}

void FB_Page::cancelConnection()
{
    PendingLink::cancel(this);
}

void FB_Page::connectPorts(FB_Base* block, int side, int port)
{
    PendingLink::connect(this, block, side, port);
}

void FB_Page::deleteLink(FB_Base* block, int side, int port)
{
    PendingLink::deleteLink(this, block, side, port);
}

void FB_Page::onProcessClearSelection(QWidget* keep)
{
    for (FB_Base* block : blocks) {
        if (block != keep)
            block->setSelected(false);
    }
    if (currentBlock != keep || !keep)
        currentBlock = nullptr;
}

bool isInternalConnectionPort(FB_Base* block, bool output, int port)
{
    return PendingLink::isInternalPort(block, output, port);
}
