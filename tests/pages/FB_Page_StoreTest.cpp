// Program pages stored into the project and loaded from it: new blocks with
// their type's defaults, unknown types, and every type through a project file.

#include "BlockFixture.h"

#include "DB_Address_Sub_Group.h"
#include "DB_FB_Page.h"
#include "DB_FB_Page_List.h"
#include "DB_Project_File.h"
#include "FB_Page_Background_SV.h"
#include "FB_Type_Id.h"
#include "StudioServicesFake.h"
#include "UnknownBlock.h"

#include <QRegularExpression>

#include <memory>

namespace {
namespace Id = FB_Type_Id;

// What a stored block is made of, to compare pages block by block.
struct StoredBlock {
    std::string id;
    int typeId;
    float x;
    float y;
    std::string text; //!< the record text
    // Coordinates are compared exactly, without tolerance, so a position that drifts even slightly
    // on its way through the file makes two blocks unequal.
    bool operator==(const StoredBlock& other) const
    {
        return id == other.id && typeId == other.typeId && x == other.x && y == other.y && text == other.text;
    }
};

// Copies the values out of the page, in the order of its controls, so the list can still be
// compared after reopen() has closed the project.
std::vector<StoredBlock> storedBlocks(DB_FB_Page& page)
{
    std::vector<StoredBlock> list;
    for (DB_FB_Control& control : page.controls)
        list.push_back({control.id, control.typeId, control.x, control.y, control.serialize()});
    return list;
}

} // namespace

class FB_Page_StoreTest : public BlockFixture
{
protected:
    // The page's own record into the project, as the page area puts it there, then its blocks.
    static DB_FB_Page& store(FB_Page* on)
    {
        // The record goes in first, because the sync and findPage() both need a page with this id
        // in the project. The result refers to the project's own page, so read it before calling
        // reopen().
        project().fbPages().addPage(on->record());
        on->syncWithProject(true);
        return *project().fbPages().findPage(on->pageId().toStdString());
    }

    // The project file closed, opened again in a new window and its first
    // program page loaded onto a new page of a new page area.
    FB_Page* reopen(const QString& file)
    {
        // Saved while the old window still exists, so the file has the last stored state. The
        // checks here are EXPECT, because gtest's ASSERT macros only work in functions returning
        // void; callers assert on the returned pointer instead.
        EXPECT_TRUE(project().save(false)) << project().lastError();
        // The fixture's page goes away with its area, so the pointer is cleared first. After
        // reopen() a test works with the returned page only.
        page = nullptr;
        // The area was built on the old window and has to go before createWindow() replaces it.
        area.reset();
        createWindow();
        EXPECT_TRUE(project().open(file.toUtf8().constData())) << project().lastError();
        area = std::make_unique<Studio_Main_Pages_Ui>(window.get());
        EXPECT_FALSE(project().fbPages().pages.empty());
        if (project().fbPages().pages.empty())
            return nullptr;
        // Just the first page of the project is loaded, so a test must store the page it wants to
        // check as the first one.
        auto* host = new FB_Page_Background_SV(area->pageTabs(), area.get(), project().fbPages().pages.front());
        area->insertHost(host, false);
        FB_Page* loaded = host->programPage();
        // With false the blocks come from the project onto the page; store() passes true for the
        // opposite direction.
        loaded->syncWithProject(false);
        return loaded;
    }
};

