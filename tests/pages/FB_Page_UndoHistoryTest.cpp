// A program page's undo in the studio window as an installer uses it: each
// edit made through the real widgets (clicks on ports, keys, drags, context
// menus, the properties panel, the port list, the clipboard) is one step,
// "Rückgängig" takes back exactly the last one whatever came before, and
// after a long mixed history, on one page and across two, every undo gives
// back the records saved before the matching edit, down to the file.

#include "BlockFixture.h"

#include "Address_Main_Window.h"
#include "Address_Main_Window_Tree.h"
#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_FB_Page.h"
#include "DB_FB_Page_List.h"
#include "DialogScript.h"
#include "FB_Page_Pending_Connection.h"
#include "FB_Page_Undo.h"
#include "FB_Room_Controller.h"
#include "FB_Studio_Properties.h"
#include "FB_Studio_Properties_Address.h"
#include "FB_Studio_Properties_Address_TreeWidget.h"
#include "FB_Type_Id.h"
#include "Item_SubGroup.h"
#include "LogicPorts.h"
#include "Main_Settings.h"
#include "PanelRows.h"
#include "StudioWindowHarness.h"
#include "ValueEncoding.h"
#include "VariableDrag.h"

#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidgetItem>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace Id = FB_Type_Id;

// The blocks of a page in its order (the order a save writes and an open
// reads them), each as its id and record text.
using Records = std::vector<std::pair<std::string, std::string>>;

Records recordsOf(const FB_Page* page)
{
    Records records;
    for (const FB_Base* block : page->blocks) {
        DB_FB_Control control = block->control();
        records.emplace_back(control.id, control.serialize());
    }
    return records;
}

QPoint inputPoint(const FB_Base* b, int k)
{
    return b->inputRects().at(k).center().toPoint();
}

QPoint outputPoint(const FB_Base* b, int k)
{
    return b->outputRects().at(k).center().toPoint();
}

QPoint bodyPoint(const FB_Base* b)
{
    return QPoint(b->width() / 2, 4);
}

void mouse(QWidget* target, QEvent::Type type, const QPoint& local, Qt::MouseButton button, Qt::MouseButtons buttons,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, modifiers);
    QApplication::sendEvent(target, &event);
}

void click(FB_Base* b, const QPoint& local, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    mouse(b, QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton, modifiers);
    mouse(b, QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton, modifiers);
}

// A right click on a port, the pointer having come to it first.
void rightClick(FB_Base* b, const QPoint& local)
{
    mouse(b, QEvent::MouseMove, local, Qt::NoButton, Qt::NoButton);
    mouse(b, QEvent::MouseButtonPress, local, Qt::RightButton, Qt::RightButton);
    mouse(b, QEvent::MouseButtonRelease, local, Qt::RightButton, Qt::NoButton);
}

} // namespace

class FB_Page_UndoHistoryTest : public QuietStudioHarness
{
protected:
    void SetUp() override
    {
        QuietStudioHarness::SetUp();
        registerGeneralBlockClasses();
        registerCalculationBlockClasses();
        registerLogicBlockClasses();
        registerControlBlockClasses();
        registerTimeBlockClasses();
        mainSettings()->programGrid = 0;
        file = openInStudio();
        studio->resize(1600, 1000);
        studio->show();
        QApplication::setActiveWindow(studio.get());
        studio->setWorkplace(Studio_Services::Pages_Workplace);
        area = studio->pageArea();
        area->addProgramPage(QStringLiteral("Seite"));
        page = area->programPages().value(0);
        ASSERT_TRUE(page && page->isVisible());
    }

    void TearDown() override
    {
        FB_Page_Pending_Connection::clear();
        QuietStudioHarness::TearDown();
    }

    FB_Base* add(int typeId, float x, float y, FB_Page* on = nullptr)
    {
        FB_Base* block = (on ? on : page)->createNewBlock(typeId, x, y);
        block->show();
        return block;
    }

    // A block of a type of a newer version, with a field this version does not know.
    FB_Base* placeholder(float x, float y)
    {
        DB_FB_Control control;
        control.typeId = 9998;
        control.id = "{platzhalter}";
        control.pageId = page->pageId().toStdString();
        control.x = x;
        control.y = y;
        DB_FB_Control stored(control.serialize() + formatField("@Neu", "von morgen", -1));
        FB_Base* block = page->createBlock(&stored);
        block->show();
        return block;
    }

