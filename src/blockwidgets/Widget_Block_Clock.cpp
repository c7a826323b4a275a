/*
 * Binds a page widget to one clock block, shows and switches the block's enable variable, and
 * holds the block's switching times in `settings`. resolveBlock() is where the binding happens:
 * applied parameters, a choice in the designer and a showing in the studio all lead there. Times
 * come in through parseBlockData(), are edited in the list dialog on a copy, and leave through
 * writeSettings(). The enable value arrives in onLinkValueChanged(), is toggled in onClick(), and
 * decides what paintEvent() draws.
 */
#include "Widget_Block_Clock.h"

#include "DB_Address_Database.h"
#include "DB_FB_Control.h"
#include "DB_Project_File.h"
#include "Main_Network_Client.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "ProgramPagesSync.h"
#include "WidgetDrawing.h"
#include "Widget_Block_Clock_Dialog_List.h"
#include "Widget_Dev_Properties_Widget.h"
#include "Widget_Page.h"

#include <QPainter>
#include <QPen>
#include <QShowEvent>

Widget_Block_Clock::Widget_Block_Clock(Widget_Page* page, DB_Widget stored)
    : Widget_Block_Base(page, std::move(stored))
{
    m_clockOn = cachedPixmap(QStringLiteral(":/icons/clock_green.png"));
    m_clockOff = cachedPixmap(QStringLiteral(":/icons/clock_red.png"));
    m_gear = cachedPixmap(QStringLiteral(":/icons/gear_settings.png"));
    addLinkSlot(Link_Enable, tr("Freigabe"));
    addCommonParams();
    addTextParam(Param_Block_Id, tr("Uhr"), QString(), QString());
    // Both limits start at 0, which the entry editor takes as no limits at all.
    addNumberParam(Param_Minimum, tr("Minimum"), QStringLiteral("0"), QString());
    addNumberParam(Param_Maximum, tr("Maximum"), QStringLiteral("0"), QString());
    setLayoutGrid(4, 4, 8);
}

void Widget_Block_Clock::applyParams()
{
    minimum = paramDouble(Param_Minimum);
    maximum = paramDouble(Param_Maximum);
    Widget_Block_Base::applyParams();
    resolveBlock();
}

void Widget_Block_Clock::resized(int width, int height)
{
    Widget_Block_Base::resized(width, height);
    symbolRect = gridRect(0, 0, 2, 2, 0);
    gearRect = gridRect(0, 3, 1, 1, 10);
    switchRect = gridRect(2, 0, 1, 4, 20);
    captionRect = gridRect(3, 0, 1, 4, 5);
    // Taken from the cells with 0 as last argument instead of the 20 and 5 above, so that the
    // lines lie on the row borders and not at the tops of the inset rectangles.
    switchSeparator = static_cast<float>(gridRectF(2, 0, 1, 4, 0).top());
    captionSeparator = static_cast<float>(gridRectF(3, 0, 1, 4, 0).top());
}

void Widget_Block_Clock::buildPropertyPanel(Widget_Dev_Properties_Widget* panel)
{
    addDisplayGroup(panel);
    const int entry = panel->addParamGroup(tr("Werteingabe"), true);
    panel->createParamEditor(Param_Minimum, entry);
    panel->createParamEditor(Param_Maximum, entry);
    panel->finishParamGroups();
}

// ---- The linked block ----

void Widget_Block_Clock::resolveBlock()
{
    // The block records are those of the last storing; unsaved program
    // pages are taken over first (once for all widgets of a page shown).
    ProgramPagesSync::storeModifiedPages();
    // The key follows the linked block id, and is none without one.
    blockDataKeyChanged();
    if (linkedBlockId.isEmpty())
        return;
    // Set before the block is looked up, so blockDataKey() returns the linked id even when the
    // project has no such block.
    settings.id = linkedBlockId.toUtf8().toStdString();
    const DB_FB_Control* block = linkedBlock();
    if (!block)
        return; // a block that is gone leaves the links as they were
    // Both conditions guard an access: front() on an empty input list is undefined, and a stored
    // record may hold no enable link.
    if (!block->inputs.empty() && record.linkCount() > Link_Enable) {
        DB_Address& address = record.link(Link_Enable)->address;
        const DB_Address bound = block->inputs.front().variable.address();
        if (address != bound) {
            // Written only on a difference: this runs at each showing in the studio, and an
            // unchanged binding must not mark the page as changed.
            address = bound;
            // Followed, not edited: stored with the page's next save.
            if (page)
                page->noteElementsChanged();
            takeLinkValues(); // the enable shown is the new variable's
        }
    }
    // Reset first, so a block without outputs, or an output whose variable is not in the address
    // database, does not keep the type of the block bound before.
    outputVariable = DB_Address_Sub_Group();
    DB_Project_File* project = currentProject();
    if (!block->outputs.empty() && project) {
        const DB_Address bound = block->outputs.front().variable.address();
        if (const DB_Address_Sub_Group* variable =
                project->addressDatabase().getSubGroup(bound.main, bound.middle, bound.sub))
            outputVariable = *variable;
    }
}

