// Deleting, copying, cutting and pasting blocks through the clipboard, and
// undoing changes and deletions, on a shown program page.

#include "BlockFixture.h"

#include "DB_Address_Sub_Group.h"
#include "DB_Page_Keys.h"
#include "DialogScript.h"
#include "FB_Page_Undo.h"
#include "FB_Studio_Properties.h"
#include "FB_Studio_Properties_Address.h"
#include "FB_Type_Id.h"
#include "StudioServicesFake.h"
#include "UnknownBlock.h"
#include "ValueEncoding.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QTest>

#include <set>
#include <string>
#include <vector>

namespace {
namespace Id = FB_Type_Id;

const QString Format = QStringLiteral("FB_Base");

DB_Address_Sub_Group variableAt(int main, int middle, int sub, const std::string& comment = "")
{
    return DB_Address_Sub_Group(main, middle, sub, comment, 9, 2);
}

DB_Address_Sub_Group internalLink(const std::string& name)
{
    DB_Address_Sub_Group variable;
    variable.setComment(internalConnectionMarker() + name);
    return variable;
}

void setClipboard(const QByteArray& data, const QString& format = Format)
{
    auto* mime = new QMimeData;
    mime->setData(format, data);
    QGuiApplication::clipboard()->setMimeData(mime);
}

QByteArray clipboardData()
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    return mime ? mime->data(Format) : QByteArray();
}

QByteArray withZero(const std::string& text)
{
    return QByteArray(text.c_str(), static_cast<int>(text.size()) + 1);
}

} // namespace

class FB_Page_EditTest : public BlockFixture
{
protected:
    void SetUp() override
    {
        BlockFixture::SetUp();
        showArea();
        ASSERT_TRUE(page->isVisible());
        focus(page);
        QGuiApplication::clipboard()->clear();
    }

    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        window->operatingMode = false;
        BlockFixture::TearDown();
    }

    static void focus(FB_Page* on)
    {
        on->setFocus();
        ASSERT_TRUE(on->isFocusWidget());
    }

    // A shown test block with one input and one output at (x, y) page units.
    FB_Base* blockAt(const std::string& id, float x, float y, FB_Page* on = nullptr)
    {
        on = on ? on : page;
        DB_FB_Control control = countRecord(Id::Comment, id, 2, 1);
        control.pageId = on->pageId().toStdString();
        control.x = x;
        control.y = y;
        FB_Base* block = place(control, on);
        block->show();
        return block;
    }

    static std::vector<std::string> idsOf(const QList<FB_Base*>& blocks)
    {
        std::vector<std::string> ids;
        for (const FB_Base* block : blocks)
            ids.push_back(block->control().id);
        return ids;
    }
};

TEST_F(FB_Page_EditTest, CopyPutsTheRecordTextsEachWithAZeroByteUnderTheOneFormat)
{
    useCountBlockFor(Id::Comment);
    FB_Base* first = blockAt("{eins}", 10, 10);
    blockAt("{zwei}", 100, 10);
    FB_Base* third = blockAt("{drei}", 200, 10);

    setClipboard("vorher", QStringLiteral("text/plain"));
    page->onEdit_Copy(); // nothing selected: the clipboard stays as it is
    ASSERT_TRUE(QGuiApplication::clipboard()->mimeData());
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->text(), "vorher");

    third->setSelected(true);
    first->setSelected(true);
    page->onEdit_Copy();
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(mime);
    EXPECT_EQ(mime->formats(), QStringList{Format});
    EXPECT_EQ(clipboardData(), withZero(first->control().serialize()) + withZero(third->control().serialize()))
        << "in page order";

    // Without the focus on the page or one of its blocks nothing is copied.
    QGuiApplication::clipboard()->clear();
    page->clearFocus();
    page->onEdit_Copy();
    EXPECT_TRUE(clipboardData().isEmpty());
}

