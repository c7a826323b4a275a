/*
 * Drives a whole Diagnostic_Main_Ui with made-up network messages and checks what its three frame
 * monitors show. The usual path is deliver(), which builds a header and hands it to the panel with
 * the bytes, then tickViews(), which scrolls to the newest row and trims the table, then a look at
 * the table's cells. Other tests cover the buttons, copying, clearing and the order in which added
 * views are called. The last one measures how long single steps hold the thread.
 */
#include "DB_Address_Network_Telegram.h"
#include "Diagnostic_Base.h"
#include "Diagnostic_Korra.h"
#include "Diagnostic_MODBUS_Master.h"
#include "Diagnostic_MODBUS_Slave.h"
#include "Diagnostic_Main_Ui.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "ThreadClock.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QHeaderView>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Command = Network_Command;

// The panel by itself, on screen, with the three monitors' tables.
class FrameMonitorTest : public ::testing::Test
{
public:
    // Each test gets a fresh panel, which stays hidden here. Tests that depend on visibility call
    // show() themselves.
    void SetUp() override
    {
        panel = std::make_unique<Diagnostic_Main_Ui>();
        panel->resize(1000, 300);
    }

    // A message as the link delivers it: the header counts the bytes.
    void deliver(int command, const QByteArray& bytes)
    {
        Network_Message header;
        header.init(command, bytes.size());
        // The panel takes a pointer to non-const bytes, so it gets a copy and the caller's array
        // stays as it was. Header and copy live only until deliver() returns. An empty frame is
        // passed as a null pointer with data length 0.
        QByteArray copy = bytes;
        panel->onNetworkMessage(&header, copy.isEmpty() ? nullptr : reinterpret_cast<unsigned char*>(copy.data()));
    }

    QTableWidget* master() const { return panel->modbusMasterView()->table(); }
    QTableWidget* slave() const { return panel->modbusSlaveView()->table(); }
    QTableWidget* moduleBus() const { return panel->moduleBusView()->table(); }

    static QStringList row(QTableWidget* table, int index)
    {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << (table->item(index, column) ? table->item(index, column)->text() : QStringLiteral("<none>"));
        return cells;
    }

    std::unique_ptr<Diagnostic_Main_Ui> panel;
};

// Receives what the panel passes to its views, in order.
class ProbeView : public Diagnostic_Base
{
public:
    void onNetworkRead(Network_Message* message, unsigned char*) override
    {
        calls << QStringLiteral("read %1").arg(message->command);
    }
    void onTextRecord(Network_Message* message, unsigned char* text) override
    {
        // The text is read up to its zero byte, so a record delivered to this probe has to carry
        // one.
        calls << QStringLiteral("record %1 %2").arg(message->command).arg(reinterpret_cast<const char*>(text));
    }
    void onTelegram(Network_Message* message, DB_Address_Network_Telegram* telegram) override
    {
        calls << QStringLiteral("telegram %1").arg(message->command);
        // The bytes are copied out, so the later comparison does not depend on how long the
        // telegram object lives.
        telegrams.push_back(QByteArray(reinterpret_cast<const char*>(telegram->data()), DB_Address_Network_Telegram::Size));
    }
    QStringList calls;
    std::vector<QByteArray> telegrams;
};

} // namespace

