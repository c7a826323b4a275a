/*
 * Runs the Modbus master page inside the studio and compares four things that must agree: the tree
 * and its editors, the project's record, the frames the simulator received and the saved file. A
 * test writes a project, opens it and calls choose(1) to show the page; choose(3) or
 * updateAll(true) commits. A commit takes the open editor into its item, the tree into the record,
 * and sends the record if its text changed. Later tests generate address variables from the
 * registers. Loading and pasting can go on in slices from the event loop, so tests wait for
 * devicesPending() to end.
 */
#include "SetupAreaHarness.h"

#include "Address_Main_Window.h"
#include "Address_Main_Window_Tree.h"
#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_SQLite.h"
#include "DB_SQLite_Statement.h"
#include "DialogScript.h"
#include "DB_Setup_Modbus_MA.h"
#include "EventLoopTurn.h"
#include "Item_SubGroup.h"
#include "LiteralCode.h"
#include "MasterSetupRecord.h"
#include "Main_Network_Client.h"
#include "Modbus_Function_Code.h"
#include "ProjectTables.h"
#include "ReadGate.h"
#include "Service_Setup_Modbus_Master.h"
#include "SetupAnswerReader.h"
#include "StudioResources.h"
#include "ThreadClock.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTranslator>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QStackedWidget>
#include <QToolButton>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>
#include <string>
#include <vector>

namespace {

using Command = Network_Command;
using Page = Service_Setup_Modbus_Master;
using Device = DB_Setup_Modbus_MA::DEVICE;
using Register = DB_Setup_Modbus_MA::REGISTER;

// A register as the editors could have written it.
Register makeRegister(int address, const std::string& comment, int code = 3, int perRequest = 1, float factor = 1.0f)
{
    // The defaults match what the page itself gives a new register where the tests compare the
    // two: active, internal type 17, factor 1.0 and one variable per request. Tests vary address,
    // comment, code, variables per request and factor through the parameters.
    Register entry;
    entry.active = 1;
    entry.functionCode = code;
    entry.registerAddress = address;
    entry.registersPerVariable = 1;
    entry.variablesPerRequest = perRequest;
    entry.dataType = 0;
    entry.internalDataType = 17;
    entry.factor = factor;
    entry.pollingInterval = 500;
    entry.comment = comment;
    return entry;
}

// The id is the Modbus address and the position is the number shown in the P column; the two are
// independent, as in a device with id 7 at position 0. The timeout of 300 and the serial text are
// values that later tests refer to again.
Device makeDevice(int id, int position, const std::string& name, const std::vector<Register>& registers = {})
{
    Device device;
    device.modbusId = id;
    device.deviceNumber = position;
    device.name = name;
    device.timeout = 300;
    device.serialSettings = "0;;3;0;0;0;";
    for (const Register& entry : registers)
        device.registers.add(entry);
    return device;
}

// An active setup of `devices` devices, each with every register it may have.
DB_Setup_Modbus_MA largeSetup(int devices)
{
    // Ids count from 1 and positions from 0. With 512 registers a device, 16 devices make 8,192
    // registers, enough for the page to need several slices. A device the record refuses fails the
    // calling test through the expectation on add().
    DB_Setup_Modbus_MA large;
    large.active = 1;
    for (int d = 0; d < devices; ++d) {
        std::vector<Register> registers;
        for (int r = 0; r < static_cast<int>(DB_Setup_Modbus_MA::MaxRegisters); ++r)
            registers.push_back(makeRegister(r, "Register " + std::to_string(r)));
        EXPECT_TRUE(large.devices.add(makeDevice(d + 1, d, "Gerät " + std::to_string(d), registers)));
    }
    return large;
}

// Helpers that stand between the tests and the page. openWith() and openTwoDevices() only open the
// project; the test calls choose(1) itself, so it can connect the simulator or read the stored
// record before the page is first shown. Items are looked up by row on each call, because a reload
// or a paste replaces or moves them.
class ModbusMasterPageTest : public SetupAreaHarness
{
protected:
    // A project whose Modbus master polls these devices, opened in the
    // studio with the page on screen.
    void openWith(const std::vector<Device>& devices, bool active = true)
    {
        // The setup goes through a project file, so each test starts from a record as the studio
        // reads it from disk and not from one put together in memory.
        writeProject(QStringLiteral("Anlage.zpro"), [&](DB_Project_File& file) {
            file.modbusMaster().active = active ? 1 : 0;
            for (const Device& device : devices)
                file.modbusMaster().devices.add(device);
        });
        openInStudio();
    }
    // Two devices, the first with three registers.
    void openTwoDevices()
    {
        // The registers cover a read code, another read code with three variables per request and
        // a factor of seven digits, and a write code. The umlauts and the factor would show a loss
        // on the way through the tree; the second device has no registers at all.
        openWith({makeDevice(7, 0, "Pumpe ü",
                             {makeRegister(100, "Strom"), makeRegister(200, "Leistung ß", 4, 3, 1234.567f),
                              makeRegister(300, "Zähler", 16, 1, 0.25f)}),
                  makeDevice(9, 1, "Lüftung")});
    }

    // The cast gives null when page 1 is not there or is of another class, and field() below
    // checks for that.
    Page* page() const { return qobject_cast<Page*>(setup().pageWidget(1)); }
    template <class W>
    W* field(const char* name) const
    {
        // A control that is not found fails the test with its name. The expectation does not stop
        // the test, so the caller still receives the null pointer and must not be given a
        // misspelled name.
        W* found = page() ? page()->findChild<W*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QTreeWidget* tree() const { return field<QTreeWidget>("treeWidget"); }
    QTreeWidgetItem* device(int row) const { return tree()->topLevelItem(row); }
    QTreeWidgetItem* registerItem(int device, int row) const { return tree()->topLevelItem(device)->child(row); }
    // The user's click on an item: it becomes current and the only selected one.
    void click(QTreeWidgetItem* item) const { tree()->setCurrentItem(item); }
    // Selects more items besides the current one.
    static void alsoSelect(std::initializer_list<QTreeWidgetItem*> items)
    {
        // setSelected() adds to the selection and leaves the current item where it is, so a
        // click() before it still decides which item the editor shows.
        for (QTreeWidgetItem* item : items)
            item->setSelected(true);
    }
    // The studio's edit actions reach the page only while its tree has the focus.
    void focusTree() const
    {
        // A widget has the focus only inside the active window, so the studio is made active
        // first. The assertion leaves just this helper, not the test that called it.
        QApplication::setActiveWindow(studio.get());
        tree()->setFocus();
        ASSERT_TRUE(tree()->hasFocus());
    }
    // Hides the page and shows it again: a commit and a load.
    void commitAndReload()
    {
        // Page 3 serves as the place to go to; leaving page 1 commits it and coming back loads it
        // from the record.
        choose(3);
        choose(1);
    }
    DB_Setup_Modbus_MA& record() const { return project().modbusMaster(); }
    std::vector<int> masterCommands() const
    {
        // Keeps the order of arrival and drops the frames of other areas, so a test can compare
        // the exact sequence: the record first, then the closing command.
        std::vector<int> found;
        for (int command : receivedCommands())
            if (command == Command::Setup_Modbus_Master || command == Command::Setup_Modbus_Master_Sent)
                found.push_back(command);
        return found;
    }
};

TEST_F(ModbusMasterPageTest, DevicesAndRegistersLoadAsATreeAndAnUnchangedCommitSendsNothing)
{
    openTwoDevices();
    connectToSimulator();
    const std::string stored = project().modbusMaster().serialize();
    // Opening and connecting may have marked the project, so the mark is cleared here and the
    // check below sees only what showing the page does.
    studio->setModified(false);

    choose(1);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->windowTitle(), "Modbus Master");
    EXPECT_FALSE(studio->isModified()) << "showing the page marks nothing";
    ASSERT_EQ(tree()->topLevelItemCount(), 2);
    EXPECT_EQ(tree()->columnCount(), 23);
    // The P column shows the device number held in the record. Here it equals the row; a later
    // test loads 9 and 4 to show that the two can differ.
    EXPECT_EQ(device(0)->text(Page::Col_Position), "0");
    EXPECT_EQ(device(1)->text(Page::Col_Position), "1");
    EXPECT_EQ(device(0)->text(Page::Col_Name), QStringLiteral("Pumpe ü"));
    EXPECT_EQ(device(0)->type(), Page::Device_Item);
    ASSERT_EQ(device(0)->childCount(), 3);
    EXPECT_EQ(registerItem(0, 0)->type(), Page::Register_Item);
    EXPECT_EQ(registerItem(0, 0)->text(Page::Col_Address), "100");
    EXPECT_EQ(registerItem(0, 1)->text(Page::Col_Address), "200");
    EXPECT_EQ(registerItem(0, 2)->text(Page::Col_Address), "300");
    EXPECT_EQ(device(1)->childCount(), 0);

    // Shown columns and their headers.
    std::vector<int> shown;
    // Most of the 23 columns only carry values for the editors and stay hidden. Collecting the
    // visible ones in one list also catches a column that is shown by mistake.
    for (int column = 0; column < tree()->columnCount(); ++column)
        if (!tree()->isColumnHidden(column))
            shown.push_back(column);
    EXPECT_EQ(shown, (std::vector<int>{0, 2, 3, 12}));
    EXPECT_EQ(tree()->headerItem()->text(0), "Bezeichnung");
    EXPECT_EQ(tree()->headerItem()->text(2), "ID");
    EXPECT_EQ(tree()->headerItem()->text(3), "P");
    EXPECT_EQ(tree()->headerItem()->text(12), "Register");
    EXPECT_FALSE(tree()->isSortingEnabled());
    EXPECT_EQ(tree()->selectionMode(), QAbstractItemView::ExtendedSelection);

