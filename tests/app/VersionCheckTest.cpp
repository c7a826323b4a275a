// The program-version check against the simulator's relay port: the relay's
// answer 780, the question and the download page, the "up to date" box, the
// time-out, and that a check never stays connected or retries on its own.

#include "Main_Settings.h"

#include "Network_Message.h"
#include "RelayHost.h"
#include "StudioHarness.h"
#include "Studio_Settings_Dlg.h"
#include "UrlCatcher.h"

#include <QCheckBox>
#include <QSettings>
#include <QUrl>

#include <memory>
#include <vector>

using namespace linktest;

namespace {

// Both texts are compared after QString::fromUtf8, because the second one holds an umlaut and
// would not match if its bytes were read as Latin-1.
const char* const upToDate = "Anwendung ist die neueste Version.";
const char* const updateQuestion = "Update verfügbar, neue Version laden?";

// Records what the settings object tells the status display and which URLs it opens, so the tests
// can judge a check from outside. The client is reached through settings->checkClient, which is
// null until a check has created it.
class VersionCheckTest : public StudioHarness
{
protected:
    void SetUp() override
    {
        StudioHarness::SetUp();
        // The first callback logs each status text with its progress value, the second only
        // counts. Both capture the fixture and write into its members.
        settings->setCheckStatusDisplay([this](const QString& text, int value) { shown.push_back({text, value}); },
                                        [this] { ++hidden; });
        browser = std::make_unique<UrlCatcher>(QStringList{QStringLiteral("https"), QStringLiteral("http")});
    }
    void TearDown() override
    {
        browser.reset();
        StudioHarness::TearDown();
        // The relay host name is set through a free function, not through a fixture member, so it
        // is cleared here to keep one test's address from reaching the next.
        setRelayHostName("");
    }

    // A relay that answers a silent connection after `delayMs` with `version`.
    void startRelay(const std::string& version, int delayMs = 20)
    {
        simulatorConfig.programVersion = version;
        simulatorConfig.versionDelayMs = delayMs;
        // The port is read from the running simulator, so the start has to come before the address
        // is put together, and the version and delay have to be in the configuration before the
        // start.
        startSimulator();
        // The relay host is a setting: pointed at the simulator the way an
        // installer would point it elsewhere.
        settings->relayHost = QStringLiteral("127.0.0.1:%1").arg(simulator->relayPort());
        settings->save();
    }

    // Returns at once if an entry is left from an earlier check, so a test that runs several
    // checks must clear the list in between.
    bool waitForStatus() { return waitFor([this] { return !shown.empty(); }); }
    // A missing client does not count as disconnected, but one that has not connected yet does.
    // Callers therefore first wait for a sign that the check is under way.
    bool waitForDisconnect()
    {
        return waitFor([this] { return settings->checkClient && !settings->checkClient->isConnected(); });
    }

    struct Shown {
        QString text;
        int value;
    };

    std::unique_ptr<UrlCatcher> browser;
    std::vector<Shown> shown;
    // Counts the calls instead of keeping a flag, so that a second hide by the same check shows up
    // as 2.
    int hidden = 0;
};

} // namespace

