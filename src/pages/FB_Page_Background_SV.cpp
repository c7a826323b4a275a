/*
 * Creates the program page as a child of this scroll area, whitens the viewport behind it and
 * installs it in the base class, from which programPage() returns it.
 */
#include "FB_Page_Background_SV.h"

#include "FB_Page.h"

#include <QPalette>

FB_Page_Background_SV::FB_Page_Background_SV(QWidget* parent, Studio_Main_Pages_Ui* area, const DB_FB_Page& record)
    : Studio_Widget_Page_Sv(parent)
{
    auto* made = new FB_Page(this, area, record);
    QPalette white = viewport()->palette();
    white.setColor(QPalette::All, QPalette::Window, Qt::white);
    viewport()->setPalette(white);
    viewport()->setAutoFillBackground(true);
    installPage(made);
    setWidgetResizable(true);
}

FB_Page_Background_SV::~FB_Page_Background_SV() = default;

FB_Page* FB_Page_Background_SV::programPage() const
{
    // The cast is unchecked: it relies on the constructor having installed an FB_Page.
    return static_cast<FB_Page*>(page);
}