    // Visiting every item in the editor and leaving changes nothing either.
    for (int row = 0; row < 3; ++row)
        click(registerItem(0, row));
    // Each change of the current item writes the editor back into the item it leaves, so this walk
    // passes every register and both devices through the form once.
    click(device(1));
    click(device(0));
    choose(3);
    // A wrongly sent setup would need a turn of the event loop to arrive, hence the pause before
    // the checks for silence.
    linktest::spin(100);
    EXPECT_EQ(project().modbusMaster().serialize(), stored);
    EXPECT_FALSE(page()->isModified());
    EXPECT_FALSE(studio->isModified());
    EXPECT_TRUE(masterCommands().empty());
}

TEST_F(ModbusMasterPageTest, EditsBetweenCommitsAreEachStoredAndAnUntouchedTreeIsNotWrittenBack)
{
    // Here updateAll(true) commits while the page stays on screen. The page must notice edits made
    // after each commit anew, including after one that had nothing to do.
    openTwoDevices();
    choose(1);
    // Edits, each followed by a commit without leaving the page: every one
    // lands, also after a commit that found the tree untouched.
    setup().updateAll(true);
    click(device(1));
    field<QLineEdit>("SlaveName")->setText(QStringLiteral("Kessel"));
    setup().updateAll(true);
    EXPECT_EQ(record().devices.at(1)->name, "Kessel");
    setup().updateAll(true);
    click(registerItem(0, 2));
    field<QLineEdit>("RegisterComment")->setText(QStringLiteral("Zähler 2"));
    setup().updateAll(true);
    // The record holds UTF-8, so the ä typed into the editor is the two bytes C3 A4 here. The
    // check after it makes sure this commit did not take back the device name stored by an earlier
    // one.
    EXPECT_EQ(record().devices.at(0)->registers.at(2)->comment, "Z\xc3\xa4hler 2");
    EXPECT_EQ(record().devices.at(1)->name, "Kessel");
    // An item changed by the tree itself (a drop, a menu) counts as an edit too.
    registerItem(0, 0)->setText(Page::Col_Address, QStringLiteral("150"));
    setup().updateAll(true);
    EXPECT_EQ(record().devices.at(0)->registers.at(0)->registerAddress, 150);

    // Nothing edited since: the record stays the very text it is, and the
    // page finds no change.
    const std::string stored = record().serialize();
    // The commits before have marked the page; cleared here, the mark tells about the next commit
    // alone.
    page()->setModified(false);
    setup().updateAll(true);
    EXPECT_EQ(record().serialize(), stored);
    EXPECT_FALSE(page()->isModified());
}

TEST_F(ModbusMasterPageTest, ARecordChangedBesideThePageIsFoundByTheNextCommit)
{
    openTwoDevices();
    connectToSimulator();
    choose(1);
    studio->setModified(false);
    // Written into the record by someone other than the page's editors; the
    // tree is untouched. The commit finds the change from the record itself.
    record().devices.at(0)->registers.at(1)->comment = "Leistung 2";
    // reserveInt has no editor on the page but is part of the record's text, so it counts as a
    // change too. Both changes go out in a single transfer.
    record().reserveInt = 3;
    setup().updateAll(true);
    EXPECT_TRUE(page()->isModified());
    EXPECT_TRUE(studio->isModified());
    // The page keeps the text it last compared in snapshot; after a commit that must be the
    // record's present text, or the next commit would find the same change again.
    EXPECT_EQ(page()->snapshot, record().serialize());
    ASSERT_TRUE(linktest::waitFor([&] { return simulator->countReceived(Command::Setup_Modbus_Master_Sent) == 1; }));
    EXPECT_EQ(masterCommands(), (std::vector<int>{Command::Setup_Modbus_Master, Command::Setup_Modbus_Master_Sent}));
    EXPECT_EQ(receivedText(Command::Setup_Modbus_Master), record().serialize());

    // The next commit without a change finds none, also after a change that
    // was undone beside the page.
    page()->setModified(false);
    setup().updateAll(true);
    EXPECT_FALSE(page()->isModified());
    // The device was made with a timeout of 300, so after these two lines the text is what it was.
    // The commit compares contents and does not count assignments.
    record().devices.at(1)->timeout = 1;
    record().devices.at(1)->timeout = 300;
    setup().updateAll(true);
    EXPECT_FALSE(page()->isModified());
    // A field held in memory only is no change.
    record().devices.at(0)->registers.at(0)->spareInt1 = 5;
    setup().updateAll(true);
    EXPECT_FALSE(page()->isModified());
    linktest::spin(100);
    // Still the two frames of the first commit: none of the three commits after it sent anything.
    EXPECT_EQ(masterCommands().size(), 2u);
}

TEST_F(ModbusMasterPageTest, AChangedDeviceNameGoesToTheControllerOnce)
{
    openTwoDevices();
    connectToSimulator();
    choose(1);
    click(device(0));
    field<QLineEdit>("SlaveName")->setText(QStringLiteral("Kessel"));
    // The editor writes into the item as the user types, before anything is committed. The record
    // follows only with choose(3).
    EXPECT_EQ(device(0)->text(Page::Col_Name), "Kessel");

    choose(3);
    ASSERT_TRUE(linktest::waitFor([&] { return simulator->countReceived(Command::Setup_Modbus_Master_Sent) == 1; }));
    EXPECT_EQ(masterCommands(), (std::vector<int>{Command::Setup_Modbus_Master, Command::Setup_Modbus_Master_Sent}));
    EXPECT_EQ(record().devices.at(0)->name, "Kessel");
    // The payload is compared with the text of the record, and the next check with the record the
    // simulator built from it, so a loss in sending and a loss in reading show apart.
    EXPECT_EQ(receivedText(Command::Setup_Modbus_Master), project().modbusMaster().serialize());
    EXPECT_EQ(simulator->project().modbusMaster(), record()) << "the controller stored the same record";
    EXPECT_TRUE(studio->isModified());

    // With the list empty again, a frame seen after the second commit can only come from that
    // commit.
    simulator->clearReceived();
    setup().updateAll(true);
    linktest::spin(100);
    EXPECT_TRUE(masterCommands().empty()) << "a second commit finds nothing new";
}

// A setup from the controller that the page shows otherwise than it is
// stored: device positions that are not the rows, factors of more digits
// than the column shows, a comment of kilobytes shown by its head. A commit
// after an edit writes the edited fields alone; the rest of the record is
// stored, sent and compared as the controller sent it.
TEST_F(ModbusMasterPageTest, ACommitAfterALoadFromTheControllerWritesTheEditedFieldsAlone)
{
    openTwoDevices();
    connectToSimulator();
    choose(1);
    // expected is a second copy of the setup kept beside the page. Each row below makes the same
    // change in both, and the texts must match after the commit.
    DB_Setup_Modbus_MA expected;
    expected.active = 1;
    expected.reserveInt = 2;
    const std::string longComment(5000, 'k');
    // Row 0 has position 9 and row 1 position 4. Factors such as 1/3 or 2.5e-7 and the comment of
    // 5,000 characters cannot be rebuilt from what the tree shows, so a commit that read
    // everything back from the tree would alter them.
    ASSERT_TRUE(expected.devices.add(makeDevice(4, 9, "Pumpe",
                                                {makeRegister(100, "Strom", 3, 1, 0.1234567f),
                                                 makeRegister(110, longComment, 3, 2, 1.0f / 3.0f),
                                                 makeRegister(120, "Z\xc3\xa4hler", 16, 1, 2.5e-7f)})));
    ASSERT_TRUE(expected.devices.add(makeDevice(5, 4, "L\xc3\xbc" "ftung", {makeRegister(200, "Druck", 4, 1, 1234.5678f)})));
    const std::string sent = expected.serialize();
    // The length is one more than the text, so the zero byte that ends c_str() goes along and
    // closes the text in the payload.
    ASSERT_EQ(simulator->sendFrameToAll(Command::Setup_Modbus_Master,
                                        QByteArray(sent.c_str(), static_cast<int>(sent.size()) + 1)),
              1);
    // The record is taken in before the tree is full, so both are waited for: the new position 9
    // proves the record, devicesPending() the items.
    ASSERT_TRUE(linktest::waitFor([&] { return record().devices.at(0)->deviceNumber == 9 && !page()->devicesPending(); }));
    ASSERT_EQ(record().serialize(), sent);
    ASSERT_EQ(tree()->topLevelItemCount(), 2);
    EXPECT_EQ(device(0)->text(Page::Col_Position), "9");

    // edit works the page and expect does the same to the expected record. changes tells whether
    // the commit has to mark the page and send, or stay silent.
    struct Row {
        const char* name;
        std::function<void()> edit;
        std::function<void()> expect;
        bool changes;
    };
    // The rows build on one another: expected collects the changes of the rows before, and the
    // fourth row works on the register whose address the second one set to 111. Their order
    // therefore matters.
    const Row rows[] = {
        {"register_renamed_in_the_editor",
         [&] {
             click(registerItem(0, 0));
             field<QLineEdit>("RegisterComment")->setText(QStringLiteral("Strom L1"));
         },
         [&] { expected.devices.at(0)->registers.at(0)->comment = "Strom L1"; }, true},
        {"address_of_the_long_comment_changed_in_its_item",
         [&] { registerItem(0, 1)->setText(Page::Col_Address, QStringLiteral("111")); },
         [&] { expected.devices.at(0)->registers.at(1)->registerAddress = 111; }, true},
        {"device_renamed_in_the_editor",
         [&] {
             click(device(1));
             field<QLineEdit>("SlaveName")->setText(QStringLiteral("Kessel"));
         },
         [&] { expected.devices.at(1)->name = "Kessel"; }, true},
        {"single_value_code_chosen",
         [&] { registerItem(0, 1)->setText(Page::Col_Function, QStringLiteral("6")); },
         [&] {
             // Code 6 writes one single register, so the commit lowers the variables per request
             // from 2 to 1 along with the code. The test has to expect both.
             expected.devices.at(0)->registers.at(1)->functionCode = 6;
             expected.devices.at(0)->registers.at(1)->variablesPerRequest = 1;
         },
         true},
        {"visited_without_a_change", [&] { click(registerItem(1, 0)); }, [] {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        simulator->clearReceived();
        // Cleared before each row, so that the mark checked after the commit belongs to this row's
        // edit.
        page()->setModified(false);
        row.edit();
        row.expect();
        setup().updateAll(true);
        EXPECT_EQ(record().serialize(), expected.serialize());
        EXPECT_EQ(page()->isModified(), row.changes);
        if (row.changes) {
            ASSERT_TRUE(linktest::waitFor(
                [&] { return simulator->countReceived(Command::Setup_Modbus_Master_Sent) == 1; }));
            EXPECT_EQ(receivedText(Command::Setup_Modbus_Master), expected.serialize());
        } else {
            // For a row without a change there is no frame to wait for; a short pause takes the
            // place of waitFor.
            linktest::spin(50);
            EXPECT_TRUE(masterCommands().empty());
        }
    }
    EXPECT_EQ(record().devices.at(0)->deviceNumber, 9) << "no row moved: positions stay as stored";
}

// An edit undone after its commit, together with rows added and removed:
// the tree is written whole and the undone edit with it.
TEST_F(ModbusMasterPageTest, AnEditUndoneTogetherWithARowChangeIsWritten)
{
    openWith({makeDevice(7, 0, "Pumpe", {makeRegister(100, "Strom")}), makeDevice(9, 1, "Kessel")});
    choose(1);
    const std::string stored = record().serialize();
    // The first commit stores "Strom L1". Going back to "Strom" afterwards is a change against the
    // record, although the tree then looks as it did when it was loaded.
    registerItem(0, 0)->setText(Page::Col_Name, QStringLiteral("Strom L1"));
    setup().updateAll(true);
    ASSERT_EQ(record().devices.at(0)->registers.at(0)->comment, "Strom L1");

    registerItem(0, 0)->setText(Page::Col_Name, QStringLiteral("Strom"));
    // A device is appended as row 2 and removed again. The rows end up as they were, but the tree
    // has reported row changes, which leads the next commit to write it whole.
    tree()->addTopLevelItem(new QTreeWidgetItem(Page::Device_Item));
    delete tree()->takeTopLevelItem(2);
    setup().updateAll(true);
    EXPECT_EQ(record().serialize(), stored);
    EXPECT_TRUE(page()->isModified());
}

namespace {

// The master's record text as the project file stores it.
std::string storedMasterText(const QString& file)
{
    // Opens the file with a connection of its own and reads the column directly, so the check does
    // not depend on the project classes whose saving is being tested.
    DB_SQLite db;
    std::string scrambled;
    if (db.open(file.toUtf8().constData())) {
        DB_SQLite_Statement read =
            db.prepare("SELECT DATA FROM " + quotedTableName(projectTableName(ProjectTable::ModbusMaster)));
        if (read.isValid() && read.step() == SQLITE_ROW)
            read.columnText(0, scrambled);
    }
    // The DATA column holds the text scrambled; only after this step can it be compared with what
    // serialize() gives.
    return unscrambleText(scrambled);
}

} // namespace

TEST_F(ModbusMasterPageTest, ASaveTakesTheCommittedTextOnlyWhileTheRecordStillHoldsIt)
{
    const QString file = path(QStringLiteral("Anlage.zpro"));
    openTwoDevices();
    choose(1);
    // A script without steps: the saves in this test are expected to open no dialog.
    DialogScript none;

    // "Aktiv" clicked: the commit writes the record's text, the save takes it.
    field<QCheckBox>("Active")->click();
    // The click has turned the active setup off and committed it. The save follows with no other
    // change between, which is the case where the text of the commit can be used for the file.
    studio->onFileSaveTriggered();
    ASSERT_FALSE(studio->isModified());
    EXPECT_EQ(record().active, 0);
    EXPECT_EQ(storedMasterText(file), record().serialize());

    // Committed again, then the same fields in a text of another form taken
    // in beside the page: the save writes the record from its fields.
    field<QCheckBox>("Active")->click();
    const std::string written = record().serialize();
    // The appended field belongs to no member the test knows, so the fields stay equal while the
    // text grows. A save that still took a held text would store either this longer one or the
    // earlier one with active 0; the file must hold the plain text of the fields.
    record().setText(written + formatField("@unbekannt", 1, -1));
    studio->onFileSaveTriggered();
    ASSERT_FALSE(studio->isModified());
    EXPECT_EQ(record().active, 1);
    EXPECT_EQ(storedMasterText(file), written);
}

// A setup of megabytes goes to the controller as the very text its commit
// compared, held by the link rather than copied into a frame: commits made
// before the link has sent it each reach the controller as compared, in
// order, and the save after them stores what the controller got last.
TEST_F(ModbusMasterPageTest, ALargeSetupCommittedAgainBeforeItIsSentReachesTheControllerAsCompared)
{
    const QString file = path(QStringLiteral("Anlage.zpro"));
    constexpr int Devices = 8; // over a megabyte of text: kept by the link
    // The setup is large on purpose: only a text above the link's slice size is held rather than
    // copied, and the assertion on SendSliceBytes further down makes sure this one is.
    const DB_Setup_Modbus_MA large = masterSetup(Devices, "Gross");
    openWith(large.devices.items());
    connectToSimulator();
    choose(1);
    // The tree fills in slices; the commits below are meant to start from a page that has finished
    // loading, so the long wait comes first.
    ASSERT_TRUE(linktest::waitFor([&] { return !page()->devicesPending(); }, 300000));
    DialogScript none;

    // Each commit, and a click on "Aktiv", at once after the one before:
    // the link still holds the text the one before sent.
    std::vector<std::string> compared;
    // The loop does not wait between the two commits, so the link is still busy with the first
    // text when the second one is handed over. Each text is recorded right after its commit.
    for (int reserve : {3, 4}) {
        record().reserveInt = reserve;
        setup().updateAll(true);
        ASSERT_TRUE(page()->isModified());
        compared.push_back(record().serialize());
    }
    // Clicking "Aktiv" commits by itself, which makes this the third text, now with active 0. The
    // simulator must therefore receive three transfers.
    field<QCheckBox>("Active")->click();
    ASSERT_EQ(record().active, 0);
    compared.push_back(record().serialize());
    ASSERT_GT(compared.front().size(), std::size_t(Main_Network_Client::SendSliceBytes));
    studio->onFileSaveTriggered();
    ASSERT_FALSE(studio->isModified());

    ASSERT_TRUE(linktest::waitFor(
        [&] { return simulator->countReceived(Command::Setup_Modbus_Master_Sent) == static_cast<int>(compared.size()); },
        60000));
    std::vector<std::string> sent;
    // The payload ends with a zero byte, so building the string from the bare pointer stops
    // exactly at the end of the text.
    for (const Simulator_Frame& frame : simulator->received())
        if (frame.command() == Command::Setup_Modbus_Master)
            sent.push_back(std::string(frame.payload.constData()));
    ASSERT_EQ(sent.size(), compared.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(i);
        // Compared inside EXPECT_TRUE, so that a failure prints this message and not two texts of
        // more than a megabyte each.
        EXPECT_TRUE(sent[i] == compared[i]) << "the controller got another text than the commit compared";
    }
    EXPECT_TRUE(storedMasterText(file) == compared.back()) << "the file holds another text than the controller";
    EXPECT_EQ(page()->snapshot, compared.back());
}

TEST_F(ModbusMasterPageTest, TheOperatingModeClearsThePageMarkAfterSending)
{
    struct Row {
        const char* name;
        bool operating;
        bool markedAfterwards;
    };
    // With the operating mode on, the page's mark is gone once the setup has been sent; with it
    // off, the mark stays until something else clears it.
    const Row rows[] = {{"operating_mode_on", true, false}, {"operating_mode_off", false, true}};
    openTwoDevices();
    connectToSimulator();
    choose(1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        simulator->clearReceived();
        click(device(1));
        // The row's name doubles as the new device name. It differs from row to row, so each
        // commit has a change to send.
        field<QLineEdit>("SlaveName")->setText(QString::fromLatin1(row.name));
        studio->operatingMode = row.operating;
        page()->updateData(true);
        ASSERT_TRUE(linktest::waitFor([&] { return simulator->countReceived(Command::Setup_Modbus_Master_Sent) == 1; }));
        EXPECT_EQ(page()->isModified(), row.markedAfterwards);
        // Back to normal and reloaded before the next row, so the second round starts outside the
        // operating mode and from the stored record.
        studio->operatingMode = false;
        page()->updateData(false);
    }
}

TEST_F(ModbusMasterPageTest, AFunctionCodeChosenForSeveralRegistersReachesEachOfThem)
{
    openTwoDevices();
    choose(1);
    click(registerItem(0, 0));
    // The second device is selected along with the registers to show that a change made for
    // several items passes devices by.
    alsoSelect({registerItem(0, 1), registerItem(0, 2), device(1)});
    // The count goes to all three registers first. Choosing code 6 then has to bring it back to 1
    // in each of them, not just in the current one.
    field<QComboBox>("RegisterCount")->setCurrentIndex(2); // "4" into all three
    field<QComboBox>("RegisterFC")->setCurrentText(QStringLiteral("06: WRITE SINGLE REGISTER"));

    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(registerItem(0, row)->text(Page::Col_Function), "6");
        EXPECT_EQ(registerItem(0, row)->text(Page::Col_PerVariable), "1");
    }
    EXPECT_EQ(device(1)->text(Page::Col_Function), "") << "devices are not registers";
    // The editor shows the current register, so it follows as well. Count and block are hidden
    // because code 6 has neither, while the group box with the data type stays.
    EXPECT_EQ(field<QComboBox>("RegisterCount")->currentText(), "1");
    EXPECT_TRUE(field<QComboBox>("RegisterCount")->isHidden());
    EXPECT_TRUE(field<QSpinBox>("RegisterBlock")->isHidden());
    EXPECT_FALSE(field<QGroupBox>("groupBox")->isHidden());
    EXPECT_TRUE(page()->isModified());

    choose(3);
    // The second register started with three variables per request, so the commit must have
    // lowered that value too.
    for (const Register& entry : record().devices.at(0)->registers) {
        EXPECT_EQ(entry.functionCode, 6);
        EXPECT_EQ(entry.registersPerVariable, 1);
        EXPECT_EQ(entry.variablesPerRequest, 1);
    }
}

TEST_F(ModbusMasterPageTest, TheRegisterEditorFollowsTheFunctionCode)
{
    // index is the position in the function list, not the code itself: position 6 stands for code
    // 15 and position 7 for code 16. count, block and group tell which controls have to be shown
    // for it.
    struct Row {
        const char* name;
        int index;
        bool count;
        bool block;
        bool group;
        const char* blockLabel;
        const char* factorLabel;
    };
    const char* request = "Anzahl Variablen pro Leseabfrage";
    const char* read = "Faktor (Register = Faktor * Variable)";
    const char* written = "Faktor (Variable = Register / Faktor)";
    // The order counts. The two single write codes leave the block label as it was, so their
    // expected text is the one set by the reading of discrete inputs just before. A row moved
    // elsewhere could expect the wrong label.
    const Row rows[] = {
        {"read_holding_registers", 2, true, true, true, request, read},
        {"read_coils", 0, false, true, false, "Anzahl Variablen", read},
        {"read_input_registers", 3, true, true, true, request, read},
        {"read_discrete_inputs", 1, false, true, false, "Anzahl Variablen", read},
        {"write_single_coil_keeps_the_label", 4, false, false, false, "Anzahl Variablen", written},
        {"write_single_register", 5, false, false, true, "Anzahl Variablen", written},
        {"write_multiple_coils", 6, false, true, false, "Anzahl Variablen", written},
        {"write_multiple_registers", 7, true, false, true, request, written},
    };
    openTwoDevices();
    choose(1);
    click(registerItem(0, 0));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        field<QComboBox>("RegisterFC")->setCurrentIndex(row.index);
        EXPECT_EQ(registerItem(0, 0)->text(Page::Col_Function).toInt(), masterFunctionCode(row.index));
        // isHidden() asks for the control's own state. isVisible() would also depend on its
        // parents, and a control inside the hidden group box would look hidden without having been
        // hidden itself.
        EXPECT_EQ(!field<QComboBox>("RegisterCount")->isHidden(), row.count);
        EXPECT_EQ(!field<QLabel>("lbRegisterCount")->isHidden(), row.count);
        EXPECT_EQ(!field<QSpinBox>("RegisterBlock")->isHidden(), row.block);
        EXPECT_EQ(!field<QGroupBox>("groupBox")->isHidden(), row.group);
        EXPECT_EQ(field<QLabel>("lbRegisterBlock")->text(), QString::fromUtf8(row.blockLabel));
        EXPECT_EQ(field<QLabel>("lbRegisterFactor")->text(), QString::fromUtf8(row.factorLabel));
    }

    // Float has no sign.
    field<QComboBox>("RegisterDatatyp")->setCurrentIndex(1);
    EXPECT_TRUE(field<QCheckBox>("RegisterSigned")->isHidden());
    field<QComboBox>("RegisterDatatyp")->setCurrentIndex(0);
    EXPECT_FALSE(field<QCheckBox>("RegisterSigned")->isHidden());
}

TEST_F(ModbusMasterPageTest, SingleValueCodesKeepOneVariablePerRequest)
{
    // Each register is stored with four variables per request. Codes 5, 6 and 16 are cut to 1
    // while loading, code 3 keeps its 4.
    openWith({makeDevice(1, 0, "A",
                         {makeRegister(10, "coil", 5, 4), makeRegister(11, "single", 6, 4),
                          makeRegister(12, "multiple", 16, 4), makeRegister(13, "holding", 3, 4)})});
    choose(1);
    const char* expected[] = {"1", "1", "1", "4"};
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(registerItem(0, row)->text(Page::Col_PerRequest), expected[row]) << row;

    // Typed into the item as 4 (a pasted text, say): the commit corrects it.
    registerItem(0, 2)->setText(Page::Col_PerRequest, QStringLiteral("4"));
    commitAndReload();
    const int stored[] = {1, 1, 1, 4};
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(record().devices.at(0)->registers.at(row)->variablesPerRequest, stored[row]) << row;
    EXPECT_EQ(registerItem(0, 2)->text(Page::Col_PerRequest), "1");
}

TEST_F(ModbusMasterPageTest, UnknownFunctionCodesShowAsReadCoils)
{
    // None of these four is in the page's list of codes. The fifth register has code 15 and shows
    // that a known code is still displayed as itself.
    const int codes[] = {7, 0, -1, 17};
    std::vector<Register> registers;
    for (int code : codes)
        registers.push_back(makeRegister(1, "x", code));
    registers.push_back(makeRegister(2, "known", 15));
    openWith({makeDevice(1, 0, "A", registers)});
    choose(1);
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(codes[row]);
        click(registerItem(0, row));
        EXPECT_EQ(field<QComboBox>("RegisterFC")->currentText(), "01: READ COILS");
    }
    click(registerItem(0, 4));
    EXPECT_EQ(field<QComboBox>("RegisterFC")->currentText(), "15: WRITE MULTIPLE COILS");
    // Row 0 was stored with code 7. Showing it in the editor and moving on was enough to write the
    // displayed code 1 into the item.
    EXPECT_EQ(registerItem(0, 0)->text(Page::Col_Function), "1") << "stored back from the editor";
}

