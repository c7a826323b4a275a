#pragma once

// What the probe programs share: the process's own CPU time, and running
// the event loop until it has nothing left to do.

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>

#include <time.h>

inline long long processCpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The dispatcher says it is about to block before every wait, also when the
// events it then delivers post further ones (a layout request after the
// pages came): each round delivers what the one before left posted, so what
// follows (an idle window measured) starts with nothing of the work before.
inline void runUntilIdle()
{
    for (int round = 0; round < 4; ++round) {
        QEventLoop loop;
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
                         &QEventLoop::quit);
        loop.exec();
        QCoreApplication::sendPostedEvents();
    }
}
