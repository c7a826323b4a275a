#pragma once

// The register tree of the Modbus slave page: a tree that accepts variables
// dragged from the variable window. The page sets up its columns, header,
// selection and connections.
//
// Dropping variables onto a row binds that row to the first of them and the
// rows after it to the others; where the rows end, new rows follow, each at
// the address of the row before plus its register count and with its
// settings. A drop onto no row starts after the selected row (or the last
// one), and a first new row without a row before it takes the entry editor's
// address and settings.

#include <QTreeWidget>

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class Service_Setup_Modbus_Slave;

class Service_Setup_Modbus_Slave_DropTree : public QTreeWidget
{
public:
    explicit Service_Setup_Modbus_Slave_DropTree(Service_Setup_Modbus_Slave* page);

    Service_Setup_Modbus_Slave* page() const { return m_page; }

protected:
    // Only from the variable window's tree with a variable row current, and
    // never in the operating mode.
    void dragEnterEvent(QDragEnterEvent* event) override;
    // The row under the cursor becomes current and the only selected one.
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    Service_Setup_Modbus_Slave* m_page = nullptr; //!< the page, also the Qt parent
};
