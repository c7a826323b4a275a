#pragma once

// The scene widget's dialog: the commands "Start", "Stopp" and "Speichern",
// each a pulse on its variable that closes the dialog, and "Beenden".

#include "Widget_Dialog_Base.h"

#include <QRectF>

class Widget_Block_Scene;

class Widget_Block_Scene_Dialog : public Widget_Dialog_Base
{
    Q_OBJECT
public:
    explicit Widget_Block_Scene_Dialog(Widget_Block_Scene* owner);

    void layoutPanel(int width, int height) override;

    QRectF startRect;  //!< page pixels, like the panel
    QRectF stopRect;
    QRectF storeRect;
    QRectF footerRect; //!< "Beenden"

protected:
    // The base first (the title strip closes); then "Beenden", "Stopp",
    // "Speichern" and "Start" are tested in this order. A press on none of
    // them keeps the dialog open.
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
