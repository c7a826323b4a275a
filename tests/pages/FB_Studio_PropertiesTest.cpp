// The block properties panel: the page rows edit the current program page,
// the block rows and parameter editors write every change at once into the
// shown block, which sends it to the controller.

#include "BlockLinkFixture.h"
#include "PanelRows.h"

#include "DB_FB_Page.h"
#include "DB_FB_Page_List.h"
#include "FB_Page_Undo.h"
#include "FB_Studio_Properties.h"
#include "FB_Type_Id.h"
#include "LongTextLine.h"
#include "Simulator_Blocks.h"
#include "StudioServicesFake.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

#include <string>
#include <vector>

namespace {

// A block whose parameters and editors a test sets: one value per
// parameter, and the editors its setup adds.
class PanelBlock : public FB_Base
{
public:
    // The values are the parameter indexes, and Count is their number. A new parameter goes before
    // Count and needs an entry in both the labels and the defaults, which are sized by it.
    enum { Param_Number, Param_Choice, Param_Format, Param_Flag, Param_Name, Param_Hidden, Count };

    PanelBlock(FB_Page* page, DB_FB_Control* control)
        : FB_Base(page, *control)
    {
        const char* const labels[Count] = {"Zahl", "Auswahl", "Format", "Schalter", "Name", "Verborgen"};
        // Defaults are texts, whatever editor a parameter gets. The number has six decimals to
        // match the spin box below, and the "1" of the choice means its second entry.
        const char* const defaults[Count] = {"16.373819", "1", "%.1f", "1", "Pumpe", "x"};
        for (int i = 0; i < Count; ++i)
            addParameter(static_cast<unsigned>(i), QString::fromUtf8(labels[i]), QString::fromUtf8(defaults[i]),
                         QStringLiteral("Hilfe %1").arg(i));
        updateBlockGeometry();
    }

    // Called when the panel builds the parameter group, not when it merely reloads it for another
    // block of the type. The order of the calls is the order of the rows. Param_Hidden gets no
    // editor, so it never shows up in the panel.
    void setupParameterEditors(FB_Studio_Properties* panel) override
    {
        // Counting the calls lets a test tell a rebuilt group from one whose controls were kept.
        ++setups;
        if (noEditors) {
            panel->addCaptionRow(QStringLiteral("Nur Text"), QString());
            return;
        }
        // A QDoubleSpinBox has two decimals unless told otherwise and would round 16.373819 to
        // 16.37.
        panel->addSpinBoxEditor(Param_Number)->setDecimals(6);
        panel->addComboBoxEditorFromList(Param_Choice, QStringLiteral("a;;b;"));
        panel->addSeparatorRow();
        QComboBox* format = panel->addComboBoxEditor(Param_Format);
        format->setEditable(true);
        format->addItems({QStringLiteral("%d"), QStringLiteral("%.1f"), QStringLiteral("%.2f")});
        panel->addCheckBoxEditor(Param_Flag);
        panel->addLineEditEditor(Param_Name);
        // Count + 3 is 9, while the last valid index is 5, so this editor points at a parameter
        // that does not exist.
        if (beyondList)
            panel->addLineEditEditor(Count + 3);
    }

    // Counts the reports and then lets the base class do its usual work, so the tests with a
    // controller still see the block being sent.
    void parametersChanged() override
    {
        ++changes;
        FB_Base::parametersChanged();
    }

    bool parametersAreDynamic() override { return dynamic; }
    bool canGenerateVariables() override { return canGenerate; }
    void generateVariables() override { ++generated; }

    // The flags steer the next build or display of the block, so a test sets them before it calls
    // rebuildParameters().
    bool noEditors = false;
    bool beyondList = false;
    bool dynamic = false;
    bool canGenerate = false;
    int setups = 0;
    int changes = 0;
    int generated = 0;
};

// The panel's test block stands in for this type.
constexpr int PanelType = FB_Type_Id::Addition;

} // namespace

// Replaces the class behind one block type by PanelBlock, so that the panel of the page area shows
// blocks whose editors and counters the tests control. Most tests make a block, show it with
// rebuildParameters(), work an editor and then compare the stored text and the number of reported
// changes.
class FB_Studio_PropertiesTest : public BlockFixture
{
protected:
    void SetUp() override
    {
        BlockFixture::SetUp();
        useCountBlockFor(PanelType); // remembers the type's own class for TearDown
        // From here on the type creates PanelBlocks. The registration comes after
        // useCountBlockFor(), which would otherwise put its own class over this one.
        ASSERT_TRUE(BlockTypeRegistry::registerClass(PanelType, createBlockOf<PanelBlock>));
        panel = area->programProperties();
    }

    // The cast is valid only because SetUp() registered PanelBlock for this type; with another
    // class behind it the pointer would be wrong.
    PanelBlock* newBlock() { return static_cast<PanelBlock*>(page->createNewBlock(PanelType, 0, 0)); }

    // A block of the panel's type whose parameter `index` holds `value`.
    PanelBlock* blockWith(int index, const QString& value)
    {
        PanelBlock* block = newBlock();
        // Setting the text here does not count as a change, so a test can expect changes to be 0
        // until an editor is used.
        block->setParamText(index, value);
        return block;
    }

