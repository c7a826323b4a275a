// Placeholder of the program page until the page editor is built.
#include "FB_Page.h"

#include "BlockTypeRegistry.h"
#include "DB_Data_Base.h"
#include "DB_FB_Control.h"
#include "DB_Page_Keys.h"
#include "Dialog_Seam.h"
#include "FB_Base.h"
#include "FB_Page_Undo.h"
#include "FB_Type_Id.h"
#include "LinkPayload.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "Studio_Main_Pages_Ui.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QUuid>

#include <algorithm>
#include <cmath>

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
    if (unknown)
        block->setParamText(0, QStringLiteral("\n") + tr("Unbekannter Funktionsbaustein") + QStringLiteral("\n"));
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
    Studio_Page_Stand_In::onNetworkMessage(header, payload);
    if (!header)
        return;
    const char* text = reinterpret_cast<const char*>(payload);
    const int command = header->command;
    if (command != Network_Command::Block_Changed && command != Network_Command::Block_Values) {
        for (FB_Base* block : blocks)
            block->onRuntimeMessage(header, text);
        return;
    }
    // Every block would only read the id to find the message is not its own:
    // read it once and hand the message to the block it names.
    if (!payload)
        return;
    const std::string id = DB_Data_Base::findValue(linkPayloadText(*header, payload), PageKeys::Id(), std::string(), -1);
    if (id.empty())
        return;
    // A block may replace itself while it handles the message; walk a copy.
    const QList<FB_Base*> list = blocks;
    for (FB_Base* block : list) {
        if (block->control().id == id)
            block->onRuntimeMessage(header, text);
    }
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
