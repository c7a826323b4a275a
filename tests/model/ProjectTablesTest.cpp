/*
 * Compares the order, stored name and column definition of the project tables with literal values.
 * The loop walks the table indexes, checks each lookup function against the row at the same
 * position, and then looks at the name itself: its characters must fit the scrambled form, and its
 * plain text must not have come up before.
 */
#include "ProjectTables.h"

#include "LiteralCode.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Frozen: existing project files are found by these names. A failure here
// means a change would make every saved project look empty.
TEST(ProjectTables, NamesAndColumnsAreFrozen)
{
    struct Row {
        ProjectTable table;
        const char* name;
        const char* columns;
    };
    // The rows must stand in the order of projectTableAt(). With the size fixed by
    // ProjectTableCount, one row too many does not compile, and a forgotten row has a null name
    // that fails the comparison.
    const Row rows[ProjectTableCount] = {
        {ProjectTable::Project, "BLn0dqyOjK!!", "DATA TEXT"},
        {ProjectTable::MainGroups, "mS14mcNhBqN3BLP!", "DATA TEXT"},
        {ProjectTable::MiddleGroups, "mScgR9McuojZmpyGBG!!", "DATA TEXT"},
        {ProjectTable::Variables, "jq1ZdS1Am9yk", "DATA TEXT"},
        {ProjectTable::Korra, "doNZBqJ!", "DATA TEXT"},
        {ProjectTable::Knx, "doaU", "DATA TEXT"},
        {ProjectTable::SmtpMail, "Bo3DB1NT7Sc+", "DATA TEXT"},
        {ProjectTable::ModbusMaster, "mSNg7hykuo3CBprcBY!!", "DATA TEXT"},
        {ProjectTable::ModbusSlave, "mSNg7hykupi+7uRc", "DATA TEXT"},
        {ProjectTable::Connections, "7oNwmqyOj9c0mhP!", "DATA TEXT"},
        {ProjectTable::WidgetPages, "jqckjyNG7SjcBG!!", "DATA TEXT"},
        {ProjectTable::Widgets, "jqckjyNpdSrhRurk", "DATA TEXT"},
        {ProjectTable::FbPages, "RqnEB91hRuP!", "DATA TEXT"},
        {ProjectTable::FbControls, "RqnE7oNwjLn0mLP!", "DATA TEXT"},
        {ProjectTable::Files, "Rqc+RuP!", "FILENAME TEXT PRIMARY KEY,DATA BLOB"},
    };
    std::set<std::string> plainNames;
    for (int i = 0; i < ProjectTableCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(projectTableAt(i), rows[i].table);
        EXPECT_STREQ(projectTableName(rows[i].table), rows[i].name);
        EXPECT_STREQ(projectTableColumns(rows[i].table), rows[i].columns);
        // Scrambled texts: alphabet characters, then at most two fill characters.
        const std::string name = projectTableName(rows[i].table);
        // For "BLn0dqyOjK!!" this is 10, so positions 10 and 11 must be fill. A name without "!"
        // gives npos, which no index reaches, so all its characters are checked against the
        // alphabet.
        const std::size_t fill = name.find('!');
        for (std::size_t c = 0; c < name.size(); ++c)
            EXPECT_TRUE(c >= fill ? name[c] == '!' : isCodeCharacter(name[c])) << name;
        // insert() reports false in second when the plain name is already in the set.
        EXPECT_TRUE(plainNames.insert(unscrambleText(name)).second) << "names differ in plain text too";
    }
}

} // namespace
