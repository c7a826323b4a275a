#pragma once

// Which widgets of a page a timer tick of one period reaches. The studio's
// ticks come ten times a second; a page of thousands of widgets, most of
// which act on no tick at all, would otherwise walk every widget for each of
// them, hidden or not. A widget says which periods it acts on through
// Widget_Base::timerTickMask(); the index lists, for each period, the
// widgets that asked for it, in the page's list order.
//
// The index is built lazily and is stale after invalidate(): widgets came or
// went, or one of them changed what it asks for (an in-page dialog appeared
// or went).

#include <QList>

#include <array>
#include <vector>

class Widget_Base;

namespace TimerTickPeriods {
// One bit per period of the studio's tick scheme; every other period value
// shares the last bit.
enum Bit : unsigned {
    Bit_100 = 1u << 0,
    Bit_300 = 1u << 1,
    Bit_500 = 1u << 2,
    Bit_1000 = 1u << 3,
    Bit_5000 = 1u << 4,
    Bit_10000 = 1u << 5,
    Bit_Other = 1u << 6,
};
constexpr unsigned None = 0;
constexpr unsigned All = (1u << 7) - 1;
constexpr int Count = 7;

// The bit of a period value.
constexpr unsigned bitOf(int period)
{
    switch (period) {
    case 100:
        return Bit_100;
    case 300:
        return Bit_300;
    case 500:
        return Bit_500;
    case 1000:
        return Bit_1000;
    case 5000:
        return Bit_5000;
    case 10000:
        return Bit_10000;
    default:
        return Bit_Other;
    }
}

// The bits of a list of period values.
template <std::size_t N>
constexpr unsigned maskOf(const int (&periods)[N])
{
    unsigned mask = None;
    for (int period : periods)
        mask |= bitOf(period);
    return mask;
}
} // namespace TimerTickPeriods

// A widget class that overrides Widget_Base::onTimerTick gets every period
// unless it names the periods it acts on beside the override:
//   static constexpr TickPeriodsOf<Own_Class> tickPeriods{TimerTickPeriods::Bit_1000};
// The class named must be the one with the override, so a subclass that
// overrides again without naming its own periods gets every period.
template <class Widget>
struct TickPeriodsOf {
    unsigned mask;
};

class WidgetTickIndex
{
public:
    void invalidate() { m_valid = false; }
    bool isValid() const { return m_valid; }
    // Builds the index over the widgets when it is stale.
    void refresh(const QList<Widget_Base*>& widgets);
    // The widgets that asked for the period, in list order; valid until the
    // next refresh().
    const std::vector<Widget_Base*>& concerned(int period) const;

private:
    std::array<std::vector<Widget_Base*>, TimerTickPeriods::Count> m_byPeriod; //!< bit position -> widgets
    bool m_valid = false;                                                    //!< built and not invalidated since
};
