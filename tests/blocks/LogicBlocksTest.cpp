// The logic, assignment and KNX telegram blocks: the ports their counts
// build (chosen in the panel or stored, also damaged), the bindings that
// stay by index, the parameters without an editor that keep their values,
// the variable generation offered by hand/automatic, and what an edit sends.

#include "BlockLinkFixture.h"
#include "BlockPanelFixture.h"

#include "DB_Address_Sub_Group.h"
#include "FB_AND.h"
#include "FB_Assign_To_1_N_KNX_Value.h"
#include "FB_Input_Switch.h"
#include "FB_Room_Section.h"
#include "FB_Studio_Properties.h"
#include "FB_Page.h"
#include "FB_Page_Undo.h"
#include "FB_Type_Id.h"
#include "DialogScript.h"
#include "StudioServicesFake.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>

#include <memory>

namespace Id = FB_Type_Id;

namespace {

// A switching variable 1/2/sub to bind ports to.
DB_Address_Sub_Group digitalVariableAt(int sub)
{
    return DB_Address_Sub_Group(1, 2, sub, "Wert", 1, 0);
}

// The label texts in port order, for comparing a whole side of a block at once.
std::vector<std::string> labels(const std::vector<DB_FB_Control::PORT>& ports)
{
    std::vector<std::string> texts;
    for (const DB_FB_Control::PORT& port : ports)
        texts.push_back(port.label);
    return texts;
}

// prefix + number for first to last; from `bareFrom` on the bare number.
std::vector<std::string> run(const std::string& prefix, int first, int last, int bareFrom = 1 << 30)
{
    // For example, run("E", 8, 11, 10) gives E8, E9, 10, 11. The default for bareFrom lies far
    // above the counts used here, so the prefix then stays on every name.
    std::vector<std::string> names;
    for (int n = first; n <= last; ++n)
        names.push_back((n < bareFrom ? prefix : std::string()) + std::to_string(n));
    return names;
}

// Joins two runs into one expected list. The left side is taken by value, so it can be extended
// and returned without touching the caller's list.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Pads to at least two digits: 1 gives "01", 10 stays "10" and 100 stays "100".
std::vector<std::string> twoDigits(int last)
{
    std::vector<std::string> names;
    for (int n = 1; n <= last; ++n)
        names.push_back((n < 10 ? "0" : "") + std::to_string(n));
    return names;
}

// The sub address each port is bound to; 0 for an unbound one.
std::vector<int> boundSubs(const std::vector<DB_FB_Control::PORT>& ports)
{
    // Sub addresses start at 1 in bindAll(), so 0 cannot be mistaken for a binding made there.
    std::vector<int> subs;
    for (const DB_FB_Control::PORT& port : ports)
        subs.push_back(port.variable.address().isSet() ? port.variable.address().sub : 0);
    return subs;
}

} // namespace

class LogicBlocksTest : public BlockPanelFixture
{
protected:
    // A new block of that type with its first parameter set in the panel.
    FB_Base* counted(int typeId, int count)
    {
        // The count goes through the panel's spin box and not straight into the record, so the
        // block rebuilds its ports the way it does for a user.
        FB_Base* block = page->createNewBlock(typeId, 0, 0);
        show(block);
        auto* spin = editor<QDoubleSpinBox>(0);
        // ASSERT_TRUE cannot be used in a function that returns a value, hence the expectation
        // followed by the null check.
        EXPECT_TRUE(spin);
        if (spin)
            spin->setValue(count);
        return block;
    }

    // Binds every port to a variable of its own: inputs to 1/2/1, 1/2/2, ...
    // and outputs to 1/2/101, 1/2/102, ...
    static void bindAll(FB_Base* block)
    {
        // Each port gets a different sub address, so a later comparison shows which binding
        // stayed, moved or went.
        int sub = 1;
        for (DB_FB_Control::PORT& port : block->control().inputs)
            port.variable = digitalVariableAt(sub++);
        // Outputs start at 101 to keep them apart from the inputs, as long as a block has at most
        // 100 of those.
        sub = 101;
        for (DB_FB_Control::PORT& port : block->control().outputs)
            port.variable = digitalVariableAt(sub++);
    }
};

