// Reading ESF files: which lines become rows and how their cells are cut,
// how the bytes become text, and that files that are no address list give a
// result of their own instead of rows.

#include "EsfFile.h"
#include "EsfTestFile.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTextCodec>

#include <sys/stat.h>

#include <optional>

namespace {

using Row = EsfFile::Row;
using Result = EsfFile::Result;

// Quotes a present cell so that an empty one prints as "" and can be told from a missing one,
// which prints as absent.
std::string cellText(const std::optional<QString>& cell)
{
    return cell ? "\"" + cell->toStdString() + "\"" : std::string("absent");
}

// Joins the cells in index order into one line, so that a failed comparison shows readable text
// for the whole row.
std::string rowText(const Row& row)
{
    std::string text;
    for (const auto& cell : row)
        text += cellText(cell) + " ";
    return text;
}

class EsfFileTest : public ::testing::Test
{
protected:
    QString write(const QString& name, const QByteArray& bytes) { return writeEsfFile(folder, name, bytes); }

    // New for each test and removed together with its files when the fixture is destroyed.
    QTemporaryDir folder;
};

// A data line of the test files: address 1/<middle>/<sub>.
QByteArray dataLine(int middle, int sub, const char* end = "\n")
{
    // QString::arg fills both %2 markers with sub, so dataLine(2, 7) has the address 1/2/7 and the
    // name "Lampe 7". The line end is added last, so it can be CR LF or empty.
    return QStringLiteral("Licht.EG.1/%1/%2\tLampe %2\tEIS 1 'Switching' (1 Bit)\tLow")
               .arg(middle)
               .arg(sub)
               .toUtf8()
        + end;
}

} // namespace

