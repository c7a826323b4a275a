#include "LiteralCode.h"

#include <gtest/gtest.h>

TEST(LiteralCode, ScrambledLiteralDecodesToItsText)
{
    EXPECT_EQ(STUDIO_TEXT("Projekt"), "Projekt");
    EXPECT_EQ(STUDIO_TEXT("a\\nb"), "a\nb");
    EXPECT_EQ(scrambleText(std::string("Projekt")), STUDIO_SCRAMBLED("Projekt"));
}
