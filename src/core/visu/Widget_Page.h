#pragma once

// One visualization (operating) page: a rectangle of a fixed size in page
// units, filled with a background colour and optionally a background image,
// on which the widgets sit. In the studio it is a tab of the page area, hosted
// in its own scroll area (Widget_Page_Background_SV); the operating client
// shows it in the same host without a page area. "In the studio" means that
// the studio window exists (studioServices() is set).
//
// The page keeps its own copy of its record (settings and zoom); its widgets
// are live objects whose records travel into the project only through
// syncWithProject(). Widgets are built by the widget type table
// (WidgetTypeRegistry), so the page names no widget class itself.

#include "DB_Widget_Page.h"
#include "Studio_Page_Base.h"
#include "WidgetBlockDataIndex.h"
#include "WidgetTelegramIndex.h"
#include "WidgetTickIndex.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QSizeF>
#include <QStringList>

#include <string>
#include <unordered_map>
#include <vector>

class DB_Widget;
class QAbstractScrollArea;
class QDragEnterEvent;
class QDropEvent;
class QEvent;
class QHideEvent;
class QResizeEvent;
class QShowEvent;
class QMouseEvent;
class QPaintEvent;
class QPixmap;
class QWheelEvent;
class Studio_Main_Pages_Ui;
class Widget_Base;

// Where the background image goes on the page: the page's pixel size, the
// pixmap's size, the page's record size times its zoom (what an unzoomed
// image is measured against in the operating client) and the record's image
// flags. Right wins over centred, bottom over centred.
QRect backgroundImageRect(QSizeF page, QSize pixmap, QSizeF zoomedRecord, bool inStudio, bool imageZoom,
                          bool keepAspect, int alignment);

class Widget_Page : public Studio_Page_Base
{
    Q_OBJECT
public:
    // `host` is the Qt parent (the host scroll area), `area` null outside the
    // studio. A record without an id gets a new braced UUID, written into
    // `record` too (and into the page name of its widget records), so the
    // page finds that record in the project again.
    Widget_Page(QWidget* host, Studio_Main_Pages_Ui* area, DB_Widget_Page& record);
    // Deletes the widgets before the page's own members go.
    ~Widget_Page() override;

    // ---- Page base ----

    QString caption() override;
    QString shownCaption() override;
    void setCaption(const QString& caption) override;
    // Only while a studio window exists: stores the flag and has the page
    // area's marker and the navigation's titles refreshed.
    void setModified(bool modified) override;
    bool isModified() override { return m_modified; }
    // store: the project's record of this page gets the page's widgets, one
    // record per widget name, in list order; its other fields stay (the page
    // area stores them). load: every widget record of the project's record
    // is built (a type without a class is rewritten to 0 there too), then the
    // selection is cleared. Nothing happens without such a record.
    // A page not built yet stores the widget records it holds unchanged.
    void syncWithProject(bool store) override;
    // Building later makes the widgets, nests them and gives each the
    // current values of its links from the project's variables.
    void holdProjectRecord() override;
    // The widget records the page holds while it is not built: those of its
    // record in the project, which it does not copy; empty once it is built.
    const std::vector<DB_Widget>& heldWidgets() const;
    void updatePage() override;
    QString pageId() override;
    // The selected widgets in list order; with none the current widget is cleared.
    QList<QWidget*> selectedWidgets() override;
    QWidget* currentElement() override;
    // On the shown page switching on remembers and clears the selection and
    // switching off restores it; a hidden page keeps none across the change.
    // Then every widget hears of the new mode.
    void setOperatingMode(bool on) override;
    // Every widget the telegram's address concerns (a link's variable by its
    // own or a connected address), in list order, shown page or not. The
    // others would ignore it, so the page's telegram index spares asking
    // them; the widget itself still matches its slots in slot order.
    void onTelegram(DB_Address_Network_Telegram telegram) override;
    // Passed to every widget, shown page or not; a block data answer
    // (Widget_Data) only to the widgets of the key it names
    // (Widget_Base::blockDataKey()), in list order: the others would drop it.
    void onNetworkMessage(Network_Message* header, unsigned char* payload) override;
    // Only the widgets that asked for the period (Widget_Base::timerTickMask),
    // in list order, shown page or not; a page none of whose widgets asked
    // does nothing.
    void onTimerTick(int period) override;
    // The runtime readiness is not overridden: a visualization page does
    // nothing with it.
    // While visible with a widget selected: the help of the first selected one.
    bool showElementHelp() override;
    // Editing (Widget_Page_Edit.cpp). The page area forwards every edit to
    // every page, so each checks its own conditions: studio and keys on this
    // page; select-all also a visible page, paste also the operating mode off.
    // Delete empties the property panel and marks the page modified even
    // without a selection.
    void onEdit_Delete() override;
    // The clipboard format "Widget_Base": the selected widgets' records in
    // list order, a selected page-level widget followed by its unselected
    // nested ones. Clears the selection and sets the paste offset in any case.
    void onEdit_Copy() override;
    void onEdit_Cut() override;
    // The clipboard's records, built the way loaded ones are, with new names;
    // nothing with exactly one widget selected. The grid does not snap them.
    void onEdit_Paste() override;
    // Visualization pages keep no undo list.
    void onEdit_Undo() override;
    void onEdit_SelectAll() override;
    // 0.1 steps between 1.0 and 4.0; not only the shown page zooms.
    void onZoomPlus() override;
    void onZoomMinus() override;
    // Studio only: deselects every widget but `element` (whose own state
    // stays) and clears the current widget; null also empties the designer's
    // panels and gives the page the keyboard focus.
    void onProcessClearSelection(QWidget* element) override;

