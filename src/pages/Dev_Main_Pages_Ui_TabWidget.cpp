/*
 * Follows each insertion and removal of a tab with tabsChanged(), once the base class has handled
 * it.
 */
#include "Dev_Main_Pages_Ui_TabWidget.h"

Dev_Main_Pages_Ui_TabWidget::Dev_Main_Pages_Ui_TabWidget(QWidget* parent)
    : QTabWidget(parent)
{
}

void Dev_Main_Pages_Ui_TabWidget::tabInserted(int index)
{
    QTabWidget::tabInserted(index);
    emit tabsChanged();
}

void Dev_Main_Pages_Ui_TabWidget::tabRemoved(int index)
{
    QTabWidget::tabRemoved(index);
    emit tabsChanged();
}
