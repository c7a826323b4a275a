// The operating client: its window on the visualization pages of the
// controller's project, without the studio window.

#include "BlockWidgetClasses.h"
#include "Main_Settings.h"
#include "Main_Window_App.h"
#include "VisuWidgetClasses.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);

    // A widget type without a class would load as a static text and lose
    // its record, so every class is known before the first page is built.
    registerVisuWidgetClasses();
    registerBlockWidgetClasses();

    auto* settings = new Main_Settings();
    setMainSettings(settings);

    auto* window = new Main_Window_App();
    window->show();

    // Start-up checks and tests close the window after a while; closing the
    // last window ends the event loop as a user's close would.
    const int quitAfter = qEnvironmentVariableIntValue("STUDIO_QUIT_AFTER_MS");
    if (quitAfter > 0)
        QTimer::singleShot(quitAfter, window, &QWidget::close);

    app.exec();

    delete window;
    setMainSettings(nullptr);
    delete settings;
    return 0;
}
