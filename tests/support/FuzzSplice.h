#pragma once

// For the libFuzzer targets: fuzzed bytes put into a real text (a record, a
// message the controller sends), so the reader meets them among the keys
// and fields it knows.

#include <cstddef>
#include <cstdint>
#include <string>

// `text` inserted into `around` at `at` 256ths of its length.
inline std::string fuzzSpliced(const std::string& around, const std::string& text, std::uint8_t at)
{
    const std::size_t cut = around.size() * at / 256;
    return around.substr(0, cut) + text + around.substr(cut);
}
