// Placeholder: the shared behaviour of the block widget placeholders.
#include "BlockWidgetPlaceholder.h"

#include <QPainter>

BlockWidgetPlaceholder::BlockWidgetPlaceholder(Widget_Page* page, const DB_Widget& stored)
    : Widget_Block_Base(page, stored)
{
}

void BlockWidgetPlaceholder::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), themeColor(0));
    painter.setPen(themeColor(2));
    // An outline drawn with a one pixel pen reaches one pixel past the rectangle's width and
    // height, so it is pulled in to keep the right and bottom edges visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setFont(font);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, typeName());
    painter.end();
    Widget_Base::paintEvent(event);
}
