// The error and message views: the controller's text records (40) in their
// tables, the counting page buttons, copy, delete, the context menu and the
// message view's hidden switch (58).

#include "Diagnostic_Errors.h"
#include "Diagnostic_Main_Ui.h"
#include "Diagnostic_Messages.h"
#include "Main_Window_Dev_UI_Edit_Search.h"
#include "Simulator_Diagnostics_Handlers.h"
#include "SourceName.h"

#include "StudioWindowHarness.h"
#include "ThreadClock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDockWidget>
#include <QHeaderView>
#include <QSignalSpy>
#include <QSplitter>
#include <QTableWidget>
#include <QTest>
#include <QVariant>
#include <QToolButton>

#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace {

using Command = Network_Command;

QString nameOf(unsigned number)
{
    return QString::fromStdString(sourceName(number));
}

QStringList cells(const QTableWidget* table, int row)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column) {
        const QTableWidgetItem* item = table->item(row, column);
        texts << (item ? item->text() : QStringLiteral("<none>"));
    }
    return texts;
}

// The panel by itself, as the link hands it messages.
class RecordViewTest : public ::testing::Test
{
protected:
    void SetUp() override { panel = std::make_unique<Diagnostic_Main_Ui>(); }

    // A text record with its zero byte, sent at the given time.
    void deliver(QByteArray text, std::int64_t seconds = 1700000000, std::int64_t microseconds = 0)
    {
        text.append('\0');
        deliverFrame(text, seconds, microseconds);
    }
    // A record that ends with its zero byte already, handed over where it lies.
    void deliverFrame(QByteArray& frame, std::int64_t seconds = 1700000000, std::int64_t microseconds = 0)
    {
        Network_Message header;
        header.init(Command::Text_Record, frame.size());
        header.seconds = seconds;
        header.microseconds = microseconds;
        panel->onNetworkMessage(&header, reinterpret_cast<unsigned char*>(frame.data()));
    }

    QTableWidget* messages() const { return panel->messagesView()->table(); }
    QTableWidget* errors() const { return panel->errorsView()->table(); }

    std::unique_ptr<Diagnostic_Main_Ui> panel;
};

// The studio logged in to the simulator, ticked by the test.
class RecordViewStudioTest : public StudioWindowHarness
{
protected:
    void SetUp() override
    {
        StudioWindowHarness::SetUp();
        createStudio(Ticks::ByTest).show();
        startSimulator();
        matchControllerProject();
        useConnection(directEntry());
        logInAndSynchronise();
        simulator->clearReceived();
    }

    Diagnostic_Main_Ui& panel() const { return *studio->diagnostics(); }
    QTableWidget* messages() const { return panel().messagesView()->table(); }
    QTableWidget* errors() const { return panel().errorsView()->table(); }

    // Text records from the simulator, in order; waits until the view has them.
    void sendRecords(const std::vector<std::string>& records, QTableWidget* table, int rowsAfter)
    {
        for (const std::string& record : records)
            ASSERT_EQ(simulator->sendTextRecord(record), 1);
        ASSERT_TRUE(linktest::waitFor([&] { return table->rowCount() == rowsAfter; }));
    }

    // Messages 58 the simulator received since the last clear, as their payloads.
    std::vector<QByteArray> switchMessages() const
    {
        std::vector<QByteArray> payloads;
        for (const Simulator_Frame& frame : simulator->received()) {
            if (frame.command() == Command::Message_Option)
                payloads.push_back(frame.payload);
        }
        return payloads;
    }
};

} // namespace

