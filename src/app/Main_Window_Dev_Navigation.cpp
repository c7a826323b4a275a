/*
 * Keeps the navigation tree in step with the page area and the interface setup, and turns clicks,
 * searches and menu choices into calls on them. The top level holds the start entry, the interface
 * group and the project group, in that order. An interface entry carries its number as item type;
 * a page entry carries its page id in a hidden column, and actions go by that id, not by position.
 * rebuildTree() deletes every item, so item pointers must not be used after a call that may
 * rebuild; methods copy the id or type out first.
 */
#include "Main_Window_Dev_Navigation.h"
#include "ui_Main_Window_Dev_Navigation.h"

#include "Dev_Service_Setup_Main_Ui.h"
#include "Dialog_Seam.h"
#include "Main_Window_Base.h"
#include "PageIcons.h"
#include "PendingInputCommit.h"
#include "Studio_Main_Pages_Ui.h"
#include "Studio_Page_Base.h"
#include "Studio_Services.h"

#include <QAction>
#include <QCursor>
#include <QHash>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QScrollBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// The interface entries in the order the tree shows them: module system,
// Modbus master, Modbus slave, KNX.
const int interfaceOrder[] = {3, 1, 2, 0};

// The menu entries of the new-page button carry these numbers as their data.
enum NewPageChoice { NewVisuTablet = 1, NewVisuWide = 2, NewVisuPhone = 3, NewProgram = 11 };

// Used both to fill the mark column and to compare against it, so the two places agree on what an
// unchanged mark looks like.
QString modifiedMarker(Studio_Page_Base* page)
{
    return page->isModified() ? QStringLiteral("*") : QString();
}

void showWorkplace(Studio_Services::Workplace workplace)
{
    if (Studio_Services* studio = studioServices())
        studio->setWorkplace(workplace);
}

} // namespace

Main_Window_Dev_Navigation::Main_Window_Dev_Navigation(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::Main_Window_Dev_Navigation)
{
    ui->setupUi(this);
    // Column 0 shows the caption, column 1 holds the page id and is hidden by rebuildTree(),
    // column 2 shows the modified mark.
    ui->treeWidget->setColumnCount(3);
    ui->treeWidget->setHeaderLabels({tr("Seite"), QString(), QString()});
    ui->treeWidget->setIconSize(QSize(24, 24));
    PendingInputCommit::passBy(ui->lineEdit_search);
    // Gives the tree its interface entries before the first show; rebuildTree() clears them and
    // makes them anew.
    addInterfaceItems();
}

Main_Window_Dev_Navigation::~Main_Window_Dev_Navigation()
{
    delete ui;
}

Studio_Main_Pages_Ui* Main_Window_Dev_Navigation::pageArea()
{
    Studio_Services* studio = studioServices();
    return studio ? studio->pageArea() : nullptr;
}

Dev_Service_Setup_Main_Ui* Main_Window_Dev_Navigation::setupContainer()
{
    Studio_Services* studio = studioServices();
    return studio ? studio->setupContainer() : nullptr;
}

void Main_Window_Dev_Navigation::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    rebuildTree();
}

void Main_Window_Dev_Navigation::rebuildTree()
{
    QTreeWidget* tree = ui->treeWidget;
    // The list is rebuilt while the user works in it (a page opened by a
    // click): it stays where it was, so the clicked row stays under the
    // mouse and the next click hits the row the user sees.
    const int scrolled = tree->verticalScrollBar()->value();
    tree->clear();
    // clear() has deleted the items behind these pointers. They must be null until the new ones
    // exist, as other methods compare parents against them.
    m_startEntry = m_interfaceGroup = m_projectGroup = nullptr;

    m_startEntry = new QTreeWidgetItem(tree, StartEntryType);
    m_startEntry->setText(0, tr("Startseite"));
    m_startEntry->setIcon(0, PageIcons::cached(":/icons/app_toolbar_home.png"));

    // Must come before the project group is made: both have GroupType, and updateInterfaceItems()
    // takes the first group it finds.
    addInterfaceItems();

    m_projectGroup = new QTreeWidgetItem(tree, GroupType);
    m_projectGroup->setText(0, tr("Projekt"));
    m_projectGroup->setIcon(0, PageIcons::cached(":/icons/utilities.png"));

    if (Studio_Main_Pages_Ui* area = pageArea()) {
        const QList<Studio_Page_Base*> pages = area->heldPages();
        for (int i = 0; i < pages.size(); ++i) {
            Studio_Page_Base* page = pages.at(i);
            // The item type is the page's position at this moment and goes stale when pages move;
            // look pages up by the id in column 1.
            auto* entry = new QTreeWidgetItem(m_projectGroup, i);
            entry->setIcon(0, PageIcons::of(page));
            entry->setText(0, page->shownCaption());
            entry->setText(1, page->pageId());
            entry->setText(2, modifiedMarker(page));
            // The visible page becomes the current entry, taking over from an interface entry made
            // current above. Move and delete act on the current entry.
            if (page->isVisible()) {
                entry->setSelected(true);
                tree->setCurrentItem(entry);
            }
        }
    }

    tree->setColumnHidden(1, true);
    m_projectGroup->setExpanded(true);
    tree->resizeColumnToContents(0);
    // The layout has to be done before the scroll position is set: the bar's range would otherwise
    // still be that of the emptied tree and cut the value down.
    tree->doItemsLayout();
    tree->verticalScrollBar()->setValue(scrolled);
}

