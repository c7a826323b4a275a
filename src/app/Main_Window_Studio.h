#pragma once

// The engineering main window: the one window of the studio. It adds every
// panel and dialog of the studio to the main-window base and shows one of
// three workplaces in its central stack (0 welcome page, 1 controller setup,
// 2 page editors) beside the side tabs "Navigation" and "Variablen".
//
// The class is large because every command of the studio is one of its
// slots. Its implementation is split by area of behaviour, one source file
// each:
//   Main_Window_Studio.cpp          construction, workplaces, panels, editors
//   Main_Window_Studio_Link.cpp     link handling, message table, comparison after login
//   Main_Window_Studio_File.cpp     project file life cycle: the window's questions, boxes
//                                   and titles around ProjectFileSession
//   Main_Window_Studio_Actions.cpp  handlers of the edit, view, help and tool bar actions
//   Main_Window_Studio_Service.cpp  controller service commands
// The actions, menus, tool bars and the status bar live in
// Main_Window_Studio_UI, which connects every action to its slot here.

#include "DB_Address.h"
#include "DB_Project.h"
#include "Main_Window_Base.h"
#include "ProjectFileSession.h"
#include "Studio_Services.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Address_Main_Window;
class ChangeMarkNet;
class DB_Data_Base;
class Dev_Connect_Progress_Dlg;
class Dev_Select_Connection;
class Dev_Service_Setup_Main_Ui;
class Dev_Welcome_Main_Ui;
class Diagnostic_Main_Ui;
class Main_Window_Dev_Navigation;
class Main_Window_Studio_UI;
class QAction;
class QCloseEvent;
class QFrame;
class QStackedWidget;
class QTabWidget;
class Service_Setup_ControllerInfo;
class Service_Setup_Password_Runtime_Dlg;
class Service_Setup_Runtime_Clock_Dlg;
class SetupAnswerReader;
class Studio_Main_Pages_Ui;
class Studio_Write_Persistent_Project_Dlg;
class Widget_Dev_Select_Images_Dlg;
class WorkingCopyLock;

// The window is the studio services (Studio_Services.h) of the areas below it.
class Main_Window_Studio : public Main_Window_Base, public Studio_Services
{
    Q_OBJECT
public:
    explicit Main_Window_Studio(QWidget* parent = nullptr);
    ~Main_Window_Studio() override;

    // ---- Window, workplaces and panels (Main_Window_Studio.cpp) ----

    // The open project's file life cycle: whether a file action runs and
    // what the link reported meanwhile.
    const ProjectFileSession& fileSession() const { return *m_session; }
    // The net under the change marks (see ChangeMarkNet).
    const ChangeMarkNet& changeMarkNet() const { return *m_markNet; }

    // commit true: every editor writes its state into the project model
    // (before a save or a transfer); false: every editor rebuilds itself from
    // the model (after a load).
    void syncEditors(bool commit);

    // The visualization pages of the page area in tab order, as they are: a
    // page not built yet has no widgets (Studio_Page_Base::ensureBuilt).
    QList<Widget_Page*> pages() override;
    // The first visualization page that is visible, or null.
    Widget_Page* currentPage() override;
    // The page jump of a visualization element; `to` equal to the back id
    // returns to the page remembered by the last jump.
    void gotoPage(QString from, QString to) override;

    // The window size of a first start: 1280 x 800, at most the screen's
    // free area.
    static QSize firstStartSize();

