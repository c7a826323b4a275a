/*
 * Checks the string rules that turn a typed, received or chosen name into a project or backup
 * path. Expected values are written out in full, and the folders, such as "/p/", need not exist. A
 * received name is cut to its last part before the suffix is considered, while a chosen path keeps
 * its folder and gains an ending only if it has none.
 */
#include "ProjectFileNames.h"

#include <gtest/gtest.h>

namespace {

TEST(ProjectFileNamesTest, AReceivedProjectStaysInsideTheProjectFolder)
{
    struct Row {
        const char* name;
        const char* typed;
        const char* path; // "" when nothing is stored
    };
    // The suffix is looked for anywhere in the name, so "Haus.zpro.alt" stays, but another ending
    // does not count: "Haus..alt" becomes "Haus..alt.zpro".
    const Row rows[] = {
        {"plain_name_gets_the_suffix", "Haus", "/p/Haus.zpro"},
        {"suffix_is_not_doubled", "Haus.zpro", "/p/Haus.zpro"},
        {"suffix_anywhere_counts", "Haus.zpro.alt", "/p/Haus.zpro.alt"},
        {"suffix_is_case_sensitive", "Haus.ZPRO", "/p/Haus.ZPRO.zpro"},
        {"parent_folder_is_dropped", "../Haus", "/p/Haus.zpro"},
        {"deep_parents_are_dropped", "../../etc/passwd", "/p/passwd.zpro"},
        {"absolute_path_is_dropped", "/tmp/Haus.zpro", "/p/Haus.zpro"},
        {"backslash_folders_are_dropped", "C:\\Anlagen\\..\\Haus", "/p/Haus.zpro"},
        {"only_dots_leaves_nothing", "..", ""},
        {"a_single_dot_leaves_nothing", "a/.", ""},
        {"trailing_slash_leaves_nothing", "Haus/", ""},
        {"empty_text_leaves_nothing", "", ""},
        {"dots_inside_a_name_stay", "Haus..alt", "/p/Haus..alt.zpro"},
        {"umlauts_stay", "Büro Süd", "/p/Büro Süd.zpro"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The folder is passed with its closing slash. QString treats null and empty as equal, so
        // a "" row accepts either.
        EXPECT_EQ(ProjectFileNames::receivedProjectPath("/p/", QString::fromUtf8(row.typed)),
                  QString::fromUtf8(row.path));
    }
}

TEST(ProjectFileNamesTest, FileNamePartDropsEveryFolder)
{
    EXPECT_EQ(ProjectFileNames::fileNamePart("persistent.db"), "persistent.db");
    EXPECT_EQ(ProjectFileNames::fileNamePart("/usr/app/persistent.db"), "persistent.db");
    EXPECT_EQ(ProjectFileNames::fileNamePart("..\\..\\x.db"), "x.db");
    // The last part is "..", which names a folder and not a file, so nothing remains.
    EXPECT_EQ(ProjectFileNames::fileNamePart("../.."), "");
}

TEST(ProjectFileNamesTest, AChosenProjectWithoutEndingGetsTheProjectEnding)
{
    const struct {
        const char* chosen;
        const char* path;
    } rows[] = {
        {"/p/Haus", "/p/Haus.zpro"},
        {"/p/Haus.zpro", "/p/Haus.zpro"},
        {"/p/Haus.", "/p/Haus.zpro"},
        {"/p/Haus.db", "/p/Haus.db"},             // an ending of its own stays
        {"/p.alt/Haus", "/p.alt/Haus.zpro"},      // a point in the folder is no ending
        {"/p/Büro Süd", "/p/Büro Süd.zpro"},
        {"", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.chosen);
        // A closing point is an empty ending: "/p/Haus." gets one point, not two. Empty text stays
        // empty instead of becoming a bare ".zpro".
        EXPECT_EQ(ProjectFileNames::withProjectEnding(QString::fromUtf8(row.chosen)), QString::fromUtf8(row.path));
    }
}

TEST(ProjectFileNamesTest, ThePersistentBackupIsNamedAfterTheOpenProject)
{
    EXPECT_EQ(ProjectFileNames::persistentBackupPath("/p/", "/a/Haus.zpro"), "/p/Haus_persistent.db");
    // The name ends at its first point, so "Haus.alt.zpro" gives "Haus".
    EXPECT_EQ(ProjectFileNames::persistentBackupPath("/p/", "/a/Haus.alt.zpro"), "/p/Haus_persistent.db");
    // Without an open project the part before the underscore is empty, yet a usable path still
    // results.
    EXPECT_EQ(ProjectFileNames::persistentBackupPath("/p/", ""), "/p/_persistent.db");
}

} // namespace
