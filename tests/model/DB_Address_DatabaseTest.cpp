/*
 * Checks the tree of main groups, middle groups and variables: adding, overwriting, finding and
 * removing by number, and handing a telegram to the variables it concerns. The first tests use
 * small trees with results worked out by hand. The later ones drive the tree with random
 * operations and compare it with a plain linear model, both in content and in the exact pointers
 * that lookups and telegrams return. Edits made through pointers into the tree are part of this,
 * since lookups and telegrams must still be right after them. The random tests depend on both
 * trees getting the same operations in the same order.
 */
#include "DB_Address_Database.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Data_Type.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using Main = DB_Address_Main_Group;
using Middle = DB_Address_Middle_Group;
using Sub = DB_Address_Sub_Group;
using Telegram = DB_Address_Network_Telegram;

// Builds a record outside the tree; the tests pass it to addSubGroup, which returns the variable
// held in the tree.
Sub variable(int main, int middle, int sub, const std::string& comment, std::vector<DB_Address> connected = {})
{
    Sub v(main, middle, sub, comment, DataType_Float16, 1);
    v.setConnectedAddresses(connected);
    return v;
}

// Gets the telegram's value bytes by setting the value on a temporary Float16 variable that has
// the target group as its own address. The bytes are therefore in Float16 form whatever type the
// receiving variable has.
Telegram telegramFor(const DB_Address& group, int mode, double value)
{
    Sub source(group.main, group.middle, group.sub, "", DataType_Float16, 1);
    source.setValue(value);
    Telegram telegram;
    telegram.fromVariable(source, mode, Telegram::StudioOrigin, 1, 1, 250);
    return telegram;
}

// Takes the variables' own addresses, not their places in the tree. A variable moved with
// setAddress shows up under its new address, and results from two separate trees can be compared
// although their pointers differ.
std::vector<DB_Address> addressesOf(const std::vector<Sub*>& variables)
{
    std::vector<DB_Address> out;
    for (const Sub* v : variables)
        out.push_back(v->address());
    return out;
}

} // namespace

TEST(DB_Address_Database, AddSubGroupCreatesMissingGroups)
{
    DB_Address_Database db;
    EXPECT_EQ(db.countSubGroups(), 0);
    Sub* added = db.addSubGroup(variable(5, 2, 7, "Licht"));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->address(), DB_Address(5, 2, 7));
    EXPECT_EQ(added, db.getSubGroup(5, 2, 7));
    ASSERT_EQ(db.mainGroupCount(), 1);
    EXPECT_EQ(db.mainGroupAt(0).main(), 5);
    EXPECT_EQ(db.mainGroupAt(0).name(), "");
    ASSERT_EQ(db.mainGroupAt(0).middleGroupCount(), 1);
    EXPECT_EQ(db.mainGroupAt(0).middleGroupAt(0).main(), 5);
    EXPECT_EQ(db.mainGroupAt(0).middleGroupAt(0).middle(), 2);
    // The new middle group takes the comment of the variable that caused it, while the new main
    // group's name stays empty.
    EXPECT_EQ(db.mainGroupAt(0).middleGroupAt(0).name(), "Licht");
    EXPECT_EQ(db.countSubGroups(), 1);

    // A second variable of the same middle group leaves the group's name.
    db.addSubGroup(variable(5, 2, 8, "Heizung"));
    EXPECT_EQ(db.findMiddleGroup(5, 2)->name(), "Licht");
    EXPECT_EQ(db.countSubGroups(), 2);
}

TEST(DB_Address_Database, AddMiddleGroupCreatesMainNamedAfterIt)
{
    DB_Address_Database db;
    Middle* added = db.addMiddleGroup(Middle(5, 2, "Erdgeschoss"));
    ASSERT_NE(added, nullptr);
    // Here the missing main group does get a name, that of the middle group, unlike when a
    // variable creates it.
    EXPECT_EQ(db.findMainGroup(5)->name(), "Erdgeschoss");
    EXPECT_EQ(added, db.findMiddleGroup(5, 2));

    // The variable is there to show that overwriting the middle group changes its name and leaves
    // its contents alone. The main group also keeps the name it got at its creation.
    db.findOrCreateSubGroup(5, 2, 1);
    Middle* overwritten = db.addMiddleGroup(Middle(5, 2, "EG"));
    EXPECT_EQ(overwritten->name(), "EG");
    EXPECT_EQ(overwritten->variableCount(), 1);
    EXPECT_EQ(db.findMainGroup(5)->name(), "Erdgeschoss");
}

