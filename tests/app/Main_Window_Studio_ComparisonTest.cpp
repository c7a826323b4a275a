// The comparison of the open project with the controller's after the login,
// against the controller simulator: which box is asked, what each answer
// sends, and that the synchronisation request always comes last.

#include "StudioWindowHarness.h"
#include "DiagnosticsProbe.h"
#include "Address_Main_Window.h"
#include "Address_Main_Window_Tree.h"
#include "DB_Address_Main_Group.h"
#include "DB_Setup_KNX.h"
#include "DB_Setup_Modbus_MA.h"
#include "DB_Setup_Modbus_SL.h"
#include "Dev_Service_Setup_Main_Ui.h"
#include "Studio_Main_Pages_Ui.h"
#include "Studio_Write_Persistent_Project_Dlg.h"

#include "LinkFixedTexts.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

using Command = Network_Command;
using linktest::spin;
using linktest::waitFor;

using StudioComparisonTest = QuietStudioHarness;

namespace {

// choiceBox finds the buttons by these exact captions, so a caption changed in the window makes
// the lookup fail instead of pressing another button.
const QString LoadButton = QStringLiteral("Projekt aus Steuerung laden");
const QString OverwriteButton = QStringLiteral("Projekt auf Steuerung überschreiben");
const QString CancelButton = QStringLiteral("Abbrechen");

// Asked when the project names differ, before save time or modified flag count: the row "other
// name, Abbrechen" has a modified project and a controller 60 seconds older, and still gets this
// box.
const QString NameBoxText = QStringLiteral("Projekt an der Steuerung entspricht nicht dem aktuellen Projekt");
// Asked when the names agree and the open project is later or marked modified. The flag outweighs
// the time: with the controller one second newer and the project modified, this question comes and
// not the choice box.
const QString LocalNewerText =
    QStringLiteral("Lokales Projekt aktueller als an der Steuerung, auf Steuerung überschreiben?");
// The second confirmation, which follows a click on OverwriteButton in either choice box. No here
// sends the synchronisation request alone, as Abbrechen does.
const QString OverwriteQuestion = QStringLiteral("Projekt auf Steuerung überschreiben?");

// Formats in the machine's local time zone, so the expected box text has to be built at run time
// and cannot be a fixed string.
QString timeText(int seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("hh:mm:ss dd.MM.yyyy"));
}

// One of the two choice boxes: its text, its three buttons in order with
// their roles, then a click on `press` (none: the box is closed otherwise).
DialogScript::Step choiceBox(const QString& text, QMessageBox::ButtonRole loadRole, const QString& press)
{
    // Text, role and caption are captured by value because the step runs later, when the window
    // opens its box, long after the arguments of choiceBox are gone.
    return [=](const Dialog_Seam::Request& r) {
        EXPECT_EQ(static_cast<int>(r.kind), static_cast<int>(Dialog_Seam::Kind::RunDialog));
        auto* box = qobject_cast<QMessageBox*>(r.dialog);
        Dialog_Seam::Answer a;
        // Stands only if the dialog is no message box; otherwise the box's own result replaces it
        // at the end.
        a.dialogResult = QDialog::Rejected;
        if (!box) {
            ADD_FAILURE() << "not a message box";
            return a;
        }
        EXPECT_EQ(box->text().toStdString(), text.toStdString());
        const QList<QAbstractButton*> buttons = box->buttons();
        const QStringList labels = {LoadButton, OverwriteButton, CancelButton};
        // Runs parallel to labels: index 0 is load, 1 overwrite, 2 cancel. Only the load role
        // varies, AcceptRole in the box about a newer controller project and RejectRole in the box
        // about another name.
        const QMessageBox::ButtonRole roles[] = {loadRole, QMessageBox::AcceptRole, QMessageBox::RejectRole};
        EXPECT_EQ(buttons.size(), 3);
        for (int i = 0; i < labels.size(); ++i) {
            QAbstractButton* button = nullptr;
            // Matched by caption, so the position of a button in box->buttons() does not matter
            // here.
            for (QAbstractButton* b : buttons)
                if (b->text() == labels[i])
                    button = b;
            EXPECT_NE(button, nullptr) << labels[i].toStdString();
            // EXPECT_NE does not end the step, so a missing button has to be skipped before its
            // role is read.
            if (!button)
                continue;
            EXPECT_EQ(box->buttonRole(button), roles[i]) << labels[i].toStdString();
            // An empty press equals none of the three captions, so nothing is clicked and the box
            // ends as if closed without a button.
            if (labels[i] == press)
                button->click();
        }
        // Both other buttons replace a project: Enter and Escape choose nothing.
        EXPECT_EQ(box->defaultButton() ? box->defaultButton()->text() : QString(), CancelButton);
        EXPECT_EQ(box->escapeButton() ? box->escapeButton()->text() : QString(), CancelButton);
        // Read after the loop, so it includes what a click has set in the box.
        a.dialogResult = box->result();
        return a;
    };
}

