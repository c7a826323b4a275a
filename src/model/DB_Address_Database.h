#pragma once

// The project's variable tree: main groups holding middle groups holding
// variables, each list in adding order. Results are those of a walk in tree
// order taking the first element with the numbers; an address index makes
// lookups and telegrams cost the same however large the tree is.
//
// Returned pointers point into the lists and die when a list that holds the
// element grows or shrinks; hold addresses across such changes. The index
// itself never outlives a change: every change of a list, a number or a
// connected address inside the tree is reported to it (DB_Address_Tree_Link),
// and it is brought up to date before it is used again. The tree's own add and
// remove operations keep it in step at the cost of the change; a change made
// through a pointer (a new address, connected addresses, a group's own add or
// remove) costs one rebuild at the next use, so edits of many variables go
// through addSubGroup.
//
// A tree read for operation holds its groups and only the variables looked up
// so far: a supply (the project file) adds each stored variable when it is
// first looked up, with the value of the last telegram it missed. Such a tree
// is looked up and takes telegrams; walks over it see only what it holds.

#include "DB_Address_Main_Group.h"
#include "DB_Address_Tree_Link.h"

#include <cstdint>
#include <memory>
#include <vector>

class DB_Address_Index;
template <typename Value>
class AddressHashMap;
class DB_Address_Network_Telegram;

class DB_Address_Database
{
public:
    DB_Address_Database();
    DB_Address_Database(const DB_Address_Database& other);
    DB_Address_Database(DB_Address_Database&& other) noexcept;
    DB_Address_Database& operator=(const DB_Address_Database& other);
    DB_Address_Database& operator=(DB_Address_Database&& other) noexcept;
    ~DB_Address_Database();

    // Where a tree read for operation finds the stored variables it does not
    // hold yet.
    class Supply
    {
    public:
        virtual ~Supply() = default;
        // Adds the stored variable with the numbers to `tree` (with the value
        // of the last telegram it missed) and returns it; null when none is stored.
        virtual DB_Address_Sub_Group* supply(DB_Address_Database& tree, int main, int middle, int sub) = 0;
        // Every telegram the tree takes, which may concern variables it does
        // not hold yet.
        virtual void noteTelegram(const DB_Address_Network_Telegram& telegram) = 0;
    };
    // Not owned; null for a tree that holds every variable. A copy of the
    // tree holds what the tree holds, without the supply.
    void setSupply(Supply* supply) { m_supply = supply; }
    bool hasSupply() const { return m_supply != nullptr; }

    bool operator==(const DB_Address_Database& other) const { return m_mainGroups == other.m_mainGroups; }
    bool operator!=(const DB_Address_Database& other) const { return !(*this == other); }

    const std::vector<DB_Address_Main_Group>& mainGroups() const { return m_mainGroups; }
    int mainGroupCount() const { return static_cast<int>(m_mainGroups.size()); }
    DB_Address_Main_Group& mainGroupAt(int index) { return m_mainGroups[static_cast<std::size_t>(index)]; }
    const DB_Address_Main_Group& mainGroupAt(int index) const
    {
        return m_mainGroups[static_cast<std::size_t>(index)];
    }

    // Lookups: the element, or null. A variable not held yet comes from the
    // supply, which adds it.
    DB_Address_Main_Group* findMainGroup(int main);
    const DB_Address_Main_Group* findMainGroup(int main) const;
    DB_Address_Middle_Group* findMiddleGroup(int main, int middle);
    const DB_Address_Middle_Group* findMiddleGroup(int main, int middle) const;
    DB_Address_Sub_Group* findSubGroup(int main, int middle, int sub);
    const DB_Address_Sub_Group* findSubGroup(int main, int middle, int sub) const;
    DB_Address_Sub_Group* getSubGroup(int main, int middle, int sub) { return findSubGroup(main, middle, sub); }
    const DB_Address_Sub_Group* getSubGroup(int main, int middle, int sub) const
    {
        return findSubGroup(main, middle, sub);
    }
    // The variables by address, for a caller that asks of many at once
    // whether findSubGroup() finds them: null while the index is not live
    // or a supply may add variables. Valid until the tree next changes.
    const AddressHashMap<int>* livePositions() const;

