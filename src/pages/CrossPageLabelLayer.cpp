/*
 * Keeps a transparent child widget stretched over the page and has the page paint its cross-page
 * link labels there.
 */
#include "CrossPageLabelLayer.h"

#include "FB_Page.h"

#include <QPaintEvent>
#include <QPainter>

CrossPageLabelLayer::CrossPageLabelLayer(FB_Page* page)
    : QWidget(page)
    , m_page(page)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    cover();
}

void CrossPageLabelLayer::cover()
{
    setGeometry(m_page->rect());
    raise();
}

void CrossPageLabelLayer::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The layer starts at the page's (0, 0), so its update rectangle already is in page pixels.
    m_page->drawLinks(&painter, event->rect(), FB_Page::LinkParts::CrossPageLabels);
}
