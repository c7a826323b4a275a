// A block keeps what its face is painted with between repaints. After any
// change it must look exactly like a block built afresh from its record in
// the same state: a kept font, caption or text that outlived its change is
// a wrong picture.

#include "BlockLinkFixture.h"

#include "BlockFaceCache.h"
#include "DB_Address_Sub_Group.h"
#include "FB_Type_Id.h"
#include "Main_Window_Base.h"

#include <QFont>
#include <QImage>

#include <functional>
#include <string>

namespace {

QImage picture(FB_Base* block)
{
    return block->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

DB_FB_Control::PORT boundPort(int dataType, int decimals, double value)
{
    DB_FB_Control::PORT p;
    p.variable = DB_Address_Sub_Group(3, 3, 3, "Wert", dataType, decimals);
    p.value = value;
    return p;
}

} // namespace

class BlockFaceCacheTest : public BlockLinkFixture
{
protected:
    void TearDown() override
    {
        window->operatingMode = false;
        BlockLinkFixture::TearDown();
    }

    // A block of two inputs and one output, the first input bound to a
    // float variable of one decimal, the output unbound.
    FB_Base* paintedBlock()
    {
        DB_FB_Control record = countRecord(FB_Type_Id::Addition, "{F}", 2, 1, 3);
        record.x = 32;
        record.y = 48;
        record.inputs = {boundPort(9, 1, 21.5), DB_FB_Control::PORT()};
        record.comment = "Heizung";
        FB_Base* block = place(record);
        block->show();
        return block;
    }

    // The same block made anew from the record the block holds now.
    FB_Base* freshCopyOf(FB_Base* block)
    {
        DB_FB_Control record = block->control();
        record.id = "{frisch}";
        FB_Base* fresh = place(record);
        fresh->setSelected(block->isSelected());
        fresh->setFont(block->font());
        fresh->show();
        return fresh;
    }
};

TEST_F(BlockFaceCacheTest, AfterEveryChangeTheBlockLooksLikeOneBuiltAfresh)
{
    useCountBlockFor(FB_Type_Id::Addition);
    ASSERT_TRUE(FB_Base::valuesAreCurrent()) << "the value texts are shown only with the link up";
    struct Row {
        const char* name;
        int labelMode;
        std::function<void(FB_Base*)> change;
    };
    const Row rows[] = {
        {"zoom", 1,
         [this](FB_Base*) {
             page->zoom = 1.5f;
             page->applyZoom();
         }},
        {"port_added", 1,
         [](FB_Base* block) {
             block->setParamText(TestCountBlock::Param_Inputs, QStringLiteral("3"));
             block->parametersChanged();
         }},
        {"port_labels_renamed", 2,
         [](FB_Base* block) {
             block->setParamText(TestCountBlock::Param_LabelLength, QStringLiteral("5"));
             block->parametersChanged();
         }},
        {"comment_changed", 0, [](FB_Base* block) { block->control().comment = "Lüftung\\nOG"; }},
        {"port_value", 1, [](FB_Base* block) { block->control().inputs[0].value = 73.25; }},
        {"variable_decimals", 1,
         [](FB_Base* block) {
             block->control().inputs[0].variable = DB_Address_Sub_Group(3, 3, 3, "Wert", 9, 0);
         }},
        {"port_inverted", 1, [](FB_Base* block) { block->control().inputs[1].inverted = true; }},
        {"label_mode_to_values", 0, [this](FB_Base*) { area->setPortLabelMode(1); }},
        {"label_mode_to_labels", 1, [this](FB_Base*) { area->setPortLabelMode(2); }},
        {"link_added", 0,
         [](FB_Base* block) { block->control().outputs[0].variable = DB_Address_Sub_Group(1, 1, 1); }},
        {"selected", 0, [](FB_Base* block) { block->setSelected(true); }},
        {"operating_mode", 0,
         [this](FB_Base* block) {
             block->control().inputs[1].value = 1;
             window->operatingMode = true;
         }},
        {"widget_font", 1,
         [](FB_Base* block) {
             // Whatever font earlier tests left to the application, this one differs.
             QFont other = block->font();
             other.setBold(!other.bold());
             other.setItalic(!other.italic());
             block->setFont(other);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        page->zoom = 1.0f;
        area->setPortLabelMode(row.labelMode);
        FB_Base* block = paintedBlock();
        const QImage before = picture(block);
        EXPECT_EQ(picture(block), before) << "the same block paints the same twice";

        row.change(block);
        const QImage after = picture(block);

        EXPECT_NE(after, before) << "the change shows";
        FB_Base* fresh = freshCopyOf(block);
        EXPECT_EQ(after, picture(fresh));

        window->operatingMode = false;
        delete fresh;
        delete block;
    }
    area->setPortLabelMode(0);
}

// A face shows a comment by its head, its "\n" marks as line breaks: a
// comment of megabytes is neither decoded nor laid out whole.
TEST(BlockFaceCache, ACommentShowsByItsHead)
{
    BlockFaceCache face;
    EXPECT_EQ(face.comment("Lüftung\\nOG"), QStringLiteral("Lüftung\nOG"));
    const QString& shown = face.comment("Kopf\\n" + std::string(4 << 20, 'k'));
    EXPECT_EQ(shown.size(), BlockFaceCache::ShownCommentCharacters + 1);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Kopf\nkkk")));
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
    const std::string manyLines = [] {
        std::string text;
        for (int i = 0; i < 30; ++i)
            text += "Zeile\\n";
        return text;
    }();
    EXPECT_EQ(face.comment(manyLines).count(QLatin1Char('\n')), BlockFaceCache::ShownCommentLines - 1);
}
