#pragma once
// The studio's page area: every program page and every visualization page of
// the open project is one tab, beside the element side panel (block palette
// and block properties, or widget palette and designer properties, by the
// kind of the current page). The area adds, removes, orders and selects
// pages, keeps the modified marker, stores the pages into the project and
// rebuilds them from it, and finds elements by id.
//
// The area also passes the studio's edit actions, zoom and operating mode on
// to every page in tab order (each page decides for itself whether it is
// concerned), names the pages that the main window passes its ticks,
// telegrams and messages to, renews the live values a few seconds after the
// operating mode was switched on with changed pages, and aligns and
// distributes the selected elements of the current page.

#include <QList>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>
#include <vector>

namespace Ui {
class Dev_Main_Form;
}

class DB_FB_Page;
class DB_Widget_Page;
class Dev_Main_Pages_Ui_TabBar;
class Dev_Main_Pages_Ui_TabWidget;
class FB_Page;
class FB_Page_Background_SV;
class FB_Studio_New_Control;
class FB_Studio_Properties;
class FB_Studio_Properties_Address;
class QFrame;
class QIcon;
class QLabel;
class QPoint;
class QShowEvent;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class Studio_Page_Base;
class Studio_Widget_Page_Sv;
class Widget_Base;
class Widget_Dev_Properties_Widget;
class Widget_Page;
class Widget_Page_Background_SV;
class Widget_Studio_New_Control;
class Widget_Studio_Properties_Widget_Address;

class Studio_Main_Pages_Ui : public QWidget
{
    Q_OBJECT
public:
    // `elementPanels`: the studio's element panel stack; the area puts its
    // block port tree there as page 0 and its widget link tree as page 1.
    explicit Studio_Main_Pages_Ui(QWidget* parent, QStackedWidget* elementPanels = nullptr);
    ~Studio_Main_Pages_Ui() override;

    // ---- Lookups, in tab order; a tab without a page is skipped ----

    // These hand out pages whose elements the caller may walk: each page
    // they return is built first (see Studio_Page_Base::ensureBuilt).
    Studio_Page_Base* currentPage();
    FB_Page* currentProgramPage();
    Widget_Page* currentVisuPage();
    QList<FB_Page*> programPages();
    QList<Widget_Page*> visuPages();
    QList<Studio_Page_Base*> allPages();
    // The pages as they are, built or not, for callers that read no
    // elements (captions, ids, marks, visibility, held records).
    QList<Studio_Page_Base*> heldPages() const;
    QList<FB_Page*> heldProgramPages() const;
    QList<Widget_Page*> heldVisuPages() const;
    // Position in allPages() of the first page with that id; -1 for none.
    int pageIndex(const QString& id);
    // A page of that type (0 program, 1 visualization) is modified.
    bool hasModifiedPages(int type);
    // A modified page of either type, or a page was removed since the last load.
    bool isAnyPageModified();

    // ---- Tabs ----

    // "  " + trimmed caption + 13 blanks on every tab of the page with that id.
    void updateTabText(const QString& id);
    // Icon by the page's scaling mode; nothing when the host is not a tab.
    void updateVisuTabIcon(Widget_Page_Background_SV* host);
    void addVisuPageTab(Widget_Page_Background_SV* host);
    void insertVisuPageTab(Widget_Page_Background_SV* host, int index);
    void addProgramPageTab(FB_Page_Background_SV* host);
    void insertProgramPageTab(FB_Page_Background_SV* host, int index);
    // A host of either kind after the current tab (or last), made current
    // and its page marked modified; for hosts of the tests' own pages.
    void insertHost(Studio_Widget_Page_Sv* host, bool afterCurrent);
    // 0 <= index <= tab count: the page's tab moves there. An index equal to
    // the tab count moves nothing, as the tab bar's own move does.
    void movePage(const QString& id, int index);
    // The studio shows its page editors; the page's tab becomes current and
    // the side panel of its kind shows its palette tab.
    void selectPage(const QString& id);

    // ---- Adding pages ----

    // A program page with a new id appended after the current tab, then selected.
    void addProgramPage(const QString& caption);
    // A visualization page (scaling mode 0, background "232323") after the
    // current tab, then selected.
    void addVisuPage(const QString& caption, int width, int height);
    // A page without elements after the current tab (last when there is
    // none), made current; the pages of its kind are stored into the project.
    FB_Page* addProgramPageFromRecord(const DB_FB_Page& record);
    Widget_Page* addVisuPageFromRecord(const DB_Widget_Page& record);

    // ---- Modified state ----

    // With true the page-deleted flag is set first; every page of the type
    // gets the flag, then the marker is refreshed.
    void setPagesModified(int type, bool modified);
    // Something modified: the current main window is told and the marker
    // reads "*"; otherwise " ", and the window's flag stays as it is.
    void updateModifiedMarker();
    // The marker alone, the window's flag left as it is.
    void showModifiedMarker();
    QString modifiedMarker() const;
    bool pageDeleted() const { return m_pageDeleted; }
    bool programPageDeleted() const { return m_programPageDeleted; }