// ---- Counts chosen in the panel ----

struct CountRow {
    const char* name;
    int typeId;
    // Entered for the first parameter. It need not equal the number of ports: a selector n:1 with
    // 11 has 12 inputs, because its selector input comes on top.
    int count;
    std::vector<std::string> inputs;
    std::vector<std::string> outputs;
    std::vector<std::string> inputLabels;  //!< empty: not checked
    std::vector<std::string> outputLabels; //!< empty: not checked
    // A bit mask with bit k for input k: 11 inputs give 0x7ff, 12 give 0xfff, and 32 fill the
    // whole int, which reads as -1.
    int invertibleInputs;
    // The same kind of mask for the outputs: 1 is the single output of a gate, 0 means that none
    // can be inverted.
    int invertibleOutputs;
};

// For example, ("Ausgang", 0, 2) gives "Ausgang 0", "Ausgang 1", "Ausgang 2". Labels keep their
// text at every number, also where the short names turn bare.
std::vector<std::string> numberedLabels(const std::string& text, int first, int last)
{
    return run(text + " ", first, last);
}

const std::vector<CountRow>& countRows()
{
    // The bare numbers start at different points: AND names its tenth input "10", XOR "E10", and
    // the 1:n assignments keep "A10" and turn bare at 11. Changing one block's naming must not
    // pull the others along.
    static const std::vector<CountRow> rows = {
        {"and_bare_numbers_from_ten", Id::AND, 11, run("E", 1, 11, 10), {"A1"}, numberedLabels("Eingang", 1, 11),
         {"Ausgang"}, 0x7ff, 1},
        {"or_bare_numbers_from_ten", Id::OR, 12, run("E", 1, 12, 10), {"A1"}, {}, {}, 0xfff, 1},
        {"and_32_all_invertible", Id::AND, 32, run("E", 1, 32, 10), {"A1"}, {}, {}, -1, 1},
        {"xor_always_named", Id::XOR, 11, run("E", 1, 11), {"A1"}, numberedLabels("Eingang", 1, 11), {}, 0x7ff, 1},
        {"selector_1_n_labelled_from_zero", Id::Output_Switch, 3, {"AA", "E1"}, run("A", 1, 3),
         {"Auswahl Ausgang", "Eingang"}, numberedLabels("Ausgang", 0, 2), 0, 0},
        {"selector_1_n_bare_from_ten", Id::Output_Switch, 11, {"AA", "E1"}, run("A", 1, 11, 10), {}, {}, 0, 0},
        {"selector_n_1_after_selector_input", Id::Input_Switch, 11, std::vector<std::string>{"AE"} + run("E", 1, 11, 10),
         {"A1"}, std::vector<std::string>{"Auswahl Eingang"} + numberedLabels("Eingang", 1, 11), {"Sollwert"}, 0, 0},
        {"assignment_1_n_named_to_a10", Id::Assign_To_1_N_Digital, 12, {"E1"}, run("A", 1, 12, 11), {"Eingang"},
         numberedLabels("Ausgang", 1, 12), 0, 0},
        {"assignment_1_n_value_named_to_a10", Id::Assign_To_1_N_Digital_Value, 12, {"TR", "WT"}, run("A", 1, 12, 11),
         {"Trigger", "Wert"}, {}, 0, 0},
        {"assignment_1_1_pairs", Id::Assign_To_1_1_Digital, 10, run("E", 1, 10, 10), run("A", 1, 10, 10),
         numberedLabels("Eingang", 1, 10), numberedLabels("Ausgang", 1, 10), 0, 0},
        {"inversion_three_pairs", Id::INV, 3, {"01", "02", "03"}, {"01", "02", "03"},
         numberedLabels("Eingang", 1, 3), numberedLabels("Ausgang", 1, 3), 0, 0},
        {"inversion_hundred_pairs", Id::INV, 100, twoDigits(100), twoDigits(100), {}, {}, 0, 0},
    };
    return rows;
}

