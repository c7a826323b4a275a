// Shows the operating client's window on a page of block widgets and saves
// pictures of it and of its dialogs (scripts/screenshot.sh):
//
//   studio-client-screenshot <output folder> [language]
//
// The client must be the only main window of its process, so it has a
// program of its own beside studio-screenshot. It never connects: no
// connection is stored, and it ends before the assistant would open.

#include "App_Main_Menu.h"
#include "App_Settings_Dlg.h"
#include "App_System_Menu.h"
#include "BlockWidgetClasses.h"
#include "Conection_Assistant.h"
#include "DB_Connections.h"
#include "DB_Project_File.h"
#include "DB_Widget.h"
#include "DB_Widget_Page.h"
#include "Main_Settings.h"
#include "Main_Window_App.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "VisuWidgetClasses.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHostAddress>
#include <QMenu>
#include <QMenuBar>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// A loopback port where no controller answers.
constexpr quint16 DiscoveryProbePort = 9;

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool save(QWidget* widget, const QString& path)
{
    settle(300);
    const QPixmap picture = widget->grab();
    if (picture.isNull() || !picture.save(path)) {
        std::fprintf(stderr, "studio-client-screenshot: cannot save %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

DB_Widget blockWidget(const char* id, int typeId, float x, float y, float w, float h, const char* page = "{start}")
{
    DB_Widget made;
    made.id = id;
    made.pageId = page;
    made.typeId = typeId;
    made.x = x;
    made.y = y;
    made.width = w;
    made.height = h;
    return made;
}

// A project of two landscape pages with a few block widgets each; the
// second has one in every corner, so a page drawn at another size than its
// own shows at once.
bool writeProject(const QString& path)
{
    DB_Project_File project;
    if (!project.open(path.toUtf8().constData()))
        return false;
    project.project().projectName = "Anlage Nord";
    DB_Widget_Page page;
    page.id = "{start}";
    page.caption = "Start";
    page.scalingMode = 0;
    page.width = 1024;
    page.height = 768;
    page.widgets.push_back(blockWidget("{clock}", 2000, 40, 40, 300, 135));
    page.widgets.push_back(blockWidget("{value}", 2005, 380, 40, 270, 135));
    page.widgets.push_back(blockWidget("{dimmer}", 2003, 690, 40, 270, 135));
    page.widgets.push_back(blockWidget("{set}", 2004, 40, 220, 300, 135));
    page.widgets.push_back(blockWidget("{menu}", 2015, 380, 220, 135, 135));
    project.widgetPages().pages.push_back(page);
    DB_Widget_Page second = page;
    second.id = "{zwei}";
    second.caption = "Zwei";
    second.widgets = {blockWidget("{z-value}", 2005, 10, 10, 270, 135, "{zwei}"),
                      blockWidget("{z-dimmer}", 2003, 744, 10, 270, 135, "{zwei}"),
                      blockWidget("{z-set}", 2004, 10, 623, 300, 135, "{zwei}"),
                      blockWidget("{z-clock}", 2000, 714, 623, 300, 135, "{zwei}"),
                      blockWidget("{z-menu}", 2015, 444, 316, 135, 135, "{zwei}")};
    project.widgetPages().pages.push_back(second);
    return project.save(true);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: studio-client-screenshot <output folder> [de|en]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString suffix = argc > 2 && QString::fromLatin1(argv[2]) == QLatin1String("en") ? "-en.png" : ".png";
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "studio-client-screenshot: cannot create %s\n", argv[1]);
        return 1;
    }
    registerVisuWidgetClasses();
    registerBlockWidgetClasses();

    QTemporaryDir scratch;
    auto settings = std::make_unique<Main_Settings>();
    settings->language = argc > 2 ? QString::fromLatin1(argv[2]) : QStringLiteral("de");
    settings->projectFolder = scratch.path() + QLatin1Char('/');
    settings->clientProjectFile = scratch.filePath(QStringLiteral("app_Anlage Nord.zpro"));
    settings->clientLastConnection.clear();
    // The tool bar in both orientations, whichever the virtual screen has.
    settings->clientVerticalToolBar = true;
    settings->clientHorizontalToolBar = true;
    setMainSettings(settings.get());
    if (!writeProject(settings->clientProjectFile)) {
        std::fprintf(stderr, "studio-client-screenshot: cannot write the project\n");
        return 1;
    }

    bool ok = true;
    {
        Main_Window_App window;
        // As a first start shows it: no stored geometry, the whole screen.
        window.show();
        window.onShowSartPage();
        ok = save(&window, folder + "/client-window-first-start" + suffix) && ok;
        window.setWindowState(Qt::WindowNoState);
        window.resize(1024, 700);
        ok = save(&window, folder + "/client-window" + suffix) && ok;
        // The second page, first shown after the window's last resize.
        window.gotoPage(QString(), QStringLiteral("{zwei}"));
        ok = save(&window, folder + "/client-window-page-jump" + suffix) && ok;
        // The pages built anew, as after a reload's file or the settings
        // saved: each rebuild happens 500 ms on.
        window.rebuildCountdown = 500;
        settle(800);
        window.gotoPage(QString(), QStringLiteral("{zwei}"));
        ok = save(&window, folder + "/client-window-reload" + suffix) && ok;
        window.onShowMainSettingsDone();
        settle(800);
        ok = save(&window, folder + "/client-window-settings-saved" + suffix) && ok;
        window.gotoPage(QString(), QStringLiteral("{zwei}"));
        ok = save(&window, folder + "/client-window-settings-saved-page-jump" + suffix) && ok;
        window.onShowSartPage();
        // The file menu as Alt+D or F10 opens it, each entry with its letter.
        window.fileMenu()->popup(window.mapToGlobal(QPoint(0, window.menuBar()->height())));
        ok = save(window.fileMenu(), folder + "/client-menu-datei" + suffix) && ok;
        window.fileMenu()->hide();

        // Loading: the info strip above the page, as a progress message sets it.
        QByteArray progress("x;2048000");
        progress.append('\0');
        Network_Message header;
        header.init(Network_Command::File_Progress, progress.size());
        window.onNetworkMessage(&header, reinterpret_cast<unsigned char*>(progress.data()));
        ok = save(&window, folder + "/client-window-loading" + suffix) && ok;
        window.infoFrame()->hide();

        window.onShowMainPopupMenu();
        ok = save(window.mainMenu(), folder + "/client-main-menu" + suffix) && ok;
        // The connection list with two stored connections.
        DB_Connections::ITEM direct;
        direct.address = "192.168.0.20";
        DB_Connections::ITEM relay;
        relay.type = 1;
        relay.relayAccount = "anlage@example.org";
        settings->clientConnections = QStringList{QString::fromStdString(DB_Connections::itemToText(direct)),
                                       QString::fromStdString(DB_Connections::itemToText(relay))};
        window.mainMenu()->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->setCurrentIndex(1);
        ok = save(window.mainMenu(), folder + "/client-main-menu-connections" + suffix) && ok;
        window.mainMenu()->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->setCurrentIndex(2);
        ok = save(window.mainMenu(), folder + "/client-main-menu-edit" + suffix) && ok;
        window.mainMenu()->hide();

        window.onShowMainSettings();
        ok = save(window.settingsDialog(), folder + "/client-settings" + suffix) && ok;
        window.settingsDialog()->hide();

        window.onShowSystemMenu();
        ok = save(window.systemMenu(), folder + "/client-system-menu" + suffix) && ok;
        window.systemMenu()->hide();

        // The connection assistant in the client's dark look; a search it
        // might start stays on loopback.
        Conection_Assistant::setSearchEndpointsForTesting(
            0, {Discovery_Target{QHostAddress(QHostAddress::LocalHost), DiscoveryProbePort}});
        window.onShowConnectionAssistant();
        ok = save(window.connectionAssistant(), folder + "/client-assistant" + suffix) && ok;
        // Its address page, with the buttons to go back and on.
        if (auto* manual = window.connectionAssistant()->findChild<QPushButton*>(QStringLiteral("Manual")))
            manual->click();
        ok = save(window.connectionAssistant(), folder + "/client-assistant-address" + suffix) && ok;
        window.connectionAssistant()->hide();

        // The whole screen: on a virtual X server with a window manager the
        // window's frame shows its title (the connection and its state).
        DB_Connections::ITEM shown;
        shown.address = "192.168.0.20";
        settings->clientLastConnection = QString::fromStdString(DB_Connections::itemToText(shown));
        window.updateWindowTitle();
        window.move(20, 20);
        settle(300);
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QPixmap picture = screen->grabWindow(0);
            const QString path = folder + "/client-window-frame" + suffix;
            if (picture.isNull() || !picture.save(path)) {
                std::fprintf(stderr, "studio-client-screenshot: cannot save %s\n", qPrintable(path));
                ok = false;
            } else {
                std::printf("%s\n", qPrintable(path));
            }
        }
    }
    setMainSettings(nullptr);
    return ok ? 0 : 1;
}
