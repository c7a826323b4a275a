// A program page in the studio window as an installer edits it: parameter
// changes through the properties panel undone with "Rückgängig", the
// keyboard after an undo, the port list following the block, and the labels
// of links to other pages above the blocks.

#include "BlockFixture.h"

#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "DB_FB_Page.h"
#include "DB_FB_Page_List.h"
#include "FB_Page_Undo.h"
#include "FB_Studio_Properties.h"
#include "FB_Studio_Properties_Address.h"
#include "FB_Studio_Properties_Address_TreeWidget.h"
#include "FB_Type_Id.h"
#include "LogicPorts.h"
#include "PanelRows.h"
#include "StudioWindowHarness.h"
#include "ValueEncoding.h"

#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItem>

namespace {

// The parameter texts and input count of the block with that id in the project file.
struct StoredBlock {
    // Stays false when copying or opening fails or no block has the id, so tests assert it before
    // trusting the other fields.
    bool found = false;
    std::string count;
    std::size_t inputs = 0;
};

// Reads what is really on disk, independent of the project the studio holds in memory.
StoredBlock storedBlock(const QString& file, const std::string& id)
{
    StoredBlock result;
    QTemporaryDir dir;
    // A copy is opened, so the file the studio still has open is left alone.
    const QString probe = dir.path() + "/probe.zpro";
    if (!QFile::copy(file, probe))
        return result;
    DB_Project_File stored;
    if (!stored.open(probe.toUtf8().constData()))
        return result;
    for (const DB_FB_Page& page : stored.fbPages().pages) {
        for (const DB_FB_Control& control : page.controls) {
            if (control.id != id)
                continue;
            result.found = true;
            result.count = control.parameters().at(LogicPorts::Param_Count).value;
            result.inputs = control.inputs.size();
        }
    }
    // Closed before the temporary folder is removed at the end of the function, since some systems
    // refuse to delete an open file.
    stored.close();
    return result;
}

} // namespace

class FB_Page_StudioEditTest : public QuietStudioHarness
{
protected:
    void SetUp() override
    {
        QuietStudioHarness::SetUp();
        // The real classes have to be registered before a page creates blocks, or the tests would
        // not get the real AND block with its parameters.
        registerGeneralBlockClasses();
        registerCalculationBlockClasses();
        registerLogicBlockClasses();
        file = openInStudio();
        studio->resize(1200, 800);
        studio->show();
        // Keyboard focus needs an active window; without one QApplication::focusWidget() returns
        // null.
        QApplication::setActiveWindow(studio.get());
        studio->setWorkplace(Studio_Services::Pages_Workplace);
        area = studio->pageArea();
        area->addProgramPage(QStringLiteral("Heizung"));
        // value() gives a null pointer for an empty list, which the assertion below catches, where
        // at() would be out of range.
        page = area->programPages().value(0);
        ASSERT_TRUE(page && page->isVisible());
    }

    // A logic AND block of the real class, shown on the page.
    FB_Base* andBlock(float x, float y, FB_Page* on = nullptr)
    {
        FB_Base* block = (on ? on : page)->createNewBlock(FB_Type_Id::AND, x, y);
        block->show();
        return block;
    }

    // A click on the caption band, as the installer selects a block.
    static void clickOn(FB_Base* block) { QTest::mouseClick(block, Qt::LeftButton, Qt::NoModifier, QPoint(block->width() / 2, 4)); }

    // Looked up anew on each call, because the panel may rebuild its editors when the block
    // changes. It can be null, so tests assert it before use.
    QDoubleSpinBox* countEditor() const
    {
        return parameterEditor<QDoubleSpinBox>(area->programProperties(), LogicPorts::Param_Count);
    }

    // One row per input plus one for the AND block's output: 2 inputs give 3 rows, 3 inputs give
    // 4.
    int portRows() const { return area->programAddressPanel()->tree()->topLevelItemCount(); }

