// The settings texts of the block widgets' data (switching times, colour
// presets, current weather) as the controller sends and keeps them: the
// token rules, the entry and preset formats, the built-in presets frozen by
// a golden file, and outside texts that would overflow a C number reader.

#include "Widget_Settings_Clock.h"
#include "Widget_Settings_RGBW_Block.h"
#include "Widget_Settings_Weather_Current.h"

#include "GoldenFile.h"

#include <gtest/gtest.h>

#include <QString>

#include <cfloat>
#include <climits>
#include <string>
#include <vector>

namespace {

// Pins how '#'-separated settings texts turn into records and back. Most tests parse a literal,
// check the fields, then serialize and parse again, because a written text has to read back to the
// same fields. Absent tokens, empty tokens and tokens that are no number are checked apart, since
// each has its own result. CodecProbe reaches the token getters and writers directly, while
// expectAtRest runs one text through a whole record type. Two tests compare a dump with golden
// files, so a change in the written form shows up there. The forty nines exceed the int and float
// ranges but still fit a double.
const std::string FortyDigits(40, '9');

// A record of the typed codec alone, to reach the base's operations.
class CodecProbe : public Widget_Settings_Base
{
public:
    void parse(std::string_view settingsText) override { tokens = takeText(settingsText); }
    std::string serialize() override { return text; }
    Tokens tokens;
};

// Ends each copy with '#', so the token is passed without one: ("x", 3) gives "x#x#x#", and a
// count of 0 gives an empty text.
std::string repeated(const std::string& token, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += token + '#';
    return text;
}

} // namespace

// ---- The token rules of every record ----

TEST(Widget_Settings, EmptyTextHoldsNoDataAndTheDefaults)
{
    const Widget_Settings_Clock clock;
    EXPECT_EQ(clock.hasData, 0);
    EXPECT_TRUE(clock.entries.empty());
    EXPECT_TRUE(clock.text.empty());
    EXPECT_TRUE(clock.id.empty());

    const Widget_Settings_RGBW_Block colours;
    EXPECT_EQ(colours.hasData, 0);
    // With no text parsed, every preset already holds its built-in value, so a block that has
    // received no answer still has colours to show.
    for (int k = 0; k < Widget_Settings_RGBW_Block::PresetCount; ++k)
        EXPECT_EQ(colours.presets[static_cast<std::size_t>(k)], Widget_Settings_RGBW_Block::defaultPreset(k)) << k;

    const Widget_Settings_Weather_Current weather;
    EXPECT_EQ(weather.hasData, 0);
    for (const std::string& value : weather.values)
        EXPECT_TRUE(value.empty());

    // The same object is parsed twice on purpose: the empty text has to clear both the flag and
    // the "1" left by the first parse, which a fresh record could not show.
    Widget_Settings_Weather_Current again;
    again.parse("1#");
    EXPECT_EQ(again.hasData, 1);
    again.parse("");
    EXPECT_EQ(again.hasData, 0) << "an empty answer is no data";
    EXPECT_TRUE(again.values[0].empty());
}

