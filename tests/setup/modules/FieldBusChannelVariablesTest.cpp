// Channel variables of operating panels, field-bus modules, bus devices, the
// KMX51 and the Modbus master element: the layouts against checked-in dumps,
// the packed LED numbering, the user and text variables, the register
// entries with their clamps, and rules every one of these types keeps.

#include "ChannelTreeDump.h"
#include "ChannelVariableGenerator.h"
#include "DB_Address_Database.h"
#include "DB_Data_Type.h"
#include "GoldenFile.h"
#include "Korra_Module_Type.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Builds parameter texts for panels, field-bus modules, the KMX51 and the Modbus master, runs the
// channel generator on them and checks the variables it leaves in an address tree. The text
// helpers lay fields out by position, generated() turns one text into a fresh tree, and subsOf()
// and commentAt() read middle group 2000/1 back. The layout test compares whole trees with dumps,
// while the others pin single rules: numbering, clamps, signed flags and names. Tests about
// existing variables keep one tree through several runs, so there the order of the runs matters.
constexpr int KMX51 = 151;
constexpr int ModbusMaster = 152;

// Fields as a parameter text: each one closed by ";".
QString fieldsText(const QStringList& fields)
{
    // join() puts ";" only between fields, so the last one is added by hand: {"a", "b"} gives
    // "a;b;". An empty list gives an empty text, not a lone ";", which would read as one empty
    // field.
    return fields.isEmpty() ? QString() : fields.join(QLatin1Char(';')) + QLatin1Char(';');
}

// A panel text as its frame writes it (ROT, GRÜN, INV, DIRCTRL, EXT, CH per
// element), with DIRCTRL set on the elements listed.
QString panelText(int elements, std::initializer_list<int> inUse)
{
    // Six fields per element, so DIRCTRL of element n sits at index 3 + 6 * (n - 1): 3 for element
    // 1, 21 for element 4. Numbers in inUse count from 1, and one above elements has no effect.
    QStringList fields;
    for (int n = 1; n <= elements; ++n) {
        bool used = false;
        for (int u : inUse)
            used = used || u == n;
        fields << QStringLiteral("0") << QStringLiteral("1") << QStringLiteral("0")
               << (used ? QStringLiteral("1") : QStringLiteral("0")) << QStringLiteral("0") << QStringLiteral("-1");
    }
    return fieldsText(fields);
}

// A KMX51 text with `count` in field 0 and the user variables listed in use.
QString kmx51Text(const QString& count, std::initializer_list<int> users, const QString& flag = QStringLiteral("1"))
{
    // Two leading fields, then three per user variable, 122 in all. The flag of user k sits at
    // index 2 + 3 * (k - 1), so user 3 has field 8.
    QStringList fields{count, QStringLiteral("1000")};
    for (int k = 1; k <= 40; ++k) {
        bool used = false;
        for (int u : users)
            used = used || u == k;
        // The flag text goes only to the users listed, which lets a test write "-1" for them while
        // the rest stay "0".
        fields << (used ? flag : QStringLiteral("0")) << QStringLiteral("1") << QStringLiteral("0");
    }
    return fieldsText(fields);
}

// One register entry to change in a Modbus text. entry counts from 0 to 15, and the other members
// are texts, so that a case can also hold negative or oversized numbers.
struct RegisterEntry {
    int entry;
    const char* active;
    const char* address;
    const char* signedChoice;
    const char* functionCode;
    const char* blockCount;
};

