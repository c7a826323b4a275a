#include "Main_Window_App.h"

#include "App_Main_Menu.h"
#include "App_Select_Connection.h"
#include "App_Settings_Dlg.h"
#include "App_System_Menu.h"
#include "BlockWidgetTypes.h"
#include "Conection_Assistant.h"
#include "DB_Project_File.h"
#include "DB_Widget.h"
#include "DB_Widget_Page.h"
#include "Dialog_Seam.h"
#include "LiteralCode.h"
#include "LinkFixedTexts.h"
#include "LinkPayload.h"
#include "Main_Network_Client.h"
#include "Main_Settings.h"
#include "MenuMnemonics.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "ProjectFileCopy.h"
#include "ProjectFileFormat.h"
#include "Program_Version.h"
#include "TraceLog.h"
#include "Utf8Text.h"
#include "Widget_Page.h"
#include "Widget_Page_Background_SV.h"

#include <QApplication>
#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using Command = Network_Command;

const char* const GeometryName = "APP-MAIN";
const char* const NewProjectName = "app.zpro";
// A file message starts with the file's name in a field of this size.
constexpr int FileNameFieldSize = 255;
// Trace lines of the client name the program ("System") as their component.
constexpr unsigned ClientTraceComponent = 1;

// Scaling mode 0 suits landscape, mode 1 portrait.
bool suits(const Widget_Page* page, int orientation)
{
    const int mode = page->pageRecord().scalingMode;
    return (orientation == 2 && mode == 0) || (orientation == 1 && mode == 1);
}

// The client shows the visualization pages only: the program pages are read
// just when a block widget of those pages reads its linked block's record.
bool openForOperation(DB_Project_File& project, const QString& path)
{
    if (!project.open(path.toUtf8().constData(), DB_Project_File::OpenParts::WithoutProgramPages))
        return false;
    for (const DB_Widget_Page& page : project.widgetPages().pages) {
        for (const DB_Widget& widget : page.widgets) {
            const BlockWidgetType* type = BlockWidgetTypes::find(widget.typeId);
            if (type && type->blockIdParam >= 0)
                return project.readProgramPages();
        }
    }
    return true;
}

// A file opens as a project with every table read: a disk fault or an
// interrupted copy can leave a file whose header and table list read and
// whose tables do not. Runs on any thread: it opens a project of its own.
bool opensWhole(const QString& path)
{
    if (ProjectFileFormat::check(path) != ProjectFileFormat::Kind::Project)
        return false;
    DB_Project_File trial;
    const bool opens = trial.open(path.toUtf8().constData());
    trial.close();
    return opens;
}

// A path or name in a box: a controller may announce a project name of
// megabytes, and a box measures and draws all it is given.
QString shownName(const QString& text)
{
    return shownPart(text, 200, 1);
}

} // namespace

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
{
    setAppClient(this);
    operatingMode = true;
    setWindowIcon(QIcon(QStringLiteral(":/icons/logo_icon_control.png")));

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
    layout->addWidget(m_infoFrame, 1);
    layout->addWidget(m_stack, 20);
    layout->addWidget(m_toolBar, 1);

    auto makeButton = [this, toolLayout](const char* icon) {
        auto* button = new toolButtonColor(m_toolBar);
        button->setIconPath(QString::fromLatin1(icon));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setMinimumSize(24, 24);
        toolLayout->addWidget(button);
        return button;
    };
    toolButtonColor* menuButton = makeButton(":/icons/app_toolbar_main_menu_white.png");
    connect(menuButton, &QToolButton::clicked, this, &Main_Window_App::onShowMainPopupMenu);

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
    menuButton->setMenu(m_fileMenu);

    QMenu* extras = menuBar()->addMenu(QCoreApplication::translate("QMainWindow", "Extras"));
    extras->addAction(QCoreApplication::translate("QMainWindow", "Einstellungen"), this,
                      &Main_Window_App::onShowMainPopupMenu);
    extras->addAction(QCoreApplication::translate("QMainWindow", "Systemmenü"), this,
                      &Main_Window_App::onShowSystemMenu);
    extras->addAction(QCoreApplication::translate("QMainWindow", "Über"), this, &Main_Window_App::onShowAboutDialog);
    MenuMnemonics::assign(menuBar());
    MenuMnemonics::addMenuKey(menuBar());

    // A finger resting on the info strip (shown while connecting and
    // loading, when a reload or another connection is wanted) opens the
    // system menu; the strip's label and bar leave presses to it.
    m_longPress = new QTimer(this);
    m_longPress->setSingleShot(true);
    m_longPress->setInterval(LongPressMs);
    connect(m_longPress, &QTimer::timeout, this, &Main_Window_App::onShowSystemMenu);
    m_infoFrame->installEventFilter(this);

    toolButtonColor* home = makeButton(":/icons/app_toolbar_home.png");
    connect(home, &QToolButton::clicked, this, &Main_Window_App::onShowSartPage);
    m_connectionButton = makeButton(":/icons/app_toolbar_wifi_red.png");
    connect(m_connectionButton, &QToolButton::clicked, this, &Main_Window_App::onSelectConnectionDlg);

    openLocalProject();
    restoreWindowGeometry(this, QString::fromLatin1(GeometryName));
    if (!testAttribute(Qt::WA_Resized))
        useFirstStartGeometry();
    // A controller that stops in the middle of a frame would otherwise hold
    // the link (and the project request) for good.
    if (networkClient())
        networkClient()->setIncompleteFrameTimeout(IncompleteFrameTimeoutMs);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &Main_Window_App::applicationStateChanged);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        onSlotOrientationChanged(screen->orientation());
    else
        setOrientation(orientation);
    loadPages();
}