    template <class Editor>
    Editor* editor(int parameter)
    {
        return parameterEditor<Editor>(panel, parameter);
    }

    FB_Studio_Properties* panel = nullptr;
};

// ---- Load and store rules of the four kinds ----

TEST_F(FB_Studio_PropertiesTest, CheckBoxLoadsOnlyOneAsCheckedAndAClickStoresOne)
{
    // Only the exact text "1" counts as checked. Other spellings of true or one load as unchecked.
    const struct {
        const char* name;
        const char* text;
        bool checked;
    } rows[] = {
        {"one_is_checked", "1", true},
        {"true_is_not_one", "true", false},
        {"leading_zero_is_not_one", "01", false},
        {"empty", "", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PanelBlock* block = blockWith(PanelBlock::Param_Flag, QString::fromUtf8(row.text));
        // After the first row this reloads the existing check box, as all blocks are of one type.
        // Each row therefore also shows that the state of the row before is replaced.
        panel->rebuildParameters(block, false);
        QCheckBox* box = editor<QCheckBox>(PanelBlock::Param_Flag);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->isChecked(), row.checked);
        EXPECT_EQ(block->changes, 0);
        box->click();
        // A click turns the loaded state over: "true" loads as unchecked, so the click checks the
        // box and stores "1", not the old spelling.
        EXPECT_EQ(block->paramText(PanelBlock::Param_Flag), row.checked ? "0" : "1");
        EXPECT_EQ(block->changes, 1);
    }
}

TEST_F(FB_Studio_PropertiesTest, SpinBoxStoresTheShortestTextThatReadsBack)
{
    // The texts carry no padding and no exponent: 2 is stored as "2" although the box has six
    // decimals, and 1234567 does not become "1.23457e+06".
    const struct {
        const char* name;
        double value;
        const char* text;
    } rows[] = {
        {"whole", 2, "2"},
        {"quarter", 0.25, "0.25"},
        {"one_and_a_half", 1.5, "1.5"},
        {"seven_digits_not_exponent", 1234567, "1234567"},
        {"largest", 4294967295.0, "4294967295"},
        {"smallest", -4294967295.0, "-4294967295"},
    };
    PanelBlock* block = newBlock();
    panel->rebuildParameters(block, false);
    QDoubleSpinBox* spin = editor<QDoubleSpinBox>(PanelBlock::Param_Number);
    ASSERT_TRUE(spin);
    // The range is plus and minus 2^32 - 1, so a full unsigned 32 bit value fits.
    EXPECT_EQ(spin->minimum(), -4294967295.0);
    EXPECT_EQ(spin->maximum(), 4294967295.0);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A spin box reports only a value that differs from its present one. Each row differs from
        // the one before, so each one stores.
        spin->setValue(row.value);
        EXPECT_EQ(block->paramText(PanelBlock::Param_Number), QString::fromUtf8(row.text));
    }
}

TEST_F(FB_Studio_PropertiesTest, ApplyingKeepsLargeNumbersNobodyTouched)
{
    // Seven digits are the case to watch: written with six significant digits the number would
    // come back as 1234570, although nobody edited it.
    PanelBlock* block = blockWith(PanelBlock::Param_Number, QStringLiteral("1234567"));
    panel->rebuildParameters(block, false);
    panel->applyEditors(block);
    EXPECT_EQ(block->paramText(PanelBlock::Param_Number), QStringLiteral("1234567"));
    panel->applyEditors(block); // a second round trip changes nothing either
    EXPECT_EQ(block->paramText(PanelBlock::Param_Number), QStringLiteral("1234567"));
    // Each applying counts as one change, however many editors it reads and even when every text
    // stays the same.
    EXPECT_EQ(block->changes, 2);
}

TEST_F(FB_Studio_PropertiesTest, SpinBoxReadsNoNumberAsZero)
{
    PanelBlock* block = blockWith(PanelBlock::Param_Number, QStringLiteral("abc"));
    panel->rebuildParameters(block, false);
    // Text that is no number is shown as 0, but the block keeps its "abc" until something stores
    // the editor.
    EXPECT_EQ(editor<QDoubleSpinBox>(PanelBlock::Param_Number)->value(), 0.0);
    EXPECT_EQ(block->paramText(PanelBlock::Param_Number), QStringLiteral("abc")); // loading stores nothing
}

