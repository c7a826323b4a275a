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
// Every request (25) is remembered with the announcement (103) or reload
// (650) it was made for. The link delivers the controller's answers in the
// order of the requests, so each file (26) or refusal (27) answers the
// oldest request still open. A file is stored under the project its own
// header names (the announced one, as a rule), and becomes the open project
// when it answers the newest announcement or reload.
//
// The window owns the dialogue and hands it link events and the one-second
// tick. The phase counters and the announced project header stay members of
// the window (linkWatchdog, rebuildCountdown, controllerProject,
// assistantOpen), where the menus, the pages and the tests read them.

#include "Dialog_Seam.h"

#include <QObject>
#include <QString>

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class DB_Project;
class DB_Project_File;
class Main_Window_App;
class Network_Message;
class QByteArray;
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
    // requests in flight are forgotten, a strip shown says that the link was
    // lost, and a reconnect is due in 8 s.
    void linkUp();
    void linkDown();
    // The handler of the message's command, when the dialogue has one.
    void takeMessage(const Network_Message& header, const unsigned char* payload);
    // The watchdogs: an unanswered project request and the link phase.
    void onSecond();

    // Asks the controller for its project file again (a reload: the
    // controller's 650 or the menu): its file is stored under the project
    // its own header names. One reload request at a time.
    void requestProject();

    // A request for the project file (25) waits for its answer.
    bool fileRequestOutstanding() const;
    // A received project file is being written and checked off the window's thread.
    bool storingProjectFile() const { return m_store.running; }

    // A request for the project file that has had no answer for this long
    // is given up: the box says so, and its answer is dropped when it comes.
    static constexpr int FileRequestPatienceSeconds = 60;
    // Requests out at once; a controller that announces faster than it
    // answers is asked for more only as its answers come.
    static constexpr int MaxOpenRequests = 8;
    // Links lost in a row while the same announced project was being
    // fetched; then it is no longer asked for on this announcement.
    static constexpr int MaxLostFetches = 3;
    // Reloads in a row that brought nothing new (a 27, or the open project
    // again); then the controller's reloads ask for nothing more until the
    // link comes back (the menu's reload still asks).
    static constexpr int MaxFruitlessReloads = 3;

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
    // What a request was made for: an announcement (103), or a reload,
    // whose file says itself which project it is.
    struct Wanted {
        bool announced = false; //!< made for an announcement; else a reload
        std::string name;       //!< the announced project name
        int saveTime = 0;       //!< the announced save time, seconds
        int turn = 0;           //!< number of the announcement or reload it answers; the newest is m_newestTurn
    };
    struct FileRequest {
        Wanted wanted;           //!< what it asks for
        int seconds = 0;         //!< since it went out or the last progress (28)
        bool progressed = false; //!< a progress (28) came; the watchdog runs from then on
        bool givenUp = false;    //!< waited too long; its answer is dropped when it comes
    };
    // A received file waiting for its store, held where the link received it.
    struct ReceivedFile {
        Wanted wanted;                              //!< the request it answers
        std::shared_ptr<QByteArray> data;           //!< the file's bytes
        std::shared_ptr<unsigned char[]> keeper;    //!< the link's buffer under `data`, when held
    };
    // What the window follows once the stores are done: the last of a
    // header (103) and a reload that came meanwhile.
    enum class Waiting { Nothing, Header, Reload };
    struct StoreJob {
        bool running = false;               //!< a received file is being written and checked
        Waiting waiting = Waiting::Nothing; //!< what came meanwhile
        int waitingTurn = 0;                //!< its number
        QThread* thread = nullptr;          //!< the thread writing and checking it
        QString part;                       //!< the file it writes
        Wanted wanted;                      //!< the request the file answers
        std::deque<ReceivedFile> queued;    //!< files that came meanwhile, in order
    };
    // What the thread found, for the window once it has finished.
    struct StoreOutcome {
        StoreResult result = StoreResult::NotWritten;
        bool inPlace = false;  //!< moved to `target`; else still at `part`
        QString target;        //!< the stored copy of the project the file holds
        QString part;          //!< where it is written first, beside the target
        QString error;         //!< why it could not be written, a German sentence
        std::string ownName;   //!< the project name in the file's own header
        int ownSaveTime = 0;   //!< the save time in the file's own header, seconds
    };
    // The announcement that the newest file answered on this link. A
    // controller that announces it again (after every file, or while the
    // file is stored) is not asked once more, whatever names the file holds:
    // it would send the same file.
    struct Answered {
        bool valid = false;   //!< a file or refusal came since the link is up
        bool refused = false; //!< the answer was a 27: nothing to synchronise
        std::string name;     //!< the announced project name the file answered
        int saveTime = 0;     //!< the announced save time the file answered, seconds
    };
    // The announced project whose fetch the lost links cut short.
    struct LostFetch {
        std::string name;      //!< the announced project name
        int saveTime = 0;      //!< the announced save time, seconds
        int count = 0;         //!< links lost in a row while it was asked for
        bool reported = false; //!< the box said that it cannot be loaded
    };

    // What the controller's project header (number `turn`) asks for: the
    // open project (or the file answering that very announcement)
    // synchronised, a stored copy opened, or the project requested.
    void followControllerProject(int turn);
    // A reload (number `turn`) asks for the project unless a reload
    // request is open or the controller's reloads have brought nothing new
    // too often (`fromController`).
    void followReload(int turn, bool fromController);
    // Sends a 25 for `wanted` and remembers it; false when none went out.
    bool ask(const Wanted& wanted);
    // The open request (not given up) made for that announcement, or null.
    FileRequest* openRequestFor(const DB_Project& announced);
    // An open request and a file in store made for the announcement
    // `announced` now answer its number `turn`.
    void takeAsNewest(const DB_Project& announced, int turn);
    // A request answered by a file or a 27 (the oldest open one); false
    // with none open.
    bool takeOldestRequest(FileRequest& answered);
    // Writes the received bytes beside the stored copy, opens them whole on
    // trial and moves them into place, all on a thread of its own;
    // finishStore follows on the window's thread. A file that comes while
    // another is stored waits for it.
    void storeInBackground(const unsigned char* bytes, int size, const Wanted& wanted);
    void startStore(ReceivedFile file);
    // The checked received file is stored under the project its own header
    // names. Holding the newest announced project, or answering the newest
    // request, it becomes the open project, or the box says what failed
    // (and why) and what is open.
    void finishStore(const StoreOutcome& outcome, const Wanted& wanted);
    // The next file that came meanwhile, else what came meanwhile followed.
    void storeDone();
    // Closes the open project and opens `path` in its place, `from` first
    // moved there when given. On any failure the previous project opens
    // again; the project setting is written only after a successful open.
    StoreResult openInPlace(const QString& path, const QString& from = QString());
    // The info strip gone and the box about the lost file shown.
    void reportFileUnavailable();
    // Traces a file answer (26, 27) that answers no request; once per run of
    // them, so a flood does not flood the trace as well.
    void traceDroppedAnswer(const char* what, int bytes);
    // The stored copy of a project in the project folder; empty without
    // settings. Two projects never share one, whatever their names hold.
    static QString storedCopyPath(std::string_view projectName, int saveTime);
    static QString storedCopyPath(const QString& projectFolder, std::string_view projectName, int saveTime);
    // Its file name: "app_" + the name + ".zpro" for a name that a file name
    // holds as it is; any other name (one with a character that a file name
    // cannot hold, one too long for a file name, none) marked with a digest
    // of its exact bytes, or of the save time for a project without a name.
    static QString storedCopyName(std::string_view projectName, int saveTime);
    // A message box opened a moment later, outside the link reader, unless
    // one of its kind is open or about to open.
    void showBoxLater(Box box, Dialog_Seam::Kind kind, const QString& text);

    Main_Window_App& m_window;                            //!< owns the dialogue
    std::deque<FileRequest> m_requests;                   //!< the client's own 25s, oldest first, each answered in turn
    Answered m_answered;                                  //!< the announcement the newest file answered
    int m_newestTurn = 0;                                 //!< number of the newest announcement or reload
    bool m_newestIsAnnouncement = false;                  //!< the newest is a header (103), not a reload
    int m_shownTurn = 0;                                  //!< the newest whose file the window went to
    LostFetch m_lostFetch;                                //!< the fetch that lost links cut short
    int m_fruitlessReloads = 0;                           //!< controller reloads in a row that brought nothing new
    bool m_linkUp = false;                                //!< the link is up since the last report
    StoreJob m_store;                                     //!< the received file being stored
    int m_droppedAnswers = 0;                             //!< answers dropped since the last request
    bool m_boxPending[static_cast<int>(Box::Count)] = {}; //!< a box of that kind is open or about to open
};