TEST_F(LogicBlocksTest, CountsChosenInThePanelBuildTheirPortRuns)
{
    for (const CountRow& row : countRows()) {
        SCOPED_TRACE(row.name);
        FB_Base* block = counted(row.typeId, row.count);
        // The spin box works with doubles, but the stored text must be the plain integer, "11" and
        // not "11.0".
        EXPECT_EQ(block->paramText(0).toStdString(), std::to_string(row.count));
        EXPECT_EQ(shortNames(block->control().inputs), row.inputs);
        EXPECT_EQ(shortNames(block->control().outputs), row.outputs);
        if (!row.inputLabels.empty()) {
            EXPECT_EQ(labels(block->control().inputs), row.inputLabels);
        }
        if (!row.outputLabels.empty()) {
            EXPECT_EQ(labels(block->control().outputs), row.outputLabels);
        }
        // Compared as a whole mask, so a bit set for a port the block does not have fails as well.
        EXPECT_EQ(block->invertibleInputs(), row.invertibleInputs);
        EXPECT_EQ(block->invertibleOutputs(), row.invertibleOutputs);
        // Laid out for the ports it has now.
        EXPECT_EQ(block->inputRects().size(), static_cast<int>(row.inputs.size()));
        EXPECT_EQ(block->outputRects().size(), static_cast<int>(row.outputs.size()));
        // The longer side sets the height, with two units on top. A selector 1:n with 3 outputs
        // has 2 inputs, so it is 3 + 2 = 5 units high.
        const std::size_t rows = std::max(row.inputs.size(), row.outputs.size());
        EXPECT_EQ(block->height(), 2 * block->unit() + static_cast<int>(rows) * block->unit());
        delete block;
    }
}

// A smaller count that removes a wired or bound input asks first, naming
// them: Nein keeps count, ports and wire (the panel shows the count kept);
// Ja removes them and unbinds the wire's output; one undo brings all back.
TEST_F(LogicBlocksTest, LoweringACountOverAWiredInputAsksAndOneUndoBringsItBack)
{
    FB_Base* gate = counted(Id::AND, 4);
    FB_Base* feeder = page->createNewBlock(Id::OR, 300, 0);
    ASSERT_EQ(gate->control().inputs.size(), 4u);
    // Wires output 0 of the feeder to input 3 of the gate. Lowering the count to 2 removes inputs
    // 2 and 3, so this wire would go.
    page->beginConnection(feeder, 1, 0);
    page->connectPorts(gate, 0, 3);
    // Input 2 is bound to a variable without a wire. The question has to count the two kinds
    // separately, one of each.
    gate->control().inputs[2].variable = digitalVariableAt(7);
    const std::string gateBefore = gate->control().serialize();
    const std::string feederBefore = feeder->control().serialize();
    show(gate);

    {
        DialogScript script;
        // The answer has to be set up before setValue(), because the question is asked and
        // answered inside that call.
        script.button(QMessageBox::No);
        editor<QDoubleSpinBox>(0)->setValue(2);
        ASSERT_EQ(script.requests().size(), 1u);
        EXPECT_EQ(script.requests()[0].text, "1 Verbindung(en) und 1 Variablenzuordnung(en) werden ersetzt.\n\n"
                                              "Trotzdem ändern?");
        // No is the default, so pressing Return by habit loses nothing.
        EXPECT_EQ(script.requests()[0].defaultButton, QMessageBox::No);
    }
    // Lets queued events run before the panel is examined. The editor is then looked up again,
    // since the earlier one may have been replaced.
    QApplication::processEvents();
    EXPECT_EQ(gate->control().inputs.size(), 4u);
    EXPECT_EQ(gate->control().serialize(), gateBefore);
    EXPECT_EQ(feeder->control().serialize(), feederBefore);
    ASSERT_TRUE(editor<QDoubleSpinBox>(0));
    EXPECT_EQ(editor<QDoubleSpinBox>(0)->value(), 4.0) << "the panel shows the count kept";

    {
        DialogScript script;
        script.button(QMessageBox::Yes);
        editor<QDoubleSpinBox>(0)->setValue(2);
    }
    EXPECT_EQ(gate->control().inputs.size(), 2u);
    // The wire's other end lies in the feeder's record. It must be back to an unbound variable, or
    // the feeder would still point to an input that is gone.
    EXPECT_EQ(feeder->control().outputs[0].variable, DB_Address_Sub_Group()) << "no wire to nothing";

    // The change touched two blocks, yet one undo step must restore both records exactly, wire and
    // binding included.
    page->undo->undo();
    EXPECT_EQ(gate->control().serialize(), gateBefore);
    EXPECT_EQ(feeder->control().serialize(), feederBefore);
}

