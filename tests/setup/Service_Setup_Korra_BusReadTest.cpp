// The list of the modules a bus scan found: what each reply text lists, what
// "Übernehmen" hands back, and the form as the user sees it.

#include "Korra_Module_Type.h"
#include "Service_Setup_Korra_BusRead.h"
#include "StudioResources.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QTranslator>
#include <QTreeWidgetItem>

#include <vector>

namespace {

// One expected line of the list: the texts of columns 0 to 3 as UTF-8, then the state of the
// entry. A null name leaves column 1 unchecked, as in the row with "V 1.0 ß", which is only about
// the version.
struct Entry {
    const char* code;
    const char* name;
    const char* hardwareId;
    const char* version;
    bool checked;
    // Stands for two item flags at once: the entry is enabled and its box can be ticked, or
    // neither.
    bool enabled;
};

std::vector<Entry> noEntries() { return {}; }

// Compares the pixels at 16 x 16. Two null images compare equal, so without the isNull() test an
// icon missing on both sides would pass.
bool showsModuleIcon(const QTreeWidgetItem* item)
{
    const QImage expected = QIcon(QStringLiteral(":/icons/io_input_output.png")).pixmap(16, 16).toImage();
    return !expected.isNull() && item->icon(0).pixmap(16, 16).toImage() == expected;
}

// GoogleTest builds a new fixture for each test, so ticks and selectedTypes never carry over from
// one test to the next.
class BusReadTest : public ::testing::Test
{
protected:
    void SetUp() override { initStudioResources(); }
    QTreeWidget* tree() const { return dialog.treeWidget(); }
    // Gives null when the form has no button of that object name; the form test asserts both names
    // before it reads their texts.
    QPushButton* button(const char* name) const { return dialog.findChild<QPushButton*>(QLatin1String(name)); }

    // A click on the check box of an entry, as the user ticks it.
    void clickCheckBox(QTreeWidgetItem* item)
    {
        dialog.show();
        // A failed assertion leaves only this helper, not the calling test, which is why the
        // caller checks the tick state afterwards.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // The rectangle is in viewport coordinates, so the click has to go to the viewport and not
        // to the tree itself.
        const QRect row = tree()->visualItemRect(item);
        // The box sits at the row's left, before the icon.
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(row.left() + 10, row.center().y()));
    }

    Service_Setup_Korra_BusRead dialog;
};

