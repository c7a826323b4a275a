/*
 * Drives the base class of the program's windows directly, with timer events, network reports,
 * projects, images and settings, and checks what its hooks and pages receive. ProbeWindow keeps
 * what it is handed in vectors, while DispatchWindow and DispatchPage write into one shared call
 * list, so that the order between window and pages can be compared as a whole. Current window,
 * project, network client and settings are reached through global functions, so the fixtures
 * install the settings before a window is built and remove them after it is gone. Timer events are
 * made by hand and signals emitted directly, which keeps the tests independent of real time and of
 * a network.
 */
#include "Main_Window_Base.h"

#include "DB_Address_Database.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Data_Type.h"
#include "DB_Project_File.h"
#include "LinkPayload.h"
#include "Main_Network_Client.h"
#include "Main_Settings.h"
#include "Network_Message.h"
#include "Network_Command.h"
#include "StandInCalls.h"
#include "Studio_Page_Stand_In.h"
#include "StudioServicesFake.h"
#include "DB_Widget_Page.h"
#include "TestWidget.h"
#include "Widget_Page.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimerEvent>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A concrete window that records what the base hands it.
class ProbeWindow : public Main_Window_Base
{
public:
    // Hands the base a timer event made on the spot, so one call is one 100 ms step of the tick
    // scheme without waiting for it.
    void tick()
    {
        QTimerEvent event(0);
        timerEvent(&event);
    }

    void onTimer(int interval) override { intervals.push_back(interval); }
    // Looks up the value the project holds for the telegram's address at this moment, not the
    // value inside the telegram. The entry therefore tells whether the project was updated before
    // the hook ran. -1.0 means that the project has no such address.
    void onNetworkTelegram(DB_Address_Network_Telegram telegram) override
    {
        const DB_Address a = telegram.groupAddress();
        const DB_Address_Sub_Group* v = currentProject()->addressDatabase().findSubGroup(a.main, a.middle, a.sub);
        valueSeenByWindow.push_back(v ? v->value() : -1.0);
    }
    // Command and text are read out during the call, because header and payload belong to the
    // caller and may be gone afterwards. The stored pointer serves to compare identity and should
    // not be followed later.
    void onNetworkMessage(Network_Message* header, unsigned char* payload) override
    {
        messages.push_back(header);
        commands.push_back(header ? header->command : -1);
        payloadTexts.push_back(header ? linkPayloadText(*header, payload) : std::string());
        payloadKept.push_back(messagePayloadKeeper() != nullptr);
    }
    void onNetworkConnect(bool connected, DB_Connections::ITEM) override { connects.push_back(connected); }
    QList<Widget_Page*> pages() override { return pageList; }
    void onPageAreaResized(int width, int height) override { resized.push_back(QSize(width, height)); }
    // The base's own handling has to run as well, since it is the base that stores the value; the
    // override adds the record.
    void setOrientation(int value) override
    {
        Main_Window_Base::setOrientation(value);
        orientations.push_back(value);
    }

    std::vector<int> intervals;
    std::vector<double> valueSeenByWindow;
    std::vector<Network_Message*> messages;
    std::vector<int> commands;             //!< of each message, -1 without header
    std::vector<std::string> payloadTexts; //!< of each message, as it was handed over
    std::vector<bool> payloadKept;         //!< a keeper of the payload was there meanwhile
    std::vector<bool> connects;
    QList<Widget_Page*> pageList;
    std::vector<QSize> resized;
    std::vector<int> orientations;
};

// A page that records what reaches it (StandInCalls.h); a reaction given to
// it runs once, after the next call it recorded, and may delete pages.
class DispatchPage : public Studio_Page_Stand_In
{
public:
    explicit DispatchPage(const QString& name, bool built = true)
        : Studio_Page_Stand_In(nullptr, 1, name, name, name)
    {
        setBuilt(built);
    }
    using Studio_Page_Base::setBuilt;
    void onTimerTick(int period) override
    {
        Studio_Page_Stand_In::onTimerTick(period);
        react();
    }
    void onTelegram(DB_Address_Network_Telegram telegram) override
    {
        Studio_Page_Stand_In::onTelegram(telegram);
        react();
    }
    void onNetworkMessage(Network_Message* header, unsigned char* payload) override
    {
        Studio_Page_Stand_In::onNetworkMessage(header, payload);
        react();
    }

