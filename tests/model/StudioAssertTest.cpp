/*
 * Pins the two modes of STUDIO_ASSERT, chosen through an environment variable: unset, empty or
 * zero, a failed condition is logged to standard error and the recovery statement runs; at 1 the
 * process dies. A small guard object sets the variable for each test, since the environment is
 * shared by the whole process.
 */
#include "StudioAssert.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include <string>

namespace {

// Sets STUDIO_FATAL_ASSERTS for one test (unset for nullptr) and restores the
// test main's value afterwards.
class FatalAssertsEnv
{
public:
    explicit FatalAssertsEnv(const char* value)
        : m_had(qEnvironmentVariableIsSet(Name))
        , m_old(qgetenv(Name))
    {
        if (value)
            qputenv(Name, value);
        else
            qunsetenv(Name);
    }
    ~FatalAssertsEnv()
    {
        // A variable that was unset must be unset again, not left empty. The old value cannot tell
        // the two apart, as qgetenv gives an empty array for both.
        if (m_had)
            qputenv(Name, m_old);
        else
            qunsetenv(Name);
    }
    FatalAssertsEnv(const FatalAssertsEnv&) = delete;
    FatalAssertsEnv& operator=(const FatalAssertsEnv&) = delete;

private:
    static constexpr const char* Name = "STUDIO_FATAL_ASSERTS";
    bool m_had;
    QByteArray m_old;
};

int checkedHalf(int value)
{
    // The recovery may be a statement that leaves the function: 7 returns -1 and never reaches the
    // division, 8 goes on and returns 4.
    STUDIO_ASSERT(value % 2 == 0, return -1);
    return value / 2;
}

} // namespace

TEST(StudioAssert, RecoveryRunsWhenAssertsAreNotFatal)
{
    const struct {
        const char* name;
        const char* env;
    } rows[] = {
        {"variable_unset", nullptr},
        {"variable_empty", ""},
        {"variable_zero", "0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        FatalAssertsEnv env(row.env);
        int recoveries = 0;
        testing::internal::CaptureStderr();
        STUDIO_ASSERT(1 + 1 == 3, ++recoveries);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(recoveries, 1);
        EXPECT_NE(log.find("1 + 1 == 3"), std::string::npos) << log;
        EXPECT_NE(log.find("StudioAssertTest.cpp:"), std::string::npos) << log;
        EXPECT_EQ(checkedHalf(7), -1);
    }
}

TEST(StudioAssert, HoldingConditionRunsNoRecovery)
{
    FatalAssertsEnv env(nullptr);
    int evaluations = 0;
    int recoveries = 0;
    STUDIO_ASSERT(++evaluations == 1, ++recoveries);
    EXPECT_EQ(evaluations, 1);
    EXPECT_EQ(recoveries, 0);
    EXPECT_EQ(checkedHalf(8), 4);
    // A statement macro: fits an if without braces.
    if (evaluations == 1)
        STUDIO_ASSERT(true, ++recoveries);
    else
        ++recoveries;
    EXPECT_EQ(recoveries, 0);
}

TEST(StudioAssertDeathTest, AbortsWhenAssertsAreFatal)
{
    // The threadsafe style starts the test program anew for the dying child, which runs this test
    // from its beginning and so sets the variable itself.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    FatalAssertsEnv env("1");
    EXPECT_DEATH(checkedHalf(7), "SOFT ASSERT: \"value % 2 == 0\"");
}
