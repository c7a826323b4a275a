// Placeholder of the operating client's window; see the header.
#include "Main_Window_App.h"

#include "DB_Project_File.h"
#include "DB_Widget_Page.h"
#include "Widget_Page.h"
#include "Widget_Page_Background_SV.h"

#include <QStackedWidget>

#include <algorithm>

Main_Window_App::Main_Window_App(QWidget* parent)
    : Main_Window_Base(parent)
    , m_stack(new QStackedWidget(this))
{
    setCentralWidget(m_stack);
    setAppClient(this);
}

Main_Window_App::~Main_Window_App()
{
    if (appClient() == this)
        setAppClient(nullptr);
    // The pages go while the project they show still exists.
    pagesReady = false;
    for (Widget_Page_Background_SV* host : m_hosts)
        delete host;
    m_hosts.clear();
}

QList<Widget_Page*> Main_Window_App::pages()
{
    QList<Widget_Page*> list;
    for (Widget_Page_Background_SV* host : qAsConst(m_hosts))
        list.append(host->visuPage());
    return list;
}

Widget_Page* Main_Window_App::currentPage()
{
    auto* host = static_cast<Widget_Page_Background_SV*>(m_stack->currentWidget());
    return host ? host->visuPage() : nullptr;
}

void Main_Window_App::onPageAreaResized(int width, int height)
{
    Main_Window_Base::onPageAreaResized(width, height);
    if (!pagesReady)
        return;
    for (Widget_Page* page : pages())
        fitPage(page, width, height);
}

void Main_Window_App::fitPage(Widget_Page* page, int, int)
{
    if (!page)
        return;
    const DB_Widget_Page& record = page->pageRecord();
    const double z = record.zoom;
    const double areaWidth = m_stack->width() * z;
    const double areaHeight = m_stack->height() * z;
    const double pageWidth = record.width;
    const double pageHeight = record.height;
    if (pageWidth <= 0 || pageHeight <= 0)
        return;
    double w = areaWidth;
    double h = 1.5 * std::max(pageHeight, areaHeight + 10);
    if (record.scalingMode == 0) {
        const double s = std::min(areaWidth / pageWidth, areaHeight / pageHeight);
        w = pageWidth * s;
        h = pageHeight * s;
    }
    page->setFixedSize(static_cast<int>(w), static_cast<int>(h));
}

void Main_Window_App::loadPages()
{
    pagesReady = false;
    for (Widget_Page_Background_SV* host : m_hosts)
        delete host;
    m_hosts.clear();
    DB_Project_File* project = currentProject();
    if (project) {
        for (DB_Widget_Page& record : project->widgetPages().pages) {
            auto* host = new Widget_Page_Background_SV(m_stack, nullptr, record);
            m_stack->addWidget(host);
            m_hosts.append(host);
            host->visuPage()->syncWithProject(false);
            host->visuPage()->setModified(false);
        }
        for (Widget_Page_Background_SV* host : qAsConst(m_hosts))
            host->visuPage()->attachContainers();
    }
    pagesReady = true;
    onPageAreaResized(width(), height());
    showPageIndex(0);
}

void Main_Window_App::showPageIndex(int index)
{
    if (index >= 0 && index < m_hosts.size())
        m_stack->setCurrentWidget(m_hosts.at(index));
}

void Main_Window_App::onMainToolbarToggle()
{
    systemMenuCalls.append(QStringLiteral("Main_Window_App::onMainToolbarToggle()"));
}

void Main_Window_App::onShowSelectConnection()
{
    systemMenuCalls.append(QStringLiteral("Main_Window_App::onShowSelectConnection()"));
}

void Main_Window_App::onShowMainSettings()
{
    systemMenuCalls.append(QStringLiteral("Main_Window_App::onShowMainSettings()"));
}

void Main_Window_App::closeWindow()
{
    systemMenuCalls.append(QStringLiteral("Main_Window_App::closeWindow()"));
    close();
}
