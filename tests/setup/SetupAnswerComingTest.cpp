// A setup page whose answer from the controller is still being read beside
// the window: it takes no edit at all, says why in one line, and comes back
// whole once the answer is in, whichever page was shown meanwhile. The same
// for each page an answer of megabytes reaches (Modbus master, Modbus slave,
// module system); the reads are held on their thread until the test lets
// them go.

#include "SetupAreaHarness.h"

#include "Address_Main_Window.h"
#include "AnswerComingLine.h"
#include "Address_Main_Window_Tree.h"
#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Setup_Modbus_MA.h"
#include "DB_Setup_Modbus_SL.h"
#include "DialogScript.h"
#include "MasterSetupRecord.h"
#include "KorraPageHarness.h"
#include "Main_Window_Studio_UI.h"
#include "Item_SubGroup.h"
#include "Service_Setup_Modbus_Slave.h"
#include "Service_Setup_Modbus_Slave_DropTree.h"
#include "SetupAnswerReader.h"
#include "VariableDrag.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using Command = Network_Command;

// Holds every answer read beside the window on its thread until open() or
// the end of the gate (a test that fails early never leaves a read held).
class ReadGate
{
public:
    ReadGate()
        : m_state(std::make_shared<State>())
    {
        SetupAnswerReader::setReadHold([state = m_state] {
            std::unique_lock<std::mutex> lock(state->mutex);
            state->opened.wait(lock, [&] { return state->open; });
        });
    }
    ~ReadGate()
    {
        open();
        SetupAnswerReader::setReadHold({});
    }
    ReadGate(const ReadGate&) = delete;
    ReadGate& operator=(const ReadGate&) = delete;

    void open()
    {
        {
            std::lock_guard<std::mutex> lock(m_state->mutex);
            m_state->open = true;
        }
        m_state->opened.notify_all();
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
    };
    std::shared_ptr<State> m_state;
};

// ---- The records of the three pages: a small one in the project, answers of megabytes ----

DB_Setup_Modbus_SL slaveRecord(int registers)
{
    DB_Setup_Modbus_SL slave;
    slave.active = 1;
    slave.slaveId = 5;
    slave.tcpPort = 1502;
    for (int r = 0; r < registers; ++r) {
        DB_Setup_Modbus_SL::REGISTER entry;
        entry.registerAddress = r;
        entry.functionCode = 3;
        slave.registers.add(entry);
    }
    return slave;
}

// Interfaces whose spare texts make the answer large.
DB_Korra korraRecord(int interfaces, std::size_t spareBytes)
{
    DB_Korra korra;
    korra.active = 1;
    for (int i = 0; i < interfaces; ++i) {
        DB_Korra::INTERFACE entry;
        entry.type = 0;
        entry.active = 1;
        entry.name = "Bus " + std::to_string(i);
        entry.spareText.assign(spareBytes, 'x');
        korra.interfaces.add(entry);
    }
    return korra;
}

constexpr std::size_t Large = SetupAnswerReader::BesideFrom + SetupAnswerReader::BesideFrom / 4;

// One page an answer of megabytes reaches.
struct PageRow {
    const char* name;
    int type;    //!< setup type of the page
    int command; //!< the setup command carrying its record
    QTreeWidget* (*tree)(QWidget* page);
    DB_Data_Base& (*record)(DB_Project_File& project);
    void (*writeSmall)(DB_Project_File& project); //!< two entries in its tree
    // The answer with `items` entries at the top of its tree, each time at
    // least of the size read beside the window.
    std::string (*answer)(int items);
    int answerItems[2]; //!< top-level entries of the first and the second answer
};

QTreeWidget* namedTree(QWidget* page)
{
    return page->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
}

const PageRow pageRows[] = {
    {"modbus_master", 1, Command::Setup_Modbus_Master, namedTree,
     [](DB_Project_File& project) -> DB_Data_Base& { return project.modbusMaster(); },
     [](DB_Project_File& project) { project.modbusMaster() = masterSetup(2, "Gerät"); },
     [](int items) { return masterSetup(items, "Regler").serialize(); },
     {12, 13}},
    {"modbus_slave", 2, Command::Setup_Modbus_Slave,
     [](QWidget* page) -> QTreeWidget* { return qobject_cast<Service_Setup_Modbus_Slave*>(page)->registerTree(); },
     [](DB_Project_File& project) -> DB_Data_Base& { return project.modbusSlave(); },
     [](DB_Project_File& project) { project.modbusSlave() = slaveRecord(2); },
     [](int items) { return slaveRecord(items).serialize(); },
     {16000, 17000}},
    {"module_system", 3, Command::Setup_Korra, namedTree,
     [](DB_Project_File& project) -> DB_Data_Base& { return project.korra(); },
     [](DB_Project_File& project) { project.korra() = korraRecord(2, 8); },
     [](int items) { return korraRecord(items, Large / static_cast<std::size_t>(items)).serialize(); },
     {1, 2}},
};

