// Deleting a variable in the studio that block ports, widgets and the Modbus
// slave map still use: the question names the uses, No keeps the project as
// it was on disk, and the address check names each port left without its
// variable. Many rows deleted at once leave exactly the rest, mark the
// project, and are no step of Rückgängig.

#include "StudioWindowHarness.h"

#include "Address_Main_Window.h"
#include "Address_Main_Window_Tree.h"
#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Setup_Modbus_SL.h"
#include "Diagnostic_Main_Ui.h"
#include "Diagnostic_Search.h"
#include "Diagnostic_Search_DropTree.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "FB_Type_Id.h"
#include "FileBytes.h"
#include "Item_SubGroup.h"
#include "LogicBlockClasses.h"
#include "Studio_Main_Pages_Ui.h"
#include "TextWidgetRules.h"
#include "Widget_Base.h"
#include "Widget_Page.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTreeWidgetItem>

namespace {

// The file with the two header fields SQLite changes on every write (the
// file change counter and the "version valid for" number) cleared.
QByteArray withoutWriteCounters(QByteArray bytes)
{
    for (int at : {24, 92}) {
        for (int i = at; i < at + 4 && i < bytes.size(); ++i)
            bytes[i] = 0;
    }
    return bytes;
}

} // namespace

class StudioVariableDeleteTest : public QuietStudioHarness
{
protected:
    void SetUp() override
    {
        QuietStudioHarness::SetUp();
        registerTextWidgetClasses();
        registerLogicBlockClasses();
        file = openInStudio();
        studio->resize(1400, 900);
        studio->show();
        QApplication::setActiveWindow(studio.get());
    }

    // Two inputs and a widget on 1/2/3, a slave register entry on it too.
    void useTheVariable()
    {
        DB_Address_Database& tree = project().addressDatabase();
        tree.createSubGroup(1, 2, 3)->setComment("Pumpe");
        tree.createSubGroup(1, 2, 4)->setComment("Frei");
        const DB_Address_Sub_Group* pump = tree.findSubGroup(1, 2, 3);
        studio->variableWindow()->fillTree(false);
        Studio_Main_Pages_Ui* area = studio->pageArea();
        area->addProgramPage(QStringLiteral("Heizung"));
        FB_Page* page = area->currentProgramPage();
        block = page->createNewBlock(FB_Type_Id::AND, 40, 40);
        ASSERT_EQ(block->control().inputs.size(), 2u);
        block->control().comment = "Kessel";
        block->control().inputs[0].variable = *pump;
        block->control().inputs[1].variable = *pump;
        area->addVisuPage(QStringLiteral("Bedienung"), 1024, 768);
        Widget_Base* widget = area->currentVisuPage()->createNewWidget(1, 20, 20);
        widget->record.link(0)->address = DB_Address(1, 2, 3);
        DB_Setup_Modbus_SL::REGISTER entry;
        entry.registerAddress = 7;
        entry.variable = *pump;
        project().modbusSlave().registers.add(entry);
    }

    // The variable's row selected in the tree, which has the keyboard.
    void selectVariable(int main, int middle, int sub)
    {
        Address_Main_Window* variables = studio->variableWindow();
        studio->showSidePanelTab(1);
        variables->selectAddress(main, middle, sub);
        Address_Main_Window_Tree* tree = variables->findChild<Address_Main_Window_Tree*>();
        ASSERT_TRUE(tree);
        tree->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), tree);
    }

    QString file;
    FB_Base* block = nullptr;
};

TEST_F(StudioVariableDeleteTest, NoKeepsTheProjectByteForByte)
{
    useTheVariable();
    {
        DialogScript none;
        studio->onFileSaveTriggered();
    }
    const QByteArray saved = readAll(file);
    selectVariable(1, 2, 3);
    {
        DialogScript script;
        script.button(QMessageBox::No);
        ui().actionEditDelete->trigger();
        ASSERT_EQ(script.requests().size(), 1u);
        EXPECT_EQ(script.requests()[0].text, "Die Variable wird von 2 Bausteineingängen, 1 Bedienelement und 1 "
                                             "Modbus-Slave-Register verwendet. Trotzdem löschen?");
        EXPECT_EQ(script.requests()[0].defaultButton, QMessageBox::No);
    }
    EXPECT_TRUE(project().addressDatabase().findSubGroup(1, 2, 3));
    EXPECT_FALSE(studio->isModified());
    {
        DialogScript none;
        studio->onFileSaveTriggered();
    }
    EXPECT_EQ(withoutWriteCounters(readAll(file)), withoutWriteCounters(saved))
        << "the project file is the same byte for byte, but for the counters SQLite raises with every write";
}

// A page keeps its changed flag after a save (it still differs from what the
// controller runs); saving the unchanged project again must not take that
// for a change and give the file a new save time, which the connect check
// compares with the controller's.
TEST_F(StudioVariableDeleteTest, SavingAnUnchangedProjectAgainKeepsItsSaveTime)
{
    useTheVariable();
    {
        DialogScript none;
        studio->onFileSaveTriggered();
    }
    ASSERT_FALSE(studio->isModified());
    project().project().saveTime = 1000;
    {
        DialogScript none;
        studio->onFileSaveTriggered();
    }
    EXPECT_FALSE(studio->isModified());
    EXPECT_EQ(project().project().saveTime, 1000);
}

