#pragma once

// The entry editor of the switch clock: one switching time of the list's
// working copy, weekly (weekdays and time) or yearly (day, month and time),
// and the value the block switches its output to. Numbers are typed on the
// value keypad; weekdays, weekly or yearly and an on/off value are toggled.
// Nothing is sent from here: the list's "Speichern" sends the copy.
//
// The editor holds the entry by its index in the list's working copy and
// the copy's revision at the binding. The list raises the revision whenever
// it replaces the copy or removes an entry; the editor then hides and
// writes nothing, so it never writes into a list that is gone.

#include "Widget_Dialog_Base.h"
#include "Widget_Settings_Clock.h"

#include <QPointer>
#include <QRectF>

#include <array>

class Widget_Block_Base;
class Widget_Block_Clock;
class Widget_Block_Clock_Dialog_List;
class Widget_Dialog_Input_Value;

class Widget_Block_Clock_Dialog_Detail : public Widget_Dialog_Base
{
    Q_OBJECT
public:
    explicit Widget_Block_Clock_Dialog_Detail(Widget_Block_Base* owner);

    // The entry of the list's working copy to edit, valid while the copy
    // keeps that revision. Set before each showing.
    void bind(Widget_Block_Clock_Dialog_List* list, int index, int revision);
    // The bound entry; null once the copy moved on (the editor then hides)
    // or before any binding.
    Widget_Settings_Clock::ENTRY* entry();

    // The list's copy moved on: the editor and its keypad hide.
    void dropBinding();

    void layoutPanel(int width, int height) override;

    // "Jahresschaltuhr" or "Wochenschaltuhr".
    static QString titleText(const Widget_Settings_Clock::ENTRY& entry);
    // "%1 . %2": day and month.
    static QString dateText(const Widget_Settings_Clock::ENTRY& entry);
    // "%1h : %2m", the minutes in two digits.
    static QString timeText(const Widget_Settings_Clock::ENTRY& entry);
    // "Wert: Ein" or "Wert: Aus" (1), "%1 %" (6), the number (others).
    static QString valueText(double value, int dataType);

    Widget_Block_Clock* clock() const;
    // The value keypad; null until the first showing.
    Widget_Dialog_Input_Value* keypad() const;

    int entryIndex = -1;    //!< index in the list's working copy
    int entryRevision = -1; //!< the copy's revision at the binding

    QRectF titleRect;  //!< page pixels, like the panel; a press toggles weekly and yearly
    QRectF dateRect;   //!< yearly: the date row
    QRectF dayRect;
    QRectF monthRect;
    std::array<QRectF, 7> weekdayRects; //!< weekly: "Mo" to "So", Monday first
    QRectF timeRect;
    QRectF hourRect;
    QRectF minuteRect;
    QRectF minusRect;
    QRectF valueRect;
    QRectF plusRect;
    QRectF footerRect; //!< "Übernehmen"

public slots:
    // The keypad accepted: its text into the field its tag names.
    void onDialogValueAcceppt();

protected:
    // The keypad is made at the first showing.
    void showEvent(QShowEvent* event) override;
    // The base first (the title strip hides the editor); then the fields.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The keypad preset with the text, tagged, with the unit and the range
    // (equal limits: none).
    void openKeypad(const QString& tag, const QString& unit, const QString& preset, double minimum, double maximum);
    // Plus (+1) or minus (-1) on the value, within the widget's limits when
    // either is set, else a percentage within 0 to 100.
    void stepValue(Widget_Settings_Clock::ENTRY& edited, int step) const;

    QPointer<Widget_Block_Clock_Dialog_List> m_list;
    QPointer<Widget_Dialog_Input_Value> m_keypad; //!< made at the first showing, owner the clock widget
};
