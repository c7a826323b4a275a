#pragma once

// The base of every element of a visualization page. A widget keeps its own
// copy of its stored record, registers its typed parameters and its link
// slots in its constructor, shows the values of the variables it is linked
// to while the operating mode is on and writes values to them. The same class
// serves the studio (designer and live view) and the operating client: "in
// the studio" means that the studio window exists (studioServices() is set),
// anything else is the operating client.
//
// Geometry is stored unzoomed, in page units; on screen it is the record's
// geometry times the page's zoom. In the studio every move or resize writes
// the pixel value divided by the zoom back into the record.

#include "DB_Address.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Widget.h"
#include "WidgetTickIndex.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <string>

class Network_Message;
class QDragEnterEvent;
class QDragLeaveEvent;
class QDropEvent;
class QHideEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QPainter;
class Widget_Frame3D;
class QResizeEvent;
class Widget_Dev_Properties_Widget;
class Widget_Dialog_Base;
class Widget_Page;

class Widget_Base : public QWidget
{
    Q_OBJECT
public:
    // Takes the stored record over (a caller that keeps its own passes a
    // copy) and places the widget on the page at the record's geometry times
    // the zoom. Classes then register their parameters and link slots; the
    // page calls applyParams() afterwards and attachToContainer() once every
    // widget of the page exists.
    Widget_Base(Widget_Page* page, DB_Widget stored);
    // Deletes the in-page dialogs that still exist.
    ~Widget_Base() override;

    // ---- Operations classes override, the base behaviour first ----

    // Re-reads the parameters: base font, type tool tip (not in the operating
    // client), resized() with the current size, repaint. Never the geometry.
    virtual void applyParams();
    // Nests the widget into the first other widget of the page whose name is
    // the record's container name. A container that is the widget itself or
    // nested in it is refused (records can name each other in a circle); the
    // widget then stays on the page at its stored place.
    virtual void attachToContainer();
    // Marks the page modified, then applyParams(). Editors call it after they
    // changed the record.
    virtual void setModified();
    // Layout hook, called with the new size after every resize and by applyParams().
    virtual void resized(int width, int height);
    virtual void buildPropertyPanel(Widget_Dev_Properties_Widget* panel);
    // A value telegram reached the page. For every link slot, in slot order,
    // whose variable has the telegram's address as its own or a connected
    // address: onLinkValueChanged() with the variable's value (never decoded
    // from the telegram), the same to every dialog. True when a slot matched.
    // Read requests and unset addresses change nothing.
    virtual bool onTelegram(DB_Address_Network_Telegram telegram);
    // Base: passes the message to every dialog. The page hands a block data
    // answer (Widget_Data) only to the widgets of its key (blockDataKey()), so
    // a class or dialog that reads such answers reads those of that key only;
    // every other message reaches every widget.
    virtual void onNetworkMessage(Network_Message* header, unsigned char* payload);
    // The key of the block data the widget exchanges with the controller, in
    // the bytes the link carries; empty, the default: the widget takes no
    // block data answer. A class whose key changes calls blockDataKeyChanged().
    virtual std::string blockDataKey() const;
    // What blockDataKey() gives may have changed: the page finds the widget
    // by its key anew before the next answer.
    void blockDataKeyChanged();
    virtual void onLinkValueChanged(int slot, double value);
    // The links changed (a drop, the link panel) or the widget was just
    // built: the widget shows the current values of its new variables, so a
    // value shown or a write computed next never stems from the old
    // variable. Nothing is written and nothing is acted on (no page jump);
    // a slot whose variable is unset or missing shows no value. Base: every
    // slot whose variable exists, in slot order, as a telegram would hand it
    // on (onLinkValueChanged(), then the dialogs); repaint.
    virtual void takeLinkValues();
    // Base: hides every dialog, repaints.
    virtual void onModeChanged(int mode);
    // Over a selected widget in the designer: the handle cursors, the move
    // cursor while pressed, else the arrow; the arrow everywhere else.
    virtual void updateCursor();
    // Base: passes 100 and 300 to every dialog. The page calls it only with
    // the periods timerTickMask() asks for.
    virtual void onTimerTick(int period);
    // The periods (TimerTickPeriods bits) the page's ticks reach the widget
    // with: those of its class and, while it has in-page dialogs, 100 and 300.
    unsigned timerTickMask() const;
    // The periods the widget's class acts on; createWidgetOf() sets it from
    // the class. A widget built otherwise gets every period.
    void setClassTickMask(unsigned mask);
    // Press and click in the operating mode; the base repaints.
    virtual void onPress(QPoint point);
    virtual void onClick(QPoint point);
    // Names of the project images the widget shows.
    virtual QStringList imageList();
    // Texts of the widget the diagnostics' text search compares with; none by default.
    virtual QStringList secondaryList() { return {}; }
    // Whether the text alignment and correction rows of the designer apply.
    virtual bool hasTextLayout();
    // The help page of the type's row under "visu/"; empty for a type
    // without a row.
    virtual QString helpFile();

