/*
 * Checks how Main_Settings loads, corrects and saves the program's settings. Constructing the
 * object loads the QSettings store and save() writes it back, so a test fills the store first,
 * then constructs, and constructs a second object to see what was saved. Loading and saving also
 * set the link key and relay host that linkKey() and relayHostName() return to the whole process.
 * The panel options go through an INI file below programFolder with load and save calls of their
 * own, and window layouts go to separate stores.
 */
#include "Main_Settings.h"

#include "LinkFixedTexts.h"
#include "LinkKey.h"
#include "LiteralCode.h"
#include "RelayHost.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>

#include <functional>

namespace {

// The store every installation already has; the key texts are fixed.
QSettings store()
{
    // QSettings cannot be copied; returning the temporary directly builds it in the caller's
    // variable.
    return QSettings("Tesmo-DEV", "Settings");
}

// Starts each test from an empty store, since values left by an earlier test would otherwise hide
// the defaults.
class MainSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Table tests also call SetUp() by hand between rows, so it must work any number of times
        // within one test.
        QSettings s("Tesmo-DEV", "Settings");
        s.clear();
        s.sync();
    }
};

// A record text as the connection records write it: fields key 0x02 value 0x03.
QString plainConnection(const char* address)
{
    return QString("@Type\x02" "0\x03@Address\x02%1\x03").arg(address);
}

QString scrambledText(const QString& plain)
{
    // Uses the program's own scrambleText(), so the tests check where scrambling is applied and
    // not which bytes it yields.
    return QString::fromStdString(scrambleText(plain.toStdString()));
}

} // namespace

TEST_F(MainSettingsTest, EmptyStoreGivesEveryDefault)
{
    Main_Settings s;
    // An empty store gives a list with one empty entry, not an empty list. The first row of
    // AddRecentFile starts from this state.
    EXPECT_EQ(s.recentProjects, QStringList{QString()});
    EXPECT_TRUE(s.clientConnections.isEmpty());
    EXPECT_EQ(s.clientLastConnection, QString());
    EXPECT_EQ(s.language, "de");
    EXPECT_EQ(s.designerGrid, 1u);
    EXPECT_EQ(s.programGrid, 1u);
    EXPECT_EQ(s.autosaveMinutes, 0u);
    EXPECT_FALSE(s.autoVersionCheck);
    EXPECT_EQ(s.pageTabBars, 0u);
    for (unsigned flag : {s.addressPrefix, s.columnType, s.columnConnected, s.columnLInit, s.columnLZykl,
                          s.columnAddress})
        EXPECT_EQ(flag, 0u);
    EXPECT_TRUE(s.clientVerticalToolBar);
    EXPECT_FALSE(s.clientHorizontalToolBar);
    EXPECT_FALSE(s.clientFullScreen);
    EXPECT_TRUE(s.clientNoStandby);
    EXPECT_FALSE(s.clientProjectFile.isEmpty());
    EXPECT_EQ(s.programFolder, QCoreApplication::applicationDirPath() + "/");
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The project folder has its separator added on load, so it can equal the documents path only
    // up to that last character.
    EXPECT_TRUE(s.projectFolder.startsWith(documents));
    EXPECT_TRUE(s.projectFolder.endsWith('/'));
    // Both default to the project folder as read, before its separator is added.
    EXPECT_EQ(s.esfFolder, documents);
    EXPECT_EQ(s.scriptFolder, documents);
    EXPECT_EQ(s.imageFolder, QString());
    EXPECT_FALSE(s.checkIsInteractive);
    EXPECT_EQ(s.checkClient, nullptr);
}