TEST_F(FrameMonitorTest, EveryMonitorListsItsOwnFramesOnly)
{
    const QByteArray bytes = QByteArray::fromHex("01abff");
    const struct {
        const char* name;
        int command;
        QByteArray frame;
        // A pointer to one of the fixture's accessors names the table that must get the row. The
        // loop below expects the other two to stay empty.
        QTableWidget* (FrameMonitorTest::*table)() const;
        QStringList cells; // I/O and data; the time between them is checked elsewhere
    } rows[] = {
        {"master_received", Command::Modbus_Master_Received, bytes, &FrameMonitorTest::master, {"Empfangen", "01 ab ff "}},
        {"master_sent_empty_frame", Command::Modbus_Master_Sent, QByteArray(), &FrameMonitorTest::master, {"Gesendet", ""}},
        {"slave_received", Command::Modbus_Slave_Received, QByteArray::fromHex("0a"), &FrameMonitorTest::slave,
         {"Empfangen", "0a "}},
        {"slave_sent", Command::Modbus_Slave_Sent, bytes, &FrameMonitorTest::slave, {"Gesendet", "01 ab ff "}},
        {"module_bus_in", Command::Module_Bus_In, QByteArray::fromHex("00ff10"), &FrameMonitorTest::moduleBus,
         {"IN", "00 ff 10 "}},
        {"module_bus_out", Command::Module_Bus_Out, bytes, &FrameMonitorTest::moduleBus, {"OUT", "01 ab ff "}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Emptying the tables for each case is what makes exactly one row the right count below.
        panel->clearAll();
        deliver(r.command, r.frame);
        for (QTableWidget* table : {master(), slave(), moduleBus()}) {
            if (table == (this->*r.table)()) {
                ASSERT_EQ(table->rowCount(), 1);
                const QStringList cells = row(table, 0);
                EXPECT_EQ((QStringList{cells[0], cells[2]}), r.cells);
                // The time itself is not set by deliver(), so only its length is checked: a text
                // like 09:05:03.042 has 12 characters.
                EXPECT_EQ(cells[1].size(), 12) << cells[1].toStdString();
            } else {
                EXPECT_EQ(table->rowCount(), 0);
            }
        }
    }

    // Other numbers, a value telegram's among them, add no row anywhere.
    panel->clearAll();
    for (int command : std::initializer_list<int>{Command::Telegram, Command::Text_Record, Command::Link_Lost, 50, 1050})
        deliver(command, bytes);
    for (QTableWidget* table : {master(), slave(), moduleBus()})
        EXPECT_EQ(table->rowCount(), 0);
}

TEST_F(FrameMonitorTest, FrameBytesEndAtTheDataLength)
{
    // Padding behind the data is not part of the frame.
    Network_Message header;
    header.init(Command::Modbus_Master_Received, 2);
    header.setPaddedLength(16);
    // Two data bytes and 14 of padding make up the padded length of 16. If the padding were taken
    // for data, the cell would go on with 77 after 0b.
    QByteArray padded = QByteArray::fromHex("0a0b") + QByteArray(14, '\x77');
    panel->onNetworkMessage(&header, reinterpret_cast<unsigned char*>(padded.data()));
    ASSERT_EQ(master()->rowCount(), 1);
    EXPECT_EQ(master()->item(0, 2)->text(), "0a 0b ");
}

TEST_F(FrameMonitorTest, TablesHaveTheCommonFormAndTheirTitles)
{
    // The named element type turns all three pointers into DiagnosticTableView*, whatever the
    // accessors return.
    for (DiagnosticTableView* view : std::initializer_list<DiagnosticTableView*>{
             panel->modbusMasterView(), panel->modbusSlaveView(), panel->moduleBusView()}) {
        SCOPED_TRACE(view->objectName().toStdString());
        QTableWidget* table = view->table();
        // This has to stop the test on failure, because horizontalHeaderItem() returns null for a
        // column that does not exist and the next lines dereference it.
        ASSERT_EQ(table->columnCount(), 3);
        EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "I/O");
        EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Zeitstempel");
        EXPECT_EQ(table->horizontalHeaderItem(2)->text(), "Daten (HEX)");
        EXPECT_TRUE(table->alternatingRowColors());
        EXPECT_EQ(table->font().family(), "Courier New");
        EXPECT_EQ(table->verticalHeader()->defaultSectionSize(), 23);
        // The button is found by its object name, so renaming it in the view makes findChild()
        // return null and fails the next check.
        auto* autoScroll = view->findChild<QToolButton*>("activateAutoScroll");
        ASSERT_NE(autoScroll, nullptr);
        EXPECT_TRUE(autoScroll->isCheckable());
        EXPECT_TRUE(autoScroll->isChecked());
        EXPECT_EQ(autoScroll->toolTip(), "Neueste automatisch anzeigen");
        EXPECT_FALSE(autoScroll->icon().isNull());
        auto* clear = view->findChild<QToolButton*>("clearTab");
        ASSERT_NE(clear, nullptr);
        EXPECT_FALSE(clear->isCheckable());
        EXPECT_FALSE(clear->icon().isNull());
    }
    EXPECT_EQ(panel->modbusMasterView()->objectName(), "Diagnostic_MODBUS_Master");
    EXPECT_EQ(panel->modbusSlaveView()->objectName(), "Diagnostic_MODBUS_Slave");
    EXPECT_EQ(panel->moduleBusView()->objectName(), "Diagnostic_Korra");
    EXPECT_TRUE(moduleBus()->horizontalHeader()->stretchLastSection());
    EXPECT_FALSE(master()->horizontalHeader()->stretchLastSection());
    EXPECT_EQ(panel->windowTitle(), "Diagnose");
    EXPECT_EQ(panel->objectName(), "Diagnostic_Main");
    EXPECT_EQ(panel->stack()->count(), 7);
}

