#pragma once

// The scrambling code of the project: base64 over an alphabet of our own order
// with "!" as the fill character. Fixed texts (record keys, box titles, ...)
// are held scrambled in the binary and turned into text at each use; the same
// code scrambles every record text stored in a project file.
//
// The alphabet order is frozen: changing it makes every existing project file
// unreadable.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace studio::literal_detail {

inline constexpr char Alphabet[65] = "K2X5J19LfnFsPiQtIrVlHySu7RdmBjbEYCAOgcqhx4ze+Tw0GMZkD3opUa6WvN/8";
inline constexpr char Fill = '!';

template <std::size_t N>
struct Scrambled {
    // N includes the terminating zero of the plain literal.
    static constexpr std::size_t Length = ((N - 1) + 2) / 3 * 4;
    std::array<char, Length + 1> text{};
    bool backslash = false; //!< the plain text holds a "\\", which may start an escape
    bool control = false;   //!< the plain text holds a byte below 0x20
    constexpr const char* c_str() const { return text.data(); }
};

template <std::size_t N>
constexpr Scrambled<N> scramble(const char (&plain)[N])
{
    Scrambled<N> out{};
    std::size_t o = 0;
    const std::size_t n = N - 1;
    for (std::size_t i = 0; i < n; i += 3) {
        const unsigned b0 = static_cast<unsigned char>(plain[i]);
        const unsigned b1 = i + 1 < n ? static_cast<unsigned char>(plain[i + 1]) : 0u;
        const unsigned b2 = i + 2 < n ? static_cast<unsigned char>(plain[i + 2]) : 0u;
        const unsigned group = (b0 << 16) | (b1 << 8) | b2;
        out.text[o++] = Alphabet[(group >> 18) & 63];
        out.text[o++] = Alphabet[(group >> 12) & 63];
        out.text[o++] = i + 1 < n ? Alphabet[(group >> 6) & 63] : Fill;
        out.text[o++] = i + 2 < n ? Alphabet[group & 63] : Fill;
    }
    out.text[o] = '\0';
    for (std::size_t i = 0; i < n; ++i) {
        out.backslash = out.backslash || plain[i] == '\\';
        out.control = out.control || static_cast<unsigned char>(plain[i]) < 0x20;
    }
    return out;
}

} // namespace studio::literal_detail

// A fixed text held scrambled: the plain literal only feeds the compile-time
// scrambler, the binary keeps the scrambled form. Yields a `const char*` to the
// scrambled text; pass it to unscrambleLiteral() where the text is used.
#define STUDIO_SCRAMBLED(plain)                                                            \
    ([]() -> const char* {                                                                 \
        static constexpr auto scrambled_ = ::studio::literal_detail::scramble(plain);      \
        return scrambled_.c_str();                                                         \
    }())

// The plain text of a fixed text, decoded anew at every use.
#define STUDIO_TEXT(plain) unscrambleLiteral(STUDIO_SCRAMBLED(plain))

// A fixed text held scrambled (record keys), typed so that the record
// operations can take it as it is and decode it only where a field is written
// or looked up: a lookup in an empty record text decodes nothing.
#define STUDIO_SCRAMBLED_LITERAL(plain)                                                    \
    ([]() -> ScrambledLiteral {                                                            \
        static constexpr auto scrambled_ = ::studio::literal_detail::scramble(plain);      \
        return ScrambledLiteral(scrambled_.c_str(), scrambled_.Length, sizeof(plain) - 1,  \
                                scrambled_.backslash, scrambled_.control);                 \
    }())

// A family of record keys from one list `LIST(KEY)` of `KEY(name, "@Text")`
// rows: one function per key returning it scrambled, and allKeys() with the
// plain texts for the check that no key's pattern hides in another. Use it
// inside the family's namespace.
#define STUDIO_RECORD_KEY_FUNCTION_(name, plain) \
    inline ScrambledLiteral name() { return STUDIO_SCRAMBLED_LITERAL(plain); }
#define STUDIO_RECORD_KEY_ENTRY_(name, plain) name(),
#define STUDIO_DEFINE_RECORD_KEYS(LIST)                                                    \
    LIST(STUDIO_RECORD_KEY_FUNCTION_)                                                      \
    inline std::vector<std::string> allKeys() { return {LIST(STUDIO_RECORD_KEY_ENTRY_)}; }

// The 64-character alphabet; position n stands for the 6-bit number n.
extern const char* const codeAlphabet;

std::string unscrambleLiteral(const char* scrambled);

// A scrambled fixed text as STUDIO_SCRAMBLED yields it; its plain text comes
// into being only where it is used (text(), or the conversion).
class ScrambledLiteral
{
public:
    constexpr ScrambledLiteral(const char* scrambled, std::size_t size, std::size_t plainSize, bool backslash,
                               bool control)
        : m_scrambled(scrambled), m_size(size), m_plainSize(plainSize), m_backslash(backslash), m_control(control)
    {
    }

    const char* scrambled() const { return m_scrambled; }
    std::size_t size() const { return m_size; }
    // Bytes the plain decoding gives (before escapes are replaced).
    std::size_t plainSize() const { return m_plainSize; }
    // Without a backslash there is no escape, and the plain decoding alone
    // gives what unscrambleLiteral gives.
    bool mayHoldEscapes() const { return m_backslash; }
    // A byte below 0x20 in the plain text, an escape's result included.
    bool mayHoldControlBytes() const { return m_backslash || m_control; }
    std::string text() const { return unscrambleLiteral(m_scrambled); }
    operator std::string() const { return text(); }

private:
    const char* m_scrambled; //!< zero-terminated, static storage
    std::size_t m_size;      //!< characters before the zero
    std::size_t m_plainSize; //!< bytes of the text it was scrambled from
    bool m_backslash;        //!< known when the text was scrambled at compile time
    bool m_control;          //!< likewise
};

std::string scrambleText(const unsigned char* bytes, int count);
std::string scrambleText(const char* text);
std::string scrambleText(const std::string& bytes);
// The same written into `out`, whose buffer is reused: a save scrambles
// every record through one buffer instead of a fresh one per record.
void scrambleInto(const unsigned char* bytes, int count, std::string& out);
void scrambleInPlace(std::string& bytes);

std::string unscrambleText(const std::string& scrambled);
void unscrambleInPlace(std::string& bytes);
// Decodes `size` code characters into `out`, which holds at least
// unscrambledCapacity(size) bytes, and returns the number of bytes written.
// As unscrambleText: the first character outside the code ends the text.
std::size_t unscrambleInto(const char* scrambled, std::size_t size, char* out);
// The same for code made by the compile-time scrambler from `plainSize`
// bytes: every character is known to be code, so none is checked. `out`
// holds at least unscrambledCapacity() of the code's length.
std::size_t unscrambleScrambledLiteral(const char* scrambled, std::size_t plainSize, char* out);
constexpr std::size_t unscrambledCapacity(std::size_t size) { return size / 4 * 3 + 2; }

// Decodes, then turns the escapes \n, \r and \t into control characters.
std::string unscrambleLiteral(const std::string& scrambled);
// The same written into `out` (at least unscrambledCapacity(strlen) bytes);
// returns the length of the plain text.
std::size_t unscrambleLiteralInto(const char* scrambled, std::size_t size, char* out);
// The same appended to `out`.
void appendUnscrambledLiteral(std::string& out, const char* scrambled);

bool isCodeCharacter(char c);
