#pragma once

// Second level of the variable tree: a middle group inside a main group,
// holding its variables in the order they were added.

#include "DB_Address_Sub_Group.h"
#include "DB_Address_Tree_Link.h"
#include "DB_Data_Base.h"
#include "ListSaveState.h"

#include <algorithm>
#include <string>
#include <vector>

class DB_Address_Middle_Group : public DB_Data_Base
{
public:
    DB_Address_Middle_Group();
    DB_Address_Middle_Group(int main, int middle, const std::string& name);
    DB_Address_Middle_Group(const DB_Address_Middle_Group&) = default;
    DB_Address_Middle_Group(DB_Address_Middle_Group&&) noexcept = default;
    DB_Address_Middle_Group& operator=(const DB_Address_Middle_Group&) = default;
    DB_Address_Middle_Group& operator=(DB_Address_Middle_Group&&) noexcept = default;
    ~DB_Address_Middle_Group() override;

    // Number and name only; the variables are records of their own.
    const std::string& serialize() override;
    void parse() override;

    // Field by field, the variables included; the record text is not compared.
    bool operator==(const DB_Address_Middle_Group& other) const;
    bool operator!=(const DB_Address_Middle_Group& other) const { return !(*this == other); }

    int main() const { return m_main; }
    void setMain(int main);
    int middle() const { return m_middle; }
    void setMiddle(int middle);
    const std::string& name() const { return m_name; }
    void setName(const std::string& name)
    {
        markChanged();
        m_name = name;
    }

    const std::vector<DB_Address_Sub_Group>& variables() const { return m_variables; }
    int variableCount() const { return static_cast<int>(m_variables.size()); }
    DB_Address_Sub_Group& variableAt(int index) { return m_variables[static_cast<std::size_t>(index)]; }
    const DB_Address_Sub_Group& variableAt(int index) const { return m_variables[static_cast<std::size_t>(index)]; }

    // What the save knows of the variables as a list.
    ListSaveState& variablesSaveState() const { return m_variablesSaved; }

    // The first variable with the sub number, or null.
    DB_Address_Sub_Group* findSubGroup(int sub);
    const DB_Address_Sub_Group* findSubGroup(int sub) const;
    // The variable with the sub number, or a new one with the three numbers
    // and everything else at its default, appended.
    DB_Address_Sub_Group* findOrAddSubGroup(int main, int middle, int sub);
    // Erases the first variable with the sub number; true when there was one.
    bool removeSubGroup(int sub);

private:
    friend class DB_Address_Main_Group;
    friend class DB_Address_Database;
    int indexOfSubGroup(int sub) const;
    DB_Address_Sub_Group& appendVariable(DB_Address_Sub_Group&& variable);
    // Never less than doubling, so that repeated calls stay linear.
    void reserveVariables(std::size_t additional)
    {
        if (m_variables.size() + additional > m_variables.capacity())
            m_variables.reserve(std::max(m_variables.size() + additional, 2 * m_variables.capacity()));
    }
    void eraseVariableAt(int index);
    void attachTree(const DB_Address_Tree_Link::Revision& revision);

    int m_main = 0;                             //!< main group number of its parent
    int m_middle = 0;                           //!< middle group number
    std::string m_name;                         //!< caption in the variable tree
    std::vector<DB_Address_Sub_Group> m_variables; //!< children in adding order; not in the record text
    DB_Address_Tree_Link m_treeLink;            //!< not a field: reports changes to the tree
    mutable ListSaveState m_variablesSaved;     //!< not a field: what the save knows of m_variables
};
