/*
 * Checks how a record holding a list of interfaces, each with its own list of modules, is written
 * by serialize() and read back by setText(). Seeded builders make predictable records; hand-made
 * texts cover what the model itself refuses to hold, such as a 33rd interface. Two side effects
 * matter throughout: serialize() renumbers index and position in the object it is called on, and
 * the text lookup keeps a search position shared outside any one record. Comparisons with the
 * original therefore come after serialize(), and some tests disturb that search position on
 * purpose before reading.
 */
#include "DB_Korra.h"

#include "KorraKeys.h"
#include "RecordKeyCheck.h"
#include "SetupKeys.h"
#include "SetupRecordCheck.h"
#include "StoredFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The seed spreads through the fields so that a mixed-up module shows in a comparison. Seed 11
// gives active 1, id 21, pollCycle 2 and the name "Modul 11".
DB_Korra::MODULE makeModule(Korra_Module_Type type, int seed)
{
    DB_Korra::MODULE module;
    module.active = seed % 2;
    module.type = type;
    module.id = 10 + seed;
    module.position = 99; // stale on purpose: serialize renumbers
    module.name = "Modul " + std::to_string(seed);
    module.parameters = "1;0;" + std::to_string(seed) + ";";
    module.pollCycle = seed % 3;
    return module;
}

// Module seeds are seed * 10 + j, so modules of different interfaces stay distinct as long as
// moduleCount is at most 10. Seed 2 with three modules gives module seeds 20, 21 and 22, thus ids
// 30, 31 and 32, under port 5022.
DB_Korra::INTERFACE makeInterface(Korra_Module_Type type, int seed, int moduleCount)
{
    DB_Korra::INTERFACE itf;
    itf.active = 1;
    itf.type = type;
    itf.id = seed;
    itf.tcp = seed % 2;
    itf.ipAddress = "192.168.0." + std::to_string(seed);
    itf.port = 5020 + seed;
    itf.spareText = "Reserve ä" + std::to_string(seed);
    itf.baudIndex = 3 + seed % 5;
    itf.parity = seed % 3;
    itf.telegramSpacing = 40 + seed;
    itf.readTimeout = 70 + seed;
    itf.index = 77; // stale on purpose
    itf.name = "Strang " + std::to_string(seed);
    itf.parameters = "9;8;" + std::to_string(seed) + ";";
    itf.pollCycle = 2;
    itf.outputRefresh = 60;
    // The types count up from KMD51, so each value reached must be one that add() accepts. EXPECT
    // is used because a fatal ASSERT needs a function returning void, and this one returns the
    // interface.
    for (int j = 0; j < moduleCount; ++j)
        EXPECT_TRUE(itf.modules.add(makeModule(korra_type::KMD51 + j, seed * 10 + j)));
    return itf;
}

// Two interfaces with two and three modules.
DB_Korra sample()
{
    // Deterministic: two calls give equal records, which lets tests compare one changed record
    // with a fresh one. The first interface holds module ids 20 and 21, the second 30, 31 and 32.
    DB_Korra korra;
    korra.active = 1;
    EXPECT_TRUE(korra.interfaces.add(makeInterface(korra_type::KMI52, 1, 2)));
    EXPECT_TRUE(korra.interfaces.add(makeInterface(korra_type::KMI53, 2, 3)));
    return korra;
}

std::string interfaceKey(int i, KorraKey field)
{
    return composedKey(korraKey(KorraKey::InterfacePrefix), i, korraKey(field));
}

// The interface key with its number becomes the prefix of the module key, so both numbers are in
// the key. That is what keeps module 0 of interface 0 apart from module 0 of interface 1.
std::string moduleKey(int i, int j, KorraKey field)
{
    const std::string prefix = composedKey(korraKey(KorraKey::InterfacePrefix), i, korraKey(KorraKey::ModulePrefix));
    return composedKey(prefix, j, korraKey(field));
}

// One interface's fields as a hand-made text: only what the reader needs to
// see an interface of that type at index i.
std::string interfaceByHand(int i, Korra_Module_Type type)
{
    // An interface field carries its index a second time, as the last argument here; module fields
    // and the record's own field pass -1 and carry no such suffix.
    return formatField(interfaceKey(i, KorraKey::Type), type, i);
}

