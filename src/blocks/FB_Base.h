#pragma once

// The edit-time widget of one function block on a program page. It keeps its
// own copy of the block's record; every block type is a class derived from
// it whose constructor declares the ports and parameters (by named indexes)
// and lays the block out. Sizes are built from the grid unit trunc(16 x zoom)
// and the half unit trunc(8 x zoom) of its page.

#include "DB_Address_Network_Telegram.h"
#include "DB_FB_Control.h"

#include <QList>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <memory>

class BlockFaceCache;
class FB_Page;
class FB_Studio_Properties;
class Network_Message;
class DB_Address_Database;
class QDragEnterEvent;
class QDragLeaveEvent;
class QDragMoveEvent;
class QDropEvent;
class QFont;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QPainter;
class QPen;
class QResizeEvent;
class Studio_Main_Pages_Ui;

class FB_Base;

// Whether a removed block can come back: its record stays where the
// installer gets it again (the deletion's undo, the clipboard), or it goes
// for good (the undo of the edit that made it, its page deleted).
enum class BlockRemoval { Recoverable, Final };

// One port of a block, held by block and index (never by a pointer into the
// port list, which moves when ports are added).
struct BlockPortRef {
    FB_Base* block; //!< the block on its page
    bool output;    //!< false input, true output
    int port;       //!< index in its list
};

class FB_Base : public QWidget
{
    Q_OBJECT
public:
    // A count read from a file, the clipboard or a controller message must
    // not grow a block without bound: no port index at or above this.
    static constexpr unsigned MaxPortsPerSide = 1024;

    // The block keeps a copy of `control` and writes only that: a page makes
    // its blocks straight from the project's records, so the block classes
    // read the record they are given and never write it.
    FB_Base(FB_Page* page, const DB_FB_Control& control);
    ~FB_Base() override;

    // The caption of a type id, translated in the context "FB_Base";
    // "???????" (untranslated) for an id without a block type.
    static QString blockCaption(int typeId);

    // ---- Declaration, used by the block class constructors ----

    // Grows the list to index + 1 ports with default ports, then names port
    // index; its binding, value and inverted flag stay. An index at or above
    // MaxPortsPerSide is refused.
    void addInput(unsigned index, const QString& shortName, const QString& label);
    void addOutput(unsigned index, const QString& shortName, const QString& label);
    // Grows the list to index + 1 parameters, each new one with this label,
    // default value and tool tip (an empty tool tip is the label); then sets
    // label and tool tip of parameter index. Stored values stay.
    void addParameter(unsigned index, const QString& label, const QString& defaultValue,
                      const QString& toolTip = QString());
    // Erases the ports from n on; a negative n counts as 0.
    void removeInputsFrom(int n);
    void removeOutputsFrom(int n);
    // The value text of parameter i; empty when i is out of range.
    QString paramText(int i) const;
    // Nothing when i is out of range.
    void setParamText(int i, const QString& text);

    // ---- Placement and state ----

    // Moves the widget; with a studio window also the record's position.
    void moveTo(float x, float y);
    // Places the widget at (x, y) of size (w, h) in page pixels: negative
    // coordinates become 0, the page grows to hold it, the record takes the
    // unzoomed position.
    void setBlockGeometry(float x, float y, float w, float h);
    void setSelected(bool on);
    // Every one of the blocks selected as setSelected() one after the other
    // leaves them and the panels (the first in the properties, the last in
    // the port list), with the panels filled once instead of once a block.
    static void selectMany(const QList<FB_Base*>& blocks);
    bool isSelected() const { return m_selected; }
    // The index of the first port whose hit rectangle holds the point; -1 for none.
    int inputPortAt(int x, int y) const;
    int outputPortAt(int x, int y) const;

    // ---- Over all program pages (tab order, then block order) ----

    // Every output port bound to that set address.
    QList<BlockPortRef> outputPortsBoundTo(int main, int middle, int sub) const;
    // The 0-based place of the block with the record's id among the blocks of
    // the record's type; 0 when it is not found.
    int blockNumberOfType(const DB_FB_Control& record) const;

