/*
 * Bounds raw coordinates before they are cast to int, since casting an out-of-range double is
 * undefined; pageExtent() builds on pageCoordinate(), that on pageValue(), while snapToGrid()
 * clamps for itself.
 */
#include "PageGrid.h"

#include <algorithm>
#include <cmath>

double pageValue(double v)
{
    if (!std::isfinite(v))
        return 0.0;
    return std::clamp(v, -static_cast<double>(PageCoordinateLimit), static_cast<double>(PageCoordinateLimit));
}

int pageCoordinate(double v)
{
    return static_cast<int>(pageValue(v));
}

int pageExtent(double v)
{
    const int extent = pageCoordinate(v);
    return extent < 0 ? 0 : extent;
}

float snapToGrid(float v, float step)
{
    // Beyond the page's range the hundredths would not fit an int.
    constexpr float Limit = static_cast<float>(PageCoordinateLimit);
    v = std::isfinite(v) ? std::clamp(v, -Limit, Limit) : 0.0f;
    if (!(step > 0.0f) || step > Limit)
        return v;
    const int a = static_cast<int>(v * 100);
    const int b = static_cast<int>(step * 100);
    // A step under 0.01 truncates to 0 hundredths, and fmod by zero gives NaN.
    if (b <= 0)
        return v;
    // For 12.5 on step 8, 1250 leaves 450, so 1250 - 450 + 800 = 1600, which is 16.
    const int r = static_cast<int>(std::fmod(static_cast<double>(a), static_cast<double>(b)));
    return static_cast<float>(r != 0 ? a - r + b : a) / 100.0f;
}