TEST(EsfFileLineTest, LinesAreCutIntoTheSixCells)
{
    const std::optional<QString> absent;
    const struct {
        const char* name;
        const char* line;
        // Cells in index order: main name, middle name, name, type, address, connected addresses.
        // std::nullopt means that the line gives no row at all.
        std::optional<Row> row;
    } cases[] = {
        {"three_part_path", "Licht.EG.1/2/3\tFlur\tEIS 1 'Switching' (1 Bit)\tLow",
         Row{QString("Licht"), QString("EG"), QString("Flur"), QString("EIS 1 'Switching' (1 Bit)"),
             QString("1/2/3"), absent}},
        {"two_part_path_has_no_middle_name", "Licht.1/2/3\tFlur\tEIS 1\tLow",
         Row{QString("Licht"), absent, QString("Flur"), QString("EIS 1"), QString("1/2/3"), absent}},
        {"path_without_dot_has_no_names_and_no_address", "1/2/3\tFlur\tEIS 1\tLow",
         Row{absent, absent, QString("Flur"), QString("EIS 1"), absent, absent}},
        {"further_path_parts_are_ignored", "A.B.1/2/3.9\tx\tt\t",
         Row{QString("A"), QString("B"), QString("x"), QString("t"), QString("1/2/3"), absent}},
        {"empty_parts_are_present_but_empty", "..\t\t\t",
         Row{QString(""), QString(""), QString(""), QString(""), QString(""), absent}},
        {"fifth_field_blanks_become_underscores", "A.B.1/2/3\tx\tt\tLow\t1/2/4 1/2/5 3/3/3",
         Row{QString("A"), QString("B"), QString("x"), QString("t"), QString("1/2/3"), QString("1/2/4_1/2/5_3/3/3")}},
        {"empty_fifth_field_is_present", "A.B.1/2/3\tx\tt\tLow\t\tmore\tfields",
         Row{QString("A"), QString("B"), QString("x"), QString("t"), QString("1/2/3"), QString("")}},
        {"three_fields_are_no_row", "A.B.1/2/3\tx\tt", std::nullopt},
        {"header_without_tabs_is_no_row", "Gruppenadressen Export", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Row> row = EsfFile::rowOfLine(QString::fromUtf8(c.line));
        // Has to be an ASSERT: the block below tests only row before it dereferences c.row as
        // well.
        ASSERT_EQ(row.has_value(), c.row.has_value());
        if (row) {
            // Compared as text first for a readable message, then as the cells themselves.
            EXPECT_EQ(rowText(*row), rowText(*c.row));
            EXPECT_EQ(*row, *c.row);
        }
    }
}

TEST_F(EsfFileTest, ReadingStopsAtTheFirstEmptyLineAndSkipsCommentsAndHeaders)
{
    // With CR LF the empty line still holds a CR in front of the LF. The list must end there all
    // the same.
    for (const char* end : {"\n", "\r\n"}) {
        SCOPED_TRACE(end[0] == '\r' ? "crlf" : "lf");
        // The comment lines carry three tabs, so they have four fields and would count as rows if
        // their first character did not rule them out. The header has no tab.
        QByteArray bytes = QByteArray("Gruppenadressen Export\n; Kommentar\t\t\t\n# Kommentar\t\t\t\n").replace("\n", end);
        for (int sub = 1; sub <= 10; ++sub)
            bytes += dataLine(2, sub, end);
        bytes += end; // the list ends here
        // Both lines are well formed; only their place after the empty line keeps them out, so the
        // count stays at 10.
        bytes += dataLine(2, 11, end) + dataLine(2, 12, end);

        EsfFile file;
        ASSERT_EQ(file.read(write("liste.esf", bytes)), Result::Read);
        ASSERT_EQ(file.rows().size(), 10u);
        for (int sub = 1; sub <= 10; ++sub) {
            EXPECT_EQ(file.rows()[sub - 1][EsfFile::Cell_Address], QStringLiteral("1/2/%1").arg(sub));
            // No line end is left in the last field.
            EXPECT_EQ(file.rows()[sub - 1][EsfFile::Cell_Connected], std::nullopt);
        }
    }
}

TEST_F(EsfFileTest, LastLineWithoutLineEndIsRead)
{
    EsfFile file;
    // The second line stops right after "Low", without a line end.
    ASSERT_EQ(file.read(write("a.esf", dataLine(1, 1) + dataLine(1, 2, ""))), Result::Read);
    EXPECT_EQ(file.rows().size(), 2u);
}

TEST_F(EsfFileTest, BytesBecomeTextByMarkThenUtf8ThenWindows1252)
{
    // The literals are split because a hex escape takes in all hex digits that follow: without the
    // gap, the c of "che" would belong to the escape before it.
    const QString kitchen = QString::fromUtf8("K\xc3\xbc" "che \xe2\x82\xac");
    const QString line = kitchen + "\t" + kitchen + "\tEIS 1\tLow\n";
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"windows_1252", QByteArray("K\xfc" "che \x80\tK\xfc" "che \x80\tEIS 1\tLow\n")},
        {"utf8_without_mark", line.toUtf8()},
        {"utf8_with_mark", QByteArray("\xef\xbb\xbf") + line.toUtf8()},
        {"utf16_little_endian_with_mark", QTextCodec::codecForName("UTF-16LE")->fromUnicode(QChar(0xfeff) + line)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The two cases with a mark must give the same text as the others, so decode() has to drop
        // the mark.
        EXPECT_EQ(EsfFile::decode(c.bytes).toStdString(), line.toStdString());
        EsfFile file;
        ASSERT_EQ(file.read(write("k.esf", c.bytes)), Result::Read);
        ASSERT_EQ(file.rows().size(), 1u);
        EXPECT_EQ(file.rows()[0][EsfFile::Cell_Name], kitchen);
    }
    // One stray byte makes the whole file Windows-1252.
    const QString mixed = EsfFile::decode(kitchen.toUtf8() + "\xfc");
    EXPECT_TRUE(mixed.startsWith(QString::fromUtf8("K\xc3\x83\xc2\xbc" "che"))) << mixed.toStdString();
    EXPECT_TRUE(mixed.endsWith(QChar(0xfc)));
}

