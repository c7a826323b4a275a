// The program studio-simulator as installers start it.

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <csignal>

namespace {

QString programPath()
{
    // QStringLiteral takes only a literal, so the build has to define the macro with its quotes.
    return QStringLiteral(STUDIO_SIMULATOR_PROGRAM);
}

// Port 0 lets the system pick a free port, so the tests don't clash with a simulator already
// running on the default ports.
const QStringList FreePorts = {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--relay-port"),
                               QStringLiteral("0"), QStringLiteral("--discovery-port"), QStringLiteral("0")};

} // namespace

TEST(SimulatorProgram, PrintsOneLineWhenListeningAndStopsWhenAskedTo)
{
    QProcess program;
    program.start(programPath(), FreePorts + QStringList{QStringLiteral("--test")});
    ASSERT_TRUE(program.waitForStarted());
    // The line on stdout is the sign that the program is up; writing and stopping come after it.
    ASSERT_TRUE(program.waitForReadyRead(10000));
    const QString line = QString::fromUtf8(program.readLine()).trimmed();
    EXPECT_TRUE(line.startsWith(QStringLiteral("Steuerungssimulator hört auf 127.0.0.1"))) << line.toStdString();

    // Test mode takes command lines on stdin and answers each.
    program.write("received\n");
    ASSERT_TRUE(program.waitForReadyRead(10000));
    // No peer has connected, so the count of messages is 0.
    EXPECT_EQ(QString::fromUtf8(program.readLine()).trimmed(), QStringLiteral("ok: 0 Nachrichten empfangen"));

    program.terminate();
    ASSERT_TRUE(program.waitForFinished(10000));
    // On Unix terminate() sends SIGTERM, whose default action would end the process as a crash. A
    // normal exit with code 0 needs the program to catch it and leave by itself.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

TEST(SimulatorProgram, HelpAndBadOptions)
{
    struct Row {
        const char* name;
        QStringList arguments;
        int exitCode;
        const char* output; // expected in stdout or stderr
    };
    // Exit codes tell the cases apart: 0 for help, 2 for a bad option, 1 for a project that can't
    // be opened. The last row passes the program's own file as the project, which exists but is no
    // database.
    const Row rows[] = {
        {"help", {QStringLiteral("--help")}, 0, "--discovery-port"},
        {"bad_key", {QStringLiteral("--key"), QStringLiteral("123")}, 2, "64 Hex-Ziffern"},
        {"project_not_a_database", FreePorts + QStringList{QStringLiteral("--project"), QStringLiteral(STUDIO_SIMULATOR_PROGRAM)},
         1, "Projektdatei"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QProcess program;
        program.start(programPath(), row.arguments);
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitCode(), row.exitCode);
        // Both streams are joined, so a row needn't say which one carries its text.
        const QString output = QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
        EXPECT_TRUE(output.contains(QString::fromUtf8(row.output))) << output.toStdString();
    }
}