std::string moduleByHand(int i, int j, Korra_Module_Type type)
{
    return formatField(moduleKey(i, j, KorraKey::Type), type, -1);
}

} // namespace

TEST(DB_Korra, EmptyTextGivesNoInterfaces)
{
    // Starts from a filled record, so the test also proves that setText() discards old content
    // instead of merging into it.
    DB_Korra korra = sample();
    korra.setText(std::string());
    EXPECT_EQ(korra.active, 0);
    EXPECT_TRUE(korra.interfaces.empty());
}

TEST(DB_Korra, ConstructorDefaultsDifferFromReadDefaults)
{
    // Two sets of defaults exist and must not be unified: a constructed interface has active 0 and
    // readTimeout 20, while one read from a text lacking those fields has active 1 and readTimeout
    // 50.
    const DB_Korra::INTERFACE constructed;
    EXPECT_EQ(constructed.active, 0);
    EXPECT_EQ(constructed.type, 0);
    EXPECT_EQ(constructed.port, 502);
    EXPECT_EQ(constructed.telegramSpacing, 20);
    EXPECT_EQ(constructed.readTimeout, 20);
    EXPECT_TRUE(constructed.modules.empty());
    const DB_Korra::MODULE constructedModule;
    EXPECT_EQ(constructedModule, DB_Korra::MODULE());
    EXPECT_EQ(constructedModule.active, 0);
    EXPECT_EQ(constructedModule.id, 0);
    EXPECT_EQ(constructedModule.position, 0);

    // An interface and a module with nothing but their type.
    DB_Korra korra;
    // The type field alone makes an element exist for the reader; the expectations below on its
    // other fields show the values used for missing ones.
    korra.setText(interfaceByHand(0, korra_type::KMI53) + moduleByHand(0, 0, korra_type::KMA52));
    ASSERT_EQ(korra.interfaces.size(), 1u);
    const DB_Korra::INTERFACE& itf = korra.interfaces.items()[0];
    EXPECT_EQ(itf.type, korra_type::KMI53);
    EXPECT_EQ(itf.active, 1);
    EXPECT_EQ(itf.id, 0);
    EXPECT_EQ(itf.tcp, 0);
    EXPECT_EQ(itf.port, 502);
    EXPECT_EQ(itf.telegramSpacing, 20);
    EXPECT_EQ(itf.readTimeout, 50);
    EXPECT_EQ(itf.index, 0);
    ASSERT_EQ(itf.modules.size(), 1u);
    const DB_Korra::MODULE& module = itf.modules.items()[0];
    EXPECT_EQ(module.type, korra_type::KMA52);
    EXPECT_EQ(module.active, 1);
    // A missing id reads as 1 for a module but as 0 for an interface, and the constructor gives a
    // module 0.
    EXPECT_EQ(module.id, 1);
    EXPECT_EQ(module.position, 1);
    EXPECT_EQ(module.pollCycle, 0);
}

TEST(DB_Korra, NestedListsRoundTripWithPositionsRewritten)
{
    DB_Korra korra = sample();
    const std::string text = korra.serialize();

    // serialize renumbered the record it wrote.
    ASSERT_EQ(korra.interfaces.size(), 2u);
    // Module positions count from 1 and start again in each interface, whereas the interface index
    // counts from 0. The builders' 99 and 77 must be gone.
    const std::vector<int> expectedPositions[] = {{1, 2}, {1, 2, 3}};
    for (int i = 0; i < 2; ++i) {
        const DB_Korra::INTERFACE& itf = *korra.interfaces.at(i);
        EXPECT_EQ(itf.index, i);
        std::vector<int> positions;
        for (const DB_Korra::MODULE& module : itf.modules)
            positions.push_back(module.position);
        EXPECT_EQ(positions, expectedPositions[i]);
    }

    DB_Korra back;
    back.setText(text);
    EXPECT_EQ(back, korra); // modules of the second interface not mixed with the first's
    // Writing the reread record must give the same text again, which catches a field that is
    // altered by reading yet escapes the comparison above.
    EXPECT_EQ(back.serialize(), text);

    expectPatternsUnique(text);
    expectKeysListed(text, allKorraKeys());
}

