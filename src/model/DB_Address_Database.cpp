/*
 * Keeps the variable tree and its address index consistent while elements are looked up, added,
 * overwritten and removed. A public operation first calls ensureIndex(), then turns numbers into
 * list positions through the locate functions, changes the lists and the index side by side, and
 * closes with finishChange(). The revision counter, shared with the groups, shows whether the
 * index still matches the tree. A telegram goes to the positions the index lists for its address,
 * or through a walk of the tree while two elements clash. A supply, when set, is asked only after
 * a variable is not found in the lists.
 */
#include "DB_Address_Database.h"

#include "DB_Address_Index.h"
#include "DB_Address_Network_Telegram.h"
#include "StudioAssert.h"

DB_Address_Database::DB_Address_Database()
    : m_revision(std::make_shared<std::uint64_t>(0))
    , m_index(std::make_unique<DB_Address_Index>())
{
    // An empty index matches an empty tree, so it is marked valid at once and the first lookup
    // needs no rebuild.
    resetIndex();
}

// The copy gets its own counter and index, so changes in one tree never make the other's index
// stale. Loading state and supply are not copied: a copy taken between beginLoading() and
// endLoading() is not loading.
DB_Address_Database::DB_Address_Database(const DB_Address_Database& other)
    : m_mainGroups(other.m_mainGroups)
    , m_revision(std::make_shared<std::uint64_t>(0))
    , m_index(std::make_unique<DB_Address_Index>())
{
    // The copied groups are detached; they belong to this tree now.
    for (DB_Address_Main_Group& mainGroup : m_mainGroups)
        mainGroup.attachTree(m_revision);
    // The new index is still empty although the lists are not. Both revision numbers may be 0
    // here, so comparing them would not reveal that; the flag has to force the rebuild.
    m_indexValid = false;
}

// The groups hold a link to the shared counter, so groups and counter have to move together; the
// index stays usable because its positions do not change. The source is then given a fresh counter
// and index and remains a working, empty tree.
DB_Address_Database::DB_Address_Database(DB_Address_Database&& other) noexcept
    : m_mainGroups(std::move(other.m_mainGroups))
    , m_revision(std::move(other.m_revision))
    , m_index(std::move(other.m_index))
    , m_indexedRevision(other.m_indexedRevision)
    , m_indexValid(other.m_indexValid)
    , m_loading(other.m_loading)
    , m_supply(other.m_supply)
{
    other.m_supply = nullptr;
    other.m_mainGroups.clear();
    other.m_revision = std::make_shared<std::uint64_t>(0);
    other.m_index = std::make_unique<DB_Address_Index>();
    // This comes before resetIndex(), which would otherwise still see the loading flag and put off
    // the concerns. The fresh counter and index must exist by then too, as resetIndex() uses both.
    other.m_loading = false;
    other.resetIndex();
}

DB_Address_Database& DB_Address_Database::operator=(const DB_Address_Database& other)
{
    if (this != &other) {
        // The full copy is made before this tree is touched, so an exception while copying leaves
        // it as it was. The copy has no supply, so this tree has none either afterwards.
        DB_Address_Database copy(other);
        *this = std::move(copy);
    }
    return *this;
}

DB_Address_Database& DB_Address_Database::operator=(DB_Address_Database&& other) noexcept
{
    if (this != &other) {
        m_mainGroups = std::move(other.m_mainGroups);
        m_revision = std::move(other.m_revision);
        m_index = std::move(other.m_index);
        m_indexedRevision = other.m_indexedRevision;
        m_indexValid = other.m_indexValid;
        m_loading = other.m_loading;
        m_supply = other.m_supply;
        other.m_supply = nullptr;
        other.m_mainGroups.clear();
        other.m_revision = std::make_shared<std::uint64_t>(0);
        other.m_index = std::make_unique<DB_Address_Index>();
        other.m_loading = false;
        other.resetIndex();
    }
    return *this;
}

// Defined here rather than in the header because the unique_ptr needs the complete
// DB_Address_Index to delete it, and the header only declares that class.
DB_Address_Database::~DB_Address_Database() = default;

// ---- index upkeep ----
//
// Every operation first brings the index up to date (a change made through a
// pointer into the tree moved the revision on) and then keeps it in step with
// its own changes. While two elements of one list share a number the index
// cannot name the first of them; the operations then walk the lists as the
// index would, and rebuild it after each change until the clash is gone.

bool DB_Address_Database::indexLive() const
{
    return m_indexValid && m_index->unique();
}