    // ---- Elements ----

    // The first block or widget with that id (case-sensitive), in tab order:
    // its tab current, it alone selected, the properties tab of its kind
    // shown and it scrolled into view. Nothing for an unknown id.
    void goToElement(const QString& id);
    // Every widget with a parameter whose text is the id, once per such
    // parameter, in tab order.
    QList<Widget_Base*> widgetsLinkedTo(const QString& id);
    // With linked widgets: a menu "Gehe zu verknüpftem Element" at the cursor
    // with one entry per widget (its page's caption) that goes to it.
    void showLinkedElementsMenu(QString blockId);

    // ---- The project ----

    // store: the project's page list of the kind is rewritten from the tabs;
    // load: the tabs of the kind are made again from it. Then the tab order.
    void syncProgramPages(bool store);
    void syncVisuPages(bool store);
    // Program pages, then visualization pages; after a load the stored
    // current page is selected.
    void syncAllPages(bool store);
    // store: the page ids in tab order into the project header; load: the
    // tabs put in that order.
    void syncTabOrder(bool store);
    bool isSyncRunning() const { return m_syncRunning; }

    // ---- The pages the main window passes ticks, telegrams and messages to ----

    // Every page in tab order, built or not, each guarded: a page's reaction
    // may take tabs away. Kept, and made anew only after a tab came, went or
    // moved, so a telegram does not walk the tabs; a copy is shared.
    QVector<QPointer<Studio_Page_Base>> messagePages();
    // The pages a tick can concern: built pages of a kind that reacts to
    // ticks. Made anew only after a tab came, went or moved or a page was
    // built, so a tick costs the pages that take it, not every tab.
    const QVector<QPointer<Studio_Page_Base>>& tickPages();
    // The area's own part of a period value of the base timer (the pages get
    // theirs from the main window): the 1000 tick counts the renewal of the
    // live values down.
    void onTimerTick(int period);

    // ---- Passed on to every page, in tab order ----

    // Nothing at all without a studio window.
    void updateAllPages();
    void setRuntimeReady(bool ready);
    void zoomPlus();
    void zoomMinus();
    // Afterwards the studio's undo action is enabled only while the shown
    // program page has something to undo.
    void editUndo();
    void editSelectAll();
    // These four refresh the modified marker afterwards.
    void editDelete();
    void editCopy();
    void editCut();
    void editPaste();
    // Delete in the operating mode deletes nothing: a selected block of the
    // shown program page, which has the keyboard, says why.
    void refuseDeleteInOperatingMode();
    // The shown program page has something to undo.
    bool canUndo();
    // False while the area is not shown, so the studio asks its next window;
    // otherwise the current element's help, or the page kind's general help.
    bool showContextHelp();
    // 0 short name + comment, 1 short name + live values, 2 long names; the
    // blocks read it when they paint.
    void setPortLabelMode(int mode);
    int portLabelMode() const { return m_portLabelMode; }
    // Changed pages are stored first (program pages then go to a connected
    // controller); the pages get the main window's flag, not the argument.
    // Switched on with changes, the pages get the flag once more on the third
    // 1000 tick, so the shown program page subscribes its live values again
    // after the controller took the new pages.
    void setOperatingMode(bool on);

    // ---- Arranging the selected elements of the current page ----

    // Every selected element but the reference (the current element, else
    // the first selected) takes the reference's left, top, right or bottom
    // edge. The positions are stored and the page marked modified.
    void alignLeft();
    void alignTop();
    void alignRight();
    void alignBottom();
    // More than two selected: equal spacing between the first and the last
    // along the axis, all lined up with the first.
    void distributeHorizontally();
    void distributeVertically();
    // The page's own centring, then the positions stored.
    void centerHorizontally();
    void centerVertically();
    // Visualization pages only.
    void arrangeSameSize();
    void arrangeSameWidth();
    void arrangeSameHeight();
    // Ascending by y (by x): every pair (i, j) of the whole list is swapped
    // when the element at i lies above (left of) the one at j.
    static void sortByY(QList<QWidget*>& elements);
    static void sortByX(QList<QWidget*>& elements);

    // ---- Panels ----