// A Modbus master text as its dialog writes it, with the entries listed
// changed; every other entry inactive.
QString modbusText(std::initializer_list<RegisterEntry> entries)
{
    // Three leading fields and 16 entries of 13 fields make 211. The tests index by these
    // positions, so a field added here moves every entry behind it.
    QStringList fields{QStringLiteral("1"), QStringLiteral("200"), QStringLiteral("1000")};
    for (int e = 0; e < 16; ++e)
        fields << QStringLiteral("0;0;1;1;1;1;0;0;0;1;0;0;0").split(QLatin1Char(';'));
    for (const RegisterEntry& r : entries) {
        // Entry 1 starts at field 16, with its function code at 23 and its block count at 25. The
        // entry must lie in 0 to 15: entry 15 starts at 198 and still fits, entry 16 would index
        // past the list.
        const int b = 3 + 13 * r.entry;
        fields[b] = QString::fromUtf8(r.active);
        fields[b + 1] = QString::fromUtf8(r.address);
        fields[b + 4] = QString::fromUtf8(r.signedChoice);
        fields[b + 7] = QString::fromUtf8(r.functionCode);
        fields[b + 9] = QString::fromUtf8(r.blockCount);
    }
    return fieldsText(fields);
}

DB_Address_Database generated(int type, const QString& parameters)
{
    // Each call starts from an empty tree and runs without the delete option, so the result
    // depends on the type and the text alone.
    DB_Address_Database tree;
    ChannelVariableGenerator(tree).generate(moduleRow(type, parameters), false);
    return tree;
}

// The subs of middle group 2000/1, in ascending order.
std::vector<int> subsOf(const DB_Address_Database& tree)
{
    // A missing middle group gives an empty list. Sorting makes the comparison independent of the
    // group's own order, and a sub present twice would still show up twice.
    std::vector<int> subs;
    if (const DB_Address_Middle_Group* group = tree.findMiddleGroup(2000, 1))
        for (const DB_Address_Sub_Group& variable : group->variables())
            subs.push_back(variable.address().sub);
    std::sort(subs.begin(), subs.end());
    return subs;
}

std::string commentAt(const DB_Address_Database& tree, int sub)
{
    const DB_Address_Sub_Group* variable = tree.findSubGroup(2000, 1, sub);
    return variable ? variable->comment() : std::string("<none>");
}

// The name serves both as the trace of a failure and as the file name of the dump, so renaming a
// case means renaming its file.
struct LayoutCase {
    const char* name;
    int type;
    QString parameters;
};

// Each dump is golden/channels/<name>.txt.
std::vector<LayoutCase> layoutCases()
{
    // Parameter texts are positional, and several cases leave fields empty or give unknown kinds
    // on purpose. In the KMX51 case users 1 and 3 take subs 20 and 22 and the three texts take 60
    // to 62, by the numbering that the tests below check one by one.
    return {
        {"ledpanel_leds_1_4_9_packed", korra_type::LedPanel, panelText(32, {1, 4, 9})},
        {"ledpanel_empty_text_makes_nothing", korra_type::LedPanel, QString()},
        {"potpanel_manual_rows_and_potentiometers", korra_type::PotPanel, QString()},
        {"switchpanel_leds_after_the_manual_rows", korra_type::SwitchPanel, panelText(16, {2, 3, 16})},
        {"kmf51_fixed_channels", 100, QString()},
        {"kmf52_pt_kinds", 101, QStringLiteral("0;1;7;;")},
        {"kmf54_manual_level", 103, QString()},
        {"kmf57_digital_and_manual_level", 106, QString()},
        {"kmf59_pt_inputs_and_manual_level", 108, QStringLiteral("1;0;0;1;")},
        {"kmf60_empty_text_makes_the_inputs_alone", 109, QString()},
        {"kmf61_every_part", 110, QStringLiteral("1;1;1;1;65535;0;0;")},
        {"kmf64_relays_and_manual_level", 113, QString()},
        {"kmf65_relays_alone", 114, QString()},
        {"kmf69_pt_inputs_and_millivolt_outputs", 118, QStringLiteral("0;1;0;1;0;1;0;1;0;1;")},
        {"kmf71_counters_without_inputs", 120, QStringLiteral("0;1;1;1;")},
        {"kmf74_pwm_share_one_name", 123, QStringLiteral("1;1;1;1;0;0;0;0;")},
        {"kmf76_manual_level", 125, QString()},
        {"kmf79_mixed_inputs_and_counters", 128, QStringLiteral("0;1;0;0;0;0;1;2;5;1;")},
        {"kmf77_unknown_mixed_kind_leaves_its_sub_free", 126, QStringLiteral("0;0;0;0;0;3;5;;x;")},
        {"kmf80_universal_inputs", 129, QStringLiteral("0;1;2;3;4;5;6;9;-1;;")},
        {"kmf82_t1s_inputs", 131, QStringLiteral("0;1;2;3;4;5;9;;")},
        {"kmf84_counter_inputs_numbered_again", 133, QStringLiteral("1;1;0;1;0;1;")},
        {"kmf83_inputs_off", 132, QStringLiteral("0;0;")},
        {"kmf86_t1s_universal_inputs", 135, QStringLiteral("0;1;2;3;4;5;;")},
        {"kmf88_manual_level", 137, QString()},
        {"kmf89_three_input_kinds", 138, QStringLiteral("0;1;2;3;7;;")},
        {"kmf91_potentiometers", 140, QString()},
        {"kmf93_manual_levels_count_from_zero", 142, QString()},
        {"kmf94_relays_in_volts", 143, QStringLiteral("0;1;")},
        {"kmf95", 150, QString()},
        {"kms51", 144, QString()},
        {"kms52", 145, QString()},
        {"kms53", 146, QString()},
        {"kms54", 147, QString()},
        {"kms55_without_text_one_percent", 148, QString()},
        {"kms55_hundredth_percent", 148, QStringLiteral("0;1;3000;")},
        {"kms56", 149, QString()},
        {"kmx51_users_1_and_3_and_three_texts", KMX51, kmx51Text(QStringLiteral("3"), {1, 3})},
        {"modbus_master_entries", ModbusMaster,
         modbusText({{1, "1", "100", "0", "0", "4"},
                     {2, "1", "40001", "1", "3", "5"},
                     {3, "0", "7", "1", "0", "32"},
                     {4, "1", "-12", "1", "1", "0"}})},
    };
}

