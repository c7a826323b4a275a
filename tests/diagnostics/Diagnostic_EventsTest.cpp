// The telegram monitor of the diagnostics panel: which telegrams it lists,
// what a row shows, the filter of dragged variables, the clicks that select
// a variable in the variable window, and the stream against the simulator.

#include "Address_Drag_Seam.h"
#include "Address_Main_Window.h"
#include "Address_Main_Window_Tree.h"
#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "Diagnostic_Events.h"
#include "Diagnostic_Events_FilterTree.h"
#include "Diagnostic_Main_Ui.h"
#include "Item_MainGroup.h"
#include "Item_SubGroup.h"
#include "Simulator_Runtime.h"
#include "SourceName.h"

#include "DialogScript.h"
#include "LoggedInPanelHarness.h"
#include "StudioWindowHarness.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTest>

#include <cstring>
#include <vector>

namespace {

using Command = Network_Command;
using Telegram = DB_Address_Network_Telegram;
using Column = Diagnostic_Events;

// The bytes that precede the value in a telegram. Tests that cut a payload count from here:
// HeadSize + 6 carries six value bytes.
constexpr int HeadSize = Telegram::HeadSize;

// A telegram from 1.1.250, reported by runtime component 5.
Telegram telegramTo(int mode, const DB_Address& group, const std::vector<unsigned char>& value)
{
    Telegram telegram;
    telegram.setOrigin(5);
    telegram.setMode(mode);
    telegram.setSenderAddress(1, 1, 250);
    telegram.setGroupAddress(group.main, group.middle, group.sub);
    // The size field takes the full length of the vector, even one longer than the value field;
    // the copy below is what is limited to ValueCapacity.
    telegram.setValueSize(static_cast<int>(value.size()));
    std::memcpy(telegram.valueData(), value.data(), std::min<std::size_t>(value.size(), Telegram::ValueCapacity));
    return telegram;
}

// The telegram's value bytes as a variable of that kind sends them.
std::vector<unsigned char> bytesOf(const DB_Address_Sub_Group& variable)
{
    // A copy of the variable's own encoding, so a test can let setValue or setStringValue do the
    // encoding and then send the result as a telegram's value.
    return std::vector<unsigned char>(variable.valueData(), variable.valueData() + variable.valueSize());
}

// A length below Telegram::Size gives a telegram cut short on the way. It must not be larger,
// because the bytes are read straight from the telegram object.
QByteArray bytes(const Telegram& telegram, int length = Telegram::Size)
{
    return QByteArray(reinterpret_cast<const char*>(telegram.data()), length);
}

// The studio on screen with a project of a few variables and the panel on
// the telegram page.
class TelegramMonitorTest : public StudioWindowHarness
{
protected:
    void SetUp() override
    {
        StudioWindowHarness::SetUp();
        createStudio(Ticks::ByTest);
        // Variables 1/1/1 to 1/1/7 each have a different type, so a test picks its type by
        // address. 1/2/1 is a second switch in another middle group, for cases that need a
        // variable the filter does not hold. 9/3/200 is left out on purpose: the tests use it as
        // the address without a variable.
        writeProject(QStringLiteral("Anlage.zpro"), [](DB_Project_File& project) {
            DB_Address_Database& v = project.addressDatabase();
            v.addMainGroup(DB_Address_Main_Group(1, "Haus"));
            v.addMiddleGroup(DB_Address_Middle_Group(1, 1, "Flur"));
            v.addSubGroup(DB_Address_Sub_Group(1, 1, 1, "Licht Flur", DataType_Switch, 0));
            v.addSubGroup(DB_Address_Sub_Group(1, 1, 2, "Uhrzeit", DataType_Time, 0));
            v.addSubGroup(DB_Address_Sub_Group(1, 1, 3, "Datum", DataType_Date, 0));
            v.addSubGroup(DB_Address_Sub_Group(1, 1, 4, "Meldung", DataType_Text, 0));
            v.addSubGroup(DB_Address_Sub_Group(1, 1, 5, "Energie", DataType_Float64, 2));
            v.addSubGroup(DB_Address_Sub_Group(1, 1, 6, "42.5", DataType_Constant, 1));
            v.addSubGroup(DB_Address_Sub_Group(1, 1, 7, "Temperatur", DataType_Float32, 1));
            v.addMiddleGroup(DB_Address_Middle_Group(1, 2, "Küche"));
            v.addSubGroup(DB_Address_Sub_Group(1, 2, 1, "Licht Küche", DataType_Switch, 0));
        });
        openInStudio(QStringLiteral("Anlage.zpro"));
        studio->resize(1400, 900);
        studio->show();
        panel().showPage(Diagnostic_Main_Ui::Events_Page, true);
        view()->resize(1200, 300);
        variables()->tree()->expandAll();
    }
    void TearDown() override
    {
        // The drag source is static and outlives the fixture, so it is reset before the studio and
        // its widgets go; otherwise the next test could start with a pointer to a destroyed tree.
        Address_Drag_Seam::setTestSource(nullptr);
        StudioWindowHarness::TearDown();
    }

