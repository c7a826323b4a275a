// The block properties panel: editors built by a block, loaded from its
// parameter texts and storing what the user changes.

#include "BlockFixture.h"

#include "FB_Studio_Properties.h"
#include "FB_Type_Id.h"
#include "StudioServicesFake.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A block with one parameter per kind of editor and one that gets none. It counts the calls the
// panel makes to parametersChanged() and generateVariables(), so a test can tell a reported edit
// from a value that was merely loaded.
class PanelBlock : public FB_Base
{
public:
    // These indexes also name the editors: the widget for Param_Choice is found as "parameter1".
    // Reordering them changes which widget a test picks up.
    enum { Param_Number, Param_Choice, Param_Format, Param_Flag, Param_Name, Param_Hidden };

    PanelBlock(FB_Page* page, DB_FB_Control* control)
        : FB_Base(page, *control)
    {
        addParameter(Param_Number, QStringLiteral("Zahl"), QStringLiteral("16.373819"));
        addParameter(Param_Choice, QStringLiteral("Auswahl"), QStringLiteral("1"));
        addParameter(Param_Format, QStringLiteral("Format"), QStringLiteral("%.1f"));
        addParameter(Param_Flag, QStringLiteral("Schalter"), QStringLiteral("1"));
        addParameter(Param_Name, QStringLiteral("Name"), QStringLiteral("Pumpe"));
        addParameter(Param_Hidden, QStringLiteral("Verborgen"), QStringLiteral("x"));
        updateBlockGeometry();
    }

    void setupParameterEditors(FB_Studio_Properties* panel) override
    {
        // Adding no row at all is how a block tells the panel that it has no editors; the panel
        // then hides the whole group.
        if (noEditors)
            return;
        // Six decimals are needed for 16.373819. With two, Qt's default, the spin box would round
        // it to 16.37 and store that back.
        panel->addSpinBoxEditor(Param_Number)->setDecimals(6);
        // The pieces between ";;" become the entries, here two, and the parameter stores the
        // index: "1" selects B.
        panel->addComboBoxEditorFromList(Param_Choice, QStringLiteral("A;;B"));
        panel->addSeparatorRow();
        QComboBox* format = panel->addComboBoxEditor(Param_Format);
        // Unlike the choice above, this box stores its text and not an index, so an entry typed by
        // hand can be kept too.
        format->setEditable(true);
        format->addItems({QStringLiteral("%d"), QStringLiteral("%.1f")});
        panel->addCheckBoxEditor(Param_Flag);
        panel->addLineEditEditor(Param_Name);
    }

    void parametersChanged() override
    {
        // Counted before the base class does its own work for the change, which still has to run.
        ++changes;
        FB_Base::parametersChanged();
    }

    bool canGenerateVariables() override { return canGenerate; }
    void generateVariables() override { ++generated; }

    bool noEditors = false;
    bool canGenerate = false;
    int changes = 0;
    int generated = 0;
};

} // namespace

class FB_Studio_PropertiesTest : public BlockFixture
{
protected:
    void SetUp() override
    {
        BlockFixture::SetUp();
        useCountBlockFor(FB_Type_Id::Addition); // the test's own class replaces it
        ASSERT_TRUE(BlockTypeRegistry::registerClass(FB_Type_Id::Addition, createBlockOf<PanelBlock>,
                                                     QStringLiteral("panel.html")));
        panel = area->programProperties();
    }

    PanelBlock* newBlock()
    {
        // The cast is valid only because SetUp() registered PanelBlock for this type; SetUp()
        // therefore asserts that the registration succeeded.
        return static_cast<PanelBlock*>(page->createNewBlock(FB_Type_Id::Addition, 0, 0));
    }

    template <class Editor>
    Editor* editor(int parameter)
    {
        // Gives null when no child has both that name and that widget class, so a wrong Editor
        // type looks the same as a missing row.
        return panel->findChild<Editor*>(QStringLiteral("parameter%1").arg(parameter));
    }

    FB_Studio_Properties* panel = nullptr;
};

