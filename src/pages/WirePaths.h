#pragma once

// Where the program page draws a link: the wire between an output and an
// input, the pending wire following the mouse, and the label box naming the
// other page of a link that leaves the page. Integer page pixels throughout;
// port rectangles are the blocks' hit rectangles rounded as QRectF::toRect
// does, in block coordinates, with the block's position on the page beside them.

#include <QLine>
#include <QPoint>
#include <QPolygon>
#include <QRect>

namespace WirePaths {

// The end of a wire at output port rectangle `port` of a block at `blockPos`:
// its right edge, halfway down.
QPoint outputEnd(const QRect& port, const QPoint& blockPos);
// The end at an input: left of the marker by half a unit, further out by the
// inverted marker's circle when the input is inverted.
QPoint inputEnd(const QRect& port, const QPoint& blockPos, bool inverted, int unit, int halfUnit);

// The wire from `from` (an output end) to `to` (an input end). An input
// right of the output gets three segments with the bend halfway; otherwise
// the wire goes round the blocks (`source` and `target` are their rectangles
// on the page), above the source, between the two or below both. Port
// indexes spread parallel wires 3 pixels apart; the distances around the
// blocks stay the same at every zoom.
QPolygon linkPath(const QPoint& from, const QPoint& to, const QRect& source, const QRect& target, int outputIndex,
                  int inputIndex);

// The start of the pending wire at the source port (not zoomed further):
// the left edge of an input, the right-most pixel column of an output.
QPoint pendingStart(const QRect& port, const QPoint& blockPos, bool output);
// The pending wire from `start` to the mouse at `end`: the elbow leaves the
// port at least 10 pixels outward (right of an output, left of an input).
QPolygon pendingPath(const QPoint& start, const QPoint& end, bool fromOutput);

// The label of a link to or from another page at a port.
struct CrossPageLabel {
    QRect box;  //!< page pixels, the text centred in it
    QLine stub; //!< from the port to the box's near edge
};
// `textWidth` is the width of the text's bounding rectangle in the label
// font. At an output the box lies right of the port, at an input left of it.
CrossPageLabel crossPageLabel(const QRect& port, const QPoint& blockPos, bool atOutput, int textWidth);

} // namespace WirePaths
