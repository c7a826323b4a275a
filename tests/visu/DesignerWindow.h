#pragma once

// The designer without the studio window: a bare main window holding the
// page area, the element panels beside it above the variable window, and the
// project's image chooser. It answers the areas as their studio services
// (recording every request as StudioServicesFake does) and does for the
// designer what the studio window does: the panels show the widget or page
// the pages ask for, the element panel follows the kind of page, the ticks,
// messages and telegrams reach the pages, and page jumps select the page.
// The base timer is silent: the test gives every tick (passTick). It holds
// the short link dialogue the pages rely on: the login, the
// synchronisation request on the controller's project header (the tests
// match the projects first, so there is nothing to compare), the pages
// ready once the synchronisation has ended, and the loss of the link.
// Workplaces and the side panel tabs do not exist: those requests are only
// recorded.

#include "Address_Main_Window.h"
#include "Main_Network_Client.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "StudioServicesFake.h"
#include "Studio_Main_Pages_Ui.h"
#include "Studio_Page_Base.h"
#include "Widget_Dev_Properties_Widget.h"
#include "Widget_Dev_Select_Images_Dlg.h"
#include "Widget_Page.h"
#include "Widget_Page_Background_SV.h"
#include "Widget_Studio_New_Control.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimerEvent>

class DesignerWindow : public Main_Window_Base, public StudioServicesFake
{
public:
    DesignerWindow()
    {
        // The page area puts its address panels into the element panel
        // stack, so the stack comes first, as in the studio.
        m_elementPanels = new QStackedWidget(this);
        StudioServicesFake::variables = new Address_Main_Window(this);
        StudioServicesFake::pages = new Studio_Main_Pages_Ui(this, m_elementPanels);
        StudioServicesFake::images = new Widget_Dev_Select_Images_Dlg(this);
        QObject::connect(notifier(), &StudioNotifier::pageModifiedChanged, area(),
                         &Studio_Main_Pages_Ui::updateModifiedMarker);

        auto* side = new QSplitter(Qt::Vertical);
        side->addWidget(m_elementPanels);
        side->addWidget(variableWindow());
        side->setStretchFactor(0, 1);
        side->setStretchFactor(1, 3);
        auto* main = new QSplitter(Qt::Horizontal);
        main->addWidget(area());
        main->addWidget(side);
        main->setStretchFactor(0, 3);
        main->setStretchFactor(1, 2);
        setCentralWidget(main);
        // The studio's first-start size: the editors and the side panels side by side.
        const QSize wanted(1280, 800);
        const QScreen* screen = QGuiApplication::primaryScreen();
        resize(screen ? wanted.boundedTo(screen->availableGeometry().size()) : wanted);
    }
    ~DesignerWindow() override
    {
        // The panels go after this body; none of them may reach the window then.
        if (studioServices() == this)
            setStudioServices(nullptr);
    }

    Studio_Main_Pages_Ui* area() const { return StudioServicesFake::pages; }
    QStackedWidget* elementPanelStack() const { return m_elementPanels; }
    // The end of the synchronisation after the login made the pages ready.
    bool synchronised() const { return m_synchronised; }

    // The project just opened: the images, the variables and the pages are
    // built from it.
    void showProject()
    {
        imagesDialog()->reloadImages();
        variableWindow()->fillTree(false);
        area()->syncAllPages(false);
        setModified(false);
    }

    // ---- The main window ----

