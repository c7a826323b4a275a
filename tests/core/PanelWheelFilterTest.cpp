// The wheel over a combo or spin box the mouse only passes over: the box
// keeps its value and what holds it scrolls instead (the innermost table or
// panel that can); a focused box still turns; in a window with nothing to
// scroll the turn changes nothing.

#include "PanelWheelFilter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QWheelEvent>

#include <initializer_list>
#include <memory>

namespace {

// One notch of the wheel (down) over `target`, as Qt hands it on.
bool turnWheel(QWidget* target, int notches = -1)
{
    const QPointF inside(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent wheel(inside, target->mapToGlobal(inside.toPoint()), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &wheel);
    return wheel.isAccepted();
}

class PanelWheelFilterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(300, 200);
        panel = new QTreeWidget(window.get());
        panel->setGeometry(0, 0, 300, 200);
        for (int i = 0; i < 200; ++i)
            new QTreeWidgetItem(panel, QStringList{QStringLiteral("Zeile %1").arg(i)});
        combo = new QComboBox;
        combo->addItems({QStringLiteral("Vollbild (Tablet)"), QStringLiteral("Höhe (Smartphone)")});
        spin = new QSpinBox;
        spin->setRange(0, 100);
        spin->setValue(50);
        panel->setItemWidget(panel->topLevelItem(0), 0, combo);
        panel->setItemWidget(panel->topLevelItem(1), 0, spin);
        PanelWheelFilter::install();
        window->show();
        QApplication::setActiveWindow(window.get());
        panel->setFocus();
    }

    std::unique_ptr<QWidget> window;
    QTreeWidget* panel = nullptr;
    QComboBox* combo = nullptr;
    QSpinBox* spin = nullptr;
};

TEST_F(PanelWheelFilterTest, AnUnfocusedBoxKeepsItsValueAndThePanelScrolls)
{
    QScrollBar* bar = panel->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    struct Row {
        const char* name;
        QWidget* target;
    };
    const Row rows[] = {{"combo_box", combo}, {"spin_box", spin}, {"line_edit_of_the_spin_box",
                                                                   spin->findChild<QLineEdit*>()}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.target, nullptr);
        const int scrolled = bar->value();
        turnWheel(row.target);
        EXPECT_EQ(combo->currentIndex(), 0);
        EXPECT_EQ(spin->value(), 50);
        EXPECT_GT(bar->value(), scrolled);
    }
    // Nor does the wheel give them the focus: a click or Tab does.
    EXPECT_NE(combo->focusPolicy() & Qt::WheelFocus, Qt::WheelFocus);
    EXPECT_NE(spin->focusPolicy() & Qt::WheelFocus, Qt::WheelFocus);
    EXPECT_TRUE(combo->focusPolicy() & Qt::ClickFocus);
}

TEST_F(PanelWheelFilterTest, AFocusedBoxStillTurns)
{
    combo->setFocus();
    ASSERT_TRUE(combo->hasFocus());
    turnWheel(combo);
    EXPECT_EQ(combo->currentIndex(), 1);

    spin->setFocus();
    ASSERT_TRUE(spin->hasFocus());
    turnWheel(spin, 1);
    EXPECT_EQ(spin->value(), 51);
}

// Shows `area` with a page taller than it that holds a table of 100 rows,
// `box` in the cell of row `row`, the wheel filter installed; returns the table.
QTableWidget* showTableInPage(QScrollArea& area, QWidget* box, int row)
{
    area.resize(300, 200);
    area.setWidgetResizable(true);
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* table = new QTableWidget(100, 1);
    table->setMinimumHeight(150);
    layout->addWidget(table);
    table->setCellWidget(row, 0, box);
    page->setMinimumHeight(600); // the page scrolls too
    area.setWidget(page);
    PanelWheelFilter::install();
    area.show();
    QApplication::setActiveWindow(&area);
    return table;
}

// A page in a watched scroll area holding a table of boxes: the turn over a
// box in the table scrolls the table, not the page around it.
TEST(PanelWheelFilterNested, ABoxInATableScrollsTheTable)
{
    QScrollArea area;
    auto* spin = new QSpinBox;
    spin->setValue(7);
    QTableWidget* table = showTableInPage(area, spin, 0);
    table->setFocus();
    ASSERT_GT(area.verticalScrollBar()->maximum(), 0);
    ASSERT_GT(table->verticalScrollBar()->maximum(), 0);

    turnWheel(spin);
    EXPECT_EQ(spin->value(), 7);
    EXPECT_GT(table->verticalScrollBar()->value(), 0);
    EXPECT_EQ(area.verticalScrollBar()->value(), 0);
}

// A table at its end hands the turn on to the page around it, as Qt does
// with any turn the table does not take.
TEST(PanelWheelFilterNested, ATableAtItsEndHandsTheTurnToThePage)
{
    QScrollArea area;
    auto* combo = new QComboBox;
    combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
    QTableWidget* table = showTableInPage(area, combo, 99);
    table->scrollToBottom();
    table->setFocus();
    ASSERT_EQ(table->verticalScrollBar()->value(), table->verticalScrollBar()->maximum());

    turnWheel(combo);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_GT(area.verticalScrollBar()->value(), 0);
}

// A dialog of plain rows has nothing to scroll: the turn over a box the user
// did not click into changes nothing at all, the line edit of an editable
// box and a box in a group box included.
TEST(PanelWheelFilterDialog, BoxesOfADialogThatCannotScrollKeepTheirValues)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* baudRate = new QComboBox;
    baudRate->addItems({QStringLiteral("38400"), QStringLiteral("57600")});
    auto* editable = new QComboBox;
    editable->setEditable(true);
    editable->addItems({QStringLiteral("COM1"), QStringLiteral("COM2")});
    auto* spin = new QDoubleSpinBox;
    spin->setValue(5.0);
    auto* focused = new QSpinBox;
    focused->setValue(3);
    for (QWidget* box : std::initializer_list<QWidget*>{baudRate, editable, spin, focused})
        layout->addWidget(box);
    PanelWheelFilter::install();
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    focused->setFocus();
    ASSERT_TRUE(focused->hasFocus());

    struct Row {
        const char* name;
        QWidget* target;
    };
    const Row rows[] = {{"combo_box", baudRate},
                        {"line_edit_of_an_editable_combo_box", editable->lineEdit()},
                        {"double_spin_box", spin},
                        {"line_edit_of_the_spin_box", spin->findChild<QLineEdit*>()}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.target, nullptr);
        EXPECT_TRUE(turnWheel(row.target)) << "taken, so Qt hands it on no further";
        turnWheel(row.target, 1);
        EXPECT_EQ(baudRate->currentIndex(), 0);
        EXPECT_EQ(editable->currentIndex(), 0);
        EXPECT_EQ(spin->value(), 5.0);
        EXPECT_TRUE(focused->hasFocus()) << "the wheel takes no focus";
    }
    turnWheel(focused, 1);
    EXPECT_EQ(focused->value(), 4) << "the box with the focus turns";
}

} // namespace
