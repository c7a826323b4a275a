/*
 * Drives the Modbus slave setup page as a user and a controller would, and compares three views of
 * the same data: the rows in the tree, the record in the project and the commands that reach the
 * simulator. openWith opens a project with the given registers, choose(2) shows the page and
 * choose(0) leaves it, which commits it. Tree cells hold text, so checks on a shown page compare
 * strings and checks on the record compare numbers. Rows of a large map arrive in slices, so
 * rowsPending has to turn false before they are counted. A DialogScript must stand ready before
 * the call that opens its dialog.
 */
#include "ModbusSlavePageHarness.h"

#include "Address_Main_Window.h"
#include "Address_Main_Window_Tree.h"
#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Setup_Modbus_SL.h"
#include "DialogScript.h"
#include "Item_SubGroup.h"
#include "Modbus_Function_Code.h"
#include "Service_Setup_Modbus_Slave.h"
#include "Service_Setup_Modbus_Slave_DropTree.h"
#include "SetupKeys.h"
#include "SlicedFill.h"
#include "SpinBoxAction.h"
#include "StudioResources.h"
#include "ThreadClock.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QTranslator>

#include <string>
#include <iterator>
#include <vector>

namespace {

// The stored order 30, 12, 20 appears in the tree as 12, 20, 30. Showing the page must not carry
// that order into the record; the commit after a real edit does.
TEST_F(ModbusSlavePageTest, AnUnsortedRecordShowsSortedAndKeepsItsOrderUntilEdited)
{
    // After the address come the variable, function code, register count, factor and float flag.
    // An entry given by its address alone has code 3, count 1 and factor 1, as the copied row
    // further down shows.
    openWith({makeRegister(30), makeRegister(12, groupAddress(1, 2, 3)), makeRegister(20, DB_Address(), 16, 2, 0.5, 1)});
    connectToSimulator();
    // Clears what opening and connecting may have marked, so that a later modified flag can come
    // from the page alone.
    studio->setModified(false);

    choose(2);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->windowTitle(), "Modbus Slave");
    // The tree shows an address with at least five digits, so 12 becomes 00012.
    EXPECT_EQ(addresses(), (QStringList{"00012", "00020", "00030"}));
    EXPECT_EQ(tree()->columnCount(), 8);
    std::vector<int> shown;
    // Columns 3, 4, 6 and 7 are hidden but still hold data: type, count, code and factor. The
    // copied row below contains them, so hiding a column must not empty it.
    for (int i = 0; i < tree()->columnCount(); ++i)
        if (!tree()->isColumnHidden(i))
            shown.push_back(i);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 5}));
    const QStringList headers{"Register Adresse", "Interne Adresse", "Kommentar", "", "#", "Modbus Funktion", "FC", "Factor"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(tree()->headerItem()->text(i), headers.at(i)) << i;
    EXPECT_FALSE(tree()->isSortingEnabled());
    EXPECT_EQ(tree()->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(tree()->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_TRUE(tree()->acceptDrops());
    EXPECT_EQ(tree()->toolTip(), "Adressen aus dem Adressfenster in dieses Fenster ziehen.");
    EXPECT_EQ(field<QSpinBox>("spinBoxID")->value(), 5);
    EXPECT_EQ(field<QSpinBox>("SlavePort")->value(), 1502);
    EXPECT_TRUE(row(0)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(row(1)->text(Page::Col_Function), "WRITE MULTIPLE REGISTERS");
    EXPECT_EQ(row(1)->text(Page::Col_Factor), "0.5");

    // The container commits every page when it shows another one. Only
    // looked at, the page leaves its record as it was: nothing is stored or
    // sent, and the project stays unmodified.
    const std::string stored = record().serialize();
    choose(0);
    // There is nothing to wait for when no command may come, so the event loop runs for a while to
    // give an unwanted one the time to arrive.
    linktest::spin(100);
    EXPECT_TRUE(slaveCommands().empty());
    EXPECT_FALSE(studio->isModified());
    EXPECT_EQ(record().serialize(), stored);
    ASSERT_EQ(record().registers.size(), 3u);
    EXPECT_EQ(record().registers.at(0)->registerAddress, 30) << "the stored order stays";

    choose(2);
    // The copy text of the first row.
    focusTree();
    // A click both selects the row, which the copy needs, and loads it into the entry editor.
    click(row(0));
    page()->onEdit_Copy();
    ASSERT_EQ(page()->copyList().size(), 1);
    EXPECT_EQ(page()->copyList().first(),
              (QStringList{"00012", "1/2/3", "Licht", "0", "1", "READ HOLDING REGISTERS", "3", "1"}));
    // The joined text ends with a semicolon too, so eight columns give eight separators.
    EXPECT_EQ(Page::rowText(page()->copyList().first()), "00012;1/2/3;Licht;0;1;READ HOLDING REGISTERS;3;1;");

    // An edit stores the rows as shown, in the sorted order, and sends them once.
    choose(2);
    // Row 1 is address 20, which the record still holds last, at index 2. The new factor has to
    // follow the shown row and end up at index 1.
    click(row(1));
    field<QDoubleSpinBox>("Factor")->setValue(2.5);
    choose(0);
    // The Sent command follows the record itself, so once it has been counted the text of the
    // record has arrived as well.
    ASSERT_TRUE(linktest::waitFor([&] { return simulator->countReceived(Command::Setup_Modbus_Slave_Sent) == 1; }));
    EXPECT_EQ(slaveCommands(), (std::vector<int>{Command::Setup_Modbus_Slave, Command::Setup_Modbus_Slave_Sent}));
    EXPECT_TRUE(studio->isModified());
    ASSERT_EQ(record().registers.size(), 3u);
    EXPECT_EQ(record().registers.at(0)->registerAddress, 12);
    EXPECT_EQ(record().registers.at(0)->variable.address(), groupAddress(1, 2, 3));
    EXPECT_EQ(record().registers.at(1)->registerAddress, 20);
    EXPECT_EQ(record().registers.at(1)->functionCode, 16);
    EXPECT_EQ(record().registers.at(1)->registerCount, 2);
    EXPECT_EQ(record().registers.at(1)->floatFlag, 1);
    EXPECT_EQ(record().registers.at(1)->factor, 2.5);
    EXPECT_EQ(record().registers.at(2)->registerAddress, 30);
    // The simulator must get the newly sorted record, character for character, not the one from
    // before the edit.
    EXPECT_EQ(receivedText(Command::Setup_Modbus_Slave), record().serialize());

    // Shown and left again without a change: nothing more goes out.
    simulator->clearReceived();
    // Clears the mark left by the edit; otherwise the last check would find the old change.
    studio->setModified(false);
    commitAndReload();
    choose(0);
    linktest::spin(100);
    EXPECT_TRUE(slaveCommands().empty());
    EXPECT_FALSE(studio->isModified());
}

// A commit of untouched rows does not read the tree back; every edit after
// such commits is still stored, by the entry editor and in the tree's cells.
TEST_F(ModbusSlavePageTest, EditsAfterUntouchedCommitsAreStored)
{
    // The registers are out of order on purpose: a commit that read the tree back would store 12
    // before 30 and show up in the serialized text.
    openWith({makeRegister(30), makeRegister(12, groupAddress(1, 2, 3))});
    choose(2);
    const std::string stored = record().serialize();
    // Committed twice, so that a commit following an earlier commit and reload is covered as well
    // as the first.
    commitAndReload();
    commitAndReload();
    EXPECT_EQ(record().serialize(), stored) << "untouched: the stored order stays";

    // Row 0 is address 12, stored at index 1 until this edit and at index 0 after it.
    click(row(0));
    field<QDoubleSpinBox>("Factor")->setValue(2.5);
    choose(0);
    ASSERT_EQ(record().registers.size(), 2u);
    EXPECT_EQ(record().registers.at(0)->registerAddress, 12);
    EXPECT_EQ(record().registers.at(0)->factor, 2.5);

    choose(2);
    commitAndReload();
    // Writes the cell directly, past the entry editor. The commit must therefore notice changes in
    // the tree itself, not just those made through the editor's fields.
    row(1)->setText(Page::Col_Address, QStringLiteral("00031"));
    choose(0);
    ASSERT_EQ(record().registers.size(), 2u);
    EXPECT_EQ(record().registers.at(1)->registerAddress, 31);
    // The factor from the earlier commit has to survive the reload and the second edit of another
    // row.
    EXPECT_EQ(record().registers.at(0)->factor, 2.5);

    // The page's other fields are stored whether the rows changed or not.
    choose(2);
    // The ID belongs to the record and not to a row, so skipping the rows in a commit must not
    // skip this field.
    field<QSpinBox>("spinBoxID")->setValue(7);
    choose(0);
    EXPECT_EQ(record().slaveId, 7);
    EXPECT_EQ(record().registers.at(1)->registerAddress, 31);
}

// The entry editor acts on the whole selection: an address numbers the selected rows upwards,
// while the other fields give them one common value. The fourth row, address 9, stays unselected
// and shows that nothing spills over.
TEST_F(ModbusSlavePageTest, TheEntryEditorNumbersAndSetsTheSelectedRows)
{
    openWith({makeRegister(1, DB_Address(), 3, 2), makeRegister(2), makeRegister(3, DB_Address(), 4, 4), makeRegister(9)});
    choose(2);
    studio->setModified(false);
    // The click makes row 0 the current one and loads its count of 2 into the editor; the next two
    // rows are added to the selection without a click.
    click(row(0));
    row(1)->setSelected(true);
    row(2)->setSelected(true);

    field<QSpinBox>("Address")->setValue(100);
    // The step is 2 throughout, the count of the clicked row: 100, 102, 104. Stepping by the rows'
    // own counts of 2, 1 and 4 would give 103 for the third.
    EXPECT_EQ(addresses(), (QStringList{"00100", "00102", "00104", "00009"}));
    EXPECT_TRUE(page()->isModified()) << "the rows changed";
    EXPECT_TRUE(studio->isModified());

    // Index 2 is code 6, which writes a single register. The selected rows therefore drop from
    // counts 2, 1 and 4 to 1, and the choice of a count is hidden.
    field<QComboBox>("FunctionCode")->setCurrentIndex(2);
    EXPECT_EQ(column(Page::Col_Count), (QStringList{"1", "1", "1", "1"}));
    EXPECT_EQ(column(Page::Col_Code), (QStringList{"6", "6", "6", "3"}));
    EXPECT_EQ(row(0)->text(Page::Col_Function), "WRITE SINGLE REGISTER");
    EXPECT_TRUE(field<QComboBox>("comboBox_Register_Count")->isHidden());
    EXPECT_TRUE(field<QLabel>("lbRegCount")->isHidden());
    // The formula is worded by direction: the write codes 6 and 16 solve it for the variable, the
    // read code 4 for the register. Both state the same relation: with a factor of 10, variable
    // 2.5 belongs to register 25 either way.
    EXPECT_EQ(field<QLabel>("lbRegisterFactor")->text(), "Faktor (Variable = Register / Faktor)");
    EXPECT_TRUE(studio->isModified());

    // Index 3 is code 16, which may write several registers, so the count can be chosen again.
    field<QComboBox>("FunctionCode")->setCurrentIndex(3);
    EXPECT_FALSE(field<QComboBox>("comboBox_Register_Count")->isHidden());
    EXPECT_EQ(field<QLabel>("lbRegisterFactor")->text(), "Faktor (Variable = Register / Faktor)");
    field<QComboBox>("FunctionCode")->setCurrentIndex(1);
    EXPECT_EQ(field<QLabel>("lbRegisterFactor")->text(), "Faktor (Register = Faktor * Variable)");

    // A typed factor keeps every digit.
    field<QDoubleSpinBox>("Factor")->setValue(1234.5678);
    EXPECT_EQ(row(2)->text(Page::Col_Factor), "1234.5678");
    // Sets the type of the three selected rows to 1; the unselected fourth keeps its 0.
    field<QComboBox>("Datatyp")->setCurrentIndex(1);
    EXPECT_EQ(column(Page::Col_Type), (QStringList{"1", "1", "1", "0"}));

    // With no row selected the type editor changes no row but marks the page.
    tree()->clearSelection();
    // The edits above have marked the page already, so the mark is cleared to see the next change
    // set it again.
    page()->setModified(false);
    field<QComboBox>("Datatyp")->setCurrentIndex(0);
    EXPECT_EQ(column(Page::Col_Type), (QStringList{"1", "1", "1", "0"}));
    EXPECT_TRUE(page()->isModified());

    choose(0);
    EXPECT_EQ(record().registers.at(2)->factor, 1234.5678);
    // Code 4 at index 0 shows two things: index 1 of the box, chosen last, was stored, and the
    // rows were stored as they stand, 100, 102, 104, 9. Sorted by address, index 0 would be
    // address 9 with code 3.
    EXPECT_EQ(record().registers.at(0)->functionCode, 4);
}

// Making a row current loads it into the editor, and leaving it writes the editor back. A mere
// visit must not round a factor the editor cannot show in full, whereas a count or code the editor
// does not offer is replaced.
TEST_F(ModbusSlavePageTest, FactorsAndUnofferedCellsSurviveVisitsOfTheEditor)
{
    // 1e-05 and 1234.5678 have more digits than the editor shows; count 3
    // and code 5 are not offered by it.
    openWith({makeRegister(1, DB_Address(), 3, 1, 1e-05), makeRegister(2, DB_Address(), 3, 1, 1234.5678),
              makeRegister(3, DB_Address(), 5, 3)});
    connectToSimulator();
    choose(2);
    click(row(2));
    // slaveFunctionCodeIndex gives 0 for code 5, and entry 0 is code 3. Count 3 has no entry in
    // its box, which shows 1 instead.
    EXPECT_EQ(field<QComboBox>("FunctionCode")->currentText(), "03: READ HOLDING REGISTERS");
    EXPECT_EQ(field<QComboBox>("comboBox_Register_Count")->currentText(), "1");
    // The clicks on 0, 1, 0 leave the three rows once apiece: first row 2, then row 0, then row 1.
    for (int i : {0, 1, 0})
        click(row(i));
    EXPECT_EQ(row(0)->text(Page::Col_Factor), "1e-05");
    EXPECT_EQ(row(1)->text(Page::Col_Factor), "1234.5678");
    // The row left takes the editor: the offered count and code 3.
    EXPECT_EQ(row(2)->text(Page::Col_Count), "1");
    EXPECT_EQ(row(2)->text(Page::Col_Code), "3");

    choose(0);
    // Compared as exact doubles, so the text in the cell must carry enough digits to give the same
    // number back.
    EXPECT_EQ(record().registers.at(0)->factor, 1e-05);
    EXPECT_EQ(record().registers.at(1)->factor, 1234.5678);
}

// With an empty tree the new rows take address and count from the editor; with one row selected
// they continue from that row and take its settings.
TEST_F(ModbusSlavePageTest, AddCreatesRowsFromTheEditorOrAfterTheSelectedRow)
{
    // An empty map leaves no row to continue from, so the first rows have to come from the
    // editor's fields.
    openWith({});
    choose(2);
    studio->setModified(false);

    // A menu closed without the entry adds nothing.
    add(3, false);
    EXPECT_EQ(tree()->topLevelItemCount(), 0);
    EXPECT_FALSE(studio->isModified());

    field<QSpinBox>("Address")->setValue(40);
    field<QComboBox>("comboBox_Register_Count")->setCurrentIndex(1); // 2
    // Switched on just to see that adding rows switches it off again.
    field<QToolButton>("Sort")->setChecked(true);
    add(3);
    EXPECT_FALSE(field<QToolButton>("Sort")->isChecked());
    // Numbering starts at the editor's 40 and goes on by the count of 2: 40, 42, 44.
    EXPECT_EQ(addresses(), (QStringList{"00040", "00042", "00044"}));
    EXPECT_EQ(column(Page::Col_Variable), (QStringList{"0/0/0", "0/0/0", "0/0/0"}));
    EXPECT_EQ(column(Page::Col_Count), (QStringList{"2", "2", "2"}));
    EXPECT_EQ(tree()->currentItem(), row(2));
    EXPECT_TRUE(studio->isModified());

    // After one selected row of count 4: right after it, with its settings.
    row(0)->setText(Page::Col_Address, QStringLiteral("00007"));
    row(0)->setText(Page::Col_Count, QStringLiteral("4"));
    row(0)->setText(Page::Col_Code, QStringLiteral("16"));
    row(0)->setText(Page::Col_Function, QStringLiteral("WRITE MULTIPLE REGISTERS"));
    row(0)->setText(Page::Col_Factor, QStringLiteral("0.25"));
    row(0)->setText(Page::Col_Variable, QStringLiteral("1/2/3"));
    // The click comes after the cells are filled, so that the editor loads the new texts and not
    // the old ones.
    click(row(0));
    add(1);
    ASSERT_EQ(tree()->topLevelItemCount(), 4);
    // The new row takes address 7 + 4 = 11, the first one behind the four registers of the
    // selected row. The rows below keep their addresses; nothing is renumbered.
    EXPECT_EQ(addresses(), (QStringList{"00007", "00011", "00042", "00044"}));
    const QTreeWidgetItem* added = row(1);
    // Variable and comment are left out of the copied settings, so the new row starts unbound
    // although the row above is bound to 1/2/3.
    EXPECT_EQ(added->text(Page::Col_Variable), "0/0/0");
    EXPECT_EQ(added->text(Page::Col_Comment), "");
    EXPECT_EQ(added->text(Page::Col_Count), "4");
    EXPECT_EQ(added->text(Page::Col_Code), "16");
    EXPECT_EQ(added->text(Page::Col_Factor), "0.25");
    // A row loaded from the record has this flag, as the first test checks; an added row does not.
    EXPECT_FALSE(added->flags() & Qt::ItemIsEditable);

    choose(0);
    ASSERT_EQ(record().registers.size(), 4u);
    EXPECT_EQ(record().registers.at(1)->registerAddress, 11);
    EXPECT_EQ(record().registers.at(1)->functionCode, 16);
    EXPECT_EQ(record().registers.at(0)->variable.address(), groupAddress(1, 2, 3));
}

// The copy list keeps one string for each column. In the joined text of rowText the semicolon
// separates columns, so this comment would split into two there and push the columns after it out
// of place.
TEST_F(ModbusSlavePageTest, ACommentWithASemicolonSurvivesCopyAndPaste)
{
    // The last argument runs on the project file and adds variable 1/2/4, whose name the page
    // looks up as the row's comment.
    openWith({makeRegister(12, groupAddress(1, 2, 4), 16, 2, 0.5, 1), makeRegister(20)}, true,
             [](DB_Project_File& file) {
                 file.addressDatabase().addSubGroup(DB_Address_Sub_Group(1, 2, 4, "Licht; Flur", 1, 1));
             });
    choose(2);
    focusTree();
    click(row(0));
    page()->onEdit_Copy();
    click(row(1));
    // Both marks are cleared between copy and paste, so the checks below can see a change made by
    // the paste alone.
    page()->setModified(false);
    studio->setModified(false);
    page()->onEdit_Paste();
    ASSERT_EQ(tree()->topLevelItemCount(), 3);
    EXPECT_TRUE(page()->isModified()) << "the pasted rows are an edit like any other";
    EXPECT_TRUE(studio->isModified());
    for (int i = 0; i < Page::Column_Count; ++i)
        EXPECT_EQ(row(2)->text(i), row(0)->text(i)) << i;
    // Comparing the two rows would also succeed if both had lost the text, so the comment is
    // checked against the original as well.
    EXPECT_EQ(row(2)->text(Page::Col_Comment), "Licht; Flur");

    choose(0);
    ASSERT_EQ(record().registers.size(), 3u);
    // Dereferenced to compare the registers' values; comparing the pointers would compare their
    // places in the list.
    EXPECT_EQ(*record().registers.at(2), *record().registers.at(0));
    EXPECT_EQ(record().registers.at(2)->functionCode, 16);
    EXPECT_EQ(record().registers.at(2)->registerCount, 2);
    EXPECT_EQ(record().registers.at(2)->factor, 0.5);
}

// The texts the entry editor corrects, each row one pasted among the
// others: a paste of many rows gives each what the editor gave it, shown and
// left one at a time.
TEST_F(ModbusSlavePageTest, PastedRowsTakeWhatTheEditorGaveEachOneAtATime)
{
    // One cell that needs a look by the editor: the column, the text put into it, and a name that
    // identifies the row in a failure message.
    struct Row {
        const char* name;
        int column;
        const char* text;
    };
    // The order matters. A count without an entry keeps the one the box showed last, so its result
    // depends on the row before: count_after_four_no_entry must follow count_four directly. The
    // two checks at the end also count on these positions.
    const Row rows[] = {
        {"type_outside_the_list", Page::Col_Type, "2"},
        {"type_not_a_number", Page::Col_Type, "abc"},
        {"address_above_65535", Page::Col_Address, "70000"},
        {"address_negative", Page::Col_Address, "-4"},
        {"code_outside_the_list", Page::Col_Code, "5"},
        {"code_six", Page::Col_Code, "6"},
        {"count_no_entry_keeps_the_shown_one", Page::Col_Count, "3"},
        {"count_four", Page::Col_Count, "4"},
        {"count_after_four_no_entry", Page::Col_Count, ""},
        {"factor_of_more_digits_than_shown", Page::Col_Factor, "1234.5678"},
        {"factor_not_a_number", Page::Col_Factor, "abc"},
        {"factor_small", Page::Col_Factor, "1e-05"},
    };
    const int count = static_cast<int>(std::size(rows));
    std::vector<Register> registers;
    // Runs up to and including count: one register for each case and one more at the end, the
    // target behind which the copies are pasted.
    for (int i = 0; i <= count; ++i)
        registers.push_back(makeRegister(i, DB_Address(), 16, 2, 0.5));
    openWith(registers);
    choose(2);
    focusTree();
    const int target = count;
    // Each row's name goes along in the comment, which the editor leaves alone.
    for (int i = 0; i < count; ++i) {
        row(i)->setText(Page::Col_Comment, QString::fromLatin1(rows[i].name));
        row(i)->setText(rows[i].column, QString::fromLatin1(rows[i].text));
    }
    // Making the target current selects it as well, so its selection is taken off again below.
    // Otherwise the copy would hold one row more than there are cases.
    tree()->setCurrentItem(row(target));
    for (int i = 0; i < count; ++i)
        row(i)->setSelected(true);
    row(target)->setSelected(false);
    page()->onEdit_Copy();
    ASSERT_EQ(page()->copyList().size(), count);

    // The paste after the target row, and its last row left for the target.
    tree()->setCurrentItem(row(target));
    // Remembers the count shown before the paste. Rows whose count has no entry inherit it, so the
    // second run must start from the same one.
    const QString shownCount = field<QComboBox>("comboBox_Register_Count")->currentText();
    page()->onEdit_Paste();
    // 12 cases and the target make 13 rows; the paste adds 12 more, 25 in all.
    ASSERT_EQ(tree()->topLevelItemCount(), 2 * count + 1);
    // The last pasted row is still in the editor; moving to the target makes the editor write it
    // back before the texts are collected.
    tree()->setCurrentItem(row(target));
    std::vector<QStringList> byPaste;
    for (int i = target + 1; i < tree()->topLevelItemCount(); ++i) {
        QStringList texts;
        for (int column = 0; column < Page::Column_Count; ++column)
            texts << row(i)->text(column);
        // Keeps the texts as the paste left them, since the same rows are overwritten for the
        // second run.
        byPaste.push_back(texts);
    }

    // The same texts, each row made current in turn and left.
    for (int i = 0; i < count; ++i) {
        // Puts the copied, uncorrected texts back, so that both runs start from the same input.
        for (int column = 0; column < Page::Column_Count; ++column)
            row(target + 1 + i)->setText(column, page()->copyList().at(i).value(column));
    }
    // Restores the starting count after the rows are refilled and before the first one is made
    // current.
    field<QComboBox>("comboBox_Register_Count")->setCurrentText(shownCount);
    // Making a row current writes the one before it back, corrected. The last row needs the
    // further step to the target after the loop.
    for (int i = 0; i < count; ++i)
        tree()->setCurrentItem(row(target + 1 + i));
    tree()->setCurrentItem(row(target));
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* pasted = row(target + 1 + i);
        // The comment cell carries the name of the case, so a failure tells which text was treated
        // differently.
        SCOPED_TRACE(pasted->text(Page::Col_Comment).toStdString());
        for (int column = 0; column < Page::Column_Count; ++column)
            EXPECT_EQ(byPaste[static_cast<std::size_t>(i)].at(column), pasted->text(column)) << "column " << column;
    }
    // Comparing both runs would not notice a fault they share, so two results are fixed here. Case
    // 0 sits at target + 1, so target + 3 is address_above_65535, held at 65535, and target + 9 is
    // count_after_four_no_entry, which keeps the 4 of the row before.
    EXPECT_EQ(row(target + 3)->text(Page::Col_Address), "65535");
    EXPECT_EQ(row(target + 9)->text(Page::Col_Count), "4");
}

TEST_F(ModbusSlavePageTest, CommentsWithUmlautsShowAsTyped)
{
    openWith({makeRegister(1, groupAddress(1, 2, 5))}, true, [](DB_Project_File& file) {
        // The name is given as UTF-8 bytes. The literal is split before "che" because a hex escape
        // takes in all hex digits that follow, and c is one.
        file.addressDatabase().addSubGroup(DB_Address_Sub_Group(1, 2, 5, "T\xc3\xbcr K\xc3\xbc" "che", 1, 1));
    });
    choose(2);
    EXPECT_EQ(row(0)->text(Page::Col_Comment), QStringLiteral("Tür Küche"));
    EXPECT_EQ(Page::variableComment(1, 2, 5), QStringLiteral("Tür Küche"));
    // An address without a variable gives an empty comment.
    EXPECT_EQ(Page::variableComment(9, 9, 9), QString());
}

// Numbers outside the range, or no numbers at all, typed into cells must not cost the project the
// rows behind them when it is saved and opened again.
TEST_F(ModbusSlavePageTest, CellNumbersNeverEndTheStoredMap)
{
    openWith({makeRegister(1), makeRegister(2), makeRegister(3), makeRegister(4)});
    choose(2);
    // Larger than an int can hold. It goes straight into the cell, past the editor and its limit
    // of 65535.
    row(1)->setText(Page::Col_Address, QStringLiteral("3000000000"));
    row(2)->setText(Page::Col_Address, QStringLiteral("-5"));
    row(2)->setText(Page::Col_Count, QStringLiteral("-1"));
    row(3)->setText(Page::Col_Factor, QStringLiteral("kein"));
    choose(0);
    ASSERT_TRUE(project().save(true));
    const std::string file = project().filePath();
    // A second project object reads the file, so the checks see what was written to disk and not
    // what is still in memory.
    DB_Project_File reopened;
    ASSERT_TRUE(reopened.open(file.c_str()));
    ASSERT_EQ(reopened.modbusSlave().registers.size(), 4u) << "every later row is still there";
    // Numbers go to the nearest limit instead of wrapping: 3000000000 becomes the largest int, and
    // -5 and -1 become 0. A text without a number, as in the factor below, gives 0.
    EXPECT_EQ(reopened.modbusSlave().registers.at(1)->registerAddress, 2147483647);
    EXPECT_EQ(reopened.modbusSlave().registers.at(2)->registerAddress, 0);
    EXPECT_EQ(reopened.modbusSlave().registers.at(2)->registerCount, 0);
    EXPECT_EQ(reopened.modbusSlave().registers.at(3)->factor, 0.0);
}

TEST_F(ModbusSlavePageTest, DeleteAsksForSeveralRowsAndOnlyWithTheTreeFocused)
{
    openWith({makeRegister(1), makeRegister(2), makeRegister(3)});
    choose(2);
    click(row(0));
    row(1)->setSelected(true);

    // Not focused: the studio's Delete does not reach the rows.
    field<QSpinBox>("Address")->setFocus();
    studio->onEditDeleteTriggered();
    EXPECT_EQ(tree()->topLevelItemCount(), 3);

    focusTree();
    {
        DialogScript script;
        script.step(DialogScript::expectBox(Dialog_Seam::Kind::Question, QStringLiteral("Einträge wirklich löschen?"),
                                            QMessageBox::No));
        studio->onEditDeleteTriggered();
    }
    EXPECT_EQ(tree()->topLevelItemCount(), 3) << "No keeps both";
    {
        DialogScript script;
        // Answers with a function instead of expectBox to look at the request first: No has to be
        // the default button, so that confirming in haste keeps the rows.
        script.step([](const Dialog_Seam::Request& request) {
            EXPECT_EQ(request.defaultButton, QMessageBox::No);
            Dialog_Seam::Answer answer;
            answer.button = QMessageBox::Yes;
            return answer;
        });
        studio->onEditDeleteTriggered();
    }
    EXPECT_EQ(addresses(), QStringList{"00003"});

    // One row goes without a question; the tool button marks the page.
    click(row(0));
    // Deleting the two rows has marked the page already; cleared, the mark can come from the tool
    // button alone.
    page()->setModified(false);
    field<QToolButton>("Delete")->click();
    EXPECT_EQ(tree()->topLevelItemCount(), 0);
    EXPECT_TRUE(page()->isModified());
}

// Many rows deleted or cut at once leave the list in one removal (each row
// on its own held the window for minutes with thousands): the rows left, the
// record they commit, the copy list, the current row and the editor showing
// it are those of deleting the rows one by one. Cut rows pasted again (a
// move) go in at once too.
TEST_F(ModbusSlavePageTest, ManyRowsDeletedOrCutLeaveTheListAtOnce)
{
    constexpr int Rows = 300;
    // One selection to remove, by deleting or by cutting, and the row expected to be current
    // afterwards.
    struct Row {
        const char* name;
        bool (*chosen)(int index); //!< which rows are selected
        int current;               //!< the current row before
        bool cut;
        int currentAfter;          //!< the address of the current row after, -1 for none
    };
    // The address equals the row index here, so the expected rows can be read off. With the block
    // 100 to 199 gone, the current row moves from 150 up to 99. With the even rows cut nothing is
    // left above row 0, so 1 below it becomes current.
    const Row rows[] = {
        {"every_row_deleted", [](int) { return true; }, 150, false, -1},
        {"every_other_row_cut", [](int i) { return i % 2 == 0; }, 0, true, 1},
        {"a_block_around_the_current_row", [](int i) { return i >= 100 && i < 200; }, 150, false, 99},
    };
    std::vector<Register> registers;
    // Variables and codes alternate at different intervals, so rows mixed up by a removal or a
    // paste differ in more than their address.
    for (int i = 0; i < Rows; ++i)
        registers.push_back(makeRegister(i, i % 3 == 0 ? groupAddress(1, 2, 3) : DB_Address(), i % 2 ? 3 : 16));
    openWith(registers);
    choose(2);
    for (const Row& each : rows) {
        SCOPED_TRACE(each.name);
        // Refills the record and loads the page from it, so that each case starts from the same
        // 300 rows, whatever the one before has removed.
        record().registers.clear();
        for (const Register& entry : registers)
            record().registers.add(entry);
        page()->updateData(false);
        ASSERT_TRUE(linktest::waitFor([&] { return !page()->rowsPending(); }, 60000));
        ASSERT_EQ(tree()->topLevelItemCount(), Rows);
        focusTree();
        click(row(each.current));
        QStringList left;
        QList<QStringList> taken;
        for (int i = 0; i < Rows; ++i) {
            if (!each.chosen(i)) {
                left << Page::addressText(i);
                continue;
            }
            row(i)->setSelected(true);
            QStringList columns;
            for (int column = 0; column < Page::Column_Count; ++column)
                columns << row(i)->text(column);
            taken << columns;
        }
        // The click has selected the current row too, so a case that does not choose it must have
        // it deselected.
        if (!each.chosen(each.current))
            row(each.current)->setSelected(false);
        page()->setModified(false);
        // Set up after the rows are loaded, so that it counts the removals of this step and not
        // those of the reload.
        QSignalSpy removals(tree()->model(), &QAbstractItemModel::rowsRemoved);
        {
            DialogScript script;
            // Cutting several rows asks the same question as deleting them, so one script serves
            // both ways.
            script.step(DialogScript::expectBox(Dialog_Seam::Kind::Question,
                                                QStringLiteral("Einträge wirklich löschen?"), QMessageBox::Yes));
            if (each.cut)
                page()->onEdit_Cut();
            else
                field<QToolButton>("Delete")->click();
        }
        EXPECT_EQ(addresses(), left);
        // rowsRemoved reports one contiguous range. One signal for 150 scattered rows means that
        // the rows between them are taken out as well and put back.
        EXPECT_EQ(removals.count(), 1) << "one removal, not one a row";
        EXPECT_TRUE(page()->isModified());
        EXPECT_TRUE(tree()->selectedItems().isEmpty());
        if (each.cut)
            EXPECT_EQ(page()->copyList(), taken);
        const QTreeWidgetItem* current = tree()->currentItem();
        EXPECT_EQ(current ? Page::columnNumber(current, Page::Col_Address) : -1, each.currentAfter);
        if (current)
            EXPECT_EQ(field<QSpinBox>("Address")->value(), each.currentAfter) << "the editor shows the row left current";

        // Called with true, updateData stores the page in the record; with false, as above, it
        // loads the page from it.
        page()->updateData(true);
        QStringList stored;
        for (const Register& entry : record().registers)
            stored << Page::addressText(entry.registerAddress);
        EXPECT_EQ(stored, left);
        if (!each.cut)
            continue;

        // Pasted back, the rows have moved to the end: in one insertion, the
        // last of them current and alone selected.
        QSignalSpy insertions(tree()->model(), &QAbstractItemModel::rowsInserted);
        page()->onEdit_Paste();
        EXPECT_EQ(insertions.count(), 1);
        QStringList moved = left;
        for (const QStringList& columns : qAsConst(taken))
            moved << columns.first();
        EXPECT_EQ(addresses(), moved);
        for (int i = 0; i < taken.size(); ++i) {
            QStringList columns;
            for (int column = 0; column < Page::Column_Count; ++column)
                columns << row(left.size() + i)->text(column);
            EXPECT_EQ(columns, taken.at(i)) << "row " << i << " as it was cut";
        }
        ASSERT_EQ(tree()->selectedItems().size(), 1);
        // 150 rows left and 150 pasted make 300 again, so the last pasted row has index 299.
        EXPECT_EQ(tree()->selectedItems().first(), row(Rows - 1));
        EXPECT_EQ(tree()->currentItem(), row(Rows - 1));
        EXPECT_EQ(field<QSpinBox>("Address")->value(), Page::columnNumber(row(Rows - 1), Page::Col_Address));
    }
}

TEST_F(ModbusSlavePageTest, CutCopiesThenDeletes)
{
    openWith({makeRegister(1), makeRegister(2)});
    choose(2);
    focusTree();
    click(row(1));
    page()->setModified(false);
    // No dialog script is needed: a single row is cut without a question.
    page()->onEdit_Cut();
    EXPECT_EQ(addresses(), QStringList{"00001"});
    EXPECT_TRUE(page()->isModified());
    // Address 1 is the row left and current, so the cut row goes in behind it and the old order is
    // back.
    page()->onEdit_Paste();
    EXPECT_EQ(addresses(), (QStringList{"00001", "00002"}));
}

TEST_F(ModbusSlavePageTest, TheRecordsLimitRefusesAddAndPaste)
{
    // One below the limit, all with address 5: the limit counts rows, so repeated addresses take
    // up room like different ones.
    std::vector<Register> full(DB_Setup_Modbus_SL::MaxRegisters - 1, makeRegister(5));
    openWith(full);
    choose(2);
    ASSERT_TRUE(linktest::waitFor([&] { return !page()->rowsPending(); }, 120000)) << "a large map comes in slices";
    focusTree();
    click(row(0));
    // Two rows are copied because one would still fit: 65534 + 2 is one above the limit.
    row(1)->setSelected(true);
    page()->onEdit_Copy();
    {
        DialogScript script;
        script.step(DialogScript::expectBox(Dialog_Seam::Kind::Warning, QStringLiteral("Maximal 65535 Register möglich.")));
        page()->onEdit_Paste();
    }
    {
        DialogScript script;
        // Answers the Add menu: sets the number of rows in its spin box to 2 and picks the entry
        // whose data is 1. The warning is the second step of the script because it opens after the
        // menu has closed.
        script.step([](const Dialog_Seam::Request& request) {
            Dialog_Seam::Answer answer;
            for (QAction* action : request.menu->actions()) {
                if (auto* count = dynamic_cast<SpinBoxAction*>(action))
                    count->spinBox()->setValue(2);
                else if (action->data().toInt() == 1)
                    answer.action = action;
            }
            return answer;
        });
        script.step(DialogScript::expectBox(Dialog_Seam::Kind::Warning, QStringLiteral("Maximal 65535 Register möglich.")));
        field<QToolButton>("Add")->click();
    }
    // A paste or add that does not fit is refused as a whole; no part of it fills up the last free
    // place.
    EXPECT_EQ(tree()->topLevelItemCount(), static_cast<int>(DB_Setup_Modbus_SL::MaxRegisters) - 1);
    // The last free place can still be used, so the limit itself is allowed.
    add(1);
    EXPECT_EQ(tree()->topLevelItemCount(), static_cast<int>(DB_Setup_Modbus_SL::MaxRegisters));
}

TEST_F(ModbusSlavePageTest, APortNameWithAnUmlautSurvivesTwoOks)
{
    openWith({});
    connectToSimulator();
    choose(2);
    // Protocol 1 uses the serial port: the TCP port field gives way to the button for the port
    // parameters.
    field<QComboBox>("mProtocoll")->setCurrentIndex(1);
    EXPECT_TRUE(field<QFrame>("m_frame_bg_tcp_port")->isHidden());
    EXPECT_FALSE(field<QPushButton>("mpushButtonSerial")->isHidden());
    // The first round types the port name; the second opens the dialog again and accepts it
    // unchanged. A wrong conversion on loading or storing would garble the name in one of the two.
    for (int round = 0; round < 2; ++round) {
        DialogScript script;
        script.run([round](QDialog* dialog) {
            if (round == 0) {
                // The last entry of the list is the one for a port typed by hand in PortManual.
                auto* type = dialog->findChild<QComboBox*>(QStringLiteral("TypeCommPort"));
                type->setCurrentIndex(type->count() - 1);
                dialog->findChild<QLineEdit*>(QStringLiteral("PortManual"))->setText(QStringLiteral("/dev/tty_ü"));
            } else {
                EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("PortManual"))->text(), QStringLiteral("/dev/tty_ü"));
            }
            return int(QDialog::Accepted);
        });
        field<QPushButton>("mpushButtonSerial")->click();
    }
    // The record holds the name as UTF-8, so the umlaut is searched for as the bytes c3 bc.
    EXPECT_NE(record().serialSettings.find("/dev/tty_\xc3\xbc"), std::string::npos) << record().serialSettings;
    EXPECT_EQ(record().protocol, 1);
    // Opening the serial dialog the first time committed the page and sent
    // the record with the new protocol and no port yet; leaving the page
    // sends it again, with the port.
    choose(0);
    ASSERT_TRUE(linktest::waitFor([&] { return simulator->countReceived(Command::Setup_Modbus_Slave_Sent) == 2; }));
    // The second transfer must have replaced the first one, which had no port, in the simulator's
    // project.
    EXPECT_EQ(simulator->project().modbusSlave().serialSettings, record().serialSettings);
}