TEST_F(FB_Studio_PropertiesTest, EditorsShowTheTextsWithoutStoring)
{
    PanelBlock* block = newBlock();
    const std::string before = block->control().serialize();
    panel->rebuildParameters(block, false);

    EXPECT_EQ(editor<QDoubleSpinBox>(PanelBlock::Param_Number)->value(), 16.373819);
    EXPECT_EQ(editor<QDoubleSpinBox>(PanelBlock::Param_Number)->maximum(), 4294967295.0);
    QComboBox* choice = editor<QComboBox>(PanelBlock::Param_Choice);
    EXPECT_EQ(choice->count(), 2);
    EXPECT_EQ(choice->currentText(), QStringLiteral("B"));
    EXPECT_EQ(editor<QComboBox>(PanelBlock::Param_Format)->currentText(), QStringLiteral("%.1f"));
    EXPECT_TRUE(editor<QCheckBox>(PanelBlock::Param_Flag)->isChecked());
    EXPECT_EQ(editor<QLineEdit>(PanelBlock::Param_Name)->text(), QStringLiteral("Pumpe"));
    // Searched as a plain QWidget, so an editor of whatever class would be found and fail the
    // test.
    EXPECT_FALSE(panel->findChild<QWidget*>(QStringLiteral("parameter%1").arg(PanelBlock::Param_Hidden)));
    // Filling the widgets makes them emit their change signals. The panel must not take these for
    // edits, or merely showing a block would change its record.
    EXPECT_EQ(block->changes, 0);
    EXPECT_EQ(block->control().serialize(), before);
}