TEST(DB_Address_Database, AddMainGroupOverwritesNameAndKeepsMiddleGroups)
{
    DB_Address_Database db;
    Main record(3, "Alt");
    record.addMiddleGroup(Middle(99, 1, "Mitte"));
    // Middle number 1 is already taken in this record, so the second one is refused with a null
    // result and the first stays as it was.
    EXPECT_EQ(record.addMiddleGroup(Middle(3, 1, "zweimal")), nullptr);
    EXPECT_EQ(record.middleGroupAt(0).main(), 3); // takes the main group's number
    db.addMainGroup(record);
    ASSERT_NE(db.findMiddleGroup(3, 1), nullptr);

    // The new record has no middle groups of its own. The count of 1 afterwards shows that
    // overwriting does not empty the main group.
    Main* overwritten = db.addMainGroup(Main(3, "Neu"));
    EXPECT_EQ(overwritten->name(), "Neu");
    EXPECT_EQ(overwritten->middleGroupCount(), 1);
    EXPECT_EQ(db.mainGroupCount(), 1);
}

TEST(DB_Address_Database, OverwriteKeepsPositionAndReplacesEveryField)
{
    DB_Address_Database db;
    db.addSubGroup(variable(1, 1, 1, "a"));
    db.addSubGroup(variable(1, 1, 2, "b"));
    db.addSubGroup(variable(1, 1, 3, "c"));

    // More connected addresses than a variable keeps: of these 40, 32 remain after the overwrite.
    std::vector<DB_Address> forty;
    for (int i = 0; i < 40; ++i)
        forty.emplace_back(9, 0, i);
    Sub record(1, 1, 2, "neu", DataType_Counter32, 2);
    record.setConnectedAddresses(forty);
    record.setValue(70000);
    Sub* overwritten = db.addSubGroup(record);

    const Middle& middle = *db.findMiddleGroup(1, 1);
    ASSERT_EQ(middle.variableCount(), 3);
    // The same slot in the middle of the list must be reused. Removing and appending would put the
    // variable last and shift its neighbour "c".
    EXPECT_EQ(&middle.variableAt(1), overwritten);
    EXPECT_EQ(overwritten->comment(), "neu");
    EXPECT_EQ(overwritten->dataType(), DataType_Counter32);
    EXPECT_EQ(overwritten->displayFormat(), 2);
    EXPECT_EQ(overwritten->value(), 70000.0);
    EXPECT_EQ(overwritten->connectedAddresses().size(), 32u);
    EXPECT_EQ(middle.variableAt(0).comment(), "a");
    EXPECT_EQ(middle.variableAt(2).comment(), "c");

    // A new variable is a plain copy; it already holds only the 32 its text
    // can carry.
    EXPECT_EQ(db.addSubGroup(variable(1, 1, 4, "d", forty))->connectedAddresses().size(), 32u);
    // Overwriting reads the record as its text reads: a constant writes no
    // value bytes, so the stored ones stay.
    Sub constant(1, 1, 4, "#3", DataType_Constant, 1);
    // Writes a value byte straight into the stored variable, so that the overwrite with a constant
    // has something it could wrongly clear.
    db.findSubGroup(1, 1, 4)->valueData()[0] = 0x42;
    EXPECT_EQ(db.addSubGroup(constant)->valueData()[0], 0x42);
}

