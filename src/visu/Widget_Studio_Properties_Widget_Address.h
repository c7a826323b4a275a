#pragma once
// Placeholder of the widget properties' address panel until the visualization designer is built.
//
// Tests that read its recorded calls (StandInCalls.h); the change that
// replaces it turns them into checks of what the user gets:
//   tests/app/Main_Window_Studio_ActionsTest.cpp
//   tests/pages/Studio_Main_Pages_UiTest.cpp (clear)
//   tests/visu/Widget_DesignerTest.cpp (showWidget, clear)

#include <QWidget>

class Widget_Base;

class Widget_Studio_Properties_Widget_Address : public QWidget
{
    Q_OBJECT
public:
    explicit Widget_Studio_Properties_Widget_Address(QWidget* parent = nullptr);

    void onEdit_Delete();
    void onEdit_Copy();
    void onEdit_Cut();
    void onEdit_Paste();
    // No widget shown. Recorded as "Widget_Studio_Properties_Widget_Address::clear()".
    void clear();
    // The link rows of the widget; `commit` false only shows them:
    // "showWidget(<widget name>,<true|false>)".
    void showWidget(Widget_Base* widget, bool commit);
};
