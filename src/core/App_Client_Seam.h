#pragma once

// What the visualization asks of the operating client's window: fitting a
// page to the window, whether the window has built its pages, and the
// operations of its system menu (tool bar, connection choice, settings,
// ending the client). The
// operating client's window implements it and registers itself; the
// pointer is null in the studio, so "in the operating client" means
// appClient() is set. The visualization never names the client's window.

class Widget_Page;

class App_Client_Seam
{
public:
    virtual ~App_Client_Seam();

    // Sets the page's fixed size from the window's page display area, the
    // page's zoom and its scaling mode.
    virtual void fitPage(Widget_Page* page, int width, int height) = 0;
    // The window's pages-built flag: false while it creates, loads and
    // attaches its pages.
    virtual bool pagesBuilt() const = 0;

    // Shows the window's main tool bar when it is hidden, hides it when shown.
    virtual void onMainToolbarToggle() = 0;
    // Shows the connection choice (made once).
    virtual void onShowSelectConnection() = 0;
    // Shows the client's settings (made once).
    virtual void onShowMainSettings() = 0;
    // Closes the window, which ends the operating client.
    virtual void closeWindow() = 0;
};

// The process-wide operating client; null in the studio.
App_Client_Seam* appClient();
void setAppClient(App_Client_Seam* client);