    Main_Window_Studio_UI* ui() const { return m_ui; }
    Dev_Service_Setup_Main_Ui* setupContainer() const override { return m_setupContainer; }
    Studio_Main_Pages_Ui* pageArea() const override { return m_pageArea; }
    Main_Window_Dev_Navigation* navigation() const { return m_navigation; }
    Address_Main_Window* variableWindow() const override { return m_variableWindow; }
    QStackedWidget* centralStack() const { return m_centralStack; }
    QStackedWidget* elementPanelStack() const { return m_elementPanelStack; }
    QFrame* variableFrame() const { return m_variableFrame; }
    QTabWidget* sideTabs() const { return m_sideTabs; }
    Dev_Welcome_Main_Ui* welcomePage() const { return m_welcomePage; }
    Diagnostic_Main_Ui* diagnostics() const { return m_diagnostics; }
    // The uses the diagnostics search finds, for the variable window's delete question.
    VariableUses variableUses(const std::function<bool(const DB_Address&)>& matches) const override;

public slots:
    // 0 welcome page, 1 controller setup, 2 page editors: checks the matching
    // workplace action and shows exactly the panels and tool bars that belong
    // to it.
    void setWorkplace(int workplace) override;
    // 0 "Navigation", 1 "Variablen".
    void showSidePanelTab(int index) override;
    // side 0 program side, 1 visualization side of the page area's panel
    // stack; tab >= 0 also makes that tab of the side current.
    void showElementPanel(int side, int tab) override;
    int currentInterfaceType() const override;
    void selectNavigationPage(QString pageId) override;
    void setUndoEnabled(bool enabled) override;
    void showPageEditors(int pageType) override;
    bool isWidgetPaletteTree(const QObject* source) const override;
    int widgetPaletteCurrentType() const override;
    Widget_Dev_Properties_Widget* widgetProperties() const override;
    Widget_Dev_Select_Images_Dlg* imagesDialog() const override { return m_imagesDlg; }
    Widget_Page* currentVisuPage() const override;
    void updateVisuPageTab(QWidget* host, QString pageId) override;
    void showWidgetProperties(Widget_Base* widget) override;
    void clearWidgetProperties() override;
    void showPageProperties(Widget_Page* page) override;

