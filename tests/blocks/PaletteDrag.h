#pragma once

// Drags onto a page (program or visualization) as the window system delivers
// them: the entry first, then the drop, which reaches the page only when it
// took the entry.

#include "Address_Drag_Seam.h"
#include "FB_Page.h"
#include "FB_Studio_New_Control.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>

// Makes the palette row of that item type current; false when there is none.
inline bool selectPaletteRow(FB_Studio_New_Control* palette, int itemType)
{
    QTreeWidget* tree = palette->tree();
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->type() == itemType) {
            tree->setCurrentItem(*it);
            return true;
        }
    }
    return false;
}

// A drag from `source` entering `target` at `at` and dropped there; whether
// the page accepted the entry. `beforeDrop` runs while the drag hovers.
inline bool dragOntoPage(QObject* source, QWidget* target, QPoint at, const std::function<void()>& beforeDrop = {})
{
    Address_Drag_Seam::setTestSource(source);
    QMimeData data;
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (beforeDrop)
        beforeDrop();
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    Address_Drag_Seam::setTestSource(nullptr);
    return enter.isAccepted();
}
