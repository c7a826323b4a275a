#pragma once

// The scroll area that hosts one visualization page in the page area.

#include "Studio_Widget_Page_Sv.h"

class DB_Widget_Page;
class Studio_Main_Pages_Ui;
class Widget_Page;

class Widget_Page_Background_SV : public Studio_Widget_Page_Sv
{
public:
    Widget_Page_Background_SV(QWidget* parent, Studio_Main_Pages_Ui* area, const DB_Widget_Page& record);

    Widget_Page* visuPage() const;
};