    FB_Studio_Properties* panel() const { return area->programProperties(); }
    FB_Studio_Properties_Address* ports() const { return area->programAddressPanel(); }
    static DB_Address_Database& tree() { return currentProject()->addressDatabase(); }

    // ---- The installer's edits ----

    // An output clicked, then an input.
    static void wire(FB_Base* from, int output, FB_Base* to, int input)
    {
        click(from, outputPoint(from, output));
        click(to, inputPoint(to, input));
    }
    // The block clicked, then the key pressed `times` times.
    static void keys(FB_Base* b, Qt::Key key, int times)
    {
        click(b, bodyPoint(b));
        for (int i = 0; i < times; ++i)
            QTest::keyClick(b, key);
    }
    // Pressed on its caption, dragged by (dx, dy) in steps, released.
    static void drag(FB_Base* b, int dx, int dy)
    {
        const QPoint start = bodyPoint(b);
        const QPoint pageStart = b->pos() + start;
        mouse(b, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        for (int step = 1; step <= 4; ++step) {
            const QPoint pagePoint = pageStart + QPoint(dx * step / 4, dy * step / 4);
            mouse(b, QEvent::MouseMove, pagePoint - b->pos(), Qt::NoButton, Qt::LeftButton);
        }
        mouse(b, QEvent::MouseButtonRelease, pageStart + QPoint(dx, dy) - b->pos(), Qt::LeftButton, Qt::NoButton);
    }
    // "Variablen erzeugen ..." of the block shown in the panel.
    void generate(FB_Base* b)
    {
        click(b, bodyPoint(b));
        auto* button = panel()->findChild<QPushButton*>(QStringLiteral("GenerateVarable"));
        ASSERT_TRUE(button && !button->isHidden());
        button->click();
    }
    // The count of a logic block through its editor in the panel.
    void setCount(FB_Base* b, int count)
    {
        click(b, bodyPoint(b));
        auto* editor = parameterEditor<QDoubleSpinBox>(panel(), LogicPorts::Param_Count);
        ASSERT_TRUE(editor);
        editor->setValue(count);
    }
    void setComment(FB_Base* b, const QString& text)
    {
        click(b, bodyPoint(b));
        QLineEdit* editor = commentEditor(panel());
        ASSERT_TRUE(editor);
        editor->setText(text);
        emit editor->editingFinished();
    }
    // Right click on a linked input, "Verknüpfung löschen" from its menu.
    static void deleteLinkAt(FB_Base* b, int input)
    {
        DialogScript script;
        script.menuEntry(QStringLiteral("Verknüpfung löschen"));
        rightClick(b, inputPoint(b, input));
    }
    // Right click on an unbound invertible input: inverted at once.
    static void invert(FB_Base* b, int input) { rightClick(b, inputPoint(b, input)); }
    void copyAndPaste(FB_Base* b)
    {
        click(b, bodyPoint(b));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    }
    void deleteBlock(FB_Base* b)
    {
        click(b, bodyPoint(b));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    }
    void cutBlock(FB_Base* b)
    {
        click(b, bodyPoint(b));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier);
    }
    // A variable of the window dropped on the port list's row of the block's input.
    void dropOnPortRow(FB_Base* b, int input, const DB_Address& address)
    {
        click(b, bodyPoint(b));
        Address_Main_Window* variables = studio->variableWindow();
        variables->fillTree(false);
        QTreeWidgetItem* row = variables->findItem(address.main, address.middle, address.sub);
        ASSERT_TRUE(row);
        ASSERT_TRUE(dragVariableRows(variables->tree(), {row}, ports()->tree(), ports()->tree()->topLevelItem(input)));
    }
    void undo() { ui().actionEditUndo->trigger(); }

    // The project as a save writes it and an open reads it back.
    struct Saved {
        std::vector<Records> pages;
        DB_Address_Database variables;
    };
    Saved saveAndReopen()
    {
        Saved saved;
        {
            DialogScript none;
            studio->onFileSaveTriggered();
        }
        DB_Project_File reopened;
        EXPECT_TRUE(reopened.open(file.toUtf8().constData())) << reopened.lastError();
        for (DB_FB_Page& stored : reopened.fbPages().pages) {
            Records records;
            for (DB_FB_Control& control : stored.controls)
                records.emplace_back(control.id, control.serialize());
            saved.pages.push_back(records);
        }
        saved.variables = reopened.addressDatabase();
        reopened.close();
        return saved;
    }