Main_Window_App::~Main_Window_App()
{
    // A store still running writes only its own file beside the target.
    if (m_store.thread) {
        m_store.thread->wait();
        delete m_store.thread;
        QFile::remove(m_store.part);
    }
    if (appClient() == this)
        setAppClient(nullptr);
    // The pages go while the project they show still exists.
    pagesReady = false;
    while (m_stack->count() > 0) {
        QWidget* container = m_stack->widget(0);
        m_stack->removeWidget(container);
        delete container;
    }
}

void Main_Window_App::openLocalProject()
{
    DB_Project_File* project = currentProject();
    Main_Settings* settings = mainSettings();
    if (!project || !settings)
        return;
    const QString stored = settings->clientProjectFile;
    if (!stored.isEmpty() && QFileInfo(stored).isFile()) {
        openForOperation(*project, stored);
        return;
    }
    const QString path = settings->projectFolder + QString::fromLatin1(NewProjectName);
    // The settings store gets the path with the next save of the settings.
    settings->clientProjectFile = path;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!openForOperation(*project, path))
        return;
    project->project().projectName = NewProjectName;
    project->save(true);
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

void Main_Window_App::updateReloadAction()
{
    m_reloadAction->setEnabled(!currentConnectionText().isEmpty());
}

// ---------------------------------------------------------------------------
// Overrides of the base

void Main_Window_App::onTimer(int interval)
{
    if (interval == 100 && rebuildCountdown > 0) {
        rebuildCountdown -= 100;
        if (rebuildCountdown <= 0) {
            loadPages();
            rebuildCountdown = 0;
            return;
        }
    }
    if (interval == 1000 && m_fileRequest.outstanding && ++m_fileRequest.seconds >= FileRequestPatienceSeconds
        && !m_fileRequest.progressed) {
        // The watchdog is off until the first progress; a controller that
        // never answers must not leave "Lade Projekt von Steuerung" shown
        // for good.
        m_fileRequest = FileRequest();
        m_infoFrame->hide();
        showBoxLater(Box::FileUnavailable, Dialog_Seam::Kind::Information,
                     QCoreApplication::translate("QMainWindow", "Daten konnten nicht geladen werden."));
    }
    if (interval == 1000 && linkWatchdog > 0) {
        --linkWatchdog;
        if (linkWatchdog == 0)
            connectTo(currentConnection());
    }
    Main_Window_Base::onTimer(interval);
}

void Main_Window_App::updateWindowTitle()
{
    const QString name = QString::fromStdString(currentConnection().shownName());
    const bool connected = networkClient() && networkClient()->isConnected();
    setWindowTitle(programTitle()
                   + QStringLiteral(" [%1] - %2 ").arg(name, connected ? tr("(verbunden)") : tr("(nicht verbunden)")));
}

