#include "LiteralCode.h"

#include "LargeText.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

const char* const codeAlphabet = studio::literal_detail::Alphabet;

namespace {

// Position of each character in the alphabet, -1 for characters outside it.
struct DecodeTable {
    signed char position[256];
    constexpr DecodeTable() : position{}
    {
        for (int i = 0; i < 256; ++i)
            position[i] = -1;
        for (int i = 0; i < 64; ++i)
            position[static_cast<unsigned char>(studio::literal_detail::Alphabet[i])] = static_cast<signed char>(i);
    }
};
constexpr DecodeTable Decode;

// The bits each character of a group of four gives to the group's three
// bytes, placed as byte 0, 1 and 2 of a 32-bit value (byte n = bits 8n..8n+7).
// A character outside the alphabet sets bit 31 in every table, so one test of
// the four values together finds it.
struct GroupTables {
    std::uint32_t at[4][256];
    constexpr GroupTables() : at{}
    {
        for (int c = 0; c < 256; ++c) {
            const int p = Decode.position[c];
            const auto u = static_cast<std::uint32_t>(p < 0 ? 0 : p);
            at[0][c] = p < 0 ? 0x80000000u : u << 2;
            at[1][c] = p < 0 ? 0x80000000u : (u >> 4) | ((u & 15u) << 12);
            at[2][c] = p < 0 ? 0x80000000u : ((u >> 2) << 8) | ((u & 3u) << 22);
            at[3][c] = p < 0 ? 0x80000000u : u << 16;
        }
    }
};
constexpr GroupTables Group;

// The two characters of each 12 bits of a group: a record of megabytes is
// scrambled with half the lookups of one character at a time.
struct PairTable {
    char pair[4096][2];
    constexpr PairTable() : pair{}
    {
        for (int v = 0; v < 4096; ++v) {
            pair[v][0] = studio::literal_detail::Alphabet[v >> 6];
            pair[v][1] = studio::literal_detail::Alphabet[v & 63];
        }
    }
};
constexpr PairTable Pairs;

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr bool LittleEndian = true;
#else
constexpr bool LittleEndian = false;
#endif

// The three bytes of a decoded group at `out`. On a little-endian machine as
// one store of four bytes: the fourth lies inside the output's capacity and is
// overwritten by the next group or cut off; decoding in place, it lands on a
// character already read.
inline void storeGroup(char* out, std::uint32_t group)
{
    if constexpr (LittleEndian) {
        std::memcpy(out, &group, 4);
    } else {
        out[0] = static_cast<char>(group);
        out[1] = static_cast<char>(group >> 8);
        out[2] = static_cast<char>(group >> 16);
    }
}

#if defined(__x86_64__) || defined(__i386__)
#define STUDIO_SCRAMBLE_SSSE3 1

// `chars` with the characters of the numbers from `from` on (of the
// quarter of the alphabet that starts there) looked up in `quarter`.
__attribute__((target("ssse3"))) inline __m128i takeQuarter(__m128i chars, __m128i numbers, __m128i nibble,
                                                              __m128i quarter, int from)
{
    const __m128i inQuarter = _mm_cmpgt_epi8(numbers, _mm_set1_epi8(static_cast<char>(from - 1)));
    const __m128i looked = _mm_shuffle_epi8(quarter, nibble);
    return _mm_or_si128(_mm_andnot_si128(inQuarter, chars), _mm_and_si128(inQuarter, looked));
}

// Twelve bytes at a time into sixteen characters, with the SSSE3 byte
// shuffles every x86 processor of the last fifteen years has: a setup of
// 47 MB scrambles in a fraction of the table walk's time. The 6-bit
// numbers come out as the table walk takes them (the first character from
// the top bits of the first byte); the alphabet, in its own order, is four
// lookups of sixteen characters, each kept where its quarter of the
// numbers lies. Reads sixteen bytes for each twelve: the caller stops
// where fewer than sixteen are left. Returns the bytes it scrambled.
__attribute__((target("ssse3"))) std::size_t scrambleGroupsSsse3(const unsigned char* bytes, std::size_t n,
                                                                   char* out)
{
    const char* a = studio::literal_detail::Alphabet;
    const __m128i quarter0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
    const __m128i quarter1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 16));
    const __m128i quarter2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 32));
    const __m128i quarter3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 48));
    // Each group of three bytes b0 b1 b2 into a 32-bit lane as b1 b0 b2 b1.
    const __m128i spread = _mm_setr_epi8(1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10);
    const __m128i low4 = _mm_set1_epi8(0x0f);
    std::size_t i = 0;
    for (; i + 16 <= n; i += 12, out += 16) {
        __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        in = _mm_shuffle_epi8(in, spread);
        // The four 6-bit numbers of each lane, one per byte, first to last.
        const __m128i high =
            _mm_mulhi_epu16(_mm_and_si128(in, _mm_set1_epi32(0x0fc0fc00)), _mm_set1_epi32(0x04000040));
        const __m128i low =
            _mm_mullo_epi16(_mm_and_si128(in, _mm_set1_epi32(0x003f03f0)), _mm_set1_epi32(0x01000010));
        const __m128i numbers = _mm_or_si128(high, low);
        const __m128i nibble = _mm_and_si128(numbers, low4);
        __m128i chars = _mm_shuffle_epi8(quarter0, nibble);
        chars = takeQuarter(chars, numbers, nibble, quarter1, 16);
        chars = takeQuarter(chars, numbers, nibble, quarter2, 32);
        chars = takeQuarter(chars, numbers, nibble, quarter3, 48);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), chars);
    }
    return i;
}

