// The calculation blocks whose ports follow a count or type parameter: the
// ports they build from what the user chooses and from stored texts, the
// bindings they keep, and the one definition a change sends.

#include "BlockLinkFixture.h"
#include "BlockPanelFixture.h"

#include "FB_Addition.h"
#include "FB_Interpolate.h"
#include "FB_Mathematics_Sun_Position.h"
#include "FB_Multiplex.h"
#include "FB_Page_Undo.h"
#include "FB_Studio_Properties.h"
#include "FB_Type_Id.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>

// Checks how many ports a calculation block builds, what they are called and which bindings
// survive when a count or type text changes. Blocks come from the page with their defaults, or
// from stored() with a chosen text in the first parameter, which also admits texts an editor would
// not produce. After show(), a test changes an editor and reads the result straight from the
// block's control record, so the whole path from editor signal to rebuilt ports runs within the
// setter call. The last test uses a different fixture to capture the definitions sent by such a
// change.
class CalculationBlocksTest : public BlockPanelFixture
{
protected:
    // A block of that type loaded from a record whose first parameter holds the text.
    FB_Base* stored(int typeId, const std::string& firstParameter)
    {
        // The record carries no ports, so whatever ports a test finds afterwards were built by the
        // block from the text alone. The caption is the same for all types, even those whose first
        // parameter is a type choice; the tests address the parameter by its index.
        DB_FB_Control record;
        record.typeId = typeId;
        record.id = "{gespeichert}";
        record.addParameter({"Anzahl Eingänge", firstParameter, ""});
        return place(record);
    }
};

TEST_F(CalculationBlocksTest, AdditionNamesInputsFromTenOnByTheBareNumber)
{
    FB_Base* block = page->createNewBlock(FB_Type_Id::Addition, 0, 0);
    show(block);
    // The editor must exist before this call, so show() comes first. The change is applied
    // synchronously, and the checks below need no event loop.
    editor<QDoubleSpinBox>(FB_Addition::Param_Count)->setValue(12);

    EXPECT_EQ(block->paramText(FB_Addition::Param_Count), "12");
    // A short name here has at most two characters: "E9" still fits, but the tenth input becomes
    // "10" because "E10" would not.
    EXPECT_EQ(shortNames(block->control().inputs),
              (std::vector<std::string>{"E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8", "E9", "10", "11", "12"}));
    // The label keeps the full number at any count. The index starts at zero and the label at one,
    // so inputs[11] reads "Eingang 12".
    for (std::size_t k = 0; k < block->control().inputs.size(); ++k)
        EXPECT_EQ(block->control().inputs[k].label, "Eingang " + std::to_string(k + 1));
    // Two units of fixed height plus one per input: 12 inputs give 14 units.
    EXPECT_EQ(block->height(), 2 * block->unit() + 12 * block->unit());
}

TEST_F(CalculationBlocksTest, FewerInputsTakeTheirBindingsAlongAndNewOnesComeUnbound)
{
    FB_Base* block = page->createNewBlock(FB_Type_Id::Addition, 0, 0);
    show(block);
    QDoubleSpinBox* count = editor<QDoubleSpinBox>(FB_Addition::Param_Count);
    count->setValue(5);
    // Asserted rather than expected, because the loop below indexes five inputs.
    ASSERT_EQ(block->control().inputs.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        // variableAt(k + 1) yields the address (1, 2, k + 1), so each binding can later be
        // recognised by its last number.
        block->control().inputs[static_cast<std::size_t>(k)].variable = variableAt(k + 1);
        block->control().inputs[static_cast<std::size_t>(k)].inverted = true;
    }

    // Shrinking cuts from the end: inputs 4 and 5 go together with variable and inversion, while
    // the first three keep theirs.
    count->setValue(3);
    ASSERT_EQ(shortNames(block->control().inputs), (std::vector<std::string>{"E1", "E2", "E3"}));
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(block->control().inputs[static_cast<std::size_t>(k)].variable.address(), DB_Address(1, 2, k + 1));
        EXPECT_TRUE(block->control().inputs[static_cast<std::size_t>(k)].inverted);
    }

    // Growing back to the old count must not revive the bindings dropped before. Index 2 is the
    // last survivor, indexes 3 and 4 are new.
    count->setValue(5);
    ASSERT_EQ(block->control().inputs.size(), 5u);
    EXPECT_EQ(block->control().inputs[2].variable.address(), DB_Address(1, 2, 3));
    for (std::size_t k : {3u, 4u}) {
        EXPECT_FALSE(block->control().inputs[k].variable.address().isSet()) << k;
        EXPECT_FALSE(block->control().inputs[k].inverted) << k;
        EXPECT_EQ(block->control().inputs[k].shortName, "E" + std::to_string(k + 1));
    }
}

