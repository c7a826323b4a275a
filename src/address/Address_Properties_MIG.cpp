/*
 * Loads the name and number of the first selected middle group and, on OK, writes back what
 * differs from the loaded values. The name goes to the leading run of selected rows, which may lie
 * in different main groups, while the number changes for the first group only. The selection is
 * kept as numbers, so the groups are looked up again on OK and renaming has to come before
 * renumbering.
 */
#include "Address_Properties_MIG.h"
#include "ui_Address_Properties_MIG.h"

#include "Address_Main_Window.h"
#include "Address_Main_Window_Tree.h"
#include "DB_Address_Database.h"
#include "Item_Middle_Group.h"

namespace {

// The middle group takes the new number, and so does the middle part of its
// variables' addresses. References to the old addresses elsewhere in the
// project stay as they are.
void renumberMiddleGroup(DB_Address_Database& variables, int main, int from, int to)
{
    DB_Address_Middle_Group* group = variables.findMiddleGroup(main, from);
    if (!group)
        return;
    group->setMiddle(to);
    // The variables hold full addresses of their own, so each one has to follow: with main group 1
    // and a change from 2 to 4, 1/2/9 becomes 1/4/9.
    for (int v = 0; v < group->variableCount(); ++v) {
        DB_Address_Sub_Group& variable = group->variableAt(v);
        variable.setAddress(DB_Address(main, to, variable.address().sub));
    }
}

} // namespace

Address_Properties_MIG::Address_Properties_MIG(Address_Main_Window* parent)
    : VariableTreeDialog(parent), ui(new Ui::Address_Properties_MIG)
{
    ui->setupUi(this);
}

Address_Properties_MIG::~Address_Properties_MIG()
{
    delete ui;
}

bool Address_Properties_MIG::prepare()
{
    const DB_Address_Database* project = variables();
    m_selection = SelectedRows(tree());
    // The kind is tested last, since first() needs a selection that is not empty. A main group or
    // a variable as first row does not open the dialog.
    if (!project || m_selection.empty() || m_selection.first().kind != Item_Middle_Group::ItemType)
        return false;
    const DB_Address& first = m_selection.first().numbers;
    const DB_Address_Middle_Group* group = project->findMiddleGroup(first.main, first.middle);
    if (!group)
        return false;
    m_loadedName = QString::fromStdString(group->name());
    m_loadedNumber = group->middle();
    ui->lineEdit_comment->setText(m_loadedName);
    ui->addressValue->setValue(m_loadedNumber);
    ui->lineEdit_comment->setFocus();
    return true;
}

void Address_Properties_MIG::on_Ok_clicked()
{
    DB_Address_Database* project = variables();
    if (!project)
        return reject();
    const QString name = ui->lineEdit_comment->text();
    const int number = ui->addressValue->value();
    const int main = m_selection.first().numbers.main;
    const bool renumber = number != m_loadedNumber;
    // Checked first: a refused number leaves the name unchanged as well.
    if (renumber && project->findMiddleGroup(main, number))
        return refuseTakenNumber();

    if (name != m_loadedName) {
        // Each row brings its own main number, so the new name reaches the right group even when
        // the run crosses main groups. The first group is still found here because its number
        // changes only afterwards.
        for (const SelectedRows::Row& row : m_selection.leadingRunOfFirstKind()) {
            if (DB_Address_Middle_Group* group = project->findMiddleGroup(row.numbers.main, row.numbers.middle))
                group->setName(name.toStdString());
        }
    }
    if (renumber)
        renumberMiddleGroup(*project, main, m_loadedNumber, number);
    variableWindow()->fillTree(false);
    accept();
}

void Address_Properties_MIG::on_Cancel_clicked()
{
    reject();
}
