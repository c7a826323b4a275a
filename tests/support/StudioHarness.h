#pragma once

// The one ground of the GUI tests. Every test starts from fresh program
// settings (the stored settings and the window geometry cleared, so the
// German texts and the defaults), the project folder in a temporary folder
// of its own, and the placeholders of areas not built yet recording their
// calls (StandInCalls.h). A test adds what it needs, in any order the
// program allows:
//
//   createStudio()             the studio window, its base timer ticking or
//                              not (Ticks::ByTest: the test gives every tick);
//                              only in StudioWindowHarness (StudioWindowHarness.h,
//                              library studio_test_app), which links the studio
//   createWindow<W>()          a bare main window (or a window class of the
//                              test's own) for a panel or dialog by itself
//   writeProject(), openProject(), openInStudio()
//                              project files in the temporary folder
//   startSimulator()           the controller simulator on free loopback ports
//   useConnection(), logIn()   the link from the window to it
//
// and answers the dialogs with a DialogScript. A test of an area whose
// neighbours are not built into it asks them through a StudioServicesFake
// instead of a studio window. Settings the window reads only while it is
// built are set before createStudio(); startOver() takes everything down and
// starts from fresh settings again, for a table of such settings in one test.
// TearDown takes everything down in the order the program does.

#include "Controller_Simulator.h"
#include "DB_Connections.h"
#include "DB_Project_File.h"
#include "DialogScript.h"
#include "LinkTestSupport.h"
#include "Main_Network_Client.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"
#include "Simulator_Config.h"
#include "StandInCalls.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QObject>
#include <QProgressBar>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class StudioHarness : public ::testing::Test
{
public:
    // The controller's logins as startSimulator() sets them up.
    static constexpr const char* Password = "Geheim7";
    static constexpr const char* RelayAccount = "anlage@example.org";
    static constexpr const char* RelayPassword = "Relais9";
    // The controller's project as startSimulator() leaves it.
    static constexpr const char* ControllerProjectName = "Anlage Nord";
    static constexpr int ControllerSaveTime = 1700000000;

protected:
    StudioHarness();
    ~StudioHarness() override;

    void SetUp() override;
    void TearDown() override;
    // Everything down, then fresh settings as at the start of the test; the
    // temporary folder and what it holds stay.
    void startOver();

    // ---- Windows ----

    // A bare main window (or one of the test's own classes) in place of the
    // one there was; it owns the project and the link client while it lives.
    template <class Window = Main_Window_Base>
    Window& createWindow()
    {
        window.reset();
        auto created = std::make_unique<Window>();
        Window& result = *created;
        window = std::move(created);
        return result;
    }

    // ---- Project files in the temporary folder ----

    QString path(const QString& name) const { return folder.filePath(name); }
    // A saved project file as another installation would have written it.
    QString writeProject(const QString& name, const std::function<void(DB_Project_File&)>& fill = {});
    // The window's project object opened straight on a file of the folder,
    // without the studio's life cycle (no working copy). Needs a window.
    QString openProject(const QString& name = QStringLiteral("studio.zpro"));
    static DB_Project_File& project() { return *currentProject(); }

    // ---- Controller simulator ----

    // Starts the simulator from simulatorConfig in place of the one there
    // was. Its project is named ControllerProjectName and was saved at
    // ControllerSaveTime.
    Controller_Simulator& startSimulator();
    DB_Connections::ITEM directEntry() const;
    DB_Connections::ITEM relayEntry() const;
    // The project's only connection, and its current one.
    static void useConnection(const DB_Connections::ITEM& entry);
    // The open project is the controller's: same name, same save time, unmodified.
    void matchControllerProject();

    std::vector<int> receivedCommands() const { return simulator->receivedCommands(); }
    // The text of the last frame with this command the simulator received.
    std::string receivedText(int command) const;

    // ---- The link ----

    static Main_Network_Client& client() { return *networkClient(); }
    static void connectCurrent() { client().connectToRuntime(project().connections().currentItem()); }
    // Connects to the current connection and waits for the accepted login;
    // with the studio window also for the synchronisation request, which
    // ends the comparison (so it must ask nothing or be scripted).
    void logIn();

    // Hands the window a message as the link client does: a header with the
    // payload's length, a null payload when there is none. Taken by value:
    // a payload made for the call (megabytes in the probes) is handed on
    // without a copy, one the caller keeps is copied so it stays untouched.
    void deliver(int command, QByteArray payload = QByteArray());
    // A text payload with its terminating zero.
    static QByteArray text(const std::string& value);
    static QByteArray int32(std::int32_t value);

    static int countCalls(const QString& call);
    // A script that answers nothing, unless the test's own script is in
    // charge already (scripts do not nest).
    static std::unique_ptr<DialogScript> scriptUnlessOneRuns();
    // Writes empty help pages (paths below "help_<language>/") into a folder
    // of the temporary folder and makes it the program folder, so the help
    // the studio opens is installed; returns that program folder.
    QString installHelpPages(const QStringList& pages, const QString& language = QStringLiteral("de"));

    QTemporaryDir folder;
    Simulator_Config simulatorConfig; //!< loopback, free ports, no search; read by startSimulator()
    std::unique_ptr<Main_Settings> settings;
    std::unique_ptr<Main_Window_Base> window;
    std::unique_ptr<Controller_Simulator> simulator;

protected:
    // The windows down, the topmost first.
    virtual void closeWindows() { window.reset(); }
    // Whether a login ends with the studio's synchronisation request.
    virtual bool synchronisesOnLogin() const { return false; }

private:
    void takeDown();
    void freshSettings();
};

// The harness with a bare main window made for every test, for a panel or
// dialog by itself that reaches "the" main window.
class BareWindowHarness : public StudioHarness
{
protected:
    void SetUp() override
    {
        StudioHarness::SetUp();
        createWindow();
    }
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