TEST_F(RecordViewTest, RecordsGoToTheViewOfTheirKind)
{
    const struct {
        const char* name;
        QByteArray record;
        QStringList message; // the message view's row; empty: none
        QStringList error;   // the error view's row; empty: none
    } rows[] = {
        {"message_with_line_feed", "0:5\t09:00:00\tStart\n", {nameOf(5), "Start", "5"}, {}},
        {"error_goes_to_errors_only", "1:5\t09:00:00\tÜberlauf", {}, {nameOf(5), "Überlauf", "5"}},
        {"two_line_feeds_keep_one", "0:6\tt\tA\n\n", {nameOf(6), "A\n", "6"}, {}},
        {"tab_in_text_ends_it", "1:2\tt\tvor\tnach", {}, {nameOf(2), "vor", "2"}},
        {"blanks_around_the_number", "0: 7 \tt\tx", {nameOf(7), "x", " 7 "}, {}},
        {"leading_zeros", "0:013\tt\tx", {nameOf(13), "x", "013"}, {}},
        {"no_number_is_the_common_name", "0:x\tt\tx", {nameOf(0), "x", "x"}, {}},
        {"empty_number_is_the_common_name", "1:\tt\tx", {}, {nameOf(0), "x", ""}},
        {"number_too_big_is_the_common_name", "0:4294967302\tt\tx", {nameOf(0), "x", "4294967302"}, {}},
        {"empty_text_is_a_row", "0:1\tt\t", {nameOf(1), "", "1"}, {}},
        {"kind_00_is_nobodys", "00:5\tt\tx", {}, {}},
        {"three_parts_are_nobodys", "0:5:1\tt\tx", {}, {}},
        {"one_part_is_nobodys", "0\tt\tx", {}, {}},
        {"two_fields_are_nobodys", "0:5\tStart", {}, {}},
        {"other_kind_is_nobodys", "2:5\tt\tx", {}, {}},
        {"kind_with_blank_is_nobodys", " 1:5\tt\tx", {}, {}},
        {"empty_record_is_nobodys", "", {}, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        panel->clearAll();
        deliver(r.record, 1700000003, 42999);
        const QString time = QDateTime::fromSecsSinceEpoch(1700000003).toString("hh:mm:ss") + ".042";
        for (const auto& [table, expected] :
             {std::make_pair(messages(), r.message), std::make_pair(errors(), r.error)}) {
            if (expected.isEmpty()) {
                EXPECT_EQ(table->rowCount(), 0);
                continue;
            }
            ASSERT_EQ(table->rowCount(), 1);
            EXPECT_EQ(cells(table, 0), QStringList{time} + expected);
        }
    }
}

// A record of megabytes (a controller's dump, a damaged frame) shows by its
// head: five of them in a row hold the window no longer than the limit of
// one message, and a row holds at most the head and an ellipsis.
TEST_F(RecordViewTest, LongRecordsShowByTheirHeadWithoutHoldingTheWindow)
{
    const QByteArray longText = QByteArray("Überlauf ") + QByteArray(3 * 1024 * 1024, 'x');
    const QByteArray manyLines = QByteArray("Zeile\n").repeated(500000);
    // Made before the clock starts: the records are the test's work.
    const QByteArray end(1, '\0');
    std::vector<QByteArray> records(4, "1:5\tt\t" + longText + "\tRest" + end);
    for (QByteArray& record : records)
        record.detach();
    records.push_back("0:6\tt\t" + manyLines + end);
    ThreadClock clock;
    clock.start();
    for (QByteArray& record : records)
        deliverFrame(record);
    const qint64 held = clock.restart();
    EXPECT_LE(held, WindowHoldLimitMs) << "five long records held the window " << held << " ms";

    ASSERT_EQ(errors()->rowCount(), 4);
    const QString shown = errors()->item(3, 2)->text();
    EXPECT_TRUE(shown.startsWith("Überlauf xxx"));
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
    EXPECT_LE(shown.size(), 1001);
    EXPECT_EQ(errors()->item(3, 3)->text(), "5");
    ASSERT_EQ(messages()->rowCount(), 1);
    const QString lines = messages()->item(0, 2)->text();
    EXPECT_TRUE(lines.startsWith("Zeile\nZeile\n"));
    EXPECT_LE(lines.count('\n'), 20) << "a row shows at most 20 lines";
}

TEST_F(RecordViewTest, RecordIsReadWithinItsDataOnly)
{
    // No zero byte: the text ends with the data, not in the padding behind it.
    Network_Message header;
    const QByteArray data("0:5\tt\tEnde");
    header.init(Command::Text_Record, data.size());
    header.setPaddedLength(32);
    QByteArray padded = data + QByteArray(32 - data.size(), 'X');
    panel->onNetworkMessage(&header, reinterpret_cast<unsigned char*>(padded.data()));
    ASSERT_EQ(messages()->rowCount(), 1);
    EXPECT_EQ(messages()->item(0, 2)->text(), "Ende");

    // A zero byte within the data ends the text there.
    deliver(QByteArray("1:5\tt\tvorne\0\thinten", 19));
    ASSERT_EQ(errors()->rowCount(), 1);
    EXPECT_EQ(errors()->item(0, 2)->text(), "vorne");

    // No payload at all: nothing.
    Network_Message empty;
    empty.init(Command::Text_Record, 0);
    panel->onNetworkMessage(&empty, nullptr);
    EXPECT_EQ(messages()->rowCount(), 1);
    EXPECT_EQ(errors()->rowCount(), 1);
}

TEST_F(RecordViewTest, TablesHaveTheirFormAndColumns)
{
    const struct {
        DiagnosticRecordView* view;
        const char* name;
        const char* textTitle;
        QSize size;
    } rows[] = {
        {panel->errorsView(), "Diagnostic_Errors", "Fehlertext", {1081, 277}},
        {panel->messagesView(), "Diagnostic_Messages", "Meldungstext", {1069, 275}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.view->objectName(), r.name);
        QTableWidget* table = r.view->table();
        ASSERT_EQ(table->columnCount(), 4);
        EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Zeitstempel");
        EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Modul");
        EXPECT_EQ(table->horizontalHeaderItem(2)->text(), r.textTitle);
        EXPECT_TRUE(table->isColumnHidden(3));
        EXPECT_FALSE(table->isColumnHidden(2));
        EXPECT_TRUE(table->alternatingRowColors());
        EXPECT_FALSE(table->isSortingEnabled());
        EXPECT_EQ(table->contextMenuPolicy(), Qt::CustomContextMenu);
        EXPECT_EQ(table->font().family(), "Courier New");
        EXPECT_EQ(table->verticalHeader()->defaultSectionSize(), 23);
        auto* splitter = qobject_cast<QSplitter*>(table->parentWidget());
        ASSERT_NE(splitter, nullptr);
        EXPECT_EQ(splitter->objectName(), "splitter");
        EXPECT_EQ(splitter->orientation(), Qt::Horizontal);
        EXPECT_EQ(table->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        EXPECT_EQ(table->sizePolicy().horizontalStretch(), 20);
        EXPECT_TRUE(r.view->autoScrollButton()->isChecked());
        EXPECT_EQ(r.view->pendingRow, 0);
        EXPECT_EQ(r.view->lastRowCount, -1);
    }
    EXPECT_EQ(panel->messagesView()->hiddenSwitchOn, 0);
}

TEST_F(RecordViewTest, TickScrollsToTheNewestRowOnTheModuleColumn)
{
    for (int i = 0; i < 3; ++i)
        deliver(QByteArray("0:6\tt\tZeile ") + QByteArray::number(i));
    EXPECT_EQ(panel->messagesView()->pendingRow, 2);
    panel->tickViews();
    EXPECT_EQ(messages()->currentRow(), 2);
    EXPECT_EQ(messages()->currentColumn(), 1);
    EXPECT_EQ(panel->messagesView()->pendingRow, 0);
}

TEST_F(RecordViewStudioTest, PageButtonsCountTheRows)
{
    QAbstractButton* messageButton = ui().buttonMessages;
    QAbstractButton* errorButton = ui().buttonErrors;
    ASSERT_FALSE(ui().diagnosticsDock->isVisible());

    // The first tick writes both buttons.
    panel().tickViews();
    EXPECT_EQ(messageButton->text(), "Meldungen");
    EXPECT_EQ(errorButton->text(), "Fehler");
    EXPECT_EQ(errorButton->styleSheet(), "color: white;");
    EXPECT_TRUE(errorButton->icon().isNull());

    // One error with the panel hidden: red, counted, with the icon at the next tick.
    sendRecords({"1:4\t10:00:00\tKeine Antwort von Slave 3\n"}, errors(), 1);
    EXPECT_EQ(errorButton->text(), "Fehler");
    panel().tickViews();
    EXPECT_EQ(errorButton->text(), " Fehler: 1");
    EXPECT_EQ(errorButton->styleSheet(), "color: red;");
    EXPECT_FALSE(errorButton->icon().isNull());
    EXPECT_EQ(messageButton->text(), "Meldungen");

    // Twelve messages.
    std::vector<std::string> twelve;
    for (int i = 0; i < 12; ++i)
        twelve.push_back("0:1\t10:00:01\tMeldung " + std::to_string(i) + "\n");
    sendRecords(twelve, messages(), 12);
    panel().tickViews();
    EXPECT_EQ(messageButton->text(), "Meldungen: 12");
    EXPECT_EQ(errorButton->text(), " Fehler: 1");

    // A count that has not changed leaves the button as it is.
    messageButton->setText("anders");
    panel().tickViews();
    EXPECT_EQ(messageButton->text(), "anders");

    // The clear button: the button follows at the next tick.
    panel().errorsView()->findChild<QToolButton*>("clearTab")->click();
    EXPECT_EQ(errorButton->text(), " Fehler: 1");
    panel().tickViews();
    EXPECT_EQ(errorButton->text(), "Fehler");
    EXPECT_EQ(errorButton->styleSheet(), "color: white;");
    EXPECT_TRUE(errorButton->icon().isNull());
}

// The panel's timer wakes the program only while a view has work for it:
// a row to bring into view, a count to write into a page button.
TEST_F(RecordViewStudioTest, TheTimerRunsOnlyWhileAViewHasWorkForIt)
{
    QAbstractButton* messageButton = ui().buttonMessages;
    ASSERT_TRUE(linktest::waitFor([&] { return !panel().ticking(); }, 5000)) << "the first tick wrote the buttons";
    EXPECT_EQ(messageButton->text(), "Meldungen");

    sendRecords({"0:1\t10:00:01\tMeldung\n"}, messages(), 1);
    EXPECT_TRUE(panel().ticking());
    ASSERT_TRUE(linktest::waitFor([&] { return !panel().ticking(); }, 5000));
    EXPECT_EQ(messageButton->text(), "Meldungen: 1");
    EXPECT_EQ(panel().messagesView()->pendingRow, 0);

    panel().messagesView()->findChild<QToolButton*>("clearTab")->click();
    EXPECT_TRUE(panel().ticking());
    ASSERT_TRUE(linktest::waitFor([&] { return !panel().ticking(); }, 5000));
    EXPECT_EQ(messageButton->text(), "Meldungen");
}

TEST_F(RecordViewStudioTest, TrimmedTableIsCountedAfterTheTrim)
{
    for (int i = 0; i < 401; ++i)
        deliver(Command::Text_Record, text("0:6\tt\tZeile " + std::to_string(i)));
    ASSERT_EQ(messages()->rowCount(), 401);
    panel().tickViews();
    EXPECT_EQ(messages()->rowCount(), 320);
    EXPECT_EQ(messages()->item(0, 2)->text(), "Zeile 81");
    EXPECT_EQ(ui().buttonMessages->text(), "Meldungen: 320");
}

TEST_F(RecordViewStudioTest, ContextMenuCopiesEveryRow)
{
    sendRecords({"1:2\t10:00:00\tBus weg\n", "1:19\t10:00:01\tModul 3 fehlt\n"}, errors(), 2);
    panel().showPage(Diagnostic_Main_Ui::Errors_Page, true);
    errors()->selectRow(1);
    QApplication::clipboard()->setText("vorher");

    // Closed without a choice: nothing copied.
    {
        DialogScript script;
        script.cancel();
        emit errors()->customContextMenuRequested(QPoint(5, 5));
        ASSERT_EQ(script.requests().size(), 1u);
        EXPECT_EQ(QApplication::clipboard()->text(), "vorher");
    }

    // One entry with its icon; choosing it copies.
    QStringList entries;
    bool withIcon = false;
    DialogScript script;
    script.step([&](const Dialog_Seam::Request& request) {
        Dialog_Seam::Answer answer;
        for (QAction* action : request.menu->actions())
            entries << action->text();
        answer.action = request.menu->actions().value(0);
        withIcon = answer.action && !answer.action->icon().isNull();
        return answer;
    });
    emit errors()->customContextMenuRequested(QPoint(5, 5));
    EXPECT_EQ(entries, QStringList{"Kopieren"});
    EXPECT_TRUE(withIcon);

    const QString time0 = errors()->item(0, 0)->text();
    const QString time1 = errors()->item(1, 0)->text();
    EXPECT_EQ(QApplication::clipboard()->text(), time0 + "\t" + nameOf(2) + "\tBus weg\t\n" + time1 + "\t" + nameOf(19)
                                                     + "\tModul 3 fehlt\t\n");
}

TEST_F(RecordViewStudioTest, CopyAndDeleteActOnTheFocusedTableOnly)
{
    sendRecords({"0:6\tt\tEins\n", "0:6\tt\tZwei\n"}, messages(), 2);
    sendRecords({"1:6\tt\tFehler eins\n"}, errors(), 1);
    panel().showPage(Diagnostic_Main_Ui::Messages_Page, true);
    QApplication::setActiveWindow(studio.get());
    QApplication::clipboard()->setText("vorher");

    // The focus elsewhere: the studio's Copy and Delete leave the table alone.
    ui().searchLine->setFocus();
    ui().actionEditCopy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "vorher");
    ui().actionEditDelete->trigger();
    EXPECT_EQ(messages()->rowCount(), 2);

    messages()->setFocus();
    ASSERT_EQ(panel().messagesView()->focusWidget(), messages());
    ui().actionEditCopy->trigger();
    const QStringList lines = QApplication::clipboard()->text().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith("\tEins\t")) << lines[0].toStdString();
    EXPECT_EQ(lines[0].count('\t'), 3);
    EXPECT_TRUE(lines[1].endsWith("\tZwei\t")) << lines[1].toStdString();

    // The error page is shown now; the hidden message table still names
    // itself its view's focus widget but is not deleted.
    panel().showPage(Diagnostic_Main_Ui::Errors_Page, true);
    ui().searchLine->setFocus();
    ui().actionEditDelete->trigger();
    EXPECT_EQ(messages()->rowCount(), 2);
    EXPECT_EQ(errors()->rowCount(), 1);

    // Delete with the table focused: no rows, the titles stay, new records
    // start at row 0 again.
    panel().showPage(Diagnostic_Main_Ui::Messages_Page, true);
    messages()->setFocus();
    ui().actionEditDelete->trigger();
    EXPECT_EQ(messages()->rowCount(), 0);
    EXPECT_EQ(messages()->horizontalHeaderItem(2)->text(), "Meldungstext");
    EXPECT_EQ(panel().messagesView()->pendingRow, 0);
    sendRecords({"0:6\tt\tDrei\n"}, messages(), 1);
    EXPECT_EQ(messages()->item(0, 2)->text(), "Drei");
    EXPECT_EQ(errors()->rowCount(), 1);
}

