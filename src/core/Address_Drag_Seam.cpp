#include "Address_Drag_Seam.h"

#include "StudioAssert.h"

#include <QDrag>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QTreeWidget>
#include <QtDebug>

namespace {

struct SeamState {
    Address_Drag_Seam::Handler handler;
    QPointer<QTreeWidget> tree;
    Address_Drag_Seam::RowReader reader;
    QPointer<QObject> testSource;
    bool testSourceSet = false;
};

SeamState& state()
{
    static SeamState s;
    return s;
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
        const QPointer<QObject> before = state().testSource;
        const bool wasSet = state().testSourceSet;
        setTestSource(drag.source);
        const Qt::DropAction result = handler(drag);
        state().testSource = before;
        state().testSourceSet = wasSet;
        return result;
    }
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
    auto* qdrag = new QDrag(drag.source);
    qdrag->setMimeData(data);
    qdrag->setPixmap(drag.pixmap);
    return qdrag->exec(drag.action);
}

void Address_Drag_Seam::setAddressTree(QTreeWidget* tree, RowReader reader)
{
    state().tree = tree;
    state().reader = tree ? std::move(reader) : RowReader();
}

QTreeWidget* Address_Drag_Seam::addressTree()
{
    return state().tree.data();
}

bool Address_Drag_Seam::isAddressTree(const QObject* object)
{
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
    for (const QTreeWidgetItem* row : s.tree->selectedItems()) {
        DB_Address address;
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
    for (const QTreeWidgetItem* item : s.tree->selectedItems()) {
        Row row;
        row.isVariable = s.reader(item, &row.address);
        rows.push_back(row);
    }
    return rows;
}
