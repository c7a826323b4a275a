/*
 * Forms the operating client's window: an info strip, a stack of project pages and a tool bar,
 * arranged one below the other. Pages are rebuilt as a whole from the current project by
 * loadPages(), and the orientation decides which of them is shown. Messages and connection changes
 * are passed to the link dialogue, while the connection to use is read from the settings, so these
 * must be updated before a connect. While pagesReady is false, resizes do not touch the pages. The
 * dialogs are created on first use and then kept.
 */
#include "Main_Window_App.h"

#include "AppLinkDialogue.h"
#include "App_Main_Menu.h"
#include "App_Select_Connection.h"
#include "App_Settings_Dlg.h"
#include "App_System_Menu.h"
#include "Conection_Assistant.h"
#include "DB_Project_File.h"
#include "DB_Widget_Page.h"
#include "Dialog_Seam.h"
#include "LiteralCode.h"
#include "Main_Network_Client.h"
#include "Main_Settings.h"
#include "MenuMnemonics.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "Program_Version.h"
#include "Utf8Text.h"
#include "Widget_Page.h"
#include "Widget_Page_Background_SV.h"

#include <QApplication>
#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPaintEvent>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace {

using Command = Network_Command;

// Saving in closeEvent() and restoring in startUp() must use the same key, or the stored geometry
// is not found again.
const char* const GeometryName = "APP-MAIN";

// Scaling mode 0 suits landscape, mode 1 portrait.
bool suits(const Widget_Page* page, int orientation)
{
    // A page with a scaling mode other than 0 or 1 suits neither orientation, so it is never
    // picked by orientation and is reached by its id or as the home fallback.
    const int mode = page->pageRecord().scalingMode;
    return (orientation == 2 && mode == 0) || (orientation == 1 && mode == 1);
}

} // namespace

// Yields null when no client is registered or when the registered one is of another class. Callers
// therefore test the result.
Main_Window_App* appWindow()
{
    return dynamic_cast<Main_Window_App*>(appClient());
}

// ---------------------------------------------------------------------------
// The black parts

Main_Window_App::frameColor::frameColor(QWidget* parent)
    : QWidget(parent)
    , color(Qt::black)
{
}

void Main_Window_App::frameColor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), color);
}

Main_Window_App::stackedWidgetColor::stackedWidgetColor(QWidget* parent)
    : QStackedWidget(parent)
{
    setFrameShape(QFrame::NoFrame);
}

void Main_Window_App::stackedWidgetColor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}

void Main_Window_App::stackedWidgetColor::resizeEvent(QResizeEvent* event)
{
    // The base lays out the pages first. The window is looked up at the time of the event and not
    // stored, so resizes after the destructor has withdrawn the registration go nowhere.
    QStackedWidget::resizeEvent(event);
    if (Main_Window_App* window = appWindow())
        window->onPageAreaResized(event->size().width(), event->size().height());
}

Main_Window_App::toolButtonColor::toolButtonColor(QWidget* parent)
    : QToolButton(parent)
{
}

void Main_Window_App::toolButtonColor::setIconPath(const QString& path)
{
    m_iconPath = path;
    m_icon = QIcon(path);
    update();
}

void Main_Window_App::toolButtonColor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), Qt::black);
    if (m_icon.isNull())
        return;
    // The icon is drawn as the largest centred square. A button of 60 by 40 gives a side of 40,
    // placed 10 from the left and 0 from the top.
    const int side = std::min(width(), height());
    if (side <= 0)
        return;
    const QPixmap pixmap = m_icon.pixmap(side, side);
    painter.drawPixmap(QRect((width() - side) / 2, (height() - side) / 2, side, side), pixmap);
}

// ---------------------------------------------------------------------------
// Construction