    std::function<void()> reaction;

private:
    // The page may no longer exist once the reaction has run. No member may be touched after that
    // call, and the hooks above call react() as their last step for the same reason.
    void react()
    {
        // Taken out first: the reaction may delete this page.
        const std::function<void()> once = std::move(reaction);
        // A std::function that was moved from is left in an unspecified state; clearing it makes
        // sure that a second call finds nothing to run.
        reaction = nullptr;
        if (once)
            once();
    }
};

// A window whose pages are the listed ones; its own hooks record as
// "Window::..." and then run `own` once. Its base timer is silent.
class DispatchWindow : public Main_Window_Base
{
public:
    using Main_Window_Base::passLinkLost;

    void onTimer(int interval) override
    {
        recordStandInCall(QStringLiteral("Window::onTimer(%1)").arg(interval));
        runOwn();
    }
    // Needs a header, since its command number becomes part of the recorded text, such as
    // Window::onNetworkMessage(35).
    void onNetworkMessage(Network_Message* header, unsigned char*) override
    {
        recordStandInCall(QStringLiteral("Window::onNetworkMessage(%1)").arg(header->command));
        runOwn();
    }
    void onNetworkTelegram(DB_Address_Network_Telegram) override
    {
        recordStandInCall(QStringLiteral("Window::onNetworkTelegram()"));
        runOwn();
    }
    // The base timer's event, as its child object hands it over.
    void tick()
    {
        // The qualified call goes past the empty override below. That override swallows the real
        // timer events, so ticks come from the tests alone and cannot slip extra calls into the
        // list.
        QTimerEvent event(0);
        Main_Window_Base::timerEvent(&event);
    }

    QList<DispatchPage*> listed; //!< the window's pages, in order
    std::function<void()> own;

protected:
    // Builds a new list from `listed` at each call. What a test changes in `listed` counts from
    // the next call on and does not alter a list already handed out.
    PageList messagePages() override { return PageList(listed.begin(), listed.end()); }
    void timerEvent(QTimerEvent*) override {}

private:
    // Same order as in DispatchPage::react(): `own` is emptied before it runs, so a hook reached
    // again from inside it finds nothing to repeat.
    void runOwn()
    {
        const std::function<void()> once = std::move(own);
        own = nullptr;
        if (once)
            once();
    }
};

class MainWindowBaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settings = std::make_unique<Main_Settings>();
        setMainSettings(settings.get());
    }
    // The order matters: the window goes while its settings still exist, then the global pointer
    // is cleared, then the object behind it is deleted, so the pointer does not dangle. The call
    // list and the recording switch are shared between tests and would otherwise carry over into
    // the next one.
    void TearDown() override
    {
        window.reset();
        setMainSettings(nullptr);
        settings.reset();
        standInCalls().clear();
        setStandInRecording(false);
    }
    // The new window is built before the assignment releases an old one. A test that needs several
    // windows in turn has to call window.reset() in between, or two would exist at once and share
    // the global state.
    ProbeWindow& makeWindow()
    {
        window = std::make_unique<ProbeWindow>();
        return *window;
    }

    std::unique_ptr<Main_Settings> settings;
    std::unique_ptr<ProbeWindow> window;
};

// Encodes an image in memory, so the tests need no image file beside them. The buffer writes into
// `bytes` itself, and the chosen size is what a test can recognise after decoding.
QByteArray pngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels; filling it gives the encoder defined data.
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

TEST_F(MainWindowBaseTest, ConstructionCreatesTheSharedObjects)
{
    ProbeWindow& w = makeWindow();
    EXPECT_EQ(currentMainWindow(), &w);
    ASSERT_NE(currentProject(), nullptr);
    ASSERT_NE(networkClient(), nullptr);
    // Being the window's child, the client is deleted together with it by Qt.
    EXPECT_EQ(networkClient()->parent(), &w);
    EXPECT_FALSE(w.modified);
    EXPECT_FALSE(w.loggedIn);
    EXPECT_FALSE(w.operatingMode);
    EXPECT_GT(w.screenWidth, 0);
    EXPECT_GT(w.screenHeight, 0);
    // The unit is 3.5 % of the longer screen side, cut to a whole number: a screen of 1920 x 1080
    // gives 1920 * 0.035 = 67.2, so 67. Taking the longer side keeps the unit the same when the
    // screen is turned.
    EXPECT_EQ(w.unit, int(qMax(w.screenWidth, w.screenHeight) * 0.035));
    EXPECT_EQ(w.unitCopy, w.unit);
    EXPECT_EQ(w.windowTitle(), Main_Window_Base::programTitle());
    EXPECT_FALSE(Main_Window_Base::programTitle().isEmpty());

    // With the window gone the global functions have to return null again, not the addresses of
    // deleted objects.
    window.reset();
    EXPECT_EQ(currentMainWindow(), nullptr);
    EXPECT_EQ(currentProject(), nullptr);
    EXPECT_EQ(networkClient(), nullptr);
}

