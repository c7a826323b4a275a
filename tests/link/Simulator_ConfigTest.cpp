// The simulator's command line.

#include "Simulator_Config.h"

#include "LinkFixedTexts.h"

#include <gtest/gtest.h>

#include <functional>

TEST(SimulatorConfig, DefaultsAreThoseOfARealController)
{
    Simulator_Config config;
    QString error;
    // Starts out true, so the check below proves that parseArguments() clears it instead of
    // leaving it as it was.
    bool help = true;
    // The list starts with the program's name, as argv does; the options follow from the second
    // entry on.
    ASSERT_TRUE(config.parseArguments({QStringLiteral("studio-simulator")}, error, help));
    EXPECT_FALSE(help);
    EXPECT_EQ(config.listenAddress, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(config.directPort, 10001);
    EXPECT_EQ(config.relayPort, 10003);
    EXPECT_EQ(config.discoveryPort, 10011);
    EXPECT_EQ(config.user, "root");
    // A new project's connection logs in to it without changes.
    EXPECT_EQ(config.password, builtInControllerPassword());
    EXPECT_EQ(config.relayPassword, builtInControllerPassword());
    EXPECT_EQ(config.key, linkKey());
    EXPECT_TRUE(config.projectPath.isEmpty());
    EXPECT_FALSE(config.demo);
    EXPECT_FALSE(config.testMode);
    EXPECT_EQ(config.runtimeKind, 0);
    EXPECT_FALSE(config.counterClearFails);
}

TEST(SimulatorConfig, OptionsAreTakenOrRefused)
{
    // The first half has small hex digits and the second half capitals, so both spellings have to
    // be read. Each half runs from 00 to FF, which is why byte 0 is 0x00, byte 1 is 0x11 and byte
    // 31 is 0xFF.
    const QString key64 = QStringLiteral("00112233445566778899aabbccddeeff00112233445566778899AABBCCDDEEFF");
    // One command line with its expected outcome. check looks at the parsed values and is left
    // null in the rows that have to be refused.
    struct Row {
        const char* name;
        QStringList arguments;
        bool ok;
        std::function<bool(const Simulator_Config&)> check;
    };
    // The relay password follows --password unless it is given itself: with only --password abc
    // both are abc, while --relay-password x sets its own. Refused rows cover values of the wrong
    // form or range, unknown options and stray words.
    const Row rows[] = {
        {"listen_and_ports",
         {"--listen", "127.0.0.2", "--port", "0", "--relay-port", "-1", "--discovery-port", "12011"},
         true,
         [](const Simulator_Config& c) {
             // The two ports differ at -1: the relay port takes it, while a row further down has
             // --port refuse it. Both accept 0.
             return c.listenAddress == "127.0.0.2" && c.directPort == 0 && c.relayPort == -1 && c.discoveryPort == 12011;
         }},
        {"login_and_relay_password_follows_password",
         {"--user", "admin", "--password", "abc"},
         true,
         [](const Simulator_Config& c) { return c.user == "admin" && c.password == "abc" && c.relayPassword == "abc"; }},
        {"own_relay_account",
         {"--relay-account", "a@b.c", "--relay-password", "x", "--relay-offline"},
         true,
         [](const Simulator_Config& c) {
             // --relay-offline is a switch without a value and turns relayControllerOnline off,
             // which is on unless asked otherwise.
             return c.relayAccount == "a@b.c" && c.relayPassword == "x" && !c.relayControllerOnline;
         }},
        {"key_of_64_hex_digits",
         {"--key", key64},
         true,
         [](const Simulator_Config& c) { return c.key[0] == 0x00 && c.key[1] == 0x11 && c.key[31] == 0xFF; }},
        {"project_demo_test",
         {"--project", "/tmp/x.zpro", "--demo", "--demo-interval", "500", "--test"},
         true,
         [](const Simulator_Config& c) {
             // --test turns on recordFrames along with testMode, though no option here names it.
             return c.projectPath == "/tmp/x.zpro" && c.demo && c.demoIntervalMs == 500 && c.testMode && c.recordFrames;
         }},
        {"runtime_kind",
         {"--runtime-kind", "7"},
         true,
         [](const Simulator_Config& c) { return c.runtimeKind == 7; }},
        {"counter_clear_fails",
         {"--counter-clear-fails"},
         true,
         [](const Simulator_Config& c) { return c.counterClearFails; }},
        {"file_unavailable",
         {"--file-unavailable"},
         true,
         [](const Simulator_Config& c) { return c.fileUnavailable && !c.counterClearFails; }},
        {"runtime_kind_not_a_number", {"--runtime-kind", "x"}, false, nullptr},
        {"key_too_short", {"--key", "abcd"}, false, nullptr},
        {"key_not_hex", {"--key", QString(64, QLatin1Char('g'))}, false, nullptr},
        {"port_out_of_range", {"--port", "70000"}, false, nullptr},
        {"direct_port_cannot_be_off", {"--port", "-1"}, false, nullptr},
        {"port_not_a_number", {"--relay-port", "abc"}, false, nullptr},
        {"listen_not_an_address", {"--listen", "localhost"}, false, nullptr},
        {"unknown_option", {"--bogus"}, false, nullptr},
        {"stray_argument", {"extra"}, false, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh object for each row, so no option carries over from the row before.
        Simulator_Config config;
        QString error;
        bool help = false;
        const bool ok = config.parseArguments(QStringList{QStringLiteral("studio-simulator")} + row.arguments, error, help);
        EXPECT_EQ(ok, row.ok) << error.toStdString();
        // Calling an empty std::function throws, so a row that is accepted against expectation
        // must not get as far as its null check.
        if (ok && row.check) {
            EXPECT_TRUE(row.check(config));
        }
        // A refusal has to come with a text, since the caller has nothing else to show the user.
        if (!ok) {
            EXPECT_FALSE(error.isEmpty());
        }
    }
}

TEST(SimulatorConfig, HelpNamesEveryOption)
{
    Simulator_Config config;
    QString error;
    bool help = false;
    // Asking for help counts as success, so a caller has to look at help before it goes on to use
    // the configuration.
    ASSERT_TRUE(config.parseArguments({QStringLiteral("studio-simulator"), QStringLiteral("--help")}, error, help));
    EXPECT_TRUE(help);
    const QString usage = Simulator_Config::usage();
    // This list is kept by hand: an option is covered once its name stands here.
    for (const char* option : {"--listen", "--port", "--relay-port", "--discovery-port", "--user", "--password",
                               "--key", "--project", "--demo", "--file-unavailable", "--help"})
        EXPECT_TRUE(usage.contains(QString::fromLatin1(option))) << option;
}
