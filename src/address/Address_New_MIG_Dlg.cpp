/*
 * Adds a middle group under the main group that prepare() reads from the current row. That number
 * is kept in m_main, so OK uses it whatever row is current by then. The middle number in the field
 * is checked again before anything is added.
 */
#include "Address_New_MIG_Dlg.h"
#include "ui_Address_New_MIG_Dlg.h"

#include "Address_Main_Window.h"
#include "Address_Main_Window_Tree.h"
#include "DB_Address_Database.h"
#include "Item_MainGroup.h"
#include "Item_Middle_Group.h"
#include "VariableNumbers.h"

Address_New_MIG_Dlg::Address_New_MIG_Dlg(Address_Main_Window* parent)
    : VariableTreeDialog(parent), ui(new Ui::Address_New_MIG_DlG)
{
    ui->setupUi(this);
}

Address_New_MIG_Dlg::~Address_New_MIG_Dlg()
{
    delete ui;
}

bool Address_New_MIG_Dlg::prepare()
{
    const DB_Address_Database* project = variables();
    const QTreeWidgetItem* current = tree()->currentItem();
    // The casts give null for a missing row as well, so no current row ends in false just like a
    // row of another kind.
    if (const auto* mainRow = dynamic_cast<const Item_MainGroup*>(current))
        m_main = mainRow->mainNumber();
    else if (const auto* middleRow = dynamic_cast<const Item_Middle_Group*>(current))
        m_main = middleRow->mainNumber();
    else
        return false;
    if (!project || !project->findMainGroup(m_main))
        return false;
    // With 0, 1 and 3 taken the proposal is 2. A negative result means that 0 to 254 is full, and
    // the field keeps its number.
    const int free = VariableNumbers::firstFreeMiddle(*project, m_main, 0, 254);
    if (free >= 0)
        ui->valueMig_Begin->setValue(free);
    return true;
}

void Address_New_MIG_Dlg::on_buttonBox_accepted()
{
    DB_Address_Database* project = variables();
    const int middle = ui->valueMig_Begin->value();
    if (!project)
        return reject();
    if (project->findMiddleGroup(m_main, middle))
        return refuseTakenNumber();
    DB_Address_Middle_Group* added = project->addMiddleGroup(
        DB_Address_Middle_Group(m_main, middle, ui->lineEdit_comment->text().toStdString()));
    // Without a row for the main group the new group is still in the database; only its row is not
    // made.
    if (Item_MainGroup* mainRow = variableWindow()->findMainGroupItem(m_main))
        new Item_Middle_Group(mainRow, Item_Middle_Group::ItemType, added, tree());
    variableWindow()->resizeColumns();
    accept();
}

void Address_New_MIG_Dlg::on_buttonBox_rejected()
{
    reject();
}
