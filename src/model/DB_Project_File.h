#pragma once

// The project object: the whole project model in memory, stored in one SQLite
// file (".zpro") of fifteen tables. Every record is one row holding its record
// text in scrambled form; stored files (the images of the widgets) are blobs
// in a table of their own.
//
// A save brings the fourteen record tables to the model in one transaction
// and stops at the first failing statement, rolling back, so the file never
// holds half a project. It writes only the rows that differ from what the
// file holds: the object keeps a fingerprint of every row it read or wrote
// (StoredRows) and writes, inserts or deletes only where the model differs
// (TableRowWriter); the tables then hold exactly what rewriting them whole
// would give, in the same order. When anything but this object's own open
// and saves wrote to the file since (another statement, another connection),
// the save reads the rows' fingerprints again first. An open that cannot
// read everything fails and leaves the object closed and empty, so nothing
// half-read can be saved back over the file.
//
// The save's rules, each with what it guards and its test:
//  - Record marks: every hand-out of a record for writing marks it (the
//    accessors below, RecordList, a find by id, a variable's setters); a
//    save serializes marked records only. ProjectSaveMarkedEditTest.
//  - Prints: the fingerprint of each row read or written (StoredRows, the
//    record's storedPrint): a row is written only where the print differs,
//    a list nothing reached since a save is taken as its stored rows
//    (ListSaveState). PrintsOfTheOpenAreTrustedOnlyInAFileOfThisVersion.
//  - Trusted prints, handed-out re-checks: a record marked before a save is
//    serialized again by the save after it (its writer may still hold it),
//    and only then trusted. AWriteThroughAHandleKeptAcrossOneSaveReachesTheNext,
//    ProjectSaveKeptHandleTest.
//  - Page edit marks: a built page stores its blocks or widgets only when
//    edited since its last store (Studio_Page_Base::editedSinceStore).
//    EditsReachTheFileTest.EveryEditOfABuiltPageIsInTheFileAfterTheNextSave.
//  - The net: what escaped those marks (a handle kept across two saves, an
//    element changed past its page's mark) is found after every save and
//    change in the window's idle turns (checkPrints(), ChangeMarkNet), gets
//    its mark and the window's "*"; the close finishes the walk before it
//    asks. Where asserts are fatal every save also checks every trusted
//    print. TheNetMarksAChangePastTheMarksForTheNextSave, EditsReachTheFileTest.
//    WhatMissedItsMarkGetsTheStarBackAndTheCloseWritesIt, AChangePastTheMarksStopsTheTests.
//  - Noted texts: a setup page's text serialized a moment before the save
//    is written as it stands (noteTextCurrent).
//    ATextNotedCurrentIsStoredAsItStandsUntilTheRecordIsMarked.
//  - Lent texts: a setup of megabytes lends its text to the work beside the
//    window, which scrambles, compares and writes it, then gives it back
//    (LaterRowWrites). ARecordOfMegabytesLendsItsTextToTheWorkBesideAndTakesItBack.
//  - Rows beside the window: rows of megabytes, tables rewritten by the
//    hundreds and the commit go to another thread (WorkBeside); the model
//    is read on the caller's thread only. RowsOfMegabytesAreWrittenBesideTheCallerAfterTheOthers,
//    ATableRewrittenByTheHundredsIsWrittenBesideTheCaller.
//  - The Hold: while the file is written or copied nothing from outside
//    runs (ProjectFileSession::Hold), and the window's flag is cleared only
//    when no change came meanwhile. ProjectFileSessionTest.
//    LinkReportsDuringACopyAreHandledAfterItInTheirOrder, AChangeDuringTheSavesCopyKeepsTheProjectModified.
//  - Kept boxes: a box asked for during a file action opens after it, one
//    at a time (Dialog_Seam::holdFileAction).
//    DialogSeam.BoxesAskedWhileAFileActionWaitsOpenAfterIt.

#include "DB_SQLite.h"

