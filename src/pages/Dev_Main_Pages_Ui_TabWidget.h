#pragma once

// The page area's tab widget: one tab per page. It only makes the tab bar
// replaceable from outside, so the area can give it its own painted bar.

#include <QTabWidget>

class Dev_Main_Pages_Ui_TabWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit Dev_Main_Pages_Ui_TabWidget(QWidget* parent = nullptr);

    using QTabWidget::setTabBar;
};
