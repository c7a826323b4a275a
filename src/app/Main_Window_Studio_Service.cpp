// Controller service commands of the studio window: connection choice, connect, operating mode, files, restart, reset, update and the runtime dialogs.
#include "Main_Window_Studio.h"

#include "DB_Project_File.h"
#include "Dev_Connect_Progress_Dlg.h"
#include "Dev_Select_Connection.h"
#include "Dialog_Seam.h"
#include "LinkFixedTexts.h"
#include "Main_Network_Client.h"
#include "Main_Settings.h"
#include "Main_Window_Studio_UI.h"
#include "Network_Command.h"
#include "Service_Setup_ControllerInfo.h"
#include "Service_Setup_Password_Runtime_Dlg.h"
#include "Service_Setup_Runtime_Clock_Dlg.h"
#include "Studio_Write_Persistent_Project_Dlg.h"

#include <QAction>
#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

using Command = Network_Command;

// A file name and its zero byte fill at most this field in front of the file.
constexpr int NameFieldSize = 255;

// The client may not exist, so its absence counts as offline. A handler that has passed this test
// may call networkClient() without testing the pointer again.
bool linkConnected()
{
    return networkClient() && networkClient()->isConnected();
}

// Sends a command without payload; true only when it went out. Commands
// that confirm success to the user check it: a link client that is not
// connected drops the command silently.
bool sendCommand(int command)
{
    return networkClient() && networkClient()->sendCommand(command);
}

} // namespace

void Main_Window_Studio::onControlSelectConnectionTriggered()
{
    // The flag covers the whole exchange, from before the dialog opens until after the disconnect
    // and the save. The one place that clears it is the last line, so an early return added in
    // between would leave it set.
    m_selectionFlag = true;
    if (!m_selectConnectionDlg)
        m_selectConnectionDlg = new Dev_Select_Connection(this);
    // A connection chosen, corrected or deleted (a deletion holds also when
    // the dialog is cancelled) is a change of the project like any other.
    DB_Project_File* before = currentProject();
    // This is a copy by value, taken before the dialog runs, so that the list can be compared with
    // its state afterwards. A reference would compare the live list with itself and never see a
    // change.
    const DB_Connections connections = before ? before->connections() : DB_Connections();
    const bool accepted = Dialog_Seam::exec(m_selectConnectionDlg) == QDialog::Accepted;
    // The modal dialog runs an event loop, in which the current project may be exchanged. The old
    // pointer is therefore compared with the current one first and followed only when both are the
    // same.
    if (before && before == currentProject() && !(before->connections() == connections))
        setModified(true);
    if (accepted) {
        // A link still open belongs to the connection used so far, so it is dropped once a choice
        // is accepted. Nothing here connects again; that takes a new connect command.
        if (networkClient())
            networkClient()->disconnectFromRuntime();
        if (DB_Project_File* project = currentProject()) {
            if (const DB_Connections::ITEM* connection = project->connections().currentItem()) {
                m_ui->actionControlConnect->setToolTip(
                    tr("Verbinden\tF11\n%1").arg(QString::fromStdString(connection->shownName())));
            }
            project->save(false);
        }
    }
    m_selectionFlag = false;
}

void Main_Window_Studio::onControlConnectTriggered()
{
    // Qt flips the check mark of a checkable action before its handler runs. The flip is taken
    // back here, because the mark stands for an existing link and is set by
    // setOnlineActionsEnabled, not by the click.
    m_ui->actionControlConnect->setChecked(false);
    if (linkConnected()) {
        networkClient()->disconnectFromRuntime();
        return;
    }
    DB_Project_File* project = currentProject();
    if (project && project->connections().currentItem()) {
        m_connectProgressDlg->start();
        showLinkState();
        return;
    }
    Dialog_Seam::information(this, programTitle(),
                             tr("Keine Verbindung vorhanden, bitte wählen Sie zuerst eine Verbindung aus."));
    // The user is led straight to the choice after the message. The connect itself is not repeated
    // on return, so the command has to be given once more.
    onControlSelectConnectionTriggered();
}

void Main_Window_Studio::onControlDisConnectTriggered()
{
    m_ui->actionControlConnect->setChecked(false);
    if (networkClient())
        networkClient()->disconnectFromRuntime();
}

void Main_Window_Studio::onControlPlayTriggered(bool on)
{
    // setChecked emits toggled but not triggered, so setting the mark does not start the handler a
    // second time. The switch itself is left to the overload without a parameter, called only when
    // operatingMode differs from the wanted state.
    m_ui->actionControlPlay->setChecked(on);
    if (operatingMode != on)
        onControlPlayTriggered();
}

void Main_Window_Studio::onControlDownloadProjectTriggered()
{
    if (linkConnected())
        onControlDownloadProjectAutomaticTriggered();
}

void Main_Window_Studio::onControlDownloadProjectAutomaticTriggered()
{
    if (!linkConnected())
        return;
    // The request is only sent here and the method returns without waiting for the file. The
    // progress display and its busy cursor stay on until hideProgress is called elsewhere.
    m_ui->showProgress(tr("Empfange") + QStringLiteral("..."), 55);
    networkClient()->sendString(Command::File_Request, controllerProjectFileName().c_str());
}

