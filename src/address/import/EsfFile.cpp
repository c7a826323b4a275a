#include "EsfFile.h"
#include "Utf8Text.h"

#include <QFile>
#include <QFileInfo>
#include <QStringRef>
#include <QTextCodec>
#include <QVector>

namespace {

// The whole file, refused when it is no plain readable file or too large.
EsfFile::Result load(const QString& path, QByteArray& bytes)
{
    // A folder, a device or a pipe is no export: a pipe would even block
    // the open until something writes to it.
    if (!QFileInfo(path).isFile())
        return EsfFile::Result::OpenFailed;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return EsfFile::Result::OpenFailed;
    if (file.size() > EsfFile::MaxFileBytes)
        return EsfFile::Result::TooLarge;
    // The size can change while reading; never take more than the limit.
    bytes = file.read(EsfFile::MaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return EsfFile::Result::OpenFailed;
    if (bytes.size() > EsfFile::MaxFileBytes)
        return EsfFile::Result::TooLarge;
    return EsfFile::Result::Read;
}

} // namespace

QString EsfFile::decode(const QByteArray& bytes)
{
    if (QTextCodec* unicode = QTextCodec::codecForUtfText(bytes, nullptr)) {
        // Not every Unicode codec drops the mark itself.
        QString text = unicode->toUnicode(bytes);
        if (text.startsWith(QChar(0xfeff)))
            text.remove(0, 1);
        return text;
    }
    if (std::optional<QString> text = strictUtf8(bytes.constData(), bytes.size()))
        return *text;
    if (QTextCodec* windows = QTextCodec::codecForName("Windows-1252"))
        return windows->toUnicode(bytes);
    return QString::fromLatin1(bytes);
}

std::optional<EsfFile::Row> EsfFile::rowOfLine(const QString& line)
{
    const QVector<QStringRef> fields = line.splitRef(QLatin1Char('\t'), Qt::KeepEmptyParts);
    if (fields.size() < 4)
        return std::nullopt;
    Row row;
    const QVector<QStringRef> path = fields.at(0).split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (path.size() >= 3) {
        row[Cell_MainName] = path.at(0).toString();
        row[Cell_MiddleName] = path.at(1).toString();
        row[Cell_Address] = path.at(2).toString();
    } else if (path.size() == 2) {
        row[Cell_MainName] = path.at(0).toString();
        row[Cell_Address] = path.at(1).toString();
    }
    row[Cell_Name] = fields.at(1).toString();
    row[Cell_Type] = fields.at(2).toString();
    if (fields.size() >= 5)
        row[Cell_Connected] = fields.at(4).toString().replace(QLatin1Char(' '), QLatin1Char('_'));
    return row;
}

EsfFile::Result EsfFile::read(const QString& path)
{
    m_rows.clear();
    QByteArray bytes;
    const Result loaded = load(path, bytes);
    if (loaded != Result::Read)
        return loaded;
    return readBytes(bytes);
}

EsfFile::Result EsfFile::readBytes(const QByteArray& bytes)
{
    m_rows.clear();
    if (bytes.size() > MaxFileBytes)
        return Result::TooLarge;
    QString text = decode(bytes);
    // Zero characters have no place in names and would end the texts that
    // the project stores; a UTF-16 file without its mark reads as ASCII
    // without them.
    text.remove(QChar(0));

    std::vector<Row> rows;
    bool anyLine = false;
    int from = 0;
    while (from < text.size()) {
        int end = text.indexOf(QLatin1Char('\n'), from);
        if (end < 0)
            end = text.size();
        QStringRef line = text.midRef(from, end - from);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            break; // the list ends at the first empty line
        from = end + 1;
        if (line.at(0) == QLatin1Char(';') || line.at(0) == QLatin1Char('#'))
            continue;
        anyLine = true;
        std::optional<Row> row = rowOfLine(line.toString());
        if (!row)
            continue;
        if (rows.size() >= static_cast<std::size_t>(MaxRows))
            return Result::TooLarge;
        rows.push_back(std::move(*row));
    }
    if (!anyLine)
        return Result::NoLines;
    if (rows.empty())
        return Result::NoRows;
    m_rows = std::move(rows);
    return Result::Read;
}
