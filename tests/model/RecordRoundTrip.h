#pragma once

// Round trip of one record through its text: the text parses back to equal
// members and re-serializes to the same bytes, whatever shared search
// position another record's lookups left behind. A key whose pattern also
// occurs elsewhere in the text shows up here as a wrong member at one of the
// three positions.

#include "DB_Data_Base.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

// `record` must hold only what its text carries (no child records, no
// unstored members).
template <typename Record>
void expectRoundTrip(Record record)
{
    const std::string text = record.serialize();
    ASSERT_EQ(record.recordText(), text);
    const std::size_t positions[] = {0, text.size() / 2, text.size()};
    for (const std::size_t position : positions) {
        SCOPED_TRACE(::testing::Message() << "search position " << position << " of " << text.size());
        Record parsed;
        DB_Data_Base::setSearchPosition(position);
        parsed.setText(text);
        EXPECT_TRUE(parsed == record);
        EXPECT_EQ(parsed.serialize(), text);
    }
}
