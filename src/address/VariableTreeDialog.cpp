/*
 * Runs a group dialog in two passes through the same virtual exec(). The outer call prepares the
 * fields and hands the dialog to the seam; a nested call from there finds m_running set and goes
 * straight to QDialog::exec().
 */
#include "VariableTreeDialog.h"

#include "Address_Main_Window.h"
#include "DB_Project_File.h"
#include "Dialog_Seam.h"
#include "Main_Window_Base.h"

VariableTreeDialog::VariableTreeDialog(Address_Main_Window* window)
    : QDialog(window), m_window(window)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

VariableTreeDialog::~VariableTreeDialog() = default;

int VariableTreeDialog::exec()
{
    // Without a test script the seam runs the dialog with exec() once more.
    if (m_running)
        return QDialog::exec();
    if (!prepare())
        return QDialog::Rejected;
    // Must be set before the seam is entered: a nested exec() would otherwise prepare again and
    // call the seam without end.
    m_running = true;
    const int result = Dialog_Seam::exec(this);
    m_running = false;
    return result;
}

Address_Main_Window_Tree* VariableTreeDialog::tree() const
{
    return m_window ? m_window->tree() : nullptr;
}

DB_Address_Database* VariableTreeDialog::variables()
{
    DB_Project_File* project = currentProject();
    return project ? &project->addressDatabase() : nullptr;
}

void VariableTreeDialog::refuseTakenNumber()
{
    Dialog_Seam::information(this, Main_Window_Base::programTitle(), tr("Nummer bereits vergeben."),
                             QMessageBox::Ok);
}