TEST_F(ModbusSlavePageTest, OnlyAnActiveSlaveOutsideTheOperatingModeCanBeEdited)
{
    // The false opens the project with an inactive slave, so the page starts out locked.
    openWith({makeRegister(1)}, false);
    choose(2);
    EXPECT_FALSE(field<QFrame>("frame_Background")->isEnabled());
    field<QCheckBox>("Active")->click();
    EXPECT_EQ(record().active, 1) << "a click on Aktiv commits at once";
    EXPECT_TRUE(field<QFrame>("frame_Background")->isEnabled());
    // The studio's flag and the call to the page are changed together, so that the two agree on
    // the mode.
    studio->operatingMode = true;
    page()->setOperatingMode(true);
    EXPECT_FALSE(field<QFrame>("frame_Background")->isEnabled());
    studio->operatingMode = false;
    page()->setOperatingMode(false);
    EXPECT_TRUE(field<QFrame>("frame_Background")->isEnabled());
}

TEST_F(ModbusSlavePageTest, ARecordFromTheControllerReloadsThePage)
{
    openWith({makeRegister(1)});
    choose(2);
    // The record is changed behind the page's back, so the new row can reach the tree only through
    // the reload that the delivered command sets off.
    record().registers.add(makeRegister(7));
    deliver(Command::Setup_Modbus_Slave);
    EXPECT_EQ(addresses(), (QStringList{"00001", "00007"}));
    deliver(Command::Setup_Modbus_Slave_Sent);
}

