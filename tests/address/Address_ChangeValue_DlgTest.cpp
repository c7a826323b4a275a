// The value dialog: its form, the page and range each data type gets, and
// the write and read telegrams it sends to the controller simulator on
// loopback, checked byte by byte where the simulator received them.

#include "Address_ChangeValue_Dlg.h"

#include "Address_Main_Window.h"
#include "Address_Main_Window_Tree.h"
#include "Controller_Simulator.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "DialogScript.h"
#include "Item_SubGroup.h"
#include "LinkTestSupport.h"
#include "Main_Window_Studio.h"
#include "Network_Command.h"
#include "StudioWindowHarness.h"
#include "TodayDate.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimeEdit>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Command = Network_Command;

// Looks a child up by class and object name together, so a child of that name but of another class
// counts as missing. The failure is recorded without ending the test, and null goes back to the
// caller.
template <class Widget>
Widget* field(QWidget* dialog, const char* name)
{
    auto* widget = dialog->findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// The first `count` value bytes as integers, so that expected bytes can be written as plain
// numbers and a mismatch prints readably.
std::vector<int> bytes(const DB_Address_Network_Telegram& t, int count)
{
    return std::vector<int>(t.valueData(), t.valueData() + count);
}

} // namespace

class AddressValueDialogTest : public StudioWindowHarness
{
protected:
    // The order matters: the studio must exist before its project and variable window are used,
    // and the tree is filled last because its rows come from the variables added here.
    void SetUp() override
    {
        StudioWindowHarness::SetUp();
        createStudio(Ticks::ByTest).show();
        startSimulator();
        matchControllerProject();
        // The studio's own address; the telegram checks expect it as the sender.
        project().knx().physicalAddress = DB_Address(1, 1, 9);
        DB_Address_Database& v = project().addressDatabase();
        v.addMainGroup(DB_Address_Main_Group(1, "Haus"));
        v.addMiddleGroup(DB_Address_Middle_Group(1, 2, "Werte"));
        // The last number of each address is what the tests pass to open(). Seven variables are
        // added in all, and the test of changed variables counts exactly that many on the wire, so
        // a variable added here changes that number too.
        v.addSubGroup(DB_Address_Sub_Group(1, 2, 1, "Schalter", DataType_Switch, 1));
        v.addSubGroup(DB_Address_Sub_Group(1, 2, 3, "Sollwert", DataType_Float32, 1));
        v.addSubGroup(DB_Address_Sub_Group(1, 2, 4, "Text", DataType_Text, 1));
        v.addSubGroup(DB_Address_Sub_Group(1, 2, 5, "Datum", DataType_Date, 1));
        v.addSubGroup(DB_Address_Sub_Group(1, 2, 6, "Zeit", DataType_Time, 1));
        // A constant carries its number as text in the comment, here "3".
        v.addSubGroup(DB_Address_Sub_Group(1, 2, 7, "3", DataType_Constant, 1));
        v.addSubGroup(DB_Address_Sub_Group(1, 2, 8, "Zugang", DataType_Access, 1));
        variables()->fillTree(false);
    }
    void TearDown() override
    {
        // An invalid date brings back the system's. The date is set through a static call, so a
        // weekday fixed by one test would otherwise still hold in the next.
        TodayDate::set(QDate());
        StudioWindowHarness::TearDown();
    }

    Address_Main_Window* variables() const { return studio->variableWindow(); }
    Address_ChangeValue_Dlg* dialog() const { return variables()->valueDialog(); }

    // Logs in over the direct entry, lets the synchronisation's last frames arrive for 100 ms and
    // then forgets them, so that received() holds just what the test itself causes.
    void connectLink()
    {
        useConnection(directEntry());
        logInAndSynchronise();
        linktest::spin(100);
        simulator->clearReceived();
    }

    // Opens the dialog on the variable as the context menu does.
    void open(int sub)
    {
        // Cleared first, so that the variable asked for is the one selected row when the dialog
        // opens. The ASSERT at the end leaves this helper, not the calling test.
        variables()->tree()->clearSelection();
        variables()->selectAddress(1, 2, sub);
        variables()->onValueChange();
        ASSERT_TRUE(dialog()->isVisible());
    }

