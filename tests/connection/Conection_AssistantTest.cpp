// The connection assistant driven like a user would: real widgets offscreen,
// the search on loopback sockets, the tests against the controller simulator,
// the saves into a real project file.
#include "LinkDialogFixture.h"

#include "Controller_Discovery.h"
#include "Network_Command.h"
#include "PasswordDigest.h"

#include <QApplication>
#include <QGroupBox>
#include <QLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>

using namespace linktest;

namespace {

// The login carries the entry's text with its terminating zero, hence size plus one: a text of 3
// characters gives 4 bytes. Reading that extra byte is allowed because c_str() guarantees the
// zero.
QByteArray loginPayload(const DB_Connections::ITEM& entry)
{
    const std::string text = DB_Connections::itemToText(entry);
    return QByteArray(text.c_str(), static_cast<int>(text.size()) + 1);
}

// Keeps the order in which received() lists the frames, so a test can check which command came
// before which.
std::vector<int> commandsOf(const Controller_Simulator& simulator)
{
    std::vector<int> commands;
    for (const Simulator_Frame& frame : simulator.received())
        commands.push_back(frame.command());
    return commands;
}

// Returns null when no frame has that command. A caller checks for this first or, like the relay
// test, waits until the login has arrived.
const Simulator_Frame* firstFrame(const Controller_Simulator& simulator, int command)
{
    for (const Simulator_Frame& frame : simulator.received()) {
        if (frame.command() == command)
            return &frame;
    }
    return nullptr;
}

// Gives each test a fresh, shown assistant working on the fixture's project. Derived fixtures
// redirect the search through prepareSearch(), which runs before the dialog is constructed.
class AssistantTest : public LinkDialogTest
{
protected:
    // An ASSERT in a called function returns only from that function. The checks of
    // HasFatalFailure() stop the set-up here too, so no assistant is built on a half-prepared
    // fixture.
    void SetUp() override
    {
        LinkDialogTest::SetUp();
        if (HasFatalFailure())
            return;
        prepareSearch();
        if (HasFatalFailure())
            return;
        m_assistant = std::make_unique<Conection_Assistant>();
        m_assistant->setProject(&m_project);
        m_assistant->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_assistant.get()));
    }

    // The assistant is destroyed before the base teardown runs, because it holds a pointer to
    // m_project.
    void TearDown() override
    {
        m_assistant.reset();
        LinkDialogTest::TearDown();
    }

    // Before the assistant exists: where its search goes.
    virtual void prepareSearch() {}

    Conection_Assistant& a() { return *m_assistant; }
    int page() { return child<QStackedWidget>(m_assistant.get(), "stackedWidget")->currentIndex(); }
    QString status() { return text(m_assistant.get(), "label_test_connection_status"); }
    QString next() { return text(m_assistant.get(), "PageNext"); }
    // A null name matches any object name, so the timer is found by its type alone. Looking at
    // direct children only keeps out timers that belong to the widgets inside the dialog.
    QTimer* searchTimer() { return m_assistant->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly); }
    QListWidget* list() { return child<QListWidget>(m_assistant.get(), "listWidget"); }

    // Manual way, an address and the project password, then the test.
    void testDirect(const QString& address, const QString& password)
    {
        // The choice has to come first: it writes the presets into the address and password fields
        // and would overwrite anything typed before it.
        click(m_assistant.get(), "Manual");
        type(m_assistant.get(), "editIPAddress", address);
        type(m_assistant.get(), "editProjectPassword", password);
        click(m_assistant.get(), "PageNext");
    }

    // Keeps the event loop running while it waits, which the sockets and timers of the test need.
    // It returns true as soon as the text matches and false once WaitMs has passed.
    bool waitForStatus(const QString& expected)
    {
        return QTest::qWaitFor([&] { return status() == expected; }, WaitMs);
    }

    std::unique_ptr<Conection_Assistant> m_assistant;
};

// Search tests: the assistant listens on `own` and its search goes to its own
// port and to a capture socket, all on loopback.
class AssistantSearchTest : public AssistantTest
{
protected:
    void prepareSearch() override
    {
        // Port 0 lets the system pick a free port, so parallel runs don't collide. The capture
        // socket's real port is read back with localPort() below.
        ASSERT_TRUE(m_capture.bind(QHostAddress(QHostAddress::LocalHost), 0));
        ASSERT_TRUE(m_replier.bind(QHostAddress(QHostAddress::LocalHost), 0));
        m_own = freeUdpPort();
        ASSERT_NE(m_own, 0);
        // The assistant's own port is a target as well, so it receives its own search text, as it
        // can with a real broadcast. The second target lets the test see what was sent.
        Conection_Assistant::setSearchEndpointsForTesting(
            m_own, {Discovery_Target{QHostAddress(QHostAddress::LocalHost), m_own},
                    Discovery_Target{QHostAddress(QHostAddress::LocalHost), m_capture.localPort()}});
    }

