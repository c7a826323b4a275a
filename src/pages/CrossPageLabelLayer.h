#pragma once

// A see-through layer over a program page that draws the labels of links to
// other pages ("Von Seite: ...", "Zur Seite: ...") above the blocks, so a
// neighbouring block never hides or cuts one. It takes no mouse or drop
// events: everything under it reaches the page and its blocks.

#include <QWidget>

class FB_Page;

class CrossPageLabelLayer : public QWidget
{
public:
    explicit CrossPageLabelLayer(FB_Page* page);

    // Covers the whole page and lies above every block.
    void cover();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FB_Page* m_page; //!< its parent
};
