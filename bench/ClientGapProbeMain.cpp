// The operating client receiving its project from the controller, in a
// process of its own, for the window-gap benchmarks (WindowGapBench.cpp),
// which start this program and read what it measures.
//
//   studio_client_gap_probe ROW
//
// The client window is made with a small local project in a temporary
// folder (the settings' project folder) and connects to a scripted
// controller on loopback (LinkPeer). Every round (GapProbe.h) the
// controller reports its project by name (103), the client asks for the
// file, and the longest gap between two ticks of a 10 ms timer on the
// window's thread is measured until the client is done with the file (26):
//
//   file-damaged   a file of 200 MB that is no project: checked, refused,
//                  the box shown
//   file-project   a project file of 200 MB (its pages mostly free space):
//                  stored, opened, its pages built
//   long-name      a small project file under a project name of 4 MB,
//                  which no file system takes whole: stored under the
//                  name's head, opened, its pages built
//   open-blocks    the generated project (BenchProjectFill, 1.8 times its
//                  default shape, about 47 MB) with a clock widget linked to a
//                  clock block on every visualization page: stored, opened,
//                  its first page built
//   long-texts     a project whose second page has a title of 4 MB and two
//                  widgets with a text of 4 MB each: stored, opened, its
//                  first page built; then the jump to the second page (the
//                  longer of the two gaps)
//   long-first     a project (17 MB) whose first page has a title of 4 MB
//                  and three widgets with a text of 4 MB each: stored,
//                  opened, that page built
//   slave-setup    a project with a Modbus slave setup of 65,535 registers,
//                  every field given: stored, opened, its first page built
//   long-progress  a progress message (28) whose first field is 4 MB long:
//                  refused, a line in the trace
//
// The file rows measure from the file's first byte, the name announced
// before, untimed. The long-name row measures from the announcement's first
// byte: what the client makes of the name (the header read, the stored
// copy's name, the title and the strip) is part of its hold, and the file
// follows as soon as the client has taken the announcement, as the
// controller answers its request.

#include "BenchProjectFill.h"
#include "BlockWidgetClasses.h"
#include "DB_Connections.h"
#include "DB_FB_Control.h"
#include "DB_FB_Page.h"
#include "DB_Widget.h"
#include "DB_Widget_Page.h"
#include "FB_Type_Id.h"
#include "DB_Project.h"
#include "DB_Project_File.h"
#include "DB_Setup_Modbus_SL.h"
#include "GapProbe.h"
#include "HugePageHeap.h"
#include "LinkPeer.h"
#include "Main_Network_Client.h"
#include "Main_Settings.h"
#include "Main_Window_App.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "VisuWidgetClasses.h"
#include "Widget_Block_Clock.h"
#include "Widget_Page.h"
#include "Widget_Type_Id.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ProbeClock.h"

