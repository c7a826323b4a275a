#pragma once
// Placeholder of the runtime password dialog until the controller setup is built.
//
// Tests that read its recorded calls (StandInCalls.h); the change that
// replaces it turns them into checks of what the user gets:
//   tests/app/Main_Window_Studio_LinkTest.cpp

#include <QDialog>

class Network_Message;
class QGroupBox;

class Service_Setup_Password_Runtime_Dlg : public QDialog
{
    Q_OBJECT
public:
    explicit Service_Setup_Password_Runtime_Dlg(QWidget* parent = nullptr);

    void setOnline(bool online);
    void onNetworkRead(Network_Message* message, unsigned char* payload);

    QGroupBox* passwordGroup() const { return m_group; }

private:
    QGroupBox* m_group = nullptr; //!< "Neues Passwort", "Passwort bestätigen" and the save button
};
