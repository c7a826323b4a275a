// The program page as its blocks use it: the block factory, the blocks the
// palette drops, the limit of once-per-project types, the grid, the minimum
// size, the help of the selected block and the undo list the blocks write.

#include "BlockFixture.h"

#include "DialogScript.h"
#include "FB_Page_Undo.h"
#include "FB_Type_Id.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "StudioServicesFake.h"
#include "UnknownBlock.h"

#include <QScrollArea>
#include <QUuid>

namespace {
namespace Id = FB_Type_Id;
} // namespace

using FB_PageTest = BlockFixture;

// A type of a newer version is no comment block: a placeholder that names
// the type, with the record kept as it was read.
TEST_F(FB_PageTest, UnknownTypeIdLoadsAsAPlaceholderKeepingItsRecord)
{
    DB_FB_Control record = countRecord(107, "{A}", 2, 1);
    record.comment = "Ventil";
    // The record stores three inputs, so the empty port rectangles checked below come from the
    // placeholder itself and not from a record without ports.
    record.inputs.resize(3);
    // Cleared first, so that the flag seen after the next call can only have been set by
    // createBlock.
    page->setModified(false);
    FB_Base* block = page->createBlock(&record);
    EXPECT_TRUE(page->isModified());
    auto* placeholder = qobject_cast<UnknownBlock*>(block);
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->placeholderText(), "Unbekannter Baustein\nTyp 107");
    EXPECT_EQ(block->control().typeId, 107);
    EXPECT_TRUE(block->control().keepsStoredText());
    // The record goes out as text and is read in again, which shows that the comment survives a
    // save and not just the load.
    EXPECT_EQ(DB_FB_Control(block->control().serialize()).comment, "Ventil");
    EXPECT_TRUE(block->inputRects().isEmpty()) << "its ports are not known";
    EXPECT_TRUE(block->outputRects().isEmpty());
    EXPECT_TRUE(block->helpFile().isEmpty());
    EXPECT_EQ(page->blocks, (QList<FB_Base*>{block}));
    EXPECT_EQ(block->parent(), page);
    EXPECT_FALSE(BlockTypeRegistry::find(107)) << "no row the palette could offer";
}

TEST_F(FB_PageTest, DroppedBlockGetsANewIdAndItsTypesPeriod)
{
    struct Row {
        const char* name;
        int typeId;
        int cyclicPeriod;
    };
    const Row rows[] = {
        {"two_point_controller", Id::Two_Point_Controller1, 60},
        {"pid_controller", Id::PID_Regulator, 60},
        {"three_point_controller_1107", Id::Three_Point_Controller1, 60},
        {"three_point_controller_1115", Id::Three_Point_Controller2, 60},
        {"csv_file", Id::Counter_CSV_File, 0},
        {"addition", Id::Addition, 0},
    };
    // Drop points are pixels on the zoomed page, while records hold unzoomed units. At zoom 2 the
    // drop at pixel 80 is stored as x = 80 / 2 = 40, and the widget still stands at pixel 80. The
    // grid step would be 16 pixels here and 40 / 16 is no whole number, so the expected y of 40
    // also shows that creating a block does not snap it.
    page->zoom = 2.0f;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FB_Base* block = page->createNewBlock(row.typeId, 80, 40);
        ASSERT_TRUE(block);
        const QString id = QString::fromStdString(block->control().id);
        EXPECT_TRUE(id.startsWith('{') && id.endsWith('}'));
        // QUuid gives a null id for text it cannot parse, so this checks the part between the
        // braces too.
        EXPECT_FALSE(QUuid(id).isNull());
        EXPECT_EQ(block->control().pageId, page->pageId().toStdString());
        EXPECT_EQ(block->control().cyclicPeriod, row.cyclicPeriod);
        EXPECT_EQ(block->control().x, 40.0f);
        EXPECT_EQ(block->pos(), QPoint(80, 40));
        EXPECT_TRUE(block->isVisibleTo(page));
    }
    EXPECT_NE(page->blocks.at(0)->control().id, page->blocks.at(1)->control().id);
}

