#include "LargeText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct RoomRow {
    const char* name;
    std::size_t size;   //!< bytes the text holds
    std::size_t done;   //!< parts in
    std::size_t total;  //!< parts in all
    bool grows;         //!< gets room for the whole
};

} // namespace

TEST(LargeText, RoomForTheWholeComesOnlyFromAFairShareOfALargeText)
{
    constexpr std::size_t MiB = std::size_t(1) << 20;
    const RoomRow rows[] = {
        {"a 64th of the parts in", MiB, 2040, 130560, true},
        {"half of them in", 3 * MiB, 100, 200, true},
        {"less than a 64th in", MiB, 2039, 130560, false},
        {"one part of many", 64 * 1024, 1, 130560, false},
        {"nothing in", 0, 0, 100, false},
        {"every part in", 8 * MiB, 100, 100, false},
        {"a small text", 1024, 10, 100, false},
    };
    for (const RoomRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::string text(row.size, 'x');
        text.shrink_to_fit();
        const std::size_t before = text.capacity();
        LargeText::reserveFor(text, row.done, row.total);
        EXPECT_EQ(text, std::string(row.size, 'x'));
        if (row.grows)
            EXPECT_GE(text.capacity(), row.size / row.done * row.total);
        else
            EXPECT_EQ(text.capacity(), before);
    }
}

TEST(LargeText, ATextWithTheRoomKeepsItsBuffer)
{
    std::string text(2 << 20, 'y');
    text.reserve(32 << 20);
    const char* data = text.data();
    LargeText::reserveFor(text, 10, 100);
    EXPECT_EQ(text.data(), data);
}

// A record of megabytes read from a file or an answer and written back a few
// bytes longer (a device renumbered) stays in the memory it was read into:
// outgrowing it by a byte moved the whole text into fresh memory twice its
// size, a page fault per page on every save.
TEST(LargeText, ALargeTextAssignedHasRoomToGrowALittle)
{
    const std::string read(LargeText::HugeFrom + 1000, 'z');
    std::string text;
    LargeText::assign(text, read.data(), read.size());
    EXPECT_EQ(text, read);
    const char* data = text.data();
    text.clear();
    text.append(read);
    text.append("12");
    EXPECT_EQ(text.data(), data);
    EXPECT_EQ(text.size(), read.size() + 2);
}