TEST_F(ModbusMasterPageTest, NewDevicesAndRegistersStartWithTheirDefaults)
{
    openTwoDevices();
    choose(1);
    studio->setModified(false);
    {
        // Each script lives in a block of its own, so the one before has ended by the time the
        // next is set up.
        DialogScript script;
        script.menuEntry(QStringLiteral("Neuen Modbus Slave hinzufügen"));
        field<QToolButton>("addID")->click();
    }
    ASSERT_EQ(tree()->topLevelItemCount(), 3);
    QTreeWidgetItem* added = device(2);
    EXPECT_EQ(tree()->currentItem(), added);
    // The new id comes from the number of devices, not from the highest id: the existing ones are
    // 7 and 9, the third device gets 3. Its position counts from zero and is therefore 2.
    EXPECT_EQ(added->text(Page::Col_ModbusId), "3");
    EXPECT_EQ(added->text(Page::Col_Position), "2");
    EXPECT_EQ(field<QStackedWidget>("stackedWidget")->currentIndex(), 1);
    // A new device starts with protocol 0 and already carries a port of 502, though the stack
    // shows the page for protocol 0.
    EXPECT_EQ(field<QStackedWidget>("stackedWidget_Unit_ProtokollType")->currentIndex(), 0);
    EXPECT_EQ(field<QSpinBox>("SlavePort")->value(), 502);
    EXPECT_EQ(field<QSpinBox>("SlaveTimeoutRead")->value(), 50);
    EXPECT_TRUE(field<QCheckBox>("SlaveAktiv")->isChecked());
    EXPECT_TRUE(studio->isModified());

    // A register for it through the same menu, now with a current item.
    {
        DialogScript script;
        // A step sees the menu before answering it, so the entries can be checked here. The second
        // one appears only when an item is current, and it is the one chosen.
        script.step([](const Dialog_Seam::Request& request) {
            EXPECT_EQ(DialogScript::menuTexts(request.menu),
                      (QStringList{"Neuen Modbus Slave hinzufügen", "Neues Register hinzufügen"}));
            Dialog_Seam::Answer answer;
            answer.action = request.menu->actions().at(1);
            return answer;
        });
        field<QToolButton>("addID")->click();
    }
    ASSERT_EQ(added->childCount(), 1);
    EXPECT_EQ(tree()->currentItem(), added->child(0));
    EXPECT_EQ(field<QComboBox>("RegisterFC")->currentText(), "01: READ COILS");
    EXPECT_EQ(field<QSpinBox>("RegisterBlock")->value(), 1);
    // The new row shows what its editor shows, not empty cells.
    const QTreeWidgetItem* row = added->child(0);
    struct Cell {
        int column;
        const char* text;
    };
    const Cell cells[] = {{Page::Col_Function, "1"}, {Page::Col_Address, "0"},    {Page::Col_PerRequest, "1"},
                          {Page::Col_DataType, "0"}, {Page::Col_Polling, "0"},    {Page::Col_RegisterActive, "1"},
                          {Page::Col_Factor, "1.0"}, {Page::Col_ChangeOnly, "1"}, {Page::Col_InternalType, "17"}};
    for (const Cell& cell : cells)
        EXPECT_EQ(row->text(cell.column), cell.text) << cell.column;
    // The count has no fixed expected text here: the cell must agree with whatever the editor
    // shows for the new register.
    EXPECT_EQ(row->text(Page::Col_PerVariable), field<QComboBox>("RegisterCount")->currentText());

    // The commit must turn the default texts into numbers in the record. The new device is the
    // third one, stored at index 2.
    choose(3);
    const Device& stored = *record().devices.at(2);
    EXPECT_EQ(stored.modbusId, 3);
    EXPECT_EQ(stored.deviceNumber, 2);
    EXPECT_EQ(stored.tcpPort, 502);
    EXPECT_EQ(stored.timeout, 50);
    EXPECT_EQ(stored.active, 1);
    EXPECT_EQ(stored.protocol, 0);
    ASSERT_EQ(stored.registers.size(), 1u);
    const Register& entry = *stored.registers.at(0);
    EXPECT_EQ(entry.functionCode, 1) << "shown once and left";
    EXPECT_EQ(entry.active, 1);
    EXPECT_EQ(entry.changeOnly, 1);
    EXPECT_EQ(entry.internalDataType, 17);
    EXPECT_EQ(entry.factor, 1.0f);
    EXPECT_EQ(entry.variablesPerRequest, 1);
}

TEST_F(ModbusMasterPageTest, TheAddMenuWithoutACurrentItemOffersOnlyADevice)
{
    // Without devices there is no current item, and so no place a register could go to.
    openWith({});
    choose(1);
    DialogScript script;
    script.step([](const Dialog_Seam::Request& request) {
        EXPECT_EQ(DialogScript::menuTexts(request.menu), QStringList{"Neuen Modbus Slave hinzufügen"});
        // An answer without an action stands for a menu closed without a choice; nothing may be
        // added then.
        return Dialog_Seam::Answer();
    });
    field<QToolButton>("addID")->click();
    EXPECT_EQ(tree()->topLevelItemCount(), 0);
}

TEST_F(ModbusMasterPageTest, ACopiedDeviceIsPastedWithItsRegistersAndTheNextId)
{
    openWith({makeDevice(4, 0, "Zähler", {makeRegister(100, "a"), makeRegister(102, "b")}), makeDevice(8, 1, "B")});
    choose(1);
    focusTree();
    click(device(0));
    page()->onEdit_Copy();
    // One text for the device and one for each of its two registers, though only the device was
    // selected.
    EXPECT_EQ(page()->copyList().size(), 3);
    EXPECT_EQ(tree()->selectedItems(), QList<QTreeWidgetItem*>{device(0)}) << "Copy keeps the selection";
    // A text starts with a mark, 0 for a device and 1 for a register, and then holds the columns
    // from 0 on. Here that gives the name, column 1, the id 4 and the position 0.
    EXPECT_TRUE(page()->copyList().at(0).startsWith(QStringLiteral("0\tZähler\t1\t4\t0\t")));
    EXPECT_TRUE(page()->copyList().at(0).endsWith(QLatin1Char('\t')));
    // The mark and the 23 columns are 24 parts, and each is followed by a tab, the last one
    // included.
    EXPECT_EQ(page()->copyList().at(0).count(QLatin1Char('\t')), 24);

    page()->onEdit_Paste();
    ASSERT_EQ(tree()->topLevelItemCount(), 3);
    // The paste adds one to the copied id: 4 becomes 5. The id 8 of the other device plays no part
    // in it.
    EXPECT_EQ(device(2)->text(Page::Col_ModbusId), "5");
    ASSERT_EQ(device(2)->childCount(), 2);
    EXPECT_EQ(page()->copyList().size(), 3) << "Paste keeps the copy list";

    choose(3);
    ASSERT_EQ(record().devices.size(), 3u);
    // A copy of the stored device is set back in the two fields that must differ. The comparison
    // after it then covers the remaining fields and the registers in one go.
    Device copy = *record().devices.at(2);
    EXPECT_EQ(copy.deviceNumber, 2) << "the commit renumbers";
    EXPECT_EQ(copy.modbusId, 5);
    copy.modbusId = 4;
    copy.deviceNumber = 0;
    EXPECT_EQ(copy, *record().devices.at(0)) << "every other field is the same";
}

TEST_F(ModbusMasterPageTest, CopiedRegistersArePastedUnderTheCurrentDevice)
{
    openWith({makeDevice(1, 0, "A", {makeRegister(100, "a"), makeRegister(101, "b"), makeRegister(102, "c")}),
              makeDevice(2, 1, "B")});
    choose(1);
    focusTree();
    // The register is clicked first and a device is selected last. The first selected item decides
    // what the copy takes, so the device stays out.
    click(registerItem(0, 2));
    alsoSelect({registerItem(0, 0), device(1)});
    page()->onEdit_Copy();
    ASSERT_EQ(page()->copyList().size(), 2) << "a register first: the device is skipped";
    click(device(1));
    page()->onEdit_Paste();
    ASSERT_EQ(device(1)->childCount(), 2);
    // The registers arrive in the order they were selected, 102 before 100, not in the order of
    // their rows.
    EXPECT_EQ(device(1)->child(0)->text(Page::Col_Address), "102");
    EXPECT_EQ(device(1)->child(1)->text(Page::Col_Address), "100");
    EXPECT_EQ(tree()->topLevelItemCount(), 2);
}

