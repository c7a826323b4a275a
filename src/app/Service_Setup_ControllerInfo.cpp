/*
 * Fills a dialog with what the project has stored about the controller, in step with a request and
 * a later reply. Each showing empties the fields and sends the request; the matching message then
 * leads to the refill, so the blanks last until the reply arrives. The reply's bytes are not read
 * here: the values come from the current project, whose stored information must be up to date
 * before the message is passed in. Hidden service rows are filled along with the visible ones, so
 * unlocking them needs no new request.
 */
#include "Service_Setup_ControllerInfo.h"
#include "ui_Service_Setup_ControllerInfo.h"

#include "DB_Control_Information.h"
#include "DB_Project_File.h"
#include "Dialog_Seam.h"
#include "LongTextLine.h"
#include "Main_Network_Client.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "PasswordDigest.h"
#include "Program_Version.h"

#include <QMouseEvent>
#include <QShowEvent>

Service_Setup_ControllerInfo::Service_Setup_ControllerInfo(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::Service_Setup_ControllerInfo)
{
    ui->setupUi(this);
    // Passing both texts to one arg call keeps a percent sign in the title from being taken as a
    // placeholder.
    ui->label_Version_Studio->setText(
        QStringLiteral("%1: %2").arg(Main_Window_Base::programTitle(), QString::fromLatin1(programVersion)));
    setServiceRowsVisible(false);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

Service_Setup_ControllerInfo::~Service_Setup_ControllerInfo()
{
    // Frees only the form object; the widgets it points to are children of the dialog and go with
    // it.
    delete ui;
}

QString Service_Setup_ControllerInfo::runtimeKindText(int kind)
{
    switch (kind) {
    case 1:
        return QStringLiteral("Runtime QLA");
    case 2:
        return QStringLiteral("Runtime KMI52");
    case 3:
        return QStringLiteral("Runtime QLB");
    case 4:
        return QStringLiteral("Runtime Sorvan");
    default:
        // Each arg call fills the lowest placeholder left, so kind 7 gives "Unbekannt: 7" when the
        // word is untranslated.
        return QStringLiteral("%1: %2").arg(tr("Unbekannt")).arg(kind);
    }
}

bool Service_Setup_ControllerInfo::isServicePassword(const QString& typed)
{
    const Main_Settings* settings = mainSettings();
    // Without settings there is no digest to compare with, so the rows stay locked.
    if (!settings)
        return false;
    const QString digest = QString::fromStdString(passwordDigest(typed));
    return digest == settings->serviceDigest1 || digest == settings->serviceDigest2;
}

void Service_Setup_ControllerInfo::setServiceRowsVisible(bool visible)
{
    ui->label_project_name->setVisible(visible);
    ui->lineEdit_project_name->setVisible(visible);
    ui->label_plattform->setVisible(visible);
    ui->lineEdit_plattform->setVisible(visible);
    ui->label_Version_image->setVisible(visible);
    ui->lineEdit_version_image->setVisible(visible);
}

void Service_Setup_ControllerInfo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    requestInformation();
}

void Service_Setup_ControllerInfo::requestInformation()
{
    // The serial number keeps its last value until the answer comes.
    ui->lineEdit_typ_board->clear();
    ui->lineEdit_version_rt->clear();
    ui->lineEdit_version_image->clear();
    ui->lineEdit_IP_Address->clear();
    ui->lineEdit_plattform->clear();
    ui->lineEdit_project_name->clear();
    if (Main_Network_Client* client = networkClient())
        client->sendCommand(Network_Command::Control_Information);
}

void Service_Setup_ControllerInfo::onNetworkRead(Network_Message* header, unsigned char*)
{
    // A null header and replies to other commands leave the fields untouched.
    if (header && header->command == Network_Command::Control_Information)
        fillFields();
}

// Line edits show the controller's texts as they are; nothing it reports is
// taken as markup.
void Service_Setup_ControllerInfo::fillFields()
{
    const DB_Project_File* project = currentProject();
    if (!project)
        return;
    const DB_Control_Information& info = project->controlInformation();
    ui->lineEdit_typ_board->setText(runtimeKindText(info.runtimeKind));
    ui->lineEdit_version_rt->setText(LongTextLine::shownLine(info.runtimeVersion));
    ui->lineEdit_version_image->setText(LongTextLine::shownLine(info.imageVersion));
    // The serial number is shown in the widget named lineEdit_vpn_user, the one field
    // requestInformation does not clear.
    ui->lineEdit_vpn_user->setText(LongTextLine::shownLine(info.serialNumber));
    ui->lineEdit_plattform->setText(LongTextLine::shownLine(info.operatingSystem));
    ui->lineEdit_project_name->setText(LongTextLine::shownLine(info.projectName));
    fillAddress();
}

void Service_Setup_ControllerInfo::fillAddress()
{
    if (const DB_Project_File* project = currentProject())
        ui->lineEdit_IP_Address->setText(LongTextLine::shownLine(project->controlInformation().address));
}

void Service_Setup_ControllerInfo::mouseDoubleClickEvent(QMouseEvent* event)
{
    const Qt::KeyboardModifiers held = event->modifiers();
    // Both modifiers must be held, and further ones such as Alt do no harm; Ctrl with the right
    // button alone goes to the base class.
    if (event->button() != Qt::RightButton || !(held & Qt::ControlModifier) || !(held & Qt::ShiftModifier)) {
        QDialog::mouseDoubleClickEvent(event);
        return;
    }
    // A cancelled input gives an empty text, which is compared like any other.
    const QString typed = Dialog_Seam::getText(this, tr("Passwort"), tr("Passwort"), QLineEdit::Password);
    if (!isServicePassword(typed))
        return;
    // Nothing in this class hides the rows again, so they stay visible as long as the dialog
    // object lives.
    setServiceRowsVisible(true);
    fillAddress();
}

void Service_Setup_ControllerInfo::on_pushButtonExit_clicked()
{
    // 0 equals QDialog::Rejected, so a modal caller sees the same result as after a cancel.
    done(0);
}
