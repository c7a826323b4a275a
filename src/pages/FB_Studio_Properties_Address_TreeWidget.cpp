#include "FB_Studio_Properties_Address_TreeWidget.h"

#include "Address_Drag_Seam.h"
#include "DB_Address.h"
#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Project_File.h"
#include "FB_Studio_Properties_Address.h"
#include "LongTextLine.h"
#include "Main_Window_Base.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QIcon>
#include <QTreeWidgetItem>

#include <vector>

namespace {

using Panel = FB_Studio_Properties_Address;

// The row names the variable: its address, its comment and the remove icon.
// The port takes it when the panel binds the rows.
void nameVariable(QTreeWidgetItem* row, const DB_Address& address)
{
    QString comment;
    if (DB_Project_File* project = currentProject()) {
        if (const DB_Address_Sub_Group* variable =
                project->addressDatabase().getSubGroup(address.main, address.middle, address.sub))
            comment = LongTextLine::shown(variable->comment());
    }
    row->setIcon(Panel::Col_Remove, QIcon(QStringLiteral(":/icons/remove_cancel.png")));
    row->setText(Panel::Col_Address, QString::fromStdString(address.toString('/')));
    row->setText(Panel::Col_Comment, comment);
}

} // namespace

FB_Studio_Properties_Address_TreeWidget::FB_Studio_Properties_Address_TreeWidget(FB_Studio_Properties_Address* owner)
    : QTreeWidget(owner)
    , m_owner(owner)
{
}

void FB_Studio_Properties_Address_TreeWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (inOperatingMode() || !Address_Drag_Seam::isFromAddressTree(event) || !Address_Drag_Seam::currentAddress(nullptr)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void FB_Studio_Properties_Address_TreeWidget::dragMoveEvent(QDragMoveEvent* event)
{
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
    m_owner->m_updating = true;
    const std::vector<DB_Address> selected = Address_Drag_Seam::selectedAddresses();
    DB_Address current;
    const bool hasCurrent = Address_Drag_Seam::currentAddress(&current);

    if (QTreeWidgetItem* target = itemAt(event->posF().toPoint())) {
        event->acceptProposedAction();
        if (selected.size() <= 1) {
            if (hasCurrent)
                nameVariable(target, current);
        } else {
            // One variable per row downwards; those beyond the last row are left out.
            int rowIndex = indexOfTopLevelItem(target);
            for (const DB_Address& address : selected) {
                QTreeWidgetItem* row = topLevelItem(rowIndex++);
                if (!row)
                    break;
                nameVariable(row, address);
            }
        }
    }

    m_owner->resizeColumns();
    m_owner->m_updating = false;
    m_owner->showBlock(m_owner->shownBlock(), true);
}