Main_Window_App::Main_Window_App(QWidget* parent)
    : Main_Window_Base(parent)
    , m_link(std::make_unique<AppLinkDialogue>(*this))
{
    // Registered before anything is built, because child widgets find this window through
    // appWindow(). The build steps depend on each other as well: the tool bar needs the file menu,
    // the long press needs the info strip, and startUp() needs them all.
    setAppClient(this);
    operatingMode = true;
    setWindowIcon(QIcon(QStringLiteral(":/icons/logo_icon_control.png")));
    buildStrips();
    buildMenus();
    buildToolBar();
    watchLongPress();
    startUp();
}

Main_Window_App::~Main_Window_App()
{
    // Only the window's own registration is withdrawn; another client registered in the meantime
    // stays.
    if (appClient() == this)
        setAppClient(nullptr);
    // The pages go while the project they show still exists.
    removePages();
}

void Main_Window_App::buildStrips()
{
    m_centralFrame = new frameColor(this);
    setCentralWidget(m_centralFrame);
    auto* layout = new QVBoxLayout(m_centralFrame);
    layout->setMargin(0);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_infoFrame = new frameColor(m_centralFrame);
    auto* infoLayout = new QVBoxLayout(m_infoFrame);
    m_infoLabel = new QLabel(m_infoFrame);
    m_infoLabel->setStyleSheet(QStringLiteral("background-color: black; color: white;"));
    m_progress = new QProgressBar(m_infoFrame);
    m_progress->setValue(10);
    infoLayout->addWidget(m_infoLabel);
    infoLayout->addWidget(m_progress);

    m_stack = new stackedWidgetColor(m_centralFrame);
    m_toolBar = new frameColor(m_centralFrame);
    auto* toolLayout = new QHBoxLayout(m_toolBar);
    toolLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch factors share the height 1 to 20 to 1: of 660 pixels the strips get about 30
    // each and the pages 600, as far as size hints and minimum sizes allow. A hidden strip gives
    // its share to the others.
    layout->addWidget(m_infoFrame, 1);
    layout->addWidget(m_stack, 20);
    layout->addWidget(m_toolBar, 1);
}

void Main_Window_App::buildMenus()
{
    // Full screen keeps the file menu out of the menu bar; it stays the
    // menu button's drop-down either way. It is in the bar, hidden, so that
    // switching full screen off brings it back.
    m_fileMenu = new QMenu(QCoreApplication::translate("QMainWindow", "Datei"), this);
    menuBar()->addMenu(m_fileMenu);
    m_fileMenu->menuAction()->setVisible(!(mainSettings() && mainSettings()->clientFullScreen));
    m_reloadAction = m_fileMenu->addAction(QCoreApplication::translate("QMainWindow", "Projekt erneut laden"), this,
                                           &Main_Window_App::onReloadProject);
    updateReloadAction();
    m_fileMenu->addAction(QCoreApplication::translate("QMainWindow", "Verbindungsassistent"), this,
                          &Main_Window_App::onShowConnectionAssistant);
    m_fileMenu->addAction(QCoreApplication::translate("QMainWindow", "Verbindung Auswahl"), this,
                          &Main_Window_App::onShowSelectConnection);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(QCoreApplication::translate("QMainWindow", "Beenden"), this, &QWidget::close);

    QMenu* extras = menuBar()->addMenu(QCoreApplication::translate("QMainWindow", "Extras"));
    extras->addAction(QCoreApplication::translate("QMainWindow", "Einstellungen"), this,
                      &Main_Window_App::onShowMainPopupMenu);
    extras->addAction(QCoreApplication::translate("QMainWindow", "Systemmenü"), this,
                      &Main_Window_App::onShowSystemMenu);
    extras->addAction(QCoreApplication::translate("QMainWindow", "Über"), this, &Main_Window_App::onShowAboutDialog);
    MenuMnemonics::assign(menuBar());
    MenuMnemonics::addMenuKey(menuBar());
}

Main_Window_App::toolButtonColor* Main_Window_App::addToolButton(const char* icon)
{
    auto* button = new toolButtonColor(m_toolBar);
    button->setIconPath(QString::fromLatin1(icon));
    // Expanding in both directions makes the buttons share the bar's whole width and height; the
    // minimum keeps them touchable when the bar gets small.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->setMinimumSize(24, 24);
    m_toolBar->layout()->addWidget(button);
    return button;
}