// A question whose Yes overwrites the controller's project: No is its
// default, so Enter never overwrites.
DialogScript::Step overwriteQuestion(const QString& text, QMessageBox::StandardButton answer)
{
    // Checks the default button itself, then builds the usual expectBox step and runs it at once
    // on the same request, which checks kind and text and gives the answer.
    return [=](const Dialog_Seam::Request& r) {
        EXPECT_EQ(r.defaultButton, QMessageBox::No) << r.text.toStdString();
        return DialogScript::expectBox(Dialog_Seam::Kind::Question, text, answer)(r);
    };
}

// The controller's project file arrives and its name is asked; the test
// goes no further (taking the file over belongs to the file life cycle).
DialogScript::Step receivedProjectNameAsked()
{
    // Cancelling here ends the load after the file request. That is why the load rows expect
    // File_Request and Sync_Request and no change of the open project.
    return [](const Dialog_Seam::Request& r) {
        EXPECT_EQ(static_cast<int>(r.kind), static_cast<int>(Dialog_Seam::Kind::InputText));
        EXPECT_EQ(r.title, QStringLiteral("Datei speichern"));
        EXPECT_EQ(r.value.toStdString(), std::string(StudioHarness::ControllerProjectName));
        return Dialog_Seam::Answer(); // cancelled
    };
}

// What the controller received from the studio after the login.
enum class Sent {
    SyncOnly, // 33
    Resend,   // 17, the project, 19, then 33
    Load,     // 25, then 33
};

} // namespace

