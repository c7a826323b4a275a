// The script file's format by itself: the exact text a file holds, what
// comes back from it unchanged, and which contents are refused.

#include "LiteralCode.h"
#include "ScriptFile.h"
#include "ScriptFileSamples.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <string>

namespace {

// Undoes the scrambling of a whole file, the inverse of scriptFileOf, so that expectations can be
// written as readable text.
std::string plainOf(const QByteArray& file)
{
    return unscrambleText(file.toStdString());
}

} // namespace

// Pins the written layout: version, inputs, outputs, event filter and password, each closed by a
// semicolon, then byte 2 as the mark and the script to the end. The semicolon after the password
// stands even when the password is empty, hence two in a row.
TEST(ScriptFileTest, TextIsTheHeaderTheMarkAndTheScriptWithoutALineEnd)
{
    ScriptFile file;
    file.inputs = QStringLiteral("1");
    file.outputs = QStringLiteral("1");
    file.eventFilter = QStringLiteral("1");
    file.script = QStringLiteral("print(1)");
    const QByteArray bytes = file.toBytes();
    EXPECT_EQ(plainOf(bytes), std::string("2;1;1;1;;\x02print(1)"));
    EXPECT_EQ(bytes, scriptFileOf("2;1;1;1;;\x02print(1)")) << "nothing but the scrambled text";

    // Values go in as they are, UTF-8, a placeholder text among them.
    file.inputs = QStringLiteral("%2");
    file.eventFilter = QStringLiteral("Zustand ä");
    file.password = QStringLiteral("pässwort");
    // Outputs and script still hold the values from above. A header filled in by chained
    // QString::arg calls would replace the %2 by a later value; ä must come out as the two bytes
    // C3 A4.
    EXPECT_EQ(plainOf(file.toBytes()), std::string("2;%2;1;Zustand \xc3\xa4;p\xc3\xa4sswort;\x02print(1)"));
}

