/*
 * Runs variable drags and answers what receivers ask about them, from one process-wide state: a
 * handler, the registered tree with its row reader, and a test source. start() gives the drag to
 * the handler, with the drag's widget standing in as source meanwhile, or runs Qt's drag loop. A
 * receiver checks isFromAddressTree() and then reads rows through currentAddress(),
 * selectedAddresses() or selectedRows(). These three find nothing until setAddressTree() has given
 * both a tree and a reader.
 */
#include "Address_Drag_Seam.h"

#include "StudioAssert.h"

#include <QDrag>
#include <QDropEvent>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QPointer>
#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QtDebug>

namespace {

struct SeamState {
    Address_Drag_Seam::Handler handler;
    QPointer<QTreeWidget> tree;
    Address_Drag_Seam::RowReader reader;
    QPointer<QObject> testSource;
    // Tells "no test source" from "test source since deleted": testSource is null in both cases,
    // but in the second sourceOf() must not fall back to the event's source.
    bool testSourceSet = false;
};

SeamState& state()
{
    static SeamState s;
    return s;
}

// The item a model index of the tree stands for, found by its rows from
// the top.
QTreeWidgetItem* itemAt(const QTreeWidget& tree, const QModelIndex& index)
{
    // The invalid index is the parent of the top rows, so the recursion ends at the invisible
    // root. Row 2 below top row 0 becomes root, child(0), child(2).
    if (!index.isValid())
        return tree.invisibleRootItem();
    QTreeWidgetItem* parent = itemAt(tree, index.parent());
    return parent ? parent->child(index.row()) : nullptr;
}

// The selected items in the order of the selection, as QTreeWidget's own
// selectedItems() gives them, read from the selection's ranges: one step per
// selected row, where selectedItems() makes an index of every column of
// every selected row first.
std::vector<const QTreeWidgetItem*> selectedItemsOf(const QTreeWidget& tree)
{
    std::vector<const QTreeWidgetItem*> items;
    const QItemSelectionModel* selection = tree.selectionModel();
    if (!selection)
        return items;
    const QItemSelection ranges = selection->selection();
    // One row can lie in several ranges, for example when its columns were selected separately; it
    // is listed once, at its first place.
    QSet<const QTreeWidgetItem*> seen;
    constexpr Qt::ItemFlags Selectable = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    for (const QItemSelectionRange& range : ranges) {
        if (!range.isValid())
            continue;
        const QTreeWidgetItem* parent = itemAt(tree, range.parent());
        if (!parent)
            continue;
        for (int row = range.top(); row <= range.bottom(); ++row) {
            const QTreeWidgetItem* item = parent->child(row);
            // Both flag bits are required, so a selectable but disabled row is left out, as is a
            // hidden one.
            if (!item || (item->flags() & Selectable) != Selectable || item->isHidden() || seen.contains(item))
                continue;
            seen.insert(item);
            items.push_back(item);
        }
    }
    return items;
}

} // namespace

void Address_Drag_Seam::setHandler(Handler handler)
{
    state().handler = std::move(handler);
}

Qt::DropAction Address_Drag_Seam::start(const Drag& drag)
{
    // Copy: the handler may replace itself while it runs.
    const Handler handler = state().handler;
    if (handler) {
        // Saved so that a drag started inside a handler, or a source set by hand before, is in
        // force again afterwards.
        const QPointer<QObject> before = state().testSource;
        const bool wasSet = state().testSourceSet;
        setTestSource(drag.source);
        const Qt::DropAction result = handler(drag);
        // Written directly, because setTestSource() would clear the flag if the earlier source was
        // deleted while the handler ran.
        state().testSource = before;
        state().testSourceSet = wasSet;
        return result;
    }
    // Checked after the handler, which therefore also receives drags without a source widget.
    if (!drag.source)
        return Qt::IgnoreAction;
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        // Qt's drag loop would wait for a mouse that never comes.
        qWarning("Drag without a screen and without a handler: \"%s\"", qUtf8Printable(drag.text));
        STUDIO_ASSERT(false && "unhandled drag", (void)0);
        return Qt::IgnoreAction;
    }
    auto* data = new QMimeData;
    data->setText(drag.text);
    // The QDrag takes over the mime data and Qt deletes the QDrag after the drag, so neither is
    // deleted here.
    auto* qdrag = new QDrag(drag.source);
    qdrag->setMimeData(data);
    qdrag->setPixmap(drag.pixmap);
    return qdrag->exec(drag.action);
}

void Address_Drag_Seam::setAddressTree(QTreeWidget* tree, RowReader reader)
{
    state().tree = tree;
    // Unregistering also drops the reader and whatever it captured.
    state().reader = tree ? std::move(reader) : RowReader();
}

QTreeWidget* Address_Drag_Seam::addressTree()
{
    return state().tree.data();
}

bool Address_Drag_Seam::isAddressTree(const QObject* object)
{
    // Without the null test, a drag from another program would match while no tree is registered,
    // null being equal to null.
    return object && object == state().tree.data();
}

QObject* Address_Drag_Seam::sourceOf(const QDropEvent* event)
{
    if (state().testSourceSet)
        return state().testSource.data();
    return event ? event->source() : nullptr;
}

bool Address_Drag_Seam::isFromAddressTree(const QDropEvent* event)
{
    return isAddressTree(sourceOf(event));
}

void Address_Drag_Seam::setTestSource(QObject* source)
{
    state().testSource = source;
    state().testSourceSet = source != nullptr;
}

bool Address_Drag_Seam::currentAddress(DB_Address* address)
{
    const SeamState& s = state();
    if (!s.tree || !s.reader)
        return false;
    DB_Address found;
    // Without a current row the reader is handed null. The caller's address is written only after
    // the reader has said yes, and may be null when just the answer matters.
    if (!s.reader(s.tree->currentItem(), &found))
        return false;
    if (address)
        *address = found;
    return true;
}

std::vector<DB_Address> Address_Drag_Seam::selectedAddresses()
{
    std::vector<DB_Address> addresses;
    const SeamState& s = state();
    if (!s.tree || !s.reader)
        return addresses;
    for (const QTreeWidgetItem* row : selectedItemsOf(*s.tree)) {
        DB_Address address;
        // Rows the reader refuses leave no gap: a group followed by one variable gives one address
        // here, but two entries in selectedRows().
        if (s.reader(row, &address))
            addresses.push_back(address);
    }
    return addresses;
}

std::vector<Address_Drag_Seam::Row> Address_Drag_Seam::selectedRows()
{
    std::vector<Row> rows;
    const SeamState& s = state();
    if (!s.tree || !s.reader)
        return rows;
    for (const QTreeWidgetItem* item : selectedItemsOf(*s.tree)) {
        Row row;
        row.isVariable = s.reader(item, &row.address);
        rows.push_back(row);
    }
    return rows;
}