// Runs one whole check per row, from the status text to the disconnect, and then compares the
// boxes and opened URLs with the row.
TEST_F(VersionCheckTest, ReplyIsComparedAsADecimalNumber)
{
    struct Row {
        const char* name;
        const char* offered;
        bool interactive;
        QMessageBox::StandardButton answer; // NoButton: no question expected
        bool upToDateBox;
        bool opensDownload;
    };
    // The values lie around 1.278 so that the kind of comparison matters: as decimals 1.3 is
    // greater than 1.278, while by dotted parts 3 would be less than 278. 1.2 is smaller either
    // way.
    const Row rows[] = {
        {"newer_asks_and_yes_opens_the_download_page", "1.3", false, QMessageBox::Yes, false, true},
        {"newer_asks_also_when_interactive_and_no_opens_nothing", "1.3", true, QMessageBox::No, false, false},
        {"same_interactive_says_up_to_date", "1.278", true, QMessageBox::NoButton, true, false},
        {"older_interactive_says_up_to_date", "1.2", true, QMessageBox::NoButton, true, false},
        {"same_automatic_says_nothing", "1.278", false, QMessageBox::NoButton, false, false},
        {"older_automatic_says_nothing", "1.2", false, QMessageBox::NoButton, false, false},
        {"not_a_number_is_not_newer", "neu", true, QMessageBox::NoButton, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        startRelay(row.offered);
        // The rows share the fixture, so what the previous one recorded has to go: waitForStatus()
        // would otherwise succeed on an old entry and the count of hides would start at 1.
        shown.clear();
        hidden = 0;
        browser->urls.clear();
        // A listener connected after the settings object learns when the
        // reply has passed every listener, i.e. left the link handler.
        bool replyDelivered = false;
        bool boxInsideLink = false;
        {
            DialogScript script;
            const auto noteWhereTheBoxOpens = [&](const Dialog_Seam::Request&) {
                // Evaluated at the moment the box opens: true if the reply is still being handed
                // to the listeners or the link is still up. It stays false in rows without a box.
                boxInsideLink = !replyDelivered || settings->checkClient->isConnected();
            };
            if (row.answer != QMessageBox::NoButton) {
                script.step([&, row](const Dialog_Seam::Request& r) {
                    noteWhereTheBoxOpens(r);
                    Dialog_Seam::Answer a;
                    a.button = row.answer;
                    return a;
                });
            } else if (row.upToDateBox) {
                script.step([&](const Dialog_Seam::Request& r) {
                    noteWhereTheBoxOpens(r);
                    Dialog_Seam::Answer a;
                    a.button = QMessageBox::Ok;
                    return a;
                });
            }
            if (row.interactive)
                settings->onCheckVersion();
            else
                settings->onCheckVersionTimer();
            // Connected only after the check was started, since the first check creates the
            // client. Qt calls slots in the order of connection, which puts this one behind those
            // connected earlier.
            const QMetaObject::Connection watch = QObject::connect(
                settings->checkClient, qOverload<Network_Message*, unsigned char*>(&Main_Network_Client::onProcessNetworkRead),
                settings->checkClient,
                [&](Network_Message* header, unsigned char*) {
                    replyDelivered = replyDelivered || header->command == Network_Command::Program_Version;
                },
                Qt::DirectConnection);
            ASSERT_TRUE(waitForStatus());
            EXPECT_EQ(shown.front().text, QStringLiteral("Prüfe auf Update"));
            EXPECT_EQ(shown.front().value, 50);

            ASSERT_TRUE(waitForDisconnect()) << "the check client disconnects after the answer";
            // The box may come after the disconnect, so the scripted step is awaited separately.
            // Without a step this holds at once.
            ASSERT_TRUE(waitFor([&] { return script.remaining() == 0; }));
            // Leaves time for an unexpected further box or a second hide to appear before the
            // counts are checked.
            spin(30);
            EXPECT_EQ(hidden, 1);
            // The client outlives this row and the listener refers to the row's local variables,
            // so it must be detached before they go out of scope.
            QObject::disconnect(watch);
            EXPECT_FALSE(boxInsideLink) << "the box opens outside the link handler, after the disconnect";
            if (row.answer != QMessageBox::NoButton) {
                ASSERT_EQ(script.requests().size(), 1u);
                EXPECT_EQ(script.requests().at(0).kind, Dialog_Seam::Kind::Question);
                EXPECT_EQ(script.requests().at(0).text, QString::fromUtf8(updateQuestion));
            } else if (row.upToDateBox) {
                ASSERT_EQ(script.requests().size(), 1u);
                EXPECT_EQ(script.requests().at(0).kind, Dialog_Seam::Kind::Information);
                EXPECT_EQ(script.requests().at(0).title, QStringLiteral("Versionsprüfung"));
                EXPECT_EQ(script.requests().at(0).text, QString::fromUtf8(upToDate));
            } else {
                EXPECT_TRUE(script.requests().empty());
            }
        }
        if (row.opensDownload) {
            ASSERT_EQ(browser->urls.size(), 1u);
            EXPECT_EQ(browser->urls.first(), QUrl(Main_Settings::downloadUrl()));
        } else {
            EXPECT_TRUE(browser->urls.empty());
        }
        EXPECT_EQ(simulator->sessionCount(), 0) << "nothing stays connected to the relay";
    }
}

TEST_F(VersionCheckTest, ReplyWithoutPayloadOnlyHidesTheStatus)
{
    // With a delay of 60 seconds the relay's own answer cannot arrive during the test; the only
    // reply is the empty frame sent below.
    startRelay("1.3", 60000);
    settings->setCheckTimeout(400);
    DialogScript noBoxes;
    settings->onCheckVersion();
    ASSERT_TRUE(waitForStatus());
    ASSERT_TRUE(waitFor([this] { return simulator->sessionCount() == 1; }));

    ASSERT_EQ(simulator->sendFrameToAll(Network_Command::Program_Version, QByteArray()), 1);
    ASSERT_TRUE(waitFor([this] { return hidden == 1; }));
    // Much shorter than the 400 ms waiting time, so the client is still expected to be connected
    // here.
    spin(50);
    EXPECT_TRUE(settings->checkClient->isConnected()) << "an empty reply is no answer";
    EXPECT_TRUE(noBoxes.requests().empty());

    // The waiting time still ends the check.
    ASSERT_TRUE(waitForDisconnect());
    EXPECT_EQ(hidden, 1) << "nothing else of the status bar is hidden";
    EXPECT_TRUE(noBoxes.requests().empty());
    EXPECT_TRUE(browser->urls.empty());
}

TEST_F(VersionCheckTest, NoReplyWithinTheTimeOutDisconnectsAndNeverRetries)
{
    startRelay("1.3", 60000);
    settings->setCheckTimeout(150);
    DialogScript noBoxes;
    settings->onCheckVersion(false);
    ASSERT_NE(settings->checkClient, nullptr);
    // A short retry period, so that a retry would show within the test.
    settings->checkClient->setRetryInterval(40);
    // The first call creates the client, which the retry interval needs; this one repeats the
    // request with the short interval in place. Together they still hide the status only once.
    settings->onCheckVersion(false);
    ASSERT_TRUE(waitForStatus());

    ASSERT_TRUE(waitForDisconnect());
    EXPECT_EQ(hidden, 1);
    const std::size_t shownBefore = shown.size();
    // Ten retry periods of 40 ms, enough for a reconnection to show.
    spin(400);
    EXPECT_EQ(simulator->sessionCount(), 0) << "no reconnection after the time-out";
    EXPECT_FALSE(settings->checkClient->isConnected());
    EXPECT_EQ(shown.size(), shownBefore);
    EXPECT_TRUE(noBoxes.requests().empty());
}

TEST_F(VersionCheckTest, BlankRelayHostStartsNoCheck)
{
    // Blanks only, not an empty string: such a host must count as none for both the interactive
    // and the timed check.
    settings->relayHost = QStringLiteral("  ");
    settings->save();
    settings->onCheckVersion();
    settings->onCheckVersionTimer();
    spin(50);
    EXPECT_EQ(settings->checkClient, nullptr) << "nothing would ever answer; no client retries an empty host";
    EXPECT_TRUE(shown.empty());
}

TEST_F(VersionCheckTest, LaterChecksReuseTheOneClient)
{
    startRelay("1.278");
    {
        DialogScript script;
        script.button(QMessageBox::Ok);
        settings->onCheckVersion();
        ASSERT_TRUE(waitFor([&] { return script.remaining() == 0; }));
    }
    Main_Network_Client* first = settings->checkClient;
    {
        DialogScript script;
        script.button(QMessageBox::Ok);
        settings->onCheckVersion();
        ASSERT_TRUE(waitFor([&] { return script.remaining() == 0; }));
    }
    EXPECT_EQ(settings->checkClient, first);
    // As a QObject child of the settings object, the client is deleted together with it.
    EXPECT_EQ(settings->checkClient->parent(), settings.get());
}

TEST_F(VersionCheckTest, TickingTheBoxInTheSettingsDialogChecksAtOnce)
{
    startRelay("1.278");
    Studio_Settings_Dlg dialog;
    auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("checkbox_AutoCheckNewVersion"));
    ASSERT_NE(box, nullptr);
    ASSERT_FALSE(box->isChecked());
    {
        DialogScript script;
        script.button(QMessageBox::Ok);
        // The script has to exist before the click, because the click itself starts the check
        // whose box it answers.
        box->click();
        ASSERT_TRUE(waitFor([&] { return script.remaining() == 0; }));
        EXPECT_EQ(script.requests().at(0).text, QString::fromUtf8(upToDate)) << "the check runs as an interactive one";
    }
    // Clearing the box checks nothing; cancelling keeps the stored setting.
    box->click();
    spin(50);
    dialog.reject();
    EXPECT_FALSE(settings->autoVersionCheck);
    // Looks into the store as well as at the member, so a value written despite the cancel would
    // be noticed. A key that was never written reads as false.
    EXPECT_FALSE(QSettings("Tesmo-DEV", "Settings").value("880c5600-5182-4b22-9eed-dd7c0e9778ef", false).toBool());
}
