#pragma once

// Shows the clock of the connected controller and sets it, to a time the
// user picks or to the PC's. Every showing asks the controller for its time
// (320); a new time goes out as 322, and both time buttons stay disabled
// until the controller confirms it (323) or the dialog is shown again.
//
// The studio creates the dialog once and keeps it; it passes every received
// message to onNetworkRead, also while the dialog is hidden.

#include <QDialog>

class Network_Message;
class QShowEvent;

namespace Ui {
class Service_Setup_Runtime_Clock_Dlg;
}

class Service_Setup_Runtime_Clock_Dlg : public QDialog
{
    Q_OBJECT
public:
    explicit Service_Setup_Runtime_Clock_Dlg(QWidget* parent = nullptr);
    ~Service_Setup_Runtime_Clock_Dlg() override;

    // Reacts to 320 (the controller's time) and 323 (the time was set).
    void onNetworkRead(Network_Message* header, unsigned char* payload);
    // Enables the clock group.
    void setOnline(bool on);
    // Sends the editor's time, cut to the minute (322).
    void saveTime();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_pushButton_save_clicked();
    void on_pushButton_save_sync_clicked();
    void on_pushButton_Close_clicked();

private:
    void setTimeButtonsEnabled(bool enabled);

    Ui::Service_Setup_Runtime_Clock_Dlg* ui = nullptr; //!< the form, owned
};