TEST_F(FrameMonitorTest, ClearButtonEmptiesTheTableAndKeepsTheTitles)
{
    deliver(Command::Modbus_Master_Received, QByteArray::fromHex("01"));
    deliver(Command::Modbus_Master_Received, QByteArray::fromHex("02"));
    // Clicking the real button also tests its connection to the clearing code, which calling a
    // clear function would not.
    panel->modbusMasterView()->findChild<QToolButton*>("clearTab")->click();
    EXPECT_EQ(master()->rowCount(), 0);
    // QTableWidget::clear() would drop the header items as well, so the view has to empty its
    // table in a way that spares them.
    EXPECT_EQ(master()->horizontalHeaderItem(2)->text(), "Daten (HEX)");
    // Zero means that no row waits to be scrolled to. A leftover index would point at a row that
    // is gone.
    EXPECT_EQ(panel->modbusMasterView()->pendingRow, 0);
}

// Runs one tick over tables of 1, 400 and 401 frames. Row index 0 is also the idle value of
// pendingRow, so a single frame leaves no row to scroll to. The limit is passed only above 400
// rows, and the cut then goes down to 320 rather than 400, which leaves room for 80 more before
// the next one.
TEST_F(FrameMonitorTest, TickScrollsToTheNewestRowAndTrimsAbove400)
{
    const struct {
        const char* name;
        int frames;
        int rowsAfterTick;
        const char* firstRow; // data of row 0 after the tick
    } rows[] = {
        {"one_frame_is_never_scrolled_to", 1, 1, "00 00 "},
        {"400_rows_survive", 400, 400, "00 00 "},
        {"401_rows_become_320", 401, 320, "00 51 "}, // former row 81
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        panel->clearAll();
        // Without this the one-frame case, which expects -1, would depend on the current cell left
        // from before.
        master()->setCurrentCell(-1, -1);
        for (int i = 0; i < r.frames; ++i) {
            // The frame carries its own number, high byte first, so the text tells which row
            // survived: frame 81 is 0x0051 and shows as "00 51 ".
            const char bytes[2] = {static_cast<char>(i >> 8), static_cast<char>(i & 0xFF)};
            deliver(Command::Modbus_Master_Received, QByteArray(bytes, 2));
        }
        panel->tickViews();
        // With 401 frames the newest row has index 400. Trimming removes 401 - 320 = 81 rows above
        // it, so it stays current at 400 - 81 = 319, the last row. With 400 frames nothing is
        // removed and it stays at 399.
        EXPECT_EQ(master()->rowCount(), r.rowsAfterTick);
        EXPECT_EQ(master()->item(0, 2)->text(), r.firstRow);
        // The newest row was made current; row 0 never is.
        EXPECT_EQ(master()->currentRow(), r.frames == 1 ? -1 : r.frames - 1 - (r.frames - r.rowsAfterTick));
        EXPECT_EQ(panel->modbusMasterView()->pendingRow, 0);
    }
}

TEST_F(FrameMonitorTest, WithAutoScrollOffTheCurrentCellStays)
{
    for (int i = 0; i < 5; ++i)
        deliver(Command::Module_Bus_In, QByteArray::fromHex("01"));
    panel->tickViews();
    // Rows 0 to 4 exist and the tick has made the last one current. The rest of the test relies on
    // this starting point.
    ASSERT_EQ(moduleBus()->currentRow(), 4);

    panel->moduleBusView()->autoScrollButton()->click();
    ASSERT_FALSE(panel->moduleBusView()->autoScrollButton()->isChecked());
    for (int i = 0; i < 5; ++i)
        deliver(Command::Module_Bus_In, QByteArray::fromHex("02"));
    panel->tickViews();
    // Rows 5 to 9 were added, yet the current cell did not move: switching the button off stops
    // the scrolling, not the recording.
    EXPECT_EQ(moduleBus()->currentRow(), 4);
    EXPECT_EQ(moduleBus()->rowCount(), 10);

    // On again: the next row is brought into view.
    panel->moduleBusView()->autoScrollButton()->click();
    // Ten rows are already there, so this frame gets index 10.
    deliver(Command::Module_Bus_Out, QByteArray::fromHex("03"));
    panel->tickViews();
    EXPECT_EQ(moduleBus()->currentRow(), 10);
}