// Each row sets name, save time and modified flag of the open project, logs in to a simulator,
// answers the scripted boxes and then compares the list of received commands with the row's
// outcome. The synchronisation request serves as the end mark, because it is expected whichever
// way the boxes are answered.
TEST_F(StudioComparisonTest, ComparisonAfterLoginAsksByNameTimeAndModifiedFlagAndAlwaysEndsWithTheSyncRequest)
{
    // Only an open project is marked modified.
    openInStudio();
    // The boxes are listed in the order they must appear; an empty list means that no box may open
    // at all.
    struct Row {
        const char* name;
        bool sameName;
        int controllerNewerBy; // seconds the controller's save time is after the open project's
        bool modified;
        std::vector<DialogScript::Step> boxes;
        Sent sent;
        int progressBeforeSend; // the status bar value shown while sending; 0 when nothing is sent
    };
    // One second before the controller's time, the same value the loop sets for controllerNewerBy
    // = 1. A row that expects newerText must therefore use 1, or the local time in the text no
    // longer fits.
    const int local = ControllerSaveTime - 1;
    const QString newerText = QStringLiteral("Projekt auf Steuerung ist aktueller als das geöffnete.\nSteuerung:\t%1\n"
                                             "Lokal:    \t\t%2")
                                  .arg(timeText(ControllerSaveTime), timeText(local));
    // The rows follow the order of the decision: a different name comes first, then a modified or
    // later open project, then a later controller project. If none of these applies, nothing is
    // asked.
    const std::vector<Row> rows = {
        {"same name and time, unmodified", true, 0, false, {}, Sent::SyncOnly, 0},
        {"same name and time, modified, No", true, 0, true, {overwriteQuestion(LocalNewerText, QMessageBox::No)},
         Sent::SyncOnly, 0},
        {"same name and time, modified, Yes", true, 0, true, {overwriteQuestion(LocalNewerText, QMessageBox::Yes)},
         Sent::Resend, 4},
        {"controller older, Yes", true, -60, false, {overwriteQuestion(LocalNewerText, QMessageBox::Yes)},
         Sent::Resend, 4},
        {"controller newer but the open project modified", true, 1, true,
         {overwriteQuestion(LocalNewerText, QMessageBox::No)}, Sent::SyncOnly, 0},
        {"controller one second newer, Abbrechen", true, 1, false,
         {choiceBox(newerText, QMessageBox::AcceptRole, CancelButton)}, Sent::SyncOnly, 0},
        {"controller newer, box closed without a button", true, 1, false,
         {choiceBox(newerText, QMessageBox::AcceptRole, QString())}, Sent::SyncOnly, 0},
        {"controller newer, overwrite, No", true, 1, false,
         {choiceBox(newerText, QMessageBox::AcceptRole, OverwriteButton),
          overwriteQuestion(OverwriteQuestion, QMessageBox::No)},
         Sent::SyncOnly, 0},
        {"controller newer, overwrite, Yes", true, 1, false,
         {choiceBox(newerText, QMessageBox::AcceptRole, OverwriteButton),
          overwriteQuestion(OverwriteQuestion, QMessageBox::Yes)},
         Sent::Resend, 4},
        {"controller newer, load", true, 1, false,
         {choiceBox(newerText, QMessageBox::AcceptRole, LoadButton), receivedProjectNameAsked()}, Sent::Load, 0},
        {"other name, load", false, 0, false,
         {choiceBox(NameBoxText, QMessageBox::RejectRole, LoadButton), receivedProjectNameAsked()}, Sent::Load, 0},
        {"other name, Abbrechen", false, -60, true, {choiceBox(NameBoxText, QMessageBox::RejectRole, CancelButton)},
         Sent::SyncOnly, 0},
        {"other name, overwrite, No", false, 0, false,
         {choiceBox(NameBoxText, QMessageBox::RejectRole, OverwriteButton),
          overwriteQuestion(OverwriteQuestion, QMessageBox::No)},
         Sent::SyncOnly, 0},
        {"other name, overwrite, Yes", false, 60, false,
         {choiceBox(NameBoxText, QMessageBox::RejectRole, OverwriteButton),
          overwriteQuestion(OverwriteQuestion, QMessageBox::Yes)},
         Sent::Resend, 4},
    };

    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Started again for each row, as the wait below is for a count of exactly one
        // synchronisation request.
        startSimulator();
        useConnection(directEntry());
        project().project().projectName = row.sameName ? ControllerProjectName : "Anlage Süd";
        // A positive value makes the open project older: 1 gives ControllerSaveTime - 1, while -60
        // gives ControllerSaveTime + 60, so that the controller is the older one.
        project().project().saveTime = ControllerSaveTime - row.controllerNewerBy;
        // A page only the tabs hold: the project goes out with it only when the pages were stored first.
        if (studio->pageArea()->programPages().isEmpty())
            studio->pageArea()->addProgramPage("Heizung");
        // Emptied in each row, since a resend in an earlier row has already stored the page here
        // and the check for "Heizung" would then pass without a new store.
        project().fbPages().clear();
        // Set after the page was added and the project changed, so the comparison meets the flag
        // the row asks for.
        studio->setModified(row.modified);
        DialogScript script;
        for (const DialogScript::Step& step : row.boxes)
            script.step(step);
        // Has to exist before the login, or values the bar passes through early would be missed.
        BarTrace bar(ui().progressBar);

        connectCurrent();
        ASSERT_TRUE(waitFor([&] { return simulator->countReceived(Command::Sync_Request) == 1; }));
        ASSERT_TRUE(waitFor([&] { return script.remaining() == 0; }));
        // Leaves time for a surplus box or a second request to turn up; without it the counts
        // below could be checked too early.
        spin(100);
        EXPECT_EQ(script.requests().size(), row.boxes.size());

        std::vector<int> sent = receivedCommands();
        // Login and synchronisation request are the least that can arrive. Fatal, because front,
        // erase and back below need these entries.
        ASSERT_GE(sent.size(), 2u);
        ASSERT_EQ(sent.front(), Command::Login_Studio);
        sent.erase(sent.begin());
        EXPECT_EQ(sent.back(), Command::Sync_Request);
        EXPECT_EQ(simulator->countReceived(Command::Sync_Request), 1);
        switch (row.sent) {
        case Sent::SyncOnly:
            EXPECT_EQ(sent, std::vector<int>{Command::Sync_Request});
            break;
        case Sent::Load: {
            const std::vector<int> expected = {Command::File_Request, Command::Sync_Request};
            EXPECT_EQ(sent, expected);
            break;
        }
        case Sent::Resend: {
            // Begin, header, end and synchronisation request make four, which keeps the indexes
            // below in range. With exactly four, size - 2 is 2, the entry just before the request;
            // further project data between header and end shifts it along.
            ASSERT_GE(sent.size(), 4u);
            EXPECT_EQ(sent[0], Command::Resend_Begin);
            EXPECT_EQ(sent[1], Command::Project_Header);
            EXPECT_EQ(sent[sent.size() - 2], Command::Resend_End);
            // The variable window keeps nothing the project lacks: it shows what was sent.
            EXPECT_EQ(studio->variableWindow()->tree()->topLevelItemCount(),
                      project().addressDatabase().mainGroupCount());
            // The pages went into the project before it was sent.
            ASSERT_EQ(project().fbPages().pages.size(), 1u);
            EXPECT_EQ(project().fbPages().pages.front().caption, "Heizung");
            break;
        }
        }
        // Rows with 0 make no statement about the bar.
        if (row.progressBeforeSend > 0) {
            EXPECT_TRUE(bar.contains(row.progressBeforeSend));
            EXPECT_TRUE(bar.contains(5));
        }
    }
}