#include "DB_Address_Database.h"
#include "DB_Connections.h"
#include "DB_Control_Information.h"
#include "DB_FB_Page_List.h"
#include "DB_Korra.h"
#include "DB_Project.h"
#include "DB_SMTP_Mail.h"
#include "DB_Setup_KNX.h"
#include "DB_Setup_Modbus_MA.h"
#include "DB_Setup_Modbus_SL.h"
#include "DB_Widget_Page_List.h"
#include "ProjectTables.h"
#include "StoredBlockRows.h"
#include "StoredRows.h"
#include "StoredVariableRows.h"
#include "TableRowWriter.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class LaterRowWrites;

class DB_Project_File : public DB_SQLite
{
public:
    DB_Project_File();
    ~DB_Project_File() override;

    // Closes what is open, opens (or creates) the file, creates missing tables
    // and loads the whole model. False, closed and empty when SQLite cannot
    // open the path, the file is no database or any table cannot be read.
    bool open(const char* path);
    // Which parts an open reads: a program that only operates the pages
    // (the operating client) never reads the program pages, and reads each
    // variable when it is first looked up (ForOperation; the open still reads
    // every variable row once, for its address, so a damaged table fails the
    // open). ForOperation also leaves the setups no operated page uses (the
    // module system, the Modbus master and slave, the mail server) unread:
    // they stay empty records. While a part is not read whole, a save leaves
    // its rows in the file as they are.
    enum class OpenParts { Everything, WithoutProgramPages, ForOperation };
    bool open(const char* path, OpenParts parts, Opening opening = Opening::MayCreate);
    bool programPagesRead() const { return m_programPagesRead; }
    // The module system, Modbus and mail setups were read by the last open.
    bool setupsRead() const { return m_setupsRead; }
    // The variable tree holds every stored variable (not only those looked up).
    bool variablesRead() const { return !m_variableRows; }
    // Reads the program pages an open left out; true when they are read (also
    // when they were already). False with the error text when the rows cannot be read.
    bool readProgramPages();
    // The block of that id, the first the program pages hold. Without them
    // read, that one block is read from the file (the first ask reads where
    // every block is stored, none parsed) and the program pages stay unread.
    // Null when no block has the id; the pointer lives until the pages are
    // read or the file is closed.
    const DB_FB_Control* findBlock(const std::string& id);
    // Runs `work` on another thread and returns its result once it is done
    // (BackgroundFileWork); meanwhile nothing but `work` uses this object.
    using WorkBeside = std::function<bool(const std::function<bool()>& work)>;
    // As open(path), the whole file read through `beside` into a project
    // object of its own, whose model, rows and file this one then takes
    // over: meanwhile this object is closed and empty, so what the calling
    // thread runs in the meantime never finds a project half read. The
    // controller information stays, as at any open. The file must be there
    // (the working copy the caller made), as `opening` says: a missing one
    // fails and is never made.
    bool openBeside(const char* path, const WorkBeside& beside, Opening opening = Opening::ExistingFile);
    // Writes the whole model; with `stampTime` the header's save time becomes
    // now. False with the error text when nothing is open or any statement
    // fails; the file then keeps what it held before. Where asserts are
    // fatal (the tests) every print a record trusts is checked too, and a
    // record found changed past its marks is written and named in the trace
    // log; elsewhere that is the net's (checkPrints()).
    // With `beside`, rows of megabytes (a large Modbus setup), the rows of
    // a table rewritten by the hundreds (a file another program wrote) and
    // the commit after them are written through it: every record is
    // serialized on the calling thread first, and compared there but for a
    // setup of megabytes (the only record of its table), whose text it lends
    // to the work beside to be scrambled, compared and written, and gets
    // back after. Nothing else of the model is touched beside it, so what
    // the caller's thread changes meanwhile stays marked for the next save.
    bool save(bool stampTime, const WorkBeside& beside = {});
    // The net under the marks: a record written through a handle kept past
    // the save that re-checked it changed past every mark, and no save
    // would write it. checkPrints() walks every record whose print a save
    // trusts, about `budget` at a time (at least one record), serializes
    // it and compares; one found changed is marked (its list too), so the
    // next save writes it, named in the trace log and counted
    // (untruePrintsFoundByCheck()). Nothing else changes: a record without
    // a print is the save's to serialize. True once the walk is through;
    // every open and every save starts it over.
    bool checkPrints(std::chrono::milliseconds budget);
    bool printsChecked() const { return m_printCheckDone; }
    long long untruePrintsFoundByCheck() const { return m_untrueByCheck; }
    void restartPrintCheck();
    // Records the last save serialized to find out what they store: those
    // reached for writing since the save before (and once more at the save
    // after that), and those whose print was checked.
    long long recordsSerializedByLastSave() const { return m_serializedBySave; }
    // Records the last save found changed past their marks (only where asserts are fatal).
    long long untruePrintsFoundByLastSave() const { return m_untrueBySave; }
    // Writes the whole project to `path` (a new or empty file) and stays on
    // the file it has open, which is left as it was: first everything that
    // file holds as this connection reads it (so the stored files come along;
    // `filesCarried` tells whether they could), then every record as the
    // model has it. The model then reaches a file even when the open one was
    // removed or replaced underneath this connection. False with the error
    // when `path` cannot be written; the open file is untouched either way.
    bool saveCopyTo(const char* path, bool stampTime, bool* filesCarried = nullptr, const WorkBeside& beside = {});
    // Closes the file without saving, clears the model and empties the page
    // lists. False when SQLite reported a failed close (the error text says why).
    bool close();
    // Empties the variable tree and resets the single records (the controller
    // information and the page lists stay).
    void clear();
    const char* filePath() const { return m_path.c_str(); }

