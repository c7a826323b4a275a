#pragma once

// The opening every block widget's dialog paints with, so the dialogs share
// one look: the painter set up as the owner's (its font and hints), the panel
// with the colour scheme's title strip (role 6), body (role 3) and the
// owner's caption, and the scheme's pen colour (role 5) for the dialog's own
// texts and outlines. A dialog paints its content after it:
//
//   QPainter painter(this);
//   const BlockDialogPaint paint(this, &painter, widget);
//   paint.useOutlinePen();
//   drawButtonF(&painter, footerRect, paint.body, paint.ink, paint.ink, tr("Beenden"), false);

#include <QColor>

class QPainter;
class Widget_Block_Base;
class Widget_Dialog_Base;

class BlockDialogPaint
{
public:
    // Draws the panel at once. Without an owner (it went while the dialog
    // was shown) the painter stays as it is and the strip has no caption.
    BlockDialogPaint(const Widget_Dialog_Base* dialog, QPainter* painter, const Widget_Block_Base* owner);

    // A thin round-capped pen in the pen colour and the body as brush: the
    // outlines of the dialog's own shapes.
    void useOutlinePen() const;

    const QColor header; //!< scheme role 6, the title strip
    const QColor body;   //!< scheme role 3, the panel and the buttons' fill
    const QColor ink;    //!< scheme role 5, texts and outlines on the panel

private:
    QPainter* m_painter;
};