    QString file;
    Studio_Main_Pages_Ui* area = nullptr;
    FB_Page* page = nullptr;
};

// ---- The reproductions ----

TEST_F(FB_Page_UndoHistoryTest, DeletedWireAndInvertedInputComeBackWithOneUndoEach)
{
    FB_Base* gate = add(Id::OR, 40, 40);
    FB_Base* other = add(Id::AND, 400, 40);
    wire(gate, 0, other, 0);
    const std::string name = other->control().inputs[0].variable.comment();
    ASSERT_TRUE(isInternalConnection(name));
    const Records linked = recordsOf(page);

    deleteLinkAt(other, 0);
    EXPECT_TRUE(other->control().inputs[0].variable.comment().empty());
    EXPECT_TRUE(gate->control().outputs[0].variable.comment().empty()) << "the wire goes at both ends";
    invert(other, 1);
    ASSERT_TRUE(other->control().inputs[1].inverted);

    undo();
    EXPECT_FALSE(other->control().inputs[1].inverted) << "the inversion is taken back first";
    EXPECT_EQ(other->control().inputs[0].variable.comment(), "") << "and nothing else";
    undo();
    EXPECT_EQ(recordsOf(page), linked) << "the wire is back at both ends";
    EXPECT_EQ(other->control().inputs[0].variable.comment(), name);
}

// After a generation taken back, three wires and a move by keys, each undo
// takes back the last edit: the move, then the third wire; the older wire stays.
TEST_F(FB_Page_UndoHistoryTest, AfterALongerHistoryUndoTakesBackTheLastEditOnly)
{
    FB_Base* room = add(Id::Room_Controller, 400, 40);
    FB_Base* twoPoint = add(Id::Two_Point_Controller1, 40, 40);
    FB_Base* gate = add(Id::OR, 40, 300);
    FB_Base* other = add(Id::AND, 700, 300);
    wire(twoPoint, 0, room, FB_Room_Controller::In_Presence);
    const std::string older = room->control().inputs[FB_Room_Controller::In_Presence].variable.comment();
    ASSERT_TRUE(isInternalConnection(older));

    generate(room);
    ASSERT_TRUE(room->control().inputs[FB_Room_Controller::In_Mode].variable.address().isSet());
    undo();
    ASSERT_FALSE(room->control().inputs[FB_Room_Controller::In_Mode].variable.address().isSet());

    wire(gate, 0, other, 0);
    wire(twoPoint, 0, other, 1);
    const Records beforeThird = recordsOf(page);
    wire(gate, 0, room, FB_Room_Controller::In_Window);
    const Records beforeMove = recordsOf(page);
    const QPoint place = gate->pos();
    keys(gate, Qt::Key_Down, 3);
    ASSERT_NE(gate->pos(), place);

    undo();
    EXPECT_EQ(gate->pos(), place) << "the move goes back at once";
    EXPECT_EQ(recordsOf(page), beforeMove);
    EXPECT_TRUE(gate->isSelected());
    EXPECT_FALSE(room->isSelected());
    undo();
    EXPECT_EQ(recordsOf(page), beforeThird) << "then the third wire";
    EXPECT_EQ(room->control().inputs[FB_Room_Controller::In_Presence].variable.comment(), older)
        << "the older wire stays";
}

TEST_F(FB_Page_UndoHistoryTest, SelectingAndClickingRecordNothing)
{
    FB_Base* gate = add(Id::OR, 40, 40);
    FB_Base* other = add(Id::AND, 400, 40);
    click(gate, bodyPoint(gate));
    click(other, bodyPoint(other));
    click(gate, bodyPoint(gate), Qt::ShiftModifier);
    // A port clicked twice on the same block begins and drops a link: no edit.
    click(gate, outputPoint(gate, 0));
    click(gate, outputPoint(gate, 0));
    // Keys that move back where the blocks stood are no move.
    keys(gate, Qt::Key_Right, 2);
    keys(gate, Qt::Key_Left, 2);
    EXPECT_TRUE(page->undo->isEmpty());
    EXPECT_FALSE(ui().actionEditUndo->isEnabled());
}

