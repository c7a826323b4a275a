// The designer's menus of the block widgets: the block-link menu (the
// function block whose variables and data the widget uses) and the page-link
// menu (the visualization page it shows). Both run an event loop, in which a
// page push from the controller can build the pages anew and delete the
// widget with its menu: the menus are no stack objects, and after them the
// widget goes on only while it exists and looks up what was chosen again.

#include "Widget_Block_Base.h"

#include "BlockWidgetTypes.h"
#include "DB_FB_Control.h"
#include "DB_FB_Page.h"
#include "DB_FB_Page_List.h"
#include "DB_Project_File.h"
#include "DB_Widget_Page.h"
#include "Dialog_Seam.h"
#include "FB_Base.h"
#include "LongTextLine.h"
#include "Main_Window_Base.h"
#include "Studio_Main_Pages_Ui.h"
#include "Studio_Services.h"
#include "Utf8Text.h"
#include "Widget_Dev_Properties_Widget.h"
#include "Widget_Page.h"

#include <QAction>
#include <QCursor>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>

namespace {

// A menu entry names a block by the head of its comment, on one line.
constexpr int EntryCharacters = 80;

// Data of the caption entry; no page id looks like it.
const char* const TakeCaptionMarker = "<Seitentitel>";

QString entryText(int position, const QString& name)
{
    return QStringLiteral("%1: %2").arg(QString::number(position), name);
}

} // namespace

void Widget_Block_Base::mousePressEvent(QMouseEvent* event)
{
    const BlockWidgetType* row = blockType();
    const bool designerRightPress =
        row && event->button() == Qt::RightButton && inStudio() && !inOperatingMode();
    if (designerRightPress && row->pageParam >= 0) {
        showPageLinkMenu();
        return;
    }
    QPointer<Widget_Block_Base> alive(this);
    Widget_Base::mousePressEvent(event);
    if (alive && designerRightPress && !row->blocks.empty())
        showBlockLinkMenu();
}

void Widget_Block_Base::refreshPanels()
{
    if (!selected || !page || page->selectedWidgetList().size() != 1)
        return;
    if (Studio_Services* studio = studioServices())
        if (Widget_Dev_Properties_Widget* panel = studio->widgetProperties())
            panel->showWidget(this, true); // the link panel is shown anew with it
}

// ---- Block-link menu ----

void Widget_Block_Base::showBlockLinkMenu()
{
    const BlockWidgetType* row = blockType();
    Studio_Services* studio = studioServices();
    DB_Project_File* project = currentProject();
    if (!row || !studio || !project)
        return;
    // The menu lists the blocks as they are on the pages, not as last stored.
    Studio_Main_Pages_Ui* area = studio->pageArea();
    if (area && area->hasModifiedPages(0))
        area->syncProgramPages(true);

    // The choice lists every block: pages an open left out are read now.
    project->readProgramPages();
    QPointer<Widget_Block_Base> alive(this);
    QPointer<QMenu> menu = new QMenu(this);
    const std::string linked = linkedBlockId.toUtf8().toStdString();
    bool anyBlock = false;
    for (const DB_FB_Page& programPage : project->fbPages().pages.records()) {
        QMenu* pageMenu = nullptr;
        for (std::size_t position = 0; position < programPage.controls.size(); ++position) {
            const DB_FB_Control& block = programPage.controls[position];
            if (!row->linkTypeOf(block.typeId))
                continue;
            anyBlock = true;
            if (!pageMenu)
                pageMenu = menu->addMenu(QIcon(QStringLiteral(":/icons/io_input_output.png")),
                                         LongTextLine::shownLine(std::string_view(programPage.caption.c_str())));
            const QString name = block.comment.empty() ? FB_Base::blockCaption(block.typeId)
                                                       : shownPart(block.comment, EntryCharacters, 1);
            QAction* entry = pageMenu->addAction(entryText(static_cast<int>(position), name));
            const bool chosen = !linked.empty() && block.id == linked;
            entry->setCheckable(true);
            entry->setChecked(chosen);
            entry->setIcon(QIcon(chosen ? QStringLiteral(":/icons/checkbox_checked.png")
                                        : QStringLiteral(":/icons/checkbox_unchecked.png")));
            entry->setData(QString::fromUtf8(block.id.c_str()));
        }
    }
    if (!anyBlock) {
        delete menu;
        tellNoBlockOfType();
        return;
    }
    menu->addSeparator();
    QAction* goTo = menu->addAction(tr("Gehe zu verknüpftem Element"));
    goTo->setData(QStringLiteral("goto"));

    QAction* choice = Dialog_Seam::popup(menu, QCursor::pos());
    if (!alive)
        return; // the menu went with the widget
    const bool chosen = choice && !choice->menu() && !choice->isSeparator();
    const bool goToLinked = chosen && choice == goTo;
    const QString blockId = chosen && !goToLinked ? choice->data().toString() : QString();
    delete menu;
    if (goToLinked) {
        if (Studio_Services* now = studioServices())
            if (Studio_Main_Pages_Ui* pages = now->pageArea())
                pages->goToElement(linkedBlockId);
    } else if (chosen) {
        takeBlock(blockId);
    }
}

