#pragma once

// The common base of the in-page keypads: a panel whose body is a list of
// key rectangles. A key's index in the list is its key code; a press or
// release is given to the first key in list order that holds the point, so a
// key listed earlier wins where two overlap. The keypads know nothing of
// variables: a caller fills their fields, connects onAccept() (and
// onReject()) and reads the result when a signal arrives.

#include "Widget_Dialog_Base.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

#include <initializer_list>

class QMouseEvent;
class QPaintEvent;
class QPainter;
class QPoint;

class Widget_Dialog_Input_Base : public Widget_Dialog_Base
{
    Q_OBJECT
public:
    explicit Widget_Dialog_Input_Base(Widget_Base* owner);

    // A key face: a rounded rectangle with its text centred in keyFont().
    virtual void drawKey(QPainter* painter, QRectF rect, QString text, bool pressed);
    // The owner's font at half the key's height, made smaller until the text
    // fits the key's width with a margin ("Falsches Passwort" over a tall
    // key would else show only its middle).
    QFont keyFont(const QRectF& rect, const QString& text) const;
    // A key was pressed or released; nothing here.
    virtual void keyPressed(int key);
    virtual void keyReleased(int key);

    // The code of the first key that holds the point; -1 when none does.
    int keyAt(const QPoint& point) const;

    QString entryText;   //!< typed so far; the caller may preset it and reads it on acceptance
    QString contextText; //!< the caller's own text, read back on the answer
    QString unitText;    //!< shown after the number in the value keypad's display
    QString title;       //!< panel title
    QColor keyTextColor; //!< scheme role 5 at construction
    QColor keyFaceColor; //!< scheme role 3 at construction; also the panel body
    QColor headerColor;  //!< scheme role 6 at construction
    QList<QRectF> keys;  //!< key rectangles, page coordinates; the index is the key code

signals:
    void onAccept();
    void onReject();

protected:
    // One key of a layout table: its cell range on the panel grid.
    struct KeyCell {
        int row;
        int column;
        float rowSpan;
        float columnSpan;
    };
    // After the base layout: the grid of that size with a cell margin of 10
    // percent, and the keys anew from the table, in its order.
    void layoutKeys(int columns, int rows, std::initializer_list<KeyCell> cells);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The panel with the title; the keypads draw their keys over it.
    void paintEvent(QPaintEvent* event) override;
    // The owner's painter setup, then the panel with the title; the
    // painter keeps the owner's setup for the keys.
    void paintPanel(QPainter* painter);
};
