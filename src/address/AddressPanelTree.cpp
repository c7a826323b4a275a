/*
 * Decides when a drag enters whether the panel can take it, marks the row under the cursor while
 * it moves, and leaves the binding to the panel on the drop. The overrides do not call
 * QTreeWidget's own handlers, so Qt inserts or moves no rows itself.
 */
#include "AddressPanelTree.h"

#include "AddressPanel.h"
#include "Address_Drag_Seam.h"
#include "Main_Window_Base.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QTreeWidgetItem>

AddressPanelTree::AddressPanelTree(AddressPanel* panel)
    : QTreeWidget(panel)
    , m_panel(panel)
{
}

void AddressPanelTree::dragEnterEvent(QDragEnterEvent* event)
{
    // The drag's own data is never read: the variables are the variable
    // window's current and selected rows.
    if (inOperatingMode() || !m_panel->acceptsDrag() || !Address_Drag_Seam::isFromAddressTree(event)
        || !Address_Drag_Seam::currentAddress(nullptr)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void AddressPanelTree::dragMoveEvent(QDragMoveEvent* event)
{
    // Not checked again, since Qt sends moves only after the enter event was accepted.
    event->acceptProposedAction();
    if (QTreeWidgetItem* row = itemAt(event->posF().toPoint())) {
        setCurrentItem(row);
        row->setSelected(true);
    }
}

void AddressPanelTree::dropEvent(QDropEvent* event)
{
    m_panel->dropVariables(event);
}
