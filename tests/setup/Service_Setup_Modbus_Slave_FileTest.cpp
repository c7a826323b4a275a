// Export and import of the Modbus slave register map as a register list
// file: the exact file text, the way back into an empty page, the column map,
// the refusals that leave the page untouched, and a failed export that keeps
// the file it would have replaced.

#include "ModbusSlavePageHarness.h"

#include "FileBytes.h"
#include "FileFaults.h"
#include "Main_Settings.h"

#include <QDir>
#include <QSpinBox>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace {

using Kind = Dialog_Seam::Kind;

// The exact first line of an export, line end included. Tests append data rows to it, so a changed
// column order here changes what both the export and the import checks expect.
const QByteArray Header = "Register Address;Register Number;Internal Address;Comment;FC;Factor;Type\r\n";

// Fixture for one round through the page's Export and Import buttons. exportTo and importFrom
// queue the answers, click the button, check the file dialog and hand back the closing box, which
// the tests pass to expectBox. Rows are then read from the tree, and stored values from the record
// after a commit.
class ModbusSlaveFileTest : public ModbusSlavePageTest
{
protected:
    // The map's project with the variables 1/2/3 "Licht", 1/2/4 with a
    // comment that needs quotes and 1/2/5 "Küche"; the page shown, the project
    // folder set (without its final "/") and the project unmarked.
    void showWith(const std::vector<Register>& registers)
    {
        openWith(registers, true, [](DB_Project_File& file) {
            DB_Address_Database& v = file.addressDatabase();
            // Holds both a quote and the separator, so an export has to wrap the field in quotes
            // and double the inner ones, and an import has to undo both.
            v.addSubGroup(DB_Address_Sub_Group(1, 2, 4, "Decke \"Flur\"; links", 1, 1));
            // The umlaut shows the encoding: two UTF-8 bytes in the exported file, one character
            // again in the row after an import.
            v.addSubGroup(DB_Address_Sub_Group(1, 2, 5, "Küche", 1, 1));
        });
        mainSettings()->projectFolder = folder.path();
        choose(2);
        // A large map comes in slices.
        ASSERT_TRUE(linktest::waitFor([&] { return !page()->rowsPending(); }, 120000));
        // Must come after the page is loaded, so that a later isModified() tells only of what the
        // test itself did.
        studio->setModified(false);
    }
    // Adds the "/" that the setting was given without. The dialog checks compare with this form,
    // so the page has to put the separator in itself.
    QString projectFolder() const { return folder.path() + "/"; }

    // Export answered with `target` in the save dialog; the box it ends with.
    Dialog_Seam::Request exportTo(const QString& target)
    {
        // The answers are used in order, the path for the file dialog and then Ok for the box.
        // They have to be queued before the click, because the dialogs open while the click is
        // still running.
        DialogScript script;
        script.text(target).button(QMessageBox::Ok);
        field<QToolButton>("Export")->click();
        // With another number of dialogs there may be no front() or back() to read, so a default
        // request goes back instead of the closing box.
        if (script.requests().size() != 2)
            return {};
        const Dialog_Seam::Request& save = script.requests().front();
        EXPECT_EQ(static_cast<int>(save.kind), static_cast<int>(Kind::SaveFile));
        EXPECT_EQ(save.title, "Registerliste exportieren .csv");
        // The suggested file name does not depend on the target the script answers with, so it is
        // checked on each export that reaches the box.
        EXPECT_EQ(save.value, projectFolder() + "mb_slave_reg_list.csv");
        EXPECT_EQ(save.filter, "CSV-Dateien (*.csv)");
        return script.requests().back();
    }
    // Import of `source` answered in the open dialog; the box it ends with.
    Dialog_Seam::Request importFrom(const QString& source)
    {
        DialogScript script;
        // The same pattern as in exportTo: first the path, then the button of the closing box.
        // Refusals end in a box too, so they take this way as well as successes.
        script.text(source).button(QMessageBox::Ok);
        field<QToolButton>("Import")->click();
        if (script.requests().size() != 2)
            return {};
        const Dialog_Seam::Request& open = script.requests().front();
        EXPECT_EQ(static_cast<int>(open.kind), static_cast<int>(Kind::OpenFile));
        EXPECT_EQ(open.title, "Registerliste importieren .csv");
        // An import suggests only the folder, without a file name.
        EXPECT_EQ(open.value, projectFolder());
        EXPECT_EQ(open.filter, "CSV-Dateien (*.csv)");
        return script.requests().back();
    }
    QString importFile(const QByteArray& text)
    {
        // The same name for each call, so a second call replaces the text of the first. Import a
        // file before making the next one.
        const QString file = path("import.csv");
        EXPECT_TRUE(writeAll(file, text));
        return file;
    }
    // The rows with every column but the function name, "|" between them.
    QStringList rows() const
    {
        QStringList texts;
        for (int i = 0; i < tree()->topLevelItemCount(); ++i) {
            QStringList columns;
            // Takes in each column up to Column_Count, the function name between count and code
            // included. An empty row of the eight columns therefore reads as seven bars.
            for (int c = 0; c < Page::Column_Count; ++c)
                columns << row(i)->text(c);
            texts << columns.join('|');
        }
        return texts;
    }
};

