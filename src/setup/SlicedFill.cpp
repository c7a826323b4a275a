#include "SlicedFill.h"

#include "Dialog_Seam.h"
#include "EventLoopTurn.h"

#include <utility>

SlicedFill::SlicedFill(QObject* owner, Build build, Finished finished)
    : m_owner(owner)
    , m_build(std::move(build))
    , m_finished(std::move(finished))
{
}

void SlicedFill::start(std::size_t count)
{
    ++m_generation;
    m_count = count;
    m_next = 0;
    buildSlice();
}

void SlicedFill::cancel()
{
    ++m_generation;
    m_count = 0;
    m_next = 0;
}

bool SlicedFill::pending() const
{
    return m_next < m_count;
}

void SlicedFill::finishNow()
{
    const unsigned generation = m_generation;
    while (pending()) {
        const std::size_t next = m_build(m_next);
        if (generation != m_generation)
            return;
        m_next = next > m_next ? next : m_count;
    }
    // Its slice waiting in the event loop finds the fill ended.
    ++m_generation;
    if (m_count == 0)
        return;
    m_count = 0;
    m_next = 0;
    m_finished();
}

void SlicedFill::buildSlice()
{
    const unsigned generation = m_generation;
    if (pending()) {
        const std::size_t next = m_build(m_next);
        // The build started a fill of its own (a reload): that one goes on.
        if (generation != m_generation)
            return;
        // A build that made no progress still ends the fill.
        m_next = next > m_next ? next : m_count;
    }
    if (pending()) {
        // The ticks and input due meanwhile run before the next slice.
        EventLoopTurn::next(m_owner, [this, generation] {
            if (generation != m_generation)
                return;
            // While a file action runs (a save waiting for its copy beside
            // the window), the view waits too: the action's turns stay
            // short, and a page about to close builds nothing more.
            if (Dialog_Seam::fileActionRuns()) {
                Dialog_Seam::whenFree(m_owner, [this, generation] {
                    if (generation == m_generation)
                        buildSlice();
                });
                return;
            }
            buildSlice();
        });
        return;
    }
    m_count = 0;
    m_next = 0;
    m_finished();
}
