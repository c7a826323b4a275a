#include "Main_Settings.h"
#include "Main_Window_Base.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);

    auto* settings = new Main_Settings();
    setMainSettings(settings);

    // The studio window takes this place once it exists.
    auto* window = new Main_Window_Base();
    window->show();

    app.exec();

    delete window;
    setMainSettings(nullptr);
    delete settings;
    return 0;
}
