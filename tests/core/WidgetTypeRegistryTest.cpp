// The widget type table: display names in German and English, shared
// captions, the palette's categories and order, the block widget test and the
// class slot that the page's factory reads.

#include "WidgetTypeRegistry.h"

#include "DB_Widget.h"
#include "DB_Widget_Page.h"
#include "StudioResources.h"
#include "TestWidget.h"
#include "WidgetTypeNames.h"
#include "Widget_Page.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Installs the program's English translation for the lifetime of the object.
class English
{
public:
    // The resources are set up before the load, because en.qm is read from the Qt resource path. A
    // failed load installs nothing and leaves loaded at false, which most users of this class
    // assert on.
    English()
    {
        initStudioResources();
        loaded = translator.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/"));
        if (loaded)
            QCoreApplication::installTranslator(&translator);
    }
    // Removing a translator that was not installed or is already removed does no harm, so a test
    // may take it out early.
    ~English() { QCoreApplication::removeTranslator(&translator); }

    // Public so that a test can remove it by itself and see the German texts again while the
    // object still lives.
    QTranslator translator;
    bool loaded = false;
};

// Keeps the order in which the registry hands out the rows, so that comparing the result also
// checks the order in the palette.
std::vector<int> paletteIds(int category)
{
    std::vector<int> ids;
    for (const WidgetType* row : WidgetTypeRegistry::paletteCategory(category))
        ids.push_back(row->typeId);
    return ids;
}

} // namespace

TEST(WidgetTypeRegistryTest, EveryTypeHasItsGermanAndEnglishName)
{
    struct Row {
        int id;
        const char* german;
        const char* english;
    };
    const Row rows[] = {
        {0, "Statisch", "Static"},
        {1, "Wert", "Value"},
        {14, "Statisch", "Static"},
        {15, "Variabel", "Variable"},
        {17, "Symbole", "Symbols"},
        {18, "Variabel", "Variable"},
        {100, "Sliding", "Sliding"},
        {101, "Slider horizontal", "Slider horizontal"},
        {102, "Slider vertikal", "Slider vertically"},
        {103, "Sollwertvorgabe", "Setpoint input"},
        {104, "Fortschrittbalken hor.", "Progress bar hor."},
        {105, "Fortschrittbalken ver.", "Progress bar ver."},
        {120, "Universal", "Universal"},
        {121, "Seitenaufruf", "Changepage"},
        {122, "Fixwerte", "Fixed values"},
        {1018, "Linie horizontal", "Line horizontal"},
        {1019, "Linie vertikal", "Line vertical"},
        {1020, "Rechteck", "Rectangle"},
        {1021, "Kreis", "Circle"},
        {1023, "Dreieck", "triangle"},
        {1024, "Pfeil", "Arrow"},
        {2000, "Schaltuhr", "Clock"},
        {2001, "Einzelraumregler", "Room controller"},
        {2002, "Rollo / Jalousie", "Roller blind / blind"},
        {2003, "Beleuchtung/Dimmer", "Lighting / dimmer"},
        {2004, "Sollwertvorgabe", "Setpoint input"},
        {2005, "Istwertanzeige", "Actual value display"},
        {2006, "Wetter (OpenWeather)", "Weather (OpenWeather)"},
        {2007, "Seitenaufruf", "Changepage"},
        {2008, "Seitenüberschrift", "Page title"},
        {2009, "Rahmen / Container", "Frame / container"},
        {2011, "Szene", "Scene"},
        {2012, "Farbwähler", "Color picker"},
        {2013, "Alarmspeicher", "Alarm memory"},
        {2015, "Systemeinstellungen", "System settings"},
        {2016, "Datum/Zeit einstellen", "Set the date / time"},
    };
    // The ids listed here differ from one another, so an equal count together with a successful
    // find for each id shows that the table holds these types and no others.
    ASSERT_EQ(WidgetTypeRegistry::types().size(), std::size(rows)) << "one row per type id";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        ASSERT_NE(WidgetTypeRegistry::find(row.id), nullptr);
        // No translator is installed yet, so the name comes back as the German source text. The
        // literals hold umlauts in UTF-8 and therefore go through fromUtf8.
        EXPECT_EQ(widgetTypeName(row.id), QString::fromUtf8(row.german));
    }
    // Created after the German pass on purpose: from here on the same calls return the English
    // names.
    English english;
    ASSERT_TRUE(english.loaded);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(widgetTypeName(row.id), QString::fromUtf8(row.english));
    }
}

