/*
 * Shows the links of one widget as tree rows and writes edited rows back. Loading and committing
 * both run through showWidget(): loading rebuilds the rows from the record, committing parses the
 * address column into the links, copies them to the selected widgets of the same type and has
 * their values taken anew. Drops and row edits first change the rows and then commit them, so the
 * rows are the source of every commit. m_updating blocks nested calls and must be clear again
 * before a commit is asked for.
 */
#include "Widget_Studio_Properties_Widget_Address.h"

#include "AddressPanelTree.h"
#include "Address_Drag_Seam.h"
#include "Address_Main_Window.h"
#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Project_File.h"
#include "DB_Widget.h"
#include "LongTextLine.h"
#include "Main_Window_Base.h"
#include "Studio_Services.h"
#include "Widget_Base.h"
#include "Widget_Page.h"

#include <QDropEvent>
#include <QIcon>
#include <QScopedValueRollback>
#include <QTreeWidgetItem>

namespace {

// Slash form, such as 1/2/3, the same form the address column is parsed from on a commit.
QString addressText(const DB_Address& address)
{
    return QString::fromStdString(address.toString('/'));
}

// The project's variable at the address; null for none.
const DB_Address_Sub_Group* variableAt(const DB_Address& address)
{
    DB_Project_File* project = currentProject();
    if (!project)
        return nullptr;
    return project->addressDatabase().getSubGroup(address.main, address.middle, address.sub);
}

} // namespace

Widget_Studio_Properties_Widget_Address::Widget_Studio_Properties_Widget_Address(QWidget* parent)
    : AddressPanel({ColumnCount, Col_Address, Col_Comment, Col_Remove, Col_Comment, -1}, parent)
{
    setObjectName(QStringLiteral("Widget_Studio_Properties_Widget_Address"));
    resize(272, 320);
    setWindowTitle(tr("Adressen"));
}

Widget_Studio_Properties_Widget_Address::~Widget_Studio_Properties_Widget_Address() = default;

Widget_Base* Widget_Studio_Properties_Widget_Address::shownWidget() const
{
    return m_widget;
}

// m_widget is a QPointer, so this turns false by itself once the shown widget is destroyed.
bool Widget_Studio_Properties_Widget_Address::showsItem() const
{
    return m_widget;
}

bool Widget_Studio_Properties_Widget_Address::acceptsDrag() const
{
    return studioServices() && m_widget;
}

bool Widget_Studio_Properties_Widget_Address::offersMenu(const QTreeWidgetItem* row) const
{
    return !row->text(Col_Address).isEmpty();
}

void Widget_Studio_Properties_Widget_Address::showWidget(Widget_Base* widget, bool commit)
{
    // Tested before the m_updating guard, otherwise a widget could not be dropped from the panel
    // while an update runs.
    if (!widget) {
        tree()->clear();
        m_widget = nullptr;
        return;
    }
    // Changing rows can lead back here; a nested call returns before it touches m_widget or the
    // rows.
    if (m_updating)
        return;
    const QScopedValueRollback<bool> updating(m_updating, true);
    m_widget = widget;
    if (!commit) {
        tree()->clear();
        const std::vector<DB_Widget::LINK>& links = widget->record.links();
        // The link index travels as the item's type, so a commit finds the link without relying on
        // the row's position.
        for (std::size_t i = 0; i < links.size(); ++i)
            createLinkRow(static_cast<int>(i), QString::fromStdString(links[i].caption), links[i].address);
        resizeColumns();
    } else {
        for (int i = 0; i < tree()->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = tree()->topLevelItem(i);
            // A link with index 100 is therefore shown when loading but left untouched by a
            // commit.
            if (row->type() > MaxWrittenLink)
                continue;
            if (DB_Widget::LINK* link = widget->record.link(row->type()))
                readRowAddress(row, link->address);
        }
        // The copy reads the links just written above, so it has to follow the loop.
        copyLinksToSelection(widget);
        widget->takeLinkValues();
    }
    widget->update();
}

