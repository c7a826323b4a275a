// The transfer dialog against the controller simulator over loopback: the
// exact message order, both progress bars, the save time the controller
// stored, the images and their acknowledgements, the compaction on both
// sides, completion, a lost link in the middle, and the senders by
// themselves.

#include "StudioHarness.h"

#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "DB_FB_Control.h"
#include "DB_FB_Page.h"
#include "DB_Widget.h"
#include "DB_Widget_Page.h"
#include "ProjectTables.h"
#include "Studio_Project_Senders.h"
#include "Studio_Write_Persistent_Project_Dlg.h"

#include <QDateTime>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using linktest::spin;
using linktest::waitFor;

namespace {

using Command = Network_Command;

// A main window that does for the transfer dialog what the studio's link
// handling does: it logs in when the link is up, hands every message on,
// and turns a closed link into the local 1100.
class LinkedWindow : public Main_Window_Base
{
public:
    void onNetworkConnect(bool connected, DB_Connections::ITEM entry) override
    {
        if (connected) {
            networkClient()->sendString(Command::Login_Studio, DB_Connections::itemToText(entry).c_str());
            return;
        }
        Network_Message lost;
        lost.init(Command::Link_Lost, 0);
        onNetworkMessage(&lost, nullptr);
    }
    void onNetworkMessage(Network_Message* header, unsigned char* payload) override
    {
        if (header->command == Command::Login_Accepted)
            loggedIn = true;
        if (header->command == Command::Link_Lost)
            loggedIn = false;
        if (beforeDialog)
            beforeDialog(*header);
        if (dialog)
            dialog->onNetworkMessage(header, payload);
    }

    Studio_Write_Persistent_Project_Dlg* dialog = nullptr; //!< receives every message
    std::function<void(const Network_Message&)> beforeDialog; //!< sees every message first
};

// Every row of every table of a project file, all columns as bytes, in stored
// order: two files with equal rows hold the same records byte for byte.
inline std::vector<std::vector<std::string>> storedRows(const QString& path)
{
    DB_SQLite file;
    std::vector<std::vector<std::string>> tables;
    if (!file.open(path.toUtf8().constData()))
        return tables;
    for (int t = 0; t < ProjectTableCount; ++t) {
        std::vector<std::string> rows;
        const std::string sql = "SELECT * FROM `" + std::string(projectTableName(projectTableAt(t))) + "` ORDER BY rowid";
        DB_SQLite_Statement select = file.prepare(sql);
        while (select.isValid() && select.step() == 100 /* SQLITE_ROW */) {
            std::string row;
            for (int c = 0; c < 2; ++c) {
                const int bytes = select.columnBytes(c);
                if (bytes > 0)
                    row.append(reinterpret_cast<const char*>(select.columnBlob(c)), static_cast<std::size_t>(bytes));
                row.push_back('\x1f');
            }
            rows.push_back(row);
        }
        tables.push_back(rows);
    }
    file.close();
    return tables;
}

// The controller's file holds the studio's records byte for byte and every
// image of the studio that has content (an empty one is never sent).
inline void expectSameStoredProject(const QString& studioPath, const QString& controllerPath)
{
    std::vector<std::vector<std::string>> studio = storedRows(studioPath);
    const std::vector<std::vector<std::string>> controller = storedRows(controllerPath);
    ASSERT_EQ(studio.size(), static_cast<std::size_t>(ProjectTableCount));
    ASSERT_EQ(controller.size(), static_cast<std::size_t>(ProjectTableCount));
    std::vector<std::string>& files = studio[static_cast<std::size_t>(ProjectTable::Files)];
    // A row of an empty file ends with its empty data column.
    const auto emptyFile = [](const std::string& row) {
        return row.size() >= 2 && row.compare(row.size() - 2, 2, "\x1f\x1f") == 0;
    };
    files.erase(std::remove_if(files.begin(), files.end(), emptyFile), files.end());
    for (int t = 0; t < ProjectTableCount; ++t) {
        SCOPED_TRACE("table " + std::to_string(t));
        const std::vector<std::string>& a = studio[static_cast<std::size_t>(t)];
        const std::vector<std::string>& b = controller[static_cast<std::size_t>(t)];
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t r = 0; r < a.size(); ++r)
            EXPECT_TRUE(a[r] == b[r]) << "row " << r << " differs";
    }
}

