#include "Service_Setup_Modbus_Slave_DropTree.h"

#include "Address_Drag_Seam.h"
#include "Main_Window_Base.h"
#include "Service_Setup_Modbus_Slave.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QList>
#include <QTreeWidgetItem>

#include <algorithm>
#include <vector>

namespace {

using Page = Service_Setup_Modbus_Slave;

// Binds a row to a variable of the project.
void bind(QTreeWidgetItem* row, const DB_Address& variable)
{
    row->setFlags(row->flags() | Qt::ItemIsEditable | Qt::ItemNeverHasChildren);
    row->setText(Page::Col_Variable, QString::fromStdString(variable.toString('/')));
    row->setText(Page::Col_Comment, Page::shownVariableComment(variable.main, variable.middle, variable.sub));
}

} // namespace

Service_Setup_Modbus_Slave_DropTree::Service_Setup_Modbus_Slave_DropTree(Service_Setup_Modbus_Slave* page)
    : QTreeWidget(page)
    , m_page(page)
{
    setAcceptDrops(true);
}

void Service_Setup_Modbus_Slave_DropTree::dragEnterEvent(QDragEnterEvent* event)
{
    if (inOperatingMode() || !Address_Drag_Seam::isFromAddressTree(event)
        || !Address_Drag_Seam::currentAddress(nullptr)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void Service_Setup_Modbus_Slave_DropTree::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
    if (QTreeWidgetItem* row = itemAt(event->pos()))
        setCurrentItem(row);
}

void Service_Setup_Modbus_Slave_DropTree::dropEvent(QDropEvent* event)
{
    if (inOperatingMode() || !Address_Drag_Seam::isFromAddressTree(event)) {
        event->ignore();
        return;
    }
    // Only variable rows: a group row has no group address to bind.
    const QTreeWidget* source = Address_Drag_Seam::addressTree();
    std::vector<DB_Address> variables;
    if (source && source->currentItem())
        variables = Address_Drag_Seam::selectedAddresses();
    QTreeWidgetItem* target = variables.empty() ? nullptr : itemAt(event->pos());
    const std::size_t first = target ? 1 : 0;

    // The rows the variables after the target's go to: the existing rows
    // after the anchor (the one selected row, else the last), then new rows
    // at the end.
    const int rows = topLevelItemCount();
    const QList<QTreeWidgetItem*> selected = selectedItems();
    int reuse = 0;
    if (rows > 0)
        reuse = 1 + (selected.size() == 1 ? indexOfTopLevelItem(selected.first()) : rows - 1);
    const std::size_t remaining = variables.size() - first;
    const std::size_t reused = std::min<std::size_t>(remaining, std::size_t(rows - reuse));
    if (remaining > reused && !m_page->roomFor(static_cast<int>(remaining - reused))) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();

    m_page->updating = true;
    qint64 address = 0;
    qint64 count = 1;
    if (target) {
        count = Page::columnNumber(target, Page::Col_Count);
        if (count == 0)
            count = 1;
        address = Page::columnNumber(target, Page::Col_Address);
        bind(target, variables.front());
    }
    QTreeWidgetItem* previous = target;
    QList<QTreeWidgetItem*> newRows;
    for (std::size_t next = first; next < variables.size(); ++next) {
        QTreeWidgetItem* row = nullptr;
        if (reuse < rows) {
            // An existing row keeps its register address and settings.
            row = topLevelItem(reuse++);
            address = Page::columnNumber(row, Page::Col_Address);
            count = Page::columnNumber(row, Page::Col_Count);
        } else if (previous) {
            // The previous row's settings; address and variable are its own.
            row = previous->clone();
            address += count;
            row->setText(Page::Col_Address, Page::addressText(address));
            newRows.append(row);
        } else {
            row = new QTreeWidgetItem;
            m_page->storeFormToItem(row);
            address = Page::columnNumber(row, Page::Col_Address);
            count = Page::columnNumber(row, Page::Col_Count);
            newRows.append(row);
        }
        bind(row, variables[next]);
        previous = row;
    }
    // New rows go in together; the last row handled ends current and alone
    // selected, as if each had been made current in turn.
    addTopLevelItems(newRows);
    if (remaining > 0)
        setCurrentItem(previous);

    m_page->setModified(true);
    m_page->updating = false;
    // After several variables the editor shows the last row bound.
    if (remaining > 1 || (remaining == 1 && !selected.isEmpty()))
        m_page->loadItemToForm(previous);
}
