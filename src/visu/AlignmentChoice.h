#pragma once

// The designer's pair of alignment combo boxes (horizontal "Links",
// "Zentriert", "Rechts"; vertical "Oben", "Mitte", "Unten") and the Qt
// alignment flags stored in page and widget records.

// The stored flags of the two indices; an index outside 0 to 2 adds nothing.
int alignmentFlags(int horizontalIndex, int verticalIndex);

// The index a combo box shows for stored flags. When several of its flags are
// set the last in box order wins; with none of them set the box keeps `current`.
int horizontalAlignmentIndex(int flags, int current);
int verticalAlignmentIndex(int flags, int current);
