// Exporting a script block into a script file and importing one, through
// the panel's buttons and the dialog seam, with real files in a temporary
// folder: what the file holds, what the block takes from it, the password
// lock, and that a refused file changes nothing.

#include "BlockLinkFixture.h"
#include "BlockPanelFixture.h"

#include "DialogScript.h"
#include "FB_Lua_Script.h"
#include "FB_Page_Undo.h"
#include "FB_Studio_Properties_Address.h"
#include "FB_Type_Id.h"
#include "Main_Settings.h"
#include "ScriptFile.h"
#include "ScriptFileSamples.h"
#include "StudioServicesFake.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <memory>
#include <string>
#include <vector>

namespace {

// The script a newly created block starts with, compared byte for byte against exported files.
// When the block's default text changes, this copy has to follow, down to its line ends and the
// UTF-8 bytes of the umlaut.
const std::string DefaultScript = "-- ##############################################\n"
                                  "-- Diese Funktion wird bei jeder Änderung eines Eingangs aufgerufen\n"
                                  "function onInputChanged()\n\n\nend\n\n\n";

// A file that cannot be opened gives the same empty array as an empty file. Comparing with a
// non-empty expectation therefore fails in both cases.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly truncates, so a test may reuse one path for several contents. The QFile closes on
// return, which puts the bytes on disk before an import reads them. A failed ASSERT leaves only
// this helper; the calling test runs on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The five parameter values, script first.
std::vector<std::string> values(const FB_Base* block)
{
    // The order is that of the control's parameter list: script, inputs, outputs, event filter,
    // password. The file is ordered differently, with the script last:
    // "2;5;1;1;geheim;\x02print(...)" yields {"print(...)", "5", "1", "1", "geheim"}.
    std::vector<std::string> texts;
    for (const DB_FB_Control::PARAMETER& parameter : block->control().parameters())
        texts.push_back(parameter.value);
    return texts;
}

// A critical box with that text, answered with OK.
DialogScript::Step criticalBox(const QString& text)
{
    return DialogScript::expectBox(Dialog_Seam::Kind::Critical, text);
}

} // namespace

// A new script block on a page with studio services; the page starts
// unmodified and with another block selected.
class ScriptFileExchangeTest : public BlockPanelFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes first because the lines below use its area and page.
        BlockPanelFixture::SetUp();
        services = std::make_unique<StudioServicesFake>();
        services->pages = area.get();
        block = newScript(0);
        ASSERT_TRUE(block);
        other = newScript(300);
        ASSERT_TRUE(other);
        // With `other` selected at the start, a later check that only `block` is selected proves
        // that the import or export moved the selection.
        other->setSelected(true);
        // Clearing the flag and the recorded calls comes last, so that creating and selecting the
        // blocks does not count as an effect of the test.
        page->setModified(false);
        services->asked.clear();
    }

    void TearDown() override
    {
        // The fake holds a plain pointer to the area, so it goes before the base fixture takes
        // down its own objects.
        services.reset();
        BlockPanelFixture::TearDown();
    }

    FB_Lua_Script* newScript(int x)
    {
        // The result is null when no block is created or it has another type; SetUp() asserts on
        // this for its two blocks.
        return qobject_cast<FB_Lua_Script*>(page->createNewBlock(FB_Type_Id::Lua_Script, x, 0));
    }

    // Imports the file at `path` into `into`; `more` answers what comes
    // after the file dialog.
    void importInto(FB_Lua_Script* into, const QString& path, const std::vector<DialogScript::Step>& more = {})
    {
        // The answers must be lined up before the slot runs, in the order the dialogs appear:
        // first the path for the file dialog, then one step for each further question or box.
        DialogScript script;
        script.text(path);
        for (const DialogScript::Step& step : more)
            script.step(step);
        into->onImport();
        // Copied out because the script ends with this call. The member is replaced each time, so
        // a test must look at it before the next import or export.
        requests = script.requests();
    }

    void exportFrom(FB_Lua_Script* from, const QString& path, const std::vector<DialogScript::Step>& more = {})
    {
        // This fits only exports that get as far as the file dialog. Where a header value is
        // refused, the box is the first request, and the test has to build its own script without
        // a path.
        DialogScript script;
        script.text(path);
        for (const DialogScript::Step& step : more)
            script.step(step);
        from->onExport();
        requests = script.requests();
    }

    // The block as the project stores it.
    static std::string record(const FB_Base* b) { return DB_FB_Control(b->control()).serialize(); }

    void expectOnlySelected(FB_Base* b)
    {
        // The whole list is compared, so a second block left selected fails as well as a missing
        // one.
        EXPECT_EQ(page->selectedBlocks(), QList<FB_Base*>{b});
        EXPECT_EQ(panel->shownBlock(), b);
    }

    std::unique_ptr<StudioServicesFake> services;
    FB_Lua_Script* block = nullptr;
    FB_Lua_Script* other = nullptr;
    std::vector<Dialog_Seam::Request> requests; //!< of the last import or export
};

