#pragma once
// Placeholder of the designer's widget properties panel until it is built:
// an empty panel on the widget side of the page area.
//
// Tests that read its recorded calls (StandInCalls.h); the change that
// replaces it turns them into checks of what the user gets:
//   tests/pages/Studio_Main_Pages_UiTest.cpp (clear)

#include <QWidget>

class Widget_Dev_Properties_Widget : public QWidget
{
    Q_OBJECT
public:
    explicit Widget_Dev_Properties_Widget(QWidget* parent = nullptr);

    // No widget shown. Recorded as "Widget_Dev_Properties_Widget::clear()".
    void clear();
};
