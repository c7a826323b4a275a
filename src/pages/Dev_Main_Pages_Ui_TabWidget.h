#pragma once

// The page area's tab widget: one tab per page. It makes the tab bar
// replaceable from outside, so the area can give it its own painted bar, and
// says when a tab came or went, however that happened (a host deleted takes
// its tab along), so the area's lists of pages follow.

#include <QTabWidget>

class Dev_Main_Pages_Ui_TabWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit Dev_Main_Pages_Ui_TabWidget(QWidget* parent = nullptr);

    using QTabWidget::setTabBar;

signals:
    void tabsChanged();

protected:
    void tabInserted(int index) override;
    void tabRemoved(int index) override;
};
