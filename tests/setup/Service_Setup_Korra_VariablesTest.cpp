// Channel variables made from the module system page's own tree rows: what
// the rows' columns say reaches the project's variable tree, and the page
// counts as changed on every path.

#include "DB_Address_Database.h"
#include "DB_Data_Type.h"
#include "Dev_Service_Setup_Main_Ui.h"
#include "KorraPanelFrame.h"
#include "KorraTree.h"
#include "Korra_Module_Type.h"
#include "Service_Setup_Korra.h"
#include "Service_Setup_Korra_Param.h"
#include "Service_Setup_Korra_Param_Opt_LedPanel.h"
#include "Service_Setup_Korra_Param_SwitchPanel.h"
#include "StudioHarness.h"

#include <QCheckBox>
#include <QTreeWidgetItem>

#include <memory>

namespace {

// Variables are addressed by three numbers. The main group is 2000 plus the position of the
// interface, the middle group is the row's place below it with 0 for the interface itself, and the
// last number is the variable. Places come from renumberItems(), so tests that add modules call it
// before generating.
class KorraVariablesTest : public BareWindowHarness
{
protected:
    void SetUp() override
    {
        // The harness and an open project come first, since the page's variables go into that
        // project's database.
        BareWindowHarness::SetUp();
        openProject();
        container = std::make_unique<Dev_Service_Setup_Main_Ui>();
        page = new Service_Setup_Korra(container.get());
    }
    void TearDown() override
    {
        // Deletes the page and its tree rows before the harness is torn down. Row pointers held by
        // a test end here.
        container.reset();
        BareWindowHarness::TearDown();
    }

    static DB_Address_Database& variables() { return project().addressDatabase(); }
    // A module with its parameter text, the tree renumbered.
    QTreeWidgetItem* addModule(QTreeWidgetItem* interfaceItem, int type, const char* parameters)
    {
        QTreeWidgetItem* item = page->addModuleItem(interfaceItem, type);
        // ASSERT_NE needs a function returning void, so a missing row is recorded here and the
        // text is set only if the row exists.
        EXPECT_NE(item, nullptr);
        if (item)
            item->setText(KorraTreeColumn::Parameters, QString::fromUtf8(parameters));
        return item;
    }
    void generate(int type, QTreeWidgetItem* interfaceItem, QTreeWidgetItem* row, bool deleteFirst)
    {
        // Cleared first, so that the flag checked afterwards can only come from this call.
        page->setModified(false);
        page->generateModuleVariables(type, interfaceItem, row, deleteFirst);
        EXPECT_TRUE(page->isModified());
    }

    std::unique_ptr<Dev_Service_Setup_Main_Ui> container;
    Service_Setup_Korra* page = nullptr; //!< owned by the container
};

} // namespace

TEST_F(KorraVariablesTest, InterfaceAndModulesReadTheirColumns)
{
    QTreeWidgetItem* bus = page->addInterfaceItem(korra_type::KMI53);
    ASSERT_NE(bus, nullptr);
    QTreeWidgetItem* inputs = addModule(bus, korra_type::KMD51, "1;1;");
    QTreeWidgetItem* unknown = addModule(bus, 40, "");
    QTreeWidgetItem* analog = addModule(bus, korra_type::KMA51, "3;");
    page->renumberItems();

    generate(korra_type::KMI53, bus, bus, false);
    for (QTreeWidgetItem* row : {inputs, unknown, analog})
        generate(row->text(KorraTreeColumn::Type).toInt(), bus, row, false);

    EXPECT_EQ(variables().findMainGroup(2000)->name(), "KMI53");
    EXPECT_EQ(variables().findMiddleGroup(2000, 0)->name(), "0: KMI53");
    EXPECT_EQ(variables().findMiddleGroup(2000, 0)->variableCount(), 9);
    // One of the interface's nine variables has the number 200, so the numbers within a group are
    // not consecutive.
    EXPECT_NE(variables().findSubGroup(2000, 0, 200), nullptr);
    EXPECT_EQ(variables().findMiddleGroup(2000, 1)->name(), "1: KMD51");
    // The parameter text "1;1;" gives 32 variables, the monoflops starting at 16. With an empty
    // text the same module type makes only 16.
    EXPECT_EQ(variables().findMiddleGroup(2000, 1)->variableCount(), 32);
    EXPECT_EQ(variables().findSubGroup(2000, 1, 16)->comment(), "Monoflop-1");
    EXPECT_EQ(variables().findMiddleGroup(2000, 2)->name(), "2: ??????");
    EXPECT_EQ(variables().findMiddleGroup(2000, 2)->variableCount(), 0);
    const DB_Address_Sub_Group* input = variables().findSubGroup(2000, 3, 0);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->comment(), "XI-1  [°C]");
    EXPECT_EQ(input->displayFormat(), 1);
    EXPECT_EQ(variables().findSubGroup(2000, 3, 1)->displayFormat(), 3);
}

