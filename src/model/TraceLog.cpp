#include "TraceLog.h"

#include "LiteralCode.h"
#include "SourceName.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <mutex>

#include <poll.h>
#include <unistd.h>

namespace {

constexpr int TraceLevel = 0;
// Message buffers; the message is cut to what fits.
constexpr std::size_t MessageSize = 4064;
constexpr std::size_t FileMessageSize = 4080;

struct TraceState {
    std::mutex lock;
    bool directoryKnown = false;
    std::string directory; //!< working directory at the first trace call, ends with "/"
};

// Built on first use (thread-safe), so the lock exists before any line.
TraceState& traceState()
{
    static TraceState state;
    return state;
}

// Call with the lock held.
const std::string& traceDirectory(TraceState& state)
{
    if (!state.directoryKnown) {
        state.directoryKnown = true;
        char buffer[4096];
        if (getcwd(buffer, sizeof buffer)) {
            state.directory = buffer;
            if (state.directory.empty() || state.directory.back() != '/')
                state.directory += '/';
        }
    }
    return state.directory;
}

std::string traceFileIn(const std::string& directory)
{
    return directory + unscrambleLiteral(STUDIO_SCRAMBLED("studio_trace.log"));
}

struct LocalTime {
    std::tm fields{};
    int milliseconds = 0;
};

LocalTime localNow()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    LocalTime out;
    localtime_r(&seconds, &out.fields);
    out.milliseconds = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return out;
}

std::string prefixOf(int kind, unsigned component)
{
    std::string prefix = kind == TraceKindError ? "E" : "M";
    prefix += ':';
    prefix += sourceName(component);
    return prefix;
}

// A console nobody reads (a pipe whose reader has stopped, a halted
// terminal) gets nothing rather than hold the thread that traces, which is
// mostly the window's: the line is dropped. A pipe with room takes a write
// of up to PIPE_BUF bytes whole and at once, so a longer line is cut there.
void writeWithoutWaiting(int descriptor, const std::string& line)
{
    pollfd ready{};
    ready.fd = descriptor;
    ready.events = POLLOUT;
    if (::poll(&ready, 1, 0) != 1 || (ready.revents & POLLOUT) == 0)
        return;
    const std::size_t size = std::min(line.size(), static_cast<std::size_t>(PIPE_BUF));
    while (::write(descriptor, line.data(), size) < 0 && errno == EINTR) {
    }
}

// Call with the lock held. Straight to the descriptors: no buffer of the C
// library keeps a line back, and none waits to be flushed.
void writeConsole(const std::string& line)
{
    writeWithoutWaiting(STDOUT_FILENO, line);
    writeWithoutWaiting(STDERR_FILENO, line);
}

} // namespace

void initTrace()
{
    traceState();
}

void closeTrace()
{
}

void traceToWindow(int /*kind*/, unsigned /*component*/, const char* /*message*/)
{
}

std::string traceFilePath()
{
    TraceState& state = traceState();
    std::lock_guard<std::mutex> guard(state.lock);
    return traceFileIn(traceDirectory(state));
}

void traceMessage(int kind, int level, unsigned component, const char* format, ...)
{
    if (kind != TraceKindError && level > TraceLevel)
        return;
    TraceState& state = traceState();
    std::lock_guard<std::mutex> guard(state.lock);
    traceDirectory(state);

    char message[MessageSize];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof message, format ? format : "", arguments);
    va_end(arguments);

    const LocalTime time = localNow();
    char timeText[64];
    std::snprintf(timeText, sizeof timeText, "%02d:%02d:%02d:%03d", time.fields.tm_hour, time.fields.tm_min,
                  time.fields.tm_sec, time.milliseconds);

    traceToWindow(kind, component, message);

    std::string line = prefixOf(kind, component);
    line += '\t';
    line += timeText;
    line += '\t';
    line += message;
    writeConsole(line);
}

void traceToFile(int kind, unsigned component, const char* format, ...)
{
    TraceState& state = traceState();
    std::lock_guard<std::mutex> guard(state.lock);
    const std::string& directory = traceDirectory(state);

    char message[FileMessageSize];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof message, format ? format : "", arguments);
    va_end(arguments);

    const LocalTime time = localNow();
    char dateTime[96];
    std::snprintf(dateTime, sizeof dateTime, "%02d.%02d.%04d\t%02d:%02d:%02d:%03d", time.fields.tm_mday,
                  time.fields.tm_mon + 1, time.fields.tm_year + 1900, time.fields.tm_hour, time.fields.tm_min,
                  time.fields.tm_sec, time.milliseconds);

    std::string line = prefixOf(kind, component);
    if (line.size() < 8)
        line.append(8 - line.size(), ' ');
    line += '\t';
    line += dateTime;
    line += '\t';
    line += message;

    if (std::FILE* file = std::fopen(traceFileIn(directory).c_str(), "a")) {
        std::fwrite(line.data(), 1, line.size(), file);
        std::fclose(file);
    }
    writeConsole(line);
}

void traceError(unsigned component, const char* text)
{
    traceMessage(TraceKindError, 0, component, "%s", text ? text : "");
}

void traceErrorToFile(unsigned component, const char* text)
{
    traceToFile(TraceKindError, component, "%s", text ? text : "");
}