// Stored count and type texts, also damaged ones: how many ports the block
// builds and what text it keeps.
struct StoredCountRow {
    // Shown as the trace when a row fails, so it names the case.
    const char* name;
    int typeId;
    // Passed on unparsed, so signs, blanks, letters and an empty text can be tried.
    const char* text;
    bool outputs;       //!< the counted ports are the outputs
    std::size_t ports;  //!< on the counted side
    // Equal to the input text where the block leaves it alone, and a corrected number where the
    // block rewrites it.
    const char* kept;   //!< the parameter text afterwards
};

// Two behaviours meet here. Maximum, Minimum and Average rewrite a count outside their range, so
// "100000" becomes "128"; Addition limits only the ports and keeps "5000" as text. Interpolation
// has two fixed inputs plus two per point, so one point gives 4 ports. For the multiplexers the
// text is a type index, not a count: "1" means 2 ports, "2" means 4, and an unknown index none.
const StoredCountRow storedCountRows[] = {
    {"maximum_zero_raised_to_two", FB_Type_Id::Maximum, "0", false, 2, "2"},
    {"maximum_one_raised_to_two", FB_Type_Id::Maximum, "1", false, 2, "2"},
    {"maximum_letter_reads_zero", FB_Type_Id::Maximum, "x", false, 2, "2"},
    {"minimum_negative_raised", FB_Type_Id::Mathematics_Minimum, "-7", false, 2, "2"},
    {"addition_blanks_sign_and_tail", FB_Type_Id::Addition, "  +7 Stück", false, 7, "  +7 Stück"},
    {"addition_decimal_reads_whole", FB_Type_Id::Addition, "3.9", false, 3, "3.9"},
    {"addition_beyond_editor_kept", FB_Type_Id::Addition, "40", false, 40, "40"},
    {"addition_beyond_cap_stops_there", FB_Type_Id::Addition, "5000", false, FB_Base::MaxPortsPerSide, "5000"},
    {"addition_beyond_int_stops", FB_Type_Id::Addition, "99999999999999999999", false, FB_Base::MaxPortsPerSide,
     "99999999999999999999"},
    {"average_huge_limited_to_128", FB_Type_Id::Average, "100000", false, 128, "128"},
    {"average_negative_raised", FB_Type_Id::Average, "-7", false, 2, "2"},
    {"average_128_kept", FB_Type_Id::Average, "128", false, 128, "128"},
    {"interpolation_huge_stops_at_cap", FB_Type_Id::Interpolate, "99999999", false, FB_Base::MaxPortsPerSide,
     "99999999"},
    {"interpolation_zero_raised_to_one", FB_Type_Id::Interpolate, "0", false, 4, "1"},
    {"interpolation_empty_raised_to_one", FB_Type_Id::Interpolate, "", false, 4, "1"},
    {"multiplexer_negative_no_inputs", FB_Type_Id::Multiplex, "-1", false, 0, "-1"},
    {"multiplexer_unknown_no_inputs", FB_Type_Id::Multiplex, "3", false, 0, "3"},
    {"multiplexer_word", FB_Type_Id::Multiplex, "1", false, 2, "1"},
    {"multiplexer_dword", FB_Type_Id::Multiplex, "2", false, 4, "2"},
    {"demultiplexer_negative_no_outputs", FB_Type_Id::Demultiplex, "-1", true, 0, "-1"},
    {"demultiplexer_dword", FB_Type_Id::Demultiplex, "2", true, 4, "2"},
};