void Main_Window_App::buildToolBar()
{
    toolButtonColor* menuButton = addToolButton(":/icons/app_toolbar_main_menu_white.png");
    connect(menuButton, &QToolButton::clicked, this, &Main_Window_App::onShowMainPopupMenu);
    // With the default popup mode a tool button opens its menu when the press is held, so a short
    // click still reaches onShowMainPopupMenu().
    menuButton->setMenu(m_fileMenu);
    toolButtonColor* home = addToolButton(":/icons/app_toolbar_home.png");
    connect(home, &QToolButton::clicked, this, &Main_Window_App::onShowSartPage);
    m_connectionButton = addToolButton(":/icons/app_toolbar_wifi_red.png");
    connect(m_connectionButton, &QToolButton::clicked, this, &Main_Window_App::onSelectConnectionDlg);
}

void Main_Window_App::watchLongPress()
{
    // A finger resting on the info strip (shown while connecting and
    // loading, when a reload or another connection is wanted) opens the
    // system menu; the strip's label and bar leave presses to it.
    m_longPress = new QTimer(this);
    m_longPress->setSingleShot(true);
    m_longPress->setInterval(LongPressMs);
    connect(m_longPress, &QTimer::timeout, this, &Main_Window_App::onShowSystemMenu);
    // The strip has no mouse handlers of its own, so its events are taken in eventFilter(): a
    // press starts the timer, and a release or hiding the strip stops it.
    m_infoFrame->installEventFilter(this);
}

void Main_Window_App::startUp()
{
    m_link->openLocalProject();
    restoreWindowGeometry(this, QString::fromLatin1(GeometryName));
    // Qt sets this attribute once a window has been given an explicit size. If it is still missing
    // after the restore, there was no stored geometry to apply.
    if (!testAttribute(Qt::WA_Resized))
        useFirstStartGeometry();
    else if (isFullScreen())
        takeStateBeforeFullScreen();
    // A controller that stops in the middle of a frame would otherwise hold
    // the link (and the project request) for good.
    if (networkClient())
        networkClient()->setIncompleteFrameTimeout(IncompleteFrameTimeoutMs);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &Main_Window_App::applicationStateChanged);
    // Without a screen the orientation already held is applied again, so that the tool bar's
    // visibility is settled in either case. The pages are loaded last because the first one shown
    // depends on the orientation.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        onSlotOrientationChanged(screen->orientation());
    else
        setOrientation(orientation);
    loadPages();
}

void Main_Window_App::useFirstStartGeometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The whole free screen also where no window manager maximizes (a bare
    // X server on a panel).
    const QRect available = screen->availableGeometry();
    resize(available.size());
    move(available.topLeft());
    setWindowState(windowState() | Qt::WindowMaximized);
}

void Main_Window_App::takeStateBeforeFullScreen()
{
    // The full screen flag is masked out, as this state is what onShowMainSettingsDone() returns
    // to when full screen is switched off.
    m_stateBeforeFullScreen = windowState() & ~Qt::WindowFullScreen;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || (m_stateBeforeFullScreen & Qt::WindowMaximized))
        return;
    // A window manager may report a maximized window gone full screen as
    // full screen alone, and the stored geometry then lacks the maximized
    // state: a normal size that fills the free screen was maximized (a
    // first start's), and is so again, its frame and tool bar on the screen.
    const QRect available = screen->availableGeometry();
    const QRect normal = normalGeometry();
    // One matching dimension is enough: with 1920 by 1040 free, a normal size of 1920 by 1000
    // counts as maximized.
    if (normal.width() >= available.width() || normal.height() >= available.height())
        m_stateBeforeFullScreen |= Qt::WindowMaximized;
}

// The system menu's reload button follows this action through its changed signal, so this call
// updates both.
void Main_Window_App::updateReloadAction()
{
    m_reloadAction->setEnabled(!currentConnectionText().isEmpty());
}

// ---------------------------------------------------------------------------
// Overrides of the base

