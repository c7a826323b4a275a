#pragma once
// Placeholder of the navigation panel until the navigation tree is built.

#include <QWidget>

class Main_Window_Dev_Navigation : public QWidget
{
    Q_OBJECT
public:
    explicit Main_Window_Dev_Navigation(QWidget* parent = nullptr);
};
