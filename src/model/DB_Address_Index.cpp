/*
 * Maps numbers to list positions and addresses to the variables that a telegram to them concerns.
 * One table serves both: an entry found by a variable's path in the tree holds its position, and
 * an entry found by an address holds the concerns. The tree reports removals before it changes a
 * list and renumbering afterwards, since both read the groups passed in. The first duplicate
 * number clears m_unique, and from then until clear() the content is incomplete and must not be
 * used for lookups.
 */
#include "DB_Address_Index.h"

#include "DB_Address_Main_Group.h"
#include "StudioAssert.h"

#include <algorithm>

namespace {

// A variable that lists an address twice (or its own address again) is
// concerned once by it.
template <typename Fn>
void forEachDistinctConnected(const DB_Address_Sub_Group& variable, Fn fn)
{
    const std::vector<DB_Address>& connected = variable.connectedAddresses();
    for (auto it = connected.begin(); it != connected.end(); ++it) {
        // The search covers only the elements before this one and returns `it` when there is no
        // earlier equal. For a variable 1/2/3 listing 1/2/4, 1/2/3 and 1/2/4, fn runs once, for
        // the first 1/2/4.
        if (*it != variable.address() && std::find(connected.begin(), it, *it) == it)
            fn(*it);
    }
}

} // namespace

// Orders by tree position, main group first: 0/5/9 comes before 1/0/0.
bool DB_Address_Index::Position::operator<(const Position& other) const
{
    if (main != other.main)
        return main < other.main;
    if (middle != other.middle)
        return middle < other.middle;
    return sub < other.sub;
}

namespace {

// Main group 1 and its middle group 0 both give the key 1/0/0, so their positions have to stay in
// separate tables.
DB_Address mainKey(int main)
{
    return DB_Address(main, 0, 0);
}

DB_Address middleKey(int main, int middle)
{
    return DB_Address(main, middle, 0);
}

} // namespace

// The first concern lies in the list itself; the vector is allocated only from the second one on.
// Duplicates are not checked, so callers must add each concern once.
void DB_Address_Index::ConcernList::add(const Concern& concern)
{
    if (count == 0) {
        first = concern;
    } else {
        if (!rest)
            rest = std::make_unique<std::vector<Concern>>();
        rest->push_back(concern);
    }
    ++count;
}

bool DB_Address_Index::ConcernList::remove(const Concern& concern)
{
    if (count == 0)
        return false;
    // The callers that remove or move a concern pass no position or the new one, so the match must
    // not depend on the position.
    if (first.sameAs(concern)) {
        if (rest && !rest->empty()) {
            // The last concern fills the gap, which does not keep the order: removing A from A, B,
            // C leaves C, B. concerned() sorts for that reason. When A was the only one, it stays
            // in `first` and just the count of 0 marks the list as empty.
            first = rest->back();
            rest->pop_back();
        }
    } else {
        if (!rest)
            return false;
        const auto found =
            std::find_if(rest->begin(), rest->end(), [&](const Concern& other) { return other.sameAs(concern); });
        if (found == rest->end())
            return false;
        rest->erase(found);
    }
    if (rest && rest->empty())
        rest.reset();
    --count;
    return true;
}

DB_Address_Index::Concern* DB_Address_Index::ConcernList::find(const Concern& concern)
{
    if (count == 0)
        return nullptr;
    if (first.sameAs(concern))
        return &first;
    if (rest) {
        for (Concern& other : *rest) {
            if (other.sameAs(concern))
                return &other;
        }
    }
    return nullptr;
}

void DB_Address_Index::clear()
{
    m_mainPosition.clear();
    m_middlePosition.clear();
    m_entries.clear();
    m_unique = true;
}

// Returns at a number already present, leaving the earlier position in place. The loops here and
// in addMiddleGroup() also stop once a clash turns up further down.
void DB_Address_Index::addMainGroup(int position, const DB_Address_Main_Group& mainGroup)
{
    if (!m_mainPosition.insert(mainKey(mainGroup.main()), position)) {
        m_unique = false;
        return;
    }
    for (int di = 0; di < mainGroup.middleGroupCount() && m_unique; ++di)
        addMiddleGroup(position, di, mainGroup.main(), mainGroup.middleGroupAt(di));
}

