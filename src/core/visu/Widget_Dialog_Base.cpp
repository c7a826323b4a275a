/*
 * Provides the common ground of dialogs drawn inside a widget's page: a translucent child that
 * covers the whole page and carries a square panel with a header strip and a close symbol.
 * showDialog() places the panel first; layoutPanel() then derives the header and close areas from
 * it, and drawing, grid cells and mouse handling all work from these rectangles. The show and hide
 * events lock and release the page's scrolling, so the lock follows the dialog's visibility. The
 * dialog registers with its owner when built and signs off when destroyed; without an owner or
 * page it is not shown by showDialog().
 */
#include "Widget_Dialog_Base.h"

#include "App_Client_Seam.h"
#include "WidgetGeometry.h"
#include "Widget_Base.h"
#include "Widget_Page.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QRect>
#include <QScrollBar>
#include <QString>

#include <algorithm>

Widget_Dialog_Base::Widget_Dialog_Base(Widget_Base* owner)
    : QWidget(owner ? owner->page : nullptr)
    , owner(owner)
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    // Hidden explicitly, because Qt shows a child that was not hidden this way together with its
    // parent, and the dialog would open with the page.
    hide();
    if (owner)
        owner->addDialog(this);
}

Widget_Dialog_Base::~Widget_Dialog_Base()
{
    // Signs off so that the owner is not left with a pointer to a destroyed dialog.
    if (owner)
        owner->forgetDialog(this);
}

Widget_Page* Widget_Dialog_Base::ownerPage() const
{
    // Read from the owner at each call and null without one, so callers check the result.
    return owner ? owner->page : nullptr;
}

QFont Widget_Dialog_Base::ownerFont(int pixelSize) const
{
    QFont f = owner ? owner->font : font();
    // Qt refuses pixel sizes below 1, and a share of a very small rectangle can round down to 0.
    f.setPixelSize(std::max(1, pixelSize));
    return f;
}

// ---- Drawing ----

void Widget_Dialog_Base::drawButton(QPainter* painter, const QRect& rect, const QColor& base, const QColor& second,
                                    const QColor& textColour, const QString& text, bool pressed) const
{
    drawButtonF(painter, QRectF(rect.left(), rect.top(), rect.width(), rect.height()), base, second, textColour, text,
                pressed);
}

void Widget_Dialog_Base::drawButtonF(QPainter* painter, const QRectF& rect, const QColor& base, const QColor& second,
                                     const QColor& textColour, const QString& text, bool pressed) const
{
    const QColor dark = base.darker(120);
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // A pressed button swaps its colours: the second colour moves from outline to fill, and the
    // darkened base from fill to outline and text.
    painter->setPen(QPen(pressed ? dark : second, 1));
    painter->setBrush(pressed ? second : dark);
    painter->drawRect(rect);
    if (!text.isEmpty()) {
        // Text with a line break gets a smaller font so that two lines fit: a button 50 pixels
        // high uses 18 pixels instead of 23.
        const double share = text.contains(QLatin1Char('\n')) ? 0.36 : 0.46;
        painter->setFont(ownerFont(static_cast<int>(rect.height() * share)));
        painter->setPen(pressed ? dark : textColour);
        painter->drawText(rect, Qt::AlignCenter, text);
    }
    painter->restore();
}

