// Placeholder of the navigation panel until the navigation tree is built.
#include "Main_Window_Dev_Navigation.h"

Main_Window_Dev_Navigation::Main_Window_Dev_Navigation(QWidget* parent)
    : QWidget(parent)
{
}
