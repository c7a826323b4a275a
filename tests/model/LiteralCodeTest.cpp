/*
 * Checks the text scrambler, base64 with an alphabet of its own and an exclamation mark as fill,
 * in its run-time, in-place and compile-time forms. Expected values come from standard base64
 * passed through toAlphabet(), so the scrambler is measured against something other than itself,
 * while expectRoundTrip() checks the shape and the way back for large sets of byte strings. Later
 * tests cover where decoding stops, how written escapes turn into control characters, and whether
 * a scrambled constant stays out of the program file.
 */
#include "LiteralCode.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// What a scrambled text must look like: alphabet characters, then the fill
// characters that the byte count asks for, four characters per started group.
void expectScrambledShape(const std::string& bytes, const std::string& scrambled)
{
    // Rounds up to whole groups of three bytes: 4 bytes give (4 + 2) / 3 = 2 groups and so 8
    // characters.
    const std::size_t groups = (bytes.size() + 2) / 3;
    ASSERT_EQ(scrambled.size(), groups * 4);
    // One byte in the last group needs two fills, two bytes need one, and a full group none: for 4
    // bytes, 3 - 1 = 2.
    const std::size_t fill = bytes.size() % 3 == 0 ? 0 : 3 - bytes.size() % 3;
    for (std::size_t i = 0; i < scrambled.size(); ++i) {
        if (i < scrambled.size() - fill)
            ASSERT_NE(std::strchr(codeAlphabet, scrambled[i]), nullptr) << "position " << i;
        else
            ASSERT_EQ(scrambled[i], '!') << "position " << i;
    }
}

void expectRoundTrip(const std::string& bytes)
{
    const std::string scrambled = scrambleText(bytes);
    // A fatal failure in there leaves only that helper, so the comparison below still runs and
    // adds the scrambled text to the report.
    expectScrambledShape(bytes, scrambled);
    ASSERT_EQ(unscrambleText(scrambled), bytes) << "scrambled " << scrambled;
}

std::string toAlphabet(const std::string& standardBase64)
{
    // The position of a character in this table is its six-bit value, which then picks the
    // character of the own alphabet.
    static const char standard[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // The input may hold only characters of the table and the equals sign; for others strchr finds
    // nothing and the index would be meaningless.
    for (char c : standardBase64)
        out += c == '=' ? '!' : codeAlphabet[std::strchr(standard, c) - standard];
    return out;
}

} // namespace

TEST(LiteralCode, AlphabetHoldsEveryBase64CharacterOnce)
{
    const std::string alphabet = codeAlphabet;
    // Together with the count of one for each of the 64 expected characters, this size leaves no
    // room for a foreign or repeated character.
    ASSERT_EQ(alphabet.size(), 64u);
    const std::string expected = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (char c : expected)
        EXPECT_EQ(std::count(alphabet.begin(), alphabet.end(), c), 1) << c;
}

// The code is standard base64 with the alphabet exchanged and "!" as pad: the
// RFC 4648 test vectors, translated character by character.
TEST(LiteralCode, ScramblesLikeBase64WithOwnAlphabet)
{
    // The last row has bytes above 127 and a zero byte: it needs the explicit length 4, since a
    // plain literal would end at the zero, and it fails if bytes are taken as signed.
    const struct {
        std::string plain;
        const char* base64;
    } rows[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xFF\xFE\x00\x80", 4), "//4AgA=="},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.base64);
        EXPECT_EQ(scrambleText(row.plain), toAlphabet(row.base64));
        EXPECT_EQ(unscrambleText(toAlphabet(row.base64)), row.plain);
    }
}

