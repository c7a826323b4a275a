#include "WorkerThread.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#endif

namespace WorkerThread {

void yieldToWindow()
{
#if defined(__linux__)
    // On Linux the nice value belongs to the thread, not the process, and a
    // new thread starts with its creator's: the window's, relative to which
    // the worker is lowered (a studio started under nice keeps its worker
    // below it, not beside it). A failure costs only the window's share of
    // the core.
    const auto thread = static_cast<id_t>(syscall(SYS_gettid));
    errno = 0;
    const int inherited = getpriority(PRIO_PROCESS, thread);
    if (inherited == -1 && errno != 0)
        return;
    (void)setpriority(PRIO_PROCESS, thread, std::min(inherited + NiceStep, LowestNice));
#endif
}

} // namespace WorkerThread
