/*
 * Keeps the program's settings and runs its check for a newer version. Two tables tie stored keys
 * to a member, a storage form and a default, and the same row functions walk them for reading,
 * resetting and writing. The constructor loads the store, passes the relay host and link key on to
 * the link code, sets the panel settings to their defaults and may schedule a check. A check goes
 * from onCheckVersion() through the connection and the reply to a posted answer, with one timer
 * bounding the wait for the reply. The free functions at the end keep window geometry and state in
 * separate stores.
 */
#include "Main_Settings.h"

#include "DB_Data_Base.h"
#include "Dialog_Seam.h"
#include "LinkFixedTexts.h"
#include "LinkKey.h"
#include "LiteralCode.h"
#include "Main_Network_Client.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "Program_Version.h"
#include "RelayHost.h"
#include "StringUtils.h"

#include <QDesktopServices>
#include <QCoreApplication>
#include <QDir>
#include <QMainWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <QtDebug>

#include <cstring>
#include <string>
#include <type_traits>
#include <variant>

const char* const settingsOrganisation = "Tesmo-DEV";

namespace {

// The published settings, not owned: whoever made the object deletes it, and its destructor
// withdraws the pointer.
Main_Settings* g_settings = nullptr;

const char* const settingsApplication = "Settings";
// The geometry and state stores take the window's name as organisation and these texts as
// application, so a changed text leaves the saved positions unfound.
const char* const geometryApplication = "f3f3f747-3527-41cb-9018-e12d0f9a92d7";
const char* const stateApplication = "3415bb2d-a368-4100-bc27-cb0c4f082b27";

// The settings keys; the stored settings of every installation depend on
// these texts.
namespace Key {
const char* const AddressPrefix = "5ea5d3dcbd02";
const char* const ColumnType = "5ea5d3dcbd03";
const char* const ColumnConnected = "5ea5d3dcbd04";
const char* const ColumnLInit = "5ea5d3dcbd05";
const char* const ColumnLZykl = "5ea5d3dcbd06";
const char* const ColumnAddress = "5ea5d3dcbd07";
const char* const PageTabBars = "c762d2d0-90e2-4089-afe5-8a2906c63993";
const char* const DesignerGrid = "a5850367-fccc-4637-8190-2db253be46e0";
const char* const ProgramGrid = "3ffc764e-3fb7-40e9-b684-3a23b852704c";
const char* const AutosaveMinutes = "9e98bdaa-0723-4746-ba26-8b6973321152";
const char* const ClientVerticalToolBar = "1dc5f08a-2a4c-4775-90b5-79b2d2509e15";
const char* const ClientFullScreen = "fe4cd0d6-bdee-417b-b09f-c9dfd86f07fe";
const char* const ClientHorizontalToolBar = "e8262525-8c5a-4e47-a106-1d4b38878f09";
const char* const ClientNoStandby = "01dde799-b737-4f9e-9073-4ac790f80ca2";
const char* const ClientConnections = "a4fffc8e-44cb-4163-85c0-20aeee78034d";
const char* const Language = "8d411cd9-81dc-4a00-a220-507834981a4d";
const char* const ClientLastConnection = "58e73f10-75ac-4336-b6cb-d603108a0cc6";
const char* const ClientProjectFile = "cf8f5af1-03ec-4c86-b7f2-b0627074d376";
const char* const EsfFolder = "2cac9f21-25d4-4961-afe2-09dd379d22c8";
const char* const ScriptFolder = "sdf456bvpjs-25d4-4961-afe2-4fg78";
const char* const ImageFolder = "830ee8d8-26a2-4e76-a4fb-a2df6556602d";
const char* const ProgramFolder = "3deb377d-e2ad-43d0-9292-42507fd1d62c";
const char* const ProjectFolder = "e3b478ba-3584-4621-8764-2a2810ec9100";
const char* const RecentProjects = "3d917c0d-ee1a-4192-b0c4-af86657d7290";
const char* const AutoVersionCheck = "880c5600-5182-4b22-9eed-dd7c0e9778ef";
const char* const RelayHost = "83d25b12-28dc-4a58-8b72-bd431fd53cb4";
const char* const LinkKey = "aab2c189-8a39-4f6f-88c0-5a1c471e6585";
const char* const NewProjectPassword = "2e4bdeb4-371e-4415-ad0c-9ea135b36be7";
const char* const PanelPasswordDefault = "347f207f-5c1e-49ce-91fe-eb37ff4a8cdc";
const char* const ServiceDigest1 = "b1381781-da9a-45b1-adee-8cb942dcafe5";
const char* const ServiceDigest2 = "c7ef6ea6-1e28-4db2-8972-723a81c114d1";
} // namespace Key

// Panel file keys.
namespace Panel {
const char* const Group = "Settings";
const char* const ShowToolBar = "show_toolbar";
const char* const ShowHome = "show_toolbar_button_home";
const char* const ShowSettings = "show_toolbar_button_settings";
const char* const ShowTarget = "show_toolbar_button_target";
const char* const DisableScrolling = "disable_scrolling";
const char* const AutoConnect = "auto_connect";
const char* const AutoConnectIp = "auto_connect_ip";
const char* const AutoConnectUser = "auto_connect_user";
const char* const AutoConnectPassword = "auto_connect_password";
// Has no row in panelRows: savePanelFile() writes it by itself, and loadPanelFile() does not read
// it.
const char* const VersionApp = "version_app";
} // namespace Panel

// Every plain connection record text holds at least one field, and so its
// end byte; a scrambled text consists of alphabet characters only.
QString connectionMarker()
{
    return QString(QLatin1Char(RecordText::FieldEnd));
}

// Expects a text that is already scrambled, as STUDIO_SCRAMBLED gives it, not a plain literal.
QString literal(const char* scrambled)
{
    return QString::fromStdString(unscrambleLiteral(scrambled));
}

// The built-in values, held scrambled like every fixed text.
QString builtInRelayHost() { return QString::fromStdString(builtInRelayHostName()); }
// As hex text, because the setting is kept as text and writeRows() compares the two as texts. The
// same key spelled in another case would count as different and be stored.
QString builtInLinkKeyHex()
{
    return QString::fromStdString(linkKeyToHex(builtInLinkKey()));
}
QString builtInNewProjectPassword() { return QString::fromStdString(builtInControllerPassword()); }
QString builtInPanelPassword() { return literal(STUDIO_SCRAMBLED("wx0fwl")); }
QString builtInServiceDigest1() { return literal(STUDIO_SCRAMBLED("1c89d3659605f9dd219fc341f6555743")); }
QString builtInServiceDigest2() { return literal(STUDIO_SCRAMBLED("f6ff600d7466747c671b236b610e3d8b")); }
QString builtInClientProjectFile() { return literal(STUDIO_SCRAMBLED("app.zpro")); }
QString builtInPanelAddress() { return literal(STUDIO_SCRAMBLED("192.168.0.10")); }

QString scrambled(const QString& plain)
{
    return QString::fromStdString(scrambleText(plain.toStdString()));
}

QString unscrambled(const QString& text)
{
    return QString::fromStdString(unscrambleText(text.toStdString()));
}

// The help pages and the panel file are installed beside the program, not
// wherever it was started from.
QString defaultProgramFolder()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

// How a setting is kept in its store.
enum class Storage {
    Plain,     //!< the member's value as it is
    Scrambled, //!< each text scrambled; a text read back that holds the connection marker is taken as plain
    BuiltIn,   //!< written only when it differs from the default, removed otherwise (secrets, moving values)
};

using UIntMember = unsigned Main_Settings::*;
using BoolMember = bool Main_Settings::*;
using TextMember = QString Main_Settings::*;
using ListMember = QStringList Main_Settings::*;

// One stored setting: its key, the member it fills, how it is kept and its
// default. A default may depend on the settings read before it in the table.
struct SettingRow {
    const char* key;
    std::variant<UIntMember, BoolMember, TextMember, ListMember> member;
    Storage storage;
    // While reading, this gets settings filled only up to the row above; while writing, it gets
    // the complete settings.
    QVariant (*defaultValue)(const Main_Settings& read);
};

// Defaults of the rows.
template <auto Value>
QVariant always(const Main_Settings&)
{
    return QVariant(Value);
}
// The table holds the function and calls it when a default is needed. A value computed while the
// table is initialised would come too early for applicationDirPath(), which needs the application
// object.
template <QString (*Value)()>
QVariant valueOf(const Main_Settings&)
{
    return Value();
}
QVariant noText(const Main_Settings&) { return QString(); }
QVariant noTexts(const Main_Settings&) { return QStringList(); }
// The single empty entry moves to the end as addRecentFile() prepends paths, and drops out once
// five different files stand before it.
QVariant oneEmptyText(const Main_Settings&) { return QStringList{QString()}; }
QVariant german(const Main_Settings&) { return QStringLiteral("de"); }
QVariant rootUser(const Main_Settings&) { return QStringLiteral("root"); }
// Needs the project folder's row to stand before the rows that use this. The folder is taken as
// read, before load() appends a closing slash to it.
QVariant projectFolderRead(const Main_Settings& read) { return read.projectFolder; }
// Used by the panel rows, so the store must be loaded before the panel file is read or its rows
// are reset.
QVariant panelPasswordRead(const Main_Settings& read) { return read.panelPasswordDefault; }
QString documentsFolder() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

// The settings store's rows, in the order they are read.
// clang-format off
const SettingRow storeRows[] = {
    {Key::ProgramFolder, &Main_Settings::programFolder, Storage::BuiltIn, &valueOf<defaultProgramFolder>},
    {Key::ProjectFolder, &Main_Settings::projectFolder, Storage::Plain, &valueOf<documentsFolder>},
    {Key::RecentProjects, &Main_Settings::recentProjects, Storage::Plain, &oneEmptyText},
    {Key::EsfFolder, &Main_Settings::esfFolder, Storage::Plain, &projectFolderRead},
    {Key::ScriptFolder, &Main_Settings::scriptFolder, Storage::Plain, &projectFolderRead},
    {Key::ImageFolder, &Main_Settings::imageFolder, Storage::Plain, &noText},
    {Key::AutoVersionCheck, &Main_Settings::autoVersionCheck, Storage::Plain, &always<false>},
    {Key::DesignerGrid, &Main_Settings::designerGrid, Storage::Plain, &always<1u>},
    {Key::ProgramGrid, &Main_Settings::programGrid, Storage::Plain, &always<1u>},
    {Key::AutosaveMinutes, &Main_Settings::autosaveMinutes, Storage::Plain, &always<0u>},
    {Key::PageTabBars, &Main_Settings::pageTabBars, Storage::Plain, &always<0u>},
    {Key::AddressPrefix, &Main_Settings::addressPrefix, Storage::Plain, &always<0u>},
    {Key::ColumnType, &Main_Settings::columnType, Storage::Plain, &always<0u>},
    {Key::ColumnConnected, &Main_Settings::columnConnected, Storage::Plain, &always<0u>},
    {Key::ColumnLInit, &Main_Settings::columnLInit, Storage::Plain, &always<0u>},
    {Key::ColumnLZykl, &Main_Settings::columnLZykl, Storage::Plain, &always<0u>},
    {Key::ColumnAddress, &Main_Settings::columnAddress, Storage::Plain, &always<0u>},
    {Key::ClientVerticalToolBar, &Main_Settings::clientVerticalToolBar, Storage::Plain, &always<true>},
    {Key::ClientHorizontalToolBar, &Main_Settings::clientHorizontalToolBar, Storage::Plain, &always<false>},
    {Key::ClientFullScreen, &Main_Settings::clientFullScreen, Storage::Plain, &always<false>},
    {Key::ClientNoStandby, &Main_Settings::clientNoStandby, Storage::Plain, &always<true>},
    {Key::ClientConnections, &Main_Settings::clientConnections, Storage::Scrambled, &noTexts},
    {Key::ClientLastConnection, &Main_Settings::clientLastConnection, Storage::Scrambled, &noText},
    {Key::Language, &Main_Settings::language, Storage::Plain, &german},
    {Key::ClientProjectFile, &Main_Settings::clientProjectFile, Storage::Plain, &valueOf<builtInClientProjectFile>},
    {Key::RelayHost, &Main_Settings::relayHost, Storage::BuiltIn, &valueOf<builtInRelayHost>},
    {Key::LinkKey, &Main_Settings::linkKeyHex, Storage::BuiltIn, &valueOf<builtInLinkKeyHex>},
    {Key::NewProjectPassword, &Main_Settings::newProjectPassword, Storage::BuiltIn, &valueOf<builtInNewProjectPassword>},
    {Key::PanelPasswordDefault, &Main_Settings::panelPasswordDefault, Storage::BuiltIn, &valueOf<builtInPanelPassword>},
    {Key::ServiceDigest1, &Main_Settings::serviceDigest1, Storage::BuiltIn, &valueOf<builtInServiceDigest1>},
    {Key::ServiceDigest2, &Main_Settings::serviceDigest2, Storage::BuiltIn, &valueOf<builtInServiceDigest2>},
};

// The panel file's rows (group Panel::Group); its password defaults to the
// store's panel password, so the store is read first.
const SettingRow panelRows[] = {
    {Panel::ShowToolBar, &Main_Settings::panelShowToolBar, Storage::Plain, &always<true>},
    {Panel::ShowHome, &Main_Settings::panelShowHomeButton, Storage::Plain, &always<true>},
    {Panel::ShowSettings, &Main_Settings::panelShowSettingsButton, Storage::Plain, &always<true>},
    {Panel::ShowTarget, &Main_Settings::panelShowTargetButton, Storage::Plain, &always<true>},
    {Panel::DisableScrolling, &Main_Settings::panelDisableScrolling, Storage::Plain, &always<false>},
    {Panel::AutoConnect, &Main_Settings::panelAutoConnect, Storage::Plain, &always<false>},
    {Panel::AutoConnectIp, &Main_Settings::panelConnectAddress, Storage::Plain, &valueOf<builtInPanelAddress>},
    {Panel::AutoConnectUser, &Main_Settings::panelConnectUser, Storage::Plain, &rootUser},
    {Panel::AutoConnectPassword, &Main_Settings::panelConnectPassword, Storage::Plain, &panelPasswordRead},
};
// clang-format on

// A scrambled text as read: plain when it holds the connection marker (a
// text stored unscrambled), else unscrambled.
QString readScrambled(const QString& text, const QString& marker)
{
    // The test is made for each text, so a store may hold plain and scrambled texts side by side.
    // The next save() writes them all scrambled.
    return text.contains(marker) ? text : unscrambled(text);
}

// The row's member takes `value`, as read from a store or the row's default.
void assignRow(const SettingRow& row, const QVariant& value, const QString& marker, Main_Settings& settings)
{
    // Takes stored values and defaults alike. A default of a Scrambled row that is not empty would
    // therefore have to come in one of the two forms readScrambled() accepts.
    const bool scrambledText = row.storage == Storage::Scrambled;
    std::visit(
        [&](auto member) {
            auto& field = settings.*member;
            using Field = std::decay_t<decltype(field)>;
            if constexpr (std::is_same_v<Field, unsigned>) {
                // A stored text that is no number gives 0, not the row's default: the default
                // stands in only for a missing key.
                field = value.toUInt();
            } else if constexpr (std::is_same_v<Field, bool>) {
                // An INI file gives text back: "false", "0" and an empty text read as false, other
                // texts as true.
                field = value.toBool();
            } else if constexpr (std::is_same_v<Field, QString>) {
                field = scrambledText ? readScrambled(value.toString(), marker) : value.toString();
            } else {
                field = value.toStringList();
                if (scrambledText) {
                    // Empty entries go before unscrambling, so that none turns up as a connection
                    // without content; addConnection() refuses them too.
                    field.removeAll(QString());
                    for (QString& entry : field)
                        entry = readScrambled(entry, marker);
                }
            }
        },
        row.member);
}

// Reads strictly in table order, because a row's default is computed from members that earlier
// rows have just filled. Moving a row above the one its default depends on would give it that
// member's former value.
template <std::size_t Count>
void readRows(const QSettings& store, const SettingRow (&rows)[Count], Main_Settings& settings)
{
    const QString marker = connectionMarker();
    for (const SettingRow& row : rows)
        assignRow(row, store.value(row.key, row.defaultValue(settings)), marker, settings);
}

// Every member of the rows at its default, nothing read.
template <std::size_t Count>
void resetRows(const SettingRow (&rows)[Count], Main_Settings& settings)
{
    // Takes the same way as readRows() with the default as the value, so a member holds the same
    // after a reset as after reading a store without its key.
    const QString marker = connectionMarker();
    for (const SettingRow& row : rows)
        assignRow(row, row.defaultValue(settings), marker, settings);
}

// The counterpart of readRows(): the visit turns each member into its stored form, then the row's
// storage decides between writing and removing the key. Keys that have no row are left alone.
template <std::size_t Count>
void writeRows(QSettings& store, const SettingRow (&rows)[Count], const Main_Settings& settings)
{
    for (const SettingRow& row : rows) {
        QVariant value = std::visit(
            [&](auto member) -> QVariant {
                const auto& field = settings.*member;
                using Field = std::decay_t<decltype(field)>;
                if constexpr (std::is_same_v<Field, unsigned>) {
                    return int(field);
                } else if constexpr (std::is_same_v<Field, QString>) {
                    return row.storage == Storage::Scrambled ? scrambled(field) : field;
                } else if constexpr (std::is_same_v<Field, QStringList>) {
                    if (row.storage != Storage::Scrambled)
                        return field;
                    QStringList texts;
                    // Each entry is scrambled by itself, so the stored list keeps its length and
                    // order and assignRow() can test every entry for the marker.
                    for (const QString& entry : field)
                        texts << scrambled(entry);
                    return texts;
                } else {
                    // Only the bool members are left here; they are stored as they are.
                    return field;
                }
            },
            row.member);
        // A setting whose built-in value is a secret or may move: only a
        // value that differs from the built-in one is written, so the store
        // never holds a built-in secret and follows the program's value when
        // it changes.
        if (row.storage == Storage::BuiltIn && value == row.defaultValue(settings))
            store.remove(row.key);
        else
            store.setValue(row.key, value);
    }
}

} // namespace

