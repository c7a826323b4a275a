// Variables dragged from the variable window onto the Modbus slave register
// tree: which rows they bind, which rows they append and with what settings,
// and which drags the tree refuses. The drags start from the studio's own
// variable window tree; the drag events are delivered by hand as Qt's drag
// loop would.

#include "ModbusSlavePageHarness.h"

#include "Address_Drag_Seam.h"
#include "Address_Main_Window.h"
#include "Address_Main_Window_Tree.h"
#include "Item_SubGroup.h"
#include "VariableDrag.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSpinBox>

namespace {

const DB_Address Heizung = groupAddress(1, 2, 4);
const DB_Address Fenster = groupAddress(1, 2, 5);
const DB_Address Tuer = groupAddress(1, 2, 6);

class ModbusSlaveDropTest : public ModbusSlavePageTest
{
protected:
    void TearDown() override
    {
        Address_Drag_Seam::setTestSource(nullptr);
        ModbusSlavePageTest::TearDown();
    }

    // The map's project with the variables 1/2/3 to 1/2/6, the page shown
    // and the project unmarked.
    void showWith(const std::vector<Register>& registers)
    {
        openWith(registers, true, [](DB_Project_File& file) {
            DB_Address_Database& v = file.addressDatabase();
            v.addSubGroup(DB_Address_Sub_Group(1, 2, 4, "Heizung", 1, 1));
            v.addSubGroup(DB_Address_Sub_Group(1, 2, 5, "Fenster", 1, 1));
            v.addSubGroup(DB_Address_Sub_Group(1, 2, 6, "Tür", 1, 1));
        });
        choose(2);
        studio->setModified(false);
    }
    // Another map in the same project, loaded into the page.
    void reloadWith(const std::vector<Register>& registers)
    {
        record().registers.clear();
        for (const Register& entry : registers)
            record().registers.add(entry);
        page()->updateData(false);
        // A large map comes in slices.
        ASSERT_TRUE(linktest::waitFor([&] { return !page()->rowsPending(); }, 120000));
        studio->setModified(false);
    }

    Address_Main_Window_Tree* variableTree() const { return studio->variableWindow()->tree(); }
    QTreeWidgetItem* variableRow(const DB_Address& a) const
    {
        return studio->variableWindow()->findItem(a.main, a.middle, a.sub);
    }

    // Selects these rows of the variable window (the first one current) and
    // drags them from `source` onto the row of the register tree, or onto the
    // empty area below the rows for null. Whether the tree took the drag.
    bool drag(const std::vector<QTreeWidgetItem*>& selection, QTreeWidgetItem* onto, QObject* source = nullptr)
    {
        return dragVariableRows(variableTree(), selection, tree(), onto, source);
    }
    bool dragVariables(const std::vector<DB_Address>& dragged, QTreeWidgetItem* onto)
    {
        std::vector<QTreeWidgetItem*> rows;
        for (const DB_Address& a : dragged)
            rows.push_back(variableRow(a));
        return drag(rows, onto);
    }

    // Every column of the rows but the function name: address, variable,
    // comment, type, count, code, factor.
    QStringList rows() const
    {
        QStringList texts;
        for (int i = 0; i < tree()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* r = row(i);
            texts << QStringList{r->text(0), r->text(1), r->text(2), r->text(3), r->text(4), r->text(6), r->text(7)}
                         .join('|');
        }
        return texts;
    }

