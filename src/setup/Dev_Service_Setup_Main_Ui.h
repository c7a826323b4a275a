#pragma once
// Placeholder of the controller setup container until the setup pages are built.
//
// Tests that read its recorded calls (StandInCalls.h); the change that
// replaces it turns them into checks of what the user gets:
//   tests/app/Main_Window_Dev_NavigationTest.cpp
//   tests/app/Main_Window_StudioTest.cpp
//   tests/app/Main_Window_Studio_ActionsTest.cpp
//   tests/app/Main_Window_Studio_ComparisonTest.cpp
//   tests/app/Main_Window_Studio_LinkTest.cpp
//   tests/app/Main_Window_Studio_MessageSwitchTest.cpp
//   tests/core/Studio_ServicesTest.cpp
//   tests/setup/SetupStandInTest.cpp

#include <QString>
#include <QWidget>

class Network_Message;

class Dev_Service_Setup_Main_Ui : public QWidget
{
    Q_OBJECT
public:
    explicit Dev_Service_Setup_Main_Ui(QWidget* parent = nullptr);

    void updateAll(bool save);
    void onNetworkRead(Network_Message* message, unsigned char* payload);
    void onEdit_Delete();
    void onEdit_Copy();
    void onEdit_Cut();
    void onEdit_Paste();
    bool showHelp();
    void setOperatingMode(bool on);
    // 0 "KNX", 1 "Modbus Master", 2 "Modbus Slave", 3 "Modbus Korra", else "unknown".
    static QString setupTypeName(int type);
    bool isPageVisible(int type);
    bool isSetupActive(int type);
    void showSetupPage(int type);

    bool modified = false; //!< a setup page changed since the last save
};
