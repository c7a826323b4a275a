#pragma once
// Placeholder of the page area until the page editor is built.
//
// Tests that read its recorded calls (StandInCalls.h); the change that
// replaces it turns them into checks of what the user gets:
//   tests/app/Main_Window_Dev_NavigationTest.cpp
//   tests/app/Main_Window_StudioTest.cpp
//   tests/app/Main_Window_Studio_ActionsTest.cpp
//   tests/app/Main_Window_Studio_ComparisonTest.cpp
//   tests/app/Main_Window_Studio_FileTest.cpp
//   tests/app/Main_Window_Studio_MessageSwitchTest.cpp
//   tests/blocks/FB_BaseTest.cpp (showLinkedElementsMenu)
//   tests/blocks/ControlBlocksTest.cpp (showLinkedElementsMenu)

#include "DB_Address_Network_Telegram.h"

#include <QList>
#include <QString>
#include <QWidget>

class FB_Page;
class FB_Studio_New_Control;
class FB_Studio_Properties;
class FB_Studio_Properties_Address;
class Network_Message;
class QStackedWidget;
class QTabWidget;
class Studio_Page_Base;
class Studio_Widget_Page_Sv;
class Widget_Page;
class Widget_Studio_Properties_Widget_Address;

// Holds the program and visualization pages as tabs, each in its host scroll
// area; passes ticks, telegrams, messages and edit actions to every page.
// Calls are recorded (StandInCalls.h).
class Studio_Main_Pages_Ui : public QWidget
{
    Q_OBJECT
public:
    // `elementPanels`: the studio's element panel stack; the area puts its
    // program-side address panel there as page 0 and its visualization-side
    // one as page 1.
    explicit Studio_Main_Pages_Ui(QWidget* parent, QStackedWidget* elementPanels = nullptr);

    void updateAllPages();
    QList<Widget_Page*> visuPages();
    // The program pages in tab order.
    QList<FB_Page*> programPages();
    // Recorded as "Studio_Main_Pages_Ui::showLinkedElementsMenu(<block id>)".
    void showLinkedElementsMenu(QString blockId);
    void selectPage(QString id);
    void syncAllPages(bool store);
    void syncProgramPages(bool store);
    void syncVisuPages(bool store);
    void addProgramPage(QString caption);
    void addVisuPage(QString caption, int width, int height);
    void onTimerTick(int period);
    void forwardTelegram(DB_Address_Network_Telegram telegram);
    void forwardNetworkMessage(Network_Message* message, unsigned char* payload);
    void setRuntimeReady(bool ready);
    void alignLeft();
    void alignTop();
    void alignRight();
    void alignBottom();
    void distributeHorizontally();
    void distributeVertically();
    void centerHorizontally();
    void centerVertically();
    void arrangeSameSize();
    void arrangeSameWidth();
    void arrangeSameHeight();
    void zoomPlus();
    void zoomMinus();
    void editUndo();
    void editSelectAll();
    void editDelete();
    void editCopy();
    void editCut();
    void editPaste();
    bool showContextHelp();
    void setPortLabelMode(int mode);
    int portLabelMode() const { return m_portLabelMode; }
    void setOperatingMode(bool on);
    QList<Studio_Page_Base*> allPages();
    // Adds a host with its page as a tab (after the current one, or last)
    // and makes it current; the page is marked modified.
    void insertHost(Studio_Widget_Page_Sv* host, bool afterCurrent);
    // A program or visualization page is modified, or a page was removed:
    // the current main window is told the project is modified and the
    // marker reads "*"; otherwise " ", and the window's flag stays.
    void updateModifiedMarker();
    QString modifiedMarker() const { return m_modifiedMarker; }
    int pageIndex(QString pageId);
    void movePage(QString pageId, int index);

    // The area's own panel stack: page 0 the program side (tabs
    // "Funktionsbausteine", "Eigenschaften"), page 1 the visualization side
    // (tabs "Bedienelemente", "Eigenschaften").
    QStackedWidget* panelStack() const { return m_panelStack; }
    QTabWidget* panelTabs(int side) const;
    QTabWidget* pageTabs() const { return m_pages; }
    FB_Studio_Properties_Address* programAddressPanel() const { return m_programAddress; }
    FB_Studio_Properties* programProperties() const { return m_programProperties; }
    FB_Studio_New_Control* palette() const { return m_palette; }
    Widget_Studio_Properties_Widget_Address* visuAddressPanel() const { return m_visuAddress; }

public slots:
    void Remove_clicked();
    void toolButton_add_gui_clicked_hor(bool wide);
    void toolButton_add_gui_clicked_ver();
    void toolButton_add_program_clicked();

private:
    void addVisuPageWithMode(const QString& caption, int width, int height, int scalingMode);
    void addProgramPageWithCaption(const QString& caption, bool afterCurrent);
    bool askCaption(QString& caption);
    void record(const QString& call);

    QTabWidget* m_pages = nullptr;          //!< one tab per page
    QStackedWidget* m_panelStack = nullptr; //!< program side and visualization side panels
    QTabWidget* m_programTabs = nullptr;    //!< "Funktionsbausteine", "Eigenschaften"
    QTabWidget* m_visuTabs = nullptr;       //!< "Bedienelemente", "Eigenschaften"
    FB_Studio_Properties_Address* m_programAddress = nullptr;          //!< in the element panel stack
    FB_Studio_Properties* m_programProperties = nullptr;               //!< the block properties panel
    FB_Studio_New_Control* m_palette = nullptr;                        //!< the block palette
    Widget_Studio_Properties_Widget_Address* m_visuAddress = nullptr;  //!< in the element panel stack
    int m_portLabelMode = 0; //!< 0 short name + comment, 1 short name + values, 2 long names
    bool m_pageDeleted = false;          //!< a page was removed since the last load
    QString m_modifiedMarker = QStringLiteral(" "); //!< "*" while something is unsaved
};