// A bare main window with the transfer dialog and the project file open.
class TransferTest : public StudioHarness
{
protected:
    void SetUp() override
    {
        StudioHarness::SetUp();
        linked = &createWindow<LinkedWindow>();
        dialog = new Studio_Write_Persistent_Project_Dlg(linked);
        linked->dialog = dialog;
        projectPath = openProject();
        simulatorConfig.relayPort = -1;
    }

    // One main group with two middle groups of two variables, three program
    // pages of 4, 0 and 2 blocks, one visualization page of 5 widgets, a
    // changed KNX setup, and the given images (an empty one cannot be read).
    void fillProject(const std::vector<int>& imageSizes)
    {
        DB_Project_File& p = project();
        p.project().projectName = "Anlage";
        p.addressDatabase().addMainGroup(DB_Address_Main_Group(1, "Licht"));
        for (int middle = 1; middle <= 2; ++middle) {
            p.addressDatabase().addMiddleGroup(DB_Address_Middle_Group(1, middle, "Etage " + std::to_string(middle)));
            for (int sub = 1; sub <= 2; ++sub)
                p.addressDatabase().addSubGroup(
                    DB_Address_Sub_Group(1, middle, sub, "Leuchte " + std::to_string(sub), DataType_Switch, 1));
        }
        const int blocks[] = {4, 0, 2};
        for (int page = 0; page < 3; ++page) {
            DB_FB_Page fb;
            fb.id = "program-" + std::to_string(page);
            fb.caption = "Programm " + std::to_string(page);
            p.fbPages().addPage(fb);
            for (int b = 0; b < blocks[page]; ++b) {
                DB_FB_Control control;
                control.id = fb.id + "-block-" + std::to_string(b);
                control.pageId = fb.id;
                control.typeId = 1 + b;
                p.fbPages().addControl(control);
            }
        }
        DB_Widget_Page visu;
        visu.id = "visu-0";
        visu.caption = "Bedienung";
        p.widgetPages().addPage(visu);
        for (int w = 0; w < 5; ++w) {
            DB_Widget widget;
            widget.id = "visu-0-widget-" + std::to_string(w);
            widget.pageId = visu.id;
            widget.typeId = 1 + w;
            p.widgetPages().addWidget(widget);
        }
        p.knx().physicalAddress = DB_Address(1, 1, 9);
        for (std::size_t i = 0; i < imageSizes.size(); ++i) {
            const std::vector<unsigned char> bytes(static_cast<std::size_t>(imageSizes[i]),
                                                   static_cast<unsigned char>('a' + i));
            ASSERT_TRUE(p.putFile("bild" + std::to_string(i) + ".png", bytes.data(), imageSizes[i]));
        }
        ASSERT_TRUE(p.save(false)) << p.lastError();
    }

    QProgressBar* wholeBar() const { return dialog->findChild<QProgressBar*>(QStringLiteral("progressBar")); }
    QProgressBar* partBar() const { return dialog->findChild<QProgressBar*>(QStringLiteral("progressBarPart")); }

    LinkedWindow* linked = nullptr;
    Studio_Write_Persistent_Project_Dlg* dialog = nullptr; //!< child of the window
    QString projectPath;
};

// What the studio sends for the project of fillProject, from 14 to 33.
inline std::vector<int> projectMessages()
{
    std::vector<int> m = {Command::Runtime_Halt, Command::Block_Count, Command::Widget_Count,
                          Command::Project_Header, Command::Connection_List,
                          Command::Variables_Begin, Command::Main_Group,
                          Command::Middle_Group, Command::Variable, Command::Variable,
                          Command::Middle_Group, Command::Variable, Command::Variable,
                          Command::Variables_End,
                          Command::Setup_Modbus_Master, Command::Setup_Modbus_Slave, Command::Setup_Mail,
                          Command::Setup_Korra, Command::Setup_Knx,
                          Command::Program_Pages_Begin,
                          Command::Program_Page, Command::Block, Command::Block, Command::Block, Command::Block,
                          Command::Program_Page,
                          Command::Program_Page, Command::Block, Command::Block,
                          Command::Program_Pages_End,
                          Command::Visu_Pages_Begin, Command::Visu_Page};
    m.insert(m.end(), 5, Command::Widget);
    m.insert(m.end(), {Command::Visu_Pages_End, Command::Runtime_Process, Command::Sync_Request});
    return m;
}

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

