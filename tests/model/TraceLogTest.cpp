/*
 * Checks the trace log by what comes out of it on standard error, on standard output and in the
 * trace file: the shape of the lines, whole lines from several threads and no waiting on a full
 * pipe. The fixture sets up one temporary folder and one trace file for the whole suite. Tests
 * pick out their own lines by a marker in the message; the file keeps growing from test to test,
 * so a marker must not occur in another test's lines.
 */
#include "TraceLog.h"

#include "SourceName.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <future>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Matches anywhere in a line and returns it without its line feed, so a line glued to another's
// text counts once and then fails the pattern check.
std::vector<std::string> linesWith(const std::string& text, const std::string& marker)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find(marker) != std::string::npos)
            out.push_back(line);
    }
    return out;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Puts a backslash before each special character; $& stands for the matched character, so "."
// becomes "\.". The percent sign is left alone, which keeps placeholders such as %P intact.
std::string regexEscape(const std::string& text)
{
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(text, special, R"(\$&)");
}

const char* const TimePattern = R"(\d\d:\d\d:\d\d:\d\d\d)";
const char* const DatePattern = R"(\d\d\.\d\d\.\d\d\d\d)";

// The trace directory is the working directory of the first trace call in the
// process, so the suite moves into a temporary folder before any line.
class TraceLogTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(s_dir->isValid());
        s_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(s_dir->path()));
        initTrace();
        s_file = traceFilePath();
    }

    // The log is closed and the old working directory restored before the folder goes, as
    // resetting the QTemporaryDir deletes it with the trace file inside.
    static void TearDownTestSuite()
    {
        closeTrace();
        QDir::setCurrent(s_previous);
        s_dir.reset();
    }

    // The console lines of `write`, from standard error and standard output.
    template <typename Write>
    static std::pair<std::string, std::string> console(Write write)
    {
        ::testing::internal::CaptureStderr();
        ::testing::internal::CaptureStdout();
        // Google Test captures at the level of the file descriptors, so lines of threads started
        // inside write are caught as well, provided they are joined before it returns.
        write();
        std::string out = ::testing::internal::GetCapturedStdout();
        std::string err = ::testing::internal::GetCapturedStderr();
        return {err, out};
    }

    static std::unique_ptr<QTemporaryDir> s_dir;
    static QString s_previous;
    static std::string s_file;
};

std::unique_ptr<QTemporaryDir> TraceLogTest::s_dir;
QString TraceLogTest::s_previous;
std::string TraceLogTest::s_file;

TEST_F(TraceLogTest, TraceFileLiesInTheFirstWorkingDirectory)
{
    // The canonical path resolves symbolic links, as a temporary folder may be reached through one
    // while the trace path names the real folder.
    const std::string dir = QDir(s_dir->path()).canonicalPath().toStdString() + "/";
    ASSERT_EQ(s_file.compare(0, dir.size(), dir), 0) << s_file;
    EXPECT_EQ(s_file.find('/', dir.size()), std::string::npos) << "directly in it";
}

