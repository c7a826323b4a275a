/*
 * Leads the user through choosing a way, finding or typing a controller, and testing and saving
 * the connection. The current page decides what the next button does; on the last page its label
 * decides whether runStep tests or saves. While searching, a timer sends datagrams and the answers
 * fill the visible list and m_found side by side. A test copies the fields into m_entry and hands
 * it to the private link client, whose reports move m_step on: directly to the login, or through a
 * relay lookup first. Saving stores m_entry as tested, not the fields.
 */
#include "Conection_Assistant.h"
#include "ui_Conection_Assistant.h"

#include "DB_Project_File.h"
#include "Dialog_Seam.h"
#include "FileErrorText.h"
#include "LinkPayload.h"
#include "LiteralCode.h"
#include "Main_Network_Client.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "PasswordDigest.h"
#include "RelayHost.h"
#include "StudioAssert.h"

#include <QByteArray>
#include <QFocusEvent>
#include <QHostAddress>
#include <QLineEdit>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>
#include <cstring>

namespace {

// The values are the page indexes of stackedWidget, so they must follow the order of the pages in
// the form.
enum Page { Page_First = 0, Page_LAN = 1, Page_Online = 2 };

// One tick of the search cycle. on_Timeout sends on one tick out of nine, so a search goes out
// every 4.5 s.
constexpr int SearchTickMs = 500;

// Tests keep the search on loopback; see setSearchEndpointsForTesting.
quint16 g_testSearchPort = 0;
// Not empty means that bindSearchSocket takes both the port and the targets from these two
// variables. They are shared by all assistants of the process.
QList<Discovery_Target> g_testSearchTargets;

QString literal(const char* scrambled)
{
    return QString::fromStdString(unscrambleLiteral(scrambled));
}

// The product's name, which reads the same in every language.
QString boxTitle()
{
    return literal(STUDIO_SCRAMBLED("Tesmo Studio"));
}

// Pre-filled on the manual page: an address of the private range that a
// controller fresh from the factory answers on.
QString defaultControllerAddress()
{
    return literal(STUDIO_SCRAMBLED("192.168.0.10"));
}

// The controller password a new controller and a new project start with.
QString defaultProjectPassword()
{
    const Main_Settings* settings = mainSettings();
    STUDIO_ASSERT(settings, return QString());
    return settings->newProjectPassword;
}

QString builtInRelayHost()
{
    return QString::fromStdString(relayHostName());
}

std::string withoutBlanks(const QString& text)
{
    QString result = text;
    result.remove(QLatin1Char(' '));
    return result.toUtf8().toStdString();
}

} // namespace

Conection_Assistant::Conection_Assistant(QWidget* parent)
    : QDialog(parent)
    , m_project(currentProject())
    , ui(new Ui::Conection_Assistant)
{
    // setupUi also connects the slots named after a widget and its signal, such as
    // on_PageNext_released. Renaming the widget or the slot cuts that connection without a compile
    // error.
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_searchTimer = new QTimer(this);
    m_searchTimer->setInterval(SearchTickMs);
    connect(m_searchTimer, &QTimer::timeout, this, &Conection_Assistant::on_Timeout);

    m_client = new Main_Network_Client(this);
    // Both client signals are connected directly: the handlers run inside the client's emit, so
    // the header and payload pointers are read during that call and m_step is up to date when the
    // client goes on.
    connect(m_client, qOverload<Network_Message*, unsigned char*>(&Main_Network_Client::onProcessNetworkRead), this,
            &Conection_Assistant::onNetworkRead, Qt::DirectConnection);
    connect(m_client, &Main_Network_Client::onProcessNetworkConnect, this, &Conection_Assistant::onNetworkConnect,
            Qt::DirectConnection);

    m_searchSocket = new QUdpSocket(this);
    bindSearchSocket();
    connect(m_searchSocket, &QUdpSocket::readyRead, this, &Conection_Assistant::on_readyRead);

    ui->stackedWidget->installEventFilter(this);
    // Only fields that the assistant fills in itself and shows for editing are watched;
    // eventFilter selects their preset text.
    for (QLineEdit* edit : {ui->editIPAddress, ui->editProjectPassword})
        edit->installEventFilter(this);
    setStatus(QString());
    showPage(Page_First);
}

