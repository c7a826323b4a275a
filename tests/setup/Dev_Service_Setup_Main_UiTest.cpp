/*
 * Drives the container that shows one interface's settings page at a time, first inside a studio
 * window with a project file and at the end on its own. Choosing an interface commits the pages
 * created so far, creates the requested page on first use and swaps it into the scroll area; a
 * page put away keeps its editors. The project's records are the shared state: pages write to
 * them, the active flags are read from them, and the navigation's ticks are expected to agree.
 * Many steps compare the serialised record and the modified flag, which is cleared just before the
 * step under test.
 */
#include "SetupAreaHarness.h"

#include "DB_Korra.h"
#include "DB_Setup_Modbus_MA.h"
#include "DB_Setup_Modbus_SL.h"
#include "DialogScript.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "StudioResources.h"
#include "Studio_Main_Pages_Ui.h"
#include "UrlCatcher.h"

#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QTranslator>

#include <functional>

using SetupAreaTest = SetupAreaHarness;

TEST_F(SetupAreaTest, ShowingTheAreaEmptiesItsScrollAreaAndKeepsThePages)
{
    studio->setWorkplace(1);
    EXPECT_EQ(scrollArea()->widget(), nullptr) << "no interface chosen yet";

    choose(0);
    Service_Setup_KNX* page = knxPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(scrollArea()->widget(), page);
    EXPECT_TRUE(setup().isPageVisible(0));
    EXPECT_EQ(page->windowTitle(), "KNX");

    // Leaving and entering the workplace again must take the page out of the scroll area without
    // destroying it. A QScrollArea deletes the widget it holds when another one is set, so the
    // container has to take the page back first; the unchanged pointer and parent below prove that
    // it did.
    studio->setWorkplace(0);
    studio->setWorkplace(1);
    EXPECT_EQ(scrollArea()->widget(), nullptr) << "shown again: empty until an interface is chosen";
    EXPECT_EQ(knxPage(), page);
    EXPECT_FALSE(page->isVisible());
    EXPECT_FALSE(setup().isPageVisible(0));
    EXPECT_EQ(page->parentWidget(), &setup()) << "a page taken out stays the container's";
}

TEST_F(SetupAreaTest, PagesAreCreatedOnFirstUseAndReused)
{
    choose(0);
    Service_Setup_KNX* knx = knxPage();
    ASSERT_NE(knx, nullptr);
    choose(3);
    QWidget* korra = setup().pageWidget(3);
    ASSERT_NE(korra, nullptr);
    EXPECT_EQ(scrollArea()->widget(), korra);
    EXPECT_FALSE(knx->isVisible());
    EXPECT_TRUE(setup().isPageVisible(3));

    choose(0);
    EXPECT_EQ(knxPage(), knx);
    EXPECT_EQ(scrollArea()->widget(), knx);
    EXPECT_FALSE(korra->isVisible());
    // Three choices (0, 3 and 0 again) leave two pages, because the second choice of 0 finds the
    // first page still there.
    EXPECT_EQ(setup().createdPages().size(), 2);

    // The navigation marks the entry of the shown page as current.
    studio->navigation()->rebuildTree();
    EXPECT_EQ(navigationTree()->currentItem(), interfaceEntry(0));
}

TEST_F(SetupAreaTest, AnotherTypeLeavesTheAreaEmptyAndStillCommitsEveryPage)
{
    openInStudio();
    choose(0);
    pause()->setValue(250);
    // Type 7 has no page, so the area stays empty, yet the call still runs the commit: the 250 set
    // on the KNX page is in the record before anything else is asked of it.
    setup().showSetupPage(7);
    EXPECT_EQ(scrollArea()->widget(), nullptr);
    EXPECT_EQ(project().knx().telegramPause, 250) << "hidden, the page committed";
    EXPECT_TRUE(studio->isModified());

    // A change the hidden page holds reaches the project through the commit
    // that every choice of an interface makes.
    studio->setModified(false);
    // The KNX page is out of the scroll area here but still exists, so its spin box can be
    // changed. The choice of -1, which has no page either, is what carries 260 into the project.
    pause()->setValue(260);
    setup().showSetupPage(-1);
    EXPECT_EQ(project().knx().telegramPause, 260);
    EXPECT_TRUE(studio->isModified());

    // Committed again without a change: no modification.
    studio->setModified(false);
    setup().showSetupPage(7);
    EXPECT_FALSE(knxPage()->isModified());
    EXPECT_FALSE(studio->isModified());
}

