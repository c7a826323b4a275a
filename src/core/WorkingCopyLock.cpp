#include "WorkingCopyLock.h"

#include "FileErrorText.h"
#include "Main_Window_Base.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStorageInfo>
#include <QSysInfo>

#include <cerrno>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>
#endif

namespace {

// QLockFile removes its file by name when it is unlocked or destroyed. A mark
// that another studio has put in place of this one's must stay, so the lock
// object of such a mark is kept here, unlocked never, until the program ends
// (its handle closes with the process).
void keepUnreleased(std::unique_ptr<QLockFile> lock)
{
    static auto* kept = new std::vector<std::unique_ptr<QLockFile>>();
    kept->push_back(std::move(lock));
}

QString folderOf(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
}

// What lies in the mark's place, seen without following a link.
enum class Found { Nothing, Mark, Folder, Link, NoMark };

struct Look {
    Found found = Found::Nothing;
    quint64 device = 0; //!< of the entry itself, not of a link's target
    quint64 node = 0;
    bool operator==(const Look& other) const
    {
        return found == other.found && device == other.device && node == other.node;
    }
};

// Why a left-over thing could not be removed.
struct RemovalFailure {
    int error = 0;          //!< the first system error number
    bool inFolder = false;  //!< it was the mark's own folder that refused
    void note(int number, bool top)
    {
        if (error == 0) {
            error = number;
            inFolder = top;
        }
    }
};

#ifdef Q_OS_WIN

Look lookAt(const QString& path)
{
    Look look;
    const QFileInfo info(path);
    if (info.isSymLink())
        look.found = Found::Link;
    else if (!info.exists())
        return look;
    else if (info.isDir())
        look.found = Found::Folder;
    else if (info.isFile() && info.size() <= WorkingCopyLock::MarkBytesBound)
        look.found = Found::Mark;
    else
        look.found = Found::NoMark;
    return look;
}

// QDir::removeRecursively() removes links inside as links.
bool removeLeftOver(const QString& path, const Look& look, RemovalFailure& failure)
{
    bool removed = false;
    if (look.found == Found::Folder)
        removed = QDir(path).removeRecursively();
    else
        removed = QFile::remove(path) || (look.found == Found::Link && QDir().rmdir(path));
    if (!removed)
        failure.note(EACCES, true);
    return removed;
}

#else

Look lookAt(int folder, const char* name)
{
    Look look;
    struct stat status;
    if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
        return look;
    look.device = quint64(status.st_dev);
    look.node = quint64(status.st_ino);
    if (S_ISLNK(status.st_mode))
        look.found = Found::Link;
    else if (S_ISDIR(status.st_mode))
        look.found = Found::Folder;
    else if (S_ISREG(status.st_mode) && status.st_size <= WorkingCopyLock::MarkBytesBound)
        look.found = Found::Mark;
    else
        look.found = Found::NoMark;
    return look;
}

Look lookAt(const QString& path)
{
    return lookAt(AT_FDCWD, QFile::encodeName(path).constData());
}

// Removes `name` in the folder open as `folder`, and everything a folder
// there holds. Only names inside are followed, never a link, and a folder of
// another drive mounted inside is left alone, so nothing outside is touched.
bool removeTree(int folder, const char* name, quint64 device, bool top, RemovalFailure& failure)
{
    struct stat status;
    if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return true;
        failure.note(errno, top);
        return false;
    }
    if (!S_ISDIR(status.st_mode)) {
        if (::unlinkat(folder, name, 0) == 0 || errno == ENOENT)
            return true;
        failure.note(errno, top);
        return false;
    }
    if (quint64(status.st_dev) != device) {
        failure.note(EXDEV, false);
        return false;
    }
    const int inner = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (inner < 0) {
        failure.note(errno, false);
        return false;
    }
    DIR* entries = ::fdopendir(inner);
    if (!entries) {
        failure.note(errno, false);
        ::close(inner);
        return false;
    }
    bool emptied = true;
    while (const dirent* entry = ::readdir(entries)) {
        if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
            emptied = removeTree(inner, entry->d_name, device, false, failure) && emptied;
    }
    ::closedir(entries);
    if (!emptied)
        return false;
    if (::unlinkat(folder, name, AT_REMOVEDIR) == 0 || errno == ENOENT)
        return true;
    failure.note(errno, top);
    return false;
}

bool removeLeftOver(const QString& path, const Look& look, RemovalFailure& failure)
{
    const QFileInfo info(path);
    const int folder = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        failure.note(errno, true);
        return false;
    }
    const QByteArray name = QFile::encodeName(info.fileName());
    // Another studio may have cleared the place and taken the mark since it
    // was looked at: only the very thing seen is removed.
    const bool removed = !(lookAt(folder, name.constData()) == look)
        || removeTree(folder, name.constData(), look.device, true, failure);
    ::close(folder);
    return removed;
}

#endif

} // namespace

WorkingCopyLock::WorkingCopyLock(const QString& workingCopy) : m_copy(workingCopy)
{
}

WorkingCopyLock::~WorkingCopyLock()
{
    release();
}

QString WorkingCopyLock::lockPathOf(const QString& workingCopy)
{
    return workingCopy + QStringLiteral(".lock");
}