TEST(WidgetTypeRegistryTest, IdsWithoutARowAreUnknownInEveryLanguage)
{
    // The ids lie in gaps between rows, just past the last row, below zero and far outside, so a
    // lookup by range instead of by row would be noticed.
    const int unknown[] = {2010, 2014, 16, 1022, 2, -1, 2017, 99999};
    for (int id : unknown) {
        SCOPED_TRACE(id);
        EXPECT_EQ(WidgetTypeRegistry::find(id), nullptr);
        EXPECT_EQ(widgetTypeName(id), QStringLiteral("Error Unknown"));
    }
    English english;
    ASSERT_TRUE(english.loaded);
    for (int id : unknown) {
        SCOPED_TRACE(id);
        // The text for an unknown id has to be the same with the translation installed, as callers
        // may see it in either language.
        EXPECT_EQ(widgetTypeName(id), QStringLiteral("Error Unknown"));
    }
}

TEST(WidgetTypeRegistryTest, TypesOfDifferentClassesShareCaptions)
{
    const std::pair<int, int> pairs[] = {{0, 14}, {15, 18}, {103, 2004}, {121, 2007}};
    English english;
    // The translated pass comes first because the translator is installed on construction. One
    // removal then serves the German pass.
    for (bool translated : {true, false}) {
        if (!translated)
            QCoreApplication::removeTranslator(&english.translator);
        for (const auto& pair : pairs) {
            SCOPED_TRACE(std::to_string(pair.first) + "/" + std::to_string(pair.second));
            EXPECT_EQ(widgetTypeName(pair.first), widgetTypeName(pair.second));
            // Compares the characters of the two class names, not their addresses. The captions
            // match although different classes draw the widgets.
            EXPECT_STRNE(WidgetTypeRegistry::find(pair.first)->className,
                         WidgetTypeRegistry::find(pair.second)->className);
        }
    }
}

TEST(WidgetTypeRegistryTest, PaletteOffersItsCategoriesInOrder)
{
    struct Row {
        const char* german;
        const char* english;
        // Type ids in the order the palette shows them, which is not the numeric order.
        std::vector<int> ids;
    };
    const Row rows[WidgetTypeRegistry::PaletteCategoryCount] = {
        {"Strukturiert", "Structured", {2008, 2007, 2000, 2001, 2003, 2012, 2002, 2005, 2004, 2013, 2006, 2011, 2009, 2016}},
        {"Text- Wertanzeige", "Display text/value", {0, 18, 1}},
        {"Fortschritt", "Progress", {104, 105}},
        {"Grafik", "Image", {14, 15, 1018, 1019, 1020, 1021, 1023, 1024}},
        {"Schalter", "Button", {100, 120, 122, 121}},
        {"Werteingabe", "Input value", {101, 102, 103}},
    };
    English english;
    ASSERT_TRUE(english.loaded);
    // Collects the ids of all categories, so that the loop over the table below can find types
    // that no category offers.
    std::set<int> offered;
    for (int category = 0; category < WidgetTypeRegistry::PaletteCategoryCount; ++category) {
        const Row& row = rows[category];
        SCOPED_TRACE(row.german);
        EXPECT_STREQ(WidgetTypeRegistry::paletteCategoryName(category), row.german);
        // The registry returns the German source text, and the translation is looked up under the
        // context Widget_Studio_New_Control. A changed context or source text would leave the
        // caption in German.
        EXPECT_EQ(QCoreApplication::translate("Widget_Studio_New_Control",
                                              WidgetTypeRegistry::paletteCategoryName(category)),
                  QString::fromUtf8(row.english));
        EXPECT_EQ(paletteIds(category), row.ids);
        offered.insert(row.ids.begin(), row.ids.end());
    }
    // An index outside the range gives an empty text and not a null pointer; EXPECT_STREQ tells
    // the two apart.
    EXPECT_STREQ(WidgetTypeRegistry::paletteCategoryName(-1), "");
    EXPECT_STREQ(WidgetTypeRegistry::paletteCategoryName(WidgetTypeRegistry::PaletteCategoryCount), "");
    EXPECT_TRUE(paletteIds(-1).empty()) << "the types that only come from records are in no category";

    for (const WidgetType& type : WidgetTypeRegistry::types()) {
        SCOPED_TRACE(type.typeId);
        // These two types have a negative category in their row, are missing from the palette and
        // still have a name and a help file.
        const bool onlyFromRecords = type.typeId == 17 || type.typeId == 2015;
        EXPECT_EQ(offered.count(type.typeId) == 0, onlyFromRecords);
        EXPECT_EQ(type.paletteCategory < 0, onlyFromRecords);
        // Building a std::string from a null pointer is undefined, so a missing help file is
        // turned into an empty text first.
        const std::string help = type.helpFile ? type.helpFile : "";
        EXPECT_GT(help.size(), 5u);
        EXPECT_EQ(help.substr(help.size() - 5), ".html");
    }
}