// Pasted devices and registers go in with one insertion for the new devices
// and one for each device given registers, not one an item (each laid out
// the tree): where they go, the current item and the opened devices are
// those of pasting them one by one, each made current in turn.
TEST_F(ModbusMasterPageTest, ManyPastedItemsGoInAtOnce)
{
    const auto registers = [](const std::string& prefix, int count) {
        std::vector<Register> made;
        for (int r = 0; r < count; ++r)
            made.push_back(makeRegister(r, prefix + std::to_string(r)));
        return made;
    };
    openWith({makeDevice(1, 0, "A", registers("a", 10)), makeDevice(2, 1, "B"), makeDevice(3, 2, "C", registers("c", 5))});
    choose(1);
    focusTree();
    // Closed by hand, so a device found open afterwards was opened by the paste.
    for (int d = 0; d < 3; ++d)
        device(d)->setExpanded(false);

    // Two devices with their registers, pasted while B is current.
    click(device(0));
    alsoSelect({device(2)});
    page()->onEdit_Copy();
    // A with its 10 registers and C with its 5: 1 + 10 + 1 + 5 = 17 texts.
    ASSERT_EQ(page()->copyList().size(), 17);
    click(device(1));
    // The spy is set up after the clicks and counts the model's own insertions. The new devices go
    // in with their 15 registers already attached, so one signal covers them all.
    QSignalSpy insertions(tree()->model(), &QAbstractItemModel::rowsInserted);
    page()->onEdit_Paste();
    EXPECT_EQ(insertions.count(), 1);
    ASSERT_EQ(tree()->topLevelItemCount(), 5);
    EXPECT_EQ(device(3)->text(Page::Col_Name), "A");
    EXPECT_EQ(device(3)->text(Page::Col_ModbusId), "2");
    EXPECT_EQ(device(3)->childCount(), 10);
    EXPECT_EQ(device(4)->text(Page::Col_Name), "C");
    ASSERT_EQ(device(4)->childCount(), 5);
    EXPECT_EQ(device(4)->child(4)->text(Page::Col_Name), "c4");
    // The last pasted item is the last register of C. It becomes current and is the only one
    // selected, and the editor has to show it.
    EXPECT_EQ(tree()->currentItem(), device(4)->child(4));
    EXPECT_EQ(tree()->selectedItems(), QList<QTreeWidgetItem*>{device(4)->child(4)});
    EXPECT_EQ(field<QLineEdit>("RegisterComment")->text(), "c4");
    EXPECT_TRUE(device(3)->isExpanded()) << "its registers were made current";
    EXPECT_TRUE(device(4)->isExpanded());
    EXPECT_FALSE(device(1)->isExpanded());

    // Registers, pasted under the current device.
    click(registerItem(0, 9));
    alsoSelect({registerItem(0, 0)});
    page()->onEdit_Copy();
    click(device(1));
    // Starts the count again for the second paste, which puts both registers into the same device
    // and so needs one insertion as well.
    insertions.clear();
    page()->onEdit_Paste();
    EXPECT_EQ(insertions.count(), 1);
    ASSERT_EQ(device(1)->childCount(), 2);
    // a9 was clicked before a0 was added to the selection, and the paste keeps that order.
    EXPECT_EQ(device(1)->child(0)->text(Page::Col_Name), "a9");
    EXPECT_EQ(device(1)->child(1)->text(Page::Col_Name), "a0");
    EXPECT_EQ(tree()->currentItem(), device(1)->child(1));
    EXPECT_TRUE(device(1)->isExpanded());

    choose(3);
    ASSERT_EQ(record().devices.size(), 5u);
    EXPECT_EQ(record().devices.at(1)->registers.size(), 2u);
    EXPECT_EQ(record().devices.at(3)->registers.size(), 10u);
    EXPECT_EQ(record().devices.at(4)->deviceNumber, 4);
}

// The texts the form corrects, each row a device or a register pasted
// among the others: a paste of many items gives each what the editor gave
// it, shown and left one at a time.
TEST_F(ModbusMasterPageTest, PastedItemsTakeWhatTheEditorGaveEachOneAtATime)
{
    // Each row puts one unusual text into one column of an item of its own. The name travels with
    // the item, so a failure can tell which row it was. A null text stands for a name longer than
    // the editor accepts.
    struct Row {
        const char* name;
        int column;
        const char* text;
    };
    // Device rows first (columns of a device), then register rows.
    const Row deviceRows[] = {
        {"id_above_255", Page::Col_ModbusId, "400"},
        {"id_not_a_number", Page::Col_ModbusId, "x7"},
        {"protocol_outside_the_list", Page::Col_Protocol, "5"},
        {"addressing_negative", Page::Col_Addressing, "-1"},
        {"port_above_65000", Page::Col_TcpPort, "65535"},
        {"timeout_above_32000", Page::Col_Timeout, "99999"},
        {"active_two", Page::Col_DeviceActive, "2"},
        {"queue_empty", Page::Col_Queue, ""},
        {"name_longer_than_its_line", Page::Col_Name, nullptr},
    };
    // Order matters for the count rows: an entry the list does not have leaves the one shown
    // before in place, so what a row ends up with depends on the rows above it.
    const Row registerRows[] = {
        {"write_single_coil_one_variable", Page::Col_Function, "5"},
        {"write_multiple_registers_one_variable", Page::Col_Function, "16"},
        {"code_outside_the_table", Page::Col_Function, "7"},
        {"code_zero", Page::Col_Function, "0"},
        {"per_request_zero", Page::Col_PerRequest, "0"},
        {"per_request_above_255", Page::Col_PerRequest, "300"},
        {"count_no_entry_keeps_the_shown_one", Page::Col_PerVariable, "3"},
        {"count_four", Page::Col_PerVariable, "4"},
        {"count_after_four_no_entry", Page::Col_PerVariable, ""},
        {"address_above_65535", Page::Col_Address, "70000"},
        {"address_negative", Page::Col_Address, "-3"},
        {"data_type_outside_the_list", Page::Col_DataType, "2"},
        {"internal_type_outside_the_list", Page::Col_InternalType, "18"},
        {"byte_order_outside_the_list", Page::Col_ByteOrder, "3"},
        {"polling_negative", Page::Col_Polling, "-5"},
        {"factor_of_more_digits_than_shown", Page::Col_Factor, "1234.5678"},
        {"factor_not_a_number", Page::Col_Factor, "abc"},
        {"signed_seven", Page::Col_Signed, "7"},
        {"change_only_empty", Page::Col_ChangeOnly, ""},
    };
    const int devices = static_cast<int>(std::size(deviceRows));
    const int registers = static_cast<int>(std::size(registerRows));
    std::vector<Device> made;
    std::vector<Register> entries;
    // Code 4 with two variables per request is the common start; the rows that set another code
    // then show whether the 2 is kept or becomes 1.
    for (int r = 0; r < registers; ++r)
        entries.push_back(makeRegister(r, "r" + std::to_string(r), 4, 2));
    for (int d = 0; d < devices; ++d)
        made.push_back(makeDevice(d + 1, d, "D" + std::to_string(d), d == 0 ? entries : std::vector<Register>{}));
    // The extra device at the end is where the test goes to leave an item, so that the editor
    // writes that item back. It is not copied itself.
    made.push_back(makeDevice(99, devices, "Ziel"));
    openWith(made);
    choose(1);
    focusTree();
    const int target = devices;
    click(device(target));
    // Five characters more than the editor takes, so the name has to be shortened on its way
    // through the form.
    const QString longName(field<QLineEdit>("SlaveName")->maxLength() + 5, QLatin1Char('n'));
    // Each row's name goes along in a column the editor leaves alone (the
    // serial settings) or passes unchanged (the comment).
    for (int d = 0; d < devices; ++d) {
        device(d)->setText(Page::Col_Serial, QString::fromLatin1(deviceRows[d].name));
        device(d)->setText(deviceRows[d].column, deviceRows[d].text ? QString::fromLatin1(deviceRows[d].text) : longName);
    }
    for (int r = 0; r < registers; ++r) {
        registerItem(0, r)->setText(Page::Col_Name, QString::fromLatin1(registerRows[r].name));
        registerItem(0, r)->setText(registerRows[r].column, QString::fromLatin1(registerRows[r].text));
    }
    // Only the devices are selected; the registers of the first one come along with it. That makes
    // 9 devices and 19 registers, 28 texts in all.
    for (int d = 0; d < devices; ++d)
        device(d)->setSelected(true);
    device(target)->setSelected(false);
    page()->onEdit_Copy();
    ASSERT_EQ(page()->copyList().size(), devices + registers);

    // The paste, and its last item left for the target device.
    click(device(target));
    // The count shown before the paste is part of the outcome, because a text without a list entry
    // keeps it. It is remembered so the second pass can start from the same state.
    const QString shownCount = field<QComboBox>("RegisterCount")->currentText();
    page()->onEdit_Paste();
    ASSERT_EQ(tree()->topLevelItemCount(), 2 * devices + 1);
    // The last pasted item is still in the editor; moving to another one writes it back, as
    // happened to the others.
    click(device(target));
    // Collected as the tree shows them, each device followed by its registers. The copy list has
    // the same order, so index i means the same item in both.
    std::vector<QTreeWidgetItem*> pasted;
    for (int d = target + 1; d < tree()->topLevelItemCount(); ++d) {
        pasted.push_back(device(d));
        for (int r = 0; r < device(d)->childCount(); ++r)
            pasted.push_back(device(d)->child(r));
    }
    ASSERT_EQ(static_cast<int>(pasted.size()), devices + registers);
    // The texts are kept apart now, because the second pass overwrites the same items.
    std::vector<QStringList> byPaste;
    for (QTreeWidgetItem* item : pasted) {
        QStringList texts;
        for (int column = 0; column < Page::Column_Count; ++column)
            texts << item->text(column);
        byPaste.push_back(texts);
    }

    // The same texts as pasted, each item made current in turn and left.
    for (std::size_t i = 0; i < pasted.size(); ++i) {
        // Part 0 is the mark, so column c is found in part c + 1.
        const QStringList parts = page()->copyList().at(static_cast<int>(i)).split(QLatin1Char('\t'));
        for (int column = 0; column < Page::Column_Count; ++column)
            pasted[i]->setText(column, parts.value(column + 1));
        if (pasted[i]->type() == Page::Device_Item) {
            // Repeats what the paste does to id and position before the editor sees them. An id of
            // 400 becomes 401, and "x7", which is no number, counts as 0 and becomes 1.
            pasted[i]->setText(Page::Col_ModbusId, QString::number(parts.value(Page::Col_ModbusId + 1).toUInt() + 1));
            pasted[i]->setText(Page::Col_Position, QString::number(parts.value(Page::Col_Position + 1).toUInt() + 1));
        }
    }
    // Puts the count editor back to where it stood before the paste, as the first register row
    // without a list entry depends on it.
    field<QComboBox>("RegisterCount")->setCurrentText(shownCount);
    // Making an item current loads it into the form, and the next click writes it back, so each
    // one passes the editor singly. The click on the target device after the loop does this for
    // the last one.
    for (QTreeWidgetItem* item : pasted)
        click(item);
    click(device(target));
    for (std::size_t i = 0; i < pasted.size(); ++i) {
        const bool isDevice = pasted[i]->type() == Page::Device_Item;
        SCOPED_TRACE((isDevice ? pasted[i]->text(Page::Col_Serial) : pasted[i]->text(Page::Col_Name)).toStdString());
        for (int column = 0; column < Page::Column_Count; ++column)
            EXPECT_EQ(byPaste[i].at(column), pasted[i]->text(column)) << "column " << column;
    }
    // Some rows as they are named.
    const auto pastedRow = [&](const char* name) {
        // Devices carry their row name in the serial column and registers in the comment. If
        // nothing matches, the failure is recorded and an item is returned all the same, so the
        // test can go on.
        for (QTreeWidgetItem* item : pasted)
            if ((item->type() == Page::Device_Item ? item->text(Page::Col_Serial) : item->text(Page::Col_Name)) == QLatin1String(name))
                return item;
        ADD_FAILURE() << name;
        return pasted.front();
    };
    // The pasted 401 is above the editor's limit, which leaves 255.
    EXPECT_EQ(pastedRow("id_above_255")->text(Page::Col_ModbusId), "255");
    EXPECT_EQ(pastedRow("write_single_coil_one_variable")->text(Page::Col_PerRequest), "1");
    // The row before it set the count to 4. The empty text is no entry of the list, so the 4 is
    // still shown and is written into this item.
    EXPECT_EQ(pastedRow("count_after_four_no_entry")->text(Page::Col_PerVariable), "4");
    // A protocol the list does not have leaves it without a current entry, and the index for that
    // is -1.
    EXPECT_EQ(pastedRow("protocol_outside_the_list")->text(Page::Col_Protocol), "-1");
}

