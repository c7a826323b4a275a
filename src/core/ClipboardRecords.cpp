/*
 * Joins records into one zero-terminated run of bytes and cuts it apart again, so a record must
 * hold no zero byte itself.
 */
#include "ClipboardRecords.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>

void putRecordsOnClipboard(const QString& format, const std::vector<std::string>& records)
{
    if (records.empty() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    QByteArray data;
    for (const std::string& text : records) {
        data.append(text.data(), static_cast<int>(text.size()));
        data.append('\0');
    }
    auto* mime = new QMimeData;
    mime->setData(format, data);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // The clipboard takes ownership of the mime data.
    clipboard->setMimeData(mime);
}

std::vector<std::string> recordsFromClipboard(const QString& format)
{
    std::vector<std::string> records;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return records;
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (!mime || !mime->hasFormat(format))
        return records;
    const QByteArray data = mime->data(format);
    int start = 0;
    // For "ab", zero, zero, "c": end 2 gives "ab", end 3 equals start and gives nothing, and "c"
    // has no zero after it and is left.
    for (int end = data.indexOf('\0'); end >= 0; end = data.indexOf('\0', start)) {
        if (end > start)
            records.emplace_back(data.constData() + start, static_cast<std::size_t>(end - start));
        start = end + 1;
    }
    return records;
}
