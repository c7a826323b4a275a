// The ESF import: the dialog's form, the type texts, how rows land in the
// project's variable tree under each option, and the whole import from the
// variable window with scripted file choice and dialog, ESF files written to
// a temporary folder.

#include "AddressWindowFixture.h"
#include "Address_ODBC_Import_Dlg.h"
#include "EsfTestFile.h"

#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "Item_SubGroup.h"
#include "Main_Settings.h"
#include "StudioResources.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QFileInfo>
#include <QDir>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <string>
#include <vector>

namespace {

QComboBox* combo(QDialog* dialog, const char* name)
{
    return dialog->findChild<QComboBox*>(name);
}

QCheckBox* checkBox(QDialog* dialog, const char* name)
{
    return dialog->findChild<QCheckBox*>(name);
}

// Presses Start as the user does; returns the dialog's result as exec() would.
int pressStart(QDialog* dialog)
{
    // The dialog is shown, not run by exec(), so the click returns once the import is done. If
    // Start does not accept the dialog, as with a file without rows, the result is Rejected.
    dialog->show();
    QTest::mouseClick(dialog->findChild<QPushButton*>("pushButton_Start"), Qt::LeftButton);
    return dialog->result();
}

// Keeps the order and any repeated address, so comparing the lists also checks where a merged
// address lands and that none is doubled.
std::vector<std::string> connectedOf(const DB_Address_Sub_Group& variable)
{
    std::vector<std::string> list;
    for (const DB_Address& a : variable.connectedAddresses())
        list.push_back(a.toString());
    return list;
}

// The options as the user sets them in the dialog.
struct Options {
    // The defaults match those of the form. The tests fill this struct by position, for example
    // {false, 0, true, 1, 0, 0} for a 1 byte value as counter, so moving a field would silently
    // change their meaning.
    bool onlyNew = false;
    // The enum value serves directly as the index in the combo box, so the order of the box's
    // items and of the enum must agree.
    int connected = Address_ODBC_Import_Dlg::Connected_Skip;
    bool keepType = true;
    // For the three sizes, index 0 is the first choice, percent or floating point, and index 1 the
    // counter.
    int oneByte = 0;
    int twoBytes = 0;
    int fourBytes = 0;

    // Sets each option, the defaults too, so one dialog can go through a table of cases without
    // keeping a choice from the case before.
    void applyTo(QDialog* dialog) const
    {
        checkBox(dialog, "checkBox_import_new_address_only")->setChecked(onlyNew);
        combo(dialog, "comboBox_connected_addr")->setCurrentIndex(connected);
        checkBox(dialog, "checkBox_keep_typ")->setChecked(keepType);
        combo(dialog, "comboBox_import_1_byte_as")->setCurrentIndex(oneByte);
        combo(dialog, "comboBox_import_2_byte_as")->setCurrentIndex(twoBytes);
        combo(dialog, "comboBox_import_4_byte_as")->setCurrentIndex(fourBytes);
    }
};

// Offers two ways in: import() drives the dialog alone and checks what reaches the project, while
// importFromWindow() goes through the window's slot and so also covers the file choice, the
// message boxes and the rebuilt tree.
class EsfImportTest : public AddressWindowFixture
{
protected:
    QString writeEsf(const QString& name, const QByteArray& bytes) { return writeEsfFile(folder, name, bytes); }

    // Reads the file into a dialog of its own, sets the options and presses Start.
    void import(const QByteArray& bytes, const Options& options = Options())
    {
        // A new dialog for each call, so importing the same file twice meets the project as the
        // first import left it, but no leftovers in the dialog.
        Address_ODBC_Import_Dlg dialog(window.get());
        dialog.readFile(writeEsf("import.esf", bytes));
        options.applyTo(&dialog);
        // Accepted is required, so this helper suits files with at least one usable row. Files
        // that give nothing go through importFromWindow().
        EXPECT_EQ(pressStart(&dialog), QDialog::Accepted);
    }

