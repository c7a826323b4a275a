#pragma once

// What the connected controller reports about itself (runtime kind, runtime
// version, serial number, IP address) and the studio's own version. Three
// service rows (image version, operating system, project name) stay hidden
// until a service password unlocks them for the rest of the run. Every
// showing asks the controller anew (29); the studio's message switch stores
// the answer in the project's controller information and then passes the
// message on to this dialog, which fills its fields from there.

#include <QDialog>

class Network_Message;
class QMouseEvent;
class QShowEvent;

namespace Ui {
class Service_Setup_ControllerInfo;
}

class Service_Setup_ControllerInfo : public QDialog
{
    Q_OBJECT
public:
    explicit Service_Setup_ControllerInfo(QWidget* parent = nullptr);
    ~Service_Setup_ControllerInfo() override;

    // Empties the fields but the serial number and asks the controller (29).
    void requestInformation();
    // Reacts to 29 only.
    void onNetworkRead(Network_Message* header, unsigned char* payload);

    // "Runtime QLA" ... for the kinds 1 to 4, "Unbekannt: n" for any other.
    static QString runtimeKindText(int kind);
    // True when `typed` is one of the two service passwords (any letter case).
    static bool isServicePassword(const QString& typed);

protected:
    void showEvent(QShowEvent* event) override;
    // Ctrl+Shift and a right double-click ask for the service password.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

public:
    // Ends the dialog with 0. The form has no button of that name, so this
    // is a plain function: as a slot, the form's connection by name would
    // look for the button and warn on every start.
    void on_pushButtonExit_clicked();

private:
    void fillFields();
    void fillAddress();
    void setServiceRowsVisible(bool visible);

    Ui::Service_Setup_ControllerInfo* ui = nullptr; //!< the form, owned
};
