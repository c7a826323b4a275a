// The connect progress window with a real link client on loopback.
#include "LinkDialogFixture.h"

#include "Dev_Connect_Progress_Dlg.h"
#include "Main_Network_Client.h"
#include "Main_Window_Base.h"

#include <QProgressBar>
#include <QTimer>

using namespace linktest;

namespace {

// Drives the progress dialog with a real client and without a controller, unless a test starts the
// simulator. The dialog gets raw pointers to both the project and the client, so the base fixture
// has to open the project first and both have to outlive the dialog.
class ProgressTest : public LinkDialogTest
{
protected:
    void SetUp() override
    {
        LinkDialogTest::SetUp();
        m_client = std::make_unique<Main_Network_Client>();
        m_dialog = std::make_unique<Dev_Connect_Progress_Dlg>();
        m_dialog->setProject(&m_project);
        m_dialog->setNetworkClient(m_client.get());
    }

    // Tears down in the reverse order of SetUp(): the dialog goes while the client and the project
    // it was given still exist, and the base closes the project last.
    void TearDown() override
    {
        m_dialog.reset();
        m_client.reset();
        LinkDialogTest::TearDown();
    }

    QString label() { return text(m_dialog.get(), "label_Connection_Status"); }
    QProgressBar* bar() { return child<QProgressBar>(m_dialog.get(), "progressBar"); }

    std::unique_ptr<Main_Network_Client> m_client;
    std::unique_ptr<Dev_Connect_Progress_Dlg> m_dialog;
};

} // namespace

TEST_F(ProgressTest, WithoutACurrentConnectionNothingIsConnected)
{
    // The script has to exist before start(), because the message box is asked inside that call
    // and takes its answer from here.
    DialogScript script;
    script.button(QMessageBox::Ok);
    m_dialog->start();
    ASSERT_EQ(script.requests().size(), 1u);
    EXPECT_EQ(script.requests()[0].kind, Dialog_Seam::Kind::Information);
    EXPECT_EQ(script.requests()[0].title, Main_Window_Base::programTitle());
    EXPECT_EQ(script.requests()[0].text, QString::fromUtf8("Keine Verbindung konfiguriert, bitte legen Sie zuerst "
                                                           "eine Verbindung zur Steuerung an."));
    // The window stays open in its idle state after the message: bar at 0, no running timer, and
    // no host handed to the client.
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_EQ(label(), "Bitte warten");
    EXPECT_EQ(bar()->value(), 0);
    EXPECT_FALSE(m_dialog->timer()->isActive());
    EXPECT_TRUE(m_client->host().isEmpty());
}

TEST_F(ProgressTest, TitleAndLabelShowTheShownName)
{
    const quint16 closedPort = closedTcpPort();
    const std::string closed = "127.0.0.1:" + std::to_string(closedPort);
    DB_Connections::ITEM viaRelay = relay("max@example.de");
    viaRelay.relayHost = closed; // stays on this machine
    struct Row {
        const char* name;
        DB_Connections::ITEM entry;
        QString shown;
    };
    const std::vector<Row> rows = {
        {"direct_shows_its_address", direct(closed), QString::fromStdString(closed)},
        {"relay_shows_its_mail", viaRelay, QStringLiteral("max@example.de")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The entry at position 0 is a decoy. With position 1 current, a dialog that took the
        // first entry would show 10.9.9.9.
        setConnections({direct("10.9.9.9"), row.entry}, 1);
        m_dialog->start();
        EXPECT_EQ(m_dialog->windowTitle(), row.shown);
        EXPECT_EQ(label(), "Verbinde: " + row.shown);
        EXPECT_EQ(bar()->value(), 10);
        EXPECT_TRUE(m_dialog->timer()->isActive());
        EXPECT_EQ(m_dialog->timer()->interval(), 600);
        EXPECT_EQ(m_client->host(), "127.0.0.1");
        EXPECT_EQ(m_client->port(), closedPort);
        // Ends this row's attempt, because the next row calls start() on the same dialog and
        // client.
        click(m_dialog.get(), "Cancel");
    }
}

TEST_F(ProgressTest, BarStepsByTenAndWrapsToTen)
{
    setConnections({direct("127.0.0.1:" + std::to_string(closedTcpPort()))}, 0);
    m_dialog->start();
    m_dialog->timer()->stop(); // ticks by hand
    // Starts with the value that start() itself leaves in the bar, so the list holds eleven values
    // for ten ticks.
    std::vector<int> seen{bar()->value()};
    for (int tick = 0; tick < 10; ++tick) {
        m_dialog->onTimeoutReconnect();
        seen.push_back(bar()->value());
    }
    // Eight ticks lead from 10 to 90, the ninth wraps to 10 and not to 0, and the tenth gives 20
    // again.
    EXPECT_EQ(seen, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 10, 20}));
}

