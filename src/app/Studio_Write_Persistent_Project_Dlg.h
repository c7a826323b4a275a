#pragma once

// Stores the project permanently on the controller: saves it, sends the
// whole model in the controller's order (the senders of
// Studio_Project_Senders.h), follows the controller's progress on two bars,
// adopts the save time the controller stored, sends the project's images,
// compacts both databases and finally tells the controller to reload.
//
// Created once by the studio window and shown without waiting (not modal).
// The studio's message switch hands it every link message; it reacts only
// while it is shown. A lost link (the local 1100) ends a running transfer
// with a message and enables Start again, so the user can repeat it once
// connected again.

#include "Studio_Project_Senders.h"

#include <QDialog>
#include <QString>

class Network_Message;
class QShowEvent;

namespace Ui {
class Studio_Write_Persistent_Project_Dlg;
}

class Studio_Write_Persistent_Project_Dlg : public QDialog
{
    Q_OBJECT

public:
    explicit Studio_Write_Persistent_Project_Dlg(QWidget* parent = nullptr);
    ~Studio_Write_Persistent_Project_Dlg() override;

    // Saves the project (with a new save time when `stampTime`), halts the
    // runtime, sends the element counts and the project, and asks the
    // controller to process it and to synchronise.
    void startTransfer(bool stampTime);
    // The controller's answers: progress (53, 69, 54, 55), the stored header
    // (16), image acknowledgements (22), completion (65), and the lost link
    // (1100). Everything else is ignored, and everything while hidden.
    void onNetworkMessage(Network_Message* message, unsigned char* payload);
    // 23, then one 21 per stored image that can be read; without any image
    // sent, the compaction follows at once.
    void sendResources();

    void setMessage(const QString& text);
    void setMessagePart(const QString& text);

    // Images sent whose acknowledgement (22) is still awaited.
    int imagesPending() const { return m_imagesPending; }
    // Between Start and completion, a lost link or the next show.
    bool isTransferRunning() const { return m_running; }

public slots:
    void on_Start_clicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Every editor writes its state into the project model.
    void commitEditors();
    // The variable window's and the studio's modified flags.
    void clearModifiedFlags();
    void onProgress(const QString& step, int percent, int divisor, int offset);
    void onProjectStored(const std::string& headerText);
    void onImageDone();
    void onProcessed();
    void onLinkLost();
    // The local "VACUUM" and the controller's (64).
    void compact();

    Ui::Studio_Write_Persistent_Project_Dlg* ui; //!< the form, owned
    int m_imagesPending = 0; //!< images sent and not yet acknowledged; may go below 0 on stray 22s
    int m_imagesSent = 0;    //!< images the last sendResources sent
    bool m_running = false;  //!< a transfer was started and has not ended
};
