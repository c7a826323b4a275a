// Record texts are stored and sent; they must read the same on every machine,
// so their numbers never follow the process locale. The studio runs under the
// user's locale (QCoreApplication adopts LANG), here a German one whose decimal
// separator is a comma.

#include "DB_Address.h"
#include "DB_Data_Base.h"
#include "StringUtils.h"
#include "TestRecord.h"
#include "Widget_Settings_Clock.h"
#include "Widget_Settings_RGBW_Block.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

#include <clocale>
#include <cstdio>
#include <string>

namespace {

// Switches the whole process to the German locale for one test and back to
// the C locale of the test main afterwards, also when the test fails.
class GermanLocale
{
public:
    GermanLocale()
    {
        const char* names[] = {"de_DE.UTF-8", "de_DE.utf8"};
        for (const char* name : names) {
            if (std::setlocale(LC_ALL, name)) {
                m_active = true;
                break;
            }
        }
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    ~GermanLocale()
    {
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(QLocale::c());
    }
    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;

    bool active() const { return m_active; }

private:
    bool m_active = false;
};

} // namespace

TEST(Locale, RecordNumbersIgnoreTheGermanLocale)
{
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    GermanLocale german;
    // Not a skip: without the locale this test would prove nothing. Generate
    // it (scripts/packages.sh does) instead of ignoring the failure.
    ASSERT_TRUE(german.active()) << "the locale de_DE.UTF-8 is missing; run scripts/packages.sh";

    // The switch took effect: the C library now writes a comma.
    char printed[32];
    std::snprintf(printed, sizeof printed, "%f", 2.5);
    ASSERT_STREQ(printed, "2,500000");
    ASSERT_EQ(QLocale().toString(2.5), "2,5");

    DB_Data_Base record;
    record.putDouble("@d", 2.5);
    record.putInt("@i", -1234567);
    record.putUInt("@u", 4000000000u);
    EXPECT_EQ(record.recordText(), std::string("@d\x02" "2.500000\x03" "@i\x02" "-1234567\x03" "@u\x02" "4000000000\x03"));
    DB_Data_Base::setSearchPosition(0);
    EXPECT_EQ(record.getDouble("@d", 0.0), 2.5);
    EXPECT_EQ(record.getInt("@i", 0), -1234567);
    EXPECT_EQ(record.getUInt("@u", 0), 4000000000u);

    // A comma in a stored text reads as the C library in the C locale reads it.
    EXPECT_EQ(textToDouble("2,5"), 2.0);
    EXPECT_EQ(textToDouble("-0.125"), -0.125);
    EXPECT_EQ(formatDouble(1e300), "1e+300");

    TestRecord full;
    full.number = -42;
    full.level = 12.75;
    full.items = {{3, "Bad", -0.5}};
    const std::string text = full.serialize();
    EXPECT_NE(text.find("12.750000"), std::string::npos);
    EXPECT_NE(text.find("-0.500000"), std::string::npos);
    EXPECT_EQ(text.find(','), std::string::npos);
    TestRecord back;
    back.setText(text);
    EXPECT_TRUE(back == full);

    EXPECT_EQ(unscrambleText(scrambleText(text)), text);
    EXPECT_EQ(parseGroupAddress("1/2/3").toString(), "1/2/3");
}

// Switching times travel to the controller as text: under a German locale
// the value is still written with a point and reads back equal.
TEST(Locale, SwitchingTimesIgnoreTheGermanLocale)
{
    GermanLocale german;
    ASSERT_TRUE(german.active()) << "the locale de_DE.UTF-8 is missing; run scripts/packages.sh";
    Widget_Settings_Clock::ENTRY entry;
    entry.value = 21.5;
    entry.hour = 7;
    entry.text = "Morgen";
    Widget_Settings_Clock::ENTRY negative = entry;
    negative.value = -3.25;
    negative.yearly = 1;
    negative.day = 1;
    negative.month = 5;
    for (const Widget_Settings_Clock::ENTRY& each : {entry, negative}) {
        const std::string token = Widget_Settings_Clock::entryToken(each);
        EXPECT_EQ(token.find(','), std::string::npos) << token;
        EXPECT_EQ(Widget_Settings_Clock::parseEntry(token), each) << token;
    }
    EXPECT_EQ(Widget_Settings_Clock::entryToken(entry),
              "1/0/0/0/0/7/0/21.500000/1/1/1/1/1/1/1/Morgen/");
    Widget_Settings_RGBW_Block colours;
    colours.setPreset(0, 12.5, 0, 0, 0, 50);
    EXPECT_EQ(colours.presets[0], "12.5/0/0/0/50");
    EXPECT_EQ(Widget_Settings_RGBW_Block::presetRed(colours.presets[0]), 12.5f);
}
