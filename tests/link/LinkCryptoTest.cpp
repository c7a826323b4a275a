/*
 * Checks the cipher, digest and key helpers of the link against fixed answers and against each
 * other. Hex text is turned into bytes, fed to the low-level AES and MD5 contexts, and those
 * results then serve to judge the helpers above them: the buffer functions under the process link
 * key, the password digest and the hex form of a key. Contexts are set up before use, and refused
 * input is expected to leave its target as it was.
 */
#include "Aes_Context.h"
#include "LinkCrypto.h"
#include "LinkKey.h"
#include "Md5_Context.h"
#include "PasswordDigest.h"
#include "StringUtils.h"

#include <gtest/gtest.h>

#include <QString>

#include <array>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Block = std::array<unsigned char, 16>;

// A text of the wrong length is reported as a failure with the text itself, but the test goes on
// with the block.
Block blockFromHex(const std::string& hex)
{
    Block block{};
    EXPECT_EQ(hexToBytes(block.data(), block.size(), hex), block.size()) << hex;
    return block;
}

// Two digits make one byte, so the 48 digits of a 192-bit key give 24 bytes.
std::vector<unsigned char> bytesFromHex(const std::string& hex)
{
    std::vector<unsigned char> bytes(hex.size() / 2);
    hexToBytes(bytes.data(), bytes.size(), hex);
    return bytes;
}

// The fields of a row depend on each other: key has keyBits / 4 hex digits, and rounds is keyBits
// / 32 + 6, so 256 bits need 64 digits and give 14 rounds.
struct KnownAnswer {
    const char* name;
    const char* key;
    int keyBits;
    int rounds;
    const char* cipherText;
};

// FIPS-197 Appendix C: the same plain text under the example keys of all three sizes.
const char* const KnownPlainText = "00112233445566778899aabbccddeeff";
// The 256-bit row has to stay at index 2, because the test for unsupported key sizes picks it by
// that index.
const KnownAnswer KnownAnswers[] = {
    {"aes128_appendix_c1", "000102030405060708090a0b0c0d0e0f", 128, 10, "69c4e0d86a7b0430d8cdb78070b4c55a"},
    {"aes192_appendix_c2", "000102030405060708090a0b0c0d0e0f1011121314151617", 192, 12,
     "dda97ca4864cdfe06eaf70a0ec0d7191"},
    {"aes256_appendix_c3", "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", 256, 14,
     "8ea2b7ca516745bfeafc49904b496089"},
};

} // namespace

TEST(AesCipher, KnownAnswersBothWays)
{
    for (const KnownAnswer& row : KnownAnswers) {
        SCOPED_TRACE(row.name);
        const std::vector<unsigned char> key = bytesFromHex(row.key);
        Aes_Context context;
        ASSERT_EQ(Aes_Set_Key(&context, key.data(), row.keyBits), 0);
        EXPECT_EQ(context.rounds, row.rounds);

        const Block plain = blockFromHex(KnownPlainText);
        const Block expected = blockFromHex(row.cipherText);
        Block out{};
        Aes_Encrypt_Block(&context, plain.data(), out.data());
        EXPECT_EQ(out, expected);
        Block back{};
        Aes_Decrypt_Block(&context, out.data(), back.data());
        EXPECT_EQ(back, plain);

        // In place, as the buffer operations use it.
        Block inPlace = plain;
        Aes_Encrypt_Block(&context, inPlace.data(), inPlace.data());
        EXPECT_EQ(inPlace, expected);
    }
}

