#include "DB_Address_Database.h"

#include "DB_Address_Network_Telegram.h"
#include "StudioAssert.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace {

// Three numbers: a group address, or the path of a variable in the tree
// (main group number, middle group number, the variable's sub number).
struct Key {
    int main;
    int middle;
    int sub;
    bool operator==(const Key& other) const { return main == other.main && middle == other.middle && sub == other.sub; }
};

struct KeyHash {
    std::size_t operator()(const Key& key) const
    {
        std::uint64_t h = static_cast<std::uint32_t>(key.main);
        h = h * 0x9E3779B97F4A7C15ull + static_cast<std::uint32_t>(key.middle);
        h = h * 0x9E3779B97F4A7C15ull + static_cast<std::uint32_t>(key.sub);
        h ^= h >> 29;
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 32;
        return static_cast<std::size_t>(h);
    }
};

Key keyOf(const DB_Address& address)
{
    return Key{address.main, address.middle, address.sub};
}

using PathList = std::vector<Key>;
using AddressMap = std::unordered_map<Key, PathList, KeyHash>;

void addPath(AddressMap& map, const Key& address, const Key& path)
{
    map[address].push_back(path);
}

void removePath(AddressMap& map, const Key& address, const Key& path)
{
    const auto it = map.find(address);
    STUDIO_ASSERT(it != map.end(), return);
    PathList& paths = it->second;
    const auto found = std::find(paths.begin(), paths.end(), path);
    STUDIO_ASSERT(found != paths.end(), return);
    paths.erase(found);
    if (paths.empty())
        map.erase(it);
}

// A variable that lists an address twice is still concerned once.
template <typename Fn>
void forEachDistinctConnected(const DB_Address_Sub_Group& variable, Fn fn)
{
    const std::vector<DB_Address>& connected = variable.connectedAddresses();
    for (std::size_t i = 0; i < connected.size(); ++i) {
        if (std::find(connected.begin(), connected.begin() + static_cast<std::ptrdiff_t>(i), connected[i])
            == connected.begin() + static_cast<std::ptrdiff_t>(i))
            fn(connected[i]);
    }
}

} // namespace

// Positions of every element by its number (one map per list, parallel to
// the tree) and the variables of every own and connected address by their
// paths, so removing an element only renumbers the list it was in.
struct DB_Address_Database::Index {
    struct MiddleEntry {
        std::unordered_map<int, int> subPosition; //!< sub number -> position in the middle group
    };
    struct MainEntry {
        std::unordered_map<int, int> middlePosition; //!< middle number -> position in the main group
        std::vector<MiddleEntry> middles;            //!< parallel to the middle groups
    };

    std::unordered_map<int, int> mainPosition; //!< main number -> position in the tree
    std::vector<MainEntry> mains;              //!< parallel to the main groups
    AddressMap byOwnAddress;                   //!< own address -> paths of its variables
    AddressMap byConnectedAddress;             //!< connected address -> paths of the variables listing it

    std::uint64_t revision = 0; //!< tree revision it reflects
    bool valid = false;         //!< built and in step with that revision
    // Numbers unique within every list; edits inside the tree can break that,
    // and then results come from walking the tree until the clash is gone.
    bool unique = true;

    void clearMaps()
    {
        mainPosition.clear();
        mains.clear();
        byOwnAddress.clear();
        byConnectedAddress.clear();
    }

    void addVariable(const Key& path, const DB_Address_Sub_Group& variable)
    {
        addPath(byOwnAddress, keyOf(variable.address()), path);
        forEachDistinctConnected(variable, [&](const DB_Address& a) { addPath(byConnectedAddress, keyOf(a), path); });
    }

    void removeVariable(const Key& path, const DB_Address_Sub_Group& variable)
    {
        removePath(byOwnAddress, keyOf(variable.address()), path);
        forEachDistinctConnected(variable,
                                 [&](const DB_Address& a) { removePath(byConnectedAddress, keyOf(a), path); });
    }

    void addVariableAt(MiddleEntry& entry, int mainNumber, int middleNumber, int position,
                       const DB_Address_Sub_Group& variable)
    {
        const int sub = variable.address().sub;
        if (!entry.subPosition.emplace(sub, position).second) {
            unique = false;
            return;
        }
        addVariable(Key{mainNumber, middleNumber, sub}, variable);
    }

    void addMiddleAt(MainEntry& entry, int mainNumber, int position, const DB_Address_Middle_Group& middleGroup)
    {
        if (!entry.middlePosition.emplace(middleGroup.middle(), position).second) {
            unique = false;
            return;
        }
        entry.middles.insert(entry.middles.begin() + position, MiddleEntry());
        MiddleEntry& added = entry.middles[static_cast<std::size_t>(position)];
        for (int si = 0; si < middleGroup.variableCount() && unique; ++si)
            addVariableAt(added, mainNumber, middleGroup.middle(), si, middleGroup.variableAt(si));
    }

