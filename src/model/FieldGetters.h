#pragma once

// The typed get operations of a field reader, made from its findField with
// the record's own rules for missing and empty values. A reader derives from
// FieldGetters<itself>.

#include "DB_Data_Base.h"

#include <string>

template <typename Reader>
class FieldGetters
{
public:
    std::string getString(const FieldKey& key, const std::string& def, int index = -1) const
    {
        return DB_Data_Base::stringValue(reader().findField(key, index), def);
    }
    int getInt(const FieldKey& key, int def, int index = -1) const
    {
        return DB_Data_Base::intValue(reader().findField(key, index), def);
    }
    unsigned getUInt(const FieldKey& key, unsigned def, int index = -1) const
    {
        return DB_Data_Base::uintValue(reader().findField(key, index), def);
    }
    double getDouble(const FieldKey& key, double def, int index = -1) const
    {
        return DB_Data_Base::doubleValue(reader().findField(key, index), def);
    }

protected:
    FieldGetters() = default;

private:
    const Reader& reader() const { return static_cast<const Reader&>(*this); }
};