// Rebuilds through a const tree, which is why the revision and the valid flag are mutable. A const
// lookup can therefore change the index.
void DB_Address_Database::ensureIndex() const
{
    if (!m_indexValid || m_indexedRevision != *m_revision)
        rebuildIndex();
}

// Empty, and while loading without the concerns.
void DB_Address_Database::clearIndex() const
{
    m_index->clear();
    if (m_loading)
        m_index->deferConcerns();
}

void DB_Address_Database::rebuildIndex() const
{
    clearIndex();
    // Stops at the first clash; what was built until then is not consulted.
    for (int mi = 0; mi < mainGroupCount() && m_index->unique(); ++mi)
        m_index->addMainGroup(mi, mainGroupAt(mi));
    // Set even when a clash stopped the loop. The lookups that follow then walk the lists without
    // trying a rebuild each time; the next change clears the flag or moves the revision, and only
    // then is it tried again.
    m_indexValid = true;
    m_indexedRevision = *m_revision;
}

// Ends every change made through the tree's own operations: a live index was
// kept in step and takes the new revision; otherwise the next use rebuilds.
// The revision moves in any case, so indexes outside the tree see the change.
void DB_Address_Database::finishChange()
{
    ++*m_revision;
    if (indexLive())
        m_indexedRevision = *m_revision;
    else
        m_indexValid = false;
}

void DB_Address_Database::resetIndex()
{
    clearIndex();
    m_indexValid = true;
    m_indexedRevision = *m_revision;
}

// The concerns left out while loading, for a telegram or at the end of it.
void DB_Address_Database::completeIndex()
{
    // A rebuild during loading leaves the concerns out again, so they can only be built after this
    // call.
    ensureIndex();
    if (indexLive() && m_index->concernsDeferred())
        m_index->buildConcerns(m_mainGroups);
}

void DB_Address_Database::beginLoading()
{
    // Set before ensureIndex(), so that a rebuild started there already leaves the concerns out.
    // The later call covers an index that was current and needed no rebuild.
    m_loading = true;
    ensureIndex();
    if (indexLive())
        m_index->deferConcerns();
}

void DB_Address_Database::endLoading()
{
    // Cleared first: if completeIndex() has to rebuild, the concerns are then built along with the
    // positions instead of being put off once more.
    m_loading = false;
    completeIndex();
}

void DB_Address_Database::reserveSubGroups(int main, int middle, int count)
{
    ensureIndex();
    const int mi = locateMain(main);
    const int di = mi < 0 ? -1 : locateMiddle(mi, middle);
    if (di < 0 || count <= 0)
        return;
    // Moving the variables into a larger list changes no position.
    mainGroupAt(mi).middleGroupAt(di).reserveVariables(static_cast<std::size_t>(count));
    finishChange();
}

// ---- positions ----

int DB_Address_Database::locateMain(int main) const
{
    if (indexLive())
        return m_index->mainPosition(main);
    for (std::size_t i = 0; i < m_mainGroups.size(); ++i) {
        if (m_mainGroups[i].main() == main)
            return static_cast<int>(i);
    }
    return -1;
}

int DB_Address_Database::locateMiddle(int mainIndex, int middle) const
{
    // The index is keyed by numbers, not positions, so the group's own number is read back from
    // its position.
    if (indexLive())
        return m_index->middlePosition(mainGroupAt(mainIndex).main(), middle);
    return mainGroupAt(mainIndex).indexOfMiddleGroup(middle);
}

int DB_Address_Database::locateSub(int mainIndex, int middleIndex, int sub) const
{
    const DB_Address_Middle_Group& middleGroup = mainGroupAt(mainIndex).middleGroupAt(middleIndex);
    if (indexLive())
        return m_index->subPosition(mainGroupAt(mainIndex).main(), middleGroup.middle(), sub);
    return middleGroup.indexOfSubGroup(sub);
}

// ---- changes that keep a live index in step ----

int DB_Address_Database::appendMain(const DB_Address_Main_Group& record)
{
    m_mainGroups.push_back(record);
    DB_Address_Main_Group& added = m_mainGroups.back();
    // A copied record may carry no link or that of another tree. From here on, changes made
    // through a pointer into the new group move this tree's counter.
    added.attachTree(m_revision);
    const int position = mainGroupCount() - 1;
    // The record may bring middle groups along. If two of them share a number, the index stops
    // being unique here and finishChange() marks it invalid.
    if (indexLive())
        m_index->addMainGroup(position, added);
    return position;
}

int DB_Address_Database::appendMiddle(int mainIndex, const DB_Address_Middle_Group& record)
{
    DB_Address_Main_Group& mainGroup = mainGroupAt(mainIndex);
    const DB_Address_Middle_Group& added = mainGroup.appendMiddleGroup(record);
    const int position = mainGroup.middleGroupCount() - 1;
    if (indexLive())
        m_index->addMiddleGroup(mainIndex, position, mainGroup.main(), added);
    return position;
}

