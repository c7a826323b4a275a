/*
 * Pins down how a Token_List cuts a text at its separator and how value() reads the parts by
 * index. The first test compares the parts and the kept text row by row, the second asks one list
 * for indexes inside and outside its parts.
 */
#include "Token_List.h"

#include <gtest/gtest.h>

TEST(Token_List, SplitsKeepingEmptyParts)
{
    struct Row {
        const char* name;
        QString text;
        QString separator;
        QStringList parts;
    };
    const Row rows[] = {
        {"empty_text_has_no_parts", "", ";", {}},
        {"empty_parts_and_the_one_after_the_last_separator_stay", "1;;7;", ";", {"1", "", "7", ""}},
        {"separator_alone_gives_two_empty_parts", ";", ";", {"", ""}},
        {"text_without_separator_is_one_part", "0#65535#0", ";", {"0#65535#0"}},
        {"other_separator", "0#65535#0#", "#", {"0", "65535", "0", ""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Token_List list(row.text, row.separator);
        EXPECT_EQ(list.parts, row.parts);
        EXPECT_EQ(list.text, row.text);
    }
}

TEST(Token_List, ValueFallsBackOutsideTheParts)
{
    // The text gives four parts, so index 3 still finds the empty one behind the last separator
    // and 4 is the first index past the end.
    const Token_List list("1;;7;", ";");
    EXPECT_EQ(list.value(0, "d"), "1");
    EXPECT_EQ(list.value(1, "d"), ""); // present but empty: not the default
    EXPECT_EQ(list.value(2, "d"), "7");
    EXPECT_EQ(list.value(3, "d"), "");
    EXPECT_EQ(list.value(-1, "d"), "d");
    EXPECT_EQ(list.value(4, "d"), "d");
    EXPECT_EQ(Token_List("", ";").value(0, "d"), "d");
}
