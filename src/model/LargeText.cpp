#include "LargeText.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace LargeText {

void adviseHugePages(void* data, std::size_t size)
{
#if defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t huge = std::uintptr_t(2) << 20;
    const auto from = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t start = (from + huge - 1) & ~(huge - 1);
    const std::uintptr_t end = (from + size) & ~(huge - 1);
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}

void assign(std::string& text, const char* data, std::size_t size)
{
    if (size < HugeFrom || text.capacity() >= size) {
        text.assign(data, size);
        return;
    }
    // The old room is freed first, so the old and the new are never held
    // at once; the new one is advised before anything touches it. An eighth
    // more lets the record written back a few bytes longer (a device
    // renumbered) stay in the memory it has instead of moving into fresh
    // memory twice its size.
    std::string().swap(text);
    const std::size_t room = size + size / 8;
    text.reserve(room);
    adviseHugePages(text.data(), room);
    text.append(data, size);
}

void reserveFor(std::string& text, std::size_t done, std::size_t total)
{
    if (done == 0 || done >= total || done < total / 64)
        return;
    const std::size_t whole = text.size() / done * total;
    const std::size_t room = whole + whole / 2;
    if (room < HugeFrom || text.capacity() >= whole)
        return;
    text.reserve(room);
    adviseHugePages(text.data(), room);
}

} // namespace LargeText
