#pragma once

// The register tree of the Modbus slave page: a tree that accepts variables
// dragged from the variable window. The page sets up its columns, header,
// selection and connections.

#include <QTreeWidget>

class Service_Setup_Modbus_Slave;

class Service_Setup_Modbus_Slave_DropTree : public QTreeWidget
{
public:
    explicit Service_Setup_Modbus_Slave_DropTree(Service_Setup_Modbus_Slave* page);

    Service_Setup_Modbus_Slave* page() const { return m_page; }

private:
    Service_Setup_Modbus_Slave* m_page = nullptr; //!< the page, also the Qt parent
};
