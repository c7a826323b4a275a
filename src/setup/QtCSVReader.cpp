#include "QtCSVReader.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCodec>
#include <QtDebug>

namespace QtCSV {

namespace {

// The lines of a text: split at LF, a CR before it dropped, no empty line
// after a final line break.
QStringList linesOf(const QString& text)
{
    QStringList lines;
    int start = 0;
    const int size = text.size();
    while (start < size) {
        int end = text.indexOf(QLatin1Char('\n'), start);
        const int next = end < 0 ? size : end + 1;
        if (end < 0)
            end = size;
        int length = end - start;
        if (end < size && length > 0 && text.at(end - 1) == QLatin1Char('\r'))
            --length;
        lines.append(text.mid(start, length));
        start = next;
    }
    return lines;
}

bool isSpace(QChar c)
{
    return c.category() == QChar::Separator_Space;
}

// A field as it stands in the file, with its delimiters, made its text.
QString cleaned(const QString& raw, const QString& delimiter)
{
    int begin = 0;
    int end = raw.size();
    while (begin < end && isSpace(raw.at(begin)))
        ++begin;
    while (end > begin && isSpace(raw.at(end - 1)))
        --end;
    QString field = raw.mid(begin, end - begin);
    if (delimiter.isEmpty())
        return field;
    if (field.startsWith(delimiter))
        field.remove(0, delimiter.size());
    if (field.endsWith(delimiter))
        field.chop(delimiter.size());
    field.replace(delimiter + delimiter, delimiter);
    return field;
}

// Where a quoted field of `line` ends (just after its closing delimiter),
// looking from `at` on (after its opening delimiter), or -1 when it is not
// closed on the line.
int quotedEnd(const QString& line, int at, const QString& separator, const QString& delimiter)
{
    while (true) {
        const int run = line.indexOf(delimiter, at);
        if (run < 0)
            return -1;
        int length = 0;
        int end = run;
        while (line.midRef(end, delimiter.size()) == delimiter) {
            end += delimiter.size();
            ++length;
        }
        if (length % 2 == 1 && (end == line.size() || line.midRef(end, separator.size()) == separator))
            return end;
        at = end;
    }
}

} // namespace

QList<QStringList> Reader::readText(const QString& text, const QString& separator, const QString& delimiter)
{
    QList<QStringList> rows;
    if (separator.isEmpty())
        return rows;
    const QStringList lines = linesOf(text);
    for (int index = 0; index < lines.size(); ++index) {
        QString line = lines.at(index);
        QStringList row;
        int start = 0;
        // An empty line has no field; otherwise a field begins at the start
        // and after every separator.
        bool more = !line.isEmpty();
        while (more) {
            if (!delimiter.isEmpty() && line.midRef(start, delimiter.size()) == delimiter) {
                int end = quotedEnd(line, start + delimiter.size(), separator, delimiter);
                while (end < 0 && index + 1 < lines.size()) {
                    // Only the joined part is new: a run of delimiters
                    // cannot reach across the line feed.
                    const int joined = line.size();
                    line += QLatin1Char('\n') + lines.at(++index);
                    end = quotedEnd(line, joined, separator, delimiter);
                }
                if (end < 0)
                    end = line.size();
                row.append(cleaned(line.mid(start, end - start), delimiter));
                start = end;
            } else {
                int end = line.indexOf(separator, start);
                if (end < 0)
                    end = line.size();
                row.append(cleaned(line.mid(start, end - start), delimiter));
                start = end;
            }
            more = start < line.size();
            start += separator.size();
        }
        rows.append(row);
    }
    return rows;
}

QList<QStringList> Reader::readToList(const QString& filePath, const QString& separator,
                                      const QString& textDelimiter, QTextCodec* codec)
{
    const QFileInfo info(filePath);
    if (filePath.isEmpty() || info.isRelative() || !info.isFile())
        return {};
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "CSV reader:" << file.errorString();
        return {};
    }
    if (!codec)
        codec = QTextCodec::codecForName("UTF-8");
    QString text = codec->toUnicode(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return readText(text, separator, textDelimiter);
}

} // namespace QtCSV
