/*
 * Checks the static functions of Diagnostic_Base: turning a message header's time into text,
 * copying table rows to the clipboard, cutting a table to its row limit and asking for a stream.
 * They are called directly, on small tables and headers built in each test. The time texts depend
 * on the process's time zone, so those tests hold a TimeZone object while they call timeStamp.
 */
#include "Diagnostic_Base.h"
#include "Network_Message.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QTableWidget>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>

namespace {

// The process's time zone for the life of the object.
class TimeZone
{
public:
    explicit TimeZone(const char* zone)
        : m_old(qgetenv("TZ"))
        , m_had(qEnvironmentVariableIsSet("TZ"))
    {
        // The old value is already saved by the initializers above. The C library takes up the new
        // one with tzset().
        qputenv("TZ", zone);
        tzset();
    }
    ~TimeZone()
    {
        // An unset TZ reads as an empty array too, so m_had decides between restoring a value and
        // removing the variable.
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_old; //!< the zone before
    bool m_had;       //!< whether TZ was set before
};

Network_Message header(std::int64_t seconds, std::int64_t microseconds)
{
    Network_Message message;
    message.init(48, 0);
    message.seconds = seconds;
    message.microseconds = microseconds;
    return message;
}

// 9:05:03 on 1 March 2021, UTC.
constexpr std::int64_t Morning = 1614589503;

} // namespace

TEST(DiagnosticBaseTest, TimeStampIsTheSendersLocalTimeWithMilliseconds)
{
    TimeZone utc("UTC");
    // Microseconds are cut to milliseconds and held within 0 to 999: 42999 gives .042, 5000000
    // gives .999 and -7000 gives .000. Seconds below 0 or too large give dashes, while 0 is still
    // a time.
    const struct {
        const char* name;
        std::int64_t seconds;
        std::int64_t microseconds;
        const char* text;
    } rows[] = {
        {"milliseconds_cut_not_rounded", Morning, 42999, "09:05:03.042"},
        {"whole_second", Morning, 0, "09:05:03.000"},
        {"last_millisecond", Morning, 999999, "09:05:03.999"},
        {"microseconds_beyond_a_second_clamped", Morning, 5000000, "09:05:03.999"},
        {"negative_microseconds_clamped", Morning, -7000, "09:05:03.000"},
        {"start_of_the_epoch", 0, 0, "00:00:00.000"},
        {"negative_seconds_have_no_time", -1, 0, "--:--:--.---"},
        {"huge_seconds_have_no_time", std::numeric_limits<std::int64_t>::max(), 0, "--:--:--.---"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Network_Message message = header(row.seconds, row.microseconds);
        EXPECT_EQ(Diagnostic_Base::timeStamp(&message), QString::fromLatin1(row.text));
    }
}

TEST(DiagnosticBaseTest, TimeStampFollowsTheLocalZone)
{
    // POSIX counts offsets westwards, so CET-1 is one hour ahead of UTC and 09:05:03 becomes
    // 10:05:03.
    TimeZone berlin("CET-1");
    const Network_Message message = header(Morning, 42000);
    EXPECT_EQ(Diagnostic_Base::timeStamp(&message), "10:05:03.042");
}

TEST(DiagnosticBaseTest, CopyTakesVisibleCellsOfEveryRowWithATabEach)
{
    QTableWidget table(2, 3);
    const char* cells[2][3] = {{"a", "b", "c"}, {"d", "e", "f"}};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            table.setItem(row, column, new QTableWidgetItem(QString::fromLatin1(cells[row][column])));
    table.setColumnHidden(1, true);
    // The selection plays no part: every row is copied.
    table.setCurrentCell(1, 0);

    QApplication::clipboard()->setText("vorher");
    Diagnostic_Base::copyRows(&table);
    EXPECT_EQ(QApplication::clipboard()->text(), "a\tc\t\nd\tf\t\n");

    // A cell without an item adds nothing, not even its TAB.
    delete table.takeItem(0, 2);
    // Column 1 is hidden and column 2 has no item, so row 0 shrinks to one cell and its columns no
    // longer line up with row 1.
    EXPECT_EQ(Diagnostic_Base::rowsText(&table), "a\t\nd\tf\t\n");
}

TEST(DiagnosticBaseTest, CopyOfAnEmptyTableKeepsTheClipboard)
{
    QTableWidget table(0, 3);
    QApplication::clipboard()->setText("vorher");
    Diagnostic_Base::copyRows(&table);
    EXPECT_EQ(QApplication::clipboard()->text(), "vorher");
}

// Of 401 rows the oldest 81 go, so the row with text 81 moves to index 0. A single rowsRemoved
// signal shows that they go as one block, not row by row.
TEST(DiagnosticBaseTest, LimitRowsCutsTheOldestRowsInOneGo)
{
    QTableWidget table(401, 1);
    for (int row = 0; row < 401; ++row)
        table.setItem(row, 0, new QTableWidgetItem(QString::number(row)));
    int removals = 0;
    QObject::connect(table.model(), &QAbstractItemModel::rowsRemoved, [&] { ++removals; });
    Diagnostic_Base::limitRows(&table);
    EXPECT_EQ(table.rowCount(), 320);
    EXPECT_EQ(table.item(0, 0)->text(), "81");
    EXPECT_EQ(table.item(319, 0)->text(), "400");
    EXPECT_EQ(removals, 1);
}

TEST(DiagnosticBaseTest, StreamRequestWithoutLinkIsLost)
{
    EXPECT_FALSE(Diagnostic_Base::setStreamEnabled(3, true));
}