TEST(DB_Address_Database, LookupsOfMissingLevels)
{
    DB_Address_Database db;
    db.addSubGroup(variable(1, 2, 3, "x"));
    struct Row {
        const char* name;
        int main, middle, sub;
        bool found;
    };
    // The three misses each fail at a different level, so a lookup that does not check one of the
    // levels finds something where it should not.
    const Row rows[] = {
        {"existing", 1, 2, 3, true},        {"missing_main", 2, 2, 3, false},
        {"missing_middle", 1, 3, 3, false}, {"missing_sub", 1, 2, 4, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(db.findSubGroup(row.main, row.middle, row.sub) != nullptr, row.found);
        EXPECT_EQ(db.getSubGroup(row.main, row.middle, row.sub), db.findSubGroup(row.main, row.middle, row.sub));
    }
    const DB_Address_Database& constDb = db;
    // The const lookup must give the same object as the other one, not an equal copy.
    EXPECT_EQ(constDb.findSubGroup(1, 2, 3), db.findSubGroup(1, 2, 3));
}

TEST(DB_Address_Database, FindOrCreateSubGroup)
{
    DB_Address_Database db;
    Sub* created = db.findOrCreateSubGroup(4, 5, 6);
    ASSERT_NE(created, nullptr);
    // The created variable equals one built from the three numbers alone, and both new groups have
    // empty names because there is no comment to take over.
    EXPECT_EQ(*created, Sub(4, 5, 6));
    EXPECT_EQ(db.findMainGroup(4)->name(), "");
    EXPECT_EQ(db.findMiddleGroup(4, 5)->name(), "");
    created->setComment("bleibt");
    // For an address that exists, createSubGroup returns the stored variable unchanged; the
    // comment set just before must survive.
    EXPECT_EQ(db.createSubGroup(4, 5, 6)->comment(), "bleibt");
    EXPECT_EQ(db.countSubGroups(), 1);
}

TEST(DB_Address_Database, RemovalOfMissingElementsChangesNothing)
{
    DB_Address_Database db;
    db.addSubGroup(variable(1, 1, 1, "a"));
    db.addSubGroup(variable(1, 2, 1, "b"));
    db.addSubGroup(variable(2, 1, 1, "c"));
    // A full copy to compare with. The removals run one after another on the same tree, so a
    // change made by one of them is reported under its own name.
    const DB_Address_Database before = db;

    // The rows miss at different levels. A removal whose group is missing must not fall through to
    // a neighbour, such as 1/1/1 when 1/3/1 is asked for.
    const std::vector<std::pair<const char*, std::function<void()>>> removals = {
        {"main", [&] { db.removeMainGroup(3); }},
        {"middle_in_missing_main", [&] { db.removeMiddleGroup(3, 1); }},
        {"middle", [&] { db.removeMiddleGroup(1, 3); }},
        {"sub_in_missing_middle", [&] { db.removeSubGroup(1, 3, 1); }},
        {"sub", [&] { db.removeSubGroup(1, 1, 2); }},
        {"sub_by_address", [&] { db.removeSubGroup(DB_Address(2, 1, 9)); }},
    };
    for (const auto& removal : removals) {
        SCOPED_TRACE(removal.first);
        removal.second();
        EXPECT_EQ(db, before);
    }
}

TEST(DB_Address_Database, RemovalKeepsTheOrderOfTheRest)
{
    DB_Address_Database db;
    for (int sub = 1; sub <= 4; ++sub)
        db.addSubGroup(variable(1, 1, sub, "v"));
    db.addSubGroup(variable(1, 2, 1, "w"));
    db.addSubGroup(variable(2, 1, 1, "x"));
    db.addSubGroup(variable(3, 1, 1, "y"));

    // Leaves the numbers 1, 3 and 4 at positions 0, 1 and 2. Number 4 was at position 3 before, so
    // a lookup that remembers positions has to be brought up to date.
    db.removeSubGroup(1, 1, 2);
    const Middle& middle = *db.findMiddleGroup(1, 1);
    ASSERT_EQ(middle.variableCount(), 3);
    EXPECT_EQ(middle.variableAt(1).address().sub, 3);
    EXPECT_EQ(db.findSubGroup(1, 1, 4), &middle.variableAt(2));
    EXPECT_EQ(db.countSubGroups(), 6);

    // Ends the life of the group that the reference above names, so the checks from here on look
    // everything up again. Three variables go with it, which takes the count from 6 to 3.
    db.removeMiddleGroup(1, 1);
    EXPECT_EQ(db.findSubGroup(1, 1, 4), nullptr);
    EXPECT_EQ(db.findMiddleGroup(1, 2), &db.findMainGroup(1)->middleGroupAt(0));
    EXPECT_EQ(db.countSubGroups(), 3);

    db.removeMainGroup(2);
    ASSERT_EQ(db.mainGroupCount(), 2);
    // Main group 3 moves from position 2 to 1 when group 2 goes, and what lies below it must still
    // be found.
    EXPECT_EQ(db.findMainGroup(3), &db.mainGroupAt(1));
    EXPECT_NE(db.findSubGroup(3, 1, 1), nullptr);
    EXPECT_EQ(db.countSubGroups(), 2);

    db.clear();
    EXPECT_EQ(db.mainGroupCount(), 0);
    EXPECT_EQ(db.countSubGroups(), 0);
    EXPECT_EQ(db.findSubGroup(3, 1, 1), nullptr);
}

TEST(DB_Address_Database, ApplyTelegramModes)
{
    DB_Address_Database db;
    const DB_Address group(1, 1, 1);
    // Lists the group twice but may appear once in the result. It is also added first, so it comes
    // before 1/1/1: tree order here is the order of adding, not of the numbers.
    db.addSubGroup(variable(4, 0, 1, "listet zweimal", {group, group}));
    db.addSubGroup(variable(1, 1, 1, "eigene"));
    db.addSubGroup(variable(2, 2, 2, "verbunden", {DB_Address(7, 7, 7), group}));
    // A constant counts as concerned by a write, but its content must not change.
    Sub constant(3, 3, 3, "#5", DataType_Constant, 1);
    constant.setConnectedAddresses({group});
    db.addSubGroup(constant);
    db.addSubGroup(variable(5, 5, 5, "fremd", {DB_Address(1, 1, 2)}));
    // Own address 1/1/1 in another place of the tree: owns the address too.
    db.findOrCreateSubGroup(6, 0, 9)->setAddress(group);
    // Matches by its own address and by a connected one at the same time, and must still be
    // returned once.
    db.addSubGroup(variable(7, 0, 1, "eigene und verbunden", {group}))->setAddress(group);

    struct Row {
        const char* name;
        int mode;
        std::vector<DB_Address> concerned;
    };
    const Row rows[] = {
        {"read_request_concerns_none", Telegram::Mode_Read, {}},
        {"response_reaches_own_addresses_only", Telegram::Mode_Response, {group, group, group}},
        {"write_reaches_connected_once_in_tree_order",
         Telegram::Mode_Write,
         {DB_Address(4, 0, 1), group, DB_Address(2, 2, 2), DB_Address(3, 3, 3), group, group}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Taken anew for each row, because the rows share one tree and an earlier telegram has
        // already changed values.
        const DB_Address_Database before = db;
        const Telegram telegram = telegramFor(group, row.mode, 21.5);
        const std::vector<Sub*> concerned = db.applyTelegram(telegram);
        EXPECT_EQ(addressesOf(concerned), row.concerned);
        for (const DB_Address_Main_Group& mainGroup : db.mainGroups()) {
            for (const Middle& middle : mainGroup.middleGroups()) {
                for (const Sub& v : middle.variables()) {
                    const bool listed = std::find(concerned.begin(), concerned.end(), &v) != concerned.end();
                    // Finds the old state by the groups' numbers, not by the variable's own main
                    // and middle. For the variable moved to 1/1/1 but standing under 6/0, its own
                    // address would lead to a different variable.
                    const Sub& old = *before.findMiddleGroup(mainGroup.main(), middle.middle())
                                          ->findSubGroup(v.address().sub);
                    // Concerned variables carry the telegram's 255 value bytes. The rest, and
                    // constants even when concerned, must equal their state before the telegram in
                    // full.
                    if (listed && v.dataType() != DataType_Constant)
                        EXPECT_EQ(0, std::memcmp(v.valueData(), telegram.valueData(), 255)) << v.comment();
                    else
                        EXPECT_EQ(v, old) << v.comment();
                }
            }
        }
    }
    EXPECT_EQ(db.findSubGroup(3, 3, 3)->comment(), "#5");
}

TEST(DB_Address_Database, SetValueBytes)
{
    DB_Address_Database db;
    db.addSubGroup(variable(1, 1, 1, "x"));
    unsigned char bytes[255] = {};
    bytes[0] = 0x0C;
    bytes[1] = 0x35;
    // Sets the last of the 255 bytes, so that a copy that stops early is noticed.
    bytes[254] = 0x99;
    Sub* changed = db.setValueBytes(1, 1, 1, bytes);
    ASSERT_EQ(changed, db.findSubGroup(1, 1, 1));
    EXPECT_EQ(0, std::memcmp(changed->valueData(), bytes, 255));
    EXPECT_EQ(db.setValueBytes(1, 1, 2, bytes), nullptr);
}

TEST(DB_Address_Database, CopiesAreIndependent)
{
    DB_Address_Database db;
    db.addSubGroup(variable(1, 1, 1, "x", {DB_Address(9, 9, 9)}));
    DB_Address_Database copy = db;
    // Edits the copy through a pointer. The two telegrams below show that the original still
    // reacts to 9/9/9 and the copy no longer does, so neither tree uses the other's connections.
    copy.findSubGroup(1, 1, 1)->setConnectedAddresses({});
    copy.addSubGroup(variable(1, 1, 2, "y"));
    EXPECT_EQ(db.countSubGroups(), 1);
    EXPECT_EQ(db.applyTelegram(telegramFor(DB_Address(9, 9, 9), Telegram::Mode_Write, 1)).size(), 1u);
    EXPECT_TRUE(copy.applyTelegram(telegramFor(DB_Address(9, 9, 9), Telegram::Mode_Write, 1)).empty());

    DB_Address_Database moved = std::move(copy);
    EXPECT_NE(moved.findSubGroup(1, 1, 2), nullptr);
    copy.addSubGroup(variable(2, 2, 2, "z")); // NOLINT: a moved-from tree is empty and usable
    EXPECT_EQ(copy.countSubGroups(), 1);
    copy = db;
    EXPECT_EQ(copy, db);
    // After the assignment the connection to 9/9/9 is back in the copy, and telegrams must find it
    // there, not just the equality check.
    EXPECT_EQ(copy.applyTelegram(telegramFor(DB_Address(9, 9, 9), Telegram::Mode_Write, 2)).size(), 1u);
}

// ---- the index against the plain walk ----

namespace {

// The tree operations done the plain way, with the groups' own linear
// operations: what the indexed tree must match after every step.
struct ReferenceTree {
    std::vector<Main> mains;

    // Returns the first match. Random renaming can give two main groups the same number, and the
    // indexed tree must then settle on the same one.
    Main* findMain(int main)
    {
        for (Main& m : mains) {
            if (m.main() == main)
                return &m;
        }
        return nullptr;
    }
    Middle* findMiddle(int main, int middle)
    {
        Main* m = findMain(main);
        return m ? m->findMiddleGroup(middle) : nullptr;
    }
    void addMain(const Main& record)
    {
        // An existing group takes over the text of a head without middle groups, so what the
        // record brings below it is dropped. A new group is stored whole, with its middle groups.
        if (Main* existing = findMain(record.main())) {
            Main head(record.main(), record.name());
            existing->setText(head.serialize());
        } else {
            mains.push_back(record);
        }
    }
    void addMiddle(const Middle& record)
    {
        if (!findMain(record.main()))
            addMain(Main(record.main(), record.name()));
        // Looked up after a possible addMain, because push_back can move the vector's elements and
        // would leave an earlier pointer dangling.
        Main* m = findMain(record.main());
        if (Middle* existing = m->findMiddleGroup(record.middle())) {
            Middle head(record.main(), record.middle(), record.name());
            existing->setText(head.serialize());
        } else {
            m->addMiddleGroup(record);
        }
    }
    void addSub(const Sub& record)
    {
        const DB_Address a = record.address();
        if (!findMain(a.main))
            addMain(Main(a.main, ""));
        Main* m = findMain(a.main);
        if (!m->findMiddleGroup(a.middle))
            m->addMiddleGroup(Middle(a.main, a.middle, record.comment()));
        Middle* d = m->findMiddleGroup(a.middle);
        // An existing variable is overwritten by way of the record's text, a new one by plain
        // assignment. The difference shows with constants, whose text writes no value bytes:
        // overwriting keeps the stored ones.
        if (Sub* existing = d->findSubGroup(a.sub)) {
            Sub copy(record);
            existing->setText(copy.serialize());
        } else {
            *d->findOrAddSubGroup(a.main, a.middle, a.sub) = record;
        }
    }
    // Like addSub, but the groups it creates have empty names and a variable that exists is left
    // as it is.
    void findOrCreate(int main, int middle, int sub)
    {
        if (!findMain(main))
            addMain(Main(main, ""));
        Main* m = findMain(main);
        if (!m->findMiddleGroup(middle))
            m->addMiddleGroup(Middle(main, middle, ""));
        m->findMiddleGroup(middle)->findOrAddSubGroup(main, middle, sub);
    }
    void removeMain(int main)
    {
        for (auto it = mains.begin(); it != mains.end(); ++it) {
            if (it->main() == main) {
                mains.erase(it);
                // Leaves at once: erase has invalidated the iterator, and a second group with the
                // same number has to stay.
                return;
            }
        }
    }
    void removeMiddle(int main, int middle)
    {
        if (Main* m = findMain(main))
            m->removeMiddleGroup(middle);
    }
    void removeSub(int main, int middle, int sub)
    {
        if (Middle* d = findMiddle(main, middle))
            d->removeSubGroup(sub);
    }
};

// The variables a telegram concerns, by walking the tree in order.
template <typename Tree>
std::vector<const Sub*> walkConcerned(const Tree& mains, const Telegram& telegram)
{
    std::vector<const Sub*> out;
    // A read request concerns nobody, not even the variable that owns the address.
    if (telegram.mode() == Telegram::Mode_Read)
        return out;
    const DB_Address g = telegram.groupAddress();
    for (const Main& m : mains) {
        for (const Middle& d : m.middleGroups()) {
            for (const Sub& v : d.variables()) {
                // The own address counts for responses and writes, connected addresses for writes
                // alone. Both are tested in one condition, so a variable that matches twice is
                // added once.
                if (v.address() == g
                    || (telegram.mode() == Telegram::Mode_Write && v.hasConnectedAddress(g.main, g.middle, g.sub)))
                    out.push_back(&v);
            }
        }
    }
    return out;
}

// Finds the first match in the given vector and returns a pointer into it, so that callers can
// compare identity with what the tree's own lookup returns.
const Main* walkMain(const std::vector<Main>& mains, int main)
{
    for (const Main& m : mains) {
        if (m.main() == main)
            return &m;
    }
    return nullptr;
}

class TreeFuzz
{
public:
    // With a fixed seed, a failing step can be reached again by the same build.
    explicit TreeFuzz(unsigned seed) : m_random(seed) {}

    int pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(m_random); }
    // Keeps the numbers few on purpose: 4 * 4 * 8 = 128 addresses. Random operations then often
    // hit what is already there, which brings about overwrites, removals and duplicates.
    DB_Address anyAddress() { return DB_Address(pick(0, 3), pick(0, 3), pick(0, 7)); }
    std::vector<DB_Address> anyConnected()
    {
        std::vector<DB_Address> out;
        // About one variable in four gets 1 to 4 connected addresses. The same address can come up
        // twice, and so can the variable's own.
        const int count = pick(0, 3) == 0 ? pick(1, 4) : 0;
        for (int i = 0; i < count; ++i)
            out.push_back(anyAddress());
        return out;
    }
    Sub anyVariable()
    {
        const DB_Address a = anyAddress();
        Sub v(a.main, a.middle, a.sub, "v" + std::to_string(pick(0, 99)), pick(0, 1) ? DataType_Float16 : pick(0, 17),
              1);
        v.setConnectedAddresses(anyConnected());
        v.setValue(pick(-100, 100));
        return v;
    }

    // Picks a variable present in both trees (same shape) by its positions.
    bool anyPosition(const std::vector<Main>& mains, int& mi, int& di, int& si)
    {
        // Returns false when the tree or the group it happens to pick is empty. The outputs may be
        // partly set by then, so they are meaningful after true alone. Positions are used because
        // the two trees hold separate objects, and one position serves both as long as they have
        // the same shape.
        if (mains.empty())
            return false;
        mi = pick(0, static_cast<int>(mains.size()) - 1);
        const Main& m = mains[static_cast<std::size_t>(mi)];
        if (m.middleGroupCount() == 0)
            return false;
        di = pick(0, m.middleGroupCount() - 1);
        const Middle& d = m.middleGroupAt(di);
        if (d.variableCount() == 0)
            return false;
        si = pick(0, d.variableCount() - 1);
        return true;
    }

private:
    std::mt19937 m_random;
};

void expectSameLookups(DB_Address_Database& db)
{
    const std::vector<Main>& mains = db.mainGroups();
    // The loops go past the numbers that TreeFuzz hands out: main -1 and 4, middle 4 and sub 8 do
    // not occur, so misses are checked along with hits.
    for (int m = -1; m <= 4; ++m) {
        const Main* main = walkMain(mains, m);
        // Compares pointers, not contents, so with duplicate numbers the lookup must return the
        // first one in the list. A failing ASSERT leaves this function alone; the caller has to
        // ask for the failure itself.
        ASSERT_EQ(db.findMainGroup(m), main) << m;
        for (int d = 0; d <= 4; ++d) {
            const Middle* middle = main ? main->findMiddleGroup(d) : nullptr;
            ASSERT_EQ(db.findMiddleGroup(m, d), middle) << m << "/" << d;
            for (int s = 0; s <= 8; ++s) {
                const Sub* sub = middle ? middle->findSubGroup(s) : nullptr;
                ASSERT_EQ(db.findSubGroup(m, d, s), sub) << m << "/" << d << "/" << s;
            }
        }
    }
}

} // namespace

TEST(DB_Address_Database, IndexMatchesThePlainWalkThroughAnySequence)
{
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        TreeFuzz fuzz(seed);
        DB_Address_Database db;
        ReferenceTree reference;
        for (int step = 0; step < 1500; ++step) {
            const int op = fuzz.pick(0, 15);
            const DB_Address a = fuzz.anyAddress();
            int mi = 0, di = 0, si = 0;
            switch (op) {
            case 0:
            case 1:
            case 2: {
                // Drawn once and given to both trees. Drawing separately would give them different
                // records and also shift the random sequence.
                const Sub record = fuzz.anyVariable();
                db.addSubGroup(record);
                reference.addSub(record);
                break;
            }
            case 3:
                db.findOrCreateSubGroup(a.main, a.middle, a.sub);
                reference.findOrCreate(a.main, a.middle, a.sub);
                break;
            case 4:
                db.removeSubGroup(a.main, a.middle, a.sub);
                reference.removeSub(a.main, a.middle, a.sub);
                break;
            case 5:
                // Removals of whole groups are thinned out, to one in three here and one in five
                // for main groups, so that the tree has time to fill between them.
                if (fuzz.pick(0, 2) == 0) {
                    db.removeMiddleGroup(a.main, a.middle);
                    reference.removeMiddle(a.main, a.middle);
                }
                break;
            case 6:
                if (fuzz.pick(0, 4) == 0) {
                    db.removeMainGroup(a.main);
                    reference.removeMain(a.main);
                }
                break;
            case 7: {
                // A main group record that brings its own middle groups.
                Main record(a.main, "M" + std::to_string(step));
                // The 0 is replaced by the record's main number when the group is added. The
                // returned pointer leads into the record, so the variable assigned next becomes
                // part of it.
                Middle* middle = record.addMiddleGroup(Middle(0, a.middle, "D"));
                *middle->findOrAddSubGroup(a.main, a.middle, a.sub) = fuzz.anyVariable();
                db.addMainGroup(record);
                reference.addMain(record);
                break;
            }
            case 8: {
                const Middle record(a.main, a.middle, "D" + std::to_string(step));
                db.addMiddleGroup(record);
                reference.addMiddle(record);
                break;
            }
            case 9:
                // Edits through pointers into the tree, past the tree's own operations.
                if (fuzz.anyPosition(reference.mains, mi, di, si)) {
                    // The position was picked in the reference tree and is used in both. This
                    // works because the check at the end of the previous step found them equal.
                    const std::vector<DB_Address> connected = fuzz.anyConnected();
                    db.mainGroupAt(mi).middleGroupAt(di).variableAt(si).setConnectedAddresses(connected);
                    reference.mains[mi].middleGroupAt(di).variableAt(si).setConnectedAddresses(connected);
                }
                break;
            case 10:
                // May give two variables the same number in one list.
                if (fuzz.pick(0, 9) == 0 && fuzz.anyPosition(reference.mains, mi, di, si)) {
                    // The new address may also name other groups than those the variable stands
                    // in. Lookups go on finding it by its place and new sub number, telegrams by
                    // the full new address.
                    db.mainGroupAt(mi).middleGroupAt(di).variableAt(si).setAddress(a);
                    reference.mains[mi].middleGroupAt(di).variableAt(si).setAddress(a);
                }
                break;
            case 11:
                if (fuzz.anyPosition(reference.mains, mi, di, si)) {
                    db.mainGroupAt(mi).middleGroupAt(di).findOrAddSubGroup(a.main, a.middle, a.sub);
                    db.mainGroupAt(mi).middleGroupAt(di).removeSubGroup(fuzz.pick(0, 7));
                    // The trees are equal by assignment after this, so what this case puts to the
                    // test is the lookups below and the steps that follow.
                    reference.mains = db.mainGroups(); // the same edits, copied over
                }
                break;
            case 12:
                if (fuzz.pick(0, 9) == 0 && !reference.mains.empty()) {
                    mi = fuzz.pick(0, static_cast<int>(reference.mains.size()) - 1);
                    // The new number may already belong to another main group. Lookups must then
                    // return whichever of the two comes first.
                    Main renamed(fuzz.pick(0, 3), "umbenannt");
                    db.mainGroupAt(mi).setText(renamed.serialize());
                    reference.mains[mi].setText(renamed.serialize());
                }
                break;
            case 13:
                if (!reference.mains.empty()) {
                    mi = fuzz.pick(0, static_cast<int>(reference.mains.size()) - 1);
                    // Adds a group without going through the tree's own addMiddleGroup. If the
                    // number is taken, both trees refuse it alike.
                    db.mainGroupAt(mi).addMiddleGroup(Middle(0, a.middle, "direkt"));
                    reference.mains[mi].addMiddleGroup(Middle(0, a.middle, "direkt"));
                }
                break;
            case 14:
            case 15: {
                const int mode = fuzz.pick(0, 2);
                // Half of the telegrams go to sub number 9. Own and connected addresses stop at 7
                // here, so these must concern nobody.
                const Telegram telegram = telegramFor(fuzz.pick(0, 1) ? a : DB_Address(a.main, a.middle, 9), mode,
                                                      fuzz.pick(-50, 50));
                // Walks the indexed tree itself, so the pointers can be compared directly: the
                // same variables, in the same order, without repeats.
                const std::vector<const Sub*> expected = walkConcerned(db.mainGroups(), telegram);
                const std::vector<Sub*> concerned = db.applyTelegram(telegram);
                ASSERT_EQ(std::vector<const Sub*>(concerned.begin(), concerned.end()), expected) << "step " << step;
                // Brings the reference up to date by applying the telegram to its own variables,
                // found by the walk. Otherwise the values would differ in the comparison below.
                for (const Sub* v : walkConcerned(reference.mains, telegram))
                    const_cast<Sub*>(v)->applyTelegram(telegram);
                break;
            }
            default:
                break;
            }
            // True at steps 499, 999 and 1499. The tree is refilled from empty after the first
            // two, and the lookups below must find nothing right after a clear.
            if (step % 500 == 499) {
                db.clear();
                reference.mains.clear();
            }
            ASSERT_EQ(db.mainGroups(), reference.mains) << "step " << step << " op " << op;
            expectSameLookups(db);
            // An ASSERT that fails inside expectSameLookups returns from that function, not from
            // the test, so the test has to stop here itself.
            if (HasFatalFailure())
                return;
            // Counts by adding up the list sizes, so variables that share a number are counted
            // separately.
            ASSERT_EQ(db.countSubGroups(), [&] {
                int n = 0;
                for (const Main& m : reference.mains)
                    for (const Middle& d : m.middleGroups())
                        n += d.variableCount();
                return n;
            }());
        }
    }
}

