/*
 * Keeps one main group's number, caption and ordered middle groups, and reports to the tree when
 * the number or the list changes. Lookups scan the list through indexOfMiddleGroup(); the public
 * add and remove calls consult it first, then hand over to appendMiddleGroup() or
 * eraseMiddleGroupAt(), which do no checking themselves. attachTree() passes the tree's revision
 * down, so that changes deeper in the group are reported to the same place.
 */
#include "DB_Address_Main_Group.h"

#include "DB_Address_Keys.h"

DB_Address_Main_Group::DB_Address_Main_Group() = default;

DB_Address_Main_Group::DB_Address_Main_Group(int main, const std::string& name)
    : m_main(main)
    , m_name(name)
{
}

DB_Address_Main_Group::~DB_Address_Main_Group() = default;

const std::string& DB_Address_Main_Group::serialize()
{
    DB_Data_Base::serialize();
    putInt(AddressKeys::mainGroupMain(), m_main);
    putString(AddressKeys::mainGroupName(), m_name);
    return m_text;
}

// A missing field falls back to 0 or an empty name instead of keeping its former value. The middle
// groups stay as they are.
void DB_Address_Main_Group::parse()
{
    markChanged();
    m_main = getInt(AddressKeys::mainGroupMain(), 0);
    m_name = getString(AddressKeys::mainGroupName(), std::string());
    m_treeLink.touch();
}

bool DB_Address_Main_Group::operator==(const DB_Address_Main_Group& other) const
{
    return m_main == other.m_main && m_name == other.m_name && m_middleGroups == other.m_middleGroups;
}

void DB_Address_Main_Group::setMain(int main)
{
    markChanged();
    m_main = main;
    m_treeLink.touch();
}

DB_Address_Middle_Group* DB_Address_Main_Group::findMiddleGroup(int middle)
{
    const int index = indexOfMiddleGroup(middle);
    return index < 0 ? nullptr : &m_middleGroups[static_cast<std::size_t>(index)];
}

const DB_Address_Middle_Group* DB_Address_Main_Group::findMiddleGroup(int middle) const
{
    return const_cast<DB_Address_Main_Group*>(this)->findMiddleGroup(middle);
}

DB_Address_Middle_Group* DB_Address_Main_Group::addMiddleGroup(const DB_Address_Middle_Group& record)
{
    if (indexOfMiddleGroup(record.middle()) >= 0)
        return nullptr;
    return &appendMiddleGroup(record);
}

bool DB_Address_Main_Group::removeMiddleGroup(int middle)
{
    const int index = indexOfMiddleGroup(middle);
    if (index < 0)
        return false;
    eraseMiddleGroupAt(index);
    return true;
}

int DB_Address_Main_Group::indexOfMiddleGroup(int middle) const
{
    for (std::size_t i = 0; i < m_middleGroups.size(); ++i) {
        if (m_middleGroups[i].middle() == middle)
            return static_cast<int>(i);
    }
    return -1;
}

// The caller rules out a duplicate number beforehand. Growing the list can move its elements, so
// pointers to middle groups obtained earlier must not be used afterwards.
DB_Address_Middle_Group& DB_Address_Main_Group::appendMiddleGroup(DB_Address_Middle_Group record)
{
    // A record from main group 2 appended to main group 5 takes the 5 and is marked changed; a
    // matching one is not marked here.
    if (record.m_main != m_main) {
        record.m_main = m_main;
        record.markChanged();
    }
    m_middleGroups.push_back(std::move(record));
    DB_Address_Middle_Group& added = m_middleGroups.back();
    added.attachTree(m_treeLink.revision());
    m_treeLink.touch();
    return added;
}

void DB_Address_Main_Group::eraseMiddleGroupAt(int index)
{
    m_middleGroups.erase(m_middleGroups.begin() + index);
    m_treeLink.touch();
}

void DB_Address_Main_Group::attachTree(const DB_Address_Tree_Link::Revision& revision)
{
    m_treeLink.attach(revision);
    for (DB_Address_Middle_Group& middleGroup : m_middleGroups)
        middleGroup.attachTree(revision);
}
