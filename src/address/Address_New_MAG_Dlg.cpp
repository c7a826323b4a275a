/*
 * Proposes a free main-group number when the dialog is prepared and, on OK, adds the group with
 * its comment to the database and a row for it to the tree. The number is checked once more on OK,
 * since the installer can type another one after prepare() has proposed it. Cancel writes nothing.
 */
#include "Address_New_MAG_Dlg.h"
#include "ui_Address_New_MAG_Dlg.h"

#include "Address_Main_Window.h"
#include "Address_Main_Window_Tree.h"
#include "DB_Address_Database.h"
#include "Item_MainGroup.h"
#include "VariableNumbers.h"

Address_New_MAG_Dlg::Address_New_MAG_Dlg(Address_Main_Window* parent)
    : VariableTreeDialog(parent), ui(new Ui::Address_New_MAG_DlG)
{
    ui->setupUi(this);
}

Address_New_MAG_Dlg::~Address_New_MAG_Dlg()
{
    delete ui;
}

bool Address_New_MAG_Dlg::prepare()
{
    const DB_Address_Database* project = variables();
    if (!project)
        return false;
    const int free = VariableNumbers::firstFreeMain(*project, 400, 999);
    if (free >= 0)
        ui->valueMAG->setValue(free);
    // A current main group 410 moves the proposal to 411, or to 413 when 411 and 412 are taken.
    // With another kind of row current, or none, the number found from 400 on stays.
    if (const auto* current = dynamic_cast<const Item_MainGroup*>(tree()->currentItem())) {
        // Next to the current main group; when everything up to 999 is
        // taken the proposal stays there and OK says so.
        const int next = current->mainNumber() + 1;
        ui->valueMAG->setValue(next);
        const int freeAbove = VariableNumbers::firstFreeMain(*project, next, 999);
        if (freeAbove >= 0)
            ui->valueMAG->setValue(freeAbove);
    }
    return true;
}

void Address_New_MAG_Dlg::on_button_accepted()
{
    DB_Address_Database* project = variables();
    const int main = ui->valueMAG->value();
    if (!project)
        return reject();
    if (project->findMainGroup(main))
        return refuseTakenNumber();
    DB_Address_Main_Group* added =
        project->addMainGroup(DB_Address_Main_Group(main, ui->comment->text().toStdString()));
    // The row is built on the group that addMainGroup() returned, not on the temporary passed in.
    new Item_MainGroup(tree(), Item_MainGroup::ItemType, added);
    variableWindow()->resizeColumns();
    accept();
}

void Address_New_MAG_Dlg::on_button_rejected()
{
    reject();
}