int DB_Address_Database::appendVariable(int mainIndex, int middleIndex, DB_Address_Sub_Group&& record)
{
    DB_Address_Main_Group& mainGroup = mainGroupAt(mainIndex);
    DB_Address_Middle_Group& middleGroup = mainGroup.middleGroupAt(middleIndex);
    const DB_Address_Sub_Group& added = middleGroup.appendVariable(std::move(record));
    const int position = middleGroup.variableCount() - 1;
    if (indexLive())
        m_index->addVariable(DB_Address_Index::Position{mainIndex, middleIndex, position}, mainGroup.main(),
                             middleGroup.middle(), added);
    return position;
}

void DB_Address_Database::overwriteVariable(int mainIndex, int middleIndex, int subIndex,
                                            DB_Address_Sub_Group& record)
{
    const int mainNumber = mainGroupAt(mainIndex).main();
    DB_Address_Middle_Group& middleGroup = mainGroupAt(mainIndex).middleGroupAt(middleIndex);
    DB_Address_Sub_Group& variable = middleGroup.variableAt(subIndex);
    const bool live = indexLive();
    // The old entry must go while the variable still has its old text, because its connected
    // addresses say which concerns to remove. It also has to go before the variable is added
    // again: addVariable() takes a path that is still occupied for a clash.
    if (live)
        m_index->removeVariable(mainNumber, middleGroup.middle(), variable);
    variable.setText(record.serialize());
    // The record was found by its sub number, so its place stays.
    if (live)
        m_index->addVariable(DB_Address_Index::Position{mainIndex, middleIndex, subIndex}, mainNumber,
                             middleGroup.middle(), variable);
}

// ---- lookups ----

DB_Address_Main_Group* DB_Address_Database::findMainGroup(int main)
{
    ensureIndex();
    const int mi = locateMain(main);
    return mi < 0 ? nullptr : &mainGroupAt(mi);
}

const DB_Address_Main_Group* DB_Address_Database::findMainGroup(int main) const
{
    return const_cast<DB_Address_Database*>(this)->findMainGroup(main);
}

DB_Address_Middle_Group* DB_Address_Database::findMiddleGroup(int main, int middle)
{
    ensureIndex();
    const int mi = locateMain(main);
    if (mi < 0)
        return nullptr;
    const int di = locateMiddle(mi, middle);
    return di < 0 ? nullptr : &mainGroupAt(mi).middleGroupAt(di);
}

const DB_Address_Middle_Group* DB_Address_Database::findMiddleGroup(int main, int middle) const
{
    return const_cast<DB_Address_Database*>(this)->findMiddleGroup(main, middle);
}

// A miss on one level passes -1 down, so no list is accessed with a negative position. Without
// main group 4, for instance, mi, di and si all become -1 and only the supply is left to ask.
DB_Address_Sub_Group* DB_Address_Database::findSubGroup(int main, int middle, int sub)
{
    ensureIndex();
    const int mi = locateMain(main);
    const int di = mi < 0 ? -1 : locateMiddle(mi, middle);
    const int si = di < 0 ? -1 : locateSub(mi, di, sub);
    if (si >= 0)
        return &mainGroupAt(mi).middleGroupAt(di).variableAt(si);
    return m_supply ? m_supply->supply(*this, main, middle, sub) : nullptr;
}

const DB_Address_Sub_Group* DB_Address_Database::findSubGroup(int main, int middle, int sub) const
{
    // The lookup can rebuild the index, and a supply can add the variable, although the caller
    // sees a const tree.
    return const_cast<DB_Address_Database*>(this)->findSubGroup(main, middle, sub);
}

const AddressHashMap<int>* DB_Address_Database::livePositions() const
{
    ensureIndex();
    return indexLive() && !m_supply ? &m_index->subPositions() : nullptr;
}

// ---- adding ----

DB_Address_Main_Group* DB_Address_Database::addMainGroup(const DB_Address_Main_Group& record)
{
    ensureIndex();
    const int mi = locateMain(record.main());
    if (mi < 0) {
        appendMain(record);
    } else {
        // Only number and name are in the text; the middle groups stay. The
        // number is the one searched for, so no position changes.
        DB_Address_Main_Group head(record.main(), record.name());
        mainGroupAt(mi).setText(head.serialize());
    }
    finishChange();
    // Searched anew because this gives the first group with the number, whether it was appended or
    // already there.
    return findMainGroup(record.main());
}

