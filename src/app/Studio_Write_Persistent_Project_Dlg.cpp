/*
 * Runs the transfer as a chain driven by link messages: startTransfer sends the project and
 * returns, and each later step begins in onNetworkMessage. The stored project header leads to
 * sendResources, the last image acknowledgement to compact, and the completion message to
 * onProcessed. m_running marks a transfer that a lost link can still break off, while
 * m_imagesPending counts down to the compaction. The part bar shows the current step, and the
 * whole bar is calculated from it with a divisor and an offset for that step.
 */
#include "Studio_Write_Persistent_Project_Dlg.h"
#include "ui_Studio_Write_Persistent_Project_Dlg.h"

#include "Address_Main_Window.h"
#include "DB_Project.h"
#include "DB_Project_File.h"
#include "Dialog_Seam.h"
#include "LinkPayload.h"
#include "Main_Network_Client.h"
#include "Main_Window_Base.h"
#include "Main_Window_Studio.h"
#include "Network_Command.h"
#include "Network_Message.h"

#include <QTimer>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Command = Network_Command;

// The file name and its zero byte must fit this field in front of the bytes.
constexpr int NameFieldSize = 255;

} // namespace

Studio_Write_Persistent_Project_Dlg::Studio_Write_Persistent_Project_Dlg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::Studio_Write_Persistent_Project_Dlg)
{
    ui->setupUi(this);
    // Qt hides a visible widget when its window flags change, so the help button is taken off
    // here, before the first show.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

Studio_Write_Persistent_Project_Dlg::~Studio_Write_Persistent_Project_Dlg()
{
    // Frees only the form object with its pointers; the widgets are children of the dialog and go
    // with its base class.
    delete ui;
}

void Studio_Write_Persistent_Project_Dlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The dialog object outlives a close, so the bars, texts and Start button still hold the state
    // of the last transfer and are reset at every show.
    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(0);
    ui->progressBarPart->setRange(0, 100);
    ui->progressBarPart->setValue(0);
    ui->Start->setEnabled(true);
    ui->label_message->clear();
    ui->label_message_part->clear();
    // A transfer left behind while the dialog was closed is not followed up.
    m_running = false;
}

void Studio_Write_Persistent_Project_Dlg::setMessage(const QString& text)
{
    ui->label_message->setText(text);
}

void Studio_Write_Persistent_Project_Dlg::setMessagePart(const QString& text)
{
    ui->label_message_part->setText(text);
}

// setupUi connects this slot by its name, so the button Start and the slot can only be renamed
// together.
void Studio_Write_Persistent_Project_Dlg::on_Start_clicked()
{
    startTransfer(true);
}

void Studio_Write_Persistent_Project_Dlg::startTransfer(bool stampTime)
{
    // Without the link nothing would reach the controller and the transfer
    // would wait for answers that never come: refused at once, as every
    // other service command is.
    Main_Network_Client* client = networkClient();
    if (!client || !client->isConnected()) {
        m_running = false;
        Main_Window_Studio::showCommandNotSent(this);
        return;
    }
    // Set before anything is sent, so that a link lost during the sending already counts as a
    // broken transfer.
    m_running = true;
    m_imagesPending = 0;
    m_imagesSent = 0;
    // Start stays disabled until onProcessed, onLinkLost or the next show, so a second click
    // cannot begin an overlapping transfer.
    ui->Start->setEnabled(false);
    ui->progressBar->setRange(0, 100);
    ui->progressBarPart->setRange(0, 100);

    ui->progressBar->setValue(1);
    ui->label_message->setText(tr("Projekt speichern"));
    // The editors are committed before the save and the sending; otherwise their latest edits
    // would be missing both from the project file and on the controller.
    commitEditors();
    if (DB_Project_File* project = currentProject())
        project->save(stampTime);

    ui->label_message->setText(tr("Runtime halt"));
    client->sendCommand(Command::Runtime_Halt);

    ui->progressBar->setValue(2);
    ui->label_message->setText(tr("Übertrage Projekt"));
    // The counts go out ahead of the project, and processing is requested only after both have
    // been handed over.
    sendElementCounts();
    sendProject(false);

    ui->progressBar->setValue(5);
    ui->label_message->setText(tr("Projekt wurde gesendet. Verarbeitung..."));
    client->sendCommand(Command::Runtime_Process);
    client->sendCommand(Command::Sync_Request);

    // The controller now holds what the editors hold.
    clearModifiedFlags();
}

