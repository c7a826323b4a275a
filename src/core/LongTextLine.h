#pragma once

// A stored text in a one-line editor of a properties panel. A text of more
// than MostEditedBytes (a controller's or a damaged file's megabytes) is not
// edited in a line: laying it out would hold the window, and the editor
// would cut it to its own limit and store it back cut. Its editor shows the
// head, read-only, and what the panel stores from it is the stored text.

#include <QString>

#include <cstddef>
#include <string>

class QLineEdit;

namespace LongTextLine {

constexpr std::size_t MostEditedBytes = 4096;
constexpr int ShownCharacters = 1000;

// Puts the stored text into the editor, by its head when it is too long to edit.
void show(QLineEdit* editor, const std::string& stored);
// What the panel stores from the editor: the stored text itself when the
// editor shows only its head.
std::string edited(const QLineEdit* editor, const std::string& stored);

} // namespace LongTextLine
