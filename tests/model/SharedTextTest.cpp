#include "SharedText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace {

const std::string Large(3 << 20, 'x');

} // namespace

TEST(SharedText, AReaderKeepsTheTextAsItWasLentWhateverTheOwnerWritesAfter)
{
    // Each way the owner writes after lending the text.
    struct Row {
        const char* name;
        void (*write)(SharedText&);
        std::string after;
    };
    const Row rows[] = {
        {"assigned", [](SharedText& text) { text.assign("neu"); }, "neu"},
        {"cleared", [](SharedText& text) { text.clear(); }, ""},
        {"taken over", [](SharedText& text) { text.take(std::string("neu")); }, "neu"},
        {"written in place", [](SharedText& text) { text.writable().append("neu"); }, "neu"},
        {"swapped", [](SharedText& text) {
             std::string other = "neu";
             text.swap(other);
             EXPECT_EQ(other, Large) << "the owner's old text is handed over whole";
         }, "neu"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SharedText text;
        text.assign(Large);
        const std::shared_ptr<const std::string> lent = text.share();
        row.write(text);
        EXPECT_EQ(text, row.after);
        EXPECT_EQ(*lent, Large) << "the lent text changed underneath its reader";
    }
}

TEST(SharedText, TheOwnerWritesIntoItsOwnRoomOnceNoReaderHoldsIt)
{
    SharedText text;
    text.assign(Large);
    const char* room = text.data();
    {
        const std::shared_ptr<const std::string> lent = text.share();
    }
    // The readers are done: a text of megabytes is written where it was,
    // not into new memory of its size.
    text.assign("kurz");
    text.assign(Large);
    EXPECT_EQ(text.data(), room);
    EXPECT_EQ(text, Large);

    // Held by a reader, the room is the reader's until it lets go.
    std::shared_ptr<const std::string> lent = text.share();
    text.assign(Large);
    EXPECT_NE(text.data(), room);
    EXPECT_EQ(lent->data(), room);
}