void Widget_Block_Clock::onBlockChosen(const DB_FB_Control*)
{
    resolveBlock();
}

void Widget_Block_Clock::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (inStudio())
        resolveBlock();
}

// ---- Switching times ----

std::string Widget_Block_Clock::blockDataKey() const
{
    // Decided by linkedBlockId, because settings.id keeps the last id after the link is removed:
    // resolveBlock() returns before touching it.
    return linkedBlockId.isEmpty() ? std::string() : settings.id;
}

bool Widget_Block_Clock::parseBlockData(std::string_view settingsText)
{
    settings.parse(settingsText);
    // Only a repaint: the list draws its own working copy, which it renews in its own
    // onNetworkMessage().
    if (listDialog)
        listDialog->update();
    return settings.hasData != 0;
}

bool Widget_Block_Clock::requestSettings()
{
    return !linkedBlockId.isEmpty() && requestBlockData();
}

bool Widget_Block_Clock::writeSettings()
{
    // Sends whatever `settings` holds now, so the list's save() puts its working copy there first
    // and takes it back if this returns false.
    return storeBlockData(settings.serialize());
}

void Widget_Block_Clock::openList()
{
    dialogOnFirstUse(listDialog)->showDialog(true, 0.98f);
}

Widget_Block_Clock_Dialog_List* Widget_Block_Clock::list() const
{
    return listDialog;
}

void Widget_Block_Clock::runAction()
{
    openList();
}

void Widget_Block_Clock::onNetworkMessage(Network_Message* header, unsigned char* payload)
{
    if (header) {
        // Only the flag falls, the entries stay. With the flag at 0 the list asks again at its
        // next showing; a list already on screen gets its request when the sync is done.
        if (header->command == Network_Command::Link_Lost)
            settings.hasData = 0;
        else if (header->command == Network_Command::Sync_Done && listDialog && listDialog->isVisible())
            requestSettings();
    }
    Widget_Block_Base::onNetworkMessage(header, payload);
}

// ---- Operating ----

void Widget_Block_Clock::onLinkValueChanged(int slot, double value)
{
    if (slot == Link_Enable)
        enableValue = value;
}

void Widget_Block_Clock::onClick(QPoint point)
{
    // There is no return after the notice: the click still acts, so an unlinked widget opens its
    // list too.
    if (linkedBlockId.isEmpty())
        tellNotLinked();
    if (record.transparency == 0) {
        openList(); // an invisible widget over a picture: anywhere opens the list
    } else if (switchRect.contains(point)) {
        if (linkAddress(Link_Enable).isSet()) {
            // Any value but 0 counts as on: 5 becomes 0, and the next click makes it 1. The held
            // value changes here without waiting for the variable to report back.
            enableValue = enableValue != 0 ? 0.0 : 1.0;
            writeLink(Link_Enable, enableValue);
        }
    } else if (symbolRect.united(gearRect).contains(point)) {
        // united() is the bounding rectangle, so the gap between clock and gear opens the list as
        // well.
        openList();
    }
    // Not the frame's click, which would open a dialog from anywhere.
    Widget_Base::onClick(point);
}

void Widget_Block_Clock::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    setupPainter(&painter, true);
    fillBackground(&painter, backgroundColor);
    drawBorder(&painter, backgroundColor);
    // enableValue starts at 1, so the clock is green until a value of 0 arrives.
    drawPixmapInRect(&painter, symbolRect, enableValue != 0 ? m_clockOn : m_clockOff, Qt::AlignLeft | Qt::AlignVCenter,
                     true, 10);
    drawPixmapInRect(&painter, gearRect, m_gear, Qt::AlignCenter, true, 0);
    QPen pen(fontColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    // A caption with a line break gets the smaller size, 40 instead of 50, to fit its lines into
    // the one row.
    painter.setFont(scaledFont(static_cast<float>(captionRect.height()), text.contains(QLatin1Char('\n')) ? 40 : 50));
    drawText(&painter, text, captionRect.x(), captionRect.y(), captionRect.width(), captionRect.height());
    drawSeparator(&painter, backgroundColor, switchSeparator);
    drawSeparator(&painter, backgroundColor, captionSeparator);
    if (linkAddress(Link_Enable).isSet()) {
        const bool on = enableValue != 0;
        drawSwitchWithLabel(&painter, switchRect.x(), switchRect.y(), switchRect.width(), switchRect.height(), on,
                            fontColor, QColor(QStringLiteral("#38a6fe")), QColor(QStringLiteral("#b9b9b9")),
                            on ? tr("Aktiv") : tr("Inaktiv"));
    }
    // Qt allows one active painter per widget, so this one ends before the base class gets to
    // paint.
    painter.end();
    Widget_Base::paintEvent(event);
}
