#include "Main_Settings.h"

#include "Dialog_Seam.h"
#include "LinkFixedTexts.h"
#include "LinkKey.h"
#include "LiteralCode.h"
#include "Main_Network_Client.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"
#include "Network_Message.h"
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
#include <QWidget>
#include <QtDebug>

#include <cstring>
#include <string>

const char* const settingsOrganisation = "Tesmo-DEV";
const char* const programVersion = "1.278";

namespace {

Main_Settings* g_settings = nullptr;

const char* const settingsApplication = "Settings";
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
const char* const VersionApp = "version_app";
} // namespace Panel

// Every plain connection record text holds at least one field, and so its
// end byte; a scrambled text consists of alphabet characters only.
QString connectionMarker()
{
    return QString::fromStdString(unscrambleLiteral(STUDIO_SCRAMBLED("\x03")));
}

QString literal(const char* scrambled)
{
    return QString::fromStdString(unscrambleLiteral(scrambled));
}

// The built-in values, held scrambled like every fixed text.
QString builtInRelayHost() { return QString::fromStdString(builtInRelayHostName()); }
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

QString readText(const QSettings& store, const char* key, const QString& def)
{
    return store.value(key, def).toString();
}

unsigned readUInt(const QSettings& store, const char* key, unsigned def)
{
    return store.value(key, def).toUInt();
}

bool readBool(const QSettings& store, const char* key, bool def)
{
    return store.value(key, def).toBool();
}

// A setting whose built-in value is a secret or may move: only a value that
// differs from the built-in one is written, so the store never holds a
// built-in secret and follows the program's value when it changes.
void writeOverride(QSettings& store, const char* key, const QString& value, const QString& builtIn)
{
    if (value == builtIn)
        store.remove(key);
    else
        store.setValue(key, value);
}

// The help pages and the panel file are installed beside the program, not
// wherever it was started from.
QString defaultProgramFolder()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

} // namespace

Main_Settings* mainSettings()
{
    return g_settings;
}

QLocale interfaceLocale()
{
    const Main_Settings* settings = mainSettings();
    if (settings && settings->language == QLatin1String("en"))
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    return QLocale(QLocale::German, QLocale::Germany);
}

void setMainSettings(Main_Settings* settings)
{
    g_settings = settings;
}

Main_Settings::Main_Settings(QObject* parent)
    : QObject(parent)
{
    m_checkTimer = new QTimer(this);
    m_checkTimer->setSingleShot(true);
    connect(m_checkTimer, &QTimer::timeout, this, &Main_Settings::onCheckVersionTimeout);

    load();
    if (autoVersionCheck)
        QTimer::singleShot(CheckDelayAfterStartMs, this, &Main_Settings::onCheckVersionTimer);
}

Main_Settings::~Main_Settings()
{
    if (g_settings == this)
        g_settings = nullptr;
}