void Main_Window_App::onTimer(int interval)
{
    // Counts down the delay set by onShowMainSettingsDone(). From 500 the ticks give 400, 300,
    // 200, 100 and 0, so the fifth one rebuilds the pages. Confirming the settings again before
    // that starts over at 500 and still leads to a single rebuild.
    if (interval == 100 && rebuildCountdown > 0) {
        rebuildCountdown -= 100;
        if (rebuildCountdown <= 0) {
            loadPages();
            rebuildCountdown = 0;
            return;
        }
    }
    if (interval == 1000)
        m_link->onSecond();
    Main_Window_Base::onTimer(interval);
}

void Main_Window_App::updateWindowTitle()
{
    // Before any connection is stored there is no name to show, and no
    // empty brackets either; a name is shown by its head, however long.
    const std::string name = currentConnection().shownName();
    const bool connected = networkClient() && networkClient()->isConnected();
    QString title = programTitle();
    if (!name.empty())
        title += QStringLiteral(" [%1]").arg(shownPart(std::string_view(name), 200, 1));
    setWindowTitle(title + QStringLiteral(" - %1 ").arg(connected ? tr("(verbunden)") : tr("(nicht verbunden)")));
}

// The entry passed in is not used; the title takes its name from the settings. The title is
// refreshed last, once the link state has been dealt with.
void Main_Window_App::onNetworkConnect(bool connected, DB_Connections::ITEM)
{
    if (connected) {
        m_link->linkUp();
    } else {
        loggedIn = false;
        passLinkLost();
        m_link->linkDown();
    }
    updateWindowTitle();
}

void Main_Window_App::onNetworkMessage(Network_Message* header, unsigned char* payload)
{
    if (!header)
        return;
    // The link dialogue sees each message first, a lost link included, before the window reacts to
    // it.
    m_link->takeMessage(*header, payload);
    if (header->command == Command::Link_Lost)
        onLinkLost();
}

bool Main_Window_App::fileRequestOutstanding() const
{
    return m_link->fileRequestOutstanding();
}

bool Main_Window_App::storingProjectFile() const
{
    return m_link->storingProjectFile();
}

Main_Window_Base::PageList Main_Window_App::messagePages()
{
    const QList<Widget_Page*> stack = pages();
    return PageList(stack.begin(), stack.end());
}

Widget_Page_Background_SV* Main_Window_App::host(int index) const
{
    // The unchecked cast relies on the stack holding nothing but the containers added in
    // loadPages(). Any other widget put there would break the callers that go on to visuPage(). An
    // index outside the stack gives null.
    return static_cast<Widget_Page_Background_SV*>(m_stack->widget(index));
}

QList<Widget_Page*> Main_Window_App::pages()
{
    QList<Widget_Page*> list;
    for (int i = 0; i < m_stack->count(); ++i)
        list.append(host(i)->visuPage());
    return list;
}

Widget_Page* Main_Window_App::currentPage()
{
    // isVisibleTo() asks whether the page would be visible if this window were, so the current
    // page is also found while the window itself is hidden.
    for (Widget_Page* page : pages())
        if (page->isVisibleTo(this))
            return page;
    return nullptr;
}

// Finds the stack index of the n-th page that suits the orientation, counted from 0, or -1.
int Main_Window_App::suitingPageIndex(int orientation, int n)
{
    if ((orientation != 1 && orientation != 2) || n < 0)
        return -1;
    for (int i = 0; i < m_stack->count(); ++i) {
        // n is lowered only for suiting pages, because the second test is skipped for the others.
        // With modes 1, 0, 0, orientation 2 and n = 1, page 0 is passed over, page 1 lowers n to 0
        // and page 2 is the result.
        if (suits(host(i)->visuPage(), orientation) && n-- == 0)
            return i;
    }
    return -1;
}