TEST_F(FB_Page_EditTest, PasteStepsOnItsOwnPageAndUnbindsTreeBoundOutputs)
{
    useCountBlockFor(Id::Comment);
    FB_Base* original = blockAt("{original}", 40, 24);
    original->control().inputs[0].variable = variableAt(1, 2, 3, "Eingang");
    original->control().outputs[0].variable = variableAt(4, 5, 6, "Ausgang");
    original->setSelected(true);
    page->onEdit_Copy();

    struct Step {
        float x;
        float y;
    };
    const std::vector<Step> steps = {{48, 32}, {56, 40}};
    std::set<std::string> ids = {"{original}"};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.x);
        const int before = page->blocks.size();
        page->onEdit_Paste();
        ASSERT_EQ(page->blocks.size(), before + 1);
        FB_Base* copy = page->blocks.back();
        const DB_FB_Control& record = copy->control();
        EXPECT_TRUE(ids.insert(record.id).second) << "a new id each time";
        EXPECT_EQ(record.id.front(), '{');
        EXPECT_EQ(record.pageId, page->pageId().toStdString());
        EXPECT_EQ(record.x, step.x);
        EXPECT_EQ(record.y, step.y);
        EXPECT_EQ(copy->pos(), QPoint(static_cast<int>(step.x), static_cast<int>(step.y)));
        EXPECT_EQ(record.inputs[0].variable.address(), variableAt(1, 2, 3).address()) << "inputs keep their bindings";
        EXPECT_EQ(record.outputs[0].variable.address(), DB_Address_Sub_Group().address());
        EXPECT_EQ(record.outputs[0].shortName, "A1") << "the block names its ports again";
        EXPECT_EQ(page->selectedBlocks(), QList<FB_Base*>{copy});
        EXPECT_EQ(clipboardData(), withZero(copy->control().serialize())) << "the copy is what the clipboard holds";
    }
    EXPECT_EQ(original->control().outputs[0].variable.address(), variableAt(4, 5, 6).address());
}

TEST_F(FB_Page_EditTest, PasteOnAnotherPageKeepsThePositionAndRelinksInternalConnections)
{
    useCountBlockFor(Id::Comment);
    FB_Base* source = blockAt("{quelle}", 16, 16);
    FB_Base* target = blockAt("{ziel}", 160, 16);
    source->control().outputs[0].variable = internalLink("{alt}");
    target->control().inputs[0].variable = internalLink("{alt}");
    target->control().inputs[1].variable = internalLink("{alt}"); // one output feeds both inputs
    FB_Base* outsider = blockAt("{draussen}", 300, 16);
    outsider->control().inputs[0].variable = internalLink("{fremd}");
    source->setSelected(true);
    target->setSelected(true);
    outsider->setSelected(true);
    page->onEdit_Copy();

    area->addProgramPage(QStringLiteral("Seite 2"));
    FB_Page* other = area->programPages().value(1);
    ASSERT_TRUE(other);
    area->selectPage(other->pageId());
    focus(other);
    other->onEdit_Paste();

    ASSERT_EQ(other->blocks.size(), 3);
    const DB_FB_Control& pastedSource = other->blocks[0]->control();
    const DB_FB_Control& pastedTarget = other->blocks[1]->control();
    const DB_FB_Control& pastedOutsider = other->blocks[2]->control();
    EXPECT_EQ(pastedSource.x, 16.0f) << "no step on another page";
    EXPECT_EQ(pastedTarget.x, 160.0f);
    const std::string link = pastedSource.outputs[0].variable.comment();
    EXPECT_TRUE(isInternalConnection(link));
    EXPECT_NE(link, internalConnectionMarker() + "{alt}");
    EXPECT_EQ(pastedTarget.inputs[0].variable.comment(), link);
    EXPECT_EQ(pastedTarget.inputs[1].variable.comment(), link);
    EXPECT_EQ(pastedOutsider.inputs[0].variable, DB_Address_Sub_Group())
        << "a partner left behind: unbound, not linked to nothing";
    // The originals keep theirs.
    EXPECT_EQ(target->control().inputs[0].variable.comment(), internalConnectionMarker() + "{alt}");
}

