/*
 * Takes a new password from two fields, checks it, sends it to the controller and holds its digest
 * in m_pendingDigest until an answer arrives. The save slot sets that digest, and onNetworkRead
 * either drops it when the link is lost or hands over to confirmChange, which moves it into the
 * current connection and saves the project. Sending and confirming are thus separate steps joined
 * only by m_pendingDigest, and closing the dialog in between empties the fields but leaves the
 * digest waiting.
 */
#include "Service_Setup_Password_Runtime_Dlg.h"
#include "ui_Service_Setup_Password_Runtime_Dlg.h"

#include "DB_Connections.h"
#include "DB_Project_File.h"
#include "Dialog_Seam.h"
#include "FileErrorText.h"
#include "LinkCrypto.h"
#include "Main_Network_Client.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "PasswordDigest.h"

#include <QShowEvent>

namespace {

// Null when no project is open or it has no current item, so a non-null result also means that
// currentProject() is not null; confirmChange relies on this.
DB_Connections::ITEM* currentConnection()
{
    DB_Project_File* project = currentProject();
    return project ? project->connections().currentItem() : nullptr;
}

// Latin-1 holds the first 256 code points; anything beyond would be sent and
// digested as '?', making many passwords one.
bool isLatin1(const QString& text)
{
    // "ü" (U+00FC) passes, while "€" (U+20AC) is above 0xff and fails the whole text.
    for (const QChar c : text)
        if (c.unicode() > 0xff)
            return false;
    return true;
}

} // namespace

Service_Setup_Password_Runtime_Dlg::Service_Setup_Password_Runtime_Dlg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::Service_Setup_Password_Runtime_Dlg)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

Service_Setup_Password_Runtime_Dlg::~Service_Setup_Password_Runtime_Dlg()
{
    delete ui;
}

void Service_Setup_Password_Runtime_Dlg::inform(const QString& text)
{
    Dialog_Seam::information(this, Main_Window_Base::programTitle(), text, QMessageBox::Ok);
}

void Service_Setup_Password_Runtime_Dlg::on_toolButton_save_password_clicked()
{
    if (!currentConnection()) {
        inform(tr("Keine Verbindungen konfiguriert"));
        return;
    }
    // Controller passwords do not depend on letter case.
    const QString typed = ui->lineEdit_password_new->text().toLower();
    // Both entries are lower-cased before they are compared, so "Geheim" and "GEHEIM" count as
    // equal and go out as "geheim".
    const QString repeated = ui->lineEdit_password_new_repeat->text().toLower();
    if (typed.isEmpty() || repeated.isEmpty()) {
        inform(tr("Passwort darf nicht leer sein."));
        return;
    }
    if (typed != repeated) {
        inform(tr("Passwörter sind nicht gleich."));
        return;
    }
    if (!isLatin1(typed)) {
        inform(tr("Das Passwort darf nur westeuropäische Zeichen enthalten."));
        return;
    }

    const std::string sent = passwordLatin1(typed);
    Main_Network_Client* client = networkClient();
    // The digest is kept only if sendString reports success, and it is built from the same c_str()
    // bytes that were sent, so the two cannot differ.
    if (client && client->sendString(Network_Command::Password_Change, sent.c_str()))
        m_pendingDigest = Crypto_Md5_Hex(sent.c_str());
    if (Main_Window_Base* window = currentMainWindow())
        window->setModified(true);
}

void Service_Setup_Password_Runtime_Dlg::onNetworkRead(Network_Message* header, unsigned char*)
{
    if (!header)
        return;
    if (header->command == Network_Command::Link_Lost) {
        // Whatever the controller did with a change it never confirmed, a
        // 325 on a later link is not its answer.
        m_pendingDigest.clear();
        return;
    }
    if (header->command == Network_Command::Password_Changed && !m_pendingDigest.empty())
        confirmChange();
}

void Service_Setup_Password_Runtime_Dlg::confirmChange()
{
    // The pending digest is taken and cleared before any box opens, so a second confirmation
    // arriving meanwhile finds nothing pending and is ignored.
    const std::string digest = m_pendingDigest;
    m_pendingDigest.clear();
    clearFields();

    DB_Project_File* project = currentProject();
    if (DB_Connections::ITEM* connection = currentConnection()) {
        connection->passwordDigest = digest;
        // By now the controller already uses the new password, so a failed save leaves the digest
        // in the open project and the message tells both facts instead of plain success.
        if (!project->save(true)) {
            Dialog_Seam::critical(this, Main_Window_Base::programTitle(),
                                  tr("Das Passwort wurde geändert, das Projekt konnte aber nicht gespeichert "
                                     "werden:\n%1")
                                      .arg(FileErrorText::ofProject(*project)),
                                  QMessageBox::Ok);
            return;
        }
    }
    inform(tr("Passwort geändert"));
}

void Service_Setup_Password_Runtime_Dlg::setOnline(bool on)
{
    ui->frame_Background->setEnabled(on);
}

void Service_Setup_Password_Runtime_Dlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    const Main_Network_Client* client = networkClient();
    // Read from the client at each showing; without a client the group is disabled.
    ui->frame_Background->setEnabled(client && client->isConnected());
}

void Service_Setup_Password_Runtime_Dlg::on_pushButton_Close_clicked()
{
    accept();
}

// QDialog's accept and reject both end here, so Close and Escape alike empty the fields.
void Service_Setup_Password_Runtime_Dlg::done(int result)
{
    clearFields();
    QDialog::done(result);
}

void Service_Setup_Password_Runtime_Dlg::clearFields()
{
    ui->lineEdit_password_new->clear();
    ui->lineEdit_password_new_repeat->clear();
}
