#pragma once
// Placeholder of the program page until the page editor is built.
//
// Tests that read its recorded calls (StandInCalls.h); the change that
// replaces it turns them into checks of what the user gets:
//   tests/app/Main_Window_Studio_ActionsTest.cpp
//   tests/app/Main_Window_Studio_LinkTest.cpp
//   tests/app/Main_Window_Studio_MessageSwitchTest.cpp
//   tests/pages/Studio_Main_Pages_UiTest.cpp

#include "Studio_Page_Stand_In.h"

class FB_Page : public Studio_Page_Stand_In
{
    Q_OBJECT
public:
    explicit FB_Page(QWidget* parent = nullptr, const QString& id = QString(), const QString& caption = QString());
};
