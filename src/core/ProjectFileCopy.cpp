#include "ProjectFileCopy.h"

#include "FileErrorText.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

ProjectFileCopy::WriteFault& faultSlot()
{
    static ProjectFileCopy::WriteFault fault;
    return fault;
}

void fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// The cause of a failure whose system error number is `error`, in words:
// the system's own text only for a number the program does not name.
QString causeOf(int error)
{
    const QString cause = FileErrorText::ofSystemError(error);
    return cause.isEmpty() ? QString::fromLocal8Bit(std::strerror(error)) : cause;
}

// The same for a failed call on `file`, right after it: Qt keeps the system's
// text, the number is still in errno (a full disk also shows as Qt's
// ResourceError when errno was reset meanwhile). A folder opened as a file
// Qt refuses with a text of its own and no number.
QString causeOf(const QFileDevice& file, int error)
{
    if (error == 0 && file.error() == QFileDevice::ResourceError)
        error = ENOSPC;
    if (file.error() == QFileDevice::OpenError && QFileInfo(file.fileName()).isDir())
        error = EISDIR;
    const QString cause = FileErrorText::ofSystemError(error);
    return cause.isEmpty() ? file.errorString() : cause;
}

// Until the data is on the disk, a crash right after the rename could leave
// an empty file behind in place of the old one.
bool syncToDisk(QFile& file)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

// The rename itself is only durable once the folder's entry is written.
void syncFolder(const QString& folder)
{
#ifndef Q_OS_WIN
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(folder);
#endif
}

bool replaceFile(const QString& from, const QString& to, QString& reason)
{
#ifdef Q_OS_WIN
    const BOOL moved = MoveFileExW(reinterpret_cast<const wchar_t*>(from.utf16()),
                                   reinterpret_cast<const wchar_t*>(to.utf16()),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!moved)
        reason = QStringLiteral("Windows error %1").arg(GetLastError());
    return moved != 0;
#else
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    reason = causeOf(errno);
    return false;
#endif
}

// Reads both devices from their start and compares them block by block.
bool sameBytes(QIODevice& first, QIODevice& second)
{
    if (!first.seek(0) || !second.seek(0) || first.size() != second.size())
        return false;
    std::vector<char> a(static_cast<std::size_t>(ProjectFileCopy::BlockSize));
    std::vector<char> b(a.size());
    for (;;) {
        const qint64 gotA = first.read(a.data(), ProjectFileCopy::BlockSize);
        const qint64 gotB = second.read(b.data(), ProjectFileCopy::BlockSize);
        if (gotA < 0 || gotB < 0 || gotA != gotB)
            return false;
        if (gotA == 0)
            return true;
        if (std::memcmp(a.data(), b.data(), static_cast<std::size_t>(gotA)) != 0)
            return false;
    }
}

// The name of a temporary copy beside the target ends in eight hex digits.
constexpr int TemporaryDigits = 8;

QString temporaryPrefix(const QFileInfo& target)
{
    return QStringLiteral(".~part.%1.").arg(target.fileName());
}

// A new file beside the target that no other writer uses. On failure
// `reason` is the whole sentence for the error box.
bool createTemporary(const QFileInfo& target, QFile& temp, QString& reason)
{
    const QString folder = target.absolutePath();
    int error = 0;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = folder + QLatin1Char('/') + temporaryPrefix(target)
            + QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), TemporaryDigits, 16, QLatin1Char('0'));
        temp.setFileName(name);
        if (temp.open(QIODevice::ReadWrite | QIODevice::NewOnly | QIODevice::Unbuffered))
            return true;
        error = errno;
        // Not a name taken by chance: the folder refuses new files.
        if (!QFileInfo::exists(name))
            break;
    }
    if (FileErrorText::meansNotWritable(error))
        reason = FileErrorText::folderNotWritable(folder);
    else
        reason = ProjectFileCopy::tr("Im Ordner %1 kann keine Datei angelegt werden: %2").arg(folder, causeOf(temp, error));
    return false;
}

// Writes all of `size` bytes: a write the disk takes only in part (a disk
// that fills up) is followed by one for the rest, which then fails with the
// cause instead of leaving it unknown.
bool writeAllOf(QFile& file, const char* data, qint64 size, int& error)
{
    while (size > 0) {
        const qint64 put = file.write(data, size);
        if (put <= 0) {
            error = errno;
            return false;
        }
        data += put;
        size -= put;
    }
    return true;
}

QString cannotWrite(const QString& target, const QString& cause)
{
    return ProjectFileCopy::tr("Die Datei %1 kann nicht geschrieben werden: %2").arg(target, cause);
}

