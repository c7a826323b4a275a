#include "Widget_Page_Background_SV.h"

#include "Widget_Page.h"

Widget_Page_Background_SV::Widget_Page_Background_SV(QWidget* parent, Studio_Main_Pages_Ui* area,
                                                     const DB_Widget_Page& record)
    : Studio_Widget_Page_Sv(parent)
{
    installPage(new Widget_Page(this, area, record));
}

Widget_Page* Widget_Page_Background_SV::visuPage() const
{
    return static_cast<Widget_Page*>(page);
}