TEST_F(FrameMonitorTest, FramesArriveWhetherThePageIsShownOrNot)
{
    // A widget counts as visible only if its parents are shown too. With the panel on screen, the
    // master view can be invisible only because another page is in front.
    panel->show();
    panel->showPage(Diagnostic_Main_Ui::Modbus_Slave_Page, true);
    deliver(Command::Modbus_Master_Received, QByteArray::fromHex("01"));
    deliver(Command::Modbus_Slave_Received, QByteArray::fromHex("02"));
    EXPECT_FALSE(panel->modbusMasterView()->isVisible());
    EXPECT_EQ(master()->rowCount(), 1);
    EXPECT_EQ(slave()->rowCount(), 1);
}

TEST_F(FrameMonitorTest, CopyTakesTheFocusedTableWhileShown)
{
    deliver(Command::Modbus_Master_Received, QByteArray::fromHex("01ab"));
    QApplication::clipboard()->setText("vorher");

    // Hidden: nothing.
    panel->onEdit_Copy();
    // The text put there beforehand would be gone if the hidden panel had written anything to the
    // clipboard.
    EXPECT_EQ(QApplication::clipboard()->text(), "vorher");

    panel->show();
    panel->showPage(Diagnostic_Main_Ui::Modbus_Master_Page, true);
    // The copy goes by the focused table, so the window is made active and the focus set before
    // onEdit_Copy() is called.
    QApplication::setActiveWindow(panel.get());
    master()->setFocus();
    ASSERT_EQ(panel->modbusMasterView()->focusWidget(), master());
    panel->onEdit_Copy();
    const QString copied = QApplication::clipboard()->text();
    // The time stands between the two parts and varies, so only the start and the end of the line
    // are compared.
    EXPECT_TRUE(copied.startsWith("Empfangen\t")) << copied.toStdString();
    EXPECT_TRUE(copied.endsWith("\t01 ab \t\n")) << copied.toStdString();

    // Delete does nothing in the frame monitors.
    panel->onEdit_Delete();
    EXPECT_EQ(master()->rowCount(), 1);
}

TEST_F(FrameMonitorTest, ClearAllEmptiesTheMonitors)
{
    deliver(Command::Modbus_Master_Received, QByteArray::fromHex("01"));
    deliver(Command::Modbus_Slave_Received, QByteArray::fromHex("01"));
    deliver(Command::Module_Bus_In, QByteArray::fromHex("01"));
    // One call on the panel has to reach all three monitors, each of which holds one row by now.
    panel->clearAll();
    for (QTableWidget* table : {master(), slave(), moduleBus()})
        EXPECT_EQ(table->rowCount(), 0);
}

TEST_F(FrameMonitorTest, MessagesReachEveryViewInTurn)
{
    ProbeView first;
    ProbeView second;
    panel->addView(&first);
    panel->addView(&second);

    // A text record: every view's record handler, then every view's read.
    deliver(Command::Text_Record, QByteArray("0\t5\tHallo", 10));
    // The length of 10 counts the nine characters and the closing zero byte, which the probe needs
    // to find the end of the text.
    EXPECT_EQ(first.calls, (QStringList{"record 40 0\t5\tHallo", "read 40"}));
    EXPECT_EQ(second.calls, first.calls);

    // A telegram is a whole record: the first 300 bytes of a longer one, all
    // zero for one that carries no more than its head.
    QByteArray big(500, '\0');
    // The values run from 1 to 251 and are never zero, so copied bytes cannot be mistaken for the
    // zero filling.
    for (int i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i % 251 + 1);
    // A payload must be longer than 44 bytes to count. With exactly 44 the telegram is all zero,
    // while 50 bytes are copied whole, the first 44 included, and followed by 250 zeros.
    const struct {
        const char* name;
        QByteArray payload;
        QByteArray telegram;
    } rows[] = {
        {"longer_than_a_record_is_cut", big, big.left(300)},
        {"head_only_is_all_zero", big.left(44), QByteArray(300, '\0')},
        {"no_payload_is_all_zero", QByteArray(), QByteArray(300, '\0')},
        {"short_is_zero_filled", big.left(50), big.left(50) + QByteArray(250, '\0')},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // The probes add to their lists, so what earlier cases left must go before the counts
        // below can be 1.
        first.calls.clear();
        first.telegrams.clear();
        second.telegrams.clear();
        deliver(Command::Bus_Telegram, r.payload);
        // The telegram handler does not replace the general one: onNetworkRead() still follows for
        // the same message.
        EXPECT_EQ(first.calls, (QStringList{"telegram 41", "read 41"}));
        ASSERT_EQ(first.telegrams.size(), 1u);
        EXPECT_EQ(first.telegrams[0], r.telegram);
        ASSERT_EQ(second.telegrams.size(), 1u);
        EXPECT_EQ(second.telegrams[0], r.telegram);
    }
    // The probes are locals and die at the end of this test, while the panel lives on in the
    // fixture. They are taken out so that it keeps no pointers to them.
    panel->removeView(&first);
    panel->removeView(&second);
}