TEST_F(ScriptFileExchangeTest, ATypedNameWithoutEndingIsSavedAsAScriptFileTheImportLists)
{
    // Exports start in esfFolder and imports in scriptFolder; the two settings are independent of
    // each other.
    settings->esfFolder = folder.path();
    struct Row {
        const char* typed;
        const char* written;
    };
    // A name without an ending gets ".zscr", and a trailing dot is not doubled: "kuehlung."
    // becomes "kuehlung.zscr". A name that already has an ending keeps it, even a foreign one such
    // as ".txt".
    const Row rows[] = {
        {"heizung", "heizung.zscr"},
        {"kuehlung.", "kuehlung.zscr"},
        {"licht.zscr", "licht.zscr"},
        {"notiz.txt", "notiz.txt"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        exportFrom(block, path(QString::fromUtf8(row.typed)));
        EXPECT_TRUE(QFileInfo::exists(path(QString::fromUtf8(row.written))));
        // Where the name was completed, nothing may be left under the typed one. One side is made
        // a std::string because comparing two char pointers would compare addresses, not texts.
        if (std::string(row.typed) != row.written) {
            EXPECT_FALSE(QFileInfo::exists(path(QString::fromUtf8(row.typed))));
        }
    }
    settings->scriptFolder = folder.path();
    importInto(other, path(QStringLiteral("heizung.zscr")));
    ASSERT_EQ(requests.size(), 1u);
    // The import dialog lists only names matching this filter, which is why the export has to
    // complete the ending.
    EXPECT_EQ(requests[0].filter, QStringLiteral("Script Import (*.zscr)"));
    EXPECT_EQ(other->paramText(FB_Lua_Script::Param_Script), block->paramText(FB_Lua_Script::Param_Script));
}

TEST_F(ScriptFileExchangeTest, ExportOfANewBlockReadsBackIntoAnotherBlockWithoutAPasswordQuestion)
{
    settings->esfFolder = folder.path();
    const QString file = path(QStringLiteral("neu.zscr"));
    exportFrom(block, file);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, Dialog_Seam::Kind::SaveFile);
    EXPECT_EQ(requests[0].title, QStringLiteral("Datei speichern"));
    EXPECT_EQ(requests[0].filter, QStringLiteral("Script Export (*.zscr)"));
    EXPECT_EQ(requests[0].value, folder.path() + QLatin1Char('/'));
    // The plain text reads: version 2, one input, one output, event filter "1", empty password,
    // then the U+0002 mark and the script up to the end of the file.
    EXPECT_EQ(contentOf(file), scriptFileOf("2;1;1;1;;\x02" + DefaultScript)) << "the scrambled text and no line end";
    EXPECT_FALSE(page->isModified()) << "exporting changes nothing";

    // The other block differs in every value first.
    other->setParamText(FB_Lua_Script::Param_Script, QStringLiteral("print(1)"));
    other->setParamText(FB_Lua_Script::Param_Inputs, QStringLiteral("3"));
    other->setParamText(FB_Lua_Script::Param_Outputs, QStringLiteral("4"));
    other->setParamText(FB_Lua_Script::Param_Event_Filter, QStringLiteral("0"));
    other->setParamText(FB_Lua_Script::Param_Password, QString());
    other->parametersChanged();
    // The edits above are the test's own. The flag is cleared and the undo entries are counted
    // only after them, so that what follows measures the import alone.
    page->setModified(false);
    const std::size_t undoEntries = page->undo->entries().size();
    // A folder other than the one exported to, so the check of the proposed path below shows that
    // the import starts from scriptFolder and not from esfFolder.
    settings->scriptFolder = QDir::tempPath();

    importInto(other, file);
    ASSERT_EQ(requests.size(), 1u) << "no password question";
    EXPECT_EQ(requests[0].kind, Dialog_Seam::Kind::OpenFile);
    EXPECT_EQ(requests[0].title, QStringLiteral("Datei öffnen"));
    EXPECT_EQ(requests[0].filter, QStringLiteral("Script Import (*.zscr)"));
    EXPECT_EQ(requests[0].value, QDir::tempPath() + QLatin1Char('/'));
    EXPECT_EQ(values(other), values(block));
    // The ports follow the imported counts and not just the texts: the input count was set to 3
    // above and is 1 again.
    EXPECT_EQ(other->control().inputs.size(), 1u);
    EXPECT_EQ(other->control().outputs.size(), 1u);
    EXPECT_TRUE(page->isModified());
    // Exactly one entry more: the five values are taken back in a single undo step.
    EXPECT_EQ(page->undo->entries().size(), undoEntries + 1) << "the import can be undone";
    expectOnlySelected(other);
    EXPECT_EQ(area->programAddressPanel()->shownBlock(), other) << "the port tree shows the block";
}

