#include "WorkingCopyLock.h"

#include "FileErrorText.h"
#include "Main_Window_Base.h"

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
#include <sys/stat.h>
#include <sys/time.h>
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
