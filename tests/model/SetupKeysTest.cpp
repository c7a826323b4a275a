/*
 * Runs the shared suffix check over the whole setup key list and pins that composing keys keeps
 * only the outermost at sign.
 */
#include "SetupKeys.h"

#include "RecordKeyCheck.h"

#include <gtest/gtest.h>

TEST(SetupKeys, KeysAreSuffixFree)
{
    expectKeysSuffixFree(allSetupKeys(), "controller setup");
}

TEST(SetupKeys, ComposedKeyHasOneAtSign)
{
    EXPECT_EQ(composedKey("@Outer", 3, "@Field"), "@Outer" + keyIndexSuffix(3) + "Field");
    EXPECT_EQ(composedKey(composedKey("@Outer", 0, "@Inner"), 12, "@Field"),
              "@Outer" + keyIndexSuffix(0) + "Inner" + keyIndexSuffix(12) + "Field");
}
