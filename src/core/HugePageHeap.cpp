#include "HugePageHeap.h"

#include <cstdlib>
#include <string>

#if defined(__linux__) && defined(__GLIBC__)
#include <unistd.h>
#endif

namespace HugePageHeap {

void restartWithIt(char** argv)
{
#if defined(__linux__) && defined(__GLIBC__)
    // Set before the restart: the new start, and every program this one
    // starts, finds it and goes on.
    constexpr const char* Restarted = "STUDIO_HUGE_PAGE_HEAP";
    if (!argv || !argv[0] || std::getenv(Restarted))
        return;
    setenv(Restarted, "1", 1);
    const char* given = std::getenv("GLIBC_TUNABLES");
    std::string tunables = given ? given : "";
    // A choice made in the environment stands.
    if (tunables.find("glibc.malloc.hugetlb") != std::string::npos)
        return;
    if (!tunables.empty())
        tunables += ':';
    tunables += "glibc.malloc.hugetlb=1";
    setenv("GLIBC_TUNABLES", tunables.c_str(), 1);
    execv("/proc/self/exe", argv);
    // Not restarted: the program runs on with the heap it has.
#else
    (void)argv;
#endif
}

} // namespace HugePageHeap
