/*
 * Construction and destruction add no work to DB_Data_Base's; nothing is parsed here.
 */
#include "DB_MODBUS_Base.h"

DB_MODBUS_Base::DB_MODBUS_Base() = default;

DB_MODBUS_Base::~DB_MODBUS_Base() = default;
