// libFuzzer target over the script file reader: whatever bytes a ".zscr"
// file holds, the reader ends without a fault, leaves its fields alone unless
// it says Read, and what it read is written and read back the same whenever
// its header values can be written at all.

#include "ScriptFile.h"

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
    ScriptFile file;
    file.inputs = QStringLiteral("untouched");
    if (file.read(bytes) != ScriptFile::Reading::Read) {
        check(file.inputs == QStringLiteral("untouched"));
        return 0;
    }
    if (!ScriptFile::fitsHeader(file.inputs) || !ScriptFile::fitsHeader(file.outputs)
        || !ScriptFile::fitsHeader(file.eventFilter) || !ScriptFile::fitsHeader(file.password))
        return 0;
    ScriptFile again;
    check(again.read(file.toBytes()) == ScriptFile::Reading::Read);
    check(again.inputs == file.inputs && again.outputs == file.outputs && again.eventFilter == file.eventFilter
          && again.password == file.password && again.script == file.script);
    return 0;
}
