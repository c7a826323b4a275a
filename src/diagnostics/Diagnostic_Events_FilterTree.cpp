/*
 * Keeps the rows that narrow the telegram list: dropEvent turns dragged variables into rows, and
 * the monitor asks rows() and holds() as telegrams arrive. The tree items are the only record of
 * the filter, so a row added or deleted counts from the next telegram on.
 */
#include "Diagnostic_Events_FilterTree.h"

#include "Address_Drag_Seam.h"
#include "DB_Address_Database.h"
#include "DB_Project_File.h"
#include "Item_SubGroup.h"
#include "Main_Window_Base.h"
#include "Studio_Services.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>

Diagnostic_Events_FilterTree::Diagnostic_Events_FilterTree(QWidget* parent, Diagnostic_Events* owner)
    : QTreeWidget(parent)
    , m_owner(owner)
{
}

bool Diagnostic_Events_FilterTree::holds(const DB_Address& address) const
{
    const int count = topLevelItemCount();
    for (int index = 0; index < count; ++index) {
        const Item_SubGroup* each = row(index);
        if (each && each->address() == address)
            return true;
    }
    return false;
}

// Gives null for an index out of range or an item of another type, so callers must test the
// result.
Item_SubGroup* Diagnostic_Events_FilterTree::row(int index) const
{
    QTreeWidgetItem* item = topLevelItem(index);
    // Only variable rows are ever added.
    return item && item->type() == Item_SubGroup::ItemType ? static_cast<Item_SubGroup*>(item) : nullptr;
}

void Diagnostic_Events_FilterTree::dragEnterEvent(QDragEnterEvent* event)
{
    if (Address_Drag_Seam::isFromAddressTree(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void Diagnostic_Events_FilterTree::dragMoveEvent(QDragMoveEvent* event)
{
    // The source is tested on entry and again at the drop, so a move needs no test.
    event->acceptProposedAction();
}

void Diagnostic_Events_FilterTree::dropEvent(QDropEvent* event)
{
    DB_Project_File* project = currentProject();
    if (!studioServices() || !project || !Address_Drag_Seam::isFromAddressTree(event)) {
        event->ignore();
        return;
    }
    QTreeWidgetItem* remembered = currentItem();
    clearSelection();
    for (const DB_Address& address : Address_Drag_Seam::selectedAddresses()) {
        DB_Address_Sub_Group* variable = project->addressDatabase().findSubGroup(address.main, address.middle,
                                                                                  address.sub);
        // Rows added earlier in this loop already count, so an address dragged twice gets one row.
        if (!variable || holds(address))
            continue;
        remembered = new Item_SubGroup(this, Item_SubGroup::ItemType, variable);
    }
    // Null means there was no current row and none was added. If all were duplicates, the former
    // current row is selected again.
    if (!remembered) {
        event->ignore();
        return;
    }
    setCurrentItem(remembered);
    scrollToItem(remembered);
    remembered->setSelected(true);
    event->acceptProposedAction();
}
