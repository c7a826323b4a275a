#pragma once

// The studio window with its stand-ins recording, and a controller simulator
// on free loopback ports (direct and relay). The window gets no timer ticks
// of its own: a test gives every tick itself, so counts of heartbeats and
// autosave steps are exact. Messages can also be handed to the window
// directly, as the link client hands them.

#include "LinkTestSupport.h"

#include "Controller_Simulator.h"
#include "DB_Connections.h"
#include "DB_Project.h"
#include "DB_Project_File.h"
#include "DialogScript.h"
#include "Main_Network_Client.h"
#include "Main_Settings.h"
#include "Main_Window_Studio.h"
#include "Main_Window_Studio_UI.h"
#include "Simulator_Runtime.h"
#include "Studio_Main_Pages_Ui.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "PasswordDigest.h"
#include "Service_Setup_Password_Runtime_Dlg.h"
#include "Service_Setup_Runtime_Clock_Dlg.h"
#include "StandInCalls.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace studiolinktest {

using Command = Network_Command;

constexpr const char* Password = "Geheim7";
constexpr const char* RelayAccount = "anlage@example.org";
constexpr const char* RelayPassword = "Relais9";
constexpr const char* ControllerProjectName = "Anlage Nord";
constexpr int ControllerSaveTime = 1700000000;

// The studio without the ticks of its base timer.
class QuietStudio : public Main_Window_Studio
{
protected:
    void timerEvent(QTimerEvent*) override {}
};

// The values a progress bar took, in order (one entry per change).
struct BarTrace {
    explicit BarTrace(QProgressBar* bar)
    {
        QObject::connect(bar, &QProgressBar::valueChanged, bar, [this](int value) { values.push_back(value); });
    }
    bool contains(int value) const
    {
        for (int v : values)
            if (v == value)
                return true;
        return false;
    }
    std::vector<int> values;
};

// A step of a dialog script that checks a message box of the seam (kind and
// text) and answers it with `answer`.
inline DialogScript::Step box(Dialog_Seam::Kind kind, const QString& text,
                              QMessageBox::StandardButton answer = QMessageBox::Ok)
{
    return [kind, text, answer](const Dialog_Seam::Request& r) {
        EXPECT_EQ(static_cast<int>(r.kind), static_cast<int>(kind)) << r.text.toStdString();
        EXPECT_EQ(r.text.toStdString(), text.toStdString());
        Dialog_Seam::Answer a;
        a.button = answer;
        return a;
    };
}

// A step that checks an information box shown as plain text (run as a
// dialog through the seam) and closes it with Ok.
inline DialogScript::Step plainBox(const QString& text)
{
    return [text](const Dialog_Seam::Request& r) {
        EXPECT_EQ(static_cast<int>(r.kind), static_cast<int>(Dialog_Seam::Kind::RunDialog));
        auto* messageBox = qobject_cast<QMessageBox*>(r.dialog);
        EXPECT_NE(messageBox, nullptr);
        if (messageBox) {
            EXPECT_EQ(messageBox->text().toStdString(), text.toStdString());
            EXPECT_EQ(messageBox->textFormat(), Qt::PlainText);
            EXPECT_EQ(messageBox->icon(), QMessageBox::Information);
        }
        Dialog_Seam::Answer a;
        a.dialogResult = QMessageBox::Ok;
        return a;
    };
}

class StudioLinkFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        settings = std::make_unique<Main_Settings>();
        setMainSettings(settings.get());
        // The German texts, whatever an earlier test left in the stored settings.
        settings->language = QStringLiteral("de");
        window = std::make_unique<QuietStudio>();
        standInCalls().clear();
        setStandInRecording(true);

        config.directPort = 0;
        config.relayPort = 0;
        config.discoveryPort = -1;
        config.password = Password;
        config.relayAccount = RelayAccount;
        config.relayPassword = RelayPassword;
        config.projectPath = folder.filePath(QStringLiteral("controller.zpro"));
        config.recordFrames = true;
    }
    void TearDown() override
    {
        if (networkClient())
            networkClient()->disconnectFromRuntime();
        setStandInRecording(false);
        standInCalls().clear();
        window.reset();
        simulator.reset();
        setMainSettings(nullptr);
        settings.reset();
    }

    static DB_Project_File& project() { return *currentProject(); }
    static Main_Network_Client& client() { return *networkClient(); }
    Main_Window_Studio_UI& ui() const { return *window->ui(); }

    // A simulator from the current config whose project is "Anlage Nord",
    // saved at ControllerSaveTime.
    void startSimulator()
    {
        if (networkClient())
            networkClient()->disconnectFromRuntime();
        simulator.reset();
        simulator = std::make_unique<Controller_Simulator>(config);
        ASSERT_TRUE(simulator->start()) << simulator->errorText().toStdString();
        simulator->project().project().projectName = ControllerProjectName;
        simulator->project().project().saveTime = ControllerSaveTime;
    }

    DB_Connections::ITEM directEntry() const
    {
        DB_Connections::ITEM entry = linktest::directEntry("127.0.0.1:" + std::to_string(simulator->directPort()));
        entry.passwordDigest = passwordDigest(QString::fromLatin1(Password));
        return entry;
    }
    DB_Connections::ITEM relayEntry() const
    {
        DB_Connections::ITEM entry;
        entry.address = "anlage-7";
        entry.user = "root";
        entry.passwordDigest = passwordDigest(QString::fromLatin1(Password));
        entry.type = 1;
        entry.relayHost = "127.0.0.1:" + std::to_string(simulator->relayPort());
        entry.relayAccount = RelayAccount;
        entry.relayPasswordDigest = passwordDigest(QString::fromLatin1(RelayPassword));
        return entry;
    }
    // The project's only connection, and its current one.
    static void useConnection(const DB_Connections::ITEM& entry)
    {
        project().connections().clearItems();
        project().connections().addItem(entry);
        project().connections().setCurrent(0);
    }
    // The open project is the controller's: same name, same save time, unmodified.
    void matchControllerProject()
    {
        project().project().projectName = ControllerProjectName;
        project().project().saveTime = ControllerSaveTime;
        window->setModified(false);
    }

    void connectCurrent() { client().connectToRuntime(project().connections().currentItem()); }

    // Connects to the current connection; the comparison asks nothing, so
    // the login ends with the synchronisation request.
    void logIn()
    {
        const int before = simulator->countReceived(Command::Sync_Request);
        connectCurrent();
        ASSERT_TRUE(linktest::waitFor([&] { return window->loggedIn; }));
        ASSERT_TRUE(linktest::waitFor([&] { return simulator->countReceived(Command::Sync_Request) > before; }));
    }
    // Logs in and waits until the synchronisation has ended (35 handled).
    void logInAndSynchronise()
    {
        logIn();
        ASSERT_TRUE(linktest::waitFor([&] { return countCalls("Diagnostic_Main_Ui::setOnline(true)") > 0; }));
    }

    // The runtime password, runtime clock and controller information
    // dialogs, each opened once and closed: from now on they exist.
    void openServiceDialogs()
    {
        DialogScript script;
        for (int i = 0; i < 3; ++i)
            script.run([](QDialog*) { return int(QDialog::Rejected); });
        window->onControlPasswordTriggered();
        window->onControlSytemClockTriggered();
        window->onControlInformationTriggered();
        ASSERT_NE(window->passwordDialog(), nullptr);
        ASSERT_NE(window->clockDialog(), nullptr);
        ASSERT_NE(window->controllerInfoDialog(), nullptr);
    }

    std::vector<int> receivedCommands() const { return simulator->receivedCommands(); }
    // The text of the last frame with this command the simulator received.
    std::string receivedText(int command) const
    {
        std::string text;
        for (const Simulator_Frame& frame : simulator->received())
            if (frame.command() == command)
                text = std::string(frame.payload.constData());
        return text;
    }

    // Hands the window a message as the link client does: a header with the
    // payload's length, a null payload when there is none.
    void deliver(int command, const QByteArray& payload = QByteArray())
    {
        Network_Message header;
        header.init(command, payload.size());
        QByteArray bytes = payload;
        window->onNetworkMessage(&header, bytes.isEmpty() ? nullptr : reinterpret_cast<unsigned char*>(bytes.data()));
    }
    // A text payload with its terminating zero.
    static QByteArray text(const std::string& value)
    {
        QByteArray bytes(value.data(), static_cast<int>(value.size()));
        bytes.append('\0');
        return bytes;
    }
    static QByteArray int32(std::int32_t value)
    {
        const auto bits = static_cast<std::uint32_t>(value);
        QByteArray bytes(4, '\0');
        for (int i = 0; i < 4; ++i)
            bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
        return bytes;
    }

    static int countCalls(const QString& call)
    {
        int n = 0;
        for (const QString& c : standInCalls())
            n += c == call ? 1 : 0;
        return n;
    }

    QTemporaryDir folder;
    Simulator_Config config;
    std::unique_ptr<Main_Settings> settings;
    std::unique_ptr<QuietStudio> window;
    std::unique_ptr<Controller_Simulator> simulator;
};

} // namespace studiolinktest
