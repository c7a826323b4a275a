#pragma once

// One picture stored in the project, over an optional background and in an
// optional 3D frame. It only displays: in the operating mode presses go on to
// the page beneath.

#include "Widget_Base.h"
#include "Widget_Frame3D.h"

#include <QColor>
#include <QString>
#include <QStringList>

class QPixmap;

class Widget_Image_Static : public Widget_Base
{
    Q_OBJECT
public:
    // Parameter indexes; 0 and 4 are stored but neither offered nor drawn.
    enum Param { Param_Text = 0, Param_Background = 3, Param_Font = 4, Param_Image = 5, Param_Scaling = 8,
                 Param_Frame = 9, Param_DrawBackground = 10 };

    Widget_Image_Static(Widget_Page* page, DB_Widget stored);

    void applyParams() override;
    void buildPropertyPanel(Widget_Dev_Properties_Widget* panel) override;
    QStringList imageList() override;
    bool hasTextLayout() override { return false; }

    Widget_Frame3D frame;             //!< around the widget
    QColor backgroundColor;           //!< fill colour
    const QPixmap* image = nullptr;   //!< in the main window's image cache, not owned; null: none
    int scaling = 1;                  //!< 0 stretched to the rectangle, 1 proportional
    int drawBackground = 0;           //!< non-zero: fill the widget first

protected:
    void paintEvent(QPaintEvent* event) override;
};