// The text is compared as UTF-8 and in full, so line breaks, the ellipsis and the line numbers
// inside a message count too.
void expectBox(const Dialog_Seam::Request& box, Kind kind, const char* text)
{
    EXPECT_EQ(static_cast<int>(box.kind), static_cast<int>(kind));
    EXPECT_EQ(box.text.toStdString(), text);
}

TEST_F(ModbusSlaveFileTest, ExportWritesTheRegisterListByteForByte)
{
    // The rows are already in register order, so the file lists them as given. They cover both
    // types, a quoted comment, a factor with many digits, one in exponent form, and 9/9/9, which
    // showWith does not add and which exports with an empty comment.
    showWith({makeRegister(12, groupAddress(1, 2, 3)), makeRegister(20, groupAddress(1, 2, 4), 16, 2, 0.5, 1),
              makeRegister(30, groupAddress(1, 2, 5), 4, 4, 1234.567891, 0),
              makeRegister(65535, groupAddress(9, 9, 9), 6, 1, 1e-05, 1)});
    expectBox(exportTo(path("liste.csv")), Kind::Information, "Erfolgreich exportiert");
    // Read as raw bytes, so the "\r\n" ends and the UTF-8 are checked as well. The literal is
    // split after \xBC because a hex escape takes in as many hex digits as follow, and the "c" of
    // "che" is one.
    EXPECT_EQ(readAll(path("liste.csv")).toStdString(),
              (Header + "12;1;1/2/3;Licht;3;1;int\r\n"
                        "20;2;1/2/4;\"Decke \"\"Flur\"\"; links\";16;0.5;float\r\n"
                        "30;4;1/2/5;K\xC3\xBC" "che;4;1234.567891;int\r\n"
                        "65535;1;9/9/9;;6;1e-05;float\r\n")
                  .toStdString());
}

TEST_F(ModbusSlaveFileTest, AnExportedMapImportsIntoAnEmptyPageUnchanged)
{
    // Only variables of the project, or none at all, because an import refuses an address the
    // project does not have. The factors are ones whose digits must survive the way through text.
    const std::vector<Register> map{makeRegister(12, groupAddress(1, 2, 3)),
                                    makeRegister(20, groupAddress(1, 2, 4), 16, 2, 1234.567891, 1),
                                    makeRegister(30, groupAddress(1, 2, 5), 4, 4, 250000.5, 0),
                                    makeRegister(31, DB_Address(), 6, 1, -0.5, 1)};
    showWith(map);
    expectBox(exportTo(path("liste.csv")), Kind::Information, "Erfolgreich exportiert");

    record().registers.clear();
    // Loads the page from the emptied record, so the rows seen after the import can only come from
    // the file.
    page()->updateData(false);
    ASSERT_EQ(tree()->topLevelItemCount(), 0);
    expectBox(importFrom(path("liste.csv")), Kind::Information, "Erfolgreich importiert");
    EXPECT_TRUE(studio->isModified());
    ASSERT_EQ(tree()->topLevelItemCount(), 4);
    EXPECT_EQ(tree()->currentItem(), row(0));
    // Quotes and separator are back as in the project: the doubled quotes of the file have become
    // single ones.
    EXPECT_EQ(row(1)->text(Page::Col_Comment), "Decke \"Flur\"; links");
    EXPECT_EQ(row(2)->text(Page::Col_Comment), "Küche");
    // The file has no column for the function name, so it must have been derived from the code 16.
    EXPECT_EQ(row(1)->text(Page::Col_Function), "WRITE MULTIPLE REGISTERS");

    // Up to here the values are only in the tree. The commit brings them into the record, which is
    // then compared field by field with the map the export started from.
    commitAndReload();
    ASSERT_EQ(record().registers.size(), map.size());
    for (std::size_t i = 0; i < map.size(); ++i) {
        SCOPED_TRACE(i);
        const Register& got = *record().registers.at(i);
        EXPECT_EQ(got.registerAddress, map[i].registerAddress);
        EXPECT_EQ(got.registerCount, map[i].registerCount);
        EXPECT_EQ(got.variable.address(), map[i].variable.address());
        EXPECT_EQ(got.functionCode, map[i].functionCode);
        // Compared exactly and not within a tolerance: a factor such as 1234.567891 must come back
        // as the very same double.
        EXPECT_EQ(got.factor, map[i].factor);
        EXPECT_EQ(got.floatFlag, map[i].floatFlag);
    }
}