TEST_F(TraceLogTest, LinesHaveKindComponentTimeAndMessage)
{
    struct Row {
        const char* name;
        void (*write)();
        const char* marker;
        const char* pattern; // empty: no line; %P prefix, %T time, %D date
        bool inFile;
    };
    const Row rows[] = {
        {"error_on_console", [] { traceError(5, "row1 disk full\n"); }, "row1", "E:%P\t%T\trow1 disk full", false},
        {"message_at_level_0", [] { traceMessage(TraceKindMessage, 0, 5, "row2 value %d\n", 42); }, "row2",
         "M:%P\t%T\trow2 value 42", false},
        {"message_above_level_dropped", [] { traceMessage(TraceKindMessage, 1, 5, "row3\n"); }, "row3", "", false},
        {"error_above_level_written", [] { traceMessage(TraceKindError, 3, 5, "row4\n"); }, "row4", "E:%P\t%T\trow4",
         false},
        {"other_kind_is_a_message", [] { traceMessage(7, 0, 5, "row5\n"); }, "row5", "M:%P\t%T\trow5", false},
        // "%s %n" from outside goes through "%s" untouched.
        {"outside_text_is_not_a_format", [] { traceError(5, "row6 100% %s %n\n"); }, "row6",
         "E:%P\t%T\trow6 100% %s %n", false},
        {"error_to_file", [] { traceErrorToFile(5, "row7 lost\n"); }, "row7", "E:%P%S\t%D\t%T\trow7 lost", true},
        {"message_to_file", [] { traceToFile(TraceKindMessage, 5, "row8 %s=%u\n", "x", 7u); }, "row8",
         "M:%P%S\t%D\t%T\trow8 x=7", true},
    };
    // File lines pad "kind:name" to at least eight characters.
    const std::string name = sourceName(5);
    // The 2 stands for the kind letter and the colon: a name of four characters makes 6 and gets
    // two spaces. Comparing first keeps the unsigned subtraction from wrapping for longer names.
    const std::size_t padding = 2 + name.size() < 8 ? 8 - (2 + name.size()) : 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto [err, out] = console(row.write);
        const std::vector<std::string> errLines = linesWith(err, row.marker);
        const std::vector<std::string> outLines = linesWith(out, row.marker);
        const std::vector<std::string> fileLines = linesWith(readFile(s_file), row.marker);
        if (!*row.pattern) {
            EXPECT_TRUE(errLines.empty() && outLines.empty() && fileLines.empty());
            continue;
        }
        // Escaping comes first: done after the replacements it would turn the \d of the time and
        // date patterns into plain text. The lower case "%s" and "%n" of row6 are no placeholders
        // and stay.
        std::string pattern = regexEscape(row.pattern);
        pattern = std::regex_replace(pattern, std::regex("%P"), regexEscape(name));
        pattern = std::regex_replace(pattern, std::regex("%S"), std::string(padding, ' '));
        pattern = std::regex_replace(pattern, std::regex("%T"), TimePattern);
        pattern = std::regex_replace(pattern, std::regex("%D"), DatePattern);
        const std::regex expected(pattern);
        ASSERT_EQ(errLines.size(), 1u) << err;
        EXPECT_TRUE(std::regex_match(errLines[0], expected)) << errLines[0] << "\n" << pattern;
        ASSERT_EQ(outLines.size(), 1u) << out;
        EXPECT_EQ(outLines[0], errLines[0]);
        ASSERT_EQ(fileLines.size(), row.inFile ? 1u : 0u);
        if (row.inFile) {
            EXPECT_EQ(fileLines[0], errLines[0]);
        }
    }
}

TEST_F(TraceLogTest, FourThreadsWriteWholeLines)
{
    constexpr int Threads = 4;
    constexpr int Lines = 1000;
    const auto [err, out] = console([] {
        std::vector<std::thread> threads;
        for (int t = 0; t < Threads; ++t) {
            threads.emplace_back([t] {
                for (int n = 0; n < Lines; ++n)
                    traceToFile(TraceKindMessage, 2, "threaded %d %d end\n", t, n);
            });
        }
        for (std::thread& thread : threads)
            thread.join();
    });
    // The whole line has to match, so text of two threads mixed into one line fails. The thread
    // number is a single digit here, which limits Threads to ten.
    const std::regex whole(R"(M:.*\t)" + std::string(DatePattern) + R"(\t)" + TimePattern
                           + R"(\tthreaded (\d) (\d+) end)");
    const std::pair<const char*, std::string> sinks[] = {{"file", readFile(s_file)}, {"stderr", err}, {"stdout", out}};
    for (const auto& [sink, text] : sinks) {
        SCOPED_TRACE(sink);
        const std::vector<std::string> lines = linesWith(text, "threaded");
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(Threads * Lines));
        // 4000 lines that are all different pairs of thread and number mean that none was lost and
        // none written twice.
        std::set<std::pair<int, int>> seen;
        for (const std::string& line : lines) {
            std::smatch match;
            ASSERT_TRUE(std::regex_match(line, match, whole)) << line;
            EXPECT_TRUE(seen.insert({std::stoi(match[1]), std::stoi(match[2])}).second) << line;
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(Threads * Lines));
    }
}

