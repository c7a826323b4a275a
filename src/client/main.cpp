// The operating client: its window on the visualization pages of the
// controller's project, without the studio window.

#include "BlockWidgetClasses.h"
#include "HugePageHeap.h"
#include "MainWindowRun.h"
#include "Main_Window_App.h"
#include "VisuWidgetClasses.h"

#include <QApplication>

int main(int argc, char** argv)
{
    HugePageHeap::restartWithIt(argv);
    QApplication app(argc, argv);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);

    // A widget type without a class would load as a static text and lose
    // its record, so every class is known before the first page is built.
    registerVisuWidgetClasses();
    registerBlockWidgetClasses();

    return runMainWindow([] { return new Main_Window_App(); });
}