    QString file;
    // Both pointers are borrowed from the studio window and are valid only as long as it lives.
    Studio_Main_Pages_Ui* area = nullptr;
    FB_Page* page = nullptr;
};

TEST_F(FB_Page_StudioEditTest, UndoAfterACountChangeInThePanelBringsTheOldCountBackIntoTheFile)
{
    FB_Base* block = andBlock(40, 40);
    // Starts from 3 and not from the default of 2, so the undo below has to restore the earlier
    // count and cannot pass by falling back to the default.
    block->setParamText(LogicPorts::Param_Count, QStringLiteral("3"));
    // Setting the text alone is not enough; this call makes the inputs follow the new count.
    block->parametersChanged();
    page->undo->updateUndoAction();
    ASSERT_EQ(block->control().inputs.size(), 3u);
    clickOn(block);
    ASSERT_EQ(area->programProperties()->shownBlock(), block);
    ASSERT_TRUE(countEditor());

    // A spin box signals only a real change, so the new value must differ from the 3 it shows.
    countEditor()->setValue(2);
    EXPECT_EQ(block->control().inputs.size(), 2u);
    EXPECT_EQ(portRows(), 3) << "the port list follows the count at once";
    ASSERT_TRUE(ui().actionEditUndo->isEnabled());

    ui().actionEditUndo->trigger();
    EXPECT_EQ(block->paramText(LogicPorts::Param_Count), "3");
    EXPECT_EQ(block->control().inputs.size(), 3u);
    // The port areas drawn on the block have to follow the undo as well, not just its record.
    EXPECT_EQ(block->inputRects().size(), 3);
    ASSERT_TRUE(countEditor());
    EXPECT_EQ(countEditor()->value(), 3.0) << "the panel shows the restored count";
    EXPECT_EQ(portRows(), 4);

    {
        DialogScript none;
        studio->onFileSaveTriggered();
    }
    // Checks the parameter text and the number of inputs separately, since the file holds both and
    // they must agree.
    const StoredBlock stored = storedBlock(file, block->control().id);
    ASSERT_TRUE(stored.found);
    EXPECT_EQ(stored.count, "3");
    EXPECT_EQ(stored.inputs, 3u);
}

TEST_F(FB_Page_StudioEditTest, UndoOfTwoPanelChangesWalksBackOneChangeEach)
{
    FB_Base* block = andBlock(40, 40);
    clickOn(block);
    ASSERT_TRUE(countEditor());
    countEditor()->setValue(4);
    // Two changes in a row to the same parameter must stay two undo steps: the count goes 2, 4, 5
    // and back through 4 to 2.
    countEditor()->setValue(5);
    ASSERT_EQ(block->control().inputs.size(), 5u);

    ui().actionEditUndo->trigger();
    EXPECT_EQ(block->control().inputs.size(), 4u);
    ui().actionEditUndo->trigger();
    EXPECT_EQ(block->control().inputs.size(), 2u);
    EXPECT_EQ(block->paramText(LogicPorts::Param_Count), "2");
}