class SetupAnswerComingTest : public SetupAreaHarness, public ::testing::WithParamInterface<PageRow>
{
protected:
    // The project with the row's small record and the variable 1/2/3,
    // opened and connected, the row's page on screen with its tree filled.
    void openPage()
    {
        writeProject(QStringLiteral("Anlage.zpro"), [](DB_Project_File& file) {
            GetParam().writeSmall(file);
            file.addressDatabase().addMainGroup(DB_Address_Main_Group(1, "Haus"));
            file.addressDatabase().addMiddleGroup(DB_Address_Middle_Group(1, 2, "EG"));
            file.addressDatabase().addSubGroup(DB_Address_Sub_Group(1, 2, 3, "Licht", 1, 1));
        });
        openInStudio();
        connectToSimulator();
        choose(GetParam().type);
        ASSERT_TRUE(linktest::waitFor([&] { return tree()->topLevelItemCount() == 2; }, 300000));
        tree()->setCurrentItem(tree()->topLevelItem(0));
    }

    QWidget* page() const { return setup().pageWidget(GetParam().type); }
    Service_Setup_Base* setupPage() const { return dynamic_cast<Service_Setup_Base*>(page()); }
    QTreeWidget* tree() const { return GetParam().tree(page()); }
    DB_Data_Base& record() const { return GetParam().record(project()); }
    std::string storedText() const { return record().serialize(); }
    bool reading() const { return SetupAnswerReader::current()->reading(record()); }
    bool lineShown() const
    {
        const QLabel* line = setupPage()->answerComingLine();
        return line && line->isVisible();
    }

    // Sends the row's answer with `items` entries; returns its text once
    // the page shows that it is being read.
    std::string sendAnswer(int items)
    {
        const std::string sent = GetParam().answer(items);
        EXPECT_GE(sent.size(), SetupAnswerReader::BesideFrom);
        EXPECT_EQ(simulator->sendFrameToAll(GetParam().command,
                                            QByteArray(sent.c_str(), static_cast<int>(sent.size()) + 1)),
                  1);
        EXPECT_TRUE(linktest::waitFor([&] { return lineShown(); }, 300000));
        return sent;
    }

    // Whole again: enabled, no line, the answer with `items` entries in the
    // record and in the tree.
    void expectWhole(const std::string& sent, int items)
    {
        ASSERT_TRUE(linktest::waitFor(
            [&] { return !reading() && page()->isEnabled() && tree()->topLevelItemCount() == items; }, 300000));
        EXPECT_FALSE(lineShown());
        EXPECT_TRUE(page()->findChild<QCheckBox*>(QStringLiteral("Active"))->isEnabled());
        EXPECT_TRUE(page()->findChild<QCheckBox*>(QStringLiteral("Active"))->isChecked());
        EXPECT_TRUE(tree()->isEnabled()) << "the tree takes edits again";
        EXPECT_EQ(storedText(), sent);
    }

    // What the page shows: its "Aktiv" box, every tree text, every field.
    QStringList shown() const
    {
        QStringList texts;
        texts << QString::number(page()->findChild<QCheckBox*>(QStringLiteral("Active"))->isChecked());
        for (QTreeWidgetItemIterator it(tree()); *it; ++it)
            for (int column = 0; column < (*it)->columnCount(); ++column)
                texts << (*it)->text(column);
        for (const QLineEdit* edit : page()->findChildren<QLineEdit*>())
            texts << edit->text();
        for (const QAbstractSpinBox* box : page()->findChildren<QAbstractSpinBox*>())
            texts << box->text();
        for (const QComboBox* box : page()->findChildren<QComboBox*>())
            texts << QString::number(box->currentIndex());
        return texts;
    }

    // Every way the user has to edit the page: the "Aktiv" box, an item
    // edit by key and by double click, every button, the wheel over every
    // box, the tree's context menu, a dragged variable, the studio's edit
    // actions. Any dialog one of them opened fails the test.
    void tryEveryEdit()
    {
        DialogScript noDialog;
        QTest::mouseClick(page()->findChild<QCheckBox*>(QStringLiteral("Active")), Qt::LeftButton);

        QTreeWidgetItem* first = tree()->topLevelItem(0);
        const QPoint itemPoint = tree()->visualItemRect(first).center();
        QTest::mouseDClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, itemPoint);
        QTest::keyClick(tree(), Qt::Key_F2);
        QTest::keyClicks(tree(), QStringLiteral("Neu"));
        QTest::keyClick(tree(), Qt::Key_Return);
        QTest::keyClick(tree(), Qt::Key_Delete);

        for (QAbstractButton* button : page()->findChildren<QAbstractButton*>())
            if (button->isVisible())
                QTest::mouseClick(button, Qt::LeftButton);

