#include "Studio_Main_Pages_Ui.h"
#include "ui_Dev_Main_Form.h"

#include "DB_FB_Page.h"
#include "DB_Project_File.h"
#include "DB_Widget_Page.h"
#include "Dev_Main_Pages_Ui_TabBar.h"
#include "Dev_Main_Pages_Ui_TabWidget.h"
#include "Dialog_Seam.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "FB_Page_Background_SV.h"
#include "FB_Page_Undo.h"
#include "FB_Studio_New_Control.h"
#include "FB_Studio_Properties.h"
#include "FB_Studio_Properties_Address.h"
#include "LinkEdit.h"
#include "LoneConnections.h"
#include "Main_Network_Client.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "PageIcons.h"
#include "FB_Page_Pending_Connection.h"
#include "Studio_Project_Senders.h"
#include "Studio_Services.h"
#include "Studio_Widget_Page_Sv.h"
#include "Widget_Base.h"
#include "Widget_Dev_Properties_Widget.h"
#include "Widget_Page.h"
#include "Widget_Page_Background_SV.h"
#include "Widget_Studio_New_Control.h"
#include "Widget_Studio_Properties_Widget_Address.h"

#include <QCursor>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPoint>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QUuid>

#include <algorithm>
#include <string>
#include <vector>

namespace {

QString newPageId()
{
    return QUuid::createUuid().toString(QUuid::WithBraces);
}

QString tabText(const QString& caption)
{
    return QStringLiteral("  ") + caption.trimmed() + QString(13, QLatin1Char(' '));
}

// The record of the page for the project: the one the project held before
// the store, moved over with what the last save knows of it, when the
// page's own fields are what it holds; else the page's, which takes the
// blocks or widgets of the one before (a page not built yet has none of
// its own, and a built one edited since replaces them by its live ones).
template <typename Page, typename Elements>
Page recordTakingElements(std::vector<Page>& before, Page record, Elements Page::*elements)
{
    const auto old =
        std::find_if(before.begin(), before.end(), [&](const Page& each) { return each.id == record.id; });
    if (old == before.end())
        return record;
    // The record texts hold the page's own fields only.
    if (old->serialize() == record.serialize())
        return std::move(*old);
    record.*elements = std::move((*old).*elements);
    return record;
}

// A tab taken out of or put into a tab widget on screen has it lay out every
// tab again: closing a project of 300 pages on screen held the window for
// over 200 ms, most of it there. A load keeps the widget off screen
// meanwhile; it comes back with the page then current.
class TabsOffScreen
{
public:
    explicit TabsOffScreen(QWidget* tabs) : m_tabs(tabs), m_shown(!tabs->isHidden())
    {
        if (m_shown)
            m_tabs->hide();
    }
    ~TabsOffScreen()
    {
        if (m_shown)
            m_tabs->show();
    }
    TabsOffScreen(const TabsOffScreen&) = delete;
    TabsOffScreen& operator=(const TabsOffScreen&) = delete;

private:
    QWidget* m_tabs;
    bool m_shown;
};

} // namespace

Studio_Main_Pages_Ui::Studio_Main_Pages_Ui(QWidget* parent, QStackedWidget* elementPanels)
    : QWidget(parent)
    , ui(new Ui::Dev_Main_Form)
{
    ui->setupUi(this);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    m_splitter = new QSplitter(this);
    grid->addWidget(m_splitter);

    // A panel in the studio's element panel stack; kept hidden with the
    // area when there is no studio.
    const auto intoElementPanels = [&](QWidget* panel, int index) {
        if (elementPanels) {
            elementPanels->insertWidget(index, panel);
        } else {
            panel->hide();
        }
    };

    // One side of the element panel: the palette tab, then the properties tab, at the bottom.
    const auto sideTabs = [this](QWidget* palette, const QString& paletteTitle, QWidget* properties) {
        auto* tabs = new QTabWidget(this);
        tabs->setTabPosition(QTabWidget::South);
        tabs->addTab(palette, paletteTitle);
        tabs->addTab(properties, tr("Eigenschaften"));
        return tabs;
    };

    m_palette = new FB_Studio_New_Control(this);
    m_programProperties = new FB_Studio_Properties(this);
    m_programAddress = new FB_Studio_Properties_Address(this);
    intoElementPanels(m_programAddress, 0);
    m_programTabs = sideTabs(m_palette, tr("Funktionsbausteine"), m_programProperties);

    m_visuProperties = new Widget_Dev_Properties_Widget(this);
    m_visuPalette = new Widget_Studio_New_Control(this);
    m_visuAddress = new Widget_Studio_Properties_Widget_Address(this);
    intoElementPanels(m_visuAddress, 1);
    m_visuProperties->setLinkPanel(m_visuAddress);
    m_visuTabs = sideTabs(m_visuPalette, tr("Bedienelemente"), m_visuProperties);

    m_panelStack = new QStackedWidget(this);
    m_panelStack->addWidget(m_programTabs);
    m_panelStack->addWidget(m_visuTabs);
    m_panelStack->setCurrentIndex(0);
    // Room for both tabs of either side.
    m_panelStack->setMinimumWidth(
        std::max(m_programTabs->tabBar()->sizeHint().width(), m_visuTabs->tabBar()->sizeHint().width()) + 8);
    m_splitter->addWidget(m_panelStack);

    m_pages = new Dev_Main_Pages_Ui_TabWidget(this);
    m_tabBar = new Dev_Main_Pages_Ui_TabBar(m_pages);
    m_pages->setTabBar(m_tabBar);
    m_pages->setMovable(true);
    m_pages->setDocumentMode(true);
    m_pages->setTabsClosable(false);
    connect(m_pages, &QTabWidget::tabCloseRequested, this, &Studio_Main_Pages_Ui::onTabCloseRequested);
    connect(m_pages, &Dev_Main_Pages_Ui_TabWidget::tabsChanged, this, &Studio_Main_Pages_Ui::markPageListsStale);
    connect(m_tabBar, &QTabBar::tabMoved, this, &Studio_Main_Pages_Ui::markPageListsStale);
    connect(m_pages, &QTabWidget::currentChanged, this, &Studio_Main_Pages_Ui::onTabcurrentChanged);
    m_splitter->addWidget(m_pages);
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 4);

    m_corner = new QFrame(m_pages);
    m_corner->setMinimumHeight(28);
    m_corner->setStyleSheet(QStringLiteral("color: white; background-color: #333333;"));
    auto* cornerLayout = new QHBoxLayout(m_corner);
    cornerLayout->setContentsMargins(4, 4, 4, 4);
    cornerLayout->setSpacing(2);
    m_marker = new QLabel(QStringLiteral(" "), m_corner);
    cornerLayout->addWidget(m_marker);
    m_pages->setCornerWidget(m_corner, Qt::TopRightCorner);

    // Read once: a change of the setting takes effect at the next start.
    if (!mainSettings() || mainSettings()->pageTabBars == 0) {
        m_tabBar->hide();
        m_corner->hide();
    }
}

