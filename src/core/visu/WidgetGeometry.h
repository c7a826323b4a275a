#pragma once

// The geometry behind the widgets' drawing routines, as pure functions: the
// routines paint what these compute, and the tests check them as tables.
// Rectangles are in widget pixels; conversions to integers truncate unless a
// function says it rounds.

#include <QLineF>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <functional>
#include <vector>

class Widget_Frame3D;

// The square of the smaller side centred in the rectangle; a margin (percent
// of the side) is taken off every side.
QRectF centeredSquare(double x, double y, double w, double h, double margin);

// The cell span (row, column, spans) of a grid of columns x rows over a
// width x height face. A margin above 0 (percent) takes the larger of that
// share of the cell height and of the cell width off every side.
QRectF gridCellRect(double width, double height, int columns, int rows, int row, int column, double rowSpan,
                    double columnSpan, double margin);
// The same rounded to whole pixels (left and top rounded, right and bottom
// one less than the rounded far edges).
QRect roundedGridRect(const QRectF& cell);

// Where an image of that size lands in the rectangle: the margin (percent of
// the smaller side) comes off first; flags 0 stretch it over the rest, else
// it is scaled to fit (both ways alike with keepAspect) and placed by the
// horizontal and vertical alignment bits. Empty when nothing is to be drawn
// (no image, an empty image or rectangle).
QRect pixmapTargetRect(double x, double y, double w, double h, QSize image, int flags, bool keepAspect,
                       double margin);

// The parts of the on/off slide switch in the rectangle: a track twice the
// height long, right-aligned, with round ends, and the knob at its right end
// (on) or its left end (off).
struct SwitchGeometry {
    double pen = 1;       //!< outline width, at least 1
    QRectF leftEnd;       //!< circle of the track's left round end
    QRectF rightEnd;      //!< circle of the track's right round end
    QRectF middle;        //!< the track between the centres of its ends
    QLineF topLine;       //!< straight outline between the end centres
    QLineF bottomLine;    //!< straight outline between the end centres
    QRectF knob;          //!< circle of the knob
};
SwitchGeometry switchGeometry(double x, double y, double w, double h, bool on);

// The plus and minus symbols: the square they are drawn in, the pen of the
// bars and the half length of a bar.
struct SymbolGeometry {
    QRectF square;        //!< circle and bars are centred in it
    double pen = 2;       //!< bar width, at least 2
    int halfBar = 0;      //!< the bars run from -halfBar to +halfBar around the centre
};
SymbolGeometry symbolGeometry(double x, double y, double w, double h, double margin);

// The side lines of a flat frame in the rectangle, left, top, right, bottom as
// flagged. Wide lines (2 and more) move the left and top lines one pixel in.
std::vector<QLineF> flatFrameLines(double x, double y, double w, double h, const Widget_Frame3D& frame);

// The pixel size fitFont settles on. `measure` gives the text's size at a
// pixel size. One line (oneLine): the height fits, starting from the target
// height; a box: both ways, starting from the smaller side. At most 101
// reductions by 0.96, none once the size is below 3.
int fitPixelSize(double targetWidth, double targetHeight, bool oneLine, const std::function<QSize(int)>& measure);

// The pixel size of a font percent of the size: truncated, at least 1.
int scaledPixelSize(double size, double percent);