// Leaves an edit in a spin box of the shown setup page and lets the login lead to a resend. The
// value must be found both in the message the controller got and in the project itself.
TEST_F(StudioComparisonTest, TheProjectSentAfterTheLoginCarriesWhatTheSetupPageShows)
{
    openInStudio();
    studio->show();
    studio->setWorkplace(1);
    studio->setupContainer()->showSetupPage(0);
    auto* pause = studio->setupContainer()->pageWidget(0)->findChild<QSpinBox*>("spinbox_TelegramPause");
    ASSERT_NE(pause, nullptr);
    pause->setValue(432); // shown, not yet committed

    startSimulator();
    useConnection(directEntry());
    project().project().projectName = ControllerProjectName;
    project().project().saveTime = ControllerSaveTime + 60; // the controller's is older
    // Cleared after the spin box was changed, so the save time alone is reason enough for the
    // question and the edit has to reach the controller without the flag.
    studio->setModified(false);
    DialogScript script;
    script.step(DialogScript::expectBox(Dialog_Seam::Kind::Question, LocalNewerText, QMessageBox::Yes));
    connectCurrent();
    ASSERT_TRUE(waitFor([&] { return simulator->countReceived(Command::Sync_Request) == 1; }));
    spin(100);
    // One completed resend; the setup text read next belongs to it.
    EXPECT_EQ(simulator->countReceived(Command::Resend_End), 1);
    DB_Setup_KNX sent;
    // Parsed back from the received text, so the check covers what was really transmitted and not
    // just the model in the window.
    sent.setText(receivedText(Command::Setup_Knx));
    EXPECT_EQ(sent.telegramPause, 432) << "the editors wrote into the project before it was sent";
    EXPECT_EQ(project().knx().telegramPause, 432);
}

// Status texts are replaced quickly, so they are collected while the transfer runs and looked up
// afterwards, instead of being read once at the end.
TEST_F(StudioComparisonTest, ComparisonStatusTextsWhileTheProjectIsSent)
{
    struct Row {
        const char* name;
        bool sameName;
        const char* sendingText;
    };
    const Row rows[] = {
        {"same name, local newer", true, "Übertrage Projekt..."},
        {"other name", false, "Speichere Projekt auf Steuerung..."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        startSimulator();
        useConnection(directEntry());
        project().project().projectName = row.sameName ? ControllerProjectName : "Anlage Süd";
        // Decides only the first row, where the names agree. In the second the different name
        // leads to the choice box whatever the time.
        project().project().saveTime = ControllerSaveTime + 60;
        studio->setModified(false);

        // The texts shown while the editors commit and once the project is sent.
        QStringList shown;
        // Samples the label whenever the bar changes its value; a text that comes and goes between
        // two changes is not recorded.
        const auto noteStatus = [&shown, this] { shown << ui().statusLabel->text(); };
        QObject::connect(ui().progressBar, &QProgressBar::valueChanged, studio.get(), noteStatus);
        DialogScript script;
        if (row.sameName) {
            script.step(DialogScript::expectBox(Dialog_Seam::Kind::Question, LocalNewerText, QMessageBox::Yes));
        } else {
            script.step(choiceBox(NameBoxText, QMessageBox::RejectRole, OverwriteButton));
            script.step(DialogScript::expectBox(Dialog_Seam::Kind::Question, OverwriteQuestion, QMessageBox::Yes));
        }
        connectCurrent();
        ASSERT_TRUE(waitFor([&] { return simulator->countReceived(Command::Sync_Request) == 1; }));
        // The slot writes into shown, which ends with this pass of the loop. The connection would
        // outlive it, so it is cut here before a later change of the bar can use the dead list.
        ui().progressBar->disconnect(studio.get());

        EXPECT_TRUE(shown.contains(QString::fromUtf8(row.sendingText))) << shown.join('|').toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("Project was sent. Processing..."))) << shown.join('|').toStdString();
    }
}