// Copies everything `in` delivers into a temporary file beside `target`,
// checks it and renames it over the target.
bool writeThroughTemporary(QIODevice& in, const QString& target, QString* error)
{
    const QFileInfo targetInfo(target);
    QFile temp;
    QString reason;
    if (!createTemporary(targetInfo, temp, reason)) {
        fail(error, reason);
        return false;
    }
    auto abandon = [&](const QString& text) {
        temp.close();
        temp.remove();
        fail(error, text);
        return false;
    };

    std::vector<char> block(static_cast<std::size_t>(ProjectFileCopy::BlockSize));
    qint64 written = 0;
    for (;;) {
        const qint64 got = in.read(block.data(), ProjectFileCopy::BlockSize);
        if (got < 0)
            return abandon(ProjectFileCopy::tr("Die Quelle kann nicht gelesen werden: %1").arg(in.errorString()));
        if (got == 0)
            break;
        const ProjectFileCopy::WriteFault fault = faultSlot();
        if (fault && !fault(target, written))
            return abandon(cannotWrite(target, ProjectFileCopy::tr("Schreibvorgang abgebrochen")));
        int failure = 0;
        if (!writeAllOf(temp, block.data(), got, failure))
            return abandon(cannotWrite(target, causeOf(temp, failure)));
        written += got;
    }
    if (!syncToDisk(temp))
        return abandon(cannotWrite(target, causeOf(errno)));
    if (!sameBytes(in, temp))
        return abandon(ProjectFileCopy::tr("Die Kopie für %1 weicht vom Original ab.").arg(target));
    temp.close();

    if (targetInfo.exists())
        temp.setPermissions(QFile::permissions(target));
    if (!replaceFile(temp.fileName(), target, reason)) {
        temp.remove();
        fail(error, ProjectFileCopy::tr("Die Datei %1 kann nicht ersetzt werden: %2").arg(target, reason));
        return false;
    }
    syncFolder(targetInfo.absolutePath());
    return true;
}

} // namespace

bool ProjectFileCopy::copyFile(const QString& source, const QString& target, QString* error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        const int failure = errno;
        fail(error, ProjectFileCopy::tr("Die Datei %1 kann nicht gelesen werden: %2").arg(source, causeOf(in, failure)));
        return false;
    }
    return writeThroughTemporary(in, target, error);
}

int ProjectFileCopy::removeLeftovers(const QString& target)
{
    const QFileInfo targetInfo(target);
    const QString prefix = temporaryPrefix(targetInfo);
    const QDateTime settled = QDateTime::currentDateTimeUtc().addSecs(-LeftoverAgeSeconds);
    const QRegularExpression digits(QStringLiteral("\\A[0-9a-f]{%1}\\z").arg(TemporaryDigits));
    int removed = 0;
    const QDir folder = targetInfo.absoluteDir();
    for (const QFileInfo& entry : folder.entryInfoList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        const QString name = entry.fileName();
        // The pattern's wildcards would also take a name with more after it.
        if (!name.startsWith(prefix) || !digits.match(name.mid(prefix.size())).hasMatch())
            continue;
        if (entry.lastModified().toUTC() > settled)
            continue;
        if (QFile::remove(entry.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

bool ProjectFileCopy::moveFile(const QString& source, const QString& target, QString* error)
{
    if (!copyFile(source, target, error))
        return false;
    QFile file(source);
    if (!file.remove()) {
        const int failure = errno;
        fail(error, ProjectFileCopy::tr("Die Datei %1 kann nicht gelöscht werden: %2").arg(source, causeOf(file, failure)));
        return false;
    }
    return true;
}

bool ProjectFileCopy::writeFile(const QString& target, const QByteArray& data, QString* error)
{
    QByteArray copy(data);
    QBuffer in(&copy);
    in.open(QIODevice::ReadOnly);
    return writeThroughTemporary(in, target, error);
}

QString ProjectFileCopy::createTemporaryFile(const QString& target, QString* error)
{
    QFile temp;
    QString reason;
    if (!createTemporary(QFileInfo(target), temp, reason)) {
        fail(error, reason);
        return QString();
    }
    temp.close();
    return temp.fileName();
}

bool ProjectFileCopy::sameContent(const QString& first, const QString& second)
{
    QFile a(first);
    QFile b(second);
    return a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && sameBytes(a, b);
}

void ProjectFileCopy::setWriteFault(WriteFault fault)
{
    faultSlot() = std::move(fault);
}
