// The studio window under large or many controller messages and a large
// project file, in a process of its own, for the window-gap benchmarks
// (WindowGapBench.cpp), which start this program and read what it measures.
//
//   studio_gap_probe ROW
//
// The window is built and shown with the generated project
// (BenchProjectFill, its default shape) in a temporary folder, every page of
// it built, logged in to nobody but connected to a scripted controller on
// loopback (LinkPeer), the page of the row shown. Every round (GapProbe.h)
// measures the longest gap between two ticks of a 10 ms timer on the
// window's thread from the first byte sent until the page is complete:
//
//   slave-sparse   172 with 66,000 registers, each with its address,
//                  function code and variable, on the Modbus slave page
//   slave-full     172 with 65,535 registers, every field given
//   slave-address  172 with 65,535 registers given by their address alone
//   korra-sparse   350 with 32 interfaces of 1,024 modules, each given by
//                  its type alone, on the module system page
//   korra-full     the same with every field given
//   master         170 with 255 devices of 512 registers, every field
//                  given, on the Modbus master page
//   master-save    the same 170, and Datei > Speichern as soon as the
//                  studio reads it beside the window: the save does not
//                  wait for the read
//   slave-replace  172 with 10,000 registers (address, function code and
//                  variable) on the Modbus slave page showing 10,000 rows
//                  of every field, one current and every row selected
//   slave-replace-full  the same with 65,535
//   master-cut, master-copy, master-paste, master-delete, master-active,
//   master-edit    the Modbus master page holding 255 devices of 512
//                  registers, every row selected: Strg+X answered Ja,
//                  Strg+C, Strg+V of them all into the page emptied by a
//                  cut, Entf answered Ja, a click on "Aktiv", a register's
//                  comment and a device's name edited; each followed by
//                  Datei > Speichern, the round the longer of the two
//   slave-delete   a register list of 10,000 rows on the Modbus slave page,
//                  every row selected, the page's "−" clicked and its
//                  question answered Ja, until the list is empty
//   master-row     the floor of the master rows' saves: the project
//                  file's Modbus master row (the 255 devices of 512
//                  registers as the studio stored them, 47 MB) written
//                  again by SQLite alone, one byte longer, in a
//                  transaction of its own through a connection of its own;
//                  no serialization, scramble, comparison or window work
//   master-row-emptied the same with the row replaced by one of 100 bytes,
//                  as the save after Strg+X or Entf of every device writes
//   master-memory  the floor of the save's turn after a paste: as
//                  "master-paste", but in place of the save one turn that
//                  fills new memory of the record text's size (47 MB), as
//                  that turn fills it with the record's serialization (its
//                  scramble goes beside the window); no serialization or
//                  save. On a virtual machine that hands memory freed for
//                  a few seconds back to its host, this is what that
//                  memory costs when it is touched again
//   setup-overlap  three 172 (30,000 registers with address, function code
//                  and variable; 65,535 with every field; 48,000 by their
//                  address), two 350 (sparse, full) and the 170 above, one
//                  step every 20 ms, each arriving while the ones before
//                  still load, the shown setup page changed between them,
//                  until every record holds its last answer and the slave
//                  page shows it
//   blocks         six 523 of 2 MB each, sent at once, for the six blocks of
//                  the shown program page
//   unasked        3,000 answers 356, 358 and 359 nobody asked for, to the
//                  module system page, while the standard output and error
//                  go to a pipe nobody reads for a second
//   open           the project file of 10 MB of texts opened as the File
//                  menu does, up to its first page shown, in a window that
//                  had no project open
//   save           the first save after that open and an edit (a variable
//                  added), until the project file is written
//   save-as-answer the same 170 as "master", and "Speichern unter" into a
//                  new file as soon as the studio reads it beside the
//                  window: the command waits beside the window for the
//                  read, takes the answer in, writes it and opens the new
//                  file; complete once it has returned (the original
//                  project opened again between rounds, untimed)
//   close-answer   the same with Datei > Schließen answered Ja: the close
//                  takes the answer in and writes it into the project file
//   save-added     the generated project with its pages built: a variable
//                  added in a middle group (31/7), then Datei > Speichern,
//                  until the project file is written
//   save-gapless   the same on the generated project as a file without
//                  gaps in its rowids (1, 2, 3, ... as another program or an
//                  older version wrote it), opened afresh each round: the
//                  first save after the open and the added variable
//
// The everyday clicks, in the generated project opened as the File menu does
// (its pages built only as they are shown), with the user's path through the
// window (menus and dialogs answered as the user does, shown for real):
//
//   open-generated    the open, as "open" does it
//   close-generated   Datei > Schließen, the project's pages on screen
//   variables-shown   the "Variablen" tab clicked for the first time after
//                     the open (the project opened afresh every round)
//   expand-group      a middle group of 100 variables opened, another every
//                     round
//   add-variable      "Untergruppe einfügen" on an opened middle group, its
//                     dialog shown and OK pressed
//   program-page      a program page not shown before clicked in the
//                     navigation tree
//   delete-variables  10,000 variable rows selected (80 of the 100 of 125
//                     opened middle groups), Entf, Ja (the project opened
//                     afresh every round)
//   delete-groups     every middle group's row selected (500 rows, 50,000
//                     variables), Entf, Ja
//   close-net         the generated project four times as large with the
//                     Modbus master of 255 devices of 512 registers,
//                     opened as the File menu does: a variable's comment
//                     edited and the net under the change marks left to go
//                     over it (untimed), then Datei > Schließen answered Ja,
//                     until the project is closed
//   net-walk          the same project: a variable's comment edited
//                     (untimed), then Datei > Speichern and the net's walk
//                     after it, until the walk is through
//   undo-delete       a program page of 1,000 blocks, each wired to the
//                     next and bound to variables of the project, every
//                     block selected and deleted (Entf) untimed; the undo
//                     (Strg+Z) until every block is back
//
// Texts of megabytes from a project file, in a project of two program
// pages (LongTexts::writeLongPage), in a window that had no project open.
// Every round opens it as the File menu does (up to its first page
// shown), shows the long page, selects its block as a search result does
// (its properties on screen) and closes it (Datei > Schließen); the
// round's figure is the longest hold of the four, each printed apart on
// the standard error:
//
//   long-caption      the second page's caption 32 MB long
//   long-comment      its block's comment 100 MB long
//
// Between rounds the page is emptied (or the project closed), untimed.
//
// The project files of "save" and "save-added" hold their records as the
// studio writes them: before the rounds, a process of its own (this program,
// "studio_gap_probe prepare PATH") opens the file in the studio, builds its
// pages (which fits every stored block to its type) and saves it. The
// process measuring stays fresh, and its saves write what the edit changed.

#include "Address_Main_Window.h"
#include "Address_Main_Window_Tree.h"
#include "BlockClassFamilies.h"
#include "BlockWidgetClasses.h"
#include "ChangeMarkNet.h"
#include "DB_Connections.h"
#include "DB_FB_Page.h"
#include "DB_FB_Page_List.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "FB_Page_Undo.h"
#include "FB_Type_Id.h"
#include "BenchProjectFill.h"
#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Korra.h"
#include "DB_Project_File.h"
#include "DB_SQLite.h"
#include "DB_SQLite_Statement.h"
#include "DB_Setup_Modbus_MA.h"
#include "DB_Setup_Modbus_SL.h"
#include "Dev_Service_Setup_Main_Ui.h"
#include "Dialog_Seam.h"
#include "GapProbe.h"
#include "HugePageHeap.h"
#include "LinkPeer.h"
#include "LongTexts.h"
#include "Main_Network_Client.h"
#include "Main_Settings.h"
#include "Main_Window_Dev_Navigation.h"
#include "Main_Window_Studio.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "ProjectTables.h"
#include "Service_Setup_Korra.h"
#include "Service_Setup_Modbus_Master.h"
#include "SetupAnswerReader.h"
#include "Service_Setup_Modbus_Slave.h"
#include "Service_Setup_Modbus_Slave_DropTree.h"
#include "SetupAnswers.h"
#include "Studio_Main_Pages_Ui.h"
#include "Studio_Page_Base.h"
#include "ValueEncoding.h"
#include "VisuWidgetClasses.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QItemSelection>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <thread>
#include <vector>

#include "ProbeClock.h"

