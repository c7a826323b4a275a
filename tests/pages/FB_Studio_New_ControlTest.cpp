// The block palette: its categories and block types, the search, the English
// captions, and drags from it onto program and visualization pages.

#include "FB_Studio_New_Control.h"

#include "Address_Drag_Seam.h"
#include "BlockTypeRegistry.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "FB_Type_Id.h"
#include "GeneralBlockClasses.h"
#include "StudioHarness.h"
#include "StudioServicesFake.h"
#include "Studio_Main_Pages_Ui.h"
#include "Widget_Page.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <memory>

namespace {

namespace Id = FB_Type_Id;

// Gives the selected captions in sorted order, so that a comparison does not hang on the order in
// which Qt lists the selection. Expected lists must be sorted the same way.
QStringList selectedTexts(QTreeWidget* tree)
{
    QStringList texts;
    for (const QTreeWidgetItem* item : tree->selectedItems())
        texts << item->text(0);
    // QString sorts by character code: the blank puts "Impuls Zeitpunkt" before "Impulszeit", and
    // "Zeitfunktionen" comes before "Zähler, CSV" because ä has a higher code than e.
    texts.sort();
    return texts;
}

// The categories that are open.
QStringList expandedTexts(QTreeWidget* tree)
{
    QStringList texts;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        // Items without children are left out, so only categories can appear in the result,
        // whatever state a block type's own row has.
        if ((*it)->childCount() > 0 && (*it)->isExpanded())
            texts << (*it)->text(0);
    }
    texts.sort();
    return texts;
}

// Walks the tree from top to bottom and returns the first item of the type, or null when there is
// none. All categories share GroupItemType, so asking for that type finds only the first category.
QTreeWidgetItem* itemOfType(QTreeWidget* tree, int type)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->type() == type)
            return *it;
    }
    return nullptr;
}

} // namespace

TEST(FB_Studio_New_Control, TenCategoriesWithTheirBlockTypesInPaletteOrder)
{
    FB_Studio_New_Control palette;
    EXPECT_EQ(palette.objectName(), "FB_Studio_New_Control");
    EXPECT_EQ(palette.size(), QSize(339, 465));
    EXPECT_TRUE(palette.windowTitle().isEmpty());
    QTreeWidget* tree = palette.tree();
    EXPECT_TRUE(tree->dragEnabled());
    EXPECT_TRUE(tree->alternatingRowColors());
    // With sorting off the items stay in the order they were added, which the first and last ids
    // below depend on.
    EXPECT_FALSE(tree->isSortingEnabled());
    EXPECT_EQ(tree->columnCount(), 1);
    EXPECT_EQ(tree->indentation(), 10);
    EXPECT_EQ(tree->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_TRUE(tree->isHeaderHidden());
    EXPECT_FALSE(palette.searchButton()->icon().isNull());

    // The ids are those at the two ends of a category in palette order. They need not rise:
    // "Allgemeines" starts with 11 and ends with 10.
    struct Category {
        const char* caption;
        int count;
        int firstId;
        int lastId;
    };
    const Category categories[] = {
        {"Allgemeines", 4, 11, 10},
        {"Logische Verknüpfungen", 11, 53, 61},
        {"Zeitfunktionen", 9, 100, 1925},
        {"Vergleicher", 6, 204, 210},
        {"Berechnungen", 15, 300, 307},
        {"Telegramme / KNX", 7, 66, 70},
        {"Regelung / HKL", 9, 1104, 1105},
        {"Zähler, CSV", 5, 1202, 1200},
        {"Funktionen, Befehle", 7, 1926, 900},
        {"Netzwerk", 3, 903, 1921},
    };
    // This has to be fatal: the loop runs over the tree's categories and uses the same index for
    // the table, so an eleventh category would read past its end.
    ASSERT_EQ(tree->topLevelItemCount(), 10);
    QSet<int> ids;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const Category& expected = categories[i];
        SCOPED_TRACE(expected.caption);
        QTreeWidgetItem* category = tree->topLevelItem(i);
        EXPECT_EQ(category->type(), FB_Studio_New_Control::GroupItemType);
        EXPECT_EQ(category->text(0), QString::fromUtf8(expected.caption));
        EXPECT_FALSE(category->icon(0).isNull());
        // Also fatal, because with fewer children than expected child(count - 1) would be null and
        // the next lines would follow it.
        ASSERT_EQ(category->childCount(), expected.count);
        EXPECT_EQ(category->child(0)->type(), expected.firstId);
        EXPECT_EQ(category->child(expected.count - 1)->type(), expected.lastId);
        for (int c = 0; c < category->childCount(); ++c) {
            const QTreeWidgetItem* item = category->child(c);
            EXPECT_EQ(item->text(0), FB_Base::blockCaption(item->type()));
            EXPECT_EQ(item->childCount(), 0);
            ids.insert(item->type());
        }
    }
    // Every type of the catalogue exactly once.
    EXPECT_EQ(ids.size(), 76);
    EXPECT_EQ(static_cast<std::size_t>(ids.size()), BlockTypeRegistry::types().size());
}

