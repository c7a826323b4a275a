/*
 * Offers a scene's start, stop and store commands as full-width buttons above a footer key.
 * layoutPanel sets the rectangles that painting and pressing share. A press on a command calls the
 * owning scene widget's pulse with the matching link slot and hides the dialog, which keeps no
 * command state of its own.
 */
#include "Widget_Block_Scene_Dialog.h"

#include "BlockDialogPaint.h"
#include "Widget_Block_Scene.h"

#include <QMouseEvent>
#include <QPainter>

Widget_Block_Scene_Dialog::Widget_Block_Scene_Dialog(Widget_Block_Scene* owner)
    : Widget_Dialog_Base(owner)
{
    setLayoutGrid(5, 5, 10);
}

void Widget_Block_Scene_Dialog::layoutPanel(int width, int height)
{
    Widget_Dialog_Base::layoutPanel(width, height);
    // The three commands take rows 0 to 2 over all five columns; the margin of 20 keeps them
    // apart.
    startRect = gridRectF(0, 0, 1, 5, 20);
    stopRect = gridRectF(1, 0, 1, 5, 20);
    storeRect = gridRectF(2, 0, 1, 5, 20);
    footerRect = footerButtonRect();
}

void Widget_Block_Scene_Dialog::mousePressEvent(QMouseEvent* event)
{
    Widget_Dialog_Base::mousePressEvent(event);
    // The cast gives null for a missing owner, and then the press ends after the base has handled
    // it.
    auto* scene = qobject_cast<Widget_Block_Scene*>(owner);
    if (!scene)
        return;
    const QPointF point = event->localPos().toPoint();
    // Pulses first and hides second. The captured references are fine because the lambda is only
    // called within this function.
    const auto command = [&](int slot) {
        scene->pulse(slot);
        hideDialog();
    };
    if (footerRect.contains(point))
        hideDialog();
    else if (stopRect.contains(point))
        command(Widget_Block_Scene::Link_Stop);
    else if (storeRect.contains(point))
        command(Widget_Block_Scene::Link_Store);
    else if (startRect.contains(point))
        command(Widget_Block_Scene::Link_Start);
    // Reached after a miss as well as after a command, so both are repainted at every press.
    update();
    scene->update();
}

void Widget_Block_Scene_Dialog::paintEvent(QPaintEvent*)
{
    auto* scene = qobject_cast<Widget_Block_Scene*>(owner);
    QPainter painter(this);
    const BlockDialogPaint paint(this, &painter, scene);
    // Flat buttons in the colour of the panel, their texts in the colour of
    // every dialog's button texts: in the panel's own colour they would not
    // be seen on the dark scheme.
    const QColor& body = paint.body;
    const QColor& label = paint.ink;
    drawButtonF(&painter, startRect, body, body, label, tr("Start"), false);
    drawButtonF(&painter, stopRect, body, body, label, tr("Stopp"), false);
    drawButtonF(&painter, storeRect, body, body, label, tr("Speichern"), false);
    drawButtonF(&painter, footerRect, body, body, label, tr("Beenden"), false);
}