// Texts long enough for the scrambler's twelve-bytes-at-a-time path, of
// every length around its steps and with every byte value: each is plain
// base64 in the own alphabet, group by group, and reads back.
TEST(LiteralCode, LongTextsScrambleGroupByGroupWhateverTheirLength)
{
    static const char standard[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // A plain reference encoder, one group at a time. The single byte "f" (0x66) becomes 0x660000,
    // whose top two six-bit values are 25 and 32, so the result is "Zg==".
    const auto base64 = [](const std::string& bytes) {
        std::string out;
        for (std::size_t i = 0; i < bytes.size(); i += 3) {
            const std::size_t left = bytes.size() - i;
            // The casts matter where char is signed: 0xFF would otherwise widen to -1 and set the
            // bits of the whole group.
            const unsigned group = static_cast<unsigned char>(bytes[i]) << 16
                | (left > 1 ? static_cast<unsigned char>(bytes[i + 1]) << 8 : 0u)
                | (left > 2 ? static_cast<unsigned char>(bytes[i + 2]) : 0u);
            out += standard[(group >> 18) & 63];
            out += standard[(group >> 12) & 63];
            out += left > 1 ? standard[(group >> 6) & 63] : '=';
            out += left > 2 ? standard[group & 63] : '=';
        }
        return out;
    };
    std::mt19937 random(20261217);
    std::string everyByte;
    // 256 leaves a remainder of 1 when divided by 3, so in three rounds each byte value stands
    // once in each place of a group.
    for (int round = 0; round < 3; ++round) {
        for (int b = 0; b < 256; ++b)
            everyByte += static_cast<char>(b);
    }
    // 4099 is 341 steps of twelve bytes plus 7, so the long path is followed by two full groups
    // and a single byte.
    std::vector<std::string> texts = {everyByte, std::string(4099, '\xFF'), std::string(4099, '\0')};
    // Lengths 12 to 64 leave each possible remainder after the twelve-byte steps.
    for (std::size_t length = 12; length <= 64; ++length) {
        std::string text(length, '\0');
        for (char& c : text)
            c = static_cast<char>(random());
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.size());
        const std::string scrambled = scrambleText(text);
        ASSERT_EQ(scrambled, toAlphabet(base64(text)));
        ASSERT_EQ(unscrambleText(scrambled), text);
    }
}

TEST(LiteralCode, FillCharactersFollowTheLastGroup)
{
    // codeCharacters leaves out the fill: four bytes give 6 characters and two fills, 8 in all.
    const struct {
        const char* name;
        std::string bytes;
        std::size_t codeCharacters;
        const char* fill;
    } rows[] = {
        {"one_byte_two_characters_and_two_fills", std::string("\x00", 1), 2, "!!"},
        {"two_bytes_three_characters_and_one_fill", "ab", 3, "!"},
        {"three_bytes_four_characters_no_fill", "abc", 4, ""},
        {"four_bytes_start_a_new_group", "abcd", 6, "!!"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string scrambled = scrambleText(row.bytes);
        ASSERT_EQ(scrambled.size(), row.codeCharacters + std::strlen(row.fill));
        EXPECT_EQ(scrambled.substr(row.codeCharacters), row.fill);
        EXPECT_EQ(scrambled.substr(0, row.codeCharacters).find('!'), std::string::npos);
    }
}

TEST(LiteralCode, EveryOverloadScramblesTheSameBytes)
{
    const std::string bytes = "Wohnzimmer";
    const std::string expected = scrambleText(bytes);
    EXPECT_EQ(scrambleText(bytes.c_str()), expected);
    EXPECT_EQ(scrambleText(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())),
              expected);
    // The cast picks the overload for a C string. A null pointer, a length of 0 and a negative
    // length all give an empty text.
    EXPECT_EQ(scrambleText(static_cast<const char*>(nullptr)), "");
    EXPECT_EQ(scrambleText(reinterpret_cast<const unsigned char*>(bytes.data()), 0), "");
    EXPECT_EQ(scrambleText(reinterpret_cast<const unsigned char*>(bytes.data()), -3), "");

    std::string inPlace = bytes;
    scrambleInPlace(inPlace);
    EXPECT_EQ(inPlace, expected);
    // Works on the result of the line before, so the string has to shrink back to its former
    // length as well.
    unscrambleInPlace(inPlace);
    EXPECT_EQ(inPlace, bytes);
}