TEST(FB_Studio_New_Control, KnowsOnlyItsOwnTree)
{
    FB_Studio_New_Control palette;
    FB_Studio_New_Control other;
    // The test is for the very tree object of this palette. A tree of the same kind in another
    // palette, the palette widget around it and null are all refused.
    EXPECT_TRUE(palette.isPaletteTree(palette.tree()));
    EXPECT_FALSE(palette.isPaletteTree(other.tree()));
    EXPECT_FALSE(palette.isPaletteTree(&palette));
    EXPECT_FALSE(palette.isPaletteTree(nullptr));
}

TEST(FB_Studio_New_Control, SearchSelectsAndOpensEveryMatchInAnyCase)
{
    FB_Studio_New_Control palette;
    palette.resize(339, 465);
    palette.show();
    QTreeWidget* tree = palette.tree();
    // The lower case search text is to find six block types and one category, listed here as
    // selectedTexts() sorts them.
    const QStringList zeit{"Durchschnitt pro Zeit", "Einschaltzeit",   "Impuls Zeitpunkt", "Impulszeit",
                           "KNX Zeit Client",       "KNX Zeit Server", "Zeitfunktionen"};
    struct Row {
        const char* name;
        QString text;
        QStringList selected;
        QStringList expanded; //!< categories left open
    };
    // The open categories are those that hold a match or match themselves: "Zähler, CSV" contains
    // no "zeit" but has a matching child. Blanks alone are cut down to an empty text, which would
    // be contained in every caption and is therefore treated as no match.
    const Row rows[] = {
        {"lower_case_finds_both_cases_and_the_category", "zeit", zeit,
         {"Telegramme / KNX", "Zeitfunktionen", "Zähler, CSV"}},
        {"blanks_around_are_dropped", "  MODULO ", {"Modulo"}, {"Berechnungen"}},
        {"blanks_alone_find_nothing", "   ", {}, {}},
        {"no_match", "Xylophon", {}, {}},
        {"a_category_caption", "netzwerk", {"Netzwerk", "Netzwerk Ausgang", "Netzwerk Eingang"}, {"Netzwerk"}},
    };
    // Each row runs after the one before: the search starts over each time.
    for (const bool byButton : {false, true}) {
        // The second pass begins with the last result of the first still in the tree, so its first
        // row also shows that the button drops old matches and closes their categories.
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            SCOPED_TRACE(byButton);
            palette.searchField()->setText(row.text);
            if (byButton)
                QTest::mouseClick(palette.searchButton(), Qt::LeftButton);
            else
                QTest::keyClick(palette.searchField(), Qt::Key_Return);
            EXPECT_EQ(selectedTexts(tree), row.selected);
            // A found category is opened as well.
            EXPECT_EQ(expandedTexts(tree), row.expanded);
        }
    }
}

TEST(FB_Studio_New_Control, EnglishCategoryCaptions)
{
    QTranslator english;
    // Without the translation loaded the palette would keep its German captions and the comparison
    // below would only show the consequence.
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    // The translator must be in place before the palette is built, because the captions are
    // fetched during construction. They stay as they are afterwards, so it can be removed at once
    // and does not reach other tests.
    QCoreApplication::installTranslator(&english);
    FB_Studio_New_Control palette;
    QCoreApplication::removeTranslator(&english);

    QStringList captions;
    for (int i = 0; i < palette.tree()->topLevelItemCount(); ++i)
        captions << palette.tree()->topLevelItem(i)->text(0);
    EXPECT_EQ(captions, (QStringList{"General", "Logical functions", "Timer functions", "Compare", "Math",
                                     "Telegram KNX", "Regulation", "Counter, CSV", "Functions, commands",
                                     "Network"}));
}

// ---- Drags from the palette ----

namespace {

// Sets up a page area in a bare window with the general block classes registered, so that a drop
// can really create a block. dragFromPalette() then plays the window system's part, with the
// palette's current row as the thing dragged.
class PaletteDragTest : public BareWindowHarness
{
protected:
    void SetUp() override
    {
        BareWindowHarness::SetUp();
        registerGeneralBlockClasses();
        area = std::make_unique<Studio_Main_Pages_Ui>(window.get());
        studio.pages = area.get();
    }
    void TearDown() override
    {
        Address_Drag_Seam::setTestSource(nullptr);
        // The area goes before the window it was given as parent. A Qt parent deletes its
        // children, and the unique_ptr would then delete the area a second time.
        area.reset();
        BareWindowHarness::TearDown();
    }