    // Appends a copy (with its middle groups); an existing number takes the
    // record's number and name and keeps its middle groups.
    DB_Address_Main_Group* addMainGroup(const DB_Address_Main_Group& record);
    // Creates a missing main group named after the middle group; an existing
    // middle group takes the record's fields and keeps its variables.
    DB_Address_Middle_Group* addMiddleGroup(const DB_Address_Middle_Group& record);
    // Creates a missing main group (no name) and middle group (named after the
    // variable's comment); an existing variable keeps its place and takes every
    // field as writing and reading the record's text gives it.
    DB_Address_Sub_Group* addSubGroup(const DB_Address_Sub_Group& record);
    // The same, moving the record in.
    DB_Address_Sub_Group* addSubGroup(DB_Address_Sub_Group&& record);
    // The variable, created with missing groups (no names) when absent.
    DB_Address_Sub_Group* findOrCreateSubGroup(int main, int middle, int sub);
    DB_Address_Sub_Group* createSubGroup(int main, int middle, int sub) { return findOrCreateSubGroup(main, middle, sub); }

    // Each erases the first element with the numbers and everything below it;
    // nothing happens when there is none.
    void removeMainGroup(int main);
    void removeMiddleGroup(int main, int middle);
    void removeSubGroup(int main, int middle, int sub);
    void removeSubGroup(const DB_Address& address) { removeSubGroup(address.main, address.middle, address.sub); }
    void clear();

    // Adding a whole stored tree: from beginLoading() to endLoading() the
    // index keeps only the positions, which each add needs anyway, and
    // endLoading() works out which variables each address concerns in one
    // pass. Everything works in between; a telegram applied then does that
    // pass first.
    void beginLoading();
    void endLoading();
    // Room for `count` more variables in the middle group, when it exists: a
    // loader that knows how many follow spares the list growing step by step.
    void reserveSubGroups(int main, int middle, int count);

    int countSubGroups() const;
    // Moves with every change of a list, a number or a connected address in
    // the tree (not with values), so an index over the tree built elsewhere
    // knows when it is stale.
    std::uint64_t changeCount() const { return *m_revision; }
    // Copies 255 bytes into the variable's value when it exists.
    DB_Address_Sub_Group* setValueBytes(int main, int middle, int sub, const unsigned char* bytes);
    // Applies the telegram to every variable it concerns and lists them in tree
    // order: a read request concerns none; a variable with the group address
    // as its own; for a write also one listing it among its connected addresses.
    std::vector<DB_Address_Sub_Group*> applyTelegram(const DB_Address_Network_Telegram& telegram);

private:
    bool indexLive() const;
    void ensureIndex() const;
    void rebuildIndex() const;
    void finishChange();
    void resetIndex();
    void clearIndex() const;
    void completeIndex();

    int locateMain(int main) const;
    int locateMiddle(int mainIndex, int middle) const;
    int locateSub(int mainIndex, int middleIndex, int sub) const;

    int appendMain(const DB_Address_Main_Group& record);
    int appendMiddle(int mainIndex, const DB_Address_Middle_Group& record);
    int appendVariable(int mainIndex, int middleIndex, DB_Address_Sub_Group&& record);
    void overwriteVariable(int mainIndex, int middleIndex, int subIndex, DB_Address_Sub_Group& record);

    std::vector<DB_Address_Sub_Group*> applyTelegramByWalk(const DB_Address_Network_Telegram& telegram);

    std::vector<DB_Address_Main_Group> m_mainGroups; //!< the tree, in adding order
    DB_Address_Tree_Link::Revision m_revision;       //!< counts changes inside the tree
    std::unique_ptr<DB_Address_Index> m_index;       //!< address index; rebuilt when stale
    mutable std::uint64_t m_indexedRevision = 0;     //!< tree revision the index reflects
    mutable bool m_indexValid = false;               //!< index built and in step with that revision
    bool m_loading = false;                          //!< between beginLoading() and endLoading()
    Supply* m_supply = nullptr;                      //!< adds stored variables not held yet; not owned
};
