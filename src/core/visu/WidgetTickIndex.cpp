/*
 * Sorts widgets into one list per tick period from the mask each reports, so a tick reads a single
 * list. refresh does nothing until invalidate is called, so a changed mask goes unnoticed before
 * that.
 */
#include "WidgetTickIndex.h"

#include "Widget_Base.h"

namespace {

int positionOf(unsigned bit)
{
    // Counts the shifts down to 1: Bit_1000 is 8, which gives position 3.
    int position = 0;
    while (bit > 1u) {
        bit >>= 1;
        ++position;
    }
    return position;
}

} // namespace

void WidgetTickIndex::refresh(const QList<Widget_Base*>& widgets)
{
    if (m_valid)
        return;
    for (std::vector<Widget_Base*>& list : m_byPeriod)
        list.clear();
    for (Widget_Base* widget : widgets) {
        const unsigned mask = widget->timerTickMask();
        for (int position = 0; position < TimerTickPeriods::Count; ++position) {
            if (mask & (1u << position))
                m_byPeriod[static_cast<std::size_t>(position)].push_back(widget);
        }
    }
    m_valid = true;
}

const std::vector<Widget_Base*>& WidgetTickIndex::concerned(int period) const
{
    return m_byPeriod[static_cast<std::size_t>(positionOf(TimerTickPeriods::bitOf(period)))];
}
