#pragma once

// A fixed text on a visualization page, optionally rotated and zoomed, in a
// box with an optional background and 3D frame. The page also builds it for
// a stored widget whose type has no class.

#include "Widget_Base.h"
#include "Widget_Frame3D.h"

#include <QColor>
#include <QFont>
#include <QString>

class Widget_Text_Static : public Widget_Base
{
    Q_OBJECT
public:
    // Parameter indexes; 1 and 2 hold nothing.
    enum Param { Param_Text = 0, Param_Background = 3, Param_Font = 4, Param_Rotation = 5, Param_Zoom = 6,
                 Param_Frame = 7 };

    Widget_Text_Static(Widget_Page* page, DB_Widget stored);

    void applyParams() override;
    void buildPropertyPanel(Widget_Dev_Properties_Widget* panel) override;

    // The font the text is painted with while rotated: the zoom less 10
    // percent of the widget's smaller side, less a share of 10 for each line.
    QFont rotatedTextFont() const;

    QString text;              //!< translated, escapes resolved
    QColor fontColor;          //!< text colour
    QColor backgroundColor;    //!< box fill
    float rotation = 0.0f;     //!< degrees
    float zoomPercent = 100.0f; //!< text size in percent
    Widget_Frame3D frame;      //!< around the box

protected:
    void paintEvent(QPaintEvent* event) override;
};
