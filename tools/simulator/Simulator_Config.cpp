/*
 * Turns the simulator's command line into a filled configuration. The constructor sets working
 * defaults, and parseArguments() then overwrites fields from the options given, stopping at the
 * first bad one with a German message. Option names, value names and help texts come from one
 * table that addOptions() loads into a fresh parser, both for parsing and for the help text.
 * Values are checked in parseArguments() and readPort(), not in the table.
 */
#include "Simulator_Config.h"

#include "LinkFixedTexts.h"
#include "Network_Message.h"
#include "Program_Version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QHostAddress>

namespace {

// The options, once: parseArguments() and usage() both read them.
struct OptionRow {
    const char* name;
    const char* valueName; // null for a flag
    const char* description;
};

// Each name must match the literal that parseArguments() asks for, since the parser treats an
// undeclared name as not set. The defaults quoted in the descriptions are plain text, so a change
// in the constructor has to be repeated here.
const OptionRow optionRows[] = {
    {"listen", "adresse", "Adresse, an die alle Sockets gebunden werden (Vorgabe 127.0.0.1)."},
    {"port", "port", "Port der direkten Verbindung (Vorgabe 10001, 0 = freier Port)."},
    {"relay-port", "port", "Port des Relay-Servers (Vorgabe 10003, 0 = freier Port, -1 = keiner)."},
    {"discovery-port", "port", "UDP-Port der Steuerungssuche (Vorgabe 10011, 0 = freier Port, -1 = keiner)."},
    {"user", "name", "Benutzer der Anmeldung an der Steuerung (Vorgabe root)."},
    {"password", "passwort", "Passwort der Steuerung (Vorgabe: das Passwort der Verbindung eines neuen Projekts im Studio)."},
    {"relay-account", "email", "Konto (E-Mail), das der Relay-Server annimmt (Vorgabe demo@tesmo.local)."},
    {"relay-password", "passwort", "Passwort dieses Kontos (Vorgabe: das Passwort der Steuerung)."},
    {"relay-offline", nullptr, "Der Relay-Server meldet jede Anmeldung mit 'Steuerung nicht verbunden' (325)."},
    {"key", "hex", "Schlüssel der Verbindung als 64 Hex-Ziffern (Vorgabe: der Schlüssel des Programms)."},
    {"project", "datei", "Projektdatei, die die Steuerung bereitstellt und speichert; fehlt sie, wird sie leer "
                         "angelegt (ohne Angabe in einer temporären Datei, die beim Beenden gelöscht wird)."},
    {"demo", nullptr, "Ändert regelmäßig die Werte einiger Variablen."},
    {"demo-interval", "ms", "Abstand der Demo-Änderungen (Vorgabe 2000 ms)."},
    {"program-version", "version", "Neueste Programmversion, die der Relay-Server meldet (Vorgabe: die Version des Programms)."},
    {"runtime-kind", "zahl", "Art der Runtime, die die Steuerung meldet (1 bis 4 bekannt, Vorgabe 0)."},
    {"file-unavailable", nullptr, "Die Steuerung kann keine Datei bereitstellen: jede Anforderung (25) wird mit 27 beantwortet."},
    {"counter-clear-fails", nullptr, "Das Löschen der Zählerdaten (357) schlägt fehl (359 statt 358)."},
    {"bus-scan-fails", nullptr, "Die Modulsuche (354) schlägt fehl: sie wird mit 356 beantwortet."},
    {"bus-scan", "text", "Antwort der Modulsuche (354), z. B. \"10:1.3;170:1.0;\" (Vorgabe 10:1.3;170:1.0;2600:2.1;, "
                         "\"0:0;\" = keine Module)."},
    {"test", nullptr, "Testbetrieb: jede empfangene Nachricht wird ausgegeben, Befehle kommen von stdin."},
};

// Names and value names are plain ASCII and are read as Latin-1; the descriptions contain umlauts
// and have to be read as UTF-8.
void addOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Simuliert eine Steuerung und den Relay-Server für das Engineering-Studio."));
    parser.addHelpOption();
    for (const OptionRow& row : optionRows) {
        // A value name makes the parser demand a value after the option; without one the option is
        // a flag.
        if (row.valueName)
            parser.addOption(QCommandLineOption(QString::fromLatin1(row.name), QString::fromUtf8(row.description),
                                                QString::fromLatin1(row.valueName)));
        else
            parser.addOption(QCommandLineOption(QString::fromLatin1(row.name), QString::fromUtf8(row.description)));
    }
}

// Leaves `port` untouched and succeeds when the option is absent, so the default survives. With
// allowNone the lowest accepted value is -1, otherwise 0: -1 passes for relay-port but fails for
// port, and 65536 fails for both.
bool readPort(const QCommandLineParser& parser, const char* name, bool allowNone, int& port, QString& error)
{
    const QString option = QString::fromLatin1(name);
    if (!parser.isSet(option))
        return true;
    bool ok = false;
    // toInt() clears ok for empty text, non-numbers and numbers beyond int, so the range test only
    // has to judge real numbers.
    const int value = parser.value(option).toInt(&ok);
    if (!ok || value > 65535 || value < (allowNone ? -1 : 0)) {
        error = QStringLiteral("Ungültiger Port für --%1: %2").arg(option, parser.value(option));
        return false;
    }
    port = value;
    return true;
}

} // namespace