Main_Settings* mainSettings()
{
    return g_settings;
}

// Can be called before the settings are published or after they are withdrawn: German is the
// answer then, as for every language text other than exactly "en".
QLocale interfaceLocale()
{
    const Main_Settings* settings = mainSettings();
    if (settings && settings->language == QLatin1String("en"))
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    return QLocale(QLocale::German, QLocale::Germany);
}

// Replaces the pointer only. A former object is neither deleted nor informed, and null withdraws
// the settings.
void setMainSettings(Main_Settings* settings)
{
    g_settings = settings;
}

Main_Settings::Main_Settings(QObject* parent)
    : QObject(parent)
{
    // Made before anything can start a check, since onCheckVersion(), onNetworkRead() and
    // onProgrCancel() use the timer without testing it.
    m_checkTimer = new QTimer(this);
    m_checkTimer->setSingleShot(true);
    connect(m_checkTimer, &QTimer::timeout, this, &Main_Settings::onCheckVersionTimeout);

    // Must come before resetRows(): the panel password's default is a copy of
    // panelPasswordDefault, which load() fills.
    load();
    // The panel file is read only when asked for (loadPanelFile); its
    // settings hold their defaults until then.
    resetRows(panelRows, *this);
    // The choice is known only after load(). The check itself starts from the event loop, and not
    // at all when this object is gone by then.
    if (autoVersionCheck)
        QTimer::singleShot(CheckDelayAfterStartMs, this, &Main_Settings::onCheckVersionTimer);
}