void Main_Window_App::onNetworkConnect(bool connected, DB_Connections::ITEM)
{
    Main_Network_Client* client = networkClient();
    if (connected) {
        showInfo(tr("Verbunden, Authentifizierung"), 20);
        m_connectionButton->setIconPath(QStringLiteral(":/icons/app_toolbar_wifi_green.png"));
        const QString text = currentConnectionText();
        if (client)
            client->sendString(currentConnection().isRelay() ? Command::Relay_Login_Client : Command::Login_Client,
                               text.toUtf8().constData());
        linkWatchdog = 20;
    } else {
        m_connectionButton->setIconPath(QStringLiteral(":/icons/app_toolbar_wifi_red.png"));
        loggedIn = false;
        // Its answer can no longer come.
        m_fileRequest = FileRequest();
        passLinkLost();
        linkWatchdog = 8;
    }
    updateWindowTitle();
}

void Main_Window_App::onNetworkMessage(Network_Message* header, unsigned char* payload)
{
    if (!header)
        return;
    Main_Network_Client* client = networkClient();
    switch (header->command) {
    case Command::Login_Accepted:
        showInfo(tr("Anmeldung erfolgreich, Aktualisierung der Daten"), 35);
        loggedIn = true;
        linkWatchdog = 20;
        break;
    case Command::Login_Refused:
        if (client)
            client->disconnectFromRuntime();
        m_infoFrame->hide();
        linkWatchdog = 0;
        showBoxLater(Box::LoginRefused, Dialog_Seam::Kind::Critical,
                     QCoreApplication::translate("QMainWindow", "Falsches Projektpasswort"));
        break;
    case Command::File_Data:
        takeProjectFile(*header, payload);
        break;
    case Command::File_Unavailable:
        // Only the answer to the client's own request says anything; nothing
        // is loading any more then.
        if (!m_fileRequest.outstanding) {
            traceDroppedAnswer("Absage", 0);
            break;
        }
        m_fileRequest = FileRequest();
        m_infoFrame->hide();
        showBoxLater(Box::FileUnavailable, Dialog_Seam::Kind::Information,
                     QCoreApplication::translate("QMainWindow", "Daten konnten nicht geladen werden."));
        break;
    case Command::File_Progress:
        takeFileProgress(*header, payload);
        break;
    case Command::Control_Information:
        if (linkPayloadSize(*header, payload) > 0 && currentProject())
            currentProject()->controlInformation().setText(linkPayloadText(*header, payload));
        break;
    case Command::Sync_Count:
        linkWatchdog = 25;
        m_infoLabel->setText(tr("Datenabgleich..."));
        m_progress->setValue(100);
        m_infoFrame->hide();
        break;
    case Command::Sync_Done:
        m_progress->setValue(100);
        m_infoFrame->hide();
        linkWatchdog = 0;
        break;
    case Command::Project_Header:
        takeProjectHeader(*header, payload);
        break;
    case Command::Relay_Controller_Absent:
        showInfo(tr("Fehler bei Verbindung zur Steuerung"), 100);
        if (client)
            client->disconnectFromRuntime();
        break;
    case Command::Project_Complete:
        onReloadProject();
        break;
    // The relay refuses the account: unknown, wrong password, not linked.
    case Command::Relay_Unknown_Id:
    case Command::Relay_Access_Wrong:
    case Command::Relay_Not_Linked:
        showInfo(
            QCoreApplication::translate("QMainWindow", "VPN ID nicht mit Email verknüpft oder falsche Zugangsdaten"),
            100);
        if (client)
            client->disconnectFromRuntime();
        break;
    case Command::Relay_Controller_Reached:
        if (client)
            client->sendString(Command::Login_Client, currentConnectionText().toUtf8().constData());
        linkWatchdog = 20;
        break;
    case Command::Link_Lost:
        onLinkLost();
        break;
    default:
        break;
    }
}

void Main_Window_App::showBoxLater(Box box, Dialog_Seam::Kind kind, const QString& text)
{
    bool& pending = m_boxPending[static_cast<int>(box)];
    if (pending)
        return;
    pending = true;
    // Outside the link reader: a modal box must not run its event loop
    // inside the reader's call.
    QTimer::singleShot(5, this, [this, box, kind, text] {
        if (kind == Dialog_Seam::Kind::Critical)
            Dialog_Seam::critical(this, programTitle(), text);
        else
            Dialog_Seam::information(this, programTitle(), text);
        m_boxPending[static_cast<int>(box)] = false;
    });
}

