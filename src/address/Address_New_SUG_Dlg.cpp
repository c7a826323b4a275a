/*
 * Creates a run of variables with consecutive sub numbers in one middle group, all with the same
 * comment and data type. prepare() takes the group from the current row and keeps its numbers, and
 * OK works from those, not from the row. Each variable goes into the database first and then gets
 * its row.
 */
#include "Address_New_SUG_Dlg.h"
#include "ui_Address_New_SUG_Dlg.h"

#include "Address_Main_Window.h"
#include "Address_Main_Window_Tree.h"
#include "DB_Address_Database.h"
#include "DB_Data_Type.h"
#include "Item_Middle_Group.h"
#include "Item_SubGroup.h"
#include "VariableNumbers.h"

Address_New_SUG_Dlg::Address_New_SUG_Dlg(Address_Main_Window* parent)
    : VariableTreeDialog(parent), ui(new Ui::Address_New_SUG_DlG)
{
    ui->setupUi(this);
}

Address_New_SUG_Dlg::~Address_New_SUG_Dlg()
{
    delete ui;
}

bool Address_New_SUG_Dlg::prepare()
{
    const DB_Address_Database* project = variables();
    const QTreeWidgetItem* current = tree()->currentItem();
    // A variable row stands for the middle group it lies in, which is its parent row.
    if (current && current->type() == Item_SubGroup::ItemType)
        current = current->parent();
    const auto* middleRow = dynamic_cast<const Item_Middle_Group*>(current);
    if (!middleRow || !project)
        return false;
    m_main = middleRow->mainNumber();
    m_middle = middleRow->middleNumber();
    if (!project->findMiddleGroup(m_main, m_middle))
        return false;
    const int free = VariableNumbers::firstFreeSub(*project, m_main, m_middle, 0, 254);
    // In group 0/0 with nothing taken the search gives 0, which the check below turns into 1; in
    // group 1/0 the 0 stays.
    ui->valueSUG->setValue(free >= 0 ? free : 0);
    // 0/0/0 is no variable's address.
    if (m_main == 0 && m_middle == 0 && ui->valueSUG->value() == 0)
        ui->valueSUG->setValue(1);
    ui->countSUG->setValue(1);
    return true;
}

void Address_New_SUG_Dlg::on_buttonBox_accepted()
{
    DB_Address_Database* project = variables();
    if (!project)
        return reject();
    // May be null: the variables are then created without rows.
    QTreeWidgetItem* middleRow = variableWindow()->findMiddleGroupItem(m_main, m_middle);
    const std::string comment = ui->comment->text().toStdString();
    // Bus groups get switches, internal ones doubles.
    const int dataType = m_main < 32 ? DataType_Switch : DataType_Float64;
    const int first = ui->valueSUG->value();
    const int count = ui->countSUG->value();
    // With first 10, count 3 and 11 taken, 10 and 12 are created. A skipped number uses up its
    // turn, so the run is not extended to 13, and the existing 11 keeps its comment and data type.
    for (int k = 0; k < count; ++k) {
        const int sub = first + k;
        if ((m_main == 0 && m_middle == 0 && sub == 0) || project->findSubGroup(m_main, m_middle, sub))
            continue;
        DB_Address_Sub_Group* variable = project->createSubGroup(m_main, m_middle, sub);
        variable->setComment(comment);
        variable->setDataType(dataType);
        if (middleRow)
            new Item_SubGroup(middleRow, Item_SubGroup::ItemType, variable, tree());
    }
    variableWindow()->resizeColumns();
    accept();
}

void Address_New_SUG_Dlg::on_buttonBox_rejected()
{
    reject();
}
