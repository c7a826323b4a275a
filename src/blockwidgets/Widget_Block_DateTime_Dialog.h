#pragma once

// The in-page dialog of the date and time widget: day, month and year, hour
// and minute as buttons that open the value keypad, and "Übernehmen", which
// sets the widget's time and sends it to the controller. Every showing starts
// from the widget's time as it is then; the dialog does not follow the
// running clock while it is open, and closing it without "Übernehmen"
// forgets the edits.

#include "Widget_Dialog_Base.h"

#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QRectF>
#include <QString>

class Widget_Block_DateTime;
class Widget_Dialog_Input_Value;

class Widget_Block_DateTime_Dialog : public Widget_Dialog_Base
{
    Q_OBJECT
public:
    explicit Widget_Block_DateTime_Dialog(Widget_Block_DateTime* owner);

    // Grid 6 x 6, cell margin 10 %: the two labels, the five fields and the
    // footer button "Übernehmen".
    void layoutPanel(int width, int height) override;
    // The keypad for one field: the tag names the field, no unit, the value
    // preset, limited to minimum..maximum.
    void editField(const QString& tag, int value, int minimum, int maximum);
    // The date of that year, month and day, the day lowered to the last day
    // of the month (31 April gives 30 April); invalid for a month or year
    // that does not exist.
    static QDate dateWithin(int year, int month, int day);

    QDateTime editDateTime;                      //!< being edited; the widget's time at the showing
    QPointer<Widget_Dialog_Input_Value> inputDialog; //!< the keypad, made at the first showing; a dialog of the widget
    QRectF dateLabelRect;                        //!< "Tag/Monat/Jahr", page pixels
    QRectF dayRect;                              //!< page pixels
    QRectF monthRect;                            //!< page pixels
    QRectF yearRect;                             //!< page pixels
    QRectF timeLabelRect;                        //!< "Stunde/Minute", page pixels
    QRectF hourRect;                             //!< page pixels
    QRectF minuteRect;                           //!< page pixels
    QRectF applyRect;                            //!< "Übernehmen", page pixels

public slots:
    // The keypad accepted: its number goes into the field its tag names.
    void onDialogInputAcceppt();

protected:
    void paintEvent(QPaintEvent* event) override;
    // The title strip closes; a field opens its keypad; "Übernehmen" sets,
    // sends and closes.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Widget_Block_DateTime* widget() const;
};