TEST_F(MainWindowBaseTest, TickSchemeCallsEveryIntervalInOrder)
{
    ProbeWindow& w = makeWindow();
    // perTick[i] holds the intervals reported by tick i + 1, in the order of the calls.
    std::vector<std::vector<int>> perTick;
    for (int i = 0; i < 100; ++i) {
        w.intervals.clear();
        w.tick();
        perTick.push_back(w.intervals);
    }
    // Adds up how often an interval was reported within the first `ticks` ticks. Within 30 ticks,
    // 300 is due at 3, 6, 9 and so on up to 30, which makes 10.
    auto count = [&](int ticks, int value) {
        int n = 0;
        for (int i = 0; i < ticks; ++i)
            n += int(std::count(perTick[i].begin(), perTick[i].end(), value));
        return n;
    };
    EXPECT_EQ(count(30, 100), 30);
    EXPECT_EQ(count(30, 300), 10);
    EXPECT_EQ(count(30, 500), 6);
    EXPECT_EQ(count(30, 1000), 3);
    EXPECT_EQ(count(30, 5000), 0);
    EXPECT_EQ(count(30, 10000), 0);
    EXPECT_EQ(count(100, 5000), 2);
    EXPECT_EQ(count(100, 10000), 1);

    struct Row {
        const char* name;
        int tick; // counted from 1
        std::vector<int> calls;
    };
    // An interval is due when the elapsed time is a multiple of it, and shorter ones come first.
    // Tick 30 is 3000 ms, which 300, 500 and 1000 divide but 5000 does not. Tick 100 is 10000 ms,
    // which 300 does not divide, so 300 is missing there.
    const Row rows[] = {
        {"first_tick_only_100", 1, {100}},
        {"third_tick_adds_300", 3, {100, 300}},
        {"fifth_tick_adds_500", 5, {100, 500}},
        {"tenth_tick_500_then_1000", 10, {100, 500, 1000}},
        {"thirtieth_tick_in_order", 30, {100, 300, 500, 1000}},
        {"fiftieth_tick_adds_5000", 50, {100, 500, 1000, 5000}},
        {"hundredth_tick_all_but_300", 100, {100, 500, 1000, 5000, 10000}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(perTick[row.tick - 1], row.calls);
    }
}

// Three pages, the middle one not built.
class MainWindowBaseDispatchTest : public MainWindowBaseTest
{
protected:
    void SetUp() override
    {
        MainWindowBaseTest::SetUp();
        dispatchWindow = std::make_unique<DispatchWindow>();
        // The name is compared as std::string because two char pointers would be compared by
        // address, not by text.
        for (const char* name : {"A", "B", "C"})
            pages.emplace_back(std::make_unique<DispatchPage>(name, name != std::string("B")));
        for (const auto& page : pages)
            dispatchWindow->listed << page.get();
        // Recording starts after window and pages exist and the list is emptied, so nothing from
        // building them shows up in a test's expected calls.
        setStandInRecording(true);
        standInCalls().clear();
    }
    // The window holds plain pointers to the pages, so it goes before they do. The base fixture
    // comes last, as it takes the settings away.
    void TearDown() override
    {
        dispatchWindow.reset();
        pages.clear();
        MainWindowBaseTest::TearDown();
    }

    struct Kind {
        const char* name;
        std::function<void(DispatchWindow&)> hand;
        QString windowCall; //!< the window's own hook
        QString pageCall;   //!< what each page records after its name
        bool unbuiltHears;  //!< a page not built hears it too
    };
    // One row for each way into the dispatch. The two ticks skip pages that are not built, while
    // the three reports of the link reach them too. The numbers in the window's texts are the
    // interval or the command of the header handed over.
    static std::vector<Kind> kinds()
    {
        return {
            {"tick", [](DispatchWindow& w) { w.passTick(300); }, "Window::onTimer(300)", "onTimerTick(300)", false},
            {"base_timer", [](DispatchWindow& w) { w.tick(); }, "Window::onTimer(100)", "onTimerTick(100)", false},
            {"message",
             [](DispatchWindow& w) {
                 // No gate is set here, so the slot handles the message before it returns and a
                 // header on the stack lives long enough.
                 Network_Message header;
                 header.init(Network_Command::Sync_Done, 0);
                 w.onNetworkReadSlot(&header, nullptr);
             },
             "Window::onNetworkMessage(35)", "onNetworkMessage()", true},
            {"link_lost", [](DispatchWindow& w) { w.passLinkLost(); }, "Window::onNetworkMessage(1100)",
             "onNetworkMessage()", true},
            {"telegram", [](DispatchWindow& w) { w.onNetworkReadSlot(DB_Address_Network_Telegram()); },
             "Window::onNetworkTelegram()", "onTelegram()", true},
        };
    }

    std::unique_ptr<DispatchWindow> dispatchWindow;
    std::vector<std::unique_ptr<DispatchPage>> pages; //!< A, B (not built), C
};

TEST_F(MainWindowBaseDispatchTest, TheWindowFirstThenEveryPageOnceTicksOnlyTheBuiltOnes)
{
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        standInCalls().clear();
        kind.hand(*dispatchWindow);
        // The whole list is compared, so a wrong order, a doubled call and a missing page show up
        // alike. A tick gives window, A, C; a message gives window, A, B, C.
        QStringList expected{kind.windowCall, "A::" + kind.pageCall};
        if (kind.unbuiltHears)
            expected << "B::" + kind.pageCall;
        expected << "C::" + kind.pageCall;
        EXPECT_EQ(standInCalls(), expected);
    }
}

