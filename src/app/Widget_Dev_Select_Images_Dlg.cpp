// Placeholder of the image resources dialog until it is built.
#include "Widget_Dev_Select_Images_Dlg.h"

Widget_Dev_Select_Images_Dlg::Widget_Dev_Select_Images_Dlg(QWidget* parent)
    : QDialog(parent)
{
}

void Widget_Dev_Select_Images_Dlg::reloadImages() {}
