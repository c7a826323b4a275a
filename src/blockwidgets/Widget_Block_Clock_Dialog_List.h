#pragma once

// The list of a switch clock's switching times. It works on its own copy of
// the widget's switching times, taken at every showing and replaced by every
// 601 for the block: rows scroll by drag and wheel, the plus square adds a
// time (and opens it in the entry editor), the minus square toggles the
// delete mode in which a row's minus removes it, a press on a row opens the
// entry editor. "Speichern" sends the copy to the controller and only then
// makes it the widget's; the title strip's close discards it.

#include "Widget_Dialog_Base.h"
#include "Widget_Settings_Clock.h"

#include <QPointF>
#include <QPointer>
#include <QRectF>

#include <array>

class QPixmap;
class Widget_Block_Base;
class Widget_Block_Clock;
class Widget_Block_Clock_Dialog_Detail;

// "Mo-Fr", "Mo-So", "Sa-So", else the set days Monday first, joined by "; ".
// The flags are stored Sunday first.
QString weekdaySummary(const std::array<unsigned char, Widget_Settings_Clock::ENTRY::WeekdayCount>& weekdays);
// The weekdays in the order the operator reads them, Monday first: the
// position of the flag (Sunday first) and the short name ("Mo" to "So").
int weekdayFlagMondayFirst(int position);
QString weekdayNameMondayFirst(int position);
// "Januar" to "Dezember" for 1 to 12; empty for any other number.
QString monthName(int month);

class Widget_Block_Clock_Dialog_List : public Widget_Dialog_Base
{
    Q_OBJECT
public:
    explicit Widget_Block_Clock_Dialog_List(Widget_Block_Base* owner);

    void layoutPanel(int width, int height) override;
    // A 601 for the block replaces the working copy (the widget parsed it first).
    void onNetworkMessage(Network_Message* header, unsigned char* payload) override;

    // A new time now, value 1, every weekday; then the entry editor. Refused
    // with a box once the list holds as many as the controller keeps.
    void addEntry();
    // Removes the entry; an index out of range does nothing.
    void eraseEntry(int index);
    // The entry editor for that entry of the working copy.
    void openDetail(int index);
    // Takes the widget's switching times as the working copy.
    void takeOwnerSettings();
    // The entry of the working copy while `revision` is still the copy's;
    // null once the copy was replaced or shortened, or for an index out of range.
    Widget_Settings_Clock::ENTRY* entryAt(int index, int atRevision);
    // Rows that fit the list area without scrolling.
    static constexpr int RowsWithoutScrolling = 4;
    // The lowest scroll offset: 2 pixels of the last row stay in the list area.
    int lowestOffset() const;
    // The row rectangle of the entry at its current (scrolled) place.
    QRectF rowOf(int index) const;
    QRectF deleteSquareOf(int index) const;

    // A value in the general format of six significant digits.
    static QString numberText(double value);
    // An entry's value as a row shows it, by the output's data type: "Ein"
    // or "Aus" (1), "%1 %" (6), the number (others).
    static QString valueText(double value, int dataType);
    // "%1. %2" (day, month name) for a yearly entry, the weekday summary else.
    static QString dateText(const Widget_Settings_Clock::ENTRY& entry);
    // "%1h:%2m", the minutes in two digits.
    static QString timeText(const Widget_Settings_Clock::ENTRY& entry);

    Widget_Block_Clock* clock() const;
    Widget_Block_Clock_Dialog_Detail* detail() const;

    Widget_Settings_Clock workingSettings; //!< the list's own copy of the widget's switching times
    int revision = 0;    //!< raised whenever the working copy is replaced or an entry removed
    int deleteMode = 0;  //!< 0 off, 2 on
    int scrollOffset = 0; //!< pixels, never above 0
    bool dragging = false; //!< moved far enough since the press: the release does nothing
    QPointF pressPoint;    //!< whole pixels
    QPointF lastPoint;     //!< whole pixels

    QRectF listRect;   //!< page pixels, like the panel; the rows are clipped to it
    QRectF rowRect;    //!< the first row unscrolled
    QRectF textRect;   //!< the first row's text and date area
    QRectF deleteRect; //!< the first row's minus square
    QRectF saveRect;   //!< "Speichern"
    QRectF plusRect;
    QRectF minusRect;

protected:
    // Each showing starts afresh: no drag, no delete mode, no scroll, the
    // widget's switching times, asked for when the widget holds none.
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void paintEntry(QPainter* painter, const QRectF& row, QRectF textArea, QRectF dateArea, const QRectF& square,
                    int index) const;
    // The scroll offset moved by the step, within its limits.
    void scrollBy(int step);
    // "Speichern": sent first, then the widget's and closed; offline nothing changes.
    void save();
    // The working copy replaced or shortened: an open entry editor is bound to the old one.
    void raiseRevision();

    QPointer<Widget_Block_Clock_Dialog_Detail> detailDialog;
    QPixmap* m_minus = nullptr; //!< from the main window's cache; null without one
    QPixmap* m_plus = nullptr;
};
