// A main window shaped like the operating client's: the main-window base with
// visualization pages and no studio window. It builds the window, a page with
// a widget, refreshes the pages as a change of the project's images does and
// quits; it exits with 1 when any of that misbehaves.

#include "BlockWidgetClasses.h"
#include "DB_Widget.h"
#include "DB_Widget_Page.h"
#include "Main_Window_Base.h"
#include "VisuWidgetClasses.h"
#include "Widget_Base.h"
#include "Widget_Page.h"
#include "Widget_Page_Background_SV.h"

#include <QApplication>
#include <QList>

#include <cstdio>

namespace {

// The smallest widget class: the base's behaviour and a help page.
class ValueWidget : public Widget_Base
{
public:
    ValueWidget(Widget_Page* page, const DB_Widget& stored)
        : Widget_Base(page, stored)
    {
    }
    QString helpFile() override { return QStringLiteral("anzeige_variable.html"); }
};

class ClientShapedWindow : public Main_Window_Base
{
public:
    ClientShapedWindow()
    {
        DB_Widget_Page record;
        record.id = "start";
        record.caption = "Start";
        auto* host = new Widget_Page_Background_SV(this, nullptr, record);
        m_page = host->visuPage();
        DB_Widget stored;
        stored.id = "value";
        stored.typeId = 1;
        widget = new ValueWidget(m_page, stored);
        setCentralWidget(host);
    }

    QList<Widget_Page*> pages() override { return {m_page}; }
    Widget_Page* currentPage() override { return m_page; }
    void onPageAreaResized(int, int) override { ++fits; }

    int fits = 0;                  //!< calls of onPageAreaResized
    Widget_Base* widget = nullptr; //!< the page's one widget

private:
    Widget_Page* m_page = nullptr; //!< the one page, a child
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // As the operating client does before it builds any page: a widget type
    // without a class would load as a static text and lose its record.
    registerVisuWidgetClasses();
    registerBlockWidgetClasses();
    ClientShapedWindow window;
    if (currentMainWindow() != &window) {
        std::fputs("the window is not the current main window\n", stderr);
        return 1;
    }
    window.clearProjectPixmaps();
    if (window.fits != 1) {
        std::fputs("refreshing the pages did not fit them once\n", stderr);
        return 1;
    }
    // The widget applied its parameters: its font at the page's own scale,
    // and no designer tool tip outside the studio.
    if (window.widget->font.pixelSize() != 15 || !window.widget->toolTip().isEmpty()) {
        std::fputs("refreshing the pages did not re-apply the widget\n", stderr);
        return 1;
    }
    return 0;
}
