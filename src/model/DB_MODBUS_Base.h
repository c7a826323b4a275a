#pragma once

#include "DB_Data_Base.h"

// Common base of the Modbus master and slave setup records.
class DB_MODBUS_Base : public DB_Data_Base
{
public:
    DB_MODBUS_Base();
    ~DB_MODBUS_Base() override;
    // Moved, a record of megabytes hands its text and lists over.
    DB_MODBUS_Base(const DB_MODBUS_Base&) = default;
    DB_MODBUS_Base(DB_MODBUS_Base&&) noexcept = default;
    DB_MODBUS_Base& operator=(const DB_MODBUS_Base&) = default;
    DB_MODBUS_Base& operator=(DB_MODBUS_Base&&) noexcept = default;
};
