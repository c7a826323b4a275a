/*
 * Moves the mail settings between the form and the project's DB_SMTP_Mail record, with updateData
 * handling both directions. The constructor loads the record into the editors; accepting the
 * button box stores them and hands the serialized record to the network client, if there is one.
 * The project is looked up anew on each call, so the dialog holds no pointer to the record. The
 * server type index alone decides whether the external server frame shows: 0 hides it.
 */
#include "Service_Setup_Mail_Dlg.h"
#include "ui_Service_Setup_Mail_Dlg.h"

#include "DB_Project_File.h"
#include "DB_SMTP_Mail.h"
#include "Main_Network_Client.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"

#include <climits>
#include <string>

namespace {

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

std::string toUtf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

Service_Setup_Mail_Dlg::Service_Setup_Mail_Dlg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::Service_Setup_Mail_Dlg)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    updateData(false);
}

Service_Setup_Mail_Dlg::~Service_Setup_Mail_Dlg()
{
    delete ui;
}

int Service_Setup_Mail_Dlg::portFromText(const QString& text)
{
    bool ok = false;
    const uint port = text.toUInt(&ok, 10);
    // toUInt accepts values up to 4294967295, so the bound keeps the cast within int: "587" gives
    // 587, while "3000000000" and "abc" give 0.
    return ok && port <= uint(INT_MAX) ? int(port) : 0;
}

void Service_Setup_Mail_Dlg::updateData(bool save)
{
    DB_Project_File* project = currentProject();
    if (!project) {
        // With no project open nothing is loaded or stored; only the frame is matched to the box's
        // index.
        on_comboBox_typ_activated(ui->comboBox_typ->currentIndex());
        return;
    }
    DB_SMTP_Mail& mail = project->smtpMail();

    if (save) {
        mail.serverType = ui->comboBox_typ->currentIndex();
        mail.senderAddress = toUtf8(ui->lineEdit_Sender->text());
        mail.smtpServer = toUtf8(ui->lineEdit_SMTP_SVR->text());
        mail.userName = toUtf8(ui->lineEdit_SMTP_Username->text());
        mail.password = toUtf8(ui->lineEdit_SMTP_Password->text());
        mail.port = portFromText(ui->lineEdit_SMTP_Portnumber->text());
        mail.security = ui->comboBox_styp->currentIndex();

        // Every OK sends the whole record; the client sends nothing offline.
        const std::string text = mail.serialize();
        if (Main_Network_Client* client = networkClient()) {
            client->sendString(Network_Command::Setup_Mail, text.c_str());
            client->sendCommand(Network_Command::Setup_Mail_Sent);
        }
    } else {
        ui->lineEdit_Sender->setText(fromUtf8(mail.senderAddress));
        ui->comboBox_typ->setCurrentIndex(mail.serverType);
        ui->lineEdit_SMTP_SVR->setText(fromUtf8(mail.smtpServer));
        ui->lineEdit_SMTP_Username->setText(fromUtf8(mail.userName));
        ui->lineEdit_SMTP_Password->setText(fromUtf8(mail.password));
        ui->lineEdit_SMTP_Portnumber->setText(QStringLiteral("%1").arg(mail.port));
        ui->comboBox_styp->setCurrentIndex(mail.security);
    }

    // setCurrentIndex does not emit activated, so loading a record would leave the frame unchanged
    // without this line.
    ui->frame_Background_mailsvr_extern->setVisible(mail.serverType > 0);
}

void Service_Setup_Mail_Dlg::on_buttonBox_accepted()
{
    updateData(true);
}

void Service_Setup_Mail_Dlg::on_comboBox_typ_activated(int index)
{
    ui->frame_Background_mailsvr_extern->setVisible(index > 0);
}