    // The whole import from the variable window: the file dialog answered
    // with `path`, the boxes of reading checked by `read`, the import dialog
    // handled by `act` and the boxes it shows checked by `after`.
    void importFromWindow(const QString& path, const std::vector<DialogScript::Step>& read,
                          const std::function<int(QDialog*)>& act,
                          const std::vector<DialogScript::Step>& after = {})
    {
        // The steps are queued in the order in which the slot asks: file, boxes of reading, import
        // dialog, boxes after it. A box that came at another time would meet the wrong step.
        DialogScript script;
        script.text(path);
        for (const DialogScript::Step& box : read)
            script.step(box);
        script.run([this, act](QDialog* dialog) {
            // Noted while the dialog runs, because it no longer exists when the slot returns.
            dialogClass = dialog->metaObject()->className();
            dialogParent = dialog->parent();
            return act(dialog);
        });
        for (const DialogScript::Step& box : after)
            script.step(box);
        variables->onODBCImport();
        // Copied out because the script ends with this method, while the tests look at the
        // requests afterwards.
        requests = script.requests();
    }

    // A project of its own for each row of a table.
    void freshProject(const std::function<void(DB_Address_Database&)>& fill)
    {
        // The old project is closed and its file removed before the next one is opened, so that
        // nothing imported in one row of a table reaches the next.
        currentProject()->close();
        QFile::remove(folder.filePath(QStringLiteral("anlage.zpro")));
        openProject(fill);
    }

    // Looks the variable up in the project open at the time of the call. Fetch it anew after an
    // import or after reopening the project instead of keeping the pointer.
    static const DB_Address_Sub_Group* variable(int main, int middle, int sub)
    {
        return project().findSubGroup(main, middle, sub);
    }

    // Of the last importFromWindow: the requests, and the import dialog's
    // class and parent as they were while it ran.
    std::vector<Dialog_Seam::Request> requests;
    QString dialogClass;
    QObject* dialogParent = nullptr;
};

// The smallest full row: four fields split by tabs. The first holds main group, middle group and
// address split by dots, the second the comment, the third the type. A fifth field, if present,
// lists connected addresses.
const QByteArray flurLine = "Licht.EG.1/2/3\tFlur\tEIS 1 'Switching' (1 Bit)\tLow\n";

} // namespace

TEST_F(EsfImportTest, FormShowsTheOptionsWithTheirDefaults)
{
    Address_ODBC_Import_Dlg dialog(window.get());
    EXPECT_EQ(dialog.windowTitle(), "ODBC Import");
    EXPECT_EQ(dialog.size(), QSize(594, 446));
    EXPECT_TRUE(dialog.isModal());
    EXPECT_TRUE(dialog.isSizeGripEnabled());
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(dialog.findChild<QGroupBox*>("groupBox_2")->title(), "Konvertierung");
    EXPECT_EQ(dialog.findChild<QGroupBox*>("groupBox")->title(), "Vorhandene Adressen");

    const struct {
        const char* combo;
        // Null for the combo box of the connected addresses, which has no label to check.
        const char* label;
        QString labelText;
        QStringList items;
    } combos[] = {
        {"comboBox_import_1_byte_as", "label", "1 Byte:", {"0-100%", QString::fromUtf8("Zählwert")}},
        {"comboBox_import_2_byte_as", "label_2", "2 Byte:",
         {QString::fromUtf8("2 Byte Fließkommazahl"), QString::fromUtf8("2 Byte Zählwert")}},
        {"comboBox_import_4_byte_as", "label_3", "4 Byte:",
         {QString::fromUtf8("4 Byte Fließkommazahl"), QString::fromUtf8("4 Byte Zählwert")}},
        {"comboBox_connected_addr", nullptr, QString(),
         {"Verbundene Gruppenadressen nicht importieren", QString::fromUtf8("Verbundene Gruppenadressen zusammenführen"),
          "Verbundene Gruppenadressen ersetzen"}},
    };
    for (const auto& c : combos) {
        SCOPED_TRACE(c.combo);
        QComboBox* box = combo(&dialog, c.combo);
        ASSERT_NE(box, nullptr);
        QStringList items;
        // The order of the items is part of the check, since Options picks them by index.
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        EXPECT_EQ(items, c.items);
        // Together with the check boxes below, this pins the same defaults that Options starts
        // with.
        EXPECT_EQ(box->currentIndex(), 0);
        if (c.label) {
            EXPECT_EQ(dialog.findChild<QLabel*>(c.label)->text(), c.labelText);
        }
    }
    EXPECT_EQ(checkBox(&dialog, "checkBox_import_new_address_only")->text(), "Nur neue Adressen importieren");
    EXPECT_FALSE(checkBox(&dialog, "checkBox_import_new_address_only")->isChecked());
    EXPECT_EQ(checkBox(&dialog, "checkBox_keep_typ")->text(), "Adresstyp beibehalten");
    EXPECT_TRUE(checkBox(&dialog, "checkBox_keep_typ")->isChecked());
    auto* start = dialog.findChild<QPushButton*>("pushButton_Start");
    EXPECT_EQ(start->text(), "Start");
    // As the default button, Start also answers the Enter key.
    EXPECT_TRUE(start->isDefault());
}