    // ---- What block classes may override ----

    virtual void generateVariables();
    virtual bool canGenerateVariables();
    virtual bool parametersAreDynamic();
    virtual void refreshBoundVariables();
    virtual void updateBlockGeometry();
    virtual void layoutPorts();
    virtual void onTelegram(DB_Address_Network_Telegram telegram);
    virtual void onRuntimeMessage(Network_Message* message, const char* payload);
    virtual void setupParameterEditors(FB_Studio_Properties* panel);
    // After a change of the parameters, the cyclic period or the comment: the
    // page is marked modified, the block laid out and its definition sent.
    // The change is undone by the state recorded before it (recordUndoState).
    virtual void parametersChanged();
    // The help page of the block's type row under "program/"; empty for a
    // type without a row.
    virtual QString helpFile();
    // Before the block is removed: work of the installer that only a window
    // of the block holds (a script typed and not stored) is asked about.
    // False when the answer keeps the block.
    virtual bool confirmRemoval(BlockRemoval removal);
    // Whether a window of the block holds such work: only then has
    // confirmRemoval anything to ask.
    virtual bool holdsUnsavedWork() const;

    // ---- Painting (widget pixels; the sizes follow the unit of the zoom) ----

    // The body with its caption band, or the single rectangle of the one-row types.
    void drawFrame(QPainter* painter);
    // The caption, and in port label mode 0 the block comment under it.
    void drawCaption(QPainter* painter, const QString& caption);
    // Every port: marker, name and, in label mode 1, its value.
    void drawPorts(QPainter* painter);
    // Markers in the port's cell (x, y, w, h) with the painter's pen and brush.
    void drawInputMarker(QPainter* painter, int x, int y, int w, int h);
    void drawInvertedInputMarker(QPainter* painter, int x, int y, int w, int h, double value);
    void drawOutputMarker(QPainter* painter, int x, int y, int w, int h);
    void drawInvertedOutputMarker(QPainter* painter, int x, int y, int w, int h, double value);

    // The value text of a port in label mode 1: "h:m" and "d.m.y" from the
    // stored variable of a time or date port (" : " and " . . " when it is
    // gone), else ":" and the value with one decimal (an inverted port shows
    // 1.0 for 0, else 0.0). `variables` may be null.
    static QString portValueText(const DB_FB_Control::PORT& port, const DB_Address_Database* variables);
    // What the value column shows while the values are not current: ":–".
    static QString noValueText();
    // The values come from the controller now: the link is up.
    static bool valuesAreCurrent();
    // The current main window's operating mode is on.
    static bool isOperatingMode();
    // "Arial" for frame and caption, the default family for port texts; both
    // at the pixel size trunc(0.7 x unit).
    static QFont captionFont(int unit);
    static QFont portFont(int unit);

    // Records the block as it stands now on its page's undo list, so that an
    // undo brings this state back; called before a change is made (nothing
    // when the newest entry of the block holds the same state).
    void recordUndoState();

    // ---- Ports under the mouse ----

    // Rich text "<b>[short name] label (value)</b><br>", then the comment of
    // the bound variable (not of an internal connection) and its address,
    // each followed by "<br>"; names and comment are escaped.
    QString portToolTip(const DB_FB_Control::PORT& port);
    // Shows the tool tip of the hovered input (else output) one unit right of
    // the cursor when it changed; an empty text (no port hovered) hides it.
    // Returns the text.
    QString updatePortToolTip();

    // ---- Read access ----

