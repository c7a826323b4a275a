// Shows the studio window as a user sees it after the start and saves
// pictures of the screen:
//   welcome.png       the welcome workplace with the menu bar and tool bar
//   menu-datei.png    the same with the "Datei" menu open
//   menu-steuerung.png   the same with the "Steuerung" menu open
//   project.png       the page editors' workplace with every tool bar shown
//   setup-knx.png     the interface setup area with the KNX page
//   setup-korra.png   the module system page with an interface and two modules
// Run it on an X server (scripts/screenshot.sh starts a virtual one); it uses
// the settings store of the user it runs as, so the script points HOME at a
// scratch folder.
//
//   studio-screenshot <output folder> [language]
//
// With the language "en" the pictures show the English interface and their
// names end in "-en".

#include "DB_Project_File.h"
#include "Dev_Service_Setup_Main_Ui.h"
#include "Main_Settings.h"
#include "Main_Window_Studio.h"
#include "Main_Window_Studio_UI.h"
#include "Service_Setup_Korra.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <cstdio>

namespace {

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool grabScreen(const QString& path)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPixmap picture = screen ? screen->grabWindow(0) : QPixmap();
    if (picture.isNull() || !picture.save(path)) {
        std::fprintf(stderr, "studio-screenshot: cannot save %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

bool grabWithMenu(Main_Window_Studio& window, const QString& title, const QString& path)
{
    for (QAction* entry : window.menuBar()->actions()) {
        if (entry->text() != title || !entry->menu())
            continue;
        const QRect at = window.menuBar()->actionGeometry(entry);
        entry->menu()->popup(window.menuBar()->mapToGlobal(at.bottomLeft()));
        settle(500);
        const bool ok = grabScreen(path);
        entry->menu()->hide();
        settle(200);
        return ok;
    }
    std::fprintf(stderr, "studio-screenshot: no menu \"%s\"\n", qPrintable(title));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: studio-screenshot <output folder> [de|en]\n");
        return 2;
    }
    const bool english = argc == 3 && QString::fromLocal8Bit(argv[2]) == QLatin1String("en");
    const QString suffix = english ? QStringLiteral("-en.png") : QStringLiteral(".png");
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "studio-screenshot: cannot create %s\n", argv[1]);
        return 1;
    }

    auto* settings = new Main_Settings();
    setMainSettings(settings);
    settings->language = english ? QStringLiteral("en") : QStringLiteral("de");
    // A few recent projects, so the "Datei" menu shows its entries.
    settings->recentProjects = QStringList{QDir::homePath() + "/Anlagen/Haus.zpro",
                                           QDir::homePath() + "/Anlagen/Halle.zpro"};

    bool ok = true;
    {
        Main_Window_Studio window;
        window.resize(1280, 800);
        window.move(0, 0);
        window.show();
        settle(1000);
        ok = grabScreen(folder + "/welcome" + suffix) && ok;
        ok = grabWithMenu(window, english ? QStringLiteral("File") : QStringLiteral("Datei"), folder + "/menu-datei" + suffix) && ok;
        ok = grabWithMenu(window, english ? QStringLiteral("Control") : QStringLiteral("Steuerung"),
                          folder + "/menu-steuerung" + suffix) && ok;

        window.setWorkplace(2);
        window.ui()->toolBarProgram->show();
        window.ui()->toolBarDesigner->show();
        settle(500);
        ok = grabScreen(folder + "/project" + suffix) && ok;

        window.setWorkplace(1);
        window.setupContainer()->showSetupPage(0);
        settle(500);
        ok = grabScreen(folder + "/setup-knx" + suffix) && ok;

        // The module system of the (unsaved) project: a bus interface with
        // two modules, the interface chosen.
        DB_Korra& korra = currentProject()->korra();
        korra.active = 1;
        DB_Korra::INTERFACE bus;
        bus.type = 0;
        bus.active = 1;
        bus.id = 2;
        bus.baudIndex = 4;
        bus.name = "BUSSCHNITTSTELLE RTU";
        for (int type : {2, 3}) {
            DB_Korra::MODULE module;
            module.type = type;
            module.active = 1;
            module.id = 1;
            bus.modules.add(module);
        }
        korra.interfaces.add(bus);
        window.setupContainer()->showSetupPage(3);
        if (auto* page = qobject_cast<Service_Setup_Korra*>(window.setupContainer()->pageWidget(3)))
            page->treeWidget()->setCurrentItem(page->treeWidget()->topLevelItem(0));
        settle(500);
        ok = grabScreen(folder + "/setup-korra" + suffix) && ok;
    }

    setMainSettings(nullptr);
    delete settings;
    return ok ? 0 : 1;
}