// A controller's map of every register goes into the tree in slices: the
// window is never held long, the rows come sorted as a small map's do, and a
// page that is not shown builds none until it is.
TEST_F(ModbusSlavePageTest, AFullMapFromTheControllerNeverHoldsTheWindow)
{
    openWith({makeRegister(1)});
    connectToSimulator();
    choose(2);
    DB_Setup_Modbus_SL full;
    full.active = 1;
    const int count = static_cast<int>(DB_Setup_Modbus_SL::MaxRegisters);
    // The addresses run downwards from 65535 to 1, the worst order for a page that sorts. Each
    // seventh register is bound to 1/2/3: address 65535 comes from i = 0, and address 1 from i =
    // 65534 = 7 * 9362, so the first and the last row shown are both bound.
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(full.registers.add(makeRegister(count - i, groupAddress(1, 2, i % 7 == 0 ? 3 : 0))));
    const std::string text = full.serialize();
    // Makes sure that the map is big enough for the time measured below to mean something.
    ASSERT_GT(text.size(), 2000000u);
    // The size includes the terminating zero, which is sent as part of the frame.
    const QByteArray frame(text.c_str(), static_cast<int>(text.size()) + 1);

    // Sent before the probe starts: the simulator's work is the test's.
    ASSERT_EQ(simulator->sendFrameToAll(Command::Setup_Modbus_Slave, frame), 1);
    WindowHoldProbe probe;
    // Both conditions are needed: before the map has arrived no rows are pending either, so
    // rowsPending alone would end the wait too early.
    ASSERT_TRUE(linktest::waitFor(
        [&] { return record().registers.size() == full.registers.size() && !page()->rowsPending(); }, 300000));
    // Lets the event loop run on, so that a hold at the very end is measured too.
    linktest::spin(50);
    EXPECT_LE(probe.longest(), WindowHoldLimitMs) << "the map held the window " << probe.longest() << " ms";
    ASSERT_EQ(tree()->topLevelItemCount(), count);
    EXPECT_EQ(row(0)->text(Page::Col_Address), "00001");
    EXPECT_EQ(row(0)->text(Page::Col_Comment), "Licht");
    // Address 2 comes from i = 65533, which 7 does not divide, so it is bound to 1/2/0 and has no
    // comment.
    EXPECT_EQ(row(1)->text(Page::Col_Comment), "");
    EXPECT_EQ(row(count - 1)->text(Page::Col_Address), "65535");
    EXPECT_EQ(row(count - 1)->text(Page::Col_Variable), "1/2/3");
    EXPECT_TRUE(field<QToolButton>("Add")->isEnabled()) << "the editors come back with the last row";
    EXPECT_FALSE(page()->isModified()) << "a map only shown is no change";

    // Hidden, the page takes the record and builds no row; shown, all of them.
    choose(0);
    // Index 0 is address 65535, the highest. Raised to 70000 it stays the last row when sorted,
    // and the new number tells that the second map has arrived, as the size stays the same.
    full.registers.at(0)->registerAddress = 70000;
    const std::string changed = full.serialize();
    ASSERT_EQ(simulator->sendFrameToAll(Command::Setup_Modbus_Slave,
                                        QByteArray(changed.c_str(), static_cast<int>(changed.size()) + 1)),
              1);
    ASSERT_TRUE(linktest::waitFor(
        [&] { return record().registers.at(0)->registerAddress == 70000 && !page()->rowsPending(); }, 300000));
    // The rows of the first map are gone as well: a hidden page keeps no outdated ones.
    EXPECT_EQ(tree()->topLevelItemCount(), 0);
    choose(2);
    ASSERT_TRUE(linktest::waitFor([&] { return !page()->rowsPending(); }, 300000));
    ASSERT_EQ(tree()->topLevelItemCount(), count);
    EXPECT_EQ(row(count - 1)->text(Page::Col_Address), "70000");
    // The record still runs from high to low as it was sent, although the tree showed it sorted.
    EXPECT_EQ(record().serialize(), changed) << "no commit rewrote the map";
}