DB_Address_Middle_Group* DB_Address_Database::addMiddleGroup(const DB_Address_Middle_Group& record)
{
    ensureIndex();
    int mi = locateMain(record.main());
    // The missing parent is appended and indexed before locateMiddle() runs, so the same lookup
    // works for a new and an existing main group.
    if (mi < 0)
        mi = appendMain(DB_Address_Main_Group(record.main(), record.name()));
    int di = locateMiddle(mi, record.middle());
    if (di >= 0) {
        DB_Address_Middle_Group head(record.main(), record.middle(), record.name());
        mainGroupAt(mi).middleGroupAt(di).setText(head.serialize());
    } else {
        di = appendMiddle(mi, record);
    }
    finishChange();
    return &mainGroupAt(mi).middleGroupAt(di);
}

DB_Address_Sub_Group* DB_Address_Database::addSubGroup(const DB_Address_Sub_Group& record)
{
    // The temporary copy selects the overload that moves, so the caller's record is left
    // unchanged.
    return addSubGroup(DB_Address_Sub_Group(record));
}

// Adding 1/2/5 to an empty tree gives -1 on each level; main group, middle group and variable are
// appended in turn, each at position 0, and the index learns of each at once. Only held variables
// are looked at: the supply is not asked, so a supply can call this to add what it has stored.
DB_Address_Sub_Group* DB_Address_Database::addSubGroup(DB_Address_Sub_Group&& record)
{
    ensureIndex();
    const DB_Address address = record.address();
    int mi = locateMain(address.main);
    if (mi < 0)
        mi = appendMain(DB_Address_Main_Group(address.main, std::string()));
    int di = locateMiddle(mi, address.middle);
    // The comment is read here because the record may be moved away further down.
    if (di < 0)
        di = appendMiddle(mi, DB_Address_Middle_Group(address.main, address.middle, record.comment()));
    int si = locateSub(mi, di, address.sub);
    if (si >= 0)
        overwriteVariable(mi, di, si, record);
    else
        si = appendVariable(mi, di, std::move(record));
    finishChange();
    // The first variable with the number: the one found, or else the one
    // appended (the overwrite keeps the number).
    return &mainGroupAt(mi).middleGroupAt(di).variableAt(si);
}

DB_Address_Sub_Group* DB_Address_Database::findOrCreateSubGroup(int main, int middle, int sub)
{
    if (m_supply) {
        // Asked first, so that a stored variable is not hidden behind a new, empty one with the
        // same address.
        if (DB_Address_Sub_Group* stored = findSubGroup(main, middle, sub))
            return stored;
    }
    // Runs even after the lookup above, because the supply may have changed the tree without
    // finding the variable.
    ensureIndex();
    int mi = locateMain(main);
    if (mi < 0)
        mi = appendMain(DB_Address_Main_Group(main, std::string()));
    int di = locateMiddle(mi, middle);
    if (di < 0)
        di = appendMiddle(mi, DB_Address_Middle_Group(main, middle, std::string()));
    int si = locateSub(mi, di, sub);
    if (si < 0)
        si = appendVariable(mi, di, DB_Address_Sub_Group(main, middle, sub));
    // Called whether or not something was created, so the revision also moves when the variable
    // already existed.
    finishChange();
    return &mainGroupAt(mi).middleGroupAt(di).variableAt(si);
}

// ---- removing ----

void DB_Address_Database::removeMainGroup(int main)
{
    ensureIndex();
    const int mi = locateMain(main);
    if (mi < 0)
        return;
    const bool live = indexLive();
    // The index reads the numbers and connected addresses from the group, so this has to come
    // before the erase. Renumbering reads the lists as they are afterwards and comes after it.
    // With groups 1, 2 and 5, removing 2 erases position 1, and group 5 is then renumbered from 2
    // to 1.
    if (live)
        m_index->removeMainGroup(mainGroupAt(mi));
    m_mainGroups.erase(m_mainGroups.begin() + mi);
    if (live)
        m_index->renumberMainGroups(m_mainGroups, mi);
    finishChange();
}

void DB_Address_Database::removeMiddleGroup(int main, int middle)
{
    ensureIndex();
    const int mi = locateMain(main);
    if (mi < 0)
        return;
    const int di = locateMiddle(mi, middle);
    if (di < 0)
        return;
    DB_Address_Main_Group& mainGroup = mainGroupAt(mi);
    const bool live = indexLive();
    if (live)
        m_index->removeMiddleGroup(mainGroup.main(), mainGroup.middleGroupAt(di));
    // Only the inner list shrinks, so the reference to the main group stays good for the
    // renumbering.
    mainGroup.eraseMiddleGroupAt(di);
    if (live)
        m_index->renumberMiddleGroups(mi, mainGroup, di);
    finishChange();
}

