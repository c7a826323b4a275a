#pragma once

// The alarm memory widget: shows the state of an alarm memory block of the
// controller program as a coloured lamp and the number of stored alarms as a
// red badge, both from the variables of the block's outputs. A click
// anywhere opens the dialog that resets the alarm.

#include "Widget_Block_Base.h"

#include <QColor>
#include <QRect>

class QPixmap;

class Widget_Block_Alarm : public Widget_Block_Base
{
    Q_OBJECT
public:
    enum Link { Link_Trigger = 0, Link_Reset = 1, Link_Status = 2, Link_Count = 3 };
    enum Param { Param_Block_Id = 3 };

    Widget_Block_Alarm(Widget_Page* page, DB_Widget stored);

    // The lamp's fill for a status: 0 green, 1 red, 2 yellow, after
    // truncation toward zero; invalid (outline only) for any other value.
    static QColor lampColor(double status);
    // The badge's text: the count in the shortest general form; empty (no
    // badge) for a count of 0 or below.
    static QString badgeText(double count);

    void resized(int width, int height) override;
    // Slot 2 is the status, slot 3 the count; the others are not shown.
    void onLinkValueChanged(int slot, double value) override;
    Widget_Dialog_Base* createDialog() override;

    double status = 0; //!< latest value of "Status"; 0 (green) until one arrives
    double count = 0;  //!< latest value of "Anzahl"; the badge shows only above 0
    QRect gearRect;    //!< settings image, right in the top row
    QRect badgeRect;   //!< left in the top row
    QRect lampRect;    //!< the square in the middle rows
    QRect textRect;    //!< caption row
    float topSeparator = 0;    //!< widget pixels, the bottom edge of the top row
    float bottomSeparator = 0; //!< widget pixels, the top edge of the caption row

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap* m_gear = nullptr; //!< from the main window's cache; null without one
};