TEST_F(FB_Studio_PropertiesTest, ComboBoxesLoadAndStoreTheirKind)
{
    PanelBlock* block = blockWith(PanelBlock::Param_Format, QStringLiteral("%.2f"));
    panel->rebuildParameters(block, false);

    // "a;;b;" gives two entries; "1" picks the second.
    QComboBox* choice = editor<QComboBox>(PanelBlock::Param_Choice);
    ASSERT_TRUE(choice);
    // Empty parts of the list are dropped, both the one between the two semicolons and the one at
    // the end.
    EXPECT_EQ(choice->count(), 2);
    EXPECT_EQ(choice->itemText(0), QStringLiteral("a"));
    EXPECT_EQ(choice->itemText(1), QStringLiteral("b"));
    EXPECT_EQ(choice->currentIndex(), 1);
    choice->setCurrentIndex(0);
    // This kind of box stores the index as text, not the caption "a".
    EXPECT_EQ(block->paramText(PanelBlock::Param_Choice), QStringLiteral("0"));

    // The editable box holds a format text and stores texts, never indexes.
    QComboBox* format = editor<QComboBox>(PanelBlock::Param_Format);
    ASSERT_TRUE(format);
    EXPECT_EQ(format->currentText(), QStringLiteral("%.2f"));
    format->setCurrentIndex(1);
    EXPECT_EQ(block->paramText(PanelBlock::Param_Format), QStringLiteral("%.1f"));

    // Typing alone reports nothing; applying the editors takes the text.
    const int changes = block->changes;
    // The old text is selected first so that the typed one replaces it rather than being added to
    // it.
    format->lineEdit()->selectAll();
    QTest::keyClicks(format->lineEdit(), QStringLiteral("%.3f"));
    EXPECT_EQ(block->paramText(PanelBlock::Param_Format), QStringLiteral("%.1f"));
    EXPECT_EQ(block->changes, changes);
    // Until now the typed format exists only in the box. Applying reads what the box shows, so
    // "%.3f" is stored although it is not among the entries.
    panel->applyEditors(block);
    EXPECT_EQ(block->paramText(PanelBlock::Param_Format), QStringLiteral("%.3f"));
}

TEST_F(FB_Studio_PropertiesTest, ComboIndexBeyondTheEntriesStoresMinusOne)
{
    // Text that is no number falls back to the first entry, but a number without an entry selects
    // nothing. 4294967295 does not fit an int and still gives -1, not the 0 of "x".
    const struct {
        const char* name;
        const char* text;
        int index;
        const char* stored;
    } rows[] = {
        {"in_range", "1", 1, "1"},
        {"no_number_is_first", "x", 0, "0"},
        {"beyond_last_entry", "5", -1, "-1"},
        {"beyond_int", "4294967295", -1, "-1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PanelBlock* block = blockWith(PanelBlock::Param_Choice, QString::fromUtf8(row.text));
        panel->rebuildParameters(block, false);
        EXPECT_EQ(editor<QComboBox>(PanelBlock::Param_Choice)->currentIndex(), row.index);
        // Applying stores what the box shows, so an index without an entry is overwritten: "5"
        // becomes "-1", and "x" becomes "0".
        panel->applyEditors(block);
        EXPECT_EQ(block->paramText(PanelBlock::Param_Choice), QString::fromUtf8(row.stored));
    }
}

TEST_F(FB_Studio_PropertiesTest, LineEditStoresEveryKeystroke)
{
    PanelBlock* block = newBlock();
    panel->rebuildParameters(block, false);
    QLineEdit* name = editor<QLineEdit>(PanelBlock::Param_Name);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), QStringLiteral("Pumpe"));
    name->clear();
    EXPECT_EQ(block->changes, 1);
    QTest::keyClicks(name, QStringLiteral("Kessel"));
    EXPECT_EQ(block->paramText(PanelBlock::Param_Name), QStringLiteral("Kessel"));
    // Clearing the field is one change, and the six letters of "Kessel" are one each: 1 + 6 = 7.
    EXPECT_EQ(block->changes, 7);
    name->insert(QStringLiteral("ü"));
    // The record holds the text as UTF-8, so the umlaut has to survive the way from the editor
    // into a std::string.
    EXPECT_EQ(block->control().parameters().at(PanelBlock::Param_Name).value, "Kesselü");
}

// A value or comment of megabytes (a controller's, a damaged file's) is shown
// by its head in an editor that cannot change it, and stays whole through
// every store; a short one is edited again in the same controls.
TEST_F(FB_Studio_PropertiesTest, LongTextsShowByTheirHeadAndStayWhole)
{
    const std::string longName(200 * 1024, 'n');
    const std::string longComment(4 << 20, 'k');
    PanelBlock* block = newBlock();
    // The long texts are written straight into the record, as they would arrive from outside,
    // without passing through an editor.
    block->control().parameter(PanelBlock::Param_Name)->value = longName;
    block->control().comment = longComment;
    panel->rebuildParameters(block, false);

    QLineEdit* name = editor<QLineEdit>(PanelBlock::Param_Name);
    QLineEdit* comment = commentEditor(panel);
    ASSERT_TRUE(name && comment);
    for (QLineEdit* line : {name, comment}) {
        EXPECT_TRUE(line->isReadOnly());
        // The one extra character is the ellipsis that marks the text as cut, which the next line
        // looks for.
        EXPECT_LE(line->text().size(), LongTextLine::ShownCharacters + 1);
        EXPECT_TRUE(line->text().endsWith(QChar(0x2026)));
    }
    panel->applyEditors(block);
    // The signals are sent by hand, as if the user had left the fields. A handler that simply
    // stored the field's text would replace the whole value by its shortened head.
    emit name->editingFinished();
    emit comment->editingFinished();
    EXPECT_EQ(block->control().parameters().at(PanelBlock::Param_Name).value, longName);
    EXPECT_EQ(block->control().comment, longComment);
    EXPECT_EQ(block->changes, 1) << "only the applying stored the block";

    // The limit counts bytes and includes its own value: a text of exactly this length can still
    // be edited.
    const std::string edge(LongTextLine::MostEditedBytes, 'e');
    PanelBlock* other = blockWith(PanelBlock::Param_Name, QString::fromStdString(edge));
    panel->rebuildParameters(other, false);
    ASSERT_EQ(editor<QLineEdit>(PanelBlock::Param_Name), name) << "the same type keeps its controls";
    // The same line edits were read-only for the long texts, so loading a short text has to lift
    // that again.
    EXPECT_FALSE(name->isReadOnly());
    EXPECT_FALSE(comment->isReadOnly());
    EXPECT_EQ(name->text(), QString::fromStdString(edge)) << "a text at the limit is edited whole";
    QTest::keyClicks(name, QStringLiteral("x"));
    // The typed letter takes the text one byte over the limit. It is still stored, since the limit
    // decides when a text is loaded and not at each key.
    EXPECT_EQ(other->control().parameters().at(PanelBlock::Param_Name).value, edge + "x");
}

