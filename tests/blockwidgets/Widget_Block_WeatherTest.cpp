// The weather widget on a shown page against the controller simulator on
// loopback: when it asks for its block's current weather (shown, 35, a block
// chosen in the designer) and when not (data held, no block, offline), what
// the face shows from the record, which 601 it takes, and the simulator's own
// answer for a weather block of its project.

#include "BlockCommandFixture.h"

#include "DB_FB_Page.h"
#include "DB_FB_Page_List.h"
#include "Simulator_Runtime.h"
#include "ThreadClock.h"
#include "Widget_Block_Weather.h"
#include "Widget_Param_Kind.h"

#include <QCoreApplication>
#include <QTranslator>

#include <string>
#include <utility>

namespace {

// A current-weather record with the temperature and the wind speed at their
// positions (5 and 12) and the other texts filled.
std::string weatherRecord(const std::string& celsius, const std::string& metresPerSecond)
{
    std::string record;
    for (int k = 0; k < 19; ++k)
        record += (k == 5 ? celsius : k == 12 ? metresPerSecond : "x" + std::to_string(k)) + '#';
    return record;
}

} // namespace

class WeatherWidgetTest : public BlockCommandFixture
{
protected:
    Widget_Block_Weather* weather(const std::string& blockId)
    {
        auto* widget = qobject_cast<Widget_Block_Weather*>(made(2006, 10, 10, 135, 135));
        EXPECT_NE(widget, nullptr);
        if (widget) {
            widget->record.parameters.at(Widget_Block_Weather::Param_Block_Id).value = blockId;
            widget->applyParams();
        }
        return widget;
    }
    int requests() const
    {
        int count = 0;
        for (int command : receivedCommands())
            count += command == Network_Command::Widget_Data_Request ? 1 : 0;
        return count;
    }
    // Shows the widget anew, as a page switch does.
    static void showAgain(QWidget* widget)
    {
        widget->hide();
        widget->show();
    }
};

TEST_F(WeatherWidgetTest, ParametersAndKeyFollowTheBlockId)
{
    Widget_Block_Weather* widget = weather("");
    ASSERT_NE(widget, nullptr);
    const auto& p = widget->record.parameters;
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[4].caption, "ID");
    EXPECT_EQ(p[4].kind, Param_Text);
    EXPECT_EQ(p[0].caption, "Text");
    EXPECT_EQ(p[0].value, "Wetter");
    EXPECT_EQ(p[3].caption, "") << "parameter 3 stays a gap";
    EXPECT_EQ(widget->record.linkCount(), 0);
    EXPECT_EQ(widget->settings.id, "_c") << "no block: the suffix alone";
    EXPECT_EQ(widget->settings.hasData, 0);

    widget->record.parameters[4].value = "Wetter1";
    widget->applyParams();
    EXPECT_EQ(widget->settings.id, "Wetter1_c");
    EXPECT_EQ(widget->blockDataKey(), "Wetter1_c");

    EXPECT_EQ(widget->windText(), QStringLiteral("0 km/h")) << "before any data";
    EXPECT_EQ(widget->temperatureText(), QStringLiteral("0.0\n°C"));

    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    QCoreApplication::installTranslator(&english);
    Widget_Block_Weather* inEnglish = weather("");
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(inEnglish->record.parameters.at(4).caption, "ID");
    EXPECT_EQ(inEnglish->text, QStringLiteral("Weather"));
}

TEST_F(WeatherWidgetTest, FaceShowsWindInKilometresPerHourAndTemperatureWithOneDecimal)
{
    Widget_Block_Weather* widget = weather("Wetter1");
    struct Row {
        const char* celsius;
        const char* wind;
        const char* windText;
        const char* temperatureText;
    };
    const Row rows[] = {
        {"21.46", "5", "18 km/h", "21.5\n°C"},
        {"-3", "0", "0 km/h", "-3.0\n°C"},
        {"7", "2.5", "9 km/h", "7.0\n°C"},
        {"", "1", "3.6 km/h", "0.0\n°C"},
        {"warm", "windig", "0 km/h", "0.0\n°C"},
        {" 12.04abc", "-2", "-7.2 km/h", "12.0\n°C"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.windText);
        deliver(Network_Command::Widget_Data, text("Wetter1_c;" + weatherRecord(row.celsius, row.wind)));
        EXPECT_EQ(widget->settings.hasData, 1);
        EXPECT_EQ(widget->windText(), QString::fromUtf8(row.windText));
        EXPECT_EQ(widget->temperatureText(), QString::fromUtf8(row.temperatureText));
    }
}