TEST_F(SetupAreaTest, BeforeAnyPageExistsTheBroadcastsDoNothing)
{
    openInStudio();
    studio->setWorkplace(1);
    const std::string knx = project().knx().serialize();
    studio->setModified(false);

    Network_Message header;
    // The header names the KNX command and the payload passed with it is null. With no page
    // created there is no receiver for it, so the answer, the edit commands and both forms of
    // updateAll() must leave the record's text and the modified flag as they were.
    header.init(Network_Command::Setup_Knx, 0);
    setup().updateAll(true);
    setup().updateAll(false);
    setup().setOperatingMode(true);
    setup().onNetworkRead(&header, nullptr);
    setup().onEdit_Delete();
    setup().onEdit_Copy();
    setup().onEdit_Cut();
    setup().onEdit_Paste();

    EXPECT_TRUE(setup().createdPages().isEmpty());
    EXPECT_EQ(project().knx().serialize(), knx);
    EXPECT_FALSE(studio->isModified());
}

TEST_F(SetupAreaTest, APageThatNeverShowedTheProjectLeavesItsRecordAlone)
{
    // Values that differ from an empty record: if a page that never loaded the project committed
    // its untouched editors, the pause of 99 and the address 5.6.7 would be lost and the
    // comparison of the stored text would show it.
    writeProject(QStringLiteral("Anlage.zpro"), [](DB_Project_File& file) {
        file.knx().active = 1;
        file.knx().physicalAddress = DB_Address(5, 6, 7);
        file.knx().telegramPause = 99;
    });
    openInStudio();
    const std::string stored = project().knx().serialize();
    studio->setModified(false);

    // Created while the area is hidden: its editors never showed the record.
    ASSERT_FALSE(setup().isVisible());
    setup().showSetupPage(0);
    setup().showSetupPage(3);
    ASSERT_NE(knxPage(), nullptr);
    // updateAll(true) and the change of operating mode reach pages that exist but hold no project
    // data. Such a page must count as not loaded and keep its editor values to itself.
    setup().updateAll(true);
    setup().setOperatingMode(false);
    EXPECT_EQ(project().knx().serialize(), stored);
    EXPECT_FALSE(studio->isModified());

    // Shown, it shows the record.
    choose(0);
    EXPECT_EQ(pause()->value(), 99);
    EXPECT_TRUE(activeBox()->isChecked());
    EXPECT_FALSE(studio->isModified());
}

TEST_F(SetupAreaTest, AfterTheProjectIsClosedAPageWritesNothing)
{
    openInStudio();
    choose(0);
    pause()->setValue(123);
    {
        // The value typed is a change: the close asks, Nein drops it.
        DialogScript script;
        // The script has to be alive while the close runs, since the question comes up inside that
        // call. The answer No discards 123 and lets the project close.
        script.step(DialogScript::expectBox(Dialog_Seam::Kind::Question, "Datei speichern?", QMessageBox::No));
        studio->onFileCloseTriggered();
    }
    ASSERT_FALSE(project().isOpen());
    // The baseline is taken after the close, so it is the text of the record that remains when no
    // project is open; nothing typed later may alter it.
    const std::string empty = project().knx().serialize();
    studio->setModified(false);

    choose(0);
    pause()->setValue(321);
    setup().updateAll(true);
    choose(3);
    EXPECT_EQ(project().knx().serialize(), empty);
    EXPECT_FALSE(studio->isModified());

    // Torn down with its pages and no project: nothing is written, nothing leaks.
    studio.reset();
}

TEST_F(SetupAreaTest, TheWindowGoesWithItsPagesWhileAProjectIsOpen)
{
    openInStudio();
    choose(0);
    choose(3);
    // 77 is still only in the editor when the window goes. Tearing down pages and an open project
    // together has to work in that state, and no current project may be left behind.
    pause()->setValue(77);
    studio.reset();
    EXPECT_EQ(currentProject(), nullptr);
}