// Whatever the user did to the rows, the record a commit writes is the one
// read from the whole tree, field by field, as each device and register
// item gives it: the commit writes it from what changed.
TEST_F(ModbusMasterPageTest, ACommitAfterRowChangesWritesWhatTheWholeTreeHolds)
{
    // Reads each item through the page's own conversion functions, without the shortcuts of a
    // commit. reserveInt is taken from the record because no item carries it.
    const auto wholeTree = [this] {
        DB_Setup_Modbus_MA read;
        read.active = field<QCheckBox>("Active")->isChecked() ? 1 : 0;
        read.reserveInt = record().reserveInt;
        for (int d = 0; d < tree()->topLevelItemCount(); ++d) {
            Device entry;
            Page::deviceFromItem(device(d), entry);
            for (int r = 0; r < device(d)->childCount(); ++r) {
                Register one;
                Page::registerFromItem(device(d)->child(r), one);
                entry.registers.add(one);
            }
            read.devices.add(entry);
        }
        return read;
    };
    // Three devices with 8 registers and three with 512 give 1,560 registers. Device numbers with
    // a remainder of 1 get code 16, so the commit's limit of one variable per request also comes
    // into play.
    std::vector<Device> devices;
    for (int d = 0; d < 6; ++d) {
        std::vector<Register> registers;
        for (int r = 0; r < (d >= 3 ? 512 : 8); ++r)
            registers.push_back(makeRegister(r, "d" + std::to_string(d) + " r" + std::to_string(r), d % 2 ? 16 : 3, 3));
        devices.push_back(makeDevice(d + 1, d, "D" + std::to_string(d), registers));
    }
    openWith(devices);
    choose(1);
    focusTree();
    // The steps run in this order on one and the same tree, and the row numbers in them refer to
    // the state the earlier steps left. A step put in between can shift the rows of those after
    // it.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"devices_pasted",
         [&] {
             // The copies of the devices 0 and 3 become the rows 6 and 7; the next step renames
             // row 6.
             click(device(0));
             alsoSelect({device(3)});
             page()->onEdit_Copy();
             page()->onEdit_Paste();
         }},
        {"register_and_device_edited",
         [&] {
             click(registerItem(1, 2));
             field<QLineEdit>("RegisterComment")->setText(QStringLiteral("neu"));
             field<QSpinBox>("RegisterAddress")->setValue(77);
             click(device(6));
             field<QLineEdit>("SlaveName")->setText(QStringLiteral("Kopie"));
         }},
        {"register_cut_and_pasted_back_to_the_end",
         [&] {
             // The first register moves to the end of its own device. The number of rows stays the
             // same and only the order tells the difference.
             click(registerItem(2, 0));
             {
                 DialogScript script;
                 script.button(QMessageBox::Yes);
                 page()->onEdit_Cut();
             }
             click(device(2));
             page()->onEdit_Paste();
         }},
        {"register_deleted_then_one_added_to_the_same_device",
         [&] {
             // One register goes and another comes, so the device has as many as before. A commit
             // that looked at the count alone would take it for unchanged.
             click(registerItem(2, 1));
             {
                 DialogScript script;
                 script.button(QMessageBox::Yes);
                 page()->onEdit_Delete();
             }
             DialogScript script;
             script.menuEntry(QStringLiteral("Neues Register hinzufügen"));
             field<QToolButton>("addID")->click();
         }},
        {"device_deleted_then_a_new_one_added",
         [&] {
             click(device(1));
             {
                 DialogScript script;
                 script.button(QMessageBox::Yes);
                 page()->onEdit_Delete();
             }
             // Once the deleted items are gone, a new item can be placed at the address of an old
             // one. What the page remembers about items must not mix the two up.
             QCoreApplication::processEvents(); // the deleted items go
             click(device(0));
             page()->onEdit_Copy();
             page()->onEdit_Paste();
         }},
        {"pasted_register_edited_before_the_commit",
         [&] {
             // The pasted register is current after the paste, so the editor changes it before any
             // commit has seen it.
             click(registerItem(0, 3));
             page()->onEdit_Copy();
             click(device(1));
             page()->onEdit_Paste();
             field<QLineEdit>("RegisterComment")->setText(QStringLiteral("danach"));
         }},
        {"registers_deleted_among_others",
         [&] {
             // The selected registers belong to two devices, so the commit has to find the gaps in
             // both.
             click(registerItem(3, 1));
             alsoSelect({registerItem(3, 4), registerItem(0, 0)});
             DialogScript script;
             script.button(QMessageBox::Yes);
             page()->onEdit_Delete();
         }},
        {"a_paste_of_several_slices_committed_before_it_ends",
         [&] {
             // Every device: more than 2,000 texts.
             click(device(0));
             for (int d = 0; d < tree()->topLevelItemCount(); ++d)
                 device(d)->setSelected(true);
             page()->onEdit_Copy();
             ASSERT_GT(page()->copyList().size(), 2000);
             page()->onEdit_Paste();
             // The paste is still running when the loop below commits. The commit has to finish it
             // first, or the record would lack the devices not yet inserted.
             EXPECT_TRUE(page()->devicesPending()) << "more than a slice goes on from the event loop";
         }},
        {"active_clicked", [&] { field<QCheckBox>("Active")->click(); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.first);
        // After the step, choose(3) commits. The tree is then read in full and compared with the
        // record, and choose(1) loads it again for the next step.
        step.second();
        choose(3);
        EXPECT_FALSE(page()->devicesPending());
        DB_Setup_Modbus_MA read = wholeTree();
        DB_Setup_Modbus_MA written = record();
        EXPECT_EQ(written.serialize(), read.serialize());
        choose(1);
        // Loading goes on from the event loop, and the steps address rows that may come late, so
        // the tree has to be complete first.
        while (page()->devicesPending())
            QCoreApplication::processEvents();
        // The last step turns the setup off, which disables the tree. It could not take the focus
        // then, and the check in focusTree() would fail.
        if (field<QCheckBox>("Active")->isChecked())
            focusTree();
    }
}

TEST_F(ModbusMasterPageTest, CutAsksAndKeepsTheCopyEitherWay)
{
    struct Row {
        const char* name;
        QMessageBox::StandardButton answer;
        int registersLeft;
    };
    // The copy is made before the question, so it is there after either answer; only the number of
    // remaining registers differs.
    const Row rows[] = {{"yes_removes", QMessageBox::Yes, 1}, {"no_keeps", QMessageBox::No, 2}};
    openWith({makeDevice(1, 0, "A", {makeRegister(100, "a"), makeRegister(101, "b")})});
    choose(1);
    focusTree();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        page()->updateData(false); // the record's two registers again
        click(registerItem(0, 1));
        {
            DialogScript script;
            script.step(DialogScript::expectBox(Dialog_Seam::Kind::Question, QStringLiteral("Wirklich löschen?"),
                                                row.answer));
            page()->onEdit_Cut();
            // The box offers No as the default, so pressing Enter by mistake removes nothing.
            EXPECT_EQ(script.requests().at(0).defaultButton, QMessageBox::No);
        }
        EXPECT_EQ(device(0)->childCount(), row.registersLeft);
        ASSERT_EQ(page()->copyList().size(), 1);
        // The mark 1 stands for a register, followed by its comment. The clicked register is the
        // second one, "b".
        EXPECT_TRUE(page()->copyList().at(0).startsWith(QStringLiteral("1\tb\t")));
    }
}

// Paste puts in what Copy took as it stood then: the items copied may be
// edited or deleted meanwhile.
TEST_F(ModbusMasterPageTest, PasteGivesWhatCopyTookAsItStoodThen)
{
    std::vector<Register> registers;
    for (int r = 0; r < 100; ++r)
        registers.push_back(makeRegister(r, "r" + std::to_string(r)));
    constexpr int Devices = 20;
    std::vector<Device> devices;
    for (int d = 0; d < Devices; ++d)
        devices.push_back(makeDevice(d + 1, d, "D" + std::to_string(d), registers));
    // Copying, pasting and deleting may leave work to the event loop. The test waits for the
    // slices and then lets the loop run once more, so the deleted items no longer exist when it
    // goes on.
    const auto settle = [&] {
        while (page()->devicesPending())
            QCoreApplication::processEvents();
        QCoreApplication::processEvents(); // the items deleted in slices go
    };
    openWith(devices);
    choose(1);
    settle();
    focusTree();

    // Copied, then edited in the tree: the paste has the text of the copy.
    click(registerItem(0, 1));
    page()->onEdit_Copy();
    // The item changes after the copy but before the paste, so a copy that only pointed at the
    // item would paste "danach".
    registerItem(0, 1)->setText(Page::Col_Name, QStringLiteral("danach"));
    click(device(1));
    page()->onEdit_Paste();
    settle();
    // The 100 registers of the device and the pasted one, which is last at index 100.
    ASSERT_EQ(device(1)->childCount(), 101);
    EXPECT_EQ(device(1)->child(100)->text(Page::Col_Name), "r1");

    // Cut away and its items deleted: the paste still has them.
    click(device(Devices - 1));
    {
        DialogScript script;
        script.button(QMessageBox::Yes);
        page()->onEdit_Cut();
    }
    // The wait matters: the paste below has to work although the 101 items of the cut device have
    // already been deleted.
    settle();
    ASSERT_EQ(tree()->topLevelItemCount(), Devices - 1);
    click(device(0));
    page()->onEdit_Paste();
    settle();
    ASSERT_EQ(tree()->topLevelItemCount(), Devices);
    // The last device was D19 at row 19. It comes back to the same row, with the name and
    // registers it had when it was cut.
    EXPECT_EQ(device(Devices - 1)->text(Page::Col_Name), QStringLiteral("D%1").arg(Devices - 1));
    ASSERT_EQ(device(Devices - 1)->childCount(), 100);
    EXPECT_EQ(device(Devices - 1)->child(99)->text(Page::Col_Name), "r99");
}

TEST_F(ModbusMasterPageTest, DeletingRemovesRegistersAndDevicesAndRenumbers)
{
    openWith({makeDevice(1, 0, "A", {makeRegister(100, "a")}), makeDevice(2, 1, "B", {makeRegister(200, "b")}),
              makeDevice(3, 2, "C")});
    choose(1);
    click(device(0));
    // The selection mixes a whole device with a register of another one. The register of A goes
    // with its device without being selected.
    alsoSelect({registerItem(1, 0)});
    {
        DialogScript script;
        script.button(QMessageBox::Yes);
        field<QToolButton>("Delete")->click();
    }
    ASSERT_EQ(tree()->topLevelItemCount(), 2);
    EXPECT_EQ(device(0)->text(Page::Col_Name), "B");
    EXPECT_EQ(device(0)->childCount(), 0);
    // B moves up from row 1 to row 0, and the positions are numbered again from zero.
    EXPECT_EQ(device(0)->text(Page::Col_Position), "0");
    EXPECT_EQ(device(1)->text(Page::Col_Position), "1");

    // Nothing selected: no question, nothing removed.
    tree()->clearSelection();
    // No script is set up here, so nothing would answer a question if one were asked.
    field<QToolButton>("Delete")->click();
    EXPECT_EQ(tree()->topLevelItemCount(), 2);

    choose(3);
    ASSERT_EQ(record().devices.size(), 2u);
    EXPECT_EQ(record().devices.at(1)->name, "C");
    EXPECT_EQ(record().devices.at(1)->deviceNumber, 1);
}

// Registers of several devices and whole devices deleted together leave the
// tree in one removal for each parent that loses items, not one an item: the
// items left, their positions, their open or closed devices, the current
// item and the record are those of deleting them one by one.
TEST_F(ModbusMasterPageTest, ManyItemsDeletedTogetherLeaveTheTreeAtOnce)
{
    constexpr int Registers = 100;
    std::vector<Device> devices;
    for (int d = 0; d < 4; ++d) {
        std::vector<Register> registers;
        for (int r = 0; r < Registers; ++r)
            registers.push_back(makeRegister(r, "d" + std::to_string(d) + " r" + std::to_string(r)));
        devices.push_back(makeDevice(d + 1, d, std::string(1, static_cast<char>('A' + d)), registers));
    }
    openWith(devices);
    choose(1);
    device(0)->setExpanded(true);
    device(2)->setExpanded(true);
    device(3)->setExpanded(false);
    // Makes register 50 of A the current item. It is among the even ones deleted below, so the
    // page has to find a new current item.
    click(registerItem(0, 50));
    // The even registers of A, the whole of B, every register of D.
    for (int r = 0; r < Registers; r += 2)
        registerItem(0, r)->setSelected(true);
    device(1)->setSelected(true);
    // The registers of D are selected but not D itself, so the device has to remain, empty.
    for (int r = 0; r < Registers; ++r)
        registerItem(3, r)->setSelected(true);
    // Counts the model's removals. Devices B, the even registers of A and the registers of D have
    // three different parents, hence three signals for 151 selected items.
    QSignalSpy removals(tree()->model(), &QAbstractItemModel::rowsRemoved);
    {
        DialogScript script;
        script.button(QMessageBox::Yes);
        field<QToolButton>("Delete")->click();
    }
    EXPECT_EQ(removals.count(), 3) << "the devices, and the registers of A and of D";
    ASSERT_EQ(tree()->topLevelItemCount(), 3);
    EXPECT_EQ(device(0)->text(Page::Col_Name), "A");
    EXPECT_EQ(device(1)->text(Page::Col_Name), "C");
    EXPECT_EQ(device(2)->text(Page::Col_Name), "D");
    // The 50 odd registers are left, so the first row now holds r1 and the last one r99.
    ASSERT_EQ(device(0)->childCount(), Registers / 2);
    EXPECT_EQ(device(0)->child(0)->text(Page::Col_Name), "d0 r1");
    EXPECT_EQ(device(1)->childCount(), Registers);
    EXPECT_EQ(device(2)->childCount(), 0);
    for (int d = 0; d < 3; ++d)
        EXPECT_EQ(device(d)->text(Page::Col_Position), QString::number(d));
    EXPECT_TRUE(device(0)->isExpanded());
    EXPECT_TRUE(device(1)->isExpanded());
    ASSERT_TRUE(tree()->currentItem());
    // Register 50 is gone, and the nearest one above it that was not deleted is 49. The editor has
    // to show that one as well.
    EXPECT_EQ(tree()->currentItem()->text(Page::Col_Name), "d0 r49") << "the register left above the current one";
    EXPECT_EQ(field<QLineEdit>("RegisterComment")->text(), "d0 r49");

    choose(3);
    ASSERT_EQ(record().devices.size(), 3u);
    EXPECT_EQ(record().devices.at(1)->name, "C");
    // D was device 3 and is stored with number 2, as B left a gap that the renumbering closes.
    EXPECT_EQ(record().devices.at(2)->deviceNumber, 2);
    ASSERT_EQ(record().devices.at(0)->registers.size(), static_cast<std::size_t>(Registers / 2));
    EXPECT_EQ(record().devices.at(0)->registers.at(Registers / 2 - 1)->comment, "d0 r99");
    EXPECT_TRUE(record().devices.at(2)->registers.empty());
}

TEST_F(ModbusMasterPageTest, EditActionsNeedTheTreeFocus)
{
    openWith({makeDevice(1, 0, "A", {makeRegister(100, "a")})});
    choose(1);
    click(device(0));
    // The focus goes to an editor. There the same shortcuts are meant for the text in the line, so
    // the page must leave its items alone.
    field<QLineEdit>("SlaveName")->setFocus();
    page()->onEdit_Copy();
    page()->onEdit_Delete(); // would ask
    page()->onEdit_Cut();
    // Copy and Cut would both have filled the list, and Delete and Cut would have asked; with no
    // script in place none of that is expected.
    EXPECT_TRUE(page()->copyList().isEmpty());
    EXPECT_EQ(tree()->topLevelItemCount(), 1);
}

