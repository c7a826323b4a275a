#pragma once

// Sets a new password on the connected controller. The user types it twice;
// the controller receives it lower-cased as Latin-1 (324) and confirms with
// 325. Only a confirmation of the change this dialog asked for counts: it
// stores the digest of exactly the text that was sent in the project's
// current connection, so the next login uses it, and saves the project. A
// 325 with nothing pending (a stray one, or the relay's report before a
// login) changes nothing.
//
// The studio creates the dialog once and keeps it; it passes every received
// message to onNetworkRead, also while the dialog is hidden.

#include <QDialog>

#include <string>

class Network_Message;
class QShowEvent;

namespace Ui {
class Service_Setup_Password_Runtime_Dlg;
}

class Service_Setup_Password_Runtime_Dlg : public QDialog
{
    Q_OBJECT
public:
    explicit Service_Setup_Password_Runtime_Dlg(QWidget* parent = nullptr);
    ~Service_Setup_Password_Runtime_Dlg() override;

    // Reacts to 325 (the change is confirmed) and to the lost link.
    void onNetworkRead(Network_Message* header, unsigned char* payload);
    // Enables the password group.
    void setOnline(bool on);

    // Both fields are emptied whenever the dialog closes.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_toolButton_save_password_clicked();
    void on_pushButton_Close_clicked();

private:
    void confirmChange();
    void clearFields();
    void inform(const QString& text);

    Ui::Service_Setup_Password_Runtime_Dlg* ui = nullptr; //!< the form, owned
    std::string m_pendingDigest; //!< digest of the password sent with 324 and not yet confirmed; empty: none
};
