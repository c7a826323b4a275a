/*
 * Builds the whole table as one text in memory, encodes it and only then opens the output. Header,
 * data rows and footer go through the same appendRow() that rowText() uses, so a single row's text
 * equals its part of the file. Quoting is decided there, field by field. Failures are logged and
 * come back as false.
 */
#include "QtCSVWriter.h"

#include "QtCSVStringData.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTextCodec>
#include <QtDebug>

namespace QtCSV {

namespace {

const QLatin1Char Quote('"');

// Inner delimiters are doubled before the outer pair is added, so that pair stays single: with a
// double quote as delimiter, a"b becomes "a""b". The delimiter must not be empty, which
// appendRow() sees to.
QString quoted(const QString& field, const QString& delimiter)
{
    QString inner = field;
    inner.replace(delimiter, delimiter + delimiter);
    return delimiter + inner + delimiter;
}

// Asked only when there is no text delimiter. An empty separator, refused by write() but not by
// rowText(), counts as contained in every field, so each one is quoted.
bool needsQuotes(const QString& field, const QString& separator)
{
    if (separator.size() != 1)
        return field.contains(separator) || field.contains(QLatin1Char('\r')) || field.contains(QLatin1Char('\n'))
            || field.contains(Quote);
    // One pass over the field for the usual separator of one character.
    const QChar own = separator.at(0);
    for (const QChar c : field) {
        if (c == own || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == Quote)
            return true;
    }
    return false;
}

void appendRow(QString& text, const QStringList& values, const QString& separator, const QString& textDelimiter)
{
    for (int i = 0; i < values.size(); ++i) {
        // Written between fields only: three fields get two separators, and a row without fields
        // is just the line end.
        if (i > 0)
            text += separator;
        const QString& field = values.at(i);
        if (!textDelimiter.isEmpty())
            text += quoted(field, textDelimiter);
        else if (needsQuotes(field, separator))
            text += quoted(field, QString(Quote));
        else
            text += field;
    }
    text += QLatin1String("\r\n");
}

} // namespace

QString Writer::rowText(const QStringList& values, const QString& separator, const QString& textDelimiter)
{
    QString text;
    appendRow(text, values, separator, textDelimiter);
    return text;
}

bool Writer::write(const QString& filePath, const StringData& data, const QString& separator,
                   const QString& textDelimiter, WriteMode, const QStringList& header, const QStringList& footer,
                   QTextCodec* codec)
{
    const QFileInfo target(filePath);
    // A table without rows is refused even when a header or footer is given.
    if (filePath.isEmpty() || target.isRelative() || target.isDir() || data.isEmpty() || separator.isEmpty()) {
        qDebug() << "CSV writer: nothing to write to" << filePath;
        return false;
    }
    QString text;
    if (!header.isEmpty())
        appendRow(text, header, separator, textDelimiter);
    for (int row = 0; row < data.rowsNumber(); ++row)
        appendRow(text, data.rowValues(row), separator, textDelimiter);
    if (!footer.isEmpty())
        appendRow(text, footer, separator, textDelimiter);

    if (!codec)
        codec = QTextCodec::codecForName("UTF-8");
    // The size compared after writing is in bytes, not characters: in UTF-8 a single "ü" takes
    // two.
    const QByteArray bytes = codec->fromUnicode(text);
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug() << "CSV writer:" << file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        qDebug() << "CSV writer:" << file.errorString();
        // After cancelWriting(), commit() discards the temporary file instead of renaming it over
        // the target.
        file.cancelWriting();
        file.commit();
        return false;
    }
    // Replacing the target happens here and can still fail after every byte was written, so
    // success is reported only past this point.
    if (!file.commit()) {
        qDebug() << "CSV writer:" << file.errorString();
        return false;
    }
    return true;
}

} // namespace QtCSV