// The second header is handed in from inside the scripted step, while the first comparison still
// waits for its box to be answered. One box and one synchronisation request in total show that it
// started no comparison of its own.
TEST_F(StudioComparisonTest, SecondProjectHeaderWhileAComparisonBoxIsOpenIsIgnored)
{
    startSimulator();
    useConnection(directEntry());
    project().project().projectName = "Anlage Süd";
    studio->setModified(false);

    DialogScript script;
    script.step([this](const Dialog_Seam::Request& r) {
        DB_Project header;
        header.projectName = "Noch eine Anlage";
        deliver(Command::Project_Header, text(header.serialize()));
        spin(40); // its comparison would run now
        // Builds the usual step and runs it at once, so the first box is still checked in full and
        // cancelled.
        return choiceBox(NameBoxText, QMessageBox::RejectRole, CancelButton)(r);
    });
    connectCurrent();
    ASSERT_TRUE(waitFor([&] { return simulator->countReceived(Command::Sync_Request) == 1; }));
    // Would bring out a comparison that was merely postponed until the box had closed.
    spin(150);
    EXPECT_EQ(script.requests().size(), 1u);
    EXPECT_EQ(simulator->countReceived(Command::Sync_Request), 1);
}

// The messages are delivered while the selection dialog runs. The login must not count as one, and
// the header must neither start a comparison nor leave its project name behind.
TEST_F(StudioComparisonTest, LoginAndProjectHeaderDuringAConnectionTestStartNothing)
{
    DialogScript script;
    // While the selection dialog runs, it may test a connection.
    script.run([&](QDialog*) {
        deliver(Command::Login_Accepted);
        EXPECT_FALSE(studio->loggedIn);
        EXPECT_TRUE(ui().isProgressShown());
        EXPECT_EQ(ui().progressBar->value(), 18);

        DB_Project header;
        header.projectName = "Getestete Anlage";
        DiagnosticsProbe diagnostics(studio->diagnostics());
        // Drops earlier records, so the count of one below can come only from this header.
        standInCalls().clear();
        deliver(Command::Project_Header, text(header.serialize()));
        spin(40); // no comparison starts
        // Shows that the header did arrive and was passed on to the diagnostics; the missing
        // comparison is thus not due to a lost message.
        EXPECT_EQ(countCalls("Diagnostics views::onNetworkRead(103)"), 1);
        return int(QDialog::Rejected);
    });
    studio->onControlSelectConnectionTriggered();
    EXPECT_FALSE(studio->loggedIn);
    // The selection dialog is the single request; a comparison box would make it two.
    EXPECT_EQ(script.requests().size(), 1u);

    // Nor was the tested controller's header kept: its project file,
    // arriving now, is offered under no controller's name.
    script.step([](const Dialog_Seam::Request& r) {
        EXPECT_EQ(r.kind, Dialog_Seam::Kind::InputText);
        EXPECT_EQ(r.value, QString());
        return Dialog_Seam::Answer(); // cancelled
    });
    QByteArray file(controllerProjectFileName().c_str());
    // The file name fills a field of 255 bytes, padded with zeros, and the content follows. A name
    // of 20 bytes gets 235 zeros, and the "x" starts at offset 255.
    file.append(QByteArray(255 - file.size(), '\0'));
    deliver(Command::File_Data, file + "x");
    ASSERT_TRUE(waitFor([&] { return script.remaining() == 0; }));
}