void Main_Window_Dev_Navigation::addInterfaceItems()
{
    QTreeWidget* tree = ui->treeWidget;
    m_interfaceGroup = new QTreeWidgetItem(tree, GroupType);
    m_interfaceGroup->setText(0, tr("Schnittstellen"));
    m_interfaceGroup->setIcon(0, PageIcons::cached(":/icons/utilities.png"));

    Dev_Service_Setup_Main_Ui* setup = setupContainer();
    for (int type : interfaceOrder) {
        auto* entry = new QTreeWidgetItem(m_interfaceGroup, type);
        entry->setText(0, Dev_Service_Setup_Main_Ui::setupTypeName(type));
        // Without a setup container the entries are still listed, but none becomes current and all
        // get the unchecked icon.
        if (setup && setup->isPageVisible(type))
            tree->setCurrentItem(entry);
    }
    m_interfaceGroup->setExpanded(true);
    tree->resizeColumnToContents(0);
    updateInterfaceItems();
}

void Main_Window_Dev_Navigation::updateInterfaceItems()
{
    QTreeWidget* tree = ui->treeWidget;
    QTreeWidgetItem* group = nullptr;
    // Searches the tree instead of using m_interfaceGroup, and stops at the first group, which is
    // the interface group by the order of creation.
    for (int i = 0; i < tree->topLevelItemCount() && !group; ++i) {
        if (tree->topLevelItem(i)->type() == GroupType)
            group = tree->topLevelItem(i);
    }
    if (!group)
        return;
    Dev_Service_Setup_Main_Ui* setup = setupContainer();
    for (int i = 0; i < group->childCount(); ++i) {
        QTreeWidgetItem* entry = group->child(i);
        const bool active = setup && setup->isSetupActive(entry->type());
        entry->setIcon(0, PageIcons::cached(active ? ":/icons/checkbox_checked.png" : ":/icons/checkbox_unchecked.png"));
    }
}

void Main_Window_Dev_Navigation::updatePageTitles()
{
    Studio_Main_Pages_Ui* area = pageArea();
    if (!area || !m_projectGroup)
        return;
    // The entries were made in page order; a page whose entry is not where
    // its position says (pages moved since) is looked up by its id.
    const QList<Studio_Page_Base*> pages = area->heldPages();
    // Filled at the first mismatch only, so the usual case costs no hash. If the entries stand as
    // A, B, C and the pages now as B, A, C, the first two are looked up here and C is found by
    // position.
    QHash<QString, QTreeWidgetItem*> byId;
    bool changed = false;
    for (int p = 0; p < pages.size(); ++p) {
        Studio_Page_Base* page = pages.at(p);
        const QString id = page->pageId();
        QTreeWidgetItem* entry = p < m_projectGroup->childCount() ? m_projectGroup->child(p) : nullptr;
        if (!entry || entry->text(1) != id) {
            if (byId.isEmpty()) {
                for (int i = 0; i < m_projectGroup->childCount(); ++i)
                    byId.insert(m_projectGroup->child(i)->text(1), m_projectGroup->child(i));
            }
            // A page added since the last rebuild has no entry; the lookup gives null and the page
            // is passed over.
            entry = byId.value(id);
        }
        const QString marker = modifiedMarker(page);
        if (entry && entry->text(2) != marker) {
            entry->setText(2, marker);
            changed = true;
        }
    }
    // Measuring every entry's text is the costly part: only when a mark changed.
    if (changed)
        ui->treeWidget->resizeColumnToContents(2);
}

