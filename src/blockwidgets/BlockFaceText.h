#pragma once

// A text on a block widget's face that shares its row with icons: the part
// of the row the icons leave free, and the font and text that fit into it.
// Translations and large values make such texts longer than the face was
// laid out for; they shrink, and only as a last resort lose their end,
// rather than run under an icon.

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

// Pixels a face keeps between an icon and the text beside it.
constexpr int FaceIconGap = 2;

// The part of `row` left to a text between an icon at its left end and one
// at its right end (either may be empty): the row less the wider of the two
// icons' shares at both ends, so that a centred text stays centred on the
// face, and less `gap` pixels beside each icon. Empty when nothing is left.
QRect textRowBetweenIcons(const QRect& row, const QRect& leftIcon, const QRect& rightIcon, int gap);

// The font and text drawn into a width: the font as it is when the text
// fits; else its pixel size shrunk in steps of 4 % until it fits, but not
// below half its size; the text elided at the right when even that is too
// wide.
struct FittedText {
    QFont font;
    QString text;
};
FittedText fitTextToWidth(const QFont& font, const QString& text, int width);

// The font at which every line of the text fits the width: the font as it
// is when it does, else shrunk as fitTextToWidth() shrinks it (never below
// half its size). The text itself is never cut.
QFont fontFittingLines(const QFont& font, const QString& text, int width);

// A value behind its label ("Ist: 29.5") fitted into a width: the whole text
// as fitTextToWidth() fits it when that keeps it whole; else the value alone,
// so a long label (a translation) never cuts the value short.
FittedText fitLabelledValue(const QFont& font, const QString& label, const QString& value, int width);

// The text drawn into the rectangle with the alignment flags, fitted to its
// width with the painter's font (fitTextToWidth). The painter's font stays.
void drawTextFitting(QPainter* painter, const QRect& rect, int flags, const QString& text);