TEST(DB_Korra, WritesFieldsInOrder)
{
    DB_Korra korra;
    // One interface with one module is enough to show the nesting: record field first, then the
    // interface's fields, then its module's.
    ASSERT_TRUE(korra.interfaces.add(makeInterface(korra_type::KMI52, 1, 1)));
    const std::string text = korra.serialize();

    const std::string interfacePrefix = korraKey(KorraKey::InterfacePrefix);
    // The expected list is spelled out by hand, so reordering the writes in serialize() fails here
    // even though a round trip would still succeed.
    std::vector<std::string> order{setupKey(SetupKey::Active)};
    for (const std::string& field :
         {korraKey(KorraKey::Type), setupKey(SetupKey::Id), korraKey(KorraKey::ElementActive),
          korraKey(KorraKey::Name), korraKey(KorraKey::Parameters), korraKey(KorraKey::Connection),
          korraKey(KorraKey::SpareText), korraKey(KorraKey::BaudIndex), korraKey(KorraKey::Parity),
          korraKey(KorraKey::TelegramSpacing), korraKey(KorraKey::ReadTimeout), korraKey(KorraKey::PollCycle),
          korraKey(KorraKey::OutputRefresh), korraKey(KorraKey::IpAddress), korraKey(KorraKey::Port)})
        order.push_back(composedKey(interfacePrefix, 0, field) + keyIndexSuffix(0));
    for (const KorraKey field : {KorraKey::Type, KorraKey::ElementActive, KorraKey::PollCycle, KorraKey::Name,
                                 KorraKey::Parameters, KorraKey::FieldBusId})
        order.push_back(moduleKey(0, 0, field));
    // No position, index or working int among them.
    EXPECT_EQ(fieldHeads(text), order);
}

TEST(DB_Korra, WorkingIntIsNotStored)
{
    DB_Korra korra = sample();
    DB_Korra other = sample();
    korra.interfaces.at(0)->modules.at(1)->workingInt = 5;
    EXPECT_EQ(korra.serialize(), other.serialize());
    DB_Korra back;
    // recordText() is taken after the serialize() call above and relies on it: the text must come
    // from the state in which workingInt was already 5.
    back.setText(korra.recordText());
    EXPECT_EQ(back.interfaces.at(0)->modules.at(1)->workingInt, 0);
}

TEST(DB_Korra, ModelRefusesBeyondTheReaderLimits)
{
    DB_Korra korra;
    // Fills the list exactly to its limit; each of these adds must succeed, so a refusal one too
    // early is caught as well as one too late.
    for (std::size_t i = 0; i < DB_Korra::MaxInterfaces; ++i)
        ASSERT_TRUE(korra.interfaces.add(makeInterface(korra_type::KMI52, static_cast<int>(i), 0)));
    EXPECT_FALSE(korra.interfaces.add(makeInterface(korra_type::KMI52, 33, 0))) << "33rd interface";
    EXPECT_EQ(korra.interfaces.size(), 32u);

    DB_Korra::INTERFACE itf;
    itf.type = korra_type::KMI53;
    for (std::size_t j = 0; j < DB_Korra::MaxModules; ++j)
        ASSERT_TRUE(itf.modules.add(makeModule(korra_type::KMD51, static_cast<int>(j))));
    EXPECT_FALSE(itf.modules.add(makeModule(korra_type::KMD51, 1025))) << "1,025th module";
    EXPECT_EQ(itf.modules.size(), 1024u);
}

TEST(DB_Korra, HandMadeTextsReadBackTheLimit)
{
    struct Row {
        const char* name;
        int interfaces;
        int modules; // on interface 0
        std::size_t expectedInterfaces;
        std::size_t expectedModules;
    };
    // Each limit is tried at the exact count and at one more. Surplus elements are dropped while
    // those before them are kept, so 33 interfaces read as 32 rather than as an error.
    const Row rows[] = {
        {"32_interfaces_all_read", 32, 0, 32, 0},
        {"33_interfaces_read_32", 33, 0, 32, 0},
        {"1024_modules_all_read", 1, 1024, 1, 1024},
        {"1025_modules_read_1024", 1, 1025, 1, 1024},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string text = formatField(setupKey(SetupKey::Active), 1, -1);
        for (int i = 0; i < row.interfaces; ++i)
            text += interfaceByHand(i, korra_type::KMI52);
        for (int j = 0; j < row.modules; ++j)
            text += moduleByHand(0, j, korra_type::KMD54);
        DB_Korra korra;
        korra.setText(text);
        EXPECT_EQ(korra.interfaces.size(), row.expectedInterfaces);
        // The size check above does not stop the test when it fails, so the guard keeps at(0) from
        // being used on an empty list.
        if (!korra.interfaces.empty()) {
            EXPECT_EQ(korra.interfaces.at(0)->modules.size(), row.expectedModules);
        }
    }
}