namespace {

using Command = Network_Command;

constexpr int SetupModbusMaster = 1;
constexpr int SetupModbusSlave = 2;
constexpr int SetupKorra = 3;
constexpr int Blocks = 6;
constexpr int Unasked = 3000;
constexpr int StallMs = 1000;
constexpr int TimeoutMs = 120000;
constexpr int SettleMs = 100;
constexpr int OpenSettleMs = 300;
constexpr int OverlapStepMs = 20;
constexpr int DeletedRows = 10000;

// A project is open in the studio: it has a working copy.
bool isOpen()
{
    return currentProject() && currentProject()->filePath()[0] != '\0';
}

// The standard output and error on a pipe nobody reads for `StallMs`, as
// when the studio was started by something that does not read them; then
// a reader empties it until the end.
class StalledOutput
{
public:
    StalledOutput()
    {
        std::fflush(stdout);
        std::fflush(stderr);
        if (pipe(m_pipe) != 0)
            return;
        m_saved[0] = dup(1);
        m_saved[1] = dup(2);
        dup2(m_pipe[1], 1);
        dup2(m_pipe[1], 2);
        m_reader = std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(StallMs));
            char bytes[4096];
            while (read(m_pipe[0], bytes, sizeof bytes) > 0) {
            }
        });
    }
    ~StalledOutput()
    {
        std::fflush(stdout);
        std::fflush(stderr);
        dup2(m_saved[0], 1);
        dup2(m_saved[1], 2);
        close(m_saved[0]);
        close(m_saved[1]);
        close(m_pipe[1]);
        if (m_reader.joinable())
            m_reader.join();
        close(m_pipe[0]);
    }
    StalledOutput(const StalledOutput&) = delete;
    StalledOutput& operator=(const StalledOutput&) = delete;

private:
    int m_pipe[2] = {-1, -1};
    int m_saved[2] = {-1, -1};
    std::thread m_reader;
};

// The studio window with a project in a temporary folder.
class Studio
{
public:
    explicit Studio(const std::string& projectPath = std::string())
    {
        settings = new Main_Settings();
        setMainSettings(settings);
        settings->projectFolder = folder.path() + QStringLiteral("/");
        window = new Main_Window_Studio();
        window->resize(1280, 800);
        window->show();
        runUntilIdle();
        path = projectPath.empty() ? folder.filePath(QStringLiteral("Anlage.zpro")) : QString::fromStdString(projectPath);
    }

    // Writes the generated project with what `fill` adds to it, opens it
    // as the File menu does and builds every page.
    bool open(const std::function<void(DB_Project_File&)>& fill = {})
    {
        if (!openAsTheUserDoes(fill))
            return false;
        window->pageArea()->allPages();
        runUntilIdle();
        return true;
    }

    // The same without building the pages: what a user has after the open.
    bool openAsTheUserDoes(const std::function<void(DB_Project_File&)>& fill = {})
    {
        if (!QFileInfo::exists(path)) {
            DB_Project_File file;
            file.open(path.toUtf8().constData());
            BenchProjectFill::fill(file, BenchProjectFill::Shape());
            if (fill)
                fill(file);
            file.save(true);
            file.close();
        }
        window->onFileOpenTriggered(path);
        runUntilIdle();
        return isOpen();
    }