    // ---- The page's own operations ----

    // Builds the widget of the record's type; a type without a class gets
    // the stand-in that keeps its record (UnknownWidget). Shown, appended,
    // parameters applied, the page as event filter.
    // The widget takes the record over: a caller that keeps it passes a copy.
    Widget_Base* createWidget(DB_Widget record);
    // A new widget of the type at a pixel position with the type's default size.
    Widget_Base* createNewWidget(int typeId, float x, float y);
    // Size, tab, colours and image from the page record; repaint.
    void applyPageSettings();
    // The background image name, when one is set.
    QStringList imageList() const;
    // Nests every widget into its container, in list order.
    void attachContainers();

    // Every widget of the page, nested ones included, in creation order.
    QList<Widget_Base*> widgets() const { return m_widgets; }
    // The selected widgets in list order; with none the current widget is cleared.
    QList<Widget_Base*> selectedWidgetList();
    // The widgets whose record carries that widget name, in creation order;
    // found through an index, so nesting a page full of widgets stays linear.
    QList<Widget_Base*> widgetsNamed(const std::string& name);
    // The widget base enters and leaves the list itself.
    void addWidget(Widget_Base* widget);
    void removeWidget(Widget_Base* widget);
    void setCurrentWidget(Widget_Base* widget) { m_currentWidget = widget; }