Main_Settings::~Main_Settings()
{
    // Another object may have been published meanwhile; deleting this one must not withdraw that
    // one.
    if (g_settings == this)
        g_settings = nullptr;
}

// Fills the members from the store, repairs combinations the program does not allow, then hands
// the link values on. The panel file's settings are not touched.
void Main_Settings::load()
{
    QSettings store(settingsOrganisation, settingsApplication);
    readRows(store, storeRows, *this);
    // At least one tool bar stays on: with both stored as false the vertical one comes back, while
    // a horizontal one alone is left as chosen.
    if (!clientVerticalToolBar && !clientHorizontalToolBar)
        clientVerticalToolBar = true;
    // The folder ends in a separator so that a file name can be appended: "D:/Anlagen" becomes
    // "D:/Anlagen/", and one ending in either kind of slash stays. An empty folder stays empty,
    // because a lone slash would mean the root.
    if (!projectFolder.isEmpty() && !projectFolder.endsWith('/') && !projectFolder.endsWith('\\'))
        projectFolder += '/';
    applyBuiltInOverrides();
}

// Passes the relay host and the link key to the link code. It runs after load() and after save(),
// so a changed setting takes effect without a restart.
void Main_Settings::applyBuiltInOverrides()
{
    setRelayHostName(relayHost.toStdString());
    // The fallback rests on this starting value: linkKeyFromHex() has to leave it alone when the
    // text cannot be read.
    LinkKey key = builtInLinkKey();
    if (!linkKeyFromHex(linkKeyHex.toStdString(), &key))
        qWarning("The stored link key is not 64 hex digits; the built-in key is used.");
    // Saving other settings does not set the same key again.
    if (key != linkKey())
        setLinkKey(key);
}

