// The CSV reader and writer of the register list file on their own: the
// reading rules, the exact bytes written, and what happens to the file
// being replaced when writing fails.

#include "QtCSVReader.h"
#include "QtCSVStringData.h"
#include "QtCSVWriter.h"

#include "FileBytes.h"
#include "FileFaults.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>

namespace {

using Rows = QList<QStringList>;

const QString Separator = QStringLiteral(";");
const QString Quote = QStringLiteral("\"");

// Turns the rows into one text so that a failed comparison prints readably. {"a", ""} gives
// [<a><>] and a row without fields gives [], which keeps an empty field apart from an empty row.
std::string shown(const Rows& rows)
{
    std::string text;
    for (const QStringList& row : rows) {
        text += "[";
        for (const QString& field : row)
            text += "<" + field.toStdString() + ">";
        text += "]";
    }
    return text;
}

struct ReadCase {
    const char* name;
    const char* text; //!< UTF-8
    Rows rows;
};

// Each case is read from memory, with no file involved, and compared as text through shown().
TEST(QtCsvReaderTest, ReadsByTheRulesOfTheRegisterListFile)
{
    // Whether a quoted field closes depends on the run of quotes before a separator or line end.
    // In "a"";b";c the run before the first separator has two quotes, which stand for one literal
    // quote, so the field goes on and gives a";b. In """";x the run after the opening quote has
    // three: one pair gives the literal quote and the last one closes. A field that does not begin
    // with a quote is split at every separator, as in the last case.
    const ReadCase cases[] = {
        {"plain_fields", "a;b;c", {{"a", "b", "c"}}},
        {"separator_at_line_end_gives_an_empty_field", "a;b;", {{"a", "b", ""}}},
        {"lone_separator_gives_two_empty_fields", ";", {{"", ""}}},
        {"crlf_lines_without_the_cr", "a;b\r\nc\r\n", {{"a", "b"}, {"c"}}},
        {"a_lone_cr_stays_in_the_field", "a\rb;c", {{"a\rb", "c"}}},
        {"final_line_break_ends_the_last_line", "a\n", {{"a"}}},
        {"two_final_line_breaks_give_an_empty_row", "a\r\n\r\n", {{"a"}, {}}},
        {"empty_line_is_a_row_without_fields", "a\n\nb", {{"a"}, {}, {"b"}}},
        {"quoted_field_keeps_the_separator", "\"a;b\";c", {{"a;b", "c"}}},
        {"doubled_quotes_become_one", "\"a\"\"b\";c", {{"a\"b", "c"}}},
        {"quote_run_before_a_letter_does_not_close", "\"a\"b;c\"", {{"a\"b;c"}}},
        {"even_run_before_the_separator_does_not_close", "\"a\"\";b\";c", {{"a\";b", "c"}}},
        {"quoted_field_goes_on_over_lines", "\"a\r\nb\r\nc\";d\r\ne", {{"a\nb\nc", "d"}, {"e"}}},
        {"quoted_field_then_separator_at_line_end", "\"a\";", {{"a", ""}}},
        {"unclosed_field_ends_with_the_file", "\"abc\nd", {{"abc\nd"}}},
        {"empty_quoted_field", "\"\";x", {{"", "x"}}},
        {"only_quotes_inside", "\"\"\"\";x", {{"\"", "x"}}},
        {"space_separators_trimmed_tabs_kept", "\xC2\xA0 a\t \xE2\x80\x83;b ", {{"a\t", "b"}}},
        {"bare_field_loses_one_quote_at_each_end", "a\";b\"", {{"a", "b"}}},
        {"bare_doubled_quotes_become_one", "a\"\"b", {{"a\"b"}}},
        {"quote_after_blanks_is_a_bare_field", " \"a;b\"", {{"a", "b"}}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(QtCSV::Reader::readText(QString::fromUtf8(c.text), Separator, Quote)), shown(c.rows));
    }
}

// googletest builds a new fixture for each test, so every test starts with its own empty folder,
// which is deleted with m_dir. The paths built here are absolute; reader and writer refuse
// relative ones.
class QtCsvFileTest : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

TEST_F(QtCsvFileTest, ReadsAFileSkippingItsByteOrderMark)
{
    // The literal is split before "che" because a hex escape takes in every hex digit that
    // follows: the c would otherwise become part of \xBC.
    ASSERT_TRUE(writeAll(path("liste.csv"), "\xEF\xBB\xBFName;K\xC3\xBC" "che\r\n1;2\r\n"));
    const Rows rows = QtCSV::Reader::readToList(path("liste.csv"), Separator, Quote, QTextCodec::codecForName("UTF-8"));
    EXPECT_EQ(shown(rows), shown({{"Name", "Küche"}, {"1", "2"}}));
}

TEST_F(QtCsvFileTest, NothingIsReadWithoutAReadableFileWithALine)
{
    ASSERT_TRUE(writeAll(path("leer.csv"), ""));
    // The folder carries the ending of a list file, so its name alone does not give it away.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("ordner.csv"));
    const struct {
        const char* name;
        QString path;
    } cases[] = {
        {"empty_path", QString()},
        {"relative_path", QStringLiteral("liste.csv")},
        {"folder", path("ordner.csv")},
        {"missing_file", path("fehlt.csv")},
        {"empty_file", path("leer.csv")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(QtCSV::Reader::readToList(c.path, Separator, Quote).isEmpty());
    }
}

TEST_F(QtCsvFileTest, AFileThatCannotBeOpenedReadsAsNothing)
{
    ASSERT_TRUE(writeAll(path("geheim.csv"), "a;b\r\n"));
    // The file keeps only its write permission, and the folder's permissions are changed as well
    // so that the file itself is what stops the reading. Both must happen before the scope below
    // gives up the rights needed for it.
    ASSERT_TRUE(QFile::setPermissions(path("geheim.csv"), QFile::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), UnprivilegedScope::traversable()));
    UnprivilegedScope nobody;
    if (!nobody.effective())
        GTEST_SKIP() << "root reads every file";
    EXPECT_TRUE(QtCSV::Reader::readToList(path("geheim.csv"), Separator, Quote).isEmpty());
}

TEST_F(QtCsvFileTest, WritesUtf8RowsEndedByCrLfAndQuotesOnlyWhatNeedsIt)
{
    QtCSV::StringData data;
    data.addRow({"12", "Licht", "a;b", "Küche"});
    data.addRow({"x\"y", "zwei\nZeilen", "cr\rallein", ""});
    // An empty text delimiter means quoting on demand: fields with a separator, a quote, a line
    // feed or a carriage return are enclosed in double quotes, and quotes inside are doubled, so
    // x"y becomes "x""y". The empty last field leaves nothing between the separator and the line
    // end.
    ASSERT_TRUE(QtCSV::Writer::write(path("liste.csv"), data, Separator, QString(), QtCSV::Writer::REWRITE,
                                     {"A", "B", "C", "D"}, {}, QTextCodec::codecForName("UTF-8")));
    EXPECT_EQ(readAll(path("liste.csv")).toStdString(),
              "A;B;C;D\r\n"
              "12;Licht;\"a;b\";K\xC3\xBC" "che\r\n"
              "\"x\"\"y\";\"zwei\nZeilen\";\"cr\rallein\";\r\n");

    // With a text delimiter every field is enclosed.
    ASSERT_TRUE(QtCSV::Writer::write(path("liste.csv"), data, QStringLiteral(","), QStringLiteral("'")));
    EXPECT_EQ(readAll(path("liste.csv")).toStdString(),
              "'12','Licht','a;b','Küche'\r\n"
              "'x\"y','zwei\nZeilen','cr\rallein',''\r\n");
}

TEST_F(QtCsvFileTest, EveryFieldWithoutBlanksAtItsEndsReadsBackUnchanged)
{
    // Blanks at the ends are left out because the reader trims them from bare fields. Quotes at
    // the ends must survive although a bare field loses one there, so the writer has to enclose
    // such fields: a lone quote is written as four.
    const QStringList fields{"Licht", "a;b", "\"am Anfang", "am Ende\"", "\"", "\"\"", "a\"\"b",
                             "a;\"b", "zwei\nZeilen", "cr\rallein", "\"a;b\"", "Küche", ""};
    QtCSV::StringData data;
    // The second field proves that the first one ended at the right separator.
    for (const QString& field : fields)
        data.addRow({field, QStringLiteral("x")});
    ASSERT_TRUE(QtCSV::Writer::write(path("liste.csv"), data, Separator, QString()));
    const Rows rows = QtCSV::Reader::readToList(path("liste.csv"), Separator, Quote);
    // Stops here on a wrong row count, as rows.at(i) below must stay within the list.
    ASSERT_EQ(rows.size(), fields.size());
    for (int i = 0; i < fields.size(); ++i)
        EXPECT_EQ(rows.at(i), (QStringList{fields.at(i), "x"})) << fields.at(i).toStdString();
}

TEST_F(QtCsvFileTest, RefusedWritesLeaveNoFile)
{
    QtCSV::StringData data;
    data.addRow({"1"});
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("ordner"));
    const struct {
        const char* name;
        QString path;
        bool empty;
    } cases[] = {
        {"empty_path", QString(), false},
        {"relative_path", QStringLiteral("liste.csv"), false},
        {"folder", path("ordner"), false},
        {"empty_table", path("liste.csv"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A header is passed each time, so the last case shows that a header alone does not make a
        // table worth writing.
        EXPECT_FALSE(QtCSV::Writer::write(c.path, c.empty ? QtCSV::StringData() : data, Separator, QString(),
                                          QtCSV::Writer::REWRITE, {"Kopf"}));
    }
    // The folder made above is the only entry left, so no refused call has left a partial file
    // behind.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"ordner"});
}

TEST_F(QtCsvFileTest, AFullDiskKeepsTheOldFile)
{
    const QString disk = path("disk");
    TmpfsMount mount(disk, 64);
    if (!mount.mounted())
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    const QByteArray old = "Register Address\r\n1\r\n";
    // The old file has to be written before the filler uses up the remaining space.
    ASSERT_TRUE(writeAll(disk + "/liste.csv", old));
    ASSERT_TRUE(TmpfsMount::fill(disk + "/filler", 1024));
    QtCSV::StringData data;
    // Each row takes 27 to 30 bytes in UTF-8, about 299,000 bytes in all, far more than the filled
    // disk can take.
    for (int i = 0; i < 10000; ++i)
        data.addRow({QString::number(i), QStringLiteral("ein längerer Kommentar")});
    EXPECT_FALSE(QtCSV::Writer::write(disk + "/liste.csv", data, Separator, QString()));
    EXPECT_EQ(readAll(disk + "/liste.csv"), old);
    // The listing also shows that the failed attempt left no temporary file beside the old one.
    EXPECT_EQ(QDir(disk).entryList(QDir::Files), (QStringList{"filler", "liste.csv"}));
}

} // namespace
