#pragma once

// The operating client's main window: a terminal that logs in to one
// controller with a stored connection, fetches the controller's project into
// a local project file and shows its visualization pages one at a time for
// operation, with an info strip above the pages while it connects and loads
// and a small tool bar below them. It edits nothing: the operating mode is on
// for good. It is the process's operating client (App_Client_Seam) while it
// lives, and must be the only main window of its process.
//
// The window holds its parts, the page stack and the slots of its menus; its
// dialogue with the controller (login, the project fetch, the watchdogs and
// the handlers of the controller's messages) is AppLinkDialogue, which the
// window hands every link event and the one-second tick.

#include "App_Client_Seam.h"
#include "DB_Connections.h"
#include "DB_Project.h"
#include "Main_Window_Base.h"

#include <QColor>
#include <QIcon>
#include <QList>
#include <QStackedWidget>
#include <QString>
#include <QToolButton>
#include <QWidget>

#include <memory>

class AppLinkDialogue;
class App_Main_Menu;
class App_Select_Connection;
class App_Settings_Dlg;
class App_System_Menu;
class Conection_Assistant;
class QAction;
class QCloseEvent;
class QLabel;
class QMenu;
class QPaintEvent;
class QProgressBar;
class QResizeEvent;
class QShowEvent;
class QTimer;
class Widget_Page;
class Widget_Page_Background_SV;

class Main_Window_App : public Main_Window_Base, public App_Client_Seam
{
    Q_OBJECT
public:
    // A plain strip painted in its colour, black.
    class frameColor : public QWidget
    {
    public:
        explicit frameColor(QWidget* parent = nullptr);
        QColor color; //!< fills the whole strip

    protected:
        void paintEvent(QPaintEvent* event) override;
    };

    // The page stack: black where no page covers it; every resize fits the
    // pages through the window.
    class stackedWidgetColor : public QStackedWidget
    {
    public:
        explicit stackedWidgetColor(QWidget* parent = nullptr);

    protected:
        void paintEvent(QPaintEvent* event) override;
        void resizeEvent(QResizeEvent* event) override;
    };

    // A tool button drawn as its icon alone, as large a square as fits,
    // centred on black.
    class toolButtonColor : public QToolButton
    {
    public:
        explicit toolButtonColor(QWidget* parent = nullptr);
        void setIconPath(const QString& path);
        const QString& iconPath() const { return m_iconPath; }

    protected:
        void paintEvent(QPaintEvent* event) override;

    private:
        QIcon m_icon;       //!< none at first
        QString m_iconPath; //!< where m_icon came from
    };

    explicit Main_Window_App(QWidget* parent = nullptr);
    ~Main_Window_App() override;

    void onTimer(int interval) override;
    void updateWindowTitle() override;
    void onNetworkConnect(bool connected, DB_Connections::ITEM entry) override;
    void onNetworkMessage(Network_Message* header, unsigned char* payload) override;
    QList<Widget_Page*> pages() override;
    // The first page whose widget is shown in the window; null when none is.
    Widget_Page* currentPage() override;
    // Stores the orientation, shows the tool bar when its flag for that
    // orientation is on, then shows the first page suiting it.
    void setOrientation(int orientation) override;
    // A jump stores the page it leaves; the back id jumps to that page.
    void gotoPage(QString fromPageId, QString toPageId) override;
    // Fits every page once the pages are built.
    void onPageAreaResized(int width, int height) override;

    // The page's fixed size from the page stack's size (less a shown tool
    // bar's height) and the page's zoom: scaling mode 0 scaled to fit both
    // ways, mode 1 the area's width by half as much again as the larger of
    // the page's and the area's height. A page without a size, or a size
    // that does not compute, is left as it is. The arguments are not used.
    void fitPage(Widget_Page* page, int width, int height) override;
    bool pagesBuilt() const override { return pagesReady; }
    void closeWindow() override;

    // Connects the link to the entry and shows the connecting state.
    void connectTo(DB_Connections::ITEM entry);
    // Builds a page of every visualization page of the project, in project
    // order, with their widgets nested; fits them, shows the first page that
    // suits the orientation and asks the controller for the live values.
    void loadPages();

    // Shows the info strip with the status text and the progress step.
    void showInfo(const QString& text, int progress);

    // The system menu, made once with the window as parent. An operator
    // reaches it through "Extras", also in full screen, and on a touch
    // panel by holding a finger on the info strip.
    void onShowSystemMenu();

    // The current connection of the settings, parsed; an empty entry without one.
    static DB_Connections::ITEM currentConnection();
    static QString currentConnectionText();