// Writes the store's rows only; changes to the panel settings need savePanelFile().
void Main_Settings::save()
{
    QSettings store(settingsOrganisation, settingsApplication);
    writeRows(store, storeRows, *this);
    applyBuiltInOverrides();
}

// Keeps the newest path first, each path once and at most five. With A, B, C, D, E in the list,
// adding C gives C, A, B, D, E; adding F then gives F, C, A, B, D and drops E. Paths are compared
// as exact texts, and the list reaches the store only with save().
void Main_Settings::addRecentFile(const QString& path)
{
    recentProjects.removeOne(path);
    recentProjects.prepend(path);
    while (recentProjects.size() > 5)
        recentProjects.removeLast();
}

// Connections are held as plain record texts and compared whole, so a record that differs in one
// field is a new entry. An empty or known text changes nothing.
void Main_Settings::addConnection(const QString& text)
{
    if (text.isEmpty() || clientConnections.contains(text))
        return;
    clientConnections.append(text);
}

// Needs the exact record text; an unknown one leaves the list as it is. As with adding, save()
// makes it last.
void Main_Settings::removeConnection(const QString& text)
{
    clientConnections.removeOne(text);
}

// Adds no separator, so programFolder has to end in one, as its default does: "/opt/studio/" gives
// "/opt/studio/oem/oem.ini".
QString Main_Settings::panelFilePath() const
{
    return programFolder + "oem/oem.ini";
}

