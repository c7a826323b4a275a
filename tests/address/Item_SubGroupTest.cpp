// The rows of the variable tree: what each column shows, the value texts by
// data type, the icons, the write-back of names and comments and the sort
// order, on rows of a plain tree (as the diagnostics' trees hold them) and
// of the variable window's tree.

#include "Item_MainGroup.h"
#include "Item_Middle_Group.h"
#include "Item_SubGroup.h"

#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "Main_Settings.h"
#include "AddressWindowFixture.h"

#include <QIcon>
#include <QTreeWidget>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Puts the bytes straight into the value storage, past setValue(), so that a case can fix single
// bits. The bytes must fit into that storage.
DB_Address_Sub_Group variableWithBytes(int type, std::vector<unsigned char> bytes)
{
    DB_Address_Sub_Group variable(1, 2, 3, "Zeit", type, 1);
    std::memcpy(variable.valueData(), bytes.data(), bytes.size());
    return variable;
}

// Goes through setValue(), so the number is stored in the form of its type and may lose digits
// there before the row turns it into text.
DB_Address_Sub_Group variableWithValue(int type, double value, int decimals = 1)
{
    DB_Address_Sub_Group variable(1, 2, 3, "Wert", type, decimals);
    variable.setValue(value);
    return variable;
}

} // namespace

class VariableRowTest : public BareWindowHarness
{
protected:
    // The text a top-level row of a plain tree shows in the column.
    QString shown(DB_Address_Sub_Group variable, int column)
    {
        // The constructor puts the row into the tree, though it lives on the stack. It is taken
        // out again before the return, so that the tree holds no pointer to it. The variable is a
        // copy, so the caller's object is not touched.
        Item_SubGroup row(&tree, Item_SubGroup::ItemType, &variable);
        const QString text = row.text(column);
        tree.takeTopLevelItem(tree.indexOfTopLevelItem(&row));
        return text;
    }

    QTreeWidget tree;
};

TEST_F(VariableRowTest, ValueTextFollowsTheDataType)
{
    struct Case {
        const char* name;
        DB_Address_Sub_Group variable;
        const char* text;
    };
    // No value is set: the constructor gets only the text "#41.7", and the row shows 42, rounded
    // to a whole number in spite of the 2 decimals.
    DB_Address_Sub_Group constant(1, 2, 3, "#41.7", DataType_Constant, 2);
    DB_Address_Sub_Group unknown(1, 2, 3, "", 99, 1);
    // In a time, the low five bits of the first byte are the hour: 0x2C is 001 01100, so 12, and
    // 0xE8 is 111 01000, so 8. The second byte holds the minutes, which are padded to two digits
    // but not checked, so 75 stays. Switch, counter, percent and constant ignore the number of
    // decimals.
    const Case cases[] = {
        {"time_hides_the_weekday_bits", variableWithBytes(DataType_Time, {0x2C, 0x05, 0x00}), "12:05"},
        {"time_without_leading_zero_of_the_hour", variableWithBytes(DataType_Time, {0xE8, 0x00, 0x00}), "8:00"},
        {"time_minutes_are_shown_as_they_are", variableWithBytes(DataType_Time, {0x01, 75, 0x00}), "1:75"},
        {"date_pads_every_part", variableWithBytes(DataType_Date, {1, 2, 25}), "01.02.25"},
        {"switch_any_value_but_zero_is_one", variableWithValue(DataType_Switch, 0.5), "1"},
        {"switch_zero", variableWithValue(DataType_Switch, 0), "0"},
        {"float32_two_decimals", variableWithValue(DataType_Float32, 21.456, 2), "21.46"},
        {"float32_no_decimals", variableWithValue(DataType_Float32, 21.456, 0), "21"},
        {"float64_three_decimals", variableWithValue(DataType_Float64, -0.5, 3), "-0.500"},
        // The bus float keeps tenths: 21.456 is stored as 21.4.
        {"float16_two_decimals", variableWithValue(DataType_Float16, 21.456, 2), "21.40"},
        {"float16_no_decimals", variableWithValue(DataType_Float16, 21.456, 0), "21"},
        {"counter_rounds_to_a_whole_number", variableWithValue(DataType_Counter32, 70000), "70000"},
        {"percent_without_decimals", variableWithValue(DataType_Percent, 50, 3), "50"},
        {"constant_without_decimals", constant, "42"},
        {"unknown_type", unknown, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(c.variable, 1).toStdString(), c.text);
    }
}