    // A drag from the palette's tree entering `target` and dropped there when
    // the entry was accepted; whether it was.
    bool dragFromPalette(QWidget* target, QPoint at)
    {
        // Events made by hand have no running drag behind them, so Qt could not name their source.
        // The seam supplies the palette's tree instead.
        Address_Drag_Seam::setTestSource(area->palette()->tree());
        // The data stays empty: which block type is dropped follows from the palette's tree, not
        // from the contents of the drag.
        QMimeData data;
        // Qt creates drag events as ignored, so a target that does nothing with the entry counts
        // as refusing it.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // As in a real drag, a widget that refused the entry gets no drop.
        if (enter.isAccepted()) {
            QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &drop);
        }
        Address_Drag_Seam::setTestSource(nullptr);
        return enter.isAccepted();
    }

    StudioServicesFake studio;
    std::unique_ptr<Studio_Main_Pages_Ui> area;
};

} // namespace

TEST_F(PaletteDragTest, AFoundBlockTypeIsDroppedOntoAProgramPageACategoryIsNot)
{
    area->addProgramPage("Seite");
    FB_Page* page = area->currentProgramPage();
    FB_Studio_New_Control* palette = area->palette();

    palette->tree()->setCurrentItem(palette->tree()->topLevelItem(0));
    EXPECT_FALSE(dragFromPalette(page, QPoint(50, 50)));
    EXPECT_TRUE(page->blocks.isEmpty());

    palette->searchField()->setText("konstante");
    palette->Search();
    // The search only selects its matches, so the first one is made the current row for the drag.
    // value(0) gives null for an empty result, where an index would read past the list.
    palette->tree()->setCurrentItem(palette->tree()->selectedItems().value(0));
    EXPECT_TRUE(dragFromPalette(page, QPoint(80, 40)));
    ASSERT_EQ(page->blocks.size(), 1);
    EXPECT_EQ(page->blocks[0]->control().typeId, Id::Constant_Value);
    // At the page's zoom of 1 a pixel is one page unit, so the drop point is stored unchanged.
    EXPECT_EQ(page->blocks[0]->control().x, 80.0f);
    EXPECT_EQ(page->blocks[0]->control().y, 40.0f);
}

TEST_F(PaletteDragTest, AVisualizationPageRefusesBlocks)
{
    area->addVisuPage("Übersicht", 1024, 768);
    Widget_Page* page = area->currentVisuPage();
    // A block type that a program page accepts is chosen on purpose, so the refusal comes from the
    // visualization page and not from the row.
    area->palette()->tree()->setCurrentItem(itemOfType(area->palette()->tree(), Id::Constant_Value));
    EXPECT_FALSE(dragFromPalette(page, QPoint(50, 50)));
    EXPECT_TRUE(page->widgets().isEmpty());
}

// The palette had the keyboard for the drag: the dropped block takes it, so
// the arrow keys move the block, not the palette's selection.
TEST_F(PaletteDragTest, TheDroppedBlockTakesTheKeyboard)
{
    area->addProgramPage("Seite");
    FB_Page* page = area->currentProgramPage();
    window->resize(900, 700);
    area->setGeometry(0, 0, 900, 700);
    area->palette()->show();
    window->show();
    // Qt reports a focus widget only for the active window, so without this the checks of the
    // focus would find none.
    QApplication::setActiveWindow(window.get());
    QTreeWidget* palette = area->palette()->tree();
    QTreeWidgetItem* entry = itemOfType(palette, Id::Constant_Value);
    ASSERT_TRUE(entry);
    palette->setCurrentItem(entry);
    // The focus starts on the palette as after a real drag; otherwise the block taking it would
    // prove nothing.
    palette->setFocus();
    ASSERT_TRUE(dragFromPalette(page, QPoint(80, 40)));
    ASSERT_EQ(page->blocks.size(), 1);
    FB_Base* block = page->blocks[0];
    EXPECT_TRUE(block->isSelected());
    EXPECT_EQ(QApplication::focusWidget(), block);

    const QPoint at = block->pos();
    // The key goes to whatever widget has the focus, not to the block by name. If the palette had
    // kept the focus, its current row would move and both checks below would fail.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_GT(block->y(), at.y()) << "the arrow key moves the dropped block";
    EXPECT_EQ(palette->currentItem(), entry) << "and not the palette's selection";
}