    // What the last open could not take over from a damaged file (the trace
    // log names each one). The next save makes the loss final, so the user is
    // told before.
    struct OpenLosses {
        int blocksWithoutPage = 0;    //!< blocks of a page the file does not hold
        int blocksWithTakenId = 0;    //!< blocks whose id an earlier block of their page had
        int widgetsWithoutPage = 0;   //!< widgets of a page the file does not hold
        int widgetsWithTakenId = 0;   //!< widgets whose id an earlier widget of their page had
        long long rowsWithoutData = 0; //!< rows of any table without data
        bool any() const
        {
            return blocksWithoutPage || blocksWithTakenId || widgetsWithoutPage || widgetsWithTakenId
                || rowsWithoutData;
        }
    };
    const OpenLosses& openLosses() const { return m_openLosses; }

    bool createTables();

    // The row writer: the record's text (scrambled) as one new row.
    bool writeRecord(const char* table, DB_Data_Base& record, bool deleteAll, bool scramble);
    bool writeRecord(const std::string& table, DB_Data_Base& record, bool deleteAll, bool scramble);
    // Reads the first row of a single-record table into `record`; true when
    // a row was there (check lastError() to tell "no row" from a failure).
    bool readRecord(const char* table, DB_Data_Base& record, bool unscramble);
    bool readRecord(const std::string& table, DB_Data_Base& record, bool unscramble);

    // Each replaces its list only when all of its tables were read.
    bool loadAddressTree(bool unscramble);
    bool loadWidgetPages(bool unscramble);
    bool loadFbPages(bool unscramble);

    // Stored files, keyed by their UTF-8 name. Names are always bound as
    // parameters, so any name (quotes included) is stored and found as itself.
    bool putFile(const std::string& name, const unsigned char* data, int size);
    // A new array the caller frees with delete[]; null and 0 when the file is
    // not stored (the result is still true: test the size).
    bool getFile(const std::string& name, unsigned char*& data, int& size);
    // In stored order; a replaced file comes last.
    std::vector<std::string> listFiles();
    bool removeFile(const std::string& name);
    bool removeAllFiles();
    bool deleteFileByName(const std::string& name);