// A map of every register, each given by its address alone (the sparse form
// a controller may send): the registers take the defaults of the missing
// fields, and neither the read nor the rows hold the window.
TEST_F(ModbusSlavePageTest, ASparseMapFromTheControllerNeverHoldsTheWindow)
{
    openWith({makeRegister(1)});
    connectToSimulator();
    choose(2);
    const int count = static_cast<int>(DB_Setup_Modbus_SL::MaxRegisters);
    // The last argument is the index of the register; -1 stands for a field of the record itself.
    std::string sparse = formatField(setupKey(SetupKey::Active), 1, -1);
    for (int i = 0; i < count; ++i)
        sparse += formatField(setupKey(SetupKey::SlaveRegAddress), count - i, i);

    ASSERT_EQ(simulator->sendFrameToAll(Command::Setup_Modbus_Slave,
                                        QByteArray(sparse.c_str(), static_cast<int>(sparse.size()) + 1)),
              1);
    WindowHoldProbe probe;
    ASSERT_TRUE(linktest::waitFor(
        [&] { return record().registers.size() == static_cast<std::size_t>(count) && !page()->rowsPending(); },
        300000));
    linktest::spin(50);
    EXPECT_LE(probe.longest(), WindowHoldLimitMs) << "the map held the window " << probe.longest() << " ms";
    ASSERT_EQ(tree()->topLevelItemCount(), count);
    for (const int at : {0, count - 1}) {
        SCOPED_TRACE(at);
        EXPECT_EQ(row(at)->text(Page::Col_Address), Page::addressText(at + 1));
        EXPECT_EQ(row(at)->text(Page::Col_Variable), "0/0/0");
        // Code 1 is not among those the editor offers. A row that is only loaded keeps it; it
        // would take a visit of the editor to replace it.
        EXPECT_EQ(row(at)->text(Page::Col_Code), "1");
        EXPECT_EQ(row(at)->text(Page::Col_Factor), "1");
        EXPECT_EQ(row(at)->text(Page::Col_Count), "1");
    }
    EXPECT_FALSE(page()->isModified()) << "a map only shown is no change";
}

