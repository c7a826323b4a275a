#include "CalculationBlockClasses.h"
#include "ControlBlockClasses.h"
#include "GeneralBlockClasses.h"
#include "LogicBlockClasses.h"
#include "Main_Settings.h"
#include "Main_Window_Studio.h"
#include "ScriptBlockClasses.h"
#include "TimeBlockClasses.h"
// The visualization's widget classes.
#include "BlockWidgetClasses.h"
#include "VisuWidgetClasses.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);

    registerGeneralBlockClasses();
    registerCalculationBlockClasses();
    registerControlBlockClasses();
    registerTimeBlockClasses();
    registerLogicBlockClasses();
    registerScriptBlockClasses();
    registerVisuWidgetClasses();
    registerBlockWidgetClasses();

    auto* settings = new Main_Settings();
    setMainSettings(settings);

    auto* window = new Main_Window_Studio();
    window->show();

    // Start-up checks, tests and the screenshot script close the window after
    // a while; closing the last window ends the event loop as a user's close
    // would.
    const int quitAfter = qEnvironmentVariableIntValue("STUDIO_QUIT_AFTER_MS");
    if (quitAfter > 0)
        QTimer::singleShot(quitAfter, window, &QWidget::close);

    app.exec();

    delete window;
    setMainSettings(nullptr);
    delete settings;
    return 0;
}
