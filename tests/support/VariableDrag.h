#pragma once

// A drag of variables out of the variable window's tree onto a tree of a
// receiver, its drag events delivered by hand as Qt's drag loop would.

#include "Address_Drag_Seam.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTreeWidget>

#include <vector>

// Selects these rows of the variable tree (the first one current) and drags
// them from `source` (the variable tree when null) onto the receiver's row,
// or onto its empty area below the rows for null. Whether the receiver took
// the drag.
inline bool dragVariableRows(QTreeWidget* variables, const std::vector<QTreeWidgetItem*>& selection,
                             QTreeWidget* receiver, QTreeWidgetItem* onto, QObject* source = nullptr)
{
    variables->clearSelection();
    if (!selection.empty())
        variables->setCurrentItem(selection.front(), 0, QItemSelectionModel::NoUpdate);
    for (QTreeWidgetItem* each : selection)
        each->setSelected(true);
    Address_Drag_Seam::setTestSource(source ? source : variables);
    QWidget* target = receiver->viewport();
    if (onto)
        receiver->scrollToItem(onto);
    const QPoint point = onto ? receiver->visualItemRect(onto).center() : QPoint(20, target->height() - 3);
    EXPECT_EQ(receiver->itemAt(point), onto);
    QMimeData data;
    data.setText(QStringLiteral("1/2/3"));
    QDragEnterEvent enter(point, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (enter.isAccepted()) {
        QDragMoveEvent move(point, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QDropEvent drop(QPointF(point), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
    }
    Address_Drag_Seam::setTestSource(nullptr);
    return enter.isAccepted();
}
