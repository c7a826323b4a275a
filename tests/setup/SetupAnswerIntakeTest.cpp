// The controller's large setup answers (170, 172, 350) taken into the
// project in slices: the project's record is replaced only once the answer
// is read whole and then equals what a read at once gives; a later answer
// of a kind replaces one still being read, answers of other kinds go on
// beside it, and an answer whose project was closed meanwhile is dropped.

#include "DB_Korra.h"
#include "DB_Setup_Modbus_MA.h"
#include "LinkTestSupport.h"
#include "ModbusSlavePageHarness.h"
#include "Network_Command.h"
#include "Service_Setup_Korra.h"
#include "Service_Setup_Modbus_Master.h"

#include <string>

namespace {

// More registers than one slice reads.
constexpr int LargeMap = 9000;

std::string slaveMap(int registers, int firstAddress)
{
    DB_Setup_Modbus_SL slave;
    slave.active = 1;
    slave.slaveId = 9;
    for (int i = 0; i < registers; ++i)
        slave.registers.add(makeRegister(firstAddress + i, groupAddress(1, 2, 3), i % 2 ? 16 : 3));
    return slave.serialize();
}

std::string moduleSystem(int interfaces, int modules)
{
    DB_Korra korra;
    korra.active = 1;
    for (int i = 0; i < interfaces; ++i) {
        DB_Korra::INTERFACE gateway;
        gateway.type = 32;
        gateway.name = "Schnittstelle " + std::to_string(i);
        for (int j = 0; j < modules; ++j) {
            DB_Korra::MODULE module;
            module.type = 104;
            module.name = "Modul " + std::to_string(j);
            gateway.modules.add(module);
        }
        korra.interfaces.add(gateway);
    }
    return korra.serialize();
}

std::string masterDevices(int devices, int registers)
{
    DB_Setup_Modbus_MA master;
    master.active = 1;
    for (int d = 0; d < devices; ++d) {
        DB_Setup_Modbus_MA::DEVICE device;
        device.modbusId = d + 1;
        device.name = "Gerät " + std::to_string(d);
        for (int r = 0; r < registers; ++r) {
            DB_Setup_Modbus_MA::REGISTER entry;
            entry.functionCode = 3;
            entry.registerAddress = r;
            device.registers.add(entry);
        }
        master.devices.add(device);
    }
    return master.serialize();
}

template <class Record>
Record readAtOnce(const std::string& text)
{
    Record record;
    record.setText(text);
    return record;
}

class SetupAnswerIntakeTest : public ModbusSlavePageTest
{
protected:
    bool reading(int command) const { return setup().isReadingSetupAnswer(command); }
    bool anyReading() const
    {
        return reading(Command::Setup_Modbus_Master) || reading(Command::Setup_Modbus_Slave)
               || reading(Command::Setup_Korra);
    }
    bool waitUntilRead() const
    {
        return linktest::waitFor([this] { return !anyReading() && !page()->rowsPending(); }, 120000);
    }
};

} // namespace

TEST_F(SetupAnswerIntakeTest, ALargeMapReplacesTheProjectsOnlyOnceReadWhole)
{
    openWith({makeRegister(1)});
    choose(2);
    const DB_Setup_Modbus_SL before = record();
    studio->setModified(false);
    const std::string answer = slaveMap(LargeMap, 100);

    deliver(Command::Setup_Modbus_Slave, text(answer));
    ASSERT_TRUE(reading(Command::Setup_Modbus_Slave)) << "a map of this size takes more than one slice";
    EXPECT_TRUE(record() == before) << "the project keeps its map until the answer is read whole";
    EXPECT_TRUE(page()->rowsPending());

    ASSERT_TRUE(waitUntilRead());
    EXPECT_TRUE(record() == readAtOnce<DB_Setup_Modbus_SL>(answer));
    EXPECT_EQ(record().recordText(), answer);
    EXPECT_TRUE(studio->isModified());
    ASSERT_EQ(tree()->topLevelItemCount(), LargeMap);
    EXPECT_EQ(row(LargeMap - 1)->text(Page::Col_Address), Page::addressText(100 + LargeMap - 1));
    EXPECT_FALSE(page()->isModified()) << "a map only shown is no change";
}