// ---- Rows ----

TEST_F(FB_Studio_PropertiesTest, RowsShowLabelsToolTipsAndTheirKind)
{
    PanelBlock* block = newBlock();
    const std::string before = block->control().serialize();
    panel->rebuildParameters(block, false);

    const std::vector<PanelRow> rows = parameterRows(panel);
    // Six rows: the five editors and the separator. The parameter without an editor adds none.
    ASSERT_EQ(rows.size(), 6u);
    // The numbers follow the calls in setupParameterEditors(): 2 is the spin box, 3 both combo
    // boxes, -1 the separator, 1 the check box and 4 the line edit.
    const int types[] = {2, 3, -1, 3, 1, 4};
    const char* const captions[] = {"Zahl", "Auswahl", "", "Format", "Schalter", "Name"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].type, types[i]);
        EXPECT_EQ(rows[i].caption, QString::fromUtf8(captions[i]));
    }
    EXPECT_EQ(rows[0].toolTip, QStringLiteral("Hilfe 0"));
    EXPECT_TRUE(rows[2].separator());
    EXPECT_FALSE(editor<QWidget>(PanelBlock::Param_Hidden));
    EXPECT_EQ(editor<QDoubleSpinBox>(PanelBlock::Param_Number)->value(), 16.373819);
    EXPECT_TRUE(parameterGroup(panel)->isExpanded());
    EXPECT_TRUE(blockGroup(panel, QStringLiteral("Allgemein")));
    EXPECT_FALSE(blockGroup(panel, QStringLiteral("Allgemein"))->isExpanded());
    // Showing stores nothing and reports nothing.
    EXPECT_EQ(block->changes, 0);
    // Comparing the serialized record catches a change to any stored field, not only to the
    // parameters with editors.
    EXPECT_EQ(block->control().serialize(), before);
}

TEST_F(FB_Studio_PropertiesTest, IndexBeyondTheListStoresNothingButReports)
{
    PanelBlock* block = newBlock();
    block->beyondList = true;
    panel->rebuildParameters(block, false);
    // The editor with the index out of range is added last, so its row is the last one. It has
    // neither caption nor tool tip, because there is no parameter to take them from.
    const std::vector<PanelRow> rows = parameterRows(panel);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().caption, QString());
    EXPECT_EQ(rows.back().toolTip, QString());
    auto* beyond = qobject_cast<QLineEdit*>(rows.back().right);
    ASSERT_TRUE(beyond);
    EXPECT_EQ(beyond->text(), QString());

    const std::string before = block->control().serialize();
    QTest::keyClick(beyond, Qt::Key_X);
    // The key press is reported as a change although there is nothing to store it in. The record
    // stays as it was, and the list of parameters does not grow to reach the index.
    EXPECT_EQ(block->changes, 1);
    EXPECT_EQ(block->control().serialize(), before);
    EXPECT_EQ(block->control().parameters().size(), static_cast<std::size_t>(PanelBlock::Count));
}

TEST_F(FB_Studio_PropertiesTest, AnEmptyGroupIsHidden)
{
    PanelBlock* block = newBlock();
    // A caption row does not count as content: the group is still created but hidden, as if it
    // were empty.
    block->noEditors = true; // a caption row only
    panel->rebuildParameters(block, false);
    ASSERT_TRUE(parameterGroup(panel));
    EXPECT_TRUE(parameterGroup(panel)->isHidden());
    // Another block of the type with editors shows it again.
    panel->rebuildParameters(newBlock(), true);
    EXPECT_FALSE(parameterGroup(panel)->isHidden());
}

// ---- Which block is shown ----

