/*
 * Shows a block's ports as tree rows and turns what the rows name back into port bindings.
 * showBlock either fills the tree anew from the block or passes on to rebindFromRows, which
 * compares row by row, collects the differences in a LinkEdit, asks if told to, and applies them
 * together. Typed texts, removals and drops all lead to that method. A row holds no pointer to its
 * port, only side and index, which portOf looks up in m_block. The inherited m_updating flag keeps
 * showBlock from rebuilding the tree while rows are being filled or read.
 */
#include "FB_Studio_Properties_Address.h"

#include "AddressPanelTree.h"
#include "Address_Drag_Seam.h"
#include "DB_Address.h"
#include "DB_Address_Database.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Project_File.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "LinkEdit.h"
#include "LongTextLine.h"
#include "Main_Window_Base.h"
#include "Studio_Services.h"
#include "ValueEncoding.h"

#include <QAction>
#include <QDropEvent>
#include <QIcon>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTreeWidgetItem>

#include <vector>

namespace {

QIcon portIcon(bool output)
{
    return QIcon(output ? QStringLiteral(":/icons/io_output.png") : QStringLiteral(":/icons/io_input.png"));
}

QString fromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// Kept as the data of the menu action; an action without data reads as 0 and is therefore not
// taken for the search.
constexpr int Menu_Search = 2;

} // namespace