    // ---- Type, geometry, links ----

    QString typeName() const;
    // Sets and returns "<b>type name</b><br>".
    QString setTypeToolTip();
    // Negative coordinates become 0.
    void moveTo(float x, float y);
    void setGeometryF(float x, float y, float w, float h);
    void setGeometryInt(int x, int y, int w, int h);
    // Rounds position and size up to the page's grid (10 x zoom).
    void snapGeometryToGrid();
    // The same when the designer grid setting is on and the page has not
    // suspended the grid for an operation.
    void snapIfGridOn();
    // Studio only: selects or deselects the widget. Selecting it while the
    // page has no other widget selected shows it in the designer's panels
    // and makes it the page's current widget; a selected widget comes to the
    // front.
    void setSelected(bool on);
    // Moves this widget, when selected, by (dx, dy) pixels (on the grid when
    // the designer grid is on), then every other selected widget of the page
    // on the same level (on the page, or in any container) by the distance
    // this one actually went. Marks the page modified.
    bool moveSelection(float dx, float dy);
    // Whether the widget sits inside a container widget.
    bool isNested() const;

    // 0/0/0 when the slot does not exist or is unlinked.
    DB_Address linkAddress(int slot) const;
    bool isLinkedTo(int main, int middle, int sub) const;
    // The current value of the slot's variable; 0 when there is none.
    double linkValue(int slot) const;
    double addressValue(DB_Address address) const;
    // Sets the variable of the slot and sends it to the controller as a write
    // telegram (only while connected). False, and nothing done, when the slot
    // is unlinked or names no variable.
    bool writeLink(int slot, double value);
    bool writeAddressValue(double value, DB_Address address);

    void addDialog(Widget_Dialog_Base* dialog);
    // A dialog deleted by someone else leaves the list.
    void forgetDialog(Widget_Dialog_Base* dialog);
    // The page's other widgets whose container name is this widget's name.
    QList<Widget_Base*> childWidgets() const;
    // The page's widget named in the container name; null when none.
    Widget_Base* containerWidget() const;
    // Arial 10 pt bold at 15 pixels times the scale (at least 6), no taller
    // than 0.7 of the stored height.
    void updateFont();

    // ---- Parameters (registered by the constructors of the classes) ----

