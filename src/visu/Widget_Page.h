#pragma once
// Placeholder of the visualization page until the visualization core is built.
// It keeps its page record (settings only; the widget records stay in the
// project) and records its other calls.
//
// Tests that read its recorded calls (StandInCalls.h); the change that
// replaces it turns them into checks of what the user gets:
//   tests/app/Main_Window_BaseTest.cpp
//   tests/app/Main_Window_StudioTest.cpp
//   tests/app/Main_Window_Studio_MessageSwitchTest.cpp
//   tests/app/Widget_Dev_Select_Images_DlgTest.cpp
//   tests/pages/Studio_Main_Pages_UiTest.cpp

#include "DB_Widget_Page.h"
#include "Studio_Page_Stand_In.h"

#include <QList>
#include <QStringList>

class Studio_Main_Pages_Ui;
class Widget_Base;

class Widget_Page : public Studio_Page_Stand_In
{
    Q_OBJECT
public:
    // `host` is the Qt parent (the host scroll area, or the window of the
    // operating client); `area` null outside the studio.
    Widget_Page(QWidget* host, Studio_Main_Pages_Ui* area, const DB_Widget_Page& record);

    // Only while a studio window exists: stores the flag and has the page
    // area's marker and the navigation's titles refreshed.
    void setModified(bool modified) override;
    // store: the page's record (caption, scaling mode, image) replaces the
    // settings of its record in the project, whose widget records stay as
    // they are; load: the settings are read again from there.
    void syncWithProject(bool store) override;
    void setCaption(const QString& caption) override;

    // Re-applies the page's own settings: takes its background image from the
    // current main window's project image cache and repaints.
    void applyPageSettings();
    // Names of the project images the page itself uses (its background image).
    QStringList imageList() const;
    // The widgets on the page, in creation order.
    QList<Widget_Base*> widgets() const;
    const DB_Widget_Page& pageRecord() const { return m_record; }

    int scalingMode = 0;        //!< 0 full screen (landscape formats), 1 height scaling
    QString backgroundImage;    //!< project image name, empty for none

private:
    // The fields kept beside the record written into it.
    DB_Widget_Page currentRecord() const;

    Studio_Main_Pages_Ui* m_pageArea = nullptr; //!< not owned; null outside the studio
    DB_Widget_Page m_record;                    //!< own copy; its widget list is not used
};

// What a change of the project's images asks of the visualization pages: each
// page re-applies its own settings, then every widget on it its parameters,
// page by page in list order. The main windows call it from refreshPages().
void reapplyPageSettings(const QList<Widget_Page*>& pages);