TEST_F(MainWindowBaseDispatchTest, APageThatGoesDuringTheDispatchIsSkipped)
{
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        // A's reaction deletes the page after it, the next one to hear.
        pages[1]->setBuilt(true);
        // The reaction runs inside A's handler while the base is still going through its pages. B
        // was made a built page first, because a tick would pass over an unbuilt B anyway and its
        // deletion would show nothing.
        pages[0]->reaction = [this] { pages[1].reset(); };
        standInCalls().clear();
        kind.hand(*dispatchWindow);
        EXPECT_EQ(standInCalls(), (QStringList{kind.windowCall, "A::" + kind.pageCall, "C::" + kind.pageCall}));
        // The next kind finds three pages again.
        pages[1] = std::make_unique<DispatchPage>("B");
        // Until this line the list still holds the address of the deleted page, so no further
        // dispatch may start before it.
        dispatchWindow->listed[1] = pages[1].get();
    }
}

TEST_F(MainWindowBaseDispatchTest, ATickGoesToThePagesBeforeTheWindowsHookAMessageToThoseAfterIt)
{
    // The window's own hook makes its pages anew: A goes, D comes (as the
    // operating client does when it loads its pages).
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        auto made = std::make_unique<DispatchPage>("D");
        // Kept as a plain pointer because `made` is empty by the time the new list is put
        // together.
        DispatchPage* fresh = made.get();
        // Capturing by reference is enough: the function runs within hand() below, while `made`
        // and `fresh` still exist. D takes A's slot in `pages` but goes to the end of `listed`,
        // giving the order B, C, D.
        dispatchWindow->own = [&] {
            pages[0].reset();
            pages[0] = std::move(made);
            dispatchWindow->listed = {pages[1].get(), pages[2].get(), fresh};
        };
        standInCalls().clear();
        // For a tick the pages are gathered before the window's hook, as A, B, C; A is then
        // deleted and B is not built, which leaves C. For a message they are gathered after the
        // hook, so B, C and D hear it.
        kind.hand(*dispatchWindow);
        // A tick ends with the window; the new page hears the next one.
        const QStringList expected = kind.unbuiltHears
            ? QStringList{kind.windowCall, "B::" + kind.pageCall, "C::" + kind.pageCall, "D::" + kind.pageCall}
            : QStringList{kind.windowCall, "C::" + kind.pageCall};
        EXPECT_EQ(standInCalls(), expected);
        // The order of the next kind's round: A, B, C as at the start.
        pages[0] = std::make_unique<DispatchPage>("A");
        // `listed` still names D, which the assignment above has just deleted, so it is filled
        // anew before the next round.
        dispatchWindow->listed = {pages[0].get(), pages[1].get(), pages[2].get()};
    }
}

