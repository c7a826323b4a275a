#pragma once

// Diagnostic trace lines for developers. Each line names its kind ("E" error,
// "M" message) and the runtime component it concerns:
//   traceMessage: "E:name<TAB>hh:mm:ss:mmm<TAB>message"
//   traceToFile:  "E:name  <TAB>dd.mm.yyyy<TAB>hh:mm:ss:mmm<TAB>message"
// Lines go to standard output and to the debugger output (standard error
// here); traceToFile also appends them to the trace file, which lies in the
// working directory as it was at the first trace call. No line break is
// added: the format supplies one when it wants one. One lock covers a whole
// line, so lines written from several threads never mix. A console that
// takes nothing now (a pipe nobody reads) loses the line instead of holding
// the caller.
//
// Formats come from the program only; pass outside text through "%s" (or
// traceError), never as the format.

#include <string>

#if defined(__GNUC__) || defined(__clang__)
#define STUDIO_PRINTF_FORMAT(formatIndex, firstArgument) __attribute__((format(printf, formatIndex, firstArgument)))
#else
#define STUDIO_PRINTF_FORMAT(formatIndex, firstArgument)
#endif

enum TraceKind {
    TraceKindMessage = 0, // shown as "M"; every kind but 1 is a message
    TraceKindError = 1,   // shown as "E"; written whatever the level
};

void initTrace();
void closeTrace();

// Messages with a level above the trace level (0) are dropped; errors never.
void traceMessage(int kind, int level, unsigned component, const char* format, ...) STUDIO_PRINTF_FORMAT(4, 5);
void traceToFile(int kind, unsigned component, const char* format, ...) STUDIO_PRINTF_FORMAT(3, 4);
void traceError(unsigned component, const char* text);
void traceErrorToFile(unsigned component, const char* text);

// Display hook for a trace window; there is none, so it does nothing.
void traceToWindow(int kind, unsigned component, const char* message);

// The trace file: trace directory plus the fixed file name.
std::string traceFilePath();