TEST_F(ModbusMasterPageTest, TheRecordLimitsRefuseMoreDevicesAndRegisters)
{
    // The setup is full in both directions: 255 devices, and 512 registers in the first of them.
    // One more of either has to be refused.
    std::vector<Device> devices;
    for (int i = 0; i < 255; ++i)
        devices.push_back(makeDevice(i + 1, i, "D" + std::to_string(i)));
    std::vector<Register> registers;
    for (int i = 0; i < 512; ++i)
        registers.push_back(makeRegister(i, "r"));
    devices[0] = makeDevice(1, 0, "full", registers);
    openWith(devices);
    choose(1);
    const std::string before = record().serialize();

    {
        DialogScript script;
        // The menu still offers the entry. The limit is checked after the choice, which is why the
        // script needs a second step for the warning.
        script.menuEntry(QStringLiteral("Neuen Modbus Slave hinzufügen"))
            .step(DialogScript::expectBox(Dialog_Seam::Kind::Warning,
                                          QStringLiteral("Maximal 255 Modbus Geräte möglich.")));
        field<QToolButton>("addID")->click();
    }
    EXPECT_EQ(tree()->topLevelItemCount(), 255);

    // A register is current, so the new one would go to its device, the full one.
    click(registerItem(0, 3));
    {
        DialogScript script;
        script.menuEntry(QStringLiteral("Neues Register hinzufügen"))
            .step(DialogScript::expectBox(Dialog_Seam::Kind::Warning,
                                          QStringLiteral("Maximal 512 Register pro Gerät möglich.")));
        field<QToolButton>("addID")->click();
    }
    EXPECT_EQ(device(0)->childCount(), 512);

    // Pasting beyond is refused as a whole.
    focusTree();
    // A single copied register is enough: 512 + 1 is above the limit, and the device must keep
    // exactly the 512 it had.
    click(registerItem(0, 3));
    page()->onEdit_Copy();
    click(device(0));
    {
        DialogScript script;
        script.step(DialogScript::expectBox(Dialog_Seam::Kind::Warning,
                                            QStringLiteral("Maximal 512 Register pro Gerät möglich.")));
        page()->onEdit_Paste();
    }
    EXPECT_EQ(device(0)->childCount(), 512);
    click(device(1));
    page()->onEdit_Copy();
    {
        DialogScript script;
        script.step(DialogScript::expectBox(Dialog_Seam::Kind::Warning,
                                            QStringLiteral("Maximal 255 Modbus Geräte möglich.")));
        page()->onEdit_Paste();
    }
    EXPECT_EQ(tree()->topLevelItemCount(), 255);

    // Items were visited, copied and refused, and the commit still has to give the same text as
    // before.
    choose(3);
    EXPECT_EQ(record().serialize(), before);
}

TEST_F(ModbusMasterPageTest, SerialSettingsAcceptedOnOneDeviceGoToEveryDevice)
{
    // The middle device uses the other protocol. It shows that the settings go to each device and
    // not just to those with the protocol of the current one.
    Device tcp = makeDevice(2, 1, "TCP");
    tcp.protocol = 1;
    openWith({makeDevice(1, 0, "RTU"), tcp, makeDevice(3, 2, "C")});
    choose(1);
    click(device(0));
    QString shownText;
    {
        DialogScript script;
        // The script changes the baud rate in the dialog and reports it as accepted, without
        // pressing a button.
        script.run([&](QDialog* dialog) {
            shownText = dialog->findChild<QComboBox*>(QStringLiteral("Baudrate"))->currentText();
            dialog->findChild<QComboBox*>(QStringLiteral("Baudrate"))->setCurrentIndex(5);
            return int(QDialog::Accepted);
        });
        field<QPushButton>("SlaveCommport")->click();
    }
    // The expected text is taken from the edited device and not written out here; it only must
    // differ from the settings the devices were made with.
    const QString text = device(0)->text(Page::Col_Serial);
    EXPECT_NE(text, QStringLiteral("0;;3;0;0;0;"));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(device(row)->text(Page::Col_Serial), text) << row;

    // Cancelled, nothing changes.
    {
        DialogScript script;
        // The dialog is cancelled this time. The record is checked after the commit below and must
        // still hold the text accepted before.
        script.cancel();
        field<QPushButton>("SlaveCommport")->click();
    }
    choose(3);
    for (const Device& stored : record().devices)
        EXPECT_EQ(QString::fromStdString(stored.serialSettings), text);
}

TEST_F(ModbusMasterPageTest, TextsAndFactorsKeepEveryCharacterAndDigit)
{
    openTwoDevices();
    choose(1);
    click(device(1));
    field<QLineEdit>("SlaveName")->setText(QStringLiteral("Pumpe ü"));
    click(registerItem(0, 0));
    field<QLineEdit>("RegisterComment")->setText(QStringLiteral("Heißwasser"));
    // The value has eight digits. It must appear in full in the item, because the item's text is
    // what the commit reads.
    field<QDoubleSpinBox>("RegisterFactor")->setValue(1234.5678);
    EXPECT_EQ(registerItem(0, 0)->text(Page::Col_Factor), "1234.5678");
    click(registerItem(0, 2));
    field<QDoubleSpinBox>("RegisterFactor")->setValue(2.5);
    click(registerItem(0, 1)); // received as 1234.567: shown, left unchanged
    click(device(0));

    // Done twice, so that a value which loses a little on each way through text and number would
    // have drifted from the expected one by the second time.
    commitAndReload();
    commitAndReload();
    EXPECT_EQ(record().devices.at(1)->name, "Pumpe \xc3\xbc");
    EXPECT_EQ(record().devices.at(0)->registers.at(0)->comment, "Hei\xc3\x9f" "wasser");
    EXPECT_EQ(record().devices.at(0)->registers.at(0)->factor, 1234.5678f);
    EXPECT_EQ(record().devices.at(0)->registers.at(2)->factor, 2.5f);
    EXPECT_EQ(registerItem(0, 2)->text(Page::Col_Factor), "2.5");
    // This register was only shown and left. Its factor has to be the very same float as in the
    // file.
    EXPECT_EQ(record().devices.at(0)->registers.at(1)->factor, 1234.567f);
    EXPECT_EQ(device(1)->text(Page::Col_Name), QStringLiteral("Pumpe ü"));
}

TEST_F(ModbusMasterPageTest, ACommentOfMegabytesShowsByItsHeadAndIsWrittenBackWhole)
{
    // Six characters and 4 MiB of x. The item shows at most 1,001 of them, so the rest exists only
    // in the record.
    const std::string huge = "Strom " + std::string(4 * 1024 * 1024, 'x');
    openWith({makeDevice(7, 0, "Pumpe", {makeRegister(100, huge), makeRegister(200, "Leistung")})});
    choose(1);
    ASSERT_TRUE(linktest::waitFor([&] { return !page()->devicesPending(); }));
    EXPECT_TRUE(registerItem(0, 0)->text(Page::Col_Name).startsWith("Strom xxx"));
    EXPECT_LE(registerItem(0, 0)->text(Page::Col_Name).size(), 1001);

    // The register's form takes the head and writes it back into the item
    // when another item becomes current; the tree is written back whole
    // because another register was edited.
    click(registerItem(0, 0));
    EXPECT_TRUE(field<QLineEdit>("RegisterComment")->text().startsWith("Strom xxx"));
    // Only the factor is edited here. The commit must take it from the item and leave the comment
    // alone, although the item holds just its head.
    field<QDoubleSpinBox>("RegisterFactor")->setValue(2.5);
    click(registerItem(0, 1));
    field<QLineEdit>("RegisterComment")->setText(QStringLiteral("Leistung 2"));
    commitAndReload();
    // Writing the item's text back as the comment would have cut it to about a thousand
    // characters.
    EXPECT_EQ(record().devices.at(0)->registers.at(0)->comment, huge);
    EXPECT_EQ(record().devices.at(0)->registers.at(0)->factor, 2.5f);
    EXPECT_EQ(record().devices.at(0)->registers.at(1)->comment, "Leistung 2");
    ASSERT_TRUE(linktest::waitFor([&] { return !page()->devicesPending(); }));
    EXPECT_TRUE(registerItem(0, 0)->text(Page::Col_Name).startsWith("Strom xxx"));

    // A real edit of the long comment replaces it.
    click(registerItem(0, 0));
    // The new text is no longer the shown head, which is how an edit differs from a form that was
    // merely visited.
    field<QLineEdit>("RegisterComment")->setText(QStringLiteral("Strom"));
    commitAndReload();
    EXPECT_EQ(record().devices.at(0)->registers.at(0)->comment, "Strom");
}

TEST_F(ModbusMasterPageTest, HexShowsTheAddressInBase16WithoutChangingIt)
{
    openTwoDevices();
    choose(1);
    click(registerItem(0, 0));
    QSpinBox* address = field<QSpinBox>("RegisterAddress");
    address->setValue(255);
    // Setting the address has marked the project. Cleared here, the mark at the end shows that
    // switching the display changes nothing.
    studio->setModified(false);
    field<QCheckBox>("ShowHexValue")->click();
    // The prefix belongs to the displayed text, while value() stays the number 255, so nothing has
    // to be converted back.
    EXPECT_EQ(address->text(), "0xff");
    EXPECT_EQ(address->value(), 255);
    field<QCheckBox>("ShowHexValue")->click();
    EXPECT_EQ(address->text(), "255");
    EXPECT_FALSE(studio->isModified());
}

TEST_F(ModbusMasterPageTest, EditorsAreEnabledOnlyWhenActiveAndNotOperating)
{
    struct Row {
        const char* name;
        bool active;
        bool operating;
        bool enabled;
    };
    const Row rows[] = {
        {"inactive", false, false, false},
        {"active", true, false, true},
        {"active_in_operating_mode", true, true, false},
    };
    openTwoDevices();
    choose(1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The order matters: the record is loaded outside the operating mode, and only then is the
        // mode switched, as it would be on a page already open. The flag in the studio is set
        // before the page is told.
        studio->operatingMode = false;
        project().modbusMaster().active = row.active ? 1 : 0;
        setup().updateAll(false);
        studio->operatingMode = row.operating;
        setup().setOperatingMode(row.operating);
        EXPECT_EQ(field<QFrame>("frame_Background")->isEnabled(), row.enabled);
        // The "Aktiv" box lies outside the frame and stays enabled in all three cases, or an
        // inactive setup could not be turned on again.
        EXPECT_TRUE(field<QCheckBox>("Active")->isEnabled());
    }
}

TEST_F(ModbusMasterPageTest, ClickingActiveCommitsAtOnce)
{
    openTwoDevices();
    choose(1);
    click(device(0));
    // The name is still only in the editor and the tree when "Aktiv" is clicked. Finding it in the
    // record proves that the click commits the whole page.
    field<QLineEdit>("SlaveName")->setText(QStringLiteral("X"));
    studio->setModified(false);
    field<QCheckBox>("Active")->click();
    EXPECT_EQ(record().active, 0);
    EXPECT_EQ(record().devices.at(0)->name, "X") << "the commit took the editors along";
    EXPECT_FALSE(field<QFrame>("frame_Background")->isEnabled());
    EXPECT_TRUE(studio->isModified());
}

TEST_F(ModbusMasterPageTest, ARecordReceivedWhileAQuestionIsOpenIsNeverTouchedByTheAnswer)
{
    openWith({makeDevice(1, 0, "A", {makeRegister(100, "a"), makeRegister(101, "b")})});
    choose(1);
    focusTree();
    DB_Setup_Modbus_MA received;
    received.active = 1;
    // The received device has two registers as well, so rows remembered from the old tree would
    // also exist in the new one and could be deleted by mistake.
    received.devices.add(makeDevice(5, 0, "vom Regler", {makeRegister(7, "x"), makeRegister(8, "y")}));
    const std::string receivedText = received.serialize();
    // Hands the new setup to the page while its question is open and then answers Yes. The code
    // after the question runs with a tree whose items are no longer those it asked about.
    const auto deliverWhileAsking = [&](const Dialog_Seam::Request&) {
        deliver(Command::Setup_Modbus_Master, text(receivedText));
        Dialog_Seam::Answer answer;
        answer.button = QMessageBox::Yes;
        return answer;
    };

    // Cut: the items it copied are gone; nothing of the new tree goes.
    click(registerItem(0, 1));
    {
        DialogScript script;
        script.step(deliverWhileAsking);
        page()->onEdit_Cut();
    }
    ASSERT_EQ(tree()->topLevelItemCount(), 1);
    EXPECT_EQ(device(0)->text(Page::Col_Name), "vom Regler");
    EXPECT_EQ(device(0)->childCount(), 2);

    // Delete: the selection at the answer is the reloaded tree's (none).
    click(registerItem(0, 0));
    {
        DialogScript script;
        script.step(deliverWhileAsking);
        field<QToolButton>("Delete")->click();
    }
    EXPECT_EQ(device(0)->childCount(), 2);

    // The editor held a register of the old tree: nothing of it lands anywhere.
    click(registerItem(0, 1));
    // The text belongs to a register that the next line removes. The click after it leaves the
    // editor, and that must not write the old text into the new register at the same row.
    field<QLineEdit>("RegisterComment")->setText(QStringLiteral("vor dem Empfang"));
    deliver(Command::Setup_Modbus_Master, text(receivedText));
    click(device(0));
    EXPECT_EQ(registerItem(0, 1)->text(Page::Col_Name), "y");
    choose(3);
    EXPECT_EQ(record().serialize(), receivedText);
}

// A controller's setup of many devices goes into the tree in slices: the
// window is never held long, a commit while it fills keeps every device of
// the record, and a page that is not shown builds no items until it is.
TEST_F(ModbusMasterPageTest, ALargeSetupFromTheControllerNeverHoldsTheWindow)
{
    openWith({makeDevice(1, 0, "A", {makeRegister(100, "a")})});
    connectToSimulator();
    choose(1);
    // 64 devices with 512 registers each are 32,768 registers, far more than one slice.
    constexpr int Devices = 64;
    constexpr int Registers = static_cast<int>(DB_Setup_Modbus_MA::MaxRegisters);
    DB_Setup_Modbus_MA large;
    large.active = 1;
    for (int d = 0; d < Devices; ++d) {
        std::vector<Register> registers;
        for (int r = 0; r < Registers; ++r)
            registers.push_back(makeRegister(r, "Register " + std::to_string(r)));
        ASSERT_TRUE(large.devices.add(makeDevice(d + 1, d, "Gerät " + std::to_string(d), registers)));
    }
    const std::string sent = large.serialize();
    // The text goes out with its closing zero byte. A failing assertion leaves only this function,
    // and the waits after each call would then run out.
    const auto send = [&](const std::string& setup) {
        ASSERT_EQ(simulator->sendFrameToAll(Command::Setup_Modbus_Master,
                                            QByteArray(setup.c_str(), static_cast<int>(setup.size()) + 1)),
                  1);
    };

    // Sent before the probe starts: the simulator's work is the test's.
    send(sent);
    WindowHoldProbe probe;
    // A full record does not mean a full tree; the measurement has to last until the final slice
    // is in.
    ASSERT_TRUE(linktest::waitFor(
        [&] { return record().devices.size() == Devices && !page()->devicesPending(); }, 300000));
    linktest::spin(50);
    // Measures the longest single stretch without a turn of the event loop, not the total time,
    // which may be much longer.
    EXPECT_LE(probe.longest(), WindowHoldLimitMs) << "the setup held the window " << probe.longest() << " ms";
    ASSERT_EQ(tree()->topLevelItemCount(), Devices);
    EXPECT_EQ(device(Devices - 1)->text(Page::Col_Name), "Gerät 63");
    EXPECT_EQ(device(Devices - 1)->childCount(), Registers);
    EXPECT_EQ(registerItem(Devices - 1, Registers - 1)->text(Page::Col_Name), "Register 511");
    EXPECT_TRUE(tree()->isEnabled()) << "the editors come back with the last device";
    EXPECT_FALSE(page()->isModified()) << "a setup only shown is no change";

    // Taken in by the link handler, the setup leaves its later devices to the
    // event loop; a commit meanwhile (the mode switched) keeps every device.
    deliver(Command::Setup_Modbus_Master, text(sent));
    ASSERT_TRUE(page()->devicesPending());
    EXPECT_FALSE(tree()->isEnabled()) << "no edit of a tree still filling";
    EXPECT_LT(tree()->topLevelItemCount(), Devices);
    // The tree holds fewer than 64 devices at this point. A commit that read the tree would drop
    // the others from the record.
    page()->updateData(true);
    EXPECT_EQ(record().serialize(), sent);
    ASSERT_TRUE(linktest::waitFor([&] { return !page()->devicesPending(); }, 300000));
    ASSERT_EQ(tree()->topLevelItemCount(), Devices);
    choose(3);
    EXPECT_EQ(record().serialize(), sent);

    // Hidden, the page takes the record and builds no item; shown, all of them.
    large.devices.at(Devices - 1)->name = "Zuletzt";
    const std::string changed = large.serialize();
    send(changed);
    ASSERT_TRUE(linktest::waitFor(
        [&] { return record().devices.at(Devices - 1)->name == "Zuletzt" && !page()->devicesPending(); }, 300000));
    // The tree was emptied for the new record and stays so while page 3 is on screen. choose(1)
    // then builds the items.
    EXPECT_EQ(tree()->topLevelItemCount(), 0);
    choose(1);
    ASSERT_TRUE(linktest::waitFor([&] { return !page()->devicesPending(); }, 300000));
    ASSERT_EQ(tree()->topLevelItemCount(), Devices);
    EXPECT_EQ(device(Devices - 1)->text(Page::Col_Name), "Zuletzt");
    EXPECT_EQ(record().serialize(), changed) << "no commit rewrote the setup";
}