TEST_F(StudioVariableDeleteTest, YesLeavesThePortsWhichTheAddressCheckNames)
{
    useTheVariable();
    selectVariable(1, 2, 4);
    {
        // Nothing uses 1/2/4: the plain question.
        DialogScript script;
        script.button(QMessageBox::Yes);
        ui().actionEditDelete->trigger();
        ASSERT_EQ(script.requests().size(), 1u);
        EXPECT_EQ(script.requests()[0].text, "Variable löschen?");
    }
    selectVariable(1, 2, 3);
    {
        DialogScript script;
        script.button(QMessageBox::Yes);
        ui().actionEditDelete->trigger();
    }
    EXPECT_FALSE(project().addressDatabase().findSubGroup(1, 2, 3));

    {
        DialogScript script;
        ui().actionProgramCheckValidAddress->trigger();
    }
    Diagnostic_Search_DropTree* list = studio->diagnostics()->searchView()->resultList();
    QStringList comments;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        comments << list->topLevelItem(i)->text(Diagnostic_Search::Column_Comment);
    ASSERT_GE(comments.size(), 2);
    EXPECT_EQ(comments.at(0), "Kessel Eingang 1: Variable fehlt");
    EXPECT_EQ(comments.at(1), "Kessel Eingang 2: Variable fehlt");
}

TEST_F(StudioVariableDeleteTest, ManyRowsGoAtOnceMarkTheProjectAndRueckgaengigLeavesThemGone)
{
    DB_Address_Database& tree = project().addressDatabase();
    for (int middle = 0; middle < 4; ++middle) {
        for (int sub = 0; sub < 60; ++sub)
            tree.createSubGroup(7, middle, sub)->setComment("Licht");
    }
    studio->variableWindow()->fillTree(false);
    {
        DialogScript none;
        studio->onFileSaveTriggered();
    }
    ASSERT_FALSE(studio->isModified());

    // A page edit before: a block deleted, which Rückgängig takes back.
    Studio_Main_Pages_Ui* area = studio->pageArea();
    area->addProgramPage(QStringLiteral("Heizung"));
    FB_Page* page = area->currentProgramPage();
    ASSERT_TRUE(page);
    block = page->createNewBlock(FB_Type_Id::AND, 40, 40);
    block->setSelected(true);
    block->setFocus();
    QTest::keyClick(block, Qt::Key_Delete);
    ASSERT_TRUE(page->blocks.isEmpty());
    ASSERT_TRUE(ui().actionEditUndo->isEnabled());

    // Two whole groups' rows, a run in the middle of the third, the fourth
    // group's own row.
    Address_Main_Window* variables = studio->variableWindow();
    studio->showSidePanelTab(1);
    for (int middle = 0; middle < 4; ++middle)
        variables->findMiddleGroupItem(7, middle)->setExpanded(true);
    Address_Main_Window_Tree* rows = variables->tree();
    rows->clearSelection();
    for (int middle = 0; middle < 2; ++middle) {
        for (int sub = 0; sub < 60; ++sub)
            variables->findItem(7, middle, sub)->setSelected(true);
    }
    for (int sub = 10; sub < 50; ++sub)
        variables->findItem(7, 2, sub)->setSelected(true);
    variables->findMiddleGroupItem(7, 3)->setSelected(true);
    rows->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), rows);
    {
        DialogScript script;
        script.button(QMessageBox::Yes);
        ui().actionEditDelete->trigger();
        ASSERT_EQ(script.requests().size(), 1u);
    }
    const auto kept = [](const DB_Address_Database& variables) {
        std::vector<int> subs;
        for (int middle = 0; middle < 4; ++middle) {
            for (int sub = 0; sub < 60; ++sub) {
                if (variables.findSubGroup(7, middle, sub))
                    subs.push_back(middle * 100 + sub);
            }
        }
        return subs;
    };
    std::vector<int> expected;
    for (int sub = 0; sub < 60; ++sub) {
        if (sub < 10 || sub >= 50)
            expected.push_back(200 + sub);
    }
    EXPECT_EQ(kept(project().addressDatabase()), expected);
    EXPECT_TRUE(project().addressDatabase().findMiddleGroup(7, 0)) << "a group's rows go, the group stays";
    EXPECT_FALSE(project().addressDatabase().findMiddleGroup(7, 3));
    EXPECT_EQ(variables->findMiddleGroupItem(7, 2)->childCount(), 20);
    EXPECT_EQ(variables->findMiddleGroupItem(7, 0)->childCount(), 0);
    EXPECT_TRUE(variables->isModified());
    EXPECT_TRUE(studio->isModified());

    // Rückgängig takes back the page's step only.
    ui().actionEditUndo->trigger();
    EXPECT_EQ(page->blocks.size(), 1);
    EXPECT_EQ(kept(project().addressDatabase()), expected);
    EXPECT_EQ(variables->findMiddleGroupItem(7, 2)->childCount(), 20);
    EXPECT_TRUE(studio->isModified());

    // Saved and opened again, the file holds what the window showed.
    {
        DialogScript none;
        studio->onFileSaveTriggered();
        studio->onFileCloseTriggered();
        studio->onFileOpenTriggered(file);
    }
    ASSERT_TRUE(currentProject() && currentProject()->isOpen());
    EXPECT_EQ(kept(project().addressDatabase()), expected);
    EXPECT_FALSE(project().addressDatabase().findMiddleGroup(7, 3));
    EXPECT_FALSE(studio->isModified());
}