    // Valid only once SetUp has created the studio, since the pointer is dereferenced without a
    // check.
    Diagnostic_Main_Ui& panel() const { return *studio->diagnostics(); }
    Diagnostic_Events* view() const { return panel().eventsView(); }
    QTableWidget* table() const { return view()->table(); }
    Diagnostic_Events_FilterTree* filter() const { return view()->filterTree(); }
    Address_Main_Window* variables() const { return studio->variableWindow(); }
    static DB_Address_Sub_Group* variable(int main, int middle, int sub)
    {
        // The result points into the open project's database, so a test sees through it what a
        // received telegram has written to the variable.
        return project().addressDatabase().findSubGroup(main, middle, sub);
    }

    void receive(const Telegram& telegram, int length = Telegram::Size)
    {
        // The telegram takes the link's way into the studio as a Bus_Telegram message, not a
        // direct call of the view.
        deliver(Command::Bus_Telegram, bytes(telegram, length));
    }

    QString text(int row, int column) const
    {
        const QTableWidgetItem* item = table()->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }
    QString lastText(int column) const { return text(table()->rowCount() - 1, column); }

    // Selects these rows of the variable window's tree and drops them on the
    // filter as a drag from `source` would; whether the filter took the drag
    // as it entered.
    bool dragOntoFilter(const std::vector<QTreeWidgetItem*>& selection, QObject* source)
    {
        QTreeWidget* tree = variables()->tree();
        // What is dropped follows from the tree's selection, so rows left over from an earlier
        // drag would be dropped again with the new ones.
        tree->clearSelection();
        for (QTreeWidgetItem* row : selection)
            row->setSelected(true);
        // Events built by hand have no running QDrag behind them and so no source of their own;
        // the seam supplies the one the filter asks for.
        Address_Drag_Seam::setTestSource(source);
        QWidget* target = filter()->viewport();
        QMimeData data;
        // The text stays 1/1/1 whatever is dragged. Tests that drag 1/1/2 still expect 1/1/2 in
        // the filter, which shows that the rows come from the selection and not from this text.
        data.setText(QStringLiteral("1/1/1"));
        // The enter has to come first: Qt passes the move and the drop on to the widget that
        // accepted the enter. All three go to the viewport, where a scroll area receives its drag
        // events.
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        Address_Drag_Seam::setTestSource(nullptr);
        // Only the answer to the enter is reported. Whether rows were really added has to be
        // checked with filterAddresses() or rows().
        return enter.isAccepted();
    }
    void addToFilter(const std::vector<QTreeWidgetItem*>& selection)
    {
        // A failed ASSERT leaves this helper only; the calling test runs on with the filter as it
        // was.
        ASSERT_TRUE(dragOntoFilter(selection, variables()->tree()));
    }
    QStringList filterAddresses() const
    {
        QStringList addresses;
        // The addresses come in row order, so a comparison with a list checks the order of the
        // rows as well as their content.
        for (int index = 0; index < filter()->rows(); ++index)
            addresses << filter()->row(index)->text(Diagnostic_Events::FilterAddressColumn);
        return addresses;
    }
};

} // namespace