void Widget_Dialog_Base::drawCloseSymbol(QPainter* painter, const QColor& colour, const QRectF& rect,
                                         float fraction) const
{
    // The cross is inset by m and the circle by half of it. With a 40 pixel square and fraction
    // 0.35, m is 14, the cross has 12 pixels and the circle 26. The fraction must stay below 0.5,
    // or nothing is left for the cross.
    const double m = std::min(rect.width(), rect.height()) * fraction;
    const QRectF inner = rect.adjusted(m, m, -m, -m);
    const QRectF s = centeredSquare(inner, 0.0f);
    painter->save();
    painter->setPen(QPen(colour, std::max(2.0, 0.1 * s.width()), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(rect.adjusted(m / 2, m / 2, -m / 2, -m / 2));
    painter->drawLine(s.topLeft(), s.bottomRight());
    painter->drawLine(s.topRight(), s.bottomLeft());
    painter->restore();
}

void Widget_Dialog_Base::drawPanel(QPainter* painter, const QColor& headerColour, const QColor& bodyColour,
                                   const QString& title) const
{
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The body colour is laid thinly over the whole page, which still shines through; the panel
    // itself is then drawn opaque.
    painter->setOpacity(0.8);
    painter->fillRect(rect(), bodyColour);
    painter->setOpacity(1.0);

    const double r = 0.015 * std::min(panelRect.width(), panelRect.height());
    painter->setPen(QPen(headerColour.darker(200), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(bodyColour);
    const QRect panel(static_cast<int>(panelRect.left()), static_cast<int>(panelRect.top()),
                      static_cast<int>(panelRect.width()), static_cast<int>(panelRect.height()));
    painter->drawRoundedRect(panel, r, r, Qt::AbsoluteSize);

    // The strip is the panel drawn again under a clip, so it takes the
    // panel's rounded top corners and border.
    painter->setClipRect(QRect(panel.left(), panel.top(), panel.width(), static_cast<int>(headerRect.height())),
                         Qt::ReplaceClip);
    painter->setBrush(headerColour);
    painter->drawRoundedRect(panelRect, r, r, Qt::AbsoluteSize);

    if (!title.isEmpty()) {
        QString text = title;
        // One closing line break is dropped before the line break test, so a one-line title that
        // ends with it keeps the larger font.
        if (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        const double share = text.contains(QLatin1Char('\n')) ? 0.4 : 0.5;
        painter->setFont(ownerFont(static_cast<int>(headerRect.height() * share)));
        painter->setPen(QPen(bodyColour, 2));
        const double indent = 0.05 * headerRect.width();
        painter->drawText(headerRect.adjusted(indent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    // Ends the clip to the header strip, so that it does not cut the close symbol.
    painter->setClipping(false);
    drawCloseSymbol(painter, bodyColour, closeRect, 0.35f);
    painter->restore();
}

// ---- Showing and hiding ----

void Widget_Dialog_Base::closeDialog()
{
    // Hiding triggers hideEvent(), which gives the page its scrolling back.
    hide();
}

void Widget_Dialog_Base::hideDialog()
{
    hide();
}

void Widget_Dialog_Base::showDialog(bool show, float fraction)
{
    if (!show) {
        hide();
        return;
    }
    Widget_Page* page = ownerPage();
    if (!page)
        return;
    if (!appClient()) {
        // The studio: centred on the whole zoomed page, wherever it is scrolled.
        const float W = page->pageRecord().width * page->zoom();
        const float H = page->pageRecord().height * page->zoom();
        // The smaller side decides, so the panel is a square that fits: a page of 800 by 600 with
        // fraction 0.5 gives side 300 at left 250, top 150.
        const float side = std::min(W * fraction, H * fraction);
        panelRect = QRectF(W / 2 - side / 2, H / 2 - side / 2, side, side);
    } else {
        // The operating client: centred on the part of the page in view.
        QAbstractScrollArea* host = page->host();
        // A page without a scroll area counts as its own view, with no scroll offset.
        const int areaWidth = host ? host->width() : page->width();
        const int areaHeight = host ? host->height() : page->height();
        const int scrollX = host ? host->horizontalScrollBar()->value() : 0;
        const int scrollY = host ? host->verticalScrollBar()->value() : 0;
        // The dialog is clipped to the page, so where the page is smaller than the view, only the
        // page's extent counts.
        const int visibleWidth = std::min(page->width(), areaWidth);
        const int visibleHeight = std::min(page->height(), areaHeight);
        const int mode = page->pageRecord().scalingMode;
        float side = std::min(visibleWidth, visibleHeight) * fraction;
        // In this mode the height limit comes from the view, even when the page is lower than it.
        if (mode == 1)
            side = std::min(areaHeight * fraction, visibleWidth * fraction);
        float x = 0;
        float y = 0;
        if (mode == 0) {
            // Mode 0 follows both scroll bars: scrolled by 100, with 400 visible and side 200, x
            // is 200. The other modes centre across the page's width and follow only the vertical
            // scroll bar.
            x = scrollX + visibleWidth / 2.0f - side / 2;
            y = scrollY + visibleHeight / 2.0f - side / 2;
        } else {
            x = page->width() / 2 - side / 2;
            y = scrollY + areaHeight / 2 - side / 2;
        }
        panelRect = QRectF(x, y, side, side);
    }
    // Covers the whole page, so that presses beside the panel land on the dialog and not on the
    // widgets below. The panel must be set before this, since a resize lays out from it.
    setGeometry(0, 0, page->width(), page->height());
    // A hidden dialog lays itself out when shown; a shown one at the same
    // size gets no resize, so it is laid out here for the new panel.
    if (isVisible())
        layoutPanel(width(), height());
    QWidget::show();
    raise();
}

void Widget_Dialog_Base::layoutPanel(int, int)
{
    // The size arguments are not used; everything comes from the panel. The header takes a tenth
    // of the panel's side, and the close square sits at its right end: a panel of 300 at 250, 150
    // gets a 30 pixel header and a close square at x 520.
    const float h = 0.1f * static_cast<float>(std::min(panelRect.width(), panelRect.height()));
    const int H = static_cast<int>(h);
    const int X = static_cast<int>(panelRect.left());
    const int Y = static_cast<int>(panelRect.top());
    const int W = static_cast<int>(panelRect.width());
    headerRect = QRectF(X, Y, W, H);
    closeRect = QRectF(static_cast<int>(X + W - h), static_cast<int>(Y + H / 2.0f - h / 2), H, H);
}

// ---- Geometry ----

QRectF Widget_Dialog_Base::centeredSquare(const QRectF& rect, float margin) const
{
    // The leading :: reaches the free function, which this member of the same name would otherwise
    // hide.
    return ::centeredSquare(rect.x(), rect.y(), rect.width(), rect.height(), margin);
}

void Widget_Dialog_Base::setLayoutGrid(int columns, int rows, float cellMargin)
{
    // Only stores the grid for later gridRectF() calls; rectangles already handed out do not
    // change.
    this->columns = columns;
    this->rows = rows;
    this->cellMargin = cellMargin;
}

QRectF Widget_Dialog_Base::footerButtonRect() const
{
    const double bw = 0.4 * std::min(panelRect.width(), panelRect.height());
    const double bh = 0.9 * headerRect.height();
    // The button is centred and leaves a tenth of its height free below: a panel of 300 with a 30
    // pixel header gives 120 by 27 pixels, 2.7 above the bottom edge.
    return QRectF(panelRect.left() + panelRect.width() / 2 - bw / 2, panelRect.top() + panelRect.height() - 1.1 * bh,
                  bw, bh);
}

QRectF Widget_Dialog_Base::gridRectF(int row, int column, float rowSpan, float columnSpan, float margin) const
{
    const double body = panelRect.height() - headerRect.height();
    // The cell is computed with the area below the header as origin and then moved to its place on
    // the page. A negative margin selects the grid's own; 0 is taken as given.
    return gridCellRect(panelRect.width(), body, columns, rows, row, column, rowSpan, columnSpan,
                        margin < 0 ? cellMargin : margin)
        .translated(panelRect.left(), panelRect.top() + headerRect.height());
}

// ---- Pass-through hooks: nothing in the base ----

void Widget_Dialog_Base::onTelegram(DB_Address_Network_Telegram) {}

void Widget_Dialog_Base::onNetworkMessage(Network_Message*, unsigned char*) {}

void Widget_Dialog_Base::onLinkValueChanged(int, double) {}

void Widget_Dialog_Base::onTimerTick(int) {}

// ---- Events ----

void Widget_Dialog_Base::mousePressEvent(QMouseEvent* event)
{
    raise();
    const QPoint point = event->localPos().toPoint();
    // Accepted wherever it falls, so the press does not travel on to the page. Beside the panel it
    // does nothing else.
    event->accept();
    // The whole header strip closes the dialog, not just the symbol.
    if (closeRect.contains(point) || headerRect.contains(point))
        closeDialog();
}

void Widget_Dialog_Base::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only the parts inside the panel are laid out again; the panel stays where showDialog() put
    // it.
    layoutPanel(width(), height());
}

void Widget_Dialog_Base::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (Widget_Page* page = ownerPage())
        page->scrollLock = true;
    // When the size has not changed since the last showing no resize event comes, yet the panel
    // may have moved, so it is laid out here too.
    layoutPanel(width(), height());
    raise();
}

void Widget_Dialog_Base::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Released here rather than in closeDialog(), so that each way of hiding the dialog frees the
    // page.
    if (Widget_Page* page = ownerPage())
        page->scrollLock = false;
}
