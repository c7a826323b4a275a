#pragma once

// The alarm memory widget's dialog: "Alarm zurücksetzen" writes 0, 1 and 0 to
// the widget's "Alarm Reset" variable and closes; "Beenden" closes.

#include "Widget_Dialog_Base.h"

#include <QRectF>

class Widget_Block_Alarm;

class Widget_Block_Alarm_Dialog : public Widget_Dialog_Base
{
    Q_OBJECT
public:
    explicit Widget_Block_Alarm_Dialog(Widget_Block_Alarm* owner);

    void layoutPanel(int width, int height) override;

    QRectF resetRect;  //!< page pixels, like the panel
    QRectF footerRect; //!< "Beenden"

protected:
    // The base first (the title strip closes); then the reset key and "Beenden".
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