    // The value of a parameter read from the project stays; a new one, or a
    // gap filled below a higher index, takes the default; an empty bool,
    // number, combo or frame value takes it too. Caption and tool tip pass
    // through the translation with the class name as context.
    void addParam(int kind, int index, const QString& caption, const QString& defaultValue, const QString& toolTip);
    void addBoolParam(int index, const QString& caption, const QString& defaultValue, const QString& toolTip);
    void addNumberParam(int index, const QString& caption, const QString& defaultValue, const QString& toolTip);
    void addComboParam(int index, const QString& caption, const QString& defaultValue, const QString& toolTip);
    void addFormatParam(int index, const QString& caption, const QString& defaultValue, const QString& toolTip);
    void addTextParam(int index, const QString& caption, const QString& defaultValue, const QString& toolTip);
    void addColorParam(int index, const QString& caption, const QString& defaultValue, const QString& toolTip);
    void addIconParam(int index, const QString& caption, const QString& defaultValue, const QString& toolTip);
    void addFrameParam(int index, const QString& caption, const QString& defaultValue, const QString& toolTip);
    // A stored address is kept.
    void addLinkSlot(int index, const QString& caption);

    // Out-of-range indices and unparsable texts give empty text, 0 or, for
    // paramColor, an invalid colour. paramText() is the text where the
    // record holds it, uncopied: valid until the record changes.
    const std::string& paramText(int i) const;
    QString paramString(int i) const;
    int paramInt(int i) const;
    double paramDouble(int i) const;
    // "#" and more: Qt's colour names; else the low 24 bits of the hex number, opaque.
    QColor paramColor(int i) const;

    // ---- Display texts ----

    // (value + offset) x factor (a factor of 0 applies none) through a C format
    // of one number: the conversion letter picks a double (f, e, g) or the
    // integer (d, i, u, o, x), as a 32-bit int for signed data and types 5, 9
    // and 17, else the low 32 bits. A format without "%", with more than one
    // conversion or any other conversion gives the empty text; the result is
    // at most 254 bytes.
    static QString formatValue(double value, const QString& format, bool isSigned, double factor, double offset,
                               int dataType);
    // The slot variable's text: a text variable's own text, a date "d.m.yyyy",
    // a time "h:mm", any other number through the format, or in the general
    // form with 6 digits when the format has no "%".
    QString linkValueText(int slot, const QString& format, double factor, double offset) const;

    // ---- Colour scheme ----

    static QString themeColorName(const QString& prefix, int role);
    static QColor themeColor(int role);

    // ---- Drawing routines of every widget class (x, y, w, h in widget pixels) ----

    // Antialiasing, text antialiasing, smooth pixmaps, the base font; with
    // withOpacity the painter's opacity is the record's transparency / 100.
    void setupPainter(QPainter* painter, bool withOpacity) const;
    // Fills the widget unless its transparency is below 1.
    void fillBackground(QPainter* painter, const QColor& colour) const;
    // Block widgets: a raised one-pixel shade panel; others: a bottom line darker(190).
    void drawBorder(QPainter* painter, const QColor& colour) const;
    // A line at height y from 6 % to 94 % of the width, darker in the light
    // scheme, lighter in the dark one.
    void drawSeparator(QPainter* painter, const QColor& colour, float y) const;
    // The base font with the pixel size percent of size, at least 1.
    QFont scaledFont(float size, float percent) const;
    // fitFont (WidgetDrawing.h), then the text with the widget's alignment or
    // the given flags, shifted by the text correction, tabs expanded.
    void drawFittedText(QPainter* painter, double x, double y, double w, double h, const QString& text,
                        float percent, int mode) const;
    void drawFittedTextFlags(QPainter* painter, double x, double y, double w, double h, int flags,
                             const QString& text, float percent, int mode) const;
    // The text in the truncated rectangle with the painter's font, the
    // widget's alignment or the given flags, shifted by the text correction.
    void drawText(QPainter* painter, const QString& text, double x, double y, double w, double h) const;
    void drawTextFlags(QPainter* painter, const QString& text, double x, double y, double w, double h,
                       int flags) const;
    // The label in the left 70 % (font 80 % of the height), the switch in the right 30 %.
    void drawSwitchWithLabel(QPainter* painter, double x, double y, double w, double h, bool on,
                             const QColor& textColour, const QColor& onColour, const QColor& knobColour,
                             const QString& label) const;
    // The face grid of gridRectF(); a margin in percent, negative for none.
    void setLayoutGrid(int columns, int rows, float margin);
    // The cell span; a negative margin takes the grid's, and 0 or less means none.
    QRectF gridRectF(int row, int column, float rowSpan, float columnSpan, float margin) const;
    QRect gridRect(int row, int column, float rowSpan, float columnSpan, float margin) const;
    // The frame of a frame parameter: a flat frame's lines round the
    // rectangle, a raised or sunken panel round the whole widget.
    void drawFrame3D(QPainter* painter, double x, double y, double w, double h, const Widget_Frame3D& frame) const;
    // The parameter's value read as a frame; the default frame when out of range.
    Widget_Frame3D paramFrame3D(int i) const;