    // The single records handed out for writing are marked changed (see
    // DB_Data_Base::markChanged); the lists mark what they hand out.
    DB_Widget_Page_List& widgetPages() { return m_widgetPages; }
    const DB_Widget_Page_List& widgetPages() const { return m_widgetPages; }
    DB_FB_Page_List& fbPages() { return m_fbPages; }
    const DB_FB_Page_List& fbPages() const { return m_fbPages; }
    DB_Project& project() { return marked(m_project); }
    const DB_Project& project() const { return m_project; }
    DB_Control_Information& controlInformation() { return m_controlInformation; }
    const DB_Control_Information& controlInformation() const { return m_controlInformation; }
    DB_Connections& connections() { return marked(m_connections); }
    const DB_Connections& connections() const { return m_connections; }
    DB_Setup_Modbus_MA& modbusMaster() { return marked(m_modbusMaster); }
    const DB_Setup_Modbus_MA& modbusMaster() const { return m_modbusMaster; }
    DB_Setup_Modbus_SL& modbusSlave() { return marked(m_modbusSlave); }
    const DB_Setup_Modbus_SL& modbusSlave() const { return m_modbusSlave; }
    DB_Address_Database& addressDatabase() { return m_addressDatabase; }
    const DB_Address_Database& addressDatabase() const { return m_addressDatabase; }
    DB_Setup_KNX& knx() { return marked(m_knx); }
    const DB_Setup_KNX& knx() const { return m_knx; }
    DB_Korra& korra() { return marked(m_korra); }
    const DB_Korra& korra() const { return m_korra; }
    DB_SMTP_Mail& smtpMail() { return marked(m_smtpMail); }
    const DB_SMTP_Mail& smtpMail() const { return m_smtpMail; }

private:
    template <typename Record>
    static Record& marked(Record& record)
    {
        record.markChanged();
        return record;
    }

    enum class ReadResult { Row, NoRow, Failed };
    struct SingleRecord {
        ProjectTable table;    //!< its one-row table
        DB_Data_Base* record;  //!< member of this object
        bool operated;         //!< an open for operation reads it too
    };

    // What tells whether the file still holds what the stored rows say.
    struct FileState {
        long long execs = -1;
        long long changes = -1;
        long long dataVersion = -1;
        long long schemaVersion = -1;
        bool operator==(const FileState& other) const
        {
            return execs == other.execs && changes == other.changes && dataVersion == other.dataVersion
                && schemaVersion == other.schemaVersion;
        }
    };

    // Trades everything the file gave (the model, the stored rows, the
    // connection) with `other`; every member but the controller
    // information, which belongs to the link, not to the file.
    void swapFile(DB_Project_File& other) noexcept;

    // The one-row records in the order they are written and read.
    std::array<SingleRecord, 7> singleRecords();
    ReadResult readFirstRow(const char* table, DB_Data_Base& record, bool unscramble, StoredRows* stored = nullptr);
    bool readSingleRecords();
    // Whether the open file is one this version saved (m_trustRows); false
    // when its header cannot be read.
    bool noteRowsTrusted();
    // After an open of such a file: the lists whose records are their
    // stored rows as they stand are noted so, and the first save walks
    // only the lists reached since.
    void noteListsAsRead();
    // Whether the rows from `row` on are the list's records as they stand
    // (each trusting the print of its row); `row` moves past them.
    template <typename Record, typename List>
    static bool rowsHoldList(const List& records, std::size_t& row, const StoredRows& stored);
    // The groups of the variable tree; its variables are read when looked up.
    bool readAddressGroups();

