#pragma once

// The base of every dialog a visualization widget opens on its own page in
// the operating mode (keypads, questions, the block widgets' dialogs). It is
// no top-level window: a hidden child of the owner's page that, when shown,
// covers the whole page with a translucent veil and draws a square panel with
// a title strip and a close symbol in the middle of the page (in the
// operating client, of its visible part).
//
// The page is the dialog's Qt parent; the owner keeps guarded pointers to
// its dialogs and deletes them with itself, and a dialog deleted by anyone
// else (itself included) leaves the owner's list, so nobody deletes it twice
// and no owner hands a tick to a freed dialog.
//
// A bare dialog draws nothing: derived dialogs paint with drawPanel() first,
// then their content, and lay their content out in an override of
// layoutPanel() that calls the base first.

#include "DB_Address_Network_Telegram.h"

#include <QRectF>
#include <QWidget>

class Network_Message;
class QColor;
class QFont;
class QHideEvent;
class QMouseEvent;
class QPainter;
class QRect;
class QResizeEvent;
class QShowEvent;
class QString;
class Widget_Base;
class Widget_Page;

class Widget_Dialog_Base : public QWidget
{
    Q_OBJECT
public:
    // A hidden, translucent child of the owner's page, entered in the owner's
    // dialog list.
    explicit Widget_Dialog_Base(Widget_Base* owner);
    // Leaves the owner's dialog list.
    ~Widget_Dialog_Base() override;

    // A plain rectangular push button: drawButtonF with the same rectangle.
    virtual void drawButton(QPainter* painter, const QRect& rect, const QColor& base, const QColor& second,
                            const QColor& textColour, const QString& text, bool pressed) const;
    // Not pressed: base darker(120) inside, second colour border, text
    // colour text; pressed: second colour inside, border and text in the
    // darkened base. The owner's font at 46 % of the height, 36 % for a text
    // of two lines.
    virtual void drawButtonF(QPainter* painter, const QRectF& rect, const QColor& base, const QColor& second,
                             const QColor& textColour, const QString& text, bool pressed) const;
    // A circle with a cross, fraction of the smaller side in from the rectangle.
    virtual void drawCloseSymbol(QPainter* painter, const QColor& colour, const QRectF& rect, float fraction) const;
    // Both hide the dialog; it keeps its fields for the next showing.
    virtual void closeDialog();
    virtual void hideDialog();
    // What the owner passes on; nothing here.
    virtual void onTelegram(DB_Address_Network_Telegram telegram);
    virtual void onNetworkMessage(Network_Message* header, unsigned char* payload);
    virtual void onLinkValueChanged(int slot, double value);
    virtual void onTimerTick(int period);
    // The title strip and the close square from panelRect. The size is for
    // derived dialogs, which call this first and then place their content.
    virtual void layoutPanel(int width, int height);
    // false hides; true places the panel (fraction of the smaller visible
    // side), covers the whole page and shows the dialog on top.
    virtual void showDialog(bool show, float fraction);
    // The veil over the whole page, the rounded panel, the title strip with
    // the title (one trailing line feed dropped) and the close symbol.
    virtual void drawPanel(QPainter* painter, const QColor& headerColour, const QColor& bodyColour,
                           const QString& title) const;
    // The largest square centred in the rectangle, shrunk by margin percent
    // of its side on every side.
    virtual QRectF centeredSquare(const QRectF& rect, float margin) const;
    virtual void setLayoutGrid(int columns, int rows, float cellMargin);
    // A button centred at the foot of the panel.
    virtual QRectF footerButtonRect() const;
    // The cell range of the body grid below the title strip. A negative
    // margin takes cellMargin; 0 gives the bare range.
    virtual QRectF gridRectF(int row, int column, float rowSpan, float columnSpan, float margin) const;

    // The owner's page; null once the owner is gone.
    Widget_Page* ownerPage() const;

    Widget_Base* owner = nullptr; //!< not owned; null once the owner is gone
    int columns = 6;              //!< body grid columns
    int rows = 6;                 //!< body grid rows
    QRectF headerRect;            //!< title strip, page pixels; empty until shown
    QRectF closeRect;             //!< close square at the strip's right end; empty until shown
    QRectF panelRect;             //!< the square panel, page pixels; empty until shown
    float cellMargin = 2.0f;      //!< default cell margin, percent

protected:
    // The owner's font at that pixel size (at least 1); the dialog's own
    // font when the owner is gone.
    QFont ownerFont(int pixelSize) const;

    // Raises the dialog; a press on the title strip or the close square
    // closes it, every other press is taken so nothing under the veil gets it.
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Locks the page's drag scrolling while shown.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};
