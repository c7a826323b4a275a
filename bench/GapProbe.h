#pragma once

// What the window-hold probe programs share: the longest gap between two
// ticks of a 10 ms timer on the window's thread while a piece of work is
// taken in, and their exchange with the benchmark that starts them.
//
// The exchange: the program writes "ready" when its window is set up, then
// for every line "go" it reads does one measurement and writes
// "gap <cpu ns> <wall ns>" (the longest gap by the thread's own CPU time and
// by the wall clock) or "fail <why>"; any other line ends it. The lines go
// to the stream the program was started with as its standard output; the
// program's own standard output is moved elsewhere first, as the studio
// writes trace lines there.

#include "Dialog_Seam.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include <time.h>
#include <unistd.h>

namespace GapProbe {

inline long long threadCpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

inline long long wallNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Gap {
    long long cpu = 0;     //!< ns of the thread's own CPU time
    long long wall = 0;    //!< ns by the wall clock
    bool complete = false; //!< the work was done within the time allowed
};

// A modal box or dialog runs the event loop while it waits for the user, so
// the window's ticks go on meanwhile. Work that answers one in place calls
// userTurn() where the box would wait: the hold before the box and the one
// after the answer then count apart, as the user meets them. Outside a
// measurement it does nothing.
inline std::function<void()>& userTurnHook()
{
    static std::function<void()> hook;
    return hook;
}

inline void userTurn()
{
    if (userTurnHook())
        userTurnHook()();
}

// Starts a 10 ms timer, then `start` from the event loop (the first byte
// sent, or the user's command), and runs the events until `complete` holds
// and `settleMs` more have passed with ticks (what the work leaves to later
// turns is counted too). The longest gap from the start to the last tick.
inline Gap measure(const std::function<void()>& start, const std::function<bool()>& complete, int settleMs,
                   int timeoutMs)
{
    Gap gap;
    long long lastCpu = 0;
    long long lastWall = 0;
    long long doneAt = -1;
    long long lastTick = 0;
    bool started = false;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(10);
    const auto ticked = [&] {
        const long long cpu = threadCpuNanoseconds();
        const long long wall = wallNanoseconds();
        if (started) {
            gap.cpu = std::max(gap.cpu, cpu - lastCpu);
            gap.wall = std::max(gap.wall, wall - lastWall);
        }
        lastCpu = cpu;
        lastWall = wall;
        lastTick = wall;
    };
    QObject::connect(&tick, &QTimer::timeout, ticked);
    userTurnHook() = ticked;
    tick.start();
    QTimer::singleShot(0, [&] {
        lastCpu = threadCpuNanoseconds();
        lastWall = wallNanoseconds();
        started = true;
        start();
    });
    const long long from = wallNanoseconds();
    const long long settle = static_cast<long long>(settleMs) * 1000000LL;
    while (true) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        const long long now = wallNanoseconds();
        // The work may end inside `complete` (a command run from there):
        // what it holds after its last tick is counted by the next one.
        if (started && doneAt < 0 && complete())
            doneAt = wallNanoseconds();
        if (doneAt >= 0 && lastTick >= doneAt + settle) {
            gap.complete = true;
            break;
        }
        if (now - from > static_cast<long long>(timeoutMs) * 1000000LL)
            break;
    }
    tick.stop();
    userTurnHook() = nullptr;
    return gap;
}

// Every box the work asks is shown for real (what it costs the window is
// part of the hold) and answered with its safe button; `asked` counts them.
inline void showBoxes(int* asked = nullptr)
{
    Dialog_Seam::setHandler([asked](const Dialog_Seam::Request& request) {
        Dialog_Seam::Answer answer;
        if (request.kind >= Dialog_Seam::Kind::Information && request.kind <= Dialog_Seam::Kind::Critical) {
            std::unique_ptr<QMessageBox> box = Dialog_Seam::messageBox(request);
            box->show();
            box->repaint();
            box->close();
            answer.button = request.buttons.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
        }
        if (asked)
            ++*asked;
        std::fprintf(stderr, "asked: %.200s\n", request.text.toUtf8().constData());
        return answer;
    });
}

// The exchange's own stream: a copy of the standard output the program was
// started with, taken before anything else writes there.
inline FILE*& reportStream()
{
    static FILE* stream = nullptr;
    return stream;
}

// Keeps the program's standard output for the exchange and sends what the
// program itself writes there to its standard error.
inline void takeStandardOutput()
{
    std::fflush(stdout);
    reportStream() = fdopen(dup(1), "w");
    dup2(2, 1);
}

inline void report(const char* line)
{
    std::fprintf(reportStream(), "%s\n", line);
    std::fflush(reportStream());
}

// Waits for the benchmark's next line; true for "go".
inline bool nextRound()
{
    char line[32] = {};
    return std::fgets(line, sizeof line, stdin) && std::strncmp(line, "go", 2) == 0;
}

inline void reportGap(const Gap& gap)
{
    if (!gap.complete) {
        report("fail the work was not done in time");
        return;
    }
    std::fprintf(reportStream(), "gap %lld %lld\n", gap.cpu, gap.wall);
    std::fflush(reportStream());
}

// Ends the program at once, without tearing down what the rounds left
// behind, but not without its folder: the projects written there are large.
[[noreturn]] inline void end(QTemporaryDir& folder)
{
    folder.remove();
    std::_Exit(0);
}

} // namespace GapProbe