void Widget_Block_Base::tellNoBlockOfType()
{
    const BlockWidgetType* row = blockType();
    const QString caption = row && !row->blocks.empty() ? FB_Base::blockCaption(row->blocks.front().blockType)
                                                        : QString();
    const QString message = tr("Keine Funktionsbausteine des Typs") + QStringLiteral(" \"") + caption +
                            QStringLiteral("\" ") + tr("vorhanden") + QStringLiteral(". ") +
                            tr("Bitte fügen Sie erst den entsprechenden Funktionsbaustein hinzu und verknüpfen "
                               "dann das Bedienelement mit diesem Funktionsbaustein.");
    Dialog_Seam::information(this, Main_Window_Base::programTitle(), message);
}

void Widget_Block_Base::takeBlock(const QString& blockId)
{
    const BlockWidgetType* row = blockType();
    if (!row)
        return;
    linkedBlockId = blockId;
    setParamValue(row->blockIdParam, blockId);
    // Found again by id: the program pages may have changed while the menu was open.
    const DB_FB_Control* block = linkedBlock();
    if (block) {
        if (const BlockLinkType* linkType = row->linkTypeOf(block->typeId)) {
            for (const BlockPortCopy& copy : linkType->copies) {
                if (copy.side == BlockPortCopy::Clear) {
                    setLinkAddress(copy.slot, DB_Address());
                    continue;
                }
                const std::vector<DB_FB_Control::PORT>& ports =
                    copy.side == BlockPortCopy::Input ? block->inputs : block->outputs;
                if (copy.port >= 0 && copy.port < static_cast<int>(ports.size()))
                    setLinkAddress(copy.slot, ports[static_cast<std::size_t>(copy.port)].variable.address());
            }
        }
    }
    onBlockChosen(block);
    refreshPanels();
    if (page)
        page->setModified(true);
    update();
}

// ---- Page-link menu ----

void Widget_Block_Base::showPageLinkMenu()
{
    Main_Window_Base* window = currentMainWindow();
    const QString back = QString::fromLatin1(Main_Window_Base::backPageId);

    QPointer<Widget_Block_Base> alive(this);
    QPointer<QMenu> menu = new QMenu(this);
    QMenu* pages = menu->addMenu(tr("Seite"));
    const QList<Widget_Page*> list = window ? window->pages() : QList<Widget_Page*>();
    for (int position = 0; position < list.size(); ++position) {
        Widget_Page* candidate = list.at(position);
        if (!candidate)
            continue;
        const QString id = candidate->pageId();
        const bool linked = !linkedPageId.isEmpty() && id == linkedPageId;
        const QString shape = candidate->pageRecord().scalingMode == 0 ? QStringLiteral("page_horizontal")
                                                                       : QStringLiteral("page_vertical");
        QAction* entry = pages->addAction(
            QIcon(QStringLiteral(":/icons/%1%2.png").arg(shape, linked ? QStringLiteral("_selected") : QString())),
            entryText(position, candidate->shownCaption()));
        entry->setData(id);
        if (linked) {
            entry->setCheckable(true);
            entry->setChecked(true);
        }
    }
    pages->addSeparator();
    // The two untranslated entries read the same in every language.
    QAction* previous =
        pages->addAction(QIcon(QStringLiteral(":/icons/designer.png")), QStringLiteral("Zurück zu vorherigen Seite"));
    previous->setData(back);
    previous->setCheckable(true);
    previous->setChecked(linkedPageId == back);
    QAction* unlink = menu->addAction(QStringLiteral("Verknüpfung mit Seite löschen"));
    unlink->setData(QString());
    menu->addSeparator();
    QAction* takeCaption = menu->addAction(tr("Seitentitel übernehmen"));
    takeCaption->setData(QString::fromLatin1(TakeCaptionMarker));
    takeCaption->setEnabled(!linkedPageId.isEmpty());

    QAction* choice = Dialog_Seam::popup(menu, QCursor::pos());
    if (!alive)
        return; // the menu went with the widget
    const bool chosen = choice && !choice->menu() && !choice->isSeparator() && choice->isEnabled();
    const bool caption = chosen && choice == takeCaption;
    const QString pageId = chosen && !caption ? choice->data().toString() : QString();
    delete menu;
    if (caption)
        takePageCaption();
    else if (chosen)
        takePage(pageId);
}

void Widget_Block_Base::takePageCaption()
{
    Main_Window_Base* window = currentMainWindow();
    const QList<Widget_Page*> list = window ? window->pages() : QList<Widget_Page*>();
    bool taken = false;
    for (Widget_Page* candidate : list) {
        if (!candidate || candidate->pageId() != linkedPageId)
            continue;
        text = candidate->caption();
        setParamValue(BlockWidgetTypes::Param_Text, text);
        taken = true;
    }
    // The new caption lives in the record: a change to save like a new link.
    if (taken && page)
        page->setModified(true);
    update();
    refreshPanels();
}

void Widget_Block_Base::takePage(const QString& pageId)
{
    const BlockWidgetType* row = blockType();
    if (!row)
        return;
    linkedPageId = pageId;
    setParamValue(row->pageParam, pageId);
    if (page)
        page->setModified(true);
    refreshPanels();
    update();
}