// The bar goes round while the client retries; every round says why.
TEST_F(ProgressTest, EveryRoundOfTheBarSaysWhyItGoesOn)
{
    const std::string address = "127.0.0.1:" + std::to_string(closedTcpPort());
    setConnections({direct(address)}, 0);
    m_dialog->start();
    m_dialog->timer()->stop(); // ticks by hand
    // Nine ticks are one full round: eight from 10 up to 90 and one more back to 10. The label
    // changes at that wrap.
    const auto oneRound = [&] {
        for (int tick = 0; tick < 9; ++tick)
            m_dialog->onTimeoutReconnect();
    };
    // No error reported yet: no answer from the controller.
    oneRound();
    EXPECT_EQ(bar()->value(), 10);
    EXPECT_EQ(label(), QString::fromStdString("Keine Antwort von " + address + " – neuer Versuch läuft..."));

    // The slot is called directly, so the wording does not depend on when the socket reports its
    // own error. The text is shown at once and is kept as the reason for the next wrap.
    m_dialog->onError(QAbstractSocket::ConnectionRefusedError);
    EXPECT_EQ(label(), "Verbindung abgelehnt");
    oneRound();
    EXPECT_EQ(label(), "Verbindung abgelehnt – neuer Versuch läuft...");

    // A new start forgets the reason of the attempt before.
    m_dialog->start();
    m_dialog->timer()->stop();
    EXPECT_EQ(label(), QString::fromStdString("Verbinde: " + address));
}

TEST_F(ProgressTest, SocketErrorTexts)
{
    struct Row {
        QAbstractSocket::SocketError error;
        const char* text;
    };
    // Errors without a text of their own fall back to the numeric value of the Qt enum, so
    // HostNotFoundError gives 2 and UnknownSocketError gives -1. No attempt has been started here;
    // onError() sets the label without one.
    const std::vector<Row> rows = {
        {QAbstractSocket::ConnectionRefusedError, "Verbindung abgelehnt"},
        {QAbstractSocket::RemoteHostClosedError, "Verbindung von Steuerung getrennt"},
        {QAbstractSocket::HostNotFoundError, "Fehlercode: 2"},
        {QAbstractSocket::SocketTimeoutError, "Zeitüberschreitung"},
        {QAbstractSocket::NetworkError, "Allgemeiner Netzwerkfehler"},
        {QAbstractSocket::UnknownSocketError, "Fehlercode: -1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        m_dialog->onError(row.error);
        EXPECT_EQ(label(), QString::fromUtf8(row.text));
    }
}

TEST_F(ProgressTest, RefusedAttemptShowsItsErrorAndCancelStopsTheRetries)
{
    // Kept in a variable because the test itself listens on this same port later.
    const quint16 port = closedTcpPort();
    setConnections({direct("127.0.0.1:" + std::to_string(port))}, 0);
    // Short enough that a client still retrying would come about eight times within the 400 ms
    // waited below.
    m_client->setRetryInterval(50);
    m_dialog->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return label() == "Verbindung abgelehnt"; }, WaitMs))
        << label().toStdString();

    click(m_dialog.get(), "Cancel");
    EXPECT_FALSE(m_dialog->isVisible());
    // 0 is QDialog::Rejected.
    EXPECT_EQ(m_dialog->result(), 0);

    // Nobody comes to the port once it listens: the retries are over.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, port));
    QTest::qWait(400);
    EXPECT_FALSE(server.hasPendingConnections());
}

TEST_F(ProgressTest, ConnectsToTheCurrentController)
{
    auto simulator = startSimulator();
    ASSERT_TRUE(simulator);
    // The simulator picks its own port, so the address can only be built after it has started. As
    // above, position 0 is a decoy that must not be dialled.
    setConnections({direct("10.9.9.9"), direct("127.0.0.1:" + std::to_string(simulator->directPort()))}, 1);
    m_dialog->start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_client->isConnected(); }, WaitMs));
    // One session shows that the client logged on to this simulator and did not open a second
    // connection on the way.
    EXPECT_EQ(simulator->sessionCount(), 1);
}