TEST_F(ScriptFileExchangeTest, ScriptAndHeaderValuesReturnByteForByte)
{
    // A backslash and an n inside a Lua string stay those two characters.
    const std::string script = "print(\"a\\nb\")\n\tx = \"\\t\"\r\n-- Fühler ä\nsys_alias(\"E2\",\"Vorlauf\")\n";
    // The text mixes what a careless conversion would alter: an escaped \n beside real line ends,
    // a tab, a CR LF pair and two-byte UTF-8 characters.
    block->setParamText(FB_Lua_Script::Param_Script, QString::fromStdString(script));
    block->setParamText(FB_Lua_Script::Param_Inputs, QStringLiteral("12"));
    block->setParamText(FB_Lua_Script::Param_Outputs, QStringLiteral("3"));
    // The %1 has to come through as plain text; it would be replaced if the value ever served as a
    // pattern for QString::arg().
    block->setParamText(FB_Lua_Script::Param_Event_Filter, QStringLiteral("Zustand %1 ä"));
    block->setParamText(FB_Lua_Script::Param_Password, QStringLiteral("pässwort"));
    block->parametersChanged();
    const QString file = path(QStringLiteral("voll.zscr"));
    exportFrom(block, file);
    ASSERT_TRUE(QFileInfo::exists(file));

    // The file carries a password, so a second request follows the file dialog; this step answers
    // it with the same non-ASCII text.
    importInto(other, file, {[](const Dialog_Seam::Request&) {
                   Dialog_Seam::Answer a;
                   a.accepted = true;
                   a.text = QStringLiteral("pässwort");
                   return a;
               }});
    const std::vector<std::string> expected = {script, "12", "3", "Zustand %1 ä", "pässwort"};
    EXPECT_EQ(values(other), expected);
    EXPECT_EQ(other->control().inputs.size(), 12u);
    EXPECT_EQ(other->control().outputs.size(), 3u);
    // Aliases count inputs from 1 and the vector from 0, so the name given to "E2" belongs at
    // index 1.
    EXPECT_EQ(other->control().inputs.at(1).label, "Vorlauf") << "the aliases are read";
}

TEST_F(ScriptFileExchangeTest, VersionThreeIsRefusedAndAVersionThatIsNoNumberIsAccepted)
{
    const QString file = path(QStringLiteral("version.zscr"));
    page->setModified(false);
    const std::string before = record(block);
    // The counts 2;2 differ from the block's own 1;1, so a partly applied import would show in the
    // record. The \x02 escape takes in all hex digits that follow: a script beginning with a digit
    // or a to f needs a separate literal after the mark.
    writeFile(file, scriptFileOf("3;2;2;1;;\x02print(3)"));
    importInto(block, file, {criticalBox(QStringLiteral("Unbekannte Dateiversion"))});
    EXPECT_EQ(record(block), before);
    EXPECT_FALSE(page->isModified());

    // The text "x" is no number and does not count as an unknown version; the rest of the header
    // is read as usual, here with two inputs.
    writeFile(file, scriptFileOf("x;2;2;1;;\x02print(0)"));
    importInto(block, file);
    EXPECT_EQ(block->paramText(FB_Lua_Script::Param_Script), QStringLiteral("print(0)"));
    EXPECT_EQ(block->control().inputs.size(), 2u);
}

