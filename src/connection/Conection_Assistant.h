#pragma once

// The dialog that creates a new controller connection for the open project:
// search the local network, type an address, or go through the relay server.
// It tests the connection with a link client of its own and, on save, puts
// the new connection into the project's list as the current one and saves
// the project file.

#include "Controller_Discovery.h"
#include "DB_Connections.h"

#include <QDialog>
#include <QList>

#include <vector>

class DB_Project_File;
class Main_Network_Client;
class Network_Message;
class QTimer;
class QUdpSocket;

namespace Ui {
class Conection_Assistant;
}

class Conection_Assistant : public QDialog
{
    Q_OBJECT

public:
    // What the assistant's private link client is doing.
    enum Step {
        Step_Idle = 0,          //!< nothing under way
        Step_RelayConnect = 1,  //!< connecting to the relay server for the name lookup
        Step_RelayLookup = 2,   //!< name lookup sent
        Step_Controller = 3,    //!< connecting to the controller (or through the relay)
    };

    explicit Conection_Assistant(QWidget* parent = nullptr);
    ~Conection_Assistant() override;

    // The project the new connection goes into; the main window's project
    // unless set.
    void setProject(DB_Project_File* project);
    // The operating client shows the assistant full-window: the margins then
    // follow the size.
    void setInsideOperatingClient(bool inside);

    // Keeps every assistant created afterwards off the real network: it
    // listens on `localPort` and sends its search only to `targets`. An empty
    // target list gives the real ports and broadcast addresses back.
    static void setSearchEndpointsForTesting(quint16 localPort, const QList<Discovery_Target>& targets);

    const QList<Discovery_Target>& searchTargets() const { return m_searchTargets; }
    const std::vector<DB_Connections::ITEM>& foundControllers() const { return m_found; }
    const DB_Connections::ITEM& entry() const { return m_entry; }
    int step() const { return m_step; }
    Main_Network_Client* networkClient() const { return m_client; }

    void applyDarkStyle();

    // Next step, the test or the save, one search tick, reading the answers
    // of the search, and the reports of the private link client.
    void runStep();
    void on_Timeout();
    void on_readyRead();
    void onNetworkConnect(bool connected, DB_Connections::ITEM entry);
    void onNetworkRead(Network_Message* header, unsigned char* payload);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_Search_Controller_clicked();
    void on_Manual_clicked();
    void on_VPN_service_clicked();
    void on_PageNext_released();
    void on_stackedWidget_currentChanged(int index);
    void on_editIPAddress_textEdited(const QString& text);
    void on_editVPNMail_textEdited(const QString& text);
    void on_editVPNPassword_textEdited(const QString& text);
    void on_editProjectPassword_textEdited(const QString& text);
    void on_Cancel_clicked();

private:
    void showPage(int index);
    void setStatus(const QString& text);
    void bindSearchSocket();
    bool saveEntry();
    void applySizes(int width, int height, double stackFactor, double listFactor);

    Main_Network_Client* m_client = nullptr;   //!< private link client (child)
    int m_pressX = 0;                          //!< drag scrolling: press position, x
    int m_pressY = 0;                          //!< drag scrolling: press position, y
    bool m_pressed = false;                    //!< drag scrolling: a press position is stored
    QUdpSocket* m_searchSocket = nullptr;      //!< search datagrams out, answers in (child)
    QList<Discovery_Target> m_searchTargets;   //!< where each search datagram goes
    QTimer* m_searchTimer = nullptr;           //!< 500 ms search tick (child)
    std::vector<DB_Connections::ITEM> m_found; //!< one per answering controller, in list order
    int m_step = Step_Idle;                    //!< Step
    int m_searchCounter = 10;                  //!< 10..90; the search is sent at 10
    DB_Connections::ITEM m_entry;              //!< the connection being tested and saved
    DB_Project_File* m_project = nullptr;      //!< where the connection is saved
    bool m_insideOperatingClient = false;      //!< margins follow the size
    Ui::Conection_Assistant* ui = nullptr;     //!< the form, owned
};
