/*
 * Two tables of text and expected value check how setup text becomes whole numbers and reals, each
 * row traced by name so a failure shows the text that was misread. The second test runs under a
 * German locale, which it sets in the environment, the C library and Qt. All three belong to the
 * whole process, so it saves them first and puts them back at the end.
 */
#include "SetupNumberText.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>

#include <climits>
#include <clocale>
#include <cstdlib>
#include <limits>
#include <string>

TEST(SetupNumberTextTest, WholeNumbersReadLenientlyAndSaturate)
{
    struct Row {
        const char* name;
        const char* text;
        unsigned asUnsigned;
        int asSigned;
    };
    // Text that is not entirely a whole number gives 0, so "2.5" is not cut to 2, while a number
    // out of range is clamped: 4294967295 just fits unsigned but becomes INT_MAX when signed.
    const Row rows[] = {
        {"empty_is_0", "", 0u, 0},
        {"blanks_are_0", "   ", 0u, 0},
        {"letters_are_0", "abc", 0u, 0},
        {"trailing_letters_are_0", "12abc", 0u, 0},
        {"plain_number", "42", 42u, 42},
        {"blanks_around_are_ignored", " 17 ", 17u, 17},
        {"plus_sign", "+5", 5u, 5},
        {"negative_is_0_unsigned", "-1", 0u, -1},
        {"beyond_int_saturates", "99999999999", UINT_MAX, INT_MAX},
        {"far_beyond_int64_saturates", "999999999999999999999999", UINT_MAX, INT_MAX},
        {"far_below_saturates", "-999999999999999999999999", 0u, INT_MIN},
        {"unsigned_top_fits", "4294967295", UINT_MAX, INT_MAX},
        {"real_text_is_no_whole_number", "2.5", 0u, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SetupNumberText::toUnsigned(QString::fromLatin1(row.text)), row.asUnsigned);
        EXPECT_EQ(SetupNumberText::toSigned(QString::fromLatin1(row.text)), row.asSigned);
    }
}

TEST(SetupNumberTextTest, RealsReadWithAPointWhateverTheLocale)
{
    // The user's locale is German: a comma would be its decimal point.
    const QLocale before;
    const char* langBefore = std::getenv("LANG");
    const QByteArray savedLang = langBefore ? QByteArray(langBefore) : QByteArray();
    // A null locale only queries. The result is copied because a later setlocale may overwrite the
    // returned buffer.
    const std::string cLocaleBefore = std::setlocale(LC_ALL, nullptr);
    setenv("LANG", "de_DE.UTF-8", 1);
    std::setlocale(LC_ALL, "");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    struct Row {
        const char* name;
        const char* text;
        double value;
    };
    const double max = std::numeric_limits<double>::max();
    const Row rows[] = {
        {"point", "2.5", 2.5},
        {"negative", "-0.125", -0.125},
        {"exponent", "1e3", 1000.0},
        {"whole", "7", 7.0},
        {"comma_is_no_number", "2,5", 0.0},
        {"empty", "", 0.0},
        {"letters", "abc", 0.0},
        {"infinity_is_no_number", "inf", 0.0},
        {"nan_is_no_number", "nan", 0.0},
        {"too_large_saturates", "1e999", max},
        {"too_large_negative_saturates", "-1e999", -max},
        {"too_small_is_0", "1e-999", 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SetupNumberText::toReal(QString::fromLatin1(row.text)), row.value);
    }

    // The loop above uses only EXPECT, which carries on after a failure, so this restoring is
    // reached even then.
    QLocale::setDefault(before);
    if (langBefore)
        setenv("LANG", savedLang.constData(), 1);
    else
        unsetenv("LANG");
    std::setlocale(LC_ALL, cLocaleBefore.c_str());
}