TEST_F(LogicBlocksTest, LastPairsOfTheOneToOneAssignmentAndTheInversion)
{
    FB_Base* assignment = counted(Id::Assign_To_1_1_Digital, 10);
    EXPECT_EQ(assignment->control().inputs.back().label, "Eingang 10");
    EXPECT_EQ(assignment->control().outputs.back().label, "Ausgang 10");
    FB_Base* inversion = counted(Id::INV, 100);
    // The inversion uses the same bare numbers on both sides; only the labels tell input 100 from
    // output 100.
    EXPECT_EQ(inversion->control().inputs.back().shortName, "100");
    EXPECT_EQ(inversion->control().outputs.back().shortName, "100");
    EXPECT_EQ(inversion->control().outputs.back().label, "Ausgang 100");
}

TEST_F(LogicBlocksTest, GatesLayOutTheirOutputBeforeTheFirstResize)
{
    for (int typeId : {Id::AND, Id::OR, Id::XOR}) {
        SCOPED_TRACE(typeId);
        FB_Base* block = page->createNewBlock(typeId, 0, 0);
        ASSERT_EQ(block->outputRects().size(), 1);
        // Taken before a resize event is sent, so these rectangles come from creating the block
        // alone.
        const QList<QRectF> inputs = block->inputRects();
        const QList<QRectF> outputs = block->outputRects();
        // Sent by hand with the current size. Laying out again must give the same rectangles,
        // otherwise ports would jump once the block is first shown.
        QResizeEvent resize(block->size(), QSize());
        QApplication::sendEvent(block, &resize);
        EXPECT_EQ(block->inputRects(), inputs);
        EXPECT_EQ(block->outputRects(), outputs);
        // Hit testing must agree with the layout: the centre of the drawn output has to lead back
        // to port 0.
        EXPECT_EQ(block->outputPortAt(outputs[0].center().toPoint().x(), outputs[0].center().toPoint().y()), 0);
    }
}

