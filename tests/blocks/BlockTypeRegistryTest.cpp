/*
 * Checks the block type registry against tables written out by hand: ids with their German
 * captions, the palette's groups and order, and ids that must stay unknown. The caption tests go
 * through FB_Base::blockCaption, once in German and once with the English translator installed for
 * the length of a test. The last test changes the registry itself, whose class registrations
 * outlive a single test in the same run, so it clears its row before and after use.
 */
#include "BlockTypeRegistry.h"

#include "FB_Base.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include <set>
#include <vector>

namespace {

// Captions are UTF-8 source texts and double as the lookup keys for the English translation, so a
// changed caption also needs its entry in en.qm.
struct CaptionRow {
    int typeId;
    const char* caption;
};

// Every type id the studio can create, with the caption the installer sees.
const CaptionRow captionRows[] = {
    {10, "Kommentar"}, {11, "Konstante"}, {12, "Diagnoseanzeige"}, {50, "Und"}, {51, "Oder"},
    {52, "Exklusiv oder"}, {53, "Invertierung"}, {54, "Zuweisung 1-1 analog"}, {55, "Zuweisung 1-N digital"},
    {60, "Wahlschalter N-1"}, {61, "Hand-Automatik"}, {62, "Setzen/Rücksetzen"}, {63, "Wahlschalter 1-N"},
    {64, "Multiplexer"}, {65, "Demultiplexer"}, {66, "KNX Telegramm Eingang"}, {67, "KNX Telegramm Ausgang"},
    {68, "Initialisierung"}, {69, "KNX Torschalter"}, {70, "KNX Trennwandsteuerung"}, {76, "Zuweisung 1-N Wert"},
    {100, "Einschaltverzögerung"}, {101, "Ausschaltverzögerung"}, {102, "Impulszeit"}, {103, "Taktgeber"},
    {104, "Impuls Zeitpunkt"}, {105, "Pulsweitenmodulator"}, {106, "KNX Überwachung"}, {108, "Filter digital"},
    {109, "KNX Zeit Server"}, {110, "Treppenhausverzögerung"}, {111, "KNX Zeit Client"}, {200, "<  Kleiner"},
    {201, "<= Kleiner gleich"}, {202, ">  Größer"}, {203, ">= Größer gleich"}, {204, "== Gleich"},
    {210, "Grenzwertschalter"}, {300, "Addition"}, {301, "Subtraktion"}, {302, "Multiplikation"},
    {303, "Division"}, {304, "Absolutwert"}, {305, "Sonnenstand"}, {306, "Minimum"}, {307, "Maximum"},
    {308, "Potenz"}, {309, "Wurzel"}, {310, "Modulo"}, {311, "Durchschnitt"}, {312, "Interpolation"},
    {900, "Scriptprogrammierung"}, {901, "Taster digital"}, {902, "Mailversand"}, {903, "Netzwerk Eingang"},
    {904, "Netzwerk Ausgang"}, {911, "Rollo digital"}, {912, "Jalousie digital"}, {918, "Alarmspeicher"},
    {1100, "Zweipunktregler einf."}, {1101, "Zweipunktregler E/A"}, {1102, "PID Regler"},
    {1103, "Einzelraumregler"}, {1104, "Heizkurve"}, {1105, "Taupunkttemperatur"}, {1106, "Mischer einfach"},
    {1107, "Dreipunktregler U/O"}, {1115, "Dreipunktregler Hys."}, {1200, "CSV Datei"}, {1202, "Anzahl Impulse"},
    {1203, "Einschaltzeit"}, {1204, "Durchschnitt pro Zeit"}, {1205, "Plus/Minus Zähler"},
    {1921, "Wetter (OpenWeather)"}, {1925, "Schaltuhr"}, {1926, "Szene Einfach"},
};

// The block palette, group by group, in the order it lists the types.
const std::vector<std::vector<int>> paletteOrder = {
    {11, 68, 12, 10},
    {53, 50, 51, 52, 62, 54, 55, 76, 60, 63, 61},
    {100, 101, 110, 102, 103, 108, 104, 105, 1925},
    {204, 202, 203, 200, 201, 210},
    {300, 301, 302, 303, 311, 304, 310, 308, 309, 305, 64, 65, 312, 306, 307},
    {66, 67, 106, 109, 111, 69, 70},
    {1104, 1106, 1103, 1100, 1101, 1107, 1115, 1102, 1105},
    {1202, 1203, 1204, 1205, 1200},
    {1926, 918, 901, 902, 911, 912, 900},
    {903, 904, 1921},
};

// Indexed by group number in parallel with paletteOrder, so both need the same count and order.
const char* const paletteGroups[] = {"Allgemeines",    "Logische Verknüpfungen", "Zeitfunktionen",
                                     "Vergleicher",    "Berechnungen",           "Telegramme / KNX",
                                     "Regelung / HKL", "Zähler, CSV",            "Funktionen, Befehle",
                                     "Netzwerk"};

// Ids between the valid ones and around them.
const int gapIds[] = {0, 13, 107, 905, 1201, -10, 99999};

// Installs the English translation for one scope. The destructor also runs when an ASSERT leaves
// the test early, so later tests see German captions again.
class EnglishLoaded
{
public:
    EnglishLoaded()
    {
        // The result is kept for the test to assert, because gtest's ASSERT macros return from the
        // function and cannot be used in a constructor.
        loaded = english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/"));
        QCoreApplication::installTranslator(&english);
    }
    ~EnglishLoaded() { QCoreApplication::removeTranslator(&english); }
    QTranslator english;
    bool loaded = false;
};

} // namespace

