#pragma once

// The stand-in for a widget of a type this program has no class for (one
// that a newer version wrote). Its record keeps the text it was read with
// (DB_Widget::keepStoredText), so a save writes it back whole; its parameters
// and links are not known here and are never registered or changed. In the
// studio it shows a plain box naming the type number; it can be moved and
// deleted like any widget, but not resized, and the properties panel shows
// nothing for it. In the operating client it draws nothing.
//
// It is no row of the widget type table: the palette never offers it, and the
// page's factory builds it for a record whose type has no class (a type id
// without a row; in tests also a row whose class is not registered).

#include "RecordList.h"
#include "Widget_Base.h"

#include <vector>

class UnknownWidget : public Widget_Base
{
    Q_OBJECT
public:
    // Its copy of the record keeps its text (see above).
    UnknownWidget(Widget_Page* page, DB_Widget stored);

    // Whether the type id has no row of the widget type table.
    static bool isUnknownType(int typeId);
    // Every record of such a type keeps its stored text from now on.
    static void keepUnknown(RecordList<DB_Widget>& widgets);

    // The two lines the box shows.
    QString placeholderText() const;

    bool hasTextLayout() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // No resize handles: the size is part of what is kept.
    void resizeEvent(QResizeEvent* event) override;
    // Neither variables (its links are not known) nor new widgets are
    // dropped onto it.
    void dragEnterEvent(QDragEnterEvent* event) override;
};