TEST_F(SetupAreaTest, HelpFollowsTheNavigationsCurrentEntry)
{
    studio->pageArea()->addProgramPage(QStringLiteral("Heizung"));
    studio->setWorkplace(1);
    studio->navigation()->rebuildTree();
    QTreeWidget* tree = navigationTree();

    QTreeWidgetItem* pageEntry = nullptr;
    // The page entry is looked up as the first child of the top-level entry "Projekt". Its item
    // type is 0, the same number as the KNX setup type, so the help cannot decide by the type
    // alone and must also tell the two kinds of entry apart.
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0) == QLatin1String("Projekt"))
            pageEntry = tree->topLevelItem(i)->child(0);
    ASSERT_NE(pageEntry, nullptr);
    ASSERT_EQ(pageEntry->type(), 0) << "a page entry whose type equals the KNX type";

    struct Row {
        const char* name;
        std::function<QTreeWidgetItem*()> entry;
        const char* file;
    };
    const Row rows[] = {
        {"knx", [&] { return interfaceEntry(0); }, "hwcfg/knx.html"},
        {"modbus_master", [&] { return interfaceEntry(1); }, "hwcfg/modbus-master.html"},
        {"modbus_slave", [&] { return interfaceEntry(2); }, "hwcfg/modbus-slave.html"},
        {"module_system", [&] { return interfaceEntry(3); }, "hwcfg/korra.html"},
        {"interfaces_entry_itself", [&] { return interfaceEntry(-1); }, "hwcfg/allgemein.html"},
        {"page_entry", [&] { return pageEntry; }, "hwcfg/allgemein.html"},
        {"no_entry", [] { return nullptr; }, "hwcfg/allgemein.html"},
    };
    QStringList pages;
    for (const Row& row : rows)
        pages << QString::fromLatin1(row.file);
    installHelpPages(pages);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        tree->setCurrentItem(row.entry());
        // A new catcher for each row starts empty, so exactly one path means that this call opened
        // one page and not that an earlier row did.
        UrlCatcher catcher;
        DialogScript script; // no message
        EXPECT_TRUE(setup().showHelp());
        ASSERT_EQ(catcher.paths().size(), 1);
        EXPECT_TRUE(catcher.paths().at(0).endsWith(QLatin1String(row.file))) << catcher.paths().at(0).toStdString();
    }

    // Outside workplace 1 the area does not answer for the help, even with the KNX entry current:
    // false is returned and no page is opened.
    studio->setWorkplace(0);
    tree->setCurrentItem(interfaceEntry(0));
    UrlCatcher catcher;
    EXPECT_FALSE(setup().showHelp());
    EXPECT_TRUE(catcher.urls.isEmpty());
}

