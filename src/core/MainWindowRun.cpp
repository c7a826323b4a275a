/*
 * Publishes the settings before the window is built and withdraws them after it is deleted, so the
 * window can use mainSettings() from its constructor to its destructor.
 */
#include "MainWindowRun.h"

#include "Main_Settings.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

int runMainWindow(const std::function<QWidget*()>& makeWindow)
{
    auto* settings = new Main_Settings();
    setMainSettings(settings);

    QWidget* window = makeWindow();
    window->show();

    const int quitAfter = qEnvironmentVariableIntValue("STUDIO_QUIT_AFTER_MS");
    if (quitAfter > 0)
        QTimer::singleShot(quitAfter, window, &QWidget::close);

    QApplication::exec();

    delete window;
    setMainSettings(nullptr);
    delete settings;
    return 0;
}
