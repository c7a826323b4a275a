#include "PageGrid.h"

#include <cmath>

float snapToGrid(float v, float step)
{
    const int a = static_cast<int>(v * 100);
    const int b = static_cast<int>(step * 100);
    if (b <= 0)
        return v;
    const int r = static_cast<int>(std::fmod(static_cast<double>(a), static_cast<double>(b)));
    return static_cast<float>(r != 0 ? a - r + b : a) / 100.0f;
}
