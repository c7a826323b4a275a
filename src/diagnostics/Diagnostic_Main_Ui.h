#pragma once
// Placeholder of the diagnostics panel until the diagnostics are built.
//
// Tests that read its recorded calls (StandInCalls.h); the change that
// replaces it turns them into checks of what the user gets:
//   tests/app/Main_Window_Studio_ActionsTest.cpp
//   tests/app/Main_Window_Studio_ComparisonTest.cpp
//   tests/app/Main_Window_Studio_LinkTest.cpp
//   tests/app/Main_Window_Studio_MessageSwitchTest.cpp
//   tests/app/Main_Window_Studio_StatusBarTest.cpp

#include <QWidget>

class Diagnostic_Search;
class Network_Message;

class Diagnostic_Main_Ui : public QWidget
{
    Q_OBJECT
public:
    explicit Diagnostic_Main_Ui(QWidget* parent = nullptr);

    void clearAll();
    void setOnline(bool online);
    void onNetworkMessage(Network_Message* message, unsigned char* payload);
    // page 0 errors .. 6 module-bus frames; 5 is the search view.
    void showPage(int page, bool show);
    void onEdit_Delete();
    void onEdit_Copy();
    bool showHelp();
    void setOperatingMode(bool on);

    // The search view (page 5), which also runs the program checks.
    Diagnostic_Search* searchView() const { return m_search; }

private:
    Diagnostic_Search* m_search = nullptr; //!< page 5
};