    // Connected to the scripted controller; every message counted by command.
    bool connect()
    {
        if (!peer.port())
            return false;
        DB_Connections& connections = currentProject()->connections();
        DB_Connections::ITEM entry;
        entry.address = "127.0.0.1:" + std::to_string(peer.port());
        connections.clearItems();
        connections.addItem(entry);
        connections.setCurrent(0);
        QObject::connect(networkClient(),
                         qOverload<Network_Message*, unsigned char*>(&Main_Network_Client::onProcessNetworkRead),
                         window, [this](Network_Message* header, unsigned char*) { ++received[header->command]; },
                         Qt::DirectConnection);
        networkClient()->connectToRuntime(connections.currentItem());
        QElapsedTimer clock;
        clock.start();
        while (!(peer.connected() && networkClient()->isConnected()) && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        runUntilIdle();
        return peer.connected() && networkClient()->isConnected();
    }

    void showSetupPage(int type)
    {
        window->setWorkplace(Studio_Services::Setup_Workplace);
        window->setupContainer()->showSetupPage(type);
        runUntilIdle();
    }
    template <class Page>
    Page* setupPage(int type) const
    {
        return dynamic_cast<Page*>(window->setupContainer()->pageWidget(type));
    }

    // The longest gap from the bytes sent until `complete` holds.
    GapProbe::Gap send(const LinkPeer::Bytes& bytes, const std::function<bool()>& complete)
    {
        return GapProbe::measure([this, &bytes] { peer.send(bytes); }, complete, SettleMs, TimeoutMs);
    }

    int count(int command) const
    {
        const auto found = received.find(command);
        return found == received.end() ? 0 : found->second;
    }

    QTemporaryDir folder;
    QString path;
    Main_Settings* settings = nullptr;
    Main_Window_Studio* window = nullptr;
    LinkPeer peer;
    std::map<int, int> received; //!< messages delivered, by command
};

// The rounds of a row: `reset` (untimed) and `measure`, for every "go";
// then the program ends.
int rounds(Studio& studio, const std::function<bool()>& reset, const std::function<GapProbe::Gap()>& measure)
{
    GapProbe::report("ready");
    while (GapProbe::nextRound()) {
        if (!reset()) {
            GapProbe::report("fail the page could not be emptied");
            continue;
        }
        GapProbe::reportGap(measure());
    }
    std::fflush(stdout);
    GapProbe::end(studio.folder);
}

LinkPeer::Bytes frame(int command, const std::string& text)
{
    std::vector<unsigned char> bytes;
    LinkPeer::appendFrame(bytes, command, text);
    return LinkPeer::share(std::move(bytes));
}

int modbusSlave(Studio& studio, int registers, SetupAnswers::SlaveFields fields)
{
    if (!studio.open() || !studio.connect())
        return 3;
    studio.showSetupPage(SetupModbusSlave);
    auto* page = studio.setupPage<Service_Setup_Modbus_Slave>(SetupModbusSlave);
    if (!page)
        return 4;
    const LinkPeer::Bytes bytes = frame(Command::Setup_Modbus_Slave, SetupAnswers::modbusSlave(registers, fields));
    const int expected = std::min(registers, static_cast<int>(DB_Setup_Modbus_SL::MaxRegisters));
    std::fprintf(stderr, "172 of %zu bytes\n", bytes->size());
    const auto filled = [page](int rows) {
        return !page->rowsPending() && page->registerTree()->topLevelItemCount() == rows
               && static_cast<int>(currentProject()->modbusSlave().registers.size()) == rows;
    };
    return rounds(
        studio,
        [&] {
            currentProject()->modbusSlave().setText(SetupAnswers::modbusSlave(0, fields));
            studio.window->setupContainer()->updateAll(false);
            return GapProbe::measure([] {}, [&] { return filled(0); }, 0, TimeoutMs).complete;
        },
        [&] { return studio.send(bytes, [&] { return filled(expected); }); });
}

// The answer arriving on a slave page that shows a map of the same size,
// one row current and every row selected, as the user left it.
// Fills the slave page's rows from a record text, as a load does, and
// selects them all with the list focused, as Strg+A leaves it.
bool fillAndSelectSlaveRows(Studio& studio, Service_Setup_Modbus_Slave* page, QTreeWidget* tree,
                            const std::string& text, int rows, int current = -1)
{
    currentProject()->modbusSlave().setText(text);
    studio.window->setupContainer()->updateAll(false);
    const bool filled = GapProbe::measure([] {}, [&] {
        return !page->rowsPending() && tree->topLevelItemCount() == rows;
    }, 0, TimeoutMs).complete;
    QApplication::setActiveWindow(studio.window);
    tree->setFocus();
    if (current >= 0)
        tree->setCurrentItem(tree->topLevelItem(current));
    tree->selectAll();
    runUntilIdle();
    return filled && page->focusWidget() == tree && tree->selectedItems().size() == rows;
}

int modbusSlaveReplace(Studio& studio, int registers)
{
    if (!studio.open() || !studio.connect())
        return 3;
    studio.showSetupPage(SetupModbusSlave);
    auto* page = studio.setupPage<Service_Setup_Modbus_Slave>(SetupModbusSlave);
    if (!page)
        return 4;
    QTreeWidget* tree = page->registerTree();
    using Fields = SetupAnswers::SlaveFields;
    const std::string shown = SetupAnswers::modbusSlave(registers, Fields::Every);
    const LinkPeer::Bytes bytes = frame(Command::Setup_Modbus_Slave, SetupAnswers::modbusSlave(registers, Fields::AddressVariable));
    std::fprintf(stderr, "172 of %zu bytes onto %d rows\n", bytes->size(), registers);
    return rounds(
        studio,
        [&] { return fillAndSelectSlaveRows(studio, page, tree, shown, registers, registers / 2); },
        [&] {
            return studio.send(bytes, [&] {
                // The answer's rows carry no factor of their own: 1.
                return !page->rowsPending() && tree->topLevelItemCount() == registers
                       && tree->topLevelItem(registers - 1)->text(Service_Setup_Modbus_Slave::Col_Factor) == QLatin1String("1");
            });
        });
}

int slaveDelete(Studio& studio)
{
    if (!studio.open())
        return 3;
    studio.showSetupPage(SetupModbusSlave);
    auto* page = studio.setupPage<Service_Setup_Modbus_Slave>(SetupModbusSlave);
    auto* remove = page ? page->findChild<QToolButton*>(QStringLiteral("Delete")) : nullptr;
    if (!remove)
        return 4;
    QTreeWidget* tree = page->registerTree();
    const std::string map = SetupAnswers::modbusSlave(DeletedRows, SetupAnswers::SlaveFields::AddressVariable);
    // The question is shown for real and answered Ja.
    Dialog_Seam::setHandler([](const Dialog_Seam::Request& request) {
        std::unique_ptr<QMessageBox> box = Dialog_Seam::messageBox(request);
        box->show();
        box->repaint();
        box->close();
        Dialog_Seam::Answer answer;
        answer.button = QMessageBox::Yes;
        return answer;
    });
    return rounds(
        studio,
        [&] { return fillAndSelectSlaveRows(studio, page, tree, map, DeletedRows); },
        [&] {
            bool clicked = false;
            return GapProbe::measure(
                [&] {
                    remove->click();
                    clicked = true;
                },
                [&] { return clicked && tree->topLevelItemCount() == 0; }, SettleMs, TimeoutMs);
        });
}

int korra(Studio& studio, const std::string& answer)
{
    if (!studio.open() || !studio.connect())
        return 3;
    studio.showSetupPage(SetupKorra);
    auto* page = studio.setupPage<Service_Setup_Korra>(SetupKorra);
    if (!page)
        return 4;
    const LinkPeer::Bytes bytes = frame(Command::Setup_Korra, answer);
    std::fprintf(stderr, "350 of %zu bytes\n", bytes->size());
    const auto filled = [page](int interfaces) {
        QTreeWidget* tree = page->treeWidget();
        const int last = static_cast<int>(DB_Korra::MaxInterfaces) - 1;
        return !page->itemsPending() && tree->topLevelItemCount() == interfaces
               && static_cast<int>(currentProject()->korra().interfaces.size()) == interfaces
               && (interfaces == 0 || tree->topLevelItem(last)->childCount() == static_cast<int>(DB_Korra::MaxModules));
    };
    return rounds(
        studio,
        [&] {
            DB_Korra blank;
            currentProject()->korra().setText(blank.serialize());
            studio.window->setupContainer()->updateAll(false);
            return GapProbe::measure([] {}, [&] { return filled(0); }, 0, TimeoutMs).complete;
        },
        [&] { return studio.send(bytes, [&] { return filled(static_cast<int>(DB_Korra::MaxInterfaces)); }); });
}

// The 170 of 255 devices of 512 registers, every field given, on the Modbus
// master page: measures each round with `measure(bytes, filled)`, after the
// master record was emptied; `filled(devices)` tells when the page and the
// record hold that many devices.
int modbusMasterRounds(Studio& studio,
                       const std::function<GapProbe::Gap(const LinkPeer::Bytes&, const std::function<bool(int)>&)>& measure)
{
    if (!studio.open() || !studio.connect())
        return 3;
    studio.showSetupPage(SetupModbusMaster);
    auto* page = studio.setupPage<Service_Setup_Modbus_Master>(SetupModbusMaster);
    QTreeWidget* tree = page ? page->findChild<QTreeWidget*>() : nullptr;
    if (!tree)
        return 4;
    const LinkPeer::Bytes bytes = frame(Command::Setup_Modbus_Master, SetupAnswers::fullModbusMaster());
    std::fprintf(stderr, "170 of %zu bytes\n", bytes->size());
    const std::function<bool(int)> filled = [page, tree](int devices) {
        return !page->devicesPending() && tree->topLevelItemCount() == devices
               && static_cast<int>(currentProject()->modbusMaster().devices.size()) == devices;
    };
    return rounds(
        studio,
        [&] {
            DB_Setup_Modbus_MA blank;
            currentProject()->modbusMaster().setText(blank.serialize());
            studio.window->setupContainer()->updateAll(false);
            return GapProbe::measure([] {}, [&] { return filled(0); }, 0, TimeoutMs).complete;
        },
        [&] { return measure(bytes, filled); });
}

int modbusMaster(Studio& studio)
{
    return modbusMasterRounds(studio, [&studio](const LinkPeer::Bytes& bytes, const std::function<bool(int)>& filled) {
        return studio.send(bytes, [&] { return filled(static_cast<int>(DB_Setup_Modbus_MA::MaxDevices)); });
    });
}

// The 170 above, and Datei > Speichern while the studio still reads it
// beside the window; complete once the page is filled and the project is
// saved with it.
int modbusMasterSaved(Studio& studio)
{
    int savedWhileRead = 0;
    int roundsRun = 0;
    const int result =
        modbusMasterRounds(studio, [&](const LinkPeer::Bytes& bytes, const std::function<bool(int)>& filled) {
            bool saved = false;
            ++roundsRun;
            return studio.send(bytes, [&] {
                if (!saved && SetupAnswerReader::current()->anyPending()) {
                    const long long before = GapProbe::threadCpuNanoseconds();
                    studio.window->onFileSaveTriggered();
                    std::fprintf(stderr, "the save itself: %lld ms thread CPU\n",
                                 (GapProbe::threadCpuNanoseconds() - before) / 1000000);
                    saved = true;
                    if (SetupAnswerReader::current()->anyPending())
                        ++savedWhileRead;
                }
                return saved && filled(static_cast<int>(DB_Setup_Modbus_MA::MaxDevices));
            });
        });
    std::fprintf(stderr, "saved while still read: %d of %d rounds\n", savedWhileRead, roundsRun);
    return result;
}

// The 170 above, and while the studio still reads it beside the window a
// file command that takes it in: "Speichern unter" into a new file, or
// Datei > Schließen answered Ja. Complete once the command has returned;
// between rounds the original project is opened again and connected,
// untimed.
int answerTakenIn(Studio& studio, bool saveAs)
{
    if (!studio.open() || !studio.connect())
        return 3;
    const LinkPeer::Bytes bytes = frame(Command::Setup_Modbus_Master, SetupAnswers::fullModbusMaster());
    std::fprintf(stderr, "170 of %zu bytes\n", bytes->size());
    int round = 0;
    QString chosen;
    // The file dialog names the new file, the close's question is answered
    // Ja; any other box is shown and answered as showBoxes() does.
    Dialog_Seam::setHandler([&chosen](const Dialog_Seam::Request& request) {
        Dialog_Seam::Answer answer;
        answer.accepted = request.kind == Dialog_Seam::Kind::SaveFile;
        answer.text = chosen;
        answer.button = request.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        if (request.kind != Dialog_Seam::Kind::SaveFile)
            std::fprintf(stderr, "asked: %.200s\n", request.text.toUtf8().constData());
        return answer;
    });
    const auto reconnect = [&studio] {
        DB_Connections& connections = currentProject()->connections();
        DB_Connections::ITEM entry;
        entry.address = "127.0.0.1:" + std::to_string(studio.peer.port());
        connections.clearItems();
        connections.addItem(entry);
        connections.setCurrent(0);
        networkClient()->connectToRuntime(connections.currentItem());
        QElapsedTimer clock;
        clock.start();
        while (!(studio.peer.connected() && networkClient()->isConnected()) && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        runUntilIdle();
        return networkClient()->isConnected();
    };
    const QString original = Main_Window_Base::workingCopyPath(studio.path);
    return rounds(
        studio,
        [&] {
            if (QString::fromUtf8(currentProject()->filePath()) != original) {
                studio.window->onFileOpenTriggered(studio.path);
                runUntilIdle();
                if (!isOpen() || !reconnect())
                    return false;
            }
            studio.showSetupPage(SetupModbusMaster);
            chosen = studio.folder.filePath(QStringLiteral("Neu%1.zpro").arg(++round));
            return true;
        },
        [&] {
            bool done = false;
            return studio.send(bytes, [&] {
                if (!done && SetupAnswerReader::current()->anyPending()) {
                    const long long before = GapProbe::threadCpuNanoseconds();
                    if (saveAs)
                        studio.window->onFileSaveAsTriggered();
                    else
                        studio.window->onFileCloseTriggered();
                    std::fprintf(stderr, "the command itself: %lld ms thread CPU\n",
                                 (GapProbe::threadCpuNanoseconds() - before) / 1000000);
                    done = true;
                }
                return done;
            });
        });
}

// The generated project four times as large with the Modbus master of 255
// devices of 512 registers, opened as the File menu does; a variable's
// comment edited (the window marked) before each round; for the close the
// net under the change marks is left to go over it first.
int checkedByTheNet(Studio& studio, bool closing)
{
    if (!QFileInfo::exists(studio.path)) {
        DB_Project_File file;
        file.open(studio.path.toUtf8().constData());
        BenchProjectFill::Shape shape;
        shape.middleGroups *= 4;
        shape.fbPages *= 4;
        shape.widgetPages *= 4;
        BenchProjectFill::fill(file, shape);
        file.modbusMaster().setText(SetupAnswers::fullModbusMaster());
        if (!file.save(true))
            return 3;
        file.close();
    }
    Dialog_Seam::setHandler([](const Dialog_Seam::Request& request) {
        Dialog_Seam::Answer answer;
        answer.button = request.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        return answer;
    });
    int round = 0;
    const auto netDone = [&studio] { return studio.window->changeMarkNet().upToDate(); };
    return rounds(
        studio,
        [&] {
            if (!isOpen() && !studio.openAsTheUserDoes())
                return false;
            DB_Address_Main_Group& group = currentProject()->addressDatabase().mainGroupAt(3);
            group.middleGroupAt(5).variableAt(7).setComment("Runde " + std::to_string(++round));
            studio.window->setModified(true);
            if (!closing)
                return true;
            return GapProbe::measure([] {}, netDone, 0, TimeoutMs).complete;
        },
        [&] {
            if (closing)
                return GapProbe::measure([&] { studio.window->onFileCloseTriggered(); }, [] { return !isOpen(); },
                                         SettleMs, TimeoutMs);
            return GapProbe::measure([&] { studio.window->onFileSaveTriggered(); }, netDone, SettleMs, TimeoutMs);
        });
}

// The setup records emptied and every created setup page loaded from them.
bool emptySetup(Studio& studio)
{
    DB_Project_File* project = currentProject();
    project->modbusSlave().setText(SetupAnswers::modbusSlave(0, SetupAnswers::SlaveFields::Address));
    DB_Setup_Modbus_MA master;
    project->modbusMaster().setText(master.serialize());
    DB_Korra korra;
    project->korra().setText(korra.serialize());
    studio.window->setupContainer()->updateAll(false);
    return true;
}

// The module system as the full answer gives it (the sparse one names no
// module).
bool fullKorra(const DB_Korra& korra)
{
    if (korra.interfaces.size() != DB_Korra::MaxInterfaces)
        return false;
    const DB_Korra::INTERFACE& last = *korra.interfaces.at(static_cast<int>(DB_Korra::MaxInterfaces) - 1);
    return last.modules.size() == DB_Korra::MaxModules && !last.modules.at(0)->name.empty();
}

int setupOverlap(Studio& studio)
{
    if (!studio.open() || !studio.connect())
        return 3;
    // Every page created once, the slave page shown.
    for (int type : {SetupKorra, SetupModbusMaster, SetupModbusSlave})
        studio.showSetupPage(type);
    auto* slave = studio.setupPage<Service_Setup_Modbus_Slave>(SetupModbusSlave);
    auto* master = studio.setupPage<Service_Setup_Modbus_Master>(SetupModbusMaster);
    auto* korra = studio.setupPage<Service_Setup_Korra>(SetupKorra);
    if (!slave || !master || !korra)
        return 4;
    using Fields = SetupAnswers::SlaveFields;
    constexpr int FullMap = static_cast<int>(DB_Setup_Modbus_SL::MaxRegisters);
    constexpr int LastMap = 48000;
    const LinkPeer::Bytes slaveSparse = frame(Command::Setup_Modbus_Slave, SetupAnswers::modbusSlave(30000, Fields::AddressVariable));
    const LinkPeer::Bytes slaveFull = frame(Command::Setup_Modbus_Slave, SetupAnswers::modbusSlave(FullMap, Fields::Every));
    const LinkPeer::Bytes slaveLast = frame(Command::Setup_Modbus_Slave, SetupAnswers::modbusSlave(LastMap, Fields::Address));
    const LinkPeer::Bytes korraSparse = frame(Command::Setup_Korra, SetupAnswers::sparseKorra());
    const LinkPeer::Bytes korraFull = frame(Command::Setup_Korra, SetupAnswers::fullKorra());
    const LinkPeer::Bytes masterFull = frame(Command::Setup_Modbus_Master, SetupAnswers::fullModbusMaster());
    const auto send = [&studio](const LinkPeer::Bytes& bytes) { return [&studio, bytes] { studio.peer.send(bytes); }; };
    const auto show = [&studio](int type) {
        return [&studio, type] { studio.window->setupContainer()->showSetupPage(type); };
    };
    const std::vector<std::function<void()>> steps = {
        send(slaveSparse), send(korraSparse), show(SetupKorra), send(slaveFull), send(masterFull),
        show(SetupModbusMaster), send(korraFull), send(slaveLast), show(SetupModbusSlave),
    };
    const auto complete = [&] {
        const DB_Project_File* project = currentProject();
        return !slave->rowsPending() && !master->devicesPending() && !korra->itemsPending()
               && slave->registerTree()->topLevelItemCount() == LastMap
               && project->modbusSlave().registers.size() == static_cast<std::size_t>(LastMap)
               && project->modbusMaster().devices.size() == DB_Setup_Modbus_MA::MaxDevices
               && fullKorra(project->korra());
    };
    return rounds(
        studio,
        [&] {
            studio.window->setupContainer()->showSetupPage(SetupModbusSlave);
            emptySetup(studio);
            return GapProbe::measure([] {}, [&] { return !slave->rowsPending() && !master->devicesPending() && !korra->itemsPending(); }, 0, TimeoutMs).complete;
        },
        [&] {
            // One step now, the next ones from a timer every 20 ms, as late
            // as the window lets them come.
            std::size_t next = 0;
            QTimer stepper;
            stepper.setInterval(OverlapStepMs);
            QObject::connect(&stepper, &QTimer::timeout, [&] {
                if (next < steps.size())
                    steps[next++]();
                if (next == steps.size())
                    stepper.stop();
            });
            return GapProbe::measure(
                [&] {
                    steps[next++]();
                    stepper.start();
                },
                [&] { return next == steps.size() && complete(); }, SettleMs, TimeoutMs);
        });
}

std::string blockId(int i)
{
    return "{block-" + std::to_string(i) + "}";
}

int blockDefinitions(Studio& studio)
{
    const bool opened = studio.open([](DB_Project_File& file) {
        DB_FB_Page page;
        page.id = "{page}";
        page.caption = "Seite";
        file.fbPages().addPage(page);
        for (int i = 0; i < Blocks; ++i) {
            DB_FB_Control control = LongTexts::block(blockId(i), 16, 16);
            control.pageId = page.id;
            control.x = 40 + 160 * i;
            file.fbPages().addControl(control);
        }
    });
    if (!opened || !studio.connect())
        return 3;
    studio.window->setWorkplace(Studio_Services::Pages_Workplace);
    studio.window->pageArea()->selectPage(QStringLiteral("{page}"));
    runUntilIdle();
    Studio_Page_Base* shown = studio.window->pageArea()->currentPage();
    if (!shown || !shown->isVisible())
        return 4;
    int round = 0;
    // Six definitions of 2 MB each (a comment of 1 MB, ten parameters of
    // 100 kB), new texts every round, in one write.
    const auto definitions = [](int round) {
        std::vector<unsigned char> bytes;
        for (int i = 0; i < Blocks; ++i) {
            DB_FB_Control control = LongTexts::block(blockId(i), 1 << 20, 100 * 1024);
            control.comment[0] = static_cast<char>('a' + round % 26);
            control.pageId = "{page}";
            control.x = 40 + 160 * i;
            LinkPeer::appendFrame(bytes, Command::Block_Changed, control.serialize());
        }
        return LinkPeer::share(std::move(bytes));
    };
    LinkPeer::Bytes bytes;
    return rounds(
        studio,
        [&] {
            bytes = definitions(++round);
            return true;
        },
        [&] {
            const int before = studio.count(Command::Block_Changed);
            return studio.send(bytes, [&] { return studio.count(Command::Block_Changed) == before + Blocks; });
        });
}

int unaskedAnswers(Studio& studio)
{
    if (!studio.open() || !studio.connect())
        return 3;
    studio.showSetupPage(SetupKorra);
    if (!studio.setupPage<Service_Setup_Korra>(SetupKorra))
        return 4;
    std::vector<unsigned char> frames;
    const int commands[] = {Command::Bus_Scan_Failed, Command::Counter_Cleared, Command::Counter_Clear_Failed};
    for (int i = 0; i < Unasked; ++i)
        LinkPeer::appendFrame(frames, commands[i % 3], nullptr, 0);
    const LinkPeer::Bytes bytes = LinkPeer::share(std::move(frames));
    const auto answered = [&] {
        int total = 0;
        for (int command : commands)
            total += studio.count(command);
        return total;
    };
    return rounds(studio, [] { return true; },
                  [&] {
                      const int before = answered();
                      StalledOutput stalled;
                      return studio.send(bytes, [&] { return answered() == before + Unasked; });
                  });
}

// The project closed, untimed: true when none is open.
bool closeUntimed(Studio& studio)
{
    if (isOpen())
        studio.window->onFileCloseTriggered();
    runUntilIdle();
    return !isOpen();
}

// The project file opened as the File menu does, up to its first page
// shown. What the open leaves to later turns (pages and rows filled from
// the event loop) is counted for a while after it.
GapProbe::Gap measureOpen(Studio& studio)
{
    bool opened = false;
    return GapProbe::measure(
        [&] {
            studio.window->onFileOpenTriggered(studio.path);
            opened = true;
        },
        [&] { return opened && isOpen() && studio.window->pageArea()->currentPage(); }, OpenSettleMs, TimeoutMs);
}

int projectOpen(Studio& studio)
{
    return rounds(
        studio, [&] { return closeUntimed(studio); }, [&] { return measureOpen(studio); });
}

// An edit as the variable window makes one: a variable added to the
// project, which marks it changed.
void addVariable(Studio& studio, int round)
{
    DB_Address_Sub_Group variable;
    variable.setAddress(DB_Address(31, 7, 101 + round % 150));
    variable.setComment("Neu " + std::to_string(round));
    variable.setDataType(1);
    currentProject()->addressDatabase().addSubGroup(variable);
    studio.window->setModified(true);
}

// The file's time to the millisecond, and a moment later than it, so the
// save shows as a change.
QDateTime fileTimeBeforeSave(const Studio& studio)
{
    const QDateTime written = QFileInfo(studio.path).lastModified();
    QThread::msleep(20);
    return written;
}

// Datei > Speichern, until the window shows the project saved and the file
// is written.
GapProbe::Gap measureSave(Studio& studio, const QDateTime& written)
{
    bool saved = false;
    return GapProbe::measure(
        [&] {
            studio.window->onFileSaveTriggered();
            saved = true;
        },
        [&] { return saved && !studio.window->isModified() && QFileInfo(studio.path).lastModified() != written; },
        SettleMs, TimeoutMs);
}

// The master page holding 255 devices of 512 registers, shown, its tree
// focused; each round the user's `action` (a command of the edit menu, a
// click, an edit in the editor), then Datei > Speichern. The round's figure
// is the longer hold of the two; each is printed apart. PasteThenFill
// pastes and then, in place of the save, measures its floor alone.
enum class MasterAction { Cut, Copy, Paste, Delete, Active, Edit, PasteThenFill };

// One turn that fills new memory of a record text of `textSize` bytes, as
// a save's turn after an edit of the record fills it: its serialization.
GapProbe::Gap fillAsTheSaveDoes(std::size_t textSize)
{
    bool filled = false;
    return GapProbe::measure(
        [&] {
            const std::string text(textSize, ' ');
            // Kept from the optimizer: the memory is filled for real.
            asm volatile("" : : "g"(text.data()) : "memory");
            filled = true;
        },
        [&] { return filled; }, SettleMs, TimeoutMs);
}

int masterEdits(Studio& studio, MasterAction action)
{
    if (!studio.open() || !studio.connect())
        return 3;
    studio.showSetupPage(SetupModbusMaster);
    auto* page = studio.setupPage<Service_Setup_Modbus_Master>(SetupModbusMaster);
    QTreeWidget* tree = page ? page->findChild<QTreeWidget*>(QStringLiteral("treeWidget")) : nullptr;
    auto* active = page ? page->findChild<QCheckBox*>(QStringLiteral("Active")) : nullptr;
    auto* comment = page ? page->findChild<QLineEdit*>(QStringLiteral("RegisterComment")) : nullptr;
    auto* name = page ? page->findChild<QLineEdit*>(QStringLiteral("SlaveName")) : nullptr;
    if (!tree || !active || !comment || !name)
        return 4;
    const std::string full = SetupAnswers::fullModbusMaster();
    constexpr int Devices = static_cast<int>(DB_Setup_Modbus_MA::MaxDevices);
    // Questions shown for real and answered Ja.
    Dialog_Seam::setHandler([](const Dialog_Seam::Request& request) {
        std::unique_ptr<QMessageBox> box = Dialog_Seam::messageBox(request);
        box->show();
        box->repaint();
        GapProbe::userTurn();
        box->close();
        Dialog_Seam::Answer answer;
        answer.button = QMessageBox::Yes;
        return answer;
    });
    const auto filled = [&](int devices) {
        return !page->devicesPending() && tree->topLevelItemCount() == devices;
    };
    const auto selectAll = [&] {
        QApplication::setActiveWindow(studio.window);
        tree->setFocus();
        tree->selectAll();
        runUntilIdle();
        return tree->hasFocus();
    };
    QDateTime written;
    int round = 0;
    return rounds(
        studio,
        [&] {
            ++round;
            active->setChecked(true);
            currentProject()->modbusMaster().setText(full);
            studio.window->setupContainer()->updateAll(false);
            bool ready = GapProbe::measure([] {}, [&] { return filled(Devices); }, 0, TimeoutMs).complete;
            ready = ready && selectAll();
            if (action == MasterAction::Paste || action == MasterAction::PasteThenFill) {
                // The devices cut first: the page has room for them again.
                studio.window->onEditCutTriggered();
                ready = ready && GapProbe::measure([] {}, [&] { return filled(0); }, 0, TimeoutMs).complete;
                tree->setFocus();
            }
            studio.window->setModified(true);
            studio.window->onFileSaveTriggered();
            runUntilIdle();
            written = fileTimeBeforeSave(studio);
            // The tree focused again, as the user left it.
            QApplication::setActiveWindow(studio.window);
            tree->setFocus();
            runUntilIdle();
            return ready && tree->hasFocus();
        },
        [&] {
            bool done = false;
            const GapProbe::Gap acted = GapProbe::measure(
                [&] {
                    switch (action) {
                    case MasterAction::Cut: studio.window->onEditCutTriggered(); break;
                    case MasterAction::Copy: studio.window->onEditCopyTriggered(); break;
                    case MasterAction::Paste:
                    case MasterAction::PasteThenFill: studio.window->onEditPasteTriggered(); break;
                    case MasterAction::Delete: studio.window->onEditDeleteTriggered(); break;
                    case MasterAction::Active: active->click(); break;
                    case MasterAction::Edit: {
                        QTreeWidgetItem* last = tree->topLevelItem(Devices - 1);
                        tree->setCurrentItem(last->child(last->childCount() - 1));
                        comment->setText(comment->text() + QString::number(round));
                        tree->setCurrentItem(last);
                        name->setText(name->text() + QString::number(round));
                        break;
                    }
                    }
                    done = true;
                },
                [&] {
                    if (!done)
                        return false;
                    switch (action) {
                    case MasterAction::Cut:
                    case MasterAction::Delete: return filled(0);
                    case MasterAction::Paste:
                    case MasterAction::PasteThenFill: return filled(Devices);
                    default: return !page->devicesPending();
                    }
                },
                SettleMs, TimeoutMs);
            if (action == MasterAction::PasteThenFill) {
                // The floor alone; the page stays modified, and the next
                // round's preparation saves it untimed.
                const GapProbe::Gap fill = fillAsTheSaveDoes(full.size());
                std::fprintf(stderr, "round %d: action %lld ms, fill %lld ms thread CPU\n", round, acted.cpu / 1000000,
                             fill.cpu / 1000000);
                return fill;
            }
            const GapProbe::Gap saved = measureSave(studio, written);
            std::fprintf(stderr, "round %d: action %lld ms, save %lld ms thread CPU; record %zu devices\n", round,
                         acted.cpu / 1000000, saved.cpu / 1000000, currentProject()->modbusMaster().devices.size());
            GapProbe::Gap gap;
            gap.complete = acted.complete && saved.complete;
            gap.cpu = std::max(acted.cpu, saved.cpu);
            gap.wall = std::max(acted.wall, saved.wall);
            return gap;
        });
}

// The master row's write alone (see "master-row" at the top): the record
// stored as masterEdits() stores it and its row read once; each round that
// row one byte longer, or 100 bytes, written as the save writes a changed
// row (after an emptied round the row is put back first, untimed).
int masterRowWrite(Studio& studio, bool emptied)
{
    if (!studio.open())
        return 3;
    currentProject()->modbusMaster().setText(SetupAnswers::fullModbusMaster());
    studio.window->setModified(true);
    studio.window->onFileSaveTriggered();
    runUntilIdle();
    DB_SQLite file;
    if (studio.window->isModified() || !file.open(studio.path.toLocal8Bit().constData()))
        return 3;
    // As the save writes the table.
    file.setSecureDelete(DB_SQLite::SecureDelete::Fast);
    const std::string table = quotedTableName(projectTableName(ProjectTable::ModbusMaster));
    std::string stored;
    long long rowid = 0;
    {
        DB_SQLite_Statement read = file.prepare("SELECT rowid, DATA FROM " + table);
        if (read.isValid() && read.step() == SQLITE_ROW) {
            rowid = read.columnInt64(0);
            read.columnText(1, stored);
        }
    }
    if (stored.size() < 1000000)
        return 3;
    // Bound and stepped as TableRowWriter::update() does it.
    DB_SQLite_Statement update = file.prepare("UPDATE " + table + " SET DATA=? WHERE rowid=?");
    const auto write = [&](const std::string& row) {
        if (!update.isValid() || !file.beginTransaction())
            return false;
        const bool written = update.bindText(1, row) && update.bindInt64(2, rowid) && update.step() == SQLITE_DONE
                             && file.rowsChangedByLast() == 1;
        update.reset();
        if (written && file.commitTransaction())
            return true;
        file.rollbackTransaction();
        return false;
    };
    std::string row;
    bool storedInFile = true;
    return rounds(
        studio,
        [&] {
            if (!storedInFile && !write(stored))
                return false;
            storedInFile = true;
            // A byte more, as a longer comment makes it: the whole row is
            // written anew (a row of the same size SQLite writes only where
            // it differs). Or the few bytes of a master without devices.
            row = emptied ? stored.substr(0, 100) : stored;
            if (!emptied)
                row.insert(row.size() / 2, 1, ' ');
            return true;
        },
        [&] {
            bool written = false;
            return GapProbe::measure(
                [&] {
                    written = write(row);
                    storedInFile = false;
                },
                [&] { return written; }, 0, TimeoutMs);
        });
}

// The project file as the studio saves it, written by a process of its own
// (see the top); the generated project when there is no file yet.
bool saveAsTheStudioDoes(const QString& path)
{
    return QProcess::execute(QCoreApplication::applicationFilePath(), {QStringLiteral("prepare"), path}) == 0;
}

int prepare(Studio& studio)
{
    if (!studio.open())
        return 3;
    studio.window->setModified(true);
    studio.window->onFileSaveTriggered();
    runUntilIdle();
    const bool saved = GapProbe::measure([] {}, [&] { return !studio.window->isModified(); }, 0, TimeoutMs).complete;
    studio.window->onFileCloseTriggered();
    runUntilIdle();
    studio.folder.remove();
    return saved && !isOpen() ? 0 : 4;
}

// Rounds of: the project closed, opened again by `open`, one variable
// added; measured: the save after it.
int saveAfterOpening(Studio& studio, const std::function<bool()>& open)
{
    QDateTime written;
    int round = 0;
    return rounds(
        studio,
        [&] {
            if (isOpen())
                studio.window->onFileCloseTriggered();
            runUntilIdle();
            if (!open())
                return false;
            addVariable(studio, ++round);
            runUntilIdle();
            written = fileTimeBeforeSave(studio);
            return true;
        },
        [&] { return measureSave(studio, written); });
}

int firstSave(Studio& studio)
{
    if (!saveAsTheStudioDoes(studio.path))
        return 3;
    return saveAfterOpening(studio, [&studio] {
        studio.window->onFileOpenTriggered(studio.path);
        runUntilIdle();
        return isOpen();
    });
}

// The project as a file without gaps in its rowids, copied anew for each round.
int saveGapless(Studio& studio)
{
    if (!saveAsTheStudioDoes(studio.path))
        return 3;
    const QString gapless = studio.folder.filePath(QStringLiteral("lueckenlos.zpro"));
    if (!QFile::copy(studio.path, gapless) || !BenchProjectFill::removeGaps(gapless.toStdString(), nullptr))
        return 3;
    return saveAfterOpening(studio, [&studio, &gapless] {
        QFile::remove(studio.path);
        return QFile::copy(gapless, studio.path) && studio.open();
    });
}

int saveAfterAdding(Studio& studio)
{
    if (!saveAsTheStudioDoes(studio.path) || !studio.open())
        return 3;
    QDateTime written;
    int round = 0;
    return rounds(
        studio,
        [&] {
            addVariable(studio, ++round);
            runUntilIdle();
            written = fileTimeBeforeSave(studio);
            return true;
        },
        [&] { return measureSave(studio, written); });
}

// ---- The everyday clicks in the generated project ----

// Middle groups per main group, and in the whole project, as generated.
constexpr int GroupsPerMain = 8;
constexpr int GeneratedGroups = 500;
constexpr int GeneratedPages = 200;

// The middle-group row `n` (in the tree's order) of the variable window,
// its main group opened; null when there is none.
QTreeWidgetItem* openMainGroupFor(Address_Main_Window_Tree* tree, int n)
{
    QTreeWidgetItem* mainRow = tree->topLevelItem(n / GroupsPerMain);
    if (!mainRow)
        return nullptr;
    mainRow->setExpanded(true);
    return mainRow->child(n % GroupsPerMain);
}

// The message boxes shown and answered as GapProbe::showBoxes does, but a
// question whether to delete answered Yes; a popup menu answered with its entry
// `entry`; a dialog run shown, then its OK pressed, as the user does. The
// user's reading of a box or dialog is a turn of the event loop, so the hold
// up to the box and the one after the answer count apart.
void answerAsTheUser(const QString& entry)
{
    Dialog_Seam::setHandler([entry](const Dialog_Seam::Request& request) {
        Dialog_Seam::Answer answer;
        if (request.kind >= Dialog_Seam::Kind::Information && request.kind <= Dialog_Seam::Kind::Critical) {
            std::unique_ptr<QMessageBox> box = Dialog_Seam::messageBox(request);
            box->show();
            box->repaint();
            GapProbe::userTurn();
            box->close();
            const bool deleting = request.text.contains(QStringLiteral("löschen?"));
            answer.button = deleting && request.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes
                            : request.buttons.testFlag(QMessageBox::No)               ? QMessageBox::No
                                                                                      : QMessageBox::Ok;
        } else if (request.kind == Dialog_Seam::Kind::PopupMenu && request.menu) {
            GapProbe::userTurn();
            for (QAction* action : request.menu->actions()) {
                if (action->text() == entry && action->isEnabled())
                    answer.action = action;
            }
        } else if (request.kind == Dialog_Seam::Kind::RunDialog && request.dialog) {
            request.dialog->show();
            request.dialog->repaint();
            GapProbe::userTurn();
            auto* buttons = request.dialog->findChild<QDialogButtonBox*>();
            if (QPushButton* ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr)
                ok->click();
            answer.dialogResult = request.dialog->result();
        }
        std::fprintf(stderr, "asked: %.200s\n", request.text.toUtf8().constData());
        return answer;
    });
}

// The project opened afresh as the File menu does (the one before closed
// unsaved), the Navigation tab in front, as a user finds it.
bool reopen(Studio& studio)
{
    if (isOpen())
        studio.window->onFileCloseTriggered();
    runUntilIdle();
    if (!studio.openAsTheUserDoes())
        return false;
    studio.window->showSidePanelTab(0);
    runUntilIdle();
    return true;
}

// The "Variablen" tab clicked for the first time after the open.
int variablesShown(Studio& studio)
{
    Address_Main_Window* variables = studio.window->variableWindow();
    return rounds(
        studio, [&] { return reopen(studio) && !variables->isVisible(); },
        [&] {
            return GapProbe::measure([&] { studio.window->showSidePanelTab(1); },
                                     [&] { return variables->isVisible(); }, SettleMs, TimeoutMs);
        });
}

// A middle group of 100 variables opened in the variable window, one not
// opened before every round.
int expandGroup(Studio& studio)
{
    if (!studio.openAsTheUserDoes())
        return 3;
    studio.window->showSidePanelTab(1);
    runUntilIdle();
    Address_Main_Window_Tree* tree = studio.window->variableWindow()->tree();
    int round = 0;
    QTreeWidgetItem* group = nullptr;
    return rounds(
        studio,
        [&] {
            group = openMainGroupFor(tree, (round++ * 37 + 5) % GeneratedGroups);
            if (!group || group->isExpanded())
                return false;
            tree->scrollToItem(group, QAbstractItemView::PositionAtTop);
            runUntilIdle();
            return true;
        },
        [&] {
            return GapProbe::measure([&] { group->setExpanded(true); },
                                     [&] { return group->isExpanded() && group->childCount() > 0; }, SettleMs,
                                     TimeoutMs);
        });
}

// "Untergruppe einfügen" on an opened middle group's row (31/2), its
// dialog shown and OK pressed: one variable more.
int addVariableByDialog(Studio& studio)
{
    if (!studio.openAsTheUserDoes())
        return 3;
    studio.window->showSidePanelTab(1);
    runUntilIdle();
    Address_Main_Window* variables = studio.window->variableWindow();
    QTreeWidgetItem* group = openMainGroupFor(variables->tree(), 250);
    if (!group)
        return 4;
    group->setExpanded(true);
    variables->tree()->scrollToItem(group, QAbstractItemView::PositionAtTop);
    runUntilIdle();
    answerAsTheUser(QStringLiteral("Untergruppe einfügen"));
    const auto count = [] { return currentProject()->addressDatabase().countSubGroups(); };
    int before = 0;
    return rounds(
        studio,
        [&] {
            variables->tree()->setCurrentItem(group);
            before = count();
            runUntilIdle();
            return true;
        },
        [&] {
            return GapProbe::measure([&] { variables->onMainTree_customContextMenuRequested(QPoint()); },
                                     [&] { return count() == before + 1; }, SettleMs, TimeoutMs);
        });
}

// A program page not shown before clicked in the navigation tree.
int programPage(Studio& studio)
{
    if (!studio.openAsTheUserDoes())
        return 3;
    studio.window->showSidePanelTab(0);
    runUntilIdle();
    auto* navigation = studio.window->navigation()->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
    if (!navigation)
        return 4;
    int round = 0;
    QString id;
    QTreeWidgetItem* entry = nullptr;
    const auto shown = [&] {
        Studio_Page_Base* page = studio.window->pageArea()->currentPage();
        return page && page->pageId() == id && page->isVisible();
    };
    return rounds(
        studio,
        [&] {
            char text[64];
            std::snprintf(text, sizeof text, "fb-%08d-0000-4000-8000-000000000000", (round++ * 37 + 11) % GeneratedPages);
            id = QString::fromLatin1(text);
            entry = nullptr;
            for (QTreeWidgetItemIterator it(navigation); *it; ++it) {
                if ((*it)->parent() && (*it)->text(1) == id)
                    entry = *it;
            }
            for (Studio_Page_Base* page : studio.window->pageArea()->heldPages()) {
                if (page->pageId() == id && page->isBuilt())
                    return false;
            }
            navigation->scrollToItem(entry);
            runUntilIdle();
            return entry && !shown();
        },
        [&] {
            return GapProbe::measure([&] { emit navigation->itemClicked(entry, 0); }, shown, SettleMs, TimeoutMs);
        });
}

// 10,000 variable rows (/0: 80 of the 100 rows of 125 opened middle groups)
// or every middle group's row (/1: 500 rows, all 50,000 variables)
// selected, Entf, Yes.
constexpr int SelectedGroups = 125;
constexpr int SelectedFrom = 10;
constexpr int SelectedPerGroup = 80;

int deleteRows(Studio& studio, bool groups)
{
    Address_Main_Window* variables = studio.window->variableWindow();
    Address_Main_Window_Tree* tree = variables->tree();
    answerAsTheUser(QString());
    const auto count = [] { return currentProject()->addressDatabase().countSubGroups(); };
    int before = 0;
    return rounds(
        studio,
        [&] {
            if (!reopen(studio))
                return false;
            studio.window->showSidePanelTab(1);
            runUntilIdle();
            QItemSelection rows;
            for (int g = 0; g < (groups ? GeneratedGroups : SelectedGroups); ++g) {
                QTreeWidgetItem* group = openMainGroupFor(tree, groups ? g : g * 4);
                if (!group)
                    return false;
                const int n = groups ? g : g * 4;
                const QModelIndex groupIndex =
                    tree->model()->index(n % GroupsPerMain, 0, tree->model()->index(n / GroupsPerMain, 0));
                if (groups) {
                    rows.select(groupIndex, groupIndex);
                } else {
                    group->setExpanded(true);
                    rows.select(tree->model()->index(SelectedFrom, 0, groupIndex),
                                tree->model()->index(SelectedFrom + SelectedPerGroup - 1, 0, groupIndex));
                }
            }
            tree->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            QApplication::setActiveWindow(studio.window);
            tree->setFocus();
            before = count();
            runUntilIdle();
            return tree->hasFocus() && tree->selectedItems().size() == (groups ? GeneratedGroups : SelectedGroups * SelectedPerGroup);
        },
        [&] {
            const int gone = groups ? before : SelectedGroups * SelectedPerGroup;
            return GapProbe::measure([&] { variables->onEdit_Delete(); }, [&] { return count() == before - gone; },
                                     SettleMs, TimeoutMs);
        });
}

// A program page of 1,000 AND blocks, each one's output wired to the next
// one's first input and its second input bound to a variable of the
// project; every round deletes them all (untimed) and takes the deletion
// back by Strg+Z (timed).
constexpr int UndoneBlocks = 1000;

int undoDelete(Studio& studio)
{
    const std::string pageId = "{undo-page}";
    const bool opened = studio.open([&](DB_Project_File& file) {
        DB_FB_Page page;
        page.id = pageId;
        page.caption = "Rückgängig";
        file.fbPages().addPage(page);
        for (int i = 0; i < UndoneBlocks; ++i) {
            DB_FB_Control control;
            control.id = "{undo-" + std::to_string(i) + "}";
            control.pageId = pageId;
            control.typeId = FB_Type_Id::AND;
            control.x = static_cast<float>(40 + 160 * (i % 25));
            control.y = static_cast<float>(40 + 120 * (i / 25));
            DB_FB_Control::PORT wiredIn;
            if (i > 0)
                wiredIn.variable.setComment(internalConnectionMarker() + "w" + std::to_string(i - 1));
            DB_FB_Control::PORT boundIn;
            boundIn.variable.setAddress(DB_Address(0, 0, 1 + i % 100));
            DB_FB_Control::PORT wiredOut;
            wiredOut.variable.setComment(internalConnectionMarker() + "w" + std::to_string(i));
            control.inputs = {wiredIn, boundIn};
            control.outputs = {wiredOut};
            file.fbPages().addControl(control);
        }
    });
    if (!opened)
        return 3;
    studio.window->setWorkplace(Studio_Services::Pages_Workplace);
    studio.window->pageArea()->selectPage(QString::fromStdString(pageId));
    runUntilIdle();
    auto* page = dynamic_cast<FB_Page*>(studio.window->pageArea()->currentPage());
    if (!page || !page->isVisible() || page->blocks.size() != UndoneBlocks)
        return 4;
    return rounds(
        studio,
        [&] {
            QApplication::setActiveWindow(studio.window);
            page->setFocus();
            page->onEdit_SelectAll();
            studio.window->onEditDeleteTriggered();
            runUntilIdle();
            return page->blocks.isEmpty() && page->undo && !page->undo->isEmpty();
        },
        [&] {
            return GapProbe::measure([&] { studio.window->onEditUndoTriggered(); },
                                     [&] { return page->blocks.size() == UndoneBlocks; }, SettleMs, TimeoutMs);
        });
}

// The long page of a project of LongTexts::writeLongPage opened, shown,
// its block selected and the project closed, each a hold of its own.
int longTexts(Studio& studio, std::size_t captionBytes, std::size_t commentBytes)
{
    LongTexts::writeLongPage(studio.path.toStdString(), captionBytes, commentBytes);
    const QString pageId = QString::fromLatin1(LongTexts::LongPageId);
    const QString blockId = QString::fromLatin1(LongTexts::LongBlockId);
    Studio_Main_Pages_Ui* area = studio.window->pageArea();
    const auto shows = [&](const QString& id) {
        Studio_Page_Base* page = area->currentPage();
        return page && page->pageId() == id && page->isVisible();
    };
    return rounds(
        studio, [&] { return closeUntimed(studio); },
        [&] {
            const GapProbe::Gap open = measureOpen(studio);
            const GapProbe::Gap shown = GapProbe::measure([&] { area->selectPage(pageId); },
                                                          [&] { return shows(pageId); }, SettleMs, TimeoutMs);
            const GapProbe::Gap selected = GapProbe::measure(
                [&] { area->goToElement(blockId); },
                [&] {
                    auto* page = dynamic_cast<FB_Page*>(area->currentPage());
                    FB_Base* block = page ? page->blockWithId(LongTexts::LongBlockId) : nullptr;
                    return block && block->isSelected() && shows(pageId);
                },
                SettleMs, TimeoutMs);
            const GapProbe::Gap closed = GapProbe::measure([&] { studio.window->onFileCloseTriggered(); },
                                                           [] { return !isOpen(); }, SettleMs, TimeoutMs);
            GapProbe::Gap longest;
            longest.complete = true;
            const std::pair<const char*, const GapProbe::Gap*> holds[] = {
                {"open", &open}, {"shown", &shown}, {"selected", &selected}, {"closed", &closed}};
            for (const auto& [name, gap] : holds) {
                std::fprintf(stderr, "%s: %.1f ms cpu, %.1f ms wall%s\n", name, gap->cpu / 1e6, gap->wall / 1e6,
                             gap->complete ? "" : " (not done)");
                longest.cpu = std::max(longest.cpu, gap->cpu);
                longest.wall = std::max(longest.wall, gap->wall);
                longest.complete = longest.complete && gap->complete;
            }
            return longest;
        });
}

} // namespace

int main(int argc, char** argv)
{
    HugePageHeap::restartWithIt(argv);
    GapProbe::takeStandardOutput();
    const bool preparing = argc == 3 && std::strcmp(argv[1], "prepare") == 0;
    if (argc != 2 && !preparing) {
        std::fprintf(stderr, "usage: studio_gap_probe ROW | prepare PATH (see the source)\n");
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    registerBlockClassFamilies();
    registerVisuWidgetClasses();
    registerBlockWidgetClasses();
    GapProbe::showBoxes();
    const std::string row = argv[1];
    if (preparing) {
        Studio studio(argv[2]);
        return prepare(studio);
    }
    using Fields = SetupAnswers::SlaveFields;
    constexpr int FullMap = static_cast<int>(DB_Setup_Modbus_SL::MaxRegisters);
    if (row == "open" || row == "save") {
        static LongTexts::Project file;
        Studio studio(file.path);
        return row == "open" ? projectOpen(studio) : firstSave(studio);
    }
    Studio studio;
    if (row == "slave-sparse")
        return modbusSlave(studio, 66000, Fields::AddressVariable);
    if (row == "slave-full")
        return modbusSlave(studio, FullMap, Fields::Every);
    if (row == "slave-address")
        return modbusSlave(studio, FullMap, Fields::Address);
    if (row == "slave-replace")
        return modbusSlaveReplace(studio, 10000);
    if (row == "slave-replace-full")
        return modbusSlaveReplace(studio, FullMap);
    if (row == "slave-delete")
        return slaveDelete(studio);
    if (row == "korra-sparse")
        return korra(studio, SetupAnswers::sparseKorra());
    if (row == "korra-full")
        return korra(studio, SetupAnswers::fullKorra());
    if (row == "master")
        return modbusMaster(studio);
    if (row == "master-save")
        return modbusMasterSaved(studio);
    const std::pair<const char*, MasterAction> masterRows[] = {
        {"master-cut", MasterAction::Cut},       {"master-copy", MasterAction::Copy},
        {"master-paste", MasterAction::Paste},   {"master-delete", MasterAction::Delete},
        {"master-active", MasterAction::Active}, {"master-edit", MasterAction::Edit},
        {"master-memory", MasterAction::PasteThenFill}};
    for (const auto& [name, action] : masterRows) {
        if (row == name)
            return masterEdits(studio, action);
    }
    if (row == "master-row" || row == "master-row-emptied")
        return masterRowWrite(studio, row == "master-row-emptied");
    if (row == "setup-overlap")
        return setupOverlap(studio);
    if (row == "save-as-answer" || row == "close-answer")
        return answerTakenIn(studio, row == "save-as-answer");
    if (row == "blocks")
        return blockDefinitions(studio);
    if (row == "unasked")
        return unaskedAnswers(studio);
    if (row == "save-added")
        return saveAfterAdding(studio);
    if (row == "save-gapless")
        return saveGapless(studio);
    if (row == "open-generated") {
        // The file written first, the open measured as for "open".
        if (!studio.openAsTheUserDoes())
            return 3;
        return projectOpen(studio);
    }
    if (row == "close-generated") {
        // Datei > Schließen, the pages of the project shown.
        return rounds(
            studio, [&] { return isOpen() || studio.openAsTheUserDoes(); },
            [&] {
                return GapProbe::measure([&] { studio.window->onFileCloseTriggered(); }, [] { return !isOpen(); },
                                         SettleMs, TimeoutMs);
            });
    }
    if (row == "variables-shown")
        return variablesShown(studio);
    if (row == "expand-group")
        return expandGroup(studio);
    if (row == "add-variable")
        return addVariableByDialog(studio);
    if (row == "program-page")
        return programPage(studio);
    if (row == "delete-variables")
        return deleteRows(studio, false);
    if (row == "delete-groups")
        return deleteRows(studio, true);
    if (row == "undo-delete")
        return undoDelete(studio);
    if (row == "long-caption")
        return longTexts(studio, std::size_t(32) << 20, 16);
    if (row == "long-comment")
        return longTexts(studio, 16, std::size_t(100) << 20);
    if (row == "close-net" || row == "net-walk")
        return checkedByTheNet(studio, row == "close-net");
    std::fprintf(stderr, "unknown row %s\n", row.c_str());
    return 1;
}