QString Main_Window_App::storedCopyPath(const std::string& projectName)
{
    if (projectName.empty() || !mainSettings())
        return QString();
    // Mapped, not cut: "Haus/b" and "Garage/b" stay two files, and nothing
    // of the name can reach outside the project folder.
    QString name = QString::fromStdString(projectName);
    for (QChar& c : name) {
        const ushort code = c.unicode();
        if (code < 0x20 || code == 0x7F || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    }
    return mainSettings()->projectFolder + QStringLiteral("app_") + name + QStringLiteral(".zpro");
}

void Main_Window_App::requestProject()
{
    // Without a link nothing can be requested: the strip keeps showing the
    // connect in progress instead of a load that never comes.
    Main_Network_Client* client = networkClient();
    if (!client || !client->isConnected())
        return;
    showInfo(tr("Lade Projekt von Steuerung"), 30);
    // One request at a time: a controller repeating its reload (650) must
    // not have the client ask (and then store) the project again and again.
    // A request for another project, or one unanswered for long, is
    // replaced by the new one. The file being stored answers a reload too.
    if (m_store.running)
        return;
    if (m_fileRequest.outstanding && m_fileRequest.name == controllerProject.projectName
        && m_fileRequest.seconds < FileRequestPatienceSeconds)
        return;
    if (!client->sendString(Command::File_Request, controllerProjectFileName().c_str()))
        return;
    m_fileRequest.outstanding = true;
    m_fileRequest.name = controllerProject.projectName;
    m_fileRequest.seconds = 0;
    m_droppedAnswers = 0;
}

void Main_Window_App::traceDroppedAnswer(const char* what, int bytes)
{
    if (m_droppedAnswers++ == 0)
        traceMessage(TraceKindMessage, 0, ClientTraceComponent,
                     "%s ohne Anforderung verworfen (%d Bytes); weitere ohne Anforderung werden nicht gemeldet\n", what,
                     bytes);
}

void Main_Window_App::takeProjectHeader(const Network_Message& header, const unsigned char* payload)
{
    if (assistantOpen || linkPayloadSize(header, payload) <= 0)
        return;
    controllerProject = DB_Project(linkPayloadText(header, payload));
    // The file being stored may be the very project announced; what follows
    // is decided once it is in place.
    if (m_store.running) {
        m_store.headerWaiting = true;
        return;
    }
    followControllerProject();
}

void Main_Window_App::followControllerProject()
{
    DB_Project_File* project = currentProject();
    Main_Network_Client* client = networkClient();
    if (!project)
        return;
    auto matches = [&] {
        return controllerProject.projectName == project->project().projectName
            && controllerProject.saveTime == project->project().saveTime;
    };
    if (matches()) {
        linkWatchdog = 20;
        if (client)
            client->sendCommand(Command::Sync_Request);
        return;
    }
    if (controllerProject.projectName != project->project().projectName) {
        // A copy stored at an earlier visit takes the place of the open
        // project only once it has opened whole; a damaged one leaves the
        // open project (and the setting that opens it at the next start)
        // as it was, and the project is requested.
        const QString copy = storedCopyPath(controllerProject.projectName);
        if (!copy.isEmpty() && QFileInfo(copy).isFile() && opensWhole(copy)
            && openInPlace(copy) == StoreResult::Stored && matches()) {
            rebuildCountdown = 500;
            linkWatchdog = 15;
            if (client)
                client->sendCommand(Command::Sync_Request);
            return;
        }
    }
    linkWatchdog = 0;
    requestProject();
}

Main_Window_App::StoreResult Main_Window_App::openInPlace(const QString& path, const QString& from)
{
    DB_Project_File* project = currentProject();
    if (!project)
        return StoreResult::NotWritten;
    const QString previous = QString::fromUtf8(project->filePath());
    project->close();
    QString error;
    StoreResult result = StoreResult::Stored;
    if (!from.isEmpty() && !ProjectFileCopy::moveFile(from, path, &error))
        result = StoreResult::NotWritten;
    else if (!openForOperation(*project, path))
        result = StoreResult::Damaged;
    if (result != StoreResult::Stored) {
        if (!from.isEmpty())
            QFile::remove(from);
        if (!previous.isEmpty())
            openForOperation(*project, previous);
        return result;
    }
    // Written only now: a setting naming a file that does not open would
    // start the client on an empty window.
    if (Main_Settings* settings = mainSettings()) {
        settings->clientProjectFile = path;
        settings->save();
    }
    return result;
}

void Main_Window_App::takeFileProgress(const Network_Message& header, const unsigned char* payload)
{
    linkWatchdog = 20;
    m_fileRequest.seconds = 0;
    m_fileRequest.progressed = m_fileRequest.outstanding;
    if (linkPayloadSize(header, payload) <= 0)
        return;
    const QStringList parts = QString::fromStdString(linkPayloadText(header, payload)).split(QLatin1Char(';'));
    if (parts.size() != 2)
        return;
    linkWatchdog = 300;
    const double kilobytes = parts.at(1).trimmed().toDouble() / 1000;
    showInfo(tr("Lade %1 kB, bitte warten").arg(QString::number(kilobytes, 'g', 6)), 35);
}

void Main_Window_App::takeProjectFile(const Network_Message& header, const unsigned char* payload)
{
    // Only the answer to the client's own request for the project it asked
    // for may replace the open project.
    if (!m_fileRequest.outstanding || m_fileRequest.name != controllerProject.projectName) {
        traceDroppedAnswer("Projektdatei", header.dataLength());
        return;
    }
    m_fileRequest = FileRequest();
    linkWatchdog = 20;
    showInfo(tr("Daten erfolgreich geladen"), 80);
    const int size = linkPayloadSize(header, payload);
    if (size <= FileNameFieldSize)
        return;
    const QString target = storedCopyPath(controllerProject.projectName);
    if (target.isEmpty() || !currentProject()) {
        finishStore(target, StoreResult::NotWritten, false);
        return;
    }
    // The link reuses its buffer: the bytes are copied once, then written
    // and checked on a thread of their own, so a file of hundreds of
    // megabytes never holds the window. Only one store runs at a time: the
    // client's request that it answers is no longer outstanding, so a
    // second file is dropped, and a new request waits for the store.
    auto data = std::make_shared<QByteArray>(reinterpret_cast<const char*>(payload) + FileNameFieldSize,
                                             size - FileNameFieldSize);
    auto result = std::make_shared<StoreResult>(StoreResult::NotWritten);
    auto moved = std::make_shared<bool>(false);
    const QString part = target + QStringLiteral(".part");
    m_store.running = true;
    m_store.part = part;
    QThread* thread = QThread::create([part, target, data, result, moved] {
        QString error;
        if (!ProjectFileCopy::writeFile(part, *data, &error)) {
            *result = StoreResult::NotWritten;
            return;
        }
        data->clear();
        // Every table must read before the open project and its file are
        // given up: the target may be the very file that is open.
        *result = opensWhole(part) ? StoreResult::Stored : StoreResult::Damaged;
        if (*result == StoreResult::Damaged) {
            QFile::remove(part);
            return;
        }
        // The copy into place is as long as the file. The file replaces the
        // target whole (written beside it, then renamed), which an open
        // project on it does not notice; where the system refuses to
        // replace an open file, the window moves it after the close.
        *moved = ProjectFileCopy::moveFile(part, target, &error);
    });
    m_store.thread = thread;
    connect(thread, &QThread::finished, this, [this, thread, target, result, moved] {
        thread->deleteLater();
        const bool headerWaiting = m_store.headerWaiting;
        m_store = StoreJob();
        finishStore(target, *result, *moved);
        if (headerWaiting)
            followControllerProject();
    });
    thread->start();
}

void Main_Window_App::finishStore(const QString& target, StoreResult result, bool inPlace)
{
    if (result == StoreResult::Stored)
        result = openInPlace(target, inPlace ? QString() : target + QStringLiteral(".part"));
    if (result == StoreResult::Stored)
        rebuildCountdown = 500;
    const DB_Project_File* project = currentProject();
    const bool previousOpen = project && project->isOpen();
    switch (result) {
    case StoreResult::Stored:
        break;
    case StoreResult::NotWritten: {
        const QString shown = target.isEmpty() && mainSettings()
            ? mainSettings()->projectFolder + QStringLiteral("app_.zpro")
            : target;
        m_infoFrame->hide();
        showBoxLater(Box::FileNotSaved, Dialog_Seam::Kind::Critical,
                     QCoreApplication::translate("QMainWindow", "Fehler beim Speichern der Datei")
                         + QStringLiteral(": ") + shownName(shown));
        break;
    }
    case StoreResult::Damaged:
        m_infoFrame->hide();
        showBoxLater(Box::FileDamaged, Dialog_Seam::Kind::Critical,
                     previousOpen ? tr("Die Projektdatei der Steuerung ist beschädigt und wurde nicht übernommen. "
                                       "Das bisherige Projekt bleibt geöffnet.")
                                  : tr("Die Projektdatei der Steuerung ist beschädigt und wurde nicht übernommen. "
                                       "Es ist kein Projekt geöffnet."));
        break;
    }
    m_infoLabel->setText(tr("Datenabgleich..."));
    m_progress->setValue(75);
    if (networkClient())
        networkClient()->sendCommand(Command::Sync_Request);
}

Main_Window_Base::PageList Main_Window_App::messagePages()
{
    const QList<Widget_Page*> stack = pages();
    return PageList(stack.begin(), stack.end());
}

Widget_Page_Background_SV* Main_Window_App::host(int index) const
{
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
    for (Widget_Page* page : pages())
        if (page->isVisibleTo(this))
            return page;
    return nullptr;
}

int Main_Window_App::suitingPageIndex(int orientation, int n)
{
    if ((orientation != 1 && orientation != 2) || n < 0)
        return -1;
    for (int i = 0; i < m_stack->count(); ++i) {
        if (suits(host(i)->visuPage(), orientation) && n-- == 0)
            return i;
    }
    return -1;
}

void Main_Window_App::setOrientation(int value)
{
    Main_Window_Base::setOrientation(value);
    const Main_Settings* settings = mainSettings();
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
        if (back != QLatin1String(backPageId))
            gotoPage(fromPageId, back);
        return;
    }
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
    if (!pagesReady)
        return;
    for (Widget_Page* page : pages())
        fitPage(page, width, height);
}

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
    const double pageWidth = record.width;
    const double pageHeight = record.height;
    // A controller's project may hold a page without a size.
    if (!(pageWidth > 0) || !(pageHeight > 0))
        return;
    double w = areaWidth;
    double h = 1.5 * std::max(pageHeight, areaHeight + 10);
    if (record.scalingMode == 0) {
        const double s = std::min(areaWidth / pageWidth, areaHeight / pageHeight);
        w = pageWidth * s;
        h = pageHeight * s;
    }
    if (!std::isfinite(w) || !std::isfinite(h))
        return;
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
    return mainSettings() ? mainSettings()->clientLastConnection : QString();
}

