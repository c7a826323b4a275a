#pragma once

// Reads a CSV file into rows of field texts.
//
// A line ends at a LF; a CR right before it is dropped, a byte-order mark at
// the start of the file is skipped, and a final line break ends the last line
// (it does not start an empty one). An empty line is a row without fields.
//
// A field that does not begin with the text delimiter ends at the next
// separator or at the end of the line; a separator at the very end of a line
// gives one more, empty field. A field that begins with the text delimiter
// ends at the first delimiter that closes an odd-length run of delimiters and
// is followed by the separator or the end of the line; a field not closed on
// its line goes on over the next lines, joined with a LF. Then every field
// loses its space characters at both ends (tabs stay), one delimiter at its
// start and one at its end when present, and each doubled delimiter becomes one.

#include <QList>
#include <QString>
#include <QStringList>

class QTextCodec;

namespace QtCSV {

class Reader
{
public:
    // Empty for an empty, relative or folder path, a file that does not exist
    // or cannot be opened, and a file without a line. The codec defaults to UTF-8.
    static QList<QStringList> readToList(const QString& filePath, const QString& separator = QStringLiteral(","),
                                         const QString& textDelimiter = QStringLiteral("\""),
                                         QTextCodec* codec = nullptr);

    // The same rules on a text already decoded.
    static QList<QStringList> readText(const QString& text, const QString& separator, const QString& textDelimiter);
};

} // namespace QtCSV