void DB_Address_Index::addMiddleGroup(int mainPosition, int position, int mainNumber,
                                      const DB_Address_Middle_Group& middleGroup)
{
    if (!m_middlePosition.insert(middleKey(mainNumber, middleGroup.middle()), position)) {
        m_unique = false;
        return;
    }
    m_entries.reserve(m_entries.size() + static_cast<std::size_t>(middleGroup.variableCount()));
    for (int si = 0; si < middleGroup.variableCount() && m_unique; ++si)
        addVariable(Position{mainPosition, position, si}, mainNumber, middleGroup.middle(), middleGroup.variableAt(si));
}

void DB_Address_Index::addVariable(const Position& position, int mainNumber, int middleNumber,
                                   const DB_Address_Sub_Group& variable)
{
    // The path uses the numbers of the groups the variable sits in, and its own address may name
    // others. Lookups go by the path, telegrams by the address.
    const DB_Address path(mainNumber, middleNumber, variable.address().sub);
    Entry& entry = m_entries[path];
    // An entry may already exist without a position because an earlier variable lists this address
    // as connected. Only an occupied position is a clash.
    if (entry.sub >= 0) {
        m_unique = false;
        return;
    }
    // Set before the concerns are added, as those calls can insert into the same table; the
    // reference is not used after them.
    entry.sub = position.sub;
    // Mostly the entry just made: the path is the variable's own address.
    addConcern(variable.address(), Concern{path, position, true});
    forEachDistinctConnected(variable, [&](const DB_Address& a) { addConcern(a, Concern{path, position, false}); });
}

void DB_Address_Index::removeMainGroup(const DB_Address_Main_Group& mainGroup)
{
    for (const DB_Address_Middle_Group& middleGroup : mainGroup.middleGroups())
        removeMiddleGroup(mainGroup.main(), middleGroup);
    m_mainPosition.erase(mainKey(mainGroup.main()));
}

void DB_Address_Index::removeMiddleGroup(int mainNumber, const DB_Address_Middle_Group& middleGroup)
{
    for (const DB_Address_Sub_Group& variable : middleGroup.variables())
        removeVariable(mainNumber, middleGroup.middle(), variable);
    m_middlePosition.erase(middleKey(mainNumber, middleGroup.middle()));
}

void DB_Address_Index::removeVariable(int mainNumber, int middleNumber, const DB_Address_Sub_Group& variable)
{
    const DB_Address path(mainNumber, middleNumber, variable.address().sub);
    const Position nowhere{-1, -1, -1};
    if (Entry* entry = m_entries.find(path)) {
        // The position goes first, but the entry stays as long as it carries concerns, be it the
        // variable's own or those of others connected to this address. removeConcern() drops it
        // once the last one is gone.
        entry->sub = -1;
        eraseIfEmpty(path);
    }
    removeConcern(variable.address(), Concern{path, nowhere, true});
    forEachDistinctConnected(variable, [&](const DB_Address& a) { removeConcern(a, Concern{path, nowhere, false}); });
}

void DB_Address_Index::renumberMainGroups(const std::vector<DB_Address_Main_Group>& mainGroups, int from)
{
    for (int mi = from; mi < static_cast<int>(mainGroups.size()); ++mi) {
        const DB_Address_Main_Group& mainGroup = mainGroups[static_cast<std::size_t>(mi)];
        m_mainPosition[mainKey(mainGroup.main())] = mi;
        // Starts at 0 although no middle group moved: every concern stores the main position too,
        // so all variables below need the new one.
        renumberMiddleGroups(mi, mainGroup, 0);
    }
}