void Main_Window_App::showInfo(const QString& text, int progress)
{
    m_infoLabel->setText(text);
    m_progress->setValue(progress);
    m_infoFrame->show();
}

void Main_Window_App::connectTo(DB_Connections::ITEM entry)
{
    if (networkClient())
        networkClient()->connectToRuntime(&entry);
    showInfo(tr("Verbinde") + QStringLiteral("..."), 15);
    linkWatchdog = 10;
    // Every way to a current connection ends here.
    updateReloadAction();
}

void Main_Window_App::loadPages()
{
    pagesReady = false;
    while (m_stack->count() > 0) {
        QWidget* container = m_stack->widget(0);
        m_stack->removeWidget(container);
        delete container;
    }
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
    pagesReady = true;
    onPageAreaResized(width(), height());
    onShowPageIndex(0);
    updateWindowTitle();
    if (networkClient())
        networkClient()->sendCommand(Command::Sync_Request);
}

// ---------------------------------------------------------------------------
// Slots

void Main_Window_App::onReloadProject()
{
    requestProject();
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
    if (!m_mainMenu)
        m_mainMenu = new App_Main_Menu(this);
    m_mainMenu->show();
    m_mainMenu->raise();
}

void Main_Window_App::onShowMainPopupMenuDone() {}

void Main_Window_App::onShowSystemMenu()
{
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
    const bool fullScreen = mainSettings() && mainSettings()->clientFullScreen;
    m_fileMenu->menuAction()->setVisible(!fullScreen);
    // Full screen on top of the state the window has, and off back to it:
    // a maximized window stays maximized (showNormal() would give it its
    // normal size, on a first start the whole screen plus the frame).
    if (fullScreen)
        setWindowState(windowState() | Qt::WindowFullScreen);
    else
        setWindowState(windowState() & ~Qt::WindowFullScreen);
    show();
    setOrientation(orientation);
    rebuildCountdown = 500;
}

void Main_Window_App::onShowConnectionAssistant()
{
    assistantOpen = true;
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
    if (!currentConnectionText().isEmpty())
        connectTo(currentConnection());
    else
        QTimer::singleShot(5000, this, &Main_Window_App::onShowConnectionAssistant);
}

bool Main_Window_App::eventFilter(QObject* watched, QEvent* event)
{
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
    return Main_Window_Base::eventFilter(watched, event);
}

void Main_Window_App::closeEvent(QCloseEvent* event)
{
    saveWindowGeometry(this, QString::fromLatin1(GeometryName));
    Main_Window_Base::closeEvent(event);
}
