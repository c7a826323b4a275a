#pragma once

// What the probe programs share: the process's own CPU time, and running
// the event loop until it has nothing left to do.

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QObject>

#include <time.h>

inline long long processCpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

inline void runUntilIdle()
{
    QEventLoop loop;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
                     &QEventLoop::quit);
    loop.exec();
}