void Studio_Write_Persistent_Project_Dlg::commitEditors()
{
    if (Main_Window_Studio* studio = mainWindowStudio())
        studio->syncEditors(true);
}

void Studio_Write_Persistent_Project_Dlg::clearModifiedFlags()
{
    // Either window may be absent; the flag of the other one is still cleared.
    if (Main_Window_Studio* studio = mainWindowStudio()) {
        if (Address_Main_Window* variables = studio->variableWindow())
            variables->setModified(false);
    }
    if (Main_Window_Base* window = currentMainWindow())
        window->setModified(false);
}

void Studio_Write_Persistent_Project_Dlg::onNetworkMessage(Network_Message* message, unsigned char* payload)
{
    // A hidden dialog drops even the lost link, which is why showEvent resets m_running.
    if (!message || !isVisible())
        return;
    switch (message->command) {
    case Command::Progress_Variables:
    case Command::Progress_Database:
    case Command::Progress_Program:
    case Command::Progress_Widgets:
        // A progress byte; a report without it says nothing.
        if (!payload || message->dataLength() < 1)
            return;
        // Divisor and offset give each step its stretch of the whole bar: variables 5 to 25,
        // database 25 to 35, program 45 to 65 and widgets 65 to 85.
        if (message->command == Command::Progress_Variables)
            onProgress(tr("Variablen verarbeiten..."), payload[0], 5, 5);
        else if (message->command == Command::Progress_Database)
            onProgress(tr("Datenbankoptimierung..."), payload[0], 10, 25);
        else if (message->command == Command::Progress_Program)
            onProgress(tr("Verarbeitungsprogramm..."), payload[0], 5, 45);
        else
            onProgress(tr("Widgets verarbeiten..."), payload[0], 5, 65);
        return;
    case Command::Project_Stored:
        if (payload && message->dataLength() > 0)
            onProjectStored(linkPayloadText(*message, payload));
        return;
    case Command::Image_Done:
        ui->label_message_part->setText(tr("Verarbeitungsressourcen..."));
        if (payload && message->dataLength() > 0)
            onImageDone();
        return;
    case Command::Project_Processed:
        onProcessed();
        return;
    case Command::Link_Lost:
        onLinkLost();
        return;
    default:
        return;
    }
}

void Studio_Write_Persistent_Project_Dlg::onProgress(const QString& step, int percent, int divisor, int offset)
{
    ui->label_message_part->setText(step);
    // A value outside the range leaves a bar as it was; the whole bar follows
    // what the part bar then holds.
    ui->progressBarPart->setValue(percent);
    // At 50 percent of the database step the whole bar shows 50 / 10 + 25 = 30.
    ui->progressBar->setValue(ui->progressBarPart->value() / divisor + offset);
}

void Studio_Write_Persistent_Project_Dlg::onProjectStored(const std::string& headerText)
{
    ui->label_message->setText(tr("Projekt erfolgreich auf Steuerung übertragen"));
    if (DB_Project_File* project = currentProject()) {
        // Only the save time is taken from the controller's header. Saving without a new stamp
        // keeps it, so both sides hold the same time.
        project->project().saveTime = DB_Project(headerText).saveTime;
        project->save(false);
    }
    ui->label_message->setText(tr("Übertrage Ressourcen"));
    sendResources();
}