TEST_F(FB_Page_StudioEditTest, EntfAfterUndoDeletesTheRestoredBlock)
{
    FB_Base* block = andBlock(40, 40);
    // Copied, because the block is deleted before the id is compared.
    const std::string id = block->control().id;
    clickOn(block);
    ASSERT_EQ(QApplication::focusWidget(), block);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    ASSERT_TRUE(page->blocks.isEmpty());
    // Sent to the window, as the block that had the focus is gone; the shortcut has to work
    // without it.
    QTest::keyClick(studio.get(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(page->blocks.size(), 1);
    FB_Base* restored = page->blocks.first();
    EXPECT_EQ(restored->control().id, id);
    EXPECT_TRUE(restored->isSelected());
    EXPECT_EQ(QApplication::focusWidget(), restored) << "the restored block has the keyboard";

    // The key goes to whatever has the focus, with no click in between, so this works only if the
    // undo gave the focus back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_TRUE(page->blocks.isEmpty()) << "Entf deletes it again without a click";
}

TEST_F(FB_Page_StudioEditTest, AnAddressTypedIntoThePortListShowsItsRemoveIcon)
{
    // The address has to be in the project's database first; a typed address that is not found
    // there binds nothing, as the end of the test shows.
    project().addressDatabase().addSubGroup(DB_Address_Sub_Group(1, 2, 3, "Pumpe", 1, 0));
    FB_Base* block = andBlock(40, 40);
    clickOn(block);
    FB_Studio_Properties_Address* ports = area->programAddressPanel();
    QTreeWidgetItem* row = ports->tree()->topLevelItem(0);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->icon(FB_Studio_Properties_Address::Col_Remove).isNull());

    // Changing the item's text makes the tree report a changed item, just as typing into the cell
    // does.
    row->setText(FB_Studio_Properties_Address::Col_Address, QStringLiteral("1/2/3"));
    EXPECT_EQ(block->control().inputs[0].variable.address(), DB_Address(1, 2, 3));
    // Fetched again, because the list may be rebuilt after an edit and the old item would then be
    // gone.
    row = ports->tree()->topLevelItem(0);
    EXPECT_FALSE(row->icon(FB_Studio_Properties_Address::Col_Remove).isNull());
    EXPECT_EQ(row->text(FB_Studio_Properties_Address::Col_Comment), "Pumpe");

    // An address that names no variable unbinds the port; nothing to remove.
    row->setText(FB_Studio_Properties_Address::Col_Address, QStringLiteral("9/9/9"));
    EXPECT_FALSE(block->control().inputs[0].variable.address().isSet());
    EXPECT_TRUE(ports->tree()->topLevelItem(0)->icon(FB_Studio_Properties_Address::Col_Remove).isNull());
}

TEST_F(FB_Page_StudioEditTest, LabelOfALinkFromAnotherPageLiesAboveANeighbouringBlock)
{
    area->addProgramPage(QStringLiteral("Licht"));
    FB_Page* second = area->programPages().value(1);
    ASSERT_TRUE(second && second->isVisible());
    FB_Base* source = andBlock(40, 40, page);
    FB_Base* target = andBlock(400, 200, second);
    // Input areas are relative to the block; adding its position gives page coordinates, which the
    // probe point and the grabbed image use.
    const QRect in = target->inputRects().at(0).toRect().translated(target->pos());
    // In the white margin of the label's box, right of its text.
    const QPoint probe(in.left() - in.height() - 4, in.top() + in.height() / 2 - 3);
    // A neighbour right where the label goes: left of the target's first input.
    FB_Base* neighbour = andBlock(0, 190, second);
    // Puts the neighbour's right edge 10 pixels past the probe point, whatever its width, so its
    // body lies under the label.
    neighbour->moveTo(static_cast<float>(probe.x() + 10 - neighbour->width()), 190.0f);
    DB_Address_Sub_Group joint;
    // Both ends carry the same marker and key in the comment and no group address; that shared
    // text is what links the output to the input on the other page.
    joint.setComment(internalConnectionMarker() + "{k}");
    source->control().outputs[0].variable = joint;
    target->control().inputs[0].variable = joint;
    second->setModified(true);

    // Without this the test could pass on a bright page background, with no block under the label
    // at all.
    ASSERT_TRUE(neighbour->geometry().contains(probe)) << "the neighbour covers the label's place";
    // grab() renders the page together with its child blocks, so the pixel shows what ends up on
    // top.
    const QImage image = second->grab().toImage();
    // The label's box is white with black text; the block's body is dark.
    const QColor seen = image.pixelColor(probe);
    // Lightness runs from 0 to 255: the label's white margin lies near the top, the dark block
    // body well below 200.
    EXPECT_GT(seen.lightness(), 200) << "the label is drawn over the neighbour";
}