TEST_F(FB_Studio_PropertiesTest, SameTypeReloadsTheSameControls)
{
    PanelBlock* first = blockWith(PanelBlock::Param_Name, QStringLiteral("Erster"));
    PanelBlock* second = blockWith(PanelBlock::Param_Name, QStringLiteral("Zweiter"));
    panel->rebuildParameters(first, false);
    QLineEdit* name = editor<QLineEdit>(PanelBlock::Param_Name);

    panel->rebuildParameters(second, false);
    // The very same line edit must still be there, now with the second block's text. A pointer to
    // an editor therefore stays good while the type stays the same and no rebuild is forced.
    EXPECT_EQ(editor<QLineEdit>(PanelBlock::Param_Name), name);
    EXPECT_EQ(name->text(), QStringLiteral("Zweiter"));
    // The controls built by the first block serve the second one too, so its own setup has not run
    // yet.
    EXPECT_EQ(second->setups, 0);
    EXPECT_EQ(panel->shownBlock(), second);

    // The built block again reloads nothing.
    name->blockSignals(true);
    name->setText(QStringLiteral("nicht gespeichert"));
    name->blockSignals(false);
    panel->rebuildParameters(second, false);
    EXPECT_EQ(name->text(), QStringLiteral("nicht gespeichert"));

    // Forced, the group is built anew.
    panel->rebuildParameters(second, true);
    EXPECT_EQ(second->setups, 1);
    EXPECT_EQ(editor<QLineEdit>(PanelBlock::Param_Name)->text(), QStringLiteral("Zweiter"));
    EXPECT_EQ(first->changes + second->changes, 0);
}

TEST_F(FB_Studio_PropertiesTest, DynamicParametersRebuildEveryTime)
{
    PanelBlock* block = newBlock();
    block->dynamic = true;
    panel->rebuildParameters(block, false);
    panel->rebuildParameters(block, false);
    PanelBlock* other = newBlock();
    other->dynamic = true;
    panel->rebuildParameters(other, false);
    // Blocks with dynamic parameters never share controls: showing the same block twice builds
    // twice, and another block of the same type runs its own setup. Without the flag the counts
    // would be 1 and 0.
    EXPECT_EQ(block->setups, 2);
    EXPECT_EQ(other->setups, 1);
}

TEST_F(FB_Studio_PropertiesTest, ConstantBlockDisablesTheComment)
{
    panel->rebuildParameters(newBlock(), false);
    EXPECT_TRUE(commentEditor(panel)->isEnabled());
    // The comment field belongs to the panel and outlives a change of type, so it has to be
    // enabled again for the next block that may have a comment.
    panel->rebuildParameters(page->createNewBlock(FB_Type_Id::Constant_Value, 0, 0), false);
    EXPECT_FALSE(commentEditor(panel)->isEnabled());
    panel->rebuildParameters(newBlock(), false);
    EXPECT_TRUE(commentEditor(panel)->isEnabled());
}

TEST_F(FB_Studio_PropertiesTest, ApplyEditorsOnlyForTheShownBlock)
{
    PanelBlock* shown = newBlock();
    PanelBlock* other = newBlock();
    panel->rebuildParameters(shown, false);
    // The blocked signals leave the editor ahead of the block: it shows "Neu" while the block
    // still holds "Pumpe". Only applyEditors() can close that gap.
    editor<QLineEdit>(PanelBlock::Param_Name)->blockSignals(true);
    editor<QLineEdit>(PanelBlock::Param_Name)->setText(QStringLiteral("Neu"));
    editor<QLineEdit>(PanelBlock::Param_Name)->blockSignals(false);
    const std::string otherBefore = other->control().serialize();

    // The editors hold the values of the shown block. Writing them into another one would copy
    // foreign values, so the call does nothing for it.
    panel->applyEditors(other);
    EXPECT_EQ(other->changes, 0);
    EXPECT_EQ(other->control().serialize(), otherBefore);

    cyclicEditor(panel)->blockSignals(true);
    cyclicEditor(panel)->setValue(30);
    cyclicEditor(panel)->blockSignals(false);
    panel->applyEditors(shown);
    // One applying stores the parameters and the cyclic period together and reports a single
    // change.
    EXPECT_EQ(shown->changes, 1);
    EXPECT_EQ(shown->paramText(PanelBlock::Param_Name), QStringLiteral("Neu"));
    EXPECT_EQ(shown->paramText(PanelBlock::Param_Number), QStringLiteral("16.373819"));
    EXPECT_EQ(shown->paramText(PanelBlock::Param_Choice), QStringLiteral("1"));
    EXPECT_EQ(shown->control().cyclicPeriod, 30);
}

TEST_F(FB_Studio_PropertiesTest, GenerateButtonFollowsTheBlock)
{
    // The lookup goes by object name, so the spelling has to match the form's exactly.
    auto* button = panel->findChild<QPushButton*>(QStringLiteral("GenerateVarable"));
    ASSERT_TRUE(button);
    // isHidden() reads the button's own state. isVisible() would also be false whenever the panel
    // itself is not on screen.
    EXPECT_TRUE(button->isHidden());
    PanelBlock* plain = newBlock();
    PanelBlock* generating = newBlock();
    generating->canGenerate = true;

    panel->rebuildParameters(plain, false);
    EXPECT_TRUE(button->isHidden());
    panel->rebuildParameters(generating, false);
    EXPECT_FALSE(button->isHidden());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(generating->generated, 1);
    panel->rebuildParameters(plain, false);
    EXPECT_TRUE(button->isHidden());
    panel->clearBlock();
    EXPECT_TRUE(button->isHidden());
    // The slot is called directly because the hidden button cannot be clicked. With no block shown
    // it must reach neither of the two, so the sum stays at 1.
    panel->on_GenerateVarable_clicked();
    EXPECT_EQ(generating->generated + plain->generated, 1);
}

