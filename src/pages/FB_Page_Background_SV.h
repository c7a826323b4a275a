#pragma once

// The scroll area that hosts one program page in the page area: a white
// viewport around the page, which fills it when larger and scrolls when its
// minimum size exceeds it.

#include "Studio_Widget_Page_Sv.h"

class DB_FB_Page;
class FB_Page;
class Studio_Main_Pages_Ui;

class FB_Page_Background_SV : public Studio_Widget_Page_Sv
{
public:
    FB_Page_Background_SV(QWidget* parent, Studio_Main_Pages_Ui* area, const DB_FB_Page& record);
    ~FB_Page_Background_SV() override;

    FB_Page* programPage() const;
};
