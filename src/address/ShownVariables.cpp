/*
 * Borrows the tree's tables and the project's index by address; where that index is not live,
 * inProject() looks the variable up instead, and answers false without a project.
 */
#include "ShownVariables.h"

#include "Address_Main_Window_Tree.h"
#include "DB_Address_Database.h"

ShownVariables::ShownVariables(const Address_Main_Window_Tree& tree, const DB_Address_Database* variables)
    : m_rows(&tree.rowIndex()), m_waitingGroups(&tree.waitingGroups()), m_variables(variables),
      m_positions(variables ? variables->livePositions() : nullptr)
{
}

bool ShownVariables::inProject(const DB_Address& address) const
{
    return m_variables && m_variables->findSubGroup(address.main, address.middle, address.sub);
}