TEST_F(FB_Page_EditTest, PasteTakesOnlyZeroEndedRecordsOfTheFormat)
{
    useCountBlockFor(Id::Comment);
    DB_FB_Control record = countRecord(Id::Comment, "{r}", 1, 1);
    const std::string text = record.serialize();

    setClipboard(withZero(text), QStringLiteral("text/plain"));
    page->onEdit_Paste();
    EXPECT_TRUE(page->blocks.isEmpty());
    EXPECT_TRUE(page->undo->isEmpty());

    // "rec1\0rec2": the unterminated tail is dropped; empty pieces too.
    setClipboard(QByteArray(1, '\0') + withZero(text) + QByteArray::fromStdString(text));
    page->onEdit_Paste();
    EXPECT_EQ(page->blocks.size(), 1);
    EXPECT_EQ(page->undo->entries().size(), 1u) << "the paste is one undo step";

    // Without the focus nothing is pasted (the pasted block has it now); in
    // the operating mode neither.
    setClipboard(withZero(text));
    ASSERT_EQ(QApplication::focusWidget(), page->blocks.first());
    page->blocks.first()->clearFocus();
    page->onEdit_Paste();
    EXPECT_EQ(page->blocks.size(), 1);
    focus(page);
    window->operatingMode = true;
    page->onEdit_Paste();
    EXPECT_EQ(page->blocks.size(), 1);
}

TEST_F(FB_Page_EditTest, RandomClipboardBytesMakeAtMostBlocksOfKnownKinds)
{
    QRandomGenerator random(20261213);
    DB_FB_Control record = countRecord(Id::Addition, "{r}", 2, 1);
    const QByteArray valid = QByteArray::fromStdString(record.serialize());
    for (int round = 0; round < 200; ++round) {
        QByteArray data = valid;
        const int flips = 1 + static_cast<int>(random.bounded(12u));
        for (int i = 0; i < flips; ++i)
            data[static_cast<int>(random.bounded(static_cast<quint32>(data.size())))] =
                static_cast<char>(random.bounded(256u));
        if (round % 3 == 0)
            data = data.left(static_cast<int>(random.bounded(static_cast<quint32>(data.size()))));
        data.append('\0');
        setClipboard(data);
        page->onEdit_Paste();
    }
    for (const FB_Base* block : qAsConst(page->blocks))
        EXPECT_TRUE(BlockTypeRegistry::find(block->control().typeId)) << block->control().typeId;
}

TEST_F(FB_Page_EditTest, CutBlocksComeBackWithTheirIdsInOneUndo)
{
    useCountBlockFor(Id::Comment);
    FB_Base* first = blockAt("{eins}", 10, 10);
    FB_Base* second = blockAt("{zwei}", 100, 10);
    blockAt("{bleibt}", 200, 10);
    first->control().inputs[0].variable = variableAt(1, 1, 1);
    second->setSelected(true);
    first->setSelected(true);
    page->setModified(false);

    page->onEdit_Cut();
    EXPECT_EQ(idsOf(page->blocks), std::vector<std::string>{"{bleibt}"});
    EXPECT_TRUE(page->isModified());
    ASSERT_EQ(page->undo->entries().size(), 2u);
    EXPECT_EQ(clipboardData().count('\0'), 2);

    // One cut is one edit: one undo brings both back, in the order they stood.
    page->onEdit_Undo();
    EXPECT_EQ(idsOf(page->blocks), (std::vector<std::string>{"{eins}", "{zwei}", "{bleibt}"}));
    ASSERT_TRUE(page->blockWithId("{eins}"));
    EXPECT_EQ(page->blockWithId("{eins}")->control().inputs[0].variable.address(), variableAt(1, 1, 1).address());
    EXPECT_EQ(page->selectedBlocks().size(), 2) << "each restored block is selected";
    EXPECT_TRUE(page->undo->isEmpty());
}