TEST(DB_Korra, UnknownTypeIsNeverAddedNorWritten)
{
    DB_Korra::INTERFACE itf = makeInterface(korra_type::KMI53, 1, 0);
    EXPECT_FALSE(itf.modules.add(makeModule(korra_type::Unknown, 1)));
    EXPECT_TRUE(itf.modules.empty());
    DB_Korra refused;
    EXPECT_FALSE(refused.interfaces.add(makeInterface(korra_type::Unknown, 2, 0)));
    EXPECT_TRUE(refused.interfaces.empty());

    // A type turned negative after adding: the element is left out and the
    // ones after it survive, renumbered.
    DB_Korra korra;
    ASSERT_TRUE(korra.interfaces.add(makeInterface(korra_type::KMI52, 1, 3)));
    ASSERT_TRUE(korra.interfaces.add(makeInterface(korra_type::KMI53, 2, 1)));
    ASSERT_TRUE(korra.interfaces.add(makeInterface(korra_type::KMI54, 3, 2)));
    // add() checks the type only on entry; assigning through at() afterwards gets past it, so
    // serialize() has to leave such elements out itself.
    korra.interfaces.at(0)->modules.at(1)->type = korra_type::Unknown;
    korra.interfaces.at(1)->type = korra_type::Unknown;
    const std::string text = korra.serialize();

    DB_Korra back;
    back.setText(text);
    ASSERT_EQ(back.interfaces.size(), 2u);
    EXPECT_EQ(back.interfaces.at(1)->type, korra_type::KMI54);
    // Interface 1 was left out, so the one at place 2 moves up to index 1 with no gap in the
    // numbering.
    EXPECT_EQ(back.interfaces.at(1)->index, 1);
    EXPECT_EQ(back.interfaces.at(1)->modules.size(), 2u);
    ASSERT_EQ(back.interfaces.at(0)->modules.size(), 2u);
    EXPECT_EQ(*back.interfaces.at(0)->modules.at(0), *korra.interfaces.at(0)->modules.at(0));
    EXPECT_EQ(*back.interfaces.at(0)->modules.at(1), *korra.interfaces.at(0)->modules.at(2));
    // The surviving modules stood at places 1 and 3. The dropped one uses up no number, so the
    // last is written as 2, not 3.
    EXPECT_EQ(back.interfaces.at(0)->modules.at(1)->position, 2);
}

TEST(DB_Korra, ElementActiveFlagsNeverAnswerForTheRecord)
{
    // Sets the record's flag and the flags of its elements to opposite values, so a lookup that
    // lands on the wrong one returns a visibly wrong number.
    auto build = [](int recordActive, int elementActive) {
        DB_Korra korra = sample();
        korra.active = recordActive;
        for (DB_Korra::INTERFACE& itf : korra.interfaces) {
            itf.active = elementActive;
            for (DB_Korra::MODULE& module : itf.modules)
                module.active = elementActive;
        }
        return korra;
    };
    struct Row {
        const char* name;
        int recordActive;
        int elementActive;
        bool dropRecordField;
    };
    // In the last row the record's field is missing while each element says 1. The record must
    // then read as 0, its own default, and not pick up an element's 1.
    const Row rows[] = {
        {"record_on_elements_off", 1, 0, false},
        {"record_off_elements_on", 0, 1, false},
        {"record_field_missing_elements_on", 0, 1, true},
    };
    EXPECT_NE(korraKey(KorraKey::ElementActive), setupKey(SetupKey::Active));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DB_Korra korra = build(row.recordActive, row.elementActive);
        std::string text = korra.serialize();
        if (row.dropRecordField) {
            const std::string field = formatField(setupKey(SetupKey::Active), row.recordActive, -1);
            // The record's flag must be the very first field; otherwise the erase from place 0
            // would cut away something else.
            ASSERT_EQ(text.find(field), 0u);
            text.erase(0, field.size());
        }
        expectReadsBackFromAnyPosition(text, korra);
    }
}