    // The value telegrams the simulator received, with the data length of each.
    struct Received {
        DB_Address_Network_Telegram telegram;
        // The payload size as it arrived, taken before the copy is cut to the telegram's size.
        int length = 0;
    };
    // Rebuilt from the simulator's frames at each call, so the list holds every telegram since the
    // last clearReceived(), in order of arrival. Frames of other commands are left out.
    std::vector<Received> telegrams() const
    {
        std::vector<Received> list;
        for (const Simulator_Frame& frame : simulator->received()) {
            if (frame.command() != Command::Telegram)
                continue;
            Received r;
            r.length = frame.payload.size();
            // The smaller of both sizes is copied: an oversized payload can't write past the
            // telegram, and a short one isn't read beyond its end.
            std::memcpy(r.telegram.data(), frame.payload.constData(),
                        static_cast<std::size_t>(std::min(r.length, DB_Address_Network_Telegram::Size)));
            list.push_back(r);
        }
        return list;
    }
    // Waits until at least `count` telegrams are in, then 50 ms more, so that a surplus telegram
    // is in the list as well and fails the caller's check for the exact number. After a timeout
    // the list is returned as it is.
    std::vector<Received> waitForTelegrams(std::size_t count)
    {
        EXPECT_TRUE(linktest::waitFor([&] { return telegrams().size() >= count; }));
        linktest::spin(50);
        return telegrams();
    }
    void click(const char* button) { field<QPushButton>(dialog(), button)->click(); }
};

TEST_F(AddressValueDialogTest, FormAsBuilt)
{
    Address_ChangeValue_Dlg* d = dialog();
    // The dialog is there before anything has opened it.
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->parentWidget(), variables());
    EXPECT_EQ(d->windowTitle(), "Wert senden");
    EXPECT_EQ(d->size(), QSize(577, 304));
    EXPECT_FALSE(d->isModal());
    EXPECT_FALSE(d->windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(field<QLabel>(d, "label_address")->text(), "Adresse");
    auto* stack = field<QStackedWidget>(d, "stackedWidget");
    EXPECT_EQ(stack->currentIndex(), 0);
    // The order is part of the check: the data type test below names the pages by these indexes, 0
    // for the bit page up to 5 for the time page.
    const char* const pages[] = {"Page_Value_Bit",    "Page_VaLue_Decimal", "Page_Value_Float",
                                 "Page_Value_String", "Page_Value_Date",    "Page_Value_Time"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(stack->widget(i)->objectName(), pages[i]);
    EXPECT_EQ(field<QPushButton>(d, "readValue")->text(), "Leseabfrage");
    EXPECT_EQ(field<QPushButton>(d, "sendValue")->text(), "Senden");
    EXPECT_EQ(field<QPushButton>(d, "setBitOnOff")->text(), "1/0");
    EXPECT_EQ(field<QLineEdit>(d, "lineEdit_SetValue_String")->maxLength(), 255);
    EXPECT_EQ(field<QDateEdit>(d, "dateEdit")->date(), QDate::currentDate());
    EXPECT_EQ(field<QLabel>(d, "label_6")->text(), "Fließkomma");
    // Made once: opening again shows the same dialog.
    open(3);
    // Hidden in between, so that the second open() really has to show it again.
    d->hide();
    open(1);
    EXPECT_EQ(dialog(), d);
    // Counts the window's dialogs too: an additional one would not be noticed by comparing the
    // pointer alone.
    EXPECT_EQ(variables()->findChildren<Address_ChangeValue_Dlg*>().size(), 1);
}

TEST_F(AddressValueDialogTest, PageAndRangeByDataType)
{
    struct Case {
        const char* name;
        int dataType;
        bool signedFlag;
        int page;
        double minimum, maximum; //!< of the integer box; page 1 only
    };
    // The range columns count for page 1 alone; the other rows carry zeros there. The signed
    // ranges are symmetric, so a signed 16-bit counter ends at -32767 and not at -32768. The
    // 32-bit counter gets its signed range even with the flag off, and an access code reaches
    // 4294967295, which is 2^32 - 1.
    const Case cases[] = {
        {"constant", DataType_Constant, false, 2, 0, 0},
        {"switch", DataType_Switch, false, 0, 0, 0},
        {"dimming", DataType_Dimming, false, 1, 0, 65535},
        {"time", DataType_Time, false, 5, 0, 0},
        {"date", DataType_Date, false, 4, 0, 0},
        {"float16", DataType_Float16, false, 2, 0, 0},
        {"percent", DataType_Percent, false, 1, 0, 100},
        {"drive", DataType_Drive, false, 1, 0, 8},
        {"priority", DataType_Priority, false, 1, 0, 8},
        {"float32", DataType_Float32, false, 2, 0, 0},
        {"counter16_unsigned", DataType_Counter16, false, 1, 0, 65535},
        {"counter16_signed", DataType_Counter16, true, 1, -32767, 32767},
        {"counter32_ignores_the_flag", DataType_Counter32, false, 1, -2147483647.0, 2147483647.0},
        {"access", DataType_Access, false, 1, 0, 4294967295.0},
        {"char", DataType_Char, false, 1, 0, 255},
        {"counter8_unsigned", DataType_Counter8, false, 1, 0, 255},
        {"counter8_signed", DataType_Counter8, true, 1, -127, 127},
        {"text", DataType_Text, false, 3, 0, 0},
        {"int64", DataType_Int64, false, 2, 0, 0},
        {"float64", DataType_Float64, false, 2, 0, 0},
    };
    // Made without a parent and never shown: setting and loading a variable needs neither the
    // window nor a link.
    Address_ChangeValue_Dlg d;
    auto* stack = field<QStackedWidget>(&d, "stackedWidget");
    // A double box, since the largest access code doesn't fit the int of a QSpinBox.
    auto* integer = field<QDoubleSpinBox>(&d, "spinBox_SetValue_Integer");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DB_Address_Sub_Group variable(7, 6, 5, "Wert", c.dataType, 1);
        variable.setSignedFlag(c.signedFlag ? 1 : 0);
        // Setting and loading are two steps: the variable is handed over first, and loadVariable()
        // then brings page, range and address label in line with it.
        d.setVariable(variable);
        d.loadVariable();
        EXPECT_EQ(stack->currentIndex(), c.page);
        EXPECT_EQ(field<QLabel>(&d, "label_address")->text(), "Adresse: 7/6/5");
        if (c.page != 1)
            continue;
        // Comparing doubles exactly is sound here, because whole numbers of this size have an
        // exact double.
        EXPECT_EQ(integer->minimum(), c.minimum);
        EXPECT_EQ(integer->maximum(), c.maximum);
        // Nothing outside the range can be entered.
        integer->setValue(c.maximum + 1);
        // The box clamps instead of refusing: for a percentage, 101 becomes 100 and -1 becomes 0.
        EXPECT_EQ(integer->value(), c.maximum);
        integer->setValue(c.minimum - 1);
        EXPECT_EQ(integer->value(), c.minimum);
    }
    // An unknown code leaves page and range as they were.
    d.setVariable(DB_Address_Sub_Group(7, 6, 5, "Wert", DataType_Access, 1));
    // An access code is loaded first to reach a known state, page 1 with the largest range. Data
    // type 40 must then leave both alone.
    d.loadVariable();
    d.setVariable(DB_Address_Sub_Group(7, 6, 5, "Wert", 40, 1));
    d.loadVariable();
    EXPECT_EQ(stack->currentIndex(), 1);
    EXPECT_EQ(integer->maximum(), 4294967295.0);
}

