#pragma once

// The net under the change marks. Every edit marks what it changes (the
// record, its page), and a save writes only what is marked; an edit that
// missed its mark (a handle to a record kept across the saves that re-check
// it, a block or widget changed without marking its page) would be lost
// once a save cleared the window's "*", the close then asking nothing.
//
// After every save, and after every change of the window, the net walks in
// the window's idle turns, a slice of SliceMs per turn, never while file
// work runs: every record whose print a save keeps is serialized and
// compared with it (DB_Project_File::checkPrints), and the elements of
// every built page not edited since its store are compared with what the
// project holds for it. What differs is marked as the edit
// should have marked it, named in the trace log, and the window gets its
// "*" (Hooks::markModified): the next save writes it, and the close asks.
//
// The close finishes the walk first (finishNow()); what the net went over
// since the last change it need not look at again, so the close is no
// slower than the walk left to do.

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>

class DB_Project_File;
class Studio_Page_Base;

class ChangeMarkNet : public QObject
{
public:
    struct Hooks {
        std::function<DB_Project_File*()> project;            //!< null while no project is open
        std::function<QList<Studio_Page_Base*>()> pages;    //!< the page area's pages, in tab order
        std::function<bool()> fileWorkRuns;                    //!< a save, copy or open runs: the walk waits
        std::function<unsigned long long()> changeCount;       //!< counts every change of the project
        std::function<void()> markModified;                    //!< the window's "*"
    };
    static constexpr int SliceMs = 4;
    // How often a net at rest looks whether a change came since its last walk.
    static constexpr int RestMs = 1000;

    explicit ChangeMarkNet(Hooks hooks, QObject* parent = nullptr);

    // The walk starts over in the next idle turn (after a save).
    void restart();
    // Walks what is left at once: before the close asks.
    void finishNow();
    // The last walk went over everything and no change came since it began.
    bool upToDate() const;
    // What the walks found since the net was made: records, pages.
    long long recordsFound() const { return m_recordsFound; }
    long long pagesFound() const { return m_pagesFound; }

private:
    // One slice of the walk (an unlimited one for finishNow()).
    void step(bool whole);
    // Built pages from m_nextPage on; false when the slice ended first.
    bool checkPages(const DB_Project_File& project, bool whole, const QElapsedTimer& slice);
    // Starts the walk over from the first record.
    void begin();
    void found();

    Hooks m_hooks;
    QTimer m_turn;                        //!< the next slice, in an idle turn
    QTimer m_rest;                        //!< looks for changes while no walk runs
    bool m_walking = false;
    unsigned long long m_walkFrom = 0;    //!< change count when the walk began
    unsigned long long m_checkedAt = 0;   //!< the last whole walk began at this count
    bool m_checked = true;                //!< a whole walk ended (or nothing needs one yet)
    int m_nextPage = 0;                   //!< the walk's next page, in tab order
    long long m_recordsFound = 0;
    long long m_pagesFound = 0;
};
