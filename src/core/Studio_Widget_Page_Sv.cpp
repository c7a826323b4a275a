/*
 * Hosts a page in a scroll area; setWidget() makes the scroll area its owner, deleting both
 * together.
 */
#include "Studio_Widget_Page_Sv.h"

#include "Studio_Page_Base.h"

Studio_Widget_Page_Sv::Studio_Widget_Page_Sv(QWidget* parent)
    : QScrollArea(parent)
{
}

Studio_Widget_Page_Sv::~Studio_Widget_Page_Sv() = default;

void Studio_Widget_Page_Sv::installPage(Studio_Page_Base* hosted)
{
    page = hosted;
    setWidget(hosted);
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}