TEST(LiteralCode, RoundTripsEveryByteStringUpToTwoBytes)
{
    expectRoundTrip(std::string());
    for (int a = 0; a < 256; ++a) {
        expectRoundTrip(std::string(1, static_cast<char>(a)));
        for (int b = 0; b < 256; ++b) {
            const char pair[2] = {static_cast<char>(a), static_cast<char>(b)};
            expectRoundTrip(std::string(pair, 2));
            // An ASSERT in a helper returns from the helper only. Without this check one broken
            // rule could be reported for each of the 65536 pairs.
            if (HasFatalFailure())
                return;
        }
    }
}

// Lengths 3 to 7 (all of them would take minutes under the sanitizers): every
// byte value in every position with random bytes around it, then random
// strings; a fixed seed keeps a failure reproducible.
TEST(LiteralCode, RoundTripsByteStringsOfThreeToSevenBytes)
{
    std::mt19937 random(20240611u);
    // The distribution is over int because the standard does not allow character types for it.
    std::uniform_int_distribution<int> byte(0, 255);
    for (std::size_t length = 3; length <= 7; ++length) {
        for (std::size_t position = 0; position < length; ++position) {
            for (int value = 0; value < 256; ++value) {
                std::string bytes(length, '\0');
                for (char& c : bytes)
                    c = static_cast<char>(byte(random));
                // Set after the random fill, which would otherwise overwrite it. The forced values
                // make 256 * (3 + 4 + 5 + 6 + 7) = 6400 strings.
                bytes[position] = static_cast<char>(value);
                expectRoundTrip(bytes);
                if (HasFatalFailure())
                    return;
            }
        }
        for (int sample = 0; sample < 4000; ++sample) {
            std::string bytes(length, '\0');
            for (char& c : bytes)
                c = static_cast<char>(byte(random));
            expectRoundTrip(bytes);
            if (HasFatalFailure())
                return;
        }
    }
}