    // ---- Saving only what changed ----
    StoredRows& storedRows(ProjectTable table) { return m_stored[static_cast<std::size_t>(table)]; }
    FileState fileState();
    // The stored rows are what the file holds: nothing else wrote to it
    // since the last open or save noted it.
    bool storedRowsCurrent();
    void noteStoredRowsCurrent();
    void forgetStoredRows();
    void forgetChanges();
    // Takes the stored rows of every table a save writes from the file.
    bool readStoredRows();
    // Runs an operation on the file table, which leaves the record tables
    // and so the stored rows as they were.
    template <typename Operation>
    bool keepingStoredRows(Operation operation);
    bool deleteFile(const std::string& name);
    bool insertFile(const std::string& name, const unsigned char* data, int size);
    // Every record table to the model; what changed in the tables' stored
    // rows waits in m_changes until the commit.
    TableRowWriter::Result writeTables();
    // One table: `addRecords(writer)` adds its records in order.
    template <typename AddRecords>
    TableRowWriter::Result writeTable(ProjectTable table, AddRecords addRecords);
    TableRowWriter::Result writeAddressTree();
    template <typename Page, typename Item>
    TableRowWriter::Result writePages(const RecordList<Page>& pages, RecordList<Item> Page::*items,
                                      ProjectTable pageTable, ProjectTable itemTable);
    // The records of one list: as their stored rows when nothing reached the
    // list since the last save, else one by one.
    template <typename Record, typename List>
    void writeList(TableRowWriter& writer, const List& records, ListSaveState& state);

    // Each member below but m_controlInformation is traded by swapFile().
    DB_Widget_Page_List m_widgetPages;           //!< visualization pages with their widgets
    std::string m_scrambled;                     //!< a record's stored text while a save writes it
    std::array<StoredRows, ProjectTableCount> m_stored;  //!< what each record table holds (by ProjectTable)
    std::array<StoredRows::Change, ProjectTableCount> m_changes; //!< what a save wrote, until it commits
    FileState m_storedState;                     //!< the file's state when m_stored was last true
    bool m_storedKnown = false;                  //!< m_stored was true at m_storedState
    long long m_serializedBySave = 0;            //!< records the last save serialized
    long long m_untrueBySave = 0;                //!< trusted prints the last save found untrue
    LaterRowWrites* m_laterRows = nullptr;       //!< while a save runs beside the window: the rows it leaves for the end
    std::size_t m_printsChecked = 0;             //!< records checkPrints() walked since its restart, in walk order
    bool m_printCheckDone = false;               //!< checkPrints() walked every record since its restart
    long long m_untrueByCheck = 0;               //!< trusted prints checkPrints() found untrue since its restart
    // Saves are numbered (ListSaveState): the stored rows are those the save
    // of m_generation left (0: not known to be), a running save is m_savingAs.
    std::uint64_t m_generation = 0;
    std::uint64_t m_savingAs = 0;
    DB_FB_Page_List m_fbPages;                   //!< program pages with their blocks
    DB_Project m_project;                        //!< project header
    DB_Control_Information m_controlInformation; //!< what the controller reports; never stored
    DB_Connections m_connections;                //!< controller connections
    DB_Setup_Modbus_MA m_modbusMaster;           //!< Modbus master setup
    DB_Setup_Modbus_SL m_modbusSlave;            //!< Modbus slave setup
    DB_Address_Database m_addressDatabase;       //!< the variable tree
    DB_Setup_KNX m_knx;                          //!< KNX setup
    DB_Korra m_korra;                            //!< module-system setup
    DB_SMTP_Mail m_smtpMail;                     //!< mail server setup
    std::string m_path;                          //!< UTF-8 path of the open file; empty while closed
    OpenLosses m_openLosses;                     //!< of the last open
    bool m_programPagesRead = true;              //!< the last open read the program pages
    bool m_setupsRead = true;                    //!< the last open read the single records not operated
    bool m_trustRows = false;                    //!< the open file is one this version saved
    std::unique_ptr<StoredVariableRows> m_variableRows; //!< variables read when looked up; null when all are read
    std::unique_ptr<StoredBlockRows> m_blockRows; //!< blocks read when asked for, while the program pages are not
};