TEST_F(FB_Studio_PropertiesTest, CommentOnEditingEndAndCyclicOnEveryStep)
{
    PanelBlock* block = newBlock();
    panel->rebuildParameters(block, false);
    QLineEdit* comment = commentEditor(panel);
    ASSERT_TRUE(comment);
    QTest::keyClicks(comment, QStringLiteral("Pumpe"));
    // Unlike a text parameter, the comment is not stored while it is being typed; it waits for the
    // end of editing.
    EXPECT_EQ(block->changes, 0);
    emit comment->editingFinished();
    EXPECT_EQ(block->control().comment, "Pumpe");
    EXPECT_EQ(block->changes, 1);

    QSpinBox* cyclic = cyclicEditor(panel);
    ASSERT_TRUE(cyclic);
    EXPECT_EQ(cyclic->minimum(), 0);
    EXPECT_EQ(cyclic->maximum(), 32000);
    EXPECT_EQ(cyclic->suffix(), QStringLiteral(" s"));
    cyclic->stepUp();
    cyclic->stepUp();
    EXPECT_EQ(block->control().cyclicPeriod, 2);
    // The comment counted once and each of the two steps once more: 1 + 2 = 3.
    EXPECT_EQ(block->changes, 3);
    cyclic->setValue(40000);
    // The spin box holds 40000 at its maximum, and that limited value is what reaches the block.
    EXPECT_EQ(block->control().cyclicPeriod, 32000);
}

// ---- Nothing shown ----

TEST_F(FB_Studio_PropertiesTest, HiddenControlsReachNothingAfterClearingOrRemoval)
{
    PanelBlock* block = newBlock();
    panel->rebuildParameters(block, false);
    // QPointer turns null when the widget is deleted, so the test can hold on to controls that may
    // go away with the block's page.
    QPointer<QLineEdit> name = editor<QLineEdit>(PanelBlock::Param_Name);
    QPointer<QDoubleSpinBox> number = editor<QDoubleSpinBox>(PanelBlock::Param_Number);
    const std::string before = block->control().serialize();

    panel->clearBlock();
    EXPECT_EQ(panel->shownBlock(), nullptr);
    EXPECT_TRUE(blockGroup(panel, QStringLiteral("Allgemein"))->isHidden());
    EXPECT_TRUE(parameterGroup(panel)->isHidden());
    // The controls still exist after clearing and still send their signals. These must not reach
    // the block that was shown last.
    name->setText(QStringLiteral("verloren"));
    number->setValue(7);
    cyclicEditor(panel)->setValue(9);
    emit commentEditor(panel)->editingFinished();
    panel->applyEditors(block);
    EXPECT_EQ(block->control().serialize(), before);
    EXPECT_EQ(block->changes, 0);

    // The shown block's page goes: the panel holds nothing that is gone.
    panel->rebuildParameters(block, false);
    name = editor<QLineEdit>(PanelBlock::Param_Name);
    ASSERT_TRUE(name);
    area->addProgramPage(QStringLiteral("Zweite"));
    FB_Page* second = area->programPages().value(1);
    ASSERT_TRUE(second);
    area->selectPage(page->pageId());
    DialogScript script;
    // Removing a page asks first; the script answers with Yes.
    script.button(QMessageBox::Yes);
    area->Remove_clicked();
    ASSERT_EQ(area->programPages().size(), 1);
    // The page is deleted, so the fixture's pointer must not be used any more. The block went with
    // it, which is why only the panel is checked from here on.
    page = nullptr;
    EXPECT_EQ(panel->shownBlock(), nullptr);
    if (name)
        name->setText(QStringLiteral("nach dem Entfernen"));
    // These calls have no expectations of their own: they send the signals of controls that
    // outlived the block, which would show up if the panel still held it.
    cyclicEditor(panel)->setValue(11);
    emit commentEditor(panel)->editingFinished();
    panel->on_GenerateVarable_clicked();
}

// ---- Page rows ----

TEST_F(FB_Studio_PropertiesTest, CaptionTypingRenamesTheTabOnEveryKeystroke)
{
    StudioServicesFake studio;
    studio.pages = area.get();
    area->selectPage(page->pageId());
    panel->showPage();
    QLineEdit* caption = captionEditor(panel);
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), QStringLiteral("Seite 1"));
    // The flag and the recorded calls are reset after loading, so what is found below comes from
    // the typing alone.
    page->setModified(false);
    studio.asked.clear();

    caption->clear();
    QTest::keyClicks(caption, QStringLiteral("Halle"));
    EXPECT_EQ(page->caption(), QStringLiteral("Halle"));
    EXPECT_EQ(page->record().caption, "Halle");
    EXPECT_TRUE(page->isModified());
    EXPECT_EQ(studio.asked.filter(QStringLiteral("rebuildNavigationTree()")).size(), 6); // clear + 5 keys
    bool tabRenamed = false;
    // The caption has to reach three places: the page, its record and the tab. The tab is searched
    // in all tab widgets of the area, as the test does not depend on which one holds the page.
    for (QTabWidget* tabWidget : area->findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabWidget->count(); ++i)
            tabRenamed = tabRenamed || tabWidget->tabText(i).contains(QStringLiteral("Halle"));
    }
    EXPECT_TRUE(tabRenamed);
}

