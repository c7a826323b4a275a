/*
 * Draws the dialog panel in the constructor and keeps the colours for what the dialog paints next.
 * The painter is only borrowed, so it must outlive this object.
 */
#include "BlockDialogPaint.h"

#include "Widget_Block_Base.h"
#include "Widget_Dialog_Base.h"

#include <QPainter>
#include <QPen>
#include <QString>

BlockDialogPaint::BlockDialogPaint(const Widget_Dialog_Base* dialog, QPainter* painter,
                                   const Widget_Block_Base* owner)
    : header(Widget_Base::themeColor(6))
    , body(Widget_Base::themeColor(3))
    , ink(Widget_Base::themeColor(5))
    , m_painter(painter)
{
    // Set up first, so that the panel's caption is drawn with the owner's font.
    if (owner)
        owner->setupPainter(painter, false);
    dialog->drawPanel(painter, header, body, owner ? owner->text : QString());
}

void BlockDialogPaint::useOutlinePen() const
{
    m_painter->setPen(QPen(ink, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter->setBrush(body);
}
