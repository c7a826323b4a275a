#pragma once

// Calls received by the placeholders of subsystems that are not built yet,
// in the order they arrived, as "Class::operation(arguments)". Recording is
// off unless a test switches it on (the timer ticks alone would grow the list
// without end in a running program); the real subsystems record nothing.

#include <QString>
#include <QStringList>

QStringList& standInCalls();
void recordStandInCall(const QString& call);
void setStandInRecording(bool on);