TEST(AesCipher, UnsupportedKeySizeReturnsOneAndKeepsTheContext)
{
    const std::vector<unsigned char> key = bytesFromHex(KnownAnswers[2].key);
    // 64 bytes cover even the 512 bits asked for below, so the key is long enough for every size
    // tried.
    const std::vector<unsigned char> otherKey(64, 0xA5);
    const Block plain = blockFromHex(KnownPlainText);

    // 255 lies just beside a valid size, and -256 would pass if only its magnitude were looked at.
    for (const int bits : {64, 512, 0, 255, -256}) {
        SCOPED_TRACE(bits);
        Aes_Context context;
        EXPECT_EQ(Aes_Set_Key(&context, otherKey.data(), bits), 1);
        EXPECT_EQ(context.rounds, 0);
        EXPECT_FALSE(context.hasKey());

        // Second half of the case: a context that already holds a good key must survive the
        // refusal. The cipher text below shows that the old key schedule is still in force, which
        // the round count alone would not.
        ASSERT_EQ(Aes_Set_Key(&context, key.data(), 256), 0);
        EXPECT_EQ(Aes_Set_Key(&context, otherKey.data(), bits), 1);
        EXPECT_EQ(context.rounds, 14);
        Block out{};
        Aes_Encrypt_Block(&context, plain.data(), out.data());
        EXPECT_EQ(out, blockFromHex(KnownAnswers[2].cipherText));
    }
}

TEST(LinkCrypto, BufferRoundTripIsBlockwiseEcb)
{
    std::vector<unsigned char> buffer(96);
    for (std::size_t i = 0; i < buffer.size(); ++i)
        buffer[i] = static_cast<unsigned char>(i % 32); // blocks 0 and 2, 1 and 3, ... are equal
    const std::vector<unsigned char> plain = buffer;

    Crypto_Aes_Encrypt_Buffer(buffer.data(), static_cast<int>(buffer.size()));
    EXPECT_NE(buffer, plain);
    // Equal plain blocks at offsets 0 and 32 must give equal cipher blocks, which chaining or a
    // position-dependent input would prevent.
    EXPECT_EQ(std::memcmp(buffer.data(), buffer.data() + 32, 16), 0);
    EXPECT_EQ(std::memcmp(buffer.data() + 16, buffer.data() + 48, 16), 0);
    EXPECT_NE(std::memcmp(buffer.data(), buffer.data() + 16, 16), 0);

    // Each block on its own: the same as one block at a time under the link key.
    Aes_Context context;
    ASSERT_EQ(Aes_Set_Key(&context, linkKey().data(), 256), 0);
    Block single{};
    // Offset 80 is the sixth and last block, so this also shows that the buffer was encrypted to
    // its end.
    Aes_Encrypt_Block(&context, plain.data() + 80, single.data());
    EXPECT_EQ(std::memcmp(single.data(), buffer.data() + 80, 16), 0);

    Crypto_Aes_Decrypt_Buffer(buffer.data(), static_cast<int>(buffer.size()));
    EXPECT_EQ(buffer, plain);

    // Lengths of 0 and 8 hold no whole block, so nothing may be written, neither padded nor in
    // part.
    std::vector<unsigned char> untouched(8, 0x11);
    Crypto_Aes_Encrypt_Buffer(untouched.data(), 0);
    Crypto_Aes_Encrypt_Buffer(untouched.data(), 8);
    EXPECT_EQ(untouched, std::vector<unsigned char>(8, 0x11));
}

TEST(LinkCrypto, Md5HexGivesTheReferenceSuite)
{
    struct Row {
        const char* text;
        const char* digest;
    };
    // The lengths matter: 62 characters leave no room in the first 64-byte block for the padding
    // and the length field, and 80 run into a second block by themselves.
    const Row rows[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Crypto_Md5_Hex(row.text), row.digest);
    }
}