        const auto wheelOver = [](QWidget* box) {
            const QPoint centre(box->width() / 2, box->height() / 2);
            QWheelEvent wheel(QPointF(centre), QPointF(box->mapToGlobal(centre)), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(box, &wheel);
        };
        for (QAbstractSpinBox* box : page()->findChildren<QAbstractSpinBox*>())
            if (box->isVisible())
                wheelOver(box);
        for (QComboBox* box : page()->findChildren<QComboBox*>())
            if (box->isVisible())
                wheelOver(box);

        QContextMenuEvent menu(QContextMenuEvent::Mouse, itemPoint, tree()->viewport()->mapToGlobal(itemPoint));
        QApplication::sendEvent(tree()->viewport(), &menu);

        Address_Main_Window_Tree* variables = studio->variableWindow()->tree();
        studio->variableWindow()->fillTree(false);
        if (QTreeWidgetItem* light = studio->variableWindow()->findItem(1, 2, 3)) {
            EXPECT_FALSE(dragVariableRows(variables, {light}, tree(), tree()->topLevelItem(0)))
                << "a page being filled takes no drop";
        }

        for (QAction* action : {ui().actionEditDelete, ui().actionEditCut, ui().actionEditPaste})
            action->trigger();
        EXPECT_TRUE(noDialog.requests().empty()) << noDialog.requests().front().text.toStdString();
    }
};

// The answer arrives while the page is shown: it takes no edit, says so,
// keeps so across a switch to another page and back, and is whole once the
// answer is in; an answer that comes in while another page is shown finds
// the page whole when it is shown again.
TEST_P(SetupAnswerComingTest, APageBeingFilledTakesNoEditAndComesBackWhole)
{
    const PageRow& row = GetParam();
    openPage();
    std::string sent;
    {
        ReadGate gate;
        studio->setModified(false);
        simulator->clearReceived();
        const std::string before = storedText();
        const QStringList shownBefore = shown();

        sent = sendAnswer(row.answerItems[0]);
        ASSERT_TRUE(reading());
        EXPECT_FALSE(page()->isEnabled());
        EXPECT_EQ(setupPage()->answerComingLine()->text(), Dev_Service_Setup_Main_Ui::answerComingText());
        // The line is disabled with the page, yet reads like enabled text,
        // in the studio's palette.
        const auto lineReadable = [&] {
            const AnswerComingLine* line = setupPage()->answerComingLine();
            return !line->isEnabled()
                && line->palette().color(QPalette::Disabled, QPalette::WindowText)
                       == page()->palette().color(QPalette::Active, QPalette::WindowText);
        };
        EXPECT_TRUE(lineReadable());

        tryEveryEdit();
        ASSERT_TRUE(reading()) << "the read is held until the test lets it go";
        EXPECT_EQ(storedText(), before);
        EXPECT_EQ(shown(), shownBefore);
        EXPECT_FALSE(setupPage()->isModified());
        EXPECT_FALSE(studio->isModified());
        EXPECT_TRUE(lineShown());

        choose(0);
        choose(row.type);
        ASSERT_TRUE(reading());
        EXPECT_FALSE(page()->isEnabled()) << "shown again while the answer is read";
        EXPECT_TRUE(lineShown());
        EXPECT_EQ(storedText(), before);
        gate.open();
        expectWhole(sent, row.answerItems[0]);
    }
    EXPECT_TRUE(studio->isModified()) << "the answer changed the project";
    const std::vector<int> received = receivedCommands();
    EXPECT_EQ(std::count(received.begin(), received.end(), row.command), 0) << "no edit went to the controller";

    // Shown again later: still whole.
    choose(0);
    choose(row.type);
    expectWhole(sent, row.answerItems[0]);

    // In while another page is shown.
    {
        ReadGate gate;
        sent = sendAnswer(row.answerItems[1]);
        choose(0);
        gate.open();
        ASSERT_TRUE(linktest::waitFor([&] { return !reading(); }, 300000));
    }
    choose(row.type);
    expectWhole(sent, row.answerItems[1]);
}

// The navigation's entry of the page ticks with its "Aktiv" box, also when
// an answer with "Aktiv" on is read beside the window: not while it is
// read, once it is in.
TEST_P(SetupAnswerComingTest, TheNavigationTickFollowsAnAnswerReadBesideTheWindow)
{
    const PageRow& row = GetParam();
    const QImage tick = QIcon(QStringLiteral(":/icons/checkbox_checked.png")).pixmap(24, 24).toImage();
    ASSERT_FALSE(tick.isNull());
    const auto ticked = [&] { return interfaceEntry(row.type)->icon(0).pixmap(24, 24).toImage() == tick; };
    openPage();
    ASSERT_TRUE(ticked()) << "opened with the interface active";
    auto* active = page()->findChild<QCheckBox*>(QStringLiteral("Active"));
    QTest::mouseClick(active, Qt::LeftButton, Qt::NoModifier, QPoint(8, active->height() / 2));
    ASSERT_FALSE(active->isChecked());
    EXPECT_FALSE(ticked()) << "switched off by the user";
    {
        ReadGate gate;
        const std::string sent = sendAnswer(row.answerItems[0]);
        ASSERT_TRUE(reading());
        EXPECT_FALSE(ticked()) << "the answer is not in yet";
        gate.open();
        expectWhole(sent, row.answerItems[0]);
    }
    EXPECT_TRUE(ticked());
}

INSTANTIATE_TEST_SUITE_P(Pages, SetupAnswerComingTest, ::testing::ValuesIn(pageRows),
                         [](const ::testing::TestParamInfo<PageRow>& info) { return std::string(info.param.name); });

} // namespace