TEST_F(FB_Page_StoreTest, NewBlocksGetTheirTypesDefaults)
{
    // The expected defaults of one type. The name only labels a failure through SCOPED_TRACE.
    struct Row {
        const char* name;
        int typeId;
        int blockFlag;
        int cyclicPeriod;
        std::string comment;
    };
    const Row rows[] = {
        {"constant_updates_every_90_seconds", Id::Constant_Value, 0, 90, "#0"},
        {"pid_controller_every_60_seconds", Id::PID_Regulator, 0, 60, ""},
        {"time_switch_flagged", Id::Clock, 1, 0, ""},
        {"and_plain", Id::AND, 0, 0, ""},
    };
    // Braces around 36 lower-case hex digits or hyphens, the length of a UUID in text form. The
    // anchors reject anything before or after it.
    const QRegularExpression braced(QStringLiteral("^\\{[0-9a-f-]{36}\\}$"));
    // createNewBlock() takes zoomed page positions, while the record holds unzoomed ones: at zoom
    // 2, position 120, 80 is stored as 60, 40.
    page->zoom = 2.0f;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared for each row, so the check for isModified() below proves that this very block
        // set the flag and not the one before.
        page->setModified(false);
        FB_Base* block = page->createNewBlock(row.typeId, 120, 80);
        ASSERT_TRUE(block);
        const DB_FB_Control& control = block->control();
        EXPECT_EQ(control.typeId, row.typeId);
        EXPECT_EQ(control.blockFlag, row.blockFlag);
        EXPECT_EQ(control.cyclicPeriod, row.cyclicPeriod);
        EXPECT_EQ(control.comment, row.comment);
        EXPECT_EQ(control.x, 60.0f);
        EXPECT_EQ(control.y, 40.0f);
        EXPECT_EQ(control.pageId, page->pageId().toStdString());
        EXPECT_TRUE(braced.match(QString::fromStdString(control.id)).hasMatch()) << control.id;
        EXPECT_TRUE(page->isModified());
        // isVisibleTo() asks whether the block would show together with the page, so the check
        // also works while the page itself is not on screen.
        EXPECT_TRUE(block->isVisibleTo(page));
    }
}

// A block of a newer version's type comes back as it was stored, fields this
// program does not know included, however often its page is stored.
TEST_F(FB_Page_StoreTest, UnknownTypeComesBackAsItWasStoredAfterSaving)
{
    const QString file = openProject();
    DB_FB_Page record = page->record();
    DB_FB_Control made;
    made.typeId = 107;
    made.id = "{unbekannt}";
    made.pageId = record.id;
    made.comment = "Ventil";
    made.x = 32;
    // The known fields followed by one that this program does not know; this exact text has to
    // come back in both rounds.
    const std::string text = made.serialize() + formatField("@Neu", "von morgen", -1);
    DB_FB_Control unknown(text);
    // Makes the control give back the text it was parsed from, "@Neu" included, which the
    // comparison with text below depends on.
    unknown.keepStoredText();
    record.addControl(unknown);
    project().fbPages().addPage(record);

    FB_Page* loaded = reopen(file);
    ASSERT_TRUE(loaded);
    // Round 0 checks the record put into the project by hand, round 1 the one that the loaded page
    // has stored itself.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(loaded->blocks.size(), 1);
        const FB_Base* block = loaded->blocks.front();
        ASSERT_TRUE(qobject_cast<const UnknownBlock*>(block));
        EXPECT_EQ(block->control().typeId, 107);
        EXPECT_EQ(block->control().id, "{unbekannt}");
        EXPECT_EQ(block->control().x, 32.0f);
        // A copy is serialized, so the check leaves the block's own record as it is.
        DB_FB_Control written = block->control();
        EXPECT_EQ(written.serialize(), text);
        EXPECT_FALSE(loaded->isModified());
        store(loaded);
        loaded = reopen(file);
        ASSERT_TRUE(loaded);
    }
}

TEST_F(FB_Page_StoreTest, EveryTypeComesBackAsItWasStored)
{
    const QString file = openProject();
    page->zoom = 1.5f;
    float x = 0;
    for (const BlockType& type : BlockTypeRegistry::types()) {
        // Each step of 48 across and 144 down is 32 and 96 in the record at zoom 1.5. These values
        // are exact in a float, so they can be compared with ==.
        FB_Base* block = page->createNewBlock(type.typeId, x, 3 * x);
        ASSERT_TRUE(block) << type.typeId;
        x += 48;
    }
    ASSERT_EQ(static_cast<std::size_t>(page->blocks.size()), BlockTypeRegistry::types().size());
    const std::vector<StoredBlock> first = storedBlocks(store(page));
    ASSERT_EQ(first.size(), BlockTypeRegistry::types().size());

    FB_Page* loaded = reopen(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->zoom, 1.5f);
    ASSERT_EQ(loaded->blocks.size(), static_cast<int>(first.size()));
    for (std::size_t i = 0; i < first.size(); ++i) {
        const FB_Base* block = loaded->blocks.at(static_cast<int>(i));
        EXPECT_EQ(block->control().id, first[i].id);
        EXPECT_EQ(block->control().typeId, first[i].typeId);
        // The way back from record to screen: the second block, stored at 32, 96, has to stand at
        // 48, 144.
        EXPECT_EQ(block->pos(), QPoint(static_cast<int>(first[i].x * 1.5f), static_cast<int>(first[i].y * 1.5f)))
            << first[i].typeId;
    }
    // Storing what was just loaded must not change a block. Comparing one by one names the type
    // and prints both texts on a difference.
    const std::vector<StoredBlock> second = storedBlocks(store(loaded));
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_TRUE(second[i] == first[i]) << first[i].typeId << "\n" << first[i].text << "\n" << second[i].text;

    // One more pass, now through a file written from loaded blocks, shows that the content has
    // settled.
    loaded = reopen(file);
    ASSERT_TRUE(loaded);
    const std::vector<StoredBlock> third = storedBlocks(store(loaded));
    EXPECT_TRUE(third == second);
}