bool hasSsse3()
{
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}
#endif

} // namespace

bool isCodeCharacter(char c)
{
    return c == '+' || c == '/' || std::isalnum(static_cast<unsigned char>(c)) != 0;
}

std::string scrambleText(const unsigned char* bytes, int count)
{
    std::string out;
    scrambleInto(bytes, count, out);
    return out;
}

void scrambleInto(const unsigned char* bytes, int count, std::string& out)
{
    out.clear();
    if (!bytes || count <= 0)
        return;
    // Every record text of a project passes through here on each save:
    // whole groups first, written straight into the sized result.
    const auto n = static_cast<std::size_t>(count);
    const std::size_t size = (n + 2) / 3 * 4;
    // A record of megabytes gets its room in huge pages: fresh memory costs
    // a page fault per 4 KiB otherwise.
    if (size >= LargeText::HugeFrom && out.capacity() < size) {
        std::string().swap(out);
        out.reserve(size);
        LargeText::adviseHugePages(out.data(), size);
    }
    out.resize(size);
    char* o = out.data();
    const char* alphabet = studio::literal_detail::Alphabet;
    std::size_t i = 0;
#if defined(STUDIO_SCRAMBLE_SSSE3)
    if (n >= 16 && hasSsse3()) {
        i = scrambleGroupsSsse3(bytes, n, o);
        o += i / 3 * 4;
    }
#endif
    for (; i + 3 <= n; i += 3) {
        const unsigned group = (static_cast<unsigned>(bytes[i]) << 16) | (static_cast<unsigned>(bytes[i + 1]) << 8)
            | static_cast<unsigned>(bytes[i + 2]);
        std::memcpy(o, Pairs.pair[group >> 12], 2);
        std::memcpy(o + 2, Pairs.pair[group & 4095], 2);
        o += 4;
    }
    if (i < n) {
        const unsigned b1 = i + 1 < n ? bytes[i + 1] : 0u;
        const unsigned group = (static_cast<unsigned>(bytes[i]) << 16) | (b1 << 8);
        *o++ = alphabet[(group >> 18) & 63];
        *o++ = alphabet[(group >> 12) & 63];
        *o++ = i + 1 < n ? alphabet[(group >> 6) & 63] : studio::literal_detail::Fill;
        *o++ = studio::literal_detail::Fill;
    }
}

std::string scrambleText(const char* text)
{
    if (!text)
        return {};
    return scrambleText(reinterpret_cast<const unsigned char*>(text), static_cast<int>(std::char_traits<char>::length(text)));
}

