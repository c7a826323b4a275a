/*
 * Creates a visualization page, installs it in the scroll area and passes on presses that clear
 * its selection. A null area leads to the plain look without bars or frame.
 */
#include "Widget_Page_Background_SV.h"

#include "Widget_Page.h"

#include <QMouseEvent>

Widget_Page_Background_SV::Widget_Page_Background_SV(QWidget* parent, Studio_Main_Pages_Ui* area,
                                                     DB_Widget_Page& record)
    : Studio_Widget_Page_Sv(parent)
{
    auto* hosted = new Widget_Page(this, area, record);
    page = hosted;
    if (!area) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFrameShape(QFrame::NoFrame);
    }
    installPage(hosted);
    setWidgetResizable(false);
}

Widget_Page* Widget_Page_Background_SV::visuPage() const
{
    // The cast holds because the constructor puts a Widget_Page there; another page type would
    // break it.
    return static_cast<Widget_Page*>(page);
}

void Widget_Page_Background_SV::mousePressEvent(QMouseEvent* event)
{
    if (page)
        page->onProcessClearSelection(nullptr);
    Studio_Widget_Page_Sv::mousePressEvent(event);
}