// Also serves to apply changed settings: called with the present value it reads the tool bar flags
// anew. With no suiting page the shown one stays.
void Main_Window_App::setOrientation(int value)
{
    Main_Window_Base::setOrientation(value);
    const Main_Settings* settings = mainSettings();
    // Each orientation has its own flag. Any other orientation value, or missing settings, hides
    // the bar.
    const bool shown = settings
        && ((orientation == 1 && settings->clientVerticalToolBar)
            || (orientation == 2 && settings->clientHorizontalToolBar));
    m_toolBar->setVisible(shown);
    const int index = suitingPageIndex(orientation, 0);
    if (index >= 0)
        m_stack->setCurrentIndex(index);
}

void Main_Window_App::gotoPage(QString fromPageId, QString toPageId)
{
    if (toPageId == QLatin1String(backPageId)) {
        const QString back = m_previousPageId;
        // The test prevents endless recursion in case the back id itself was remembered as the
        // previous page.
        if (back != QLatin1String(backPageId))
            gotoPage(fromPageId, back);
        return;
    }
    // Remembered even if the target does not exist. As going back passes through here too, two
    // steps back return to the start: from A to B stores A, going back from B shows A and stores
    // B, and going back again shows B.
    if (!fromPageId.isEmpty())
        m_previousPageId = fromPageId;
    for (int i = 0; i < m_stack->count(); ++i) {
        if (host(i)->visuPage()->pageId() == toPageId) {
            m_stack->setCurrentIndex(i);
            return;
        }
    }
}

void Main_Window_App::onPageAreaResized(int width, int height)
{
    Main_Window_Base::onPageAreaResized(width, height);
    // While the stack is being emptied or filled its pages must not be fitted; loadPages() makes
    // up for it with a call of its own at the end.
    if (!pagesReady)
        return;
    for (Widget_Page* page : pages())
        fitPage(page, width, height);
}

// The size handed in is ignored and the stack's own size is used, so callers may pass the window's
// size, as loadPages() does.
void Main_Window_App::fitPage(Widget_Page* page, int, int)
{
    if (!page)
        return;
    const DB_Widget_Page& record = page->pageRecord();
    const double z = record.zoom;
    const double areaWidth = m_stack->width() * z;
    double areaHeight = m_stack->height() * z;
    if (m_toolBar->isVisibleTo(this))
        areaHeight -= m_toolBar->height();
    // These are tested below in negated form so that a NaN, for which each comparison is false, is
    // turned away together with zero and negative sizes.
    const double pageWidth = record.width;
    const double pageHeight = record.height;
    // A controller's project may hold a page without a size.
    if (!(pageWidth > 0) || !(pageHeight > 0))
        return;
    // Applies to modes other than 0: the page takes the full width and one and a half times the
    // larger of its own height and the area's plus 10. An area height of 600 and a page height of
    // 500 give 1.5 * 610 = 915.
    double w = areaWidth;
    double h = 1.5 * std::max(pageHeight, areaHeight + 10);
    if (record.scalingMode == 0) {
        // The smaller ratio keeps the proportions and makes both sides fit. An 800 by 600 page in
        // an area of 1000 by 600 has the ratios 1.25 and 1, so it stays at 800 by 600.
        const double s = std::min(areaWidth / pageWidth, areaHeight / pageHeight);
        w = pageWidth * s;
        h = pageHeight * s;
    }
    if (!std::isfinite(w) || !std::isfinite(h))
        return;
    // Zoom and size come from the project and can be huge. A double beyond the range of int must
    // not be cast, and Qt accepts no widget larger than this limit, so the clamp comes before the
    // cast. The check for finite values precedes it, as a NaN would pass through the clamp.
    const double limit = QWIDGETSIZE_MAX;
    const int fixedWidth = static_cast<int>(std::clamp(w, 0.0, limit));
    const int fixedHeight = static_cast<int>(std::clamp(h, 0.0, limit));
    page->setFixedSize(fixedWidth, fixedHeight);
}

void Main_Window_App::closeWindow()
{
    close();
}

// ---------------------------------------------------------------------------
// Pages and the link

DB_Connections::ITEM Main_Window_App::currentConnection()
{
    return DB_Connections::itemFromText(currentConnectionText().toStdString());
}

