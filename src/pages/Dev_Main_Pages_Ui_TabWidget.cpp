#include "Dev_Main_Pages_Ui_TabWidget.h"

Dev_Main_Pages_Ui_TabWidget::Dev_Main_Pages_Ui_TabWidget(QWidget* parent)
    : QTabWidget(parent)
{
}