// Only moves the selection: setting the current item in code sends no itemClicked, so activate()
// does not run and the page area is not called back.
void Main_Window_Dev_Navigation::selectPage(QString pageId)
{
    QTreeWidget* tree = ui->treeWidget;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = tree->topLevelItem(i);
        for (int k = 0; k < top->childCount(); ++k) {
            QTreeWidgetItem* entry = top->child(k);
            if (entry->text(1) == pageId) {
                entry->setSelected(true);
                tree->setCurrentItem(entry);
                tree->scrollToItem(entry, QAbstractItemView::EnsureVisible);
                break;
            }
        }
    }
}

QTreeWidgetItem* Main_Window_Dev_Navigation::currentItem()
{
    return ui->treeWidget->currentItem();
}

// Gives -1 for anything but an interface entry, since 0 is a valid interface number.
int Main_Window_Dev_Navigation::currentInterfaceType()
{
    const QTreeWidgetItem* item = currentItem();
    return item && m_interfaceGroup && item->parent() == m_interfaceGroup ? item->type() : -1;
}

// An empty result means the item is no page entry; callers use that as their test before moving,
// deleting or opening.
QString Main_Window_Dev_Navigation::pageIdOf(const QTreeWidgetItem* item) const
{
    if (!item || !m_projectGroup || item->parent() != m_projectGroup)
        return QString();
    return item->text(1);
}

void Main_Window_Dev_Navigation::activate(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // Of the top-level items only the start entry leads somewhere; a click on a group heading does
    // nothing.
    if (!item->parent()) {
        if (item == m_startEntry)
            showWorkplace(Studio_Services::Welcome_Workplace);
        return;
    }
    if (item->parent() == m_projectGroup) {
        const QString id = pageIdOf(item);
        if (!id.isEmpty() && pageArea())
            pageArea()->selectPage(id);
        return;
    }
    if (item->parent() == m_interfaceGroup) {
        // Read before the workplace changes, because a rebuild of the tree during that call would
        // delete the item.
        const int type = item->type();
        showWorkplace(Studio_Services::Setup_Workplace);
        if (Dev_Service_Setup_Main_Ui* setup = setupContainer())
            setup->showSetupPage(type);
    }
}

void Main_Window_Dev_Navigation::on_treeWidget_itemClicked(QTreeWidgetItem* item, int)
{
    activate(item);
}

// A double click delivers itemClicked as well, so activate() has to bear being run again for the
// same target.
void Main_Window_Dev_Navigation::on_treeWidget_itemDoubleClicked(QTreeWidgetItem* item, int)
{
    activate(item);
}

void Main_Window_Dev_Navigation::on_lineEdit_search_editingFinished()
{
    // editingFinished comes on Return and also when the field loses the focus, so leaving it with
    // text inside searches too.
    on_toolButton_Search_clicked();
}

void Main_Window_Dev_Navigation::on_toolButton_Search_clicked()
{
    const QString text = ui->lineEdit_search->text().trimmed();
    if (text.isEmpty())
        return;
    QTreeWidget* tree = ui->treeWidget;
    tree->clearSelection();
    QList<QTreeWidgetItem*> matches;
    // Matches are collected in tree order and cover all captions, group headings included: "pro"
    // finds "Projekt" as well as any page with those letters in its caption.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->text(0).contains(text, Qt::CaseInsensitive))
            matches.append(*it);
    }
    for (QTreeWidgetItem* match : matches) {
        match->setExpanded(true);
        match->setSelected(true);
        tree->scrollToItem(match, QAbstractItemView::EnsureVisible);
    }
    // Done last, since opening the target may rebuild the tree and leave the pointers in matches
    // dangling. If the first match is a group heading, nothing is opened.
    if (!matches.isEmpty())
        activate(matches.first());
}

