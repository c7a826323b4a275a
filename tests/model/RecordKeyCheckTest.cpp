// Every record family relies on expectKeysSuffixFree to prove that its keys
// cannot be found at another field; it must really fail on bad key sets.

#include "RecordKeyCheck.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The failure messages that the check reports for `keys`, without failing
// the test that runs it.
std::vector<std::string> checkFailures(const std::vector<std::string>& keys)
{
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        expectKeysSuffixFree(keys, "checked keys");
    }
    std::vector<std::string> messages;
    for (int i = 0; i < results.size(); ++i)
        messages.push_back(results.GetTestPartResult(i).message());
    return messages;
}

bool anyContains(const std::vector<std::string>& messages, const std::string& text)
{
    for (const std::string& message : messages) {
        if (message.find(text) != std::string::npos)
            return true;
    }
    return false;
}

} // namespace

TEST(RecordKeyCheck, AcceptsWellFormedKeys)
{
    expectKeysSuffixFree({"@Name", "@Name2", "@ItemName", "@Item_Name", "@a", "@A"}, "good keys");
}

TEST(RecordKeyCheck, RejectsKeysThatCouldMatchAnotherField)
{
    const struct {
        const char* name;
        std::vector<std::string> keys;
        const char* failure;
    } rows[] = {
        {"key_without_at_ends_another_key", {"@Name", "Name"}, "occurs in"},
        {"key_without_at_has_wrong_shape", {"Name"}, "key shape"},
        {"second_at_inside_a_key", {"@Caption", "@Item@Caption"}, "occurs in"},
        {"second_at_has_wrong_shape", {"@Item@Caption"}, "key shape"},
        {"duplicate_key", {"@A", "@B", "@A"}, "duplicate key"},
        {"bracket_in_a_key", {"@a[1"}, "key shape"},
        {"at_sign_alone", {"@"}, "key shape"},
        {"space_in_a_key", {"@a b"}, "key shape"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<std::string> messages = checkFailures(row.keys);
        EXPECT_TRUE(anyContains(messages, row.failure)) << messages.size() << " failures";
    }
}
