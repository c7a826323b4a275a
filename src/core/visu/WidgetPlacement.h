#pragma once

// Where a widget may lie in the designer: wholly inside what holds it, its
// page or, nested, its container. Moves, resizes, nudges, pastes and drops
// all end with keepWidgetInside(), so no widget leaves the page out of reach.

#include <QSize>

class QWidget;
class Widget_Base;

// The size of what holds the widget (its page or container); invalid when
// it has no parent.
QSize widgetHolderSize(const QWidget* widget);

// Moves the widget as little as possible (Widget_Base::moveTo, which stores
// the record) so that it lies wholly inside what holds it; one larger than
// that starts at its left or top edge. Whether it moved.
bool keepWidgetInside(Widget_Base* widget);