    // ---- Link handling, message table, comparison after login (Main_Window_Studio_Link.cpp) ----
public:
    // The window's own part: the page area's renewal countdown and the
    // autosave, then the base's heartbeat; the pages get their ticks from
    // the base.
    void onTimer(int interval) override;
    void onNetworkConnect(bool connected, DB_Connections::ITEM entry) override;
    void onNetworkMessage(Network_Message* header, unsigned char* payload) override;
    void onNetworkTelegram(DB_Address_Network_Telegram telegram) override;
protected:
    // The page area's pages: every tab for messages and telegrams, its tick list for ticks.
    PageList messagePages() override;
    PageList tickPages() override;
public slots:
    // Started 5 ms after the controller refused the login.
    void onErrorAuthentificationTriggered();
    // Started 5 ms after the controller reported its project header.
    void onProjectLoadedTriggered();
public:
    // The window's own part of a controller message: one handler per command
    // that concerns the window, one row each. A command without a row only
    // reaches the receivers. Adding one: write its handler below (in
    // Main_Window_Studio_Link.cpp) and add its row to messageRows().
    using MessageHandler = void (Main_Window_Studio::*)(const Network_Message& header, const unsigned char* payload);
    struct MessageRow {
        int command;            //!< Network_Command number
        MessageHandler handler; //!< the window's own part of it
    };
    static const std::vector<MessageRow>& messageRows();
    // The handler of a command (its first row), or null.
    static MessageHandler messageHandler(int command);
private:
    // The handlers of messageRows(), named after their commands, in its order.
    void handleUpdateStarted(const Network_Message& header, const unsigned char* payload);
    void handleLoginAccepted(const Network_Message& header, const unsigned char* payload);
    void handleLoginRefused(const Network_Message& header, const unsigned char* payload);
    void handleRelayControllerAbsent(const Network_Message& header, const unsigned char* payload);
    void handleRelayUnknownId(const Network_Message& header, const unsigned char* payload);
    void handleRelayNotLinked(const Network_Message& header, const unsigned char* payload);
    void handleRelayControllerReached(const Network_Message& header, const unsigned char* payload);
    void handleLinkLost(const Network_Message& header, const unsigned char* payload);
    void handleProgressHide(const Network_Message& header, const unsigned char* payload);
    void handleProgressVariables(const Network_Message& header, const unsigned char* payload);
    void handleProgressProgram(const Network_Message& header, const unsigned char* payload);
    void handleProgressWidgets(const Network_Message& header, const unsigned char* payload);
    void handleProgressDatabase(const Network_Message& header, const unsigned char* payload);
    void handleSyncCount(const Network_Message& header, const unsigned char* payload);
    void handleSyncDone(const Network_Message& header, const unsigned char* payload);
    void handleFileData(const Network_Message& header, const unsigned char* payload);
    void handleFileUnavailable(const Network_Message& header, const unsigned char* payload);
    void handleFileProgress(const Network_Message& header, const unsigned char* payload);
    void handleCommandFailed(const Network_Message& header, const unsigned char* payload);
    void handlePersistentStored(const Network_Message& header, const unsigned char* payload);
    void handlePersistentNotStored(const Network_Message& header, const unsigned char* payload);
    void handleControlInformation(const Network_Message& header, const unsigned char* payload);
    void handleProjectHeader(const Network_Message& header, const unsigned char* payload);
    void handleSetupKnx(const Network_Message& header, const unsigned char* payload);
    void handleSetupModbusMaster(const Network_Message& header, const unsigned char* payload);
    void handleSetupModbusSlave(const Network_Message& header, const unsigned char* payload);
    void handleSetupMail(const Network_Message& header, const unsigned char* payload);
    void handleSetupKorra(const Network_Message& header, const unsigned char* payload);
    void handleVariablesBegin(const Network_Message& header, const unsigned char* payload);
    void handleMainGroup(const Network_Message& header, const unsigned char* payload);
    void handleMiddleGroup(const Network_Message& header, const unsigned char* payload);
    void handleVariable(const Network_Message& header, const unsigned char* payload);
    void handleVariablesEnd(const Network_Message& header, const unsigned char* payload);
    void handleVisuPagesBegin(const Network_Message& header, const unsigned char* payload);
    void handleVisuPage(const Network_Message& header, const unsigned char* payload);
    void handleWidget(const Network_Message& header, const unsigned char* payload);
    void handleVisuPagesEnd(const Network_Message& header, const unsigned char* payload);
    void handleProgramPagesBegin(const Network_Message& header, const unsigned char* payload);
    void handleProgramPage(const Network_Message& header, const unsigned char* payload);
    void handleBlock(const Network_Message& header, const unsigned char* payload);
    void handleBlockChanged(const Network_Message& header, const unsigned char* payload);
    void handleProgramPagesEnd(const Network_Message& header, const unsigned char* payload);
    // What several handlers share.
    // A runtime progress report moves the status bar only while it shows;
    // payload byte 0 / divisor + offset is its place on the bar.
    void showRuntimeProgress(const Network_Message& header, const unsigned char* payload, const char* text,
                             int divisor, int offset);
    // A setup record the controller sends replaces the project's.
    void takeSetupRecord(const Network_Message& header, const unsigned char* payload, DB_Data_Base& record);
    // The same for a record whose answer may be megabytes: read beside the
    // window when large, the project modified once it is in.
    template <class Record>
    void readSetupAnswer(const Network_Message& header, const unsigned char* payload, Record& record);
    // A record of one of the project's tables: `add` puts it into the open
    // project, which is then modified; nothing without a project or payload.
    void addTableRecord(const Network_Message& header, const unsigned char* payload,
                        void (*add)(DB_Project_File& project, const std::string& text));
    // A relay's refusal: the user reads why, then the link is closed.
    void refuseRelay(const QString& text);
    // Closes the connect progress dialog when it shows.
    void closeConnectDialog();
    void disconnectLink();
    // The controller's data are in step (true) or the link is gone (false):
    // the page area, the diagnostics and the open service dialogs follow.
    void setRuntimeOnline(bool online);
    // The status bar's words for the link: offline, connecting, online or
    // lost (and being retried), with the controller's name.
    void showLinkState();