TEST(LinkCrypto, Md5InPiecesEqualsMd5AtOnce)
{
    const std::string text = "12345678901234567890123456789012345678901234567890123456789012345678901234567890";
    Md5_Context context;
    Md5_Init(&context);
    // Pieces across the 64-byte block boundary, and an empty piece.
    Md5_Update(&context, reinterpret_cast<const unsigned char*>(text.data()), 10);
    // A null pointer is accepted together with length 0 and must not disturb the 10 bytes already
    // taken.
    Md5_Update(&context, nullptr, 0);
    // Brings the total from 10 to 70: 54 bytes complete the first block and 6 wait for the last
    // piece of 10.
    Md5_Update(&context, reinterpret_cast<const unsigned char*>(text.data()) + 10, 60);
    Md5_Update(&context, reinterpret_cast<const unsigned char*>(text.data()) + 70, text.size() - 70);
    unsigned char digest[16];
    Md5_Final(&context, digest);
    char hex[33];
    // Filled with a letter so that the terminator checked at index 32 can only come from
    // Md5_To_Hex.
    std::memset(hex, 'x', sizeof hex);
    Md5_To_Hex(digest, hex);
    EXPECT_EQ(hex[32], '\0');
    EXPECT_STREQ(hex, "57edf4a22be3c955ac49da2e2107b67a");

    // The context starts afresh after Md5_Init.
    Md5_Init(&context);
    Md5_Update(&context, reinterpret_cast<const unsigned char*>("abc"), 3);
    Md5_Final(&context, digest);
    Md5_To_Hex(digest, hex);
    EXPECT_STREQ(hex, "900150983cd24fb0d6963f7d28e17f72");
}

TEST(PasswordDigest, LetterCaseDoesNotMatter)
{
    struct Row {
        const char* name;
        const char* typed;
        const char* other;
        const char* latin1; // the bytes that are hashed
    };
    // The umlaut row tells Latin-1 from UTF-8: its 8 characters must become 8 bytes, where UTF-8
    // would take 10. It also needs lower-casing beyond ASCII, as Ä has to turn into the byte e4.
    const Row rows[] = {
        {"ascii", "Geheim42", "gEHEIM42", "geheim42"},
        {"umlauts_become_latin1", "ÄRGER-Öl", "ärger-öl", "\xe4rger-\xf6l"},
        {"empty", "", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString typed = QString::fromUtf8(row.typed);
        const QString other = QString::fromUtf8(row.other);
        EXPECT_EQ(passwordLatin1(typed), row.latin1);
        EXPECT_EQ(passwordDigest(typed), passwordDigest(other));
        EXPECT_EQ(passwordDigest(typed), Crypto_Md5_Hex(row.latin1));
    }
    // Only case is levelled out; a trailing space still counts as part of the password.
    EXPECT_NE(passwordDigest(QStringLiteral("geheim")), passwordDigest(QStringLiteral("geheim ")));
}

TEST(LinkKey, HexFormRoundTripsAndRejectsBadTexts)
{
    const LinkKey builtIn = builtInLinkKey();
    EXPECT_NE(builtIn, LinkKey{});
    const std::string hex = linkKeyToHex(builtIn);
    ASSERT_EQ(hex.size(), 64u);
    LinkKey read{};
    ASSERT_TRUE(linkKeyFromHex(hex, &read));
    EXPECT_EQ(read, builtIn);

    std::string upper = hex;
    // The cast to unsigned char is needed because std::toupper is undefined for negative values
    // other than EOF.
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Cleared so that the key left by the first read cannot make the upper-case read look right.
    read = LinkKey{};
    ASSERT_TRUE(linkKeyFromHex(upper, &read));
    EXPECT_EQ(read, builtIn);

    struct Row {
        const char* name;
        std::string text;
    };
    // The first three rows fail by length (0, 63 and 65 digits). The last two keep the full 64
    // characters, so only a check of each character can refuse them.
    const Row bad[] = {
        {"empty", ""},
        {"one_digit_short", hex.substr(1)},
        {"one_digit_long", hex + "0"},
        {"not_hex", "g" + hex.substr(1)},
        {"space_inside", hex.substr(0, 10) + " " + hex.substr(11)},
    };
    for (const Row& row : bad) {
        SCOPED_TRACE(row.name);
        // The marker byte shows that a refused text leaves the target alone. In the row with the
        // space, ten good digits come first, so a reader that stored bytes as it went would
        // already have overwritten it.
        LinkKey kept{};
        kept[0] = 0x42;
        EXPECT_FALSE(linkKeyFromHex(row.text, &kept));
        EXPECT_EQ(kept[0], 0x42);
        EXPECT_EQ(kept[1], 0);
    }
}
