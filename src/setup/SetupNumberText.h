#pragma once

// The lenient reading of numbers that the setup pages keep as text (tree
// columns, entry fields): a text that is no number reads as 0, a number beyond
// the type's range reads as the nearest end of the range, and reals are read
// with "." as the decimal point whatever the user's locale. Surrounding
// blanks are ignored; nothing is ever asked or reported.

class QString;

class SetupNumberText
{
public:
    // 0 for a negative number.
    static unsigned toUnsigned(const QString& text);
    static int toSigned(const QString& text);
    // 0 for "inf", "nan" and the like.
    static double toReal(const QString& text);
    // The unsigned reading kept within int: never a negative record field.
    static int toFieldInt(const QString& text);
    // A real as the pages keep it: every digit it needs to read back the
    // same, in the short %g form whenever that suffices ("1", "0.25").
    static QString fromReal(double value);
};