TEST_F(FB_Page_UndoHistoryTest, UndoOfAGenerationRemovesTheVariablesNothingUsesAndSaysHowMany)
{
    FB_Base* room = add(Id::Room_Controller, 40, 40);
    const DB_Address_Database before = tree();
    generate(room);
    ASSERT_TRUE(tree().findMainGroup(4000));
    ASSERT_TRUE(tree().findMainGroup(4017));
    ASSERT_EQ(tree().countSubGroups(), before.countSubGroups() + 14);

    undo();
    EXPECT_TRUE(tree() == before) << "the 14 variables and both new main groups are gone";
    const QString said = QStringLiteral("Rückgängig: 14 erzeugte Variable(n) entfernt.");
    EXPECT_EQ(studio->statusBar()->currentMessage(), said);
    // And in sight, whole, once the bar is laid out.
    QApplication::processEvents();
    auto* shown = studio->statusBar()->findChild<QLabel*>(QStringLiteral("statusMessageLabel"));
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->text(), said);
    EXPECT_GE(shown->width(), shown->fontMetrics().horizontalAdvance(said));
    EXPECT_TRUE(studio->statusBar()->rect().contains(shown->geometry()));
    EXPECT_FALSE(room->control().inputs[FB_Room_Controller::In_Mode].variable.address().isSet());
}

TEST_F(FB_Page_UndoHistoryTest, AVariableInUseSurvivesTheUndoOfItsGeneration)
{
    FB_Base* room = add(Id::Room_Controller, 40, 40);
    FB_Base* gate = add(Id::OR, 400, 40);
    generate(room);
    // Bound by hand on another block, without an undo step of this page.
    gate->control().inputs[0].variable = *tree().findSubGroup(4000, 0, 1);
    undo();
    EXPECT_TRUE(tree().findSubGroup(4000, 0, 1)) << "still used by the gate";
    EXPECT_FALSE(tree().findSubGroup(4000, 0, 2));
    EXPECT_TRUE(tree().findMainGroup(4000));
    EXPECT_FALSE(tree().findMainGroup(4017));
    EXPECT_EQ(studio->statusBar()->currentMessage(), "Rückgängig: 13 erzeugte Variable(n) entfernt.");
}

// While a question "… werden ersetzt" is open, the page, the port list and
// the variable tree show nothing of the edit yet.
TEST_F(FB_Page_UndoHistoryTest, ReplaceQuestionsComeBeforeAnyChange)
{
    FB_Base* gate = add(Id::OR, 40, 40);
    FB_Base* other = add(Id::AND, 400, 40);
    tree().addSubGroup(DB_Address_Sub_Group(1, 1, 1, "Licht", 1, 0));
    setCount(other, 3);
    wire(gate, 0, other, 2);
    const Records before = recordsOf(page);
    const int rows = ports()->tree()->topLevelItemCount();
    const auto unchanged = [&](const char* what) {
        return [&, what](const Dialog_Seam::Request& request) {
            EXPECT_TRUE(request.text.contains(QStringLiteral("werden ersetzt"))) << what;
            EXPECT_EQ(recordsOf(page), before) << what;
            EXPECT_EQ(ports()->tree()->topLevelItemCount(), rows) << what;
            EXPECT_EQ(ports()->tree()->topLevelItem(2)->text(FB_Studio_Properties_Address::Col_Address),
                      QString())
                << what;
            Dialog_Seam::Answer answer;
            answer.button = QMessageBox::No;
            return answer;
        };
    };

    {
        // The count lowered under the wire on the third input.
        click(other, bodyPoint(other));
        DialogScript script;
        script.step(unchanged("count"));
        parameterEditor<QDoubleSpinBox>(panel(), LogicPorts::Param_Count)->setValue(2);
    }
    QApplication::processEvents();
    EXPECT_EQ(recordsOf(page), before);
    EXPECT_EQ(other->control().inputs.size(), 3u);
    {
        // A variable dropped on the wired input's row.
        DialogScript script;
        script.step(unchanged("drop"));
        dropOnPortRow(other, 2, DB_Address(1, 1, 1));
    }
    EXPECT_EQ(recordsOf(page), before);
    EXPECT_EQ(ports()->tree()->topLevelItem(2)->text(FB_Studio_Properties_Address::Col_Address), QString());

    // A generation over a wire: no variable made and no port bound yet.
    FB_Base* room = add(Id::Room_Controller, 40, 400);
    wire(gate, 0, room, FB_Room_Controller::In_Mode);
    const Records wired = recordsOf(page);
    {
        DialogScript script;
        script.step([&](const Dialog_Seam::Request& request) {
            EXPECT_TRUE(request.text.contains(QStringLiteral("werden ersetzt")));
            EXPECT_EQ(recordsOf(page), wired);
            EXPECT_FALSE(tree().findMainGroup(4000)) << "no variable made yet";
            Dialog_Seam::Answer answer;
            answer.button = QMessageBox::No;
            return answer;
        });
        generate(room);
    }
    EXPECT_EQ(recordsOf(page), wired);
    EXPECT_FALSE(tree().findMainGroup(4000));
}