TEST_F(KorraVariablesTest, SecondInterfaceLeavesItsFirstModuleAlone)
{
    // This interface only occupies the first position. It moves the second one to main group 2001,
    // and as nothing is generated for it, group 2000 must not appear.
    page->addInterfaceItem(0);
    QTreeWidgetItem* second = page->addInterfaceItem(korra_type::KMI53);
    ASSERT_NE(second, nullptr);
    QTreeWidgetItem* relays = addModule(second, korra_type::KMD54, "");
    page->renumberItems();

    generate(korra_type::KMD54, second, relays, false);
    variables().findSubGroup(2001, 1, 0)->setComment("Pumpe");
    // Deleting first applies to the interface's own middle group 0. The module's group and the
    // comment changed by hand have to survive it.
    generate(korra_type::KMI53, second, second, true);

    EXPECT_EQ(variables().findMiddleGroup(2001, 1)->name(), "1: KMD54");
    EXPECT_EQ(variables().findSubGroup(2001, 1, 0)->comment(), "Pumpe");
    EXPECT_EQ(variables().findMiddleGroup(2001, 0)->name(), "0: KMI53");
    EXPECT_EQ(variables().findMainGroup(2000), nullptr);
}

TEST_F(KorraVariablesTest, DeleteOptionAndRenumberedPlaces)
{
    QTreeWidgetItem* bus = page->addInterfaceItem(korra_type::KMI53);
    QTreeWidgetItem* first = addModule(bus, korra_type::KMD54, "");
    QTreeWidgetItem* second = addModule(bus, korra_type::KMD51, "");
    page->renumberItems();
    generate(korra_type::KMD51, bus, second, false);
    // A marker at the row's present place 2. It shows later whether deletion goes by the place the
    // row has now or by the one it had when its variables were made.
    variables().addSubGroup(DB_Address_Sub_Group(2000, 2, 99, "Von Hand", DataType_Switch, 1));

    // The first module goes; the second now stands at place 1.
    delete first;
    page->renumberItems();
    generate(korra_type::KMD51, bus, second, true);
    EXPECT_EQ(variables().findMiddleGroup(2000, 1)->name(), "1: KMD51");
    EXPECT_EQ(variables().findMiddleGroup(2000, 1)->variableCount(), 16);
    EXPECT_NE(variables().findSubGroup(2000, 2, 99), nullptr) << "the old place is not the row's any more";

    // A second run at the same place replaces the variables, so the count stays at 16.
    generate(korra_type::KMD51, bus, second, true);
    EXPECT_EQ(variables().findMiddleGroup(2000, 1)->variableCount(), 16);
}

TEST_F(KorraVariablesTest, EveryPathMarksThePageChanged)
{
    QTreeWidgetItem* unit = page->addInterfaceItem(korra_type::KMI52);
    ASSERT_NE(unit, nullptr);
    QTreeWidgetItem* unknown = addModule(unit, 40, "");
    page->renumberItems();
    // An existing group with another name, which shows that generating renames it even for an
    // interface type that makes no variables.
    variables().addMainGroup(DB_Address_Main_Group(2000, "Alt"));

    generate(korra_type::KMI52, unit, unit, false);
    EXPECT_EQ(variables().findMainGroup(2000)->name(), "KMI52");
    EXPECT_EQ(variables().countSubGroups(), 0);
    generate(40, unit, unknown, false);
    EXPECT_EQ(variables().countSubGroups(), 0);
    // Without rows nothing is made, and still the page counts as changed.
    generate(korra_type::KMD51, nullptr, nullptr, false);
    EXPECT_EQ(variables().countSubGroups(), 0);
}

TEST_F(KorraVariablesTest, MergeThroughThePageKeepsTheUsersComment)
{
    DB_Address_Sub_Group own(2000, 1, 3, "Licht Flur", DataType_Switch, 1);
    own.setReadAtStartup(1);
    variables().addSubGroup(own);

    // Same address as the user's variable, but with another comment, type and display format.
    // Comment and startup flag stay as the user set them, while data type and format follow the
    // generated variable.
    const DB_Address_Sub_Group* stored =
        page->mergeGeneratedVariable(DB_Address_Sub_Group(2000, 1, 3, "DI-4", DataType_Float64, 2));
    ASSERT_NE(stored, nullptr);
    // The result points at the entry in the database and is not a copy.
    EXPECT_EQ(stored, variables().findSubGroup(2000, 1, 3));
    EXPECT_EQ(stored->comment(), "Licht Flur");
    EXPECT_EQ(stored->readAtStartup(), 1);
    EXPECT_EQ(stored->dataType(), DataType_Float64);
    EXPECT_EQ(stored->displayFormat(), 2);

    // No variable exists at this address, so the generated one is added with its own comment.
    const DB_Address_Sub_Group* added =
        page->mergeGeneratedVariable(DB_Address_Sub_Group(2000, 1, 4, "DI-5", DataType_Switch, 1));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->comment(), "DI-5");
}