    void reply(const std::string& text)
    {
        m_replier.writeDatagram(QByteArray(text.data(), static_cast<int>(text.size())),
                                QHostAddress(QHostAddress::LocalHost), m_own);
    }

    // Empties the socket: a second call returns only what arrived since the first. Each buffer is
    // sized from the pending datagram, so none is cut short.
    std::vector<QByteArray> captured()
    {
        std::vector<QByteArray> datagrams;
        while (m_capture.hasPendingDatagrams()) {
            QByteArray datagram(static_cast<int>(m_capture.pendingDatagramSize()), '\0');
            m_capture.readDatagram(datagram.data(), datagram.size());
            datagrams.push_back(datagram);
        }
        return datagrams;
    }

    QUdpSocket m_capture;
    QUdpSocket m_replier;
    // The port the assistant listens on. 0 means none was found, and prepareSearch() then fails.
    quint16 m_own = 0;
};

// Builds an answer with the program's own serialization, so the test doesn't repeat the format. An
// empty address is allowed and stands for a controller that reports none.
std::string controllerReply(const std::string& address, const std::string& serial)
{
    DB_Control_Information info;
    info.serialNumber = serial;
    info.projectName = "Villa";
    info.address = address;
    return info.serialize();
}

} // namespace

TEST_F(AssistantTest, FormHasTheNamesTextsAndSafeEchoes)
{
    QDialog& d = a();
    EXPECT_EQ(d.objectName(), "Conection_Assistant");
    EXPECT_EQ(d.windowTitle(), "Verbindung");
    EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));

    struct Row {
        const char* name;
        const char* text;
    };
    for (const Row& row : {Row{"Cancel", "Abbrechen"}, Row{"Search_Controller", "Steuerung suchen"},
                           Row{"Manual", "IP-Adresse"}, Row{"VPN_service", "VPN Service"},
                           Row{"label", "Suche läuft..."}, Row{"label_vpn_mail", "E-Mail"},
                           Row{"label_vpn_password", "Passwort"}, Row{"label_project_password", "Passwort"}}) {
        SCOPED_TRACE(row.name);
        // The expected texts are UTF-8 literals. Decoding them explicitly keeps the umlaut in
        // "Suche läuft..." intact.
        EXPECT_EQ(text(&d, row.name), QString::fromUtf8(row.text));
    }
    for (const Row& row : {Row{"groupBox_ip", "IP-Adresse"}, Row{"groupBox_vpn", "Zugangsdaten VPN Service"},
                           Row{"groupBox_Project", "Zugangsdaten Projekt"}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(child<QGroupBox>(&d, row.name)->title(), QString::fromUtf8(row.text));
    }

    // Passwords are never readable on the screen.
    EXPECT_EQ(child<QLineEdit>(&d, "editVPNPassword")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(child<QLineEdit>(&d, "editProjectPassword")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(child<QLineEdit>(&d, "editIPAddress")->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(child<QLineEdit>(&d, "editVPNMail")->echoMode(), QLineEdit::Normal);

    // The default button answers the Enter key. With autoDefault on, Cancel would take over that
    // role when it gets the focus, and Enter would then drop the input.
    EXPECT_TRUE(child<QPushButton>(&d, "PageNext")->isDefault());
    EXPECT_FALSE(child<QPushButton>(&d, "Cancel")->autoDefault());
    for (const char* choice : {"Search_Controller", "Manual", "VPN_service"}) {
        EXPECT_TRUE(child<QPushButton>(&d, choice)->isCheckable()) << choice;
        EXPECT_FALSE(child<QPushButton>(&d, choice)->isChecked()) << choice;
    }
    auto* stack = child<QStackedWidget>(&d, "stackedWidget");
    // Fatal on purpose: with fewer pages the widget() calls below would return null and be
    // dereferenced.
    ASSERT_EQ(stack->count(), 3);
    EXPECT_EQ(stack->widget(0)->objectName(), "First");
    EXPECT_EQ(stack->widget(1)->objectName(), "LAN");
    EXPECT_EQ(stack->widget(2)->objectName(), "Online");

    // Page 0 waits for a choice: nothing to go on with.
    EXPECT_EQ(page(), 0);
    EXPECT_TRUE(child<QPushButton>(&d, "PageNext")->isHidden());
    EXPECT_TRUE(child<QPushButton>(&d, "Cancel")->isHidden());
    EXPECT_EQ(status(), "");
    EXPECT_EQ(text(&d, "editProjectPassword"), m_settings->newProjectPassword);
}

// Goes through the two ways that lead straight to the input page. The search way passes through
// the list on page 1 and is covered by the search tests.
TEST_F(AssistantTest, EachWayPreparesTheInputPage)
{
    struct Row {
        const char* choice;
        bool addressShown;
        bool relayShown;
        QString address;
    };
    const std::vector<Row> rows = {
        {"Manual", true, false, QStringLiteral("192.168.0.10")},
        {"VPN_service", false, true, QStringLiteral("127.0.0.1")}, // the relay host in use
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.choice);
        a().hide();
        a().show(); // every showing starts at the choice again
        ASSERT_EQ(page(), 0);
        // A value that differs from the preset, so the check below proves that the choice writes
        // the project password anew and doesn't leave old input standing.
        type(&a(), "editProjectPassword", "anders");
        click(&a(), row.choice);
        EXPECT_EQ(page(), 2);
        EXPECT_EQ(next(), "Verbindungstest");
        EXPECT_FALSE(child<QPushButton>(&a(), "PageNext")->isHidden());
        EXPECT_FALSE(child<QPushButton>(&a(), "Cancel")->isHidden());
        // isHidden() reports the widget's own hide state. isVisible() would also depend on whether
        // its page and the dialog are showing.
        EXPECT_EQ(!child<QGroupBox>(&a(), "groupBox_ip")->isHidden(), row.addressShown);
        EXPECT_EQ(!child<QGroupBox>(&a(), "groupBox_vpn")->isHidden(), row.relayShown);
        EXPECT_FALSE(child<QGroupBox>(&a(), "groupBox_Project")->isHidden());
        EXPECT_EQ(text(&a(), "editIPAddress"), row.address);
        EXPECT_EQ(text(&a(), "editProjectPassword"), m_settings->newProjectPassword);
        EXPECT_EQ(text(&a(), "editVPNPassword"), "");
    }
}

// The rows also fix the order of the checks. In the first one everything is empty, yet only the
// project password is named; in the third, mail and relay password are both empty and the mail is
// named. One message at a time is shown.
TEST_F(AssistantTest, MissingInputIsNamedAndNothingIsTested)
{
    struct Row {
        const char* name;
        const char* choice;
        QString address;
        QString mail;
        QString relayPassword;
        QString projectPassword;
        QString message;
    };
    const std::vector<Row> rows = {
        {"project_password_first", "Manual", "", "", "", "", "Passwort Projekt muss angegeben werden."},
        {"address_of_a_direct_connection", "Manual", "", "", "", "pw", "IP-Adresse muss angegeben werden."},
        {"mail_of_a_relay_connection", "VPN_service", "", "", "", "pw", "E-Mail-Adresse muss angegeben werden."},
        {"relay_password_after_the_mail", "VPN_service", "", "a@b.de", "", "pw",
         "Passwort VPN muss angegeben werden."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        a().hide();
        a().show();
        click(&a(), row.choice);
        type(&a(), "editIPAddress", row.address);
        type(&a(), "editVPNMail", row.mail);
        type(&a(), "editVPNPassword", row.relayPassword);
        type(&a(), "editProjectPassword", row.projectPassword);
        // The answer must be queued before the click, because the message box is raised while the
        // click is being handled. A new script for each row keeps the request count at one.
        DialogScript script;
        script.button(QMessageBox::Ok);
        click(&a(), "PageNext");
        ASSERT_EQ(script.requests().size(), 1u);
        EXPECT_EQ(script.requests()[0].kind, Dialog_Seam::Kind::Information);
        EXPECT_EQ(script.requests()[0].text, row.message);
        // Still idle, with the button text unchanged: the refused input neither started a test nor
        // opened the way to saving.
        EXPECT_EQ(a().step(), Conection_Assistant::Step_Idle);
        EXPECT_EQ(next(), "Verbindungstest");
        EXPECT_EQ(status(), "");
    }
}

// The digest is taken from the lower-case password, so "GEHEIM" logs in like "geheim". Even the
// refused password ends with "Speichern" on the button: the test informs the user but doesn't
// block saving.
TEST_F(AssistantTest, DirectTestAgainstTheSimulator)
{
    struct Row {
        const char* name;
        QString password;
        QString status;
    };
    const std::vector<Row> rows = {
        {"right_password_succeeds", "geheim", "Verbindungstest erfolgreich"},
        {"password_in_capitals_gives_the_same_digest", "GEHEIM", "Verbindungstest erfolgreich"},
        {"wrong_password_is_refused", "falsch", "Fehler Passwort Projekt"},
    };
    auto simulator = startSimulator();
    ASSERT_TRUE(simulator);
    const QString address = QStringLiteral("127.0.0.1:%1").arg(simulator->directPort());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Drops the frames of the row before, otherwise firstFrame() would find that row's login
        // and compare the wrong payload.
        simulator->clearReceived();
        a().hide();
        a().show();
        testDirect(address, row.password);
        EXPECT_TRUE(waitForStatus(row.status)) << status().toStdString();
        EXPECT_EQ(next(), "Speichern");

        const DB_Connections::ITEM& entry = a().entry();
        EXPECT_EQ(entry.address, address.toStdString());
        EXPECT_EQ(entry.user, "root");
        EXPECT_EQ(entry.type, 0);
        EXPECT_EQ(entry.passwordDigest, passwordDigest(row.password));
        EXPECT_EQ(entry.passwordDigest, passwordDigest(row.password.toLower()));
        EXPECT_EQ(entry.relayHost, "");
        const Simulator_Frame* login = firstFrame(*simulator, Network_Command::Login_Client);
        ASSERT_NE(login, nullptr);
        // What went over the wire is the entry that saving would store, so the test says something
        // about the stored connection.
        EXPECT_EQ(login->payload, loginPayload(entry));
    }
}

// As an operator goes through it: "IP-Adresse", then typing the address and
// the password into the fields as they come, prefilled, reached by a click or
// by the tab key. What is typed replaces the preset, and the test succeeds.
TEST_F(AssistantTest, TypingIntoAPresetFieldReplacesIt)
{
    auto simulator = startSimulator();
    ASSERT_TRUE(simulator);
    const QString address = QStringLiteral("127.0.0.1:%1").arg(simulator->directPort());
    QLineEdit* addressEdit = child<QLineEdit>(&a(), "editIPAddress");
    QLineEdit* passwordEdit = child<QLineEdit>(&a(), "editProjectPassword");
    ASSERT_TRUE(addressEdit && passwordEdit);
    ASSERT_FALSE(m_settings->newProjectPassword.isEmpty()) << "the field comes filled";
    struct Row {
        const char* name;
        bool byClick;
    };
    for (const Row& row : {Row{"reached_by_a_click", true}, Row{"reached_by_the_tab_key", false}}) {
        SCOPED_TRACE(row.name);
        a().hide();
        a().show();
        // A widget has the keyboard focus only while its window is active, so the hasFocus()
        // checks below depend on this.
        QApplication::setActiveWindow(&a());
        click(&a(), "Manual");
        ASSERT_EQ(addressEdit->text(), "192.168.0.10");
        // The click lands 4 pixels from the left edge, where it would normally put the cursor in
        // front of the preset. In the other row nothing is clicked: the field must already have
        // the focus after "Manual".
        if (row.byClick)
            QTest::mouseClick(addressEdit, Qt::LeftButton, Qt::NoModifier, QPoint(4, addressEdit->height() / 2));
        ASSERT_TRUE(addressEdit->hasFocus());
        // The field isn't cleared first. The text can equal the typed address only if the preset
        // was selected and the first key replaced it; otherwise the two would be joined.
        QTest::keyClicks(addressEdit, address);
        EXPECT_EQ(addressEdit->text(), address);
        if (row.byClick)
            QTest::mouseClick(passwordEdit, Qt::LeftButton, Qt::NoModifier, QPoint(4, passwordEdit->height() / 2));
        else
            QTest::keyClick(addressEdit, Qt::Key_Tab);
        ASSERT_TRUE(passwordEdit->hasFocus());
        QTest::keyClicks(passwordEdit, QStringLiteral("geheim"));
        EXPECT_EQ(passwordEdit->text(), "geheim");
        // Once typed in, the field is the operator's: a click places the cursor.
        if (row.byClick) {
            // Moves the focus away, so the next click enters the password field afresh. That is
            // the moment at which a preset would be selected as a whole.
            QTest::mouseClick(addressEdit, Qt::LeftButton);
            QTest::mouseClick(passwordEdit, Qt::LeftButton, Qt::NoModifier, QPoint(4, passwordEdit->height() / 2));
            EXPECT_FALSE(passwordEdit->hasSelectedText());
        }
        click(&a(), "PageNext");
        EXPECT_TRUE(waitForStatus("Verbindungstest erfolgreich")) << status().toStdString();
    }
}

TEST_F(AssistantTest, UnreachableControllerIsReportedAndCanStillBeSaved)
{
    // Nothing listens on this port, so connecting fails on the local machine without involving a
    // real network.
    testDirect(QStringLiteral("127.0.0.1:%1").arg(closedTcpPort()), "geheim");
    EXPECT_TRUE(waitForStatus("Fehler Verbindung zur Steuerung"));
    EXPECT_EQ(next(), "Speichern");
}

// After an edit the last result no longer belongs to the input, so the button goes back from
// saving to testing. This holds for the two relay fields as well, although the manual way doesn't
// use them.
TEST_F(AssistantTest, EditingAnyFieldAfterTheTestAsksForANewTest)
{
    for (const char* field : {"editIPAddress", "editVPNMail", "editVPNPassword", "editProjectPassword"}) {
        SCOPED_TRACE(field);
        a().hide();
        a().show();
        testDirect(QStringLiteral("127.0.0.1:%1").arg(closedTcpPort()), "geheim");
        // Checked right after the click, without waiting for a result: the button offers saving as
        // soon as the test has started.
        ASSERT_EQ(next(), "Speichern");
        QTest::keyClicks(child<QLineEdit>(&a(), field), "x");
        EXPECT_EQ(next(), "Verbindungstest");
    }
}

TEST_F(AssistantTest, RelayTestLooksUpTheControllerThenLogsInThere)
{
    auto simulator = startSimulator();
    ASSERT_TRUE(simulator);
    // Set before the choice, because choosing the relay way copies the relay host in use into the
    // hidden address field.
    setRelayHostName(QStringLiteral("127.0.0.1:%1").arg(simulator->relayPort()).toStdString());

    click(&a(), "VPN_service");
    type(&a(), "editVPNMail", " Max@Example.DE ");
    type(&a(), "editVPNPassword", "vpn-geheim");
    type(&a(), "editProjectPassword", "geheim");
    click(&a(), "PageNext");

    // Waits for the second of the two logins. Once it has arrived, the lookup has been answered
    // and the entry holds the relay host.
    ASSERT_TRUE(QTest::qWaitFor([&] { return simulator->countReceived(Network_Command::Relay_Login_Client) > 0; },
                                WaitMs));
    const std::vector<int> commands = commandsOf(*simulator);
    ASSERT_GE(commands.size(), 2u);
    EXPECT_EQ(commands[0], Network_Command::Relay_Lookup);
    EXPECT_EQ(commands[1], Network_Command::Relay_Login_Client);

    const DB_Connections::ITEM& entry = a().entry();
    EXPECT_EQ(entry.type, 1);
    EXPECT_EQ(entry.relayAccount, "max@example.de");
    EXPECT_EQ(entry.relayPasswordDigest, passwordDigest("vpn-geheim"));
    // The lookup's answer is where the client went: the relay's own address.
    EXPECT_EQ(entry.relayHost, QStringLiteral("127.0.0.1:%1").arg(simulator->relayPort()).toStdString());
    EXPECT_EQ(a().step(), Conection_Assistant::Step_Controller);

    // The lookup was sent before the host was known, so its payload is the same entry with an
    // empty relayHost. The later login carries the host filled in.
    DB_Connections::ITEM lookupEntry = entry;
    lookupEntry.relayHost.clear();
    EXPECT_EQ(firstFrame(*simulator, Network_Command::Relay_Lookup)->payload, loginPayload(lookupEntry));
    EXPECT_EQ(firstFrame(*simulator, Network_Command::Relay_Login_Client)->payload, loginPayload(entry));
    // The login went over the new connection to the looked-up host.
    EXPECT_NE(firstFrame(*simulator, Network_Command::Relay_Login_Client)->session,
              firstFrame(*simulator, Network_Command::Relay_Lookup)->session);
}

// The address points to a running relay, so the connection itself works and the status has to
// blame the account, not the controller or the project password.
TEST_F(AssistantTest, RefusedRelayAccountIsReported)
{
    auto simulator = startSimulator();
    ASSERT_TRUE(simulator);
    setRelayHostName(QStringLiteral("127.0.0.1:%1").arg(simulator->relayPort()).toStdString());

    click(&a(), "VPN_service");
    type(&a(), "editVPNMail", "max@example.de");
    type(&a(), "editVPNPassword", "falsch");
    type(&a(), "editProjectPassword", "geheim");
    click(&a(), "PageNext");
    EXPECT_TRUE(waitForStatus("Fehler E-Mail-Adresse/Passwort")) << status().toStdString();
}

TEST_F(AssistantTest, SavePutsTheEntryIntoTheProjectFile)
{
    struct Row {
        const char* name;
        std::vector<DB_Connections::ITEM> before;
        const char* choice;
        QString addressOrMail;
        std::vector<std::string> after; // shown names; the new one last and current
    };
    const std::vector<Row> rows = {
        {"appended_and_current", {direct("10.0.0.1"), relay("b@x.de")}, "Manual", "10.0.0.9",
         {"10.0.0.1", "b@x.de", "10.0.0.9"}},
        {"same_shown_name_replaced", {direct("10.0.0.9"), relay("b@x.de"), direct("10.0.0.9")}, "Manual",
         " 10.0.0.9", {"b@x.de", "10.0.0.9"}},
        {"relay_entry_named_by_its_lower_case_mail_without_blanks", {relay("max@example.de"), direct("10.0.0.1")},
         "VPN_service", " Max@Example.de ", {"10.0.0.1", "max@example.de"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The current entry starts at 0, while saving must move it to the new last one: index 2 in
        // the first row, where the list ends with three entries.
        setConnections(row.before, 0);
        a().hide();
        a().show();
        click(&a(), row.choice);
        if (QString(row.choice) == "Manual") {
            type(&a(), "editIPAddress", row.addressOrMail);
        } else {
            type(&a(), "editVPNMail", row.addressOrMail);
            type(&a(), "editVPNPassword", "vpn");
        }
        type(&a(), "editProjectPassword", "Geheim");
        click(&a(), "PageNext");
        // The button changes when the test starts, so the row can save at once. No answer from
        // these addresses is needed.
        ASSERT_EQ(next(), "Speichern");
        // A copy taken before saving, so the stored entry is compared with what was tested and not
        // with what the assistant holds afterwards.
        const DB_Connections::ITEM tested = a().entry();
        click(&a(), "PageNext");

        EXPECT_EQ(a().result(), QDialog::Accepted);
        EXPECT_FALSE(a().isVisible());
        // Checks the project in memory and the list read back from the file: saving has to change
        // both in the same way.
        for (const DB_Connections& list : {m_project.connections(), storedConnections()}) {
            EXPECT_EQ(shownNames(list), row.after);
            EXPECT_EQ(list.current(), list.count() - 1);
            ASSERT_FALSE(list.items().empty());
            EXPECT_EQ(list.items().back(), tested);
        }
        EXPECT_EQ(tested.passwordDigest, passwordDigest("geheim"));
        if (tested.type != 0) {
            EXPECT_EQ(tested.address, "127.0.0.1"); // the relay host the hidden field held
        }
    }
}

TEST_F(AssistantTest, SavingAnEntryThatBecameEmptyAddsNothing)
{
    // This changes only the project in memory. The file has no connections yet, so a count of 0 at
    // the end shows that saving didn't write it.
    setConnections({direct("10.0.0.1")}, 0);
    click(&a(), "Manual");
    type(&a(), "editIPAddress", "   "); // passes the check, but is no address
    click(&a(), "PageNext");
    ASSERT_EQ(next(), "Speichern");
    click(&a(), "PageNext");
    EXPECT_EQ(a().result(), QDialog::Accepted);
    EXPECT_EQ(shownNames(m_project.connections()), std::vector<std::string>{"10.0.0.1"});
    EXPECT_EQ(storedConnections().count(), 0); // nothing was written
}

TEST_F(AssistantTest, ASeventeenthConnectionIsRefused)
{
    std::vector<DB_Connections::ITEM> full;
    for (int n = 1; n <= DB_Connections::MaxItems; ++n)
        full.push_back(direct("10.0.0." + std::to_string(n)));
    setConnections(full, 3);
    // Puts the full list into the file first, so the comparison after the refusal can show that
    // file and memory both stayed as they were.
    ASSERT_TRUE(m_project.save(false));

    click(&a(), "Manual");
    type(&a(), "editIPAddress", "10.0.1.1");
    click(&a(), "PageNext");
    {
        // The script lives only in this block. The replacement further down is expected to go
        // through without a message.
        DialogScript script;
        script.button(QMessageBox::Ok);
        click(&a(), "PageNext");
        ASSERT_EQ(script.requests().size(), 1u);
        EXPECT_TRUE(script.requests()[0].text.contains("16 Verbindungen")) << script.requests()[0].text.toStdString();
    }
    EXPECT_TRUE(a().isVisible()); // the user may go back and cancel
    EXPECT_EQ(m_project.connections().count(), DB_Connections::MaxItems);
    EXPECT_EQ(m_project.connections().current(), 3);
    EXPECT_EQ(storedConnections(), m_project.connections());

    // Replacing one of them is no new connection.
    type(&a(), "editIPAddress", "10.0.0.7");
    click(&a(), "PageNext");
    click(&a(), "PageNext");
    EXPECT_EQ(a().result(), QDialog::Accepted);
    EXPECT_EQ(storedConnections().count(), DB_Connections::MaxItems);
    EXPECT_EQ(storedConnections().items().back().address, "10.0.0.7");
}

TEST_F(AssistantSearchTest, SearchSendsTheTextAndListsEachControllerOnce)
{
    click(&a(), "Search_Controller");
    ASSERT_EQ(page(), 1);
    EXPECT_EQ(next(), "Weiter");
    ASSERT_TRUE(searchTimer()->isActive());
    EXPECT_EQ(searchTimer()->interval(), 500);

    // The first search leaves 500 ms after the start, to every target.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_capture.hasPendingDatagrams(); }, WaitMs));
    const std::vector<QByteArray> sent = captured();
    // Exactly one datagram: a search per tick would soon put more into the capture socket.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], QByteArray("Tesmo_AUTO_SEARCH"));

    // Our own datagram came back on our port first and was not listed.
    reply(controllerReply("", "SN-1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return list()->count() == 1; }, WaitMs));
    EXPECT_EQ(list()->item(0)->text(), "127.0.0.1"); // no address reported: the sender's
    // The first controller found is selected by itself, so "Weiter" has something to take. Later
    // finds leave that selection alone, as checked again below.
    EXPECT_EQ(list()->currentRow(), 0);
    EXPECT_TRUE(list()->item(0)->isSelected());

    // The same controller again, then a second one and a malformed answer.
    reply(controllerReply("", "SN-1"));
    reply(controllerReply("192.168.77.5", "SN-2"));
    // The field's closing part is left out, so the answer can't be parsed and must not add a row.
    // The escape ends before the "u", which is no hexadecimal digit.
    reply("@Serial\x02unterminated");
    ASSERT_TRUE(QTest::qWaitFor([&] { return list()->count() == 2; }, WaitMs));
    // The count reaches 2 before the malformed answer need have been handled. This wait gives it
    // time to arrive, so the second check of the count means something.
    QTest::qWait(50);
    ASSERT_EQ(list()->count(), 2);
    EXPECT_EQ(list()->item(1)->text(), "192.168.77.5");
    EXPECT_EQ(list()->currentRow(), 0);

    ASSERT_EQ(a().foundControllers().size(), 2u);
    const DB_Connections::ITEM& found = a().foundControllers()[1];
    EXPECT_EQ(found.address, "192.168.77.5");
    EXPECT_EQ(found.user, "root");
    EXPECT_EQ(found.type, 0);
    // A found controller is entered with the preset project password, because the search answer
    // gives no password of its own.
    EXPECT_EQ(found.passwordDigest, passwordDigest(m_settings->newProjectPassword));
    EXPECT_EQ(found.relayPasswordDigest, found.passwordDigest);

    // Going on stops the search and takes the chosen controller.
    list()->setCurrentRow(1);
    click(&a(), "PageNext");
    EXPECT_EQ(page(), 2);
    EXPECT_FALSE(searchTimer()->isActive());
    EXPECT_EQ(text(&a(), "editIPAddress"), "192.168.77.5");
    EXPECT_FALSE(child<QGroupBox>(&a(), "groupBox_ip")->isHidden());
    EXPECT_TRUE(child<QGroupBox>(&a(), "groupBox_vpn")->isHidden());
}

TEST_F(AssistantSearchTest, SearchIsRepeatedEveryNinthTick)
{
    click(&a(), "Search_Controller");
    // With the timer running, real ticks would mix with the calls below and shift the count.
    searchTimer()->stop(); // the ticks are driven by hand
    for (int tick = 1; tick <= 19; ++tick)
        a().on_Timeout();
    // Lets the loopback datagrams arrive before they are counted. Three in all also means that the
    // click on the search button sent none itself.
    QTest::qWait(100);
    // Ticks 1, 10 and 19: every 4.5 seconds at 500 ms a tick.
    EXPECT_EQ(captured().size(), 3u);
}

TEST_F(AssistantSearchTest, TheSimulatorAnswersTheSearch)
{
    auto simulator = startSimulator();
    ASSERT_TRUE(simulator);
    // A port of its own: two sockets sharing one port would split the answers.
    Conection_Assistant::setSearchEndpointsForTesting(
        freeUdpPort(), {Discovery_Target{QHostAddress(QHostAddress::LocalHost), simulator->discoveryPort()}});
    // A second assistant is needed here, because the fixture's one was constructed before the
    // endpoints were changed.
    Conection_Assistant assistant;
    assistant.setProject(&m_project);
    assistant.show();
    click(&assistant, "Search_Controller");
    auto* rows = child<QListWidget>(&assistant, "listWidget");
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows->count() == 1; }, WaitMs));
    // The expected text follows the same rule as the list: the reported address if there is one,
    // otherwise the sender's, here loopback.
    const std::string reported = simulator->project().controlInformation().address;
    EXPECT_EQ(rows->item(0)->text().toStdString(), reported.empty() ? "127.0.0.1" : reported);
}

TEST_F(AssistantTest, SizesFollowTheDialogAndDraggingScrolls)
{
    // The sizes follow the longer side of the dialog. The factors are 1.4 and 0.6 when first shown
    // but 1.5 and 0.5 after a resize, so the two states are checked separately.
    const int larger = std::max(a().width(), a().height());
    EXPECT_EQ(child<QStackedWidget>(&a(), "stackedWidget")->maximumHeight(), static_cast<int>(1.4 * larger));
    EXPECT_EQ(list()->minimumHeight(), static_cast<int>(0.6 * larger));

    a().resize(300, 180);
    QTest::qWait(20);
    // Measured again and not taken as 300, since the layout may refuse a size that small. At a
    // longer side of 300 the limits would be 450 and 150.
    const int resized = std::max(a().width(), a().height());
    EXPECT_EQ(child<QStackedWidget>(&a(), "stackedWidget")->maximumHeight(), static_cast<int>(1.5 * resized));
    EXPECT_EQ(list()->minimumHeight(), static_cast<int>(0.5 * resized));

    click(&a(), "VPN_service");
    QTest::qWait(20);
    auto* stack = child<QStackedWidget>(&a(), "stackedWidget");
    QScrollBar* bar = child<QScrollArea>(&a(), "scrollArea")->verticalScrollBar();
    bar->setValue(0);
    // The drag below scrolls by 20. A range of at least 30 keeps that from being cut off and
    // leaves room for a wrongly followed later move to show.
    ASSERT_GE(bar->maximum(), 30) << "the page must be taller than the dialog";

    // Sends the events straight to the stack, so exact positions are used and no child widget
    // takes them. On release the list of held buttons is empty, as it is with a real mouse.
    auto send = [&](QEvent::Type type, int y) {
        QMouseEvent event(type, QPointF(10, y), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(stack, &event);
    };
    // Moving from 100 up to 80 pushes the content up by 20, so the bar goes from 0 to 20.
    send(QEvent::MouseButtonPress, 100);
    send(QEvent::MouseMove, 80);
    EXPECT_EQ(bar->value(), 20);
    send(QEvent::MouseButtonRelease, 80);
    send(QEvent::MouseMove, 40);
    EXPECT_EQ(bar->value(), 20); // no press, no drag

    // Full-window in the operating client, the margins grow with the size.
    QLayout* layout = a().layout();
    EXPECT_EQ(layout->contentsMargins(), QMargins(4, 4, 4, 4));
    a().setInsideOperatingClient(true);
    a().resize(400, 600);
    QTest::qWait(20);
    // Here the shorter side counts: at 400 by 600 the margin is 0.08 * 400 = 32 on all four sides,
    // in place of the fixed 4 from before.
    const int margin = static_cast<int>(0.08 * std::min(a().width(), a().height()));
    EXPECT_EQ(layout->contentsMargins(), QMargins(margin, margin, margin, margin));
}

TEST_F(AssistantTest, CancelEndsWithoutSavingAndTheClientEndsWithTheDialog)
{
    auto simulator = startSimulator();
    ASSERT_TRUE(simulator);
    setConnections({direct("10.0.0.1")}, 0);
    testDirect(QStringLiteral("127.0.0.1:%1").arg(simulator->directPort()), "geheim");
    ASSERT_TRUE(waitForStatus("Verbindungstest erfolgreich"));
    // The session is still open after the successful test, so its end further down can be put down
    // to the dialog.
    ASSERT_EQ(simulator->sessionCount(), 1);

    click(&a(), "Cancel");
    EXPECT_EQ(a().result(), QDialog::Rejected);
    EXPECT_FALSE(a().isVisible());
    EXPECT_EQ(shownNames(m_project.connections()), std::vector<std::string>{"10.0.0.1"});

    m_assistant.reset();
    // The simulator notices the closed connection only through its event handling, so the count is
    // waited for and not read at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return simulator->sessionCount() == 0; }, WaitMs));
}