TEST(LiteralCode, UnscramblingStopsAtTheFirstCharacterOutsideTheCode)
{
    // Three bytes each, so neither code ends in fill characters. Joined directly they would decode
    // as one text, and only the character put between them ends it.
    const std::string abc = scrambleText(std::string("abc"));
    const std::string def = scrambleText(std::string("def"));
    // Two rows turn on the bits left at the end: three characters carry 18 bits, enough for the
    // two bytes of "ab" even without the fill, while a single character carries 6 and yields no
    // byte.
    const struct {
        const char* name;
        std::string scrambled;
        std::string expected;
    } rows[] = {
        {"space_ends_the_text", abc + " " + def, "abc"},
        {"line_feed_ends_the_text", abc + "\n" + def, "abc"},
        {"carriage_return_ends_the_text", abc + "\r\n", "abc"},
        {"fill_ends_the_text", scrambleText(std::string("a")) + def, "a"},
        {"equals_sign_is_not_a_fill", abc + "=" + def, "abc"},
        {"zero_byte_ends_the_text", abc + std::string(1, '\0') + def, "abc"},
        {"latin1_letter_ends_the_text", abc + "\xE4" + def, "abc"},
        {"leading_space_gives_nothing", " " + abc, ""},
        {"missing_fill_still_decodes", scrambleText(std::string("ab")).substr(0, 3), "ab"},
        {"single_leftover_character_gives_nothing", abc + def.substr(0, 1), "abc"},
        {"empty_text", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(unscrambleText(row.scrambled), row.expected);
    }
}

// Decoding in place writes the plain text over its own code: the result is
// that of the copying decoder for every length, for code that stops early
// and for code that is not code at all.
TEST(LiteralCode, InPlaceDecodingGivesWhatTheCopyGives)
{
    std::vector<std::string> codes;
    std::string bytes;
    // The text grows by one byte after its code is taken, so the codes cover lengths 0 to 40,
    // starting with the empty text.
    for (int length = 0; length <= 40; ++length) {
        codes.push_back(scrambleText(bytes));
        bytes += static_cast<char>(length * 37 + 11);
    }
    const std::string abc = scrambleText(std::string("abc"));
    codes.push_back(abc + " " + abc);
    codes.push_back(scrambleText(std::string("a")) + abc);
    // Code cut off inside a group, here after three characters and in the next line after one, has
    // to end the same way in both decoders.
    codes.push_back(abc.substr(0, 3));
    codes.push_back(abc.substr(0, 1));
    codes.push_back("!!!!");
    codes.push_back("\xE4\xE4");
    for (const std::string& code : codes) {
        SCOPED_TRACE(code);
        // Decoding overwrites its input, so each code is copied and the original stays for the
        // copying decoder.
        std::string inPlace = code;
        unscrambleInPlace(inPlace);
        EXPECT_EQ(inPlace, unscrambleText(code));
    }
}

TEST(LiteralCode, IsCodeCharacterAcceptsLettersDigitsPlusAndSlash)
{
    // Counts in int, so the range checks see 128 to 255 even where char is signed. The fill
    // character is among those refused.
    for (int c = 0; c < 256; ++c) {
        const char ch = static_cast<char>(c);
        const bool expected = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+'
            || c == '/';
        EXPECT_EQ(isCodeCharacter(ch), expected) << c;
    }
}

TEST(LiteralCode, LiteralEscapesBecomeControlCharacters)
{
    // A doubled backslash in these literals is one backslash in the text, so the first row has
    // four characters going in and three coming out. In the row with two backslashes before the n,
    // the first one has no escape letter after it and stays, and the second forms the line feed.
    const struct {
        const char* name;
        const char* plain;
        const char* expected;
    } rows[] = {
        {"backslash_n_is_line_feed", "a\\nb", "a\nb"},
        {"backslash_r_is_carriage_return", "a\\rb", "a\rb"},
        {"backslash_t_is_tab", "a\\tb", "a\tb"},
        {"all_three_and_repeated", "\\r\\n\\t\\n", "\r\n\t\n"},
        {"other_letter_passes_through", "C:\\x\\N", "C:\\x\\N"},
        {"trailing_backslash_stays", "ab\\", "ab\\"},
        {"double_backslash_then_n", "\\\\n", "\\\n"},
        {"no_escape", "Projekt", "Projekt"},
        {"real_control_characters_stay", "a\nb", "a\nb"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Once as a string and once as a C string, since both overloads have to translate the
        // escapes.
        EXPECT_EQ(unscrambleLiteral(scrambleText(row.plain)), row.expected);
        EXPECT_EQ(unscrambleLiteral(scrambleText(row.plain).c_str()), row.expected);
    }
    EXPECT_EQ(unscrambleLiteral(static_cast<const char*>(nullptr)), "");
    // The typed form knows at compile time whether an escape can be there.
    EXPECT_EQ(STUDIO_SCRAMBLED_LITERAL("a\\nb").text(), "a\nb");
    EXPECT_TRUE(STUDIO_SCRAMBLED_LITERAL("a\\nb").mayHoldEscapes());
    EXPECT_FALSE(STUDIO_SCRAMBLED_LITERAL("Projekt").mayHoldEscapes());
    EXPECT_FALSE(STUDIO_SCRAMBLED_LITERAL("Projekt").mayHoldControlBytes());
    EXPECT_TRUE(STUDIO_SCRAMBLED_LITERAL("a\tb").mayHoldControlBytes());
    EXPECT_EQ(std::string(STUDIO_SCRAMBLED_LITERAL("Projekt")), "Projekt");
    // Keys are decoded without checking their characters: every length of
    // the last group gives what the checking decoder gives.
    const ScrambledLiteral literals[] = {STUDIO_SCRAMBLED_LITERAL(""), STUDIO_SCRAMBLED_LITERAL("@"),
                                         STUDIO_SCRAMBLED_LITERAL("@N"), STUDIO_SCRAMBLED_LITERAL("@Na"),
                                         STUDIO_SCRAMBLED_LITERAL("@Name"), STUDIO_SCRAMBLED_LITERAL("@Namen")};
    for (const ScrambledLiteral& literal : literals) {
        // The longest literal has six bytes and so eight scrambled characters, the size the buffer
        // is made for. A longer literal in the list needs a larger number here.
        char out[unscrambledCapacity(8)];
        const std::size_t length = unscrambleScrambledLiteral(literal.scrambled(), literal.plainSize(), out);
        // The text is built from the returned length, so the check does not depend on a closing
        // zero in the buffer.
        EXPECT_EQ(std::string(out, length), unscrambleText(literal.scrambled()));
        EXPECT_EQ(length, literal.plainSize());
    }
    // The plain decoder keeps escapes as they are.
    EXPECT_EQ(unscrambleText(scrambleText("a\\nb")), "a\\nb");
}

// The compile-time scrambler behind STUDIO_SCRAMBLED must agree with the
// run-time code; then every constant decodes to the text it was written from.
TEST(LiteralCode, ScrambledConstantsDecodeToTheirText)
{
    // Both sides are C strings here, so the texts have to be compared with STREQ; EXPECT_EQ would
    // compare the pointers. In the lines below one side is a std::string.
    EXPECT_STREQ(STUDIO_SCRAMBLED(""), "");
    EXPECT_EQ(STUDIO_SCRAMBLED("@"), scrambleText("@"));
    EXPECT_EQ(STUDIO_SCRAMBLED("@N"), scrambleText("@N"));
    EXPECT_EQ(STUDIO_SCRAMBLED("@Na"), scrambleText("@Na"));
    EXPECT_EQ(STUDIO_SCRAMBLED("@Name"), scrambleText("@Name"));
    // Umlauts bring bytes above 127 into the compile-time scrambler, where a signed char could
    // lead to a different result than at run time.
    EXPECT_EQ(STUDIO_SCRAMBLED("Übertragung läuft"), scrambleText("Übertragung läuft"));
    EXPECT_EQ(STUDIO_TEXT("Projekt"), "Projekt");
    EXPECT_EQ(STUDIO_TEXT("Zeile 1\\nZeile 2"), "Zeile 1\nZeile 2");
    EXPECT_EQ(STUDIO_TEXT("Übertragung läuft"), "Übertragung läuft");
    // The scrambled form of a fixed text is part of the stored format.
    EXPECT_STREQ(STUDIO_SCRAMBLED("@Name"), "IJaCmSH!");
}

// The point of a scrambled constant: the binary holds only the scrambled form.
TEST(LiteralCode, PlainTextOfAScrambledConstantIsNotInTheBinary)
{
    const char* scrambled = STUDIO_SCRAMBLED("Nur verschluesselt im Programm 7Q3");
    const std::string plain = unscrambleLiteral(scrambled);
    // Compared backwards, so the test itself does not put the text in the binary.
    const std::string backwards = "3Q7 mmargorP mi tlesseulhcsrev ruN";
    // Makes sure that plain is the intended text; otherwise its absence from the binary would
    // prove nothing.
    ASSERT_EQ(plain, std::string(backwards.rbegin(), backwards.rend()));

    // Reads the running test program itself. Qt needs an application object for this path, so one
    // has to exist before the test runs.
    QFile binary(QCoreApplication::applicationFilePath());
    ASSERT_TRUE(binary.open(QIODevice::ReadOnly));
    const QByteArray content = binary.readAll();
    ASSERT_FALSE(content.isEmpty());
    // Finding the scrambled form shows that the constants really are in the file just read, which
    // gives the search for the plain text its meaning.
    EXPECT_TRUE(content.contains(QByteArray(scrambled)));
    EXPECT_FALSE(content.contains(QByteArray::fromStdString(plain)));
}
