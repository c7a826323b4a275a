#include "Service_Setup_Modbus_Slave_DropTree.h"

#include "Service_Setup_Modbus_Slave.h"

Service_Setup_Modbus_Slave_DropTree::Service_Setup_Modbus_Slave_DropTree(Service_Setup_Modbus_Slave* page)
    : QTreeWidget(page)
    , m_page(page)
{
    setAcceptDrops(true);
}
