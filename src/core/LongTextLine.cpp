#include "LongTextLine.h"

#include "Utf8Text.h"

#include <QByteArray>
#include <QLineEdit>
#include <QTreeWidgetItem>

#include <algorithm>

namespace LongTextLine {

namespace {

// The role under which a cell keeps a stored text that it shows by its head.
constexpr int StoredTextRole = Qt::UserRole + 0x4C54;

bool tooLong(const std::string& stored)
{
    return stored.size() > MostEditedBytes;
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

QString shown(const std::string& stored)
{
    return tooLong(stored) ? shownPart(stored, ShownCharacters, 1) : QString::fromStdString(stored);
}

QString shownLine(const QString& text)
{
    return shownPart(text, ShownCharacters, 1);
}

QString shownLine(std::string_view stored)
{
    return shownPart(stored, ShownCharacters, 1);
}

bool changes(const QString& shownText, const std::string& stored)
{
    return shownText != shown(stored);
}

void show(QLineEdit* editor, const std::string& stored)
{
    editor->setReadOnly(tooLong(stored));
    editor->setText(shown(stored));
    // The head is what a cut text is shown for, so it is what the field shows.
    if (editor->isReadOnly())
        editor->setCursorPosition(0);
}

std::string edited(const QLineEdit* editor, const std::string& stored)
{
    return editor->isReadOnly() ? stored : editor->text().toStdString();
}

void showInCell(QTreeWidgetItem* item, int column, const std::string& stored)
{
    // Only a cut text is kept: a short one reads back from the cell itself,
    // and a row of a short text carries nothing more than its text.
    if (tooLong(stored))
        item->setData(column, StoredTextRole, QByteArray(stored.data(), static_cast<int>(stored.size())));
    else if (item->data(column, StoredTextRole).isValid())
        item->setData(column, StoredTextRole, QVariant());
    item->setText(column, shown(stored));
}

std::string cellText(const QTreeWidgetItem* item, int column)
{
    const QString text = item->text(column);
    const QVariant kept = item->data(column, StoredTextRole);
    if (kept.isValid()) {
        const QByteArray bytes = kept.toByteArray();
        std::string stored(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        if (!changes(text, stored))
            return stored;
    }
    return text.toStdString();
}

bool contains(const std::string& stored, const QString& needle)
{
    if (needle.isEmpty())
        return true;
    const bool ascii = std::all_of(needle.begin(), needle.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii)
        return QString::fromStdString(stored).contains(needle, Qt::CaseInsensitive);
    const QByteArray wanted = needle.toLatin1().toLower();
    return std::search(stored.begin(), stored.end(), wanted.begin(), wanted.end(),
                       [](char a, char b) { return asciiLower(a) == b; })
        != stored.end();
}

} // namespace LongTextLine
