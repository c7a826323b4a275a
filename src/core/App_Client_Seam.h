#pragma once

// What the visualization asks of the operating client's window: fitting a
// page to the window and whether the window has built its pages. The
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
    // False while the window creates, loads and attaches its pages.
    virtual bool pagesReady() const = 0;
};

// The process-wide operating client; null in the studio.
App_Client_Seam* appClient();
void setAppClient(App_Client_Seam* client);
