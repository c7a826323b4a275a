#include "DB_Data_Base.h"

#include <gtest/gtest.h>

TEST(DB_Data_Base, DoubleFieldRoundTrips)
{
    DB_Data_Base record;
    record.putDouble("@v", 2.5);
    EXPECT_EQ(record.recordText(), std::string("@v\x02" "2.500000\x03"));
    EXPECT_DOUBLE_EQ(record.getDouble("@v", 0.0), 2.5);
}