// A console nobody reads: standard output and error on a pipe that is full.
// Thousands of lines neither hold the caller nor reach the pipe; once the
// pipe has room again, lines reach it again.
TEST_F(TraceLogTest, AFullPipeNobodyReadsHoldsNoCaller)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const int readEnd = ends[0];
    const int writeEnd = ends[1];
    // Filled without waiting, then left blocking as a console is.
    const int flags = ::fcntl(writeEnd, F_GETFL);
    // Without waiting, write fails as soon as the pipe has no room, which ends the loop; on a
    // blocking pipe it would hang there.
    ASSERT_EQ(::fcntl(writeEnd, F_SETFL, flags | O_NONBLOCK), 0);
    const std::string block(4096, 'x');
    while (::write(writeEnd, block.data(), block.size()) > 0) {
    }
    // The blocking mode must be back before the trace runs, since a write that fails at once would
    // hide a caller that waits.
    ASSERT_EQ(::fcntl(writeEnd, F_SETFL, flags), 0);

    // Text still buffered would otherwise go into the full pipe at a later flush and could block
    // the test.
    std::fflush(stdout);
    std::fflush(stderr);
    const int savedOut = ::dup(STDOUT_FILENO);
    const int savedErr = ::dup(STDERR_FILENO);
    ::dup2(writeEnd, STDOUT_FILENO);
    ::dup2(writeEnd, STDERR_FILENO);

    // The lines are written on a second thread so that this one can measure the wait and give up
    // after 60 seconds.
    auto traced = std::async(std::launch::async, [] {
        for (int n = 0; n < 3000; ++n)
            traceMessage(TraceKindMessage, 0, 13, "Antwort %d ohne Anfrage verworfen\n", 356);
    });
    const bool finished = traced.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    // A caller that did wait is let go, so the test ends either way.
    std::string drained;
    ::fcntl(readEnd, F_SETFL, ::fcntl(readEnd, F_GETFL) | O_NONBLOCK);
    char buffer[65536];
    for (ssize_t got; (got = ::read(readEnd, buffer, sizeof buffer)) > 0;)
        drained.append(buffer, static_cast<std::size_t>(got));
    traced.wait();
    // Both streams lead into the same pipe, so this one call has to leave two lines there.
    traceMessage(TraceKindMessage, 0, 13, "after the pipe was read\n");
    for (ssize_t got; (got = ::read(readEnd, buffer, sizeof buffer)) > 0;)
        drained.append(buffer, static_cast<std::size_t>(got));

    ::dup2(savedOut, STDOUT_FILENO);
    ::dup2(savedErr, STDERR_FILENO);
    ::close(savedOut);
    ::close(savedErr);
    ::close(writeEnd);
    ::close(readEnd);

    // The results are checked only after the descriptors are restored, as Google Test prints
    // failures on standard output.
    EXPECT_TRUE(finished) << "the trace waited for a pipe nobody reads";
    EXPECT_TRUE(linesWith(drained, "ohne Anfrage").empty()) << "a line went into a full pipe";
    EXPECT_EQ(linesWith(drained, "after the pipe was read").size(), 2u) << "standard output and error";
}

// Eleven components report under names of their own; every other number,
// 0 and the largest included, under one common name.
TEST(SourceName, NamedComponentsDifferFromEachOtherAndFromTheRest)
{
    const unsigned named[] = {1, 2, 4, 5, 6, 13, 16, 19, 25, 27, 30};
    const std::string common = sourceName(0);
    std::set<std::string> names;
    for (const unsigned number : named) {
        const std::string name = sourceName(number);
        EXPECT_FALSE(name.empty()) << number;
        EXPECT_NE(name, common) << number;
        names.insert(name);
    }
    // A set drops equal names, so a full count means that no two are the same.
    EXPECT_EQ(names.size(), std::size(named));
    EXPECT_FALSE(common.empty());
    for (const unsigned number : {3u, 7u, 12u, 14u, 26u, 31u, 4294967295u})
        EXPECT_EQ(sourceName(number), common) << number;
}

} // namespace
