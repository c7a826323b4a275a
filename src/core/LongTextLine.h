#pragma once

// A stored text in a one-line editor of a properties panel or in a cell of a
// tree. A text of more than MostEditedBytes (a controller's or a damaged
// file's megabytes) is not edited in a line: laying it out would hold the
// window, and the editor would cut it to its own limit and store it back
// cut. Its editor shows the head, read-only, and what the panel stores from
// it is the stored text. A cell shows the head the same way; what is read
// back from the cell is the stored text as long as the cell still shows
// that head, so only a real edit replaces it.

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

class QLineEdit;
class QTreeWidgetItem;

namespace LongTextLine {

constexpr std::size_t MostEditedBytes = 4096;
constexpr int ShownCharacters = 1000;

// What a line or a cell shows of a stored text: the whole text when it is
// short enough to edit, else its head on one line.
QString shown(const std::string& stored);
// What a one-line view (a tab, a tree row, a list or menu entry, a title,
// a tool tip) shows of a text from a project or a controller: the text up to
// its first line break, at most ShownCharacters of it, an ellipsis where it
// was cut. Qt measures a view's text whole, more than once per turn; a
// caption or comment of megabytes would hold the window for seconds. The
// stored text stays whole; only the view gets the head. Of UTF-8 bytes only
// about the head that can show is decoded.
QString shownLine(const QString& text);
QString shownLine(std::string_view stored);

// Whether a text read back from a line or a cell is a real edit: it reads
// differently from what shown() gives of the stored text. Stored bytes that
// are no valid UTF-8 read the same after decoding and so are no edit.
bool changes(const QString& shownText, const std::string& stored);

// Puts the stored text into the editor, by its head when it is too long to edit.
void show(QLineEdit* editor, const std::string& stored);
// What the panel stores from the editor: the stored text itself when the
// editor shows only its head.
std::string edited(const QLineEdit* editor, const std::string& stored);

// Puts the stored text into a cell, by its head when it is too long to
// edit; the cell then keeps the stored text for cellText().
void showInCell(QTreeWidgetItem* item, int column, const std::string& stored);
// What is stored from a cell filled by showInCell(): the kept stored text
// while the cell still shows its head, else the cell's text.
std::string cellText(const QTreeWidgetItem* item, int column);

// Whether the stored text holds `needle`, ignoring case, as its decoded
// text would. A plain ASCII needle is looked for in the bytes themselves, so
// a comment of megabytes is not decoded and copied to be searched.
bool contains(const std::string& stored, const QString& needle);

} // namespace LongTextLine