QString Main_Window_App::currentConnectionText()
{
    // An empty text means that no connection has been chosen, which callers use to decide between
    // connecting and opening the assistant.
    return mainSettings() ? mainSettings()->clientLastConnection : QString();
}

void Main_Window_App::showInfo(const QString& text, int progress)
{
    m_infoLabel->setText(text);
    m_progress->setValue(progress);
    m_infoFrame->show();
}

// The settings must already hold the connection when this is called, since the reload action is
// enabled by the text stored there and not by the entry passed in.
void Main_Window_App::connectTo(DB_Connections::ITEM entry)
{
    if (networkClient())
        networkClient()->connectToRuntime(&entry);
    showInfo(tr("Verbinde") + QStringLiteral("..."), 15);
    linkWatchdog = 10;
    // Every way to a current connection ends here.
    updateReloadAction();
}

void Main_Window_App::removePages()
{
    // Cleared first, because removing pages can resize what is left in the stack.
    pagesReady = false;
    // The shown page goes last: while another is left, the stack shows (and
    // so builds) the neighbour of a shown page that leaves it.
    while (m_stack->count() > 0) {
        int index = m_stack->count() - 1;
        // Picks the last page, or the one before it if the last is on show. With three pages and
        // the third shown, the order is 1, 0 and then the shown one.
        if (index == m_stack->currentIndex() && index > 0)
            --index;
        QWidget* container = m_stack->widget(index);
        // removeWidget() only takes the container out of the stack and leaves it alive, so it has
        // to be deleted separately.
        m_stack->removeWidget(container);
        delete container;
    }
}

void Main_Window_App::loadPages()
{
    removePages();
    // Without a project the stack simply stays empty, and the steps after the loop cope with that.
    if (DB_Project_File* project = currentProject()) {
        for (DB_Widget_Page& record : project->widgetPages().pages) {
            auto* container = new Widget_Page_Background_SV(m_stack, nullptr, record);
            // Black beside the page, as the rest of the window.
            QPalette black = container->viewport()->palette();
            black.setColor(QPalette::Base, Qt::black);
            black.setColor(QPalette::Window, Qt::black);
            container->viewport()->setPalette(black);
            container->viewport()->setAutoFillBackground(true);
            // Held before it joins the stack: the first container is shown at
            // once. A page makes and nests its widgets when first shown, so
            // the start costs the page shown, not every page of the project.
            container->visuPage()->holdProjectRecord();
            container->visuPage()->setModified(false);
            m_stack->addWidget(container);
        }
    }
    // From here on resizes reach the pages. The call that follows does the fitting that was held
    // back while the stack was filled.
    pagesReady = true;
    onPageAreaResized(width(), height());
    // A page shown while the stack filled was built before the pages were
    // ready, and its fitting may not have changed its size.
    for (Widget_Page* page : pages()) {
        if (page->isBuilt())
            page->scaleToViewport();
    }
    // Shows the first page that suits the orientation. If there is none, the stack stays on the
    // container it showed when it was filled.
    onShowPageIndex(0);
    updateWindowTitle();
    // Sent at the end of each load, when the new pages are in place.
    if (networkClient())
        networkClient()->sendCommand(Command::Sync_Request);
}

// ---------------------------------------------------------------------------
// Slots

void Main_Window_App::onReloadProject()
{
    m_link->requestProject();
}

void Main_Window_App::onShowAboutDialog()
{
    Dialog_Seam::information(this, QString::fromStdString(STUDIO_TEXT("Über Tesmo Control")),
                             QStringLiteral("<h2>") + programTitle() + QStringLiteral("</h2>\n")
                                 + QStringLiteral("<b>Version:\t%1</b><br>").arg(QLatin1String(programVersion)));
}

void Main_Window_App::applicationStateChanged(Qt::ApplicationState) {}

void Main_Window_App::onMainToolbarToggle()
{
    // isHidden() reads the bar's own hide flag and so is right even while the window is not shown.
    // The toggle lasts until the next setOrientation(), which sets the bar from the settings
    // again.
    m_toolBar->setVisible(m_toolBar->isHidden());
}

