#pragma once

// One of two pictures stored in the project, chosen by the linked variable:
// the first for exactly 0, the second for any other value. It only displays:
// in the operating mode presses go on to the page beneath.

#include "Widget_Base.h"
#include "Widget_Frame3D.h"

#include <QColor>
#include <QString>
#include <QStringList>

class QPixmap;

class Widget_Image_On_Off : public Widget_Base
{
    Q_OBJECT
public:
    enum Link { Link_Value = 0 };
    // Parameter indexes; 0, 4 and 10 are stored but neither offered nor drawn.
    enum Param { Param_TextOff = 0, Param_Background = 3, Param_Font = 4, Param_ImageOff = 5, Param_ImageOn = 6,
                 Param_Scaling = 9, Param_TextOn = 10, Param_DrawBackground = 12, Param_Frame = 13 };

    Widget_Image_On_Off(Widget_Page* page, DB_Widget stored);

    void applyParams() override;
    void buildPropertyPanel(Widget_Dev_Properties_Widget* panel) override;
    void onLinkValueChanged(int slot, double value) override;
    // The off image without a variable.
    void takeLinkValues() override;
    QStringList imageList() override;
    bool hasTextLayout() override { return false; }

    Widget_Frame3D frame;              //!< around the widget
    QColor backgroundColor;            //!< fill colour
    const QPixmap* imageOff = nullptr; //!< for the value 0; in the image cache, not owned
    const QPixmap* imageOn = nullptr;  //!< for any other value; in the image cache, not owned
    int drawBackground = 0;            //!< non-zero: fill the widget first
    int scaling = 1;                   //!< 0 stretched to the rectangle, 1 proportional
    bool state = false;                //!< the last link value was not 0; not stored

protected:
    void paintEvent(QPaintEvent* event) override;
};
