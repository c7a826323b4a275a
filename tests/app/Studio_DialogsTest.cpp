// The studio window runs the settings and image dialogs from its actions and
// shows the program-version check in its status bar.

#include "StudioWindowHarness.h"

#include "Controller_Simulator.h"
#include "DialogScript.h"
#include "LinkTestSupport.h"
#include "Main_Network_Client.h"
#include "RelayHost.h"
#include "Widget_Dev_Select_Images_Dlg.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

using namespace linktest;
using StudioDialogsTest = StudioWindowHarness;

// Each row opens its own project and lets 30 of the 120 seconds pass before the dialog comes up.
// Accepting starts a full new period, so 5 minutes give 300 seconds and 0 minutes give -1, while
// Cancel leaves 120 - 30 = 90.
TEST_F(StudioDialogsTest, SettingsActionRestartsTheAutosaveCountdownWhenAccepted)
{
    struct Row {
        const char* name;
        int minutes;
        bool accept;
        int secondsToSave; //!< after the dialog; -1: never
    };
    // The autosave runs every two minutes, and 30 seconds of it have passed.
    const Row rows[] = {
        {"ok_with_five_minutes", 5, true, 300},
        {"ok_with_zero_minutes", 0, true, -1},
        {"cancel_keeps_the_countdown", 5, false, 90},
    };
    createStudio(Ticks::ByTest);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Needed in every row: an accepted dialog leaves its own minutes in the settings, so the
        // cancel row would otherwise start from the 0 of the row before it.
        settings->autosaveMinutes = 2;
        openInStudio(QString::fromLatin1(row.name) + ".zpro");
        // One call counts as one second; the test makes the calls itself, so the remaining time is
        // exact.
        for (int second = 0; second < 30; ++second)
            studio->onAutosaveTick();
        DialogScript script;
        // Plays the user inside the running dialog. Clicking the real button lets the dialog set
        // its own result, which is then handed back.
        script.run([&](QDialog* dialog) {
            dialog->findChild<QSpinBox*>(QStringLiteral("spinBox_ProjectAutosave"))->setValue(row.minutes);
            auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            buttons->button(row.accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
            return dialog->result();
        });
        ui().actionExtrasSettingsDev->trigger();
        ASSERT_EQ(script.requests().size(), 1u);
        EXPECT_EQ(script.requests().front().title, QStringLiteral("Einstellungen"));
        EXPECT_EQ(settings->autosaveMinutes, row.accept ? unsigned(row.minutes) : 2u);
        EXPECT_EQ(secondsToAutosave(), row.secondsToSave);
        studio->setModified(false); // the next open asks nothing
    }
}

TEST_F(StudioDialogsTest, ImagesActionRunsTheWindowsDialogAndMarksTheProjectModified)
{
    createStudio();
    // A window without a project has nothing to mark.
    openInStudio();
    // Without a clear flag here, the check at the end would prove nothing about the action.
    ASSERT_FALSE(studio->modified);
    DialogScript script;
    QDialog* ran = nullptr;
    script.run([&](QDialog* dialog) {
        // Kept to compare identity: the action has to run the dialog the window already owns, not
        // a new one.
        ran = dialog;
        return int(QDialog::Rejected);
    });
    ui().actionEditRessourceImages->trigger();
    EXPECT_EQ(ran, studioDialog<Widget_Dev_Select_Images_Dlg>());
    EXPECT_TRUE(studio->modified) << "whatever the dialog's result";
}

TEST_F(StudioDialogsTest, VersionCheckWaitsInTheStatusBar)
{
    // The answer is held back for 60 seconds while the check gives up after 200 ms, so it is the
    // timeout that ends the progress display below.
    simulatorConfig.versionDelayMs = 60000;
    const Controller_Simulator& relay = startSimulator();
    settings->relayHost = QStringLiteral("127.0.0.1:%1").arg(relay.relayPort());
    settings->save();
    settings->setCheckTimeout(200);
    createStudio();

    settings->onCheckVersion(false);
    ASSERT_TRUE(waitFor([this] { return ui().isProgressShown(); }));
    EXPECT_EQ(ui().statusLabel->text(), QStringLiteral("Prüfe auf Update"));
    EXPECT_EQ(ui().progressBar->value(), 50);
    EXPECT_EQ(studio->cursor().shape(), Qt::WaitCursor);

    ASSERT_TRUE(waitFor([this] { return !ui().isProgressShown(); }));
    EXPECT_EQ(studio->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(settings->checkClient->isConnected());

    // Without the window the check still runs, only without a status display.
    studio.reset();
    settings->onCheckVersion(false);
    // The client is already disconnected from the first check, so waiting for the connection first
    // proves that a second check really started. The next wait alone would succeed at once.
    ASSERT_TRUE(waitFor([this] { return settings->checkClient->isConnected(); }));
    ASSERT_TRUE(waitFor([this] { return !settings->checkClient->isConnected(); }));
    setRelayHostName("");
}