// The read of a large map, the page's reload and every slice of its rows each
// have a turn of the event loop of their own: a tick that comes due during
// one fires before the next.
TEST_F(ModbusSlavePageTest, TicksDueWhileALargeMapComesInFireBetweenItsSteps)
{
    openWith({makeRegister(1)});
    connectToSimulator();
    choose(2);
    // Sized to fill five slices exactly, so the number of steps to expect is known.
    constexpr int Count = 5 * static_cast<int>(SlicedFill::UnitsPerSlice);
    std::string sparse = formatField(setupKey(SetupKey::Active), 1, -1);
    for (int i = 0; i < Count; ++i)
        sparse += formatField(setupKey(SetupKey::SlaveRegAddress), Count - i, i);

    TurnProbe probe;
    // The watching starts before the map is sent, so that the read itself is counted as a step.
    const auto watching = watchTurns(probe, Command::Setup_Modbus_Slave, tree());
    ASSERT_EQ(simulator->sendFrameToAll(Command::Setup_Modbus_Slave,
                                        QByteArray(sparse.c_str(), static_cast<int>(sparse.size()) + 1)),
              1);
    ASSERT_TRUE(linktest::waitFor(
        [&] { return record().registers.size() == static_cast<std::size_t>(Count) && !page()->rowsPending(); },
        300000));
    // Ended here so that nothing the checks set off is counted as a step.
    stopWatching(watching);
    ASSERT_EQ(tree()->topLevelItemCount(), Count);
    EXPECT_GE(probe.steps(), 6u) << "the read and five slices";
    // -1 means that no step came without a tick before it.
    EXPECT_EQ(probe.firstStepWithoutTick(), -1) << "a step followed the one before in the same go";
}