// A file above the limit is refused before it is read; one of exactly the
// limit is read. (The scrambled file holds four characters for three bytes.)
TEST_F(ScriptFileExchangeTest, AFileAboveTheLimitIsRefusedUnread)
{
    const QString file = path(QStringLiteral("gross.zscr"));
    const std::string head = "2;1;1;1;;\x02";
    // Dividing first keeps the length a multiple of three, so it fills whole groups of four: a
    // limit of 8 characters would give 6 bytes. The script gets what the 10 bytes of the head
    // leave over.
    const std::size_t plainAtLimit = static_cast<std::size_t>(ScriptFile::MaxFileBytes) / 4 * 3;
    const std::string script(plainAtLimit - head.size(), 'a');
    // Pins the calculation. If the ratio of the scrambled text changed, the two halves of this
    // test would no longer lie on either side of the limit.
    ASSERT_EQ(scriptFileOf(head + script).size(), ScriptFile::MaxFileBytes);
    page->setModified(false);
    const std::string before = record(block);
    // One byte more of plain text is enough to push the file over the limit.
    writeFile(file, scriptFileOf(head + script + "a"));
    importInto(block, file, {criticalBox(QStringLiteral("Die Datei ist zu groß für den Import (höchstens 4 MB)"))});
    EXPECT_EQ(record(block), before);
    EXPECT_FALSE(page->isModified());

    writeFile(file, scriptFileOf(head + script));
    importInto(block, file);
    // The script is pure ASCII, so its QString length equals its byte count and the two sizes can
    // be compared.
    EXPECT_EQ(block->paramText(FB_Lua_Script::Param_Script).size(), static_cast<int>(script.size()));
}

TEST_F(ScriptFileExchangeTest, StoredPasswordLocksTheImport)
{
    const QString file = path(QStringLiteral("geheim.zscr"));
    writeFile(file, scriptFileOf("2;5;1;1;geheim;\x02print(\"frei\")"));
    // The block's own password plays no part.
    block->setParamText(FB_Lua_Script::Param_Password, QStringLiteral("anders"));
    page->setModified(false);
    const std::string before = record(block);

    // Builds a step for the password dialog. The checks run when the dialog is requested; the
    // answer is captured by value because the returned step outlives this call.
    const auto answer = [](bool accepted, const QString& text) {
        return [accepted, text](const Dialog_Seam::Request& r) {
            EXPECT_EQ(r.kind, Dialog_Seam::Kind::InputText);
            EXPECT_EQ(r.title, QStringLiteral("Passwort"));
            EXPECT_EQ(r.text, QStringLiteral("Passwort"));
            EXPECT_EQ(r.intValue, QLineEdit::Password) << "the characters are hidden";
            EXPECT_TRUE(r.value.isEmpty()) << "never prefilled";
            Dialog_Seam::Answer a;
            a.accepted = accepted;
            a.text = text;
            return a;
        };
    };
    // The importing row has to stay last: the rows before it compare with a record and a modified
    // flag that hold only while the block is unchanged.
    const struct {
        const char* name;
        std::vector<DialogScript::Step> steps;
        bool imported;
    } rows[] = {
        {"cancel_ends_silently", {answer(false, QString())}, false},
        {"empty_entry_ends_silently", {answer(true, QString())}, false},
        {"other_case_is_wrong", {answer(true, QStringLiteral("Geheim")), criticalBox(QStringLiteral("Falsches Passwort"))}, false},
        {"exact_entry_imports", {answer(true, QStringLiteral("geheim"))}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        importInto(block, file, row.steps);
        // The file dialog plus one request for each step, so 3 for the wrong password with its
        // box. This shows that each answer was used and nothing else was asked.
        EXPECT_EQ(requests.size(), 1 + row.steps.size());
        if (row.imported) {
            EXPECT_EQ(values(block), (std::vector<std::string>{"print(\"frei\")", "5", "1", "1", "geheim"}));
            EXPECT_TRUE(page->isModified());
        } else {
            EXPECT_EQ(record(block), before);
            EXPECT_FALSE(page->isModified());
        }
        // Holds for the refused and cancelled rows too: the block is selected even when nothing is
        // imported.
        expectOnlySelected(block);
    }
}

TEST_F(ScriptFileExchangeTest, FilesThatAreNoScriptFileAreRefusedAndChangeNothing)
{
    FB_Lua_Script* locked = newScript(600);
    locked->setParamText(FB_Lua_Script::Param_Inputs, QStringLiteral("12"));
    locked->setParamText(FB_Lua_Script::Param_Event_Filter, QStringLiteral("Zustand"));
    locked->setParamText(FB_Lua_Script::Param_Password, QStringLiteral("geheim"));
    const QString lockedPath = path(QStringLiteral("gesperrt.zscr"));
    // Has to run before the table below is filled, because one row reads the first 20 characters
    // of this file.
    exportFrom(locked, lockedPath);
    const struct {
        const char* name;
        QByteArray bytes;
    } rows[] = {
        {"plain_text", QByteArrayLiteral("function onInputChanged()\n  print(\"a\")\nend\n")},
        {"empty", QByteArray()},
        {"cut_after_20_characters", contentOf(lockedPath).left(20)},
        {"random_bytes", pseudoRandomBytes(4711, 2000)},
    };
    // A script other than the default, so that a block reset by a failed import would be noticed.
    block->setParamText(FB_Lua_Script::Param_Script, QStringLiteral("print(\"bleibt\")"));
    page->setModified(false);
    const std::string before = record(block);
    const std::size_t undoEntries = page->undo->entries().size();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString file = path(QStringLiteral("%1.zscr").arg(QString::fromLatin1(row.name)));
        writeFile(file, row.bytes);
        // The box names the full path, and each row writes its own file, so a message about an
        // earlier file would not match.
        importInto(block, file, {criticalBox(QStringLiteral("Fehler beim Lesen der Datei:\n") + file)});
        EXPECT_EQ(record(block), before);
        EXPECT_FALSE(page->isModified());
        EXPECT_EQ(page->undo->entries().size(), undoEntries);
        expectOnlySelected(block);
    }
}

