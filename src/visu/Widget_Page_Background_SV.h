#pragma once

// The scroll area that hosts one visualization page: in the studio the widget
// of the page's tab, in the operating client a plain area without scroll bars
// or frame. The page keeps its size and sits centred; a press on the area
// beside the page clears the page's selection.

#include "Studio_Widget_Page_Sv.h"

class DB_Widget_Page;
class QMouseEvent;
class Studio_Main_Pages_Ui;
class Widget_Page;

class Widget_Page_Background_SV : public Studio_Widget_Page_Sv
{
public:
    // `record` gets the page's new id when it had none (see Widget_Page).
    Widget_Page_Background_SV(QWidget* parent, Studio_Main_Pages_Ui* area, DB_Widget_Page& record);

    Widget_Page* visuPage() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