Conection_Assistant::~Conection_Assistant()
{
    // The client reports its closed connection synchronously; the form must
    // still be there for it.
    m_client->disconnectFromRuntime();
    delete m_client;
    m_client = nullptr;
    delete ui;
}

// The project is only pointed to, not owned, and has to live until saveEntry is done with it.
void Conection_Assistant::setProject(DB_Project_File* project)
{
    m_project = project;
}

// Only resizeEvent reads the flag, so it has to be set before the dialog gets its size; setting it
// later changes nothing until the next resize.
void Conection_Assistant::setInsideOperatingClient(bool inside)
{
    m_insideOperatingClient = inside;
}

// Only stores the values. The constructor reads them through bindSearchSocket, so an assistant
// that already exists keeps its port and targets.
void Conection_Assistant::setSearchEndpointsForTesting(quint16 localPort, const QList<Discovery_Target>& targets)
{
    g_testSearchPort = localPort;
    g_testSearchTargets = targets;
}

// Port and targets are chosen together: the socket listens for answers on the same port setting
// that belongs to its targets. The interface addresses are read once here, so a network adapter
// that comes up later is searched only by a new assistant.
void Conection_Assistant::bindSearchSocket()
{
    quint16 port = Controller_Discovery::Port;
    if (g_testSearchTargets.isEmpty()) {
        m_searchTargets = Controller_Discovery::searchTargets(Controller_Discovery::localInterfaceAddresses());
    } else {
        port = g_testSearchPort;
        m_searchTargets = g_testSearchTargets;
    }
    // Shared, so that a second assistant or another program on this machine
    // can search at the same time.
    m_searchSocket->bind(QHostAddress(QHostAddress::AnyIPv4), port,
                         QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint);
}

void Conection_Assistant::applyDarkStyle()
{
    setStyleSheet(QStringLiteral(
        "background-color: black; color: white; QPushButton{background-color: black; color: white;  border: 0px "
        "solid white;}; QLabel{background-color: black; color: white;}; QLineEdit{background-color: white; color: "
        "black;};"));
    const QString buttonStyle =
        QStringLiteral("color: white; background-color: black; border: 1px solid white; padding: 6%; "
                       "border-radius: 6%;");
    // The casts give the braced list one element type; pointers to different widget classes could
    // not be deduced in a range-based loop.
    for (QWidget* button : {static_cast<QWidget*>(ui->Cancel), static_cast<QWidget*>(ui->PageNext),
                            static_cast<QWidget*>(ui->Search_Controller), static_cast<QWidget*>(ui->Manual),
                            static_cast<QWidget*>(ui->VPN_service)})
        button->setStyleSheet(buttonStyle);
    const QString editStyle = QStringLiteral("background-color: white; color: black;  border: 2px solid white;");
    for (QLineEdit* edit : {ui->editIPAddress, ui->editVPNMail, ui->editVPNPassword, ui->editProjectPassword})
        edit->setStyleSheet(editStyle);
}

// Both limits follow the longer side, so turning a panel from landscape to portrait keeps them. At
// 800 x 600 the factors 1.4 and 0.6 of showEvent give at most 1120 for the pages and at least 480
// for the list.
void Conection_Assistant::applySizes(int width, int height, double stackFactor, double listFactor)
{
    const int larger = std::max(width, height);
    ui->stackedWidget->setMaximumHeight(static_cast<int>(stackFactor * larger));
    ui->listWidget->setMinimumHeight(static_cast<int>(listFactor * larger));
}

void Conection_Assistant::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    applySizes(width(), height(), 1.4, 0.6);
    // Every showing starts over at the choice of the way.
    showPage(Page_First);
    ui->editVPNPassword->clear();
    setStatus(QString());
    // A search that ends without a selected row keeps this password on the last page; the other
    // cases fill the field again there.
    ui->editProjectPassword->setText(defaultProjectPassword());
}

void Conection_Assistant::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const QSize size = event->size();
    applySizes(size.width(), size.height(), 1.5, 0.5);
    if (m_insideOperatingClient) {
        // Eight percent of the shorter side: at 800 x 600 that is 48 on all four edges.
        const int margin = static_cast<int>(0.08 * std::min(size.width(), size.height()));
        ui->gridLayout->setContentsMargins(margin, margin, margin, margin);
    }
}

