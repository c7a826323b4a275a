#pragma once

// Holder of the studio window's commands: every action with its text, icon,
// shortcut and check state, the menus, the five tool bars, the status bar
// with its search line and diagnostics buttons, the diagnostics dock, the
// arrangement of the window's panels and the application style. The studio
// window creates it after all of its panels; the handlers behind the actions
// are slots of the window. Every action, menu, tool bar and widget made here
// is a Qt child of the window or of one of its widgets.

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

class Main_Window_Dev_UI_Edit_Search;
class Main_Window_Studio;
class QAction;
class QButtonGroup;
class QDockWidget;
class QFrame;
class QHBoxLayout;
class QLabel;
class QMenu;
class QProgressBar;
class QToolBar;
class QToolButton;

class Main_Window_Studio_UI : public QObject
{
    Q_OBJECT
public:
    explicit Main_Window_Studio_UI(Main_Window_Studio* studio);
    ~Main_Window_Studio_UI() override;

    // A new action of the window; no icon for an empty path, no shortcut for
    // an empty key sequence.
    QAction* createAction(const QString& text, const QString& iconPath,
                          const QKeySequence& shortcut = QKeySequence());

    // The project group: switched on while a project is open.
    void setProjectActionsEnabled(bool open);
    // The online group: switched on while the link is up; also checks the
    // Connect action (which the project group enables).
    void setOnlineActionsEnabled(bool online);
    // Texts and paths of the recent-project entries from the settings; the
    // entries themselves are made once, at construction.
    void updateRecentFileActions();

    QToolButton* createToolButton(QAction* action);
    void addToolBarSpacer(QToolBar* bar);
    QToolButton* createDiagnosticButton(const QString& text, QHBoxLayout* layout, int id);

    // Status text and progress (0..100) of long operations, with the busy
    // cursor; hideProgress always ends the busy state completely.
    void showProgress(const QString& text, int value);
    void setStatusText(const QString& text);
    void setProgressValue(int value);
    void hideProgress();
    bool isProgressShown() const;

    // The application style sheet, rule after rule.
    static QString styleSheetText();

    Main_Window_Dev_UI_Edit_Search* searchLine = nullptr;
    QButtonGroup* diagnosticButtonGroup = nullptr; //!< non-exclusive; ids are diagnostics views
    QToolButton* buttonErrors = nullptr;        //!< id 0
    QToolButton* buttonMessages = nullptr;      //!< id 1
    QToolButton* buttonEvents = nullptr;        //!< id 2
    QToolButton* buttonSearchResults = nullptr; //!< id 5
    QToolButton* buttonModbusMaster = nullptr;  //!< id 3
    QToolButton* buttonModbusSlave = nullptr;   //!< id 4
    QToolButton* buttonModuleBus = nullptr;     //!< id 6
    Main_Window_Studio* studio = nullptr;       //!< the owning window
    QLabel* statusLabel = nullptr;              //!< shown with the progress bar
    QLabel* linkStateLabel = nullptr;           //!< the link's state and the controller's name
    QProgressBar* progressBar = nullptr;        //!< range 0..100
    QMenu* menuExtras = nullptr;
    QMenu* menuLanguage = nullptr;
    QAction* actionLanguageDe = nullptr;
    QAction* actionLanguageEn = nullptr;
    QAction* actionFileOpen = nullptr;
    QAction* actionFileNew = nullptr;
    QAction* actionFileSaveAs = nullptr;
    QAction* actionFileSave = nullptr;
    QAction* actionFileClose = nullptr;
    QAction* actionFileQuit = nullptr;
    QList<QAction*> recentFileActions; //!< in the order of the recent projects
    QAction* actionEditUndo = nullptr;
    QAction* actionEditCopy = nullptr;
    QAction* actionEditCut = nullptr;
    QAction* actionEditPaste = nullptr;
    QAction* actionEditDelete = nullptr;
    QAction* actionEditSearch = nullptr;
    QAction* actionEditSelectAll = nullptr;
    QAction* actionEditGridOnOff = nullptr;
    QAction* actionEditRessourceImages = nullptr;
    QAction* actionEditMailserver = nullptr;
    QAction* actionEditODBCImport = nullptr;
    QAction* actionShowWelcome = nullptr;
    QAction* actionShowServiceSetup = nullptr;
    QAction* actionShowPages = nullptr;
    QToolBar* toolBarZoom = nullptr;
    QAction* actionZoomPlus = nullptr;
    QAction* actionZoomMinus = nullptr;
    QToolBar* toolBarControl = nullptr;
    QAction* actionControlConnect = nullptr;
    QAction* actionControlPlay = nullptr;
    QAction* actionControlSelectConnection = nullptr;
    QAction* actionControlDownloadProject = nullptr;
    QAction* actionControlDownloadPersistentValues = nullptr;
    QAction* actionControlUploadPersistentValues = nullptr;
    QAction* actionControlSavePersistentProject = nullptr;
    QAction* actionControlSavePersistentValues = nullptr;
    QAction* actionControlRestart = nullptr;
    QAction* actionControlFactoryReset = nullptr;
    QAction* actionControlSWUpdate = nullptr;
    QAction* actionControlSytemClock = nullptr;
    QAction* actionControlPassword = nullptr;
    QAction* actionControlInformation = nullptr;
    QAction* actionExtrasSettingsDev = nullptr;
    QAction* actionHelpContext = nullptr;
    QAction* actionHelpBrowser = nullptr;
    QAction* actionShowAbout = nullptr;
    QToolBar* toolBarProgram = nullptr;
    QAction* actionProgramShowDebug = nullptr;
    QAction* actionProgramCheckMultipleUsedOutputs = nullptr;
    QAction* actionProgramCheckValidAddress = nullptr;
    QAction* actionProgramShowGrid = nullptr;
    QAction* actionProgramLeft = nullptr;
    QAction* actionProgramTop = nullptr;
    QAction* actionProgramRight = nullptr;
    QAction* actionProgramBottom = nullptr;
    QAction* actionProgramRasterH = nullptr;
    QAction* actionProgramRasterV = nullptr;
    QToolBar* toolBarDesigner = nullptr;
    QAction* actionDesignerSameSize = nullptr;
    QAction* actionDesignerSameWidht = nullptr;
    QAction* actionDesignerSameHeight = nullptr;
    QAction* actionDesignerLeft = nullptr;
    QAction* actionDesignerTop = nullptr;
    QAction* actionDesignerRight = nullptr;
    QAction* actionDesignerBottom = nullptr;
    QAction* actionDesignerRasterH = nullptr;
    QAction* actionDesignerRasterV = nullptr;
    QAction* actionDesignerCenterH = nullptr;
    QAction* actionDesignerCenterV = nullptr;
    QAction* actionDesignerShowGrid = nullptr;
    QDockWidget* diagnosticsDock = nullptr; //!< holds the diagnostics panel
    QFrame* statusFrame = nullptr;          //!< search line and diagnostics buttons

private:
    void createActions();
    void createMenus();
    void createToolBars();
    void createStatusBar();
    void applyStyle();
    void arrangeWindow();
};
