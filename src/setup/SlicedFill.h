#pragma once

// Fills a view in slices from the event loop, so that a record of tens of
// thousands of entries never holds the window: the first slice is built at
// once (a small record is then complete), every further one after the event
// loop has run its due timers and waiting input, and none while a file
// action runs (Dialog_Seam::fileActionRuns()). A new start or a cancel
// drops the slices still waiting, and none runs after the owner is gone.

#include <QObject>

#include <cstddef>
#include <functional>

class SlicedFill
{
public:
    // Builds one slice from unit `from` on (about `UnitsPerSlice` items of
    // the view) and returns the unit to build next; the count or beyond ends
    // the fill.
    using Build = std::function<std::size_t(std::size_t from)>;
    // Runs once the last unit is in.
    using Finished = std::function<void()>;

    // A slice takes at most this many items of a view.
    static constexpr std::size_t UnitsPerSlice = 2000;

    SlicedFill(QObject* owner, Build build, Finished finished);

    // Starts a fill of `count` units (a running one is dropped).
    void start(std::size_t count);
    // Drops a running fill: its waiting slices build nothing.
    void cancel();
    // Units of the running fill not built yet.
    bool pending() const;
    // Builds the slices still waiting at once, for a caller that needs the
    // whole result now.
    void finishNow();

private:
    void buildSlice();

    QObject* m_owner;
    Build m_build;
    Finished m_finished;
    std::size_t m_count = 0;
    std::size_t m_next = 0;
    unsigned m_generation = 0; //!< counts starts and cancels: a slice of an older fill does nothing
};
