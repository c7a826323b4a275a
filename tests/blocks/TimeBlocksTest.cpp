// The time and KNX time blocks in the properties panel: choices shown from
// stored texts (also damaged ones), the parameter without editor, the two
// independent cyclic periods of the time server, variable generation and the
// once-per-project time client.

#include "BlockPanelFixture.h"

#include "Address_Drag_Seam.h"
#include "DialogScript.h"
#include "FB_Clock_Puls.h"
#include "FB_KNX_Time_Server.h"
#include "FB_Staircase_Timer.h"
#include "FB_Studio_New_Control.h"
#include "FB_Time_Ticks.h"
#include "FB_Type_Id.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace Id = FB_Type_Id;

using TimeBlocksTest = BlockPanelFixture;

TEST_F(TimeBlocksTest, NewStaircaseTimerShowsSecondsAndChange)
{
    FB_Base* block = page->createNewBlock(Id::Staircase_Timer, 0, 0);
    show(block);
    EXPECT_EQ(editor<QComboBox>(FB_Staircase_Timer::Param_Unit)->currentText(), "Sekunden");
    EXPECT_EQ(editor<QComboBox>(FB_Staircase_Timer::Param_Trigger)->currentText(), "Änderung");
    EXPECT_TRUE(editor<QCheckBox>(FB_Staircase_Timer::Param_Retrigger)->isChecked());
    EXPECT_FALSE(editor<QCheckBox>(FB_Staircase_Timer::Param_Toggle)->isChecked());
}

// "Bei Telegramm 0 ausschalten" has no row; what the project holds survives
// every edit of the others, and a block stored before it existed gets "0".
TEST_F(TimeBlocksTest, StaircaseParameterWithoutEditorKeepsItsValue)
{
    struct Row {
        const char* name;
        std::vector<std::string> stored;
        const char* kept;
    };
    const Row rows[] = {
        {"new_block", {}, "0"},
        {"stored_without_it_gets_zero", {"1", "2", "1", "0"}, "0"},
        {"stored_one_kept", {"1", "2", "1", "0", "1"}, "1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FB_Base* block = row.stored.empty() ? page->createNewBlock(Id::Staircase_Timer, 0, 0)
                                            : stored(Id::Staircase_Timer, row.stored);
        ASSERT_EQ(block->control().parameterCount(), 5);
        EXPECT_EQ(block->control().parameters()[4].label, "Bei Telegramm 0 ausschalten");
        show(block);
        EXPECT_FALSE(editor<QWidget>(FB_Staircase_Timer::Param_Off_On_Zero));

        editor<QComboBox>(FB_Staircase_Timer::Param_Unit)->setCurrentIndex(3);
        editor<QComboBox>(FB_Staircase_Timer::Param_Trigger)->setCurrentIndex(4);
        editor<QCheckBox>(FB_Staircase_Timer::Param_Retrigger)->click();
        editor<QCheckBox>(FB_Staircase_Timer::Param_Toggle)->click();
        panel->applyEditors(block);

        EXPECT_EQ(block->paramText(FB_Staircase_Timer::Param_Unit), "3");
        EXPECT_EQ(block->paramText(FB_Staircase_Timer::Param_Trigger), "4");
        EXPECT_EQ(block->paramText(FB_Staircase_Timer::Param_Toggle), "1");
        EXPECT_EQ(block->paramText(FB_Staircase_Timer::Param_Off_On_Zero).toStdString(), row.kept);
        // What is stored builds the same block again.
        FB_Base* reloaded = place(DB_FB_Control(DB_FB_Control(block->control()).serialize()));
        EXPECT_EQ(reloaded->paramText(FB_Staircase_Timer::Param_Off_On_Zero).toStdString(), row.kept);
    }
}

// Stored unit and period texts: the entry the panel shows, and the text that
// stays stored until the user picks an entry. The clock generator selects its
// unit itself as well, with the same result as the panel.
TEST_F(TimeBlocksTest, StoredChoicesShowTheirEntryAndStayUntilPicked)
{
    struct Row {
        const char* name;
        int typeId;
        const char* text;
        const char* shown;
        int picked;           //!< the entry the user picks afterwards
    };
    const Row rows[] = {
        {"unit_hours", Id::Timer_TON, "3", "Stunden", 1},
        {"unit_letter_shows_first", Id::Staircase_Timer, "x", "0.1 Sekunden", 3},
        {"unit_beyond_list_shows_no_entry", Id::Timer_Puls, "4", "", 2},
        {"unit_negative_shows_first", Id::Timer_TOFF, "-1", "0.1 Sekunden", 2},
        {"ticks_minutes", Id::Time_Ticks, "2", "Minuten", 3},
        {"ticks_letter_shows_first", Id::Time_Ticks, "x", "0.1 Sekunden", 1},
        {"period_negative_shows_first", Id::Clock_Puls, "-1", "1  Minute", 8},
        {"period_year", Id::Clock_Puls, "8", "Jahr", 0},
        {"period_empty_shows_first", Id::Clock_Puls, "", "1  Minute", 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FB_Base* block = stored(row.typeId, {row.text});
        show(block);
        QComboBox* choice = editor<QComboBox>(0);
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->currentText().toStdString(), row.shown);
        EXPECT_EQ(block->paramText(0).toStdString(), row.text);

        choice->setCurrentIndex(row.picked);
        EXPECT_EQ(block->paramText(0).toStdString(), std::to_string(row.picked));
    }
}

TEST_F(TimeBlocksTest, TimeServerCyclicPeriodsAreIndependent)
{
    FB_Base* block = page->createNewBlock(Id::KNX_Time_Server, 0, 0);
    show(block);
    // The general row and the block's own row carry the same caption.
    EXPECT_EQ(blockTree(panel)
                  ->findItems(QStringLiteral("Zyklisch aktualisieren"), Qt::MatchExactly | Qt::MatchRecursive)
                  .size(),
              2);

    QSpinBox* general = cyclicEditor(panel);
    ASSERT_TRUE(general);
    auto* own = editor<QDoubleSpinBox>(FB_KNX_Time_Server::Param_Cycle);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->value(), 60);
    EXPECT_EQ(own->suffix(), " s");

    own->setValue(120);
    EXPECT_EQ(block->paramText(FB_KNX_Time_Server::Param_Cycle), "120");
    EXPECT_EQ(block->control().cyclicPeriod, 0);
    general->setValue(5);
    EXPECT_EQ(block->control().cyclicPeriod, 5);
    EXPECT_EQ(block->paramText(FB_KNX_Time_Server::Param_Cycle), "120");
    EXPECT_EQ(own->value(), 120);
}

