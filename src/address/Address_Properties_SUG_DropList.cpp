/*
 * Turns rows dragged from the address tree into connected addresses. The drag's source is tested
 * on entry and again on drop; the dialog then takes the addresses one by one, and once the loop
 * ends it writes the whole list into its variables in one call.
 */
#include "Address_Properties_SUG_DropList.h"

#include "Address_Drag_Seam.h"
#include "Address_Properties_SUG.h"
#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Project_File.h"
#include "Main_Window_Base.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>

Address_Properties_SUG_DropList::Address_Properties_SUG_DropList(Address_Properties_SUG* dialog, QWidget* parent)
    : QListWidget(parent), m_dialog(dialog)
{
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
}

void Address_Properties_SUG_DropList::dragEnterEvent(QDragEnterEvent* event)
{
    if (!Address_Drag_Seam::isFromAddressTree(event)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (m_dialog)
        m_dialog->activateWindow();
}

void Address_Properties_SUG_DropList::dragMoveEvent(QDragMoveEvent* event)
{
    // Qt sends moves only to a widget that accepted the enter event, so the source is not tested
    // again here.
    event->acceptProposedAction();
}

void Address_Properties_SUG_DropList::dropEvent(QDropEvent* event)
{
    if (!Address_Drag_Seam::isFromAddressTree(event)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    DB_Project_File* project = currentProject();
    if (!m_dialog || !project)
        return;
    for (const DB_Address& address : Address_Drag_Seam::selectedAddresses()) {
        if (!project->addressDatabase().findSubGroup(address.main, address.middle, address.sub))
            continue;
        // A full list has said so once; the rest would only repeat it.
        if (!m_dialog->appendConnectedAddress(address) && count() >= DB_Address_Sub_Group::MaxConnectedAddresses)
            break;
    }
    // The break above ends only the loop, so addresses appended before the list filled up are
    // still written.
    m_dialog->applyConnectedAddresses();
}