// A missing file or key gives the row's default, so panel members changed in memory and not saved
// are overwritten either way.
void Main_Settings::loadPanelFile()
{
    QSettings file(panelFilePath(), QSettings::IniFormat);
    file.beginGroup(Panel::Group);
    readRows(file, panelRows, *this);
    file.endGroup();
}

void Main_Settings::savePanelFile()
{
    QSettings file(panelFilePath(), QSettings::IniFormat);
    file.beginGroup(Panel::Group);
    writeRows(file, panelRows, *this);
    // Written inside the group beside the rows, so the panel file tells which program version
    // saved it last.
    file.setValue(Panel::VersionApp, QString::fromLatin1(programVersion));
    file.endGroup();
    file.sync();
}

// ---------------------------------------------------------------------------
// Program-version check

QString Main_Settings::downloadUrl()
{
    return literal(STUDIO_SCRAMBLED("https://www.tesmo-studio.de/download"));
}

// Compares the versions as single decimal numbers, not part by part: 2.5 is newer than 2.45. An
// equal number is not newer.
bool Main_Settings::isNewerVersion(const QString& offered)
{
    return textToDouble(offered.toStdString()) > textToDouble(programVersion);
}

// Either function may be empty; the check then runs without showing its status.
void Main_Settings::setCheckStatusDisplay(ShowStatus show, HideStatus hide)
{
    m_showStatus = std::move(show);
    m_hideStatus = std::move(hide);
}