TEST_F(MainWindowBaseTest, WorkingCopyPathAndBack)
{
    struct Row {
        const char* name;
        QString project;
        QString copy;
    };
    // The copy lies in the same folder, with .~lock. before the file name and .tmp after it. The
    // folder rows carry these pieces in a folder name as well: replacing them across the whole
    // path would turn /x/.~lock.y/ into /x/y/ on the way back.
    const Row rows[] = {
        {"plain", "/D/plant.zpro", "/D/.~lock.plant.zpro.tmp"},
        {"several_dots", "/D/plant.v2.zpro", "/D/.~lock.plant.v2.zpro.tmp"},
        {"folder_with_tmp_untouched", "/x/old.tmp/plant.zpro", "/x/old.tmp/.~lock.plant.zpro.tmp"},
        {"folder_with_lock_untouched", "/x/.~lock.y/plant.zpro", "/x/.~lock.y/.~lock.plant.zpro.tmp"},
        {"folder_with_both_untouched", "/.~lock.a.tmp/plant.zpro", "/.~lock.a.tmp/.~lock.plant.zpro.tmp"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Main_Window_Base::workingCopyPath(row.project), row.copy);
        EXPECT_EQ(Main_Window_Base::filePathOfCopy(row.copy), row.project);
    }
    // An empty path stays empty instead of becoming the lock name of a file without a name.
    EXPECT_EQ(Main_Window_Base::workingCopyPath(QString()), QString());
    // A relative path gets the absolute folder.
    EXPECT_EQ(Main_Window_Base::workingCopyPath("D/plant.zpro"), QDir::currentPath() + "/D/.~lock.plant.zpro.tmp");
}

TEST_F(MainWindowBaseTest, TitleShowsTheOpenProjectAndItsModifiedState)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ProbeWindow& w = makeWindow();
    const QString title = Main_Window_Base::programTitle();

    w.updateWindowTitle();
    EXPECT_EQ(w.windowTitle(), title);

    // The project is opened through its working copy, so the title has to win the plain name back:
    // .~lock.plant.zpro.tmp is shown as plant.
    const QString copy = Main_Window_Base::workingCopyPath(dir.path() + "/plant.zpro");
    ASSERT_TRUE(currentProject()->open(copy.toUtf8().constData()));
    w.updateWindowTitle();
    EXPECT_EQ(w.windowTitle(), title + " [plant]");

    int changes = 0;
    // Counts real changes of the title. Two calls of setModified(true) must give one, as the
    // second finds the state already set.
    QObject::connect(&w, &QWidget::windowTitleChanged, [&changes] { ++changes; });
    w.setModified(true);
    w.setModified(true);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(w.isModified());
    EXPECT_EQ(w.windowTitle(), title + " [plant]*");
    w.setModified(false);
    EXPECT_EQ(w.windowTitle(), title + " [plant]");
    // The temporary folder is removed when this test ends, before TearDown deletes the window, so
    // the project is closed while its file still exists.
    currentProject()->close();
}

TEST_F(MainWindowBaseTest, TelegramReachesTheProjectBeforeTheWindow)
{
    ProbeWindow& w = makeWindow();
    DB_Address_Sub_Group* variable = currentProject()->addressDatabase().findOrCreateSubGroup(1, 2, 3);
    ASSERT_NE(variable, nullptr);
    variable->setDataType(DataType_Counter8);
    // Starting from 0 means that a later 42 can have come from the telegram alone.
    variable->setValue(0);

    // This group is not part of the project; it carries the same address and data type and serves
    // to fill the telegram.
    DB_Address_Sub_Group sent(1, 2, 3);
    sent.setDataType(DataType_Counter8);
    sent.setValue(42);
    DB_Address_Network_Telegram telegram;
    telegram.fromVariable(sent, DB_Address_Network_Telegram::Mode_Write, 1, 1, 1, 1);

    // The link client's own signal, as its read loop emits it; direct
    // connections run the handlers before emit returns.
    emit networkClient()->onProcessNetworkRead(telegram);
    ASSERT_EQ(w.valueSeenByWindow.size(), 1u);
    // 42 instead of 0 proves the order: the project had taken the value before the window's hook
    // looked it up.
    EXPECT_EQ(w.valueSeenByWindow.front(), 42.0);

    Network_Message header;
    emit networkClient()->onProcessNetworkRead(&header, nullptr);
    ASSERT_EQ(w.messages.size(), 1u);
    // The same address shows that without a gate the message is passed straight through.
    EXPECT_EQ(w.messages.front(), &header);

    emit networkClient()->onProcessNetworkConnect(true, DB_Connections::ITEM());
    EXPECT_EQ(w.connects, std::vector<bool>{true});
}