    void addMainAt(int position, const DB_Address_Main_Group& mainGroup)
    {
        if (!mainPosition.emplace(mainGroup.main(), position).second) {
            unique = false;
            return;
        }
        mains.insert(mains.begin() + position, MainEntry());
        MainEntry& added = mains[static_cast<std::size_t>(position)];
        for (int di = 0; di < mainGroup.middleGroupCount() && unique; ++di)
            addMiddleAt(added, mainGroup.main(), di, mainGroup.middleGroupAt(di));
    }

    void removeVariablesOf(const DB_Address_Middle_Group& middleGroup, int mainNumber)
    {
        for (const DB_Address_Sub_Group& variable : middleGroup.variables())
            removeVariable(Key{mainNumber, middleGroup.middle(), variable.address().sub}, variable);
    }
};

DB_Address_Database::DB_Address_Database()
    : m_revision(std::make_shared<std::uint64_t>(0))
    , m_index(std::make_unique<Index>())
{
    resetIndex();
}

DB_Address_Database::DB_Address_Database(const DB_Address_Database& other)
    : m_mainGroups(other.m_mainGroups)
    , m_revision(std::make_shared<std::uint64_t>(0))
    , m_index(std::make_unique<Index>())
{
    attachAll();
}

DB_Address_Database::DB_Address_Database(DB_Address_Database&& other) noexcept
    : m_mainGroups(std::move(other.m_mainGroups))
    , m_revision(std::move(other.m_revision))
    , m_index(std::move(other.m_index))
{
    other.m_mainGroups.clear();
    other.m_revision = std::make_shared<std::uint64_t>(0);
    other.m_index = std::make_unique<Index>();
    other.resetIndex();
}

DB_Address_Database& DB_Address_Database::operator=(const DB_Address_Database& other)
{
    if (this != &other) {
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
        other.m_mainGroups.clear();
        other.m_revision = std::make_shared<std::uint64_t>(0);
        other.m_index = std::make_unique<Index>();
        other.resetIndex();
    }
    return *this;
}

DB_Address_Database::~DB_Address_Database() = default;

// ---- index upkeep ----

bool DB_Address_Database::indexLive() const
{
    return m_index->valid && m_index->unique;
}

void DB_Address_Database::ensureIndex() const
{
    if (!m_index->valid || m_index->revision != *m_revision)
        rebuildIndex();
}

void DB_Address_Database::rebuildIndex() const
{
    Index& index = *m_index;
    index.clearMaps();
    index.unique = true;
    for (int mi = 0; mi < mainGroupCount() && index.unique; ++mi)
        index.addMainAt(mi, m_mainGroups[static_cast<std::size_t>(mi)]);
    if (!index.unique)
        index.clearMaps();
    index.valid = true;
    index.revision = *m_revision;
}

// Ends every change made through the tree's own operations: a live index was
// kept in step and takes the new revision; otherwise the next use rebuilds.
void DB_Address_Database::finishChange()
{
    if (indexLive())
        m_index->revision = *m_revision;
    else
        m_index->valid = false;
}

void DB_Address_Database::resetIndex()
{
    m_index->clearMaps();
    m_index->unique = true;
    m_index->valid = true;
    m_index->revision = *m_revision;
}

void DB_Address_Database::attachAll()
{
    for (DB_Address_Main_Group& mainGroup : m_mainGroups)
        mainGroup.attachTree(m_revision);
    m_index->valid = false;
}

// ---- positions ----

int DB_Address_Database::locateMain(int main) const
{
    if (indexLive()) {
        const auto it = m_index->mainPosition.find(main);
        return it == m_index->mainPosition.end() ? -1 : it->second;
    }
    for (std::size_t i = 0; i < m_mainGroups.size(); ++i) {
        if (m_mainGroups[i].main() == main)
            return static_cast<int>(i);
    }
    return -1;
}

int DB_Address_Database::locateMiddle(int mainIndex, int middle) const
{
    if (indexLive()) {
        const auto& positions = m_index->mains[static_cast<std::size_t>(mainIndex)].middlePosition;
        const auto it = positions.find(middle);
        return it == positions.end() ? -1 : it->second;
    }
    return mainGroupAt(mainIndex).indexOfMiddleGroup(middle);
}

int DB_Address_Database::locateSub(int mainIndex, int middleIndex, int sub) const
{
    if (indexLive()) {
        const auto& positions = m_index->mains[static_cast<std::size_t>(mainIndex)]
                                    .middles[static_cast<std::size_t>(middleIndex)]
                                    .subPosition;
        const auto it = positions.find(sub);
        return it == positions.end() ? -1 : it->second;
    }
    return mainGroupAt(mainIndex).middleGroupAt(middleIndex).indexOfSubGroup(sub);
}