// A project loaded from the controller, every setup page shown and left, then
// a new login: the comparison finds the same project. Pages show some records
// otherwise than they are stored (the register map sorted, a factor rounded,
// device numbers renumbered, the KNX further values as the page writes them);
// only looking at them must change nothing.
TEST_F(StudioComparisonTest, AProjectLoadedFromTheControllerStillMatchesAfterEverySetupPageWasShown)
{
    openInStudio();
    studio->show();
    startSimulator();
    // A reference into the simulator, changed before the login, so the load below delivers these
    // records.
    DB_Project_File& remote = simulator->project();
    remote.knx().active = 1;
    remote.knx().reserveInt2 = 0;
    remote.knx().reserveInt1 = 7;
    remote.modbusSlave().active = 1;
    // Deliberately out of order: a page that wrote its sorted view back would turn 30, 12, 20 into
    // 12, 20, 30 and change the serialised text.
    for (int address : {30, 12, 20}) {
        DB_Setup_Modbus_SL::REGISTER entry;
        entry.registerAddress = address;
        entry.functionCode = 3;
        entry.factor = address == 12 ? 1234.5678 : 1.0;
        remote.modbusSlave().registers.add(entry);
    }
    remote.modbusMaster().active = 1;
    DB_Setup_Modbus_MA::DEVICE device;
    device.modbusId = 4;
    // A lone device with number 9, so renumbering from the start of the list would show up as a
    // change.
    device.deviceNumber = 9;
    DB_Setup_Modbus_MA::REGISTER polled;
    polled.functionCode = 3;
    polled.registerAddress = 100;
    polled.registersPerVariable = 1;
    polled.variablesPerRequest = 1;
    polled.factor = 0.123456f;
    device.registers.add(polled);
    remote.modbusMaster().devices.add(device);
    // Taken before the load as the reference. Comparing the serialised texts catches a changed
    // order or a rounded digit as well as a changed value.
    const std::string knx = remote.knx().serialize();
    const std::string slave = remote.modbusSlave().serialize();
    const std::string master = remote.modbusMaster().serialize();

    useConnection(directEntry());
    // A different name brings up the box that offers the load, whatever the save times are.
    project().project().projectName = "Anlage Süd";
    studio->setModified(false);
    {
        DialogScript script;
        script.step(choiceBox(NameBoxText, QMessageBox::RejectRole, LoadButton));
        script.text(QString::fromLatin1(ControllerProjectName)); // the offered name, taken
        connectCurrent();
        ASSERT_TRUE(waitFor([&] { return script.remaining() == 0; }));
        // The last box is answered before the file has been taken over, so the wait goes on until
        // the project carries the controller's name.
        ASSERT_TRUE(waitFor([&] { return project().project().projectName == ControllerProjectName; }));
        spin(100);
    }
    // Fatal on purpose: if the load already altered the records, the checks after the page tour
    // would blame the pages for it.
    ASSERT_EQ(project().modbusSlave().serialize(), slave);
    ASSERT_FALSE(studio->isModified());

    studio->setWorkplace(1);
    for (int type : {0, 1, 2, 3}) {
        SCOPED_TRACE(type);
        studio->setupContainer()->showSetupPage(type);
        ASSERT_NE(studio->setupContainer()->pageWidget(type), nullptr);
        spin(20);
    }
    // Leaves the setup workplace, so the page shown last is left too and has had its chance to
    // write.
    studio->setWorkplace(2);
    spin(50);
    EXPECT_FALSE(studio->isModified());
    EXPECT_EQ(project().knx().serialize(), knx);
    EXPECT_EQ(project().modbusSlave().serialize(), slave);
    EXPECT_EQ(project().modbusMaster().serialize(), master);

    // Forgets the first login, so the count of one and the command list below speak of the second
    // login alone.
    simulator->clearReceived();
    client().disconnectFromRuntime();
    ASSERT_TRUE(waitFor([&] { return !client().isConnected(); }));
    // A script without steps: it answers nothing but records what is asked, and the list must stay
    // empty.
    DialogScript none;
    connectCurrent();
    ASSERT_TRUE(waitFor([&] { return simulator->countReceived(Command::Sync_Request) == 1; }));
    spin(100);
    EXPECT_TRUE(none.requests().empty()) << "no comparison box";
    std::vector<int> sent = receivedCommands();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), Command::Login_Studio);
    sent.erase(sent.begin());
    EXPECT_EQ(sent, std::vector<int>{Command::Sync_Request}) << "nothing sent but the synchronisation request";
    EXPECT_FALSE(studio->isModified());
}

