#pragma once

// What a controller simulator serves and how it answers: its addresses, its
// logins, the link key and the project file. The program fills it from its
// command line, tests set the fields they need (port 0 takes a free port).

#include "LinkKey.h"

#include <QString>
#include <QtGlobal>
#include <QStringList>

#include <string>

class Simulator_Config
{
public:
    Simulator_Config();

    // Reads the program's options into this config. False with a German
    // message in `error` for an unknown option or a bad value; `help` is set
    // when --help was given (nothing else is checked then).
    bool parseArguments(const QStringList& arguments, QString& error, bool& help);
    // The text --help prints.
    static QString usage();

    QString listenAddress;      //!< address every socket binds to; default 127.0.0.1
    int directPort;             //!< direct link port, 0 = any free port; default 10001
    int relayPort;              //!< relay server port, 0 = any free port, -1 = none; default 10003
    int discoveryPort;          //!< UDP search port, 0 = any free port, -1 = none; default 10011
    std::string user;           //!< controller login user; default "root"
    std::string password;       //!< controller password as typed (compared lower-cased)
    std::string relayAccount;   //!< relay account (e-mail) the relay accepts
    std::string relayPassword;  //!< relay account password as typed
    bool relayControllerOnline; //!< false: the relay answers every login with 325
    LinkKey key;                //!< link key of every frame; default the program's key
    QString projectPath;        //!< project file served and stored; empty = in memory only
    bool demo;                  //!< change a few variables periodically
    int demoIntervalMs;         //!< period of the demo changes, ms
    std::string programVersion; //!< newest program version the relay reports (780)
    int runtimeKind;            //!< kind of runtime the controller reports (29, search); default 0
    int versionDelayMs;         //!< a relay connection silent this long gets 780, ms
    bool counterClearFails;     //!< answer a counter reset (357) with 359 instead of 358
    bool fileUnavailable;       //!< answer every file request (25) with 27
    bool busScanFails;          //!< answer every bus scan (354) with 356
    std::string busScanReply;   //!< the bus scan's answer (354) for every interface without one of its own
    bool testMode;              //!< print every received frame, take script lines on stdin
    bool recordFrames;          //!< keep every received frame in received() (tests, test mode)
    qint64 outputLimit;         //!< unsent bytes one connection may pile up before it is dropped; default 64 MiB
    qint64 frameLimit;          //!< longest padded payload one frame carries; default the link's (256 MiB)
};