TEST_F(AddressValueDialogTest, LoadingShowsTheValue)
{
    Address_ChangeValue_Dlg d;
    DB_Address_Sub_Group number(1, 2, 3, "Soll", DataType_Float32, 1);
    // One value, three fields: the text field shows six significant digits, -21.5679; the integer
    // box drops the fraction and gets -21, where rounding would give -22; the bit box stands at 0.
    number.setValue(-21.56789);
    d.setVariable(number);
    d.loadVariable();
    EXPECT_EQ(field<QLineEdit>(&d, "lineEdit_Floatingpoint")->text(), "-21.5679");
    EXPECT_EQ(field<QDoubleSpinBox>(&d, "spinBox_SetValue_Integer")->value(), -21);
    EXPECT_EQ(field<QSpinBox>(&d, "spinBox_SetValue_Bit")->value(), 0);

    struct Case {
        const char* name;
        QByteArray bytes;
        QString shown;
    };
    // Stored text is read as UTF-8 where it is valid. The lone byte E4 before a "t" is not, so it
    // is taken as Latin-1 and shown as "ä". Of 255 stored bytes the last gives way to the
    // terminating zero, which leaves 254 characters. The literal is split before the "e", which
    // would otherwise be read as one more hex digit.
    const Case cases[] = {
        {"utf8", QByteArray("Gr\xC3\xBC\xC3\x9F" "e"), QStringLiteral("Grüße")},
        {"latin1_from_a_send", QByteArray("\xE4" "tsch"), QStringLiteral("ätsch")},
        {"last_byte_zeroed", QByteArray(255, 'x'), QString(254, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DB_Address_Sub_Group text(1, 2, 4, "Text", DataType_Text, 1);
        // Written straight into the value bytes, so that the encoding under test is exactly the
        // one stored.
        std::memcpy(text.valueData(), c.bytes.constData(), static_cast<std::size_t>(c.bytes.size()));
        d.setVariable(text);
        d.loadVariable();
        auto* edit = field<QLineEdit>(&d, "lineEdit_SetValue_String");
        EXPECT_EQ(edit->text(), c.shown);
        // The whole text is selected after loading, so typing replaces it.
        EXPECT_EQ(edit->selectedText(), c.shown);
    }
}

TEST_F(AddressValueDialogTest, SendingWritesTheShownPageToTheController)
{
    connectLink();
    struct Case {
        const char* name;
        int sub;
        QDate today; //!< invalid: the system's
        std::function<void(QWidget*)> enter;
        const char* button;
        int dataType;
        // The expected leading value bytes; bytes after them are not compared.
        std::vector<int> value;
    };
    // Numbers go out with the high byte first: 21.5 is 1.34375 times 2^4, which as a 32-bit float
    // is 41 AC 00 00, and 1.0 is 3F 80 00 00. A date is day, month and two-digit year. The first
    // time byte holds the hour plus 32 times the weekday counted from Monday as 0: Wednesday 14 h
    // gives 2 * 32 + 14 = 78, Monday 14, Sunday midnight 6 * 32 = 192.
    const Case cases[] = {
        {"float_with_a_comma", 3, QDate(),
         [](QWidget* d) { field<QLineEdit>(d, "lineEdit_Floatingpoint")->setText("21,5"); }, "sendValue",
         DataType_Float32, {0x41, 0xAC, 0x00, 0x00}},
        {"float_that_is_no_number", 3, QDate(),
         [](QWidget* d) { field<QLineEdit>(d, "lineEdit_Floatingpoint")->setText("abc"); }, "sendValue",
         DataType_Float32, {0, 0, 0, 0}},
        {"date", 5, QDate(), [](QWidget* d) { field<QDateEdit>(d, "dateEdit")->setDate(QDate(2026, 12, 11)); },
         "sendValue", DataType_Date, {11, 12, 26}},
        {"time_on_a_wednesday", 6, QDate(2026, 12, 16),
         [](QWidget* d) { field<QTimeEdit>(d, "timeEdit")->setTime(QTime(14, 5, 9)); }, "sendValue", DataType_Time,
         {78, 5, 9}},
        {"time_on_a_monday", 6, QDate(2026, 12, 14),
         [](QWidget* d) { field<QTimeEdit>(d, "timeEdit")->setTime(QTime(14, 5, 9)); }, "sendValue", DataType_Time,
         {14, 5, 9}},
        {"time_on_a_sunday", 6, QDate(2026, 12, 13),
         [](QWidget* d) { field<QTimeEdit>(d, "timeEdit")->setTime(QTime(0, 0, 0)); }, "sendValue", DataType_Time,
         {192, 0, 0}},
        {"largest_access_code", 8, QDate(),
         [](QWidget* d) { field<QDoubleSpinBox>(d, "spinBox_SetValue_Integer")->setValue(4294967295.0); },
         "sendValue", DataType_Access, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"access_code_of_31_bits", 8, QDate(),
         [](QWidget* d) { field<QDoubleSpinBox>(d, "spinBox_SetValue_Integer")->setValue(2147483647.0); },
         "sendValue", DataType_Access, {0x7F, 0xFF, 0xFF, 0xFF}},
        {"float_one_button", 3, QDate(), [](QWidget*) {}, "Float1", DataType_Float32, {0x3F, 0x80, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for each case, also with an invalid date, so that the weekday of the case before
        // doesn't stay in force.
        TodayDate::set(c.today);
        simulator->clearReceived();
        // Opened before the value is entered, because opening loads the variable into the fields
        // and would overwrite the entry.
        open(c.sub);
        c.enter(dialog());
        click(c.button);
        const std::vector<Received> sent = waitForTelegrams(1);
        ASSERT_EQ(sent.size(), 1u);
        const DB_Address_Network_Telegram& t = sent.front().telegram;
        // The length follows the data type instead of being fixed: for a 32-bit float it is 44 + 4
        // + 1 = 49 bytes.
        EXPECT_EQ(sent.front().length, DB_Address_Network_Telegram::HeadSize + dataTypeValueSize(c.dataType) + 1);
        EXPECT_EQ(t.mode(), DB_Address_Network_Telegram::Mode_Write);
        EXPECT_EQ(t.origin(), 4);
        EXPECT_EQ(t.senderAddress(), DB_Address(1, 1, 9));
        EXPECT_EQ(t.groupAddress(), DB_Address(1, 2, c.sub));
        EXPECT_EQ(t.dataType(), c.dataType);
        EXPECT_EQ(t.valueSize(), dataTypeValueSize(c.dataType));
        EXPECT_EQ(bytes(t, static_cast<int>(c.value.size())), c.value);
        dialog()->hide();
    }
    // The float telegram is 45 + 4 bytes long.
    EXPECT_EQ(DB_Address_Network_Telegram::HeadSize + 1 + 4, 45 + 4);
}

TEST_F(AddressValueDialogTest, OnOffButtonSendsOneThenZero)
{
    connectLink();
    open(1);
    auto* onOff = field<QPushButton>(dialog(), "setBitOnOff");
    // One full click makes two telegrams, first the 1 and then the 0, and leaves the bit box at 0.
    // Their order is checked, since a receiver keeps the value that came last.
    QTest::mouseClick(onOff, Qt::LeftButton);
    const std::vector<Received> sent = waitForTelegrams(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(bytes(sent[0].telegram, 1), std::vector<int>{1});
    EXPECT_EQ(bytes(sent[1].telegram, 1), std::vector<int>{0});
    EXPECT_EQ(field<QSpinBox>(dialog(), "spinBox_SetValue_Bit")->value(), 0);
}

TEST_F(AddressValueDialogTest, ConstantAndLongTextAreSentAsTheControllerExpects)
{
    connectLink();
    // A constant: data type 0 without value bytes; the copy's comment takes the number.
    open(7);
    field<QLineEdit>(dialog(), "lineEdit_Floatingpoint")->setText("8.5");
    click("sendValue");
    std::vector<Received> sent = waitForTelegrams(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].telegram.dataType(), DataType_Constant);
    EXPECT_EQ(sent[0].telegram.valueSize(), 0);
    // Built with the same setValue() call, so the check doesn't depend on how 8.5 is written as
    // text.
    DB_Address_Sub_Group expected(1, 2, 7, "3", DataType_Constant, 1);
    expected.setValue(8.5);
    EXPECT_EQ(dialog()->variable().comment(), expected.comment());
    // Sending works on the dialog's copy: the copy's comment now holds the new number while the
    // project's variable still says "3".
    EXPECT_EQ(project().addressDatabase().findSubGroup(1, 2, 7)->comment(), "3");

    // 255 characters: the first 240 bytes go, the rest are zero.
    simulator->clearReceived();
    open(4);
    field<QLineEdit>(dialog(), "lineEdit_SetValue_String")->setText(QString(255, 'x'));
    click("sendValue");
    sent = waitForTelegrams(1);
    ASSERT_EQ(sent.size(), 1u);
    // The input field takes all 255 characters; the cut happens on sending: 240 bytes of text and
    // 15 zeros make up the 255 bytes.
    const std::vector<int> value = bytes(sent[0].telegram, 255);
    EXPECT_EQ(std::vector<int>(value.begin(), value.begin() + 240), std::vector<int>(240, 'x'));
    EXPECT_EQ(std::vector<int>(value.begin() + 240, value.end()), std::vector<int>(15, 0));

    // An empty text: all zero.
    simulator->clearReceived();
    // The dialog is still open on variable 4, so clearing the field is enough. The bytes of the
    // long text sent before must not show up in this telegram.
    field<QLineEdit>(dialog(), "lineEdit_SetValue_String")->clear();
    click("sendValue");
    sent = waitForTelegrams(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(bytes(sent[0].telegram, 255), std::vector<int>(255, 0));
}

TEST_F(AddressValueDialogTest, ReadRequestIsAnsweredIntoTheProjectAndTheTree)
{
    connectLink();
    // Only now, so that the synchronisation at the login did not bring it.
    DB_Address_Sub_Group answer(1, 2, 4, "Text", DataType_Text, 1);
    answer.setStringValue("42");
    // Added to the simulator's project alone: the studio's variable is still empty, so 42 can come
    // from nowhere but the answer.
    simulator->project().addressDatabase().addSubGroup(answer);

    open(4);
    click("readValue");
    // Waits for the effect in the project. By then the request must have reached the simulator,
    // which is why telegrams() is read next without a wait of its own.
    ASSERT_TRUE(linktest::waitFor([&] { return project().addressDatabase().findSubGroup(1, 2, 4)->value() == 42; }));
    const std::vector<Received> sent = telegrams();
    ASSERT_EQ(sent.size(), 1u);
    const DB_Address_Network_Telegram& t = sent[0].telegram;
    EXPECT_EQ(t.mode(), DB_Address_Network_Telegram::Mode_Read);
    EXPECT_EQ(t.origin(), 4);
    EXPECT_EQ(t.senderAddress(), DB_Address(1, 1, 9));
    EXPECT_EQ(t.groupAddress(), DB_Address(1, 2, 4));
    // The request asks by group address. It carries the switch type and one zero byte even though
    // the variable is a text.
    EXPECT_EQ(t.dataType(), DataType_Switch);
    EXPECT_EQ(t.valueSize(), 1);
    EXPECT_EQ(bytes(t, 1), std::vector<int>{0});
    EXPECT_EQ(variables()->findItem(1, 2, 4)->text(Address_Main_Window::Column_Value), "42");
}

TEST_F(AddressValueDialogTest, AnUmlautSentAndEchoedReloadsAsItself)
{
    connectLink();
    // The simulator needs the variable as well, to have something to store and echo.
    simulator->project().addressDatabase().addSubGroup(DB_Address_Sub_Group(1, 2, 4, "Text", DataType_Text, 1));
    open(4);
    field<QLineEdit>(dialog(), "lineEdit_SetValue_String")->setText(QStringLiteral("ä€"));
    click("sendValue");
    const std::vector<Received> sent = waitForTelegrams(1);
    ASSERT_EQ(sent.size(), 1u);
    // Text is sent as Latin-1: "ä" is the single byte E4, and the euro sign, which Latin-1 lacks,
    // becomes a question mark.
    EXPECT_EQ(bytes(sent[0].telegram, 3), (std::vector<int>{0xE4, '?', 0}));
    // The controller's echo reaches the project; the dialog opened anew shows it.
    ASSERT_TRUE(linktest::waitFor([&] { return project().addressDatabase().findSubGroup(1, 2, 4)->valueData()[0] == 0xE4; }));
    // Reopening loads the field from the project. Without it the field would still show what was
    // typed.
    dialog()->hide();
    open(4);
    // The question mark shows that the text comes from the echoed bytes, not from the earlier
    // entry; the "ä" has survived the way there and back.
    EXPECT_EQ(field<QLineEdit>(dialog(), "lineEdit_SetValue_String")->text(), QStringLiteral("ä?"));
}

TEST_F(AddressValueDialogTest, ChangedVariablesGoToTheControllerFirst)
{
    connectLink();
    // Marked as changed after the login, so opening the dialog is what triggers the transfer.
    variables()->setModified(true);
    open(3);
    ASSERT_TRUE(linktest::waitFor([&] { return simulator->countReceived(Command::Variables_End) > 0; }));
    // Time for anything that might follow the end frame; the check of the last command would then
    // fail.
    linktest::spin(100);
    const std::vector<int> commands = receivedCommands();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.front(), Command::Variables_Begin);
    EXPECT_EQ(commands.back(), Command::Variables_End);
    // One frame for each variable added in SetUp.
    EXPECT_EQ(simulator->countReceived(Command::Variable), 7);
    // Opening transfers the variables but sends no value; that takes a button.
    EXPECT_EQ(simulator->countReceived(Command::Telegram), 0);
    // A completed transfer clears the mark.
    EXPECT_FALSE(variables()->isModified());
    EXPECT_EQ(field<QLabel>(dialog(), "label_address")->text(), "Adresse: 1/2/3");

    // Without a link nothing is sent, nothing is said, and the changes stay
    // marked for the next sending.
    dialog()->hide();
    networkClient()->disconnectFromRuntime();
    linktest::spin(100);
    simulator->clearReceived();
    variables()->setModified(true);
    // A script without steps: no dialog is expected while it lives.
    DialogScript nothingAsked;
    open(3);
    click("sendValue");
    // That nothing arrives can't be waited for, so a fixed time passes before the check.
    linktest::spin(200);
    EXPECT_TRUE(receivedCommands().empty());
    EXPECT_TRUE(variables()->isModified());
}
