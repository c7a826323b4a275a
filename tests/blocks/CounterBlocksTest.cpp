// The counter blocks and the CSV file block: the CSV block's file name from
// its id, its data inputs built from "Anzahl Eingänge" (also from damaged
// stored counts), the bindings they keep, its editor rows in two sections
// and the one definition a change sends before the inputs are rebuilt.

#include "BlockLinkFixture.h"
#include "BlockPanelFixture.h"

#include "FB_Counter_CSV_File.h"
#include "FB_Counter_Plus_Minus.h"
#include "FB_Page_Undo.h"
#include "FB_Type_Id.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

namespace Id = FB_Type_Id;
using CSV = FB_Counter_CSV_File;

// The rows of the "Parameter" group: "P<index>" for an editor, "---" for a
// separator, the caption and its tool tip for a caption row.
std::vector<std::string> rowSummary(FB_Studio_Properties* panel)
{
    std::vector<std::string> rows;
    for (const PanelRow& row : parameterRows(panel)) {
        // An editor row is recognised by its parameter index. Separators and captions have none
        // and give a negative number, so they are told apart afterwards.
        if (parameterIndexOf(row.right) >= 0)
            rows.push_back("P" + std::to_string(parameterIndexOf(row.right)));
        else if (row.separator())
            rows.push_back("---");
        else
            rows.push_back((row.caption + QLatin1Char('|') + row.toolTip).toStdString());
    }
    return rows;
}

} // namespace

// Adds the loading of a CSV block from a sparse record to the panel fixture, for counts that the
// editor would not let through.
class CounterBlocksTest : public BlockPanelFixture
{
protected:
    // A CSV block loaded from a record that holds only its count.
    FB_Base* storedCsv(const std::string& count)
    {
        DB_FB_Control record;
        record.typeId = Id::Counter_CSV_File;
        record.id = "{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}";
        // Only the first parameter is given. The block has to add the remaining ones itself, which
        // the check for 14 parameters below relies on.
        record.addParameter({"Anzahl Eingänge", count, ""});
        return place(record);
    }
};

TEST_F(CounterBlocksTest, NewCsvBlockNamesItsFileAfterItsId)
{
    FB_Base* first = page->createNewBlock(Id::Counter_CSV_File, 0, 0);
    // A second block is needed to show that the name comes from the id: a fixed default name would
    // be the same for both.
    FB_Base* second = page->createNewBlock(Id::Counter_CSV_File, 0, 0);
    const QString name = first->paramText(CSV::Param_File_Name);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{32}\\.csv$")).match(name).hasMatch()) << name.toStdString();
    // A copy of the id, because remove() changes the string it is called on. Without braces and
    // hyphens the id leaves the 32 hexadecimal digits expected above.
    QString id = QString::fromStdString(first->control().id);
    EXPECT_EQ(name, id.remove(QRegularExpression(QStringLiteral("[{}-]"))) + ".csv");
    EXPECT_NE(second->paramText(CSV::Param_File_Name), name);

    EXPECT_EQ(first->paramText(CSV::Param_Count), "1");
    // Trigger and RT always come ahead of the data inputs, so data input n stands at index n + 1
    // and the input total is the count plus two.
    EXPECT_EQ(shortNames(first->control().inputs), (std::vector<std::string>{"TR", "RT", "01"}));
    EXPECT_EQ(first->control().inputs[2].label, "Eingang 1");
    EXPECT_EQ(shortNames(first->control().outputs), (std::vector<std::string>{"ER"}));

    // A stored block keeps its stored name, also when the id does not match it.
    DB_FB_Control record(first->control().serialize());
    record.parameter(CSV::Param_File_Name)->value = "messwerte.csv";
    EXPECT_EQ(place(record)->paramText(CSV::Param_File_Name), "messwerte.csv");
}

