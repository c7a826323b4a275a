// Channel variables of interfaces and I/O modules: the layouts against
// checked-in dumps, the merge with what the user changed, the delete option,
// the interface rows and a round trip through a real project file.

#include "ChannelTreeDump.h"
#include "ChannelVariableGenerator.h"
#include "DB_Address_Database.h"
#include "DB_Data_Type.h"
#include "GoldenFile.h"
#include "Korra_Module_Type.h"

#include <gtest/gtest.h>


#include <string>
#include <vector>

namespace {

using Row = ChannelVariableGenerator::Row;

// The row of an interface itself rather than of a module on it. Its type is also its interface
// type, and the place goes into interfacePosition, which selects the main group: 2000 for place 0,
// 2001 for place 1.
Row interfaceRow(int type, int position)
{
    Row row;
    row.type = type;
    row.interfaceType = type;
    row.interfacePosition = position;
    row.isInterface = true;
    return row;
}

// The name is both the trace label and the file name of the dump, so the two must be renamed
// together. The round trip at the end uses the same cases and derives each module's place from its
// index.
struct LayoutCase {
    const char* name;
    int type;
    const char* parameters;
};

// Each dump is golden/channels/<name>.txt.
const LayoutCase layoutCases[] = {
    {"kmd51_empty_text_makes_the_inputs_alone", korra_type::KMD51, ""},
    {"kmd51_empty_first_field_makes_no_inputs", korra_type::KMD51, ";"},
    {"kma51_empty_text_reads_volts", korra_type::KMA51, ""},
    {"kma53_every_input_and_output_kind", korra_type::KMA53, "0;1;3;99;7;12;2;4;0;1;2;5;"},
    {"kmd52_counters_off_leave_their_subs_free", korra_type::KMD52, "1;1;0;0#65535#0#;0;"},
    {"kmd53_every_part_and_the_manual_rows", korra_type::KMD53, "1;1;1;0#65535#0#;0;"},
    {"kma54_empty_text_reads_tenth_ohms", korra_type::KMA54, ""},
    {"kma54_every_kind", korra_type::KMA54, "1;12;13;14;99;3;0;"},
    {"kmd58_outputs_by_their_mode", korra_type::KMD58,
     "0;1;0;1;1;0;0;1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;100;0#255#0#;"},
    {"kmd59_empty_odd_and_missing_modes_switch", korra_type::KMD59, "1;;x;0;1"},
    {"kmd62_both_forms_share_the_name", korra_type::KMD62, "1;0;1;0;0;0;0;0;0;0;0;0;0;0;0;1;"},
    {"kma56_potentiometers_take_the_input_units", korra_type::KMA56, "0;1;2;7;1;1;0;2;"},
    {"kma58_outputs_and_the_manual_rows", korra_type::KMA58, "2;1;0;9;1;1;0;0;"},
    {"kmm51_mixed_module", korra_type::KMM51, "1;0;1;0;3;1;99;1;2;"},
    {"kmm52_mixed_module_with_the_manual_rows", korra_type::KMM52, "0;1;0;11;2;;x;0;7;"},
    {"kme51_energy_meter", korra_type::KME51, ""},
};

TEST(ChannelVariableGenerator, LayoutsMatchTheirDumps)
{
    for (const LayoutCase& layoutCase : layoutCases) {
        SCOPED_TRACE(layoutCase.name);
        // A new tree for each case, since generating into a used one would merge with the
        // variables already there.
        DB_Address_Database tree;
        ChannelVariableGenerator(tree).generate(moduleRow(layoutCase.type, QString::fromUtf8(layoutCase.parameters)),
                                                false);
        expectGoldenFile(dumpTree(tree), QStringLiteral(CHANNEL_GOLDEN_DIR "/%1.txt").arg(layoutCase.name));
    }
}

TEST(ChannelVariableGenerator, CommentsInsertNumberAndSuffixAsGiven)
{
    struct Case {
        const char* name;
        const char* format;
        int number;
        const char* suffix;
        const char* expected;
    };
    // The format's own blank stays whatever the suffix is. "XI-%1 %2" with " [°C]" therefore gives
    // two blanks in a row, and with an empty suffix one at the end. A percent sign that belongs to
    // no placeholder is kept, whether it comes from the format or the suffix.
    const Case cases[] = {
        {"bracketed_suffix_brings_its_own_blank", "XI-%1 %2", 1, " [°C]", "XI-1  [°C]"},
        {"empty_suffix_leaves_a_trailing_blank", "XI-%1 %2", 12, "", "XI-12 "},
        {"unit_inside_the_brackets", "AI-I-%1 [%2]", 4, "mA", "AI-I-4 [mA]"},
        {"percent_suffix_is_not_read_again", "AO-%1 %2", 3, " [%]", "AO-3  [%]"},
        {"without_number_unchanged", "Handebene 0=auto,1=manual", 2, "", "Handebene 0=auto,1=manual"},
        {"lone_percent_kept", "OC-%1 [%]", 8, "", "OC-8 [%]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChannelVariableGenerator::comment(c.format, c.number, c.suffix), c.expected);
    }
}

TEST(ChannelVariableGenerator, ExistingVariableKeepsWhatTheUserSetAndTakesTypeAndDecimals)
{
    DB_Address_Database tree;
    // Stands exactly where the module's first channel will go: main group 2000 for interface place
    // 0, middle group 1 for module place 1, sub 0 for the first input. Its data type and decimals
    // differ from the layout's, so that taking them over can be seen.
    DB_Address_Sub_Group own(2000, 1, 0, "Vorlauf Heizkreis", DataType_Switch, 0);
    own.setSignedFlag(1);
    own.setInitialValueFlag(1);
    own.setInitialValueText("21.5");
    own.setReadAtStartup(1);
    own.setCyclicReadPeriod(30.0f);
    own.setConnectedAddresses({DB_Address(1, 2, 3), DB_Address(4, 5, 6)});
    tree.addSubGroup(own);

    ChannelVariableGenerator generator(tree);
    generator.generate(moduleRow(korra_type::KMA51, QString()), false);

    const DB_Address_Sub_Group* kept = tree.findSubGroup(2000, 1, 0);
    ASSERT_NE(kept, nullptr);
    // Starts from the user's record and changes just the two fields the layout may set, so the
    // comparison fails if the merge touches anything else, such as the comment, start value or
    // connected addresses.
    DB_Address_Sub_Group expected = own;
    expected.setDataType(DataType_Float64);
    expected.setDisplayFormat(3);
    EXPECT_EQ(*kept, expected);
    // Its neighbours are new and named by the layout.
    ASSERT_NE(tree.findSubGroup(2000, 1, 1), nullptr);
    EXPECT_EQ(tree.findSubGroup(2000, 1, 1)->comment(), "XI-2  [V]");

    // The merge on its own: a missing address is added as the record is.
    DB_Address_Sub_Group* added = generator.merge(DB_Address_Sub_Group(2000, 1, 77, "Neu", DataType_Text, 2));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(*added, DB_Address_Sub_Group(2000, 1, 77, "Neu", DataType_Text, 2));
    // The pointer returned by merge() is the record inside the tree, not a copy of it.
    EXPECT_EQ(tree.findSubGroup(2000, 1, 77), added);
}

TEST(ChannelVariableGenerator, RegenerationAfterAKindChangeKeepsTheComment)
{
    DB_Address_Database tree;
    ChannelVariableGenerator generator(tree);
    generator.generate(moduleRow(korra_type::KMA51, QString()), false);
    ASSERT_EQ(tree.findSubGroup(2000, 1, 0)->displayFormat(), 3);

    // Input 1 becomes a PT1000.
    generator.generate(moduleRow(korra_type::KMA51, QStringLiteral("3;")), false);
    const DB_Address_Sub_Group* input = tree.findSubGroup(2000, 1, 0);
    ASSERT_NE(input, nullptr);
    // The comment still names volts although the input has changed its kind. The merge cannot tell
    // a generated comment from one the user wrote, so it leaves both; only the decimals follow the
    // new kind, from 3 to 1.
    EXPECT_EQ(input->comment(), "XI-1  [V]");
    EXPECT_EQ(input->displayFormat(), 1);
    EXPECT_EQ(input->dataType(), DataType_Float64);
    // The second run found all of its addresses in place and added none.
    EXPECT_EQ(tree.findMiddleGroup(2000, 1)->variableCount(), 16);
}

TEST(ChannelVariableGenerator, DeleteOptionRemovesTheModuleGroupFirst)
{
    DB_Address_Database tree;
    ChannelVariableGenerator generator(tree);
    // The second field switches the monoflops on, which take the subs from 16 upwards, behind the
    // 16 inputs.
    generator.generate(moduleRow(korra_type::KMD51, QStringLiteral("1;1;")), false);
    generator.generate(moduleRow(korra_type::KMD54, QString(), 2), false);
    // Two traces of the user's work: a variable at a sub the layout does not use, and a changed
    // comment on one it does. The merge must keep both, while the delete option must drop both.
    tree.addSubGroup(DB_Address_Sub_Group(2000, 1, 100, "Von Hand", DataType_Switch, 1));
    tree.findSubGroup(2000, 1, 0)->setComment("Taster Flur");

    // Without the option, switching the monoflops off leaves them.
    generator.generate(moduleRow(korra_type::KMD51, QStringLiteral("1;0;")), false);
    ASSERT_NE(tree.findSubGroup(2000, 1, 16), nullptr);
    EXPECT_EQ(tree.findSubGroup(2000, 1, 16)->comment(), "Monoflop-1");
    EXPECT_NE(tree.findSubGroup(2000, 1, 100), nullptr);
    EXPECT_EQ(tree.findSubGroup(2000, 1, 0)->comment(), "Taster Flur");

    // With it, the group is made anew from the layout alone.
    generator.generate(moduleRow(korra_type::KMD51, QStringLiteral("1;0;")), true);
    EXPECT_EQ(tree.findSubGroup(2000, 1, 16), nullptr);
    EXPECT_EQ(tree.findSubGroup(2000, 1, 100), nullptr);
    EXPECT_EQ(tree.findSubGroup(2000, 1, 0)->comment(), "DI-1");
    // Only the 16 inputs are left: the monoflops, now switched off, and the variable added by hand
    // went with the old group.
    EXPECT_EQ(tree.findMiddleGroup(2000, 1)->variableCount(), 16);
    EXPECT_EQ(tree.findMiddleGroup(2000, 1)->name(), "1: KMD51");
    // The other module is untouched.
    EXPECT_EQ(tree.findMiddleGroup(2000, 2)->variableCount(), 8);
}

TEST(ChannelVariableGenerator, ModuleAtAUsedPlaceRenamesTheGroupAndKeepsComments)
{
    DB_Address_Database tree;
    ChannelVariableGenerator generator(tree);
    generator.generate(moduleRow(korra_type::KMA51, QString(), 2), false);
    // Another module now stands at place 2.
    generator.generate(moduleRow(korra_type::KMD54, QString(), 2), false);

    // The eight variables of the KMD54 fall on the first of the sixteen the KMA51 left, so the
    // count stays 16. Sub 3 becomes a switch but keeps its old comment, while sub 12, beyond the
    // new module's channels, remains a Float64.
    const DB_Address_Middle_Group* group = tree.findMiddleGroup(2000, 2);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->name(), "2: KMD54");
    EXPECT_EQ(group->variableCount(), 16);
    const DB_Address_Sub_Group* reused = tree.findSubGroup(2000, 2, 3);
    EXPECT_EQ(reused->comment(), "XI-4  [V]");
    EXPECT_EQ(reused->dataType(), DataType_Switch);
    EXPECT_EQ(reused->displayFormat(), 1);
    EXPECT_EQ(tree.findSubGroup(2000, 2, 12)->dataType(), DataType_Float64);
}

TEST(ChannelVariableGenerator, InterfaceWithChannelsUsesMiddleGroupZero)
{
    DB_Address_Database tree;
    ChannelVariableGenerator generator(tree);
    // An interface's own channels go into middle group 0, so they never meet those of its modules,
    // whose places start at 1 here.
    generator.generate(interfaceRow(korra_type::KMI53, 0), false);
    generator.generate(moduleRow(korra_type::KMD54, QString(), 1, 0, korra_type::KMI53), false);
    expectGoldenFile(dumpTree(tree), QStringLiteral(CHANNEL_GOLDEN_DIR "/kmi53_interface_and_first_module.txt"));

    // The second interface leaves its first module's group alone, with or
    // without the delete option.
    generator.generate(moduleRow(korra_type::KMD54, QString(), 1, 1, 0), false);
    tree.addSubGroup(DB_Address_Sub_Group(2001, 0, 50, "Von Hand", DataType_Switch, 1));
    // A copy from before the delete run, to show that deleting for the interface row clears group
    // 0 alone. The variable at sub 50 must go, while the module's group 1 stays equal to this
    // copy.
    const DB_Address_Database before = tree;
    generator.generate(interfaceRow(0, 1), true);
    EXPECT_EQ(tree.findMiddleGroup(2001, 1)->name(), "1: KMD54");
    EXPECT_EQ(tree.findMiddleGroup(2001, 1)->variables(), before.findMiddleGroup(2001, 1)->variables());
    EXPECT_EQ(tree.findMiddleGroup(2001, 0)->name(), "0: KMI51");
    EXPECT_EQ(tree.findSubGroup(2001, 0, 50), nullptr);
    EXPECT_EQ(tree.findMiddleGroup(2001, 0)->variableCount(), 9);

    DB_Address_Database third;
    ChannelVariableGenerator(third).generate(interfaceRow(korra_type::KMI54, 2), false);
    expectGoldenFile(dumpTree(third), QStringLiteral(CHANNEL_GOLDEN_DIR "/kmi54_interface.txt"));
}

TEST(ChannelVariableGenerator, InterfaceWithoutChannelsOnlyNamesItsMainGroup)
{
    const struct {
        const char* name;
        int type;
        const char* code;
    } cases[] = {{"kmi52", korra_type::KMI52, "KMI52"}, {"kmi55", 31, "KMI55"}, {"kmi56", 32, "KMI56"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DB_Address_Database tree;
        // The main group exists under another name and holds a module's variable. For these
        // interface types the row renames the group even so, and the delete option finds no group
        // of the interface to clear, so the one variable survives.
        tree.addMainGroup(DB_Address_Main_Group(2003, "Alt"));
        tree.addSubGroup(DB_Address_Sub_Group(2003, 1, 0, "DI-1", DataType_Switch, 1));
        ChannelVariableGenerator generator(tree);
        generator.generate(interfaceRow(c.type, 3), true);
        EXPECT_EQ(tree.findMainGroup(2003)->name(), c.code);
        EXPECT_EQ(tree.countSubGroups(), 1);
        EXPECT_EQ(tree.findMainGroup(2003)->middleGroupCount(), 1);

        // In an empty tree the same row creates the main group but no middle group, as there are
        // no channels to put in one.
        DB_Address_Database fresh;
        ChannelVariableGenerator(fresh).generate(interfaceRow(c.type, 0), false);
        ASSERT_EQ(fresh.mainGroupCount(), 1);
        EXPECT_EQ(fresh.mainGroupAt(0).name(), c.code);
        EXPECT_EQ(fresh.mainGroupAt(0).middleGroupCount(), 0);
    }
}

TEST(ChannelVariableGenerator, MainGroupIsNamedOnlyWhenCreated)
{
    DB_Address_Database tree;
    ChannelVariableGenerator generator(tree);
    // The module row comes first here, so it is the module that creates the main group, named
    // after the interface type the row carries.
    generator.generate(moduleRow(korra_type::KMD54, QString(), 1, 4, korra_type::KMI53), false);
    EXPECT_EQ(tree.findMainGroup(2004)->name(), "KMI53");

    tree.findMainGroup(2004)->setName("Verteiler EG");
    generator.generate(moduleRow(korra_type::KMD55, QString(), 2, 4, korra_type::KMI53), false);
    // Unlike the types without channels above, a KMI53 row leaves the name of an existing main
    // group as it is.
    generator.generate(interfaceRow(korra_type::KMI53, 4), false);
    EXPECT_EQ(tree.findMainGroup(2004)->name(), "Verteiler EG");
}

TEST(ChannelVariableGenerator, TypeWithoutLayoutGetsOnlyItsMiddleGroup)
{
    DB_Address_Database tree;
    ChannelVariableGenerator(tree).generate(moduleRow(40, QStringLiteral("1;2;3;")), false);
    const DB_Address_Middle_Group* group = tree.findMiddleGroup(2000, 1);
    ASSERT_NE(group, nullptr);
    // A type without a known code gets question marks in its place. The group is still made, but
    // the parameters lead to no variables.
    EXPECT_EQ(group->name(), "1: ??????");
    EXPECT_EQ(tree.countSubGroups(), 0);
}

TEST(ChannelVariableGenerator, GeneratedProjectReadsBackFromItsFile)
{
    std::vector<Row> rows{interfaceRow(korra_type::KMI53, 0)};
    // Must loop by reference: the module's place is the distance of the element from the start of
    // the array, plus 1. The first case stands at place 1 and the sixteenth at 16, so each gets a
    // middle group of its own and no two cases merge.
    for (const LayoutCase& layoutCase : layoutCases)
        rows.push_back(moduleRow(layoutCase.type, QString::fromUtf8(layoutCase.parameters),
                                 static_cast<int>(&layoutCase - layoutCases) + 1, 0, korra_type::KMI53));
    // The comparisons are made inside generatedAndReadBack(). They would also hold for two empty
    // trees, so the count shows that something was generated at all.
    EXPECT_GT(generatedAndReadBack(rows).countSubGroups(), 0);
}

} // namespace