Studio_Main_Pages_Ui::~Studio_Main_Pages_Ui()
{
    // The pages go first, while the panels they may still reach exist.
    disconnect(m_pages, nullptr, this, nullptr);
    m_syncRunning = true;
    while (m_pages->count() > 0) {
        QWidget* host = m_pages->widget(0);
        m_pages->removeTab(0);
        delete host;
    }
    delete ui;
}

QTabWidget* Studio_Main_Pages_Ui::pageTabs() const
{
    return m_pages;
}

FB_Studio_Properties_Address* Studio_Main_Pages_Ui::programAddressPanel() const
{
    return m_programAddress;
}

Widget_Studio_Properties_Widget_Address* Studio_Main_Pages_Ui::visuAddressPanel() const
{
    return m_visuAddress;
}

QTabWidget* Studio_Main_Pages_Ui::panelTabs(int side) const
{
    return side == 0 ? m_programTabs : side == 1 ? m_visuTabs : nullptr;
}

// ---- Lookups ----

Studio_Page_Base* Studio_Main_Pages_Ui::pageAt(int tab) const
{
    const auto* host = dynamic_cast<const Studio_Widget_Page_Sv*>(m_pages->widget(tab));
    return host ? host->page : nullptr;
}

int Studio_Main_Pages_Ui::tabOf(const QString& id) const
{
    for (int i = 0; i < m_pages->count(); ++i) {
        Studio_Page_Base* page = pageAt(i);
        if (page && page->pageId() == id)
            return i;
    }
    return -1;
}

Studio_Page_Base* Studio_Main_Pages_Ui::currentPage()
{
    Studio_Page_Base* page = pageAt(m_pages->currentIndex());
    if (page)
        page->ensureBuilt();
    return page;
}

FB_Page* Studio_Main_Pages_Ui::currentProgramPage()
{
    return qobject_cast<FB_Page*>(currentPage());
}

Widget_Page* Studio_Main_Pages_Ui::currentVisuPage()
{
    return qobject_cast<Widget_Page*>(currentPage());
}

QList<Studio_Page_Base*> Studio_Main_Pages_Ui::heldPages() const
{
    QList<Studio_Page_Base*> list;
    for (int i = 0; i < m_pages->count(); ++i) {
        if (Studio_Page_Base* page = pageAt(i))
            list.append(page);
    }
    return list;
}

QList<FB_Page*> Studio_Main_Pages_Ui::heldProgramPages() const
{
    QList<FB_Page*> list;
    // A page of the tests' own may pass for either type; only real pages are listed.
    for (Studio_Page_Base* page : heldPages()) {
        if (auto* program = qobject_cast<FB_Page*>(page))
            list.append(program);
    }
    return list;
}

QList<Widget_Page*> Studio_Main_Pages_Ui::heldVisuPages() const
{
    QList<Widget_Page*> list;
    for (Studio_Page_Base* page : heldPages()) {
        if (auto* visu = qobject_cast<Widget_Page*>(page))
            list.append(visu);
    }
    return list;
}

QList<Studio_Page_Base*> Studio_Main_Pages_Ui::allPages()
{
    const QList<Studio_Page_Base*> list = heldPages();
    for (Studio_Page_Base* page : list)
        page->ensureBuilt();
    return list;
}

QList<FB_Page*> Studio_Main_Pages_Ui::programPages()
{
    const QList<FB_Page*> list = heldProgramPages();
    for (FB_Page* page : list)
        page->ensureBuilt();
    return list;
}

QList<Widget_Page*> Studio_Main_Pages_Ui::visuPages()
{
    const QList<Widget_Page*> list = heldVisuPages();
    for (Widget_Page* page : list)
        page->ensureBuilt();
    return list;
}

int Studio_Main_Pages_Ui::pageIndex(const QString& id)
{
    const QList<Studio_Page_Base*> list = heldPages();
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i)->pageId() == id)
            return i;
    }
    return -1;
}

bool Studio_Main_Pages_Ui::hasModifiedPages(int type)
{
    const QList<Studio_Page_Base*> list = heldPages();
    return std::any_of(list.begin(), list.end(),
                       [type](Studio_Page_Base* page) { return page->pageType() == type && page->isModified(); });
}

bool Studio_Main_Pages_Ui::isAnyPageModified()
{
    return hasModifiedPages(0) || hasModifiedPages(1) || m_pageDeleted;
}

// ---- Tabs ----

