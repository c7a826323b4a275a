/*
 * Keeps one call list for the whole process; calls arriving while recording is off are dropped.
 */
#include "StandInCalls.h"

namespace {
bool g_recording = false;
}

QStringList& standInCalls()
{
    static QStringList calls;
    return calls;
}

void recordStandInCall(const QString& call)
{
    if (g_recording)
        standInCalls().append(call);
}

void setStandInRecording(bool on)
{
    g_recording = on;
}