    // Whether the studio window exists.
    static bool inStudio();

    DB_Widget record;                        //!< own copy of the stored record
    Widget_Page* page = nullptr;             //!< owning page, not owned
    QPoint pressPoint;                       //!< last press, widget coordinates; (0, 0) after release
    QRect pressRect;                         //!< widget rectangle at a handle press; invalid when none
    std::array<QRect, 8> handleRects{};      //!< resize handles, top-left first
    QFont font;                              //!< base font, see updateFont()
    QList<QPointer<Widget_Dialog_Base>> dialogs; //!< in-page dialogs, deleted with the widget (Qt children of the page)
    int resizeHandle = -1;                   //!< handle being dragged, 0..7; -1 none
    int gridColumns = 5;                     //!< layout grid of the face
    int gridRows = 5;                        //!< layout grid of the face
    float gridMargin = -1.0f;                //!< default cell margin, percent; negative none
    bool selected = false;                   //!< selected in the designer
    bool moved = false;                      //!< moved beyond the click threshold since the press
    bool pressed = false;                    //!< left button down on the widget
    bool dropHighlight = false;              //!< an acceptable drag is over the widget

protected:
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The designer: select, move and resize with the mouse and the arrow
    // keys, take variables and new nested widgets by drag and drop; in the
    // operating mode presses and clicks go to onPress() and onClick().
    // Classes that replace one of these call the base for the rest.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Drawn over the class's face, so classes paint first and call this
    // last: the drop highlight, the handles and, in the designer, the frame.
    void paintEvent(QPaintEvent* event) override;

private:
    unsigned m_classTickMask = TimerTickPeriods::All; //!< periods the class acts on

    // The stored geometry through the zoom, in whole pixels within the page's
    // range (a damaged value, 1e30 or nan, gives the page's edge or 0).
    QRect storedGeometry() const;
    void hideDialogs();
    float zoom() const;
    // Presses become clicks: the operating mode, and always in the operating client.
    static bool liveMode();
    void resizeByHandle(const QPoint& position);
    void dropVariables(QDropEvent* event);
    void dropNewWidget(QDropEvent* event);
    // A drag from the widget palette this widget may take: not nested, a widget type chosen.
    bool isPaletteDrag(const QDropEvent* event) const;
};

// Replaces the two-character sequences backslash-t and backslash-n by a tab
// and a line feed.
QString unescapeText(const QString& text);

// A widget's text parameter as shown: translated in the widget class's
// context `context` (the widgets' own default texts come in the language of
// the interface), its escapes replaced. A text longer than any of the
// widgets' own is the installer's and taken as it stands (looking it up
// would hash the whole text once per loaded translation), as far as a widget
// can ever draw it: the stored text stays whole.
QString shownParamText(const char* context, const std::string& text);

// Prints one number through a C format into `buffer` (255 bytes, zero-ended,
// at most 254 bytes of text). Accepted are literal text, "%%" and exactly one
// conversion of the form %[-+ #0]*[0-9]{0,3}(.[0-9]{0,3})?l?[diouxXfFeEgG];
// its letter picks `real` or the low 32 bits of `integer`. Anything else
// leaves the buffer empty and returns false.
bool formatText254(char* buffer, const QByteArray& format, long long integer, double real);