// The limit is asked on the second page while the block stands on the first, so a count of the
// page's own blocks alone would give 0 and fail.
TEST_F(FB_PageTest, OncePerProjectTypesAreCountedOnEveryPage)
{
    area->addProgramPage(QStringLiteral("Seite 2"));
    FB_Page* second = area->programPages().value(1);
    ASSERT_TRUE(second);
    // The script has to be in place before the first refused check, because the refusal opens a
    // message box that needs an answer.
    DialogScript script;
    script.button(QMessageBox::Ok);

    ASSERT_TRUE(page->createNewBlock(Id::KNX_Time_Systime, 0, 0));
    EXPECT_EQ(second->countBlocksOfType(Id::KNX_Time_Systime), 1);
    // One block exists and the limit is 1, so there is no room for another. The two other checks
    // pass: no block of the weather type exists, and two additions stay below a limit of 3.
    EXPECT_FALSE(second->checkBlockLimit(Id::KNX_Time_Systime, 1));
    EXPECT_TRUE(second->checkBlockLimit(Id::OpenWeatherMap, 1));
    ASSERT_TRUE(page->createNewBlock(Id::Addition, 0, 0));
    ASSERT_TRUE(second->createNewBlock(Id::Addition, 0, 0));
    EXPECT_TRUE(page->checkBlockLimit(Id::Addition, 3));
    EXPECT_EQ(page->countBlocksOfType(Id::Addition), 2);

    // Of the three limit checks only the refused one may open a box.
    ASSERT_EQ(script.requests().size(), 1u);
    EXPECT_EQ(script.requests()[0].kind, Dialog_Seam::Kind::Information);
    EXPECT_EQ(script.requests()[0].text,
              "Funktionsbaustein bereits vorhanden, diese Baustein darf nur einmal im Projekt vorhanden sein!");
}

