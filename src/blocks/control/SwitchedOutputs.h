#pragma once

// The time switch and the scene have "Anzahl Ausgänge" outputs, named A1 to
// A9 and then by the bare number (10, 11, ...).

#include <functional>

class FB_Base;
class QString;

namespace SwitchedOutputs {

// Outputs named A1 to A9, then 10 on.
constexpr int NamedOutputs = 9;

// The count in the text, read as an unsigned number and limited to 1 to
// `most`: a text that is no number, 0, or a number beyond the signed 32-bit
// range counts as 1. The text stays as it is.
int readCount(const QString& text, int most);

// Re-creates the outputs: `count` of them, output k labelled label(k).
// Kept outputs keep their bindings.
void nameOutputs(FB_Base* block, int count, const std::function<QString(int)>& label);

} // namespace SwitchedOutputs
