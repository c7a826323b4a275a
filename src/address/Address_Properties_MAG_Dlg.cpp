/*
 * Loads the name and number of the first selected main group and, on OK, writes back what differs
 * from the loaded values. A new name goes to the leading run of selected rows, a new number only
 * to the first group. Rows are remembered by their numbers and looked up in the database again on
 * OK, which fixes the order there: check the number, rename, then renumber.
 */
#include "Address_Properties_MAG_Dlg.h"
#include "ui_Address_Properties_MAG_Dlg.h"

#include "Address_Main_Window.h"
#include "Address_Main_Window_Tree.h"
#include "DB_Address_Database.h"

namespace {

// The main group takes the new number, and so do its middle groups and
// the main part of its variables' addresses. References to the old
// addresses elsewhere in the project stay as they are.
void renumberMainGroup(DB_Address_Database& variables, int from, int to)
{
    DB_Address_Main_Group* group = variables.findMainGroup(from);
    if (!group)
        return;
    group->setMain(to);
    // The main number is held at three levels, and all of them have to agree: going from 5 to 7,
    // the group, each middle group in it and each variable change, so 5/1/3 becomes 7/1/3.
    for (int g = 0; g < group->middleGroupCount(); ++g) {
        DB_Address_Middle_Group& middle = group->middleGroupAt(g);
        middle.setMain(to);
        for (int v = 0; v < middle.variableCount(); ++v) {
            DB_Address_Sub_Group& variable = middle.variableAt(v);
            variable.setAddress(DB_Address(to, variable.address().middle, variable.address().sub));
        }
    }
}

} // namespace

Address_Properties_MAG_Dlg::Address_Properties_MAG_Dlg(Address_Main_Window* parent)
    : VariableTreeDialog(parent), ui(new Ui::Address_Properties_MAG_Dlg)
{
    ui->setupUi(this);
}

Address_Properties_MAG_Dlg::~Address_Properties_MAG_Dlg()
{
    delete ui;
}

bool Address_Properties_MAG_Dlg::prepare()
{
    const DB_Address_Database* project = variables();
    m_selection = SelectedRows(tree());
    // first() is read below, so an empty selection has to end here.
    if (!project || m_selection.empty())
        return false;
    const DB_Address_Main_Group* group = project->findMainGroup(m_selection.first().numbers.main);
    if (!group)
        return false;
    m_loadedName = QString::fromStdString(group->name());
    m_loadedNumber = group->main();
    ui->lineEdit_comment->setText(m_loadedName);
    ui->addressValue->setValue(m_loadedNumber);
    return true;
}

void Address_Properties_MAG_Dlg::on_Cancel_clicked()
{
    reject();
}

void Address_Properties_MAG_Dlg::on_Ok_clicked()
{
    DB_Address_Database* project = variables();
    if (!project)
        return reject();
    const QString name = ui->lineEdit_comment->text();
    const int number = ui->addressValue->value();
    const bool renumber = number != m_loadedNumber;
    // Checked first: a refused number leaves the name unchanged as well.
    if (renumber && project->findMainGroup(number))
        return refuseTakenNumber();

    // An unchanged name is not written, so renumbering with several groups selected does not give
    // them all the name of the first.
    if (name != m_loadedName) {
        // Runs before the renumbering, because the rows still carry the old numbers: once group 5
        // has become 7, a search for 5 would no longer find it.
        for (const SelectedRows::Row& row : m_selection.leadingRunOfFirstKind()) {
            if (DB_Address_Main_Group* group = project->findMainGroup(row.numbers.main))
                group->setName(name.toStdString());
        }
    }
    if (renumber)
        renumberMainGroup(*project, m_loadedNumber, number);
    variableWindow()->fillTree(false);
    accept();
}