TEST_F(ModbusSlaveFileTest, ColumnsAreFoundByTheirHeaderInAnyOrder)
{
    showWith({});
    // Unknown columns are dropped; of two "FC" columns the later wins.
    const QString file = importFile("Type;Notiz;FC;Factor;Comment;Internal Address;Register Number;FC;Register Address\r\n"
                                    "float;egal;3;0.5;Licht;1/2/3;2;16;40\r\n"
                                    "int;;4;2;;0/0/0;1;4;7\r\n");
    expectBox(importFrom(file), Kind::Information, "Erfolgreich importiert");
    // In the first row FC stands as 3 and later as 16, and 16 is kept. "float" becomes type 1, and
    // register 40 is shown with five digits.
    EXPECT_EQ(rows(), (QStringList{"00040|1/2/3|Licht|1|2|WRITE MULTIPLE REGISTERS|16|0.5",
                                   "00007|0/0/0||0|1|READ INPUT REGISTERS|4|2"}));

    // Seven headers the page does not know: one empty row per data row.
    record().registers.clear();
    // An import adds to the rows already there, so the page is emptied again for the next file.
    page()->updateData(false);
    // The data rows have seven fields like the header, so the structure is accepted. As no column
    // is known, no value is taken over and the cells stay empty.
    const QString unknown = importFile("a;b;c;d;e;f;g\r\n1;2;3;4;5;6;7\r\n8;9;10;11;12;13;14\r\n");
    expectBox(importFrom(unknown), Kind::Information, "Erfolgreich importiert");
    EXPECT_EQ(rows(), (QStringList{"|||||||", "|||||||"}));
}

TEST_F(ModbusSlaveFileTest, RefusedFilesChangeNothing)
{
    const struct {
        const char* name;
        QByteArray text;
        Kind kind;
        const char* box;
    } cases[] = {
        {"no_readable_row", "", Kind::Critical, "Import fehlgeschlagen"},
        {"header_only", Header, Kind::Information, "Nichts zum Importieren"},
        {"header_and_an_empty_line", Header + "\r\n", Kind::Information, "Nichts zum Importieren"},
        {"six_header_fields", "Register Address;Register Number;Internal Address;Comment;FC;Factor\r\n1;1;1/2/3;;3;1\r\n",
         Kind::Warning,
         "Inkompatible Dateistruktur\nZeile 1: Register Address;Register Number;Interna\u2026"},
        {"a_field_missing_in_the_middle",
         Header + "1;1;1/2/3;;3;1;int\r\n2;1;1/2/3;3;1;int\r\n3;1;1/2/3;;3;1;int\r\n", Kind::Warning,
         "Inkompatible Dateistruktur\nZeile 3: 2;1;1/2/3;3;1;int"},
        {"a_field_too_many_at_the_end", Header + "1;1;1/2/3;;3;1;int\r\n2;1;1/2/3;;3;1;int;\r\n", Kind::Warning,
         "Inkompatible Dateistruktur\nZeile 3: 2;1;1/2/3;;3;1;int;"},
        {"empty_lines_count_and_a_long_line_is_cut",
         Header + "\r\n1;1;1/2/3;Ein sehr langer Kommentar, der nicht ganz gezeigt wird;3;1;int;x\r\n", Kind::Warning,
         "Inkompatible Dateistruktur\nZeile 3: 1;1;1/2/3;Ein sehr langer Kommentar, der\u2026"},
    };
    showWith({makeRegister(5)});
    // Taken once before the loop: as each case must leave the rows alone, the same list serves
    // them all.
    const QStringList before = rows();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectBox(importFrom(importFile(c.text)), c.kind, c.box);
        EXPECT_EQ(rows(), before);
        // Studio and page each keep their own mark, and a refused file may set neither.
        EXPECT_FALSE(studio->isModified());
        EXPECT_FALSE(page()->isModified());
    }
    // A file that is not there reads as nothing.
    expectBox(importFrom(path("fehlt.csv")), Kind::Critical, "Import fehlgeschlagen");
    EXPECT_EQ(rows(), before);
}