TEST_F(SetupAreaTest, SetupTypeNames)
{
    struct Row {
        int type;
        QString name;
    };
    const Row rows[] = {{0, "KNX"}, {1, "Modbus Master"}, {2, "Modbus Slave"}, {3, "Modbus Korra"},
                        {4, "unknown"}, {-1, "unknown"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        EXPECT_EQ(Dev_Service_Setup_Main_Ui::setupTypeName(row.type), row.name);
    }
}

TEST_F(SetupAreaTest, SetupActiveReadsTheFourProjectRecords)
{
    struct Row {
        const char* name;
        int type;
        std::function<void(DB_Project_File&, int)> setActive;
    };
    const Row rows[] = {
        {"knx", 0, [](DB_Project_File& p, int on) { p.knx().active = on; }},
        {"modbus_master", 1, [](DB_Project_File& p, int on) { p.modbusMaster().active = on; }},
        {"modbus_slave", 2, [](DB_Project_File& p, int on) { p.modbusSlave().active = on; }},
        {"module_system", 3, [](DB_Project_File& p, int on) { p.korra().active = on; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each pass switches one record on and the other three off. In the modbus_slave row, for
        // instance, only type 2 may report active, and a type mixed up with its neighbour would
        // fail in two places.
        for (const Row& other : rows)
            other.setActive(project(), other.type == row.type ? 1 : 0);
        // Runs one past each end of the valid types 0 to 3; -1 and 4 match no row and must
        // therefore read as inactive.
        for (int type = -1; type <= 4; ++type)
            EXPECT_EQ(setup().isSetupActive(type), type == row.type) << type;
    }
    EXPECT_TRUE(setup().createdPages().isEmpty()) << "read from the project, not from pages";
}

// The navigation's tick of an interface follows its "Aktiv" box whoever set
// it. Here: the controller's answers through the link, for a page never
// shown (only the project's record takes it) and for the page on screen
// (its box follows too), and the projects opened.
class NavigationTickTest : public SetupAreaHarness
{
protected:
    bool ticked(int type) const
    {
        // The tick is recognised by comparing the pixels of the two icons at one size. The check
        // for a null image matters: with the resource missing, an entry without an icon would
        // compare equal to it and count as ticked.
        const QImage expected = QIcon(QStringLiteral(":/icons/checkbox_checked.png")).pixmap(24, 24).toImage();
        const QTreeWidgetItem* entry = interfaceEntry(type);
        return entry && !expected.isNull() && entry->icon(0).pixmap(24, 24).toImage() == expected;
    }
    QCheckBox* activeBoxOf(int type) const
    {
        // Null until the page has been created, which is how the test tells a page never shown
        // from one on screen.
        QWidget* page = setup().pageWidget(type);
        return page ? page->findChild<QCheckBox*>(QStringLiteral("Active")) : nullptr;
    }
};

TEST_F(NavigationTickTest, AnAnswerFromTheControllerTicksAndUnticksTheEntry)
{
    struct Row {
        const char* name;
        int type;
        int command;
        std::string (*answer)(int active); //!< the record text the controller sends
    };
    const Row rows[] = {
        {"170_modbus_master", 1, Network_Command::Setup_Modbus_Master,
         [](int active) {
             DB_Setup_Modbus_MA master;
             master.active = active;
             return master.serialize();
         }},
        {"172_modbus_slave", 2, Network_Command::Setup_Modbus_Slave,
         [](int active) {
             DB_Setup_Modbus_SL slave;
             slave.active = active;
             slave.tcpPort = 1502;
             return slave.serialize();
         }},
        {"350_module_system", 3, Network_Command::Setup_Korra,
         [](int active) {
             DB_Korra korra;
             korra.active = active;
             return korra.serialize();
         }},
    };
    openInStudio();
    connectToSimulator();
    // The ASSERT inside returns from this lambda only, not from the test. The length is the text's
    // size plus one, so the closing zero byte travels with the record text.
    const auto send = [&](const Row& row, int active) {
        const std::string text = row.answer(active);
        ASSERT_EQ(simulator->sendFrameToAll(row.command, QByteArray(text.c_str(), static_cast<int>(text.size()) + 1)),
                  1);
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_FALSE(ticked(row.type));
        ASSERT_EQ(setup().pageWidget(row.type), nullptr);

        send(row, 1);
        ASSERT_TRUE(linktest::waitFor([&] { return ticked(row.type); }, 60000)) << "page never shown";
        // Rows end with their interface switched on, so earlier ticks are still there in later
        // passes. Each entry is therefore compared with its own record instead of expecting a
        // single tick.
        for (int other : {0, 1, 2, 3})
            EXPECT_EQ(ticked(other), setup().isSetupActive(other)) << other;

        choose(row.type);
        ASSERT_NE(activeBoxOf(row.type), nullptr);
        EXPECT_TRUE(activeBoxOf(row.type)->isChecked());
        send(row, 0);
        // The answer arrives through the event loop, so the test waits. Both the tick and the box
        // are part of the condition, since one may follow before the other.
        ASSERT_TRUE(linktest::waitFor([&] { return !ticked(row.type) && !activeBoxOf(row.type)->isChecked(); }, 60000))
            << "page on screen";
        send(row, 1);
        ASSERT_TRUE(linktest::waitFor([&] { return ticked(row.type) && activeBoxOf(row.type)->isChecked(); }, 60000));
    }
}

TEST_F(NavigationTickTest, AnOpenedProjectTicksItsActiveInterfacesOnly)
{
    writeProject(QStringLiteral("Aktiv.zpro"), [](DB_Project_File& file) {
        file.modbusMaster().active = 1;
        file.korra().active = 1;
    });
    writeProject(QStringLiteral("Ruhig.zpro"), [](DB_Project_File&) {});
    // The first project is opened twice with a quiet one between: the second row shows that old
    // ticks are cleared, the third that they come back. The flags are indexed by setup type, so
    // master (1) and module system (3) are true in the first.
    const struct {
        const char* name;
        bool ticked[4]; //!< by setup type
    } rows[] = {
        {"Aktiv.zpro", {false, true, false, true}},
        {"Ruhig.zpro", {false, false, false, false}},
        {"Aktiv.zpro", {false, true, false, true}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        openInStudio(QString::fromLatin1(row.name));
        for (int type = 0; type < 4; ++type)
            EXPECT_EQ(ticked(type), row.ticked[type]) << type;
    }
}

TEST(SetupAreaEnglishTest, TheAreaAndTheKnxPageShowTheirEnglishTexts)
{
    // The translation file lies in the resources, so these must be registered before load() can
    // find it.
    initStudioResources();
    QTranslator english; // removes itself from the application when it goes
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    // Installed before any widget is built, because the container and the page take their texts
    // while they are constructed.
    QCoreApplication::installTranslator(&english);

    Dev_Service_Setup_Main_Ui container;
    EXPECT_EQ(container.windowTitle(), QStringLiteral("Interfaces"));
    EXPECT_EQ(Dev_Service_Setup_Main_Ui::setupTypeName(3), QStringLiteral("Modbus Korra"));
    EXPECT_EQ(Dev_Service_Setup_Main_Ui::setupTypeName(9), QStringLiteral("unknown"));

    // Declared after its parent, so it is destroyed first and leaves the container's list of
    // children. In the other order the container would delete an object that lives on the stack.
    Service_Setup_KNX knx(&container);
    EXPECT_EQ(knx.findChild<QCheckBox*>(QStringLiteral("Active"))->text(), QStringLiteral("Active"));
    EXPECT_EQ(knx.findChild<QLabel*>(QStringLiteral("label_13"))->text(), QStringLiteral("Physical address"));
    EXPECT_EQ(knx.findChild<QLabel*>(QStringLiteral("label_17"))->text(), QStringLiteral("Telegram pause"));
    EXPECT_EQ(knx.findChild<QSpinBox*>(QStringLiteral("spinbox_TelegramPause"))->suffix(), QStringLiteral(" ms"));
}
