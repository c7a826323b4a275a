// The transfer dialog against the controller simulator over loopback: the
// exact message order, both progress bars, the save time the controller
// stored, the images and their acknowledgements, the compaction on both
// sides, completion, a lost link in the middle, and the senders by
// themselves.

#include "TransferFixture.h"

#include "DialogScript.h"

#include <QLabel>
#include <QPushButton>

#include <QDateTime>

using namespace transfertest;
using linktest::spin;
using linktest::waitFor;

namespace {

QLabel* label(QDialog* dialog, const char* name)
{
    return dialog->findChild<QLabel*>(QString::fromLatin1(name));
}

QPushButton* startButton(QDialog* dialog)
{
    return dialog->findChild<QPushButton*>(QStringLiteral("Start"));
}

int freePages(DB_SQLite& file)
{
    DB_SQLite_Statement pragma = file.prepare("PRAGMA freelist_count");
    return pragma.isValid() && pragma.step() == 100 /* SQLITE_ROW */ ? std::stoi(pragma.columnText(0)) : -1;
}

// Leaves free pages in the project file, which only a compaction removes.
void leaveFreePages(DB_Project_File& file)
{
    const std::vector<unsigned char> filler(256 * 1024, 0x55);
    ASSERT_TRUE(file.putFile("filler.bin", filler.data(), static_cast<int>(filler.size())));
    ASSERT_TRUE(file.removeFile("filler.bin"));
    ASSERT_GT(freePages(file), 0);
}

// ---------------------------------------------------------------------------

struct ImageRow {
    const char* name;
    std::vector<int> imageSizes;  //!< stored files; 0 is a file that cannot be read
    int imagesSent;               //!< 21 messages expected
    std::vector<int> partAfter16; //!< part bar values the acknowledgements set
    std::vector<int> wholeAfter16; //!< whole bar values from the first 22 on
};

void PrintTo(const ImageRow& row, std::ostream* os)
{
    *os << row.name;
}

class TransferImagesTest : public TransferFixture, public ::testing::WithParamInterface<ImageRow>
{
};

TEST_P(TransferImagesTest, WholeTransferReachesTheSimulatorInOrderAndEndsAccepted)
{
    const ImageRow& row = GetParam();
    startSimulator();
    addConnection();
    fillProject(row.imageSizes);
    leaveFreePages(project());
    logIn();
    simulator->clearReceived();
    project().project().saveTime = 1000;

    // The local file still has its free pages when the controller reports
    // the stored project: the compaction comes after that.
    int freePagesAt16 = -1;
    window->beforeDialog = [&](const Network_Message& header) {
        if (header.command == Command::Project_Stored)
            freePagesAt16 = freePages(project());
    };

    DialogScript script;
    script.button(QMessageBox::Ok);
    dialog->show();
    BarTrace whole(wholeBar());
    BarTrace part(partBar());
    startButton(dialog)->click();
    EXPECT_FALSE(startButton(dialog)->isEnabled());
    ASSERT_TRUE(waitFor([&] { return simulator->countReceived(Command::Project_Complete) == 1; }));
    ASSERT_TRUE(waitFor([&] { return !dialog->isVisible(); }));

    // The messages, exactly.
    std::vector<int> expected = projectMessages();
    expected.push_back(Command::Images_Follow);
    expected.insert(expected.end(), static_cast<std::size_t>(row.imagesSent), Command::Image_File);
    expected.insert(expected.end(), {Command::Database_Compact, Command::Project_Complete});
    EXPECT_EQ(receivedCommands(), expected);
    EXPECT_EQ(receivedText(Command::Block_Count), "6");
    EXPECT_EQ(receivedText(Command::Widget_Count), "5");
    EXPECT_EQ(receivedText(Command::Database_Compact), "VACUUM");
    for (const Simulator_Frame& frame : simulator->received()) {
        if (frame.command() != Command::Image_File)
            continue;
        // Name field of 255 bytes, then the image.
        const std::string name = frame.payload.constData();
        unsigned char* data = nullptr;
        int size = 0;
        ASSERT_TRUE(project().getFile(name, data, size));
        EXPECT_EQ(frame.payload.size(), 255 + size) << name;
        EXPECT_EQ(frame.payload.mid(255), QByteArray(reinterpret_cast<const char*>(data), size)) << name;
        delete[] data;
    }

    // Both bars: the sending steps, the controller's four steps (0, 50 and
    // 100 each), the acknowledgements, the end.
    std::vector<int> expectedWhole = {1, 2, 5, 15, 25, 30, 35, 45, 55, 65, 75, 85};
    expectedWhole.insert(expectedWhole.end(), row.wholeAfter16.begin(), row.wholeAfter16.end());
    expectedWhole.push_back(100);
    EXPECT_EQ(whole.values, expectedWhole);
    std::vector<int> expectedPart = {50, 100, 0, 50, 100, 0, 50, 100, 0, 50, 100};
    expectedPart.insert(expectedPart.end(), row.partAfter16.begin(), row.partAfter16.end());
    if (expectedPart.back() != 100)
        expectedPart.push_back(100);
    EXPECT_EQ(part.values, expectedPart);

    // The end.
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(startButton(dialog)->isEnabled());
    EXPECT_EQ(label(dialog, "label_message")->text(), QStringLiteral("Vollendet"));
    EXPECT_EQ(label(dialog, "label_message_part")->text(), QStringLiteral("Vollendet"));
    ASSERT_EQ(script.requests().size(), 1u);
    EXPECT_EQ(script.requests()[0].kind, Dialog_Seam::Kind::Information);
    EXPECT_EQ(script.requests()[0].text, QStringLiteral("Projekt erfolgreich gespeichert"));
    EXPECT_EQ(script.requests()[0].title, Main_Window_Base::programTitle());
    EXPECT_EQ(script.requests()[0].parent, dialog);
    EXPECT_FALSE(dialog->isTransferRunning());

    // The save time the controller stored, adopted and saved; both files
    // compacted; the controller's file holds what the studio's holds.
    const int controllerTime = simulator->project().project().saveTime;
    EXPECT_NE(controllerTime, 1000);
    EXPECT_EQ(project().project().saveTime, controllerTime);
    EXPECT_GT(freePagesAt16, 0);
    EXPECT_EQ(freePages(project()), 0);
    expectSameStoredProject(projectPath, config.projectPath);
    DB_Project_File reopened;
    ASSERT_TRUE(reopened.open(projectPath.toUtf8().constData()));
    EXPECT_EQ(reopened.project().saveTime, controllerTime);
    EXPECT_EQ(reopened.listFiles().size(), row.imageSizes.size());
}

INSTANTIATE_TEST_SUITE_P(
    Images, TransferImagesTest,
    ::testing::Values(
        ImageRow{"four_images_count_down_to_96", {100, 2000, 30, 40000}, 4, {25, 50, 75}, {77, 80, 82, 96}},
        ImageRow{"no_image_compacts_at_once", {}, 0, {}, {}},
        ImageRow{"only_unreadable_images_compact_at_once", {0, 0}, 0, {}, {}},
        ImageRow{"unreadable_image_is_neither_sent_nor_awaited", {0, 500, 600}, 2, {50}, {80, 96}}),
    [](const ::testing::TestParamInfo<ImageRow>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------

using TransferDialogTest = TransferFixture;

TEST_F(TransferDialogTest, LinkLostMidTransferEndsItAndTheNextTransferSucceeds)
{
    startSimulator();
    addConnection();
    fillProject({300, 400, 500});
    logIn();
    // The controller goes away after the second image.
    const QMetaObject::Connection cut = QObject::connect(
        simulator.get(), &Controller_Simulator::frameHandled, simulator.get(), [&](const Simulator_Frame& frame) {
            if (frame.command() == Command::Image_File && simulator->countReceived(Command::Image_File) == 2)
                simulator->closeAllSessions();
        });

    {
        DialogScript script;
        script.button(QMessageBox::Ok);
        dialog->show();
        startButton(dialog)->click();
        ASSERT_TRUE(waitFor([&] { return script.requests().size() == 1; }));
        EXPECT_EQ(script.requests()[0].kind, Dialog_Seam::Kind::Warning);
        EXPECT_TRUE(script.requests()[0].text.startsWith(
            QStringLiteral("Die Verbindung zur Steuerung wurde während der Übertragung unterbrochen.")))
            << script.requests()[0].text.toStdString();
        EXPECT_EQ(script.requests()[0].parent, dialog);
    }
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(startButton(dialog)->isEnabled());
    EXPECT_FALSE(dialog->isTransferRunning());
    EXPECT_EQ(dialog->imagesPending(), 0);
    EXPECT_EQ(label(dialog, "label_message")->text(),
              QStringLiteral("Übertragung abgebrochen: Verbindung zur Steuerung unterbrochen"));
    EXPECT_EQ(simulator->countReceived(Command::Database_Compact), 0);

    // Connected again, the same dialog transfers everything.
    QObject::disconnect(cut);
    logIn();
    simulator->clearReceived();
    DialogScript script;
    script.button(QMessageBox::Ok);
    startButton(dialog)->click();
    ASSERT_TRUE(waitFor([&] { return simulator->countReceived(Command::Project_Complete) == 1; }));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(simulator->countReceived(Command::Image_File), 3);
    expectSameStoredProject(projectPath, config.projectPath);
}

TEST_F(TransferDialogTest, WithoutLinkTheProjectIsStillSavedWithANewTime)
{
    fillProject({});
    project().project().saveTime = 1000;
    project().save(false);
    window->setModified(true);
    dialog->show();
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    startButton(dialog)->click();

    EXPECT_EQ(wholeBar()->value(), 5);
    EXPECT_EQ(label(dialog, "label_message")->text(), QStringLiteral("Projekt wurde gesendet. Verarbeitung..."));
    EXPECT_FALSE(startButton(dialog)->isEnabled());
    EXPECT_FALSE(window->isModified());
    DB_Project_File reopened;
    ASSERT_TRUE(reopened.open(projectPath.toUtf8().constData()));
    EXPECT_GE(reopened.project().saveTime, before);

    // Shown again, everything starts over.
    dialog->hide();
    dialog->show();
    EXPECT_TRUE(startButton(dialog)->isEnabled());
    EXPECT_EQ(wholeBar()->value(), 0);
    EXPECT_TRUE(label(dialog, "label_message")->text().isEmpty());
}

// ---------------------------------------------------------------------------
// The controller's progress, fed straight into the dialog.

struct ProgressRow {
    const char* name;
    bool shown;      //!< the dialog is visible
    int command;     //!< progress number
    int percent;     //!< payload byte; -1 sends no payload
    int part;        //!< part bar afterwards
    int whole;       //!< whole bar afterwards
    const char* step; //!< part label afterwards
};

void PrintTo(const ProgressRow& row, std::ostream* os)
{
    *os << row.name;
}

class TransferProgressTest : public TransferFixture, public ::testing::WithParamInterface<ProgressRow>
{
};

TEST_P(TransferProgressTest, ProgressMovesBothBars)
{
    const ProgressRow& row = GetParam();
    if (row.shown)
        dialog->show();
    // Where the bars stand before: part 40, whole 13.
    partBar()->setValue(40);
    wholeBar()->setValue(13);

    Network_Message header;
    unsigned char byte = static_cast<unsigned char>(row.percent);
    header.init(row.command, row.percent < 0 ? 0 : 1);
    dialog->onNetworkMessage(&header, row.percent < 0 ? nullptr : &byte);

    EXPECT_EQ(partBar()->value(), row.part);
    EXPECT_EQ(wholeBar()->value(), row.whole);
    EXPECT_EQ(label(dialog, "label_message_part")->text(), QString::fromUtf8(row.step));
}

INSTANTIATE_TEST_SUITE_P(
    Progress, TransferProgressTest,
    ::testing::Values(
        ProgressRow{"variables_100_gives_25", true, Command::Progress_Variables, 100, 100, 25, "Variablen verarbeiten..."},
        ProgressRow{"database_50_gives_30", true, Command::Progress_Database, 50, 50, 30, "Datenbankoptimierung..."},
        ProgressRow{"program_100_gives_65", true, Command::Progress_Program, 100, 100, 65, "Verarbeitungsprogramm..."},
        ProgressRow{"widgets_0_gives_65", true, Command::Progress_Widgets, 0, 0, 65, "Widgets verarbeiten..."},
        ProgressRow{"over_100_keeps_the_part_bar", true, Command::Progress_Variables, 200, 40, 13,
                    "Variablen verarbeiten..."},
        ProgressRow{"without_payload_nothing", true, Command::Progress_Program, -1, 40, 13, ""},
        ProgressRow{"hidden_dialog_nothing", false, Command::Progress_Variables, 100, 40, 13, ""}),
    [](const ::testing::TestParamInfo<ProgressRow>& info) { return std::string(info.param.name); });

TEST_F(TransferDialogTest, RepliesWhileHiddenChangeNothing)
{
    startSimulator();
    addConnection();
    fillProject({100});
    logIn();
    simulator->clearReceived();
    for (int command : {Command::Project_Stored, Command::Image_Done, Command::Project_Processed}) {
        SCOPED_TRACE(command);
        simulator->sendFrameToAll(command, QByteArray("x", 2));
    }
    spin(100);
    // No image sent, no compaction, no reload, no box.
    EXPECT_TRUE(simulator->received().empty());
    EXPECT_TRUE(label(dialog, "label_message")->text().isEmpty());
}

// ---------------------------------------------------------------------------
// The senders by themselves.

struct SenderRow {
    const char* name;
    bool pause;
};

void PrintTo(const SenderRow& row, std::ostream* os)
{
    *os << row.name;
}

class ProjectSendersTest : public TransferFixture, public ::testing::WithParamInterface<SenderRow>
{
};

TEST_P(ProjectSendersTest, ProjectGoesOutInOrderOnlyWhileConnected)
{
    startSimulator();
    addConnection();
    fillProject({});
    logIn();
    simulator->clearReceived();

    sendProject(GetParam().pause);
    const int last = GetParam().pause ? Command::Resend_End : Command::Visu_Pages_End;
    ASSERT_TRUE(waitFor([&] { return simulator->countReceived(last) == 1; }));
    // projectMessages() without 14, 67, 68 in front and 15, 33 behind.
    std::vector<int> expected = projectMessages();
    expected.erase(expected.begin(), expected.begin() + 3);
    expected.resize(expected.size() - 2);
    if (GetParam().pause) {
        expected.insert(expected.begin(), Command::Resend_Begin);
        expected.push_back(Command::Resend_End);
    }
    EXPECT_EQ(receivedCommands(), expected);

    // Offline nothing leaves, and nothing breaks.
    client().disconnectFromRuntime();
    simulator->clearReceived();
    sendElementCounts();
    sendProject(GetParam().pause);
    sendAddressDatabase();
    sendSetups();
    sendFbPages();
    sendVisuPages();
    spin(50);
    EXPECT_TRUE(simulator->received().empty());
}

INSTANTIATE_TEST_SUITE_P(Senders, ProjectSendersTest,
                         ::testing::Values(SenderRow{"plain", false}, SenderRow{"paused_resend", true}),
                         [](const ::testing::TestParamInfo<SenderRow>& info) { return std::string(info.param.name); });

} // namespace