TEST_F(ModbusSlaveFileTest, AFinalEmptyLineIsNoRow)
{
    showWith({});
    // The blank line is not reported as a line with too few fields, and it adds no empty row
    // either.
    const QString file = importFile(Header + "1;1;1/2/3;Licht;3;1;int\r\n2;1;1/2/3;Licht;3;1;int\r\n\r\n");
    expectBox(importFrom(file), Kind::Information, "Erfolgreich importiert");
    EXPECT_EQ(tree()->topLevelItemCount(), 2);
    EXPECT_TRUE(studio->isModified());
}

TEST_F(ModbusSlaveFileTest, ImportedRowsGoAfterTheOneSelectedRowOrAtTheEnd)
{
    // Variable and comment are left empty, which an import accepts. The registers 100 and 101 lie
    // above those of the page, so sorted rows would end with them.
    const QString file = importFile(Header + "100;1;;;3;1;int\r\n101;1;;;3;1;int\r\n");
    showWith({makeRegister(10), makeRegister(20), makeRegister(30)});
    // Sorting is switched on first to show that the import ends it. Left on, it would move 100 and
    // 101 behind 30 and undo their place after the selected row.
    field<QToolButton>("Sort")->click();
    ASSERT_TRUE(tree()->isSortingEnabled());
    click(row(0));
    expectBox(importFrom(file), Kind::Information, "Erfolgreich importiert");
    EXPECT_EQ(addresses(), (QStringList{"00010", "00100", "00101", "00020", "00030"}));
    EXPECT_FALSE(field<QToolButton>("Sort")->isChecked());
    EXPECT_FALSE(tree()->isSortingEnabled());
    // The row the block was put after stays current and is the only one selected, not the new
    // rows.
    EXPECT_EQ(tree()->currentItem(), row(0));
    EXPECT_EQ(tree()->selectedItems(), QList<QTreeWidgetItem*>{row(0)});

    // With two rows selected the block goes to the end.
    row(3)->setSelected(true);
    // Row 0 is still selected from the first import, and row 3, register 20, makes it two. With no
    // single row to follow, the second block lands behind 30.
    expectBox(importFrom(file), Kind::Information, "Erfolgreich importiert");
    EXPECT_EQ(addresses(), (QStringList{"00010", "00100", "00101", "00020", "00030", "00100", "00101"}));
}

