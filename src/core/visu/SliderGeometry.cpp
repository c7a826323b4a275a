/*
 * Converts both ways between widget pixels, a percent along the track and a stepped value, for a
 * slider that may be vertical, inverted or both. The constructor fixes the knob radius and track
 * once, and positions, percents and tick spacing are measured against them. A point leads to a
 * value through percentAt() and sliderValueOfPercent(), a value to a knob position through
 * sliderPercentOfValue() and positionOfPercent().
 */
#include "SliderGeometry.h"

#include <algorithm>
#include <cmath>

SliderGeometry::SliderGeometry(double width, double height, bool vertical, bool inverted)
    : m_vertical(vertical)
    , m_inverted(inverted)
{
    m_radius = 0.4 * std::min(width, height);
    m_track = vertical ? QRectF(0, m_radius, width, height - 2 * m_radius)
                       : QRectF(m_radius, 0, width - 2 * m_radius, height);
}

double SliderGeometry::positionOfPercent(double percent) const
{
    if (m_vertical) {
        const double unit = m_track.height() / 100;
        return m_inverted ? m_track.top() + percent * unit : m_track.top() + m_track.height() - percent * unit;
    }
    const double unit = m_track.width() / 100;
    return m_inverted ? m_track.left() + m_track.width() - percent * unit : m_track.left() + percent * unit;
}

double SliderGeometry::percentAt(double x, double y) const
{
    const double length = trackLength();
    // Written as a negation so that a NaN length also ends here, before the divisions below.
    if (!(length > 0))
        return 0;
    double p;
    if (m_vertical) {
        const double q = (y - m_track.top()) / (length * 0.01);
        p = m_inverted ? q : 100 - q;
    } else {
        const double q = (x - m_track.left()) / (length * 0.01);
        p = m_inverted ? 100 - q : q;
    }
    // Rounds down: 37.9 gives 37. Points beyond the track's ends are limited to 0 or 100.
    return std::clamp(std::floor(p), 0.0, 100.0);
}

std::vector<double> SliderGeometry::ticks(double from, double to, double spacing)
{
    std::vector<double> positions;
    if (!(spacing > 0))
        return positions;
    const double direction = to >= from ? 1.0 : -1.0;
    // Counted rather than accumulated, so a long track gets no drift.
    const double count = std::floor(std::abs(to - from) / spacing);
    for (double i = 0; i < count; ++i)
        positions.push_back(from + direction * i * spacing);
    return positions;
}

double SliderGeometry::tickSpacing(double minimum, double maximum, double step) const
{
    const double range = maximum - minimum;
    if (step == 0 || range == 0 || !std::isfinite(range) || !std::isfinite(step))
        return 0;
    // A 200 pixel track, range 50 and step 5 give 2 * (5 / 0.5) = 20 pixels.
    const double spacing = (trackLength() / 100) * (step / (range * 0.01));
    return std::isfinite(spacing) ? std::max(4.0, spacing) : 0;
}

double sliderValueOfPercent(double percent, double minimum, double maximum, double step)
{
    double v = minimum + (maximum - minimum) / 100 * percent;
    if (step != 0) {
        // fmod keeps the sign of v: with step 5, 37 becomes 35 and -37 becomes -35.
        const double rem = std::fmod(v, step);
        if (rem != 0)
            v = step > rem ? v - rem : v + (step - rem);
    }
    // Not std::clamp: a range entered upside down must not be undefined.
    if (v < minimum)
        v = minimum;
    // Tested last, so an upside-down range yields maximum.
    if (v > maximum)
        v = maximum;
    return v;
}

double sliderPercentOfValue(double value, double minimum, double maximum)
{
    const double range = maximum - minimum;
    if (range == 0 || !std::isfinite(range))
        return 0;
    const double p = (value - minimum) / (range / 100);
    // True only for NaN, which the clamp would pass on.
    if (!(p == p))
        return 0;
    return std::clamp(p, 0.0, 100.0);
}
