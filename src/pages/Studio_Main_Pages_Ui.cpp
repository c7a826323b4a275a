// Placeholder of the page area until the page editor is built.
#include "Studio_Main_Pages_Ui.h"

#include "DB_FB_Page.h"
#include "DB_Widget_Page.h"
#include "Dialog_Seam.h"
#include "FB_Page.h"
#include "FB_Page_Background_SV.h"
#include "FB_Studio_New_Control.h"
#include "FB_Studio_Properties.h"
#include "FB_Studio_Properties_Address.h"
#include "Main_Window_Base.h"
#include "StandInCalls.h"
#include "Studio_Services.h"
#include "Studio_Widget_Page_Sv.h"
#include "Widget_Page.h"
#include "Widget_Page_Background_SV.h"
#include "Widget_Studio_Properties_Widget_Address.h"

#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QUuid>
#include <QVBoxLayout>

Studio_Main_Pages_Ui::Studio_Main_Pages_Ui(QWidget* parent, QStackedWidget* elementPanels)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pages = new QTabWidget(this);
    layout->addWidget(m_pages);

    m_panelStack = new QStackedWidget(this);
    m_programTabs = new QTabWidget(m_panelStack);
    m_palette = new FB_Studio_New_Control(m_programTabs);
    m_programTabs->addTab(m_palette, tr("Funktionsbausteine"));
    m_programProperties = new FB_Studio_Properties(m_programTabs);
    m_programTabs->addTab(m_programProperties, tr("Eigenschaften"));
    m_visuTabs = new QTabWidget(m_panelStack);
    m_visuTabs->addTab(new QWidget(m_visuTabs), tr("Bedienelemente"));
    m_visuTabs->addTab(new QWidget(m_visuTabs), tr("Eigenschaften"));
    m_panelStack->addWidget(m_programTabs);
    m_panelStack->addWidget(m_visuTabs);

    m_programAddress = new FB_Studio_Properties_Address(elementPanels);
    m_visuAddress = new Widget_Studio_Properties_Widget_Address(elementPanels);
    if (elementPanels) {
        elementPanels->insertWidget(0, m_programAddress);
        elementPanels->insertWidget(1, m_visuAddress);
    } else {
        m_programAddress->setParent(this);
        m_visuAddress->setParent(this);
        m_programAddress->hide();
        m_visuAddress->hide();
    }
}

void Studio_Main_Pages_Ui::record(const QString& call)
{
    recordStandInCall("Studio_Main_Pages_Ui::" + call);
}

QTabWidget* Studio_Main_Pages_Ui::panelTabs(int side) const
{
    return side == 0 ? m_programTabs : side == 1 ? m_visuTabs : nullptr;
}

QList<Studio_Page_Base*> Studio_Main_Pages_Ui::allPages()
{
    QList<Studio_Page_Base*> list;
    for (int i = 0; i < m_pages->count(); ++i) {
        auto* host = dynamic_cast<Studio_Widget_Page_Sv*>(m_pages->widget(i));
        if (host && host->page)
            list.append(host->page);
    }
    return list;
}

QList<Widget_Page*> Studio_Main_Pages_Ui::visuPages()
{
    QList<Widget_Page*> list;
    for (Studio_Page_Base* page : allPages()) {
        if (page->pageType() == 1)
            list.append(static_cast<Widget_Page*>(page));
    }
    return list;
}

QList<FB_Page*> Studio_Main_Pages_Ui::programPages()
{
    QList<FB_Page*> list;
    for (Studio_Page_Base* page : allPages()) {
        if (page->pageType() == 0)
            list.append(static_cast<FB_Page*>(page));
    }
    return list;
}

void Studio_Main_Pages_Ui::showLinkedElementsMenu(QString blockId)
{
    record(QStringLiteral("showLinkedElementsMenu(%1)").arg(blockId));
}

int Studio_Main_Pages_Ui::pageIndex(QString pageId)
{
    const QList<Studio_Page_Base*> list = allPages();
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i)->pageId() == pageId)
            return i;
    }
    return -1;
}

void Studio_Main_Pages_Ui::movePage(QString pageId, int index)
{
    const int from = pageIndex(pageId);
    if (from < 0 || index < 0 || index > m_pages->count())
        return;
    if (index < m_pages->count())
        m_pages->tabBar()->moveTab(from, index);
}

void Studio_Main_Pages_Ui::updateAllPages()
{
    record("updateAllPages()");
    for (Studio_Page_Base* page : allPages())
        page->updatePage();
    update();
}