void Studio_Main_Pages_Ui::updateTabText(const QString& id)
{
    for (int i = 0; i < m_pages->count(); ++i) {
        Studio_Page_Base* page = pageAt(i);
        if (page && page->pageId() == id)
            m_pages->setTabText(i, tabText(page->shownCaption()));
    }
}

void Studio_Main_Pages_Ui::updateVisuTabIcon(Widget_Page_Background_SV* host)
{
    const int tab = host ? m_pages->indexOf(host) : -1;
    if (tab < 0 || !host->visuPage())
        return;
    m_pages->setTabIcon(tab, PageIcons::of(host->visuPage()));
}

// The tab gets its text and icon as it is inserted: each change of a tab
// lays out the whole bar again, which an open of many pages paid three
// times per page.
void Studio_Main_Pages_Ui::insertTab(Studio_Widget_Page_Sv* host, int index, const QIcon& icon)
{
    m_pages->insertTab(index, host, icon, host->page ? tabText(host->page->shownCaption()) : QString());
}

void Studio_Main_Pages_Ui::addVisuPageTab(Widget_Page_Background_SV* host)
{
    insertVisuPageTab(host, m_pages->count());
}

void Studio_Main_Pages_Ui::insertVisuPageTab(Widget_Page_Background_SV* host, int index)
{
    insertTab(host, index, host->visuPage() ? PageIcons::of(host->visuPage()) : QIcon());
}

void Studio_Main_Pages_Ui::addProgramPageTab(FB_Page_Background_SV* host)
{
    insertProgramPageTab(host, m_pages->count());
}

void Studio_Main_Pages_Ui::insertProgramPageTab(FB_Page_Background_SV* host, int index)
{
    insertTab(host, index, PageIcons::program());
}

int Studio_Main_Pages_Ui::afterCurrentTab() const
{
    return m_pages->count() > 0 ? m_pages->currentIndex() + 1 : 0;
}

void Studio_Main_Pages_Ui::insertHost(Studio_Widget_Page_Sv* host, bool afterCurrent)
{
    const int at = afterCurrent ? afterCurrentTab() : m_pages->count();
    insertTab(host, at, QIcon());
    m_pages->setCurrentWidget(host);
    if (host->page)
        host->page->setModified(true);
}

void Studio_Main_Pages_Ui::movePage(const QString& id, int index)
{
    const int from = tabOf(id);
    if (from < 0 || index < 0 || index > m_pages->count())
        return;
    // The tab bar itself refuses an index equal to the count.
    m_tabBar->moveTab(from, index);
}

void Studio_Main_Pages_Ui::selectPage(const QString& id)
{
    Studio_Services* studio = studioServices();
    if (studio)
        studio->setWorkplace(Studio_Services::Pages_Workplace);
    const int tab = tabOf(id);
    if (tab < 0)
        return;
    m_pages->setCurrentIndex(tab);
    if (studio)
        studio->showElementPanel(pageAt(tab)->pageType() == 1 ? 1 : 0, 0);
}

void Studio_Main_Pages_Ui::toolButton_first_clicked()
{
    if (m_pages->count() > 0)
        m_pages->setCurrentIndex(0);
}

void Studio_Main_Pages_Ui::toolButton_last_clicked()
{
    if (m_pages->count() > 0)
        m_pages->setCurrentIndex(m_pages->count() - 1);
}

void Studio_Main_Pages_Ui::toolButton_prev_clicked()
{
    if (m_pages->currentIndex() > 0)
        m_pages->setCurrentIndex(m_pages->currentIndex() - 1);
}

void Studio_Main_Pages_Ui::toolButton_next_clicked()
{
    const int next = m_pages->currentIndex() + 1;
    if (next > 0 && next < m_pages->count())
        m_pages->setCurrentIndex(next);
}

void Studio_Main_Pages_Ui::onTabcurrentChanged(int index)
{
    if (m_syncRunning || index < 0 || index >= m_pages->count())
        return;
    Studio_Page_Base* page = pageAt(index);
    if (!page)
        return;
    const int type = page->pageType() == 1 ? 1 : 0;
    if (Studio_Services* studio = studioServices()) {
        studio->showElementPanel(type, 0);
        studio->showPageEditors(type);
        studio->rebuildNavigationTree();
    }
    // The page rows follow the shown visualization page.
    if (type == 1 && m_visuProperties)
        m_visuProperties->showPage();
}

void Studio_Main_Pages_Ui::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The palette's tree asks for more room than a side panel needs: the
    // first show shares the width 1 : 4, as the stretch factors do later.
    if (!m_splitterSized && width() > 0) {
        m_splitterSized = true;
        m_splitter->setSizes({width() / 5, width() - width() / 5});
    }
    onTabcurrentChanged(m_pages->currentIndex());
}

// ---- Adding pages ----

bool Studio_Main_Pages_Ui::askCaption(QString& caption)
{
    bool ok = false;
    caption = Dialog_Seam::getText(this, tr("Seitenüberschrift"), tr("Name"), QLineEdit::Normal, QString(), &ok);
    return ok;
}

bool Studio_Main_Pages_Ui::refusedInOperatingMode()
{
    if (!inOperatingMode())
        return false;
    Dialog_Seam::information(this, Main_Window_Base::programTitle(), tr("Nicht möglich, wenn der Bedienmodus aktiv ist!"),
                             QMessageBox::Ok);
    return true;
}

void Studio_Main_Pages_Ui::rebuildNavigation()
{
    if (Studio_Services* studio = studioServices())
        studio->rebuildNavigationTree();
}

void Studio_Main_Pages_Ui::toolButton_add_program_clicked()
{
    QString caption;
    if (!askCaption(caption) || caption.isEmpty())
        return;
    DB_FB_Page record;
    record.id = newPageId().toStdString();
    record.caption = caption.toStdString();
    auto* host = new FB_Page_Background_SV(m_pages, this, record);
    addProgramPageTab(host);
    m_pages->setCurrentWidget(host);
    updateAllPages();
    rebuildNavigation();
    host->page->setModified(true);
}