TEST_F(EsfFileTest, ZeroBytesNeverReachACell)
{
    const QString line = QStringLiteral("Licht.EG.1/2/3\tFlur\tEIS 1\tLow\n");
    // The UTF-16 buffer without its end mark, two bytes for each character. As the text is plain
    // ASCII, one byte of each pair is zero, and nothing at the start tells the encoding.
    const QByteArray utf16WithoutMark(reinterpret_cast<const char*>(line.utf16()), line.size() * 2);
    EsfFile file;
    ASSERT_EQ(file.read(write("utf16.esf", utf16WithoutMark)), Result::Read);
    ASSERT_EQ(file.rows().size(), 1u);
    // rowOfLine() takes a line without its line end, which trimmed() removes. The line ends in
    // "Low", so no tab is lost.
    EXPECT_EQ(rowText(file.rows()[0]), rowText(*EsfFile::rowOfLine(line.trimmed())));
}

TEST_F(EsfFileTest, FilesThatAreNoAddressListGiveNoRows)
{
    // Sixteen runs of the values 0 to 255. Each run has a single tab, so no stretch between two
    // line feeds reaches the four fields of a row.
    QByteArray everyByte;
    for (int i = 0; i < 4096; ++i)
        everyByte += static_cast<char>(i % 256);
    QByteArray tooManyRows;
    // The <= makes one line more than the limit; each line is a valid row of empty cells.
    for (int i = 0; i <= EsfFile::MaxRows; ++i)
        tooManyRows += "\t\t\t\n";

    // Opening a pipe for reading blocks until a writer opens it, so a reader that tried would hang
    // the test instead of failing it.
    ASSERT_EQ(mkfifo(folder.filePath("pipe.esf").toUtf8().constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir("ordner.esf"));
    const QString large = write("gross.esf", dataLine(1, 1));
    // The file still starts with a valid line; one byte above the limit is the only reason to
    // refuse it.
    ASSERT_TRUE(QFile::resize(large, EsfFile::MaxFileBytes + 1));

    const struct {
        const char* name;
        QString path;
        // NoLines: nothing but comments stands before the first empty line or the end. NoRows:
        // there are lines, but none has four fields.
        Result result;
    } cases[] = {
        {"missing_file", folder.filePath("fehlt.esf"), Result::OpenFailed},
        {"folder", folder.filePath("ordner.esf"), Result::OpenFailed},
        {"pipe_is_not_opened", folder.filePath("pipe.esf"), Result::OpenFailed},
        {"above_the_size_limit", large, Result::TooLarge},
        {"above_the_row_limit", write("viele.esf", tooManyRows), Result::TooLarge},
        {"empty_file", write("leer.esf", ""), Result::NoLines},
        {"only_comments", write("kommentar.esf", "; eins\t\t\t\n# zwei\t\t\t\n"), Result::NoLines},
        {"empty_first_line", write("erste.esf", "\n" + dataLine(1, 1)), Result::NoLines},
        {"lines_without_four_fields", write("text.esf", "Adressen\nLicht\tFlur\tEIS 1\n"), Result::NoRows},
        {"binary_file", write("bild.esf", everyByte), Result::NoRows},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EsfFile file;
        // A new EsfFile has no rows anyway. Only after a good read does the empty list below show
        // that a failed read drops the earlier rows.
        ASSERT_EQ(file.read(write("gut.esf", dataLine(1, 1))), Result::Read);
        EXPECT_EQ(file.read(c.path), c.result);
        EXPECT_TRUE(file.rows().empty()) << "rows of the earlier read stay";
    }
}

TEST_F(EsfFileTest, RowLimitItselfIsRead)
{
    QByteArray bytes;
    // One line fewer than in viele.esf above, so the two tests pin the limit from both sides.
    for (int i = 0; i < EsfFile::MaxRows; ++i)
        bytes += "\t\t\t\n";
    EsfFile file;
    ASSERT_EQ(file.read(write("grenze.esf", bytes)), Result::Read);
    EXPECT_EQ(file.rows().size(), static_cast<std::size_t>(EsfFile::MaxRows));
}