TEST_F(FB_Studio_PropertiesTest, StartDelayAcceptsZeroToNinetyNine)
{
    area->selectPage(page->pageId());
    panel->showPage();
    QSpinBox* delay = startDelayEditor(panel);
    ASSERT_TRUE(delay);
    EXPECT_EQ(delay->suffix(), QStringLiteral(" s"));
    page->setModified(false);
    const struct {
        int typed;
        int stored;
    } rows[] = {{5, 5}, {0, 0}, {99, 99}, {100, 99}, {-1, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        delay->setValue(row.typed);
        EXPECT_EQ(page->startDelay(), row.stored);
    }
    EXPECT_TRUE(page->isModified());
    EXPECT_EQ(page->record().startDelay, 0 + page->startDelay());

    // Loading the page sets the rows without touching the page.
    page->setStartDelay(42);
    // The flag is cleared after the delay was set from code, so that only showPage() could set it
    // again.
    page->setModified(false);
    panel->showPage();
    EXPECT_EQ(delay->value(), 42);
    EXPECT_FALSE(page->isModified());
}

TEST_F(FB_Studio_PropertiesTest, PageRowsDoNothingWithoutAProgramPage)
{
    // This panel has no page area around it to find a page in. The fixture's page must stay
    // untouched, which shows that the panel does not reach for some other page.
    FB_Studio_Properties alone; // not in a page area
    QLineEdit* caption = captionEditor(&alone);
    ASSERT_TRUE(caption);
    alone.showPage();
    caption->setText(QStringLiteral("ohne Seite"));
    startDelayEditor(&alone)->setValue(3);
    EXPECT_EQ(page->caption(), QStringLiteral("Seite 1"));
    EXPECT_EQ(page->startDelay(), 0);
}

// ---- Form and texts ----

TEST_F(FB_Studio_PropertiesTest, FormAsDesigned)
{
    // A form without an area or a block is enough here, since these texts and sizes come from the
    // form itself.
    FB_Studio_Properties form;
    EXPECT_EQ(form.objectName(), QStringLiteral("FB_Studio_Properties"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Eigenschaften"));
    auto* button = form.findChild<QPushButton*>(QStringLiteral("GenerateVarable"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->text(), QStringLiteral("Variablen erzeugen ..."));
    EXPECT_EQ(button->minimumHeight(), 24);
    EXPECT_EQ(button->iconSize(), QSize(24, 24));
    EXPECT_EQ(form.findChild<QGroupBox*>(QStringLiteral("groupBox"))->title(), QStringLiteral("Eigenschaften Seite"));
    EXPECT_EQ(form.findChild<QGroupBox*>(QStringLiteral("groupBox_2"))->title(),
              QStringLiteral("Eigenschaften Funktionsbaustein"));
    for (QTreeWidget* tree : {pageTree(&form), blockTree(&form)}) {
        EXPECT_TRUE(tree->alternatingRowColors());
        EXPECT_EQ(tree->headerItem()->text(0), QStringLiteral("Eigenschaft"));
        EXPECT_EQ(tree->headerItem()->text(1), QStringLiteral("Wert"));
    }
    EXPECT_EQ(pageTree(&form)->topLevelItem(1)->text(0), QStringLiteral("Startverzögerung"));
    EXPECT_EQ(startDelayEditor(&form)->maximum(), 99);
}

TEST(FB_Studio_PropertiesEnglish, ShowsTheEnglishTexts)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    // The form takes its texts while it is being built, so the translator is needed only around
    // the constructor and is removed before any other test can see it.
    QCoreApplication::installTranslator(&english);
    FB_Studio_Properties form;
    QCoreApplication::removeTranslator(&english);

    EXPECT_EQ(form.windowTitle(), QStringLiteral("Properties"));
    EXPECT_EQ(form.findChild<QGroupBox*>(QStringLiteral("groupBox_2"))->title(),
              QStringLiteral("Properties function block"));
    EXPECT_EQ(form.findChild<QPushButton*>(QStringLiteral("GenerateVarable"))->text(),
              QStringLiteral("Generate variables ..."));
    // The block tree starts with the general group, whose children are the cyclic period first and
    // the comment second. The checks go by this order.
    QTreeWidgetItem* general = blockTree(&form)->topLevelItem(0);
    EXPECT_EQ(general->text(0), QStringLiteral("Common"));
    EXPECT_EQ(general->child(0)->text(0), QStringLiteral("Update cyclically"));
    EXPECT_EQ(general->child(1)->text(0), QStringLiteral("Comment"));
    EXPECT_EQ(pageTree(&form)->topLevelItem(1)->text(0), QStringLiteral("Startdelay"));
}

// ---- With the controller ----

class FB_Studio_PropertiesLinkTest : public BlockLinkFixture
{
protected:
    void SetUp() override
    {
        BlockLinkFixture::SetUp();
        useCountBlockFor(PanelType);
        ASSERT_TRUE(BlockTypeRegistry::registerClass(PanelType, createBlockOf<PanelBlock>));
        panel = area->programProperties();
        // The controller knows the page, so it stores the blocks sent for it.
        DB_FB_Page stored;
        // The simulator finds the page by its id, so the stored one must carry the same id as the
        // page on screen.
        stored.id = page->pageId().toStdString();
        simulator->project().fbPages().addPage(stored);
        block = static_cast<PanelBlock*>(page->createNewBlock(PanelType, 0, 0));
        panel->rebuildParameters(block, false);
    }

    // The simulator's stored copy of the block; null when it has none.
    const DB_FB_Control* storedBlock()
    {
        DB_FB_Page* stored = simulator->project().fbPages().findPage(page->pageId().toStdString());
        return stored ? stored->findControl(block->control().id) : nullptr;
    }

    FB_Studio_Properties* panel = nullptr;
    PanelBlock* block = nullptr;
};

TEST_F(FB_Studio_PropertiesLinkTest, EverySpinStepAndKeystrokeSendsTheBlockOnce)
{
    QDoubleSpinBox* number = parameterEditor<QDoubleSpinBox>(panel, PanelBlock::Param_Number);
    ASSERT_TRUE(number);
    // definitionsSentBy() runs the given steps and returns the block definitions sent meanwhile,
    // in order. Two changes of the value must give two messages, not one for the final state.
    std::vector<DB_FB_Control> sent = definitionsSentBy([&] {
        number->setValue(1234566);
        number->stepUp();
    });
    ASSERT_EQ(sent.size(), 2u);
    // One step up adds 1 to 1234566. The seven digits also show that large numbers are sent
    // without an exponent.
    EXPECT_EQ(sent[1].parameters().at(PanelBlock::Param_Number).value, "1234567");
    ASSERT_TRUE(storedBlock());
    EXPECT_EQ(DB_FB_Control(*storedBlock()).serialize(), block->control().serialize());

    QLineEdit* name = parameterEditor<QLineEdit>(panel, PanelBlock::Param_Name);
    sent = definitionsSentBy([&] { QTest::keyClicks(name, QStringLiteral("nx")); });
    ASSERT_EQ(sent.size(), 2u);
    // Each message carries the whole text as it stood after its key: "Pumpe" first gains the n and
    // then the x.
    EXPECT_EQ(sent[0].parameters().at(PanelBlock::Param_Name).value, "Pumpen");
    EXPECT_EQ(sent[1].parameters().at(PanelBlock::Param_Name).value, "Pumpenx");
    ASSERT_TRUE(storedBlock());
    EXPECT_EQ(storedBlock()->parameters().at(PanelBlock::Param_Name).value, "Pumpenx");
}

TEST_F(FB_Studio_PropertiesLinkTest, CommentIsSentWhenEditingEnds)
{
    QLineEdit* comment = commentEditor(panel);
    const std::vector<DB_FB_Control> sent = definitionsSentBy([&] {
        QTest::keyClicks(comment, QStringLiteral("Kessel"));
        emit comment->editingFinished();
    });
    // Six key presses and the end of editing make one message, because only the end stores the
    // comment.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].comment, "Kessel");
    ASSERT_TRUE(storedBlock());
    EXPECT_EQ(storedBlock()->comment, "Kessel");
}

TEST_F(FB_Studio_PropertiesLinkTest, WhileDisconnectedNothingIsSentButUndoRecords)
{
    networkClient()->disconnectFromRuntime();
    // Disconnecting takes effect with a delay. A change made before that could still go out and
    // spoil the count.
    ASSERT_TRUE(linktest::waitFor([] { return !client().isConnected(); }));
    // Forgetting what arrived so far comes after the disconnect, so that a message from the setup
    // is not counted.
    simulator->clearReceived();
    const std::size_t entries = page->undo->entries().size();

    parameterEditor<QDoubleSpinBox>(panel, PanelBlock::Param_Number)->setValue(3);
    EXPECT_EQ(block->paramText(PanelBlock::Param_Number), QStringLiteral("3"));
    // Undo does not depend on the connection: the change is one new entry, as it would be online.
    EXPECT_EQ(page->undo->entries().size(), entries + 1);
    // The pause gives a message sent by mistake time to arrive; counting at once could miss it.
    QTest::qWait(100);
    EXPECT_EQ(simulator->countReceived(Network_Command::Block_Changed), 0);
}

TEST_F(FB_Studio_PropertiesLinkTest, ABlockChangedWhileTheProgramPagesArriveJoinsThem)
{
    // The record is copied before the value is changed. The 8 found at the end can therefore not
    // come from the transferred page, only from the block sent in between.
    DB_FB_Page record = page->record();
    ASSERT_TRUE(client().sendString(Network_Command::Program_Pages_Begin, ""));
    ASSERT_TRUE(client().sendString(Network_Command::Program_Page, record.serialize().c_str()));
    const std::vector<DB_FB_Control> sent =
        definitionsSentBy([&] { parameterEditor<QDoubleSpinBox>(panel, PanelBlock::Param_Number)->setValue(8); });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(storedBlock()); // the pages in service stay until the transfer ends
    ASSERT_TRUE(client().sendString(Network_Command::Program_Pages_End, ""));
    // The simulator works through the messages in its own time, so the test waits until the new
    // pages are in service before it reads the block.
    ASSERT_TRUE(linktest::waitFor([&] { return storedBlock() != nullptr; }));
    EXPECT_EQ(storedBlock()->parameters().at(PanelBlock::Param_Number).value, "8");
}