// Both passwords start out the same. The :: before programVersion picks the global constant;
// without it the member would be initialised from itself. projectPath stays empty until an option
// or a caller sets it.
Simulator_Config::Simulator_Config()
    : listenAddress(QStringLiteral("127.0.0.1"))
    , directPort(10001)
    , relayPort(10003)
    , discoveryPort(10011)
    , user("root")
    , password(builtInControllerPassword())
    , relayAccount("demo@tesmo.local")
    , relayPassword(builtInControllerPassword())
    , relayControllerOnline(true)
    , key(linkKey())
    , demo(false)
    , demoIntervalMs(2000)
    , programVersion(::programVersion)
    , runtimeKind(0)
    , versionDelayMs(300)
    , counterClearFails(false)
    , fileUnavailable(false)
    , busScanFails(false)
    , busScanReply("10:1.3;170:1.0;2600:2.1;")
    , testMode(false)
    , recordFrames(false)
    , outputLimit(qint64(64) * 1024 * 1024)
    , frameLimit(Network_Message::MaxPaddedLength)
{
}

// The first element of `arguments` must be the program name, because the parser skips it. Fields
// are written as the options are checked, so a failed call can leave a partly changed config: with
// --port 5000 --demo-interval 5 it returns false, but directPort is already 5000.
bool Simulator_Config::parseArguments(const QStringList& arguments, QString& error, bool& help)
{
    help = false;
    QCommandLineParser parser;
    addOptions(parser);
    // parse() hands errors back, whereas process() would print them and end the program. It also
    // leaves --help to the check below.
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return false;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        help = true;
        return true;
    }
    // The parser accepts free-standing words without an error, so they are refused here.
    if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("Unbekanntes Argument: %1").arg(parser.positionalArguments().first());
        return false;
    }

    if (parser.isSet(QStringLiteral("listen"))) {
        const QString address = parser.value(QStringLiteral("listen"));
        // QHostAddress takes only literal IP addresses, so a host name such as localhost is
        // refused too.
        if (QHostAddress(address).isNull()) {
            error = QStringLiteral("Ungültige Adresse für --listen: %1").arg(address);
            return false;
        }
        listenAddress = address;
    }
    // The || chain stops at the first bad port, which keeps its message in `error`. Only the
    // direct port cannot be switched off with -1.
    if (!readPort(parser, "port", false, directPort, error) || !readPort(parser, "relay-port", true, relayPort, error)
        || !readPort(parser, "discovery-port", true, discoveryPort, error))
        return false;

    if (parser.isSet(QStringLiteral("user")))
        user = parser.value(QStringLiteral("user")).toStdString();
    const bool relayPasswordGiven = parser.isSet(QStringLiteral("relay-password"));
    if (parser.isSet(QStringLiteral("password")))
        password = parser.value(QStringLiteral("password")).toStdString();
    // Has to come after --password is read, because the relay password falls back to it. With
    // --password a alone both become a; with --relay-password b alone the controller keeps its
    // own. A relayPassword set before the call is overwritten in either case.
    relayPassword = relayPasswordGiven ? parser.value(QStringLiteral("relay-password")).toStdString() : password;
    if (parser.isSet(QStringLiteral("relay-account")))
        relayAccount = parser.value(QStringLiteral("relay-account")).toStdString();
    // Flags are assigned whether given or not, so an absent flag resets its field; options with a
    // value mostly leave the field alone when absent.
    relayControllerOnline = !parser.isSet(QStringLiteral("relay-offline"));

    if (parser.isSet(QStringLiteral("key"))) {
        // The key itself never appears in a message.
        if (!linkKeyFromHex(parser.value(QStringLiteral("key")).toStdString(), &key)) {
            error = QStringLiteral("--key braucht genau 64 Hex-Ziffern.");
            return false;
        }
    }
    if (parser.isSet(QStringLiteral("project")))
        projectPath = parser.value(QStringLiteral("project"));
    demo = parser.isSet(QStringLiteral("demo"));
    if (parser.isSet(QStringLiteral("demo-interval"))) {
        bool ok = false;
        const int value = parser.value(QStringLiteral("demo-interval")).toInt(&ok);
        // 10 ms is the shortest accepted period; 9, 0 and negative numbers are refused.
        if (!ok || value < 10) {
            error = QStringLiteral("Ungültiger Abstand für --demo-interval: %1")
                        .arg(parser.value(QStringLiteral("demo-interval")));
            return false;
        }
        demoIntervalMs = value;
    }
    if (parser.isSet(QStringLiteral("program-version")))
        programVersion = parser.value(QStringLiteral("program-version")).toStdString();
    if (parser.isSet(QStringLiteral("runtime-kind"))) {
        bool ok = false;
        const int value = parser.value(QStringLiteral("runtime-kind")).toInt(&ok);
        // Only the number format is checked. Kinds outside 1 to 4 pass, so unknown runtimes can be
        // simulated as well.
        if (!ok) {
            error = QStringLiteral("Ungültige Zahl für --runtime-kind: %1").arg(parser.value(QStringLiteral("runtime-kind")));
            return false;
        }
        runtimeKind = value;
    }
    counterClearFails = parser.isSet(QStringLiteral("counter-clear-fails"));
    fileUnavailable = parser.isSet(QStringLiteral("file-unavailable"));
    busScanFails = parser.isSet(QStringLiteral("bus-scan-fails"));
    if (parser.isSet(QStringLiteral("bus-scan")))
        busScanReply = parser.value(QStringLiteral("bus-scan")).toStdString();
    testMode = parser.isSet(QStringLiteral("test"));
    // Recording has no option of its own and follows --test. versionDelayMs, outputLimit and
    // frameLimit have none either and keep the values they had before the call.
    recordFrames = testMode;
    return true;
}

// The help text takes the program's name from QCoreApplication, so call this once the application
// object exists.
QString Simulator_Config::usage()
{
    QCommandLineParser parser;
    addOptions(parser);
    return parser.helpText();
}
