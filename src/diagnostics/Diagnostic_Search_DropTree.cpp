/*
 * Turns a drag from the variable window into searches run by the owning view. Entering decides
 * whether the drag is taken at all, and the drop looks each dragged address up in the open project
 * and passes the variable found to the owner, which fills this list.
 */
#include "Diagnostic_Search_DropTree.h"

#include "Address_Drag_Seam.h"
#include "DB_Address_Database.h"
#include "DB_Project_File.h"
#include "Diagnostic_Search.h"
#include "Main_Window_Base.h"
#include "Studio_Services.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>

Diagnostic_Search_DropTree::Diagnostic_Search_DropTree(QWidget* parent, Diagnostic_Search* owner)
    : QTreeWidget(parent)
    , m_owner(owner)
{
}

void Diagnostic_Search_DropTree::dragEnterEvent(QDragEnterEvent* event)
{
    if (studioServices() && Address_Drag_Seam::isFromAddressTree(event) && Address_Drag_Seam::currentAddress(nullptr))
        event->acceptProposedAction();
    else
        event->ignore();
}

void Diagnostic_Search_DropTree::dragMoveEvent(QDragMoveEvent* event)
{
    // No test is repeated here: Qt sends move events only after the enter event was accepted.
    event->acceptProposedAction();
}

void Diagnostic_Search_DropTree::dropEvent(QDropEvent* event)
{
    DB_Project_File* project = currentProject();
    if (!studioServices() || !project || !Address_Drag_Seam::isFromAddressTree(event)) {
        event->ignore();
        return;
    }
    // Each search replaces the rows: the last variable's uses remain.
    for (const DB_Address& address : Address_Drag_Seam::selectedAddresses()) {
        // An address without a variable in this project is skipped; the remaining ones are still
        // searched.
        DB_Address_Sub_Group* variable = project->addressDatabase().findSubGroup(address.main, address.middle,
                                                                                  address.sub);
        if (variable)
            m_owner->searchAddress(variable);
    }
    event->acceptProposedAction();
}
