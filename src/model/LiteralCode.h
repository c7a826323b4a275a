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

namespace studio::literal_detail {

inline constexpr char Alphabet[65] = "K2X5J19LfnFsPiQtIrVlHySu7RdmBjbEYCAOgcqhx4ze+Tw0GMZkD3opUa6WvN/8";
inline constexpr char Fill = '!';

template <std::size_t N>
struct Scrambled {
    // N includes the terminating zero of the plain literal.
    static constexpr std::size_t Length = ((N - 1) + 2) / 3 * 4;
    std::array<char, Length + 1> text{};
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

// The 64-character alphabet; position n stands for the 6-bit number n.
extern const char* const codeAlphabet;

std::string scrambleText(const unsigned char* bytes, int count);
std::string scrambleText(const char* text);
std::string scrambleText(const std::string& bytes);
void scrambleInPlace(std::string& bytes);

std::string unscrambleText(const std::string& scrambled);
void unscrambleInPlace(std::string& bytes);
// Decodes, then turns the escapes \n, \r and \t into control characters.
std::string unscrambleLiteral(const std::string& scrambled);
std::string unscrambleLiteral(const char* scrambled);

bool isCodeCharacter(char c);