void Studio_Main_Pages_Ui::addVisuPageAsked(int width, int height, int scalingMode)
{
    QString caption;
    if (!askCaption(caption))
        return;
    DB_Widget_Page record;
    record.id = newPageId().toStdString();
    record.scalingMode = scalingMode;
    record.width = static_cast<float>(width);
    record.height = static_cast<float>(height);
    record.backgroundColor = "232323";
    record.frameColor = "232323";
    record.caption = caption.toStdString();
    addVisuPageFromRecord(record)->setModified(true);
    rebuildNavigation();
}

void Studio_Main_Pages_Ui::toolButton_add_gui_clicked_hor(bool wide)
{
    addVisuPageAsked(wide ? 1366 : 1024, 768, 0);
}

void Studio_Main_Pages_Ui::toolButton_add_gui_clicked_ver()
{
    addVisuPageAsked(420, 800, 1);
}

void Studio_Main_Pages_Ui::toolButton_add_gui_clicked_dup()
{
    Widget_Page* current = currentVisuPage();
    if (!current)
        return;
    QString caption;
    if (!askCaption(caption))
        return;
    DB_Widget_Page source = current->pageRecord();
    source.caption = current->caption().toStdString();
    // Through the record text: the page's settings, none of its widgets.
    DB_Widget_Page record(source.serialize());
    record.id = newPageId().toStdString();
    record.caption = caption.toStdString();
    addVisuPageFromRecord(record)->setModified(true);
    rebuildNavigation();
}

void Studio_Main_Pages_Ui::addProgramPage(const QString& caption)
{
    DB_FB_Page record;
    record.id = newPageId().toStdString();
    record.caption = caption.toStdString();
    addProgramPageFromRecord(record)->setModified(true);
    rebuildNavigation();
    selectPage(QString::fromStdString(record.id));
}

void Studio_Main_Pages_Ui::addVisuPage(const QString& caption, int width, int height)
{
    DB_Widget_Page record;
    record.id = newPageId().toStdString();
    record.scalingMode = 0;
    record.width = static_cast<float>(width);
    record.height = static_cast<float>(height);
    record.backgroundColor = "232323";
    record.caption = caption.toStdString();
    addVisuPageFromRecord(record)->setModified(true);
    rebuildNavigation();
    selectPage(QString::fromStdString(record.id));
}

FB_Page* Studio_Main_Pages_Ui::addProgramPageFromRecord(const DB_FB_Page& record)
{
    auto* host = new FB_Page_Background_SV(m_pages, this, record);
    insertProgramPageTab(host, afterCurrentTab());
    m_pages->setCurrentWidget(host);
    rebuildNavigation();
    syncProgramPages(true);
    return host->programPage();
}

Widget_Page* Studio_Main_Pages_Ui::addVisuPageFromRecord(const DB_Widget_Page& record)
{
    DB_Widget_Page copy = record;
    auto* host = new Widget_Page_Background_SV(m_pages, this, copy);
    insertVisuPageTab(host, afterCurrentTab());
    m_pages->setCurrentWidget(host);
    rebuildNavigation();
    syncVisuPages(true);
    return host->visuPage();
}

void Studio_Main_Pages_Ui::toolButton_add_clicked()
{
    if (refusedInOperatingMode())
        return;
    QMenu menu(this);
    QMenu* visu = menu.addMenu(QIcon(QStringLiteral(":/icons/plus_white.png")), tr("Neue Visu Seite"));
    QAction* tablet = visu->addAction(QIcon(QStringLiteral(":/icons/page_horizontal.png")),
                                      tr("Skalierung Vollbild (Tablet 4:3)"));
    QAction* wide = visu->addAction(QIcon(QStringLiteral(":/icons/page_horizontal.png")),
                                    tr("Skalierung Vollbild (Tablet 16:9)"));
    QAction* phone = visu->addAction(QIcon(QStringLiteral(":/icons/page_vertical.png")),
                                     tr("Skalierung Höhe (Smartphone)"));
    menu.addSeparator();
    QAction* program = menu.addAction(QIcon(QStringLiteral(":/icons/programm_main.png")), tr("Neue Programm Seite"));

    QAction* chosen = Dialog_Seam::popup(&menu, QCursor::pos());
    if (chosen == tablet)
        toolButton_add_gui_clicked_hor(false);
    else if (chosen == wide)
        toolButton_add_gui_clicked_hor(true);
    else if (chosen == phone)
        toolButton_add_gui_clicked_ver();
    else if (chosen == program)
        toolButton_add_program_clicked();
}

// ---- Removing pages ----

void Studio_Main_Pages_Ui::releaseElementPanels()
{
    m_programProperties->clearBlock();
    if (m_programAddress)
        m_programAddress->clear();
    m_visuProperties->clear();
    if (m_visuAddress)
        m_visuAddress->clear();
    FB_Page_Pending_Connection::clear();
}