void Main_Window_Studio::onControlDownloadPersistentValuesTriggered()
{
    if (!linkConnected())
        return;
    if (Dialog_Seam::question(this, programTitle(), tr("Persistente Werte aus Steuerung laden?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    m_ui->showProgress(tr("Empfange") + QStringLiteral("..."), 50);
    networkClient()->sendString(Command::File_Request, controllerPersistentValuesFileName().c_str());
}

void Main_Window_Studio::onControlUploadPersistentValuesTriggered()
{
    if (!linkConnected())
        return;
    const QString folder = mainSettings() ? mainSettings()->projectFolder : QString();
    const QString path = Dialog_Seam::getOpenFileName(this, tr("Datei öffnen"), folder,
                                                      tr("DB Dateien") + QStringLiteral(" (*.db)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Dialog_Seam::critical(this, programTitle(), tr("Fehler beim Öffnen der Datei"));
        return;
    }
    // readAll returns an empty array for an empty file as well as for a failed read, so in both
    // cases nothing is sent.
    const QByteArray content = file.readAll();
    if (content.isEmpty())
        return;

    const std::string name = controllerPersistentValuesFileName();
    QByteArray message(NameFieldSize, '\0');
    // At most 254 bytes of the name are copied, so the last byte of the field stays zero. A name
    // of 300 bytes is cut to 254; one of 10 bytes is followed by 245 zeros. The file content
    // starts at offset 255 either way, so 1000 bytes of content make a message of 1255.
    std::memcpy(message.data(), name.data(), std::min<std::size_t>(name.size(), NameFieldSize - 1));
    message.append(content);
    networkClient()->sendData(Command::Persistent_Store, message.size(),
                              reinterpret_cast<const unsigned char*>(message.constData()));
}

void Main_Window_Studio::onControlSavePersistentProjectTriggered()
{
    m_ui->actionControlPlay->setChecked(false);
    // Clearing the mark by code does not emit triggered, so the handler is called directly.
    onControlPlayTriggered();
    m_transferDlg->show();
    // The dialog is not modal and may already be open behind other windows, where show() alone
    // would change nothing.
    m_transferDlg->raise();
    m_transferDlg->activateWindow();
}

void Main_Window_Studio::onControlSavePersistentValuesTriggered()
{
    if (!sendCommand(Command::Persistent_Save)) {
        showCommandNotSent(this);
        return;
    }
    Dialog_Seam::information(this, programTitle(), tr("Persistente Werte auf Steuerung gespeichert"));
}

void Main_Window_Studio::onControlRestartTriggered()
{
    if (Dialog_Seam::question(this, programTitle(), tr("Steuerung neu starten?"), QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes)
        return;
    sendCommand(Command::Restart);
}

void Main_Window_Studio::onControlFactoryResetTriggered()
{
    if (Dialog_Seam::question(this, programTitle(), tr("Projekt und persistente Daten zurücksetzen?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    if (!sendCommand(Command::Project_Reset)) {
        showCommandNotSent(this);
        return;
    }
    Dialog_Seam::information(this, programTitle(), tr("Befehl erfolgreich ausgeführt. Steuerung startet nun neu."));
}

void Main_Window_Studio::onControlSWUpdateTriggered()
{
    // The link is tested before the question, so nobody confirms an update that cannot be sent.
    if (!linkConnected()) {
        Dialog_Seam::information(this, programTitle(), tr("Steuerung nicht verbunden"));
        return;
    }
    if (Dialog_Seam::question(
            this, programTitle(),
            tr("Mit dieser Funktion wird ein Online-Update der Steuerung durchgeführt, fortfahren?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    sendCommand(Command::Update_Start);
}

void Main_Window_Studio::onControlSytemClockTriggered()
{
    // The dialog is made at the first use and kept, with the window as its Qt parent, which
    // deletes it. Later calls show the same object again, so whatever it holds survives between
    // two openings. The password and information dialogs work the same way.
    if (!m_clockDlg)
        m_clockDlg = new Service_Setup_Runtime_Clock_Dlg(this);
    Dialog_Seam::exec(m_clockDlg);
}

void Main_Window_Studio::onControlPasswordTriggered()
{
    if (!m_passwordDlg)
        m_passwordDlg = new Service_Setup_Password_Runtime_Dlg(this);
    Dialog_Seam::exec(m_passwordDlg);
}

void Main_Window_Studio::onControlInformationTriggered()
{
    if (!m_controllerInfoDlg)
        m_controllerInfoDlg = new Service_Setup_ControllerInfo(this);
    Dialog_Seam::exec(m_controllerInfoDlg);
}

void Main_Window_Studio::showCommandNotSent(QWidget* parent)
{
    Dialog_Seam::critical(parent, programTitle(),
                          tr("Der Befehl wurde nicht an die Steuerung gesendet: keine Verbindung zur Steuerung."));
}