// A variable's comment of megabytes (a damaged file) bound to thousands of
// registers: each row shows its head, and the rows never hold the window.
TEST_F(ModbusSlavePageTest, ALongVariableCommentShowsByItsHeadInEveryRow)
{
    // About 4 million characters. Copied in full into 3000 rows, that would be some 12 billion.
    const std::string comment = "Heizung " + std::string(4 * 1024 * 1024, 'x');
    std::vector<Register> registers;
    for (int i = 0; i < 3000; ++i)
        registers.push_back(makeRegister(i + 1, groupAddress(1, 2, 4)));
    openWith(registers, true, [&](DB_Project_File& file) {
        file.addressDatabase().addSubGroup(DB_Address_Sub_Group(1, 2, 4, comment, 1, 1));
    });
    // Started before the page is shown, because showing it is what builds the rows.
    WindowHoldProbe probe;
    choose(2);
    ASSERT_TRUE(linktest::waitFor([&] { return !page()->rowsPending(); }, 120000));
    linktest::spin(50);
    EXPECT_LE(probe.longest(), WindowHoldLimitMs) << "the rows held the window " << probe.longest() << " ms";
    ASSERT_EQ(tree()->topLevelItemCount(), 3000);
    for (const int at : {0, 2999}) {
        const QString shown = row(at)->text(Page::Col_Comment);
        EXPECT_TRUE(shown.startsWith("Heizung xxx")) << at;
        // At most 200 characters of the comment and the ellipsis that marks the cut.
        EXPECT_LE(shown.size(), 201) << at;
        EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << at;
    }
    // The text is plain ASCII, so its bytes and its characters are equal in number.
    EXPECT_EQ(Page::variableComment(1, 2, 4).size(), static_cast<int>(comment.size())) << "the comment itself stays whole";
}

