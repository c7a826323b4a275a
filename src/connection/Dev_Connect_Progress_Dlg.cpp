/*
 * Starts the link client on the project's current connection and shows that it is still trying.
 * Two sources feed the window: the timer moves the bar, and the errors of the client's socket set
 * the status text and m_reason. The timer repeats that reason each time the bar starts over. The
 * dialog does no retrying itself; cancelling stops both the client and the timer.
 */
#include "Dev_Connect_Progress_Dlg.h"
#include "ui_Dev_Connect_Progress_Dlg.h"

#include "DB_Connections.h"
#include "DB_Project_File.h"
#include "Dialog_Seam.h"
#include "Main_Network_Client.h"
#include "Main_Window_Base.h"
#include "StudioAssert.h"

#include <QTcpSocket>
#include <QTimer>

Dev_Connect_Progress_Dlg::Dev_Connect_Progress_Dlg(QWidget* parent)
    : QDialog(parent)
    , m_project(currentProject())
    , m_client(networkClient())
    , ui(new Ui::Dev_Connect_Progress_Dlg)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &Dev_Connect_Progress_Dlg::onTimeoutReconnect);
}

Dev_Connect_Progress_Dlg::~Dev_Connect_Progress_Dlg()
{
    delete ui;
}

void Dev_Connect_Progress_Dlg::setProject(DB_Project_File* project)
{
    m_project = project;
}

void Dev_Connect_Progress_Dlg::setNetworkClient(Main_Network_Client* client)
{
    m_client = client;
}

void Dev_Connect_Progress_Dlg::start()
{
    show();
    connectCurrent();
}

// Can be called again for another connection: text, reason and bar start afresh. Without a current
// connection it only shows a message, and neither the client nor the timer is started.
void Dev_Connect_Progress_Dlg::connectCurrent()
{
    DB_Connections::ITEM* entry = m_project ? m_project->connections().currentItem() : nullptr;
    if (!entry) {
        Dialog_Seam::information(
            this, Main_Window_Base::programTitle(),
            tr("Keine Verbindung konfiguriert, bitte legen Sie zuerst eine Verbindung zur Steuerung an."));
        return;
    }
    STUDIO_ASSERT(m_client, return);

    const QString name = QString::fromStdString(entry->shownName());
    m_name = name;
    // Otherwise the first round of the bar could give an error of the previous connection as its
    // reason.
    m_reason.clear();
    setWindowTitle(name);
    ui->label_Connection_Status->setText(tr("Verbinde") + QStringLiteral(": ") + name);
    ui->label_Connection_Status->setStyleSheet(QString());
    ui->progressBar->setValue(10);

    // The client's socket is its child; its errors are what the user sees
    // while the client keeps trying. One subscription however often started.
    if (auto* socket = m_client->findChild<QTcpSocket*>()) {
        connect(socket, &QAbstractSocket::errorOccurred, this, &Dev_Connect_Progress_Dlg::onError,
                Qt::UniqueConnection);
    }
    // Comes after the reset and the subscription, so an error during this call is shown and not
    // overwritten.
    m_client->connectToRuntime(entry);
    m_timer->start(StepMs);
}

// From 10 the bar takes eight ticks to 90; the ninth would make 100 and puts it back to 10. With
// StepMs at 600 a round lasts 5.4 s.
void Dev_Connect_Progress_Dlg::onTimeoutReconnect()
{
    int value = ui->progressBar->value() + 10;
    if (value >= 100) {
        value = 10;
        // Each round of the bar says why it goes on, so it never circles
        // without a word while the client keeps retrying.
        const QString reason = m_reason.isEmpty() ? tr("Keine Antwort von %1").arg(m_name) : m_reason;
        ui->label_Connection_Status->setText(tr("%1 – neuer Versuch läuft...").arg(reason));
    }
    ui->progressBar->setValue(value);
}

void Dev_Connect_Progress_Dlg::onError(QAbstractSocket::SocketError error)
{
    QString text;
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        text = tr("Verbindung abgelehnt");
        break;
    case QAbstractSocket::RemoteHostClosedError:
        text = tr("Verbindung von Steuerung getrennt");
        break;
    case QAbstractSocket::SocketTimeoutError:
        text = tr("Zeitüberschreitung");
        break;
    case QAbstractSocket::NetworkError:
        text = tr("Allgemeiner Netzwerkfehler");
        break;
    default:
        text = QStringLiteral("%1: %2").arg(tr("Fehlercode")).arg(static_cast<int>(error));
        break;
    }
    // Kept beside the label, because onTimeoutReconnect builds its retry text from it.
    m_reason = text;
    ui->label_Connection_Status->setText(text);
}

void Dev_Connect_Progress_Dlg::on_Cancel_clicked()
{
    if (m_client)
        m_client->disconnectFromRuntime();
    // The bar of a closed dialog need not move.
    m_timer->stop();
    done(0);
}

void Dev_Connect_Progress_Dlg::setStatusText(const QString& text)
{
    ui->label_Connection_Status->setText(text);
}