// Records moved in, with room reserved for the variables that follow (as a
// project file loads them), give the tree that copies added one by one give,
// with the same lookups and telegram results afterwards: also with
// duplicates, telegrams and an edit through a pointer in between.
TEST(DB_Address_Database, RecordsMovedInGiveTheTreeOfCopiesAddedOneByOne)
{
    const struct {
        const char* name;
        int telegramAfter; //!< records added when a telegram comes in; -1 none
        int editAfter;     //!< records added when a variable's address is changed through a pointer; -1 none
    } rows[] = {
        {"plain_load", -1, -1},
        {"telegram_in_between", 150, -1},
        {"edit_in_between", -1, 200},
        {"telegram_and_edit", 100, 250},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The seed is the same in each row, so the rows begin with the same records and differ by
        // the telegram or edit that comes in between.
        TreeFuzz fuzz(7);
        DB_Address_Database oneByOne;
        DB_Address_Database moved;
        // 400 records fall on at most 128 addresses, so many of them overwrite a variable and do
        // not add one.
        for (int i = 0; i < 400; ++i) {
            const Sub record = fuzz.anyVariable();
            oneByOne.addSubGroup(record);
            // The copy is what gets moved from; the record is still needed for its address in the
            // lines below.
            Sub copy(record);
            ASSERT_EQ(moved.addSubGroup(std::move(copy))->address(), record.address());
            // The reserved count of 0 to 20 can be smaller than what the group already holds.
            // Reserving must not change the contents, whatever the count.
            if (i % 7 == 0)
                moved.reserveSubGroups(record.address().main, record.address().middle, fuzz.pick(0, 20));
            if (i == row.telegramAfter) {
                // Addressed to the variable just added, so at least this one is concerned and must
                // be found in the middle of loading.
                const Telegram telegram = telegramFor(record.address(), Telegram::Mode_Write, 3);
                const std::vector<const Sub*> expected = walkConcerned(moved.mainGroups(), telegram);
                const std::vector<Sub*> concerned = moved.applyTelegram(telegram);
                ASSERT_EQ(std::vector<const Sub*>(concerned.begin(), concerned.end()), expected);
                // The other tree gets the telegram as well, or its values would differ in the
                // final comparison.
                oneByOne.applyTelegram(telegram);
            }
            int mi = 0, di = 0, si = 0;
            // Later records must be matched against the changed address: one with the old number
            // no longer finds this variable, one with the new number may.
            if (i == row.editAfter && fuzz.anyPosition(oneByOne.mainGroups(), mi, di, si)) {
                const DB_Address a = fuzz.anyAddress();
                oneByOne.mainGroupAt(mi).middleGroupAt(di).variableAt(si).setAddress(a);
                moved.mainGroupAt(mi).middleGroupAt(di).variableAt(si).setAddress(a);
            }
        }
        ASSERT_EQ(moved.mainGroups(), oneByOne.mainGroups());
        expectSameLookups(moved);
        for (int t = 0; t < 40; ++t) {
            const Telegram telegram = telegramFor(fuzz.anyAddress(), fuzz.pick(1, 2), fuzz.pick(-50, 50));
            const std::vector<const Sub*> expected = walkConcerned(moved.mainGroups(), telegram);
            const std::vector<Sub*> concerned = moved.applyTelegram(telegram);
            ASSERT_EQ(std::vector<const Sub*>(concerned.begin(), concerned.end()), expected);
            // The call inside the check also applies the telegram to the second tree, which the
            // comparison after the loop relies on. Addresses are compared because pointers into
            // two trees differ.
            EXPECT_EQ(addressesOf(concerned), addressesOf(oneByOne.applyTelegram(telegram)));
        }
        EXPECT_EQ(moved.mainGroups(), oneByOne.mainGroups());
    }
}
