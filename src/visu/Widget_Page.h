#pragma once
// Placeholder of the visualization page until the visualization core is built.
//
// Tests that read its recorded calls (StandInCalls.h); the change that
// replaces it turns them into checks of what the user gets:
//   tests/app/Main_Window_BaseTest.cpp
//   tests/app/Main_Window_StudioTest.cpp
//   tests/app/Main_Window_Studio_MessageSwitchTest.cpp
//   tests/app/Widget_Dev_Select_Images_DlgTest.cpp
//   tests/pages/Studio_Main_Pages_UiTest.cpp

#include "Studio_Page_Stand_In.h"

#include <QList>
#include <QStringList>

class Widget_Base;

class Widget_Page : public Studio_Page_Stand_In
{
    Q_OBJECT
public:
    explicit Widget_Page(QWidget* parent = nullptr, const QString& id = QString(), const QString& caption = QString(),
                         int scalingMode = 0);

    // Re-applies the page's own settings: takes its background image from the
    // current main window's project image cache and repaints.
    void applyPageSettings();
    // Names of the project images the page itself uses (its background image).
    QStringList imageList() const;
    // The widgets on the page, in creation order.
    QList<Widget_Base*> widgets() const;

    int scalingMode = 0;        //!< 0 full screen (landscape formats), 1 height scaling
    QString backgroundImage;    //!< project image name, empty for none
};

// What a change of the project's images asks of the visualization pages: each
// page re-applies its own settings, then every widget on it its parameters,
// page by page in list order. The main windows call it from refreshPages().
void reapplyPageSettings(const QList<Widget_Page*>& pages);
