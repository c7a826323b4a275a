#pragma once

// Runs a step of long work in a later turn of the event loop, after the
// timers that are due and the input that waits have had theirs.
//
// A call posted with QMetaObject::invokeMethod (or QTimer::singleShot(0),
// which posts one) can run right after the step that posted it: Qt's event
// loop hands timers only the turn after a posted call has run, so a read of
// a large answer followed by its posted reload holds the window through
// both. A zero-interval timer is a timer itself: it fires in the same pass
// as the timers already due, after them, and input and posted events go
// first. Work cut into steps chained this way never starves a tick or a key.
//
//     EventLoopTurn::next(this, [this] { buildSlice(); });
//
// The step is dropped when `context` is destroyed before the turn comes.

#include <functional>

class QObject;

class EventLoopTurn
{
public:
    static void next(QObject* context, std::function<void()> step);
};