// ---- changes that keep a live index in step ----

int DB_Address_Database::appendMain(const DB_Address_Main_Group& record)
{
    m_mainGroups.push_back(record);
    DB_Address_Main_Group& added = m_mainGroups.back();
    added.attachTree(m_revision);
    const int position = mainGroupCount() - 1;
    if (indexLive())
        m_index->addMainAt(position, added);
    return position;
}

int DB_Address_Database::appendMiddle(int mainIndex, const DB_Address_Middle_Group& record)
{
    DB_Address_Main_Group& mainGroup = mainGroupAt(mainIndex);
    const DB_Address_Middle_Group& added = mainGroup.appendMiddleGroup(record);
    const int position = mainGroup.middleGroupCount() - 1;
    if (indexLive())
        m_index->addMiddleAt(m_index->mains[static_cast<std::size_t>(mainIndex)], mainGroup.main(), position, added);
    return position;
}

int DB_Address_Database::appendVariable(int mainIndex, int middleIndex, const DB_Address_Sub_Group& record)
{
    DB_Address_Main_Group& mainGroup = mainGroupAt(mainIndex);
    DB_Address_Middle_Group& middleGroup = mainGroup.middleGroupAt(middleIndex);
    const DB_Address_Sub_Group& added = middleGroup.appendVariable(record);
    const int position = middleGroup.variableCount() - 1;
    if (indexLive()) {
        Index::MiddleEntry& entry =
            m_index->mains[static_cast<std::size_t>(mainIndex)].middles[static_cast<std::size_t>(middleIndex)];
        m_index->addVariableAt(entry, mainGroup.main(), middleGroup.middle(), position, added);
    }
    return position;
}