    // ---- Project file life cycle (Main_Window_Studio_File.cpp) ----
public slots:
    void onFileNewTriggered() override;
    void onFileOpenTriggered() override;
    void onFileOpenTriggered(QString path) override;
    void onFileRecentTriggered(QAction* action);
    void onFileSaveTriggered() override;
    void onFileSaveAsTriggered();
    void onFileCloseTriggered();
    void onFileQuitTriggered();
    // Started 5 ms after the controller sent a file.
    void onFileReceivedTriggered();
public:
    // Once a second from the tick: counts the autosave down and saves a
    // modified project when it runs out.
    void onAutosaveTick();
protected:
    void closeEvent(QCloseEvent* event) override;
public:
    // A change marks the open project; a window without one has nothing to
    // mark, so true is ignored then.
    void setModified(bool modified) override;
private:
    // Each reports whether it succeeded; a failure has been shown to the user
    // and left the project file, the working copy and the modified flag alone.
    // `closing`: the save of a close, whose error box says how the work is
    // kept when the project file cannot be written.
    bool saveProject(bool closing = false);
    bool closeProject();
    // `lock`: the mark of the path's working copy when the caller has taken
    // it already; otherwise the open takes it.
    bool openProject(const QString& path, std::unique_ptr<WorkingCopyLock> lock = nullptr);
    // "Datei speichern?" before a close (`parent` carries the box): Nein
    // keeps the last save, Ja saves. Once answered, nothing from outside
    // changes the project any more (the link goes, the answers still being
    // read are taken in); a save that still leaves changes asks again.
    // False when the project is to stay open.
    bool askSaveBeforeClose(QWidget* parent);
    // Nothing from outside changes the project from here on: the link goes
    // and the answers still being read are taken in (waited for beside the
    // window).
    void stopOutsideChanges();
    // What is typed but not confirmed yet in the focused field of any panel
    // or cell editor goes into the project (and marks it when it changes
    // something). Every file action runs this before it looks at the
    // modified flag or asks anything. (The setup pages are written by every
    // save with the other editors, and by the close before it asks.)
    void commitPendingInput();
    // A close, a quit or the window's close asked for while a file action
    // runs (by a posted call: input waits meanwhile) is carried out once the
    // file work is done; the furthest-reaching one asked for wins.
    enum class PendingClose { None, Project, Window, Program };
    void closeAfterFileWork(PendingClose wanted);
    // What the file session asks of this window.
    ProjectFileSession::Hooks fileSessionHooks();
    // The mark of `projectFile`'s working copy, taken; null when another
    // studio holds it or it cannot be made (the user has been told why, as a
    // failure of a save or of an open).
    std::unique_ptr<WorkingCopyLock> takeWorkingCopy(const QString& projectFile, bool forSave);
    // For a command that replaces `projectFile`: its mark is taken into
    // `lock` now, unless the file is the open project's own (its mark is
    // this window's and is taken again once the project is closed). False
    // when another studio holds it.
    bool markReplacedFile(const QString& projectFile, std::unique_ptr<WorkingCopyLock>& lock);
    void restartAutosave();
    // Keeps the window geometry under "DEV-MAIN" once the window is built.
    void storeWindowGeometry();
    // A file dialog for a project file to create; the chosen name gets the
    // project ending when it has none. Empty when cancelled.
    QString chooseProjectFile(const QString& caption, const QString& start);
    void showSaveError(const QString& reason);
    // The error of a save the session refused or that failed.
    void showSaveError(const ProjectFileSession::Result& result, bool closing = false);
    // An open or a file copy (or the wait for the answers still being read)
    // runs: saving, closing, editing and the link's dialogs wait meanwhile.
    bool fileWorkRuns() const;
    // Shows `box` now, or once no file work runs any more: no dialog opens
    // inside a copy's waiting.
    void showWhenNoFileWork(std::function<void()> box);
    // After an open that dropped parts of a damaged file or unbound ports
    // linked to nothing (`unboundPorts`): one box that says how many and
    // why, before anything is saved.
    void showOpenLosses(const DB_Project_File& project, int unboundPorts);
    // The window as it is without a project: the editors empty, the title
    // without a name, the project commands off, the welcome page; whatever
    // was open is closed without being written.
    void showNoProject();
    // A project just opened: parts of unknown types kept as read, ports
    // wired to nothing unbound, and what was lost or changed said.
    void takeOverOpened(DB_Project_File& project);
    // Every port, widget link and slave register entry bound to `from` is
    // bound to `to` (a renumbered variable); the pages concerned are marked
    // modified. The number of uses moved.
    int moveVariableUses(const DB_Address& from, const DB_Address& to);
    bool m_openInProgress = false;             //!< an open runs: saving, closing and editing are refused meanwhile
    bool m_copyShowsProgress = false;          //!< the running copy shows its own progress
    PendingClose m_pendingClose = PendingClose::None; //!< asked for during file work; carried out after it
    std::unique_ptr<ProjectFileSession> m_session; //!< the open project's file life cycle
    ChangeMarkNet* m_markNet = nullptr;        //!< finds edits that missed their marks, after saves and changes
    // The life-cycle tests play the message switch: they hand in the file
    // the controller sent and the header it reported.
    friend class StudioFileTestPeer;