// A click on a row selects its variable in the address window. A row without a variable leaves the
// selection there as it is, while clearing the selection in the tree clears it there too.
TEST_F(ModbusSlavePageTest, ClicksSelectTheBoundVariable)
{
    openWith({makeRegister(1, groupAddress(1, 2, 3)), makeRegister(2)});
    choose(2);
    Address_Main_Window_Tree* variables = studio->variableWindow()->tree();
    click(row(0));
    ASSERT_EQ(variables->selectedItems().size(), 1);
    // The tree hands out plain items; the cast makes sure that a sub group, which has an address,
    // was selected and not a group above it.
    auto* selected = dynamic_cast<Item_SubGroup*>(variables->selectedItems().first());
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->address(), groupAddress(1, 2, 3));
    click(row(1));
    EXPECT_EQ(variables->selectedItems().size(), 1) << "an unbound row leaves the variable window alone";
    tree()->clearSelection();
    EXPECT_TRUE(variables->selectedItems().isEmpty());
}

// The index is the position in the function code box: 0 to 3 stand for codes 3, 4, 6 and 16.
TEST(ModbusSlaveFunctionCodeTest, IndexAndCodeConvertBothWays)
{
    const int codes[] = {3, 4, 6, 16};
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(slaveFunctionCode(index), codes[index]);
        EXPECT_EQ(slaveFunctionCodeIndex(codes[index]), index);
    }
    // An index outside the box gives 0, which is none of the four codes.
    for (int index : {-1, 4})
        EXPECT_EQ(slaveFunctionCode(index), 0) << index;
    // An unknown code gives index 0, the entry of code 3. The way back therefore does not restore
    // it: 5 becomes index 0, and index 0 becomes 3.
    for (int code : {0, 1, 5, 15, 17})
        EXPECT_EQ(slaveFunctionCodeIndex(code), 0) << code;
    // The names cover more codes than the box offers: 15 has one although its index falls back to
    // 0. An unknown code gives an empty name.
    EXPECT_EQ(Page::functionCodeName(15), "WRITE MULTIPLE COILS");
    EXPECT_EQ(Page::functionCodeName(7), "");
}

TEST(ModbusSlaveEnglishTest, ThePageShowsItsEnglishTexts)
{
    // The translation is loaded from a resource path, so the resources have to be registered
    // first.
    initStudioResources();
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    // Installed before the page is built, so that the texts it sets up while being built come out
    // in English. The translator is declared before the page and so outlives it.
    QCoreApplication::installTranslator(&english);
    Page page(nullptr);
    EXPECT_EQ(page.findChild<QGroupBox*>(QStringLiteral("groupBox"))->title(), "General");
    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("label_4"))->text(), "Register address");
    EXPECT_EQ(page.findChild<QPushButton*>(QStringLiteral("mpushButtonSerial"))->text(), "Port parameters");
    EXPECT_EQ(page.registerTree()->headerItem()->text(1), "Internal address");
    EXPECT_EQ(page.findChild<QToolButton*>(QStringLiteral("Import"))->toolTip(), "Import");
    // The German source text is the key of the translation, so changing it in the page without
    // updating the translation brings the German text back.
    EXPECT_EQ(Page::tr("Registerliste exportieren .csv"), "Export register list .csv");
    EXPECT_EQ(Page::tr("Inkompatible Dateistruktur"), "Incompatible file structure");
}

} // namespace