// A value the map cannot hold refuses the whole file and names the line and
// the field; before, such rows went in and read as 0 at the next commit.
TEST_F(ModbusSlaveFileTest, AFileWithAValueTheMapCannotHoldIsRefusedAsAWhole)
{
    // Another column order than the export writes, so the messages must name a field by its header
    // and not by its position.
    const QByteArray header = "Comment;Internal Address;Register Address;Register Number;FC;Factor;Type\r\n";
    const QByteArray good = "Licht;1/2/3;40;1;3;1;int\r\n";
    // Each row has seven fields and passes the structure check, so only its values can be refused.
    // Accepted are registers 0 to 65535, counts 1, 2 and 4, codes 3, 4, 6 and 16, finite factors
    // with a decimal point, and the types int and float. The first case also has the code 5, yet
    // only its variable is named.
    const struct {
        const char* name;
        QByteArray row;
        const char* reason;
    } cases[] = {
        {"no_such_variable", "Nix;99/9/9;50;1;5;1;int",
         "Zeile 3, Feld \"Internal Address\": Eine Variable \"99/9/9\" gibt es im Projekt nicht."},
        {"variable_no_address", "Nix;Flur;50;1;3;1;int",
         "Zeile 3, Feld \"Internal Address\": Eine Variable \"Flur\" gibt es im Projekt nicht."},
        {"register_not_a_number", "Abc;1/2/3;abc;1;3;1;int",
         "Zeile 3, Feld \"Register Address\": \"abc\" ist keine Registeradresse von 0 bis 65535."},
        {"register_negative", ";1/2/3;-5;1;3;1;int",
         "Zeile 3, Feld \"Register Address\": \"-5\" ist keine Registeradresse von 0 bis 65535."},
        {"register_beyond_65535", ";1/2/3;65536;1;3;1;int",
         "Zeile 3, Feld \"Register Address\": \"65536\" ist keine Registeradresse von 0 bis 65535."},
        {"count_three", ";1/2/3;1;3;3;1;int",
         "Zeile 3, Feld \"Register Number\": \"3\" ist keine Registeranzahl 1, 2 oder 4."},
        {"count_huge", ";1/2/3;1;99999999999;3;1;int",
         "Zeile 3, Feld \"Register Number\": \"99999999999\" ist keine Registeranzahl 1, 2 oder 4."},
        {"code_the_slave_does_not_serve", ";1/2/3;1;1;5;1;int",
         "Zeile 3, Feld \"FC\": \"5\" ist kein Funktionscode 3, 4, 6 oder 16."},
        {"code_negative", ";1/2/3;1;1;-3;1;int",
         "Zeile 3, Feld \"FC\": \"-3\" ist kein Funktionscode 3, 4, 6 oder 16."},
        {"factor_decimal_comma", ";1/2/3;1;1;3;1,5;int", "Zeile 3, Feld \"Factor\": \"1,5\" ist keine Zahl."},
        {"factor_infinite", ";1/2/3;1;1;3;1e999;int", "Zeile 3, Feld \"Factor\": \"1e999\" ist keine Zahl."},
        {"type_unknown", ";1/2/3;1;1;3;1;double",
         "Zeile 3, Feld \"Type\": \"double\" ist weder \"int\" noch \"float\"."},
    };
    showWith({makeRegister(5)});
    const QStringList before = rows();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string box = std::string("Ungültiger Wert, nichts wurde importiert.\n") + c.reason;
        expectBox(importFrom(importFile(header + good + c.row + "\r\n" + good)), Kind::Warning, box.c_str());
        EXPECT_EQ(rows(), before);
        EXPECT_FALSE(studio->isModified());
    }

    // The installer's file: the first refused line is named.
    const QString both = importFile(header + "Nix;99/9/9;50;1;5;1;int\r\nAbc;40/3/1;abc;1;3;1;int\r\n");
    expectBox(importFrom(both), Kind::Warning,
              "Ungültiger Wert, nichts wurde importiert.\n"
              "Zeile 2, Feld \"Internal Address\": Eine Variable \"99/9/9\" gibt es im Projekt nicht.");
    EXPECT_EQ(rows(), before);

    // Values at the ends of their ranges go in.
    const QString edges = importFile(header + ";0/0/0;0;4;16;-1e-05;float\r\n;;65535;2;6;250000.5;int\r\n");
    expectBox(importFrom(edges), Kind::Information, "Erfolgreich importiert");
    // Both 0/0/0 and an empty cell pass as "no variable". The new rows follow 5 in file order,
    // with 0 not sorted in front of it.
    EXPECT_EQ(addresses(), (QStringList{"00005", "00000", "65535"}));
}

// A list written with another separator reads as one field per line: the
// refusal says which separator the list needs.
TEST_F(ModbusSlaveFileTest, AFileWithAnotherSeparatorIsRefusedSayingSo)
{
    showWith({});
    for (const QByteArray& separator : {QByteArray(","), QByteArray("\t")}) {
        SCOPED_TRACE(separator.toStdString());
        // A copy of the header with its separators exchanged. The data row below gets the same
        // treatment, so no ";" is left in the file.
        QByteArray text = Header;
        text.replace(';', separator);
        text += QByteArray("1;1;1/2/3;;3;1;int\r\n").replace(';', separator);
        expectBox(importFrom(importFile(text)), Kind::Warning,
                  "Inkompatible Dateistruktur\n"
                  "Zeile 1: Die Felder sind nicht durch \";\" getrennt, wie es die Registerliste verlangt.");
        EXPECT_EQ(tree()->topLevelItemCount(), 0);
    }
}