    DB_FB_Control& control() { return m_control; }
    const DB_FB_Control& control() const { return m_control; }
    FB_Page* page() const { return m_page; }
    Studio_Main_Pages_Ui* pageArea() const { return m_pageArea; }
    int unit() const { return m_unit; }
    int halfUnit() const { return m_halfUnit; }
    int hoveredInput() const { return m_hoveredInput; }
    int hoveredOutput() const { return m_hoveredOutput; }
    // Both hovered ports to none (the mouse is over the empty page); true
    // when one was set.
    bool clearHoveredPorts()
    {
        const bool wasSet = m_hoveredInput != -1 || m_hoveredOutput != -1;
        m_hoveredInput = -1;
        m_hoveredOutput = -1;
        return wasSet;
    }
    int invertibleInputs() const { return m_invertibleInputs; }
    int invertibleOutputs() const { return m_invertibleOutputs; }
    const QList<QRectF>& inputRects() const { return m_inputRects; }
    const QList<QRectF>& outputRects() const { return m_outputRects; }
    const QRectF& valueArea() const { return m_valueArea; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A new application font or language: the fonts and caption of the face are made anew.
    void changeEvent(QEvent* event) override;
    // Selecting, moving, linking and inverting; binding variables dropped
    // from the variable window.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // The page area's port label mode; 0 without a page area.
    int portLabelMode() const;
    // White 1 pixel, or gold 3 pixels while selected.
    QPen framePen() const;
    // The one-row look: the frame, the text white and centred from x = textLeft
    // to one unit before the right edge, then the ports.
    void paintOneRow(int textLeft, const QString& text);
    // The usual look: frame, caption and ports.
    void paintBlock(const QString& caption);
    // What the face was painted with, kept between repaints.
    BlockFaceCache& face() { return *m_face; }

    float zoom() const;

    DB_FB_Control m_control;                  //!< the block's own copy of its record
    Studio_Main_Pages_Ui* m_pageArea = nullptr; //!< of its page; null without one
    int m_unit = 16;                          //!< grid unit, pixels: trunc(16 x zoom)
    int m_hoveredInput = -1;                  //!< input under the mouse, -1 none
    int m_hoveredOutput = -1;                 //!< output under the mouse, -1 none
    int m_halfUnit = 0;                       //!< trunc(8 x zoom); 0 until the first layout
    int m_invertibleInputs = 0;               //!< bit k: the user may invert input k
    int m_invertibleOutputs = 0;              //!< bit k: the user may invert output k
    FB_Page* m_page = nullptr;                //!< its page, also the Qt parent
    QList<QRectF> m_inputRects;               //!< hit rectangle per input, widget pixels
    QList<QRectF> m_outputRects;              //!< hit rectangle per output, widget pixels
    QRectF m_valueArea;                       //!< union of the value column, widget pixels
    QPoint m_pressPosition;                   //!< of the last left press, widget pixels
    QPoint m_snapReference;                   //!< grid reference of a move, widget pixels
    QString m_lastToolTip;                    //!< the tool tip shown last
    bool m_pressed = false;                   //!< left button down on the block
    bool m_moving = false;                    //!< the selected blocks are being dragged
    bool m_addressDragOver = false;           //!< a variable drag hovers over the block
    bool m_selected = false;                  //!< selected on its page
    std::unique_ptr<BlockFaceCache> m_face;   //!< never null

private:
    // The page grows to hold a block at (x, y) of size (w, h) with a fifth of
    // its visible size to spare.
    void growPageFor(float x, float y, float w, float h);
    void leftPress(QMouseEvent* event);
    void rightPress();
    // A right press on a port: its menu, its inversion or its link removal.
    void rightPressOnPort(bool output, int port);
    void invertPort(bool output, int port);
    // Moves every selected block by the offset, the group stopping at the
    // page's left and top edge.
    void moveSelectedBy(QPoint offset);
    // Sets the hovered ports from a point; true when either changed.
    bool hoverAt(const QPoint& point);
    // The same for a dropped variable, whose port is found on its half of
    // the port's row (its name and value included), not only on its marker.
    bool dropTargetAt(const QPoint& point);
    void growPorts(std::vector<DB_FB_Control::PORT>& ports, unsigned index, const QString& shortName,
                   const QString& label);
    static void erasePortsFrom(std::vector<DB_FB_Control::PORT>& ports, int n);
};
