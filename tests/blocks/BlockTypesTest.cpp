// One test over every block type of the table: each is built by the page's
// factory, stored, built again from its stored text and stored again, byte
// for byte the same, with a size and its row's help page. A type's own tests
// add only what is special about it.

#include "BlockFixture.h"

#include "FB_Type_Id.h"

using BlockTypesTest = BlockFixture;

TEST_F(BlockTypesTest, EveryTypeSurvivesStoreAndReload)
{
    // One type by a registered class, so the class path runs here too.
    useCountBlockFor(FB_Type_Id::Comment);
    for (const BlockType& type : BlockTypeRegistry::types()) {
        SCOPED_TRACE(type.className);
        FB_Base* block = page->createNewBlock(type.typeId, 40, 24);
        ASSERT_TRUE(block);
        EXPECT_EQ(block->control().typeId, type.typeId);
        EXPECT_FALSE(block->size().isEmpty());
        const QString help = block->helpFile();
        EXPECT_TRUE(help.endsWith(QLatin1String(".html")) && help.size() > 5) << help.toStdString();
        if (type.typeId != FB_Type_Id::Comment) { // built by the counting block, which names its own
            EXPECT_EQ(help, QString::fromLatin1(type.helpFile)) << "the row's help page, not a class's own";
        }
        if (type.create) {
            EXPECT_GE(block->height(), block->unit());
        } else {
            // The plain base is at least as wide as its caption band.
            EXPECT_GE(block->width(), 8 * block->unit());
        }

        const std::string stored = DB_FB_Control(block->control()).serialize();
        DB_FB_Control reloaded(stored);
        FB_Base* again = page->createBlock(&reloaded);
        ASSERT_TRUE(again);
        EXPECT_EQ(DB_FB_Control(again->control()).serialize(), stored);
        EXPECT_EQ(again->geometry(), block->geometry());
    }
}
