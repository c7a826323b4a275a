/*
 * Tests the include check on the real sources and on a small tree built for each run. The fixture
 * writes one header for each of its names into a temporary folder, and faults() runs the check
 * there with a fixed area order. The table test adds one file per row, counts the faults and
 * removes the file again, so the rows stay independent. The last test asks areaOf() directly and
 * needs no files.
 */
#include "IncludeOrderCheck.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += "\n  " + line;
    return text;
}

TEST(IncludeOrderTest, EveryAreaOfTheSourcesIncludesOnlyAreasBelowIt)
{
    const IncludeOrderCheck check(STUDIO_AREA_ORDER, STUDIO_TOP_AREAS);
    const std::vector<std::string> faults = check.check(STUDIO_SOURCE_DIR);
    EXPECT_TRUE(faults.empty()) << "upward includes:" << joined(faults);
}

// A small tree with one header per area, so each row's include has an owner.
class IncludeOrderTreeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (const char* file : {"model/DB_Record.h", "link/Link_Client.h", "connection/Link_Dialog.h",
                                 "core/Main_Window_Base.h", "address/Address_Main_Window.h", "visu/Widget_Page.h",
                                 "pages/Studio_Main_Pages_Ui.h", "blocks/FB_Base.h", "setup/Setup_Container.h",
                                 "setup/modules/Korra_Page.h", "app/Main_Window_Studio.h",
                                 "client/Main_Window_App.h"})
            write(file, "#pragma once\n");
    }

    // Creates the folders above the file as needed, so a row may name a folder that SetUp() did
    // not make, such as "tools". Returns void because gtest's ASSERT macros need that.
    void write(const QString& file, const QByteArray& text)
    {
        const QString path = dir.filePath(file);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    }

    std::vector<std::string> faults() const
    {
        // The ranks run from model 0 to visu 5, then pages and blocks 6, setup 7, app and client
        // 8.
        return IncludeOrderCheck("model link core connection address visu pages|blocks setup", "app client")
            .check(dir.path().toStdString());
    }

    QTemporaryDir dir;
};

TEST_F(IncludeOrderTreeTest, UpwardIncludesAreFaultsAndEverythingElseIsNot)
{
    struct Row {
        const char* name;
        const char* file;
        const char* text;
        bool fault;
    };
    // Each row that expects a fault breaks one rule once. For example, address (4) naming
    // Widget_Page.h of visu (5) points upward, while client (8) may use both visu (5) and
    // connection (3).
    const Row rows[] = {
        {"address_includes_studio_window", "address/A.cpp", "#include \"Main_Window_Studio.h\"\n", true},
        {"visu_includes_page_area", "visu/V.cpp", "#include \"Studio_Main_Pages_Ui.h\"\n", true},
        {"link_includes_its_dialogs", "link/L.cpp", "#include \"Link_Dialog.h\"\n", true},
        {"core_includes_variable_window", "core/C.h", "  #  include \"Address_Main_Window.h\"\n", true},
        {"client_includes_studio_window", "client/main.cpp", "#include \"Main_Window_Studio.h\"\n", true},
        {"studio_includes_client", "app/S.cpp", "#include \"Main_Window_App.h\"\n", true},
        {"form_names_a_higher_widget", "address/A.ui", "<header>Widget_Page.h</header>\n", true},
        {"folder_of_no_area", "tools/T.cpp", "#include \"DB_Record.h\"\n", true},
        {"header_name_twice", "pages/DB_Record.h", "#pragma once\n", true},
        {"pages_include_blocks_side_by_side", "pages/P.cpp", "#include \"FB_Base.h\"\n", false},
        {"blocks_include_pages_side_by_side", "blocks/B.cpp", "#include \"Studio_Main_Pages_Ui.h\"\n", false},
        {"subfolder_belongs_to_its_parent", "setup/Setup_Container.cpp", "#include \"Korra_Page.h\"\n", false},
        {"client_uses_visu_and_link_dialogs", "client/main.cpp",
         "#include \"Widget_Page.h\"\n#include \"Link_Dialog.h\"\n", false},
        {"studio_uses_every_area", "app/S.cpp", "#include \"Korra_Page.h\"\n#include \"Main_Window_Base.h\"\n", false},
        {"qt_and_generated_forms_are_not_looked_at", "model/M.cpp",
         "#include <QWidget>\n#include \"ui_Main_Window_Studio.h\"\n// #include \"Main_Window_Studio.h\"\n", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The tree must be clean before the row's file is added, or a fault left from an earlier
        // row would be counted for this one.
        ASSERT_TRUE(faults().empty()) << joined(faults());
        write(row.file, row.text);
        const std::vector<std::string> found = faults();
        // Exactly one fault, also for the odd cases: a file in a folder of no area is reported
        // once and its includes are not read, and of two headers with one name only the one met
        // second is reported.
        EXPECT_EQ(found.size(), row.fault ? 1u : 0u) << joined(found);
        // No row's file is one that SetUp() wrote, so removing it restores the tree. A folder left
        // empty does not matter, as only regular files are checked.
        ASSERT_TRUE(QFile::remove(dir.filePath(row.file)));
    }
}

TEST(IncludeOrderTest, FoldersBelongToTheNearestListedArea)
{
    // Lists areas inside other areas: "link/ui" beside "link", and "visu/blocks" beside "visu".
    // The longer name must win, which works because the search starts at the full folder.
    const IncludeOrderCheck check("model link core link/ui visu visu/blocks setup", "app client");
    EXPECT_EQ(check.areaOf("link/ui"), "link/ui");
    EXPECT_EQ(check.areaOf("link"), "link");
    EXPECT_EQ(check.areaOf("visu/blocks"), "visu/blocks");
    EXPECT_EQ(check.areaOf("setup/modules/panels"), "setup");
    EXPECT_EQ(check.areaOf("linker"), "");
    // An empty folder name stands for files directly in the root, which belong to no area.
    EXPECT_EQ(check.areaOf(""), "");
}

} // namespace
