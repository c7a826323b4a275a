// libFuzzer target over the CSV reader of register lists: whatever text a
// file holds, with any separator and text delimiter, the reader ends without
// a fault, and no field holds more characters than the whole text.
//
// Input: byte 0 chooses the separator, byte 1 the text delimiter, the rest
// is the text (as UTF-8, as the reader's default codec takes it).

#include "QtCSVReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

const char* const Separators[] = {",", ";", "\t", "", ";;"};
const char* const Delimiters[] = {"\"", "'", "", "\"\""};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const QString separator = QString::fromLatin1(Separators[data[0] % std::size(Separators)]);
    const QString delimiter = QString::fromLatin1(Delimiters[data[1] % std::size(Delimiters)]);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 2), static_cast<int>(size - 2));
    const QList<QStringList> rows = QtCSV::Reader::readText(text, separator, delimiter);
    for (const QStringList& row : rows) {
        for (const QString& field : row)
            check(field.size() <= text.size());
    }
    return 0;
}