// A map loaded out of register order is shown sorted; an export right after
// writes that order, and the next commit of a change stores it. Only looking
// leaves the record as it came.
TEST_F(ModbusSlaveFileTest, AMapLoadedOutOfOrderExportsAndStoresTheOrderShown)
{
    showWith({makeRegister(100), makeRegister(0), makeRegister(40001)});
    EXPECT_EQ(addresses(), (QStringList{"00000", "00100", "40001"}));
    // Taken before the export, so that the comparison below covers the export as well as leaving
    // the page.
    const std::string loaded = record().serialize();

    expectBox(exportTo(path("liste.csv")), Kind::Information, "Erfolgreich exportiert");
    EXPECT_EQ(readAll(path("liste.csv")).toStdString(),
              (Header + "0;1;0/0/0;;3;1;int\r\n100;1;0/0/0;;3;1;int\r\n40001;1;0/0/0;;3;1;int\r\n").toStdString());
    // Leaving the page with nothing changed must not write the sorted rows back: the record keeps
    // 100, 0, 40001 although the tree and the file show 0, 100, 40001.
    choose(0);
    EXPECT_EQ(record().serialize(), loaded) << "looking changes nothing";
    EXPECT_FALSE(studio->isModified());

    choose(2);
    // Changes a field that has nothing to do with the rows. The commit on leaving the page still
    // stores the registers in the order shown.
    field<QSpinBox>("spinBoxID")->setValue(9);
    choose(0);
    EXPECT_TRUE(studio->isModified());
    ASSERT_EQ(record().registers.size(), 3u);
    EXPECT_EQ(record().registers.at(0)->registerAddress, 0);
    EXPECT_EQ(record().registers.at(1)->registerAddress, 100);
    EXPECT_EQ(record().registers.at(2)->registerAddress, 40001);
}

// Rows untouched since the load export as the registers they were made of,
// rows touched since as the commit reads them back from the tree: both give
// the same file, also for registers the rows show otherwise than the record
// holds them (out of order, past five digits, a factor of more digits than
// a row keeps or no number at all, numbers below 0, a group address of ten
// digits).
TEST_F(ModbusSlaveFileTest, UntouchedAndTouchedRowsExportAlike)
{
    // Each register has something its row text cannot hold as it is: 100000 needs six digits, 0.1
    // + 0.2 is not exactly 0.3, and the second has a negative count and code and a factor that is
    // no number. The variables differ, so mixed-up rows would show in the file.
    showWith({makeRegister(100000, groupAddress(1, 2, 3), 16, 2, 0.1 + 0.2, 1),
              makeRegister(40001, groupAddress(1, 2, 4), -5, -2, std::nan(""), -1),
              makeRegister(7, groupAddress(1234567890, 0, 2), 4, 4, 1234.5678, 0),
              makeRegister(7, groupAddress(1, 2, 5), 6, 1, -0.0, 7)});
    // The order follows the text, not the number: "100000" comes before "40001" because "1" sorts
    // before "4". The padding to five digits keeps smaller registers in numeric order.
    ASSERT_EQ(addresses(), (QStringList{"00007", "00007", "100000", "40001"}));
    expectBox(exportTo(path("untouched.csv")), Kind::Information, "Erfolgreich exportiert");
    for (int i = 0; i < tree()->topLevelItemCount(); ++i) {
        const QString factor = row(i)->text(Page::Col_Factor);
        // Qt reports no change when an item gets the text it already has, so the factor goes to
        // "2" and back. The row ends with its old text but has been touched.
        row(i)->setText(Page::Col_Factor, QStringLiteral("2"));
        row(i)->setText(Page::Col_Factor, factor);
    }
    expectBox(exportTo(path("touched.csv")), Kind::Information, "Erfolgreich exportiert");
    const std::string untouched = readAll(path("untouched.csv")).toStdString();
    // The export may take a row from its register or from its text. If the two ways treated an odd
    // value differently, the files would differ here.
    EXPECT_EQ(untouched, readAll(path("touched.csv")).toStdString());
    // Equal files could still both be wrong, so one row is checked by itself: the count -2 and the
    // code -5 are each written as 0.
    EXPECT_NE(untouched.find("\r\n40001;0;1/2/4;\"Decke \"\"Flur\"\"; links\";0;"), std::string::npos) << untouched;
}