void DB_Address_Index::renumberMiddleGroups(int mainPosition, const DB_Address_Main_Group& mainGroup, int from)
{
    for (int di = from; di < mainGroup.middleGroupCount(); ++di) {
        const DB_Address_Middle_Group& middleGroup = mainGroup.middleGroupAt(di);
        m_middlePosition[middleKey(mainGroup.main(), middleGroup.middle())] = di;
        renumberVariables(mainPosition, di, mainGroup.main(), middleGroup, 0);
    }
}

void DB_Address_Index::renumberVariables(int mainPosition, int middlePosition, int mainNumber,
                                         const DB_Address_Middle_Group& middleGroup, int from)
{
    for (int si = from; si < middleGroup.variableCount(); ++si)
        moveVariable(Position{mainPosition, middlePosition, si}, mainNumber, middleGroup.middle(),
                     middleGroup.variableAt(si));
}

// Changes positions only. The set of entries and concerns stays the same, so the variable must
// already be indexed with the same address and connected addresses.
void DB_Address_Index::moveVariable(const Position& position, int mainNumber, int middleNumber,
                                    const DB_Address_Sub_Group& variable)
{
    const DB_Address path(mainNumber, middleNumber, variable.address().sub);
    Entry* entry = m_entries.find(path);
    STUDIO_ASSERT(entry && entry->sub >= 0, return);
    entry->sub = position.sub;
    moveConcern(variable.address(), Concern{path, position, true});
    forEachDistinctConnected(variable, [&](const DB_Address& a) { moveConcern(a, Concern{path, position, false}); });
}

int DB_Address_Index::mainPosition(int main) const
{
    const int* position = m_mainPosition.find(mainKey(main));
    return position ? *position : -1;
}

int DB_Address_Index::middlePosition(int mainNumber, int middle) const
{
    const int* position = m_middlePosition.find(middleKey(mainNumber, middle));
    return position ? *position : -1;
}

int DB_Address_Index::subPosition(int mainNumber, int middleNumber, int sub) const
{
    const Entry* entry = m_entries.find(DB_Address(mainNumber, middleNumber, sub));
    // An entry that exists only for its concerns has a negative position and so also reads as not
    // found.
    return entry ? entry->sub : -1;
}

const std::vector<DB_Address_Index::Position>& DB_Address_Index::concerned(const DB_Address& group,
                                                                          bool connected) const
{
    // The buffer is reused to spare an allocation per telegram, so the returned reference holds
    // the result only until the next call.
    std::vector<Position>& out = m_found;
    out.clear();
    const Entry* entry = m_entries.find(group);
    if (!entry)
        return out;
    const ConcernList* list = &entry->concerns;
    const auto take = [&](const Concern& concern) {
        if (concern.own || connected)
            out.push_back(concern.position);
    };
    if (list->count > 0)
        take(list->first);
    if (list->rest) {
        for (const Concern& concern : *list->rest)
            take(concern);
    }
    // A variable owning the address and listing it among its connected ones
    // holds only the own concern, so every variable appears once.
    if (out.size() > 1)
        std::sort(out.begin(), out.end());
    return out;
}

void DB_Address_Index::addConcern(const DB_Address& address, const Concern& concern)
{
    m_entries[address].concerns.add(concern);
}

void DB_Address_Index::moveConcern(const DB_Address& address, const Concern& concern)
{
    Entry* entry = m_entries.find(address);
    STUDIO_ASSERT(entry, return);
    Concern* found = entry->concerns.find(concern);
    STUDIO_ASSERT(found, return);
    // Only the position is replaced; the concern keeps its place in the list, as the order there
    // does not matter.
    found->position = concern.position;
}

void DB_Address_Index::removeConcern(const DB_Address& address, const Concern& concern)
{
    Entry* entry = m_entries.find(address);
    STUDIO_ASSERT(entry, return);
    const bool removed = entry->concerns.remove(concern);
    STUDIO_ASSERT(removed, return);
    eraseIfEmpty(address);
}

// An entry that no longer stands for anything leaves the table, so the table
// only ever holds addresses and paths that are in use.
void DB_Address_Index::eraseIfEmpty(const DB_Address& key)
{
    const Entry* entry = m_entries.find(key);
    if (entry && entry->empty())
        m_entries.erase(key);
}
