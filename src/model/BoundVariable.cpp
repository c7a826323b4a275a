/*
 * Copies the address out, so the variable need not outlive the binding.
 */
#include "BoundVariable.h"

#include "DB_Address_Sub_Group.h"

BoundVariable::BoundVariable(const DB_Address_Sub_Group& variable)
    : m_address(variable.address())
{
}
