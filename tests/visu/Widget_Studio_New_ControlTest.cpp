// The widget palette: its six categories and 34 widget types in palette
// order, the form it is built on, and the search over the names, driven by
// the button and by Return; its English captions from the translation.

#include "Widget_Studio_New_Control.h"

#include "WidgetTypeNames.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <vector>

namespace {

// Walks the tree depth first, so a category comes before its own children and the texts come back
// in display order, whatever order they were selected in. Equal texts are kept: two entries
// "Seitenaufruf" mean two different selected items.
QStringList selectedTexts(QTreeWidget* tree)
{
    QStringList texts;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->isSelected())
            texts << (*it)->text(0);
    return texts;
}

// Looks at the items of both levels, so a result of 0 means no category is left open.
int expandedCount(QTreeWidget* tree)
{
    int count = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        count += (*it)->isExpanded() ? 1 : 0;
    return count;
}

TEST(WidgetPalette, SixCategoriesHoldTheTypesInPaletteOrder)
{
    Widget_Studio_New_Control palette;
    EXPECT_EQ(palette.objectName(), QStringLiteral("Widget_Studio_New_Control"));
    EXPECT_EQ(palette.windowTitle(), QStringLiteral("Bedienelement"));
    EXPECT_EQ(palette.size(), QSize(310, 456));

    struct Category {
        const char* caption;
        std::vector<int> types;
    };
    // A position in this table is the expected position in the tree, for the categories and for
    // the types inside them. The lists hold 14 + 3 + 2 + 8 + 4 + 3 = 34 types; a type added to the
    // palette needs its number here and a new total below.
    const Category expected[] = {
        {"Strukturiert", {2008, 2007, 2000, 2001, 2003, 2012, 2002, 2005, 2004, 2013, 2006, 2011, 2009, 2016}},
        {"Text- Wertanzeige", {0, 18, 1}},
        {"Fortschritt", {104, 105}},
        {"Grafik", {14, 15, 1018, 1019, 1020, 1021, 1023, 1024}},
        {"Schalter", {100, 120, 122, 121}},
        {"Werteingabe", {101, 102, 103}},
    };
    QTreeWidget* tree = palette.tree();
    // Stops the test on a wrong count, because topLevelItem() returns null past the end and the
    // loop dereferences it.
    ASSERT_EQ(tree->topLevelItemCount(), 6);
    // A set drops duplicates, so its size reaches 34 only if no type is offered twice, in one
    // category or across two.
    QSet<int> offered;
    for (int c = 0; c < 6; ++c) {
        SCOPED_TRACE(expected[c].caption);
        const QTreeWidgetItem* category = tree->topLevelItem(c);
        EXPECT_EQ(category->text(0), QString::fromUtf8(expected[c].caption));
        EXPECT_EQ(category->type(), Widget_Studio_New_Control::CategoryItemType);
        EXPECT_FALSE(category->icon(0).isNull());
        // Must be fatal: with more children than expected types, the inner loop would read past
        // the end of the vector.
        ASSERT_EQ(category->childCount(), static_cast<int>(expected[c].types.size()));
        for (int i = 0; i < category->childCount(); ++i) {
            const QTreeWidgetItem* item = category->child(i);
            EXPECT_EQ(item->type(), expected[c].types[static_cast<std::size_t>(i)]) << i;
            EXPECT_EQ(item->text(0), widgetTypeName(item->type()));
            EXPECT_FALSE(item->icon(0).isNull());
            offered.insert(item->type());
        }
    }
    EXPECT_EQ(offered.size(), 34);
    EXPECT_FALSE(offered.contains(17));
    EXPECT_FALSE(offered.contains(2015));

    EXPECT_TRUE(tree->dragEnabled());
    EXPECT_TRUE(tree->alternatingRowColors());
    // Sorting would rearrange the items and lose the palette order checked above, which is not
    // alphabetical: "Strukturiert" stands before "Fortschritt".
    EXPECT_FALSE(tree->isSortingEnabled());
    EXPECT_EQ(tree->columnCount(), 1);
    EXPECT_EQ(tree->indentation(), 10);
    EXPECT_TRUE(tree->isHeaderHidden());
    EXPECT_EQ(tree->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_TRUE(palette.isPaletteTree(tree));
    EXPECT_FALSE(palette.isPaletteTree(&palette));
    EXPECT_FALSE(palette.isPaletteTree(nullptr));
}

// The type is read from the tree's current item, and -1 stands for "nothing to place", both
// without a current item and on a category. In the second category {0, 18, 1}, child 2 gives type
// 1 and child 0 gives type 0. Callers therefore have to compare with -1; a test for zero would
// lose a real type.
TEST(WidgetPalette, TheCurrentItemTellsTheWidgetType)
{
    Widget_Studio_New_Control palette;
    QTreeWidget* tree = palette.tree();
    EXPECT_EQ(palette.currentType(), -1) << "no current item";
    tree->setCurrentItem(tree->topLevelItem(1));
    EXPECT_EQ(palette.currentType(), -1) << "a category";
    tree->setCurrentItem(tree->topLevelItem(1)->child(2));
    EXPECT_EQ(palette.currentType(), 1);
    tree->setCurrentItem(tree->topLevelItem(1)->child(0));
    EXPECT_EQ(palette.currentType(), 0) << "the static text is a type, not a category";
}

TEST(WidgetPalette, SearchSelectsAndOpensEveryMatchingName)
{
    Widget_Studio_New_Control palette;
    palette.show();
    QTreeWidget* tree = palette.tree();
    struct Row {
        const char* name;
        const char* text;
        bool byButton;
        QStringList selected;
    };
    // The expected lists are in tree order, with categories and types mixed. "  WERT " shows that
    // outer blanks and case are ignored and that a match may lie inside a word: it finds
    // "Istwertanzeige" as well as the category "Werteingabe". "Sollwertvorgabe" is listed twice
    // because two types carry that name.
    const Row rows[] = {
        {"text_finds_its_category", "text", false, {"Text- Wertanzeige"}},
        {"any_case_and_both_levels", "  WERT ", true,
         {"Istwertanzeige", "Sollwertvorgabe", "Text- Wertanzeige", "Wert", "Fixwerte", "Werteingabe",
          "Sollwertvorgabe"}},
        {"a_name_shared_by_two_types", "Seitenaufruf", true, {"Seitenaufruf", "Seitenaufruf"}},
        {"blanks_find_nothing", "   ", false, {}},
        {"nothing_matches", "Kaffeemaschine", true, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts with everything open and one item selected. A search without a hit must
        // therefore clear the selection and collapse the tree itself; it can't pass on what the
        // row before left behind.
        tree->expandAll();
        tree->topLevelItem(0)->child(0)->setSelected(true);
        palette.searchField()->setText(QString::fromUtf8(row.text));
        if (row.byButton)
            palette.searchButton()->click();
        else
            QTest::keyClick(palette.searchField(), Qt::Key_Return);
        EXPECT_EQ(selectedTexts(tree), row.selected);
        // Only types have a parent to open. A selected category is not required to be open itself,
        // as with "text", which finds nothing but a category.
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if ((*it)->isSelected() && (*it)->parent()) {
                EXPECT_TRUE((*it)->parent()->isExpanded()) << "its category opened";
            }
        }
        if (row.selected.isEmpty()) {
            EXPECT_EQ(expandedCount(tree), 0) << "collapsed";
        }
    }
}

TEST(WidgetPalette, CaptionsComeInEnglishWithTheTranslation)
{
    QTranslator english;
    // The translation has to be installed before the palette is built, since the captions are read
    // straight after construction.
    ASSERT_TRUE(english.load(QStringLiteral(":/translations/en.qm")));
    QCoreApplication::installTranslator(&english);
    {
        // The inner block destroys the palette before the translator is removed, so no palette is
        // alive when the language changes back.
        Widget_Studio_New_Control palette;
        EXPECT_EQ(palette.windowTitle(), QStringLiteral("Widget"));
        QStringList captions;
        for (int c = 0; c < palette.tree()->topLevelItemCount(); ++c)
            captions << palette.tree()->topLevelItem(c)->text(0);
        EXPECT_EQ(captions, QStringList({"Structured", "Display text/value", "Progress", "Image", "Button",
                                         "Input value"}));
    }
    // Gives the tests that run later in the same process their German captions back, such as
    // "Bedienelement" in the first test.
    QCoreApplication::removeTranslator(&english);
}

} // namespace
