#pragma once

// The designer row of a four-digit PIN parameter, shared by every widget
// with a PIN. It holds four digits or nothing: the line edit takes digits
// only, at most four; the panel stores only a complete PIN, and a field left
// with fewer digits is refused with a short message and shows the stored
// PIN again. A set PIN shows as password characters, an empty field as the
// grey "kein PIN" and nothing else.

#include <QString>

class Widget_Dev_Properties_Widget;
class Widget_Studio_Properties_Text;

// The text row of the parameter in the group (a PIN row, digits only, with
// password echo while not typed into); null when the panel makes no row for
// it.
Widget_Studio_Properties_Text* createPinParamRow(Widget_Dev_Properties_Widget* panel, int paramIndex, int group);

// What leaving a PIN field with `typed` in it does, the stored PIN being `stored`.
enum class PinEntry {
    Unchanged, //!< the field holds what is stored
    Store,     //!< four digits: they become the PIN
    Clear,     //!< emptied: no PIN any more
    Refused    //!< one to three digits (or anything else): the stored PIN stays
};
PinEntry pinEntry(const QString& typed, const QString& stored);

// Whether the text is a complete PIN: exactly four digits.
bool isCompletePin(const QString& text);

// The message of a refused entry, saying what stays in force.
QString pinRefusalText(const QString& stored);
