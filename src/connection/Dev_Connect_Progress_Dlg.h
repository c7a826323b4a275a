#pragma once

// The small window the studio shows while its link client connects to the
// project's current connection: starts the connection, keeps the bar moving,
// shows the socket errors the attempts meet, and lets the user give up. The
// studio's message switch closes it when the controller or the relay answers.

#include <QAbstractSocket>
#include <QDialog>
#include <QString>

class DB_Project_File;
class Main_Network_Client;
class QTimer;

namespace Ui {
class Dev_Connect_Progress_Dlg;
}

class Dev_Connect_Progress_Dlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int StepMs = 600;

    explicit Dev_Connect_Progress_Dlg(QWidget* parent = nullptr);
    ~Dev_Connect_Progress_Dlg() override;

    // The project and the link client to use; the main window's unless set.
    void setProject(DB_Project_File* project);
    void setNetworkClient(Main_Network_Client* client);

    // Shows the dialog (not modal) and starts the connection.
    void start();
    void connectCurrent();
    void setStatusText(const QString& text);

    QTimer* timer() const { return m_timer; }

public slots:
    void onTimeoutReconnect();
    void onError(QAbstractSocket::SocketError error);

private slots:
    void on_Cancel_clicked();

private:
    QTimer* m_timer = nullptr;                  //!< moves the bar every StepMs (child)
    DB_Project_File* m_project = nullptr;       //!< whose current connection is used
    Main_Network_Client* m_client = nullptr;    //!< the link client that connects
    Ui::Dev_Connect_Progress_Dlg* ui = nullptr; //!< the form, owned
    QString m_name;                             //!< shown name of the connection being made
    QString m_reason;                           //!< text of the last socket error; empty: none yet
};
