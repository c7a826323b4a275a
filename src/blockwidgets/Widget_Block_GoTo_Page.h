#pragma once

// The go-to-page tile (type 2007): an image, an optional live value and a
// caption; a click in the operating mode shows its linked page, after the
// PIN keypad when it has a PIN. The page is linked through the designer's
// page-link menu of the common frame.

#include "Widget_Block_Base.h"

#include <QRectF>
#include <QString>

class QPixmap;

class Widget_Block_GoTo_Page : public Widget_Block_Base
{
    Q_OBJECT
public:
    enum Link { Link_Value = 0 };
    enum Param { Param_Icon = 3, Param_Format = 4, Param_Factor = 5, Param_Offset = 6, Param_Pin = 7, Param_Page = 8 };

    Widget_Block_GoTo_Page(Widget_Page* page, DB_Widget stored);

    void applyParams() override;
    void resized(int width, int height) override;
    void buildPropertyPanel(Widget_Dev_Properties_Widget* panel) override;
    // The value of slot 0 becomes the display text through the format; with
    // an empty format the text stays as it was.
    void onLinkValueChanged(int slot, double value) override;
    QStringList imageList() override;

    const QPixmap* image = nullptr; //!< the "Icon" image of the project, not owned; null for none
    QString format;                 //!< parameter 4; empty: the display text is not renewed
    double factor = 0.0;            //!< parameter 5
    double offset = 0.0;            //!< parameter 6
    double lastValue = 0.0;         //!< last value of slot 0
    QString displayText;            //!< the value row's text; renewed only by a value
    QRectF valueRect;               //!< the value row, widget pixels
    QRectF imageRect;               //!< the image area, widget pixels
    QRectF captionRect;             //!< the caption band, widget pixels
    double upperSeparator = 0.0;    //!< y of the line under the value row
    double lowerSeparator = 0.0;    //!< y of the line over the caption band

protected:
    void paintEvent(QPaintEvent* event) override;
};