// The dialog needs no file here: eisTypeToDataType() turns a text into a type using the three size
// choices set in the form.
TEST_F(EsfImportTest, TypeTextsGiveDataTypesByTheConversionChoices)
{
    Address_ODBC_Import_Dlg dialog(window.get());
    // Several rows guard against matching a part of a text: "EIS 14" starts with "EIS 1", and "14
    // Byte" contains "4 Byte". The plain 14 byte row sets the 4 byte choice to counter, so a wrong
    // match would give Counter32 instead of Text. Unknown and empty texts become a switch.
    const struct {
        const char* name;
        const char* text;
        Options options;
        int type;
    } cases[] = {
        {"eis_1", "EIS 1 'Switching' (1 Bit)", {}, DataType_Switch},
        {"eis_14_is_not_eis_1", "EIS 14 'Counter' (1 Byte)", {}, DataType_Counter8},
        {"eis_10_is_not_eis_1", "EIS 10 '16-bit Counter' (2 Byte)", {}, DataType_Counter16},
        {"eis_11", "EIS 11", {}, DataType_Counter32},
        {"eis_17", "eis 17", {}, DataType_Float64},
        {"eis_5_before_its_size", "EIS 5 'Value' (2 Byte)", {}, DataType_Float16},
        {"eis_2_before_4_bit", "EIS 2 'Dimming - Control' (4 Bit)", {}, DataType_Dimming},
        {"uncertain_1_byte_as_percent", "Uncertain (1 Byte)", {}, DataType_Percent},
        {"uncertain_1_byte_as_counter", "Uncertain (1 Byte)", {false, 0, true, 1, 0, 0}, DataType_Counter8},
        {"uncertain_2_byte_as_float", "Uncertain (2 Byte)", {}, DataType_Float16},
        {"uncertain_2_byte_as_counter", "Uncertain (2 Byte)", {false, 0, true, 0, 1, 0}, DataType_Counter16},
        {"uncertain_3_byte", "Uncertain (3 Byte)", {}, DataType_Time},
        {"uncertain_4_byte_as_float", "Uncertain (4 Byte)", {}, DataType_Float32},
        {"uncertain_4_byte_as_counter", "Uncertain (4 Byte)", {false, 0, true, 0, 0, 1}, DataType_Counter32},
        {"uncertain_14_byte_is_not_4_byte", "Uncertain (14 Byte)", {}, DataType_Text},
        {"plain_4_bit", "4 Bit", {}, DataType_Dimming},
        {"plain_1_byte_as_counter", "1 Byte", {false, 0, true, 1, 0, 0}, DataType_Counter8},
        {"plain_2_byte", "2 Byte", {}, DataType_Float16},
        {"plain_3_byte", "3 Byte", {}, DataType_Time},
        {"plain_14_byte_is_not_4_byte", "14 Byte", {false, 0, true, 0, 0, 1}, DataType_Text},
        {"plain_4_byte_as_counter", "4 byte", {false, 0, true, 0, 0, 1}, DataType_Counter32},
        {"unknown_text", "Unbekannt", {}, DataType_Switch},
        {"empty_text", "", {}, DataType_Switch},
        {"blanks_count_as_underscores_only", "EIS_5", {}, DataType_Float16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share the dialog, so the choices of the case before must be overwritten first.
        c.options.applyTo(&dialog);
        EXPECT_EQ(dialog.eisTypeToDataType(QString::fromUtf8(c.text)), c.type);
    }
}

TEST_F(EsfImportTest, GroupPathNamesGroupsAndGivesTheAddress)
{
    // Middle group 4/5 has a name before the import, while 4/6 does not exist yet. The two rows
    // below "Heizung" show the difference.
    openProject([](DB_Address_Database& tree) {
        tree.addMiddleGroup(DB_Address_Middle_Group(4, 5, "Keller"));
    });
    import(flurLine + "Heizung.4/5/6\tBad\tEIS 5 'Value' (2 Byte)\tLow\n"
           + "Heizung.4/6/1\tWC\tEIS 5\tLow\n" + "7/7/7\tOhne Pfad\tEIS 1\tLow\n");

    EXPECT_EQ(project().findMainGroup(1)->name(), "Licht");
    EXPECT_EQ(project().findMiddleGroup(1, 2)->name(), "EG");
    const DB_Address_Sub_Group* flur = variable(1, 2, 3);
    ASSERT_NE(flur, nullptr);
    EXPECT_EQ(flur->comment(), "Flur");
    EXPECT_EQ(flur->dataType(), DataType_Switch);
    // The display format a newly imported variable gets. Existing variables keep theirs, as the
    // options test shows with 2.
    EXPECT_EQ(flur->displayFormat(), 1);
    EXPECT_TRUE(flur->connectedAddresses().empty());

    // Two parts name the main group only; the middle group keeps its name
    // or is made without one.
    EXPECT_EQ(project().findMainGroup(4)->name(), "Heizung");
    EXPECT_EQ(project().findMiddleGroup(4, 5)->name(), "Keller");
    EXPECT_EQ(project().findMiddleGroup(4, 6)->name(), "");
    ASSERT_NE(variable(4, 5, 6), nullptr);
    EXPECT_EQ(variable(4, 5, 6)->dataType(), DataType_Float16);

    // No "." at all: the row goes to 0/0/0.
    ASSERT_NE(variable(0, 0, 0), nullptr);
    EXPECT_EQ(variable(0, 0, 0)->comment(), "Ohne Pfad");
    EXPECT_EQ(project().findMainGroup(0)->name(), "");
    // One variable for each of the four lines, the one without a path included.
    EXPECT_EQ(project().countSubGroups(), 4);
}

TEST_F(EsfImportTest, OptionsDecideWhatHappensToExistingVariables)
{
    using V = Address_ODBC_Import_Dlg;
    // The fifth field holds the connected addresses, split by blanks.
    const QByteArray withConnected = "Licht.EG.1/2/3\tFlur\tEIS 5\tLow\t1/2/4 1/2/5\n";
    const QByteArray withoutConnected = "Licht.EG.1/2/3\tFlur\tEIS 5\tLow\n";
    const struct {
        const char* name;
        QByteArray file;
        Options options;
        // How often the same file is imported in a row. Merging twice starts with 1/1/1, gains
        // 1/2/4 and 1/2/5 the first time and nothing the second time.
        int imports;
        std::string comment;
        int type;
        // The exact list expected afterwards, in order: merged addresses follow those the variable
        // had before.
        std::vector<std::string> connected;
    } cases[] = {
        {"only_new_leaves_the_variable_but_renames_its_groups", withConnected, {true, V::Connected_Replace, false},
         1, "Alt", DataType_Float32, {"1/1/1"}},
        {"keep_type_keeps_the_type_and_replaces_the_comment", withConnected, {}, 1, "Flur", DataType_Float32,
         {"1/1/1"}},
        {"without_keep_type_the_type_is_replaced", withConnected, {false, V::Connected_Skip, false}, 1, "Flur",
         DataType_Float16, {"1/1/1"}},
        {"merge_twice_lists_each_address_once", withConnected, {false, V::Connected_Merge, true}, 2, "Flur",
         DataType_Float32, {"1/1/1", "1/2/4", "1/2/5"}},
        {"merge_skips_unset_and_repeated_addresses", "Licht.EG.1/2/3\tFlur\tEIS 5\tLow\t1/1/1__x 1/2/4 1/2/4\n",
         {false, V::Connected_Merge, true}, 1, "Flur", DataType_Float32, {"1/1/1", "1/2/4"}},
        {"replace_without_fifth_field_empties_the_list", withoutConnected, {false, V::Connected_Replace, true}, 1,
         "Flur", DataType_Float32, {}},
        {"replace_takes_the_rows_list", withConnected, {false, V::Connected_Replace, true}, 1, "Flur",
         DataType_Float32, {"1/2/4", "1/2/5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshProject([](DB_Address_Database& tree) {
            tree.addMainGroup(DB_Address_Main_Group(1, "Alt-Haupt"));
            tree.addMiddleGroup(DB_Address_Middle_Group(1, 2, "Alt-Mitte"));
            // The old variable differs from the file in comment and type: EIS 5 gives Float16, the
            // variable is Float32. So whatever an option keeps or replaces can be told apart.
            DB_Address_Sub_Group old(1, 2, 3, "Alt", DataType_Float32, 2);
            old.setConnectedAddresses({DB_Address(1, 1, 1)});
            tree.addSubGroup(old);
        });
        for (int i = 0; i < c.imports; ++i)
            import(c.file, c.options);
        const DB_Address_Sub_Group* v = variable(1, 2, 3);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->comment(), c.comment);
        EXPECT_EQ(v->dataType(), c.type);
        // Stays at 2 in every case, even where the type is replaced.
        EXPECT_EQ(v->displayFormat(), 2);
        EXPECT_EQ(connectedOf(*v), c.connected);
        // The groups are renamed in every case, also when only new addresses are imported and the
        // variable itself is left alone.
        EXPECT_EQ(project().findMainGroup(1)->name(), "Licht");
        EXPECT_EQ(project().findMiddleGroup(1, 2)->name(), "EG");
        // Connected addresses are stored with the variable; they do not become variables of their
        // own.
        EXPECT_EQ(project().countSubGroups(), 1);
        // The tree finds the variable by its connected addresses as it does
        // by its own: the index heard of every change.
        for (const std::string& address : c.connected) {
            const DB_Address a = parseGroupAddress(address);
            EXPECT_TRUE(v->hasConnectedAddress(a.main, a.middle, a.sub)) << address;
        }
    }
}