// Worked in hundredths of a pixel, so a value on a line stays exactly there.
TEST_F(FB_PageTest, SnapRaisesToTheNextGridLine)
{
    struct Row {
        const char* name;
        float zoom;
        float v;
        float snapped;
    };
    // Values and results are zoomed pixels, and the step is 8 times the zoom. At zoom 2 the step
    // is 16, so 17 goes up to 32; at zoom 2.5 it is 20, so 40 is already a line; at zoom 1.5 it is
    // 12, so 13 goes up to 24. In hundredths, 16.01 is 1601, past the line at 1600, and goes up to
    // 2400.
    const Row rows[] = {
        {"on_a_line_stays", 1.0f, 16, 16},
        {"just_past_a_line_goes_up", 1.0f, 16.5f, 24},
        {"zero_stays", 1.0f, 0, 0},
        {"zoomed_grid", 2.0f, 17, 32},
        {"zoomed_line_stays", 2.5f, 40, 40},
        {"a_hundredth_past_goes_up", 1.0f, 16.01f, 24.0f},
        {"zoom_one_and_a_half_line_stays", 1.5f, 12.0f, 12.0f},
        {"zoom_one_and_a_half_step_is_twelve", 1.5f, 13.0f, 24.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        page->zoom = row.zoom;
        EXPECT_EQ(page->snapToGrid(row.v), row.snapped);
        // The same rule with the step given, as the visualization page uses it (10 x zoom).
        EXPECT_EQ(snapToGrid(row.v, 8.0f * row.zoom), row.snapped);
    }
    EXPECT_EQ(snapToGrid(25.0f, 10.0f), 30.0f);
}

TEST_F(FB_PageTest, MinimumSizeHoldsEveryBlockAndAFifthMore)
{
    // With no block on the page the size falls back to a fixed floor of 500 by 500.
    page->updateMinimumSize();
    EXPECT_EQ(page->minimumSize(), QSize(500, 500));

    QScrollArea host;
    host.resize(500, 300);
    host.show();
    page->hostScrollArea = &host;
    // The extra fifth is taken from the visible part of the scroll area, not from the page or the
    // block, so the expected values need this size.
    const QSize visible = page->hostVisibleSize();
    FB_Base* block = page->createNewBlock(Id::Addition, 800, 600);
    ASSERT_TRUE(block);
    page->updateMinimumSize();
    // QRect::right() is left + width - 1, so 1 is added to get the real edge. A block at 800 that
    // is 100 wide has right() 899 and its edge at 900; with 480 pixels visible, 96 more make 996.
    // The cast drops any fraction.
    EXPECT_EQ(page->minimumWidth(), static_cast<int>(block->geometry().right() + 1 + 0.2 * visible.width()));
    EXPECT_EQ(page->minimumHeight(), static_cast<int>(block->geometry().bottom() + 1 + 0.2 * visible.height()));
    // The scroll area is a local and is destroyed when the test body ends, before the fixture's
    // page, so the page must not keep the pointer.
    page->hostScrollArea = nullptr;
}

TEST_F(FB_PageTest, HelpOfTheFirstSelectedBlock)
{
    useCountBlockFor(Id::Comment);
    StudioServicesFake studio;
    window->show();
    EXPECT_FALSE(page->showElementHelp()); // nothing selected

    // A block of a type without a row has no help page; the page area's
    // general help answers then.
    auto* rowless = new FB_Base(page, countRecord(4711, "{N}", 0, 0));
    // Built and listed by hand, because createBlock would turn a type without a row into a
    // placeholder instead of a plain block.
    page->blocks.append(rowless);
    usePlainBlockFor(Id::Addition);
    FB_Base* plain = place(countRecord(Id::Addition, "{P}", 0, 0)); // no class, but its row names the page
    FB_Base* counted = place(countRecord(Id::Comment, "{C}", 0, 0));
    rowless->setSelected(true);
    EXPECT_FALSE(page->showElementHelp());
    // Each block is deselected before the next one is selected, so that a single block decides
    // each answer.
    rowless->setSelected(false);
    plain->setSelected(true);
    EXPECT_TRUE(page->showElementHelp());
    plain->setSelected(false);
    counted->setSelected(true);
    EXPECT_TRUE(page->showElementHelp());
    // Two entries for four requests: neither the empty selection nor the block without a row may
    // have asked the studio for a page.
    EXPECT_EQ(studio.asked.filter("onHelpContextTriggered"),
              (QStringList{"onHelpContextTriggered(program/berechnung-addition.html)",
                           "onHelpContextTriggered(program/test-zaehler.html)"}));
}

TEST_F(FB_PageTest, UndoKeepsChangesOnceAndAtMostAHundred)
{
    // The list is used without a page here, since only pushing and its bookkeeping are tested.
    FB_Page_Undo undo(nullptr);
    DB_FB_Control a;
    a.id = "{A}";
    a.addParameter({"Anzahl", "2", ""});
    a.inputs.resize(1);
    DB_FB_Control b = a;
    b.id = "{B}";

    struct Step {
        const char* name;
        int kind;
        DB_FB_Control control;
        std::size_t entries;
    };
    // Each of the last three records is copied from the one before and changes one field more, so
    // a step that adds an entry shows that this very field counts as a difference.
    DB_FB_Control aMoved = a;
    aMoved.x = 16;
    DB_FB_Control aValue = a;
    aValue.parameter(0)->value = "3";
    DB_FB_Control aComment = aValue;
    aComment.comment = "nur Kommentar";
    DB_FB_Control aInverted = aComment;
    aInverted.inputs[0].inverted = true;
    // The counts add up over one shared list. Going back to the first record adds an entry
    // although an equal one is already stored, since the newest entry holds the moved record. The
    // last row pushes the same record as the row before it, and only its kind, Deleted, gets it
    // kept.
    const Step steps[] = {
        {"first_entry_of_a_block", FB_Page_Undo::Changed, a, 1},
        {"same_record_again", FB_Page_Undo::Changed, a, 1},
        {"another_block", FB_Page_Undo::Changed, b, 2},
        {"moved", FB_Page_Undo::Changed, aMoved, 3},
        {"back_where_it_was_differs_from_the_newest", FB_Page_Undo::Changed, a, 4},
        {"parameter_value", FB_Page_Undo::Changed, aValue, 5},
        {"comment_alone_is_a_change_of_the_record", FB_Page_Undo::Changed, aComment, 6},
        {"inversion_alone_is_a_change_of_the_record", FB_Page_Undo::Changed, aInverted, 7},
        {"deleted_is_always_kept", FB_Page_Undo::Deleted, aInverted, 8},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        undo.push(step.kind, step.control);
        EXPECT_EQ(undo.entries().size(), step.entries);
    }

    // The 8 entries from the steps and 150 new ones make 158, so the oldest 58 have to go: the 8
    // from the steps and the moves with x from 0 to 49. That leaves x = 50 at the front and 149 at
    // the back, 100 entries in all.
    for (int i = 0; i < 150; ++i) {
        DB_FB_Control moved = a;
        moved.x = static_cast<float>(i);
        undo.push(FB_Page_Undo::Changed, moved);
    }
    ASSERT_EQ(undo.entries().size(), static_cast<std::size_t>(FB_Page_Undo::MaxEntries));
    EXPECT_EQ(undo.entries().back().control.x, 149.0f);
    EXPECT_EQ(undo.entries().front().control.x, 50.0f);
}

namespace {

// Hands the page a block value message directly, without a connection. The record carries just the
// id and one input value, as the id is what the page finds the block by.
void sendValues(FB_Page& page, const std::string& id, double value)
{
    DB_FB_Control values;
    values.id = id;
    values.inputs.resize(1);
    values.inputs[0].value = value;
    std::string text = values.portValuesText();
    Network_Message header;
    // The announced length is one more than size(), so that it covers the zero byte that ends the
    // text; std::string keeps that byte right behind its characters.
    header.init(Network_Command::Block_Values, static_cast<int>(text.size()) + 1);
    page.onNetworkMessage(&header, reinterpret_cast<unsigned char*>(&text[0]));
}

} // namespace

TEST_F(FB_PageTest, MessagesFindTheirBlockWhateverHappenedToTheList)
{
    auto record = [](const std::string& id) {
        DB_FB_Control control;
        control.typeId = Id::Addition;
        control.id = id;
        control.inputs.resize(1);
        return control;
    };
    FB_Base* a = place(record("{A}"));
    FB_Base* b = place(record("{B}"));
    // This makes the page look up {B} while the block lives, so a result remembered from here
    // would show once the block is gone.
    sendValues(*page, "{B}", 1);
    EXPECT_EQ(b->control().inputs[0].value, 1.0);

    // Destroyed and made again, possibly at the same address.
    delete b;
    FB_Base* c = place(record("{C}"));
    sendValues(*page, "{C}", 2);
    EXPECT_EQ(c->control().inputs[0].value, 2.0);
    // No block has this id any more, so the message must pass without reaching the destroyed one.
    sendValues(*page, "{B}", 3);
    EXPECT_EQ(page->blockWithId("{B}"), nullptr);

    // Taken out of the list: no longer the page's block.
    page->blocks.removeAll(a);
    // The block itself still exists and can be read: its input has to stay at the initial 0.
    sendValues(*page, "{A}", 4);
    EXPECT_EQ(a->control().inputs[0].value, 0.0);
    // Appending puts the block behind {C}, so both have changed places in the list (0 to 1 and 1
    // to 0), and a remembered index would now find the wrong one.
    page->blocks.append(a);
    sendValues(*page, "{A}", 5);
    EXPECT_EQ(a->control().inputs[0].value, 5.0);
    EXPECT_EQ(page->blockWithId("{C}"), c);
}