// While the gate says the link's reports wait, the base keeps each whole
// (a message with its payload, a telegram, a connection change) and hands
// it on only when the keeper runs it, as it was and in its order.
TEST_F(MainWindowBaseTest, ReportsThatMustWaitAreKeptWholeAndHandledInTheirOrder)
{
    ProbeWindow& w = makeWindow();
    DB_Address_Sub_Group* variable = currentProject()->addressDatabase().findOrCreateSubGroup(1, 2, 3);
    variable->setDataType(DataType_Counter8);
    variable->setValue(0);
    bool holding = true;
    std::vector<std::function<void()>> kept;
    // The gate is a pair of functions: the first tells whether reports have to wait, the second
    // takes over the handling of one report to be run later. Here it goes into a list, so the test
    // decides when each one runs.
    w.setLinkGate({[&] { return holding; }, [&](std::function<void()> handling) { kept.push_back(handling); }});

    // 13 characters and the closing zero make 14, so the payload includes its own end of text.
    QByteArray bytes("Speicher voll", 14);
    Network_Message header;
    header.init(Network_Command::Command_Failed, bytes.size());
    emit networkClient()->onProcessNetworkRead(&header, reinterpret_cast<unsigned char*>(bytes.data()));
    bytes.fill('x'); // the link's buffer is used anew
    DB_Address_Sub_Group sent(1, 2, 3);
    sent.setDataType(DataType_Counter8);
    sent.setValue(42);
    DB_Address_Network_Telegram telegram;
    telegram.fromVariable(sent, DB_Address_Network_Telegram::Mode_Write, 1, 1, 1, 1);
    emit networkClient()->onProcessNetworkRead(telegram);
    emit networkClient()->onProcessNetworkConnect(false, DB_Connections::ITEM());

    EXPECT_TRUE(w.messages.empty());
    EXPECT_TRUE(w.valueSeenByWindow.empty());
    EXPECT_TRUE(w.connects.empty());
    EXPECT_EQ(variable->value(), 0.0) << "not even the value reaches the project meanwhile";
    // One entry for each report, in the order of the signals: message, telegram, connection
    // change.
    ASSERT_EQ(kept.size(), 3u);

    holding = false;
    // Runs the first report alone. The checks after it show that the telegram is still waiting
    // although the gate is open again.
    kept[0]();
    ASSERT_EQ(w.commands, std::vector<int>{Network_Command::Command_Failed});
    EXPECT_EQ(w.payloadTexts.front(), "Speicher voll") << "the payload as it came";
    EXPECT_TRUE(w.payloadKept.front()) << "a receiver can keep the payload beyond the call";
    EXPECT_EQ(w.messagePayloadKeeper(), nullptr) << "only while the message is handled";
    EXPECT_TRUE(w.valueSeenByWindow.empty());
    kept[1]();
    EXPECT_EQ(w.valueSeenByWindow, std::vector<double>{42.0});
    kept[2]();
    EXPECT_EQ(w.connects, std::vector<bool>{false});

    // The gate's functions refer to locals of this test, while the window lives on until TearDown,
    // so the gate has to go before the test ends.
    w.setLinkGate({});
    emit networkClient()->onProcessNetworkConnect(true, DB_Connections::ITEM());
    EXPECT_EQ(w.connects, (std::vector<bool>{false, true})) << "without a gate at once";
}