TEST(DB_Korra, ReadsBackAfterAPreviousTextLeftThePositionAtItsEnd)
{
    DB_Korra korra = sample();
    const std::string text = korra.serialize();
    DB_Korra previous = sample();
    // The third interface has seed 3, so its last module has seed 33 and id 43, the value looked
    // up below.
    ASSERT_TRUE(previous.interfaces.add(makeInterface(korra_type::KMI54, 3, 4)));
    const std::string previousText = previous.serialize();
    ASSERT_GT(previousText.size(), text.size());

    DB_Korra back;
    // A lookup of the previous text's last field leaves the position at its
    // end, past the end of the text about to be read.
    EXPECT_EQ(DB_Data_Base::findValue(previousText, moduleKey(2, 3, KorraKey::FieldBusId), std::string(), -1), "43");
    // The position is asked of the class, not of `back`, so it outlives the lookup in the other
    // text. The read that follows must not depend on where it stands.
    EXPECT_GT(DB_Data_Base::searchPosition(), text.size());
    back.setText(text);
    EXPECT_EQ(back, korra);
}

TEST(DB_Korra, KeysAreSuffixFree)
{
    // No listed key may be the ending of another. Composed keys put prefixes and numbers in front
    // of a field key, so the ending is what tells fields apart.
    expectKeysSuffixFree(allKorraKeys(), "module system");
}

// A change of any field serialize() writes is told from the fields alone; a
// place it renumbers or the page's scratch value is no change.
TEST(DB_Korra, StoredFieldsTellAChangeAsTheTextDoes)
{
    struct Row {
        const char* name;
        void (*change)(DB_Korra&);
        bool stored;
    };
    // Each change has to differ from what sample() holds: baudIndex goes from 4 to 0, the first
    // module's id from 20 to 200. The rows marked false touch only index, position and workingInt.
    const Row rows[] = {
        {"active", [](DB_Korra& k) { k.active = 0; }, true},
        {"interface_type", [](DB_Korra& k) { k.interfaces.at(1)->type = korra_type::KMI52; }, true},
        {"interface_baud", [](DB_Korra& k) { k.interfaces.at(0)->baudIndex = 0; }, true},
        {"interface_spare_text", [](DB_Korra& k) { k.interfaces.at(1)->spareText += "x"; }, true},
        {"interface_ip", [](DB_Korra& k) { k.interfaces.at(0)->ipAddress = "10.0.0.1"; }, true},
        {"module_name", [](DB_Korra& k) { k.interfaces.at(1)->modules.at(2)->name = "Neu"; }, true},
        {"module_id", [](DB_Korra& k) { k.interfaces.at(0)->modules.at(0)->id = 200; }, true},
        {"module_parameters", [](DB_Korra& k) { k.interfaces.at(0)->modules.at(1)->parameters.clear(); }, true},
        {"module_removed", [](DB_Korra& k) { k.interfaces.at(1)->modules.removeAt(0); }, true},
        {"interface_index_not_stored", [](DB_Korra& k) { k.interfaces.at(0)->index = 5; }, false},
        {"module_position_not_stored", [](DB_Korra& k) { k.interfaces.at(1)->modules.at(0)->position = 7; }, false},
        {"module_scratch_not_stored", [](DB_Korra& k) { k.interfaces.at(1)->modules.at(0)->workingInt = 3; }, false},
    };
    // Not serialized beforehand, so index and position still hold 77 and 99 here, and the rows
    // that set them to 5 and 7 are real differences in the object.
    DB_Korra base = sample();
    expectStoredFieldsTellAsTheText(
        base, rows, [](const DB_Korra& a, const DB_Korra& b) { return storesSameAs(a, b); },
        [](DB_Korra& to, const DB_Korra& from) { copyStoredFields(to, from); });
}