TEST_F(CalculationBlocksTest, StoredCountsBuildBoundedPorts)
{
    for (const StoredCountRow& row : storedCountRows) {
        SCOPED_TRACE(row.name);
        FB_Base* block = stored(row.typeId, row.text);
        ASSERT_TRUE(block);
        // A reference into the block, so it must not be used after the block is deleted at the end
        // of the pass.
        const DB_FB_Control& control = block->control();
        EXPECT_EQ((row.outputs ? control.outputs : control.inputs).size(), row.ports);
        EXPECT_EQ(block->paramText(0).toStdString(), row.kept);
        // The counted ports of the multiplexers are the invertible ones.
        const int mask = (row.outputs ? block->invertibleOutputs() : block->invertibleInputs());
        // One bit per port from bit 0: 4 ports give 15, no ports give 0. The check stays limited
        // to these types because the shift would overflow an int for the large counts of other
        // rows.
        if (row.typeId == FB_Type_Id::Multiplex || row.typeId == FB_Type_Id::Demultiplex) {
            EXPECT_EQ(mask, (1 << row.ports) - 1);
        }
        // What is stored builds the same block again.
        DB_FB_Control again(DB_FB_Control(control).serialize());
        // The second block is built from a serialized copy while the first still exists, so both
        // can be compared. A text that was rewritten on loading must lead to the same port counts
        // again.
        FB_Base* reloaded = place(again);
        EXPECT_EQ(reloaded->control().inputs.size(), control.inputs.size());
        EXPECT_EQ(reloaded->control().outputs.size(), control.outputs.size());
        delete reloaded;
        delete block;
    }
}

TEST_F(CalculationBlocksTest, MultiplexerKeepsBindingsWhenItsTypeGrows)
{
    // Short names count from one but labels from zero, so "E1" carries the label "Eingang 0".
    FB_Base* block = stored(FB_Type_Id::Multiplex, "1");
    EXPECT_EQ(shortNames(block->control().inputs), (std::vector<std::string>{"E1", "E2"}));
    EXPECT_EQ(block->control().inputs[0].label, "Eingang 0");
    EXPECT_EQ(block->control().inputs[1].label, "Eingang 1");
    EXPECT_EQ(block->invertibleInputs(), 0b11);
    block->control().inputs[0].variable = variableAt(1);
    block->control().inputs[1].variable = variableAt(2);
    block->control().inputs[1].inverted = true;

    show(block);
    QComboBox* type = editor<QComboBox>(FB_Multiplex::Param_Type);
    ASSERT_EQ(type->currentIndex(), 1);
    // The type index does not rise with size: index 0 has eight inputs, index 1 has two. Going
    // from 1 to 0 therefore adds six inputs behind the bound ones.
    type->setCurrentIndex(0);

    EXPECT_EQ(block->paramText(FB_Multiplex::Param_Type), "0");
    EXPECT_EQ(shortNames(block->control().inputs),
              (std::vector<std::string>{"E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8"}));
    EXPECT_EQ(block->control().inputs[7].label, "Eingang 7");
    EXPECT_EQ(block->control().inputs[0].variable.address(), DB_Address(1, 2, 1));
    EXPECT_EQ(block->control().inputs[1].variable.address(), DB_Address(1, 2, 2));
    EXPECT_TRUE(block->control().inputs[1].inverted);
    EXPECT_FALSE(block->control().inputs[2].variable.address().isSet());
    // The invertible mask grows with the inputs: eight ports set the low eight bits.
    EXPECT_EQ(block->invertibleInputs(), 0xff);
}

TEST_F(CalculationBlocksTest, InterpolationPointNamesRunOneDigit)
{
    FB_Base* block = page->createNewBlock(FB_Type_Id::Interpolate, 0, 0);
    show(block);
    editor<QDoubleSpinBox>(FB_Interpolate::Param_Points)->setValue(11);

    // This reference is read again after the second count change, so the test relies on the block
    // keeping the same vector object and altering its contents.
    const std::vector<DB_FB_Control::PORT>& inputs = block->control().inputs;
    // Only the last digit of the point number goes into the short name. Point 10 is "X0" and point
    // 11 is "X1" again, so short names are not unique and cannot identify a port.
    EXPECT_EQ(shortNames(inputs),
              (std::vector<std::string>{"FG", "IW", "X1", "Y1", "X2", "Y2", "X3", "Y3", "X4", "Y4", "X5", "Y5", "X6",
                                        "Y6", "X7", "Y7", "X8", "Y8", "X9", "Y9", "X0", "Y0", "X1", "Y1"}));
    ASSERT_EQ(inputs.size(), 24u);
    // With two fixed inputs in front, the X input of point n sits at index 2n and its Y input at
    // 2n + 1. Point 10 is at 20, point 11 at 22 and 23. The labels carry the full number and tell
    // the repeated names apart.
    EXPECT_EQ(inputs[20].label, "X-Achse 10");
    EXPECT_EQ(inputs[22].label, "X-Achse 11");
    EXPECT_EQ(inputs[23].label, "Y-Achse 11");
    EXPECT_EQ(inputs[1].label, "Istwert*");

    editor<QDoubleSpinBox>(FB_Interpolate::Param_Points)->setValue(2);
    EXPECT_EQ(shortNames(inputs), (std::vector<std::string>{"FG", "IW", "X1", "Y1", "X2", "Y2"}));
}