    void onTimer(int interval) override { area()->onTimerTick(interval); }
    PageList messagePages() override { return area()->messagePages(); }
    PageList tickPages() override { return area()->tickPages(); }
    void onNetworkConnect(bool connected, DB_Connections::ITEM entry) override
    {
        if (connected) {
            networkClient()->sendString(Network_Command::Login_Studio, DB_Connections::itemToText(entry).c_str());
        } else {
            passLinkLost();
            m_synchronised = false;
            area()->setRuntimeReady(false);
        }
        operatingMode = false;
    }
    void onNetworkMessage(Network_Message* header, unsigned char* /*payload*/) override
    {
        switch (header->command) {
        case Network_Command::Login_Accepted:
            loggedIn = true;
            break;
        case Network_Command::Project_Header:
            networkClient()->sendCommand(Network_Command::Sync_Request);
            break;
        case Network_Command::Sync_Done:
            m_synchronised = true;
            area()->setRuntimeReady(true);
            break;
        case Network_Command::Link_Lost:
            loggedIn = false;
            break;
        default:
            break;
        }
    }
    void onNetworkTelegram(DB_Address_Network_Telegram telegram) override { variableWindow()->updateValue(telegram); }
    QList<Widget_Page*> pages() override
    {
        QList<Widget_Page*> list;
        for (Studio_Page_Base* page : area()->heldPages()) {
            if (auto* visu = qobject_cast<Widget_Page*>(page))
                list.append(visu);
        }
        return list;
    }
    Widget_Page* currentPage() override
    {
        for (Widget_Page* page : pages()) {
            if (page->isVisible())
                return page;
        }
        return nullptr;
    }
    void gotoPage(QString from, QString to) override
    {
        const QString back = QString::fromLatin1(backPageId);
        if (!from.isEmpty() && to != back)
            m_rememberedPageId = from;
        area()->selectPage(to != back ? to : m_rememberedPageId);
    }

    // ---- The studio services the designer's panels follow ----

    void showElementPanel(int side, int tab) override
    {
        StudioServicesFake::showElementPanel(side, tab);
        area()->panelStack()->setCurrentIndex(side);
        QTabWidget* tabs = area()->panelTabs(side);
        if (tabs && tab >= 0)
            tabs->setCurrentIndex(tab);
    }
    void showPageEditors(int pageType) override
    {
        StudioServicesFake::showPageEditors(pageType);
        m_elementPanels->setCurrentIndex(pageType == 1 ? 1 : 0);
    }
    void onControlPlayTriggered(bool on) override
    {
        StudioServicesFake::onControlPlayTriggered(on);
        if (operatingMode == on)
            return;
        operatingMode = on;
        area()->setOperatingMode(on);
    }
    bool isWidgetPaletteTree(const QObject* source) const override
    {
        return area()->visuPalette()->isPaletteTree(source);
    }
    int widgetPaletteCurrentType() const override { return area()->visuPalette()->currentType(); }
    Widget_Dev_Properties_Widget* widgetProperties() const override { return area()->visuProperties(); }
    void updateVisuPageTab(QWidget* host, QString pageId) override
    {
        StudioServicesFake::updateVisuPageTab(host, pageId);
        area()->updateTabText(pageId);
        area()->updateVisuTabIcon(dynamic_cast<Widget_Page_Background_SV*>(host));
    }
    void showWidgetProperties(Widget_Base* widget) override
    {
        StudioServicesFake::showWidgetProperties(widget);
        // The properties panel passes the widget on to the link panel.
        if (widget)
            widgetProperties()->showWidget(widget, false);
    }
    void clearWidgetProperties() override
    {
        StudioServicesFake::clearWidgetProperties();
        widgetProperties()->clearWidget();
    }
    void showPageProperties(Widget_Page* page) override
    {
        StudioServicesFake::showPageProperties(page);
        if (page)
            widgetProperties()->showPage();
    }
    Widget_Page* currentVisuPage() const override { return area()->currentVisuPage(); }

protected:
    // The base timer gives no ticks: the tests give every one, so counts of
    // ticks are exact.
    void timerEvent(QTimerEvent*) override {}

private:
    QStackedWidget* m_elementPanels = nullptr; //!< block side 0, widget side 1; a child of the window
    QString m_rememberedPageId;                //!< the page of the last jump, for the back id
    bool m_synchronised = false;               //!< the last login's synchronisation has ended
};
