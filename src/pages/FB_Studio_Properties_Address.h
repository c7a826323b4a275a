#pragma once
// Placeholder of the block properties' address panel until the page editor is built.
//
// Tests that read its recorded calls (StandInCalls.h); the change that
// replaces it turns them into checks of what the user gets:
//   tests/app/Main_Window_Studio_ActionsTest.cpp

#include <QWidget>

class FB_Studio_Properties_Address : public QWidget
{
    Q_OBJECT
public:
    explicit FB_Studio_Properties_Address(QWidget* parent = nullptr);

    void onEdit_Delete();
};