TEST_F(ModbusSlaveFileTest, TheRecordsLimitRefusesImportAndDropAsAWhole)
{
    // Leaves room for exactly one more row, while the file below brings two. The first would still
    // fit, but it must not go in alone.
    showWith(std::vector<Register>(DB_Setup_Modbus_SL::MaxRegisters - 1, makeRegister(5)));
    const QString file = importFile(Header + "1;1;;;3;1;int\r\n2;1;;;3;1;int\r\n");
    expectBox(importFrom(file), Kind::Warning, "Maximal 65535 Register möglich.");
    EXPECT_EQ(tree()->topLevelItemCount(), static_cast<int>(DB_Setup_Modbus_SL::MaxRegisters) - 1);
    EXPECT_FALSE(studio->isModified());
}

TEST_F(ModbusSlaveFileTest, NothingToExportAndCancelledDialogsShowNothing)
{
    showWith({});
    {
        DialogScript script;
        // The box is the only dialog expected: with no rows the export ends before it asks for a
        // file.
        script.step(DialogScript::expectBox(Kind::Information, QStringLiteral("Nichts zum Exportieren")));
        field<QToolButton>("Export")->click();
    }

    // An edit in place reaches the record through the export's commit, even
    // when the save dialog is cancelled.
    record().registers.add(makeRegister(12));
    page()->updateData(false);
    // Changes just the text of the row. The record still holds 12 until something commits the
    // page.
    row(0)->setText(Page::Col_Address, QStringLiteral("00044"));
    {
        DialogScript script;
        script.cancel();
        field<QToolButton>("Export")->click();
    }
    ASSERT_EQ(record().registers.size(), 1u);
    EXPECT_EQ(record().registers.at(0)->registerAddress, 44);
    // The cancelled dialog was offered a name in this folder, yet no file may have been created
    // there.
    EXPECT_TRUE(QDir(projectFolder()).entryList({"*.csv"}).isEmpty());

    {
        // A single answer is enough, as a cancelled import ends without a closing box.
        DialogScript script;
        script.cancel();
        field<QToolButton>("Import")->click();
    }
    EXPECT_EQ(addresses(), QStringList{"00044"});
}

TEST_F(ModbusSlaveFileTest, AFailedExportKeepsTheFileItWouldReplace)
{
    showWith({makeRegister(12, groupAddress(1, 2, 3))});
    // The folder to be locked lies inside another one, which must let the other user pass through
    // to reach it. Without that the export would fail on the path and not on the missing write
    // permission.
    QTemporaryDir outer;
    const QString locked = outer.filePath("gesperrt");
    ASSERT_TRUE(QDir().mkpath(locked));
    const QByteArray old = Header + "1;1;0/0/0;;3;1;int\r\n";
    ASSERT_TRUE(writeAll(locked + "/liste.csv", old));
    ASSERT_TRUE(QFile::setPermissions(outer.path(), UnprivilegedScope::traversable()));
    if (!UnprivilegedScope::giveToNobody(locked))
        GTEST_SKIP() << "needs root to hand the folder to another user";
    // Declared outside the block, so that the result can be checked after the other user's rights
    // are given up again.
    Dialog_Seam::Request box;
    {
        // While this lives the test runs without root's rights. That is needed because root may
        // write into the folder whatever its permissions say.
        UnprivilegedScope nobody;
        if (!nobody.effective())
            GTEST_SKIP() << "cannot leave root here, and root writes into read-only folders";
        // Reading and entering stay allowed, but no file can be created, renamed or removed in the
        // folder. It is done just before the export, after the old list has been written.
        ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
        box = exportTo(locked + "/liste.csv");
        // Write permission is given back inside the block, before the checks, whatever the export
        // returned.
        EXPECT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    expectBox(box, Kind::Critical, "Exportieren fehlgeschlagen");
    EXPECT_EQ(readAll(locked + "/liste.csv"), old);
    // Hidden files are listed too, so a temporary file left behind by the failed export would show
    // up beside the old list.
    EXPECT_EQ(QDir(locked).entryList(QDir::Files | QDir::Hidden), QStringList{"liste.csv"});
}

} // namespace
