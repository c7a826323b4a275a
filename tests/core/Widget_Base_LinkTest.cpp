// Live values of the widget base over the real link: the controller
// simulator on loopback sends value telegrams that reach a widget through the
// main window, and the widget's writes arrive at the simulator as telegrams.

#include "Widget_Base.h"

#include "DB_Address_Database.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "DB_Project_File.h"
#include "DB_Setup_KNX.h"
#include "DB_Widget_Page.h"
#include "LinkTestSupport.h"
#include "Main_Network_Client.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "StudioHarness.h"
#include "TestWidget.h"
#include "Widget_Page.h"

#include <QList>
#include <QPair>

#include <cstring>
#include <memory>

namespace {

// A main window with one visualization page that hands every value telegram
// to the page's widgets, as visualization pages do.
class TelegramWindow : public Main_Window_Base
{
public:
    TelegramWindow()
    {
        DB_Widget_Page record;
        record.id = "{page}";
        page = new Widget_Page(this, nullptr, record);
    }
    // Logs in as the studio does, so the controller sends its telegrams.
    void onNetworkConnect(bool connected, DB_Connections::ITEM entry) override
    {
        if (connected)
            networkClient()->sendString(Network_Command::Login_Studio, DB_Connections::itemToText(entry).c_str());
        loggedIn = false;
    }
    void onNetworkMessage(Network_Message* header, unsigned char*) override
    {
        if (header->command == Network_Command::Login_Accepted)
            loggedIn = true;
    }
    void onNetworkTelegram(DB_Address_Network_Telegram telegram) override
    {
        for (Widget_Base* widget : page->widgets())
            widget->onTelegram(telegram);
    }
    QList<Widget_Page*> pages() override { return {page}; }

    Widget_Page* page = nullptr; //!< a child of the window
};

class WidgetBaseLinkTest : public StudioHarness
{
protected:
    void SetUp() override
    {
        StudioHarness::SetUp();
        host = &createWindow<TelegramWindow>();
        openProject(QStringLiteral("live.zpro"));
        DB_Address_Sub_Group lamp(1, 2, 3, "Licht Küche", DataType_Counter16, 1);
        lamp.setConnectedAddresses({DB_Address(1, 2, 99)});
        project().addressDatabase().addSubGroup(lamp);
        project().knx().physicalAddress = DB_Address(1, 1, 20);
        widget = new TestWidget(host->page);
        widget->record.link(TestWidget::Link_Value)->address = DB_Address(1, 2, 3);
        widget->record.link(TestWidget::Link_Feedback)->address = DB_Address(1, 2, 3);
        startSimulator();
        useConnection(directEntry());
        logIn();
    }

    // The controller sends a telegram of the group address with that value.
    void send(const DB_Address& group, int mode, int value)
    {
        DB_Address_Sub_Group source(group.main, group.middle, group.sub, "", DataType_Counter16, 1);
        source.setValue(value);
        DB_Address_Network_Telegram telegram;
        telegram.fromVariable(source, mode, 1, 1, 1, 1);
        simulator->broadcastTelegram(telegram, DB_Address_Network_Telegram::HeadSize + 2 + 1);
    }
    QList<QPair<int, double>> both(double value) const
    {
        return {{TestWidget::Link_Value, value}, {TestWidget::Link_Feedback, value}};
    }

    TelegramWindow* host = nullptr;
    TestWidget* widget = nullptr; //!< owned by the page
};

TEST_F(WidgetBaseLinkTest, WriteTelegramReachesBothLinkedSlotsInOrder)
{
    send(DB_Address(1, 2, 3), DB_Address_Network_Telegram::Mode_Write, 42);
    ASSERT_TRUE(linktest::waitFor([&] { return !widget->linkValues.isEmpty(); }));
    EXPECT_EQ(widget->linkValues, both(42));
    EXPECT_DOUBLE_EQ(widget->linkValue(TestWidget::Link_Feedback), 42);
}

TEST_F(WidgetBaseLinkTest, ConnectedAddressUpdatesTheWidgetAndReadRequestsDoNot)
{
    // The read request comes first; only the write after it shows.
    send(DB_Address(1, 2, 3), DB_Address_Network_Telegram::Mode_Read, 5);
    send(DB_Address(1, 2, 99), DB_Address_Network_Telegram::Mode_Write, 17);
    ASSERT_TRUE(linktest::waitFor([&] { return !widget->linkValues.isEmpty(); }));
    EXPECT_EQ(widget->linkValues, both(17));
}

TEST_F(WidgetBaseLinkTest, WritesSendOneTelegramOnlyForALinkedSlot)
{
    widget->record.link(TestWidget::Link_Feedback)->address = DB_Address();
    const int before = simulator->countReceived(Network_Command::Telegram);
    EXPECT_FALSE(widget->writeLink(TestWidget::Link_Feedback, 9)) << "unlinked";
    EXPECT_TRUE(widget->writeLink(TestWidget::Link_Value, 300));
    EXPECT_TRUE(widget->linkValues.isEmpty());
    ASSERT_TRUE(linktest::waitFor([&] { return simulator->countReceived(Network_Command::Telegram) > before; }));
    linktest::spin(200);
    ASSERT_EQ(simulator->countReceived(Network_Command::Telegram), before + 1) << "the unlinked write sent nothing";

    const Simulator_Frame* frame = nullptr;
    for (const Simulator_Frame& received : simulator->received())
        if (received.command() == Network_Command::Telegram)
            frame = &received;
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->payload.size(), DB_Address_Network_Telegram::HeadSize + 2 + 1) << "45 + value size bytes";
    DB_Address_Network_Telegram sent;
    std::memcpy(sent.data(), frame->payload.constData(), static_cast<std::size_t>(frame->payload.size()));
    EXPECT_EQ(sent.mode(), DB_Address_Network_Telegram::Mode_Write);
    EXPECT_EQ(sent.origin(), DB_Address_Network_Telegram::StudioOrigin);
    EXPECT_EQ(sent.senderAddress(), DB_Address(1, 1, 20));
    EXPECT_EQ(sent.groupAddress(), DB_Address(1, 2, 3));
    EXPECT_EQ(sent.dataType(), DataType_Counter16);
    EXPECT_DOUBLE_EQ(project().addressDatabase().getSubGroup(1, 2, 3)->value(), 300);
    // The write itself shows nothing; the display follows the controller's
    // telegram of the address when it comes back.
    ASSERT_TRUE(linktest::waitFor([&] { return !widget->linkValues.isEmpty(); }));
    EXPECT_EQ(widget->linkValues, (QList<QPair<int, double>>{{TestWidget::Link_Value, 300}}));
}

} // namespace
