#pragma once
// Placeholder of the visualization page until the visualization page is built.
// It keeps its page record (settings and zoom; the widget records stay in the
// project), the list of the widgets made on it with their names, its grid and
// its modified flag, which is what the widget base needs of it, and records its
// other calls.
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

#include <string>
#include <unordered_map>

class Studio_Main_Pages_Ui;
class Widget_Base;

class Widget_Page : public Studio_Page_Stand_In
{
    Q_OBJECT
public:
    // `host` is the Qt parent (the host scroll area, or the window of the
    // operating client); `area` null outside the studio.
    Widget_Page(QWidget* host, Studio_Main_Pages_Ui* area, const DB_Widget_Page& record);
    // Deletes the widgets before the page's own members go.
    ~Widget_Page() override;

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
    // Every widget made on the page, nested ones included, in creation order.
    QList<Widget_Base*> widgets() const { return m_widgets; }
    // The widgets whose record carries that widget name, in creation order;
    // found through an index, so nesting a page full of widgets stays linear.
    QList<Widget_Base*> widgetsNamed(const std::string& name);
    // The widget base enters and leaves the list itself.
    void addWidget(Widget_Base* widget);
    void removeWidget(Widget_Base* widget);

    const DB_Widget_Page& pageRecord() const { return m_record; }
    // Designer display scale, 1.0 to 4.0, kept in the page record.
    float zoom() const { return m_record.zoom; }
    // v raised to the next multiple of 10 x zoom.
    float snapToGrid(float v) const;

    int scalingMode = 0;        //!< 0 full screen (landscape formats), 1 height scaling
    QString backgroundImage;    //!< project image name, empty for none
    bool scrollLock = false;    //!< a held slider or a shown in-page dialog: no drag scrolling

private:
    // The fields kept beside the record written into it.
    DB_Widget_Page currentRecord() const;

    Studio_Main_Pages_Ui* m_pageArea = nullptr; //!< not owned; null outside the studio
    DB_Widget_Page m_record;                    //!< own copy; its widget list is not used
    QList<Widget_Base*> m_widgets;              //!< Qt children of the page or of their container
    std::unordered_map<std::string, QList<Widget_Base*>> m_byName; //!< widget name -> widgets
    bool m_byNameStale = false;                 //!< the list changed since the index was built

    // Arranging, as the page area calls it on the current page; placeholders
    // until the page's editing is built: the selection is the widgets marked
    // selected, and the five operations do nothing.
public:
    QList<Widget_Base*> selectedWidgetList() const;
    void onArrangeWidth() {}
    void onArrangeHeight() {}
    void onArrangeSize() {}
    void onArrangeCenterH() {}
    void onArrangeCenterV() {}
};

// What a change of the project's images asks of the visualization pages: each
// page re-applies its own settings, then every widget on it its parameters,
// page by page in list order. The main windows call it from refreshPages().
void reapplyPageSettings(const QList<Widget_Page*>& pages);
