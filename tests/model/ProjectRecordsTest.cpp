/*
 * Checks how DB_Project and DB_Control_Information turn into text and back. Constructing either
 * record from a string parses that string, while a default-constructed record holds the defaults.
 * The round-trip tests pass filled samples to expectRoundTrip; the others build single-field texts
 * with formatField and a key from ProjectKeys, then compare the parsed members, or search for such
 * a field in what serialize() returns. No test depends on another, but a project's save time can
 * come from the clock, so some checks compare against a time range.
 */
#include "DB_Control_Information.h"
#include "DB_Project.h"
#include "DB_Project_Keys.h"
#include "RecordRoundTrip.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace {

// The marker and programVersion members are left alone because serialize() puts its own fixed
// values into both.
DB_Project sampleProject()
{
    DB_Project project;
    project.projectName = "Halle Nord";
    project.currentPage = "{7b1c2d3e-0000-4000-8000-000000000002}";
    // A fixed time in the past: if the field were lost on the way, reading would fill in the
    // current time and the comparison would fail.
    project.saveTime = 1700000000;
    project.pageOrder = {"{7b1c2d3e-0000-4000-8000-000000000001}", "{7b1c2d3e-0000-4000-8000-000000000002}"};
    return project;
}

DB_Control_Information sampleInformation()
{
    DB_Control_Information info;
    info.projectName = "Halle Nord";
    info.runtimeVersion = "4.12";
    info.imageVersion = "2.0.7";
    info.serialNumber = "SN-000123";
    info.operatingSystem = "Linux 5.10";
    info.address = "192.168.1.50";
    info.furtherText = "frei";
    // Not 0, because 0 is also what a missing field gives and a lost value would go unnoticed.
    info.runtimeKind = 3;
    return info;
}

} // namespace

TEST(DB_Project, RoundTripsEveryField)
{
    expectRoundTrip(sampleProject());
    // The default project has an empty name, page and page order, so this covers fields without a
    // value.
    expectRoundTrip(DB_Project());
}

TEST(DB_Project, DefaultsOfAnEmptyText)
{
    // The clock is read on both sides of the construction. An exact comparison would fail whenever
    // the second changes in between.
    const auto before = static_cast<int>(std::time(nullptr));
    const DB_Project project;
    const auto after = static_cast<int>(std::time(nullptr));
    EXPECT_EQ(project.programVersion, "1.278");
    EXPECT_GE(project.saveTime, before);
    EXPECT_LE(project.saveTime, after);
    EXPECT_TRUE(project.projectName.empty());
    EXPECT_TRUE(project.currentPage.empty());
    EXPECT_TRUE(project.pageOrder.empty());
}

TEST(DB_Project, WritesMarkerAndProgramVersionWhateverTheMembersHeld)
{
    DB_Project project = sampleProject();
    // The second pass spoils both members again after a first serialize(), which shows that they
    // are reset on each call and not just once.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        project.marker = "x";
        project.programVersion = "0.1";
        const std::string text = project.serialize();
        EXPECT_EQ(project.marker, std::string(1, '\x01'));
        EXPECT_EQ(project.programVersion, "1.278");
        // Searching for the whole formatted field, not just the value, ties the marker to its own
        // key. The index -1 stands for a key without an index suffix.
        EXPECT_NE(text.find(formatField(ProjectKeys::Marker(), std::string(1, '\x01'), -1)), std::string::npos);
        EXPECT_NE(text.find(formatField(ProjectKeys::ProgramVersion(), std::string("1.278"), -1)),
                  std::string::npos);
    }
}

TEST(DB_Project, SaveTimeIsWrittenAsARealAndTruncatedOnReading)
{
    DB_Project project = sampleProject();
    const std::string text = project.serialize();
    // The expected value is passed as a string to pin the exact digits, with six decimals.
    EXPECT_NE(text.find(formatField(ProjectKeys::SaveTime(), std::string("1700000000.000000"), -1)),
              std::string::npos);

    // The fraction .9 tells truncation from rounding, which would give 1700000001.
    const DB_Project fraction(formatField(ProjectKeys::SaveTime(), std::string("1700000000.900000"), -1));
    EXPECT_EQ(fraction.saveTime, 1700000000);
}

