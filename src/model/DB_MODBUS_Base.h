#pragma once

#include "DB_Data_Base.h"

// Common base of the Modbus master and slave setup records.
class DB_MODBUS_Base : public DB_Data_Base
{
public:
    DB_MODBUS_Base();
    ~DB_MODBUS_Base() override;
};
