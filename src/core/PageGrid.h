#pragma once

// The grid both kinds of page snap to: program pages step 8 x zoom, visualization
// pages 10 x zoom; and the range of a coordinate on either.

// The largest position or size on a page, in pixels: Qt's limit for the size
// of a widget. A sum of two stays within an int.
constexpr int PageCoordinateLimit = 16777215;

// A stored or computed position in whole pixels (truncated toward zero), held
// within -PageCoordinateLimit .. PageCoordinateLimit; 0 for a value that is
// not a finite number. Every position from a project file or the controller
// becomes an int through here, so no value of any size can overflow one.
int pageCoordinate(double v);
// The same kept fractional: for positions stored back into a record.
double pageValue(double v);
// The same for a width or height: 0 .. PageCoordinateLimit.
int pageExtent(double v);

// v raised to the next multiple of `step`, worked in hundredths of a pixel so
// that a value on a line stays exactly there. For non-negative coordinates;
// a value beyond the page's range is taken at its edge.
float snapToGrid(float v, float step);
