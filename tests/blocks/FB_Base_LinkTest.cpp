// Blocks and the controller over the link: a parameter change reaches the
// controller as the block's definition, and the controller's port values and
// definitions reach the block they name.

#include "BlockLinkFixture.h"

#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Connections.h"
#include "DB_FB_Page.h"
#include "DB_Project_File.h"
#include "FB_Page_Undo.h"
#include "FB_Type_Id.h"
#include "LinkTestSupport.h"
#include "Main_Network_Client.h"
#include "Network_Command.h"
#include "Simulator_Blocks.h"

namespace {

DB_FB_Control::PORT boundTo(int main, int middle, int sub)
{
    DB_FB_Control::PORT port;
    port.variable = DB_Address_Sub_Group(main, middle, sub, "", 9, 2);
    return port;
}

} // namespace

using FB_Base_LinkTest = BlockLinkFixture;

TEST_F(FB_Base_LinkTest, ParameterChangeSendsTheDefinitionOnce)
{
    useCountBlockFor(FB_Type_Id::Comment);
    FB_Base* block = place(countRecord(FB_Type_Id::Comment, "{A}", 1, 1));
    page->setModified(false);
    simulator->clearReceived();

    block->setParamText(TestCountBlock::Param_Outputs, QStringLiteral("2"));
    // What is sent is the record as it stands when the base sends it, before
    // the block lays its ports out for the new count.
    const std::string expected = block->control().serialize();
    block->parametersChanged();
    ASSERT_TRUE(linktest::waitFor([&] { return simulator->countReceived(Network_Command::Block_Changed) == 1; }));
    for (const Simulator_Frame& frame : simulator->received()) {
        if (frame.command() == Network_Command::Block_Changed) {
            EXPECT_EQ(frame.payload, QByteArray(expected.c_str(), static_cast<int>(expected.size()) + 1));
        }
    }
    EXPECT_TRUE(page->undo->isEmpty()) << "the editor records the state before a change, not the change";
    EXPECT_TRUE(page->isModified());

    block->parametersChanged(); // unchanged: sent again
    ASSERT_TRUE(linktest::waitFor([&] { return simulator->countReceived(Network_Command::Block_Changed) == 2; }));
}

TEST_F(FB_Base_LinkTest, ControllerValuesAndDefinitionsReachTheirBlock)
{
    // The controller's project holds block A with its variables' values.
    DB_Project_File& controller = simulator->project();
    DB_Address_Sub_Group temperature(1, 1, 1, "Temperatur", 9, 2);
    temperature.setValue(21.5);
    controller.addressDatabase().addSubGroup(temperature);
    DB_Address_Sub_Group pump(1, 1, 2, "Pumpe", 1, 0);
    pump.setValue(1);
    controller.addressDatabase().addSubGroup(pump);
    DB_FB_Page stored;
    stored.id = page->pageId().toStdString();
    controller.fbPages().addPage(stored);

    DB_FB_Control record;
    record.typeId = FB_Type_Id::Addition;
    record.pageId = stored.id;
    record.inputs = {boundTo(1, 1, 1), boundTo(9, 9, 9)};
    record.outputs = {boundTo(1, 1, 2)};
    record.addParameter({"Anzahl", "2", ""});
    record.id = "{A}";
    controller.fbPages().addControl(record);
    FB_Base* a = place(record);
    record.id = "{B}";
    FB_Base* b = place(record);

    ASSERT_EQ(sendBlockValues(*simulator, "{A}"), 1);
    ASSERT_TRUE(linktest::waitFor([&] { return a->control().inputs[0].value == 21.5; }));
    EXPECT_EQ(a->control().inputs[0].variable.value(), 21.5);
    EXPECT_EQ(a->control().inputs[1].value, 0.0); // the controller has no such variable
    EXPECT_EQ(a->control().outputs[0].value, 1.0);
    EXPECT_EQ(a->control().outputs[0].variable.value(), 1.0);
    EXPECT_EQ(b->control().inputs[0].value, 0.0);
    EXPECT_EQ(sendBlockValues(*simulator, "{nicht gespeichert}"), 0);

    DB_FB_Control changed = a->control();
    changed.comment = "vom Controller";
    changed.parameter(0)->value = "3";
    ASSERT_EQ(sendBlockDefinition(*simulator, changed.serialize()), 1);
    ASSERT_TRUE(linktest::waitFor([&] { return a->control().comment == "vom Controller"; }));
    EXPECT_EQ(a->paramText(0), "3");
    EXPECT_EQ(b->control().comment, "");

    // The page subscription answers with every block of the page.
    simulator->project().fbPages().findPage(stored.id)->controls.front().inputs[0].variable.setValue(0);
    controller.addressDatabase().getSubGroup(1, 1, 1)->setValue(5);
    ASSERT_TRUE(networkClient()->sendString(Network_Command::Block_Values_Start, stored.id.c_str()));
    ASSERT_TRUE(linktest::waitFor([&] { return a->control().inputs[0].value == 5.0; }));
}