bool WorkingCopyLock::take()
{
    m_refusal.clear();
    m_heldElsewhere = false;
    if (m_lock)
        return true;
    const QString path = lockPathOf(m_copy);
    if (!clearLeftOver(path))
        return false;
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(StaleMinutes * 60 * 1000);
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        m_lockIdentity = identityOf(path);
        m_copyIdentity = Identity();
        m_sinceRenewal.start();
        return true;
    }
    const QString project = QFileInfo(Main_Window_Base::filePathOfCopy(m_copy)).fileName();
    switch (lock->error()) {
    case QLockFile::LockFailedError: {
        m_heldElsewhere = true;
        qint64 pid = 0;
        QString host;
        QString program;
        lock->getLockInfo(&pid, &host, &program);
        if (host.isEmpty()) {
            m_refusal = tr("Das Projekt %1 ist in einem anderen Studio-Fenster geöffnet. Solange es dort geöffnet ist, "
                           "kann es hier weder geöffnet noch ersetzt werden.")
                            .arg(project);
        } else if (host == QSysInfo::machineHostName()) {
            m_refusal = tr("Das Projekt %1 ist in einem anderen Studio-Fenster auf diesem Computer geöffnet. Solange "
                           "es dort geöffnet ist, kann es hier weder geöffnet noch ersetzt werden.")
                            .arg(project);
        } else {
            m_refusal = tr("Das Projekt %1 ist in einem anderen Studio-Fenster auf dem Computer „%2“ geöffnet. "
                           "Solange es dort geöffnet ist, kann es hier weder geöffnet noch ersetzt werden.")
                            .arg(project, host);
        }
        break;
    }
    case QLockFile::PermissionError:
        m_refusal = FileErrorText::folderNotWritable(folderOf(path));
        break;
    default: {
        // QLockFile does not say why; a full disk is the likely cause and can
        // be seen from here.
        const QStorageInfo drive(QFileInfo(path).absolutePath());
        const bool full = drive.isValid() && drive.bytesAvailable() < 4096;
        const QString text = tr("Im Ordner %1 kann die Datei %2 nicht angelegt werden, die das Projekt als geöffnet "
                                "kennzeichnet.")
                                 .arg(folderOf(path), QFileInfo(path).fileName());
        m_refusal = full ? text + QLatin1Char(' ') + FileErrorText::ofSystemError(ENOSPC) : text;
        break;
    }
    }
    return false;
}

bool WorkingCopyLock::clearLeftOver(const QString& path)
{
    const Look look = lookAt(path);
    if (look.found == Found::Nothing || look.found == Found::Mark)
        return true;
    RemovalFailure failure;
    if (removeLeftOver(path, look, failure))
        return true;
    const QString folder = folderOf(path);
    const QString name = QFileInfo(path).fileName();
    QString text;
    switch (look.found) {
    case Found::Folder:
        text = tr("Im Ordner %1 steht an der Stelle der Datei %2, die das Projekt als geöffnet kennzeichnet, ein "
                  "Ordner, der sich nicht entfernen lässt.")
                   .arg(folder, name);
        break;
    case Found::Link:
        text = tr("Im Ordner %1 steht an der Stelle der Datei %2, die das Projekt als geöffnet kennzeichnet, eine "
                  "Verknüpfung, die sich nicht entfernen lässt.")
                   .arg(folder, name);
        break;
    default:
        text = tr("Im Ordner %1 steht an der Stelle der Datei %2, die das Projekt als geöffnet kennzeichnet, eine "
                  "andere Datei, die sich nicht entfernen lässt.")
                   .arg(folder, name);
        break;
    }
    const QString cause = failure.inFolder && FileErrorText::meansNotWritable(failure.error)
        ? FileErrorText::folderNotWritable(folder)
        : FileErrorText::ofSystemError(failure.error);
    m_refusal = cause.isEmpty() ? text : text + QLatin1Char(' ') + cause;
    return false;
}

void WorkingCopyLock::noteWorkingCopy()
{
    m_copyIdentity = identityOf(m_copy);
}

bool WorkingCopyLock::holds() const
{
    return m_lock && m_lockIdentity.exists && identityOf(lockPathOf(m_copy)) == m_lockIdentity
        && m_copyIdentity.exists && identityOf(m_copy) == m_copyIdentity;
}

void WorkingCopyLock::renewWhenDue()
{
    if (m_lock && m_sinceRenewal.isValid() && m_sinceRenewal.elapsed() >= RenewSeconds * 1000LL)
        renew();
}

void WorkingCopyLock::renew()
{
    if (!m_lock)
        return;
    m_sinceRenewal.start();
    const QString path = lockPathOf(m_copy);
    if (identityOf(path) != m_lockIdentity)
        return;
#ifndef Q_OS_WIN
    // Only the time changes: the content names this process as before.
    ::utimes(QFile::encodeName(path).constData(), nullptr);
#endif
    // On Windows the open lock file cannot be removed by anyone, so it needs
    // no renewal to be told from a left-over one.
}

void WorkingCopyLock::release()
{
    if (!m_lock)
        return;
    if (identityOf(lockPathOf(m_copy)) == m_lockIdentity)
        m_lock->unlock();
    else
        keepUnreleased(std::move(m_lock));
    m_lock.reset();
    m_lockIdentity = Identity();
    m_copyIdentity = Identity();
}

WorkingCopyLock::Identity WorkingCopyLock::identityOf(const QString& path)
{
    Identity identity;
#ifdef Q_OS_WIN
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return identity;
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileInformationByHandle(file, &info)) {
        identity.exists = true;
        identity.device = info.dwVolumeSerialNumber;
        identity.node = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    }
    CloseHandle(file);
#else
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
        identity.exists = true;
        identity.device = quint64(status.st_dev);
        identity.node = quint64(status.st_ino);
    }
#endif
    return identity;
}
