#pragma once

// The grid both kinds of page snap to: program pages step 8 x zoom, visualization
// pages 10 x zoom.

// v raised to the next multiple of `step`, worked in hundredths of a pixel so
// that a value on a line stays exactly there. For non-negative coordinates.
float snapToGrid(float v, float step);
