#pragma once

// The operating client's dialogue with its controller: the login on a direct
// or relay link, the controller's project fetched into "app_<name>.zpro" in
// the project folder (written, opened whole on trial and moved into place on
// a thread of its own, so no file holds the window), the synchronisation of
// live values, the link watchdog that reconnects a phase that hangs, and the
// boxes that report refusals and failures.
//
// Each message kind the dialogue answers has one handler, registered in the
// table rows() in AppLinkDialogue.cpp: a new kind is a handler and its row.
// A command without a row is no concern of the dialogue; the window passes
// every message to its pages either way.
//
// The window owns the dialogue and hands it link events and the one-second
// tick. The phase counters and the announced project header stay members of
// the window (linkWatchdog, rebuildCountdown, controllerProject,
// assistantOpen), where the menus, the pages and the tests read them.

#include "Dialog_Seam.h"

#include <QObject>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

class DB_Project_File;
class Main_Window_App;
class Network_Message;
class QThread;

class AppLinkDialogue : public QObject
{
public:
    explicit AppLinkDialogue(Main_Window_App& window);
    // A store still running writes only its own file beside the target: it
    // is waited for and that file removed.
    ~AppLinkDialogue() override;

    // The project the settings name, or a new empty "app.zpro" in the
    // project folder when that file is gone.
    void openLocalProject();

    // Link up: the login with the current connection. Link down: the
    // request in flight is forgotten, a strip shown says that the link was
    // lost, and a reconnect is due in 8 s.
    void linkUp();
    void linkDown();
    // The handler of the message's command, when the dialogue has one.
    void takeMessage(const Network_Message& header, const unsigned char* payload);
    // The watchdogs: an unanswered project request and the link phase.
    void onSecond();

    // Asks the controller for its project file, once at a time.
    void requestProject();

    // The client's own request for the project file (25) waits for its answer.
    bool fileRequestOutstanding() const { return m_fileRequest.outstanding; }
    // A received project file is being written and checked off the window's thread.
    bool storingProjectFile() const { return m_store.running; }

    // A request for the project file that has had no answer for this long
    // is taken as lost, so the next request goes out again.
    static constexpr int FileRequestPatienceSeconds = 60;

private:
    using Handler = void (AppLinkDialogue::*)(const Network_Message& header, const unsigned char* payload);
    struct Row {
        int command;     //!< Network_Command number
        Handler handler; //!< answers it
    };
    // Every row, one per command; a command given twice is a fault of the table.
    static const std::vector<Row>& rows();
    // The row of a command, or null.
    static const Row* findRow(int command);

    // The handlers, one per message kind.
    void takeLoginAccepted(const Network_Message& header, const unsigned char* payload);
    void takeLoginRefused(const Network_Message& header, const unsigned char* payload);
    void takeRelayLoginWanted(const Network_Message& header, const unsigned char* payload);
    void takeRelayRefused(const Network_Message& header, const unsigned char* payload);
    void takeControllerAbsent(const Network_Message& header, const unsigned char* payload);
    void takeProjectHeader(const Network_Message& header, const unsigned char* payload);
    void takeFileProgress(const Network_Message& header, const unsigned char* payload);
    void takeProjectFile(const Network_Message& header, const unsigned char* payload);
    void takeFileUnavailable(const Network_Message& header, const unsigned char* payload);
    void takeReload(const Network_Message& header, const unsigned char* payload);
    void takeControlInformation(const Network_Message& header, const unsigned char* payload);
    void takeSyncCount(const Network_Message& header, const unsigned char* payload);
    void takeSyncDone(const Network_Message& header, const unsigned char* payload);

    // The boxes the dialogue opens; at most one of each kind is open or
    // about to open, however often the controller repeats itself.
    enum class Box { LoginRefused, FileUnavailable, FileNotSaved, FileDamaged, Count };
    enum class StoreResult { Stored, NotWritten, Damaged };
    struct StoreJob {
        bool running = false;       //!< a received file is being written and checked
        bool headerWaiting = false; //!< a project header came meanwhile
        QThread* thread = nullptr;  //!< the thread writing and checking it
        QString part;               //!< the file it writes
    };
    // What the thread found, for the window once it has finished.
    struct StoreOutcome {
        StoreResult result = StoreResult::NotWritten;
        bool earlier = false;  //!< the file of another project than asked for, answering an earlier request
        bool inPlace = false;  //!< moved to `target`; else still at `part`
        QString target;        //!< the stored copy of the project asked for
        QString part;          //!< where it is written first, beside the target
        QString error;         //!< why it could not be written, a German sentence
    };
    struct FileRequest {
        bool outstanding = false; //!< a 25 went out and has had no 26 or 27 yet
        std::string name;         //!< the announced project name it was sent for
        int saveTime = 0;         //!< the announced save time it was sent for, seconds
        int sent = 0;             //!< 25s sent since it became outstanding; each may be answered
        int seconds = 0;          //!< since it went out or the last progress (28)
        bool progressed = false;  //!< a progress (28) came; the watchdog runs from then on
    };
    // The announcement whose file the controller sent last on this link. A
    // controller that announces it again (after every file, or while the
    // file is stored) is not asked once more, whatever names the file holds:
    // it would send the same file.
    struct Answered {
        bool valid = false; //!< a file came since the link is up
        std::string name;   //!< the announced project name the file answered
        int saveTime = 0;   //!< the announced save time the file answered, seconds
    };

    // What the controller's project header asks for: the open project (or
    // the file answering that very announcement) synchronised, a stored copy
    // opened, or the project requested.
    void followControllerProject();
    // Writes the received bytes beside `target`, opens them whole on trial
    // and moves them into place, all on a thread of its own; finishStore
    // follows on the window's thread.
    void storeInBackground(const QString& target, const unsigned char* bytes, int size, const FileRequest& answered);
    // The checked received file becomes the open project, or the box says
    // what failed (and why) and what is open. A file whose own header is
    // not the project asked for, while more than one request was out,
    // answered an earlier request: nothing is stored and the announced
    // project is asked for again.
    void finishStore(const StoreOutcome& outcome, const FileRequest& answered);
    // Closes the open project and opens `path` in its place, `from` first
    // moved there when given. On any failure the previous project opens
    // again; the project setting is written only after a successful open.
    StoreResult openInPlace(const QString& path, const QString& from = QString());
    // The info strip gone and the box about the lost file shown.
    void reportFileUnavailable();
    // Traces a file answer (26, 27) that answers no request; once per run of
    // them, so a flood does not flood the trace as well.
    void traceDroppedAnswer(const char* what, int bytes);
    // "app_" + the name with every character that a file name cannot hold
    // (folder separators, the characters Windows refuses, control
    // characters) as "_" + ".zpro" in the project folder; "app_.zpro" for
    // a project without a name. Empty without settings. A name longer than
    // any file name is mapped by its head (see the source).
    static QString storedCopyPath(std::string_view projectName);
    // A message box opened a moment later, outside the link reader, unless
    // one of its kind is open or about to open.
    void showBoxLater(Box box, Dialog_Seam::Kind kind, const QString& text);

    Main_Window_App& m_window;                            //!< owns the dialogue
    FileRequest m_fileRequest;                            //!< the client's own 25
    Answered m_answered;                                  //!< the announcement the last file answered
    bool m_linkUp = false;                                //!< the link is up since the last report
    StoreJob m_store;                                     //!< the received file being stored
    int m_droppedAnswers = 0;                             //!< answers dropped since the last request
    bool m_boxPending[static_cast<int>(Box::Count)] = {}; //!< a box of that kind is open or about to open
};