TEST_F(ScriptFileExchangeTest, CountsOfAFileAreTakenAsTheirTexts)
{
    const QString file = path(QStringLiteral("zaehler.zscr"));
    // The counts are kept as texts, and only the ports are limited: -5 gives no inputs, 99999999
    // gives MostPorts outputs.
    writeFile(file, scriptFileOf("2;-5;99999999;1;;\x02print(1)"));
    importInto(block, file);
    EXPECT_EQ(block->paramText(FB_Lua_Script::Param_Inputs), QStringLiteral("-5"));
    EXPECT_EQ(block->paramText(FB_Lua_Script::Param_Outputs), QStringLiteral("99999999"));
    EXPECT_EQ(block->control().inputs.size(), 0u);
    EXPECT_EQ(block->control().outputs.size(), static_cast<std::size_t>(FB_Lua_Script::MostPorts));
    // The side with more ports sets the height, here the outputs, plus two units.
    EXPECT_EQ(block->height(), (2 + FB_Lua_Script::MostPorts) * block->unit());
}

TEST_F(ScriptFileExchangeTest, HeaderValuesThatCouldNotBeReadBackRefuseTheExport)
{
    // A semicolon separates the header fields and U+0002 ends the header. Event filter "a;b" would
    // give "2;1;1;a;b;;", and reading it back would put "b" where the password belongs.
    const struct {
        const char* name;
        int parameter;
        QString value;
        QString label;
    } rows[] = {
        {"semicolon_in_the_event_filter", FB_Lua_Script::Param_Event_Filter, QStringLiteral("a;b"), QStringLiteral("Eventfilter")},
        {"mark_in_the_event_filter", FB_Lua_Script::Param_Event_Filter, QStringLiteral("a\x02"), QStringLiteral("Eventfilter")},
        {"semicolon_in_the_password", FB_Lua_Script::Param_Password, QStringLiteral("geh;eim"), QStringLiteral("Passwort")},
        {"mark_in_the_password", FB_Lua_Script::Param_Password, QStringLiteral("\x02"), QStringLiteral("Passwort")},
        {"semicolon_in_a_count", FB_Lua_Script::Param_Outputs, QStringLiteral("1;2"), QStringLiteral("Anzahl Ausgänge")},
    };
    const QString file = path(QStringLiteral("nie.zscr"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh block for each row, so that a refused value from the row before cannot cause the
        // box.
        FB_Lua_Script* source = newScript(900);
        source->setParamText(row.parameter, row.value);
        const std::string before = record(source);
        // No path is lined up: the box has to be the first and only request. The step may capture
        // by reference because it runs inside this pass of the loop.
        DialogScript script;
        script.step([&](const Dialog_Seam::Request& r) {
            EXPECT_EQ(r.kind, Dialog_Seam::Kind::Critical);
            EXPECT_TRUE(r.text.startsWith(QStringLiteral("„") + row.label + QStringLiteral("“"))) << r.text.toStdString();
            EXPECT_FALSE(r.text.contains(row.value)) << "the value itself is not shown";
            Dialog_Seam::Answer a;
            a.button = QMessageBox::Ok;
            return a;
        });
        source->onExport();
        EXPECT_EQ(script.requests().size(), 1u) << "no file is asked for";
        EXPECT_FALSE(QFileInfo::exists(file));
        EXPECT_EQ(record(source), before);
        expectOnlySelected(source);
    }
}

TEST_F(ScriptFileExchangeTest, FoldersAreStoredAndSavedBeforeTheFileIsOpened)
{
    // This folder is never created, so the path is accepted from the dialog and opening the file
    // then fails.
    const QString missingFolder = path(QStringLiteral("fehlt"));
    const QString importPath = missingFolder + QStringLiteral("/skript.zscr");
    const std::string before = record(block);
    importInto(block, importPath, {criticalBox(QStringLiteral("Fehler beim Öffnen der Datei:\n") + importPath)});
    EXPECT_EQ(record(block), before);
    EXPECT_FALSE(page->isModified());

    // Two folder levels are missing here; the export reports the failure and does not create them.
    const QString exportPath = path(QStringLiteral("auch/fehlt/skript.zscr"));
    exportFrom(block, exportPath, {criticalBox(QStringLiteral("Fehler beim Speichern der Datei:\n") + exportPath)});
    EXPECT_FALSE(QFileInfo::exists(exportPath));

    // A second settings object, read after both failures, shows what was saved and not merely what
    // the fixture's object holds in memory.
    Main_Settings stored;
    EXPECT_EQ(stored.scriptFolder, missingFolder);
    EXPECT_EQ(stored.esfFolder, path(QStringLiteral("auch/fehlt")));

    // A folder read as a file cannot be opened either.
    importInto(block, folder.path(), {criticalBox(QStringLiteral("Fehler beim Öffnen der Datei:\n") + folder.path())});
    EXPECT_EQ(record(block), before);

    // No file chosen: the folders stay.
    {
        DialogScript script;
        // One cancel for each of the two slots below, used up in that order.
        script.cancel().cancel();
        block->onImport();
        block->onExport();
    }
    EXPECT_EQ(Main_Settings().esfFolder, path(QStringLiteral("auch/fehlt")));
    expectOnlySelected(block);
}

TEST_F(ScriptFileExchangeTest, ExportOverAnEarlierFileReplacesItWhole)
{
    const QString file = path(QStringLiteral("alt.zscr"));
    // Much longer than the exported text, so without truncation a tail of "A" characters would
    // remain and the comparison would fail.
    writeFile(file, QByteArray(10000, 'A'));
    exportFrom(block, file);
    EXPECT_EQ(contentOf(file), scriptFileOf("2;1;1;1;;\x02" + DefaultScript));
}

TEST_F(ScriptFileExchangeTest, BothButtonsSwitchTheOperatingModeOffAndSelectOnlyTheBlockAlsoWhenCancelled)
{
    showArea();
    // The panel sits in a side dock the bare window never shows.
    for (QWidget* w = panel; w; w = w->parentWidget())
        w->show();
    // Gives the parameter rows room, since the click below is aimed at the button's own area.
    panel->setMinimumSize(400, 600);
    // The panel's rows call the two slots.
    const struct {
        const char* caption;
    } rows[] = {{"Importieren"}, {"Exportieren"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.caption);
        // The previous row ends with only `block` selected, so the starting selection is set up
        // anew.
        other->setSelected(true);
        block->setSelected(false);
        // The forced rebuild makes new buttons, so the search has to come after it and be repeated
        // for each row.
        panel->rebuildParameters(block, true);
        QPushButton* button = nullptr;
        for (QPushButton* candidate : panel->findChildren<QPushButton*>()) {
            if (candidate->toolTip() == QString::fromUtf8(row.caption))
                button = candidate;
        }
        ASSERT_TRUE(button);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(button->window()));
        // Lets pending layout work finish, so the button has its final place before it is clicked.
        QApplication::processEvents();
        // Drops the calls recorded so far, including those of the previous row, so that first()
        // below is the first call caused by this click.
        services->asked.clear();
        {
            // A real click: the forced rebuild replaces the very button
            // whose click is being handled.
            DialogScript script;
            script.cancel();
            // The button may be gone when this returns, so the pointer is not used again.
            QTest::mouseClick(button, Qt::LeftButton);
        }
        ASSERT_FALSE(services->asked.isEmpty());
        // Switching off comes before any other recorded call, and it happens although the file
        // dialog is cancelled.
        EXPECT_EQ(services->asked.first(), QStringLiteral("onControlPlayTriggered(false)"));
        EXPECT_FALSE(services->asked.contains(QStringLiteral("onControlPlayTriggered(true)")));
        EXPECT_TRUE(block->isSelected());
        EXPECT_FALSE(other->isSelected());
        expectOnlySelected(block);
    }
}