void Widget_Studio_Properties_Widget_Address::clear()
{
    showWidget(nullptr, false);
}

// Three cases: a project variable at the address fills the row through showVariable(); a set
// address without a variable shows as bare text with the remove icon; an unset one leaves just the
// caption, and offersMenu() then refuses the row.
void Widget_Studio_Properties_Widget_Address::createLinkRow(int linkIndex, const QString& caption, DB_Address address)
{
    auto* row = new QTreeWidgetItem(tree(), linkIndex);
    row->setIcon(Col_Caption, QIcon(QStringLiteral(":/icons/io_input_output.png")));
    row->setText(Col_Caption, caption);
    if (const DB_Address_Sub_Group* variable = variableAt(address)) {
        showVariable(row, *variable);
    } else if (address.isSet()) {
        row->setText(Col_Address, addressText(address));
        row->setIcon(Col_Remove, removeIcon());
    }
}

void Widget_Studio_Properties_Widget_Address::readRowAddress(QTreeWidgetItem* row, DB_Address& out)
{
    const DB_Address parsed = parseGroupAddress(row->text(Col_Address).trimmed().toStdString());
    const DB_Address_Sub_Group* variable = variableAt(parsed);
    out = variable ? variable->address() : parsed;
}

void Widget_Studio_Properties_Widget_Address::copyLinksToSelection(Widget_Base* widget)
{
    if (!widget || !widget->page)
        return;
    for (Widget_Base* other : widget->page->selectedWidgetList()) {
        // Link indexes are matched one to one, which makes sense only between widgets of the same
        // type.
        if (other == widget || other->record.typeId != widget->record.typeId)
            continue;
        for (int j = 0; j < widget->record.linkCount(); ++j) {
            // Copies the whole link, caption included; an index the other widget does not have is
            // skipped.
            if (DB_Widget::LINK* target = other->record.link(j))
                *target = widget->record.links()[static_cast<std::size_t>(j)];
        }
        other->takeLinkValues();
    }
}

void Widget_Studio_Properties_Widget_Address::takeRows(bool removed)
{
    Widget_Base* widget = m_widget;
    if (!widget)
        return;
    // Commits first, so the page update and applyParams() below already work with the new links.
    showWidget(widget, true);
    if (Widget_Page* page = widget->page) {
        page->updatePage();
        page->setModified(true);
    }
    if (removed)
        widget->applyParams();
}

void Widget_Studio_Properties_Widget_Address::dropVariables(QDropEvent* event)
{
    Widget_Base* widget = m_widget;
    QTreeWidget* variables = studioServices() && widget ? Address_Drag_Seam::addressTree() : nullptr;
    const QTreeWidgetItem* variable = variables ? variables->currentItem() : nullptr;
    if (!variable) {
        event->acceptProposedAction();
        return;
    }
    {
        // The guard lives only in this block. If it were still set at the showWidget() call below,
        // that call would return at once and the drop would not be stored.
        const QScopedValueRollback<bool> updating(m_updating, true);
        // A drop beside the rows changes no text, yet the commit below still runs and the page is
        // marked modified.
        if (QTreeWidgetItem* row = tree()->itemAt(event->posF().toPoint())) {
            row->setText(Col_Address, variable->text(Address_Main_Window::Column_FullAddress));
            row->setText(Col_Comment, variable->text(Address_Main_Window::Column_Comment));
            row->setIcon(Col_Remove, removeIcon());
        }
        resizeColumns();
    }
    showWidget(widget, true);
    if (widget->page)
        widget->page->setModified(true);
    widget->applyParams();
    event->acceptProposedAction();
}

void Widget_Studio_Properties_Widget_Address::onEdit_Copy()
{
    if (treeHasFocus() && m_widget && m_widget->page)
        m_widget->page->setModified(true);
}

void Widget_Studio_Properties_Widget_Address::onEdit_Cut()
{
    onEdit_Copy();
}

void Widget_Studio_Properties_Widget_Address::onEdit_Paste()
{
    onEdit_Copy();
}