TEST_F(CalculationBlocksTest, StoredSunPositionKeepsThreeOutputsAndOffersGeneration)
{
    DB_FB_Control record;
    record.typeId = FB_Type_Id::Mathematics_Sun_Position;
    record.id = "{Sonne}";
    // One output more than the block has. The fourth is bound as well, so the test shows that a
    // surplus stored port is dropped while the first keeps its binding.
    record.outputs.resize(4);
    record.outputs[0].variable = variableAt(1);
    record.outputs[3].variable = variableAt(4);
    FB_Base* block = place(record);
    ASSERT_EQ(shortNames(block->control().outputs), (std::vector<std::string>{"TN", "AZ", "EL"}));
    EXPECT_EQ(block->control().outputs[0].variable.address(), DB_Address(1, 2, 1));
    EXPECT_EQ(block->height(), 2 * block->unit() + 3 * block->unit());

    show(block);
    // Looked up by object name, so the spelling must match the one set in the panel exactly.
    auto* generate = panel->findChild<QPushButton*>(QStringLiteral("GenerateVarable"));
    ASSERT_TRUE(generate);
    // isHidden() is used because isVisible() would also demand that the parent widgets are on
    // screen.
    EXPECT_FALSE(generate->isHidden());
    {
        // Two outputs are bound to other variables: asked first.
        DialogScript script;
        // The answer is prepared before the click, since the question is asked while click() is
        // still running.
        script.button(QMessageBox::Yes);
        generate->click();
        EXPECT_EQ(script.requests().size(), 1u);
    }
    // The stored binding gives way to the generated variable.
    EXPECT_EQ(block->control().outputs[0].variable.address(), DB_Address(4003, 0, 2));
    // These two outputs were unbound in the record and receive generated variables too.
    EXPECT_EQ(block->control().outputs[1].variable.address(), DB_Address(1400, 0, 19));
    EXPECT_EQ(block->control().outputs[2].variable.address(), DB_Address(1400, 0, 20));
}

using CalculationBlocksLinkTest = BlockLinkFixture;

TEST_F(CalculationBlocksLinkTest, CountChangeSendsOneDefinitionWithTheOldPorts)
{
    FB_Base* block = page->createNewBlock(FB_Type_Id::Addition, 0, 0);
    FB_Studio_Properties* panel = area->programProperties();
    panel->rebuildParameters(block, true);
    // Creating the block may itself have left entries, so only the difference is checked later.
    const std::size_t undoBefore = page->undo->entries().size();

    // The change runs inside the callback, so only definitions sent during it are collected, not
    // those from creating the block.
    const std::vector<DB_FB_Control> sent = definitionsSentBy(
        [&] { parameterEditor<QDoubleSpinBox>(panel, 0)->setValue(4); });
    EXPECT_EQ(block->control().inputs.size(), 4u);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, block->control().id);
    ASSERT_EQ(sent[0].parameterCount(), 1);
    EXPECT_EQ(sent[0].parameters()[0].value, "4");
    // The definition pairs the new text "4" with the two inputs from before the change, although
    // the block already has four.
    EXPECT_EQ(sent[0].inputs.size(), 2u);
    // The undo entry holds the block as it was before the change.
    ASSERT_EQ(page->undo->entries().size(), undoBefore + 1);
    const DB_FB_Control& undone = page->undo->entries().back().control;
    EXPECT_EQ(undone.parameters()[0].value, "2");
    EXPECT_EQ(undone.inputs.size(), 2u);
}