void Studio_Write_Persistent_Project_Dlg::sendResources()
{
    Main_Network_Client* client = networkClient();
    DB_Project_File* project = currentProject();
    if (!client || !project)
        return;
    client->sendCommand(Command::Images_Follow);

    int sent = 0;
    for (const std::string& name : project->listFiles()) {
        // The name and its zero byte must fit the name field.
        if (name.size() >= static_cast<std::size_t>(NameFieldSize))
            continue;
        // The buffer from getFile is freed here with delete[], on the failure path too, where a
        // null pointer does no harm.
        unsigned char* data = nullptr;
        int size = 0;
        if (!project->getFile(name, data, size) || !data || size <= 0) {
            delete[] data;
            continue;
        }
        // The zero-filled vector supplies the zero byte after the name and the padding up to the
        // file's bytes. A 10-byte name with a 1000-byte file gives a message of 1255 bytes, with
        // the file starting at offset 255.
        std::vector<unsigned char> message(static_cast<std::size_t>(NameFieldSize) + static_cast<std::size_t>(size), 0);
        std::memcpy(message.data(), name.data(), name.size());
        std::memcpy(message.data() + NameFieldSize, data, static_cast<std::size_t>(size));
        delete[] data;
        if (client->sendData(Command::Image_File, static_cast<int>(message.size()), message.data()))
            ++sent;
    }
    // Images that were skipped or that sendData did not accept are left out of both counts;
    // otherwise the countdown in onImageDone would not reach 0.
    m_imagesSent = sent;
    m_imagesPending = sent;

    // No acknowledgement will come for images that were never sent, so the
    // compaction cannot wait for one: stored images that cannot be read are
    // treated like no images at all.
    if (sent == 0) {
        ui->label_message->setText(tr("Optimierung..."));
        compact();
    }
}

void Studio_Write_Persistent_Project_Dlg::onImageDone()
{
    // Each acknowledgement stands for one image, and the one that brings the count to 0 starts the
    // compaction.
    --m_imagesPending;
    if (m_imagesPending <= 0) {
        ui->progressBar->setValue(96);
        ui->label_message->setText(tr("Projektoptimierung..."));
        compact();
        return;
    }
    // Keeps the divisor at 1 or more. With 4 images sent and 3 pending, the part bar shows 100 -
    // 300 / 4 = 25 and the whole bar 25 / 10 + 75 = 77, in integer division.
    const int sent = m_imagesSent > 0 ? m_imagesSent : 1;
    ui->progressBarPart->setValue(100 - 100 * m_imagesPending / sent);
    ui->progressBar->setValue(ui->progressBarPart->value() / 10 + 75);
}

void Studio_Write_Persistent_Project_Dlg::compact()
{
    // The two compactions do not depend on each other: without a project only the controller's is
    // requested, without a client only the local one runs.
    if (DB_Project_File* project = currentProject())
        project->execIfOpen("VACUUM");
    if (Main_Network_Client* client = networkClient())
        client->sendString(Command::Database_Compact, "VACUUM");
}

void Studio_Write_Persistent_Project_Dlg::onProcessed()
{
    // Cleared before the message box, so a link lost while the box is open is not reported as a
    // broken transfer.
    m_running = false;
    ui->label_message->setText(tr("Vollendet"));
    ui->label_message_part->setText(tr("Vollendet"));
    if (Main_Network_Client* client = networkClient())
        client->sendCommand(Command::Project_Complete);
    ui->progressBar->setValue(100);
    ui->progressBarPart->setValue(100);
    ui->Start->setEnabled(true);
    Dialog_Seam::information(this, Main_Window_Base::programTitle(), tr("Projekt erfolgreich gespeichert"));
    accept();
}

void Studio_Write_Persistent_Project_Dlg::onLinkLost()
{
    if (!m_running)
        return;
    // With the flag cleared first, a repeated loss message does nothing and the user gets one
    // warning per transfer.
    m_running = false;
    m_imagesPending = 0;
    m_imagesSent = 0;
    ui->label_message->setText(tr("Übertragung abgebrochen: Verbindung zur Steuerung unterbrochen"));
    ui->label_message_part->clear();
    ui->Start->setEnabled(true);
    // The loss arrives inside the link client's handling; the box waits until
    // that has finished.
    QTimer::singleShot(5, this, [this]() {
        Dialog_Seam::warning(this, Main_Window_Base::programTitle(),
                             tr("Die Verbindung zur Steuerung wurde während der Übertragung unterbrochen. "
                                "Das Projekt ist nicht vollständig auf der Steuerung gespeichert.\n"
                                "Bitte verbinden Sie sich erneut und starten Sie die Übertragung noch einmal."));
    });
}