FB_Studio_Properties_Address::FB_Studio_Properties_Address(QWidget* parent)
    : AddressPanel({ColumnCount, Col_Address, Col_Comment, Col_Remove, Col_Address, Col_Internal}, parent)
{
    setObjectName(QStringLiteral("FB_Studio_Properties_Address"));
    resize(311, 367);
    setWindowTitle(tr("Eigenschaften"));
    tree()->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

FB_Studio_Properties_Address::~FB_Studio_Properties_Address() = default;

FB_Base* FB_Studio_Properties_Address::shownBlock() const
{
    return m_block;
}

bool FB_Studio_Properties_Address::showsItem() const
{
    // The QPointer turns null when the block is deleted, so the panel then counts as showing
    // nothing even if the rows are still there.
    return m_block;
}

bool FB_Studio_Properties_Address::rowIsOutput(const QTreeWidgetItem* row)
{
    return row->data(Col_Port, Role_Output).toBool();
}

// The result points into the block's own list, so it holds only until that list changes size. Rows
// left over from a longer list are caught by the range check: index 3 in a list of three ports
// gives null.
DB_FB_Control::PORT* FB_Studio_Properties_Address::portOf(const QTreeWidgetItem* row) const
{
    if (!m_block || !row)
        return nullptr;
    std::vector<DB_FB_Control::PORT>& ports = rowIsOutput(row) ? m_block->control().outputs : m_block->control().inputs;
    bool ok = false;
    const int index = row->data(Col_Port, Role_Port).toInt(&ok);
    if (!ok || index < 0 || static_cast<std::size_t>(index) >= ports.size())
        return nullptr;
    return &ports[static_cast<std::size_t>(index)];
}

// Needs m_block set and an index within that side's list; neither is checked here.
void FB_Studio_Properties_Address::addRow(bool output, int index)
{
    DB_FB_Control::PORT& port = output ? m_block->control().outputs[static_cast<std::size_t>(index)]
                                       : m_block->control().inputs[static_cast<std::size_t>(index)];
    // The port follows later changes of its variable (comment, type,
    // connected addresses); this is no change of the block.
    const DB_Address& bound = port.variable.address();
    // Skipped for a port without an address, so an internal connection keeps its name. A variable
    // the project does not find leaves the port's copy as it was.
    if (DB_Project_File* project = bound.isSet() ? currentProject() : nullptr) {
        if (const DB_Address_Sub_Group* variable =
                project->addressDatabase().getSubGroup(bound.main, bound.middle, bound.sub))
            port.variable = *variable;
    }

    auto* row = new QTreeWidgetItem(tree());
    row->setData(Col_Port, Role_Output, output);
    row->setData(Col_Port, Role_Port, index);
    row->setText(Col_Port, QStringLiteral("[%1]").arg(fromUtf8(port.shortName)));
    row->setIcon(Col_Port, portIcon(output));
    row->setText(Col_Label, fromUtf8(port.label));
    showBinding(row, port);
}

// The cells are emptied first because rebindFromRows also calls this for rows that already show
// something. The port then falls into one case: a set address, an internal connection, or neither,
// which puts its comment into both columns and gets no remove icon.
void FB_Studio_Properties_Address::showBinding(QTreeWidgetItem* row, const DB_FB_Control::PORT& port)
{
    row->setIcon(Col_Address, QIcon());
    row->setIcon(Col_Remove, QIcon());
    row->setText(Col_Address, QString());
    row->setText(Col_Comment, QString());
    // A name left here from before would be read back by rebindFromRows and tie the port to its
    // old connection again.
    LongTextLine::showInCell(row, Col_Internal, std::string());
    // A comment of megabytes shows by its head; the internal connection's
    // cell keeps its whole name, which binding the rows reads back.
    const QString comment = LongTextLine::shown(port.variable.comment());
    if (port.variable.address().isSet()) {
        row->setText(Col_Address, fromUtf8(port.variable.address().toString('/')));
        row->setText(Col_Comment, comment);
        row->setIcon(Col_Remove, removeIcon());
    } else if (isInternalConnection(port.variable.comment())) {
        row->setIcon(Col_Address, QIcon(QStringLiteral(":/icons/io_internal_connection.png")));
        row->setIcon(Col_Remove, removeIcon());
        LongTextLine::showInCell(row, Col_Internal, port.variable.comment());
    } else {
        row->setText(Col_Address, comment);
        row->setText(Col_Comment, comment);
    }
}

void FB_Studio_Properties_Address::showBlock(FB_Base* block, bool refresh)
{
    // A call that arrives while rows are filled or the question is open is dropped whole; even
    // m_block stays as it was.
    if (m_updating)
        return;
    // The ports of a block kept as read are not known.
    if (block && block->control().keepsStoredText())
        block = nullptr;
    // Set before the rows are touched, since addRow and portOf take the ports from m_block and not
    // from the argument.
    m_block = block;
    if (block && refresh) {
        rebindFromRows(block, true);
        return;
    }
    {
        const QScopedValueRollback<bool> updating(m_updating, true);
        tree()->clear();
        if (!block)
            return;
        for (std::size_t i = 0; i < block->control().inputs.size(); ++i)
            addRow(false, static_cast<int>(i));
        for (std::size_t i = 0; i < block->control().outputs.size(); ++i)
            addRow(true, static_cast<int>(i));
        resizeColumns();
    }
    block->update();
}

// The block has to be the shown one, because portOf resolves the rows against m_block. All rows
// are gathered before a port is changed, so a refusal leaves the bindings untouched.
bool FB_Studio_Properties_Address::rebindFromRows(FB_Base* block, bool ask, const std::map<int, DB_Address>& dropped)
{
    bool taken = false;
    {
        // Also while the question is open: the block must not be shown anew under it.
        const QScopedValueRollback<bool> updating(m_updating, true);
        LinkEdit edit(block->page());
        for (int i = 0; i < tree()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = tree()->topLevelItem(i);
            const DB_FB_Control::PORT* port = portOf(row);
            if (!port)
                continue;
            const auto drop = dropped.find(i);
            // A dropped variable takes the place of the cell's text, which still names the old
            // binding.
            const QString named =
                drop != dropped.end() ? fromUtf8(drop->second.toString('/')) : row->text(Col_Address);
            DB_Address_Sub_Group wanted;
            if (const DB_Address_Sub_Group* variable = variableNamed(named)) {
                wanted = *variable;
            } else {
                // Keeps an internal connection by its name, unbinds every other port.
                wanted.setComment(LongTextLine::cellText(row, Col_Internal));
            }
            const DB_Address_Sub_Group& bound = port->variable;
            // Without an address on either side the names decide. With 1/2/3 bound, a row that
            // still names 1/2/3 records nothing, while a row that names no variable has an unset
            // address, which differs and is recorded.
            if (wanted.address() != bound.address()
                || (!wanted.address().isSet() && wanted.comment() != bound.comment()))
                edit.bind(block, rowIsOutput(row), row->data(Col_Port, Role_Port).toInt(), wanted);
        }
        // A replaced wire or variable is asked about; Nein shows the ports as they stay.
        taken = !ask || edit.confirm(this, tr("Trotzdem zuordnen?"), false);
        if (taken) {
            edit.apply();
            // The dropped rows show what their ports took.
            for (const auto& drop : dropped) {
                QTreeWidgetItem* row = tree()->topLevelItem(drop.first);
                if (const DB_FB_Control::PORT* port = portOf(row))
                    showBinding(row, *port);
            }
        }
    }
    // Only after the scope above has ended: with m_updating still set, showBlock would return at
    // once and the refused texts would stay in the rows.
    if (!taken) {
        showBlock(block, false);
        return false;
    }
    block->update();
    return true;
}

void FB_Studio_Properties_Address::clear()
{
    const QScopedValueRollback<bool> updating(m_updating, true);
    tree()->clear();
    m_block = nullptr;
}

void FB_Studio_Properties_Address::selectPort(bool output, int port)
{
    tree()->clearSelection();
    for (int i = 0; i < tree()->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = tree()->topLevelItem(i);
        if (rowIsOutput(row) == output && row->data(Col_Port, Role_Port).toInt() == port) {
            tree()->setCurrentItem(row);
            row->setSelected(true);
            // Making a row current from code emits no click signal, so the click handling is
            // called directly.
            onitemClicked(row, Col_Port);
            return;
        }
    }
}

void FB_Studio_Properties_Address::addMenuEntries(QMenu& menu, const QTreeWidgetItem* row)
{
    if (!LongTextLine::cellText(row, Col_Internal).empty())
        menu.addAction(QIcon(QStringLiteral(":/icons/search.png")), tr("Verbindung verfolgen/suchen"))
            ->setData(Menu_Search);
}

void FB_Studio_Properties_Address::menuChosen(const QAction* chosen)
{
    const QList<QTreeWidgetItem*> selected = tree()->selectedItems();
    if (chosen->data().toInt() != Menu_Search || selected.isEmpty())
        return;
    // The name is read from the hidden column, as the address cell of such a row carries only an
    // icon. With several rows selected, the first one decides.
    const QString name = QString::fromStdString(LongTextLine::cellText(selected.first(), Col_Internal));
    if (Studio_Services* studio = studioServices(); studio && !name.isEmpty())
        studio->searchConnection(name);
}

// A typed text goes through showBlock, which rebinds with a question; a removal calls
// rebindFromRows without one. The page is updated either way, also after a refusal.
void FB_Studio_Properties_Address::takeRows(bool removed)
{
    FB_Base* block = m_block;
    if (!block)
        return;
    // The rebinding marks the page when a port's binding changed; a typed
    // text that leaves every port as it was is no edit.
    if (removed)
        rebindFromRows(block, false);
    else
        showBlock(block, true);
    if (FB_Page* page = block->page())
        page->updatePage();
}

void FB_Studio_Properties_Address::dropVariables(QDropEvent* event)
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
    if (QTreeWidgetItem* target = tree()->itemAt(event->posF().toPoint())) {
        event->acceptProposedAction();
        int rowIndex = tree()->indexOfTopLevelItem(target);
        // With no more than one variable selected, the current one is taken, so an empty selection
        // can still bind.
        if (selected.size() <= 1) {
            if (hasCurrent)
                dropped[rowIndex] = current;
        } else {
            // One variable per row downwards; those beyond the last row are left out.
            for (const DB_Address& address : selected) {
                // With seven rows and four variables dropped on row index 5, the first two go to
                // rows 5 and 6 and the other two bind nothing.
                if (rowIndex >= tree()->topLevelItemCount())
                    break;
                dropped[rowIndex++] = address;
            }
        }
    }
    if (FB_Base* block = m_block) {
        // Also empty when the drop hit a row but there was neither a current variable nor a
        // selection of several.
        if (dropped.empty()) {
            showBlock(block, true);
            // A drop beside the rows binds nothing, yet the installer meant
            // an edit of the block: it counts as one.
            if (FB_Page* page = block->page())
                page->setModified(true);
        } else
            rebindFromRows(block, true, dropped);
    }
    resizeColumns();
}