TEST_F(LogicBlocksTest, EveryInputOfAThirtyTwoInputAndCanBeInvertedWithTheMouse)
{
    StudioServicesFake studio;
    studio.pages = area.get();
    FB_Base* block = counted(Id::AND, 32);
    ASSERT_EQ(block->inputRects().size(), 32);
    // The first input and the last two. Input 31 uses the top bit of the int mask, the sign bit,
    // where a signed shift or a comparison with > 0 would go wrong.
    for (int k : {0, 30, 31}) {
        SCOPED_TRACE(k);
        const QPoint at = block->inputRects().at(k).center().toPoint();
        // The pointer is moved onto the port before the press, as a real mouse would do it.
        QMouseEvent move(QEvent::MouseMove, at, block->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(block, &move);
        QMouseEvent press(QEvent::MouseButtonPress, at, block->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        QApplication::sendEvent(block, &press);
        EXPECT_TRUE(block->control().inputs[static_cast<std::size_t>(k)].inverted);
    }
}

// ---- Bindings stay by index ----

TEST_F(LogicBlocksTest, SelectorNToOneKeepsItsSelectorInputAndRemovesOnlyTheLastInputs)
{
    // A count of 4 gives five inputs, because the selector input AE stands before E1 to E4 and is
    // not counted.
    FB_Base* block = counted(Id::Input_Switch, 4);
    ASSERT_EQ(shortNames(block->control().inputs), (std::vector<std::string>{"AE", "E1", "E2", "E3", "E4"}));
    bindAll(block);

    editor<QDoubleSpinBox>(FB_Input_Switch::Param_Count)->setValue(2);
    EXPECT_EQ(shortNames(block->control().inputs), (std::vector<std::string>{"AE", "E1", "E2"}));
    // AE keeps 1, E1 keeps 2 and E2 keeps 3. Inputs are taken from the end, so the bindings of E3
    // and E4 (4 and 5) go and nothing moves up.
    EXPECT_EQ(boundSubs(block->control().inputs), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(boundSubs(block->control().outputs), (std::vector<int>{101}));

    editor<QDoubleSpinBox>(FB_Input_Switch::Param_Count)->setValue(4);
    // Growing again adds empty ports. The bindings dropped before are not remembered.
    EXPECT_EQ(boundSubs(block->control().inputs), (std::vector<int>{1, 2, 3, 0, 0}));
}

TEST_F(LogicBlocksTest, PartitionWallPortsFollowTheSwitchCountByIndex)
{
    FB_Base* block = page->createNewBlock(Id::Room_Section, 0, 0);
    // n switches make n + 1 inputs E, n inputs T numbered from T3, and n + 1 outputs. A new block
    // has one switch: E1, E2, T3 and A1, A2.
    EXPECT_EQ(shortNames(block->control().inputs), (std::vector<std::string>{"E1", "E2", "T3"}));
    EXPECT_EQ(shortNames(block->control().outputs), (std::vector<std::string>{"A1", "A2"}));
    show(block);
    QDoubleSpinBox* switches = editor<QDoubleSpinBox>(FB_Room_Section::Param_Switches);

    switches->setValue(3);
    EXPECT_EQ(shortNames(block->control().inputs), run("E", 1, 4) + run("T", 3, 5));
    const std::vector<std::string> switchLabels = {"Trennwandschalter 3 (1=Zu)", "Trennwandschalter 4 (1=Zu)",
                                                   "Trennwandschalter 5 (1=Zu)"};
    // The T inputs follow the E inputs directly, so their index depends on the count: T3 is at
    // index 2 with one switch and at index 4 with three.
    EXPECT_EQ(labels(block->control().inputs), numberedLabels("Eingang", 1, 4) + switchLabels);
    EXPECT_EQ(shortNames(block->control().outputs), run("A", 1, 4));
    EXPECT_EQ(labels(block->control().outputs), numberedLabels("Ausgang", 1, 4));
    // Binds E1 to E4 to 1 to 4, T3 to T5 to 5 to 7, and A1 to A4 to 101 to 104.
    bindAll(block);

    // The former E3 becomes T3 and keeps its binding; E4, T3 to T5, A3 and A4 go.
    switches->setValue(1);
    EXPECT_EQ(block->paramText(FB_Room_Section::Param_Switches), "1");
    EXPECT_EQ(shortNames(block->control().inputs), (std::vector<std::string>{"E1", "E2", "T3"}));
    EXPECT_EQ(block->control().inputs[2].label, "Trennwandschalter 3 (1=Zu)");
    // Index 2 still holds binding 3, the one made for E3. The binding 5 that T3 had at index 4 is
    // gone, since bindings follow the index and not the name.
    EXPECT_EQ(boundSubs(block->control().inputs), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(boundSubs(block->control().outputs), (std::vector<int>{101, 102}));

    // And back: E3 with that binding, the rest new and unbound.
    switches->setValue(3);
    EXPECT_EQ(shortNames(block->control().inputs), run("E", 1, 4) + run("T", 3, 5));
    EXPECT_EQ(boundSubs(block->control().inputs), (std::vector<int>{1, 2, 3, 0, 0, 0, 0}));
    EXPECT_EQ(boundSubs(block->control().outputs), (std::vector<int>{101, 102, 0, 0}));

    switches->setValue(32);
    // 33 inputs E and 32 inputs T, 65 in all. The two runs overlap in their numbers, so only the
    // prefix tells E3 from T3.
    EXPECT_EQ(shortNames(block->control().inputs), run("E", 1, 33) + run("T", 3, 34));
    EXPECT_EQ(shortNames(block->control().outputs), run("A", 1, 33));
}

TEST_F(LogicBlocksTest, PartitionWallFilterStepsByTenthsFromATenth)
{
    FB_Base* block = page->createNewBlock(Id::Room_Section, 0, 0);
    show(block);
    QDoubleSpinBox* filter = editor<QDoubleSpinBox>(FB_Room_Section::Param_Filter);
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->decimals(), 1);
    EXPECT_DOUBLE_EQ(filter->singleStep(), 0.1);
    filter->setValue(0.2);
    // The first step leads from 0.2 to 0.1; the other two must stay there, because 0.1 is the
    // lower limit.
    filter->stepDown();
    filter->stepDown();
    filter->stepDown();
    EXPECT_DOUBLE_EQ(filter->value(), 0.1);
    EXPECT_EQ(block->paramText(FB_Room_Section::Param_Filter), "0.1");
    // A value below the limit that is set directly is raised to 0.1 as well, not rounded down to
    // 0.0.
    filter->setValue(0.04);
    EXPECT_DOUBLE_EQ(filter->value(), 0.1);
}

// ---- Stored texts ----

struct StoredRow {
    const char* name;
    int typeId;
    // The stored text of the first parameter, passed in unchecked, so it may be empty, negative,
    // no number at all or too large for an int.
    const char* text;
    std::size_t inputs;
    std::size_t outputs;
    const char* kept; //!< the first parameter's text afterwards
};

// Too small a count is mostly raised and the new text stored: AND "1" becomes "2". The value
// assignment and the partition wall keep their text and only build fewer ports. Too large a count
// keeps its text while the ports stop at the cap, which for the selector n:1 includes the selector
// input. The partition wall stops at 511 switches: 512 + 511 = 1023 inputs and 512 outputs.
const StoredRow storedRows[] = {
    {"and_one_raised_to_two", Id::AND, "1", 2, 1, "2"},
    {"and_negative_raised_to_two", Id::AND, "-3", 2, 1, "2"},
    {"or_letters_raised_to_two", Id::OR, "viele", 2, 1, "2"},
    {"xor_beyond_editor_kept", Id::XOR, "200", 200, 1, "200"},
    {"selector_n_1_one_raised", Id::Input_Switch, "1", 3, 1, "2"},
    {"selector_n_1_beyond_cap", Id::Input_Switch, "5000", FB_Base::MaxPortsPerSide, 1, "5000"},
    {"selector_1_n_one_raised", Id::Output_Switch, "1", 2, 2, "2"},
    {"assignment_1_n_zero_raised", Id::Assign_To_1_N_Digital, "0", 1, 1, "1"},
    {"assignment_1_n_negative_raised", Id::Assign_To_1_N_Digital, "-4", 1, 1, "1"},
    {"assignment_value_zero_raised", Id::Assign_To_1_N_Digital_Value, "0", 2, 1, "1"},
    {"assignment_value_negative_one_output_text_kept", Id::Assign_To_1_N_Digital_Value, "-5", 2, 1, "-5"},
    {"assignment_value_huge_stops_at_cap", Id::Assign_To_1_N_Digital_Value, "2147483647", 2,
     FB_Base::MaxPortsPerSide, "2147483647"},
    {"assignment_1_1_zero_raised", Id::Assign_To_1_1_Digital, "0", 1, 1, "1"},
    {"assignment_1_1_beyond_int", Id::Assign_To_1_1_Digital, "99999999999999999999", FB_Base::MaxPortsPerSide,
     FB_Base::MaxPortsPerSide, "99999999999999999999"},
    {"inversion_empty_raised", Id::INV, "", 1, 1, "1"},
    {"partition_zero_one_room", Id::Room_Section, "0", 1, 1, "0"},
    {"partition_negative_as_zero", Id::Room_Section, "-2", 1, 1, "-2"},
    {"partition_huge_within_cap", Id::Room_Section, "2147483647", 1023, 512, "2147483647"},
};

TEST_F(LogicBlocksTest, StoredCountsBuildSoundBlocks)
{
    for (const StoredRow& row : storedRows) {
        SCOPED_TRACE(row.name);
        FB_Base* block = stored(row.typeId, {row.text});
        ASSERT_TRUE(block);
        const DB_FB_Control& control = block->control();
        EXPECT_EQ(control.inputs.size(), row.inputs);
        EXPECT_EQ(control.outputs.size(), row.outputs);
        EXPECT_EQ(block->paramText(0).toStdString(), row.kept);
        // What is stored builds the same block again.
        DB_FB_Control again(DB_FB_Control(control).serialize());
        // Rebuilding from the saved record must give the same ports, also where the text asks for
        // more than were built: "5000" has to stop at the cap again.
        FB_Base* reloaded = place(again);
        EXPECT_EQ(shortNames(reloaded->control().inputs), shortNames(control.inputs));
        EXPECT_EQ(shortNames(reloaded->control().outputs), shortNames(control.outputs));
        delete reloaded;
        delete block;
    }
}

TEST_F(LogicBlocksTest, NegativePartitionCountShowsOneRoomWithoutSwitches)
{
    FB_Base* block = stored(Id::Room_Section, {"-2", "1"});
    EXPECT_EQ(shortNames(block->control().inputs), (std::vector<std::string>{"E1"}));
    EXPECT_EQ(shortNames(block->control().outputs), (std::vector<std::string>{"A1"}));
    // switchesOf() limits the text to 0 to 511. The port counts follow from its result and not
    // from the raw text, which the block leaves as it is.
    EXPECT_EQ(FB_Room_Section::switchesOf(QStringLiteral("-2")), 0);
    EXPECT_EQ(FB_Room_Section::switchesOf(QStringLiteral("2147483647")), 511);
}

// Parameters without an editor row keep what is stored when the block is
// edited in the panel and sent.
struct HiddenRow {
    const char* name;
    int typeId;
    // One text per parameter in index order, so values[k] is what parameter k must still hold
    // after the edit.
    std::vector<std::string> values;
    std::vector<int> hidden; //!< parameters without a row
    int edited;              //!< the combo or spin box changed
};

TEST_F(LogicBlocksTest, ParametersWithoutARowKeepTheirValues)
{
    // The hidden values differ from row to row and include "0", "1" and "7", so a parameter reset
    // to one fixed default would be noticed in at least one row.
    const HiddenRow rows[] = {
        {"telegram_input", Id::Telegram_Input, {"3", "2.0", "1", "0", "1", "1", "0"}, {3, 4}, 0},
        {"telegram_output", Id::Telegram_Output, {"1", "0", "1", "1", "0"}, {1, 2}, 0},
        {"selector_1_n_type", Id::Output_Switch, {"2", "7", "1", "0"}, {1}, 0},
    };
    for (const HiddenRow& row : rows) {
        SCOPED_TRACE(row.name);
        FB_Base* block = stored(row.typeId, row.values);
        show(block);
        for (int hidden : row.hidden) {
            // Looked up as a plain QWidget, so a row with whatever kind of editor would be found.
            EXPECT_FALSE(editor<QWidget>(hidden)) << hidden;
        }
        // The widget's class decides how it is changed. Index 2 and the value 5 both differ from
        // the stored texts "3", "1" and "2", so the edit is a real one in each row.
        if (auto* combo = editor<QComboBox>(row.edited))
            combo->setCurrentIndex(2);
        else
            editor<QDoubleSpinBox>(row.edited)->setValue(5);
        for (int hidden : row.hidden)
            EXPECT_EQ(block->paramText(hidden).toStdString(), row.values[static_cast<std::size_t>(hidden)]) << hidden;
        // Without this check the test would pass even if the edit had no effect, as the hidden
        // values would then stay the same anyway.
        EXPECT_NE(block->paramText(row.edited).toStdString(), row.values[static_cast<std::size_t>(row.edited)]);
    }
}

TEST_F(LogicBlocksTest, TelegramInputShowsItsStoredTriggerOfEight)
{
    FB_Base* block = stored(Id::Telegram_Input, {"7"});
    show(block);
    QComboBox* trigger = editor<QComboBox>(0);
    ASSERT_TRUE(trigger);
    EXPECT_EQ(trigger->count(), 8);
    // Entries count from 0, so the stored "7" selects the eighth and last one.
    EXPECT_EQ(trigger->currentText(), "Zuweisung bei steigender Flanke");
}

// ---- Variable generation ----

TEST_F(LogicBlocksTest, OnlyHandAutomaticOffersVariableGeneration)
{
    auto* generate = panel->findChild<QPushButton*>(QStringLiteral("GenerateVarable"));
    ASSERT_TRUE(generate);
    for (int typeId : {Id::INV, Id::AND, Id::OR, Id::XOR, Id::SetReset, Id::Assign_To_1_1_Digital,
                       Id::Assign_To_1_N_Digital, Id::Assign_To_1_N_Digital_Value, Id::Input_Switch,
                       Id::Output_Switch, Id::Manual_Automatic, Id::Telegram_Input, Id::Telegram_Output,
                       Id::Telegram_Gate, Id::Room_Section, Id::Init_Variable}) {
        SCOPED_TRACE(typeId);
        show(page->createNewBlock(typeId, 0, 0));
        // Checked in both directions: the button must show for hand/automatic and must be hidden
        // for the other types in the list, also for those shown right after it.
        EXPECT_EQ(!generate->isHidden(), typeId == Id::Manual_Automatic);
    }
}

TEST_F(LogicBlocksTest, GenerationButtonReachesTheGeneratingClasses)
{
    auto* generate = panel->findChild<QPushButton*>(QStringLiteral("GenerateVarable"));
    ASSERT_TRUE(generate);
    DB_FB_Control record;
    record.id = "{KNX Wert}";
    // Built directly from a record with an id of its own instead of through createNewBlock(), and
    // deleted by hand at the end of the test.
    FB_Base* knxValue = new FB_Assign_To_1_N_KNX_Value(page, &record);

    FB_Base* manual = page->createNewBlock(Id::Manual_Automatic, 0, 0);
    show(manual);
    // The click goes to the block the panel shows at that moment, so each block has to be shown
    // before its click.
    generate->click();
    show(knxValue);
    EXPECT_FALSE(generate->isHidden());
    generate->click();

    // Each block's variables get a main group of their own, 4045 for the first click and 4046 for
    // the second. Within a group the sub address counts up with the inputs: 4046/0/0, then
    // 4046/0/1.
    EXPECT_EQ(manual->control().inputs[0].variable.address(), DB_Address(4045, 0, 0));
    EXPECT_EQ(knxValue->control().inputs[0].variable.address(), DB_Address(4046, 0, 0));
    EXPECT_EQ(knxValue->control().inputs[1].variable.address(), DB_Address(4046, 0, 1));
    delete knxValue;
}

// ---- What an edit sends ----

using LogicBlocksLinkTest = BlockLinkFixture;

TEST_F(LogicBlocksLinkTest, HandAutomaticCommentMarksThePageAndSendsOneDefinition)
{
    FB_Base* block = page->createNewBlock(Id::Manual_Automatic, 0, 0);
    FB_Studio_Properties* panel = area->programProperties();
    panel->rebuildParameters(block, true);
    // Cleared after the block was created and shown, so that the flag checked below can only come
    // from the comment edit.
    page->setModified(false);

    QLineEdit* comment = commentEditor(panel);
    ASSERT_TRUE(comment);
    // Collects the definitions that arrive while the edit runs; what creating the block sent
    // earlier is not part of the result.
    const std::vector<DB_FB_Control> sent = definitionsSentBy([&] {
        comment->setText(QStringLiteral("Lüftung Bad"));
        emit comment->editingFinished();
    });

    EXPECT_TRUE(page->isModified());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, block->control().id);
    EXPECT_EQ(sent[0].comment, "Lüftung Bad");
    // A comment edit sends the whole record, ports included, not just the changed text.
    EXPECT_EQ(sent[0].inputs.size(), 4u);
}

TEST_F(LogicBlocksLinkTest, PartitionCountChangeSendsTheBlockAsItStoodThenRebuildsIt)
{
    FB_Base* block = page->createNewBlock(Id::Room_Section, 0, 0);
    FB_Studio_Properties* panel = area->programProperties();
    panel->rebuildParameters(block, true);

    // The new block has one switch. The edit to 2 stores the text first, then the definition is
    // sent, and only after that are the ports rebuilt.
    const std::vector<DB_FB_Control> sent = definitionsSentBy(
        [&] { parameterEditor<QDoubleSpinBox>(panel, 0)->setValue(2); });
    // The block itself already has the new ports: E1 to E3, T3 and T4.
    EXPECT_EQ(block->control().inputs.size(), 5u);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters()[0].value, "2");
    // The definition carries the new count "2" next to the three old inputs E1, E2 and T3. Whoever
    // reads it cannot derive one from the other, and rebuilding before sending would change this
    // number to 5.
    EXPECT_EQ(sent[0].inputs.size(), 3u);
}