// Without a variable there is no type to read the value by, so the value cell repeats the hex
// digits. Each byte takes two digits, which keeps the leading zero: 0x0A, 0xFF gives 0AFF.
TEST_F(TelegramMonitorTest, UnknownAddressGivesARedRowWithTheBytesAsValue)
{
    receive(telegramTo(Telegram::Mode_Write, DB_Address(9, 3, 200), {0x0A, 0xFF}));
    ASSERT_EQ(table()->rowCount(), 1);
    EXPECT_EQ(text(0, Column::Column_Sender), "1.1.250");
    EXPECT_EQ(text(0, Column::Column_Group), "9/3/200");
    EXPECT_EQ(text(0, Column::Column_Mode), "Schreiben");
    EXPECT_EQ(text(0, Column::Column_Type), "");
    EXPECT_EQ(text(0, Column::Column_Comment), "");
    EXPECT_EQ(text(0, Column::Column_Value), "0AFF");
    EXPECT_EQ(text(0, Column::Column_Hex), "0AFF");
    EXPECT_EQ(text(0, Column::Column_Size), "2");
    // The 5 is the origin that telegramTo sets; the cell shows it as a name, not as a number.
    EXPECT_EQ(text(0, Column::Column_Service), QString::fromStdString(sourceName(5)));
    for (int column = 0; column < Diagnostic_Events::ColumnCount; ++column) {
        SCOPED_TRACE(column);
        // The colour is read through the item, so a missing cell has to end the test here before
        // it is dereferenced.
        ASSERT_NE(table()->item(0, column), nullptr);
        EXPECT_EQ(table()->item(0, column)->background(), QBrush(Qt::red));
    }

    // A known variable's row is not red.
    receive(telegramTo(Telegram::Mode_Response, DB_Address(1, 1, 1), {1}));
    ASSERT_EQ(table()->rowCount(), 2);
    EXPECT_EQ(text(1, Column::Column_Mode), "Antwort");
    // A default QBrush means that no background was set at all, so the row keeps the table's own
    // colours.
    EXPECT_EQ(table()->item(1, Column::Column_Group)->background(), QBrush());
    // A mode the monitor does not know has no mode cell.
    receive(telegramTo(7, DB_Address(1, 1, 1), {0}));
    EXPECT_EQ(lastText(Column::Column_Mode), "<none>");
}

TEST_F(TelegramMonitorTest, ACommentOfMegabytesShowsByItsHeadAndStaysWhole)
{
    // 11 characters of readable text and 4194304 times x, 4194315 in all. The start differs from
    // the filler so that the test can tell the head of the comment from any other part.
    const std::string huge = "Licht Flur " + std::string(4 * 1024 * 1024, 'x');
    variable(1, 1, 1)->setComment(huge);
    // The comment was changed directly in the database, so the variable window is filled again
    // before the telegram arrives.
    variables()->fillTree(false);
    receive(telegramTo(Telegram::Mode_Write, DB_Address(1, 1, 1), {1}));
    ASSERT_EQ(table()->rowCount(), 1);
    EXPECT_TRUE(text(0, Column::Column_Comment).startsWith("Licht Flur xxx"));
    EXPECT_LE(text(0, Column::Column_Comment).size(), 1001);
    EXPECT_EQ(text(0, Column::Column_Value), "1");
    // The shortening belongs to the cell. If it reached the variable, the project would lose the
    // rest of the comment.
    EXPECT_EQ(variable(1, 1, 1)->comment(), huge);
}