TEST(WidgetTypeRegistryTest, BlockTypesAreTheCompositeWidgets)
{
    // Ids without a row are no block widgets, whatever their range.
    for (int id : {1999, 2010, 2014, 2017, -2000, 4009}) {
        SCOPED_TRACE(id);
        ASSERT_EQ(WidgetTypeRegistry::find(id), nullptr);
        EXPECT_FALSE(isBlockType(id));
    }
    // The composite widgets are the block classes of the table; the sliding
    // switch carries the family's name but draws like a plain widget.
    int blocks = 0;
    for (const WidgetType& type : WidgetTypeRegistry::types()) {
        SCOPED_TRACE(type.typeId);
        // rfind with position 0 can match at the start alone, so this tests for the prefix.
        const bool blockClass = std::string(type.className).rfind("Widget_Block_", 0) == 0 &&
                                std::string(type.className) != "Widget_Block_Button_FS";
        EXPECT_EQ(type.blockWidget, blockClass);
        EXPECT_EQ(isBlockType(type.typeId), type.blockWidget);
        // Rows of text are denied to block widgets, to types 14 and 15 and to the class with the
        // name spelled as here; a corrected spelling in one place alone would break the
        // comparison.
        EXPECT_EQ(type.textRows, !blockClass && type.typeId != 14 && type.typeId != 15 &&
                                     std::string(type.className) != "Widget_Sybols");
        blocks += type.blockWidget ? 1 : 0;
    }
    // The fixed count catches the case where the flag and the class names change together and the
    // loop above still agrees.
    EXPECT_EQ(blocks, 15);
}

TEST(WidgetTypeRegistryTest, RegisteredClassBuildsTheWidgetOfItsType)
{
    // Registration fills the class slot of an existing row. It is refused for an id without a row,
    // and find confirms below that no row was added; a null function is refused as well.
    EXPECT_FALSE(WidgetTypeRegistry::registerClass(2010, &createWidgetOf<TestWidget>)) << "no row";
    EXPECT_FALSE(WidgetTypeRegistry::registerClass(1020, nullptr));
    EXPECT_EQ(WidgetTypeRegistry::find(2010), nullptr);

    // The slot is read before the change, so that the end of the test can check that removing the
    // class brings back the same state.
    const WidgetCreateFunction before = WidgetTypeRegistry::find(1020)->create;
    WidgetTypeRegistry::registerClasses({{1020, &createWidgetOf<TestWidget>}, {1021, &createWidgetOf<TestWidget>}});
    const WidgetType* row = WidgetTypeRegistry::find(1020);
    ASSERT_NE(row->create, nullptr);

    DB_Widget_Page pageRecord;
    pageRecord.id = "{page}";
    Widget_Page page(nullptr, nullptr, pageRecord);
    DB_Widget stored;
    stored.typeId = 1020;
    stored.id = "{rect}";
    // The factory gets the page and a copy of the record. The new widget enters itself in the
    // page's list, and the page takes care of deleting it.
    Widget_Base* widget = row->create(&page, DB_Widget(stored));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->record.id, "{rect}");
    // The name follows the type id in the record, not the C++ class: a TestWidget with type 1020
    // is called a rectangle.
    EXPECT_EQ(widget->typeName(), QStringLiteral("Rechteck"));
    EXPECT_TRUE(page.widgets().contains(widget));

    // The table is shared by the whole process, so both classes are taken out again before other
    // tests read it.
    WidgetTypeRegistry::unregisterClass(1020);
    WidgetTypeRegistry::unregisterClass(1021);
    EXPECT_EQ(WidgetTypeRegistry::find(1020)->create, before);
    EXPECT_EQ(WidgetTypeRegistry::find(1021)->create, nullptr);
}