    // The window's parts, for the dialogs and the tests.
    frameColor* infoFrame() const { return m_infoFrame; }
    QLabel* infoLabel() const { return m_infoLabel; }
    QProgressBar* progressBar() const { return m_progress; }
    frameColor* toolBar() const { return m_toolBar; }
    toolButtonColor* connectionButton() const { return m_connectionButton; }
    stackedWidgetColor* pageStack() const { return m_stack; }
    QMenu* fileMenu() const { return m_fileMenu; }
    App_Settings_Dlg* settingsDialog() const { return m_settingsDialog; }
    App_Main_Menu* mainMenu() const { return m_mainMenu; }
    App_Select_Connection* selectConnectionDialog() const { return m_selectConnection; }
    Conection_Assistant* connectionAssistant() const { return m_assistant; }
    App_System_Menu* systemMenu() const { return m_systemMenu; }
    QAction* reloadAction() const { return m_reloadAction; }
    // The client's own request for the project file (25) waits for its answer.
    bool fileRequestOutstanding() const;
    // A received project file is being written and checked off the window's thread.
    bool storingProjectFile() const;
    const QString& previousPageId() const { return m_previousPageId; }

    // How long a finger rests on the info strip to open the system menu.
    static constexpr int LongPressMs = 800;
    // A frame of the controller that receives nothing for this long ends
    // the link, which then comes back as after any loss.
    static constexpr int IncompleteFrameTimeoutMs = 20000;

public slots:
    void onReloadProject();
    void onShowAboutDialog();
    void applicationStateChanged(Qt::ApplicationState state);
    void onMainToolbarToggle() override;
    void onMainToolbarShow(bool show);
    void onSetOrientationH();
    void onSetOrientationV();
    void onShowSartPage();
    void onShowPageIndex(int index);
    void onShowMainPopupMenu();
    void onShowMainPopupMenuDone();
    void onSelectConnectionDlg();
    void onHideMainToolbar();
    void onShowMainSettings() override;
    void onShowMainSettingsDone();
    void onShowConnectionAssistant();
    void onShowConnectionAssistantDone();
    void onShowConnectionAssistantCancel();
    void onShowSelectConnection() override;
    void onShowSelectConnectionDone();
    void onConnectToRuntime();

protected:
    // The pages of the stack, built or not; the base passes ticks only to
    // those built, which a page is when it is first shown.
    PageList messagePages() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The construction's steps, in this order: the strips and the page
    // stack, the menus, the tool bar's buttons, the long press on the info
    // strip, then the project, the geometry and the pages.
    void buildStrips();
    void buildMenus();
    void buildToolBar();
    void watchLongPress();
    void startUp();
    // A button of the tool bar, after those there.
    toolButtonColor* addToolButton(const char* icon);

    // No stored geometry: as large as the screen allows, maximized.
    void useFirstStartGeometry();
    // A start in full screen: the state to come back to when full screen is
    // switched off.
    void takeStateBeforeFullScreen();
    void updateReloadAction();
    // Deletes every page container; the pages are not built meanwhile.
    void removePages();
    // Index in the stack of the n-th page suiting the orientation, -1 when none.
    int suitingPageIndex(int orientation, int n);
    Widget_Page_Background_SV* host(int index) const;

    frameColor* m_centralFrame = nullptr;              //!< the central widget
    frameColor* m_toolBar = nullptr;                   //!< below the pages
    frameColor* m_infoFrame = nullptr;                 //!< above the pages, while connecting and loading
    QLabel* m_infoLabel = nullptr;                     //!< the status text
    QProgressBar* m_progress = nullptr;                //!< the status step
    toolButtonColor* m_connectionButton = nullptr;     //!< shows the link state
    stackedWidgetColor* m_stack = nullptr;             //!< one container per page
    QMenu* m_fileMenu = nullptr;                       //!< project and connection actions
    QAction* m_reloadAction = nullptr;                 //!< "Projekt erneut laden"
    QTimer* m_longPress = nullptr;                     //!< runs while a finger rests on the info strip

public:
    bool assistantOpen = false;  //!< the assistant was opened here; the project header is ignored meanwhile
    bool pagesReady = false;     //!< the page stack is built and its pages attached
    int linkWatchdog = 0;        //!< seconds until the next reconnect; 0 = off
    int rebuildCountdown = 0;    //!< ms until the pages are rebuilt; 0 = off
    DB_Project controllerProject; //!< the header the controller announced last

private:
    App_Settings_Dlg* m_settingsDialog = nullptr;          //!< made once, a child
    App_Main_Menu* m_mainMenu = nullptr;                   //!< made once, a child
    App_Select_Connection* m_selectConnection = nullptr;   //!< made once, a child
    Conection_Assistant* m_assistant = nullptr;            //!< made once, a child
    App_System_Menu* m_systemMenu = nullptr;               //!< made once, a child
    QString m_previousPageId; //!< the page the last jump left; one window per process
    Qt::WindowStates m_stateBeforeFullScreen = Qt::WindowNoState; //!< what switching full screen off returns to
    std::unique_ptr<AppLinkDialogue> m_link;               //!< login, project fetch, watchdogs
};

// The operating client's window; null in the studio.
Main_Window_App* appWindow();
