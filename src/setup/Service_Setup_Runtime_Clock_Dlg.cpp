#include "Service_Setup_Runtime_Clock_Dlg.h"
#include "ui_Service_Setup_Runtime_Clock_Dlg.h"

#include "Dialog_Seam.h"
#include "LinkPayload.h"
#include "Main_Network_Client.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"
#include "Network_Message.h"

#include <QCalendarWidget>
#include <QDateTime>
#include <QFontMetrics>
#include <QShowEvent>
#include <QTimer>

#include <string>

Service_Setup_Runtime_Clock_Dlg::Service_Setup_Runtime_Clock_Dlg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::Service_Setup_Runtime_Clock_Dlg)
{
    ui->setupUi(this);
    // Day and month in the interface language's order and names, whatever
    // the machine's locale; the calendar popup takes the editor's locale.
    const QLocale locale = interfaceLocale();
    ui->dateTimeEdit->setLocale(locale);
    ui->dateTimeEdit->setDisplayFormat(locale.language() == QLocale::German ? QStringLiteral("dd.MM.yyyy HH:mm")
                                                                            : QStringLiteral("dd/MM/yyyy HH:mm"));
    ui->dateTimeEdit->setDateTime(QDateTime::currentDateTime());
    // The calendar lays its columns out to the pixel for its day names, so
    // the widest one ("Mo.") lost its end to "…": a character's room more
    // per day keeps every name whole, whatever the font.
    if (QCalendarWidget* calendar = ui->dateTimeEdit->calendarWidget()) {
        constexpr int Days = 7;
        calendar->setMinimumWidth(calendar->minimumSizeHint().width()
                                  + Days * calendar->fontMetrics().averageCharWidth());
    }
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

Service_Setup_Runtime_Clock_Dlg::~Service_Setup_Runtime_Clock_Dlg()
{
    delete ui;
}

void Service_Setup_Runtime_Clock_Dlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Main_Network_Client* client = networkClient();
    if (client)
        client->sendCommand(Network_Command::Clock_Read);
    ui->frame_Background->setEnabled(client && client->isConnected());
    setTimeButtonsEnabled(true);
}

void Service_Setup_Runtime_Clock_Dlg::setTimeButtonsEnabled(bool enabled)
{
    ui->pushButton_save->setEnabled(enabled);
    ui->pushButton_save_sync->setEnabled(enabled);
}

void Service_Setup_Runtime_Clock_Dlg::saveTime()
{
    ui->label_time_rt->setText(tr("Bitte warten") + QStringLiteral("..."));
    setTimeButtonsEnabled(false);
    const QByteArray text = ui->dateTimeEdit->dateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm")).toLatin1();
    if (Main_Network_Client* client = networkClient())
        client->sendString(Network_Command::Clock_Set, text.constData());
}

void Service_Setup_Runtime_Clock_Dlg::on_pushButton_save_clicked()
{
    saveTime();
}

void Service_Setup_Runtime_Clock_Dlg::on_pushButton_save_sync_clicked()
{
    ui->dateTimeEdit->setDateTime(QDateTime::currentDateTime());
    saveTime();
}

void Service_Setup_Runtime_Clock_Dlg::onNetworkRead(Network_Message* header, unsigned char* payload)
{
    if (!header)
        return;
    if (header->command == Network_Command::Clock_Read) {
        if (linkPayloadSize(*header, payload) == 0)
            return;
        // The label shows plain text, so whatever the controller sends is never taken as markup.
        const std::string time = linkPayloadText(*header, payload);
        ui->label_time_rt->setText(
            QStringLiteral("Runtime Zeit: %1").arg(QString::fromUtf8(time.data(), static_cast<int>(time.size()))));
    } else if (header->command == Network_Command::Clock_Set_Done) {
        setTimeButtonsEnabled(true);
        // Shown once the link handler has returned, so the link goes on
        // reading frames while the box is open.
        QTimer::singleShot(0, this, [this]() {
            Dialog_Seam::information(this, Main_Window_Base::programTitle(), tr("Zeit erfolgreich synchronisiert"),
                                     QMessageBox::Ok);
        });
    }
}

void Service_Setup_Runtime_Clock_Dlg::setOnline(bool on)
{
    ui->frame_Background->setEnabled(on);
}

void Service_Setup_Runtime_Clock_Dlg::on_pushButton_Close_clicked()
{
    accept();
}