// The controller's project taken into a file of another name is still the
// controller's: the comparison goes by the name and save time the project
// carries, not by the name of the file it is kept in.
TEST_F(StudioComparisonTest, AProjectLoadedIntoAFileOfAnotherNameStillMatches)
{
    openInStudio();
    studio->show();
    startSimulator();
    useConnection(directEntry());
    project().project().projectName = "Anlage Süd";
    studio->setModified(false);
    {
        DialogScript script;
        script.step(choiceBox(NameBoxText, QMessageBox::RejectRole, LoadButton));
        script.text(QStringLiteral("geladen"));
        connectCurrent();
        ASSERT_TRUE(waitFor([&] { return script.remaining() == 0; }));
        // The title names the chosen file, while the project inside keeps the controller's name;
        // both are needed for the point of this test.
        ASSERT_TRUE(waitFor([&] { return studio->windowTitle().contains(QStringLiteral("[geladen]")); }));
        spin(100);
    }
    EXPECT_EQ(project().project().projectName, ControllerProjectName);
    EXPECT_EQ(project().project().saveTime, ControllerSaveTime);

    client().disconnectFromRuntime();
    ASSERT_TRUE(waitFor([&] { return !client().isConnected(); }));
    // Cleared once the link is down, so nothing of the first session can slip into the count for
    // the second.
    simulator->clearReceived();
    DialogScript none;
    connectCurrent();
    ASSERT_TRUE(waitFor([&] { return simulator->countReceived(Command::Sync_Request) == 1; }));
    spin(100);
    EXPECT_TRUE(none.requests().empty()) << "no comparison box";
}

// A project just transferred is what the controller runs, also after the
// controller was restarted with it: nothing is asked at the next login.
TEST_F(StudioComparisonTest, AProjectJustTransferredStillMatchesAfterTheControllerRestarts)
{
    openInStudio();
    studio->show();
    startSimulator();
    useConnection(directEntry());
    // Makes the first login a plain match, which the empty script below confirms. Any difference
    // found later must then come from the transfer or the restart.
    matchControllerProject();
    {
        DialogScript script;
        connectCurrent();
        ASSERT_TRUE(waitFor([&] { return simulator->countReceived(Command::Sync_Request) == 1; }));
        spin(100);
        ASSERT_TRUE(script.requests().empty());
    }
    // A real change, so the transfer carries something the controller did not have. It goes
    // straight into the database, so the tree is filled again and the flag set by hand.
    project().addressDatabase().addMainGroup(DB_Address_Main_Group(3, "Neu"));
    studio->variableWindow()->fillTree(false);
    studio->setModified(true);
    {
        DialogScript script;
        script.button(QMessageBox::Ok); // "Projekt erfolgreich gespeichert"
        studio->onControlSavePersistentProjectTriggered();
        // The dialog is looked up among the studio's children by its type, so it has to exist as
        // soon as the command returns.
        auto* transfer = studio->findChild<Studio_Write_Persistent_Project_Dlg*>();
        ASSERT_NE(transfer, nullptr);
        transfer->findChild<QPushButton*>(QStringLiteral("Start"))->click();
        ASSERT_TRUE(waitFor([&] { return simulator->countReceived(Command::Project_Complete) == 1; }));
        ASSERT_TRUE(waitFor([&] { return script.remaining() == 0; }));
        spin(200);
    }
    EXPECT_FALSE(studio->isModified());
    // A copy, not a reference: the simulator that owns the project is destroyed below, and the
    // save time is needed after that.
    const DB_Project sent = simulator->project().project();
    EXPECT_EQ(project().project().saveTime, sent.saveTime);

    // The controller starts again from its stored project.
    client().disconnectFromRuntime();
    ASSERT_TRUE(waitFor([&] { return !client().isConnected(); }));
    // Destroyed before the new one is made; a plain assignment would construct the second
    // simulator while the first was still running on the same configuration.
    simulator.reset();
    simulator = std::make_unique<Controller_Simulator>(simulatorConfig);
    ASSERT_TRUE(simulator->start());
    // Confirms that the restarted controller really has the transferred project. Otherwise the
    // missing box at the end would prove nothing about it.
    EXPECT_EQ(simulator->project().project().saveTime, sent.saveTime);
    useConnection(directEntry()); // its new port
    EXPECT_FALSE(studio->isModified());
    DialogScript none;
    connectCurrent();
    ASSERT_TRUE(waitFor([&] { return simulator->countReceived(Command::Sync_Request) == 1; }));
    spin(100);
    EXPECT_TRUE(none.requests().empty()) << "no comparison box";
    EXPECT_FALSE(studio->isModified());
}
