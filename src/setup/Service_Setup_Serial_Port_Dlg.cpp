/*
 * Converts between a serial port settings text and the widgets of a modal dialog. editSettings
 * drives the round: setSettings parses the text into list positions and a port name, the user
 * edits them, and getSettings builds the new text from what the widgets then hold. The fields
 * carry list indexes, not the values shown, so the order of entries in each list is part of the
 * stored format. The port name field is visible only while the port type stands at NamedPort.
 */
#include "Service_Setup_Serial_Port_Dlg.h"
#include "ui_Service_Setup_Serial_Port_Dlg.h"

#include "Dialog_Seam.h"
#include "SerialPortFields.h"

#include <QPalette>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

// The port type that names its port in the port name field.
constexpr int NamedPort = 1;

} // namespace

Service_Setup_Serial_Port_Dlg::Service_Setup_Serial_Port_Dlg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::Service_Setup_Serial_Port_Dlg)
{
    ui->setupUi(this);
    ui->TypeCommPort->addItem(tr("Onboard"));

    // Both lists are disabled but must stay readable.
    for (QWidget* list : {static_cast<QWidget*>(ui->TypeCommPort), static_cast<QWidget*>(ui->Databits)}) {
        // palette() is worked on as a copy, so the new colours take effect only with setPalette
        // below.
        QPalette palette = list->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::ButtonText, Qt::darkGray);
        list->setPalette(palette);
    }

    // The controller reads the fields by position: a ";" in the name would shift them.
    ui->PortManual->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^;]*")), ui->PortManual));
    ui->PortManual->setVisible(ui->TypeCommPort->currentIndex() == NamedPort);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

Service_Setup_Serial_Port_Dlg::~Service_Setup_Serial_Port_Dlg()
{
    delete ui;
}

void Service_Setup_Serial_Port_Dlg::setSettings(const QString& text)
{
    SerialPortFields fields;
    if (parseSerialPortSettings(text, fields)) {
        // A position outside a list leaves that list without a selection.
        ui->TypeCommPort->setCurrentIndex(fields.portType);
        ui->PortManual->setText(fields.portName);
        ui->Baudrate->setCurrentIndex(fields.baudRate);
        ui->Databits->setCurrentIndex(fields.dataBits);
        ui->Parity->setCurrentIndex(fields.parity);
        ui->Stopbits->setCurrentIndex(fields.stopBits);
    }
    // The change signal does not fire when the index stays the same or the text was not parsed, so
    // the visibility is set here in any case.
    ui->PortManual->setVisible(ui->TypeCommPort->currentIndex() == NamedPort);
}

QString Service_Setup_Serial_Port_Dlg::getSettings()
{
    SerialPortFields fields;
    fields.portType = ui->TypeCommPort->currentIndex();
    // The name is read even while its field is hidden, so switching the port type away from
    // NamedPort does not lose it.
    fields.portName = ui->PortManual->text();
    fields.baudRate = ui->Baudrate->currentIndex();
    fields.dataBits = ui->Databits->currentIndex();
    fields.parity = ui->Parity->currentIndex();
    fields.stopBits = ui->Stopbits->currentIndex();
    return serialPortSettingsText(fields);
}

bool Service_Setup_Serial_Port_Dlg::editSettings(QWidget* parent, Serial_Port_Settings& settings)
{
    Service_Setup_Serial_Port_Dlg dialog(parent);
    dialog.setSettings(QString::fromStdString(settings));
    // Any result but Accepted returns before the assignment, which keeps the caller's settings as
    // they were.
    if (Dialog_Seam::exec(&dialog) != QDialog::Accepted)
        return false;
    settings = dialog.getSettings().toStdString();
    return true;
}

// Connected by its name in setupUi; index 1 shows the name field, and any other, including -1 for
// no selection, hides it.
void Service_Setup_Serial_Port_Dlg::on_TypeCommPort_currentIndexChanged(int index)
{
    ui->PortManual->setVisible(index == NamedPort);
}