TEST_F(MainWindowBaseTest, BusyCursorNestsAndResets)
{
    ProbeWindow& w = makeWindow();
    pushBusyCursor();
    pushBusyCursor();
    popBusyCursor();
    // Two pushes and one pop leave a count of 1, so the wait cursor has to stay.
    EXPECT_EQ(w.cursor().shape(), Qt::WaitCursor);
    popBusyCursor();
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);

    pushBusyCursor();
    pushBusyCursor();
    // With true the pop drops the whole count, here from 2 to 0, instead of taking off one.
    popBusyCursor(true);
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);

    // The count never goes below 0: a stray pop does not swallow the next push.
    popBusyCursor();
    // If the stray pop had left the count at -1, this push would bring it to 0 and the arrow would
    // stay.
    pushBusyCursor();
    EXPECT_EQ(w.cursor().shape(), Qt::WaitCursor);
    popBusyCursor();
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(MainWindowBaseTest, ProjectImagesAreRetriedUntilTheyLoad)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ProbeWindow& w = makeWindow();
    ASSERT_TRUE(currentProject()->open((dir.path() + "/.~lock.bilder.zpro.tmp").toUtf8().constData()));

    // The failed request must not be remembered: the same name has to load further down, once the
    // file is in the project.
    EXPECT_EQ(w.projectPixmap("logo.png"), nullptr);
    EXPECT_EQ(w.projectPixmap(QString()), nullptr);

    const QByteArray png = pngBytes(8, 6);
    ASSERT_TRUE(currentProject()->putFile("logo.png", reinterpret_cast<const unsigned char*>(png.constData()),
                                          png.size()));
    const QByteArray junk("not an image");
    ASSERT_TRUE(currentProject()->putFile("kaputt.png", reinterpret_cast<const unsigned char*>(junk.constData()),
                                          junk.size()));

    QPixmap* logo = w.projectPixmap("logo.png");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->size(), QSize(8, 6));
    // The same pointer comes back, so the second request was served from the cache and not decoded
    // again.
    EXPECT_EQ(w.projectPixmap("logo.png"), logo);
    EXPECT_EQ(w.projectPixmap("kaputt.png"), nullptr);

    int size = -1;
    EXPECT_FALSE(w.loadProjectPixmap("logo.png", &size).isNull());
    EXPECT_EQ(size, png.size());
    // The size is that of the stored file even when it cannot be decoded. This keeps a broken
    // image (12 bytes here) apart from a missing one, which gives 0.
    EXPECT_TRUE(w.loadProjectPixmap("kaputt.png", &size).isNull());
    EXPECT_EQ(size, junk.size());
    EXPECT_TRUE(w.loadProjectPixmap("fehlt.png", &size).isNull());
    EXPECT_EQ(size, 0);

    // Clearing drops the cached images, so `logo` is not used after this and the image is asked
    // for afresh.
    w.clearProjectPixmaps();
    QPixmap* again = w.projectPixmap("logo.png");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->size(), QSize(8, 6));
    currentProject()->close();
}

TEST_F(MainWindowBaseTest, ResourceImagesAreCachedEvenWhenMissing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ProbeWindow& w = makeWindow();
    const QString path = dir.path() + "/later.png";

    // Unlike projectPixmap(), a missing file gives a pointer to an empty pixmap here, not a null
    // pointer.
    QPixmap* missing = w.cachedPixmap(path);
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->isNull());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pngBytes(4, 4));
    file.close();
    // Kept from the first request: the window never looks again.
    EXPECT_EQ(w.cachedPixmap(path), missing);
    EXPECT_TRUE(w.cachedPixmap(path)->isNull());
}

TEST_F(MainWindowBaseTest, RefreshPagesAppliesPagesThenWidgetsThenResizes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ProbeWindow& w = makeWindow();
    ASSERT_TRUE(currentProject()->open((dir.path() + "/.~lock.bilder.zpro.tmp").toUtf8().constData()));
    StudioServicesFake studio; // studio pages keep their zoom
    DB_Widget_Page record;
    record.id = "A";
    record.backgroundImage = "a.png";
    Widget_Page first(nullptr, nullptr, record);
    record.id = "B";
    record.backgroundImage = "b.png";
    record.zoom = 2.0f;
    Widget_Page second(nullptr, nullptr, record);
    ASSERT_EQ(first.backgroundPixmap(), nullptr) << "the project holds no such image yet";
    // Each widget notes, when it applies its parameters, whether its page
    // already took its image.
    struct ImageProbe : TestWidget {
        using TestWidget::TestWidget;
        void applyParams() override
        {
            TestWidget::applyParams();
            // `log` is null until the helper below sets it, so calls made while the widget is
            // being constructed are left out.
            if (log)
                *log << QString::fromStdString(record.id) + (page->backgroundPixmap() ? ":image" : ":none");
        }
        QStringList* log = nullptr;
    };
    QStringList names;
    const auto widget = [&names](Widget_Page* page, const char* name) {
        DB_Widget stored;
        stored.id = name;
        auto* made = new ImageProbe(page, stored);
        made->log = &names;
        return made;
    };
    TestWidget* a1 = widget(&first, "a1");
    widget(&first, "a2");
    TestWidget* b1 = widget(&second, "b1");
    // Drops whatever was noted while the widgets were added, so that the list shows the refresh
    // alone.
    names.clear();
    // The images enter the project after the pages were built, so the pages can get them from the
    // refresh only.
    for (const char* name : {"a.png", "b.png"}) {
        const QByteArray png = pngBytes(8, 6);
        ASSERT_TRUE(
            currentProject()->putFile(name, reinterpret_cast<const unsigned char*>(png.constData()), png.size()));
    }
    w.pageList = {&first, &second};
    w.resize(640, 480);

    // The base window refreshes the pages itself: each page, then its
    // widgets, then the page area is fitted once.
    w.clearProjectPixmaps();
    ASSERT_NE(first.backgroundPixmap(), nullptr);
    EXPECT_EQ(first.backgroundPixmap()->size(), QSize(8, 6));
    ASSERT_NE(second.backgroundPixmap(), nullptr);
    // Each widget found its page's image already in place, and the first page was finished with
    // its widgets before the second began.
    EXPECT_EQ(names, (QStringList{"a1:image", "a2:image", "b1:image"}));
    EXPECT_EQ(a1->font.pixelSize(), 15);
    // Doubling 15 would give 30, but the widget's height limits the text to 21.
    EXPECT_EQ(b1->font.pixelSize(), 21) << "the second page's zoom is 2, the stored height 30 caps it";
    EXPECT_EQ(a1->lastResize, a1->size());
    // Two pages were refreshed, yet the page area is fitted a single time, with the window's own
    // size.
    ASSERT_EQ(w.resized.size(), 1u);
    EXPECT_EQ(w.resized.front(), w.size());
    // The pages are locals of this test and go before the window does, so the window must not keep
    // their addresses.
    w.pageList.clear();
}