    // ---- Transfer of the project to the controller ----
    // The transfer dialog is created with the window (m_transferDlg below);
    // its senders and its message handling belong to the dialog's own files.

    // ---- Action handlers (Main_Window_Studio_Actions.cpp) ----
public slots:
    void onDesignerSameHeightTriggered();
    void onDesignerSameWidhtTriggered();
    void onDesignerSameSizeTriggered();
    void onProgramLeftTriggered();
    void onProgramTopTriggered();
    void onProgramRightTriggered();
    void onProgramBottomTriggered();
    void onProgramRasterHTriggered();
    void onProgramRasterVTriggered();
    void onProgramCenterHTriggered();
    void onProgramCenterVTriggered();
    void onDesignerLeftTriggered();
    void onDesignerTopTriggered();
    void onDesignerRightTriggered();
    void onDesignerBottomTriggered();
    void onDesignerRasterHTriggered();
    void onDesignerRasterVTriggered();
    void onDesignerCenterHTriggered();
    void onDesignerCenterVTriggered();
    void onProgramShowGridTriggered();
    void onDesignerShowGridTriggered();
    void onEditGridOnOffTriggered();
    void onProgramCheckValidAddressTriggered();
    void onProgramCheckMultipleUsedOutputsTriggered();
    void onModbusSlaveCheckRegAddressAssignmentTriggered();
    void onShowAboutTriggered();
    void onHelpBrowserTriggered();
    void onHelpContextTriggered();
    void onHelpContextTriggered(QString page) override;
    void onExtraslanguageDeTriggered();
    void onExtraslanguageEnTriggered();
    // The operating-mode toggle: follows the check state of the Play action.
    void onControlPlayTriggered();
    void onDiagosticTriggered(int id, bool on);
    void onShowWorkplaceTriggered(int index);
    void onShowWelcomeTriggered();
    void onShowServiceSetupTriggered();
    void onShowPagesTriggered();
    void onShowDevFBTriggered();
    void onShowDevVisuTriggered();
    void onZoomPlus();
    void onZoomMinus();
    void onEditODBCImportTriggered();
    void onEditRessourceImagesTriggered();
    void onEditMailserverTriggered();
    void onExtrasSettingsDevTriggered();
    void onProgramShowDebugTriggered();
    void onEditUndoTriggered();
    void onEditSelectAllTriggered();
    void onEditCopyTriggered();
    void onEditCutTriggered();
    void onEditPasteTriggered();
    void onEditDeleteTriggered();
    // Runs the search typed into (or dropped on) the status bar's search line.
    void onEditSearchTriggered();
    void onEditSearchTriggered(DB_Address address) override;
    void searchConnection(QString name) override;