class TransferImagesTest : public TransferTest, public ::testing::WithParamInterface<ImageRow>
{
};

TEST_P(TransferImagesTest, WholeTransferReachesTheSimulatorInOrderAndEndsAccepted)
{
    const ImageRow& row = GetParam();
    startSimulator();
    useConnection(directEntry());
    fillProject(row.imageSizes);
    leaveFreePages(project());
    logIn();
    simulator->clearReceived();
    project().project().saveTime = 1000;

    // The local file still has its free pages when the controller reports
    // the stored project: the compaction comes after that.
    int freePagesAt16 = -1;
    linked->beforeDialog = [&](const Network_Message& header) {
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
    expectSameStoredProject(projectPath, simulatorConfig.projectPath);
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

using TransferDialogTest = TransferTest;

TEST_F(TransferDialogTest, LinkLostMidTransferEndsItAndTheNextTransferSucceeds)
{
    startSimulator();
    useConnection(directEntry());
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
    expectSameStoredProject(projectPath, simulatorConfig.projectPath);
}

TEST_F(TransferDialogTest, WithoutLinkStartIsRefusedAtOnceAndNothingChanges)
{
    fillProject({});
    project().project().saveTime = 1000;
    project().save(false);
    linked->setModified(true);
    dialog->show();
    {
        DialogScript script;
        script.button(QMessageBox::Ok);
        startButton(dialog)->click();
        ASSERT_EQ(script.requests().size(), 1u);
        EXPECT_EQ(script.requests()[0].kind, Dialog_Seam::Kind::Critical);
        EXPECT_EQ(script.requests()[0].text,
                  QStringLiteral("Der Befehl wurde nicht an die Steuerung gesendet: keine Verbindung zur Steuerung."));
        EXPECT_EQ(script.requests()[0].parent, dialog);
    }

    // No stuck "sent" state: the dialog is as it was shown and may try again.
    EXPECT_EQ(wholeBar()->value(), 0);
    EXPECT_TRUE(label(dialog, "label_message")->text().isEmpty());
    EXPECT_TRUE(startButton(dialog)->isEnabled());
    EXPECT_FALSE(dialog->isTransferRunning());
    EXPECT_TRUE(linked->isModified()) << "nothing reached the controller";
    DB_Project_File reopened;
    ASSERT_TRUE(reopened.open(projectPath.toUtf8().constData()));
    EXPECT_EQ(reopened.project().saveTime, 1000);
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

class TransferProgressTest : public TransferTest, public ::testing::WithParamInterface<ProgressRow>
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
    useConnection(directEntry());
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

class ProjectSendersTest : public TransferTest, public ::testing::WithParamInterface<SenderRow>
{
};

TEST_P(ProjectSendersTest, ProjectGoesOutInOrderOnlyWhileConnected)
{
    startSimulator();
    useConnection(directEntry());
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

// A send reads the project through its records: the save after it
// serializes what a save without it does, not every record sent.
TEST_F(TransferTest, TheSaveAfterASendSerializesWhatEverySaveDoes)
{
    startSimulator();
    useConnection(directEntry());
    fillProject({});
    logIn();
    // The records just added are serialized, then checked once more.
    for (int save = 0; save < 3; ++save)
        ASSERT_TRUE(project().save(false)) << project().lastError();
    const long long everySave = project().recordsSerializedByLastSave();
    simulator->clearReceived();

    sendProject(false);
    ASSERT_TRUE(waitFor([&] { return simulator->countReceived(Command::Visu_Pages_End) == 1; }));
    ASSERT_TRUE(project().save(false)) << project().lastError();
    EXPECT_EQ(project().recordsSerializedByLastSave(), everySave);
}

INSTANTIATE_TEST_SUITE_P(Senders, ProjectSendersTest,
                         ::testing::Values(SenderRow{"plain", false}, SenderRow{"paused_resend", true}),
                         [](const ::testing::TestParamInfo<SenderRow>& info) { return std::string(info.param.name); });

} // namespace