// ---- What the controller gets ----

using ScriptFileLinkTest = BlockLinkFixture;

TEST_F(ScriptFileLinkTest, ImportSendsTheNewDefinitionOnce)
{
    auto* source = qobject_cast<FB_Lua_Script*>(page->createNewBlock(FB_Type_Id::Lua_Script, 0, 0));
    auto* target = qobject_cast<FB_Lua_Script*>(page->createNewBlock(FB_Type_Id::Lua_Script, 300, 0));
    ASSERT_TRUE(source && target);
    // Two inputs instead of the default one, so the value seen in the sent definition can only
    // come from the file.
    source->setParamText(FB_Lua_Script::Param_Inputs, QStringLiteral("2"));
    source->setParamText(FB_Lua_Script::Param_Script, QStringLiteral("print(\"a\\nb\")\n"));
    const QString file = path(QStringLiteral("link.zscr"));
    {
        // Scoped so that this script has ended before the import installs its own.
        DialogScript script;
        script.text(file);
        source->onExport();
    }
    const std::vector<DB_FB_Control> sent = definitionsSentBy([&] {
        DialogScript script;
        script.text(file);
        target->onImport();
    });
    // One definition carries the new values together, instead of one for each changed parameter.
    ASSERT_EQ(sent.size(), 1u);
    // The target keeps its own id; only the parameter values come from the file.
    EXPECT_EQ(sent[0].id, target->control().id);
    EXPECT_EQ(sent[0].parameters().at(FB_Lua_Script::Param_Inputs).value, "2");
    EXPECT_EQ(sent[0].parameters().at(FB_Lua_Script::Param_Script).value, "print(\"a\\nb\")\n");
}

