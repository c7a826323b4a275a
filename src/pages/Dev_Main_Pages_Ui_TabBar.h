#pragma once

// The tab bar of the page area: tabs of visualization pages are drawn light
// grey, tabs of program pages dark grey, so the two kinds stand apart.

#include <QColor>
#include <QTabBar>

class QTabWidget;

class Dev_Main_Pages_Ui_TabBar : public QTabBar
{
    Q_OBJECT
public:
    explicit Dev_Main_Pages_Ui_TabBar(QTabWidget* tabs);

    // The colour the tab is drawn in: by the kind of the tab's page.
    QColor tabColour(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTabWidget* m_tabs = nullptr; //!< the tab widget the bar belongs to; not owned
};