TEST_F(VariableRowTest, VariableColumnsWithAndWithoutTheWholeAddress)
{
    // One variable with a value for each of the columns below; only the setting and the column
    // differ between the cases.
    DB_Address_Sub_Group variable(1, 2, 3, "Licht Küche", DataType_Float16, 1);
    variable.setReadAtStartup(1);
    variable.setCyclicReadPeriod(2.5f);
    variable.setConnectedAddresses({DB_Address(1, 2, 3), DB_Address(1, 2, 4)});

    struct Case {
        const char* name;
        unsigned fullAddress;
        int column;
        const char* text;
    };
    // Column 0 follows the setting and puts a blank after the whole address. Column 6 shows the
    // whole address under both settings, without that blank.
    const Case cases[] = {
        {"number_alone", 0, 0, "3"},
        {"whole_address_with_a_trailing_blank", 1, 0, "1/2/3 "},
        {"comment", 0, 2, "Licht Küche"},
        {"type", 0, 3, "DPT 5"},
        {"read_at_start", 0, 4, "Y"},
        {"cyclic_period_in_general_format", 0, 5, "2.5"},
        {"address_always_whole", 0, 6, "1/2/3"},
        {"address_always_whole_also_with_the_setting", 1, 6, "1/2/3"},
        {"connected_addresses_each_with_a_semicolon", 0, 7, "1/2/3;1/2/4;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before shown() builds the row, so that the row is made under the setting of its
        // case.
        settings->addressPrefix = c.fullAddress;
        EXPECT_EQ(shown(variable, c.column).toStdString(), c.text);
    }

    // Apart from its type, this variable is left as constructed: not read at start, period 0 and
    // no connected addresses, not even its own. The type number 42 has no name, hence the question
    // marks.
    DB_Address_Sub_Group plain(4, 5, 6, "", 42, 1);
    EXPECT_EQ(shown(plain, 3), "????");
    EXPECT_EQ(shown(plain, 4), "N");
    EXPECT_EQ(shown(plain, 5), "0");
    EXPECT_EQ(shown(plain, 7), "");
    // The period drops a fraction of zero: 30.0 shows as "30", while 2.5 above keeps its digit.
    plain.setCyclicReadPeriod(30.0f);
    EXPECT_EQ(shown(plain, 5), "30");
}

TEST_F(VariableRowTest, GroupRowsShowNumberAndName)
{
    DB_Address_Main_Group mainGroup(3, "Erdgeschoss");
    DB_Address_Middle_Group middleGroup(3, 4, "Licht");
    for (unsigned full : {0u, 1u}) {
        settings->addressPrefix = full;
        Item_MainGroup mainRow(&tree, Item_MainGroup::ItemType, &mainGroup);
        // Owned by mainRow, whose destructor deletes its children; hence a new without a delete.
        auto* middleRow = new Item_Middle_Group(&mainRow, Item_Middle_Group::ItemType, &middleGroup, &tree);
        EXPECT_EQ(mainRow.text(0), "3");
        EXPECT_EQ(mainRow.text(2), "Erdgeschoss");
        // Only the middle row follows the setting. It has no blank after the number, unlike the
        // row of a variable.
        EXPECT_EQ(middleRow->text(0), full ? "3/4" : "4");
        EXPECT_EQ(middleRow->text(2), "Licht");
        EXPECT_EQ(middleRow->text(1), "");
        EXPECT_EQ(mainRow.type(), 0);
        EXPECT_EQ(middleRow->type(), 1);
        EXPECT_EQ(middleRow->mainNumber(), 3);
        EXPECT_EQ(middleRow->middleNumber(), 4);
        tree.takeTopLevelItem(tree.indexOfTopLevelItem(&mainRow));
    }
}

TEST_F(VariableRowTest, IconsByNumber)
{
    // A null file name stands for a row that shows no icon.
    const auto sameIcon = [](const QTreeWidgetItem& row, const char* file) {
        return showsIcon(&row, file);
    };

    struct Case {
        const char* name;
        int main;
        const char* mainIcon;
        const char* middleIcon; // of middle group main/0
        const char* subIcon;    // of variable main/0/0
    };
    // The main number decides: 31 is the last without an icon, 32 the first internal one. The gear
    // of 1000 to 3500 appears on the main row only. 1068 lies inside that range, so its persistent
    // icon has to win over the gear, and it covers all three levels.
    const Case cases[] = {
        {"bus_group_has_none", 31, nullptr, nullptr, nullptr},
        {"first_internal_main_group", 32, "main_group.png", "middle_group.png", "sub_group.png"},
        {"persistent_at_all_levels", 1068, "main_group_persistent.png", "main_group_persistent.png",
         "main_group_persistent.png"},
        {"settings_range_end", 3500, "gear_settings.png", "middle_group.png", "sub_group.png"},
        {"after_settings_range", 3501, "main_group.png", "middle_group.png", "sub_group.png"},
        {"settings_range_start", 1000, "gear_settings.png", "middle_group.png", "sub_group.png"},
        {"negative_is_internal", -1, "main_group.png", "middle_group.png", "sub_group.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DB_Address_Main_Group mainGroup(c.main, "");
        // Middle and sub number are 0, which a bus address can have, so the icons of the lower
        // rows depend on the main number alone.
        DB_Address_Middle_Group middleGroup(c.main, 0, "");
        DB_Address_Sub_Group variable(c.main, 0, 0, "", 1, 1);
        Item_MainGroup mainRow(&tree, Item_MainGroup::ItemType, &mainGroup);
        auto* middleRow = new Item_Middle_Group(&mainRow, Item_Middle_Group::ItemType, &middleGroup, &tree);
        auto* row = new Item_SubGroup(middleRow, Item_SubGroup::ItemType, &variable, &tree);
        EXPECT_TRUE(sameIcon(mainRow, c.mainIcon));
        EXPECT_TRUE(sameIcon(*middleRow, c.middleIcon));
        EXPECT_TRUE(sameIcon(*row, c.subIcon));
        // Only the main row is taken out; the two rows below it go with it and are deleted by its
        // destructor.
        tree.takeTopLevelItem(tree.indexOfTopLevelItem(&mainRow));
    }

    // Beyond the bus range in the middle or sub number alone.
    DB_Address_Main_Group main1(1, "");
    // A KNX group address of three levels ends at middle group 7 and sub group 255, so 8 and 256
    // are the first numbers beyond it. The main number 1 is within the range and keeps its row
    // without an icon.
    DB_Address_Middle_Group middle8(1, 8, "");
    DB_Address_Sub_Group sub256(1, 7, 256, "", 1, 1);
    auto* mainRow = new Item_MainGroup(&tree, Item_MainGroup::ItemType, &main1);
    auto* middleRow = new Item_Middle_Group(mainRow, Item_Middle_Group::ItemType, &middle8, &tree);
    // The variable is 1/7/256 but hangs below the row of 1/8. Its middle number is within the
    // range, so the icon can only come from its own 256.
    auto* row = new Item_SubGroup(middleRow, Item_SubGroup::ItemType, &sub256, &tree);
    EXPECT_TRUE(sameIcon(*mainRow, nullptr));
    EXPECT_TRUE(sameIcon(*middleRow, "middle_group.png"));
    EXPECT_TRUE(sameIcon(*row, "sub_group.png"));
    // These rows are all on the heap; clear() deletes them while the groups and the variable they
    // were built from still exist.
    tree.clear();
}

TEST_F(VariableRowTest, WriteBackStoresOnlyARealChange)
{
    // Bytes that are no UTF-8 read back as replacement characters; storing
    // the shown text would lose them.
    const std::string broken = std::string("Licht ") + char(0xE4) + char(0xFF);
    DB_Address_Sub_Group variable(1, 2, 3, broken, DataType_Switch, 1);
    auto* row = new Item_SubGroup(&tree, Item_SubGroup::ItemType, &variable);
    // The text in column 2 was not edited. Writing it back would replace E4 FF by the UTF-8 bytes
    // of replacement characters, so the comment must keep its bytes.
    row->update(true, &variable);
    EXPECT_EQ(variable.comment(), broken);

    row->setText(2, QStringLiteral("Licht Bad"));
    row->update(true, &variable);
    EXPECT_EQ(variable.comment(), "Licht Bad");
    // There is nothing to write to; the call only has to return.
    row->update(true, nullptr);

    // Ends in the first byte of a two-byte UTF-8 character whose second byte is missing. The name
    // of a main group follows the same rule as the comment of a variable.
    DB_Address_Main_Group mainGroup(7, std::string("Halle ") + char(0xC3));
    auto* mainRow = new Item_MainGroup(&tree, Item_MainGroup::ItemType, &mainGroup);
    mainRow->update(true, &mainGroup);
    EXPECT_EQ(mainGroup.name(), std::string("Halle ") + char(0xC3));
    mainRow->setText(2, QStringLiteral("Hallé"));
    mainRow->update(true, &mainGroup);
    EXPECT_EQ(mainGroup.name(), "Hallé");

    tree.clear();
}

TEST_F(VariableRowTest, SortOrderByColumn)
{
    // Siblings in the order they are added; sorting must give the order of
    // the numbers in column 0 and of the characters in the text columns.
    DB_Address_Main_Group mainGroup(1, "");
    // The names tell the orders apart: by number the rows read a, c, b, by name a, b, c, and as
    // added b, c, a.
    std::vector<DB_Address_Middle_Group> middles = {{1, 10, "b"}, {1, 2, "c"}, {1, 1, "a"}};
    // Added with falling addresses 100, 20 and 3. By characters "1/0/100" would come before
    // "1/0/20" and "1/0/3", so a sort by text cannot pass for one by number.
    std::vector<DB_Address_Sub_Group> variables = {variableWithValue(DataType_Counter16, 10),
                                                   variableWithValue(DataType_Counter16, 9),
                                                   variableWithValue(DataType_Counter16, -5)};
    variables[0].setAddress(DB_Address(1, 0, 100));
    variables[1].setAddress(DB_Address(1, 0, 20));
    variables[2].setAddress(DB_Address(1, 0, 3));
    variables[2].setSignedFlag(1);
    // The helper stored -5 while the signed flag was not yet set, so the value is set once more
    // after it.
    variables[2].setValue(-5);

    // Reads the children in their present order. The column read may differ from the one sorted
    // by: names identify the middle rows, whole addresses the variables.
    const auto order = [](const QTreeWidgetItem* parent, int column) {
        QStringList texts;
        for (int i = 0; i < parent->childCount(); ++i)
            texts << parent->child(i)->text(column);
        return texts.join(',');
    };
    for (unsigned full : {0u, 1u}) {
        SCOPED_TRACE(full ? "whole_address" : "number_alone");
        settings->addressPrefix = full;
        tree.clear();
        // A QTreeWidget starts with a single column; the columns sorted by below have to exist.
        tree.setColumnCount(8);
        auto* mainRow = new Item_MainGroup(&tree, Item_MainGroup::ItemType, &mainGroup);
        for (DB_Address_Middle_Group& middle : middles)
            new Item_Middle_Group(mainRow, Item_Middle_Group::ItemType, &middle, &tree);
        // Added last with the lowest number, so sorting has to move it to the front. Its empty
        // name gives the leading comma in the expected texts.
        DB_Address_Middle_Group middle0(1, 0, "");
        auto* middleRow = new Item_Middle_Group(mainRow, Item_Middle_Group::ItemType, &middle0, &tree);
        for (DB_Address_Sub_Group& variable : variables)
            new Item_SubGroup(middleRow, Item_SubGroup::ItemType, &variable, &tree);

        // With the whole address, column 0 holds texts such as "1/0/100 " and "1/0/20 "; the order
        // must still be that of the numbers.
        tree.sortByColumn(0, Qt::AscendingOrder);
        EXPECT_EQ(order(mainRow, 2), ",a,c,b"); // middle 0, 1, 2, 10
        EXPECT_EQ(order(middleRow, 6), "1/0/3,1/0/20,1/0/100");
        tree.sortByColumn(0, Qt::DescendingOrder);
        EXPECT_EQ(order(middleRow, 6), "1/0/100,1/0/20,1/0/3");
        // Follows the descending sort, so the ascending order cannot be left over from the first
        // one.
        tree.sortByColumn(6, Qt::AscendingOrder);
        EXPECT_EQ(order(middleRow, 6), "1/0/3,1/0/20,1/0/100");
        // The sort reaches all levels: the middle rows are back in number order, too, after the
        // descending sort had reversed them.
        EXPECT_EQ(order(mainRow, 2), ",a,c,b");
        // Text columns sort by characters: "-5" < "10" < "9".
        tree.sortByColumn(1, Qt::AscendingOrder);
        EXPECT_EQ(order(middleRow, 1), "-5,10,9");
        tree.sortByColumn(2, Qt::AscendingOrder);
        EXPECT_EQ(order(mainRow, 2), ",a,b,c");
    }
    tree.clear();
}

TEST_F(VariableRowTest, MainGroupsSortByNumberAndStayStableOnTies)
{
    tree.setColumnCount(8);
    // The order by name differs from the order by number, and only 31 and 32 share a name.
    std::vector<DB_Address_Main_Group> groups = {{3500, "x"}, {31, "y"}, {1068, "z"}, {32, "y"}, {-2, "w"}};
    for (DB_Address_Main_Group& group : groups)
        new Item_MainGroup(&tree, Item_MainGroup::ItemType, &group);
    tree.sortByColumn(0, Qt::AscendingOrder);
    QStringList texts;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        texts << tree.topLevelItem(i)->text(0);
    // "-2" reads as no number, 0.
    EXPECT_EQ(texts.join(','), "-2,31,32,1068,3500");
    // Starts from the order of the first sort, where 31 stands before 32. As both are named "y", a
    // stable sort must leave them so.
    tree.sortByColumn(2, Qt::AscendingOrder);
    texts.clear();
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        texts << tree.topLevelItem(i)->text(0);
    EXPECT_EQ(texts.join(','), "-2,3500,31,32,1068"); // "w", "x", then the two "y" in their order, "z"
    tree.clear();
}
