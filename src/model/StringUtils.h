#pragma once

// Small text helpers shared by the records and their neighbours.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

std::string replaceAll(std::string text, const std::string& search, const std::string& replacement);
bool replaceAllInPlace(std::string& text, const std::string& search, const std::string& replacement);

// Two upper-case hex digits per byte, no separators.
std::string toHexString(const unsigned char* bytes, int count);
// Reads digit pairs into `out`, never more than `capacity` bytes; returns the
// number of bytes written.
std::size_t hexToBytes(unsigned char* out, std::size_t capacity, std::string_view hex);

std::string trimSpaces(const std::string& text);

std::vector<std::string> splitString(const char* text, const char* delimiter);
std::vector<std::string> splitString(const char* text, char delimiter);
// The first `maxPieces` pieces that splitString gives, as views into `text`
// (which ends at its first zero byte, as a C string does); nothing after the
// last of them is read, so a reader that needs a few fields of an outside
// text pays for those alone.
std::vector<std::string_view> splitStringHead(std::string_view text, char delimiter, std::size_t maxPieces);

// Number texts of records and settings, independent of the process locale.
// atoi: a value up to UINT_MAX wraps around into the int range (so "%u" of
// a negative int reads back as that int); beyond UINT_MAX and below INT_MIN
// the value saturates.
int textToInt(std::string_view text);
// strtoul with base 0 (0x.. hexadecimal, 0.. octal), saturating at 32 bits.
unsigned textToUInt(std::string_view text);
// strtod in the C locale.
double textToDouble(std::string_view text);
// printf "%f" in the C locale; a value whose fixed text would exceed 63
// characters is written in the shortest exponent form that reads back exactly.
std::string formatDouble(double value);
