#pragma once

// The parameters of the controller's serial port for Modbus RTU: port, baud
// rate, data bits, stop bits and parity, as a serial port settings text
// (SerialPortFields.h). The dialog stores and sends nothing itself: the
// calling page hands it its stored text and takes the new one back on OK.

#include "Serial_Port_Settings.h"

#include <QDialog>
#include <QString>

namespace Ui {
class Service_Setup_Serial_Port_Dlg;
}

class Service_Setup_Serial_Port_Dlg : public QDialog
{
    Q_OBJECT
public:
    explicit Service_Setup_Serial_Port_Dlg(QWidget* parent = nullptr);
    ~Service_Setup_Serial_Port_Dlg() override;

    // Shows a stored settings text; one of fewer than six fields changes nothing.
    void setSettings(const QString& text);
    // The text of the lists and the port name as they stand.
    QString getSettings();

    // The whole round a page makes: the dialog over `parent` with `settings`,
    // run modally; OK writes the new text into `settings` and gives true,
    // Cancel leaves it untouched.
    static bool editSettings(QWidget* parent, Serial_Port_Settings& settings);

private slots:
    void on_TypeCommPort_currentIndexChanged(int index);

private:
    Ui::Service_Setup_Serial_Port_Dlg* ui = nullptr; //!< the form, owned
};
