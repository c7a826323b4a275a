#pragma once

// Writes a table as CSV text. Every row, the last one included, ends with
// CR LF whatever the platform. The file is replaced as a whole: the text
// goes to a temporary file beside the target, which is renamed over it only
// when everything was written, so a failed write leaves the old file as it was.
//
// Quoting: with a text delimiter every field is written between two of them,
// inner delimiters doubled. Without one, only a field holding the separator,
// a CR, a LF or a double quote is written between double quotes (inner
// double quotes doubled), every other field bare.

#include <QString>
#include <QStringList>

class QTextCodec;

namespace QtCSV {

class StringData;

class Writer
{
public:
    enum WriteMode {
        REWRITE = 0 //!< replace the file
    };

    // False for an empty, relative or folder path, an empty table or an empty
    // separator, and when the file could not be written completely. The
    // codec defaults to UTF-8; no byte-order mark is written.
    static bool write(const QString& filePath, const StringData& data, const QString& separator = QStringLiteral(","),
                      const QString& textDelimiter = QStringLiteral("\""), WriteMode mode = REWRITE,
                      const QStringList& header = QStringList(), const QStringList& footer = QStringList(),
                      QTextCodec* codec = nullptr);

    // One row as written, with its CR LF.
    static QString rowText(const QStringList& values, const QString& separator, const QString& textDelimiter);
};

} // namespace QtCSV