void Studio_Main_Pages_Ui::onTabCloseRequested(int index)
{
    if (index < 0 || index >= m_pages->count())
        return;
    if (refusedInOperatingMode())
        return;
    if (Dialog_Seam::question(this, Main_Window_Base::programTitle(), tr("Seite wirklich löschen?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    QWidget* host = m_pages->widget(index);
    Studio_Page_Base* page = pageAt(index);
    // Its blocks go with it, for good: a script's unsaved text is asked
    // about, and an answer that keeps it keeps the page.
    auto* programPage = dynamic_cast<FB_Page*>(page);
    if (programPage && !FB_Page::letGo(programPage->blocks, BlockRemoval::Final))
        return;
    const int type = page ? page->pageType() : -1;
    // The wires of its blocks to other pages go with the page; their other
    // ends are unbound rather than left linked to nothing.
    std::vector<std::string> wires;
    if (programPage) {
        std::vector<const DB_FB_Control*> controls;
        for (const DB_FB_Control& control : programPage->heldControls())
            controls.push_back(&control);
        for (const FB_Base* block : qAsConst(programPage->blocks))
            controls.push_back(&block->control());
        for (const DB_FB_Control* control : controls) {
            const std::vector<std::string> names = LoneConnections::wireNames(*control);
            wires.insert(wires.end(), names.begin(), names.end());
        }
    }
    setPagesModified(type, true);
    if (type == 0)
        m_programPageDeleted = true;
    releaseElementPanels();
    m_pages->removeTab(index);
    delete host;
    if (!wires.empty())
        LinkEdit::unbindLoneConnections(programPages(), wires, false);
    rebuildNavigation();
}

void Studio_Main_Pages_Ui::Remove_clicked()
{
    onTabCloseRequested(m_pages->currentIndex());
    rebuildNavigation();
}

// ---- Modified state ----

void Studio_Main_Pages_Ui::setPagesModified(int type, bool modified)
{
    if (modified)
        m_pageDeleted = true;
    for (Studio_Page_Base* page : heldPages()) {
        if (page->pageType() == type)
            page->setModified(modified);
    }
    updateModifiedMarker();
}

void Studio_Main_Pages_Ui::updateModifiedMarker()
{
    if (isAnyPageModified() && currentMainWindow())
        currentMainWindow()->setModified(true);
    showModifiedMarker();
}

void Studio_Main_Pages_Ui::showModifiedMarker()
{
    if (m_marker)
        m_marker->setText(isAnyPageModified() ? QStringLiteral("*") : QStringLiteral(" "));
}

QString Studio_Main_Pages_Ui::modifiedMarker() const
{
    return m_marker ? m_marker->text() : QString();
}

// ---- Elements ----

void Studio_Main_Pages_Ui::goToElement(const QString& id)
{
    const std::string wanted = id.toStdString();
    for (int tab = 0; tab < m_pages->count(); ++tab) {
        Studio_Page_Base* page = pageAt(tab);
        if (!page)
            continue;
        page->ensureBuilt();
        FB_Base* block = nullptr;
        Widget_Base* widget = nullptr;
        if (auto* program = qobject_cast<FB_Page*>(page)) {
            const auto found = std::find_if(program->blocks.cbegin(), program->blocks.cend(),
                                            [&](const FB_Base* each) { return each->control().id == wanted; });
            block = found != program->blocks.cend() ? *found : nullptr;
        } else if (auto* visu = qobject_cast<Widget_Page*>(page)) {
            const QList<Widget_Base*> widgets = visu->widgets();
            const auto found = std::find_if(widgets.cbegin(), widgets.cend(),
                                            [&](const Widget_Base* each) { return each->record.id == wanted; });
            widget = found != widgets.cend() ? *found : nullptr;
        }
        QWidget* element = block ? static_cast<QWidget*>(block) : widget;
        if (!element)
            continue;
        m_pages->setCurrentIndex(tab);
        page->onProcessClearSelection(nullptr);
        const int kind = block ? 0 : 1;
        if (block)
            block->setSelected(true);
        else
            widget->setSelected(true);
        if (Studio_Services* studio = studioServices())
            studio->showElementPanel(kind, 1);
        if (auto* host = dynamic_cast<Studio_Widget_Page_Sv*>(m_pages->widget(tab)))
            host->ensureVisible(element->x(), element->y() + element->height(), 50, 50);
        return;
    }
}

QList<Widget_Base*> Studio_Main_Pages_Ui::widgetsLinkedTo(const QString& id)
{
    QList<Widget_Base*> linked;
    const std::string wanted = id.toStdString();
    for (Widget_Page* page : visuPages()) {
        for (Widget_Base* widget : page->widgets()) {
            for (const DB_Widget::PARAMETER& parameter : widget->record.parameters) {
                if (parameter.value == wanted)
                    linked.append(widget);
            }
        }
    }
    return linked;
}

void Studio_Main_Pages_Ui::showLinkedElementsMenu(QString blockId)
{
    const QList<Widget_Base*> linked = widgetsLinkedTo(blockId);
    if (linked.isEmpty())
        return;
    QMenu menu(this);
    QMenu* goTo = menu.addMenu(tr("Gehe zu verknüpftem Element"));
    for (Widget_Base* widget : linked) {
        // A widget may sit in a container widget: its page is the nearest page above it.
        Studio_Page_Base* page = nullptr;
        for (QWidget* above = widget->parentWidget(); above && !page; above = above->parentWidget())
            page = qobject_cast<Studio_Page_Base*>(above);
        goTo->addAction(page ? page->shownCaption() : QString())->setData(QString::fromStdString(widget->record.id));
    }
    QAction* chosen = Dialog_Seam::popup(&menu, QCursor::pos());
    if (chosen && !chosen->data().toString().isEmpty())
        goToElement(chosen->data().toString());
}

// ---- The project ----

void Studio_Main_Pages_Ui::deletePagesOfType(int type)
{
    releaseElementPanels();
    for (int tab = m_pages->count() - 1; tab >= 0; --tab) {
        Studio_Page_Base* page = pageAt(tab);
        if (!page || page->pageType() != type)
            continue;
        QWidget* host = m_pages->widget(tab);
        m_pages->removeTab(tab);
        delete host;
    }
}

void Studio_Main_Pages_Ui::writeCurrentPage()
{
    DB_Project_File* project = currentProject();
    Studio_Page_Base* page = pageAt(m_pages->currentIndex());
    if (project && page)
        project->project().currentPage = page->pageId().toStdString();
}

// Only a load can change the current page; a store (every save) keeps the
// panels as the user left them ("Eigenschaften" stays in front).
void Studio_Main_Pages_Ui::finishStore()
{
    syncTabOrder(true);
    m_syncRunning = false;
}

void Studio_Main_Pages_Ui::loadProgramPages()
{
    deletePagesOfType(0);
    if (DB_Project_File* project = currentProject()) {
        for (const DB_FB_Page& stored : project->fbPages().pages.records()) {
            // The blocks are made when the page is first shown or walked.
            auto* host = new FB_Page_Background_SV(m_pages, this, stored);
            host->page->holdProjectRecord();
            addProgramPageTab(host);
        }
    }
    m_programPageDeleted = false;
    m_pageDeleted = false;
    updateAllPages();
    setPagesModified(0, false);
}

void Studio_Main_Pages_Ui::loadVisuPages()
{
    deletePagesOfType(1);
    if (DB_Project_File* project = currentProject()) {
        // By reference: a record without an id gets the page's new one, and
        // only such a record is handed out for writing, so the others keep
        // the prints of their stored rows.
        RecordList<DB_Widget_Page>& pages = project->widgetPages().pages;
        std::vector<DB_Widget_Page>& records = pages.unmarked();
        for (std::size_t i = 0; i < records.size(); ++i) {
            DB_Widget_Page& stored = records[i].id.empty() ? pages[i] : records[i];
            // The widgets are made, and nested, when the page is first
            // shown or walked.
            // Held before the tab exists: a first tab is shown at once.
            auto* host = new Widget_Page_Background_SV(m_pages, this, stored);
            host->page->holdProjectRecord();
            addVisuPageTab(host);
        }
    }
    m_pageDeleted = false;
    setPagesModified(1, false);
}

// Once the pages of the project are made: the tabs in the stored order, the
// navigation, and the page the project names in front. The area comes to
// the front once, after all tabs are there: a tab added to a bar on screen
// lays out the whole bar again.
void Studio_Main_Pages_Ui::finishLoad()
{
    syncTabOrder(false);
    rebuildNavigation();
    if (DB_Project_File* project = currentProject())
        selectPage(QString::fromStdString(project->project().currentPage));
    m_syncRunning = false;
    if (isVisible())
        onTabcurrentChanged(m_pages->currentIndex());
}

void Studio_Main_Pages_Ui::syncProgramPages(bool store)
{
    m_syncRunning = true;
    if (!store) {
        TabsOffScreen offScreen(m_pages);
        loadProgramPages();
        finishLoad();
        return;
    }
    if (DB_Project_File* project = currentProject()) {
        // A page puts its live blocks into its record; a page not built yet
        // keeps the blocks its record in the project holds (moved, not copied).
        std::vector<DB_FB_Page> before = std::move(project->fbPages().pages.unmarked());
        project->fbPages().clear();
        for (FB_Page* page : heldProgramPages()) {
            project->fbPages().pages.push_back(recordTakingElements(before, page->record(), &DB_FB_Page::controls));
            page->syncWithProject(true);
        }
        Main_Network_Client* link = networkClient();
        if (inOperatingMode() && link && link->isConnected() && (hasModifiedPages(0) || m_programPageDeleted)) {
            sendFbPages();
            setPagesModified(0, false);
            m_programPageDeleted = false;
        }
        writeCurrentPage();
    }
    finishStore();
}

void Studio_Main_Pages_Ui::syncVisuPages(bool store)
{
    m_syncRunning = true;
    if (!store) {
        TabsOffScreen offScreen(m_pages);
        loadVisuPages();
        finishLoad();
        return;
    }
    if (DB_Project_File* project = currentProject()) {
        // A page puts its live widgets into its record; the stored widgets
        // come along first for a page that holds no live widgets of its own.
        std::vector<DB_Widget_Page> before = std::move(project->widgetPages().pages.unmarked());
        project->widgetPages().clear();
        for (Studio_Page_Base* held : heldPages()) {
            auto* page = qobject_cast<Widget_Page*>(held);
            if (!page)
                continue;
            project->widgetPages().pages.push_back(
                recordTakingElements(before, page->pageRecord(), &DB_Widget_Page::widgets));
            page->syncWithProject(true);
        }
        writeCurrentPage();
    }
    finishStore();
}

void Studio_Main_Pages_Ui::syncAllPages(bool store)
{
    if (store) {
        syncProgramPages(true);
        syncVisuPages(true);
        // Every page is now in the project as the tabs hold it.
        m_pageDeleted = false;
    } else {
        m_syncRunning = true;
        TabsOffScreen offScreen(m_pages);
        loadProgramPages();
        loadVisuPages();
        finishLoad();
    }
    // A page keeps its flag after a store (it still differs from what the
    // controller runs), and every edit told the window when it was made: a
    // store only refreshes the marker, so saving an unchanged project does
    // not mark it changed and give it a new save time.
    if (store)
        showModifiedMarker();
    else
        updateModifiedMarker();
}

void Studio_Main_Pages_Ui::syncTabOrder(bool store)
{
    DB_Project_File* project = currentProject();
    if (!project)
        return;
    std::vector<std::string>& order = project->project().pageOrder;
    if (store) {
        order.clear();
        for (Studio_Page_Base* page : heldPages())
            order.push_back(page->pageId().toStdString());
        return;
    }
    // An entry naming no page keeps its position, yet a later one never
    // moves beyond the last tab, where the tab bar would not move it at all.
    const std::vector<std::string> entries = order;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int last = m_pages->count() - 1;
        movePage(QString::fromStdString(entries[i]), std::min(static_cast<int>(i), std::max(last, 0)));
    }
}

// ---- Passed on to every page ----

// Straight over the tabs: allPages() would build every page.
template <typename Call>
void Studio_Main_Pages_Ui::forEachPage(Call call)
{
    for (int i = 0; i < m_pages->count(); ++i) {
        if (Studio_Page_Base* page = pageAt(i))
            call(page);
    }
}

void Studio_Main_Pages_Ui::updateAllPages()
{
    if (!studioServices())
        return;
    forEachPage([](Studio_Page_Base* page) { page->updatePage(); });
    update();
}

void Studio_Main_Pages_Ui::markTickPagesStale()
{
    m_tickPagesStale = true;
}

void Studio_Main_Pages_Ui::markPageListsStale()
{
    m_tickPagesStale = true;
    m_messagePagesStale = true;
}

const QVector<QPointer<Studio_Page_Base>>& Studio_Main_Pages_Ui::tickPages()
{
    if (!m_tickPagesStale)
        return m_tickPages;
    m_tickPagesStale = false;
    m_tickPages.clear();
    forEachPage([this](Studio_Page_Base* page) {
        // A page not built has no elements to tick; it joins when it is built.
        if (!page->isBuilt()) {
            connect(page, &Studio_Page_Base::elementsBuilt, this, &Studio_Main_Pages_Ui::markTickPagesStale,
                    Qt::UniqueConnection);
            return;
        }
        // Program pages do nothing on a tick.
        if (!qobject_cast<FB_Page*>(page))
            m_tickPages.append(page);
    });
    return m_tickPages;
}

QVector<QPointer<Studio_Page_Base>> Studio_Main_Pages_Ui::messagePages()
{
    if (!m_messagePagesStale)
        return m_messagePages;
    m_messagePagesStale = false;
    // Made anew, not cleared: a dispatch running meanwhile keeps its copy.
    QVector<QPointer<Studio_Page_Base>> pages;
    pages.reserve(m_pages->count());
    forEachPage([&pages](Studio_Page_Base* page) { pages.append(page); });
    m_messagePages = pages;
    return m_messagePages;
}

void Studio_Main_Pages_Ui::onTimerTick(int period)
{
    if (period == 1000 && m_resubscribeCountdown > 0 && --m_resubscribeCountdown == 0)
        applyOperatingModeToPages();
}

void Studio_Main_Pages_Ui::setRuntimeReady(bool ready)
{
    forEachPage([ready](Studio_Page_Base* page) { page->setRuntimeReady(ready); });
}

void Studio_Main_Pages_Ui::zoomPlus()
{
    forEachPage([](Studio_Page_Base* page) { page->onZoomPlus(); });
}

void Studio_Main_Pages_Ui::zoomMinus()
{
    forEachPage([](Studio_Page_Base* page) { page->onZoomMinus(); });
}

void Studio_Main_Pages_Ui::editUndo()
{
    forEachPage([](Studio_Page_Base* page) { page->onEdit_Undo(); });
    if (Studio_Services* studio = studioServices())
        studio->setUndoEnabled(canUndo());
}

bool Studio_Main_Pages_Ui::canUndo()
{
    const auto* page = qobject_cast<FB_Page*>(pageAt(m_pages->currentIndex()));
    return page && page->isVisible() && !page->undo->isEmpty();
}

void Studio_Main_Pages_Ui::refuseDeleteInOperatingMode()
{
    auto* page = qobject_cast<FB_Page*>(pageAt(m_pages->currentIndex()));
    if (page && page->isVisible() && page->isFocusWidget() && !page->selectedBlocks().isEmpty())
        refusedInOperatingMode();
}

void Studio_Main_Pages_Ui::editSelectAll()
{
    forEachPage([](Studio_Page_Base* page) { page->onEdit_SelectAll(); });
}

void Studio_Main_Pages_Ui::forwardEdit(void (Studio_Page_Base::*edit)())
{
    forEachPage([edit](Studio_Page_Base* page) { (page->*edit)(); });
    // An edit that changed something has told the window itself. A page's
    // flag outlives a save (the controller still runs the old program), so
    // an edit that was refused, answered Abbrechen or only copied must not
    // mark the saved project changed from it.
    showModifiedMarker();
}

void Studio_Main_Pages_Ui::editDelete()
{
    forwardEdit(&Studio_Page_Base::onEdit_Delete);
}

void Studio_Main_Pages_Ui::editCopy()
{
    forwardEdit(&Studio_Page_Base::onEdit_Copy);
}

void Studio_Main_Pages_Ui::editCut()
{
    forwardEdit(&Studio_Page_Base::onEdit_Cut);
}

void Studio_Main_Pages_Ui::editPaste()
{
    forwardEdit(&Studio_Page_Base::onEdit_Paste);
}

bool Studio_Main_Pages_Ui::showContextHelp()
{
    if (isHidden())
        return false;
    Studio_Page_Base* page = currentPage();
    if (page && !page->showElementHelp())
        openContextHelp(page->pageType() == 1 ? QStringLiteral("visu/allgemein-editor.html")
                                              : QStringLiteral("program/allgemein-editor.html"));
    return true;
}

void Studio_Main_Pages_Ui::setPortLabelMode(int mode)
{
    m_portLabelMode = mode;
    forEachPage([](Studio_Page_Base* page) { page->updatePage(); });
    update();
}

void Studio_Main_Pages_Ui::applyOperatingModeToPages()
{
    const bool on = inOperatingMode();
    forEachPage([on](Studio_Page_Base* page) { page->setOperatingMode(on); });
}

void Studio_Main_Pages_Ui::setOperatingMode(bool on)
{
    if (on && isAnyPageModified())
        m_resubscribeCountdown = 3;
    if (hasModifiedPages(0) || m_programPageDeleted)
        syncProgramPages(true);
    if (hasModifiedPages(1))
        syncVisuPages(true);
    applyOperatingModeToPages();
}

// ---- Arranging ----

namespace {

// The double loop over the whole list: ascending by the key, equal keys in no
// particular order.
void sortByKey(QList<QWidget*>& elements, int (QWidget::*key)() const)
{
    for (int i = 0; i < elements.size(); ++i) {
        for (int j = 0; j < elements.size(); ++j) {
            if ((elements[i]->*key)() < (elements[j]->*key)())
                elements.swapItemsAt(i, j);
        }
    }
}

} // namespace

void Studio_Main_Pages_Ui::sortByY(QList<QWidget*>& elements)
{
    sortByKey(elements, &QWidget::y);
}

void Studio_Main_Pages_Ui::sortByX(QList<QWidget*>& elements)
{
    sortByKey(elements, &QWidget::x);
}

bool Studio_Main_Pages_Ui::takeSelection(QList<QWidget*>& selection, QWidget*& reference)
{
    Studio_Page_Base* page = currentPage();
    if (!page)
        return false;
    selection = page->selectedWidgets();
    if (selection.isEmpty())
        return false;
    reference = page->currentElement();
    if (!reference)
        reference = selection.first();
    return true;
}

void Studio_Main_Pages_Ui::storePositions()
{
    Studio_Page_Base* page = currentPage();
    if (!page)
        return;
    bool stored = false;
    if (FB_Page* program = currentProgramPage()) {
        for (FB_Base* block : program->selectedBlocks()) {
            block->moveTo(static_cast<float>(block->x()), static_cast<float>(block->y()));
            stored = true;
        }
    } else if (Widget_Page* visu = currentVisuPage()) {
        for (Widget_Base* widget : visu->selectedWidgetList()) {
            widget->moveTo(static_cast<float>(widget->x()), static_cast<float>(widget->y()));
            stored = true;
        }
    }
    page->updatePage();
    // Moved elements are a change like any other: saved at close, autosaved.
    if (stored)
        page->setModified(true);
}

void Studio_Main_Pages_Ui::alignTo(const std::function<QPoint(const QWidget*, const QWidget*)>& place)
{
    QList<QWidget*> selection;
    QWidget* reference = nullptr;
    if (!takeSelection(selection, reference))
        return;
    for (QWidget* element : qAsConst(selection)) {
        if (element != reference)
            element->move(place(element, reference));
    }
    storePositions();
}

void Studio_Main_Pages_Ui::alignLeft()
{
    alignTo([](const QWidget* element, const QWidget* reference) { return QPoint(reference->x(), element->y()); });
}

void Studio_Main_Pages_Ui::alignTop()
{
    alignTo([](const QWidget* element, const QWidget* reference) { return QPoint(element->x(), reference->y()); });
}

void Studio_Main_Pages_Ui::alignRight()
{
    alignTo([](const QWidget* element, const QWidget* reference) {
        return QPoint(reference->x() + reference->width() - element->width(), element->y());
    });
}

void Studio_Main_Pages_Ui::alignBottom()
{
    alignTo([](const QWidget* element, const QWidget* reference) {
        return QPoint(element->x(), reference->y() + reference->height() - element->height());
    });
}

void Studio_Main_Pages_Ui::distribute(bool vertical)
{
    Studio_Page_Base* page = currentPage();
    if (!page)
        return;
    QList<QWidget*> selection = page->selectedWidgets();
    if (selection.size() <= 2)
        return;
    if (vertical)
        sortByY(selection);
    else
        sortByX(selection);
    const auto along = [vertical](const QWidget* element) { return vertical ? element->y() : element->x(); };
    const float distance = static_cast<float>(along(selection.last()) - along(selection.first()));
    if (distance <= 0)
        return;
    const float step = distance / static_cast<float>(selection.size() - 1);
    float at = static_cast<float>(along(selection.first()));
    const int across = vertical ? selection.first()->x() : selection.first()->y();
    for (QWidget* element : qAsConst(selection)) {
        const int to = static_cast<int>(at); // toward zero
        element->move(vertical ? QPoint(across, to) : QPoint(to, across));
        at += step;
    }
    storePositions();
}

void Studio_Main_Pages_Ui::distributeVertically()
{
    distribute(true);
}

void Studio_Main_Pages_Ui::distributeHorizontally()
{
    distribute(false);
}

void Studio_Main_Pages_Ui::center(void (FB_Page::*program)(), void (Widget_Page::*visu)())
{
    if (FB_Page* programPage = currentProgramPage())
        (programPage->*program)();
    else if (Widget_Page* visuPage = currentVisuPage())
        (visuPage->*visu)();
    else
        return;
    storePositions();
}

void Studio_Main_Pages_Ui::centerHorizontally()
{
    center(&FB_Page::onArrangeCenterH, &Widget_Page::onArrangeCenterH);
}

void Studio_Main_Pages_Ui::centerVertically()
{
    center(&FB_Page::onArrangeCenterV, &Widget_Page::onArrangeCenterV);
}

void Studio_Main_Pages_Ui::arrangeSizes(void (Widget_Page::*arrange)())
{
    if (Widget_Page* visu = currentVisuPage()) {
        (visu->*arrange)();
        visu->updatePage();
    }
}

void Studio_Main_Pages_Ui::arrangeSameSize()
{
    arrangeSizes(&Widget_Page::onArrangeSize);
}

void Studio_Main_Pages_Ui::arrangeSameWidth()
{
    arrangeSizes(&Widget_Page::onArrangeWidth);
}

void Studio_Main_Pages_Ui::arrangeSameHeight()
{
    arrangeSizes(&Widget_Page::onArrangeHeight);
}