// Counts from the next connection on: a wait already running keeps the time it was started with.
void Main_Settings::setCheckTimeout(int milliseconds)
{
    m_checkTimeoutMs = milliseconds;
}

void Main_Settings::showCheckStatus()
{
    // Set even without a display function, so that hideCheckStatus() can rely on the flag alone.
    m_checkStatusShown = true;
    if (m_showStatus)
        m_showStatus(tr("Prüfe auf Update"), 50);
}

// Only what the check showed is hidden: the status bar may meanwhile show
// another operation's progress.
void Main_Settings::hideCheckStatus()
{
    if (!m_checkStatusShown)
        return;
    // Cleared before the call, so a hide function that leads back here finds nothing left to hide.
    m_checkStatusShown = false;
    if (m_hideStatus)
        m_hideStatus();
}

void Main_Settings::onCheckVersionTimer()
{
    // An automatic check speaks up only when there is a newer version.
    onCheckVersion(false);
}

void Main_Settings::onCheckVersion()
{
    // This check also reports that the program is up to date.
    onCheckVersion(true);
}

// Starts a check or restarts a running one, and returns without the result: that comes through
// onNetworkConnect(), onNetworkRead() and onCheckVersionAnswer(). A restart also replaces the
// former check's choice between silent and reporting.
void Main_Settings::onCheckVersion(bool interactive)
{
    // The check client retries every 10 s while it cannot connect; with no
    // host at all it would do so for the rest of the run.
    if (QString::fromStdString(relayHostName()).trimmed().isEmpty()) {
        qInfo("Version check skipped: no relay host.");
        return;
    }
    // Made at the first check and kept for later ones, so its signals are connected only once; as
    // a child it is deleted with the settings.
    if (!checkClient) {
        checkClient = new Main_Network_Client(this);
        // Value telegrams of this client go nowhere.
        connect(checkClient, qOverload<Network_Message*, unsigned char*>(&Main_Network_Client::onProcessNetworkRead),
                this, &Main_Settings::onNetworkRead, Qt::DirectConnection);
        // Direct connections run the slots inside the client's own emit. The header and payload
        // pointers therefore need not outlive the signal, but the slots must be brief and must not
        // close the client.
        connect(checkClient, &Main_Network_Client::onProcessNetworkConnect, this, &Main_Settings::onNetworkConnect,
                Qt::DirectConnection);
    }
    // Clears what a former check left before connecting: its timer, an answer not yet asked and
    // its status. Connecting comes last because the client's signals set the same flag, timer and
    // status again.
    checkIsInteractive = interactive;
    m_checkTimer->stop();
    m_answerPending = false;
    hideCheckStatus();
    checkClient->connectToRelay();
}

