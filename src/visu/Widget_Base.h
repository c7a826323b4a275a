#pragma once
// Placeholder of the widget base until the visualization core is built.
//
// Tests that read its recorded calls (StandInCalls.h); the change that
// replaces it turns them into checks of what the user gets:
//   tests/app/Main_Window_BaseTest.cpp

#include <QStringList>
#include <QWidget>

class Widget_Page;

class Widget_Base : public QWidget
{
    Q_OBJECT
public:
    explicit Widget_Base(Widget_Page* page, const QString& id = QString());

    // Re-reads the widget's parameters and repaints.
    virtual void applyParams();
    // Names of the project images the widget shows.
    virtual QStringList imageList();

    QString id; //!< widget id
};
