#include "LiteralCode.h"

#include <cctype>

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

void replaceEscape(std::string& text, char letter, char control)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == letter) {
            out += control;
            ++i;
        } else {
            out += text[i];
        }
    }
    text.swap(out);
}

} // namespace

bool isCodeCharacter(char c)
{
    return c == '+' || c == '/' || std::isalnum(static_cast<unsigned char>(c)) != 0;
}

std::string scrambleText(const unsigned char* bytes, int count)
{
    std::string out;
    if (!bytes || count <= 0)
        return out;
    const auto n = static_cast<std::size_t>(count);
    out.reserve((n + 2) / 3 * 4);
    const char* alphabet = studio::literal_detail::Alphabet;
    for (std::size_t i = 0; i < n; i += 3) {
        const unsigned b0 = bytes[i];
        const unsigned b1 = i + 1 < n ? bytes[i + 1] : 0u;
        const unsigned b2 = i + 2 < n ? bytes[i + 2] : 0u;
        const unsigned group = (b0 << 16) | (b1 << 8) | b2;
        out += alphabet[(group >> 18) & 63];
        out += alphabet[(group >> 12) & 63];
        out += i + 1 < n ? alphabet[(group >> 6) & 63] : studio::literal_detail::Fill;
        out += i + 2 < n ? alphabet[group & 63] : studio::literal_detail::Fill;
    }
    return out;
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

std::string unscrambleText(const std::string& scrambled)
{
    std::string out;
    out.reserve(scrambled.size() / 4 * 3 + 2);
    unsigned group = 0;
    int have = 0;
    for (char c : scrambled) {
        if (c == studio::literal_detail::Fill || !isCodeCharacter(c))
            break;
        const int pos = Decode.position[static_cast<unsigned char>(c)];
        if (pos < 0)
            break; // cannot happen for a code character; keeps bad input harmless
        group = (group << 6) | static_cast<unsigned>(pos);
        if (++have == 4) {
            out += static_cast<char>((group >> 16) & 0xFF);
            out += static_cast<char>((group >> 8) & 0xFF);
            out += static_cast<char>(group & 0xFF);
            group = 0;
            have = 0;
        }
    }
    if (have == 2) {
        out += static_cast<char>((group >> 4) & 0xFF);
    } else if (have == 3) {
        out += static_cast<char>((group >> 10) & 0xFF);
        out += static_cast<char>((group >> 2) & 0xFF);
    }
    return out;
}

void unscrambleInPlace(std::string& bytes)
{
    bytes = unscrambleText(bytes);
}

std::string unscrambleLiteral(const std::string& scrambled)
{
    std::string text = unscrambleText(scrambled);
    if (text.find('\\') == std::string::npos)
        return text;
    replaceEscape(text, 'n', '\n');
    replaceEscape(text, 'r', '\r');
    replaceEscape(text, 't', '\t');
    return text;
}

std::string unscrambleLiteral(const char* scrambled)
{
    return unscrambleLiteral(std::string(scrambled ? scrambled : ""));
}