TEST(FieldBusChannelVariables, LayoutsMatchTheirDumps)
{
    for (const LayoutCase& layoutCase : layoutCases()) {
        SCOPED_TRACE(layoutCase.name);
        // CHANNEL_GOLDEN_DIR must be a string literal, because it is joined with "/%1.txt" at
        // compile time before arg() puts in the name.
        expectGoldenFile(dumpTree(generated(layoutCase.type, layoutCase.parameters)),
                         QStringLiteral(CHANNEL_GOLDEN_DIR "/%1.txt").arg(layoutCase.name));
    }
}

TEST(FieldBusChannelVariables, PanelLedsArePackedAndKeepTheirCommentsWithoutTheDeleteOption)
{
    // One tree goes through all three runs, as the second and third are about variables that an
    // earlier run has left behind.
    DB_Address_Database tree;
    ChannelVariableGenerator generator(tree);
    generator.generate(moduleRow(korra_type::LedPanel, panelText(32, {1, 4, 9})), false);
    // LEDs in use take consecutive subs from 0, whatever their own numbers: 1, 4 and 9 go to 0, 1
    // and 2.
    EXPECT_EQ(subsOf(tree), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(commentAt(tree, 0), "LED 1 Bit0=Red, Bit1=Green");
    EXPECT_EQ(commentAt(tree, 1), "LED 4 Bit0=Red, Bit1=Green");
    EXPECT_EQ(commentAt(tree, 2), "LED 9 Bit0=Red, Bit1=Green");

    // LED 2 comes into use: the later LEDs move up one sub, while the
    // variables already there keep their names.
    generator.generate(moduleRow(korra_type::LedPanel, panelText(32, {1, 2, 4, 9})), false);
    EXPECT_EQ(subsOf(tree), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(commentAt(tree, 1), "LED 4 Bit0=Red, Bit1=Green");
    EXPECT_EQ(commentAt(tree, 2), "LED 9 Bit0=Red, Bit1=Green");
    // Sub 3 is new in this run and takes the name of the LED now numbered there. Sub 2 still has
    // its old name, so LED 9 appears twice.
    EXPECT_EQ(commentAt(tree, 3), "LED 9 Bit0=Red, Bit1=Green");

    // The same text with the delete option on: the old names go, and each sub is named after the
    // LED that now owns it.
    generator.generate(moduleRow(korra_type::LedPanel, panelText(32, {1, 2, 4, 9})), true);
    EXPECT_EQ(subsOf(tree), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(commentAt(tree, 1), "LED 2 Bit0=Red, Bit1=Green");
    EXPECT_EQ(commentAt(tree, 2), "LED 4 Bit0=Red, Bit1=Green");
    EXPECT_EQ(commentAt(tree, 3), "LED 9 Bit0=Red, Bit1=Green");
}

TEST(FieldBusChannelVariables, PanelLedFlagIsTheFourthFieldOfEachElement)
{
    // Only DIRCTRL counts: a panel with every other flag and channel set and
    // DIRCTRL clear on all LEDs makes none.
    QStringList fields;
    for (int n = 1; n <= 16; ++n)
        fields << QStringLiteral("1") << QStringLiteral("1") << QStringLiteral("1") << QStringLiteral("0")
               << QStringLiteral("2") << QStringLiteral("5");
    // A switch panel has subs 0 and 1 even with no LED in use, so its LEDs start at sub 2, while
    // those of the LED panel start at 0.
    EXPECT_EQ(subsOf(generated(korra_type::SwitchPanel, fieldsText(fields))), (std::vector<int>{0, 1}));

    // Index 93 is the DIRCTRL field of element 16. Setting it alone must add exactly one variable,
    // at sub 2 and not at a place derived from the number 16.
    fields[3 + 6 * 15] = QStringLiteral("1");
    const DB_Address_Database tree = generated(korra_type::SwitchPanel, fieldsText(fields));
    EXPECT_EQ(subsOf(tree), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(commentAt(tree, 2), "LED 16 Bit0=Red, Bit1=Green");
    EXPECT_EQ(tree.findSubGroup(2000, 1, 2)->dataType(), DataType_Counter8);
}

TEST(FieldBusChannelVariables, Kmx51TextVariablesFollowTheClampedCount)
{
    // The count is clamped to 0 to 16, and a text that is no number counts as 0. The last case
    // does not fit even 64 bits and must still give 16, so a plain toInt(), which returns 0 on
    // overflow, would not do.
    const struct {
        const char* name;
        const char* count;
        int texts;
    } cases[] = {
        {"zero", "0", 0},
        {"negative", "-3", 0},
        {"no_number", "drei", 0},
        {"three", "3", 3},
        {"editor_maximum", "16", 16},
        {"beyond_the_editor", "20", 16},
        {"largest_int", "2147483647", 16},
        {"beyond_int", "99999999999999999999", 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DB_Address_Database tree = generated(KMX51, kmx51Text(QString::fromUtf8(c.count), {}));
        // Text n sits at sub 59 + n, so 16 texts fill 60 to 75. The loop goes on to 17 to see that
        // sub 76 stays free at the upper clamp.
        for (int n = 1; n <= 17; ++n) {
            const DB_Address_Sub_Group* text = tree.findSubGroup(2000, 1, 59 + n);
            ASSERT_EQ(text != nullptr, n <= c.texts) << "TEXT_VAR-" << n;
            if (text) {
                EXPECT_EQ(text->comment(), "TEXT_VAR-" + std::to_string(n));
                EXPECT_EQ(text->dataType(), DataType_Text);
            }
        }
        // Nothing but the fixed rows, the texts and the error counter.
        EXPECT_EQ(tree.countSubGroups(), 19 + c.texts + 1);
    }
}

TEST(FieldBusChannelVariables, Kmx51UserVariablesKeepTheirOwnSubs)
{
    // User k sits at sub 19 + k and is not packed as the LEDs are: with user 2 off, sub 21 stays
    // free and user 3 keeps 22. User 40 ends at 59, directly below the first text.
    const DB_Address_Database tree = generated(KMX51, kmx51Text(QStringLiteral("0"), {1, 3, 40}));
    EXPECT_EQ(tree.findSubGroup(2000, 1, 19), nullptr);
    EXPECT_EQ(commentAt(tree, 20), "USER_VAR-1");
    EXPECT_EQ(tree.findSubGroup(2000, 1, 21), nullptr);
    EXPECT_EQ(commentAt(tree, 22), "USER_VAR-3");
    EXPECT_EQ(commentAt(tree, 59), "USER_VAR-40");
    EXPECT_EQ(tree.findSubGroup(2000, 1, 22)->dataType(), DataType_Float64);

    // The flags read signed: a negative flag is set, not 0.
    const DB_Address_Database negative = generated(KMX51, kmx51Text(QStringLiteral("0"), {2}, QStringLiteral("-1")));
    EXPECT_EQ(commentAt(negative, 21), "USER_VAR-2");
}

TEST(FieldBusChannelVariables, RegisterEntryMakesItsBlock)
{
    // Entry e starts at sub 32 * e, so entry 1 starts at 32 and entry 15 at 480. Function codes 0
    // and 1 make as many variables as the block count says, with at least one; codes 2 and 3 make
    // one whatever the count. Any flag other than 0 switches the entry on, a negative one too.
    const struct {
        const char* name;
        RegisterEntry entry;
        std::vector<int> subs; // besides the error counter
    } cases[] = {
        {"reading_block_of_four", {1, "1", "100", "1", "0", "4"}, {32, 33, 34, 35}},
        {"input_registers_too", {1, "1", "100", "1", "1", "2"}, {32, 33}},
        {"write_single_makes_one", {1, "1", "100", "1", "2", "4"}, {32}},
        {"write_multiple_makes_one", {1, "1", "100", "1", "3", "4"}, {32}},
        {"block_zero_makes_one", {1, "1", "100", "1", "0", "0"}, {32}},
        {"negative_block_makes_one", {1, "1", "100", "1", "0", "-7"}, {32}},
        {"inactive_makes_nothing", {1, "0", "100", "1", "0", "4"}, {}},
        {"negative_flag_is_active", {0, "-1", "100", "1", "0", "1"}, {0}},
        {"last_entry", {15, "1", "100", "1", "0", "2"}, {480, 481}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DB_Address_Database tree = generated(ModbusMaster, modbusText({c.entry}));
        std::vector<int> expected = c.subs;
        // The error counter at sub 200 is there even when no entry is active. It belongs before
        // 480 but after 32, hence the sort.
        expected.push_back(200);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(subsOf(tree), expected);
        for (int sub : c.subs) {
            // Each variable of a block carries the address of its entry: the number does not go up
            // within the block.
            EXPECT_EQ(commentAt(tree, sub), "REG: 100");
            EXPECT_EQ(tree.findSubGroup(2000, 1, sub)->dataType(), DataType_Float64);
            EXPECT_EQ(tree.findSubGroup(2000, 1, sub)->displayFormat(), 1);
        }
        EXPECT_EQ(commentAt(tree, 200), "Fehlercounter");
    }
}

TEST(FieldBusChannelVariables, RegisterSignedFlagFollowsTheEntryAlsoOnExistingVariables)
{
    DB_Address_Database tree;
    // A variable the user has already named, in the middle of the coming block 32 to 35. Its type
    // and signed flag both differ from what the entry asks for, so the test can tell what a run
    // overwrites from what it keeps.
    DB_Address_Sub_Group own(2000, 1, 33, "Vorlauf", DataType_Counter16, 0);
    own.setSignedFlag(1);
    tree.addSubGroup(own);
    ChannelVariableGenerator generator(tree);

    generator.generate(moduleRow(ModbusMaster, modbusText({{1, "1", "100", "0", "0", "4"}})), false);
    for (int sub = 32; sub <= 35; ++sub) {
        SCOPED_TRACE(sub);
        ASSERT_NE(tree.findSubGroup(2000, 1, sub), nullptr);
        EXPECT_EQ(tree.findSubGroup(2000, 1, sub)->signedFlag(), 0);
    }
    // The name survives the run, while type and signed flag are set anew to match the entry.
    EXPECT_EQ(commentAt(tree, 33), "Vorlauf");
    EXPECT_EQ(tree.findSubGroup(2000, 1, 33)->dataType(), DataType_Float64);

    // Only the entry's signed choice changes, and the flag must follow on variables that all exist
    // by now.
    generator.generate(moduleRow(ModbusMaster, modbusText({{1, "1", "100", "1", "0", "4"}})), false);
    for (int sub = 32; sub <= 35; ++sub)
        EXPECT_EQ(tree.findSubGroup(2000, 1, sub)->signedFlag(), 1) << sub;
    // The error counter is no register: its flag stays the constructor's.
    EXPECT_EQ(tree.findSubGroup(2000, 1, 200)->signedFlag(), 0);
}

TEST(FieldBusChannelVariables, RegisterBlockReachingTheErrorCounterKeepsItsName)
{
    // Entry 6 owns subs 192 to 223: a block of 9 reaches 200.
    const DB_Address_Database tree = generated(ModbusMaster, modbusText({{6, "1", "300", "1", "0", "9"}}));
    std::vector<int> expected;
    for (int s = 192; s <= 200; ++s)
        expected.push_back(s);
    // Sub 200 appears once: the error counter adds no second variable where the register already
    // stands, and the register's name and signed flag remain.
    EXPECT_EQ(subsOf(tree), expected);
    EXPECT_EQ(commentAt(tree, 200), "REG: 300");
    EXPECT_EQ(tree.findSubGroup(2000, 1, 200)->signedFlag(), 1);
}

TEST(FieldBusChannelVariables, HugeRegisterBlockStaysInItsEntry)
{
    // The block count is the largest int, so a start sub added to it before the clamp would
    // overflow. Entry 2 is unsigned and has another address, which shows whether entry 1 ran into
    // its subs.
    const DB_Address_Database tree =
        generated(ModbusMaster, modbusText({{1, "1", "100", "1", "0", "2147483647"}, {2, "1", "200", "0", "0", "1"}}));
    const DB_Address_Middle_Group* group = tree.findMiddleGroup(2000, 1);
    ASSERT_NE(group, nullptr);
    // Entry 1 fills its 32 subs, entry 2 makes its one, then the error counter.
    EXPECT_EQ(group->variableCount(), 32 + 1 + 1);
    // Sub 63 is the last of entry 1 and 64 the first of entry 2, so these two lines check both
    // sides of the border.
    EXPECT_EQ(commentAt(tree, 63), "REG: 100");
    EXPECT_EQ(commentAt(tree, 64), "REG: 200");
    EXPECT_EQ(tree.findSubGroup(2000, 1, 64)->signedFlag(), 0);
}

// Every type of these tables, each with texts that switch everything off,
// everything on and hold damaged numbers.
TEST(FieldBusChannelVariables, EveryTypeKeepsTheCommonRules)
{
    std::vector<int> types{korra_type::LedPanel, korra_type::PotPanel, korra_type::SwitchPanel};
    for (int type = 100; type <= 152; ++type)
        types.push_back(type);
    // 211 fields fill the Modbus text to its end (3 + 16 * 13). The other texts built here are
    // shorter: 122 fields for the KMX51 and 192 for 32 panel elements.
    const auto repeated = [](const char* field) {
        QStringList fields;
        for (int i = 0; i < 211; ++i)
            fields << QString::fromUtf8(field);
        return fieldsText(fields);
    };
    const struct {
        const char* name;
        QString parameters;
    } texts[] = {
        {"empty", QString()},
        {"all_zero", repeated("0")},
        {"all_one", repeated("1")},
        {"all_two", repeated("2")},
        {"all_negative", repeated("-1")},
        {"all_largest_int", repeated("2147483647")},
        {"no_numbers", repeated("x")},
    };
    for (int type : types) {
        // The three panel ids are the only ones in the list below 100. Panels get no error
        // counter, every other type here does.
        const bool panel = type < 100;
        for (const auto& text : texts) {
            SCOPED_TRACE(std::to_string(type) + " " + text.name);
            DB_Address_Database tree;
            ChannelVariableGenerator generator(tree);
            generator.generate(moduleRow(type, text.parameters), false);
            const DB_Address_Middle_Group* group = tree.findMiddleGroup(2000, 1);
            ASSERT_NE(group, nullptr);

            const DB_Address_Sub_Group* counter = tree.findSubGroup(2000, 1, 200);
            if (panel) {
                EXPECT_EQ(counter, nullptr);
            } else {
                ASSERT_NE(counter, nullptr);
                EXPECT_EQ(counter->dataType(), DataType_Float64);
                // rfind() from position 0 works as a "starts with" test. Only the Modbus master
                // may have a register at sub 200, when the block of entry 6 is 9 or longer.
                if (counter->comment().rfind("REG: ", 0) != 0) {
                    EXPECT_EQ(counter->comment(), "Fehlercounter");
                } else {
                    EXPECT_EQ(type, ModbusMaster);
                }
            }
            for (const DB_Address_Sub_Group& variable : group->variables()) {
                SCOPED_TRACE(variable.comment());
                EXPECT_GE(variable.address().sub, 0);
                // 511 is the last sub of the last register entry: 15 * 32 + 31.
                EXPECT_LE(variable.address().sub, 511);
                EXPECT_EQ(variable.displayFormat(), 1);
                EXPECT_FALSE(variable.comment().empty());
                // "%1" and "%2" are placeholders of QString::arg(); one left in a comment means a
                // name was never filled in.
                EXPECT_EQ(variable.comment().find("%1"), std::string::npos);
                EXPECT_EQ(variable.comment().find("%2"), std::string::npos);
                if (variable.comment().rfind("DO-R-", 0) == 0) {
                    // Relay outputs are switches except on types 132 and 133, where they are
                    // numbers.
                    EXPECT_EQ(variable.dataType(), type == 132 || type == 133 ? DataType_Float64 : DataType_Switch);
                }
            }

            // A second run with the same row must change nothing, so the whole tree is compared
            // with a copy taken after the first.
            const DB_Address_Database first = tree;
            generator.generate(moduleRow(type, text.parameters), false);
            EXPECT_TRUE(tree == first);
        }
    }
}

TEST(FieldBusChannelVariables, RegisterFlagsAndPackedLedsReadBackFromTheProjectFile)
{
    // The three rows go to middle groups 1, 2 and 3, so their equal subs do not meet. Entry 0
    // fills subs 0 to 2 as signed, and entry 5 starts at 5 * 32 = 160 as unsigned.
    const DB_Address_Database loaded = generatedAndReadBack({
        moduleRow(ModbusMaster, modbusText({{0, "1", "7", "1", "0", "3"}, {5, "1", "8", "0", "1", "2"}}), 1, 0,
                  korra_type::KMI53),
        moduleRow(korra_type::LedPanel, panelText(32, {5, 32}), 2, 0, korra_type::KMI53),
        moduleRow(KMX51, kmx51Text(QStringLiteral("2"), {4}), 3, 0, korra_type::KMI53),
    });
    ASSERT_NE(loaded.findSubGroup(2000, 1, 2), nullptr);
    EXPECT_EQ(loaded.findSubGroup(2000, 1, 2)->signedFlag(), 1);
    EXPECT_EQ(loaded.findSubGroup(2000, 1, 160)->signedFlag(), 0);
    // LEDs 5 and 32 make two variables in group 2; below, text 2 of the KMX51 is expected at 59 +
    // 2 = 61 in group 3.
    EXPECT_EQ(loaded.findMiddleGroup(2000, 2)->variableCount(), 2);
    EXPECT_NE(loaded.findSubGroup(2000, 3, 61), nullptr);
}

} // namespace