void DB_Address_Database::overwriteVariable(int mainIndex, int middleIndex, int subIndex,
                                            const DB_Address_Sub_Group& record)
{
    const DB_Address_Main_Group& mainGroup = mainGroupAt(mainIndex);
    DB_Address_Middle_Group& middleGroup = mainGroupAt(mainIndex).middleGroupAt(middleIndex);
    DB_Address_Sub_Group& variable = middleGroup.variableAt(subIndex);
    const bool live = indexLive();
    const Key path{mainGroup.main(), middleGroup.middle(), variable.address().sub};
    if (live)
        m_index->removeVariable(path, variable);
    DB_Address_Sub_Group copy(record);
    variable.setText(copy.serialize());
    if (live) {
        // The record was found by its sub number, so the path stays.
        STUDIO_ASSERT(variable.address().sub == path.sub, m_index->valid = false; return);
        m_index->addVariable(path, variable);
    }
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

DB_Address_Sub_Group* DB_Address_Database::findSubGroup(int main, int middle, int sub)
{
    ensureIndex();
    const int mi = locateMain(main);
    if (mi < 0)
        return nullptr;
    const int di = locateMiddle(mi, middle);
    if (di < 0)
        return nullptr;
    const int si = locateSub(mi, di, sub);
    return si < 0 ? nullptr : &mainGroupAt(mi).middleGroupAt(di).variableAt(si);
}

const DB_Address_Sub_Group* DB_Address_Database::findSubGroup(int main, int middle, int sub) const
{
    return const_cast<DB_Address_Database*>(this)->findSubGroup(main, middle, sub);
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
    return findMainGroup(record.main());
}

DB_Address_Middle_Group* DB_Address_Database::addMiddleGroup(const DB_Address_Middle_Group& record)
{
    ensureIndex();
    int mi = locateMain(record.main());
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
    ensureIndex();
    const DB_Address address = record.address();
    int mi = locateMain(address.main);
    if (mi < 0)
        mi = appendMain(DB_Address_Main_Group(address.main, std::string()));
    int di = locateMiddle(mi, address.middle);
    if (di < 0)
        di = appendMiddle(mi, DB_Address_Middle_Group(address.main, address.middle, record.comment()));
    const int si = locateSub(mi, di, address.sub);
    if (si >= 0)
        overwriteVariable(mi, di, si, record);
    else
        appendVariable(mi, di, record);
    finishChange();
    const int found = locateSub(mi, di, address.sub);
    return found < 0 ? nullptr : &mainGroupAt(mi).middleGroupAt(di).variableAt(found);
}

DB_Address_Sub_Group* DB_Address_Database::findOrCreateSubGroup(int main, int middle, int sub)
{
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
    if (live) {
        const DB_Address_Main_Group& mainGroup = mainGroupAt(mi);
        for (const DB_Address_Middle_Group& middleGroup : mainGroup.middleGroups())
            m_index->removeVariablesOf(middleGroup, mainGroup.main());
        m_index->mainPosition.erase(main);
        m_index->mains.erase(m_index->mains.begin() + mi);
    }
    m_mainGroups.erase(m_mainGroups.begin() + mi);
    if (live) {
        for (int i = mi; i < mainGroupCount(); ++i)
            m_index->mainPosition[mainGroupAt(i).main()] = i;
    }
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
    Index::MainEntry* entry = live ? &m_index->mains[static_cast<std::size_t>(mi)] : nullptr;
    if (live) {
        m_index->removeVariablesOf(mainGroup.middleGroupAt(di), mainGroup.main());
        entry->middlePosition.erase(middle);
        entry->middles.erase(entry->middles.begin() + di);
    }
    mainGroup.eraseMiddleGroupAt(di);
    if (live) {
        for (int i = di; i < mainGroup.middleGroupCount(); ++i)
            entry->middlePosition[mainGroup.middleGroupAt(i).middle()] = i;
    }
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
    DB_Address_Middle_Group& middleGroup = mainGroupAt(mi).middleGroupAt(di);
    const bool live = indexLive();
    Index::MiddleEntry* entry = live ? &m_index->mains[static_cast<std::size_t>(mi)].middles[static_cast<std::size_t>(di)]
                                     : nullptr;
    if (live) {
        m_index->removeVariable(Key{mainGroupAt(mi).main(), middleGroup.middle(), sub}, middleGroup.variableAt(si));
        entry->subPosition.erase(sub);
    }
    middleGroup.eraseVariableAt(si);
    if (live) {
        for (int i = si; i < middleGroup.variableCount(); ++i)
            entry->subPosition[middleGroup.variableAt(i).address().sub] = i;
    }
    finishChange();
}

void DB_Address_Database::clear()
{
    m_mainGroups.clear();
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
    if (variable && bytes)
        std::memcpy(variable->valueData(), bytes, DB_Address_Sub_Group::ValueCapacity);
    return variable;
}

std::vector<DB_Address_Sub_Group*> DB_Address_Database::applyTelegram(const DB_Address_Network_Telegram& telegram)
{
    std::vector<DB_Address_Sub_Group*> concerned;
    if (telegram.mode() == DB_Address_Network_Telegram::Mode_Read)
        return concerned;
    ensureIndex();
    if (!indexLive())
        return applyTelegramByWalk(telegram);

    const Key group = keyOf(telegram.groupAddress());
    struct Hit {
        int mi, di, si;
        bool operator<(const Hit& other) const
        {
            if (mi != other.mi)
                return mi < other.mi;
            return di != other.di ? di < other.di : si < other.si;
        }
    };
    std::vector<Hit> hits;
    const auto collect = [&](const PathList& paths, bool connectedOnly) {
        for (const Key& path : paths) {
            const auto mainIt = m_index->mainPosition.find(path.main);
            STUDIO_ASSERT(mainIt != m_index->mainPosition.end(), continue);
            const int mi = mainIt->second;
            const Index::MainEntry& mainEntry = m_index->mains[static_cast<std::size_t>(mi)];
            const auto middleIt = mainEntry.middlePosition.find(path.middle);
            STUDIO_ASSERT(middleIt != mainEntry.middlePosition.end(), continue);
            const int di = middleIt->second;
            const auto& subPositions = mainEntry.middles[static_cast<std::size_t>(di)].subPosition;
            const auto subIt = subPositions.find(path.sub);
            STUDIO_ASSERT(subIt != subPositions.end(), continue);
            const int si = subIt->second;
            // A variable whose own address is the group address is counted
            // among those already.
            if (connectedOnly && mainGroupAt(mi).middleGroupAt(di).variableAt(si).address() == telegram.groupAddress())
                continue;
            hits.push_back(Hit{mi, di, si});
        }
    };
    const auto own = m_index->byOwnAddress.find(group);
    if (own != m_index->byOwnAddress.end())
        collect(own->second, false);
    if (telegram.mode() == DB_Address_Network_Telegram::Mode_Write) {
        const auto connected = m_index->byConnectedAddress.find(group);
        if (connected != m_index->byConnectedAddress.end())
            collect(connected->second, true);
    }
    std::sort(hits.begin(), hits.end());
    concerned.reserve(hits.size());
    for (const Hit& hit : hits) {
        DB_Address_Sub_Group& variable = mainGroupAt(hit.mi).middleGroupAt(hit.di).variableAt(hit.si);
        variable.applyTelegram(telegram);
        concerned.push_back(&variable);
    }
    return concerned;
}

// The walk in tree order that the index stands in for; used while numbers
// clash inside a list.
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
                if (variable.address() == group
                    || (write && variable.hasConnectedAddress(group.main, group.middle, group.sub))) {
                    variable.applyTelegram(telegram);
                    concerned.push_back(&variable);
                }
            }
        }
    }
    return concerned;
}
