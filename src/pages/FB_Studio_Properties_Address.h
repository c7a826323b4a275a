#pragma once
// Placeholder of the block properties' address panel until the page editor is built.
//
// Tests that read its recorded calls (StandInCalls.h); the change that
// replaces it turns them into checks of what the user gets:
//   tests/app/Main_Window_Studio_ActionsTest.cpp
//   tests/blocks/FB_BaseTest.cpp
//   tests/blocks/FB_Base_InteractionTest.cpp

#include <QWidget>

class FB_Base;

class FB_Studio_Properties_Address : public QWidget
{
    Q_OBJECT
public:
    explicit FB_Studio_Properties_Address(QWidget* parent = nullptr);

    void onEdit_Delete();
    // Recorded as "FB_Studio_Properties_Address::showBlock(<block id>,<force>)".
    void showBlock(FB_Base* block, bool force);
    // Recorded as "FB_Studio_Properties_Address::selectPort(<output>,<port>)".
    void selectPort(bool output, int port);
};
