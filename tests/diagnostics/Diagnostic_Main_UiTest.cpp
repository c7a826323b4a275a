#include "Diagnostic_Base.h"
#include "Diagnostic_MODBUS_Master.h"
#include "Diagnostic_Main_Ui.h"

#include "UrlCatcher.h"
#include "LoggedInPanelHarness.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDockWidget>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>

#include <functional>
#include <utility>
#include <vector>

namespace {

using Command = Network_Command;
using Request = std::pair<int, int>; // 42 or 43, stream id

// The studio on screen with its diagnostics panel, logged in to the simulator.
class DiagnosticsPanelTest : public LoggedInPanelHarness
{
protected:
    QDockWidget* dock() const { return ui().diagnosticsDock; }

    // The stream requests the simulator received since the last look; waits
    // for `expected` of them, then a little longer for any surplus.
    std::vector<Request> takeRequests(std::size_t expected)
    {
        const auto requests = [this] {
            std::vector<Request> found;
            for (const Simulator_Frame& frame : simulator->received()) {
                if (frame.command() != Command::Stream_Start && frame.command() != Command::Stream_Stop)
                    continue;
                int id = -1;
                if (frame.payload.size() == 4)
                    id = static_cast<unsigned char>(frame.payload[0]) | static_cast<unsigned char>(frame.payload[1]) << 8
                        | static_cast<unsigned char>(frame.payload[2]) << 16
                        | static_cast<unsigned char>(frame.payload[3]) << 24;
                found.emplace_back(frame.command(), id);
            }
            return found;
        };
        linktest::waitFor([&] { return requests().size() >= expected; }, 3000);
        linktest::spin(150);
        const std::vector<Request> found = requests();
        simulator->clearReceived();
        return found;
    }

    // The session the studio is logged in on.
    int sessionId() const { return simulator->sessionCount() > 0 ? lastSession : 0; }
    int lastSession = 0;

    std::vector<int> checkedButtons() const
    {
        std::vector<int> ids;
        for (int id = 0; id < 7; ++id)
            if (panel().pageButton(id)->isChecked())
                ids.push_back(id);
        return ids;
    }
};

class ProbeView : public Diagnostic_Base
{
public:
    void onTextRecord(Network_Message*, unsigned char* text) override
    {
        records << QString::fromUtf8(reinterpret_cast<const char*>(text));
    }
    QStringList records;
};

} // namespace