namespace {

using Command = Network_Command;

constexpr int NameField = 255;
constexpr int TimeoutMs = 180000;
constexpr int SettleMs = 100;
// The client builds the pages of a new project from its timer, 500 ms on.
constexpr int RebuildSettleMs = 800;

// A project file of `bytes` at `path`: a small project whose file was grown
// by a large row, since deleted (SQLite keeps the free pages).
bool writeProjectFile(const QString& path, long long bytes)
{
    {
        DB_Project_File project;
        if (!project.open(path.toUtf8().constData()))
            return false;
        project.project().projectName = "Anlage";
        project.save(true);
        project.close();
    }
    if (bytes <= 0)
        return true;
    sqlite3* db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK)
        return false;
    const std::string grow = "CREATE TABLE padding(bytes BLOB); INSERT INTO padding VALUES(zeroblob("
                             + std::to_string(bytes) + ")); DROP TABLE padding;";
    const bool grown = sqlite3_exec(db, grow.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return grown;
}

// The generated project with a clock widget on every visualization page,
// each linked to a clock block of a program page.
bool writeBlockWidgetProject(const QString& path)
{
    DB_Project_File project;
    if (!project.open(path.toUtf8().constData()))
        return false;
    // The generator's default shape, 1.8 times over: about 47 MB.
    BenchProjectFill::Shape shape;
    shape.middleGroups = 900;
    shape.fbPages = 360;
    shape.widgetPages = 180;
    BenchProjectFill::fill(project, shape);
    RecordList<DB_FB_Page>& programs = project.fbPages().pages;
    RecordList<DB_Widget_Page>& pages = project.widgetPages().pages;
    for (std::size_t p = 0; p < pages.size() && !programs.empty(); ++p) {
        DB_FB_Control& block = programs[p % programs.size()].controls.front();
        block.typeId = FB_Type_Id::Clock;
        DB_Widget widget;
        widget.id = "clock-" + std::to_string(p);
        widget.pageId = pages[p].id;
        widget.typeId = Widget_Type_Id::Block_Clock;
        widget.x = 10;
        widget.y = 700;
        widget.width = 200;
        widget.height = 60;
        widget.parameters.resize(Widget_Block_Clock::Param_Block_Id + 1);
        widget.parameters[Widget_Block_Clock::Param_Block_Id].value = block.id;
        pages[p].widgets.push_back(widget);
    }
    project.project().projectName = "Anlage";
    const bool saved = project.save(true);
    project.close();
    return saved;
}

// Two pages of `texts` static texts each; page `longPage` with a title of
// 4 MB and texts of 4 MB, the other with short ones. `fill` adds to the
// project before it is saved.
bool writeTextProject(const QString& path, int longPage, int texts,
                      const std::function<void(DB_Project_File&)>& fill = {})
{
    DB_Project_File project;
    if (!project.open(path.toUtf8().constData()))
        return false;
    const std::string longText(4 << 20, 't');
    for (int p = 0; p < 2; ++p) {
        DB_Widget_Page page;
        page.id = "seite-" + std::to_string(p);
        page.caption = p == longPage ? longText : "Start";
        for (int w = 0; w < texts; ++w) {
            DB_Widget widget;
            widget.id = "text-" + std::to_string(p) + "-" + std::to_string(w);
            widget.pageId = page.id;
            widget.typeId = Widget_Type_Id::Text_Static;
            widget.x = 10;
            widget.y = static_cast<float>(10 + 100 * w);
            widget.width = 400;
            widget.height = 80;
            widget.parameters.emplace_back();
            widget.parameters.back().value = p == longPage ? longText : "Text";
            page.widgets.push_back(widget);
        }
        project.widgetPages().pages.push_back(page);
    }
    if (fill)
        fill(project);
    project.project().projectName = "Anlage";
    const bool saved = project.save(true);
    project.close();
    return saved;
}

// The project file at `path` renamed to `name`, the rest as it was.
bool renameProject(const QString& path, const std::string& name)
{
    DB_Project_File project;
    if (!project.open(path.toUtf8().constData()))
        return false;
    project.project().projectName = name;
    const bool saved = project.save(true);
    project.close();
    return saved;
}

// The full register map of the Modbus slave, every field given.
void fillSlaveSetup(DB_Project_File& project)
{
    DB_Setup_Modbus_SL& slave = project.modbusSlave();
    slave.active = 1;
    for (int i = 0; i < static_cast<int>(DB_Setup_Modbus_SL::MaxRegisters); ++i) {
        DB_Setup_Modbus_SL::REGISTER entry;
        entry.registerAddress = i;
        entry.registerCount = 2;
        entry.functionCode = i % 2 ? 3 : 16;
        entry.floatFlag = 1;
        entry.factor = 0.5;
        entry.variable.setAddress(DB_Address(1 + i / 65536, (i / 256) % 256, i % 256));
        slave.registers.add(entry);
    }
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<unsigned char> projectHeader(const std::string& name, int saveTime)
{
    DB_Project header;
    header.projectName = name;
    header.saveTime = saveTime;
    std::vector<unsigned char> bytes;
    LinkPeer::appendFrame(bytes, Command::Project_Header, header.serialize());
    return bytes;
}

std::vector<unsigned char> fileData(const QByteArray& content)
{
    std::vector<unsigned char> payload(NameField, 0);
    payload.insert(payload.end(), content.begin(), content.end());
    std::vector<unsigned char> bytes;
    LinkPeer::appendFrame(bytes, Command::File_Data, payload.data(), static_cast<int>(payload.size()));
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    HugePageHeap::restartWithIt(argv);
    GapProbe::takeStandardOutput();
    if (argc != 2) {
        std::fprintf(stderr, "usage: studio_client_gap_probe "
                             "file-damaged|file-project|long-name|open-blocks|long-texts|long-first|slave-setup|"
                             "long-progress\n");
        return 1;
    }
    const std::string row = argv[1];
    const bool projectRow = row == "file-project" || row == "open-blocks" || row == "long-texts"
                            || row == "long-first" || row == "slave-setup";
    if (!projectRow && row != "file-damaged" && row != "long-name" && row != "long-progress") {
        std::fprintf(stderr, "unknown row %s\n", row.c_str());
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    registerVisuWidgetClasses();
    registerBlockWidgetClasses();
    int boxes = 0;
    GapProbe::showBoxes(&boxes);

    QTemporaryDir folder;
    LinkPeer peer;
    const QString local = folder.filePath(QStringLiteral("local.zpro"));
    if (!peer.port() || !writeProjectFile(local, 0))
        return 3;
    auto* settings = new Main_Settings();
    setMainSettings(settings);
    settings->projectFolder = folder.path() + QStringLiteral("/");
    settings->clientProjectFile = local;
    DB_Connections::ITEM entry;
    entry.address = "127.0.0.1:" + std::to_string(peer.port());
    settings->clientLastConnection = QString::fromStdString(DB_Connections::itemToText(entry));

    // What the controller sends: the file, and for "long-name" the name. A
    // project's file names the project announced before it, as the
    // controller's own file does (the client stores it under that name).
    const QString sent = folder.filePath(QStringLiteral("sent.zpro"));
    LinkPeer::Bytes file;
    if (row == "file-damaged")
        file = LinkPeer::share(fileData(QByteArray(200 << 20, 'x')));
    else {
        const bool written = row == "open-blocks" ? writeBlockWidgetProject(sent)
            : row == "long-texts"                 ? writeTextProject(sent, 1, 2)
            : row == "long-first"                 ? writeTextProject(sent, 0, 3)
            : row == "slave-setup"                ? writeTextProject(sent, -1, 2, fillSlaveSetup)
                                                  : writeProjectFile(sent, row == "file-project" ? (200LL << 20) : 0);
        if (!written || (row == "long-name" && !renameProject(sent, std::string(4 << 20, 'n'))))
            return 3;
        file = LinkPeer::share(fileData(fileBytes(sent)));
    }
    std::fprintf(stderr, "26 of %zu bytes\n", file->size());

    int headers = 0;
    int progress = 0;
    // Set for a round whose file follows its announcement at once.
    bool answerHeader = false;
    auto* window = new Main_Window_App();
    // Connected after the window's own handler: called once it has taken the
    // message.
    QObject::connect(networkClient(),
                     qOverload<Network_Message*, unsigned char*>(&Main_Network_Client::onProcessNetworkRead), window,
                     [&](Network_Message* header, unsigned char*) {
                         if (header->command == Command::File_Progress)
                             ++progress;
                         if (header->command != Command::Project_Header)
                             return;
                         ++headers;
                         if (answerHeader) {
                             answerHeader = false;
                             peer.send(file);
                         }
                     },
                     Qt::DirectConnection);
    window->resize(1024, 800);
    window->show();
    runUntilIdle();
    QElapsedTimer clock;
    clock.start();
    while (!(peer.connected() && networkClient()->isConnected()) && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!peer.connected())
        return 4;

    GapProbe::report("ready");
    int round = 0;
    while (GapProbe::nextRound()) {
        // The controller names a project the client does not hold, and the
        // client asks for its file. A new name every round: a project once
        // stored is opened from its copy instead.
        ++round;
        if (row == "long-progress") {
            // The first field is the controller's own; the client only counts the second.
            const std::string fields = std::string(4 << 20, 'p') + ";" + std::to_string(file->size());
            std::vector<unsigned char> bytes;
            LinkPeer::appendFrame(bytes, Command::File_Progress, fields);
            const LinkPeer::Bytes message = LinkPeer::share(std::move(bytes));
            const int before = progress;
            GapProbe::reportGap(GapProbe::measure([&] { peer.send(message); }, [&] { return progress > before; },
                                                  SettleMs, TimeoutMs));
            continue;
        }
        const std::string name = row == "long-name" ? std::string(4 << 20, 'n') : "Anlage " + std::to_string(round);
        const int before = headers;
        const LinkPeer::Bytes announcement = LinkPeer::share(projectHeader(name, 1600000000 + round));
        const int boxesBefore = boxes;
        if (row == "long-name") {
            const GapProbe::Gap gap = GapProbe::measure(
                [&] {
                    answerHeader = true;
                    peer.send(announcement);
                },
                [&] {
                    return headers > before && !window->fileRequestOutstanding() && !window->storingProjectFile();
                },
                RebuildSettleMs, TimeoutMs);
            GapProbe::reportGap(gap);
            continue;
        }
        if (projectRow) {
            file.reset();
            if (!renameProject(sent, name)) {
                GapProbe::report("fail the file was not written");
                continue;
            }
            file = LinkPeer::share(fileData(fileBytes(sent)));
        }
        peer.send(announcement);
        clock.restart();
        while (headers == before && clock.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        runUntilIdle();
        if (headers == before) {
            GapProbe::report("fail the project was not named");
            continue;
        }
        const QString stored = settings->projectFolder + QStringLiteral("app_") + QString::fromStdString(name)
                               + QStringLiteral(".zpro");
        const auto done = [&] {
            if (projectRow)
                return settings->clientProjectFile == stored;
            return boxes > boxesBefore;
        };
        GapProbe::Gap gap =
            GapProbe::measure([&] { peer.send(file); }, done, projectRow ? RebuildSettleMs : SettleMs, TimeoutMs);
        if (row == "long-texts" && gap.complete) {
            // The first jump to the page of long texts.
            const GapProbe::Gap jump = GapProbe::measure(
                [&] { window->gotoPage(QString(), QStringLiteral("seite-1")); },
                [&] { return window->currentPage() && window->currentPage()->isBuilt()
                             && window->currentPage()->pageId() == QStringLiteral("seite-1"); },
                SettleMs, TimeoutMs);
            gap.cpu = std::max(gap.cpu, jump.cpu);
            gap.wall = std::max(gap.wall, jump.wall);
            gap.complete = jump.complete;
        }
        GapProbe::reportGap(gap);
        // The stored copies of earlier rounds are not needed again.
        if (projectRow && round > 1)
            QFile::remove(settings->projectFolder + QStringLiteral("app_Anlage %1.zpro").arg(round - 1));
    }
    GapProbe::end(folder);
}
