#pragma once

// The one way variables are dragged out of the variable window, and what
// every receiver asks about such a drag.
//
// The variable window's tree starts its drags here and registers itself
// here, together with a reader that tells the address of one of its rows.
// A receiver (a block, a widget, an address tree of a properties panel, a
// diagnostics filter ...) accepts a drop only when sourceOf(event) is that
// tree, and then takes the variables from the tree itself: its current
// address row or its selected address rows, never the drag's text. Plain
// text receivers (search fields, text editors) take the text.
//
// A test installs a handler: the drag is then handed to it instead of Qt's
// drag loop (which would wait for a real mouse), and while the handler runs
// every drag event counts as coming from the drag's source, so the handler
// may deliver drag and drop events to receivers as a user's drop would.

#include "DB_Address.h"

#include <QPixmap>
#include <QString>

#include <functional>
#include <vector>

class QDropEvent;
class QObject;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

class Address_Drag_Seam
{
public:
    struct Drag {
        QWidget* source = nullptr;                //!< the widget the drag starts from
        QString text;                             //!< the drag's text, "main/middle/sub"
        QPixmap pixmap;                           //!< shown under the cursor
        Qt::DropAction action = Qt::MoveAction;   //!< the one action offered
    };
    using Handler = std::function<Qt::DropAction(const Drag&)>;
    // An empty handler gives Qt's own drag back.
    static void setHandler(Handler handler);

    // Runs the drag (QDrag::exec with a text mime data) and returns what the
    // receiver did; a handler takes it instead when one is installed.
    static Qt::DropAction start(const Drag& drag);

    // The address of a row when it is a variable row.
    using RowReader = std::function<bool(const QTreeWidgetItem* row, DB_Address* address)>;
    // The variable window registers its tree; null unregisters it, and a tree
    // that is deleted is forgotten by itself.
    static void setAddressTree(QTreeWidget* tree, RowReader reader);
    static QTreeWidget* addressTree();
    static bool isAddressTree(const QObject* object);

    // The source of a drag event: the source a test set, otherwise the real
    // drag's source (null for a drag from another program).
    static QObject* sourceOf(const QDropEvent* event);
    static bool isFromAddressTree(const QDropEvent* event);
    // For tests delivering drag events by hand; null ends it.
    static void setTestSource(QObject* source);

    // What receivers take from the tree: its current row when that is a
    // variable row, and its selected variable rows in the order of the selection.
    static bool currentAddress(DB_Address* address);
    static std::vector<DB_Address> selectedAddresses();
    // Every selected row in the order of the selection, groups too, for
    // receivers that map the n-th row to their n-th slot.
    struct Row {
        bool isVariable = false; //!< a variable row; else a group row
        DB_Address address;      //!< its address when a variable row
    };
    static std::vector<Row> selectedRows();
};