// Entries are separated by ';' and their fields by ':', the id first and the version second.
// "20:1;25:1;" therefore gives two lines, with ids 20 and 25 and version 1 each.
TEST_F(BusReadTest, EveryReplyListsWhatItNames)
{
    struct Row {
        const char* name;
        const char* reply;
        std::vector<Entry> entries;
    };
    // In "10:1;20;30:1;" the part "20" has no version and ends the reading, so 30 is not listed
    // although it is complete. Empty parts and fields are merely dropped: in "10::1.0;" the
    // version still counts as the second field. "2600" matches as text and shows the combined
    // code, while "02600" matches only as a number and shows KMI52 alone.
    const Row rows[] = {
        {"no_number_is_hardware_0", "0:0", {{"??????", "??????", "0", "0", false, false}}},
        {"empty_reply_empty_list", "", noEntries()},
        {"empty_parts_are_skipped", ";;10:1.0;;", {{"KMD51", "16 DIGITALEINGÄNGE 24V", "10", "1.0", true, true}}},
        {"a_part_without_version_ends_the_list", "10:1;20;30:1;", {{"KMD51", "16 DIGITALEINGÄNGE 24V", "10", "1", true, true}}},
        {"empty_fields_are_skipped", "10::1.0;", {{"KMD51", "16 DIGITALEINGÄNGE 24V", "10", "1.0", true, true}}},
        {"fields_after_the_version_are_ignored", "10:1.0:x:y;", {{"KMD51", "16 DIGITALEINGÄNGE 24V", "10", "1.0", true, true}}},
        {"controller_unit_by_its_text", "2600:2.1;", {{"KMI51/KMI53/KMI52", "REGELGERÄT KMI52", "2600", "2.1", true, true}}},
        {"controller_unit_by_its_number_only", "02600:2.1;", {{"KMI52", "REGELGERÄT KMI52", "02600", "2.1", true, true}}},
        {"tcp_interface_by_its_text", "2610:1;", {{"KMI51/KMI53/KMI52", "BUSSCHNITTSTELLE TCP", "2610", "1", true, true}}},
        {"second_tcp_interface", "2640:1;", {{"KMI54", "BUSSCHNITTSTELLE TCP", "2640", "1", true, true}}},
        {"manual_override_variant",
         "20:1;25:1;",
         {{"KMD54", "8 DIGITALAUSGÄNGE", "20", "1", true, true},
          {"KMD55", "8 DIGITALAUSGÄNGE (HANDEBENE)", "25", "1", true, true}}},
        {"operating_panel", "110:1;", {{"LedPanel", "HANDBEDIENGERÄT 32 LED", "110", "1", true, true}}},
        {"unknown_hardware_cannot_be_chosen", "9999:1;", {{"??????", "??????", "9999", "1", false, false}}},
        {"negative_id_is_unknown", "-10:1;", {{"??????", "??????", "-10", "1", false, false}}},
        {"version_shown_as_received", "170:V 1.0 ß;", {{"KMD52", nullptr, "170", "V 1.0 ß", true, true}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new dialog for each row, so that no entries of the row before can be counted.
        Service_Setup_Korra_BusRead fresh;
        fresh.fillScanList(QString::fromUtf8(row.reply));
        QTreeWidget* list = fresh.treeWidget();
        // Must stop the test on a mismatch, because the loop below uses the list's count to index
        // the expected entries.
        ASSERT_EQ(list->topLevelItemCount(), static_cast<int>(row.entries.size()));
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            const Entry& entry = row.entries[static_cast<std::size_t>(i)];
            EXPECT_EQ(item->text(0), QString::fromUtf8(entry.code));
            // fromUtf8() turns null into an empty string, which would be compared as if no name
            // were expected.
            if (entry.name) {
                EXPECT_EQ(item->text(1), QString::fromUtf8(entry.name));
            }
            EXPECT_EQ(item->text(2), QString::fromUtf8(entry.hardwareId));
            EXPECT_EQ(item->text(3), QString::fromUtf8(entry.version));
            EXPECT_EQ(item->checkState(0), entry.checked ? Qt::Checked : Qt::Unchecked);
            EXPECT_EQ(item->flags().testFlag(Qt::ItemIsEnabled), entry.enabled);
            EXPECT_EQ(item->flags().testFlag(Qt::ItemIsUserCheckable), entry.enabled);
            EXPECT_TRUE(showsModuleIcon(item));
        }
    }
}

// Entries 0 to 5 are 10, 170, 10, 9999, 2600 and 110. Without 170, which gets unticked, and 9999,
// which cannot be ticked, four remain: both modules with id 10 count, and the combined controller
// entry 2600 comes back as KMI52.
TEST_F(BusReadTest, TakeOverHandsBackTheCheckedTypesInListOrder)
{
    dialog.fillScanList(QStringLiteral("10:1.3;170:1.0;10:1.4;9999:1;2600:2.1;110:1;"));
    ASSERT_EQ(tree()->topLevelItemCount(), 6);
    clickCheckBox(tree()->topLevelItem(1)); // the user unticks the KMD52
    ASSERT_EQ(tree()->topLevelItem(1)->checkState(0), Qt::Unchecked);
    clickCheckBox(tree()->topLevelItem(3)); // the unknown one does not tick
    EXPECT_EQ(tree()->topLevelItem(3)->checkState(0), Qt::Unchecked);
    dialog.selectedTypes = {99}; // what an earlier press left goes

    QTest::mouseClick(button("Ok"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.selectedTypes,
              (QList<int>{korra_type::KMD51, korra_type::KMD51, korra_type::KMI52, korra_type::LedPanel}));
}

// The entry with id 10 is ticked from the start, so an empty selectedTypes shows that cancelling
// hands over nothing.
TEST_F(BusReadTest, CancelRejects)
{
    dialog.fillScanList(QStringLiteral("10:1.3;"));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(button("pushButton_Cancel"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.selectedTypes.isEmpty());
}

TEST_F(BusReadTest, TheFormIsAListBesideItsTwoButtons)
{
    EXPECT_EQ(dialog.objectName(), "Service_Setup_Korra_BusRead");
    EXPECT_EQ(dialog.windowTitle(), "Erkannte Module");
    // Read while the dialog has not been shown, so no window manager has had a chance to resize
    // it.
    EXPECT_EQ(dialog.size(), QSize(549, 340));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(tree()->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_TRUE(tree()->uniformRowHeights());
    ASSERT_EQ(tree()->columnCount(), 4);
    const QTreeWidgetItem* header = tree()->headerItem();
    EXPECT_EQ(QStringList({header->text(0), header->text(1), header->text(2), header->text(3)}),
              QStringList({"Typ", "Name", "HW ID", "Version"}));
    // These stop the test before a missing button would be dereferenced below.
    ASSERT_NE(button("Ok"), nullptr);
    ASSERT_NE(button("pushButton_Cancel"), nullptr);
    EXPECT_EQ(button("Ok")->text(), "Übernehmen");
    EXPECT_EQ(button("pushButton_Cancel")->text(), "Abbrechen");

    // The list fills rows 0 to 2 of column 0. Beside it, column 1 holds "Ok" in row 0, a spacer in
    // row 1 and "pushButton_Cancel" in row 2.
    auto* grid = dialog.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    ASSERT_NE(grid, nullptr);
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(tree()), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({0, 0, 3, 1}));
    grid->getItemPosition(grid->indexOf(button("Ok")), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(QList<int>({row, column}), QList<int>({0, 1}));
    grid->getItemPosition(grid->indexOf(button("pushButton_Cancel")), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(QList<int>({row, column}), QList<int>({2, 1}));
    ASSERT_NE(grid->itemAtPosition(1, 1), nullptr);
    EXPECT_NE(grid->itemAtPosition(1, 1)->spacerItem(), nullptr);
}

TEST_F(BusReadTest, ColumnsFitTheirTextsOnceFilled)
{
    dialog.fillScanList(QStringLiteral("20:1;2600:2.1;"));
    const QFontMetrics metrics(tree()->font());
    // A lower bound only, measured in the tree's own font, since a column may be wider than its
    // text by margins.
    EXPECT_GE(tree()->columnWidth(1), metrics.horizontalAdvance(QStringLiteral("REGELGERÄT KMI52")));
}

TEST_F(BusReadTest, TheEnglishTranslationReachesFormAndHeaders)
{
    QTranslator english; // removes itself from the application when it goes
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    QCoreApplication::installTranslator(&english);
    // Built after the translator is installed, as the fixture's own dialog was constructed before
    // it and is not the one checked here.
    Service_Setup_Korra_BusRead translated;
    EXPECT_EQ(translated.windowTitle(), "Detected modules");
    EXPECT_EQ(translated.findChild<QPushButton*>(QStringLiteral("Ok"))->text(), "Apply");
    EXPECT_EQ(translated.findChild<QPushButton*>(QStringLiteral("pushButton_Cancel"))->text(), "Cancel");
    EXPECT_EQ(translated.treeWidget()->headerItem()->text(0), "Type");
}

} // namespace
