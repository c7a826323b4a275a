#pragma once

// The menu of the system menu widget: one full-width button per switched-on
// entry, stacked from the top, and the footer "Beenden", which closes the
// menu. An entry acts on the operating client's window (App_Client_Seam);
// where there is none, as in the studio, it does nothing. Every press on the
// panel closes the menu.

#include "Widget_Dialog_Base.h"

#include <QRectF>

#include <array>

class Widget_Block_System_Menu;

class Widget_Block_System_Menu_Dialog : public Widget_Dialog_Base
{
    Q_OBJECT
public:
    // The entries in the order they are stacked.
    enum Entry { Entry_Toolbar = 0, Entry_Connection = 1, Entry_Settings = 2, Entry_Exit = 3, EntryCount = 4 };

    explicit Widget_Block_System_Menu_Dialog(Widget_Block_System_Menu* owner);

    // Grid 6 x 7, cell margin 10 %: the switched-on entries in rows 0, 1, ...
    void layoutPanel(int width, int height) override;
    // Whether the widget's switch shows the entry.
    bool entryShown(int entry) const;
    // The entry's translated text.
    static QString entryText(int entry);

    std::array<QRectF, EntryCount> entryRects; //!< page pixels; empty for an entry not shown
    QRectF footerRect;                         //!< "Beenden", page pixels

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Widget_Block_System_Menu* widget() const;
};
