#pragma once

// Top level of the variable tree: a main group holding its middle groups in
// the order they were added.

#include "DB_Address_Middle_Group.h"
#include "DB_Address_Tree_Link.h"
#include "DB_Data_Base.h"

#include <string>
#include <vector>

class DB_Address_Main_Group : public DB_Data_Base
{
public:
    DB_Address_Main_Group();
    DB_Address_Main_Group(int main, const std::string& name);
    DB_Address_Main_Group(const DB_Address_Main_Group&) = default;
    DB_Address_Main_Group(DB_Address_Main_Group&&) noexcept = default;
    DB_Address_Main_Group& operator=(const DB_Address_Main_Group&) = default;
    DB_Address_Main_Group& operator=(DB_Address_Main_Group&&) noexcept = default;
    ~DB_Address_Main_Group() override;

    // Number and name only; the middle groups are records of their own.
    const std::string& serialize() override;
    void parse() override;

    // Field by field, the middle groups included; the record text is not compared.
    bool operator==(const DB_Address_Main_Group& other) const;
    bool operator!=(const DB_Address_Main_Group& other) const { return !(*this == other); }

    int main() const { return m_main; }
    void setMain(int main);
    const std::string& name() const { return m_name; }
    void setName(const std::string& name)
    {
        markChanged();
        m_name = name;
    }

    const std::vector<DB_Address_Middle_Group>& middleGroups() const { return m_middleGroups; }
    int middleGroupCount() const { return static_cast<int>(m_middleGroups.size()); }
    DB_Address_Middle_Group& middleGroupAt(int index) { return m_middleGroups[static_cast<std::size_t>(index)]; }
    const DB_Address_Middle_Group& middleGroupAt(int index) const
    {
        return m_middleGroups[static_cast<std::size_t>(index)];
    }

    // The first middle group with the number, or null.
    DB_Address_Middle_Group* findMiddleGroup(int middle);
    const DB_Address_Middle_Group* findMiddleGroup(int middle) const;
    // Appends a copy that takes this group's main number; null (and nothing
    // changes) when a middle group with that number exists already.
    DB_Address_Middle_Group* addMiddleGroup(const DB_Address_Middle_Group& record);
    // Erases the first middle group with the number; true when there was one.
    bool removeMiddleGroup(int middle);

private:
    friend class DB_Address_Database;
    int indexOfMiddleGroup(int middle) const;
    DB_Address_Middle_Group& appendMiddleGroup(DB_Address_Middle_Group record);
    void eraseMiddleGroupAt(int index);
    void attachTree(const DB_Address_Tree_Link::Revision& revision);

    int m_main = 0;                                   //!< main group number
    std::string m_name;                               //!< caption in the variable tree
    std::vector<DB_Address_Middle_Group> m_middleGroups; //!< children in adding order; not in the record text
    DB_Address_Tree_Link m_treeLink;                  //!< not a field: reports changes to the tree
};