TEST(BlockTypeRegistry, CaptionOfEveryTypeIdAndNoneBetween)
{
    // Equal counts, together with each distinct id being found below, prove that the registry
    // holds no type the rows leave out.
    ASSERT_EQ(BlockTypeRegistry::types().size(), std::size(captionRows));
    for (const CaptionRow& row : captionRows) {
        SCOPED_TRACE(row.typeId);
        ASSERT_TRUE(BlockTypeRegistry::find(row.typeId));
        EXPECT_EQ(FB_Base::blockCaption(row.typeId), QString::fromUtf8(row.caption));
    }
    // An unknown id must yield the question marks instead of the caption of a neighbour, such as
    // 107 between 106 and 108.
    for (int id : gapIds) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(BlockTypeRegistry::find(id));
        EXPECT_EQ(FB_Base::blockCaption(id), "???????");
    }
    // The two comparisons keep their two blanks after the sign.
    EXPECT_EQ(FB_Base::blockCaption(200), "<  Kleiner");
    EXPECT_EQ(FB_Base::blockCaption(202), ">  Größer");
}

TEST(BlockTypeRegistry, EnglishCaptionsForEveryTypeButNotForGaps)
{
    EnglishLoaded english;
    ASSERT_TRUE(english.loaded);
    // Shows that blockCaption itself uses the installed translator; the loop below asks the
    // translator directly.
    EXPECT_EQ(FB_Base::blockCaption(52), "Exclusive or");
    for (const CaptionRow& row : captionRows) {
        SCOPED_TRACE(row.caption);
        // QTranslator returns an empty string for a missing entry, whereas the application-wide
        // lookup falls back to the source text and would hide the gap.
        EXPECT_FALSE(english.english.translate("FB_Base", row.caption).isEmpty());
    }
    for (int id : gapIds)
        EXPECT_EQ(FB_Base::blockCaption(id), "???????");
    for (int group = 0; group < BlockTypeRegistry::PaletteGroupCount; ++group)
        EXPECT_FALSE(english.english
                         .translate("FB_Studio_New_Control", BlockTypeRegistry::paletteGroupName(group))
                         .isEmpty())
            << BlockTypeRegistry::paletteGroupName(group);
}