TEST_F(ScriptFileExchangeTest, DialogsAndBoxesInEnglish)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    // Installed after SetUp() has created the blocks, so the texts have to be translated when a
    // dialog opens and not when a block is made.
    QCoreApplication::installTranslator(&english);
    block->setParamText(FB_Lua_Script::Param_Event_Filter, QStringLiteral("a;b"));
    {
        DialogScript script;
        script.step(criticalBox(QStringLiteral("“Event filter” must not contain a “;” or the control character U+0002 "
                                               "for the export, or the script file could not be read back. "
                                               "No file was saved.")));
        block->onExport();
    }
    // Back to a value the header can hold; otherwise the export below would stop at the box again.
    block->setParamText(FB_Lua_Script::Param_Event_Filter, QStringLiteral("1"));
    const QString file = path(QStringLiteral("englisch.zscr"));
    exportFrom(block, file);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].title, QStringLiteral("Save file"));
    EXPECT_EQ(requests[0].filter, QStringLiteral("Script Export (*.zscr)"));
    // Replaces the exported file with one of an unknown version, to reach the second message.
    writeFile(file, scriptFileOf("7;1;1;1;;\x02"));
    importInto(block, file, {criticalBox(QStringLiteral("Unknown file version"))});
    EXPECT_EQ(requests[0].title, QStringLiteral("Open file"));
    // The other tests compare German texts, so the translator must not stay installed.
    QCoreApplication::removeTranslator(&english);
}