TEST_F(FB_Page_StoreTest, StoringReplacesTheBlocksInPageOrderAndKeepsTheFlag)
{
    openProject();
    FB_Base* a = place(countRecord(Id::Comment, "{a}", 0, 0));
    place(countRecord(Id::Comment, "{b}", 0, 0));
    DB_FB_Page record = page->record();
    // A block that only the project's copy of the page has. Storing must drop it and not merge it
    // with "{a}" and "{b}".
    DB_FB_Control gone;
    gone.id = "{gone}";
    record.addControl(gone);
    project().fbPages().addPage(record);
    page->setModified(true);
    // Changed directly in the block's record, so storing has to read the blocks as they are now.
    a->control().comment = "geändert";
    page->syncWithProject(true);
    DB_FB_Page* stored = project().fbPages().findPage(page->pageId().toStdString());
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->controls.size(), 2u);
    EXPECT_EQ(stored->controls[0].id, "{a}");
    EXPECT_EQ(stored->controls[0].comment, "geändert");
    EXPECT_EQ(stored->controls[1].id, "{b}");
    EXPECT_TRUE(page->isModified());

    // A page the project does not hold stores and loads nothing.
    DB_FB_Page other;
    other.id = "{nirgends}";
    FB_Page_Background_SV host(nullptr, area.get(), other);
    host.programPage()->syncWithProject(false);
    EXPECT_TRUE(host.programPage()->blocks.isEmpty());
    EXPECT_TRUE(host.programPage()->isModified());
}

TEST_F(FB_Page_StoreTest, ADeletedBlockUndoneIsSavedWithItsIdAndBindings)
{
    const QString file = openProject();
    useCountBlockFor(Id::Comment);
    DB_FB_Control control = countRecord(Id::Comment, "{zurueck}", 1, 1);
    control.pageId = page->pageId().toStdString();
    control.inputs.resize(1);
    // Address and comment are checked separately after loading, since both have to survive the
    // undo and the file.
    control.inputs[0].variable = DB_Address_Sub_Group(3, 4, 5, "Fühler", 9, 2);
    FB_Base* block = place(control);
    showArea();
    page->setFocus();
    // Selected only after the area is shown, because showing a page clears its selection and the
    // deletion would then find nothing.
    block->setSelected(true);

    page->onEdit_Delete();
    ASSERT_TRUE(page->blocks.isEmpty());
    // From here on the test goes through page->blocks and the stored record, as the restored block
    // need not be the same object.
    page->onEdit_Undo();
    ASSERT_EQ(page->blocks.size(), 1);
    DB_FB_Page& stored = store(page);
    ASSERT_EQ(stored.controls.size(), 1u);

    FB_Page* loaded = reopen(file);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->blocks.size(), 1);
    const DB_FB_Control& back = loaded->blocks.front()->control();
    EXPECT_EQ(back.id, "{zurueck}");
    ASSERT_EQ(back.inputs.size(), 1u);
    EXPECT_EQ(back.inputs[0].variable.address(), DB_Address_Sub_Group(3, 4, 5, "", 9, 2).address());
    EXPECT_EQ(back.inputs[0].variable.comment(), "Fühler");
}