void Studio_Main_Pages_Ui::selectPage(QString id)
{
    record(QStringLiteral("selectPage(%1)").arg(id));
    Studio_Services* studio = studioServices();
    if (studio)
        studio->setWorkplace(Studio_Services::Pages_Workplace);
    const int index = pageIndex(id);
    if (index < 0)
        return;
    m_pages->setCurrentIndex(index);
    if (studio)
        studio->showElementPanel(allPages().at(index)->pageType(), 0);
}

void Studio_Main_Pages_Ui::syncAllPages(bool store)
{
    record(QStringLiteral("syncAllPages(%1)").arg(store ? "true" : "false"));
    m_pageDeleted = false;
    syncProgramPages(store);
    syncVisuPages(store);
}

void Studio_Main_Pages_Ui::syncProgramPages(bool store)
{
    record(QStringLiteral("syncProgramPages(%1)").arg(store ? "true" : "false"));
}

void Studio_Main_Pages_Ui::syncVisuPages(bool store)
{
    record(QStringLiteral("syncVisuPages(%1)").arg(store ? "true" : "false"));
}

void Studio_Main_Pages_Ui::insertHost(Studio_Widget_Page_Sv* host, bool afterCurrent)
{
    const int at = afterCurrent && m_pages->count() > 0 ? m_pages->currentIndex() + 1 : m_pages->count();
    m_pages->insertTab(at, host, host->page->caption());
    host->page->setModified(true);
    m_pages->setCurrentIndex(at);
}

void Studio_Main_Pages_Ui::updateModifiedMarker()
{
    bool modified = m_pageDeleted;
    for (Studio_Page_Base* page : allPages())
        modified = modified || page->isModified();
    if (modified && currentMainWindow())
        currentMainWindow()->setModified(true);
    m_modifiedMarker = modified ? QStringLiteral("*") : QStringLiteral(" ");
}

void Studio_Main_Pages_Ui::addProgramPageWithCaption(const QString& caption, bool afterCurrent)
{
    DB_FB_Page page;
    page.id = QUuid::createUuid().toString().toStdString();
    page.caption = caption.toStdString();
    insertHost(new FB_Page_Background_SV(m_pages, this, page), afterCurrent);
}

void Studio_Main_Pages_Ui::addProgramPage(QString caption)
{
    record(QStringLiteral("addProgramPage(%1)").arg(caption));
    addProgramPageWithCaption(caption, true);
}

void Studio_Main_Pages_Ui::addVisuPageWithMode(const QString& caption, int width, int height, int scalingMode)
{
    DB_Widget_Page page;
    page.id = QUuid::createUuid().toString().toStdString();
    page.caption = caption.toStdString();
    page.scalingMode = scalingMode;
    page.width = static_cast<float>(width);
    page.height = static_cast<float>(height);
    insertHost(new Widget_Page_Background_SV(m_pages, this, page), false);
}

void Studio_Main_Pages_Ui::addVisuPage(QString caption, int width, int height)
{
    record(QStringLiteral("addVisuPage(%1,%2,%3)").arg(caption).arg(width).arg(height));
    addVisuPageWithMode(caption, width, height, 0);
}

void Studio_Main_Pages_Ui::onTimerTick(int period)
{
    for (Studio_Page_Base* page : allPages())
        page->onTimerTick(period);
}

void Studio_Main_Pages_Ui::forwardTelegram(DB_Address_Network_Telegram telegram)
{
    for (Studio_Page_Base* page : allPages())
        page->onTelegram(telegram);
}

void Studio_Main_Pages_Ui::forwardNetworkMessage(Network_Message* message, unsigned char* payload)
{
    for (Studio_Page_Base* page : allPages())
        page->onNetworkMessage(message, payload);
}

void Studio_Main_Pages_Ui::setRuntimeReady(bool ready)
{
    for (Studio_Page_Base* page : allPages())
        page->setRuntimeReady(ready);
}