// Three maps, a module system and a master setup, each arriving while the
// ones before are still read, the shown page changed between them: each
// record ends as its kind's last answer, nothing of an earlier map in it.
TEST_F(SetupAnswerIntakeTest, AnswersArrivingWhileEarlierOnesAreReadAreNeitherLostNorMixedUp)
{
    openWith({makeRegister(1)});
    for (int type : {3, 1, 2})
        choose(type);
    const std::string firstMap = slaveMap(LargeMap, 1);
    const std::string modules = moduleSystem(16, 1000);
    const std::string devices = masterDevices(20, 500);
    const std::string secondMap = slaveMap(LargeMap + 500, 20000);
    const std::string lastMap = slaveMap(LargeMap - 300, 40000);

    deliver(Command::Setup_Modbus_Slave, text(firstMap));
    ASSERT_TRUE(reading(Command::Setup_Modbus_Slave));
    deliver(Command::Setup_Korra, text(modules));
    choose(3);
    deliver(Command::Setup_Modbus_Slave, text(secondMap));
    deliver(Command::Setup_Modbus_Master, text(devices));
    ASSERT_TRUE(reading(Command::Setup_Korra) && reading(Command::Setup_Modbus_Master));
    choose(1);
    deliver(Command::Setup_Modbus_Slave, text(lastMap));
    choose(2);
    ASSERT_TRUE(waitUntilRead());

    EXPECT_TRUE(record() == readAtOnce<DB_Setup_Modbus_SL>(lastMap));
    EXPECT_EQ(record().recordText(), lastMap);
    EXPECT_TRUE(project().korra() == readAtOnce<DB_Korra>(modules));
    EXPECT_TRUE(project().modbusMaster() == readAtOnce<DB_Setup_Modbus_MA>(devices));
    ASSERT_EQ(tree()->topLevelItemCount(), LargeMap - 300);
    EXPECT_EQ(row(0)->text(Page::Col_Address), Page::addressText(40000));

    // Shown, the other pages hold their answers too.
    choose(3);
    auto* korraPage = qobject_cast<Service_Setup_Korra*>(setup().pageWidget(3));
    ASSERT_NE(korraPage, nullptr);
    ASSERT_TRUE(linktest::waitFor([&] { return !korraPage->itemsPending(); }, 120000));
    EXPECT_EQ(korraPage->treeWidget()->topLevelItemCount(), 16);
    choose(1);
    auto* masterPage = qobject_cast<Service_Setup_Modbus_Master*>(setup().pageWidget(1));
    ASSERT_NE(masterPage, nullptr);
    ASSERT_TRUE(linktest::waitFor([&] { return !masterPage->devicesPending(); }, 120000));
    EXPECT_EQ(masterPage->findChild<QTreeWidget*>()->topLevelItemCount(), 20);
    EXPECT_TRUE(project().modbusMaster() == readAtOnce<DB_Setup_Modbus_MA>(devices)) << "no commit rewrote it";
}

// A commit while the map is read (the page hidden) neither writes the
// editors into the record nor sends them: the answer replaces the record.
TEST_F(SetupAnswerIntakeTest, ACommitWhileTheMapIsReadWritesNothing)
{
    openWith({makeRegister(1)});
    connectToSimulator();
    choose(2);
    field<QSpinBox>("SlavePort")->setValue(2502);
    const std::string answer = slaveMap(LargeMap, 100);
    deliver(Command::Setup_Modbus_Slave, text(answer));
    ASSERT_TRUE(reading(Command::Setup_Modbus_Slave));
    choose(0);
    ASSERT_TRUE(waitUntilRead());
    EXPECT_TRUE(record() == readAtOnce<DB_Setup_Modbus_SL>(answer));
    linktest::spin(100);
    EXPECT_TRUE(slaveCommands().empty()) << "nothing went to the controller";
}

TEST_F(SetupAnswerIntakeTest, AMapForAProjectClosedMeanwhileIsDropped)
{
    openWith({makeRegister(1)});
    choose(2);
    deliver(Command::Setup_Modbus_Slave, text(slaveMap(LargeMap, 100)));
    ASSERT_TRUE(reading(Command::Setup_Modbus_Slave));
    // Another project opened in its place before the map is read, the
    // first one closed without saving.
    writeProject(QStringLiteral("Andere.zpro"), [](DB_Project_File& file) {
        file.modbusSlave().registers.add(makeRegister(77));
    });
    {
        DialogScript script;
        script.step(DialogScript::expectBox(Dialog_Seam::Kind::Question, "Datei speichern?", QMessageBox::No));
        openInStudio(QStringLiteral("Andere.zpro"));
    }
    ASSERT_TRUE(linktest::waitFor([this] { return !anyReading(); }, 120000));
    ASSERT_EQ(record().registers.size(), 1u);
    EXPECT_EQ(record().registers.at(0)->registerAddress, 77);
    EXPECT_FALSE(studio->isModified());
}
