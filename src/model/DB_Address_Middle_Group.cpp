/*
 * Keeps one middle group's numbers, caption and ordered variables, and does the bookkeeping when
 * that list changes. Two observers are served: m_treeLink hears of changes to the numbers or the
 * list, while m_variablesSaved hears only of edits to the variables. Variables are found by a scan
 * for their sub number, and attachTree() connects each of them to both observers.
 */
#include "DB_Address_Middle_Group.h"

#include "DB_Address_Keys.h"

DB_Address_Middle_Group::DB_Address_Middle_Group() = default;

DB_Address_Middle_Group::DB_Address_Middle_Group(int main, int middle, const std::string& name)
    : m_main(main)
    , m_middle(middle)
    , m_name(name)
{
}

DB_Address_Middle_Group::~DB_Address_Middle_Group() = default;

const std::string& DB_Address_Middle_Group::serialize()
{
    DB_Data_Base::serialize();
    putInt(AddressKeys::middleGroupMain(), m_main);
    putInt(AddressKeys::middleGroupMiddle(), m_middle);
    putString(AddressKeys::middleGroupName(), m_name);
    return m_text;
}

void DB_Address_Middle_Group::parse()
{
    markChanged();
    m_main = getInt(AddressKeys::middleGroupMain(), 0);
    m_middle = getInt(AddressKeys::middleGroupMiddle(), 0);
    m_name = getString(AddressKeys::middleGroupName(), std::string());
    m_treeLink.touch();
}

bool DB_Address_Middle_Group::operator==(const DB_Address_Middle_Group& other) const
{
    return m_main == other.m_main && m_middle == other.m_middle && m_name == other.m_name
        && m_variables == other.m_variables;
}

void DB_Address_Middle_Group::setMain(int main)
{
    markChanged();
    m_main = main;
    m_treeLink.touch();
}

void DB_Address_Middle_Group::setMiddle(int middle)
{
    markChanged();
    m_middle = middle;
    m_treeLink.touch();
}

DB_Address_Sub_Group* DB_Address_Middle_Group::findSubGroup(int sub)
{
    const int index = indexOfSubGroup(sub);
    return index < 0 ? nullptr : &m_variables[static_cast<std::size_t>(index)];
}

const DB_Address_Sub_Group* DB_Address_Middle_Group::findSubGroup(int sub) const
{
    return const_cast<DB_Address_Middle_Group*>(this)->findSubGroup(sub);
}

// Only the sub number decides whether a variable exists; main and middle are used just for a new
// one. The pointer is good until the list next grows or loses an element.
DB_Address_Sub_Group* DB_Address_Middle_Group::findOrAddSubGroup(int main, int middle, int sub)
{
    if (DB_Address_Sub_Group* existing = findSubGroup(sub))
        return existing;
    return &appendVariable(DB_Address_Sub_Group(main, middle, sub));
}

bool DB_Address_Middle_Group::removeSubGroup(int sub)
{
    const int index = indexOfSubGroup(sub);
    if (index < 0)
        return false;
    eraseVariableAt(index);
    return true;
}

int DB_Address_Middle_Group::indexOfSubGroup(int sub) const
{
    for (std::size_t i = 0; i < m_variables.size(); ++i) {
        if (m_variables[i].address().sub == sub)
            return static_cast<int>(i);
    }
    return -1;
}

// Makes no check for a sub number already in use; findOrAddSubGroup() searches before it calls
// this.
DB_Address_Sub_Group& DB_Address_Middle_Group::appendVariable(DB_Address_Sub_Group&& variable)
{
    m_variables.push_back(std::move(variable));
    DB_Address_Sub_Group& added = m_variables.back();
    // Attached only once it sits in the list, because the element stored there is the one whose
    // later changes must be reported.
    added.attachTree(m_treeLink.revision(), m_variablesSaved.sharedEdits());
    m_treeLink.touch();
    m_variablesSaved.noteEdit();
    return added;
}

// The index must lie within the list. Variables behind it move down by one: after erasing index 1,
// the former index 2 is found at 1.
void DB_Address_Middle_Group::eraseVariableAt(int index)
{
    m_variables.erase(m_variables.begin() + index);
    m_treeLink.touch();
    m_variablesSaved.noteEdit();
}

void DB_Address_Middle_Group::attachTree(const DB_Address_Tree_Link::Revision& revision)
{
    m_treeLink.attach(revision);
    const DB_Address_Tree_Link::Revision& edits = m_variablesSaved.sharedEdits();
    for (DB_Address_Sub_Group& variable : m_variables)
        variable.attachTree(revision, edits);
}