    // The page's copy of its record; the designer's page rows edit it and
    // call applyPageSettings().
    const DB_Widget_Page& pageRecord() const { return m_record; }
    DB_Widget_Page& pageRecord() { return m_record; }
    // Designer display scale, 1.0 to 4.0, kept in the page record.
    float zoom() const { return m_record.zoom; }
    // v raised to the next multiple of 10 x zoom.
    float snapToGrid(float v) const;
    // The image drawn behind the widgets, from the project's image cache; null when none.
    const QPixmap* backgroundPixmap() const { return m_backgroundPixmap; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QColor frameColor() const { return m_frameColor; }
    // The scroll area hosting the page; null when it is hosted otherwise,
    // and once the scroll area is being destroyed (it hides the page then).
    QAbstractScrollArea* host() const;

    bool dragScrolling = false; //!< a drag scroll has started (operating client)
    bool scrollLock = false;    //!< a held slider or a shown in-page dialog: no drag scrolling

protected:
public slots:
    // Whether the keys go to this page: the focus is on the page, on a
    // direct child of it or on one of its widgets.
    bool isFocusWidget();

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

public:
    // The operating client: the host and its viewport show the frame colour around the page.
    void setHostBackground(const QColor& color);
    // Widgets or their links changed: the telegram index is built anew
    // before the next telegram. Adding and removing widgets, marking the page
    // modified and a widget's applyParams() call it, which every link edit
    // ends with.
    void invalidateTelegramIndex() { m_telegramIndex.invalidate(); }
    // Widgets came or went, or one changed the periods it asks for: the tick
    // index is built anew before the next tick.
    void invalidateTickIndex() { m_tickIndex.invalidate(); }
    // Widgets came or went, or one changed its block data key: the key index
    // is built anew before the next block data answer.
    void invalidateBlockDataIndex() { m_blockDataIndex.invalidate(); }

private:
    // The project's record of this page, or null.
    const DB_Widget_Page* projectRecord() const;
    bool operatingModeOn() const;
    // Calls each widget of a copied list that is still on the page when its
    // turn comes: a widget's reaction may delete or add widgets. Those that
    // left are remembered until the outermost call ends, because a widget
    // created meanwhile can take the memory of one that left, so looking the
    // address up in the page's list would reach the newcomer in its place.
    template <class List, class Call>
    void forEachStaying(const List& widgets, Call call);
    // The widget palette's type of a drag from its tree; -1 for anything else.
    int paletteTypeOf(const QDropEvent* event) const;

    int m_savedScrollX = 0;                      //!< host's scroll position while hidden
    int m_savedScrollY = 0;                      //!< host's scroll position while hidden
    DB_Widget_Page m_record;                     //!< own copy; its widget list is not used
    Studio_Main_Pages_Ui* m_pageArea = nullptr;  //!< not owned; null outside the studio
    QAbstractScrollArea* m_host = nullptr;       //!< the hosting scroll area, not owned
    QWidget* m_hostWidget = nullptr;             //!< the same as the Qt parent it was given, not owned
    QList<Widget_Base*> m_widgets;               //!< Qt children of the page or of their container
    QRect m_rubberBand{0, 0, -1, -1};            //!< selection rectangle; null when none
    bool m_modified = false;                     //!< the page's modified flag
    const QPixmap* m_backgroundPixmap = nullptr; //!< from the project image cache, not owned
    QColor m_frameColor;                         //!< around the page in the operating client
    QColor m_backgroundColor;                    //!< page fill
    QList<Widget_Base*> m_rememberedSelection;   //!< kept while the operating mode is on
    bool m_operatingModeApplied = false;         //!< the mode the page last applied to itself and its widgets
    Widget_Base* m_currentWidget = nullptr;      //!< last selected widget; null when none
    float m_pasteOffset = 0.0f;                  //!< shift of pasted widgets, pixels
    QPoint m_lastDragPoint;                      //!< global position of the last drag-scroll step
    QPoint m_pressPoint;                         //!< last press on the empty page; (0, 0) none
    std::unordered_map<std::string, QList<Widget_Base*>> m_byName; //!< widget name -> widgets
    bool m_byNameStale = false;                  //!< the list changed since the index was built
    WidgetTelegramIndex m_telegramIndex;         //!< telegram address -> concerned widgets
    WidgetTickIndex m_tickIndex;                 //!< tick period -> widgets that asked for it
    WidgetBlockDataIndex m_blockDataIndex;       //!< block data key -> widgets of it
    float m_placedZoom = 1.0f;                   //!< studio: the zoom the widgets were last placed at
    int m_dispatchDepth = 0;                     //!< nested forEachStaying() calls running
    std::vector<const Widget_Base*> m_leftDuringDispatch; //!< removed while one runs; cleared after

    // Arranging the selection on the reference widget (the current one, else
    // the first selected); nothing without a selection. Each marks the page
    // modified: the geometry lives in the widget records.
public slots:
    void onArrangeWidth();
    void onArrangeHeight();
    void onArrangeSize();
    // One widget in its container or on the page; several as one block.
    void onArrangeCenterH();
    void onArrangeCenterV();

public:
    // Studio: the page's fixed size and every widget at its record geometry
    // times the zoom. Operating client: the page's current size times the
    // zoom, fixed.
    void applyZoom();
    // Studio: every widget at its record geometry times the zoom, its font
    // with it. Operating client, once the window has built its pages: scaled
    // by the page's width (and, in scaling mode 0, height) over its record
    // size; in scaling mode 1 the page grows to its lowest widget.
    void scaleToViewport();
    // The widget at its record geometry times (sx, sy), its font with it;
    // the widgets nested in it by the smaller factor it actually got, so they
    // keep their proportions.
    void scaleWidget(Widget_Base* widget, float sx, float sy);
    // Every widget nested in `widget` at any depth leaves the list, the deepest first.
    void removeChildWidgets(Widget_Base* widget);
    // These widgets leave the lists at once (one pass, not one each).
    void removeWidgets(const QSet<const Widget_Base*>& gone);
    // What the page derives from its list is found anew.
    void widgetsLeft();
    // Set for the time of an operation that places widgets itself (a paste):
    // the widgets do not snap to the grid, whatever the grid setting says.
    bool gridSuspended() const { return m_gridSuspended; }
    // Pixels the next paste on this page moves page-level widgets by.
    float pasteOffset() const { return m_pasteOffset; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Studio: Ctrl zooms. Operating client, scaling mode 0: Ctrl zooms and the
    // window fits the page again.
    void wheelEvent(QWheelEvent* event) override;
    // Studio: the selection goes, the page's own scroll position comes back,
    // the designer panels show the page. Hiding keeps the scroll position and
    // always frees the scroll lock.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Makes the held widgets; in the operating client they are scaled to the
    // page's size at once, which a page first shown got before them.
    void buildHeldElements() override;
    // For the page and every widget: drag scrolling in the operating client.
    // Events always go on unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The widgets' records in page order.
    std::vector<const DB_Widget*> widgetRecords() const;
    // Centring of a single widget (one) or of several as a block; horizontal
    // or vertical.
    void centerSelection(bool horizontal);
    // One mouse move of a possible drag scroll, global position.
    void dragScrollStep(const QPoint& position);
    bool m_gridSuspended = false; //!< a paste is placing widgets
};

// What a change of the project's images asks of the visualization pages: each
// page re-applies its own settings, then every widget on it its parameters,
// page by page in list order. The main windows call it from refreshPages().
void reapplyPageSettings(const QList<Widget_Page*>& pages);
