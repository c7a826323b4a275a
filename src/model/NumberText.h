#pragma once

// Number texts that users type and the program stores or shows, independent
// of the process locale.

#include <string>

// The shortest text with at most 15 significant digits that reads back as
// the same double: the "%g" text whenever that reads back ("16.373819",
// "4294967295", "2", "0.25"), otherwise more digits.
std::string numberText(double value);

// Applies a user's printf-like format to one value into `out` (at most 254
// bytes, never a cut UTF-8 sequence). Accepted: literal text, "%%" and
// exactly one conversion %[-+ #0]*[0-9]{0,3}(.[0-9]{0,3})?l?[diouxXfFeEgG]
// ("l" only before a floating letter). The integer letters print `integer`,
// the floating ones `real`. Any other format is refused: false, `out` empty.
// With Bits32 the integer letters see only the low 32 bits of `integer`, as a
// 32-bit int would print: "%d" reads them signed, "%u" and "%x" unsigned.
enum class IntegerWidth { Bits64, Bits32 };
bool formatNumberValue(const std::string& format, long long integer, double real, std::string& out,
                       IntegerWidth width = IntegerWidth::Bits64);

// The integer a value prints as in an integer conversion: truncated toward
// zero and clamped to the range of long long; 0 for NaN.
long long truncatedInteger(double value);
