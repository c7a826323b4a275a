#pragma once

// A main window with a transfer dialog, a real project file and a controller
// simulator on a free loopback port. The window does for the dialog what the
// studio's link handling does: it logs in when the link is up, hands every
// message on, and turns a closed link into the local 1100.

#include "LinkTestSupport.h"

#include "Controller_Simulator.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "DB_FB_Control.h"
#include "DB_FB_Page.h"
#include "DB_Project_File.h"
#include "DB_Widget.h"
#include "DB_Widget_Page.h"
#include "Main_Network_Client.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "PasswordDigest.h"
#include "ProjectTables.h"
#include "Studio_Write_Persistent_Project_Dlg.h"

#include <gtest/gtest.h>

#include <QProgressBar>
#include <QTemporaryDir>

#include <algorithm>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace transfertest {

using Command = Network_Command;
constexpr const char* Password = "Geheim7";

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
            ++logins;
        if (beforeDialog)
            beforeDialog(*header);
        if (dialog)
            dialog->onNetworkMessage(header, payload);
    }

    Studio_Write_Persistent_Project_Dlg* dialog = nullptr; //!< receives every message
    int logins = 0;                                        //!< accepted logins so far
    std::function<void(const Network_Message&)> beforeDialog; //!< sees every message first
};

// The values a progress bar took, in order (one entry per change).
struct BarTrace {
    explicit BarTrace(QProgressBar* bar)
    {
        QObject::connect(bar, &QProgressBar::valueChanged, bar, [this](int value) { values.push_back(value); });
    }
    std::vector<int> values;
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

class TransferFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        settings = std::make_unique<Main_Settings>();
        setMainSettings(settings.get());
        window = std::make_unique<LinkedWindow>();
        dialog = new Studio_Write_Persistent_Project_Dlg(window.get());
        window->dialog = dialog;
        projectPath = folder.filePath(QStringLiteral("studio.zpro"));
        ASSERT_TRUE(project().open(projectPath.toUtf8().constData())) << project().lastError();

        config.directPort = 0;
        config.relayPort = -1;
        config.discoveryPort = -1;
        config.password = Password;
        config.projectPath = folder.filePath(QStringLiteral("controller.zpro"));
        config.recordFrames = true;
    }
    void TearDown() override
    {
        if (networkClient())
            networkClient()->disconnectFromRuntime();
        window.reset();
        simulator.reset();
        setMainSettings(nullptr);
        settings.reset();
    }

    static DB_Project_File& project() { return *currentProject(); }
    static Main_Network_Client& client() { return *networkClient(); }

    void startSimulator()
    {
        simulator = std::make_unique<Controller_Simulator>(config);
        ASSERT_TRUE(simulator->start()) << simulator->errorText().toStdString();
    }

    // The simulator as the project's current connection.
    void addConnection()
    {
        DB_Connections::ITEM entry = linktest::directEntry("127.0.0.1:" + std::to_string(simulator->directPort()));
        entry.passwordDigest = passwordDigest(QString::fromLatin1(Password));
        project().connections().clearItems();
        project().connections().addItem(entry);
        project().connections().setCurrent(0);
    }

    // Connects to the current connection and waits for the accepted login
    // and the project header that follows it.
    void logIn()
    {
        const int before = window->logins;
        client().connectToRuntime(project().connections().currentItem());
        ASSERT_TRUE(linktest::waitFor([&] { return window->logins > before && client().isConnected(); }));
        ASSERT_TRUE(linktest::waitFor([&] { return simulator->countReceived(Command::Login_Studio) > 0; }));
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

    std::vector<int> receivedCommands() const { return simulator->receivedCommands(); }
    std::string receivedText(int command) const
    {
        for (const Simulator_Frame& frame : simulator->received())
            if (frame.command() == command)
                return frame.payload.constData();
        return {};
    }

    QProgressBar* wholeBar() const { return dialog->findChild<QProgressBar*>(QStringLiteral("progressBar")); }
    QProgressBar* partBar() const { return dialog->findChild<QProgressBar*>(QStringLiteral("progressBarPart")); }

    QTemporaryDir folder;
    QString projectPath;
    Simulator_Config config;
    std::unique_ptr<Main_Settings> settings;
    std::unique_ptr<LinkedWindow> window;
    Studio_Write_Persistent_Project_Dlg* dialog = nullptr; //!< child of the window
    std::unique_ptr<Controller_Simulator> simulator;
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

} // namespace transfertest