void Main_Settings::onNetworkConnect(bool connected, DB_Connections::ITEM)
{
    // A lost connection changes nothing here: a running wait goes on, and the client may come back
    // within it.
    if (!connected)
        return;
    showCheckStatus();
    // The wait counts from the connection, not from the start of the check, so the time needed to
    // reach the relay is not included. A reconnection starts the full wait anew.
    m_checkTimer->start(m_checkTimeoutMs);
}

void Main_Settings::onNetworkRead(Network_Message* header, unsigned char* payload)
{
    // Other telegrams are ignored and do not end the wait.
    if (!header || header->command != Network_Command::Program_Version)
        return;
    hideCheckStatus();
    // An empty reply is no answer: the waiting time still ends the check.
    if (!payload || header->dataLength() <= 0 || m_answerPending)
        return;
    const char* text = reinterpret_cast<const char*>(payload);
    // The payload need not end in a zero byte: the length is the first zero or the data length,
    // whichever comes first. Eight bytes holding "4.25" and four zeros give a text of four
    // characters.
    m_offeredVersion = QString::fromUtf8(text, static_cast<int>(strnlen(text, std::size_t(header->dataLength()))));
    m_checkTimer->stop();
    // This runs inside the check client's read loop, where no dialog may
    // open and the client must not be closed under its own feet; and the
    // question waits while a file action runs, as the link's reports do.
    m_answerPending = true;
    // The settings object is the context, so the call is dropped when the settings are deleted
    // before it runs. Until then onProgrCancel() or a new check can still withdraw the answer
    // through the flag.
    Dialog_Seam::whenFree(this, [this] { onCheckVersionAnswer(); });
}