// A frame of any size shows as a bounded row: its first bytes and its size.
TEST_F(FrameMonitorTest, LongFramesShowTheirHeadAndSize)
{
    // A frame of exactly the limit is shown in full, with no size behind it.
    QByteArray bytes(DiagnosticFrameMonitor::ShownFrameBytes, '\x01');
    deliver(Command::Modbus_Master_Received, bytes);
    EXPECT_EQ(master()->item(0, 2)->text(), QString("01 ").repeated(DiagnosticFrameMonitor::ShownFrameBytes));
    // One byte more crosses the limit. The 02 itself is not shown, and the size names the whole
    // frame: 512 shown bytes and this one make 513.
    bytes.append('\x02');
    deliver(Command::Modbus_Master_Received, bytes);
    EXPECT_EQ(master()->item(1, 2)->text(),
              QString("01 ").repeated(DiagnosticFrameMonitor::ShownFrameBytes) + QString::fromUtf8("… (513 Bytes)"));
}

// The window's thread is never held 200 ms (its own CPU time): not by a
// frame of a megabyte, nor by a stream of 60,000 small ones, nor by the
// ticks that bring them into view.
TEST_F(FrameMonitorTest, BigFramesAndLongStreamsNeverHoldTheWindow)
{
    // The slave page is in front because its table takes all the frames below, so drawing it is
    // part of the measured work.
    panel->show();
    panel->showPage(Diagnostic_Main_Ui::Modbus_Slave_Page, true);
    ThreadClock clock;
    qint64 longest = 0;
    // The clock starts right before each step, so preparing the data is not counted. The longest
    // single step is kept, not the sum, since the limit applies to one uninterrupted hold.
    const auto measured = [&](const std::function<void()>& step) {
        clock.start();
        step();
        longest = std::max(longest, clock.restart());
    };

    QByteArray megabyte(1024 * 1024, '\0');
    for (int i = 0; i < megabyte.size(); ++i)
        megabyte[i] = static_cast<char>(i * 7);
    for (int round = 0; round < 3; ++round) {
        measured([&] { deliver(Command::Modbus_Slave_Received, megabyte); });
        measured([&] { panel->tickViews(); });
        // grab() paints the table at once into a pixmap, which puts the cost of drawing inside the
        // measured step instead of leaving it to a later paint event.
        measured([&] { slave()->viewport()->grab(); });
    }
    EXPECT_LE(longest, WindowHoldLimitMs) << "a megabyte frame held the thread that long";
    // Each shown byte takes three characters, two digits and a space, and 32 more leave room for
    // the size text. With 512 shown bytes that is 1568 characters, where the whole megabyte would
    // take over three million.
    EXPECT_LE(slave()->item(0, 2)->text().size(), 3 * DiagnosticFrameMonitor::ShownFrameBytes + 32);

    // Starting again from zero lets the second check speak for the stream alone.
    longest = 0;
    const QByteArray small = QByteArray::fromHex("0103000000");
    // Sixty bursts of 1000 frames make the 60,000. Every frame is measured as a step of its own,
    // and so is the tick after each burst.
    for (int burst = 0; burst < 60; ++burst) {
        for (int i = 0; i < 1000; ++i)
            measured([&] { deliver(Command::Modbus_Slave_Sent, small); });
        measured([&] { panel->tickViews(); });
    }
    measured([&] { slave()->viewport()->grab(); });
    EXPECT_LE(longest, WindowHoldLimitMs) << "the stream held the thread that long";
    // The last burst ended with a tick, so the table is back within its limit here although 1000
    // rows had just come in.
    EXPECT_LE(slave()->rowCount(), Diagnostic_Base::MaxRows);
    // Trimming takes rows from the top, so the last row must still be the newest frame with all
    // five bytes.
    EXPECT_EQ(slave()->item(slave()->rowCount() - 1, 2)->text(), "01 03 00 00 00 ");
}
