#pragma once

// The program settings: one object for the whole run, created by main and
// reached through mainSettings(). Every part of the program reads the fields
// directly and calls save() right after changing one; nothing is written at
// exit.

#include "DB_Connections.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class Main_Network_Client;
class Network_Message;
class QMainWindow;
class QTimer;
class QWidget;

// Organisation of the program's settings store.
extern const char* const settingsOrganisation;

class Main_Settings : public QObject
{
    Q_OBJECT
public:
    explicit Main_Settings(QObject* parent = nullptr);
    ~Main_Settings() override;

    void load();
    void save();

    // Moves or inserts `path` to the front, at most five entries; the caller saves.
    void addRecentFile(const QString& path);
    // Appends a connection record text unless empty or already listed; the caller saves.
    void addConnection(const QString& text);
    void removeConnection(const QString& text);

    // The operating client's panel file, program folder + "oem/oem.ini".
    void loadPanelFile();
    void savePanelFile();
    QString panelFilePath() const;

    // The stored settings. Each takes its default from its row in
    // Main_Settings.cpp: the settings store's rows on every load, the panel
    // file's rows when the object is made and on every loadPanelFile().
    unsigned addressPrefix;            //!< 0/1: variable tree shows the group address before the name
    unsigned columnType;               //!< 0/1: variable tree shows "Typ"
    unsigned columnConnected;          //!< 0/1: variable tree shows "Verbundene Gruppenadressen"
    unsigned columnLInit;              //!< 0/1: variable tree shows "L.Init"
    unsigned columnLZykl;              //!< 0/1: variable tree shows "L.Zykl"
    unsigned columnAddress;            //!< 0/1: variable tree shows "Adresse"
    unsigned pageTabBars;              //!< 0/1: page area shows its tab bars; read at start only
    unsigned designerGrid;             //!< 0/1: visualization pages show their grid
    unsigned programGrid;              //!< 0/1: program pages show their grid
    unsigned autosaveMinutes;          //!< minutes between automatic saves; 0 = off
    bool clientVerticalToolBar;        //!< operating client: vertical tool bar
    bool clientFullScreen;             //!< operating client: no title bar
    bool clientHorizontalToolBar;      //!< operating client: horizontal tool bar
    bool clientNoStandby;              //!< operating client: prevent standby
    bool panelShowToolBar;             //!< panel file: show tool bar
    bool panelShowHomeButton;          //!< panel file: show home button
    bool panelShowSettingsButton;      //!< panel file: show settings button
    bool panelShowTargetButton;        //!< panel file: show target button
    bool panelDisableScrolling;        //!< panel file: disable scrolling
    bool panelAutoConnect;             //!< panel file: connect automatically
    QStringList clientConnections;     //!< operating client: connection record texts, plain in memory
    QString language;                  //!< "de" or "en"; takes effect at the next start
    QString clientLastConnection;      //!< operating client: record text of the last connection, plain
    QString clientProjectFile;         //!< operating client: name of its local project file
    QString panelConnectAddress;       //!< panel file: address of the automatic connection
    QString panelConnectUser;          //!< panel file: user of the automatic connection
    QString panelConnectPassword;      //!< panel file: password of the automatic connection
    QString esfFolder;                 //!< last folder of the ESF import and script export
    QString scriptFolder;              //!< last folder of the script import
    QString imageFolder;               //!< last folder of the image import
    QString programFolder;             //!< help pages and panel file live below it; ends with "/"
    QString projectFolder;             //!< start folder of the project dialogs; ends with "/" or "\"
    QStringList recentProjects;        //!< full paths, newest first, at most 5
    bool autoVersionCheck;             //!< check for a newer version 120 s after start
    bool checkIsInteractive = false;   //!< not stored: the running version check was asked for
    Main_Network_Client* checkClient = nullptr; //!< not stored: link client of the version check, a child

    // Built-in values that installers may point elsewhere. A stored value wins;
    // an equal one is not written, so the store never holds a built-in secret.
    QString relayHost;                 //!< host name of the relay server
    QString linkKeyHex;                //!< link cipher key, 64 hex digits; secret
    QString newProjectPassword;        //!< controller password of a new project's connection; secret
    QString panelPasswordDefault;      //!< six characters, default of the panel file's password; secret
    QString serviceDigest1;            //!< MD5 hex of the service password; secret
    QString serviceDigest2;            //!< MD5 hex of the second service password; secret

    // The program-version check shows "Prüfe auf Update" in the studio's
    // status bar while it waits; the studio window hands in its status display.
    using ShowStatus = std::function<void(const QString& text, int value)>;
    using HideStatus = std::function<void()>;
    void setCheckStatusDisplay(ShowStatus show, HideStatus hide);
    // How long a connected check waits for the relay's answer; tests shorten it.
    void setCheckTimeout(int milliseconds);
    static constexpr int CheckTimeoutMs = 10000;
    static constexpr int CheckDelayAfterStartMs = 120000;
    // The page the question "neue Version laden?" opens in the browser.
    static QString downloadUrl();
    // True when `offered` (the relay's text) reads as a greater decimal number
    // than the program's own version; a text that is no number reads as 0.
    static bool isNewerVersion(const QString& offered);

private:
    // Hands the relay host and the link key to the link and the model, which
    // use them from then on.
    void applyBuiltInOverrides();
    void showCheckStatus();
    void hideCheckStatus();

public slots:
    // The automatic check, scheduled once by the constructor.
    void onCheckVersionTimer();
    // The check the user asked for: also says when the program is up to date.
    void onCheckVersion();
    void onCheckVersion(bool interactive);
    void onNetworkConnect(bool connected, DB_Connections::ITEM entry);
    void onNetworkRead(Network_Message* header, unsigned char* payload);
    void onCheckVersionTimeout();
    void onProgrCancel();

private slots:
    // The answer to a reply, outside the check client's read loop.
    void onCheckVersionAnswer();

private:
    QTimer* m_checkTimer = nullptr;    //!< single shot: the check's waiting time; a child
    int m_checkTimeoutMs = CheckTimeoutMs; //!< waiting time of a connected check, ms
    QString m_offeredVersion;          //!< version text of the reply being answered
    bool m_answerPending = false;      //!< a reply waits for its deferred answer
    bool m_checkStatusShown = false;   //!< the check's status display is up
    ShowStatus m_showStatus;           //!< the studio's status display; may be empty
    HideStatus m_hideStatus;           //!< hides it again; may be empty
};

Main_Settings* mainSettings();
void setMainSettings(Main_Settings* settings);

// The locale of the interface language setting (German or English), so that
// dates, times and month names shown to the user follow the interface and
// not the machine's locale. German without settings.
QLocale interfaceLocale();

// Window geometry and main-window state live in stores of their own, one per
// window name.
void saveWindowGeometry(QWidget* window, const QString& name);
void restoreWindowGeometry(QWidget* window, const QString& name);
void saveWindowState(QMainWindow* window, const QString& name);
void restoreWindowState(QMainWindow* window, const QString& name);
