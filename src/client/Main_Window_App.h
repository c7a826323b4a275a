#pragma once

// Placeholder of the operating client's main window, until the client's own
// window is built: the main-window base with a stack of visualization pages
// and no studio window. It already is what the visualization asks of the
// client (App_Client_Seam): it fits a page to its page area and tells whether
// its pages are built. It becomes the process's operating client while it lives.
// Of the system menu's operations it notes the calls (systemMenuCalls) and
// closes itself on closeWindow().

#include "App_Client_Seam.h"
#include "Main_Window_Base.h"

#include <QList>
#include <QStringList>

class QStackedWidget;
class Widget_Page;
class Widget_Page_Background_SV;

class Main_Window_App : public Main_Window_Base, public App_Client_Seam
{
    Q_OBJECT
public:
    explicit Main_Window_App(QWidget* parent = nullptr);
    ~Main_Window_App() override;

    QList<Widget_Page*> pages() override;
    Widget_Page* currentPage() override;
    // Fits every page once the pages are built.
    void onPageAreaResized(int width, int height) override;

    // After the base's operations: the page's fixed size from the page
    // area's size and the page's zoom: scaling mode 0 the page scaled to fit
    // both ways; mode 1 the area's width by half as much again as the larger
    // of the page's and the area's height. The arguments are not used.
    void fitPage(Widget_Page* page, int width, int height) override;

    bool pagesBuilt() const override { return pagesReady; }

    void onMainToolbarToggle() override;
    void onShowSelectConnection() override;
    void onShowMainSettings() override;
    void closeWindow() override;

    // Builds a page of every visualization page of the project, in project
    // order, with their widgets nested, then fits them; the first is shown.
    void loadPages();
    // Shows the page at that stack index; nothing when there is none.
    void showPageIndex(int index);

    bool pagesReady = false; //!< the page stack is built and its pages attached
    QStringList systemMenuCalls; //!< "Main_Window_App::<operation>()" per system menu call, in order

private:
    QStackedWidget* m_stack = nullptr;              //!< the page area, a child
    QList<Widget_Page_Background_SV*> m_hosts;      //!< one per page, in the stack
};