TEST_F(TelegramMonitorTest, FilterListsOnlyItsVariables)
{
    addToFilter({variables()->findItem(1, 1, 1)});
    ASSERT_EQ(filterAddresses(), QStringList{"1/1/1"});

    // The listed case comes last, so that the check after the loop reads the value that this
    // telegram wrote to 1/1/1.
    const struct {
        const char* name;
        DB_Address group;
        bool listed;
    } cases[] = {
        {"address_without_variable", DB_Address(9, 3, 200), false},
        {"another_variable", DB_Address(1, 2, 1), false},
        {"the_filter_variable", DB_Address(1, 1, 1), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = table()->rowCount();
        // 1/2/1 is the group of the second case, which sends it a 1. Its bytes are taken before
        // each telegram to show that a hidden one is not written to the variable either.
        const std::vector<unsigned char> before121 = bytesOf(*variable(1, 2, 1));
        receive(telegramTo(Telegram::Mode_Write, c.group, {1}));
        EXPECT_EQ(table()->rowCount(), before + (c.listed ? 1 : 0));
        // What the filter hides changes nothing.
        EXPECT_EQ(bytesOf(*variable(1, 2, 1)), before121);
    }
    // The counterpart to the hidden cases: a telegram that passes the filter does reach its
    // variable.
    EXPECT_EQ(variable(1, 1, 1)->valueData()[0], 1);

    // Once the filter is empty again, everything is listed.
    filter()->setFocus();
    // Delete acts on the view's focus widget. If the focus had not arrived, the call below would
    // leave the filter as it is, and the later checks would fail for the wrong reason.
    ASSERT_EQ(view()->focusWidget(), filter());
    view()->onEdit_Delete();
    EXPECT_EQ(filter()->rows(), 0);
    const int before = table()->rowCount();
    receive(telegramTo(Telegram::Mode_Write, DB_Address(9, 3, 200), {1}));
    EXPECT_EQ(table()->rowCount(), before + 1);
}

TEST_F(TelegramMonitorTest, ReadRequestShowsNoValueAndChangesNothing)
{
    DB_Address_Sub_Group* temperature = variable(1, 1, 7);
    // A known value that differs from the bytes in the request, so that a read wrongly taken for a
    // write would show in the comparison below.
    temperature->setValue(19.5);
    const std::vector<unsigned char> before = bytesOf(*temperature);
    receive(telegramTo(Telegram::Mode_Read, DB_Address(1, 1, 7), {0x11, 0x22, 0x33, 0x44}));
    ASSERT_EQ(table()->rowCount(), 1);
    EXPECT_EQ(text(0, Column::Column_Mode), "Lesen");
    EXPECT_EQ(text(0, Column::Column_Comment), "Temperatur");
    EXPECT_EQ(text(0, Column::Column_Type), "DPT 9");
    // The value cell has no item at all, while the hex column still shows the four bytes that came
    // with the request.
    EXPECT_EQ(text(0, Column::Column_Value), "<none>");
    EXPECT_EQ(text(0, Column::Column_Hex), "11223344");
    EXPECT_EQ(bytesOf(*temperature), before);

    // A write to a constant keeps the constant's value and shows it.
    receive(telegramTo(Telegram::Mode_Write, DB_Address(1, 1, 6), {0x12, 0x34}));
    EXPECT_EQ(lastText(Column::Column_Value), "42.5");
    EXPECT_EQ(lastText(Column::Column_Type), "Konstante");
    // The first byte sent was 0x12; a 0 here shows that the write did not get into the constant's
    // bytes. The 42.5 comes from the text the constant was created with.
    EXPECT_EQ(variable(1, 1, 6)->valueData()[0], 0);
    EXPECT_DOUBLE_EQ(variable(1, 1, 6)->value(), 42.5);
}

TEST_F(TelegramMonitorTest, ValueTextFollowsTheVariablesType)
{
    // These three variables are not part of the project. They only encode a value in their type,
    // and bytesOf() then hands the bytes to the cases below.
    DB_Address_Sub_Group energy(1, 1, 5, "", DataType_Float64, 2);
    energy.setValue(1234.5678);
    DB_Address_Sub_Group message(1, 1, 4, "", DataType_Text, 0);
    message.setStringValue("Störung Pumpe 3");
    DB_Address_Sub_Group temperature(1, 1, 7, "", DataType_Float32, 1);
    temperature.setValue(21.5);

    // For the time, the low five bits of the first byte are the hour: 0x4E and 0xEE both give 14,
    // as the upper three bits are the weekday. The second byte is the minute, 0x3B being 59. A
    // date is day, month and year counted from 2000, so 0x18 gives 2024 and 0x63 gives 2099. The
    // float shows six significant digits, 1234.5678 as 1234.57.
    const struct {
        const char* name;
        DB_Address group;
        int mode;
        std::vector<unsigned char> value;
        const char* shown;
        const char* type;
    } cases[] = {
        {"time", DB_Address(1, 1, 2), Telegram::Mode_Write, {0x4E, 0x05, 0x00}, "14:05", "DPT 3"},
        {"time_weekday_bits_left_out", DB_Address(1, 1, 2), Telegram::Mode_Response, {0xEE, 0x3B, 0x00}, "14:59",
         "DPT 3"},
        {"date", DB_Address(1, 1, 3), Telegram::Mode_Write, {0x09, 0x03, 0x18}, "09.03.2024", "DPT 4"},
        {"date_end_of_century", DB_Address(1, 1, 3), Telegram::Mode_Write, {0x1F, 0x0C, 0x63}, "31.12.2099", "DPT 4"},
        {"float8_six_digits", DB_Address(1, 1, 5), Telegram::Mode_Write, bytesOf(energy), "1234.57", "FLOAT 8"},
        {"text", DB_Address(1, 1, 4), Telegram::Mode_Write, bytesOf(message), "Störung Pumpe 3", "DPT 15"},
        {"float32", DB_Address(1, 1, 7), Telegram::Mode_Response, bytesOf(temperature), "21.5", "DPT 9"},
        {"switch", DB_Address(1, 1, 1), Telegram::Mode_Write, {0x01}, "1", "DPT 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows add up over the cases, so each check reads the last row.
        receive(telegramTo(c.mode, c.group, c.value));
        EXPECT_EQ(lastText(Column::Column_Value), QString::fromUtf8(c.shown));
        EXPECT_EQ(lastText(Column::Column_Type), c.type);
        // The variable took the telegram's bytes (not redrawn in the variable window).
        const DB_Address_Sub_Group* target = variable(c.group.main, c.group.middle, c.group.sub);
        // Only as many bytes as the case sent are compared, so the length of a case's value must
        // not exceed the variable's value field.
        EXPECT_EQ(std::memcmp(target->valueData(), c.value.data(), c.value.size()), 0);
    }
}

TEST_F(TelegramMonitorTest, PeerSizesNeverReadPastTheTelegram)
{
    // A 41 of no more than its head gives the all-zero telegram: a read of 0/0/0.
    deliver(Command::Bus_Telegram, QByteArray(HeadSize, '\0'));
    ASSERT_EQ(table()->rowCount(), 1);
    EXPECT_EQ(text(0, Column::Column_Mode), "Lesen");
    EXPECT_EQ(text(0, Column::Column_Group), "0/0/0");
    EXPECT_EQ(text(0, Column::Column_Size), "0");
    // An empty text and not a missing cell, although the mode is a read: 0/0/0 has no variable, so
    // the value repeats the hex column, which is empty here.
    EXPECT_EQ(text(0, Column::Column_Value), "");
    EXPECT_EQ(table()->item(0, Column::Column_Time)->background(), QBrush(Qt::red));

    Telegram huge = telegramTo(Telegram::Mode_Write, DB_Address(9, 3, 200), std::vector<unsigned char>(255, 0xAB));
    huge.setValueSize(100000);
    // The hex column is limited by the smallest of three lengths: the size the telegram claims,
    // the value field and the bytes that arrived. A claim of 200 with six bytes behind the head
    // gives 12 digits, 100000 in a full telegram gives 510, and a negative size gives none.
    const struct {
        const char* name;
        int valueSize;
        int length;
        int hexDigits;
    } cases[] = {
        {"size_beyond_the_value_field", 100000, Telegram::Size, 2 * 255},
        {"size_beyond_what_arrived", 200, HeadSize + 6, 2 * 6},
        {"negative_size", -3, Telegram::Size, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        huge.setValueSize(c.valueSize);
        receive(huge, c.length);
        EXPECT_EQ(lastText(Column::Column_Hex).size(), c.hexDigits);
        EXPECT_EQ(lastText(Column::Column_Value), lastText(Column::Column_Hex));
        // The size column shows the claimed number unchanged, even -3, so the reader can see what
        // the sender stated.
        EXPECT_EQ(lastText(Column::Column_Size), QString::number(c.valueSize));
    }

    // A text variable's 255 bytes without a zero are read as 255 characters.
    receive(telegramTo(Telegram::Mode_Write, DB_Address(1, 1, 4), std::vector<unsigned char>(255, 'x')));
    EXPECT_EQ(lastText(Column::Column_Value), QString(255, QLatin1Char('x')));
}

TEST_F(TelegramMonitorTest, DropsTakeVariablesOfTheVariableWindowOnce)
{
    QTreeWidgetItem* light = variables()->findItem(1, 1, 1);
    QTreeWidgetItem* time = variables()->findItem(1, 1, 2);
    addToFilter({light});
    // The same variable a second time: the address is already listed, so no row is added.
    addToFilter({light});
    EXPECT_EQ(filterAddresses(), QStringList{"1/1/1"});

    // Group rows in the selection are passed over; the last new row becomes current.
    addToFilter({variables()->findMainGroupItem(1), variables()->findMiddleGroupItem(1, 2), time, light,
                 variables()->findItem(1, 2, 1)});
    EXPECT_EQ(filterAddresses(), (QStringList{"1/1/1", "1/1/2", "1/2/1"}));
    // Row 2 is 1/2/1, the last address that was new. It is also the only row selected, so the
    // selection left by the earlier drops is gone.
    EXPECT_EQ(filter()->currentItem(), filter()->row(2));
    EXPECT_EQ(filter()->selectedItems(), QList<QTreeWidgetItem*>{filter()->row(2)});
    EXPECT_EQ(filter()->row(1)->text(2), "Uhrzeit");
    // Filter rows carry the same item type as variable rows, so code that tells rows apart by
    // type() treats both alike.
    EXPECT_EQ(filter()->row(1)->type(), Item_SubGroup::ItemType);

    // Only the address column is shown.
    for (int column = 0; column < 8; ++column)
        EXPECT_EQ(filter()->isColumnHidden(column), column != Diagnostic_Events::FilterAddressColumn) << column;
    EXPECT_EQ(filter()->toolTip(), "Variablen aus dem Variablenfenster in dieses Fenster ziehen");

    // A variable that went from the project since is skipped.
    QTreeWidgetItem* date = variables()->findItem(1, 1, 3);
    // Only the database changes; the tree is not filled again, so its row for 1/1/3 is still there
    // to drag. Filter rows 1/1/1 and 1/1/2 lose their variables as well but stay, which keeps the
    // count at 3.
    project().addressDatabase().removeMiddleGroup(1, 1);
    addToFilter({date});
    EXPECT_EQ(filterAddresses().size(), 3);

    // A drag from anywhere else is refused, with the same text.
    QWidget stranger;
    EXPECT_FALSE(dragOntoFilter({date}, &stranger));
    // No source object is what Qt reports for a drag that comes from another program.
    EXPECT_FALSE(dragOntoFilter({date}, nullptr));
    EXPECT_EQ(filterAddresses().size(), 3);
}

TEST_F(TelegramMonitorTest, FilterRowsGoBySelectionOrAllAtOnce)
{
    addToFilter({variables()->findItem(1, 1, 1), variables()->findItem(1, 1, 2), variables()->findItem(1, 1, 3)});
    ASSERT_EQ(filter()->rows(), 3);
    // A drop leaves its last new row selected; without this, the selection would not be under the
    // test's control.
    filter()->clearSelection();
    filter()->row(0)->setSelected(true);
    filter()->row(2)->setSelected(true);

    {
        DialogScript script;
        QStringList entries;
        script.step([&entries](const Dialog_Seam::Request& request) {
            entries = DialogScript::menuTexts(request.menu);
            Dialog_Seam::Answer answer;
            answer.action = request.menu->actions().value(0);
            return answer;
        });
        // The menu is opened over row 1, which is not selected. Rows 0 and 2 go and row 1 stays,
        // so the entry works on the selection and not on the row under the pointer.
        const QPoint at = filter()->visualItemRect(filter()->row(1)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, filter()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(filter()->viewport(), &event);
        EXPECT_EQ(entries, QStringList{"Löschen"});
    }
    EXPECT_EQ(filterAddresses(), QStringList{"1/1/2"});

    // Closed without a choice: nothing goes.
    {
        DialogScript script;
        script.cancel();
        // With a row selected there is something to delete, so a menu closed without a choice is
        // seen to matter.
        filter()->row(0)->setSelected(true);
        view()->onTreeWidgetFilter_customContextMenuRequested(QPoint());
    }
    EXPECT_EQ(filter()->rows(), 1);

    // Delete reaches the filter only while it has the view's focus.
    addToFilter({variables()->findItem(1, 1, 4)});
    table()->setFocus();
    panel().onEdit_Delete();
    EXPECT_EQ(filter()->rows(), 2);
    filter()->setFocus();
    // Unlike the menu entry, Delete does not go by the selection: the last drop left just 1/1/4
    // selected, yet both rows are gone.
    panel().onEdit_Delete();
    EXPECT_EQ(filter()->rows(), 0);
}

TEST_F(TelegramMonitorTest, ClicksSelectTheVariableInTheVariableWindow)
{
    receive(telegramTo(Telegram::Mode_Write, DB_Address(1, 1, 2), {0x4E, 0x05, 0x00}));
    receive(telegramTo(Telegram::Mode_Write, DB_Address(1, 2, 1), {0x01}));
    receive(telegramTo(Telegram::Mode_Write, DB_Address(9, 3, 200), {0x01}));
    QTreeWidget* tree = variables()->tree();
    // The tree starts on a row that none of the clicks leads to, so the first click has to change
    // the current item.
    tree->setCurrentItem(variables()->findMainGroupItem(1));

    // visualItemRect() gives viewport coordinates, so the click is sent to the viewport and not to
    // the view around it.
    const auto click = [](QAbstractItemView* view, const QRect& rect) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    };
    // Any cell of a row selects the row's address.
    click(table(), table()->visualItemRect(table()->item(1, Column::Column_Value)));
    EXPECT_EQ(tree->currentItem(), variables()->findItem(1, 2, 1));
    EXPECT_TRUE(variables()->findItem(1, 2, 1)->isSelected());
    click(table(), table()->visualItemRect(table()->item(0, Column::Column_Time)));
    EXPECT_EQ(tree->currentItem(), variables()->findItem(1, 1, 2));
    // An address without a variable changes nothing.
    click(table(), table()->visualItemRect(table()->item(2, Column::Column_Group)));
    EXPECT_EQ(tree->currentItem(), variables()->findItem(1, 1, 2));

    // Preparing the drag already selects 1/1/7 in the tree, but setSelected() does not move the
    // current item. The check of currentItem() below therefore depends on the click alone.
    addToFilter({variables()->findItem(1, 1, 7)});
    click(filter(), filter()->visualItemRect(filter()->row(0)));
    EXPECT_EQ(tree->currentItem(), variables()->findItem(1, 1, 7));
}

TEST_F(TelegramMonitorTest, TickScrollsAndTrims)
{
    // The loop number is sent low byte first, so each row can be told by its hex text: 81 is 5100
    // and 400 is 9001.
    for (int i = 0; i < 401; ++i)
        receive(telegramTo(Telegram::Mode_Write, DB_Address(1, 1, 1),
                           {static_cast<unsigned char>(i & 0xFF), static_cast<unsigned char>(i >> 8)}));
    // Receiving does not trim; all 401 rows stay until the tick cuts the table to 320.
    ASSERT_EQ(table()->rowCount(), 401);
    panel().tickViews();
    EXPECT_EQ(table()->rowCount(), 320);
    // The newest row was made current before the oldest 81 went.
    EXPECT_EQ(table()->currentRow(), 400 - 81);
    // With the 81 oldest rows gone, number 81 is now row 0 and number 400 is row 319.
    EXPECT_EQ(text(0, Column::Column_Hex), "5100");
    EXPECT_EQ(text(319, Column::Column_Hex), "9001");
    EXPECT_EQ(view()->pendingRow, 0);

    view()->on_clearTab_clicked();
    EXPECT_EQ(table()->rowCount(), 0);
    // Clearing takes the rows only; the columns must remain for the next telegram.
    EXPECT_EQ(table()->columnCount(), Diagnostic_Events::ColumnCount);
}

TEST_F(TelegramMonitorTest, CtrlShiftRightDoubleClickShowsTheHiddenColumns)
{
    // The order matters: hiddenNow() asks for the columns in this same order, so the two vectors
    // can be compared directly.
    const std::vector<int> hidden = {9, 3, 4, 7, 8, 5};
    const auto hiddenNow = [this] {
        std::vector<int> columns;
        for (int column : {9, 3, 4, 7, 8, 5})
            if (table()->isColumnHidden(column))
                columns.push_back(column);
        return columns;
    };
    ASSERT_EQ(hiddenNow(), hidden);
    for (int column : {0, 1, 2, 6})
        EXPECT_FALSE(table()->isColumnHidden(column));

    const auto doubleClick = [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
        QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(3, 3), button, button, modifiers);
        QApplication::sendEvent(view(), &event);
    };
    // Each of these two clicks misses one condition, first Shift, then the right button, and
    // neither may show a column.
    doubleClick(Qt::RightButton, Qt::ControlModifier);
    doubleClick(Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(hiddenNow(), hidden);
    doubleClick(Qt::RightButton, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(hiddenNow().empty());

    // The copy then takes every column; the context menu copies whatever has the focus.
    receive(telegramTo(Telegram::Mode_Write, DB_Address(1, 1, 1), {0x01}));
    DialogScript script;
    script.menuEntry("Kopieren");
    view()->onCustomContextMenuRequested(QPoint());
    const QStringList cells = QApplication::clipboard()->text().split('\t');
    // Each of the ten cells is followed by a tab, so the split gives eleven parts, the last being
    // what follows the final tab. The time in part 0 depends on the clock and is left out of the
    // comparison.
    ASSERT_EQ(cells.size(), 11);
    EXPECT_EQ(cells.mid(1, 9), (QStringList{"1.1.250", "1/1/1", "Schreiben", "DPT 1", "Licht Flur", "1", "01", "1",
                                            QString::fromStdString(sourceName(5))}));
}

// Against the simulator: the page asks for the stream, and the bus's
// telegrams come back as rows.
using TelegramStreamTest = LoggedInPanelHarness;

TEST_F(TelegramStreamTest, ShownPageGetsTheBusTelegrams)
{
    project().addressDatabase().addSubGroup(DB_Address_Sub_Group(3, 1, 7, "Sollwert", DataType_Float32, 1));
    QTableWidget* table = panel().eventsView()->table();
    // Nothing asked: the bus carries the write, nobody gets a 41.
    DB_Address_Sub_Group setpoint(3, 1, 7, "", DataType_Float32, 1);
    setpoint.setValue(22.5);
    Telegram write;
    write.fromVariable(setpoint, Telegram::Mode_Write, Telegram::StudioOrigin, 1, 1, 254);
    // The length covers the head and the used part of the value, not the whole telegram object.
    ASSERT_TRUE(client().sendData(Command::Telegram, Telegram::HeadSize + setpoint.valueSize(), write.data()));
    // That nothing arrives cannot be waited for as an event, so the test allows a fixed time
    // before it looks at the table.
    linktest::spin(200);
    EXPECT_EQ(table->rowCount(), 0);

    panel().showPage(Diagnostic_Main_Ui::Events_Page, true);
    ASSERT_TRUE(linktest::waitFor([&] { return simulator->countReceived(Command::Stream_Start) == 1; }));
    for (const Simulator_Frame& frame : simulator->received()) {
        if (frame.command() == Command::Stream_Start) {
            EXPECT_EQ(frame.payload, QByteArray(4, '\0'));
        }
    }

    setpoint.setValue(23.0);
    // The telegram holds a copy of the value, so it has to be filled again after setValue();
    // otherwise 22.5 would go out a second time.
    write.fromVariable(setpoint, Telegram::Mode_Write, Telegram::StudioOrigin, 1, 1, 254);
    ASSERT_TRUE(client().sendData(Command::Telegram, Telegram::HeadSize + setpoint.valueSize(), write.data()));
    // Exactly one row: the write sent before the page was shown is not delivered later.
    ASSERT_TRUE(linktest::waitFor([&] { return table->rowCount() == 1; }));
    EXPECT_EQ(table->item(0, Diagnostic_Events::Column_Group)->text(), "3/1/7");
    EXPECT_EQ(table->item(0, Diagnostic_Events::Column_Value)->text(), "23");
    EXPECT_EQ(table->item(0, Diagnostic_Events::Column_Sender)->text(), "1.1.254");

    // The simulator's own changes on its bus come as well.
    simulator->project().addressDatabase().addSubGroup(DB_Address_Sub_Group(3, 1, 8, "Pumpe", DataType_Switch, 0));
    // 3/1/8 is added to the simulator's project only, so the checks below keep to address, mode
    // and hex, which need no variable in the studio.
    simulator->runtime().demoStep();
    ASSERT_TRUE(linktest::waitFor([&] { return table->rowCount() == 2; }));
    EXPECT_EQ(table->item(1, Diagnostic_Events::Column_Group)->text(), "3/1/8");
    EXPECT_EQ(table->item(1, Diagnostic_Events::Column_Mode)->text(), "Schreiben");
    EXPECT_EQ(table->item(1, Diagnostic_Events::Column_Hex)->text(), "01");

    // Hidden, the stream stops.
    panel().showPage(Diagnostic_Main_Ui::Messages_Page, true);
    ASSERT_TRUE(linktest::waitFor([&] { return simulator->countReceived(Command::Stream_Stop) == 1; }));
}
