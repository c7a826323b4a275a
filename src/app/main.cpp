#include "CalculationBlockClasses.h"
#include "ControlBlockClasses.h"
#include "GeneralBlockClasses.h"
#include "LogicBlockClasses.h"
#include "MainWindowRun.h"
#include "Main_Window_Studio.h"
#include "ScriptBlockClasses.h"
#include "TimeBlockClasses.h"
// The visualization's widget classes.
#include "BlockWidgetClasses.h"
#include "VisuWidgetClasses.h"

#include <QApplication>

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

    return runMainWindow([] { return new Main_Window_Studio(); });
}