void Main_Settings::onCheckVersionAnswer()
{
    // A posted call cannot be taken back, so the flag decides. It is false after a cancel or a
    // restart, and also when an earlier posted call has already dealt with the answer.
    if (!m_answerPending)
        return;
    // Cleared before a box opens: the box runs its own event loop, and another posted call
    // arriving there must not ask again.
    m_answerPending = false;
    // Answered: nothing more to wait for, and no reconnection in the background.
    if (checkClient)
        checkClient->disconnectFromRuntime();

    // Looked up now, not when the reply came: the window may have changed while the answer waited
    // for a file action.
    QWidget* parent = currentMainWindow();
    if (isNewerVersion(m_offeredVersion)) {
        // Deliberately untranslated.
        if (Dialog_Seam::question(parent, Main_Window_Base::programTitle(),
                                  QStringLiteral("Update verfügbar, neue Version laden?"),
                                  QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
            QDesktopServices::openUrl(QUrl(downloadUrl()));
        return;
    }
    // The user hears that nothing is newer only after asking for the check.
    if (checkIsInteractive)
        Dialog_Seam::information(parent, tr("Versionsprüfung"), tr("Anwendung ist die neueste Version."),
                                 QMessageBox::Ok);
}

// Ends a check that got no usable reply, without a message. The client object stays for the next
// check, and m_answerPending is left alone, so an answer already received is still asked about.
void Main_Settings::onCheckVersionTimeout()
{
    hideCheckStatus();
    // A check left connected would reconnect and wait again after every loss.
    if (checkClient)
        checkClient->disconnectFromRuntime();
}

// Ends the check at any stage, from connecting to an answer still waiting behind a file action. It
// can also be called when no check runs or none was ever started.
void Main_Settings::onProgrCancel()
{
    m_checkTimer->stop();
    m_answerPending = false;
    hideCheckStatus();
    if (checkClient)
        checkClient->disconnectFromRuntime();
}

// The name serves as the store's organisation and as the key in it, so each window needs its own
// name, and the same one for saving and restoring.
void saveWindowGeometry(QWidget* window, const QString& name)
{
    if (!window)
        return;
    QSettings store(name, geometryApplication);
    store.setValue(name, window->saveGeometry());
}

void restoreWindowGeometry(QWidget* window, const QString& name)
{
    if (!window)
        return;
    QSettings store(name, geometryApplication);
    const QVariant value = store.value(name);
    // At a first start nothing is stored, and the window keeps the size and position it was given.
    if (value.isValid())
        window->restoreGeometry(value.toByteArray());
}

void saveWindowState(QMainWindow* window, const QString& name)
{
    if (!window)
        return;
    QSettings store(name, stateApplication);
    // The 0 is the layout version, which restoreWindowState() has to pass as well: Qt refuses a
    // state saved under another number. Raising it in both places discards old layouts.
    store.setValue(name, window->saveState(0));
}

// Call it once the window's tool bars and docks exist and have their object names, since Qt finds
// them by name when it applies the state.
void restoreWindowState(QMainWindow* window, const QString& name)
{
    if (!window)
        return;
    QSettings store(name, stateApplication);
    const QVariant value = store.value(name);
    if (value.isValid())
        window->restoreState(value.toByteArray(), 0);
}