// A block lives on one page at a time: while the pasted copy of a cut block
// exists on another page, the undo of the cut is refused with a message (and
// the entry goes), so no second copy comes back. Pasted on its own page, the
// first undo takes the paste back, and the next one brings the block back.
TEST_F(FB_Page_EditTest, UndoOfACutThatWasPastedIsRefusedWhileTheCopyExists)
{
    useCountBlockFor(Id::Comment);
    area->addProgramPage(QStringLiteral("Heizung Küche"));
    FB_Page* kitchen = area->programPages().value(1);
    ASSERT_TRUE(kitchen);

    struct Row {
        const char* name;
        bool pasteElsewhere;
    };
    const Row rows[] = {{"pasted_on_another_page", true}, {"pasted_on_its_own_page", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string id = std::string("{") + row.name + "}";
        area->selectPage(page->pageId());
        focus(page);
        page->onProcessClearSelection(nullptr);
        FB_Base* cut = blockAt(id, 10, 10);
        FB_Base* feeder = blockAt(id + "vorne", 200, 10);
        feeder->control().outputs[0].variable = internalLink(row.name);
        cut->control().inputs[0].variable = internalLink(row.name);
        cut->setSelected(true);
        page->onEdit_Cut();
        EXPECT_FALSE(page->blockWithId(id));
        EXPECT_EQ(feeder->control().outputs[0].variable, DB_Address_Sub_Group()) << "the wire went with the block";

        FB_Page* target = row.pasteElsewhere ? kitchen : page;
        area->selectPage(target->pageId());
        focus(target);
        const int before = target->blocks.size();
        target->onEdit_Paste();
        ASSERT_EQ(target->blocks.size(), before + 1);

        area->selectPage(page->pageId());
        focus(page);
        const int blocksBefore = page->blocks.size();
        if (!row.pasteElsewhere) {
            page->onEdit_Undo();
            EXPECT_EQ(page->blocks.size(), blocksBefore - 1) << "the paste is taken back";
            page->onEdit_Undo();
            ASSERT_TRUE(page->blockWithId(id)) << "no copy left: the cut block comes back";
            EXPECT_EQ(feeder->control().outputs[0].variable, internalLink(row.name)) << "with its wire";
            continue;
        }
        DialogScript script;
        script.step(DialogScript::expectBox(Dialog_Seam::Kind::Information,
                                            "Der ausgeschnittene Baustein wurde bereits wieder eingefügt und "
                                            "wird nicht zurückgeholt."));
        page->onEdit_Undo();
        EXPECT_EQ(script.requests().size(), 1u);
        EXPECT_EQ(page->blocks.size(), blocksBefore) << "no second copy";
        EXPECT_FALSE(page->blockWithId(id));
    }
}

// The page's list decides the middle-group numbers of generated variables
// and the order the blocks are stored and sent in: undo puts every deleted
// block back at its place there (and in the stacking, as the list stacks a
// page made from it), however it went and whatever its type.
TEST_F(FB_Page_EditTest, UndoPutsDeletedBlocksBackAtTheirPlacesInTheList)
{
    useCountBlockFor(Id::Comment);
    using Ids = std::vector<std::string>;
    struct Row {
        const char* name;
        std::vector<Ids> edits; //!< the blocks each edit deletes, one edit after the other
        bool cut;               //!< by Cut instead of Delete
    };
    const Row rows[] = {
        {"the_first", {{"{a}"}}, false},
        {"one_in_the_middle", {{"{c}"}}, false},
        {"the_last", {{"{e}"}}, false},
        {"the_placeholder", {{"{x}"}}, false},
        {"two_apart_at_once", {{"{b}", "{d}"}}, false},
        {"neighbours_cut_at_once", {{"{b}", "{c}", "{x}"}}, true},
        {"one_edit_after_the_other", {{"{b}"}, {"{d}"}, {"{a}", "{e}"}}, false},
        {"neighbours_cut_one_after_the_other", {{"{c}"}, {"{x}"}, {"{b}"}}, true},
        {"all_of_them", {{"{a}", "{b}", "{c}", "{x}", "{d}", "{e}"}}, true},
    };
    DB_FB_Control unknown;
    unknown.typeId = 9998; // a type of a newer version
    unknown.id = "{x}";
    unknown.pageId = page->pageId().toStdString();
    const std::string unknownText = unknown.serialize() + formatField("@Neu", "von morgen", -1);
    const auto stacking = [this] {
        Ids ids;
        for (QObject* child : page->children()) {
            if (auto* block = qobject_cast<FB_Base*>(child))
                ids.push_back(block->control().id);
        }
        return ids;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        while (!page->blocks.isEmpty())
            delete page->blocks.first();
        for (const char* id : {"{a}", "{b}", "{c}"})
            blockAt(id, 10, 10);
        place(DB_FB_Control(unknownText))->show();
        for (const char* id : {"{d}", "{e}"})
            blockAt(id, 10, 10);
        std::vector<Ids> before;
        for (const Ids& gone : row.edits) {
            before.push_back(idsOf(page->blocks));
            focus(page);
            page->onProcessClearSelection(nullptr);
            for (const std::string& id : gone)
                page->blockWithId(id)->setSelected(true);
            if (row.cut)
                page->onEdit_Cut();
            else
                page->onEdit_Delete();
            for (const std::string& id : gone)
                ASSERT_FALSE(page->blockWithId(id));
        }
        for (auto list = before.rbegin(); list != before.rend(); ++list) {
            page->onEdit_Undo();
            EXPECT_EQ(idsOf(page->blocks), *list);
            EXPECT_EQ(stacking(), *list);
        }
        EXPECT_TRUE(page->undo->isEmpty());
        DB_FB_Control back = page->blockWithId("{x}")->control();
        EXPECT_EQ(back.serialize(), unknownText) << "the placeholder's record comes back whole";
    }
}

// Many blocks deleted at once, wired among themselves and to blocks that
// stay: a wire whose other side is all gone is unbound at the blocks left, a
// wire with a partner left stays, and one undo brings every block and every
// binding back. The wires are looked for once for all the blocks.
TEST_F(FB_Page_EditTest, ManyWiredBlocksDeletedAtOnceLeaveOnlyLiveWiresAndComeBackInOneUndo)
{
    useCountBlockFor(Id::Comment);
    constexpr int Pairs = 40;
    // Pair i: a source whose output feeds the sink's first input on wire "w<i>".
    std::vector<FB_Base*> sources;
    std::vector<FB_Base*> sinks;
    for (int i = 0; i < Pairs; ++i) {
        const std::string name = "w" + std::to_string(i);
        FB_Base* source = blockAt("{quelle " + std::to_string(i) + "}", 10, 10.0f + 20 * i);
        FB_Base* sink = blockAt("{ziel " + std::to_string(i) + "}", 300, 10.0f + 20 * i);
        source->control().outputs[0].variable = internalLink(name);
        sink->control().inputs[0].variable = internalLink(name);
        sources.push_back(source);
        sinks.push_back(sink);
    }
    // One wire to two sinks, of which one goes.
    FB_Base* feeder = blockAt("{speiser}", 10, 900);
    FB_Base* goes = blockAt("{geht}", 300, 900);
    FB_Base* stays = blockAt("{bleibt}", 300, 950);
    feeder->control().outputs[0].variable = internalLink("geteilt");
    goes->control().inputs[0].variable = internalLink("geteilt");
    stays->control().inputs[0].variable = internalLink("geteilt");
    const std::vector<std::string> before = idsOf(page->blocks);
    std::vector<std::string> recordsBefore;
    for (FB_Base* block : qAsConst(page->blocks))
        recordsBefore.push_back(block->control().serialize());

    // Every even source goes; of every pair divisible by five both go.
    page->onProcessClearSelection(nullptr);
    std::set<std::string> gone{"{geht}"};
    for (int i = 0; i < Pairs; i += 2) {
        sources[i]->setSelected(true);
        gone.insert(sources[i]->control().id);
        if (i % 5 == 0) {
            sinks[i]->setSelected(true);
            gone.insert(sinks[i]->control().id);
        }
    }
    goes->setSelected(true);
    page->setModified(false);
    focus(page);
    page->onEdit_Delete();

    std::vector<std::string> left;
    for (const std::string& id : before) {
        if (!gone.count(id))
            left.push_back(id);
    }
    EXPECT_EQ(idsOf(page->blocks), left);
    EXPECT_TRUE(page->isModified());
    for (int i = 0; i < Pairs; ++i) {
        SCOPED_TRACE(i);
        if (i % 2 != 0) {
            EXPECT_EQ(sinks[i]->control().inputs[0].variable, internalLink("w" + std::to_string(i)));
            EXPECT_EQ(sources[i]->control().outputs[0].variable, internalLink("w" + std::to_string(i)));
        } else if (i % 5 != 0) {
            EXPECT_EQ(sinks[i]->control().inputs[0].variable, DB_Address_Sub_Group()) << "its source went";
        }
    }
    EXPECT_EQ(feeder->control().outputs[0].variable, internalLink("geteilt")) << "a sink of it is left";
    EXPECT_EQ(stays->control().inputs[0].variable, internalLink("geteilt"));

    page->onEdit_Undo();
    EXPECT_EQ(idsOf(page->blocks), before);
    std::vector<std::string> recordsAfter;
    for (FB_Base* block : qAsConst(page->blocks))
        recordsAfter.push_back(block->control().serialize());
    EXPECT_EQ(recordsAfter, recordsBefore) << "every block and binding back";
    EXPECT_TRUE(page->undo->isEmpty()) << "one deletion is one undo";
}

// After a cut the page keeps the keyboard, so a paste right after works;
// after the paste the copy has it, so the arrow keys move the copy and
// Delete deletes it.
TEST_F(FB_Page_EditTest, TheKeyboardFollowsWhatWasJustPlaced)
{
    StudioServicesFake studio; // blocks move by keys only in the studio
    useCountBlockFor(Id::Comment);
    FB_Base* stays = blockAt("{bleibt}", 10, 10);
    FB_Base* cut = blockAt("{weg}", 200, 10);
    cut->setSelected(true);
    cut->setFocus();
    ASSERT_TRUE(page->isFocusWidget());

    page->onEdit_Cut();
    EXPECT_TRUE(page->isFocusWidget()) << "the keyboard stays on the page";
    page->onEdit_Paste();
    ASSERT_EQ(page->blocks.size(), 2);
    FB_Base* pasted = page->blocks.last();
    EXPECT_EQ(QApplication::focusWidget(), pasted);

    const QPoint pastedAt = pasted->pos();
    const QPoint staysAt = stays->pos();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_GT(pasted->x(), pastedAt.x()) << "the arrow key moves the copy";
    EXPECT_EQ(stays->pos(), staysAt);

    page->onEdit_Delete();
    EXPECT_EQ(idsOf(page->blocks), std::vector<std::string>{"{bleibt}"});
    EXPECT_TRUE(page->isFocusWidget());
}

TEST_F(FB_Page_EditTest, DeleteAndUndoNeedTheirConditions)
{
    useCountBlockFor(Id::Comment);
    FB_Base* block = blockAt("{eins}", 10, 10);
    block->setSelected(true);

    page->clearFocus();
    page->onEdit_Delete();
    EXPECT_EQ(page->blocks.size(), 1) << "no focus";
    block->setFocus();
    window->operatingMode = true;
    page->onEdit_Delete();
    EXPECT_EQ(page->blocks.size(), 1) << "operating mode";
    window->operatingMode = false;
    page->onEdit_Delete(); // the focus on one of its blocks counts
    EXPECT_TRUE(page->blocks.isEmpty());

    window->operatingMode = true;
    page->onEdit_Undo();
    EXPECT_TRUE(page->blocks.isEmpty());
    window->operatingMode = false;
    page->hide();
    page->onEdit_Undo();
    EXPECT_TRUE(page->blocks.isEmpty());
    page->show();
    page->onEdit_Undo();
    EXPECT_EQ(page->blocks.size(), 1);
}

TEST_F(FB_Page_EditTest, UndoWalksBackEveryRecordedStateAndMarksThePageModified)
{
    useCountBlockFor(Id::Comment);
    FB_Base* block = blockAt("{wandert}", 0, 0);
    const std::vector<float> path = {0, 16, 0, 32}; // P0, P1, P0, P2
    for (float x : path) {
        block->control().x = x;
        page->undo->push(FB_Page_Undo::Changed, block->control());
        page->undo->push(FB_Page_Undo::Changed, block->control()); // a second press without a move
    }
    ASSERT_EQ(page->undo->entries().size(), path.size());

    block->control().inputs[1].variable = variableAt(7, 7, 7);
    block->control().parameter(TestCountBlock::Param_LabelLength)->value = "3";
    page->setModified(false);
    for (auto x = path.rbegin(); x != path.rend(); ++x) {
        page->onEdit_Undo();
        EXPECT_EQ(block->control().x, *x);
        EXPECT_EQ(block->x(), static_cast<int>(*x));
        EXPECT_TRUE(block->isSelected());
    }
    EXPECT_TRUE(page->isModified());
    EXPECT_EQ(block->control().inputs[1].variable.address(), DB_Address_Sub_Group().address());
    EXPECT_EQ(block->paramText(TestCountBlock::Param_LabelLength), "1");
    EXPECT_TRUE(page->undo->isEmpty());

    // A changed entry whose block is gone meanwhile is dropped without effect.
    page->undo->push(FB_Page_Undo::Changed, countRecord(Id::Comment, "{weg}", 1, 1));
    page->onEdit_Undo();
    EXPECT_TRUE(page->undo->isEmpty());
    EXPECT_EQ(page->blocks.size(), 1);
}

// A block of a type this program does not know is moved and deleted like
// any block, both undone, but nothing of it is edited: the panels show
// nothing of it, a copy leaves it out, and its stored text comes back whole.
TEST_F(FB_Page_EditTest, APlaceholderMovesAndGoesWithUndoButIsNotEdited)
{
    StudioServicesFake studio; // blocks take the mouse only in the studio
    DB_FB_Control made;
    made.typeId = 9998;
    made.id = "{neu}";
    made.pageId = page->pageId().toStdString();
    made.x = 48;
    made.y = 48;
    const std::string text = made.serialize() + formatField("@Neu", "von morgen", -1);
    FB_Base* shown = blockAt("{bekannt}", 300, 10);
    area->programProperties()->rebuildParameters(shown, false);
    area->programAddressPanel()->showBlock(shown, false);
    ASSERT_EQ(area->programProperties()->shownBlock(), shown);
    ASSERT_EQ(area->programAddressPanel()->shownBlock(), shown);
    FB_Base* block = place(DB_FB_Control(text));
    block->show();
    ASSERT_TRUE(qobject_cast<UnknownBlock*>(block));
    const auto written = [](FB_Base* of) {
        DB_FB_Control copy = of->control();
        return copy.serialize();
    };

    QTest::mousePress(block, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    EXPECT_TRUE(block->isSelected());
    EXPECT_EQ(area->programProperties()->shownBlock(), nullptr) << "no properties to edit";
    EXPECT_EQ(area->programAddressPanel()->shownBlock(), nullptr) << "no ports to bind";
    QMouseEvent drag(QEvent::MouseMove, QPoint(60, 36), block->mapToGlobal(QPoint(60, 36)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(block, &drag);
    QTest::mouseRelease(block, Qt::LeftButton, Qt::NoModifier, QPoint(60, 36));
    ASSERT_NE(block->control().x, 48.0f);
    std::string moved = text;
    const std::string x = formatField(PageKeys::X(), 48.0, -1);
    moved.replace(moved.find(x), x.size(), formatField(PageKeys::X(), static_cast<double>(block->control().x), -1));
    const std::string y = formatField(PageKeys::Y(), 48.0, -1);
    moved.replace(moved.find(y), y.size(), formatField(PageKeys::Y(), static_cast<double>(block->control().y), -1));
    EXPECT_EQ(written(block), moved) << "a move changes the position fields only";
    // The press recorded the place before the drag, the release the place
    // after it: two steps back.
    page->onEdit_Undo();
    page->onEdit_Undo();
    EXPECT_EQ(block->control().x, 48.0f);
    EXPECT_EQ(written(block), text);

    focus(page);
    page->onProcessClearSelection(nullptr);
    block->setSelected(true);
    page->onEdit_Copy();
    EXPECT_EQ(clipboardData().count('\0'), 0) << "its ports cannot be rewired in a copy";
    setClipboard(withZero(text)); // as a newer version copies it
    const int blocks = page->blocks.size();
    page->onEdit_Paste();
    EXPECT_EQ(page->blocks.size(), blocks);

    block->setSelected(true);
    page->onEdit_Delete();
    EXPECT_FALSE(page->blockWithId("{neu}"));
    page->onEdit_Undo();
    FB_Base* back = page->blockWithId("{neu}");
    ASSERT_TRUE(qobject_cast<UnknownBlock*>(back));
    EXPECT_EQ(written(back), text);
}