// One leading '#' is skipped rather than read as an empty first token, and the end of the text
// closes the last token as '#' would. The writer has to allow for the skipped '#' when the first
// value is empty.
TEST(Widget_Settings, LeadingAndMissingLastDelimiterGiveTheSameTokens)
{
    struct Row {
        const char* name;
        const char* text;
    };
    const Row rows[] = {{"regular", "a#b#c#"}, {"leading_hash", "#a#b#c#"}, {"no_last_hash", "a#b#c"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Widget_Settings_Weather_Current weather;
        weather.parse(row.text);
        EXPECT_EQ(weather.values[0], "a");
        EXPECT_EQ(weather.values[1], "b");
        EXPECT_EQ(weather.values[2], "c");
        EXPECT_TRUE(weather.values[3].empty());
        // The text is kept as it came, not normalised: "#a#b#c#" keeps its leading '#' although
        // the values equal those of "a#b#c#".
        EXPECT_EQ(weather.text, row.text);
    }
}

TEST(Widget_Settings, GettersKeepTheDefaultPastTheLastToken)
{
    CodecProbe codec;
    codec.parse("1/2/3#-7#" + FortyDigits + "#21.5#x#");
    // Valid indexes are 0 to 4, so index 5 below is the first one past the end. The check is fatal
    // because the lookups that follow rely on this count.
    ASSERT_EQ(codec.tokens.size(), 5u);

    // Starts from 9/9/9 so that a getter which left its target alone would be noticed. getAddress
    // takes no fallback argument, unlike the other getters.
    DB_Address address(9, 9, 9);
    codec.getAddress(codec.tokens, 0, &address);
    EXPECT_EQ(address, DB_Address(1, 2, 3));
    address = DB_Address(9, 9, 9);
    codec.getAddress(codec.tokens, 5, &address);
    EXPECT_EQ(address, DB_Address()) << "past the last token: 0/0/0 whatever it held";

    int number = 0;
    codec.getInt(codec.tokens, 1, &number, 4);
    EXPECT_EQ(number, -7);
    codec.getInt(codec.tokens, 2, &number, 4);
    EXPECT_EQ(number, INT_MAX) << "a digit run of 40 reads saturated";
    codec.getInt(codec.tokens, 5, &number, 4);
    EXPECT_EQ(number, 4);
    // A negative index counts as a missing token and yields the fallback, just as an index past
    // the end does.
    codec.getInt(codec.tokens, -1, &number, 3);
    EXPECT_EQ(number, 3);

    bool flag = false;
    codec.getBool(codec.tokens, 1, &flag, false);
    EXPECT_TRUE(flag);
    // The fallback is true here so that a false result proves the token "x" was read. A token that
    // is present but no number gives 0, and only a missing token gives the fallback.
    codec.getBool(codec.tokens, 4, &flag, true);
    EXPECT_FALSE(flag) << "no number reads as 0";
    codec.getBool(codec.tokens, 9, &flag, true);
    EXPECT_TRUE(flag);

    double real = 0;
    codec.getDouble(codec.tokens, 3, &real, 1.0);
    EXPECT_EQ(real, 21.5);
    codec.getDouble(codec.tokens, 4, &real, 1.0);
    EXPECT_EQ(real, 0.0);
    codec.getDouble(codec.tokens, 5, &real, 1.0);
    EXPECT_EQ(real, 1.0);

    std::string token;
    codec.getString(codec.tokens, 4, &token, "d");
    EXPECT_EQ(token, "x");
    codec.getString(codec.tokens, 5, &token, "d");
    EXPECT_EQ(token, "d");

    EXPECT_EQ(codec.addressToken(DB_Address(1, 2, 3)), "1/2/3#");
    EXPECT_EQ(codec.boolToken(true), "1#");
    EXPECT_EQ(codec.boolToken(false), "0#");
    EXPECT_EQ(codec.intToken(-12), "-12#");
    // Doubles are written with six decimals, so a value with finer digits would not read back
    // equal.
    EXPECT_EQ(codec.doubleToken(21.5), "21.500000#");
    EXPECT_EQ(codec.stringToken("abc"), "abc#");
}

// ---- Switching times ----

TEST(Widget_Settings_Clock, EntryListFollowsTheTokens)
{
    const std::string entry = Widget_Settings_Clock::entryToken(Widget_Settings_Clock::ENTRY());
    struct Row {
        const char* name;
        std::string text;
        std::size_t entries;
    };
    // "t1" has a single field, yet it counts as an entry because a short token reads as a default
    // entry. The empty token after it ends the list, so "t2" is not reached. Of forty tokens the
    // first 32 are taken.
    const Row rows[] = {
        {"empty_token_ends_the_list", "t1##t2#", 1},
        {"forty_tokens_give_32", repeated(entry, 40), 32},
        {"three_tokens", repeated(entry, 3), 3},
        {"no_tokens", "", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Widget_Settings_Clock clock;
        // Five stale entries are put in first: parse has to replace the list, not append to it,
        // and the empty text has to bring it down to 0.
        clock.entries.resize(5);
        clock.parse(row.text);
        EXPECT_EQ(clock.entries.size(), row.entries);
    }

    Widget_Settings_Clock clock;
    // The limit of 32 applies to reading only. A list of 40 is written in full, and parsing that
    // text would return 32 entries.
    clock.entries.resize(40);
    const std::string written = clock.serialize();
    EXPECT_EQ(written, repeated(entry, 40)) << "serialize writes every entry";
    EXPECT_EQ(clock.text, written);
}

TEST(Widget_Settings_Clock, DefaultEntryToken)
{
    // Sixteen fields, each closed by '/': seven whole numbers, the value, seven weekday flags and
    // the text. The double slash at the end is the empty text field. A default entry is therefore
    // never an empty token and cannot end the list early.
    EXPECT_EQ(Widget_Settings_Clock::entryToken(Widget_Settings_Clock::ENTRY()),
              "1/0/0/0/0/0/0/0.000000/1/1/1/1/1/1/1//");
}

TEST(Widget_Settings_Clock, EntryTokensReadBackEqual)
{
    // Sets only what a weekly entry needs; the remaining fields keep the defaults of ENTRY.
    auto weekly = [](int hour, int minute, double value, std::array<unsigned char, 7> days, const char* text) {
        Widget_Settings_Clock::ENTRY entry;
        entry.hour = hour;
        entry.minute = minute;
        entry.value = value;
        entry.weekdays = days;
        entry.text = text;
        return entry;
    };
    // The numbers all differ, so two fields swapped between writer and reader would break the
    // comparison. The weekdays stay at their default of all set.
    Widget_Settings_Clock::ENTRY yearly;
    yearly.aux1 = 7;
    yearly.yearly = 1;
    yearly.day = 24;
    yearly.month = 12;
    yearly.aux2 = -2;
    yearly.hour = 18;
    yearly.minute = 30;
    yearly.value = -3.25;
    yearly.text = "Heiligabend";
    const Widget_Settings_Clock::ENTRY entries[] = {
        Widget_Settings_Clock::ENTRY(),
        weekly(6, 45, 21.5, {{0, 1, 1, 1, 1, 1, 0}}, "Werktag"),
        weekly(23, 59, 1, {{1, 0, 0, 0, 0, 0, 1}}, "Wochenende"),
        weekly(0, 0, 0, {{0, 0, 0, 0, 0, 0, 0}}, ""),
        yearly,
    };
    for (const Widget_Settings_Clock::ENTRY& entry : entries) {
        SCOPED_TRACE(entry.text);
        // Equality holds because the values used, such as 21.5 and -3.25, are exact within the six
        // decimals written.
        EXPECT_EQ(Widget_Settings_Clock::parseEntry(Widget_Settings_Clock::entryToken(entry)), entry);
    }
    EXPECT_EQ(Widget_Settings_Clock::entryToken(entries[1]), "1/0/0/0/0/6/45/21.500000/0/1/1/1/1/1/0/Werktag/");

    Widget_Settings_Clock clock;
    clock.entries.assign(std::begin(entries), std::end(entries));
    Widget_Settings_Clock back;
    back.parse(clock.serialize());
    EXPECT_EQ(back.hasData, 1);
    // Compares the lists rather than the records, because parse set the flag in back while clock,
    // filled by hand, still has it at 0.
    EXPECT_EQ(back.entries, clock.entries);
}

TEST(Widget_Settings_Clock, ShortLongAndOverflowingTokens)
{
    const Widget_Settings_Clock::ENTRY defaults;
    // An entry is taken whole or not at all: with the sixteenth field, the text, missing, even the
    // fifteen readable numbers are dropped in favour of the defaults.
    EXPECT_EQ(Widget_Settings_Clock::parseEntry("5/1/2/3/4/5/6/7.5/0/0/0/0/0/0/0/"), defaults)
        << "fifteen fields keep every default";
    EXPECT_EQ(Widget_Settings_Clock::parseEntry(""), defaults);

    // The text is the sixteenth field and ends at the next '/', so "b" becomes a surplus field and
    // is ignored. The numbers before it are unaffected.
    const Widget_Settings_Clock::ENTRY cut =
        Widget_Settings_Clock::parseEntry("1/0/0/0/0/8/0/1.000000/1/1/1/1/1/1/1/a/b/");
    EXPECT_EQ(cut.text, "a") << "a text with \"/\" is cut";
    EXPECT_EQ(cut.hour, 8);

    // Whole numbers saturate at the int limits, while the value is a double and holds 1e40 without
    // saturating. A weekday flag becomes 1 for a non-zero number; narrowing INT_MAX to an unsigned
    // char would have stored 255.
    const Widget_Settings_Clock::ENTRY huge = Widget_Settings_Clock::parseEntry(
        FortyDigits + "/-" + FortyDigits + "/0/0/0/0/0/" + FortyDigits + "/" + FortyDigits + "/0/0/0/0/0/0/x/");
    EXPECT_EQ(huge.aux1, INT_MAX);
    EXPECT_EQ(huge.yearly, INT_MIN);
    EXPECT_EQ(huge.value, 1e40);
    EXPECT_EQ(huge.weekdays[0], 1);
    EXPECT_EQ(huge.weekdays[1], 0);
    EXPECT_EQ(huge.text, "x");
}

// ---- Colour presets ----

TEST(Widget_Settings_RGBW_Block, PresetNumbersAndMissingOnes)
{
    EXPECT_EQ(Widget_Settings_RGBW_Block::presetRed("10/20/30"), 10.0f);
    EXPECT_EQ(Widget_Settings_RGBW_Block::presetBlue("10/20/30"), 30.0f);
    // The order is red, green, blue, white, lightness. A number missing at the end reads as 255,
    // so a preset of three numbers gets full white and lightness.
    EXPECT_EQ(Widget_Settings_RGBW_Block::presetWhite("10/20/30"), 255.0f);
    EXPECT_EQ(Widget_Settings_RGBW_Block::presetLightness("10/20/30"), 255.0f);
    for (auto getter : {&Widget_Settings_RGBW_Block::presetRed, &Widget_Settings_RGBW_Block::presetGreen,
                        &Widget_Settings_RGBW_Block::presetBlue, &Widget_Settings_RGBW_Block::presetWhite,
                        &Widget_Settings_RGBW_Block::presetLightness})
        EXPECT_EQ(getter(""), 255.0f) << "an empty preset reads 255 five times";
    // Forty nines are about 1e40 and FLT_MAX is about 3.4e38, so the result is clamped to the
    // largest finite float instead of becoming infinity.
    EXPECT_EQ(Widget_Settings_RGBW_Block::presetGreen("1/" + FortyDigits + "/3/4/5"), FLT_MAX)
        << "beyond the float range: saturated";
    EXPECT_EQ(Widget_Settings_RGBW_Block::presetBlue("1/2/-" + FortyDigits), -FLT_MAX);

    Widget_Settings_RGBW_Block colours;
    colours.parse("a#b#c#d#e#");
    EXPECT_EQ(colours.hasData, 1);
    EXPECT_EQ(colours.presets[4], "e");
    for (int k = 5; k < 8; ++k)
        EXPECT_EQ(colours.presets[static_cast<std::size_t>(k)], Widget_Settings_RGBW_Block::defaultPreset(k))
            << "five tokens keep the defaults 5 to 7";

    // A missing token leaves the built-in preset, but an empty one replaces it with an empty
    // preset, whose numbers then all read 255.
    colours.parse("1/2/3/4/5##");
    EXPECT_TRUE(colours.presets[1].empty()) << "an empty token is an empty preset";
    EXPECT_EQ(Widget_Settings_RGBW_Block::presetRed(colours.presets[1]), 255.0f);
}

TEST(Widget_Settings_RGBW_Block, SetPresetThenTheGettersReturnTheFiveValues)
{
    Widget_Settings_RGBW_Block colours;
    // Numbers are written without trailing zeros, so 12.5 and 47 stay short, unlike the six fixed
    // decimals of a clock entry's value.
    colours.setPreset(3, 12.5, 0, 100, 33.33, 47);
    const std::string& preset = colours.presets[3];
    EXPECT_EQ(preset, "12.5/0/100/33.33/47");
    EXPECT_EQ(Widget_Settings_RGBW_Block::presetRed(preset), 12.5f);
    EXPECT_EQ(Widget_Settings_RGBW_Block::presetGreen(preset), 0.0f);
    EXPECT_EQ(Widget_Settings_RGBW_Block::presetBlue(preset), 100.0f);
    EXPECT_EQ(Widget_Settings_RGBW_Block::presetWhite(preset), 33.33f);
    EXPECT_EQ(Widget_Settings_RGBW_Block::presetLightness(preset), 47.0f);

    // Rounding to two decimals turns 99.999 into 100 and -0.001 into a plain 0 without a minus
    // sign.
    colours.setPreset(0, 20.000000374, -0.001, 99.999, 0, 100);
    EXPECT_EQ(colours.presets[0], "20/0/100/0/100") << "two decimals at most";
    // Indexes 8 and -1 lie just outside the array; the calls have to be ignored without writing to
    // a neighbouring preset.
    colours.setPreset(8, 1, 1, 1, 1, 1);
    colours.setPreset(-1, 1, 1, 1, 1, 1);
    EXPECT_EQ(colours.presets[7], Widget_Settings_RGBW_Block::defaultPreset(7)) << "no preset outside 0 to 7";

    const std::string written = colours.serialize();
    Widget_Settings_RGBW_Block back;
    back.parse(written);
    EXPECT_EQ(back.presets, colours.presets);
    EXPECT_NE(back, colours) << "parse sets the has-data flag";
    // The flag was the only difference between the two records: once it is set by hand they
    // compare equal.
    colours.hasData = 1;
    EXPECT_EQ(back, colours);
    // A copy is a value of its own, as the clock's list dialog works on one.
    Widget_Settings_RGBW_Block copy = colours;
    copy.setPreset(0, 1, 2, 3, 4, 5);
    EXPECT_NE(copy, colours);
    // One '#' per preset and none in front, because preset 0 is not empty here.
    EXPECT_EQ(std::count(written.begin(), written.end(), '#'), 8);
}

// The built-in presets and the preset format are frozen: presets stored in
// controllers and shown by pickers already in use must keep reading the same.
TEST(Widget_Settings_RGBW_Block, BuiltInPresetsAndFormatAreFrozen)
{
    QString dump;
    // Never parsed, so the dump shows the built-in presets themselves together with the numbers
    // the getters read from them.
    const Widget_Settings_RGBW_Block colours;
    for (int k = 0; k < Widget_Settings_RGBW_Block::PresetCount; ++k) {
        const std::string& preset = colours.presets[static_cast<std::size_t>(k)];
        dump += QStringLiteral("preset %1: %2 = %3 %4 %5 %6 %7\n")
                    .arg(k)
                    .arg(QString::fromStdString(preset))
                    .arg(static_cast<double>(Widget_Settings_RGBW_Block::presetRed(preset)))
                    .arg(static_cast<double>(Widget_Settings_RGBW_Block::presetGreen(preset)))
                    .arg(static_cast<double>(Widget_Settings_RGBW_Block::presetBlue(preset)))
                    .arg(static_cast<double>(Widget_Settings_RGBW_Block::presetWhite(preset)))
                    .arg(static_cast<double>(Widget_Settings_RGBW_Block::presetLightness(preset)));
    }
    // The rows cover the ends 0 and 100, rounding at the third decimal (0.005, 99.994), numbers
    // outside 0 to 100 (-1.5, 250) and one too small to show in two decimals (1e-9).
    const double formatted[][5] = {{0, 0, 0, 0, 0}, {100, 100, 100, 100, 100}, {12.345, 67.891, 0.005, 99.994, 50},
                                   {-1.5, 250, 1e-9, 33.3333, 66.6666}};
    for (const auto& numbers : formatted)
        dump += QStringLiteral("format: %1\n")
                    .arg(QString::fromStdString(Widget_Settings_RGBW_Block::formatPreset(
                        numbers[0], numbers[1], numbers[2], numbers[3], numbers[4])));
    expectGoldenFile(dump, QStringLiteral(MODEL_GOLDEN_DIR "/widget_settings_presets.txt"));
}

// ---- Current weather ----

TEST(Widget_Settings_Weather_Current, NineteenTextsByPosition)
{
    std::string full;
    for (int k = 0; k < 19; ++k)
        full += "v" + std::to_string(k) + '#';
    Widget_Settings_Weather_Current weather;
    // A twentieth token is ignored on reading, so it is also gone from the text written
    // afterwards.
    weather.parse(full + "extra#");
    EXPECT_EQ(weather.values[Widget_Settings_Weather_Current::Temperature], "v5");
    EXPECT_EQ(weather.values[18], "v18");
    EXPECT_EQ(weather.serialize(), full) << "the 19 texts only";

    // Parsed over the full record from above: positions 0 to 11 take the new tokens, and the later
    // ones have to lose their old "v" texts.
    weather.parse(repeated("x", 12));
    EXPECT_EQ(weather.values[11], "x");
    for (int k = Widget_Settings_Weather_Current::WindSpeed; k < 19; ++k)
        EXPECT_TRUE(weather.values[static_cast<std::size_t>(k)].empty()) << "12 tokens leave position " << k;
}

// ---- Texts come to rest ----

namespace {

// Read, write, read, write: the second text is the first, and the record
// read from the written text holds what the first read.
template <typename Settings>
void expectAtRest(const std::string& text)
{
    // Only the written text has to be stable. The input itself may differ from it, for instance by
    // a missing last '#' or surplus tokens.
    Settings first;
    first.parse(text);
    const std::string written = first.serialize();
    Settings second;
    second.parse(written);
    EXPECT_EQ(second.serialize(), written);
    // The fields alone: an empty clock writes an empty text, which holds no data.
    second.text = first.text;
    // Example for the clock: "#" is not empty, so the first record has the flag at 1, but it holds
    // no entries and writes "". The second record reads that as no data and has 0. Copying text
    // and flag leaves just the parsed fields to compare.
    second.hasData = first.hasData;
    EXPECT_TRUE(second == first);
}

} // namespace

TEST(Widget_Settings, EmptyFirstValuesReadBackInFirstPlace)
{
    Widget_Settings_RGBW_Block colours;
    // Without care in the writer this text would begin with a single '#', which parse skips, and
    // preset 1 would move to place 0. An additional '#' in front keeps the empty first token.
    colours.presets[0].clear();
    colours.setPreset(1, 10, 20, 30, 40, 50);
    Widget_Settings_RGBW_Block coloursBack;
    coloursBack.parse(colours.serialize());
    EXPECT_EQ(coloursBack.presets, colours.presets) << "the presets sent back with 602 keep their places";

    Widget_Settings_Weather_Current weather;
    weather.values[Widget_Settings_Weather_Current::Temperature] = "21.5";
    weather.values[Widget_Settings_Weather_Current::WindSpeed] = "3";
    Widget_Settings_Weather_Current weatherBack;
    weatherBack.parse(weather.serialize());
    EXPECT_EQ(weatherBack.values, weather.values);
    EXPECT_EQ(weatherBack.values[Widget_Settings_Weather_Current::Temperature], "21.5");

    Widget_Settings_Weather_Current empty;
    Widget_Settings_Weather_Current emptyBack;
    emptyBack.parse(empty.serialize());
    EXPECT_EQ(emptyBack.values, empty.values);
    // The written text consists of delimiters only, but it is not empty, and the flag depends on
    // that alone.
    EXPECT_EQ(emptyBack.hasData, 1) << "nineteen empty texts are still an answer";
}

TEST(Widget_Settings, ReadAndWrittenAgainTheTextStaysTheSame)
{
    const std::string entry = Widget_Settings_Clock::entryToken(Widget_Settings_Clock::ENTRY());
    // The text is a std::string here, not a C string, so that the row with a zero byte keeps its
    // full length.
    struct Row {
        const char* name;
        std::string text;
    };
    // "##a#b#" shows the leading rule: the first '#' is skipped, the second closes an empty first
    // token, then come "a" and "b". A clock finds no entry in it, while presets and weather keep
    // the empty first place. The two rows built with an explicit length hold bytes a plain literal
    // would cut off or that are not text.
    const Row rows[] = {
        {"found_by_the_fuzzer", std::string("###\xfa((/", 7)},
        {"hash_only", "#"},
        {"two_hashes", "##"},
        {"leading_empty_then_values", "##a#b#"},
        {"inner_and_trailing_empties", "a##b##"},
        {"no_last_hash", "a#b"},
        {"entries_then_an_empty_token", entry + '#' + entry + "##x#"},
        {"zero_byte_inside", std::string("a#\0b#", 5)},
        {"empty", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        expectAtRest<Widget_Settings_Clock>(row.text);
        expectAtRest<Widget_Settings_RGBW_Block>(row.text);
        expectAtRest<Widget_Settings_Weather_Current>(row.text);
    }
}

// A controller may answer with megabytes: a record splits only the tokens it
// reads, keeps each by its head, and still comes to rest.
TEST(Widget_Settings, LongTextsAreReadByTheirHeadOnly)
{
    const std::string hashes(4 << 20, '#');
    Widget_Settings_Weather_Current weather;
    weather.parse(hashes);
    EXPECT_EQ(weather.hasData, 1);
    for (const std::string& value : weather.values)
        EXPECT_TRUE(value.empty());
    // Twenty is the skipped leading '#' plus one delimiter for each of the 19 values; the other
    // roughly four million are not kept.
    EXPECT_EQ(weather.text, std::string(20, '#')) << "the text is kept as far as it was read";
    Widget_Settings_Weather_Current oneToken;
    oneToken.parse(std::string(4 << 20, 'x'));
    // Here no delimiter ever ends the token, so the byte limit is what stops the reading.
    EXPECT_EQ(oneToken.text, std::string(Widget_Settings_Base::MaxTextBytes, 'x')) << "and never more than its limit";

    Widget_Settings_RGBW_Block colours;
    colours.parse(hashes);
    for (const std::string& preset : colours.presets)
        EXPECT_TRUE(preset.empty());

    const std::string slashes(4 << 20, '/');
    colours.parse("12/" + slashes + '#');
    // The token is cut at its limit, and the cut preset still gives its first numbers. An empty
    // number between slashes reads 0, in contrast to a missing one, which reads 255.
    EXPECT_EQ(colours.presets[0].size(), Widget_Settings_Base::MaxTokenBytes);
    EXPECT_EQ(Widget_Settings_RGBW_Block::presetRed(colours.presets[0]), 12.0f);
    EXPECT_EQ(Widget_Settings_RGBW_Block::presetGreen(colours.presets[0]), 0.0f) << "an empty number reads 0";
    EXPECT_EQ(Widget_Settings_RGBW_Block::presetRed(slashes), 0.0f) << "a preset of megabytes reads its head";

    Widget_Settings_Clock::ENTRY long_text;
    // Written with fixed decimals, 1e300 takes 301 digits, a point and six decimals, 308
    // characters in all. The limits have to leave room for such a number in front of the text, so
    // that only the text is shortened.
    long_text.value = 1e300;
    long_text.text = std::string(3 << 20, 'z');
    const std::string token = Widget_Settings_Clock::entryToken(long_text);
    Widget_Settings_Clock clock;
    clock.parse(token + '#');
    ASSERT_EQ(clock.entries.size(), 1u);
    EXPECT_EQ(clock.entries[0].text, std::string(Widget_Settings_Clock::MaxEntryTextBytes, 'z'));
    EXPECT_EQ(clock.entries[0].value, 1e300);

    // The third text puts a valid entry before the run of delimiters, so the clock has something
    // to keep before the empty token ends its list.
    for (const std::string& text : {hashes, "12/" + slashes, token + '#' + hashes}) {
        expectAtRest<Widget_Settings_Clock>(text);
        expectAtRest<Widget_Settings_RGBW_Block>(text);
        expectAtRest<Widget_Settings_Weather_Current>(text);
    }
}

// The written form is what controllers in use store and send back: frozen.
TEST(Widget_Settings, WrittenTextsAreFrozen)
{
    QString dump;
    // Both arguments go into a single arg call, which replaces them in one pass, so a percent sign
    // inside a written text would not be taken for a placeholder.
    auto add = [&dump](const char* name, const std::string& written) {
        dump += QStringLiteral("%1: %2\n").arg(QLatin1String(name), QString::fromStdString(written));
    };

    Widget_Settings_Clock clock;
    add("clock_empty", clock.serialize());
    Widget_Settings_Clock::ENTRY yearly;
    yearly.yearly = 1;
    yearly.day = 24;
    yearly.month = 12;
    yearly.hour = 18;
    yearly.minute = 30;
    yearly.value = 21.5;
    yearly.weekdays = {{0, 1, 0, 1, 0, 1, 0}};
    yearly.text = "Zeit";
    // A default entry and a yearly one with mixed weekdays, so the golden line shows the default
    // fields beside filled ones.
    clock.entries = {Widget_Settings_Clock::ENTRY(), yearly};
    add("clock_two_entries", clock.serialize());

    Widget_Settings_RGBW_Block colours;
    add("colours_built_in", colours.serialize());
    // Records the form with an empty first preset, which needs the additional '#' in front, next
    // to the built-in form without it.
    colours.presets[0].clear();
    colours.setPreset(7, 12.5, 0, 100, 33.333, 47);
    add("colours_empty_first_preset", colours.serialize());

    Widget_Settings_Weather_Current weather;
    add("weather_empty", weather.serialize());
    weather.values[Widget_Settings_Weather_Current::Temperature] = "21.5";
    weather.values[Widget_Settings_Weather_Current::WindSpeed] = "3.2";
    add("weather_empty_first_value", weather.serialize());
    // The same record is written again with its first value filled: the additional '#' at the
    // start has to go, while the other values keep their places.
    weather.values[0] = "Sonne";
    add("weather_first_value", weather.serialize());

    expectGoldenFile(dump, QStringLiteral(MODEL_GOLDEN_DIR "/widget_settings_texts.txt"));
}
