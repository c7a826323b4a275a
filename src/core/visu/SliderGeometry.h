#pragma once

// The geometry and value rules of the base slider as pure functions of its
// size, orientation, direction and range, so the control paints and answers
// the mouse by the same numbers the tests check.

#include <QRectF>

#include <vector>

class SliderGeometry
{
public:
    SliderGeometry(double width, double height, bool vertical, bool inverted);

    double knobRadius() const { return m_radius; }
    // The knob runs along this rectangle: the slider less a knob radius at
    // both ends of its length.
    QRectF track() const { return m_track; }
    double trackLength() const { return m_vertical ? m_track.height() : m_track.width(); }
    // Coordinate along the track (y when vertical, x when horizontal).
    double positionOfPercent(double percent) const;
    // The whole percent under the point, 0 to 100; 0 when the track has no length.
    double percentAt(double x, double y) const;

    // Tick marks every `spacing` from `from` towards `to` (exclusive), as
    // coordinates along the track.
    static std::vector<double> ticks(double from, double to, double spacing);
    // Tick spacing in pixels for a value step on this track, at least 4; 0
    // (no ticks) without a step or with an empty range.
    double tickSpacing(double minimum, double maximum, double step) const;

private:
    double m_radius = 0; //!< knob radius, 0.4 of the smaller side
    QRectF m_track;      //!< see track()
    bool m_vertical = true;
    bool m_inverted = false;
};

// The value at a position: on a step, the remainder towards zero is dropped;
// then limited to minimum .. maximum.
double sliderValueOfPercent(double percent, double minimum, double maximum, double step);
// The position of a value, 0 to 100; 0 for an empty range.
double sliderPercentOfValue(double value, double minimum, double maximum);
