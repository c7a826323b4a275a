#pragma once

// The scroll area that hosts one page for its whole life; it is the widget of
// the page's tab. Deleting the host deletes its page, and the tab goes with it.

#include <QScrollArea>

class Studio_Page_Base;

class Studio_Widget_Page_Sv : public QScrollArea
{
public:
    explicit Studio_Widget_Page_Sv(QWidget* parent = nullptr);
    ~Studio_Widget_Page_Sv() override;

    Studio_Page_Base* page = nullptr; //!< the hosted page; null until the subclass made it

protected:
    // Makes `hosted` the page and the scroll area's widget, centred.
    void installPage(Studio_Page_Base* hosted);
};