TEST_F(MainSettingsTest, EveryKeyIsReadIntoItsMember)
{
    // Each row pairs a store key with a function that reads the member the key must end up in, so
    // two keys swapped in the loading code show up under the row's name.
    struct Row {
        const char* name;
        const char* key;
        QVariant stored;
        std::function<QVariant(const Main_Settings&)> member;
    };
    // Rows such as designer_grid_off store the opposite of the default, 0 against 1, so a key that
    // is not read cannot pass by accident.
    const std::vector<Row> rows = {
        {"address_prefix", "5ea5d3dcbd02", 1, [](const Main_Settings& s) { return QVariant(s.addressPrefix); }},
        {"column_typ", "5ea5d3dcbd03", 1, [](const Main_Settings& s) { return QVariant(s.columnType); }},
        {"column_connected", "5ea5d3dcbd04", 1, [](const Main_Settings& s) { return QVariant(s.columnConnected); }},
        {"column_linit", "5ea5d3dcbd05", 1, [](const Main_Settings& s) { return QVariant(s.columnLInit); }},
        {"column_lzykl", "5ea5d3dcbd06", 1, [](const Main_Settings& s) { return QVariant(s.columnLZykl); }},
        {"column_address", "5ea5d3dcbd07", 1, [](const Main_Settings& s) { return QVariant(s.columnAddress); }},
        {"page_tab_bars", "c762d2d0-90e2-4089-afe5-8a2906c63993", 1,
         [](const Main_Settings& s) { return QVariant(s.pageTabBars); }},
        {"designer_grid_off", "a5850367-fccc-4637-8190-2db253be46e0", 0,
         [](const Main_Settings& s) { return QVariant(s.designerGrid); }},
        {"program_grid_off", "3ffc764e-3fb7-40e9-b684-3a23b852704c", 0,
         [](const Main_Settings& s) { return QVariant(s.programGrid); }},
        {"autosave_minutes", "9e98bdaa-0723-4746-ba26-8b6973321152", 7,
         [](const Main_Settings& s) { return QVariant(s.autosaveMinutes); }},
        {"client_full_screen", "fe4cd0d6-bdee-417b-b09f-c9dfd86f07fe", true,
         [](const Main_Settings& s) { return QVariant(s.clientFullScreen); }},
        {"client_horizontal", "e8262525-8c5a-4e47-a106-1d4b38878f09", true,
         [](const Main_Settings& s) { return QVariant(s.clientHorizontalToolBar); }},
        {"client_no_standby_off", "01dde799-b737-4f9e-9073-4ac790f80ca2", false,
         [](const Main_Settings& s) { return QVariant(s.clientNoStandby); }},
        {"language", "8d411cd9-81dc-4a00-a220-507834981a4d", "en",
         [](const Main_Settings& s) { return QVariant(s.language); }},
        {"client_project_file", "cf8f5af1-03ec-4c86-b7f2-b0627074d376", "anlage.zpro",
         [](const Main_Settings& s) { return QVariant(s.clientProjectFile); }},
        {"esf_folder", "2cac9f21-25d4-4961-afe2-09dd379d22c8", "/esf",
         [](const Main_Settings& s) { return QVariant(s.esfFolder); }},
        {"script_folder", "sdf456bvpjs-25d4-4961-afe2-4fg78", "/script",
         [](const Main_Settings& s) { return QVariant(s.scriptFolder); }},
        {"image_folder", "830ee8d8-26a2-4e76-a4fb-a2df6556602d", "/images",
         [](const Main_Settings& s) { return QVariant(s.imageFolder); }},
        {"program_folder", "3deb377d-e2ad-43d0-9292-42507fd1d62c", "/opt/studio/",
         [](const Main_Settings& s) { return QVariant(s.programFolder); }},
        {"project_folder", "e3b478ba-3584-4621-8764-2a2810ec9100", "/projects/",
         [](const Main_Settings& s) { return QVariant(s.projectFolder); }},
        {"recent_projects", "3d917c0d-ee1a-4192-b0c4-af86657d7290", QStringList{"/a.zpro", "/b.zpro"},
         [](const Main_Settings& s) { return QVariant(s.recentProjects); }},
        {"auto_version_check", "880c5600-5182-4b22-9eed-dd7c0e9778ef", false,
         [](const Main_Settings& s) { return QVariant(s.autoVersionCheck); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // GoogleTest runs SetUp() once per test, not per row; without this call the keys of
        // earlier rows would still be stored.
        SetUp();
        {
            // The block ends the QSettings object, which writes its pending changes, before
            // Main_Settings reads the store.
            QSettings s = store();
            s.setValue(row.key, row.stored);
        }
        Main_Settings settings;
        // Compared as strings because the types differ: a stored int 1 and an unsigned member 1
        // both give "1", and a bool gives "true" or "false".
        EXPECT_EQ(row.member(settings).toString(), row.stored.toString());
        // A QVariant list turns into a string only when it has exactly one entry. With two paths
        // both sides above are empty and equal, so the lists need this comparison of their own.
        if (row.stored.type() == QVariant::StringList) {
            EXPECT_EQ(row.member(settings).toStringList(), row.stored.toStringList());
        }
    }
}

TEST_F(MainSettingsTest, FoldersDefaultToTheStoredProjectFolder)
{
    {
        QSettings s = store();
        s.setValue("e3b478ba-3584-4621-8764-2a2810ec9100", "/work/projects");
    }
    Main_Settings settings;
    EXPECT_EQ(settings.projectFolder, "/work/projects/");
    // Neither folder has a key of its own here, so both take the stored project folder, not the
    // documents folder. They take the raw text, which is why they lack the slash that
    // projectFolder has gained.
    EXPECT_EQ(settings.esfFolder, "/work/projects");
    EXPECT_EQ(settings.scriptFolder, "/work/projects");
}

TEST_F(MainSettingsTest, ProjectFolderGetsOneTrailingSeparator)
{
    struct Row {
        const char* name;
        QString stored;
        QString loaded;
    };
    // Both kinds of slash count as a separator, so "C:\Projekte\" stays as it is, while a path
    // without one gets "/" even in Windows form. A stored empty text is not the same as a missing
    // key: it stays empty, since a lone "/" would mean the root folder, whereas a missing key
    // gives the default.
    const Row rows[] = {
        {"no_separator_gets_slash", "/home/anna/Projekte", "/home/anna/Projekte/"},
        {"slash_kept", "/home/anna/Projekte/", "/home/anna/Projekte/"},
        {"backslash_kept", "C:\\Projekte\\", "C:\\Projekte\\"},
        {"windows_path_gets_slash", "C:\\Projekte", "C:\\Projekte/"},
        {"empty_stays_empty", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        {
            QSettings s = store();
            s.setValue("e3b478ba-3584-4621-8764-2a2810ec9100", row.stored);
        }
        Main_Settings settings;
        EXPECT_EQ(settings.projectFolder, row.loaded);
    }
}

TEST_F(MainSettingsTest, ClientToolBarFlags)
{
    struct Row {
        const char* name;
        bool vertical;
        bool horizontal;
        bool loadedVertical;
        bool loadedHorizontal;
    };
    // All four combinations. Only the pair without any tool bar is corrected, to vertical, so at
    // least one flag is true after loading; both being true is allowed.
    const Row rows[] = {
        {"both_false_makes_vertical_true", false, false, true, false},
        {"horizontal_only_kept", false, true, false, true},
        {"vertical_only_kept", true, false, true, false},
        {"both_true_kept", true, true, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        {
            QSettings s = store();
            s.setValue("1dc5f08a-2a4c-4775-90b5-79b2d2509e15", row.vertical);
            s.setValue("e8262525-8c5a-4e47-a106-1d4b38878f09", row.horizontal);
        }
        Main_Settings settings;
        EXPECT_EQ(settings.clientVerticalToolBar, row.loadedVertical);
        EXPECT_EQ(settings.clientHorizontalToolBar, row.loadedHorizontal);
    }
}

TEST_F(MainSettingsTest, SaveThenLoadKeepsEveryMember)
{
    // The values set below differ from the defaults of an empty store, so a member that save() or
    // the loading code leaves out shows up in the second object.
    Main_Settings a;
    a.addressPrefix = 1;
    a.columnType = 1;
    a.columnConnected = 1;
    a.columnLInit = 1;
    a.columnLZykl = 1;
    a.columnAddress = 1;
    a.pageTabBars = 1;
    a.designerGrid = 0;
    a.programGrid = 0;
    a.autosaveMinutes = 15;
    // False survives loading only because the horizontal flag is true; with both false the
    // vertical one would come back as true.
    a.clientVerticalToolBar = false;
    a.clientHorizontalToolBar = true;
    a.clientFullScreen = true;
    a.clientNoStandby = false;
    a.clientConnections = QStringList{plainConnection("10.0.0.5"), plainConnection("10.0.0.6")};
    a.language = "en";
    a.clientLastConnection = plainConnection("10.0.0.6");
    a.clientProjectFile = "app_halle.zpro";
    a.esfFolder = "/esf/";
    a.scriptFolder = "/skripte/";
    a.imageFolder = "/bilder/";
    a.programFolder = "/opt/tesmo/";
    // Ends in a separator already, so loading adds none and the text comes back unchanged.
    a.projectFolder = "/projekte/";
    a.recentProjects = QStringList{"/p/1.zpro", "/p/2.zpro"};
    a.autoVersionCheck = true;
    a.relayHost = "relay.example.invalid";
    a.save();

    // Constructed only after save(), because the constructor is what reads the store.
    Main_Settings b;
    EXPECT_EQ(b.addressPrefix, 1u);
    EXPECT_EQ(b.columnType, 1u);
    EXPECT_EQ(b.columnConnected, 1u);
    EXPECT_EQ(b.columnLInit, 1u);
    EXPECT_EQ(b.columnLZykl, 1u);
    EXPECT_EQ(b.columnAddress, 1u);
    EXPECT_EQ(b.pageTabBars, 1u);
    EXPECT_EQ(b.designerGrid, 0u);
    EXPECT_EQ(b.programGrid, 0u);
    EXPECT_EQ(b.autosaveMinutes, 15u);
    EXPECT_FALSE(b.clientVerticalToolBar);
    EXPECT_TRUE(b.clientHorizontalToolBar);
    EXPECT_TRUE(b.clientFullScreen);
    EXPECT_FALSE(b.clientNoStandby);
    EXPECT_EQ(b.clientConnections, a.clientConnections);
    EXPECT_EQ(b.language, "en");
    EXPECT_EQ(b.clientLastConnection, a.clientLastConnection);
    EXPECT_EQ(b.clientProjectFile, "app_halle.zpro");
    EXPECT_EQ(b.esfFolder, "/esf/");
    EXPECT_EQ(b.scriptFolder, "/skripte/");
    EXPECT_EQ(b.imageFolder, "/bilder/");
    EXPECT_EQ(b.programFolder, "/opt/tesmo/");
    EXPECT_EQ(b.projectFolder, "/projekte/");
    EXPECT_EQ(b.recentProjects, a.recentProjects);
    EXPECT_TRUE(b.autoVersionCheck);
    EXPECT_EQ(b.relayHost, "relay.example.invalid");
}

TEST_F(MainSettingsTest, ConnectionsAreStoredScrambled)
{
    const QString plain = plainConnection("192.168.1.20");
    {
        // A plain entry (holding the marker), a scrambled one and an empty one.
        QSettings s = store();
        s.setValue("a4fffc8e-44cb-4163-85c0-20aeee78034d",
                   QStringList{plain, scrambledText(plainConnection("192.168.1.21")), QString()});
        s.setValue("58e73f10-75ac-4336-b6cb-d603108a0cc6", plain);
    }
    Main_Settings settings;
    // Three stored entries become two: the plain one is taken as it is, the scrambled one is
    // unscrambled and the empty one is dropped.
    EXPECT_EQ(settings.clientConnections, (QStringList{plain, plainConnection("192.168.1.21")}));
    EXPECT_EQ(settings.clientLastConnection, plain);

    // Saving scrambles the plain entries too, so one load and save is enough to convert a store
    // that held readable records.
    settings.save();
    QSettings s = store();
    // The comparison with freshly scrambled text relies on scrambleText() giving the same output
    // for the same input every time.
    EXPECT_EQ(s.value("a4fffc8e-44cb-4163-85c0-20aeee78034d").toStringList(),
              (QStringList{scrambledText(plain), scrambledText(plainConnection("192.168.1.21"))}));
    EXPECT_EQ(s.value("58e73f10-75ac-4336-b6cb-d603108a0cc6").toString(), scrambledText(plain));
}

TEST_F(MainSettingsTest, ScrambledLastConnectionIsUnscrambledOnLoad)
{
    {
        QSettings s = store();
        s.setValue("58e73f10-75ac-4336-b6cb-d603108a0cc6", scrambledText(plainConnection("10.1.1.1")));
    }
    Main_Settings settings;
    EXPECT_EQ(settings.clientLastConnection, plainConnection("10.1.1.1"));
}

TEST_F(MainSettingsTest, AddRecentFile)
{
    struct Row {
        const char* name;
        QStringList before;
        QString added;
        QStringList after;
    };
    // The list holds at most five paths, newest first. Adding "/6" to a full list pushes out "/5",
    // while adding "/3" again only moves it to the front and loses nothing. The empty entry of a
    // first start counts as an ordinary entry and moves down.
    const Row rows[] = {
        {"first_start_keeps_the_empty_entry", {""}, "/a", {"/a", ""}},
        {"new_path_goes_first", {"/a", "/b"}, "/c", {"/c", "/a", "/b"}},
        {"sixth_entry_drops_the_oldest", {"/1", "/2", "/3", "/4", "/5"}, "/6", {"/6", "/1", "/2", "/3", "/4"}},
        {"third_moves_to_front_without_duplicate", {"/1", "/2", "/3", "/4", "/5"}, "/3", {"/3", "/1", "/2", "/4", "/5"}},
        {"first_stays_first", {"/1", "/2"}, "/1", {"/1", "/2"}},
        {"comparison_is_case_sensitive", {"/Haus.zpro"}, "/haus.zpro", {"/haus.zpro", "/Haus.zpro"}},
    };
    Main_Settings settings;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The list is replaced for each row, so one settings object serves them all and the store
        // plays no part.
        settings.recentProjects = row.before;
        settings.addRecentFile(row.added);
        EXPECT_EQ(settings.recentProjects, row.after);
    }
}

TEST_F(MainSettingsTest, AddAndRemoveConnection)
{
    Main_Settings settings;
    // An empty record is ignored, so no blank connection gets into the list.
    settings.addConnection(QString());
    EXPECT_TRUE(settings.clientConnections.isEmpty());
    settings.addConnection("a");
    settings.addConnection("b");
    // A record already in the list is not added twice and keeps its place, unlike a recent file,
    // which moves to the front.
    settings.addConnection("a");
    EXPECT_EQ(settings.clientConnections, (QStringList{"a", "b"}));
    // Appending directly goes around the duplicate check and gives a, b, a. Removing "a" then
    // takes out only the first one and leaves b, a.
    settings.clientConnections.append("a");
    settings.removeConnection("a");
    EXPECT_EQ(settings.clientConnections, (QStringList{"b", "a"}));
    settings.removeConnection("missing");
    EXPECT_EQ(settings.clientConnections, (QStringList{"b", "a"}));
}

TEST_F(MainSettingsTest, PanelFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Main_Settings settings;
    // The panel path is programFolder followed directly by "oem/oem.ini", so the folder must end
    // in a separator. It is set before loadPanelFile(), which looks for the file there.
    settings.programFolder = folder.path() + "/";
    EXPECT_EQ(settings.panelFilePath(), folder.path() + "/oem/oem.ini");

    // Missing file: the defaults.
    settings.loadPanelFile();
    EXPECT_TRUE(settings.panelShowToolBar);
    EXPECT_TRUE(settings.panelShowHomeButton);
    EXPECT_TRUE(settings.panelShowSettingsButton);
    EXPECT_TRUE(settings.panelShowTargetButton);
    EXPECT_FALSE(settings.panelDisableScrolling);
    EXPECT_FALSE(settings.panelAutoConnect);
    EXPECT_EQ(settings.panelConnectUser, "root");
    // Without a stored password the panel takes panelPasswordDefault, which the store can
    // override.
    EXPECT_EQ(settings.panelConnectPassword, settings.panelPasswordDefault);
    EXPECT_EQ(settings.panelConnectPassword.size(), 6);
    // Only the network part of the default address is checked, as one of two private ranges.
    EXPECT_TRUE(settings.panelConnectAddress.startsWith("192.168.") || settings.panelConnectAddress.startsWith("10."));

    // Every value now differs from the default checked above, so reading them back later proves
    // that they came from the file.
    settings.panelShowToolBar = false;
    settings.panelShowHomeButton = false;
    settings.panelShowSettingsButton = false;
    settings.panelShowTargetButton = false;
    settings.panelDisableScrolling = true;
    settings.panelAutoConnect = true;
    settings.panelConnectAddress = "10.0.0.9";
    settings.panelConnectUser = "panel";
    settings.panelConnectPassword = "geheim";
    settings.savePanelFile();

    // Read with a plain QSettings and not through Main_Settings, so a key renamed in both its load
    // and its save code would still be noticed.
    QSettings file(settings.panelFilePath(), QSettings::IniFormat);
    file.beginGroup("Settings");
    // Nine panel members and version_app make ten keys.
    EXPECT_EQ(file.childKeys().size(), 10);
    EXPECT_EQ(file.value("version_app").toString(), "1.278");
    EXPECT_FALSE(file.value("show_toolbar").toBool());
    EXPECT_EQ(file.value("auto_connect_ip").toString(), "10.0.0.9");
    file.endGroup();

    Main_Settings other;
    // A new object takes its programFolder from the store, where the temporary folder was never
    // saved, so it must be set before loading.
    other.programFolder = settings.programFolder;
    other.loadPanelFile();
    EXPECT_FALSE(other.panelShowToolBar);
    EXPECT_FALSE(other.panelShowHomeButton);
    EXPECT_FALSE(other.panelShowSettingsButton);
    EXPECT_FALSE(other.panelShowTargetButton);
    EXPECT_TRUE(other.panelDisableScrolling);
    EXPECT_TRUE(other.panelAutoConnect);
    EXPECT_EQ(other.panelConnectAddress, "10.0.0.9");
    EXPECT_EQ(other.panelConnectUser, "panel");
    EXPECT_EQ(other.panelConnectPassword, "geheim");
}

TEST_F(MainSettingsTest, BuiltInSecretsAreDefaultsButNeverWritten)
{
    Main_Settings settings;
    // Two hex digits for each byte, so 64 characters describe a key of 32 bytes.
    EXPECT_EQ(settings.linkKeyHex.size(), 64);
    EXPECT_EQ(settings.linkKeyHex.toStdString(), linkKeyToHex(builtInLinkKey()));
    // Constructing the settings also sets the key in use for the process; with nothing stored that
    // is the built-in one.
    EXPECT_EQ(linkKey(), builtInLinkKey());
    EXPECT_EQ(settings.serviceDigest1.size(), 32);
    EXPECT_EQ(settings.serviceDigest2.size(), 32);
    EXPECT_EQ(settings.serviceDigest1, settings.serviceDigest1.toLower());
    EXPECT_FALSE(settings.newProjectPassword.isEmpty());
    // The controller simulator starts with the same password.
    EXPECT_EQ(settings.newProjectPassword.toStdString(), builtInControllerPassword());
    EXPECT_EQ(settings.panelPasswordDefault.size(), 6);
    EXPECT_FALSE(settings.relayHost.isEmpty());
    settings.save();

    // The object serves only to learn the path. Searching the raw file finds a secret under
    // whatever key it was written. This needs a platform where QSettings keeps its native format
    // in a file, as on Linux; on Windows it is the registry.
    const QString file = QSettings("Tesmo-DEV", "Settings").fileName();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    const QByteArray content = f.readAll();
    // An empty file would hold no secret either, and the search below would pass without proving
    // anything.
    ASSERT_FALSE(content.isEmpty());
    for (const QString& secret : {settings.linkKeyHex, settings.newProjectPassword, settings.panelPasswordDefault,
                                  settings.serviceDigest1, settings.serviceDigest2})
        EXPECT_FALSE(content.contains(secret.toUtf8()));
}

TEST_F(MainSettingsTest, StoredSecretsOverrideTheBuiltInValues)
{
    // The digits "aa" make the byte 0xAA, so this text stands for a key with every byte 0xAA, as
    // filled in below.
    const QString key(64, 'a');
    {
        QSettings s = store();
        s.setValue("aab2c189-8a39-4f6f-88c0-5a1c471e6585", key);
        s.setValue("2e4bdeb4-371e-4415-ad0c-9ea135b36be7", "anlage1");
        s.setValue("347f207f-5c1e-49ce-91fe-eb37ff4a8cdc", "123456");
        s.setValue("b1381781-da9a-45b1-adee-8cb942dcafe5", QString(32, '1'));
        s.setValue("c7ef6ea6-1e28-4db2-8972-723a81c114d1", QString(32, '2'));
        s.setValue("83d25b12-28dc-4a58-8b72-bd431fd53cb4", "relay.example.invalid");
    }
    Main_Settings settings;
    EXPECT_EQ(settings.linkKeyHex, key);
    LinkKey expected;
    expected.fill(0xAA);
    // No call hands the key over: loading the settings has replaced the one that linkKey()
    // returns.
    EXPECT_EQ(linkKey(), expected);
    EXPECT_EQ(settings.newProjectPassword, "anlage1");
    EXPECT_EQ(settings.panelPasswordDefault, "123456");
    EXPECT_EQ(settings.serviceDigest1, QString(32, '1'));
    EXPECT_EQ(settings.serviceDigest2, QString(32, '2'));
    EXPECT_EQ(settings.relayHost, "relay.example.invalid");
    // The link and the connection records use it from now on.
    EXPECT_EQ(relayHostName(), "relay.example.invalid");

    // Kept on save; back at the built-in value the key leaves the store.
    settings.save();
    EXPECT_EQ(store().value("2e4bdeb4-371e-4415-ad0c-9ea135b36be7").toString(), "anlage1");
    SetUp();
    // Loaded from the store just emptied, so its password is the built-in one. The older object
    // still holds the overriding values in memory, and its save() below writes those that were not
    // reset.
    Main_Settings builtIn;
    settings.newProjectPassword = builtIn.newProjectPassword;
    settings.relayHost = QString::fromStdString(builtInRelayHostName());
    settings.save();
    // The key is removed, not written with the built-in value, which keeps the built-in password
    // out of the store.
    EXPECT_FALSE(store().contains("2e4bdeb4-371e-4415-ad0c-9ea135b36be7"));
    EXPECT_FALSE(store().contains("83d25b12-28dc-4a58-8b72-bd431fd53cb4"));
    EXPECT_EQ(relayHostName(), builtInRelayHostName());
    // Only the password and the relay host were reset. The key of 64 times "a" was still in the
    // object, so save() stored it again and put it back in use.
    EXPECT_EQ(linkKey(), expected); // still stored
    // Not 64 hex digits, so it cannot be a key; after saving, the process uses the built-in key
    // and not the previous one.
    settings.linkKeyHex = "zu kurz";
    settings.save();
    EXPECT_EQ(linkKey(), builtInLinkKey());
}

TEST_F(MainSettingsTest, WindowGeometryAndStateLiveInStoresOfTheirOwn)
{
    QWidget window;
    window.setGeometry(40, 50, 333, 222);
    saveWindowGeometry(&window, "TEST-DLG");
    // The window's name serves as the organization of the store and again as the key inside it.
    // SetUp() clears only the main store, so these entries outlive the test.
    EXPECT_TRUE(QSettings("TEST-DLG", "f3f3f747-3527-41cb-9018-e12d0f9a92d7").contains("TEST-DLG"));
    EXPECT_FALSE(store().contains("TEST-DLG"));

    QWidget other;
    // Starts with another size, so 333 by 222 can only come from the saved geometry.
    other.setGeometry(0, 0, 100, 100);
    restoreWindowGeometry(&other, "TEST-DLG");
    EXPECT_EQ(other.size(), QSize(333, 222));

    QWidget untouched;
    untouched.setGeometry(5, 6, 70, 80);
    // Nothing may ever be saved under this name: the test shows that a window without a stored
    // entry keeps the geometry it has.
    restoreWindowGeometry(&untouched, "NEVER-SAVED");
    EXPECT_EQ(untouched.geometry(), QRect(5, 6, 70, 80));

    QMainWindow main;
    auto* bar = main.addToolBar("bar");
    // QMainWindow finds tool bars by their object name when it restores a state, so the bar in the
    // second window must have the same name.
    bar->setObjectName("bar");
    // Moves the bar away from the top area where addToolBar() first put it; otherwise a restore
    // that did nothing would look the same.
    main.addToolBar(Qt::LeftToolBarArea, bar);
    saveWindowState(&main, "TEST-MAIN");
    EXPECT_TRUE(QSettings("TEST-MAIN", "3415bb2d-a368-4100-bc27-cb0c4f082b27").contains("TEST-MAIN"));
    QMainWindow restored;
    auto* bar2 = restored.addToolBar("bar");
    bar2->setObjectName("bar");
    // The bar must exist before this call, since restoring places existing tool bars and does not
    // create them.
    restoreWindowState(&restored, "TEST-MAIN");
    EXPECT_EQ(restored.toolBarArea(bar2), Qt::LeftToolBarArea);
}