TEST_F(FB_Studio_PropertiesTest, ChangedEditorsStoreTheirText)
{
    PanelBlock* block = newBlock();
    panel->rebuildParameters(block, false);

    editor<QDoubleSpinBox>(PanelBlock::Param_Number)->setValue(4294967295.0);
    // Whole numbers are stored without the decimals the spin box shows: 4294967295, not
    // 4294967295.000000.
    EXPECT_EQ(block->paramText(PanelBlock::Param_Number), QStringLiteral("4294967295"));
    editor<QDoubleSpinBox>(PanelBlock::Param_Number)->setValue(16.373819);
    EXPECT_EQ(block->paramText(PanelBlock::Param_Number), QStringLiteral("16.373819"));
    editor<QComboBox>(PanelBlock::Param_Choice)->setCurrentIndex(0);
    EXPECT_EQ(block->paramText(PanelBlock::Param_Choice), QStringLiteral("0"));
    editor<QCheckBox>(PanelBlock::Param_Flag)->setChecked(false);
    EXPECT_EQ(block->paramText(PanelBlock::Param_Flag), QStringLiteral("0"));
    QLineEdit* name = editor<QLineEdit>(PanelBlock::Param_Name);
    name->setText(QStringLiteral("Lüfter"));
    // QLineEdit::setText() does not emit editingFinished, so the test emits it in place of the
    // user leaving the field.
    emit name->editingFinished();
    EXPECT_EQ(block->paramText(PanelBlock::Param_Name), QStringLiteral("Lüfter"));
    // One call per stored edit: two for the number and one each for choice, flag and name.
    EXPECT_EQ(block->changes, 5);

    // Typing into the editable combo box stores nothing until its entry changes.
    QComboBox* format = editor<QComboBox>(PanelBlock::Param_Format);
    format->setFocus();
    // Selected first, so that the typed text replaces "%.1f" instead of being added to it.
    format->lineEdit()->selectAll();
    QTest::keyClicks(format->lineEdit(), QStringLiteral("%.3f"));
    EXPECT_EQ(block->paramText(PanelBlock::Param_Format), QStringLiteral("%.1f"));
    QTest::keyClick(format->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(block->paramText(PanelBlock::Param_Format), QStringLiteral("%.3f"));
}

TEST_F(FB_Studio_PropertiesTest, ApplyEditorsOnlyForTheShownBlock)
{
    PanelBlock* shown = newBlock();
    PanelBlock* other = newBlock();
    panel->rebuildParameters(shown, false);
    const std::string otherBefore = other->control().serialize();

    // The editors hold the values of the shown block. Applying them to another one would overwrite
    // its parameters, so the call must do nothing.
    panel->applyEditors(other);
    EXPECT_EQ(other->changes, 0);
    EXPECT_EQ(other->control().serialize(), otherBefore);

    panel->applyEditors(shown);
    // All editors are applied as a single change, not one per parameter, and texts that were not
    // edited come out as they went in.
    EXPECT_EQ(shown->changes, 1);
    EXPECT_EQ(shown->paramText(PanelBlock::Param_Number), QStringLiteral("16.373819"));
    EXPECT_EQ(shown->paramText(PanelBlock::Param_Choice), QStringLiteral("1"));

    // The shown block is gone: the panel holds no dangling block.
    delete shown;
    EXPECT_EQ(panel->shownBlock(), nullptr);
    // Null now equals shownBlock(), so comparing the two is not enough to reject this call; it
    // must still do nothing.
    panel->applyEditors(nullptr);
}

TEST_F(FB_Studio_PropertiesTest, RebuildSkipsTheShownBlockUnlessForced)
{
    PanelBlock* block = newBlock();
    panel->rebuildParameters(block, false);
    QLineEdit* first = editor<QLineEdit>(PanelBlock::Param_Name);
    panel->rebuildParameters(block, false);
    // The same pointer shows that the editors were left alone, so an unforced rebuild cannot take
    // away a widget the user is working in.
    EXPECT_EQ(editor<QLineEdit>(PanelBlock::Param_Name), first);
    panel->rebuildParameters(block, true);
    // Only presence is checked. A new editor may get the address of a deleted one, so comparing it
    // with `first` would prove nothing.
    EXPECT_NE(editor<QLineEdit>(PanelBlock::Param_Name), nullptr);

    // A block without editors hides the group.
    block->noEditors = true;
    panel->rebuildParameters(block, true);
    auto* group = panel->findChild<QGroupBox*>(QStringLiteral("Parameter"));
    ASSERT_TRUE(group);
    // isHidden() reports an explicit hide, whereas isVisible() is also false when just the
    // surrounding window is not shown.
    EXPECT_TRUE(group->isHidden());
}

TEST_F(FB_Studio_PropertiesTest, GenerateButtonFollowsTheBlock)
{
    auto* button = panel->findChild<QPushButton*>(QStringLiteral("GenerateVarable"));
    ASSERT_TRUE(button);
    PanelBlock* plain = newBlock();
    PanelBlock* generating = newBlock();
    // Set before the block is shown, because the button's state is checked right after the
    // rebuild.
    generating->canGenerate = true;

    panel->rebuildParameters(plain, false);
    EXPECT_TRUE(button->isHidden());
    panel->rebuildParameters(generating, false);
    EXPECT_FALSE(button->isHidden());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(generating->generated, 1);
    panel->rebuildParameters(plain, false);
    EXPECT_TRUE(button->isHidden());
}

TEST_F(FB_Studio_PropertiesTest, CommentAndCyclicPeriod)
{
    PanelBlock* block = newBlock();
    panel->rebuildParameters(block, false);
    auto* comment = panel->findChild<QLineEdit*>(QStringLiteral("FBName"));
    ASSERT_TRUE(comment);
    comment->setText(QStringLiteral("Pumpe Keller"));
    emit comment->editingFinished();
    EXPECT_EQ(block->control().comment, "Pumpe Keller");
    auto* cyclic = panel->findChild<QSpinBox*>(QStringLiteral("Cyclic"));
    ASSERT_TRUE(cyclic);
    cyclic->setValue(15);
    EXPECT_EQ(block->control().cyclicPeriod, 15);
    // One change for the comment and one for the period; both go through parametersChanged()
    // although neither is a parameter.
    EXPECT_EQ(block->changes, 2);

    // The constant's comment is its value: not editable.
    FB_Base* constant = page->createNewBlock(FB_Type_Id::Constant_Value, 0, 0);
    panel->rebuildParameters(constant, false);
    // The comment field is the same widget for every block shown here, so the pointer found
    // earlier is still valid after the rebuild.
    EXPECT_TRUE(comment->isReadOnly());
}