    // The entry editor set with no row selected, so that no row changes.
    void setEditor(int address, const QString& count, int codeIndex, double factor, int type)
    {
        tree()->clearSelection();
        field<QSpinBox>("Address")->setValue(address);
        field<QComboBox>("comboBox_Register_Count")->setCurrentText(count);
        field<QComboBox>("FunctionCode")->setCurrentIndex(codeIndex);
        field<QDoubleSpinBox>("Factor")->setValue(factor);
        field<QComboBox>("Datatyp")->setCurrentIndex(type);
        studio->setModified(false);
        page()->setModified(false);
    }
};

TEST_F(ModbusSlaveDropTest, DroppedVariablesBindRowsAndAppendRowsWithTheSettingsBefore)
{
    struct Case {
        const char* name;
        std::vector<Register> map;
        int onto;     //!< row index, -1 for the empty area
        int selected; //!< row selected (not current) before the drag, -1 for none
        bool editor;  //!< the entry editor set to 100, "2", FC 16, 0.5, Float first
        std::vector<DB_Address> variables;
        QStringList rows;
    };
    const Case cases[] = {
        {"one_onto_a_row_changes_only_its_variable",
         {makeRegister(1, DB_Address(), 4, 2, 0.5, 1), makeRegister(5)}, 0, -1, false, {Heizung},
         {"00001|1/2/4|Heizung|1|2|4|0.5", "00005|0/0/0||0|1|3|1"}},
        {"three_onto_the_second_of_five_bind_rows_two_to_four",
         {makeRegister(10), makeRegister(20, DB_Address(), 16, 2, 0.5, 1), makeRegister(30, DB_Address(), 4, 4, 2, 0),
          makeRegister(40, DB_Address(), 6, 1, 1, 1), makeRegister(50)},
         1, -1, false, {Heizung, Fenster, Tuer},
         {"00010|0/0/0||0|1|3|1", "00020|1/2/4|Heizung|1|2|16|0.5", "00030|1/2/5|Fenster|0|4|4|2",
          "00040|1/2/6|Tür|1|1|6|1", "00050|0/0/0||0|1|3|1"}},
        {"three_onto_the_last_row_append_at_its_address_plus_count",
         {makeRegister(3), makeRegister(10, DB_Address(), 16, 2, 0.25, 1)}, 1, -1, false, {Heizung, Fenster, Tuer},
         {"00003|0/0/0||0|1|3|1", "00010|1/2/4|Heizung|1|2|16|0.25", "00012|1/2/5|Fenster|1|2|16|0.25",
          "00014|1/2/6|Tür|1|2|16|0.25"}},
        {"empty_area_after_the_selected_last_row_starts_from_the_editor", {makeRegister(3), makeRegister(10)}, -1, 1, true,
         {Heizung, Fenster},
         {"00003|0/0/0||0|1|3|1", "00010|0/0/0||0|1|3|1", "00100|1/2/4|Heizung|1|2|16|0.5",
          "00102|1/2/5|Fenster|1|2|16|0.5"}},
        {"empty_area_after_a_selected_middle_row_binds_the_next_row", {makeRegister(3), makeRegister(10)}, -1, 0, true,
         {Heizung, Fenster},
         {"00003|0/0/0||0|1|3|1", "00010|1/2/4|Heizung|0|1|3|1", "00011|1/2/5|Fenster|0|1|3|1"}},
        {"two_onto_an_empty_tree_start_from_the_editor", {}, -1, -1, true, {Heizung, Fenster},
         {"00100|1/2/4|Heizung|1|2|16|0.5", "00102|1/2/5|Fenster|1|2|16|0.5"}},
        {"a_count_of_zero_stays_zero_after_a_bound_row",
         {makeRegister(4), makeRegister(8, DB_Address(), 3, 0)}, 0, -1, false, {Heizung, Fenster, Tuer},
         {"00004|1/2/4|Heizung|0|1|3|1", "00008|1/2/5|Fenster|0|0|3|1", "00008|1/2/6|Tür|0|0|3|1"}},
    };
    showWith({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reloadWith(c.map);
        if (c.editor)
            setEditor(100, QStringLiteral("2"), 3, 0.5, 1);
        if (c.selected >= 0)
            row(c.selected)->setSelected(true);
        ASSERT_TRUE(dragVariables(c.variables, c.onto >= 0 ? row(c.onto) : nullptr));
        EXPECT_EQ(rows(), c.rows);
        EXPECT_TRUE(studio->isModified());
        EXPECT_TRUE(page()->isModified());
        // The last row bound ends current and alone selected, editable.
        const QString lastVariable = QString::fromStdString(c.variables.back().toString('/'));
        int last = tree()->topLevelItemCount() - 1;
        while (last >= 0 && row(last)->text(Page::Col_Variable) != lastVariable)
            --last;
        ASSERT_GE(last, 0);
        EXPECT_EQ(tree()->currentItem(), row(last));
        EXPECT_EQ(tree()->selectedItems(), QList<QTreeWidgetItem*>{row(last)});
        EXPECT_TRUE(row(last)->flags() & Qt::ItemIsEditable);
        // After several variables the editor shows the last of them.
        if (c.variables.size() > 1) {
            EXPECT_EQ(field<QSpinBox>("Address")->value(), row(last)->text(0).toInt());
        }
    }
}

TEST_F(ModbusSlaveDropTest, BoundRowsReachTheRecordAtTheNextCommit)
{
    showWith({makeRegister(3), makeRegister(10, DB_Address(), 16, 2, 0.25, 1)});
    ASSERT_TRUE(dragVariables({Heizung, Fenster}, row(1)));
    commitAndReload();
    ASSERT_EQ(record().registers.size(), 3u);
    EXPECT_EQ(record().registers.at(1)->variable.address(), Heizung);
    EXPECT_EQ(record().registers.at(2)->variable.address(), Fenster);
    EXPECT_EQ(record().registers.at(2)->registerAddress, 12);
    EXPECT_EQ(record().registers.at(2)->registerCount, 2);
    EXPECT_EQ(record().registers.at(2)->functionCode, 16);
    EXPECT_EQ(record().registers.at(2)->floatFlag, 1);
    EXPECT_DOUBLE_EQ(record().registers.at(2)->factor, 0.25);
}

TEST_F(ModbusSlaveDropTest, ADropPastTheRecordsLimitIsRefusedAsAWhole)
{
    showWith({});
    reloadWith(std::vector<Register>(DB_Setup_Modbus_SL::MaxRegisters - 1, makeRegister(5)));
    QTreeWidgetItem* last = row(tree()->topLevelItemCount() - 1);
    {
        DialogScript script;
        script.step(DialogScript::expectBox(Dialog_Seam::Kind::Warning, QStringLiteral("Maximal 65535 Register möglich.")));
        // The last row takes one, two more rows would not fit.
        ASSERT_TRUE(dragVariables({Heizung, Fenster, Tuer}, last));
    }
    EXPECT_EQ(tree()->topLevelItemCount(), static_cast<int>(DB_Setup_Modbus_SL::MaxRegisters) - 1);
    EXPECT_EQ(last->text(Page::Col_Variable), "0/0/0");
    EXPECT_FALSE(studio->isModified());

    // Two fit: the last row and one more.
    ASSERT_TRUE(dragVariables({Heizung, Fenster}, last));
    EXPECT_EQ(tree()->topLevelItemCount(), static_cast<int>(DB_Setup_Modbus_SL::MaxRegisters));
    EXPECT_EQ(last->text(Page::Col_Variable), "1/2/4");
}

TEST_F(ModbusSlaveDropTest, GroupRowsOfTheSelectionAreNotBound)
{
    showWith({makeRegister(3)});
    QTreeWidgetItem* group = studio->variableWindow()->findMiddleGroupItem(1, 2);
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(drag(std::vector<QTreeWidgetItem*>{variableRow(Heizung), group, variableRow(Fenster)}, row(0)));
    EXPECT_EQ(rows(), (QStringList{"00003|1/2/4|Heizung|0|1|3|1", "00004|1/2/5|Fenster|0|1|3|1"}));
}

TEST_F(ModbusSlaveDropTest, DragsFromElsewhereWithAGroupCurrentOrInTheOperatingModeAreRefused)
{
    showWith({makeRegister(3), makeRegister(4)});
    const QStringList before = rows();
    QTreeWidget stranger;
    stranger.addTopLevelItem(new QTreeWidgetItem(QStringList{"1/2/4"}));

    EXPECT_FALSE(drag(std::vector<QTreeWidgetItem*>{variableRow(Heizung)}, row(0), &stranger)) << "another source";
    EXPECT_FALSE(drag(std::vector<QTreeWidgetItem*>{studio->variableWindow()->findMiddleGroupItem(1, 2), variableRow(Heizung)}, row(0)))
        << "a group row current";
    studio->operatingMode = true;
    EXPECT_FALSE(drag(std::vector<QTreeWidgetItem*>{variableRow(Heizung)}, row(0))) << "operating mode";
    // A drop that arrives all the same changes nothing.
    Address_Drag_Seam::setTestSource(variableTree());
    QMimeData data;
    QDropEvent drop(QPointF(tree()->visualItemRect(row(0)).center()), Qt::MoveAction, &data, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(tree()->viewport(), &drop);
    studio->operatingMode = false;

    EXPECT_EQ(rows(), before);
    EXPECT_FALSE(studio->isModified());
}

} // namespace