TEST_F(FB_Page_UndoHistoryTest, APastedBlockIsSelectedSoEntfDeletesIt)
{
    FB_Base* gate = add(Id::OR, 40, 40);
    copyAndPaste(gate);
    ASSERT_EQ(page->blocks.size(), 2);
    FB_Base* pasted = page->blocks.last();
    EXPECT_TRUE(pasted->isSelected());
    EXPECT_FALSE(gate->isSelected());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    ASSERT_EQ(page->blocks.size(), 1);
    EXPECT_EQ(page->blocks.first(), gate);

    // Undo brings the pasted block back, and undo again takes the paste back.
    undo();
    ASSERT_EQ(page->blocks.size(), 2);
    undo();
    ASSERT_EQ(page->blocks.size(), 1);
    EXPECT_EQ(page->blocks.first(), gate);

    // Copied on one page, pasted through the menu on another: the same.
    area->addProgramPage(QStringLiteral("Seite 2"));
    FB_Page* second = area->programPages().value(1);
    ASSERT_TRUE(second);
    area->selectPage(page->pageId());
    click(gate, bodyPoint(gate));
    ui().actionEditCopy->trigger();
    area->selectPage(second->pageId());
    QTest::mouseClick(second, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    ui().actionEditPaste->trigger();
    ASSERT_EQ(second->blocks.size(), 1);
    EXPECT_TRUE(second->blocks.first()->isSelected());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_TRUE(second->blocks.isEmpty());
}

// ---- The long history ----

namespace {

struct Edit {
    const char* name;
    int page; //!< index of the page the edit is made on
    std::function<void()> make;
};

} // namespace

class FB_Page_UndoHistoryPlayTest : public FB_Page_UndoHistoryTest
{
protected:
    // Plays the edits, each on its page, then takes them back one undo at a
    // time on the page of the edit: after each undo every page holds the
    // records it held before that edit. Saved and reopened at the end, the
    // project holds the tables it held before the first edit.
    void playAndTakeBack(const std::vector<Edit>& edits)
    {
        const QList<FB_Page*> pages = area->programPages();
        const Saved first = saveAndReopen();
        std::vector<std::vector<Records>> before;
        std::vector<DB_Address_Database> variablesBefore;
        for (const Edit& edit : edits) {
            SCOPED_TRACE(edit.name);
            area->selectPage(pages.at(edit.page)->pageId());
            ASSERT_TRUE(pages.at(edit.page)->isVisible());
            std::vector<Records> now;
            for (FB_Page* each : pages)
                now.push_back(recordsOf(each));
            before.push_back(now);
            variablesBefore.push_back(tree());
            const std::size_t steps = pages.at(edit.page)->undo->entries().size();
            edit.make();
            std::vector<Records> after;
            for (FB_Page* each : pages)
                after.push_back(recordsOf(each));
            ASSERT_NE(after, now) << "the edit changed the page";
            ASSERT_GT(pages.at(edit.page)->undo->entries().size(), steps) << "and recorded a step";
        }
        for (std::size_t i = edits.size(); i-- > 0;) {
            SCOPED_TRACE(std::string("undo of ") + edits[i].name);
            area->selectPage(pages.at(edits[i].page)->pageId());
            ASSERT_TRUE(ui().actionEditUndo->isEnabled());
            undo();
            for (int p = 0; p < pages.size(); ++p)
                EXPECT_EQ(recordsOf(pages.at(p)), before[i][static_cast<std::size_t>(p)]) << "page " << p;
            EXPECT_TRUE(tree() == variablesBefore[i]);
        }
        for (FB_Page* each : pages)
            EXPECT_TRUE(each->undo->isEmpty());
        const Saved last = saveAndReopen();
        EXPECT_EQ(last.pages, first.pages);
        EXPECT_TRUE(last.variables == first.variables);
    }
};

TEST_F(FB_Page_UndoHistoryPlayTest, LongMixedHistoryOnOnePageIsTakenBackStepByStep)
{
    FB_Base* room = add(Id::Room_Controller, 500, 40);
    FB_Base* twoPoint = add(Id::Two_Point_Controller1, 40, 40);
    FB_Base* gate = add(Id::OR, 40, 350);
    FB_Base* other = add(Id::AND, 800, 350);
    FB_Base* unknown = placeholder(1000, 600);
    FB_Base* third = add(Id::AND, 400, 600);
    tree().addSubGroup(DB_Address_Sub_Group(1, 1, 1, "Licht", 1, 0));
    tree().addSubGroup(DB_Address_Sub_Group(1, 1, 2, "Tür", 1, 0));
    FB_Base* pasted = nullptr;

    const std::vector<Edit> edits = {
        {"older_wire", 0, [&] { wire(twoPoint, 0, room, FB_Room_Controller::In_Presence); }},
        {"generation", 0, [&] { generate(room); }},
        {"first_wire", 0, [&] { wire(gate, 0, other, 0); }},
        {"second_wire", 0, [&] { wire(twoPoint, 0, other, 1); }},
        {"third_wire", 0, [&] { wire(gate, 0, room, FB_Room_Controller::In_Window); }},
        {"keys_down_three_times", 0, [&] { keys(gate, Qt::Key_Down, 3); }},
        {"drag", 0, [&] { drag(other, 40, 24); }},
        {"inverted_input", 0, [&] { invert(third, 1); }},
        {"wire_deleted", 0, [&] { deleteLinkAt(other, 1); }},
        {"count_raised", 0, [&] { setCount(third, 4); }},
        {"wire_on_new_port", 0, [&] { wire(gate, 0, third, 3); }},
        {"count_lowered_under_the_wire", 0,
         [&] {
             DialogScript script;
             script.button(QMessageBox::Yes);
             setCount(third, 3);
         }},
        {"comment", 0, [&] { setComment(third, QStringLiteral("Flur")); }},
        {"variable_dropped_on_the_port_list", 0, [&] { dropOnPortRow(third, 0, DB_Address(1, 1, 1)); }},
        {"variable_over_a_wire", 0,
         [&] {
             DialogScript script;
             script.button(QMessageBox::Yes);
             dropOnPortRow(other, 0, DB_Address(1, 1, 2));
         }},
        {"pasted", 0,
         [&] {
             copyAndPaste(third);
             pasted = page->blocks.last();
         }},
        {"pasted_moved_by_keys", 0, [&] { keys(pasted, Qt::Key_Right, 2); }},
        {"block_deleted", 0, [&] { deleteBlock(other); }},
        {"keys_right", 0, [&] { keys(room, Qt::Key_Right, 1); }},
        {"second_inversion", 0, [&] { invert(gate, 1); }},
        {"two_blocks_dragged", 0,
         [&] {
             click(gate, bodyPoint(gate));
             click(third, bodyPoint(third), Qt::ShiftModifier);
             drag(third, -24, 16);
         }},
        {"cyclic_period", 0,
         [&] {
             click(room, bodyPoint(room));
             QSpinBox* editor = cyclicEditor(panel());
             ASSERT_TRUE(editor);
             editor->setValue(editor->value() + 5);
         }},
        {"placeholder_deleted", 0, [&] { deleteBlock(unknown); }},
        {"cut", 0, [&] { cutBlock(twoPoint); }},
    };
    playAndTakeBack(edits);
}

// Cut one block, delete another and a placeholder, undo all three, save: the
// file holds the blocks in the order it held them.
TEST_F(FB_Page_UndoHistoryPlayTest, CutAndDeletedBlocksComeBackToTheirPlacesInTheFile)
{
    FB_Base* first = add(Id::OR, 40, 40);
    FB_Base* unknown = placeholder(400, 300);
    FB_Base* middle = add(Id::AND, 400, 40);
    add(Id::AND, 40, 300);
    playAndTakeBack({
        {"first_cut", 0, [&] { cutBlock(first); }},
        {"middle_deleted", 0, [&] { deleteBlock(middle); }},
        {"placeholder_deleted", 0, [&] { deleteBlock(unknown); }},
    });
}

// Many blocks, each wired to the next and bound to a variable, deleted at
// once and then cut at once: each comes back with one undo, every block at
// its place in the list with its wires and bindings, the wires the deletion
// unbound at the blocks that stayed too, down to the file.
TEST_F(FB_Page_UndoHistoryPlayTest, ManyWiredBlocksDeletedAtOnceComeBackWithOneUndo)
{
    constexpr int Blocks = 90;
    const DB_Address_Sub_Group light(1, 1, 1, "Licht", 1, 0);
    tree().addSubGroup(light);
    const auto link = [](int wire) {
        DB_Address_Sub_Group variable;
        variable.setComment(internalConnectionMarker() + "kette " + std::to_string(wire));
        return variable;
    };
    std::vector<FB_Base*> chain;
    for (int i = 0; i < Blocks; ++i) {
        FB_Base* block = add(Id::AND, 40.0f + 120 * (i % 10), 40.0f + 100 * (i / 10));
        if (i > 0)
            block->control().inputs[0].variable = link(i - 1);
        block->control().inputs[1].variable = light;
        block->control().outputs[0].variable = link(i);
        chain.push_back(block);
    }
    // Selected as the installer does, the page keeping the keyboard.
    const auto select = [this](const std::vector<FB_Base*>& blocks) {
        page->onProcessClearSelection(nullptr);
        for (FB_Base* block : blocks)
            block->setSelected(true);
        page->setFocus(Qt::OtherFocusReason);
    };
    std::vector<FB_Base*> thirds;
    for (int i = 0; i < Blocks; i += 3)
        thirds.push_back(chain[static_cast<std::size_t>(i)]);
    // One edit at a time: each holds more blocks than the list keeps beside it.
    playAndTakeBack({{"every_third_deleted", 0, [&] {
                          select(thirds);
                          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
                          ASSERT_EQ(page->blocks.size(), Blocks - static_cast<int>(thirds.size()));
                          // The block after a deleted one lost the wire to it.
                          EXPECT_TRUE(chain[1]->control().inputs[0].variable.comment().empty());
                      }}});
    playAndTakeBack({{"all_cut", 0, [&] {
                          select(std::vector<FB_Base*>(page->blocks.begin(), page->blocks.end()));
                          QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier);
                          ASSERT_TRUE(page->blocks.isEmpty());
                      }}});
    EXPECT_EQ(static_cast<int>(page->blocks.size()), Blocks);
}