void DB_Address_Database::removeSubGroup(int main, int middle, int sub)
{
    ensureIndex();
    const int mi = locateMain(main);
    if (mi < 0)
        return;
    const int di = locateMiddle(mi, middle);
    if (di < 0)
        return;
    const int si = locateSub(mi, di, sub);
    if (si < 0)
        return;
    const int mainNumber = mainGroupAt(mi).main();
    DB_Address_Middle_Group& middleGroup = mainGroupAt(mi).middleGroupAt(di);
    const bool live = indexLive();
    if (live)
        m_index->removeVariable(mainNumber, middleGroup.middle(), middleGroup.variableAt(si));
    middleGroup.eraseVariableAt(si);
    // The variables before the erased one keep their positions, so the work grows only with those
    // behind it.
    if (live)
        m_index->renumberVariables(mi, di, mainNumber, middleGroup, si);
    finishChange();
}

void DB_Address_Database::clear()
{
    m_mainGroups.clear();
    // Moved before resetIndex(), which records the current revision as the one indexed. The
    // counter does not restart, so indexes outside the tree notice the change. A supply stays set
    // and can fill the tree again.
    ++*m_revision;
    resetIndex();
}

// ---- others ----

int DB_Address_Database::countSubGroups() const
{
    int count = 0;
    for (const DB_Address_Main_Group& mainGroup : m_mainGroups) {
        for (const DB_Address_Middle_Group& middleGroup : mainGroup.middleGroups())
            count += middleGroup.variableCount();
    }
    return count;
}

DB_Address_Sub_Group* DB_Address_Database::setValueBytes(int main, int middle, int sub, const unsigned char* bytes)
{
    DB_Address_Sub_Group* variable = findSubGroup(main, middle, sub);
    // Null bytes leave the value alone, and the variable is still returned. Null as a result
    // therefore means only that the variable was not found.
    if (variable && bytes)
        variable->setValueBytes(bytes);
    return variable;
}

std::vector<DB_Address_Sub_Group*> DB_Address_Database::applyTelegram(const DB_Address_Network_Telegram& telegram)
{
    std::vector<DB_Address_Sub_Group*> concerned;
    if (telegram.mode() == DB_Address_Network_Telegram::Mode_Read)
        return concerned;
    // The supply hears of the telegram whether or not a held variable is concerned, and before the
    // values are set. Read requests have already returned and are not passed on.
    if (m_supply)
        m_supply->noteTelegram(telegram);
    completeIndex();
    if (!indexLive())
        return applyTelegramByWalk(telegram);
    const bool write = telegram.mode() == DB_Address_Network_Telegram::Mode_Write;
    // The list belongs to the index and is overwritten by its next concerned() call. With any mode
    // but write it holds only variables that have the address as their own.
    const std::vector<DB_Address_Index::Position>& positions = m_index->concerned(telegram.groupAddress(), write);
    concerned.reserve(positions.size());
    for (const DB_Address_Index::Position& position : positions) {
        DB_Address_Sub_Group& variable =
            mainGroupAt(position.main).middleGroupAt(position.middle).variableAt(position.sub);
        // Whether the bytes changed is not asked here; not comparing them
        // spares waiting for a variable that is not in the cache.
        variable.takeTelegramValue(telegram);
        concerned.push_back(&variable);
    }
    return concerned;
}

// The walk in tree order that the index stands in for.
std::vector<DB_Address_Sub_Group*> DB_Address_Database::applyTelegramByWalk(
    const DB_Address_Network_Telegram& telegram)
{
    std::vector<DB_Address_Sub_Group*> concerned;
    const DB_Address group = telegram.groupAddress();
    const bool write = telegram.mode() == DB_Address_Network_Telegram::Mode_Write;
    for (DB_Address_Main_Group& mainGroup : m_mainGroups) {
        for (int di = 0; di < mainGroup.middleGroupCount(); ++di) {
            DB_Address_Middle_Group& middleGroup = mainGroup.middleGroupAt(di);
            for (int si = 0; si < middleGroup.variableCount(); ++si) {
                DB_Address_Sub_Group& variable = middleGroup.variableAt(si);
                // One condition covers both cases, so a variable that has the address as its own
                // and also lists it as connected is taken once.
                if (variable.address() == group
                    || (write && variable.hasConnectedAddress(group.main, group.middle, group.sub))) {
                    variable.takeTelegramValue(telegram);
                    concerned.push_back(&variable);
                }
            }
        }
    }
    return concerned;
}