TEST(BlockTypeRegistry, PaletteGroupsInTheirOrder)
{
    // Has to be an ASSERT, since the loop indexes both expected tables by group and would read
    // past their ends if the registry had more groups.
    ASSERT_EQ(paletteOrder.size(), static_cast<std::size_t>(BlockTypeRegistry::PaletteGroupCount));
    std::set<int> listed;
    for (int group = 0; group < BlockTypeRegistry::PaletteGroupCount; ++group) {
        SCOPED_TRACE(group);
        EXPECT_STREQ(BlockTypeRegistry::paletteGroupName(group), paletteGroups[group]);
        std::vector<int> ids;
        // Positions restart at 0 in each group and have no holes: in the first group 11 has 0, 68
        // has 1, 12 has 2 and 10 has 3.
        int position = 0;
        for (const BlockType* type : BlockTypeRegistry::paletteGroup(group)) {
            ids.push_back(type->typeId);
            EXPECT_EQ(type->palettePosition, position++);
            listed.insert(type->typeId);
        }
        EXPECT_EQ(ids, paletteOrder[static_cast<std::size_t>(group)]);
    }
    // The set drops repeats, so equal sizes mean that no registered type is missing from the
    // palette.
    EXPECT_EQ(listed.size(), BlockTypeRegistry::types().size());
    // One below and one past the valid range give an empty string, not null; EXPECT_STREQ tells
    // the two apart.
    EXPECT_STREQ(BlockTypeRegistry::paletteGroupName(-1), "");
    EXPECT_STREQ(BlockTypeRegistry::paletteGroupName(BlockTypeRegistry::PaletteGroupCount), "");
}

TEST(BlockTypeRegistry, ClassNamesAreTheBlockClassesAndTheSixWithoutIdAreAbsent)
{
    std::set<std::string> names;
    for (const BlockType& type : BlockTypeRegistry::types()) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(std::string(type.className).rfind("FB_", 0), 0u) << type.className;
        names.insert(type.className);
    }
    // Duplicate names would collapse in the set and make it smaller than the table.
    EXPECT_EQ(names.size(), BlockTypeRegistry::types().size());
    EXPECT_EQ(BlockTypeRegistry::find(1104)->className, std::string("FB_Heat_Cruve"));
    for (const char* never : {"FB_Sysem_Call", "FB_Assign_To_1_N_KNX_Value", "FB_Assign_To_1_N_KNX",
                              "FB_Assign_To_1_1_KNX", "FB_Telegram_Write_Cyklic", "FB_Telegram_Read_Cyklic"})
        EXPECT_EQ(names.count(never), 0u) << never;
}

namespace {
// Only its address matters here: the test registers and compares it but never calls it.
FB_Base* createNothing(FB_Page*, DB_FB_Control*)
{
    return nullptr;
}
} // namespace

TEST(BlockTypeRegistry, RegistersClassesOnlyForRowsOfTheTable)
{
    // Registering an id without a row is refused and must not add a row for it.
    EXPECT_FALSE(BlockTypeRegistry::registerClass(107, createNothing));
    EXPECT_FALSE(BlockTypeRegistry::find(107));
    BlockTypeRegistry::unregisterClass(300); // a block test before this one in the same run registered it
    // A null function is refused too, and the row stays without a class.
    EXPECT_FALSE(BlockTypeRegistry::registerClass(300, nullptr));
    EXPECT_FALSE(BlockTypeRegistry::find(300)->create);

    ASSERT_TRUE(BlockTypeRegistry::registerClass(300, createNothing));
    EXPECT_EQ(BlockTypeRegistry::find(300)->create, &createNothing);
    // Left registered, createNothing would hand a null block to any later test in this run that
    // builds type 300.
    BlockTypeRegistry::unregisterClass(300);
    EXPECT_FALSE(BlockTypeRegistry::find(300)->create);
    EXPECT_STREQ(BlockTypeRegistry::find(300)->helpFile, "berechnung-addition.html") << "the row's, with or without a class";
}
