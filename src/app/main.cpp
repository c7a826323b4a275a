/*
 * Starts the studio: creates the Qt application, then registers the block and widget classes
 * before runMainWindow gets the function that makes the window, whose pages need them.
 */
#include "BlockClassFamilies.h"
#include "HugePageHeap.h"
#include "MainWindowRun.h"
#include "Main_Window_Studio.h"
// The visualization's widget classes.
#include "BlockWidgetClasses.h"
#include "VisuWidgetClasses.h"

#include <QApplication>

int main(int argc, char** argv)
{
    HugePageHeap::restartWithIt(argv);
    QApplication app(argc, argv);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);

    registerBlockClassFamilies();
    registerVisuWidgetClasses();
    registerBlockWidgetClasses();

    return runMainWindow([] { return new Main_Window_Studio(); });
}
