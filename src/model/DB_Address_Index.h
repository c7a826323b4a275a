#pragma once

// The address index of the variable tree (DB_Address_Database): where each
// main group, middle group and variable sits in its list, found by its
// numbers, and which variables an address concerns, by their own address or
// a connected one. Variables are named by their path, the numbers of their
// place in the tree (main group number, middle group number, sub number), so
// removing an element only renumbers the list it was in.
//
// The index holds no pointers; the tree turns positions into elements. It is
// meaningful only while the numbers in every list are unique.

#include "AddressHashMap.h"
#include "DB_Address.h"

#include <memory>
#include <vector>

class DB_Address_Main_Group;
class DB_Address_Middle_Group;
class DB_Address_Sub_Group;

class DB_Address_Index
{
public:
    // A variable's positions in the three lists, in tree order when sorted.
    struct Position {
        int main;   //!< index in the tree's main groups
        int middle; //!< index in the main group's middle groups
        int sub;    //!< index in the middle group's variables
        bool operator<(const Position& other) const;
    };

    // Empty, with unique numbers, keeping everything up to date.
    void clear();
    // False once two elements of one list were found with the same number.
    bool unique() const { return m_unique; }

    // From now on only positions are kept; which variables an address
    // concerns is left until buildConcerns() works it out for the whole tree
    // in one pass, which costs a fraction of keeping it up to date at every
    // one of many adds.
    void deferConcerns();
    bool concernsDeferred() const { return m_concernsDeferred; }
    void buildConcerns(const std::vector<DB_Address_Main_Group>& mainGroups);

    void addMainGroup(int position, const DB_Address_Main_Group& mainGroup);
    void addMiddleGroup(int mainPosition, int position, int mainNumber, const DB_Address_Middle_Group& middleGroup);
    void addVariable(const Position& position, int mainNumber, int middleNumber, const DB_Address_Sub_Group& variable);

    // Before the element leaves its list: forgets it and everything in it.
    void removeMainGroup(const DB_Address_Main_Group& mainGroup);
    void removeMiddleGroup(int mainNumber, const DB_Address_Middle_Group& middleGroup);
    void removeVariable(int mainNumber, int middleNumber, const DB_Address_Sub_Group& variable);

    // After an element left its list: the positions from `from` on moved
    // down, those of everything inside them as well.
    void renumberMainGroups(const std::vector<DB_Address_Main_Group>& mainGroups, int from);
    void renumberMiddleGroups(int mainPosition, const DB_Address_Main_Group& mainGroup, int from);
    void renumberVariables(int mainPosition, int middlePosition, int mainNumber,
                           const DB_Address_Middle_Group& middleGroup, int from);

    // Positions, or -1.
    int mainPosition(int main) const;
    int middlePosition(int mainNumber, int middle) const;
    int subPosition(int mainNumber, int middleNumber, int sub) const;
    // Each variable's position in its middle group, by its path.
    const AddressHashMap<int>& subPositions() const { return m_subPosition; }

    // The variables an address concerns, in tree order: those owning it, and
    // with `connected` also those listing it among their connected
    // addresses (each once). Valid until the next call. Not while deferred.
    const std::vector<Position>& concerned(const DB_Address& group, bool connected) const;

private:
    // One variable an address concerns, by its path. Its positions are kept
    // along (and renumbered when a list before it shrinks), so a telegram
    // needs no further lookup to reach the variable.
    struct Concern {
        DB_Address path;   //!< main group number, middle group number, sub number
        Position position; //!< where the variable sits
        bool own;          //!< its own address; else a connected one
        bool sameAs(const Concern& other) const { return path == other.path && own == other.own; }
    };
    // Most addresses concern one variable: that one is held inline, so the
    // lookup needs no second memory access, and the table stays small.
    struct ConcernList {
        Concern first{};                            //!< the first concern when count > 0
        unsigned count = 0;                         //!< concerns held
        std::unique_ptr<std::vector<Concern>> rest; //!< the others, when there are
        void add(const Concern& concern);
        bool remove(const Concern& concern);
        Concern* find(const Concern& concern);
    };

    void addConcerns(const Position& position, const DB_Address& path, const DB_Address_Sub_Group& variable);
    void addConcern(const DB_Address& address, const Concern& concern);
    void removeConcern(const DB_Address& address, const Concern& concern);
    void moveConcern(const DB_Address& address, const Concern& concern);
    void moveVariable(const Position& position, int mainNumber, int middleNumber,
                      const DB_Address_Sub_Group& variable);

    // Keys are paths cut short: (main, 0, 0) for a main group and
    // (main, middle, 0) for a middle group.
    AddressHashMap<int> m_mainPosition;          //!< main number -> index in the tree
    AddressHashMap<int> m_middlePosition;        //!< main and middle number -> index in the main group
    AddressHashMap<int> m_subPosition;           //!< path -> index in its middle group
    AddressHashMap<ConcernList> m_byAddress;     //!< address -> variables it concerns
    bool m_unique = true;                        //!< no number twice in one list
    bool m_concernsDeferred = false;             //!< m_byAddress is empty until buildConcerns()
    mutable std::vector<Position> m_found;       //!< result of concerned(), kept to spare allocations
};