TEST_F(DiagnosticsPanelTest, StreamsFollowTheShownPage)
{
    const std::vector<Request> none;
    const struct {
        const char* name;
        int page;
        std::vector<Request> requests;
    } steps[] = {
        {"modbus_master_starts_stream_3", 3, {{42, 3}}},
        {"modbus_slave_stops_and_starts_it_again", 4, {{43, 3}, {42, 3}}},
        {"messages_only_stop_it", 1, {{43, 3}}},
        {"search_asks_nothing", 5, none},
        {"messages_ask_nothing", 1, none},
        {"errors_ask_nothing", 0, none},
        {"module_bus_starts_stream_7", 6, {{42, 7}}},
        {"back_to_errors_stops_stream_7", 0, {{43, 7}}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        panel().showPage(step.page, true);
        EXPECT_EQ(panel().currentPage(), step.page);
        EXPECT_EQ(checkedButtons(), std::vector<int>{step.page});
        EXPECT_EQ(takeRequests(step.requests.size()), step.requests);
    }

    // After the next synchronisation the shown page asks again.
    panel().showPage(6, true);
    EXPECT_EQ(takeRequests(1), (std::vector<Request>{{42, 7}}));
    panel().setOnline(true);
    EXPECT_EQ(takeRequests(1), (std::vector<Request>{{42, 7}}));
    // A lost link sends nothing (there is nothing to send it on).
    panel().setOnline(false);
    EXPECT_EQ(takeRequests(0), none);
}

TEST_F(DiagnosticsPanelTest, PageButtonsShowAndHideThePanel)
{
    ui().buttonModbusMaster->click();
    EXPECT_TRUE(dock()->isVisible());
    EXPECT_EQ(panel().currentPage(), 3);
    EXPECT_EQ(takeRequests(1), (std::vector<Request>{{42, 3}}));

    // Another button: that page, the first button off.
    ui().buttonModbusSlave->click();
    EXPECT_EQ(panel().currentPage(), 4);
    EXPECT_EQ(checkedButtons(), std::vector<int>{4});
    EXPECT_EQ(takeRequests(2), (std::vector<Request>{{43, 3}, {42, 3}}));

    // Switching off the only button hides the panel and keeps the page; the
    // stream stops with it.
    ui().buttonModbusSlave->click();
    EXPECT_FALSE(dock()->isVisible());
    EXPECT_EQ(panel().currentPage(), 4);
    EXPECT_TRUE(checkedButtons().empty());
    EXPECT_EQ(takeRequests(1), (std::vector<Request>{{43, 3}}));

    // On again: the same page, its stream again.
    ui().buttonModbusSlave->click();
    EXPECT_TRUE(dock()->isVisible());
    EXPECT_EQ(takeRequests(1), (std::vector<Request>{{42, 3}}));

    // A search shows the panel on its results with only the search button on.
    ui().buttonModbusSlave->click();
    ASSERT_FALSE(dock()->isVisible());
    takeRequests(1);
    panel().showPage(Diagnostic_Main_Ui::Search_Page, true);
    EXPECT_TRUE(dock()->isVisible());
    EXPECT_EQ(panel().currentPage(), 5);
    EXPECT_EQ(checkedButtons(), std::vector<int>{5});
    EXPECT_EQ(takeRequests(0), std::vector<Request>{});
}

TEST_F(DiagnosticsPanelTest, SimulatorSendsFramesOfTheStreamsThatAreOn)
{
    const QByteArray frame = QByteArray::fromHex("010300000002");
    // Nothing is on: nobody gets the frames.
    EXPECT_EQ(simulator->sendDiagnosticFrame(Command::Modbus_Master_Received, frame), 0);

    panel().showPage(3, true);
    ASSERT_EQ(takeRequests(1), (std::vector<Request>{{42, 3}}));
    EXPECT_EQ(simulator->sendDiagnosticFrame(Command::Modbus_Master_Received, frame), 1);
    EXPECT_EQ(simulator->sendDiagnosticFrame(Command::Modbus_Slave_Sent, frame), 1);
    EXPECT_EQ(simulator->sendDiagnosticFrame(Command::Module_Bus_In, frame), 0);
    QTableWidget* master = panel().modbusMasterView()->table();
    ASSERT_TRUE(linktest::waitFor([&] { return master->rowCount() == 1; }));
    EXPECT_EQ(master->item(0, 0)->text(), "Empfangen");
    EXPECT_EQ(master->item(0, 2)->text(), "01 03 00 00 00 02 ");

    // The page goes, the stream goes.
    panel().showPage(1, true);
    ASSERT_EQ(takeRequests(1), (std::vector<Request>{{43, 3}}));
    EXPECT_EQ(simulator->sendDiagnosticFrame(Command::Modbus_Master_Received, frame), 0);

    // Text records reach every view whatever is shown.
    ProbeView probe;
    panel().addView(&probe);
    EXPECT_EQ(simulator->sendTextRecord("1\t5\tÜberlauf"), 1);
    EXPECT_TRUE(linktest::waitFor([&] { return probe.records.size() == 1; }));
    EXPECT_EQ(probe.records.value(0), "1\t5\tÜberlauf");
    panel().removeView(&probe);
}

TEST_F(DiagnosticsPanelTest, CopyDeleteAndHelpOnlyWhileShown)
{
    const QString programFolder = installHelpPages({QStringLiteral("allgemein/diagnose.html")});
    UrlCatcher catcher;
    ASSERT_FALSE(dock()->isVisible());
    EXPECT_FALSE(panel().showHelp());
    EXPECT_TRUE(catcher.urls.isEmpty());

    panel().showPage(0, true);
    EXPECT_TRUE(panel().showHelp());
    EXPECT_EQ(catcher.paths(), QStringList{programFolder + "help_de/allgemein/diagnose.html"});
}
