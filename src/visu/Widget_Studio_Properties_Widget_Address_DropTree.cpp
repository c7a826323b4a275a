/*
 * A tree that takes variables dragged from the variable window and links them to the row under the
 * cursor. Entering decides whether the drag is welcome, moving selects the target row, and
 * dropping copies the variable's address and comment into that row. The panel's showWidget() then
 * stores all rows in the widget.
 */
#include "Widget_Studio_Properties_Widget_Address_DropTree.h"

#include "Address_Drag_Seam.h"
#include "Address_Main_Window.h"
#include "Main_Window_Base.h"
#include "Studio_Services.h"
#include "Widget_Base.h"
#include "Widget_Page.h"
#include "Widget_Studio_Properties_Widget_Address.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QIcon>
#include <QTreeWidgetItem>

namespace {
using Panel = Widget_Studio_Properties_Widget_Address;
} // namespace

Widget_Studio_Properties_Widget_Address_DropTree::Widget_Studio_Properties_Widget_Address_DropTree(
    Widget_Studio_Properties_Widget_Address* panel)
    : QTreeWidget(panel)
    , m_panel(panel)
{
}

void Widget_Studio_Properties_Widget_Address_DropTree::dragEnterEvent(QDragEnterEvent* event)
{
    // The drag's own data is never read: the variable is the tree's current row.
    if (!studioServices() || inOperatingMode() || !m_panel->shownWidget() || !Address_Drag_Seam::isFromAddressTree(event)
        || !Address_Drag_Seam::currentAddress(nullptr)) {
        // Qt sends no move or drop events to a widget that ignored the enter event, so this test
        // guards the later handlers too.
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void Widget_Studio_Properties_Widget_Address_DropTree::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
    // The row under the cursor is made current and selected to show where the drop will land; over
    // empty space the last one stays selected.
    if (QTreeWidgetItem* row = itemAt(event->posF().toPoint())) {
        setCurrentItem(row);
        row->setSelected(true);
    }
}

void Widget_Studio_Properties_Widget_Address_DropTree::dropEvent(QDropEvent* event)
{
    Widget_Base* widget = m_panel->shownWidget();
    if (!studioServices() || !widget) {
        event->acceptProposedAction();
        return;
    }
    QTreeWidget* variables = Address_Drag_Seam::addressTree();
    const QTreeWidgetItem* variable = variables ? variables->currentItem() : nullptr;
    if (!variable) {
        event->acceptProposedAction();
        return;
    }
    // Keeps row changes from starting a commit halfway, with the address set but the comment still
    // old.
    m_panel->m_updating = true;
    if (QTreeWidgetItem* row = itemAt(event->posF().toPoint())) {
        row->setText(Panel::Col_Address, variable->text(Address_Main_Window::Column_FullAddress));
        row->setText(Panel::Col_Comment, variable->text(Address_Main_Window::Column_Comment));
        row->setIcon(Panel::Col_Remove, QIcon(QStringLiteral(":/icons/remove_cancel.png")));
    }
    m_panel->resizeColumns();
    // Must be cleared before showWidget(), which returns without storing anything while the flag
    // is set.
    m_panel->m_updating = false;
    m_panel->showWidget(widget, true);
    if (widget->page)
        widget->page->setModified(true);
    widget->applyParams();
    event->acceptProposedAction();
}