// The read of a large setup, the page's reload and every slice of its items
// each have a turn of the event loop of their own: a tick that comes due
// during one fires before the next.
TEST_F(ModbusMasterPageTest, TicksDueWhileALargeSetupComesInFireBetweenItsSteps)
{
    openWith({makeDevice(1, 0, "A", {makeRegister(100, "a")})});
    connectToSimulator();
    choose(1);
    constexpr int Devices = 16;
    const std::string sent = largeSetup(Devices).serialize();

    TurnProbe probe;
    // Watches the read of the record and the insertions into the tree. It must be in place before
    // the frame is sent, or the first step could be missed.
    const auto watching = watchTurns(probe, Command::Setup_Modbus_Master, tree());
    ASSERT_EQ(simulator->sendFrameToAll(Command::Setup_Modbus_Master,
                                        QByteArray(sent.c_str(), static_cast<int>(sent.size()) + 1)),
              1);
    ASSERT_TRUE(linktest::waitFor(
        [&] { return record().devices.size() == Devices && !page()->devicesPending(); }, 300000));
    // The probe is a local of this test, so its connections are undone before the results are
    // read.
    stopWatching(watching);
    ASSERT_EQ(tree()->topLevelItemCount(), Devices);
    EXPECT_GE(probe.steps(), 4u) << "the read and three slices at least";
    // -1 means that no step was found which followed the one before without a tick between them.
    EXPECT_EQ(probe.firstStepWithoutTick(), -1) << "a step followed the one before in the same go";
}

// A setup of megabytes is read beside the window: the page shows it once it
// is in and the project is modified. A save that comes while it is still
// being read (the read is held until the save has begun) does not wait for
// it on the window's thread: "Speichern" writes what the project holds and
// leaves it marked until the setup is in and saved; "Speichern unter" waits
// for it beside the window and stores it in the new file.
TEST_F(ModbusMasterPageTest, ASetupStillBeingReadWhenTheProjectIsSavedIsSavedWithIt)
{
    struct Row {
        const char* name;
        const char* saveAs; // the name "Speichern unter" is given; null: "Speichern"
    };
    const Row rows[] = {{"save", nullptr}, {"save_as", "Kopie.zpro"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        {
            DialogScript none;
            // The second round starts from a closed project again; openWith() then writes and
            // opens the same file name anew.
            ui().actionFileClose->trigger();
        }
        openWith({makeDevice(1, 0, "A", {makeRegister(100, "a")})});
        connectToSimulator();
        choose(1);
        constexpr int Devices = 16;
        const DB_Setup_Modbus_MA sent = largeSetup(Devices);
        const std::string sentText = DB_Setup_Modbus_MA(sent).serialize();
        // Below this size the handler reads the setup itself, and there would be no read for the
        // save to meet.
        ASSERT_GE(sentText.size(), SetupAnswerReader::BesideFrom);
        studio->setModified(false);
        const QString stored = path(QString::fromLatin1(row.saveAs ? row.saveAs : "Anlage.zpro"));

        // The save is asked for in the turn of the event loop after the page's
        // own, as a click would come, while the setup is still read: the tree
        // takes no edits meanwhile.
        ReadGate gate;
        // Only "Speichern unter" asks for a file name. For "Speichern" the script stays empty.
        DialogScript script;
        if (row.saveAs)
            script.text(stored);
        bool readingAtMessage = false;
        bool readingAtSave = false;
        bool readingAfterSave = false;
        bool treeEnabledAtSave = true;
        // "Speichern unter" waits for the read beside the window: the gate
        // opens once it waits.
        QTimer opener;
        // "Speichern unter" does not return from its trigger until the read has ended, so the line
        // that opens the gate after it would come too late. The timer opens it from inside that
        // wait, once the session reports that it is copying.
        opener.setInterval(1);
        QObject::connect(&opener, &QTimer::timeout, [&] {
            if (studio->fileSession().copying())
                gate.open();
        });
        const QMetaObject::Connection watching = QObject::connect(
            networkClient(), qOverload<Network_Message*, unsigned char*>(&Main_Network_Client::onProcessNetworkRead),
            [&](Network_Message* header, unsigned char*) {
                // Other messages of the link pass through the same signal and must not start the
                // save.
                if (header->command != Command::Setup_Modbus_Master)
                    return;
                readingAtMessage = SetupAnswerReader::current()->reading(record());
                // Puts the save into the next turn of the event loop, after the handling of this
                // message has finished. The flags are only noted here and checked after the wait.
                EventLoopTurn::next(studio.get(), [&] {
                    readingAtSave = SetupAnswerReader::current()->reading(record());
                    treeEnabledAtSave = tree()->isEnabled();
                    opener.start();
                    (row.saveAs ? ui().actionFileSaveAs : ui().actionFileSave)->trigger();
                    opener.stop();
                    readingAfterSave = SetupAnswerReader::current()->reading(record());
                    // For "Speichern" this is what lets the held read go on; for "Speichern unter"
                    // the timer has opened the gate already.
                    gate.open();
                });
            });
        ASSERT_EQ(simulator->sendFrameToAll(Command::Setup_Modbus_Master,
                                            QByteArray(sentText.c_str(), static_cast<int>(sentText.size()) + 1)),
                  1);
        ASSERT_TRUE(linktest::waitFor(
            [&] { return record().devices.size() == Devices && !page()->devicesPending(); }, 300000));
        // The function uses locals of this round, and the next round connects one of its own.
        QObject::disconnect(watching);
        EXPECT_TRUE(readingAtMessage) << "the handler leaves a setup of megabytes to the reader";
        EXPECT_TRUE(readingAtSave) << "the setup was still being read when the save began";
        EXPECT_FALSE(treeEnabledAtSave) << "no edit of a tree whose setup is still read";
        EXPECT_EQ(readingAfterSave, row.saveAs == nullptr)
            << "Speichern returns while the read goes on; Speichern unter has taken the setup in";
        linktest::spin(50);
        // Speichern unter goes on with the new file's pages on screen; the
        // setup page, chosen again, shows the setup taken in.
        if (row.saveAs) {
            choose(1);
            ASSERT_TRUE(linktest::waitFor([&] { return page()->isVisible() && !page()->devicesPending(); }, 300000));
        }

        EXPECT_TRUE(record() == sent);
        ASSERT_EQ(tree()->topLevelItemCount(), Devices);
        EXPECT_EQ(device(Devices - 1)->text(Page::Col_Name), "Gerät 15");
        EXPECT_FALSE(page()->isModified()) << "a setup only shown is no change";
        EXPECT_EQ(QString::fromUtf8(currentProject()->filePath()), Main_Window_Base::workingCopyPath(stored));
        // The first "Speichern" wrote the project without the setup, so the mark stays. The second
        // save finds the setup in the record and clears it.
        if (!row.saveAs) {
            EXPECT_TRUE(studio->isModified()) << "the file does not hold the setup yet";
            DialogScript none;
            ui().actionFileSave->trigger();
        }
        EXPECT_FALSE(studio->isModified()) << "saved with the setup in it";

        // Opened apart from the studio, the file must hold the same setup for both ways of saving.
        DB_Project_File file;
        ASSERT_TRUE(file.open(stored.toUtf8().constData())) << file.lastError();
        EXPECT_TRUE(file.modbusMaster() == sent);
    }
}

// ---- Variables of the polled registers ----

class ModbusMasterVariablesTest : public ModbusMasterPageTest
{
protected:
    static DB_Address_Database& variables() { return project().addressDatabase(); }
    // The comments of the variables of a middle group of 1200, by number.
    static std::vector<std::string> comments(int middle)
    {
        std::vector<std::string> found;
        const DB_Address_Middle_Group* group = variables().findMiddleGroup(1200, middle);
        for (int sub = 0; group && sub < 1000; ++sub) {
            const DB_Address_Sub_Group* variable = variables().getSubGroup(1200, middle, sub);
            if (!variable)
                break;
            found.push_back(variable->comment());
        }
        return found;
    }
    static std::string middleName(int middle)
    {
        const DB_Address_Middle_Group* group = variables().findMiddleGroup(1200, middle);
        return group ? group->name() : std::string("<none>");
    }
    // "Alle Variablen erzeugen" answered with `answer`; the success box is expected after Yes.
    void generateAll(QMessageBox::StandardButton answer = QMessageBox::Yes)
    {
        // The success box belongs to the script only after Yes. After No the page has to end
        // without another box.
        DialogScript script;
        script.step(DialogScript::expectBox(Dialog_Seam::Kind::Question,
                                            QStringLiteral("Vorhandene Variablen werden überschrieben, fortfahren?"),
                                            answer));
        if (answer == QMessageBox::Yes)
            script.step(DialogScript::expectBox(Dialog_Seam::Kind::Information,
                                                QStringLiteral("Variablen erfolgreich erzeugt")));
        field<QPushButton>("genVariable")->click();
    }
    // The context menu on the device in that row; the script answers the
    // menu with `GenerateEntry` and then what the generation asks.
    void openDeviceMenu(int row)
    {
        // The signal carries the middle of the row, from which the page finds the item. The row
        // has to be visible for that, and a device row is, as it has no parent to be closed.
        click(device(row));
        emit tree()->customContextMenuRequested(tree()->visualItemRect(device(row)).center());
    }
    static constexpr const char* GenerateEntry = "Variablen für diesem Slave erzeugen";
    static Dialog_Seam::Answer answer(QMessageBox::StandardButton button)
    {
        Dialog_Seam::Answer a;
        a.button = button;
        return a;
    }
    Address_Main_Window& variableWindow() const { return *studio->variableWindow(); }
    // The sub numbers of the variable window's selected rows under 1200.
    std::vector<int> selectedVariables() const
    {
        // Sorted, because the tree gives its selected rows in an order of its own. Rows that are
        // no variables, such as groups, are left out by the cast.
        std::vector<int> subs;
        for (QTreeWidgetItem* row : variableWindow().tree()->selectedItems())
            if (auto* variable = dynamic_cast<Item_SubGroup*>(row))
                subs.push_back(variable->subNumber());
        std::sort(subs.begin(), subs.end());
        return subs;
    }
};

TEST_F(ModbusMasterVariablesTest, EachPolledValueBecomesAVariableOfItsDevicesMiddleGroup)
{
    // Three variables of two registers each: they start at 200, 202 and 204, which are the
    // addresses expected in the comments below.
    Register power = makeRegister(200, "Leistung", 3, 3);
    power.registersPerVariable = 2;
    const QString file = path(QStringLiteral("Anlage.zpro"));
    openWith({makeDevice(1, 0, "A"), makeDevice(2, 1, "B"),
              makeDevice(3, 2, "Pumpe", {makeRegister(100, "Strom", 3, 1), power}),
              makeDevice(4, 3, "Lüfter ä", {makeRegister(1, "Drehzahl ß")})});
    choose(1);
    studio->setModified(false);
    generateAll();

    EXPECT_EQ(variables().findMainGroup(1200)->name(), "Modbus Master");
    EXPECT_EQ(middleName(2), "ID: 2, Pumpe");
    // A register with one variable shows its address alone. With several, each gets its own start
    // address and its index, so the second one is "202-1".
    EXPECT_EQ(comments(2), (std::vector<std::string>{"100: Strom", "200-0: Leistung", "202-1: Leistung",
                                                     "204-2: Leistung"}));
    EXPECT_EQ(variables().getSubGroup(1200, 2, 0)->displayFormat(), 1);
    EXPECT_EQ(middleName(3), "ID: 3, L\xc3\xbc" "fter \xc3\xa4");
    EXPECT_EQ(comments(3), std::vector<std::string>{"1: Drehzahl \xc3\x9f"});
    EXPECT_EQ(comments(0), std::vector<std::string>{}) << "a device without registers: an empty group";
    // The group is numbered by the device's row and its name says the same, "ID: 0", while the
    // device's own Modbus id is 1.
    EXPECT_EQ(middleName(0), "ID: 0, A");
    EXPECT_TRUE(page()->isModified());
    EXPECT_TRUE(studio->isModified());
    EXPECT_TRUE(variableWindow().isModified());
    EXPECT_NE(variableWindow().findItem(1200, 2, 3), nullptr) << "the variable window was rebuilt";

    // Saved, closed and opened again, the project holds them.
    {
        DialogScript none;
        studio->onFileSaveTriggered();
        studio->onFileCloseTriggered();
    }
    // Read from the file after the studio has closed it. Number 3 must be the last of the four
    // variables and number 4 must not exist.
    DB_Project_File reread;
    ASSERT_TRUE(reread.open(file.toUtf8().constData())) << reread.lastError();
    const DB_Address_Sub_Group* last = reread.addressDatabase().getSubGroup(1200, 2, 3);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->comment(), "204-2: Leistung");
    EXPECT_EQ(reread.addressDatabase().findMiddleGroup(1200, 2)->name(), "ID: 2, Pumpe");
    EXPECT_EQ(reread.addressDatabase().getSubGroup(1200, 2, 4), nullptr);
}

