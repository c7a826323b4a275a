/*
 * Takes variables dragged from the address tree and hands them to the owning panel as a map from
 * row index to address. The drag is accepted or refused on entry, moving selects the row under the
 * cursor, and the drop builds the map and lets the panel rebind the ports.
 */
#include "FB_Studio_Properties_Address_TreeWidget.h"

#include "Address_Drag_Seam.h"
#include "DB_Address.h"
#include "FB_Studio_Properties_Address.h"
#include "Main_Window_Base.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QTreeWidgetItem>

#include <map>
#include <vector>

FB_Studio_Properties_Address_TreeWidget::FB_Studio_Properties_Address_TreeWidget(FB_Studio_Properties_Address* owner)
    : QTreeWidget(owner)
    , m_owner(owner)
{
}

void FB_Studio_Properties_Address_TreeWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // The null argument only asks whether there is a current variable, without fetching it.
    if (inOperatingMode() || !Address_Drag_Seam::isFromAddressTree(event) || !Address_Drag_Seam::currentAddress(nullptr)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void FB_Studio_Properties_Address_TreeWidget::dragMoveEvent(QDragMoveEvent* event)
{
    // Accepted without a test, because Qt sends moves only after dragEnterEvent has accepted the
    // drag.
    event->acceptProposedAction();
    if (QTreeWidgetItem* row = itemAt(event->posF().toPoint())) {
        setCurrentItem(row);
        row->setSelected(true);
    }
}

void FB_Studio_Properties_Address_TreeWidget::dropEvent(QDropEvent* event)
{
    if (!Address_Drag_Seam::isFromAddressTree(event)) {
        event->ignore();
        return;
    }
    const std::vector<DB_Address> selected = Address_Drag_Seam::selectedAddresses();
    DB_Address current;
    const bool hasCurrent = Address_Drag_Seam::currentAddress(&current);

    // The rows show the dropped variables only once the ports took them, so
    // a question about what they replace comes before any change.
    std::map<int, DB_Address> dropped;
    if (QTreeWidgetItem* target = itemAt(event->posF().toPoint())) {
        event->acceptProposedAction();
        int rowIndex = indexOfTopLevelItem(target);
        // One variable or none selected means the current one is used; several fill the rows from
        // the target downwards.
        if (selected.size() <= 1) {
            if (hasCurrent)
                dropped[rowIndex] = current;
        } else {
            // One variable per row downwards; those beyond the last row are left out.
            for (const DB_Address& address : selected) {
                if (rowIndex >= topLevelItemCount())
                    break;
                dropped[rowIndex++] = address;
            }
        }
    }
    if (FB_Base* block = m_owner->shownBlock()) {
        // With no row hit there is nothing new to bind, and the rows are read back as they stand.
        if (dropped.empty())
            m_owner->showBlock(block, true);
        else
            m_owner->rebindFromRows(block, true, dropped);
    }
    m_owner->resizeColumns();
}