TEST_F(MainWindowBaseTest, OrientationIsFolded)
{
    struct Row {
        const char* name;
        Qt::ScreenOrientation reported;
        int stored;
    };
    // Both portrait directions become 1 and both landscape directions 2. The last row follows a
    // landscape one on the same window, so it also shows that 0 replaces a stored 2.
    const Row rows[] = {
        {"portrait", Qt::PortraitOrientation, 1},
        {"inverted_portrait", Qt::InvertedPortraitOrientation, 1},
        {"landscape", Qt::LandscapeOrientation, 2},
        {"inverted_landscape", Qt::InvertedLandscapeOrientation, 2},
        {"primary_kept", Qt::PrimaryOrientation, 0},
    };
    ProbeWindow& w = makeWindow();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        w.orientations.clear();
        w.onSlotOrientationChanged(row.reported);
        EXPECT_EQ(w.orientation, row.stored);
        EXPECT_EQ(w.orientations, std::vector<int>{row.stored});
    }
}

TEST_F(MainWindowBaseTest, TranslationFollowsTheLanguageSetting)
{
    struct Row {
        const char* name;
        QString language;
        const char* context;
        const char* source;
        QString shown;
    };
    // The source texts are German and serve as keys, so a language without a translation shows
    // them unchanged. One entry is replaced even under "de".
    const Row rows[] = {
        {"english_main_window_text", "en", "Main_Window_Studio_UI", "Öffnen", "Open"},
        {"german_keeps_main_window_text", "de", "Main_Window_Studio_UI", "Öffnen", "Öffnen"},
        {"german_single_entry", "de", "Widget_Dev_Select_Images_Dlg", "Speichern Verzeichnis...",
         "Save directory..."},
        {"unknown_language_keeps_german", "xx", "Main_Window_Studio_UI", "Öffnen", "Öffnen"},
        {"empty_language_keeps_german", "", "Main_Window_Studio_UI", "Beenden", "Beenden"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set before the window is built, because the translation is chosen while it is
        // constructed.
        settings->language = row.language;
        makeWindow();
        EXPECT_EQ(QCoreApplication::translate(row.context, row.source), row.shown);
        window.reset();
        // The window takes its translation with it.
        EXPECT_EQ(QCoreApplication::translate(row.context, row.source), QString::fromUtf8(row.source));
    }
}

// Qt's own texts (the buttons of every message box, the file dialogs) follow
// the chosen language beside the program's texts, and go with the window.
TEST_F(MainWindowBaseTest, QtsOwnTextsFollowTheChosenLanguage)
{
    const QString qtFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    // The expected German texts come from Qt's own translation file, which is installed
    // separately, so without it the test is skipped and does not fail.
    if (!QFileInfo::exists(qtFolder + "/qtbase_de.qm"))
        GTEST_SKIP() << "Qt's German translation is not installed (qttranslations5-l10n)";

    const struct {
        const char* language;
        const char* yes;
        const char* cancel;
    } rows[] = {{"de", "&Ja", "Abbrechen"}, {"en", "&Yes", "Cancel"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.language);
        settings->language = QString::fromLatin1(row.language);
        makeWindow();
        // Made after the window, so that its buttons get their texts while the window's
        // translation is in place.
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QString::fromUtf8(row.yes));
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8(row.cancel));
        window.reset();
    }
    // Without the window Qt's texts are English again.
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), "&Yes");
}
