#include "Main_Window_App.h"

#include "App_Select_Connection.h"
#include "Conection_Assistant.h"
#include "DB_Project_File.h"
#include "DB_Widget_Page.h"
#include "Dialog_Seam.h"
#include "LiteralCode.h"
#include "LinkFixedTexts.h"
#include "Main_Network_Client.h"
#include "Main_Settings.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "Widget_Page.h"
#include "Widget_Page_Background_SV.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPaintEvent>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

using Command = Network_Command;

const char* const GeometryName = "APP-MAIN";
const char* const NewProjectName = "app.zpro";

// Scaling mode 0 suits landscape, mode 1 portrait.
bool suits(const Widget_Page* page, int orientation)
{
    const int mode = page->pageRecord().scalingMode;
    return (orientation == 2 && mode == 0) || (orientation == 1 && mode == 1);
}

} // namespace

const char* const Main_Window_App::version = "1.278";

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
    // menu button's drop-down either way.
    if (mainSettings() && mainSettings()->clientFullScreen)
        m_fileMenu = new QMenu(QCoreApplication::translate("QMainWindow", "Datei"), this);
    else
        m_fileMenu = menuBar()->addMenu(QCoreApplication::translate("QMainWindow", "Datei"));
    QAction* reload = m_fileMenu->addAction(QCoreApplication::translate("QMainWindow", "Projekt erneut laden"), this, &Main_Window_App::onReloadProject);
    reload->setEnabled(!currentConnectionText().isEmpty());
    m_fileMenu->addAction(QCoreApplication::translate("QMainWindow", "Verbindungsassistent"), this, &Main_Window_App::onShowConnectionAssistant);
    m_fileMenu->addAction(QCoreApplication::translate("QMainWindow", "Verbindung Auswahl"), this, &Main_Window_App::onShowSelectConnection);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(QCoreApplication::translate("QMainWindow", "Beenden"), this, &QWidget::close);
    menuButton->setMenu(m_fileMenu);

    QMenu* extras = menuBar()->addMenu(QCoreApplication::translate("QMainWindow", "Extras"));
    extras->addAction(QCoreApplication::translate("QMainWindow", "Einstellungen"), this, &Main_Window_App::onShowMainPopupMenu);
    extras->addAction(QCoreApplication::translate("QMainWindow", "Über"), this, &Main_Window_App::onShowAboutDialog);

    toolButtonColor* home = makeButton(":/icons/app_toolbar_home.png");
    connect(home, &QToolButton::clicked, this, &Main_Window_App::onShowSartPage);
    m_connectionButton = makeButton(":/icons/app_toolbar_wifi_red.png");
    connect(m_connectionButton, &QToolButton::clicked, this, &Main_Window_App::onSelectConnectionDlg);

    openLocalProject();
    restoreWindowGeometry(this, QString::fromLatin1(GeometryName));
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &Main_Window_App::applicationStateChanged);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        onSlotOrientationChanged(screen->orientation());
    else
        setOrientation(orientation);
    loadPages();
}

Main_Window_App::~Main_Window_App()
{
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
        project->open(stored.toUtf8().constData());
        return;
    }
    const QString path = settings->projectFolder + QString::fromLatin1(NewProjectName);
    // The settings store gets the path with the next save of the settings.
    settings->clientProjectFile = path;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!project->open(path.toUtf8().constData()))
        return;
    project->project().projectName = NewProjectName;
    project->save(true);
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
    if (interval == 1000 && linkWatchdog > 0) {
        --linkWatchdog;
        if (linkWatchdog == 0)
            connectTo(currentConnection());
    }
    if (interval == 10000 && loggedIn && networkClient())
        networkClient()->sendCommand(Command::Heartbeat);
    for (Widget_Page* page : pages())
        page->onTimerTick(interval);
}

void Main_Window_App::updateWindowTitle()
{
    const QString name = QString::fromStdString(currentConnection().shownName());
    const bool connected = networkClient() && networkClient()->isConnected();
    setWindowTitle(programTitle()
                   + (connected ? QStringLiteral(" [%1] - (verbunden) ") : QStringLiteral(" [%1] - (nicht verbunden) "))
                         .arg(name));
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
        // Every page learns of the loss the way it learns of any message.
        Network_Message lost;
        lost.init(Command::Link_Lost, 0);
        onNetworkMessage(&lost, nullptr);
        linkWatchdog = 8;
    }
    updateWindowTitle();
}

void Main_Window_App::onNetworkMessage(Network_Message* header, unsigned char* payload)
{
    if (!header)
        return;
    if (header->command == Command::Link_Lost)
        loggedIn = false;
    for (Widget_Page* page : pages())
        page->onNetworkMessage(header, payload);
}

void Main_Window_App::onNetworkTelegram(DB_Address_Network_Telegram telegram)
{
    for (Widget_Page* page : pages())
        page->onTelegram(telegram);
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
        && ((orientation == 1 && settings->clientVerticalToolBar) || (orientation == 2 && settings->clientHorizontalToolBar));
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
        QList<Widget_Page*> built;
        for (DB_Widget_Page& record : project->widgetPages().pages) {
            auto* container = new Widget_Page_Background_SV(m_stack, nullptr, record);
            m_stack->addWidget(container);
            container->visuPage()->syncWithProject(false);
            container->visuPage()->setModified(false);
            built.append(container->visuPage());
        }
        for (Widget_Page* page : qAsConst(built))
            page->attachContainers();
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
    showInfo(tr("Lade Projekt von Steuerung"), 30);
    if (networkClient())
        networkClient()->sendString(Command::File_Request, controllerProjectFileName().c_str());
}

void Main_Window_App::onShowAboutDialog()
{
    Dialog_Seam::information(this, QString::fromStdString(STUDIO_TEXT("Über Tesmo Control")),
                             QStringLiteral("<h2>") + programTitle() + QStringLiteral("</h2>\n")
                                 + QStringLiteral("<b>Version:\t%1</b><br>").arg(QLatin1String(version)));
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

void Main_Window_App::onShowMainPopupMenu() {}

void Main_Window_App::onShowMainPopupMenuDone() {}

void Main_Window_App::onSelectConnectionDlg()
{
    onShowSelectConnection();
}

void Main_Window_App::onHideMainToolbar()
{
    m_toolBar->hide();
}

void Main_Window_App::onShowMainSettings() {}

void Main_Window_App::onShowMainSettingsDone() {}

void Main_Window_App::onShowConnectionAssistant()
{
    assistantOpen = true;
    if (!m_assistant) {
        m_assistant = new Conection_Assistant(this);
        m_assistant->setInsideOperatingClient(true);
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

void Main_Window_App::closeEvent(QCloseEvent* event)
{
    saveWindowGeometry(this, QString::fromLatin1(GeometryName));
    Main_Window_Base::closeEvent(event);
}