TEST_F(EsfImportTest, LaterLineForTheSameAddressWins)
{
    // Starting empty, the first line creates the variable as a switch and the second finds it
    // existing. Keeping the type is switched off for this import, so EIS 9 can turn it into
    // Float32.
    openProject([](DB_Address_Database&) {});
    import("A.B.1/2/3\tErst\tEIS 1\tLow\nA.B.1/2/3\tDann\tEIS 9\tLow\n", {false, 0, false});
    ASSERT_NE(variable(1, 2, 3), nullptr);
    EXPECT_EQ(variable(1, 2, 3)->comment(), "Dann");
    EXPECT_EQ(variable(1, 2, 3)->dataType(), DataType_Float32);
    EXPECT_EQ(project().countSubGroups(), 1);
}

TEST_F(EsfImportTest, TextsArriveAsUtf8FromEitherEncoding)
{
    // The literal is split because "c" is a hex digit: written in one piece, the escape would
    // swallow it and no longer mean the second byte of the umlaut.
    const std::string kitchen = "K\xc3\xbc" "che";
    const struct {
        const char* name;
        // The same word in both encodings: the umlaut is the single byte FC in Windows-1252 and
        // the pair C3 BC in UTF-8, where the file starts with the byte order mark EF BB BF. Both
        // must end up as the UTF-8 form.
        QByteArray file;
    } cases[] = {
        {"windows_1252", "K\xfc" "che.EG.1/2/3\tK\xfc" "che\tEIS 1\tLow\n"},
        {"utf8_with_mark", QByteArray("\xef\xbb\xbf") + QByteArray::fromStdString(kitchen + ".EG.1/2/3\t" + kitchen
                                                                                   + "\tEIS 1\tLow\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshProject([](DB_Address_Database&) {});
        import(c.file);
        ASSERT_NE(variable(1, 2, 3), nullptr);
        EXPECT_EQ(variable(1, 2, 3)->comment(), kitchen);
        EXPECT_EQ(project().findMainGroup(1)->name(), kitchen);
    }
}

TEST_F(EsfImportTest, AMissingRememberedFolderStartsTheDialogInAnExistingFolder)
{
    openProject([](DB_Address_Database&) {});
    makeWindow();
    // Two ways to have no usable folder: a path that does not exist and a setting that was never
    // filled.
    for (const QString& remembered : {QStringLiteral("/gibt/es/nicht/Documents"), QString()}) {
        SCOPED_TRACE(remembered.toStdString());
        settings->esfFolder = remembered;
        {
            DialogScript script;
            // The file dialog is cancelled at once; the test needs no more than the folder it was
            // opened with.
            script.cancel();
            variables->onODBCImport();
            ASSERT_EQ(script.requests().size(), 1u);
            const QString start = script.requests()[0].value;
            EXPECT_TRUE(start.endsWith(QLatin1Char('/'))) << start.toStdString();
            EXPECT_TRUE(QFileInfo(start).isDir()) << start.toStdString();
            const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            // Which folder is right depends on the machine: the documents folder if it exists,
            // otherwise the home folder.
            if (QFileInfo(documents).isDir())
                EXPECT_EQ(start, documents + QLatin1Char('/'));
            else
                EXPECT_EQ(start, QDir::homePath() + QLatin1Char('/'));
        }
    }
}

TEST_F(EsfImportTest, ImportFromTheWindowRebuildsTheTreeAndStoresTheFolder)
{
    openProject([](DB_Address_Database&) {});
    makeWindow();
    // The remembered folder has to exist, or the file dialog would start in another one. The file
    // itself lies one level above, so storing its folder must change the setting.
    QDir(folder.path()).mkdir(QStringLiteral("vorher"));
    settings->esfFolder = folder.path() + QStringLiteral("/vorher");
    const QString path = writeEsf("haus.esf", flurLine);

    importFromWindow(path, {}, pressStart);

    // The file dialog and the import dialog, and no message box when everything went well.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].kind, Dialog_Seam::Kind::OpenFile);
    EXPECT_EQ(requests[0].title, QString::fromUtf8("Datei öffnen"));
    // The remembered folder as a folder: the dialog offers no file name.
    EXPECT_EQ(requests[0].value, folder.path() + QStringLiteral("/vorher/"));
    EXPECT_EQ(requests[0].filter, "ODBC import Dateien (*.esf)");
    EXPECT_EQ(requests[0].parent, variables);
    EXPECT_EQ(requests[1].kind, Dialog_Seam::Kind::RunDialog);
    EXPECT_EQ(dialogClass, "Address_ODBC_Import_Dlg");
    EXPECT_EQ(dialogParent, variables);
    // The dialog is gone with the slot.
    EXPECT_EQ(variables->findChild<Address_ODBC_Import_Dlg*>(), nullptr);

    Item_SubGroup* row = variables->findItem(1, 2, 3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(Address_Main_Window::Column_Comment), "Flur");
    EXPECT_TRUE(variables->isModified());
    EXPECT_TRUE(currentMainWindow()->modified);
    EXPECT_EQ(settings->esfFolder, folder.path());
    // Read through a separate QSettings object, which shows that the folder was written to the
    // store and not just changed in memory.
    EXPECT_EQ(QSettings("Tesmo-DEV", "Settings").value("2cac9f21-25d4-4961-afe2-09dd379d22c8").toString(),
              folder.path());
}

TEST_F(EsfImportTest, NothingChangesWithoutRowsOrStart)
{
    const QString tooLargeFile = writeEsf("gross.esf", flurLine);
    // One byte over the limit. The file still begins with a good line, so its size is the sole
    // reason to turn it down.
    ASSERT_TRUE(QFile::resize(tooLargeFile, EsfFile::MaxFileBytes + 1));
    const auto critical = [](const QString& text) {
        return DialogScript::expectBox(Dialog_Seam::Kind::Critical, text);
    };
    const QString missing = folder.filePath("fehlt.esf");
    const QString comments = writeEsf("kommentare.esf", "; nur\n# Kommentare\n");
    const QString noFields = writeEsf("text.esf", "Licht\tFlur\n");
    const QString good = writeEsf("gut.esf", flurLine);
    const struct {
        const char* name;
        QString path;
        // The boxes expected while the file is read, before the import dialog opens. It opens in
        // every case, even after an error.
        std::vector<DialogScript::Step> boxes;
        std::function<int(QDialog*)> act;
    } cases[] = {
        {"missing_file", missing, {critical(QString::fromUtf8("Fehler beim Öffnen der Datei:\n") + missing)},
         pressStart},
        {"only_comments", comments, {critical("Fehler Import: " + comments)}, pressStart},
        {"no_line_with_four_fields", noFields, {critical("Fehler Import: " + noFields)}, pressStart},
        {"too_large",
         tooLargeFile,
         {critical(QString::fromUtf8("Die Datei ist zu groß für den Import (höchstens 16 MB und 250000 Adressen):\n")
                   + tooLargeFile)},
         pressStart},
        {"cancel_after_a_good_read", good, {}, [](QDialog*) { return int(QDialog::Rejected); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The variable has the address of the good file's row but another comment, so a row
        // imported by mistake would show.
        freshProject([](DB_Address_Database& tree) { tree.addSubGroup(DB_Address_Sub_Group(1, 2, 3, "Alt", 9, 1)); });
        makeWindow();
        variables->fillTree(false);
        // Cleared after the preparations, so that the flags checked below tell about the import
        // alone.
        currentMainWindow()->setModified(false);
        settings->esfFolder.clear();
        // A copy by value of the whole tree, compared after the import to catch a change anywhere
        // in it.
        const DB_Address_Database before = project();

        // Neither Accepted nor Rejected, so the check below also fails if the dialog never ran.
        int result = -1;
        importFromWindow(c.path, c.boxes, [&](QDialog* dialog) {
            // The dialog holds rows for the good file and for no other, so cancelling is what
            // stops that one.
            EXPECT_TRUE(static_cast<Address_ODBC_Import_Dlg*>(dialog)->rows().empty() == (c.path != good));
            result = c.act(dialog);
            return result;
        });

        EXPECT_EQ(result, QDialog::Rejected);
        // The cursor must be the normal arrow again after the errors too, not just after a good
        // read.
        EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
        EXPECT_EQ(project(), before);
        EXPECT_FALSE(variables->isModified());
        EXPECT_FALSE(currentMainWindow()->modified);
        EXPECT_EQ(variables->findItem(1, 2, 3)->text(Address_Main_Window::Column_Comment), "Alt");
        // The folder is kept even when the file gave nothing.
        EXPECT_EQ(settings->esfFolder, folder.path());
        // Each case makes a window of its own. This one goes before the next freshProject() closes
        // the project it shows.
        delete variables;
    }
}

TEST_F(EsfImportTest, NoFileChosenAsksNothingMore)
{
    openProject([](DB_Address_Database&) {});
    makeWindow();
    settings->esfFolder = QStringLiteral("/vorher");
    DialogScript script;
    script.cancel();
    variables->onODBCImport();
    // Just the file dialog: neither an error box nor the import dialog follows.
    EXPECT_EQ(script.requests().size(), 1u);
    // Cancelling leaves the remembered folder alone, although a chosen file would have replaced
    // it.
    EXPECT_EQ(settings->esfFolder, "/vorher");
    EXPECT_FALSE(variables->isModified());
}

TEST_F(EsfImportTest, ConnectedAddressesStopAtWhatTheProjectFileHolds)
{
    openProject([](DB_Address_Database& tree) {
        // Thirty addresses leave two places up to the limit of 32. Of the six in the file, 5/0/1
        // is listed already and takes none, 6/0/1 and 6/0/2 fill the rest, and 6/0/3 to 6/0/5 make
        // the 3 in the message.
        DB_Address_Sub_Group full(1, 2, 3, "Voll", DataType_Switch, 1);
        std::vector<DB_Address> thirty;
        for (int sub = 1; sub <= 30; ++sub)
            thirty.emplace_back(5, 0, sub);
        full.setConnectedAddresses(thirty);
        tree.addSubGroup(full);
    });
    makeWindow();
    // Five new addresses and one the variable lists already.
    const QString path = writeEsf("voll.esf", "A.B.1/2/3\tVoll\tEIS 1\tLow\t5/0/1 6/0/1 6/0/2 6/0/3 6/0/4 6/0/5\n");

    importFromWindow(
        path, {},
        [](QDialog* dialog) {
            // Options are not applied on this way in, so the choice is made in the running dialog.
            // The rest keeps the form's defaults.
            combo(dialog, "comboBox_connected_addr")->setCurrentIndex(Address_ODBC_Import_Dlg::Connected_Merge);
            return pressStart(dialog);
        },
        {DialogScript::expectBox(Dialog_Seam::Kind::Information,
                                 QString::fromUtf8("3 verbundene Gruppenadressen wurden nicht übernommen: eine "
                                                   "Variable hält höchstens 32 verbundene Gruppenadressen."))});

    std::vector<std::string> expected;
    for (int sub = 1; sub <= 30; ++sub)
        expected.push_back("5/0/" + std::to_string(sub));
    expected.insert(expected.end(), {"6/0/1", "6/0/2"});
    ASSERT_NE(variable(1, 2, 3), nullptr);
    EXPECT_EQ(connectedOf(*variable(1, 2, 3)), expected);

    // Noted before closing, since the project is opened again from this path.
    const std::string file = currentProject()->filePath();
    ASSERT_TRUE(currentProject()->save(false)) << currentProject()->lastError();
    ASSERT_TRUE(currentProject()->close());
    // The list is checked again from the file: all 32 addresses must survive saving and loading in
    // the same order.
    ASSERT_TRUE(currentProject()->open(file.c_str())) << currentProject()->lastError();
    ASSERT_NE(variable(1, 2, 3), nullptr);
    EXPECT_EQ(connectedOf(*variable(1, 2, 3)), expected);
}

TEST_F(EsfImportTest, LongImportShowsItsProgress)
{
    openProject([](DB_Address_Database&) {});
    // Gives 3000 different addresses: the middle group is i / 100, from 0 to 29, and the sub group
    // i % 100, from 0 to 99. The last, i = 2999, becomes 2/29/99 with the comment "V 2999".
    QByteArray bytes;
    for (int i = 0; i < 3000; ++i)
        bytes += QStringLiteral("Haus.Teil %1.2/%1/%2\tV %3\tEIS 5\tLow\n").arg(i / 100).arg(i % 100).arg(i).toUtf8();
    Address_ODBC_Import_Dlg dialog(window.get());
    dialog.readFile(writeEsf("lang.esf", bytes));
    EXPECT_EQ(dialog.findChild<QLabel*>("label_rows")->text(), "Adressen in der Datei: 3000");
    auto* progress = dialog.findChild<QProgressBar*>("progressBar");
    dialog.show();
    // Reading the file does not bring up the bar; before Start it stays hidden.
    EXPECT_FALSE(progress->isVisible());

    EXPECT_EQ(pressStart(&dialog), QDialog::Accepted);
    EXPECT_EQ(progress->maximum(), 3000);
    // The bar must end at its maximum, so the last row is counted too.
    EXPECT_EQ(progress->value(), 3000);
    EXPECT_EQ(project().countSubGroups(), 3000);
    EXPECT_EQ(project().findMiddleGroup(2, 29)->name(), "Teil 29");
    EXPECT_EQ(variable(2, 29, 99)->comment(), "V 2999");
}

TEST_F(EsfImportTest, DialogSpeaksEnglish)
{
    // The translation is loaded from the built-in resources, which must be registered first.
    initStudioResources();
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    // Installed before the dialog is created, so that the form takes its texts from this
    // translator.
    QCoreApplication::installTranslator(&english);
    {
        Address_ODBC_Import_Dlg dialog(window.get());
        EXPECT_EQ(dialog.windowTitle(), "ODBC Import");
        EXPECT_EQ(dialog.findChild<QGroupBox*>("groupBox_2")->title(), "Conversion");
        EXPECT_EQ(dialog.findChild<QGroupBox*>("groupBox")->title(), "Existing addresses");
        EXPECT_EQ(checkBox(&dialog, "checkBox_keep_typ")->text(), "Keep address type");
        EXPECT_EQ(combo(&dialog, "comboBox_connected_addr")->itemText(1), "Merge connected group addresses");
        // No file has been read yet, so the count stands at 0.
        EXPECT_EQ(dialog.findChild<QLabel*>("label_rows")->text(), "Addresses in the file: 0");
        // An empty file has no rows and leads to the same error as one with nothing but comments,
        // here in English.
        const QString empty = writeEsf("leer.esf", "");
        DialogScript script;
        script.step(DialogScript::expectBox(Dialog_Seam::Kind::Critical, "Import error: " + empty));
        dialog.readFile(empty);
    }
    // Taken out after the dialog is gone, so later tests in the same process see the German texts
    // again.
    QCoreApplication::removeTranslator(&english);
}