void Main_Window_Dev_Navigation::movePage(int step)
{
    const QString id = pageIdOf(currentItem());
    Studio_Main_Pages_Ui* area = pageArea();
    if (id.isEmpty() || !area)
        return;
    // A page at position 2 moved up asks for position 1. The sum is passed on as it is, so the
    // first page moved up asks for -1.
    area->movePage(id, area->pageIndex(id) + step);
    rebuildTree();
    if (currentMainWindow())
        currentMainWindow()->setModified(true);
}

void Main_Window_Dev_Navigation::on_toolButton_Move_Up_clicked()
{
    movePage(-1);
}

void Main_Window_Dev_Navigation::on_toolButton_Down_clicked()
{
    movePage(1);
}

// True means the action is refused and the user has already been told, so callers simply return.
bool Main_Window_Dev_Navigation::refusedInOperatingMode()
{
    if (!inOperatingMode())
        return false;
    Dialog_Seam::information(this, Main_Window_Base::programTitle(), tr("Nicht möglich, wenn der Bedienmodus aktiv ist!"),
                             QMessageBox::Ok);
    return true;
}

void Main_Window_Dev_Navigation::removePage(const QString& pageId)
{
    Studio_Main_Pages_Ui* area = pageArea();
    // An unknown id has to stop here: the removal below works on the current page, which would
    // then be a different one.
    if (!area || area->pageIndex(pageId) < 0)
        return;
    // The page area deletes its current page; make it the entry's page first,
    // whatever the user looked at before. Both calls may rebuild this tree.
    area->selectPage(pageId);
    area->Remove_clicked();
}

void Main_Window_Dev_Navigation::on_treeWidget_customContextMenuRequested(QPoint)
{
    if (refusedInOperatingMode())
        return;
    // The entry is the current one, not one looked up from the position passed in. The id is a
    // copy, so it outlives the entry if the tree is rebuilt while the menu is open.
    const QString id = pageIdOf(currentItem());
    if (id.isEmpty())
        return;
    QMenu menu(this);
    QAction* remove = menu.addAction(QIcon(QStringLiteral(":/icons/minus_white.png")), tr("Seite löschen"));
    remove->setData(1);
    // A dismissed menu gives no match with the action, and the page stays.
    if (Dialog_Seam::popup(&menu, QCursor::pos()) == remove)
        removePage(id);
}

void Main_Window_Dev_Navigation::on_toolButton_add_clicked()
{
    if (refusedInOperatingMode())
        return;
    QMenu menu(this);
    QMenu* visu = menu.addMenu(QIcon(QStringLiteral(":/icons/plus_white.png")), tr("Neue Visu-Seite"));
    visu->addAction(QIcon(QStringLiteral(":/icons/page_horizontal.png")), tr("Skalierung Vollbild (Tablet 4:3)"))
        ->setData(NewVisuTablet);
    visu->addAction(QIcon(QStringLiteral(":/icons/page_horizontal.png")), tr("Skalierung Vollbild (Tablet 16:9)"))
        ->setData(NewVisuWide);
    visu->addAction(QIcon(QStringLiteral(":/icons/page_vertical.png")), tr("Skalierung Höhe (Smartphone)"))
        ->setData(NewVisuPhone);
    menu.addSeparator();
    menu.addAction(QIcon(QStringLiteral(":/icons/programm_main.png")), tr("Neue Programmseite"))->setData(NewProgram);

    // The chosen action belongs to the menu above, which lives until the end of the method, so its
    // data can still be read in the switch.
    QAction* chosen = Dialog_Seam::popup(&menu, QCursor::pos());
    Studio_Main_Pages_Ui* area = pageArea();
    if (!chosen || !area)
        return;
    switch (chosen->data().toInt()) {
    case NewVisuTablet:
        area->toolButton_add_gui_clicked_hor(false);
        break;
    case NewVisuWide:
        area->toolButton_add_gui_clicked_hor(true);
        break;
    case NewVisuPhone:
        area->toolButton_add_gui_clicked_ver();
        break;
    case NewProgram:
        area->toolButton_add_program_clicked();
        break;
    default:
        break;
    }
}

void Main_Window_Dev_Navigation::on_Delete_clicked()
{
    // The entry is checked before the mode, so without a page selected no message appears.
    const QString id = pageIdOf(currentItem());
    if (id.isEmpty())
        return;
    if (refusedInOperatingMode())
        return;
    removePage(id);
}