TEST_F(WeatherWidgetTest, OnlyTheExactKeyIsTaken)
{
    Widget_Block_Weather* widget = weather("Wetter1");
    const std::string record = weatherRecord("21.46", "5");
    struct Row {
        const char* name;
        std::string payload;
    };
    const Row rows[] = {
        {"other_block", "Wetter2_c;" + record},
        {"one_part", "Wetter1_c"},
        {"key_and_semicolon", "Wetter1_c;"},
        {"empty_second_part", "Wetter1_c;;" + record},
        {"block_id_without_suffix", "Wetter1;" + record},
        {"key_contained_longer", "Wetter1_cx;" + record},
        {"key_inside_another", "xWetter1_c;" + record},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        deliver(Network_Command::Widget_Data, text(row.payload));
        EXPECT_EQ(widget->settings.hasData, 0);
        EXPECT_EQ(widget->windText(), QStringLiteral("0 km/h"));
    }
    deliver(Network_Command::Widget_Data, text("Wetter1_c;" + record));
    EXPECT_EQ(widget->windText(), QStringLiteral("18 km/h"));
}

// Two widgets of one block; the block id of one changes in the designer:
// the answers follow the new key, and a widget made afterwards gets those of
// its key at once.
TEST_F(WeatherWidgetTest, AnswersFollowTheKeyWhenTheBlockIdChanges)
{
    Widget_Block_Weather* moved = weather("Wetter1");
    Widget_Block_Weather* stays = weather("Wetter1");
    deliver(Network_Command::Widget_Data, text("Wetter1_c;" + weatherRecord("20", "5")));
    EXPECT_EQ(moved->windText(), QStringLiteral("18 km/h"));
    EXPECT_EQ(stays->windText(), QStringLiteral("18 km/h"));

    moved->record.parameters.at(Widget_Block_Weather::Param_Block_Id).value = "Wetter2";
    moved->applyParams();
    deliver(Network_Command::Widget_Data, text("Wetter1_c;" + weatherRecord("20", "10")));
    EXPECT_EQ(moved->windText(), QStringLiteral("18 km/h")) << "no longer its key";
    EXPECT_EQ(stays->windText(), QStringLiteral("36 km/h"));
    deliver(Network_Command::Widget_Data, text("Wetter2_c;" + weatherRecord("20", "2.5")));
    EXPECT_EQ(moved->windText(), QStringLiteral("9 km/h"));
    EXPECT_EQ(stays->windText(), QStringLiteral("36 km/h"));

    Widget_Block_Weather* added = weather("Wetter2");
    deliver(Network_Command::Widget_Data, text("Wetter2_c;" + weatherRecord("20", "10")));
    EXPECT_EQ(added->windText(), QStringLiteral("36 km/h"));
    EXPECT_EQ(moved->windText(), QStringLiteral("36 km/h"));
}

// A record of megabytes for the widget's key (a damaged controller, "#"
// repeated) is read up to the fields the face shows: it holds the window no
// longer than the limit of one message, and a record after it is taken.
TEST_F(WeatherWidgetTest, ARecordOfMegabytesHoldsTheWindowBriefly)
{
    Widget_Block_Weather* widget = weather("Wetter1");
    const std::string hashes(4 * 1024 * 1024, '#');
    // Made before the clock starts: the records are the test's work.
    QByteArray records[] = {text("Wetter1_c;" + hashes), text("Wetter1_c;" + weatherRecord("-3.5", "10") + hashes),
                            text("Wetter2_c;" + hashes)};
    ThreadClock clock;
    clock.start();
    for (QByteArray& record : records)
        deliver(Network_Command::Widget_Data, std::move(record));
    const qint64 held = clock.restart();
    EXPECT_LE(held, WindowHoldLimitMs) << "three records of 4 MB held the window " << held << " ms";
    EXPECT_EQ(widget->windText(), QStringLiteral("36 km/h"));
    deliver(Network_Command::Widget_Data, text("Wetter1_c;" + weatherRecord("21.46", "5")));
    EXPECT_EQ(widget->windText(), QStringLiteral("18 km/h"));
}