    // The element side panel: page 0 the block side (tabs "Funktionsbausteine",
    // "Eigenschaften"), page 1 the widget side ("Bedienelemente", "Eigenschaften").
    QStackedWidget* panelStack() const { return m_panelStack; }
    QTabWidget* panelTabs(int side) const;
    QTabWidget* pageTabs() const;
    Dev_Main_Pages_Ui_TabBar* pageTabBar() const { return m_tabBar; }
    QFrame* cornerFrame() const { return m_corner; }
    FB_Studio_Properties_Address* programAddressPanel() const;
    FB_Studio_Properties* programProperties() const { return m_programProperties; }
    FB_Studio_New_Control* palette() const { return m_palette; }
    Widget_Studio_Properties_Widget_Address* visuAddressPanel() const;
    Widget_Dev_Properties_Widget* visuProperties() const { return m_visuProperties; }
    Widget_Studio_New_Control* visuPalette() const { return m_visuPalette; }

public slots:
    void onTabCloseRequested(int index);
    void onTabcurrentChanged(int index);
    void Remove_clicked();
    void toolButton_add_clicked();
    void toolButton_add_gui_clicked_hor(bool wide);
    void toolButton_add_gui_clicked_ver();
    void toolButton_add_gui_clicked_dup();
    void toolButton_add_program_clicked();
    void toolButton_first_clicked();
    void toolButton_last_clicked();
    void toolButton_prev_clicked();
    void toolButton_next_clicked();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void markTickPagesStale();
    // A tab came, went or moved: both lists of pages are made anew when next asked.
    void markPageListsStale();

private:
    Studio_Page_Base* pageAt(int tab) const;
    int tabOf(const QString& id) const;
    void insertTab(Studio_Widget_Page_Sv* host, int index, const QIcon& icon);
    int afterCurrentTab() const;
    bool askCaption(QString& caption);
    bool refusedInOperatingMode();
    void addVisuPageAsked(int width, int height, int scalingMode);
    // No panel may keep an element of a host about to be deleted, nor may a
    // port connection wait on one of its blocks.
    void releaseElementPanels();
    // Deletes the hosts of every page of that type.
    void deletePagesOfType(int type);
    // The part of a store or load that both kinds share.
    void finishStore();
    // The pages of one kind made anew from the project, not yet finished
    // (finishLoad).
    void loadProgramPages();
    void loadVisuPages();
    void finishLoad();
    void writeCurrentPage();
    void rebuildNavigation();
    // The call on every page in tab order.
    template <typename Call>
    void forEachPage(Call call);
    void forwardEdit(void (Studio_Page_Base::*edit)());
    void applyOperatingModeToPages();
    // The selection of the current page and its reference element; false
    // when there is no page or nothing is selected.
    bool takeSelection(QList<QWidget*>& selection, QWidget*& reference);
    // Moves every selected element but the reference to where `place` puts it.
    void alignTo(const std::function<QPoint(const QWidget* element, const QWidget* reference)>& place);
    void distribute(bool vertical);
    // The current page's own centring, then the positions stored.
    void center(void (FB_Page::*program)(), void (Widget_Page::*visu)());
    // Visualization pages only; repainted afterwards.
    void arrangeSizes(void (Widget_Page::*arrange)());
    // The current page's selected elements write their widget positions
    // into their records; the page is repainted and, when something was
    // stored, marked modified so that the change is saved.
    void storePositions();

    Ui::Dev_Main_Form* ui = nullptr;                                     //!< the empty form; owned
    QSplitter* m_splitter = nullptr;                                     //!< side panel, then the pages
    bool m_splitterSized = false;                                        //!< the first show gave it its sizes
    Dev_Main_Pages_Ui_TabWidget* m_pages = nullptr;                      //!< one tab per page
    Dev_Main_Pages_Ui_TabBar* m_tabBar = nullptr;                        //!< its tab bar
    QStackedWidget* m_panelStack = nullptr;                              //!< element side panel
    QTabWidget* m_programTabs = nullptr;                                 //!< block side
    QTabWidget* m_visuTabs = nullptr;                                    //!< widget side
    FB_Studio_New_Control* m_palette = nullptr;                          //!< block palette
    FB_Studio_Properties* m_programProperties = nullptr;                 //!< block properties
    // The two address panels live in the studio's element panel stack, which
    // may go before the area does.
    QPointer<FB_Studio_Properties_Address> m_programAddress;            //!< block port tree
    Widget_Studio_New_Control* m_visuPalette = nullptr;                  //!< widget palette
    Widget_Dev_Properties_Widget* m_visuProperties = nullptr;            //!< designer properties
    QPointer<Widget_Studio_Properties_Widget_Address> m_visuAddress;    //!< widget link tree
    QLabel* m_marker = nullptr;                                          //!< "*" or " "
    QFrame* m_corner = nullptr;                                          //!< holds the marker
    bool m_pageDeleted = false;        //!< a page was removed since the last load or full store
    bool m_programPageDeleted = false; //!< a program page was removed since the pages last went out
    bool m_syncRunning = false;        //!< a store or load runs: tab changes are ignored
    int m_portLabelMode = 0;           //!< 0 short name + comment, 1 short name + values, 2 long names
    int m_resubscribeCountdown = 0;    //!< 1000 ticks until the pages get the operating mode again; 0 none
    QVector<QPointer<Studio_Page_Base>> m_tickPages;    //!< see tickPages()
    bool m_tickPagesStale = true;                        //!< m_tickPages must be made anew
    QVector<QPointer<Studio_Page_Base>> m_messagePages; //!< see messagePages()
    bool m_messagePagesStale = true;                     //!< m_messagePages must be made anew
};
