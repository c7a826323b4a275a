#pragma once
// Placeholder of the welcome page until it is built: the new and open buttons only.

#include <QWidget>

class Dev_Welcome_Main_Ui : public QWidget
{
    Q_OBJECT
public:
    explicit Dev_Welcome_Main_Ui(QWidget* parent = nullptr);

    void updateRecentList();
};