bool Conection_Assistant::eventFilter(QObject* watched, QEvent* event)
{
    // A field still holding what the assistant put there (the factory
    // address, the password of a new project) is selected when it gets the
    // keys or a click, so typing replaces it rather than adding to it. A
    // click places the cursor on its press: the selection follows on its
    // release, unless the mouse selected something itself.
    if (watched == ui->editIPAddress || watched == ui->editProjectPassword) {
        auto* edit = static_cast<QLineEdit*>(watched);
        // setText clears the modified flag and typing sets it, so an unmodified field still holds
        // a preset, whether it came from showEvent, from a chosen way or from a found controller.
        const bool preset = !edit->isModified();
        if (event->type() == QEvent::FocusIn && preset
            && static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
            edit->selectAll();
        else if (event->type() == QEvent::MouseButtonRelease && preset && !edit->hasSelectedText())
            edit->selectAll();
        return QDialog::eventFilter(watched, event);
    }
    // Touch panels have no scroll bars here: dragging the page scrolls it.
    if (watched == ui->stackedWidget) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            m_pressX = mouse->pos().x();
            m_pressY = mouse->pos().y();
            m_pressed = true;
            break;
        }
        case QEvent::MouseMove:
            if (m_pressed) {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                QScrollBar* bar = ui->scrollArea->verticalScrollBar();
                // The position is relative to the page, which moves along with the bar. Pressed at
                // 200 and dragged to 180 with the bar at 50, the bar goes to 70; the page slides
                // up by 20 and the pointer is at 200 in it again. That is why m_pressY stays
                // unchanged during the drag.
                bar->setValue(m_pressY + bar->value() - mouse->pos().y());
            }
            break;
        case QEvent::MouseButtonRelease:
            m_pressX = 0;
            m_pressY = 0;
            m_pressed = false;
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// setCurrentIndex emits currentChanged only when the index really changes. For the page already
// shown, the slot is therefore called by hand, as happens when a dialog still on its first page is
// shown again.
void Conection_Assistant::showPage(int index)
{
    // Preparing a page must also happen when it is already the current one.
    if (ui->stackedWidget->currentIndex() == index)
        on_stackedWidget_currentChanged(index);
    else
        ui->stackedWidget->setCurrentIndex(index);
}

void Conection_Assistant::setStatus(const QString& text)
{
    ui->label_test_connection_status->setText(text);
}

void Conection_Assistant::on_Search_Controller_clicked()
{
    ui->Search_Controller->setChecked(true);
    on_PageNext_released();
}

void Conection_Assistant::on_Manual_clicked()
{
    ui->Manual->setChecked(true);
    on_PageNext_released();
}

void Conection_Assistant::on_VPN_service_clicked()
{
    ui->VPN_service->setChecked(true);
    on_PageNext_released();
}

// The three buttons of the first page come here too, after checking themselves, so their checked
// state is the record of the chosen way for all later pages. The first two pages only move on; the
// last one checks its fields and then calls runStep, for the test as well as for the save.
void Conection_Assistant::on_PageNext_released()
{
    switch (ui->stackedWidget->currentIndex()) {
    case Page_First:
        if (ui->Search_Controller->isChecked())
            showPage(Page_LAN);
        else if (ui->Manual->isChecked() || ui->VPN_service->isChecked())
            showPage(Page_Online);
        return;
    case Page_LAN:
        m_searchTimer->stop();
        showPage(Page_Online);
        return;
    case Page_Online:
        break;
    default:
        return;
    }

    if (ui->editProjectPassword->text().isEmpty()) {
        Dialog_Seam::information(this, boxTitle(), tr("Passwort Projekt muss angegeben werden."));
        return;
    }
    // Only the fields that are visible for the chosen way are asked for; the relay way hides the
    // address and asks for the mail address and its password instead.
    if (ui->Search_Controller->isChecked() || ui->Manual->isChecked()) {
        if (ui->editIPAddress->text().isEmpty()) {
            Dialog_Seam::information(this, boxTitle(), tr("IP-Adresse muss angegeben werden."));
            return;
        }
    }
    if (ui->VPN_service->isChecked()) {
        if (ui->editVPNMail->text().isEmpty()) {
            Dialog_Seam::information(this, boxTitle(), tr("E-Mail-Adresse muss angegeben werden."));
            return;
        }
        if (ui->editVPNPassword->text().isEmpty()) {
            Dialog_Seam::information(this, boxTitle(), tr("Passwort VPN muss angegeben werden."));
            return;
        }
    }
    runStep();
}

// Prepares the page that is about to be used. Setting the checked buttons back belongs to the
// first page only, because the other two read them to know the way.
void Conection_Assistant::on_stackedWidget_currentChanged(int index)
{
    switch (index) {
    case Page_First:
        ui->Search_Controller->setChecked(false);
        ui->Manual->setChecked(false);
        ui->VPN_service->setChecked(false);
        ui->PageNext->hide();
        ui->Cancel->hide();
        setStatus(QString());
        break;
    case Page_LAN:
        ui->PageNext->setText(tr("Weiter"));
        ui->PageNext->show();
        ui->Cancel->show();
        // m_found and listWidget are matched by row number, so a new search has to empty both.
        m_found.clear();
        if (ui->Search_Controller->isChecked()) {
            // 10 is the count at which on_Timeout sends, so the first search goes out on the first
            // tick, 500 ms after the page appears.
            m_searchCounter = 10;
            ui->listWidget->clear();
            m_searchTimer->start(SearchTickMs);
        }
        break;
    case Page_Online: {
        // This label also tells runStep to test first when the page is entered.
        ui->PageNext->setText(tr("Verbindungstest"));
        ui->PageNext->show();
        ui->Cancel->show();
        m_searchTimer->stop();
        if (ui->Search_Controller->isChecked()) {
            ui->groupBox_ip->show();
            ui->groupBox_vpn->hide();
            ui->groupBox_Project->show();
        } else if (ui->Manual->isChecked()) {
            ui->editIPAddress->setText(defaultControllerAddress());
            ui->editProjectPassword->setText(defaultProjectPassword());
            ui->editVPNMail->clear();
            ui->editVPNPassword->clear();
            ui->groupBox_ip->show();
            ui->groupBox_vpn->hide();
            ui->groupBox_Project->show();
            ui->editIPAddress->setFocus();
            ui->editIPAddress->selectAll();
        } else if (ui->VPN_service->isChecked()) {
            // runStep reads the address from this field for each way, so it is filled even though
            // its group is hidden.
            ui->editIPAddress->setText(builtInRelayHost());
            ui->editProjectPassword->setText(defaultProjectPassword());
            ui->editVPNPassword->clear();
            ui->groupBox_ip->hide();
            ui->groupBox_vpn->show();
            ui->groupBox_Project->show();
        }
        // The row is -1 when nothing is selected. A valid row indexes m_found directly, because
        // on_readyRead adds to the list and to m_found in the same order.
        const int row = ui->listWidget->currentRow();
        if (row >= 0 && row < static_cast<int>(m_found.size())) {
            ui->editIPAddress->setText(QString::fromStdString(m_found[static_cast<std::size_t>(row)].address));
            ui->editProjectPassword->setText(defaultProjectPassword());
            ui->editVPNPassword->clear();
        }
        break;
    }
    default:
        break;
    }
}

// textEdited comes from the user's typing, not from setText, so filling in a preset leaves the
// button alone. Going back to the test is needed because a save stores m_entry from the last test,
// which no longer matches the edited field. The same holds for the next three slots.
void Conection_Assistant::on_editIPAddress_textEdited(const QString&)
{
    ui->PageNext->setText(tr("Verbindungstest"));
}

void Conection_Assistant::on_editVPNMail_textEdited(const QString&)
{
    ui->PageNext->setText(tr("Verbindungstest"));
}

void Conection_Assistant::on_editVPNPassword_textEdited(const QString&)
{
    ui->PageNext->setText(tr("Verbindungstest"));
}

void Conection_Assistant::on_editProjectPassword_textEdited(const QString&)
{
    ui->PageNext->setText(tr("Verbindungstest"));
}

void Conection_Assistant::on_Cancel_clicked()
{
    done(QDialog::Rejected);
}

// One press tests, the next one saves. The test only starts the connection and returns; its
// outcome arrives later through onNetworkConnect and onNetworkRead.
void Conection_Assistant::runStep()
{
    // The button's label is the state, so the text here must stay the same as in the places that
    // set it; a different wording in one of them would make this press test again instead of
    // saving.
    if (ui->PageNext->text() == tr("Speichern")) {
        m_client->disconnectFromRuntime();
        if (!m_entry.address.empty() || !m_entry.relayAccount.empty()) {
            if (!saveEntry())
                return;
        }
        done(QDialog::Accepted);
        return;
    }

    setStatus(tr("Teste Verbindung"));
    // A fresh entry, so that nothing of an earlier test, such as the relayHost from a lookup,
    // stays in it.
    m_entry = DB_Connections::ITEM();
    m_entry.passwordDigest = passwordDigest(ui->editProjectPassword->text());
    m_entry.relayPasswordDigest = passwordDigest(ui->editVPNPassword->text());
    m_entry.type = ui->VPN_service->isChecked() ? 1 : 0;
    m_entry.relayAccount = withoutBlanks(ui->editVPNMail->text().toLower());
    m_entry.address = withoutBlanks(ui->editIPAddress->text());
    m_entry.user = unscrambleLiteral(STUDIO_SCRAMBLED("root"));

    // Closes the connection of an earlier test. The client reports this at once and
    // onNetworkConnect may write an error into the status line; the text and step set below have
    // to come afterwards to replace it.
    m_client->disconnectFromRuntime();
    if (m_entry.type == 0) {
        setStatus(tr("Verbinde zur Steuerung"));
        // Set before the connect call, because onNetworkConnect runs inside the client's signal
        // and chooses its action by m_step.
        m_step = Step_Controller;
        m_client->connectToRuntime(&m_entry);
    } else {
        setStatus(tr("Verbinde zu VPN Server"));
        m_step = Step_RelayConnect;
        m_client->connectToVpnServer(&m_entry);
    }
    // The next press saves, whatever the test brings; an edit asks for a new test.
    ui->PageNext->setText(tr("Speichern"));
}

// Puts m_entry into the project's list, replacing what has the same shown name. Returns false only
// if nothing was stored, and runStep then keeps the dialog open.
bool Conection_Assistant::saveEntry()
{
    STUDIO_ASSERT(m_project, return false);
    DB_Connections& list = m_project->connections();
    const std::string& name = m_entry.shownName();

    // The project file gives back no more than MaxItems connections: a
    // further one would be gone after the next load.
    const auto sameName = std::count_if(list.items().begin(), list.items().end(),
                                        [&name](const DB_Connections::ITEM& it) { return it.shownName() == name; });
    // Entries of the same name do not count, since they are removed below. A full list with one
    // such entry passes, as MaxItems - 1 is below the limit, and is full again afterwards; a full
    // list without one is refused.
    if (list.count() - static_cast<int>(sameName) >= DB_Connections::MaxItems) {
        Dialog_Seam::information(this, boxTitle(),
                                 tr("Das Projekt enthält bereits %1 Verbindungen, mehr sind nicht möglich. Bitte "
                                    "löschen Sie zuerst eine nicht mehr benötigte Verbindung.")
                                     .arg(DB_Connections::MaxItems));
        return false;
    }

    // Removal goes by name and must come before the adding, or it would take the new entry too.
    // The new entry is then the last one, which makes count - 1 its index.
    list.removeItem(name);
    list.addItem(m_entry);
    list.setCurrent(list.count() - 1);
    // A failed write only warns. The entry is already in the project's list in memory, so the
    // dialog still closes as accepted.
    if (!m_project->save(false)) {
        Dialog_Seam::warning(this, boxTitle(),
                             tr("Das Projekt konnte nicht gespeichert werden:\n%1")
                                 .arg(FileErrorText::ofProject(*m_project)));
    }
    return true;
}

// The counter runs 10, 20 up to 90 and then starts again: after the tick at 90 it would be 100,
// which is above 99. Repeating the search reaches controllers that missed a datagram or were
// switched on later.
void Conection_Assistant::on_Timeout()
{
    if (m_searchCounter == 10) {
        const QByteArray datagram = Controller_Discovery::searchDatagram();
        for (const Discovery_Target& target : m_searchTargets)
            m_searchSocket->writeDatagram(datagram, target.address, target.port);
    }
    m_searchCounter += 10;
    if (m_searchCounter > 99)
        m_searchCounter = 10;
}

void Conection_Assistant::on_readyRead()
{
    // Reads until nothing is pending, because readyRead is not emitted for further datagrams while
    // one is left unread. For the same reason the too long ones below are taken off the queue
    // rather than skipped.
    while (m_searchSocket->hasPendingDatagrams()) {
        const qint64 size = m_searchSocket->pendingDatagramSize();
        if (size < 0)
            break;
        if (size > Controller_Discovery::MaxReplyBytes) {
            // Too long for an answer: dropped unread.
            m_searchSocket->readDatagram(nullptr, 0);
            continue;
        }
        QByteArray datagram(static_cast<int>(size), '\0');
        QHostAddress sender;
        const qint64 read = m_searchSocket->readDatagram(datagram.data(), size, &sender);
        if (read < 0)
            continue;
        // Cut to the bytes really read, so parseReply sees no padding zeros.
        datagram.resize(static_cast<int>(read));

        DB_Control_Information info;
        std::string address;
        if (!Controller_Discovery::parseReply(datagram, sender, info, address))
            continue;

        const QString rowText = QString::fromStdString(address);
        bool listed = false;
        // A controller answers each repeated search, so an address already in the list is passed
        // over and keeps its row.
        for (int row = 0; row < ui->listWidget->count() && !listed; ++row)
            listed = ui->listWidget->item(row)->text() == rowText;
        if (listed)
            continue;

        DB_Connections::ITEM found;
        found.user = unscrambleLiteral(STUDIO_SCRAMBLED("root"));
        found.type = 0;
        found.passwordDigest = passwordDigest(defaultProjectPassword());
        found.relayPasswordDigest = found.passwordDigest;
        found.address = address;
        ui->listWidget->addItem(rowText);
        m_found.push_back(found);
        // The first answer is selected at once, so the next button takes it over without a click;
        // later answers leave the selection alone.
        if (ui->listWidget->count() == 1)
            ui->listWidget->setCurrentRow(0);
    }
}

// What a report means depends on m_step. The entry passed along is ignored, since m_entry holds
// the connection under test. A connection lost during the lookup step changes no status text.
void Conection_Assistant::onNetworkConnect(bool connected, DB_Connections::ITEM)
{
    if (connected) {
        if (m_step == Step_RelayConnect) {
            m_step = Step_RelayLookup;
            m_client->sendString(Network_Command::Relay_Lookup, DB_Connections::itemToText(m_entry).c_str());
            setStatus(tr("DNS ausgeführt"));
        } else if (m_step == Step_Controller) {
            setStatus(tr("Verbindung hergestellt"));
            // The same step serves both ways, so the type picks the login: 0 sends Login_Client, 1
            // sends Relay_Login_Client.
            const int login = m_entry.type != 0 ? Network_Command::Relay_Login_Client : Network_Command::Login_Client;
            m_client->sendString(login, DB_Connections::itemToText(m_entry).c_str());
        }
        return;
    }
    if (m_step == Step_RelayConnect)
        setStatus(tr("Fehler DNS-Abfrage"));
    else if (m_step == Step_Controller)
        setStatus(tr("Fehler Verbindung zur Steuerung"));
}

// Takes the answers to the login and to the lookup. The refusals only change the status line; the
// label of the button stays as runStep set it. Other commands are ignored.
void Conection_Assistant::onNetworkRead(Network_Message* header, unsigned char* payload)
{
    if (!header)
        return;
    switch (header->command) {
    case Network_Command::Login_Accepted:
    case Network_Command::Relay_Not_Linked:
        setStatus(tr("Verbindungstest erfolgreich"));
        ui->PageNext->setText(tr("Speichern"));
        break;
    case Network_Command::Login_Refused:
        setStatus(tr("Fehler Passwort Projekt"));
        break;
    case Network_Command::Relay_Unknown_Id:
    case Network_Command::Relay_Access_Wrong:
        setStatus(tr("Fehler E-Mail-Adresse/Passwort"));
        break;
    case Network_Command::Relay_Lookup_Answer:
        // The second half of the relay way. The step must be Step_Controller before
        // connectToRuntime, so that the next successful connect sends the login instead of another
        // lookup.
        m_step = Step_Controller;
        if (payload && header->dataLength() > 0) {
            setStatus(tr("DNS-Abfrage erfolgreich"));
            m_entry.relayHost = linkPayloadText(*header, payload);
            m_client->connectToRuntime(&m_entry);
        }
        break;
    default:
        break;
    }
}