TEST_F(WeatherWidgetTest, AsksWhileWithoutDataAndAgainAfterTheLinkWasLost)
{
    goOnline();
    simulator->runtime().blockData["Wetter1_c"] = weatherRecord("21.46", "5");
    simulator->clearReceived();

    Widget_Block_Weather* widget = weather("Wetter1");
    showAgain(widget);
    ASSERT_TRUE(linktest::waitFor([&] { return widget->settings.hasData != 0; }));
    EXPECT_EQ(receivedText(Network_Command::Widget_Data_Request), "Wetter1_c");
    EXPECT_EQ(widget->windText(), QStringLiteral("18 km/h"));
    EXPECT_EQ(widget->temperatureText(), QStringLiteral("21.5\n°C"));
    const int asked = requests();
    EXPECT_GE(asked, 1);

    // Data held: neither showing nor 35 asks.
    showAgain(widget);
    deliver(Network_Command::Sync_Done);
    linktest::spin(50);
    EXPECT_EQ(requests(), asked);

    // The link was lost: the values stay on screen, the next 35 asks again.
    deliver(Network_Command::Link_Lost);
    EXPECT_EQ(widget->settings.hasData, 0);
    EXPECT_EQ(widget->windText(), QStringLiteral("18 km/h"));
    simulator->runtime().blockData["Wetter1_c"] = weatherRecord("-3", "0");
    deliver(Network_Command::Sync_Done);
    ASSERT_TRUE(linktest::waitFor([&] { return widget->settings.hasData != 0; }));
    EXPECT_EQ(requests(), asked + 1);
    EXPECT_EQ(widget->temperatureText(), QStringLiteral("-3.0\n°C"));
}

TEST_F(WeatherWidgetTest, WithoutBlockOrOfflineNothingIsAsked)
{
    Widget_Block_Weather* offline = weather("Wetter1");
    showAgain(offline);
    goOnline();
    ASSERT_TRUE(linktest::waitFor([&] { return requests() >= 1; })) << "the 35 of the login asks";
    simulator->clearReceived();

    Widget_Block_Weather* unlinked = weather("");
    showAgain(unlinked);
    deliver(Network_Command::Sync_Done);
    ASSERT_TRUE(linktest::waitFor([&] { return requests() == 1; })) << "only the linked one asks on 35";
    EXPECT_EQ(receivedText(Network_Command::Widget_Data_Request), "Wetter1_c");

    // A click in the operating mode only repaints.
    operate(true);
    linktest::spin(100);
    simulator->clearReceived();
    tap(offline, QPoint(20, 20));
    linktest::spin(50);
    EXPECT_EQ(requests(), 0);
    EXPECT_EQ(offline->ownDialog(), nullptr);
}

TEST_F(WeatherWidgetTest, ChosenBlockIsAskedAtOnceWhenConnected)
{
    FB_Base* block = programBlock(FB_Type_Id::OpenWeatherMap, {});
    ASSERT_NE(block, nullptr);
    const std::string id = block->control().id;
    const QString entry = QStringLiteral("1: ") + FB_Base::blockCaption(FB_Type_Id::OpenWeatherMap);

    Widget_Block_Weather* widget = weather("");
    chooseInBlockMenu(widget, entry);
    EXPECT_EQ(widget->record.parameters.at(Widget_Block_Weather::Param_Block_Id).value, id);
    EXPECT_EQ(widget->settings.id, id + "_c") << "offline: the key changes, nothing is sent";

    goOnline();
    ASSERT_TRUE(linktest::waitFor([&] { return requests() >= 1; })) << "the 35 of the login asks";
    simulator->clearReceived();
    widget->record.parameters[4].value = "alt";
    widget->applyParams();
    chooseInBlockMenu(widget, entry);
    ASSERT_TRUE(linktest::waitFor([&] { return requests() == 1; }));
    EXPECT_EQ(receivedText(Network_Command::Widget_Data_Request), id + "_c");

    // The simulator answers for a weather block of its own project.
    DB_FB_Page controllerPage;
    DB_FB_Control controllerBlock;
    controllerBlock.typeId = FB_Type_Id::OpenWeatherMap;
    controllerBlock.id = id;
    controllerPage.addControl(controllerBlock);
    simulator->runtime().project().fbPages().addPage(controllerPage);
    chooseInBlockMenu(widget, entry);
    ASSERT_TRUE(linktest::waitFor([&] { return widget->settings.hasData != 0; }));
    EXPECT_EQ(widget->windText(), QStringLiteral("18 km/h"));
    EXPECT_EQ(widget->temperatureText(), QStringLiteral("21.5\n°C"));
}
