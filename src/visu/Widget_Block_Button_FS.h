#pragma once

// A text on the left and an on/off slide switch on the right, bound to one
// variable: the switch is on while the variable is not 0, and a click
// anywhere on the widget writes the opposite value.

#include "Widget_Base.h"
#include "Widget_Frame3D.h"

#include <QColor>
#include <QRectF>
#include <QString>

class Widget_Block_Button_FS : public Widget_Base
{
    Q_OBJECT
public:
    enum Param { Param_Text = 2, Param_Background = 6, Param_Font = 7, Param_Frame = 12 };
    enum Link { Link_Switch = 0 };

    Widget_Block_Button_FS(Widget_Page* page, DB_Widget stored);

    void applyParams() override;
    // The label and the switch areas of a widget of that size.
    void resized(int width, int height) override;
    void buildPropertyPanel(Widget_Dev_Properties_Widget* panel) override;
    void onLinkValueChanged(int slot, double value) override;
    // Off without a variable.
    void takeLinkValues() override;
    void onClick(QPoint point) override;

    QString text;                          //!< translated, escapes resolved
    QColor backgroundColor;                //!< widget fill
    QColor fontColor;                      //!< label, and the switch when off
    QColor onColor = QColor(0x00, 0x55, 0xff); //!< the switch when on; not a parameter
    Widget_Frame3D frame;                  //!< round the widget
    bool switchOn = false;                 //!< the variable is not 0
    QRectF labelRect;                      //!< widget coordinates; may have a negative width
    QRectF switchRect;                     //!< widget coordinates

protected:
    void paintEvent(QPaintEvent* event) override;
};