std::string scrambleText(const std::string& bytes)
{
    return scrambleText(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
}

void scrambleInPlace(std::string& bytes)
{
    bytes = scrambleText(bytes);
}

std::size_t unscrambleInto(const char* scrambled, std::size_t size, char* out)
{
    // Every record text of a project passes through here when it is opened:
    // one pass, four characters at a time. Any character outside the
    // alphabet (the fill among them) has a negative position, which a single
    // test of the four positions together catches.
    const auto* in = reinterpret_cast<const unsigned char*>(scrambled);
    const unsigned char* const groupsEnd = in + size / 4 * 4;
    const unsigned char* p = in;
    char* o = out;
    for (; p != groupsEnd; p += 4, o += 3) {
        const std::uint32_t group = Group.at[0][p[0]] | Group.at[1][p[1]] | Group.at[2][p[2]] | Group.at[3][p[3]];
        if (group & 0x80000000u)
            break;
        storeGroup(o, group);
    }
    const auto i = static_cast<std::size_t>(p - in);
    // The code characters of the last, incomplete group: two give one byte,
    // three give two, a single one gives nothing.
    std::size_t rest = 0;
    while (rest < 3 && i + rest < size && Decode.position[in[i + rest]] >= 0)
        ++rest;
    if (rest >= 2) {
        unsigned group = (static_cast<unsigned>(Decode.position[in[i]]) << 18)
            | (static_cast<unsigned>(Decode.position[in[i + 1]]) << 12);
        if (rest == 3)
            group |= static_cast<unsigned>(Decode.position[in[i + 2]]) << 6;
        *o++ = static_cast<char>((group >> 16) & 0xFF);
        if (rest == 3)
            *o++ = static_cast<char>((group >> 8) & 0xFF);
    }
    return static_cast<std::size_t>(o - out);
}

std::size_t unscrambleScrambledLiteral(const char* scrambled, std::size_t plainSize, char* out)
{
    // Record keys pass through here at every lookup.
    const auto* p = reinterpret_cast<const unsigned char*>(scrambled);
    char* o = out;
    for (std::size_t groups = plainSize / 3; groups > 0; --groups, p += 4, o += 3)
        storeGroup(o, Group.at[0][p[0]] | Group.at[1][p[1]] | Group.at[2][p[2]] | Group.at[3][p[3]]);
    // The last group's fill characters carry no bits.
    const std::size_t rest = plainSize % 3;
    if (rest == 1)
        storeGroup(o, Group.at[0][p[0]] | Group.at[1][p[1]]);
    else if (rest == 2)
        storeGroup(o, Group.at[0][p[0]] | Group.at[1][p[1]] | Group.at[2][p[2]]);
    return plainSize;
}

std::string unscrambleText(const std::string& scrambled)
{
    std::string out(unscrambledCapacity(scrambled.size()), '\0');
    out.resize(unscrambleInto(scrambled.data(), scrambled.size(), out.data()));
    return out;
}

void unscrambleInPlace(std::string& bytes)
{
    // The plain text is never longer than its code, so it is written over
    // the code from the front: byte k of the output comes from characters
    // 4k/3 onwards, which are read before anything reaches them.
    const std::size_t size = bytes.size();
    bytes.resize(std::max(size, unscrambledCapacity(size)));
    bytes.resize(unscrambleInto(bytes.data(), size, bytes.data()));
}

namespace {

// \n, \r and \t become control characters, in place; returns the new length.
std::size_t replaceEscapes(char* text, std::size_t size)
{
    std::size_t o = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (text[i] == '\\' && i + 1 < size) {
            const char next = text[i + 1];
            const char control = next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : '\0';
            if (control != '\0') {
                text[o++] = control;
                ++i;
                continue;
            }
        }
        text[o++] = text[i];
    }
    return o;
}

} // namespace

std::size_t unscrambleLiteralInto(const char* scrambled, std::size_t size, char* out)
{
    const std::size_t length = unscrambleInto(scrambled, size, out);
    // Fixed texts are short: a plain loop costs less than a call.
    for (std::size_t i = 0; i < length; ++i) {
        if (out[i] == '\\')
            return replaceEscapes(out, length);
    }
    return length;
}

void appendUnscrambledLiteral(std::string& out, const char* scrambled)
{
    if (!scrambled)
        return;
    const std::size_t size = std::char_traits<char>::length(scrambled);
    const std::size_t start = out.size();
    out.resize(start + unscrambledCapacity(size));
    out.resize(start + unscrambleLiteralInto(scrambled, size, out.data() + start));
}

std::string unscrambleLiteral(const std::string& scrambled)
{
    std::string text(unscrambledCapacity(scrambled.size()), '\0');
    text.resize(unscrambleLiteralInto(scrambled.data(), scrambled.size(), text.data()));
    return text;
}

std::string unscrambleLiteral(const char* scrambled)
{
    std::string text;
    appendUnscrambledLiteral(text, scrambled);
    return text;
}
