// Placeholder of the widget palette until the designer's palette is built.
#include "Widget_Studio_New_Control.h"

Widget_Studio_New_Control::Widget_Studio_New_Control(QWidget* parent)
    : QWidget(parent)
{
}