void Studio_Main_Pages_Ui::alignLeft() { record("alignLeft()"); }
void Studio_Main_Pages_Ui::alignTop() { record("alignTop()"); }
void Studio_Main_Pages_Ui::alignRight() { record("alignRight()"); }
void Studio_Main_Pages_Ui::alignBottom() { record("alignBottom()"); }
void Studio_Main_Pages_Ui::distributeHorizontally() { record("distributeHorizontally()"); }
void Studio_Main_Pages_Ui::distributeVertically() { record("distributeVertically()"); }
void Studio_Main_Pages_Ui::centerHorizontally() { record("centerHorizontally()"); }
void Studio_Main_Pages_Ui::centerVertically() { record("centerVertically()"); }
void Studio_Main_Pages_Ui::arrangeSameSize() { record("arrangeSameSize()"); }
void Studio_Main_Pages_Ui::arrangeSameWidth() { record("arrangeSameWidth()"); }
void Studio_Main_Pages_Ui::arrangeSameHeight() { record("arrangeSameHeight()"); }

void Studio_Main_Pages_Ui::zoomPlus()
{
    for (Studio_Page_Base* page : allPages())
        page->onZoomPlus();
}

void Studio_Main_Pages_Ui::zoomMinus()
{
    for (Studio_Page_Base* page : allPages())
        page->onZoomMinus();
}

void Studio_Main_Pages_Ui::editUndo()
{
    for (Studio_Page_Base* page : allPages())
        page->onEdit_Undo();
}

void Studio_Main_Pages_Ui::editSelectAll()
{
    for (Studio_Page_Base* page : allPages())
        page->onEdit_SelectAll();
}

void Studio_Main_Pages_Ui::editDelete()
{
    for (Studio_Page_Base* page : allPages())
        page->onEdit_Delete();
}

void Studio_Main_Pages_Ui::editCopy()
{
    for (Studio_Page_Base* page : allPages())
        page->onEdit_Copy();
}

void Studio_Main_Pages_Ui::editCut()
{
    for (Studio_Page_Base* page : allPages())
        page->onEdit_Cut();
}

void Studio_Main_Pages_Ui::editPaste()
{
    for (Studio_Page_Base* page : allPages())
        page->onEdit_Paste();
}

bool Studio_Main_Pages_Ui::showContextHelp()
{
    if (isHidden())
        return false;
    auto* host = dynamic_cast<Studio_Widget_Page_Sv*>(m_pages->currentWidget());
    Studio_Page_Base* page = host ? host->page : nullptr;
    if (page && !page->showElementHelp())
        openContextHelp(page->pageType() == 0 ? QStringLiteral("program/allgemein-editor.html")
                                              : QStringLiteral("visu/allgemein-editor.html"));
    return true;
}

void Studio_Main_Pages_Ui::setPortLabelMode(int mode)
{
    m_portLabelMode = mode;
    for (Studio_Page_Base* page : allPages())
        page->updatePage();
}

void Studio_Main_Pages_Ui::setOperatingMode(bool on)
{
    record(QStringLiteral("setOperatingMode(%1)").arg(on ? "true" : "false"));
    const bool flag = currentMainWindow() ? currentMainWindow()->operatingMode : on;
    for (Studio_Page_Base* page : allPages())
        page->setOperatingMode(flag);
}

void Studio_Main_Pages_Ui::Remove_clicked()
{
    if (m_pages->count() == 0)
        return;
    if (currentMainWindow() && currentMainWindow()->operatingMode) {
        Dialog_Seam::information(this, Main_Window_Base::programTitle(),
                                 tr("Nicht möglich wenn Modus Bedienung aktiv!"), QMessageBox::Ok);
    } else if (Dialog_Seam::question(this, Main_Window_Base::programTitle(), tr("Seite wirklich löschen?"),
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
        QWidget* host = m_pages->currentWidget();
        m_pages->removeTab(m_pages->currentIndex());
        delete host;
        m_pageDeleted = true;
        updateModifiedMarker();
    }
    record("Remove_clicked()");
}

bool Studio_Main_Pages_Ui::askCaption(QString& caption)
{
    bool ok = false;
    caption = Dialog_Seam::getText(this, tr("Seitenüberschrift"), tr("Name"), QLineEdit::Normal, QString(), &ok);
    return ok;
}

void Studio_Main_Pages_Ui::toolButton_add_gui_clicked_hor(bool wide)
{
    QString caption;
    if (askCaption(caption))
        addVisuPageWithMode(caption, wide ? 1366 : 1024, 768, 0);
}

void Studio_Main_Pages_Ui::toolButton_add_gui_clicked_ver()
{
    QString caption;
    if (askCaption(caption))
        addVisuPageWithMode(caption, 420, 800, 1);
}

void Studio_Main_Pages_Ui::toolButton_add_program_clicked()
{
    QString caption;
    if (askCaption(caption) && !caption.isEmpty())
        addProgramPageWithCaption(caption, false);
}