TEST(ScriptFileTest, EveryFieldReturnsByteForByte)
{
    // The row with semicolons and marks needs a reader that splits fields only before the first
    // mark, since everything after it is script.
    const struct {
        const char* name;
        const char* script;
    } rows[] = {
        {"escapes_stay_two_characters", "print(\"a\\nb\\r\\tc\\\\n\")\n"},
        {"control_characters", "\tx = 1\r\n\ty = 2\n\n"},
        {"umlauts_and_more", "-- Fühler ä ß € 😀\nprint(\"ä\")"},
        {"semicolons_and_marks_in_the_script", "a;b;;c\x02;d\x02"},
        {"empty_script", ""},
        {"one_byte_over_a_group", "1234"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptFile written;
        written.inputs = QStringLiteral("12");
        written.outputs = QStringLiteral("-5");
        written.eventFilter = QStringLiteral("Ereignis %1 ä");
        written.password = QStringLiteral("gEh31m ä");
        written.script = QString::fromUtf8(row.script);
        ScriptFile read;
        // Stops when reading fails, since the comparisons below would then say nothing about the
        // round trip.
        ASSERT_EQ(read.read(written.toBytes()), ScriptFile::Reading::Read);
        EXPECT_EQ(read.script.toUtf8().toStdString(), std::string(row.script));
        EXPECT_EQ(read.version, 2u);
        EXPECT_EQ(read.inputs, written.inputs);
        EXPECT_EQ(read.outputs, written.outputs);
        EXPECT_EQ(read.eventFilter, written.eventFilter);
        EXPECT_EQ(read.password, written.password);
    }
}

TEST(ScriptFileTest, HeaderFieldsAndVersions)
{
    // The header is what stands before the first mark. Its last character goes, normally the
    // semicolon after the password, and the rest must give at least five fields: 2;1;1;1;pwX
    // becomes 2;1;1;1;pw with pw as the fifth, while 2;1;1;1 has too few and is refused. Version
    // text that is no unsigned number counts as 0, but a number above 2, even one too large for
    // the type, is an unknown version.
    const struct {
        const char* name;
        std::string plain;
        ScriptFile::Reading reading;
        unsigned version;
        const char* password;
    } rows[] = {
        {"version_2", "2;1;1;1;;\x02s", ScriptFile::Reading::Read, 2, ""},
        {"version_1", "1;1;1;1;;\x02s", ScriptFile::Reading::Read, 1, ""},
        {"version_0", "0;1;1;1;;\x02s", ScriptFile::Reading::Read, 0, ""},
        {"letters_read_as_0", "x;1;1;1;;\x02s", ScriptFile::Reading::Read, 0, ""},
        {"empty_version_read_as_0", ";1;1;1;;\x02s", ScriptFile::Reading::Read, 0, ""},
        {"negative_read_as_0", "-1;1;1;1;;\x02s", ScriptFile::Reading::Read, 0, ""},
        {"version_3_unknown", "3;1;1;1;;\x02s", ScriptFile::Reading::UnknownVersion, 0, ""},
        {"version_10_unknown", "10;1;1;1;;\x02s", ScriptFile::Reading::UnknownVersion, 0, ""},
        {"beyond_unsigned_unknown", "99999999999999999999;1;1;1;;\x02s", ScriptFile::Reading::UnknownVersion, 0, ""},
        {"fields_after_the_fifth_ignored", "2;1;1;1;pw;mehr;noch\x02s", ScriptFile::Reading::Read, 2, "pw"},
        {"last_character_dropped_whatever_it_is", "2;1;1;1;pwX\x02s", ScriptFile::Reading::Read, 2, "pw"},
        {"last_character_beyond_16_bits_dropped_whole", "2;1;1;1;pw\xF0\x9F\x98\x80\x02s", ScriptFile::Reading::Read, 2,
         "pw"},
        {"four_fields", "2;1;1;1\x02s", ScriptFile::Reading::Unreadable, 0, ""},
        {"mark_first", "\x02" "2;1;1;1;;", ScriptFile::Reading::Unreadable, 0, ""},
        {"no_mark", "2;1;1;1;;print(1)", ScriptFile::Reading::Unreadable, 0, ""},
        {"a_later_mark_is_script", "2;1;1;1;;\x02" "a\x02" "b", ScriptFile::Reading::Read, 2, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptFile file;
        // Text from before the read, so that a refused file that still wrote to the script is
        // noticed.
        file.script = QStringLiteral("vorher");
        EXPECT_EQ(file.read(scriptFileOf(row.plain)), row.reading);
        if (row.reading == ScriptFile::Reading::Read) {
            EXPECT_EQ(file.version, row.version);
            // The row with the emoji matters here: that character takes two QString units, and
            // dropping just one would leave half of it behind pw.
            EXPECT_EQ(file.password, QString::fromUtf8(row.password));
            // The search stops at the first mark. In the row with a later mark it is at index 9,
            // so the expected script starts at 10 and keeps the second mark.
            EXPECT_EQ(file.script.toUtf8().toStdString(), row.plain.substr(row.plain.find('\x02') + 1));
        } else {
            EXPECT_EQ(file.script, QStringLiteral("vorher")) << "a refused file changes nothing";
        }
    }
}

TEST(ScriptFileTest, ContentThatIsNoScriptFileIsUnreadable)
{
    // The plain header, 2;12;3;Zustand;geheim; is 22 characters long, enough for the row cut to 20
    // bytes to end inside it.
    ScriptFile locked;
    locked.inputs = QStringLiteral("12");
    locked.outputs = QStringLiteral("3");
    locked.eventFilter = QStringLiteral("Zustand");
    locked.password = QStringLiteral("geheim");
    locked.script = QStringLiteral("print(1)");
    const struct {
        const char* name;
        QByteArray bytes;
    } rows[] = {
        {"empty", QByteArray()},
        {"plain_text", QByteArrayLiteral("2;1;1;1;;print(1)\nfunction onInputChanged()\nend\n")},
        {"cut_inside_the_header", locked.toBytes().left(20)},
        {"random_bytes", pseudoRandomBytes(12345, 4096)},
        {"fill_only", QByteArrayLiteral("====")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptFile file;
        EXPECT_EQ(file.read(row.bytes), ScriptFile::Reading::Unreadable);
    }
}

TEST(ScriptFileTest, OnlySemicolonsAndTheMarkKeepAValueOutOfTheHeader)
{
    // Either separator inside a value would shift what is read back. An event filter a;b with an
    // empty password gives 2;1;1;a;b;; and b would be read as the password; a mark after the a
    // would end the header with four fields.
    const struct {
        const char* name;
        QString value;
        bool fits;
    } rows[] = {
        {"plain", QStringLiteral("Zustand"), true},
        {"empty", QString(), true},
        {"umlauts_blanks_and_percent", QStringLiteral(" ä %1 "), true},
        {"other_control_characters", QStringLiteral("a\tb\nc\x01"), true},
        {"semicolon", QStringLiteral("a;b"), false},
        {"semicolon_alone", QStringLiteral(";"), false},
        {"mark", QStringLiteral("a\x02" "b"), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ScriptFile::fitsHeader(row.value), row.fits);
    }
}

TEST(ScriptFileTest, PasswordsCompareExactly)
{
    // The entered texts are compared with geheim. The prefix and the longer text catch a
    // comparison that stops at the end of the shorter one.
    const struct {
        const char* name;
        QString entered;
        bool same;
    } rows[] = {
        {"same", QStringLiteral("geheim"), true},
        {"case_differs", QStringLiteral("Geheim"), false},
        {"last_character_differs", QStringLiteral("geheiM"), false},
        {"prefix", QStringLiteral("geh"), false},
        {"longer", QStringLiteral("geheim1"), false},
        {"trailing_blank", QStringLiteral("geheim "), false},
        {"empty", QString(), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ScriptFile::samePassword(QStringLiteral("geheim"), row.entered), row.same);
    }
    EXPECT_TRUE(ScriptFile::samePassword(QStringLiteral("pässwort"), QStringLiteral("pässwort")));
    EXPECT_FALSE(ScriptFile::samePassword(QStringLiteral("pässwort"), QStringLiteral("passwort")));
}
