#include "WorkerThread.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace WorkerThread {

void yieldToWindow()
{
#if defined(__linux__)
    // On Linux the nice value belongs to the thread, not the process. A
    // failure costs only the window's share of the core.
    constexpr int Nice = 10;
    const auto thread = static_cast<id_t>(syscall(SYS_gettid));
    (void)setpriority(PRIO_PROCESS, thread, Nice);
#endif
}

} // namespace WorkerThread