void Main_Window_App::onMainToolbarShow(bool show)
{
    m_toolBar->setVisible(show);
}

void Main_Window_App::onSetOrientationH()
{
    setOrientation(2);
}

void Main_Window_App::onSetOrientationV()
{
    setOrientation(1);
}

// Differs from onShowPageIndex() in its fallback: if no page suits the orientation, the first page
// of the stack is shown, so the home button leads somewhere as long as there are pages.
void Main_Window_App::onShowSartPage()
{
    const int index = suitingPageIndex(orientation, 0);
    if (index >= 0)
        m_stack->setCurrentIndex(index);
    else if (m_stack->count() > 0)
        m_stack->setCurrentIndex(0);
}

void Main_Window_App::onShowPageIndex(int n)
{
    const int index = suitingPageIndex(orientation, n);
    if (index >= 0)
        m_stack->setCurrentIndex(index);
}

void Main_Window_App::onShowMainPopupMenu()
{
    // Created once and owned by the window as its parent. The dialog is modeless and may already
    // be open behind something, hence the raise().
    if (!m_mainMenu)
        m_mainMenu = new App_Main_Menu(this);
    m_mainMenu->show();
    m_mainMenu->raise();
}

void Main_Window_App::onShowMainPopupMenuDone() {}

void Main_Window_App::onShowSystemMenu()
{
    // The menu can be opened by other ways than the long press; a timer still running would then
    // bring it up a second time.
    m_longPress->stop();
    if (!m_systemMenu)
        m_systemMenu = new App_System_Menu(this);
    m_systemMenu->show();
    m_systemMenu->raise();
    m_systemMenu->activateWindow();
}

void Main_Window_App::onSelectConnectionDlg()
{
    onShowSelectConnection();
}

void Main_Window_App::onHideMainToolbar()
{
    m_toolBar->hide();
}

void Main_Window_App::onShowMainSettings()
{
    if (!m_settingsDialog)
        m_settingsDialog = new App_Settings_Dlg(this);
    m_settingsDialog->show();
    m_settingsDialog->raise();
}

void Main_Window_App::onShowMainSettingsDone()
{
    if (m_settingsDialog)
        m_settingsDialog->hide();
    // Missing settings count as not full screen, so the file menu then stays in the menu bar.
    const bool fullScreen = mainSettings() && mainSettings()->clientFullScreen;
    m_fileMenu->menuAction()->setVisible(!fullScreen);
    // Full screen on top of the state the window has, and off back to it:
    // a maximized window stays maximized (showNormal() would give it its
    // normal size, on a first start the whole screen plus the frame).
    if (fullScreen && !isFullScreen()) {
        m_stateBeforeFullScreen = windowState();
        setWindowState(windowState() | Qt::WindowFullScreen);
    } else if (!fullScreen && isFullScreen()) {
        // Read before the state changes, as the window's geometry may be different afterwards.
        const QRect normal = normalGeometry();
        setWindowState(m_stateBeforeFullScreen & ~Qt::WindowFullScreen);
        // A window that started in full screen has no normal size the
        // system knows of: it would keep the screen's.
        if (!(windowState() & Qt::WindowMaximized) && normal.isValid())
            setGeometry(normal);
    }
    show();
    // The orientation is unchanged here; the call applies the tool bar flags that were just
    // stored. The page rebuild is left to onTimer().
    setOrientation(orientation);
    rebuildCountdown = 500;
}

void Main_Window_App::onShowConnectionAssistant()
{
    assistantOpen = true;
    // The signal is connected only when the assistant is created. Doing so on each showing would
    // run the handlers several times for one result.
    if (!m_assistant) {
        m_assistant = new Conection_Assistant(this);
        m_assistant->setInsideOperatingClient(true);
        // Black as every other dialog of the client.
        m_assistant->applyDarkStyle();
        // The assistant ends on its own; its result decides what follows.
        connect(m_assistant, &QDialog::finished, this, [this](int result) {
            if (result == QDialog::Accepted)
                onShowConnectionAssistantDone();
            else
                onShowConnectionAssistantCancel();
        });
    }
    m_assistant->show();
}