// Only the telegram watch and the time server of these blocks generate
// variables; for now the generation is a placeholder that records its call.
TEST_F(TimeBlocksTest, GenerateButtonOnlyForTelegramWatchAndTimeServer)
{
    struct Row {
        int typeId;
        int mainGroup;  //!< of the generated variables; 0: no button
        int boundPorts; //!< bound there by a click on the button
    };
    const Row rows[] = {
        {Id::Timer_TON, 0, 0},
        {Id::Timer_TOFF, 0, 0},
        {Id::Staircase_Timer, 0, 0},
        {Id::Timer_Puls, 0, 0},
        {Id::Time_Ticks, 0, 0},
        {Id::Timer_Filter_Digital, 0, 0},
        {Id::Clock_Puls, 0, 0},
        {Id::Puls_Modulator, 0, 0},
        {Id::Telegram_Watch, 4042, 2},
        {Id::KNX_Time_Server, 4041, 7},
        {Id::KNX_Time_Systime, 0, 0},
        {Id::Counter_Impulses, 0, 0},
        {Id::Counter_Running_Time, 0, 0},
        {Id::Counter_Average, 0, 0},
        {Id::Counter_Plus_Minus, 0, 0},
        {Id::Counter_CSV_File, 0, 0},
    };
    auto* generate = panel->findChild<QPushButton*>(QStringLiteral("GenerateVarable"));
    ASSERT_TRUE(generate);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typeId);
        FB_Base* block = page->createNewBlock(row.typeId, 0, 0);
        show(block);
        EXPECT_EQ(generate->isHidden(), row.mainGroup == 0);
        if (!row.mainGroup)
            continue;
        generate->click();
        EXPECT_EQ(portsBoundInto(block, row.mainGroup), row.boundPorts);
        EXPECT_TRUE(block->isSelected());
    }
}

// A second time client dropped from the palette onto another page of the
// project is refused with the page's box.
TEST_F(TimeBlocksTest, SecondTimeClientIsRefusedOnAnyPage)
{
    area->addProgramPage(QStringLiteral("Seite 2"));
    FB_Page* second = area->programPages().value(1);
    ASSERT_TRUE(second);
    ASSERT_TRUE(page->createNewBlock(Id::KNX_Time_Systime, 0, 0));

    QTreeWidget* tree = area->palette()->tree();
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->type() == Id::KNX_Time_Systime)
            tree->setCurrentItem(*it);
    }
    ASSERT_TRUE(tree->currentItem());
    ASSERT_EQ(tree->currentItem()->type(), Id::KNX_Time_Systime);

    DialogScript script;
    script.button(QMessageBox::Ok);
    Address_Drag_Seam::setTestSource(tree);
    QMimeData data;
    QDragEnterEvent enter(QPoint(40, 40), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(second, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(40, 40), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(second, &drop);
    Address_Drag_Seam::setTestSource(nullptr);

    EXPECT_TRUE(second->blocks.isEmpty());
    EXPECT_EQ(page->countBlocksOfType(Id::KNX_Time_Systime), 1);
    ASSERT_EQ(script.requests().size(), 1u);
    EXPECT_EQ(script.requests()[0].kind, Dialog_Seam::Kind::Information);
    EXPECT_EQ(script.requests()[0].text,
              "Funktionsbaustein bereits vorhanden, diese Baustein darf nur einmal im Projekt vorhanden sein!");
}
