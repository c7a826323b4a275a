#pragma once

// The page caption bar (type 2008): a title with an image at each end; a
// click in the operating mode shows its linked page, by default the page
// shown before. The page is linked through the designer's page-link menu
// of the common frame.

#include "Widget_Block_Base.h"

#include <QRectF>

class QPixmap;

class Widget_Block_Page_Caption : public Widget_Block_Base
{
    Q_OBJECT
public:
    enum Param { Param_IconRight = 3, Param_Page = 4, Param_IconLeft = 5 };

    Widget_Block_Page_Caption(Widget_Page* page, DB_Widget stored);

    void applyParams() override;
    void resized(int width, int height) override;
    void buildPropertyPanel(Widget_Dev_Properties_Widget* panel) override;
    QStringList imageList() override;

    const QPixmap* leftImage = nullptr;  //!< "Icon links" of the project, not owned; null for none
    const QPixmap* rightImage = nullptr; //!< "Icon rechts" of the project, not owned; null for none
    QRectF leftRect;                     //!< left image cell, widget pixels
    QRectF textRect;                     //!< the six middle cells, widget pixels
    QRectF rightRect;                    //!< right image cell, widget pixels

protected:
    void paintEvent(QPaintEvent* event) override;
};
