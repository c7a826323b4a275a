/*
 * Brings a widget back inside its parent, using the parent's size and the arithmetic of
 * widgetKeptInside.
 */
#include "WidgetPlacement.h"

#include "WidgetHandles.h"
#include "Widget_Base.h"

#include <QPoint>
#include <QWidget>

QSize widgetHolderSize(const QWidget* widget)
{
    const QWidget* holder = widget ? widget->parentWidget() : nullptr;
    return holder ? holder->size() : QSize();
}

bool keepWidgetInside(Widget_Base* widget)
{
    if (!widget)
        return false;
    const QPoint inside = widgetKeptInside(widget->geometry(), widgetHolderSize(widget));
    // Without this, moveTo would also run for a widget already in place.
    if (inside == widget->pos())
        return false;
    widget->moveTo(static_cast<float>(inside.x()), static_cast<float>(inside.y()));
    return true;
}