// The new entry is added to the list, made the current one and saved before connecting, as
// connectTo() looks at the stored text. Without settings the connection is still made but not
// remembered.
void Main_Window_App::onShowConnectionAssistantDone()
{
    const DB_Connections::ITEM entry = m_assistant ? m_assistant->entry() : DB_Connections::ITEM();
    if (Main_Settings* settings = mainSettings()) {
        const QString text = QString::fromStdString(DB_Connections::itemToText(entry));
        settings->addConnection(text);
        settings->clientLastConnection = text;
        settings->save();
    }
    connectTo(entry);
    assistantOpen = false;
}

void Main_Window_App::onShowConnectionAssistantCancel()
{
    // Without a current connection there is nothing to fall back on, so the assistant is shown
    // again. Otherwise cancelling changes nothing.
    if (currentConnectionText().isEmpty())
        onShowConnectionAssistant();
    assistantOpen = false;
}

void Main_Window_App::onShowSelectConnection()
{
    if (!m_selectConnection) {
        m_selectConnection = new App_Select_Connection(this);
        connect(m_selectConnection, &QDialog::accepted, this, &Main_Window_App::onShowSelectConnectionDone);
    }
    m_selectConnection->show();
}

// The old link is dropped before the new one is started. In contrast to the assistant, this leaves
// the stored list alone and only changes which connection is current.
void Main_Window_App::onShowSelectConnectionDone()
{
    if (networkClient())
        networkClient()->disconnectFromRuntime();
    const DB_Connections::ITEM entry = m_selectConnection ? m_selectConnection->entry() : DB_Connections::ITEM();
    if (Main_Settings* settings = mainSettings()) {
        settings->clientLastConnection = QString::fromStdString(DB_Connections::itemToText(entry));
        settings->save();
    }
    connectTo(entry);
}

// Acts as a toggle: a live link is cut and the info strip hidden, otherwise the current connection
// is started, or the assistant is opened if there is none. Callers that want a fresh connection
// have to disconnect first.
void Main_Window_App::onConnectToRuntime()
{
    Main_Network_Client* client = networkClient();
    if (client && client->isConnected()) {
        client->disconnectFromRuntime();
        m_infoFrame->hide();
    } else {
        if (client)
            client->disconnectFromRuntime();
        if (!currentConnectionText().isEmpty())
            connectTo(currentConnection());
        else
            onShowConnectionAssistant();
    }
    updateWindowTitle();
}

// ---------------------------------------------------------------------------
// Events

void Main_Window_App::showEvent(QShowEvent* event)
{
    Main_Window_Base::showEvent(event);
    // Restoring a minimized window is no new start.
    if (event->spontaneous())
        return;
    // With a stored connection the window connects as soon as it is shown; otherwise the assistant
    // follows after 5000 ms.
    if (!currentConnectionText().isEmpty())
        connectTo(currentConnection());
    else
        QTimer::singleShot(5000, this, &Main_Window_App::onShowConnectionAssistant);
}

bool Main_Window_App::eventFilter(QObject* watched, QEvent* event)
{
    // Only the left button arms the timer. Hiding the strip disarms it as well, because no release
    // may reach a hidden strip and the menu would open without a finger on it.
    if (watched == m_infoFrame) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                m_longPress->start();
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::Hide:
            m_longPress->stop();
            break;
        default:
            break;
        }
    }
    // The events are only watched, not consumed; whether they go on to the strip is up to the
    // base.
    return Main_Window_Base::eventFilter(watched, event);
}

void Main_Window_App::closeEvent(QCloseEvent* event)
{
    // Saved before the base handles the event, while the window still has the size and state the
    // user left it in.
    saveWindowGeometry(this, QString::fromLatin1(GeometryName));
    Main_Window_Base::closeEvent(event);
}
