/*
 * Reports a failed condition on stderr, and aborts only if STUDIO_FATAL_ASSERTS is set to a text
 * that does not start with 0.
 */
#include "StudioAssert.h"

#include <cstdio>
#include <cstdlib>

namespace studio {

bool assertsFatal()
{
    const char* fatal = std::getenv("STUDIO_FATAL_ASSERTS");
    return fatal && *fatal && *fatal != '0';
}

void assertFailed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "SOFT ASSERT: \"%s\" in %s:%d\n", condition, file, line);
    std::fflush(stderr);
    if (assertsFatal())
        std::abort();
}

} // namespace studio