TEST_F(CounterBlocksTest, CsvEditorRowsStandInTwoSections)
{
    FB_Base* block = page->createNewBlock(Id::Counter_CSV_File, 0, 0);
    show(block);
    // The rows do not follow the parameter order: P13 opens the column section and P3 comes after
    // P5. An editor has to be found by its parameter index and not by its row.
    EXPECT_EQ(rowSummary(panel),
              (std::vector<std::string>{"P0", "P1", "P2", "---", "Spalten:|Spalten:", "P13", "P4", "P5", "P3", "P6",
                                        "P7", "---", "Emailversand:|Emailversand:", "P8", "P9", "P10", "P11",
                                        "P12"}));
    EXPECT_EQ(editor<QLineEdit>(CSV::Param_File_Name)->text(), block->paramText(CSV::Param_File_Name));
    EXPECT_EQ(editor<QLineEdit>(CSV::Param_Column_Headers)->text(), "Datum;Zeit;Wert;");
    EXPECT_FALSE(editor<QComboBox>(CSV::Param_Decimal_Sign)->isEditable());
}

// The format box is editable and shows the stored text even when it is none
// of its entries; any entry picked, the first one too, is stored.
TEST_F(CounterBlocksTest, FormatShowsTheStoredTextAndStoresWhatIsPicked)
{
    struct Row {
        const char* name;
        const char* stored;    //!< null: a new block
        const char* shown;
        int picked;
        const char* stays;
    };
    // The picks also fix the order of the entries: 0 is "%d", 1 is "%.1f" and 2 is "%.2f". The new
    // block's "%f" and the row with "%8.4f" show that the text is not forced to the first entry.
    const Row rows[] = {
        {"new_block_shows_f", nullptr, "%f", 2, "%.2f"},
        {"new_block_first_entry_stored", nullptr, "%f", 0, "%d"},
        {"stored_entry_shown", "%.3f", "%.3f", 1, "%.1f"},
        {"stored_own_format_shown", "%8.4f", "%8.4f", 0, "%d"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FB_Base* block = page->createNewBlock(Id::Counter_CSV_File, 0, 0);
        // The text is set before the panel is built, so the editor has to take it from the block.
        if (row.stored)
            block->setParamText(CSV::Param_Format, QString::fromLatin1(row.stored));
        show(block);
        auto* format = editor<QComboBox>(CSV::Param_Format);
        ASSERT_TRUE(format);
        EXPECT_TRUE(format->isEditable());
        EXPECT_EQ(format->currentText().toStdString(), row.shown);
        EXPECT_EQ(block->paramText(CSV::Param_Format).toStdString(), row.shown);

        // A combo box signals a new index only when it changes. Picking entry 0 can be stored only
        // if the box did not already stand on it, which matters when the shown text is none of the
        // entries.
        format->setCurrentIndex(row.picked);
        EXPECT_EQ(block->paramText(CSV::Param_Format).toStdString(), row.stays);
    }
}

TEST_F(CounterBlocksTest, FewerDataInputsTakeTheirBindingsAlong)
{
    FB_Base* block = page->createNewBlock(Id::Counter_CSV_File, 0, 0);
    show(block);
    QDoubleSpinBox* count = editor<QDoubleSpinBox>(CSV::Param_Count);
    count->setValue(3);
    EXPECT_EQ(block->paramText(CSV::Param_Count), "3");
    ASSERT_EQ(shortNames(block->control().inputs), (std::vector<std::string>{"TR", "RT", "01", "02", "03"}));
    EXPECT_EQ(block->control().inputs[4].label, "Eingang 3");
    // Trigger, RT and three data inputs make five ports; with two units of frame that is 7 units.
    EXPECT_EQ(block->height(), 2 * block->unit() + 5 * block->unit());
    // Input k gets address k + 1, the two fixed inputs included, so the loop after the next change
    // can check all that remain.
    for (int k = 0; k < 5; ++k)
        block->control().inputs[static_cast<std::size_t>(k)].variable = variableAt(k + 1);

    count->setValue(2);
    ASSERT_EQ(shortNames(block->control().inputs), (std::vector<std::string>{"TR", "RT", "01", "02"}));
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(block->control().inputs[static_cast<std::size_t>(k)].variable.address(), DB_Address(1, 2, k + 1));

    // Input 03 returns with its name but without address 5, which went when the count was lowered.
    // Input 02 keeps 1/2/4 through both changes.
    count->setValue(3);
    ASSERT_EQ(block->control().inputs.size(), 5u);
    EXPECT_FALSE(block->control().inputs[4].variable.address().isSet());
    EXPECT_EQ(block->control().inputs[4].shortName, "03");
    EXPECT_EQ(block->control().inputs[3].variable.address(), DB_Address(1, 2, 4));
}

// Stored counts, also damaged ones: how many data inputs the block builds and
// what it keeps stored.
TEST_F(CounterBlocksTest, StoredCountsBuildDataInputs)
{
    // Trigger and RT take two places of the side, so the data inputs can fill only the rest.
    const std::size_t mostDataInputs = FB_Base::MaxPortsPerSide - 2;
    struct Row {
        const char* name;
        const char* count;
        std::size_t dataInputs;
        const char* kept;
    };
    // Counts below one and texts without a number are stored back as "1". Counts that are too high
    // keep their text and only the number of ports is cut. Leading blanks and a sign are accepted,
    // and reading stops at the first other character, so "5abc" builds five inputs.
    const Row rows[] = {
        {"zero_becomes_one", "0", 1, "1"},
        {"negative_becomes_one", "-3", 1, "1"},
        {"empty_becomes_one", "", 1, "1"},
        {"letters_become_one", "x", 1, "1"},
        {"digits_then_letters_count_by_digits", "5abc", 5, "5abc"},
        {"blanks_and_sign", "  +4", 4, "  +4"},
        {"beyond_editor_kept", "200", 200, "200"},
        {"huge_stops_at_the_port_cap", "2000000000", mostDataInputs, "2000000000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FB_Base* block = storedCsv(row.count);
        const std::vector<DB_FB_Control::PORT>& inputs = block->control().inputs;
        ASSERT_EQ(inputs.size(), row.dataInputs + 2);
        EXPECT_EQ(inputs[0].shortName, "TR");
        EXPECT_EQ(inputs[1].shortName, "RT");
        // The last label carries the count itself, which shows that the numbering runs through to
        // the end.
        EXPECT_EQ(inputs.back().label, "Eingang " + std::to_string(row.dataInputs));
        EXPECT_EQ(block->paramText(CSV::Param_Count).toStdString(), row.kept);
        EXPECT_EQ(block->control().parameterCount(), 14);
        // What is stored builds the same block again.
        FB_Base* reloaded = place(DB_FB_Control(block->control().serialize()));
        // Loading the stored form again must give the same inputs, both where the count was
        // replaced by "1" and where a text too high was kept.
        EXPECT_EQ(reloaded->control().inputs.size(), inputs.size());
        delete reloaded;
        delete block;
    }
}

TEST_F(CounterBlocksTest, CountsFromOneHundredHaveThreeDigits)
{
    FB_Base* block = storedCsv("200");
    const std::vector<DB_FB_Control::PORT>& inputs = block->control().inputs;
    ASSERT_EQ(inputs.size(), 202u);
    EXPECT_EQ(inputs[2].shortName, "01");
    // Names are filled up to two digits and simply grow from 100 on. Input 99 stands at index 100
    // and input 100 at index 101, because of the two fixed inputs ahead of them.
    EXPECT_EQ(inputs[100].shortName, "99");
    EXPECT_EQ(inputs[101].shortName, "100");
    EXPECT_EQ(inputs[101].label, "Eingang 100");
    EXPECT_EQ(inputs[201].shortName, "200");

    // The editor offers no more than 126 and shows that until the user changes it.
    show(block);
    EXPECT_EQ(editor<QDoubleSpinBox>(CSV::Param_Count)->value(), 126);
    EXPECT_EQ(block->paramText(CSV::Param_Count), "200");
}

TEST_F(CounterBlocksTest, PlusMinusParameterWithoutLabelKeepsItsValue)
{
    DB_FB_Control record;
    record.typeId = Id::Counter_Plus_Minus;
    record.id = "{zaehler}";
    // A value without a label in the first place, as the later checks need one that would be
    // noticed if it were lost. The block adds the other parameters up to six.
    record.addParameter({"", "7", ""});
    FB_Base* block = place(record);
    ASSERT_EQ(block->control().parameterCount(), 6);
    EXPECT_EQ(block->control().parameters()[0].label, "");
    show(block);
    // This parameter gets no editor, so the panel has nothing from which it could write the value
    // back.
    EXPECT_FALSE(editor<QWidget>(FB_Counter_Plus_Minus::Param_Reserved));
    editor<QDoubleSpinBox>(FB_Counter_Plus_Minus::Param_Maximum)->setValue(10);
    // Writes back all editors of the panel at once. The parameter without one has to be passed
    // over and keep its "7", while the maximum takes the new 10.
    panel->applyEditors(block);
    EXPECT_EQ(block->paramText(FB_Counter_Plus_Minus::Param_Maximum), "10");
    EXPECT_EQ(block->paramText(FB_Counter_Plus_Minus::Param_Reserved), "7");
}

using CounterBlocksLinkTest = BlockLinkFixture;

// Any parameter change sends the definition once, with the data inputs the
// block had before the change; the undo entry holds the same.
TEST_F(CounterBlocksLinkTest, CsvChangeSendsOneDefinitionBeforeTheInputsAreRebuilt)
{
    FB_Base* block = page->createNewBlock(Id::Counter_CSV_File, 0, 0);
    FB_Studio_Properties* panel = area->programProperties();
    panel->rebuildParameters(block, true);
    struct Step {
        const char* name;
        std::function<void()> edit;
        std::size_t sentInputs;
        std::size_t inputsAfter;
    };
    // The steps share one block, so each starts with what the last one left. The inputs go 3, 5,
    // 5, 3, and each definition carries the number from before its step. The file name step shows
    // that a change which leaves the count alone is also sent once.
    const Step steps[] = {
        {"count_raised",
         [&] { parameterEditor<QDoubleSpinBox>(panel, 0)->setValue(3); }, 3, 5},
        {"file_name_changed",
         [&] {
             auto* name = parameterEditor<QLineEdit>(panel, 1);
             name->setText(QStringLiteral("zaehler.csv"));
             // setText alone does not signal the end of editing, and without this signal the new
             // name would not reach the block.
             emit name->editingFinished();
         },
         5, 5},
        {"count_lowered",
         [&] { parameterEditor<QDoubleSpinBox>(panel, 0)->setValue(1); }, 5, 3},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const std::size_t undoBefore = page->undo->entries().size();
        const std::vector<DB_FB_Control> sent = definitionsSentBy(step.edit);
        EXPECT_EQ(block->control().inputs.size(), step.inputsAfter);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].id, block->control().id);
        // The count in the definition is already the new one, although its inputs are still the
        // old ones: the parameter is stored first, then the definition is sent, then the inputs
        // are rebuilt.
        EXPECT_EQ(sent[0].parameters()[CSV::Param_Count].value, block->paramText(CSV::Param_Count).toStdString());
        EXPECT_EQ(sent[0].inputs.size(), step.sentInputs);
        // Each step must add exactly one undo entry. More than one would make a single change need
        // several undo steps.
        ASSERT_EQ(page->undo->entries().size(), undoBefore + 1);
        EXPECT_EQ(page->undo->entries().back().control.inputs.size(), step.sentInputs);
    }
}