TEST_F(RecordViewStudioTest, HiddenSwitchSendsItsStateOnARightDoubleClickWithShiftAndControl)
{
    panel().showPage(Diagnostic_Main_Ui::Messages_Page, true);
    Diagnostic_Messages* view = panel().messagesView();
    QSignalSpy notices(simulator.get(), &Controller_Simulator::notice);
    const Qt::KeyboardModifiers both = Qt::ShiftModifier | Qt::ControlModifier;
    // Beside the table, below the view's two buttons.
    const QPoint beside(4, view->height() / 2);

    const struct {
        const char* name;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        const char* sent; // payload of 58 without its zero byte; null: nothing
        int state;        // hiddenSwitchOn afterwards
    } steps[] = {
        {"left_button_sends_nothing", Qt::LeftButton, both, nullptr, 0},
        {"control_alone_sends_nothing", Qt::RightButton, Qt::ControlModifier, nullptr, 0},
        {"shift_alone_sends_nothing", Qt::RightButton, Qt::ShiftModifier, nullptr, 0},
        {"first_switches_on", Qt::RightButton, both, "1", 1},
        {"second_switches_off", Qt::RightButton, both, "0", 0},
        {"further_keys_do_not_matter", Qt::RightButton, both | Qt::AltModifier, "1", 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        simulator->clearReceived();
        QTest::mouseDClick(view, step.button, step.modifiers, beside);
        EXPECT_EQ(view->hiddenSwitchOn, step.state);
        if (!step.sent) {
            linktest::spin(100);
            EXPECT_TRUE(switchMessages().empty());
            continue;
        }
        ASSERT_TRUE(linktest::waitFor([&] { return !switchMessages().empty(); }));
        EXPECT_EQ(switchMessages(), std::vector<QByteArray>{QByteArray(step.sent, 2)});
    }
    // The simulator notes each switch for its operator.
    QStringList switches;
    for (const QList<QVariant>& notice : notices) {
        const QString line = notice.value(0).toString();
        if (line.contains("Meldungsschalter"))
            switches << line.section(QStringLiteral(": "), 1);
    }
    EXPECT_EQ(switches, (QStringList{"Meldungsschalter ein", "Meldungsschalter aus", "Meldungsschalter ein"}));

    // With the link down the state still flips; nothing goes out.
    client().disconnectFromRuntime();
    ASSERT_TRUE(linktest::waitFor([&] { return simulator->loggedInCount() == 0; }));
    simulator->clearReceived();
    QTest::mouseDClick(view, Qt::RightButton, both, beside);
    EXPECT_EQ(view->hiddenSwitchOn, 0);
    linktest::spin(100);
    EXPECT_TRUE(switchMessages().empty());
}

TEST_F(RecordViewStudioTest, DemoWritesAMessageNowAndThen)
{
    EXPECT_EQ(sendDemoMessage(*simulator, 3), 0);
    EXPECT_EQ(sendDemoMessage(*simulator, 20), 1);
    ASSERT_TRUE(linktest::waitFor([&] { return messages()->rowCount() == 1; }));
    EXPECT_EQ(messages()->item(0, 1)->text(), nameOf(6));
    EXPECT_EQ(messages()->item(0, 2)->text(), "Demo: Programmzyklus 2");
    EXPECT_EQ(errors()->rowCount(), 0);
}
