#pragma once

// The port list of the block properties panel: one row per input, then one
// per output, each with the variable the port is bound to. Ports are bound
// by dropping variables from the variable window, by typing a group address
// into column 2, and unbound through the context menu, the remove icon or the
// studio's Delete action. A change marks the page modified and is recorded
// for undo; nothing is sent to the controller.
//
// A row names its port through its data roles (side and index), so blocks
// with any number of inputs bind the port the row shows. The rows' handling
// is AddressPanel's, shared with the widget link panel.

#include "AddressPanel.h"
#include "DB_Address.h"
#include "DB_FB_Control.h"

#include <QPointer>

#include <map>

class FB_Base;
class QTreeWidgetItem;

class FB_Studio_Properties_Address : public AddressPanel
{
    Q_OBJECT

public:
    enum Column {
        Col_Port,     //!< "[short name]" with the input or output icon
        Col_Label,    //!< the port's label
        Col_Address,  //!< "main/middle/sub", the internal-connection icon, or the comment
        Col_Comment,  //!< the variable's comment
        Col_Remove,   //!< the remove icon of bound and internal ports
        Col_Internal, //!< hidden: the internal connection's name
        ColumnCount
    };
    // Data roles of column 0 that name a row's port.
    enum Role {
        Role_Output = Qt::UserRole, //!< bool: the row is an output
        Role_Port,                  //!< int: index in its list
    };

    explicit FB_Studio_Properties_Address(QWidget* parent = nullptr);
    ~FB_Studio_Properties_Address() override;

    // Refresh false: the block's ports as rows, each port's variable copy
    // first refreshed from the project's variable tree. Refresh true: the
    // ports are bound anew from what the rows name (column 2 looked up,
    // column 5 the name of an unbound port) after asking when that replaces
    // a wire or another variable, as one undo step, and the page marked
    // modified; the rows stay as they are. Null empties the list.
    void showBlock(FB_Base* block, bool refresh);
    // No block shown, no rows.
    void clear();
    // The port's row becomes the current and only selected one, as if it had
    // been clicked in column 0.
    void selectPort(bool output, int port);

    FB_Base* shownBlock() const;

protected:
    bool showsItem() const override;
    // A typed address rebinds the ports (asking first); removed bindings
    // are rebound without a question.
    void takeRows(bool removed) override;
    // One variable onto the row under the cursor, several onto that row and
    // the rows below it.
    void dropVariables(QDropEvent* event) override;
    // "Verbindung verfolgen/suchen" on an internal connection.
    void addMenuEntries(QMenu& menu, const QTreeWidgetItem* row) override;
    void menuChosen(const QAction* chosen) override;

private:
    void addRow(bool output, int index);
    // The row's address, comment, remove icon and internal connection as the port holds them.
    void showBinding(QTreeWidgetItem* row, const DB_FB_Control::PORT& port);
    // The ports bound anew from what the rows name, as one undo step; a
    // replaced wire or variable is asked about first when `ask`. `dropped`
    // names variables for some rows (by row index) that the rows do not show
    // yet: they show them only once the ports took them. False when the
    // installer keeps the bindings (the rows show them again).
    bool rebindFromRows(FB_Base* block, bool ask, const std::map<int, DB_Address>& dropped = {});
    // The shown block's port a row names; null when it has no such port.
    DB_FB_Control::PORT* portOf(const QTreeWidgetItem* row) const;
    static bool rowIsOutput(const QTreeWidgetItem* row);

    QPointer<FB_Base> m_block; //!< shown; null for none
};