TEST_F(KorraVariablesTest, PanelsAndFieldBusRowsReadTheirParameterColumns)
{
    QTreeWidgetItem* unit = page->addInterfaceItem(korra_type::KMI52);
    ASSERT_NE(unit, nullptr);
    // LED 2 in use: its DIRCTRL flag is the fourth of its six fields.
    QTreeWidgetItem* panel = addModule(unit, korra_type::LedPanel, "0;1;0;0;0;-1;0;1;0;1;0;-1;");
    // Register entry 0 active at address 7, signed, a block of three.
    QTreeWidgetItem* master = addModule(unit, 152, "1;200;1000;1;7;1;1;1;1;0;0;0;3;0;0;0;");
    QTreeWidgetItem* room = addModule(unit, 148, "0;1;3000;");
    page->renumberItems();
    for (QTreeWidgetItem* row : {panel, master, room})
        generate(row->text(KorraTreeColumn::Type).toInt(), unit, row, false);

    EXPECT_EQ(variables().findMiddleGroup(2000, 1)->variableCount(), 1);
    // Numbers count the LEDs in use and not the LEDs of the panel: LED 2 is the only one, so it
    // gets 0.
    EXPECT_EQ(variables().findSubGroup(2000, 1, 0)->comment(), "LED 2 Bit0=Red, Bit1=Green");
    // Three registers of the block at 0 to 2 and the error counter at 200.
    EXPECT_EQ(variables().findMiddleGroup(2000, 2)->variableCount(), 4);
    for (int sub = 0; sub < 3; ++sub) {
        const DB_Address_Sub_Group* reg = variables().findSubGroup(2000, 2, sub);
        ASSERT_NE(reg, nullptr) << sub;
        // The whole block carries its start address, so the second and third register are not
        // labelled 8 and 9.
        EXPECT_EQ(reg->comment(), "REG: 7");
        EXPECT_EQ(reg->signedFlag(), 1);
    }
    EXPECT_EQ(variables().findSubGroup(2000, 2, 200)->comment(), "Fehlercounter");
    EXPECT_EQ(variables().findSubGroup(2000, 3, 4)->comment(), "Relative Feuchte [0.01 %]");
}

TEST_F(KorraVariablesTest, LedsTickedInThePanelFrameAreTheLedsThatGetVariables)
{
    QTreeWidgetItem* bus = page->addInterfaceItem(korra_type::KMI53);
    QTreeWidgetItem* leds = addModule(bus, korra_type::LedPanel, "");
    QTreeWidgetItem* switches = addModule(bus, korra_type::SwitchPanel, "");
    page->renumberItems();

    // The panel texts as the parameter dialog writes them: DIRCTRL ticked on
    // some LEDs, the colours and inversion on others, which gives no variable.
    auto* dialog = new Service_Setup_Korra_Param(container.get());
    dialog->openParameters(korra_type::LedPanel, QString(), bus, leds);
    KorraPanelFrame* ledFrame = dialog->addLedPanel();
    // Boxes are indexed from 0, so indexes 1 and 31 are LED 2 and LED 32.
    ledFrame->dirCtrlBoxes.at(1)->setChecked(true);
    ledFrame->dirCtrlBoxes.at(31)->setChecked(true);
    ledFrame->rotBoxes.at(3)->setChecked(true);
    ledFrame->invBoxes.at(4)->setChecked(true);
    // The text has to be taken before the dialog is deleted, because the frame goes with it.
    leds->setText(KorraTreeColumn::Parameters, ledFrame->panelText());
    delete dialog;

    dialog = new Service_Setup_Korra_Param(container.get());
    dialog->openParameters(korra_type::SwitchPanel, QString(), bus, switches);
    KorraPanelFrame* switchFrame = dialog->addSwitchPanel();
    switchFrame->dirCtrlBoxes.at(6)->setChecked(true);
    switches->setText(KorraTreeColumn::Parameters, switchFrame->panelText());
    delete dialog;

    generate(korra_type::LedPanel, bus, leds, false);
    generate(korra_type::SwitchPanel, bus, switches, false);
    EXPECT_EQ(variables().findMiddleGroup(2000, 1)->variableCount(), 2);
    EXPECT_EQ(variables().findSubGroup(2000, 1, 0)->comment(), "LED 2 Bit0=Red, Bit1=Green");
    EXPECT_EQ(variables().findSubGroup(2000, 1, 1)->comment(), "LED 32 Bit0=Red, Bit1=Green");
    // One ticked LED gives three variables here. The switch panel has two others besides it, and
    // the LED's variable has the number 2 instead of 0.
    EXPECT_EQ(variables().findMiddleGroup(2000, 2)->variableCount(), 3);
    EXPECT_EQ(variables().findSubGroup(2000, 2, 2)->comment(), "LED 7 Bit0=Red, Bit1=Green");
}