    // ---- Controller service commands (Main_Window_Studio_Service.cpp) ----
public slots:
    void onControlSelectConnectionTriggered();
    void onControlConnectTriggered();
    void onControlDisConnectTriggered();
    // Sets the Play action's check state, then runs the operating-mode
    // toggle; nothing when the mode already has that state.
    void onControlPlayTriggered(bool on) override;
    void onControlDownloadProjectTriggered();
    void onControlDownloadProjectAutomaticTriggered();
    void onControlDownloadPersistentValuesTriggered();
    void onControlUploadPersistentValuesTriggered();
    void onControlSavePersistentProjectTriggered();
    void onControlSavePersistentValuesTriggered();
    void onControlRestartTriggered();
    void onControlFactoryResetTriggered();
    void onControlSWUpdateTriggered();
    void onControlSytemClockTriggered();
    void onControlPasswordTriggered();
    void onControlInformationTriggered();
    // The error shown instead of a success text when a command cannot go
    // out because the link is down; `parent` carries the box.
    static void showCommandNotSent(QWidget* parent);

private:

private:
    // Members in the order every area of behaviour relies on; pointers to
    // children are owned by Qt through the window. Lazy dialogs are null
    // until the command that needs them creates them, then kept.
    SetupAnswerReader* m_setupAnswers = nullptr;                   //!< reads large setup answers beside the window
    Dev_Service_Setup_Main_Ui* m_setupContainer = nullptr;         //!< controller setup pages, workplace 1
    Studio_Main_Pages_Ui* m_pageArea = nullptr;                    //!< program and visualization pages, workplace 2
    Dev_Connect_Progress_Dlg* m_connectProgressDlg = nullptr;      //!< shown while connecting
    Studio_Write_Persistent_Project_Dlg* m_transferDlg = nullptr;  //!< stores the project on the controller
    Main_Window_Dev_Navigation* m_navigation = nullptr;            //!< side tab 0
    Address_Main_Window* m_variableWindow = nullptr;               //!< in the variable frame of side tab 1
    QStackedWidget* m_centralStack = nullptr;                      //!< pages 0..2 are the workplaces
    QStackedWidget* m_elementPanelStack = nullptr;                 //!< 0 program side, 1 visualization side address panel
    QFrame* m_variableFrame = nullptr;                             //!< holds the variable window
    QTabWidget* m_sideTabs = nullptr;                              //!< 0 "Navigation", 1 "Variablen"
    Main_Window_Studio_UI* m_ui = nullptr;                         //!< actions, menus, tool bars, status bar; owned
    Dev_Welcome_Main_Ui* m_welcomePage = nullptr;                  //!< workplace 0
    Service_Setup_Password_Runtime_Dlg* m_passwordDlg = nullptr;   //!< lazy
    Service_Setup_Runtime_Clock_Dlg* m_clockDlg = nullptr;         //!< lazy
    Dev_Select_Connection* m_selectConnectionDlg = nullptr;        //!< lazy
    Widget_Dev_Select_Images_Dlg* m_imagesDlg = nullptr;           //!< the project's image chooser
    Diagnostic_Main_Ui* m_diagnostics = nullptr;                   //!< in the bottom dock
    Service_Setup_ControllerInfo* m_controllerInfoDlg = nullptr;   //!< lazy
    DB_Project m_controllerProject;     //!< project header the controller reported last
    QString m_receivedFileName;         //!< name of the last file the controller sent
    QByteArray m_receivedFileData;      //!< its content
    bool m_deferredDialogGuard = false; //!< one of the three deferred link dialogs runs
    int m_workplace = -1;               //!< 0, 1 or 2; -1 only during construction
    int m_telegramsReceived = 0;        //!< value telegrams counted during a synchronisation
    int m_telegramsAnnounced = 0;       //!< number the controller announced; 0: none pending
    int m_autosaveCountdown = 0;        //!< seconds to the next autosave; negative: never
    bool m_selectionFlag = false;       //!< the connection selection dialog runs
    bool m_loginAccepted = false;       //!< 11 arrived on the current connection
    bool m_linkLost = false;            //!< the peer dropped the link while logged in; retried
    QString m_rememberedPageId;         //!< page of the last jump, for the back id
};

// The one studio window of the run, null while none exists. For the studio's
// own files; the areas below reach the window through studioServices().
Main_Window_Studio* mainWindowStudio();
