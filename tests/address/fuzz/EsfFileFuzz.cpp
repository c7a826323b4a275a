// libFuzzer target over the ESF reader: whatever bytes a file holds, the
// reader ends without a fault, keeps rows only when it says Read, never more
// than its limit; every kept row has its name and type, and no cell holds a
// field separator, a line break or a zero character.

#include "EsfFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    EsfFile file;
    const EsfFile::Result result = file.readBytes(bytes);
    check(result != EsfFile::Result::OpenFailed);
    if (result != EsfFile::Result::Read) {
        check(file.rows().empty());
        return 0;
    }
    check(!file.rows().empty());
    check(file.rows().size() <= static_cast<std::size_t>(EsfFile::MaxRows));
    for (const EsfFile::Row& row : file.rows()) {
        check(row[EsfFile::Cell_Name].has_value() && row[EsfFile::Cell_Type].has_value());
        for (const std::optional<QString>& cell : row) {
            if (cell) {
                check(!cell->contains(QLatin1Char('\t')) && !cell->contains(QLatin1Char('\n'))
                      && !cell->contains(QChar(0)));
            }
        }
    }
    return 0;
}