void Main_Settings::load()
{
    QSettings store(settingsOrganisation, settingsApplication);

    programFolder = readText(store, Key::ProgramFolder, defaultProgramFolder());
    projectFolder = readText(store, Key::ProjectFolder,
                             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    recentProjects = store.value(Key::RecentProjects, QStringList{QString()}).toStringList();
    esfFolder = readText(store, Key::EsfFolder, projectFolder);
    scriptFolder = readText(store, Key::ScriptFolder, projectFolder);
    imageFolder = readText(store, Key::ImageFolder, QString());

    autoVersionCheck = readBool(store, Key::AutoVersionCheck, false);
    designerGrid = readUInt(store, Key::DesignerGrid, 1);
    programGrid = readUInt(store, Key::ProgramGrid, 1);
    autosaveMinutes = readUInt(store, Key::AutosaveMinutes, 0);
    pageTabBars = readUInt(store, Key::PageTabBars, 0);
    addressPrefix = readUInt(store, Key::AddressPrefix, 0);
    columnType = readUInt(store, Key::ColumnType, 0);
    columnConnected = readUInt(store, Key::ColumnConnected, 0);
    columnLInit = readUInt(store, Key::ColumnLInit, 0);
    columnLZykl = readUInt(store, Key::ColumnLZykl, 0);
    columnAddress = readUInt(store, Key::ColumnAddress, 0);

    clientVerticalToolBar = readBool(store, Key::ClientVerticalToolBar, true);
    clientHorizontalToolBar = readBool(store, Key::ClientHorizontalToolBar, false);
    if (!clientVerticalToolBar && !clientHorizontalToolBar)
        clientVerticalToolBar = true;
    clientFullScreen = readBool(store, Key::ClientFullScreen, false);
    clientNoStandby = readBool(store, Key::ClientNoStandby, true);

    const QString marker = connectionMarker();
    clientConnections = store.value(Key::ClientConnections, QStringList()).toStringList();
    clientLastConnection = readText(store, Key::ClientLastConnection, QString());
    if (!clientLastConnection.contains(marker))
        clientLastConnection = unscrambled(clientLastConnection);

    language = readText(store, Key::Language, QStringLiteral("de"));
    clientProjectFile = readText(store, Key::ClientProjectFile, builtInClientProjectFile());

    clientConnections.removeAll(QString());
    for (QString& entry : clientConnections) {
        if (!entry.contains(marker))
            entry = unscrambled(entry);
    }

    if (!projectFolder.isEmpty() && !projectFolder.endsWith('/') && !projectFolder.endsWith('\\'))
        projectFolder += '/';

    relayHost = readText(store, Key::RelayHost, builtInRelayHost());
    linkKeyHex = readText(store, Key::LinkKey, builtInLinkKeyHex());
    newProjectPassword = readText(store, Key::NewProjectPassword, builtInNewProjectPassword());
    panelPasswordDefault = readText(store, Key::PanelPasswordDefault, builtInPanelPassword());
    serviceDigest1 = readText(store, Key::ServiceDigest1, builtInServiceDigest1());
    serviceDigest2 = readText(store, Key::ServiceDigest2, builtInServiceDigest2());
    applyBuiltInOverrides();
}

void Main_Settings::applyBuiltInOverrides()
{
    setRelayHostName(relayHost.toStdString());
    LinkKey key = builtInLinkKey();
    if (!linkKeyFromHex(linkKeyHex.toStdString(), &key))
        qWarning("The stored link key is not 64 hex digits; the built-in key is used.");
    if (key != linkKey())
        setLinkKey(key);
}

void Main_Settings::save()
{
    QSettings store(settingsOrganisation, settingsApplication);

    store.setValue(Key::AddressPrefix, int(addressPrefix));
    store.setValue(Key::ColumnType, int(columnType));
    store.setValue(Key::ColumnConnected, int(columnConnected));
    store.setValue(Key::ColumnLInit, int(columnLInit));
    store.setValue(Key::ColumnLZykl, int(columnLZykl));
    store.setValue(Key::ColumnAddress, int(columnAddress));
    store.setValue(Key::PageTabBars, int(pageTabBars));
    store.setValue(Key::DesignerGrid, int(designerGrid));
    store.setValue(Key::ProgramGrid, int(programGrid));
    store.setValue(Key::AutosaveMinutes, int(autosaveMinutes));
    store.setValue(Key::ClientVerticalToolBar, clientVerticalToolBar);
    store.setValue(Key::ClientFullScreen, clientFullScreen);
    store.setValue(Key::ClientHorizontalToolBar, clientHorizontalToolBar);
    store.setValue(Key::ClientNoStandby, clientNoStandby);
    QStringList connections;
    for (const QString& entry : clientConnections)
        connections << scrambled(entry);
    store.setValue(Key::ClientConnections, connections);
    store.setValue(Key::Language, language);
    store.setValue(Key::ClientLastConnection, scrambled(clientLastConnection));
    store.setValue(Key::ClientProjectFile, clientProjectFile);
    store.setValue(Key::EsfFolder, esfFolder);
    store.setValue(Key::ScriptFolder, scriptFolder);
    store.setValue(Key::ImageFolder, imageFolder);
    writeOverride(store, Key::ProgramFolder, programFolder, defaultProgramFolder());
    store.setValue(Key::ProjectFolder, projectFolder);
    store.setValue(Key::RecentProjects, recentProjects);
    store.setValue(Key::AutoVersionCheck, autoVersionCheck);

    writeOverride(store, Key::RelayHost, relayHost, builtInRelayHost());
    writeOverride(store, Key::LinkKey, linkKeyHex, builtInLinkKeyHex());
    writeOverride(store, Key::NewProjectPassword, newProjectPassword, builtInNewProjectPassword());
    writeOverride(store, Key::PanelPasswordDefault, panelPasswordDefault, builtInPanelPassword());
    writeOverride(store, Key::ServiceDigest1, serviceDigest1, builtInServiceDigest1());
    writeOverride(store, Key::ServiceDigest2, serviceDigest2, builtInServiceDigest2());
    applyBuiltInOverrides();
}

void Main_Settings::addRecentFile(const QString& path)
{
    recentProjects.removeOne(path);
    recentProjects.prepend(path);
    while (recentProjects.size() > 5)
        recentProjects.removeLast();
}

void Main_Settings::addConnection(const QString& text)
{
    if (text.isEmpty() || clientConnections.contains(text))
        return;
    clientConnections.append(text);
}

void Main_Settings::removeConnection(const QString& text)
{
    clientConnections.removeOne(text);
}

QString Main_Settings::panelFilePath() const
{
    return programFolder + "oem/oem.ini";
}

void Main_Settings::loadPanelFile()
{
    QSettings file(panelFilePath(), QSettings::IniFormat);
    file.beginGroup(Panel::Group);
    panelShowToolBar = file.value(Panel::ShowToolBar, true).toBool();
    panelShowHomeButton = file.value(Panel::ShowHome, true).toBool();
    panelShowSettingsButton = file.value(Panel::ShowSettings, true).toBool();
    panelShowTargetButton = file.value(Panel::ShowTarget, true).toBool();
    panelDisableScrolling = file.value(Panel::DisableScrolling, false).toBool();
    panelAutoConnect = file.value(Panel::AutoConnect, false).toBool();
    panelConnectAddress = file.value(Panel::AutoConnectIp, builtInPanelAddress()).toString();
    panelConnectUser = file.value(Panel::AutoConnectUser, QStringLiteral("root")).toString();
    panelConnectPassword = file.value(Panel::AutoConnectPassword, panelPasswordDefault).toString();
    file.endGroup();
}

void Main_Settings::savePanelFile()
{
    QSettings file(panelFilePath(), QSettings::IniFormat);
    file.beginGroup(Panel::Group);
    file.setValue(Panel::ShowToolBar, panelShowToolBar);
    file.setValue(Panel::ShowHome, panelShowHomeButton);
    file.setValue(Panel::ShowSettings, panelShowSettingsButton);
    file.setValue(Panel::ShowTarget, panelShowTargetButton);
    file.setValue(Panel::DisableScrolling, panelDisableScrolling);
    file.setValue(Panel::AutoConnect, panelAutoConnect);
    file.setValue(Panel::AutoConnectIp, panelConnectAddress);
    file.setValue(Panel::AutoConnectUser, panelConnectUser);
    file.setValue(Panel::AutoConnectPassword, panelConnectPassword);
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

bool Main_Settings::isNewerVersion(const QString& offered)
{
    return textToDouble(offered.toStdString()) > textToDouble(programVersion);
}

void Main_Settings::setCheckStatusDisplay(ShowStatus show, HideStatus hide)
{
    m_showStatus = std::move(show);
    m_hideStatus = std::move(hide);
}

void Main_Settings::setCheckTimeout(int milliseconds)
{
    m_checkTimeoutMs = milliseconds;
}

void Main_Settings::showCheckStatus()
{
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
    m_checkStatusShown = false;
    if (m_hideStatus)
        m_hideStatus();
}

void Main_Settings::onCheckVersionTimer()
{
    onCheckVersion(false);
}

void Main_Settings::onCheckVersion()
{
    onCheckVersion(true);
}

void Main_Settings::onCheckVersion(bool interactive)
{
    // The check client retries every 10 s while it cannot connect; with no
    // host at all it would do so for the rest of the run.
    if (QString::fromStdString(relayHostName()).trimmed().isEmpty()) {
        qInfo("Version check skipped: no relay host.");
        return;
    }
    if (!checkClient) {
        checkClient = new Main_Network_Client(this);
        // Value telegrams of this client go nowhere.
        connect(checkClient, qOverload<Network_Message*, unsigned char*>(&Main_Network_Client::onProcessNetworkRead),
                this, &Main_Settings::onNetworkRead, Qt::DirectConnection);
        connect(checkClient, &Main_Network_Client::onProcessNetworkConnect, this, &Main_Settings::onNetworkConnect,
                Qt::DirectConnection);
    }
    checkIsInteractive = interactive;
    m_checkTimer->stop();
    m_answerPending = false;
    hideCheckStatus();
    checkClient->connectToRelay();
}

void Main_Settings::onNetworkConnect(bool connected, DB_Connections::ITEM)
{
    if (!connected)
        return;
    showCheckStatus();
    m_checkTimer->start(m_checkTimeoutMs);
}

void Main_Settings::onNetworkRead(Network_Message* header, unsigned char* payload)
{
    if (!header || header->command != Network_Command::Program_Version)
        return;
    hideCheckStatus();
    // An empty reply is no answer: the waiting time still ends the check.
    if (!payload || header->dataLength() <= 0 || m_answerPending)
        return;
    const char* text = reinterpret_cast<const char*>(payload);
    m_offeredVersion = QString::fromUtf8(text, static_cast<int>(strnlen(text, std::size_t(header->dataLength()))));
    m_checkTimer->stop();
    // This runs inside the check client's read loop, where no dialog may
    // open and the client must not be closed under its own feet.
    m_answerPending = true;
    QTimer::singleShot(5, this, &Main_Settings::onCheckVersionAnswer);
}

void Main_Settings::onCheckVersionAnswer()
{
    if (!m_answerPending)
        return;
    m_answerPending = false;
    // Answered: nothing more to wait for, and no reconnection in the background.
    if (checkClient)
        checkClient->disconnectFromRuntime();

    QWidget* parent = currentMainWindow();
    if (isNewerVersion(m_offeredVersion)) {
        // Deliberately untranslated.
        if (Dialog_Seam::question(parent, Main_Window_Base::programTitle(),
                                  QStringLiteral("Update verfügbar, neue Version laden?"),
                                  QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
            QDesktopServices::openUrl(QUrl(downloadUrl()));
        return;
    }
    if (checkIsInteractive)
        Dialog_Seam::information(parent, tr("Versionsprüfung"), tr("Anwendung ist die neueste Version."),
                                 QMessageBox::Ok);
}

void Main_Settings::onCheckVersionTimeout()
{
    hideCheckStatus();
    // A check left connected would reconnect and wait again after every loss.
    if (checkClient)
        checkClient->disconnectFromRuntime();
}

void Main_Settings::onProgrCancel()
{
    m_checkTimer->stop();
    m_answerPending = false;
    hideCheckStatus();
    if (checkClient)
        checkClient->disconnectFromRuntime();
}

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
    if (value.isValid())
        window->restoreGeometry(value.toByteArray());
}

void saveWindowState(QMainWindow* window, const QString& name)
{
    if (!window)
        return;
    QSettings store(name, stateApplication);
    store.setValue(name, window->saveState(0));
}

void restoreWindowState(QMainWindow* window, const QString& name)
{
    if (!window)
        return;
    QSettings store(name, stateApplication);
    const QVariant value = store.value(name);
    if (value.isValid())
        window->restoreState(value.toByteArray(), 0);
}