TEST_F(FB_Page_UndoHistoryPlayTest, HistoryInterleavedOnTwoPagesIsTakenBackPageByPage)
{
    FB_Base* gate = add(Id::OR, 40, 40);
    FB_Base* other = add(Id::AND, 400, 40);
    area->addProgramPage(QStringLiteral("Seite 2"));
    FB_Page* second = area->programPages().value(1);
    ASSERT_TRUE(second);
    FB_Base* remote = add(Id::AND, 40, 40, second);
    FB_Base* room = add(Id::Room_Controller, 400, 40, second);
    const std::vector<Edit> edits = {
        {"wire_on_page_1", 0, [&] { wire(gate, 0, other, 0); }},
        {"keys_on_page_2", 1, [&] { keys(remote, Qt::Key_Down, 2); }},
        {"wire_across_the_pages", 1,
         [&] {
             area->selectPage(page->pageId());
             click(gate, outputPoint(gate, 0));
             area->selectPage(second->pageId());
             click(remote, inputPoint(remote, 1));
         }},
        {"drag_on_page_1", 0, [&] { drag(other, 24, 24); }},
        {"generation_on_page_2", 1, [&] { generate(room); }},
        {"inversion_on_page_1", 0, [&] { invert(other, 1); }},
        {"wire_deleted_on_page_2", 1, [&] { deleteLinkAt(remote, 1); }},
        {"count_on_page_1", 0, [&] { setCount(gate, 3); }},
        {"paste_on_page_2", 1, [&] { copyAndPaste(remote); }},
        {"keys_on_page_1", 0, [&] { keys(gate, Qt::Key_Up, 1); }},
    };
    playAndTakeBack(edits);
}
