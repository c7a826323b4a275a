#include "StudioAssert.h"

#include <cstdio>
#include <cstdlib>

namespace studio {

void assertFailed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "SOFT ASSERT: \"%s\" in %s:%d\n", condition, file, line);
    std::fflush(stderr);
    const char* fatal = std::getenv("STUDIO_FATAL_ASSERTS");
    if (fatal && *fatal && *fatal != '0')
        std::abort();
}

} // namespace studio