TEST(DB_Project, TextWithoutSaveTimeReadsTheCurrentTime)
{
    const auto before = static_cast<int>(std::time(nullptr));
    // Only the name is in the text, so the save time has to come from the fallback, which is the
    // clock and not 0.
    const DB_Project project(formatField(ProjectKeys::ProjectName(), std::string("Halle"), -1));
    const auto after = static_cast<int>(std::time(nullptr));
    EXPECT_EQ(project.projectName, "Halle");
    EXPECT_GE(project.saveTime, before);
    EXPECT_LE(project.saveTime, after);
}

// The page order is one field with a "#" after each entry. Reading drops an empty entry at the
// front but keeps one in the middle, so "#a#" gives a single entry and "a##b#" gives three.
TEST(DB_Project, PageOrderFieldIsSplitAtHashMarks)
{
    struct Row {
        const char* name;
        std::string stored;
        std::vector<std::string> order;
    };
    const Row rows[] = {
        {"each_entry_ends_with_hash", "a#b#", {"a", "b"}},
        {"leading_empty_entry_dropped", "#a#", {"a"}},
        {"inner_empty_entry_kept", "a##b#", {"a", "", "b"}},
        {"last_entry_without_hash", "a#b", {"a", "b"}},
        {"empty_field_no_entries", "", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const DB_Project project(formatField(ProjectKeys::PageOrder(), row.stored, -1));
        EXPECT_EQ(project.pageOrder, row.order);
    }

    DB_Project written;
    written.pageOrder = {"a", "b"};
    EXPECT_NE(written.serialize().find(formatField(ProjectKeys::PageOrder(), std::string("a#b#"), -1)),
              std::string::npos);

    // Empty entries name no page and are not written: an empty first entry
    // would be written as a leading "#", which reads back as nothing, so
    // every later save would change the text again.
    for (const char* stored : {"##a#", "a##b#", "###"}) {
        SCOPED_TRACE(stored);
        const DB_Project read(formatField(ProjectKeys::PageOrder(), std::string(stored), -1));
        // Serializing changes members and read is const, so a temporary copy is serialized. For
        // "a##b#" the entries are a, empty, b; the first save writes "a#b#", and reading and
        // saving that again must give the same text.
        const std::string once = DB_Project(read).serialize();
        EXPECT_EQ(DB_Project(once).serialize(), once);
    }
    // Empty entries at the front and in the middle are both skipped on writing, which leaves the
    // same text as for a and b alone.
    written.pageOrder = {"", "a", "", "b"};
    EXPECT_NE(written.serialize().find(formatField(ProjectKeys::PageOrder(), std::string("a#b#"), -1)),
              std::string::npos);
}

TEST(DB_Control_Information, RoundTripsInItsWrittenOrder)
{
    expectRoundTrip(sampleInformation());

    DB_Control_Information info = sampleInformation();
    // Built by hand to fix the order of the fields, serial number first and runtime kind last.
    // Fields are found by key, so a round trip alone would not notice two of them changing places.
    const std::string expected = formatField(ProjectKeys::SerialNumber(), info.serialNumber, -1)
        + formatField(ProjectKeys::ProjectName(), info.projectName, -1)
        + formatField(ProjectKeys::Address(), info.address, -1)
        + formatField(ProjectKeys::FurtherText(), info.furtherText, -1)
        + formatField(ProjectKeys::OperatingSystem(), info.operatingSystem, -1)
        + formatField(ProjectKeys::RuntimeVersion(), info.runtimeVersion, -1)
        + formatField(ProjectKeys::ImageVersion(), info.imageVersion, -1)
        + formatField(ProjectKeys::RuntimeKind(), info.runtimeKind, -1);
    EXPECT_EQ(info.serialize(), expected);
}

TEST(DB_Control_Information, MissingFieldsAreEmptyAndKindZero)
{
    const DB_Control_Information info(formatField(ProjectKeys::Address(), std::string("10.0.0.7"), -1));
    DB_Control_Information expected;
    expected.address = "10.0.0.7";
    EXPECT_TRUE(info == expected);
    // An empty text must parse to the same record as the default constructor. This can be compared
    // directly because, unlike a project, this record takes nothing from the clock.
    EXPECT_TRUE(DB_Control_Information(std::string()) == DB_Control_Information());
    EXPECT_EQ(DB_Control_Information().runtimeKind, 0);
}
