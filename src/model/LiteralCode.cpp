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
    // Every record text of a project passes through here on each save:
    // whole groups first, written straight into the sized result.
    const auto n = static_cast<std::size_t>(count);
    out.resize((n + 2) / 3 * 4);
    char* o = out.data();
    const char* alphabet = studio::literal_detail::Alphabet;
    std::size_t i = 0;
    for (; i + 3 <= n; i += 3) {
        const unsigned group = (static_cast<unsigned>(bytes[i]) << 16) | (static_cast<unsigned>(bytes[i + 1]) << 8)
            | static_cast<unsigned>(bytes[i + 2]);
        *o++ = alphabet[(group >> 18) & 63];
        *o++ = alphabet[(group >> 12) & 63];
        *o++ = alphabet[(group >> 6) & 63];
        *o++ = alphabet[group & 63];
    }
    if (i < n) {
        const unsigned b1 = i + 1 < n ? bytes[i + 1] : 0u;
        const unsigned group = (static_cast<unsigned>(bytes[i]) << 16) | (b1 << 8);
        *o++ = alphabet[(group >> 18) & 63];
        *o++ = alphabet[(group >> 12) & 63];
        *o++ = i + 1 < n ? alphabet[(group >> 6) & 63] : studio::literal_detail::Fill;
        *o++ = studio::literal_detail::Fill;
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
    // Every code character that is not in the alphabet ends the text as well,
    // so the table alone decides where decoding stops (isalnum per character
    // cost more than the decoding itself when a project is opened).
    const std::size_t size = scrambled.size();
    const auto* in = reinterpret_cast<const unsigned char*>(scrambled.data());
    std::size_t length = 0;
    while (length < size && Decode.position[in[length]] >= 0)
        ++length;

    std::string out(length / 4 * 3 + (length % 4 == 0 ? 0 : length % 4 - 1), '\0');
    char* o = out.data();
    std::size_t i = 0;
    for (; i + 4 <= length; i += 4) {
        const unsigned group = (static_cast<unsigned>(Decode.position[in[i]]) << 18)
            | (static_cast<unsigned>(Decode.position[in[i + 1]]) << 12)
            | (static_cast<unsigned>(Decode.position[in[i + 2]]) << 6)
            | static_cast<unsigned>(Decode.position[in[i + 3]]);
        *o++ = static_cast<char>((group >> 16) & 0xFF);
        *o++ = static_cast<char>((group >> 8) & 0xFF);
        *o++ = static_cast<char>(group & 0xFF);
    }
    const std::size_t rest = length - i;
    if (rest >= 2) {
        unsigned group = (static_cast<unsigned>(Decode.position[in[i]]) << 18)
            | (static_cast<unsigned>(Decode.position[in[i + 1]]) << 12);
        if (rest == 3)
            group |= static_cast<unsigned>(Decode.position[in[i + 2]]) << 6;
        *o++ = static_cast<char>((group >> 16) & 0xFF);
        if (rest == 3)
            *o++ = static_cast<char>((group >> 8) & 0xFF);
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