TEST_F(ModbusMasterVariablesTest, TheFunctionCodeAndDataTypeGiveTheVariablesType)
{
    struct Row {
        const char* name;
        int code;
        int dataType;
        int signedFlag;
        int variableType;
    };
    // The four codes for coils and discrete inputs give type 1 whatever the data type says. For
    // the register codes the data type decides: 1 gives 17 and 0 gives 16.
    const Row rows[] = {
        {"holding_float", 3, 1, 0, 17},       {"holding_integer", 3, 0, 1, 16},
        {"input_float", 4, 1, 1, 17},         {"single_register_integer", 6, 0, 0, 16},
        {"multiple_registers_float", 16, 1, 0, 17}, {"coil_float", 1, 1, 0, 1},
        {"discrete_input_integer", 2, 0, 1, 1}, {"single_coil_float", 5, 1, 0, 1},
        {"multiple_coils_integer", 15, 0, 0, 1},
    };
    std::vector<Register> registers;
    for (const Row& row : rows) {
        Register entry = makeRegister(10, row.name, row.code);
        entry.dataType = row.dataType;
        entry.signedFlag = row.signedFlag;
        registers.push_back(entry);
    }
    registers.push_back(makeRegister(20, "single_with_five", 6, 5));
    // Zero variables per request would give no variable at all. The commit raises it to 1, and the
    // record is checked for that at the end.
    registers.push_back(makeRegister(30, "none_per_request", 3, 0));
    openWith({makeDevice(1, 0, "A", registers)});
    choose(1);
    generateAll();

    // Each of these registers yields exactly one variable, so the row index is also the sub
    // number.
    for (int sub = 0; sub < static_cast<int>(sizeof rows / sizeof rows[0]); ++sub) {
        SCOPED_TRACE(rows[sub].name);
        const DB_Address_Sub_Group* variable = variables().getSubGroup(1200, 0, sub);
        ASSERT_NE(variable, nullptr);
        EXPECT_EQ(variable->dataType(), rows[sub].variableType);
        EXPECT_EQ(variable->signedFlag(), rows[sub].signedFlag);
    }
    // The nine rows take the numbers 0 to 8. The register with code 6 gets number 9 in spite of
    // its five per request, the one with none gets 10, and 11 must be free.
    const int next = static_cast<int>(sizeof rows / sizeof rows[0]);
    EXPECT_EQ(variables().getSubGroup(1200, 0, next)->comment(), "20: single_with_five") << "one variable";
    EXPECT_EQ(variables().getSubGroup(1200, 0, next + 1)->comment(), "30: none_per_request");
    EXPECT_EQ(variables().getSubGroup(1200, 0, next + 2), nullptr);
    EXPECT_EQ(record().devices.at(0)->registers.at(next + 1)->variablesPerRequest, 1) << "the record is corrected";
}

TEST_F(ModbusMasterVariablesTest, GeneratingAllReplacesEveryMiddleGroupOf1200AndNothingElse)
{
    // The project already has a main group 1200 with a name of its own and a variable in middle
    // group 7, and an unrelated main group 1. It has no devices.
    writeProject(QStringLiteral("Anlage.zpro"), [](DB_Project_File& file) {
        file.modbusMaster().active = 1;
        file.addressDatabase().addMainGroup(DB_Address_Main_Group(1200, "Eigene"));
        file.addressDatabase().addSubGroup(DB_Address_Sub_Group(1200, 7, 0, "von Hand", 1, 1));
        file.addressDatabase().addSubGroup(DB_Address_Sub_Group(1, 2, 3, "Licht", 1, 1));
    });
    openInStudio();
    choose(1);
    // A copy of the whole database, used to show that No changes nothing and that main group 1 is
    // the same after Yes.
    const DB_Address_Database before = variables();

    // No: nothing changes.
    generateAll(QMessageBox::No);
    EXPECT_TRUE(variables() == before);

    generateAll();
    ASSERT_NE(variables().findMainGroup(1200), nullptr);
    EXPECT_EQ(variables().findMainGroup(1200)->name(), "Eigene") << "an existing main group keeps its name";
    // Without devices nothing is created, but the old middle group 7 goes all the same.
    EXPECT_EQ(variables().findMainGroup(1200)->middleGroupCount(), 0);
    ASSERT_NE(variables().getSubGroup(1, 2, 3), nullptr);
    EXPECT_EQ(variables().getSubGroup(1, 2, 3)->comment(), "Licht");
    EXPECT_TRUE(*variables().findMainGroup(1) == *before.findMainGroup(1)) << "other main groups are never touched";
}

TEST_F(ModbusMasterVariablesTest, OneDeviceIsGeneratedAloneAndAsksBeforeOverwriting)
{
    openWith({makeDevice(1, 0, "A", {makeRegister(1, "a")}), makeDevice(2, 1, "B", {makeRegister(2, "b")})});
    choose(1);

    // No middle group yet: nothing asked.
    {
        DialogScript script;
        script.menuEntry(GenerateEntry)
            .step(DialogScript::expectBox(Dialog_Seam::Kind::Information,
                                          QStringLiteral("Variablen erfolgreich erzeugt")));
        openDeviceMenu(1);
    }
    EXPECT_EQ(comments(1), std::vector<std::string>{"2: b"});
    EXPECT_EQ(variables().findMiddleGroup(1200, 0), nullptr) << "only that device";

    // Existing: No keeps every variable and the variable window as they are,
    // and shows no box; the page is committed all the same.
    click(registerItem(1, 0));
    // The edit makes the commit visible: it has to reach the record even though the overwriting is
    // declined.
    field<QLineEdit>("RegisterComment")->setText(QStringLiteral("neu"));
    variableWindow().selectAddress(1200, 1, 0);
    // A rebuilt window would have new items, so finding the same pointer as the current item
    // afterwards proves that it was left alone.
    QTreeWidgetItem* rowBefore = variableWindow().tree()->currentItem();
    ASSERT_NE(rowBefore, nullptr);
    {
        DialogScript script;
        script.menuEntry(GenerateEntry)
            .step(DialogScript::expectBox(Dialog_Seam::Kind::Question,
                                          QStringLiteral("Adresse bereits vorhanden, überschreiben?"),
                                          QMessageBox::No));
        openDeviceMenu(1);
    }
    EXPECT_EQ(comments(1), std::vector<std::string>{"2: b"});
    EXPECT_EQ(variableWindow().tree()->currentItem(), rowBefore) << "not rebuilt";
    EXPECT_EQ(record().devices.at(1)->registers.at(0)->comment, "neu") << "committed";

    // Yes regenerates it, and only it.
    variables().addSubGroup(DB_Address_Sub_Group(1200, 5, 0, "fremd", 1, 1));
    {
        DialogScript script;
        script.menuEntry(GenerateEntry).button(QMessageBox::Yes).step(
            DialogScript::expectBox(Dialog_Seam::Kind::Information, QStringLiteral("Variablen erfolgreich erzeugt")));
        openDeviceMenu(1);
    }
    EXPECT_EQ(comments(1), std::vector<std::string>{"2: neu"});
    EXPECT_EQ(comments(5), std::vector<std::string>{"fremd"}) << "other middle groups stay";
    EXPECT_EQ(variables().findMiddleGroup(1200, 0), nullptr);
}

TEST_F(ModbusMasterVariablesTest, ADeviceGoneWhileTheQuestionWasOpenGetsNoVariables)
{
    openWith({makeDevice(1, 0, "A", {makeRegister(1, "a")}), makeDevice(2, 1, "B", {makeRegister(2, "b")})});
    choose(1);
    {
        DialogScript script;
        // Yes to the question and OK to the message of success; both devices have their variables
        // before the actual test begins.
        script.button(QMessageBox::Yes).button(QMessageBox::Ok);
        field<QPushButton>("genVariable")->click();
    }
    DB_Setup_Modbus_MA received;
    received.devices.add(makeDevice(9, 0, "nur einer"));
    {
        DialogScript script;
        // The setup delivered while the question is open has one device, so row 1, for which the
        // menu was opened, no longer exists when Yes arrives.
        script.menuEntry(GenerateEntry).step([&](const Dialog_Seam::Request&) {
            deliver(Network_Command::Setup_Modbus_Master, text(received.serialize()));
            return answer(QMessageBox::Yes);
        });
        openDeviceMenu(1);
    }
    EXPECT_EQ(comments(1), std::vector<std::string>{"2: b"}) << "untouched: row 1 is gone";
    // Row 0 does exist in the new setup, but it was not asked for: its group keeps the name made
    // from the old device.
    EXPECT_EQ(middleName(0), "ID: 0, A");
}

TEST_F(ModbusMasterVariablesTest, TheMenusDeleteAnsweredNeinMarksNothing)
{
    openWith({makeDevice(1, 0, "A", {makeRegister(1, "a")}), makeDevice(2, 1, "B", {makeRegister(2, "b")})});
    choose(1);
    studio->setModified(false);
    {
        DialogScript script;
        // The context menu has its own way to the deletion, so its question and the mark of the
        // project are checked apart from the button's.
        script.menuEntry("Löschen").step(
            DialogScript::expectBox(Dialog_Seam::Kind::Question, QStringLiteral("Wirklich löschen?"), QMessageBox::No));
        openDeviceMenu(1);
    }
    EXPECT_EQ(tree()->topLevelItemCount(), 2);
    EXPECT_FALSE(studio->isModified()) << "nothing was deleted";

    {
        DialogScript script;
        script.menuEntry("Löschen").step(
            DialogScript::expectBox(Dialog_Seam::Kind::Question, QStringLiteral("Wirklich löschen?"), QMessageBox::Yes));
        openDeviceMenu(1);
    }
    EXPECT_EQ(tree()->topLevelItemCount(), 1);
    EXPECT_TRUE(studio->isModified());
}

TEST_F(ModbusMasterVariablesTest, ClickingARegisterSelectsItsVariables)
{
    Register wide = makeRegister(10, "c", 3, 2);
    // The variables of B are numbered through: "a" has 0, "b" has 1 to 3, "c" has 4 and 5, and
    // "later" has 6 and 7.
    openWith({makeDevice(1, 0, "A"),
              makeDevice(2, 1, "B", {makeRegister(1, "a", 3, 1), makeRegister(2, "b", 3, 3), wide,
                                     makeRegister(40, "later", 3, 2)})});
    choose(1);
    {
        DialogScript script;
        script.button(QMessageBox::Yes).button(QMessageBox::Ok);
        field<QPushButton>("genVariable")->click();
    }
    // A child of a closed device has no place on screen, and the click below needs the rectangle
    // of its row.
    tree()->expandAll();
    const auto clickRow = [&](QTreeWidgetItem* item) {
        // A real click of the mouse, because the variables are selected on a click; making the
        // item current in code, as click() does, is not the same thing.
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, tree()->visualItemRect(item).center());
    };
    clickRow(registerItem(1, 2));
    EXPECT_EQ(selectedVariables(), (std::vector<int>{4, 5}));
    // The first variable of the register becomes the current row, so the window shows where its
    // values begin.
    EXPECT_EQ(variableWindow().tree()->currentItem(), variableWindow().findItem(1200, 1, 4));
    clickRow(registerItem(1, 0));
    EXPECT_EQ(selectedVariables(), std::vector<int>{0});
    clickRow(device(1));
    EXPECT_EQ(selectedVariables(), std::vector<int>{0}) << "a device leaves the variable window alone";

    // Registers added after the generation have no variables: nothing is selected.
    click(device(1));
    {
        DialogScript script;
        script.menuEntry(QStringLiteral("Neues Register hinzufügen"));
        field<QToolButton>("addID")->click();
    }
    // The new register would start at number 8 and cover three. The database ends at 7, and the
    // old selection has to go instead of being kept.
    field<QSpinBox>("RegisterBlock")->setValue(3);
    clickRow(device(1)->child(4));
    EXPECT_EQ(selectedVariables(), std::vector<int>{}) << "variables 8, 9 and 10 do not exist";
}

TEST(ModbusFunctionCodeTest, PositionsAndCodesConvertBothWays)
{
    // The list position equals the code less one up to code 6; the two codes for several values,
    // 15 and 16, follow at the positions 6 and 7.
    const int codes[] = {1, 2, 3, 4, 5, 6, 15, 16};
    for (int index = 0; index < 8; ++index) {
        EXPECT_EQ(masterFunctionCode(index), codes[index]);
        EXPECT_EQ(masterFunctionCodeIndex(codes[index]), index);
    }
    // A position outside the list gives code 0, which is no code of the list. The other way round,
    // an unknown code gives position 0 and is therefore shown as reading coils.
    for (int outside : {-1, 8, 100})
        EXPECT_EQ(masterFunctionCode(outside), 0) << outside;
    for (int other : {0, -3, 7, 14, 17})
        EXPECT_EQ(masterFunctionCodeIndex(other), 0) << other;
}

TEST(ModbusMasterEnglishTest, ThePageShowsItsEnglishTexts)
{
    // The translations lie in the studio's resources, which have to be registered before the file
    // can be found under its resource path.
    initStudioResources();
    QTranslator english; // removes itself from the application when it goes
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    // Installed before the page is built, since the page takes its texts when it is constructed.
    QCoreApplication::installTranslator(&english);

    Service_Setup_Modbus_Master page(nullptr);
    EXPECT_EQ(page.findChild<QPushButton*>(QStringLiteral("genVariable"))->text(), "Generate all variables");
    EXPECT_EQ(page.findChild<QTreeWidget*>(QStringLiteral("treeWidget"))->headerItem()->text(0), "Name");
    EXPECT_EQ(page.findChild<QTreeWidget*>(QStringLiteral("treeWidget"))->headerItem()->text(3), "P");
    // The space at the end belongs to the translated text and is compared with it.
    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("lbRegisterCount"))->text(), "Registers per variable ");
    // The messages appear only in boxes, so they are looked up directly. The German text is the
    // key and has to match the one in the page letter for letter.
    EXPECT_EQ(QCoreApplication::translate("Service_Setup_Modbus_Master", "Maximal 255 Modbus Geräte möglich."),
              "At most 255 Modbus devices are possible.");
    EXPECT_EQ(QCoreApplication::translate("Service_Setup_Modbus_Master", "Variablen erfolgreich erzeugt"),
              "Variables generated successfully");
}

} // namespace
