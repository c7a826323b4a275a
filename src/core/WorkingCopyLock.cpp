#include "WorkingCopyLock.h"

#include "FileErrorText.h"
#include "Main_Window_Base.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QPointer>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <vector>

#ifdef Q_OS_WIN
#include <QDirIterator>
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

// A folder in the mark's place may hold any number of files, nested
// however deep: it is moved aside at once, under a name of its own in the
// project's folder (hidden as the working copy is), and removed from there a
// bounded step at a time on the window's turns. Each step removes the files
// of a folder and moves the folders it holds up into the folder set aside,
// so no step ever goes deeper than one level, nor holds more than two
// folders open. A folder set aside that a program end cut short is taken up
// again at the next open of that project.
constexpr int AsideDigits = 16;
constexpr int StepEntries = 512;   //!< entries one step looks at, at most
constexpr int StepMilliseconds = 8; //!< and the time it takes, about

QByteArray asidePrefix(const QByteArray& markName)
{
    return markName + ".~gone.";
}

QByteArray uniqueName(const QByteArray& prefix)
{
    return prefix + QByteArray::number(QRandomGenerator::global()->generate64(), 16).rightJustified(AsideDigits, '0');
}

bool isAsideName(const QByteArray& name, const QByteArray& prefix)
{
    if (!name.startsWith(prefix) || name.size() != prefix.size() + AsideDigits)
        return false;
    for (const char c : name.mid(prefix.size())) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// How the removal sees an entry of a folder set aside.
enum class Kind { Gone, NotFolder, Folder, OtherDrive };

#ifdef Q_OS_WIN

// On Windows a folder is named by its path; QFileInfo sees a link or a
// junction as itself.
using Folder = QString;
const Folder NoFolder;

bool isOpen(const Folder& folder)
{
    return !folder.isEmpty();
}

void closeFolder(Folder& folder)
{
    folder.clear();
}

QString entryPath(const Folder& folder, const QByteArray& name)
{
    return folder + QLatin1Char('/') + QFile::decodeName(name);
}

Look lookAt(const QString& path)
{
    Look look;
    const QFileInfo info(path);
    if (info.isSymLink() || info.isJunction())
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

Folder openProjectFolder(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

Folder openFolder(const Folder& folder, const QByteArray& name)
{
    const QString path = entryPath(folder, name);
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink() && !info.isJunction() ? path : NoFolder;
}

Kind kindOf(const Folder& folder, const QByteArray& name, quint64)
{
    const QFileInfo info(entryPath(folder, name));
    if (info.isSymLink() || info.isJunction())
        return Kind::NotFolder;
    if (!info.exists())
        return Kind::Gone;
    return info.isDir() ? Kind::Folder : Kind::NotFolder;
}

// Lists a folder's entries one by one.
class Entries
{
public:
    explicit Entries(const Folder& folder)
        : m_entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
    {
    }
    bool next(QByteArray& name)
    {
        if (!m_entries.hasNext())
            return false;
        m_entries.next();
        name = QFile::encodeName(m_entries.fileName());
        return true;
    }

private:
    QDirIterator m_entries;
};

// 0, or why it failed; a thing already gone counts as removed.
int removeNotFolder(const Folder& folder, const QByteArray& name)
{
    const QString path = entryPath(folder, name);
    const bool gone = QFile::remove(path) || QDir().rmdir(path)
        || (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink());
    return gone ? 0 : EACCES;
}

int removeEmptyFolder(const Folder& folder, const QByteArray& name)
{
    const QString path = entryPath(folder, name);
    return QDir().rmdir(path) || !QFileInfo::exists(path) ? 0 : EACCES;
}

int moveEntry(const Folder& from, const QByteArray& name, const Folder& to, const QByteArray& newName)
{
    return QDir().rename(entryPath(from, name), entryPath(to, newName)) ? 0 : EEXIST;
}

// The project's folder is named by its path on Windows: a folder set aside
// is the entry of that name in it.
bool sameEntry(const Folder&, const QByteArray&, const Folder&)
{
    return true;
}

quint64 driveOf(const Folder&)
{
    return 0;
}

#else

// On other systems a folder is held open: every step works inside the very
// folder that was set aside, wherever names are moved meanwhile, and opens
// nothing by a path that a link could lead elsewhere.
using Folder = int;
constexpr Folder NoFolder = -1;

bool isOpen(Folder folder)
{
    return folder >= 0;
}

void closeFolder(Folder& folder)
{
    if (folder >= 0)
        ::close(folder);
    folder = NoFolder;
}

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

Folder openProjectFolder(const QString& path)
{
    return ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Opens a folder inside `folder`; never through a link.
Folder openFolder(Folder folder, const QByteArray& name)
{
    return ::openat(folder, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

Kind kindOf(Folder folder, const QByteArray& name, quint64 device)
{
    struct stat status;
    if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return Kind::Gone;
    if (!S_ISDIR(status.st_mode))
        return Kind::NotFolder;
    return quint64(status.st_dev) == device ? Kind::Folder : Kind::OtherDrive;
}

// Lists a folder's entries one by one, from the start.
class Entries
{
public:
    explicit Entries(Folder folder)
    {
        const int own = ::dup(folder);
        if (own >= 0 && !(m_entries = ::fdopendir(own)))
            ::close(own);
        if (m_entries)
            ::rewinddir(m_entries);
    }
    ~Entries()
    {
        if (m_entries)
            ::closedir(m_entries);
    }
    Entries(const Entries&) = delete;
    Entries& operator=(const Entries&) = delete;
    bool next(QByteArray& name)
    {
        while (m_entries) {
            const dirent* entry = ::readdir(m_entries);
            if (!entry)
                return false;
            if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0) {
                name = QByteArray(entry->d_name);
                return true;
            }
        }
        return false;
    }

private:
    DIR* m_entries = nullptr;
};

// 0, or the error number; a thing already gone counts as removed. A link
// goes as a link.
int removeNotFolder(Folder folder, const QByteArray& name)
{
    return ::unlinkat(folder, name.constData(), 0) == 0 || errno == ENOENT ? 0 : errno;
}

int removeEmptyFolder(Folder folder, const QByteArray& name)
{
    return ::unlinkat(folder, name.constData(), AT_REMOVEDIR) == 0 || errno == ENOENT ? 0 : errno;
}

// Moves without replacing what has the new name already.
int moveEntry(Folder from, const QByteArray& name, Folder to, const QByteArray& newName)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(from, name.constData(), to, newName.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
#endif
    struct stat status;
    if (::fstatat(to, newName.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    return ::renameat(from, name.constData(), to, newName.constData()) == 0 ? 0 : errno;
}

// `name` in `folder` is still the very folder held open as `held`.
bool sameEntry(Folder folder, const QByteArray& name, Folder held)
{
    struct stat entry;
    struct stat open;
    return ::fstatat(folder, name.constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(held, &open) == 0
        && entry.st_dev == open.st_dev && entry.st_ino == open.st_ino;
}

quint64 driveOf(Folder folder)
{
    struct stat status;
    return ::fstat(folder, &status) == 0 ? quint64(status.st_dev) : 0;
}

#endif

// One folder set aside, being removed.
struct Aside {
    Folder parent = NoFolder; //!< the project's folder
    Folder root = NoFolder;   //!< the folder set aside
    QByteArray name;          //!< its name in the project's folder
    QByteArray prefix;        //!< of the names of folders moved up into it
    quint64 device = 0;       //!< the drive it is on; nothing on another is touched
};

// What one step may still do.
struct StepBudget {
    QElapsedTimer clock;
    int entries = StepEntries;
    bool spent() const { return entries <= 0 || clock.elapsed() >= StepMilliseconds; }
    void use() { --entries; }
};

// Why a removal stopped short: the folder set aside stays for a later open.
void giveUp(const Aside& aside, int error)
{
    qWarning("A folder set aside in place of a working copy's mark stays: %s (%s)", aside.name.constData(),
             std::strerror(error));
}

// Removes the files of the folder `name` inside the folder set aside and
// moves the folders it holds up into the folder set aside; the folder goes
// once it is empty. 0, or why it stopped.
int emptyOneLevel(Aside& aside, const QByteArray& name, StepBudget& budget)
{
    Folder inner = openFolder(aside.root, name);
    if (!isOpen(inner)) {
        const int failure = errno != 0 ? errno : EACCES;
        return kindOf(aside.root, name, aside.device) == Kind::Gone ? 0 : failure;
    }
    int error = 0;
    bool emptied = true;
    {
        Entries entries(inner);
        QByteArray entry;
        while (error == 0 && entries.next(entry)) {
            if (budget.spent()) {
                emptied = false;
                break;
            }
            budget.use();
            switch (kindOf(inner, entry, aside.device)) {
            case Kind::Gone:
                break;
            case Kind::NotFolder:
                error = removeNotFolder(inner, entry);
                break;
            case Kind::Folder:
                error = EEXIST;
                for (int attempt = 0; attempt < 8 && error == EEXIST; ++attempt)
                    error = moveEntry(inner, entry, aside.root, uniqueName(aside.prefix));
                break;
            case Kind::OtherDrive:
                error = EXDEV;
                break;
            }
        }
    }
    closeFolder(inner);
    if (error != 0 || !emptied)
        return error;
    error = removeEmptyFolder(aside.root, name);
    // Something came into it meanwhile: the next pass finds it again.
    return error == ENOTEMPTY || error == EEXIST ? 0 : error;
}

// One step on a folder set aside. False once it is gone or given up.
bool stepOn(Aside& aside, StepBudget& budget)
{
    int error = 0;
    bool empty = true;
    {
        Entries entries(aside.root);
        QByteArray name;
        while (error == 0 && entries.next(name)) {
            empty = false;
            if (budget.spent())
                break;
            budget.use();
            switch (kindOf(aside.root, name, aside.device)) {
            case Kind::Gone:
                break;
            case Kind::NotFolder:
                error = removeNotFolder(aside.root, name);
                break;
            case Kind::Folder:
                error = emptyOneLevel(aside, name, budget);
                break;
            case Kind::OtherDrive:
                error = EXDEV;
                break;
            }
        }
    }
    if (error == 0 && !empty)
        return true;
    if (error == 0 && sameEntry(aside.parent, aside.name, aside.root))
        error = removeEmptyFolder(aside.parent, aside.name);
    if (error != 0)
        giveUp(aside, error);
    closeFolder(aside.root);
    closeFolder(aside.parent);
    return false;
}

std::vector<Aside>& asides()
{
    static std::vector<Aside> pending;
    return pending;
}

// The window's turns drive the removal; without an application (a program
// ending) the folders stay for a later open.
void stepAsides()
{
    StepBudget budget;
    budget.clock.start();
    std::vector<Aside>& pending = asides();
    while (!pending.empty() && !budget.spent()) {
        if (!stepOn(pending.front(), budget))
            pending.erase(pending.begin());
    }
}

void driveRemoval()
{
    static QPointer<QTimer> timer;
    if (!timer) {
        QCoreApplication* const application = QCoreApplication::instance();
        if (!application)
            return;
        timer = new QTimer(application);
        timer->setInterval(0);
        QObject::connect(timer.data(), &QTimer::timeout, [] {
            stepAsides();
            if (asides().empty())
                timer->stop();
        });
    }
    if (!asides().empty())
        timer->start();
}

// Takes up the folder `name` in the project's folder for removal, unless
// this program removes it already.
void removeAside(Folder parent, const QByteArray& name)
{
    Aside aside;
    aside.root = openFolder(parent, name);
    if (!isOpen(aside.root))
        return;
    for (const Aside& other : asides()) {
        if (other.name == name && sameEntry(parent, name, other.root)) {
            closeFolder(aside.root);
            return;
        }
    }
#ifdef Q_OS_WIN
    aside.parent = parent;
#else
    aside.parent = ::dup(parent);
#endif
    aside.name = name;
    aside.prefix = name + ".";
    aside.device = driveOf(aside.root);
    asides().push_back(aside);
    driveRemoval();
}

// Folders set aside for this mark that an earlier run of the program left.
void takeUpAsides(const QString& markPath)
{
    const QByteArray markName = QFile::encodeName(QFileInfo(markPath).fileName());
    const QByteArray prefix = asidePrefix(markName);
    Folder parent = openProjectFolder(markPath);
    if (!isOpen(parent))
        return;
    std::vector<QByteArray> found;
    {
        Entries entries(parent);
        QByteArray name;
        while (entries.next(name)) {
            if (isAsideName(name, prefix))
                found.push_back(name);
        }
    }
    for (const QByteArray& name : found) {
        if (kindOf(parent, name, driveOf(parent)) == Kind::Folder)
            removeAside(parent, name);
    }
    closeFolder(parent);
}

// Removes what lies in the mark's place, or sets a folder aside for removal.
// Another studio may have cleared the place and taken the mark since it was
// looked at: only the very thing seen is touched.
bool removeLeftOver(const QString& path, const Look& look, RemovalFailure& failure)
{
    Folder parent = openProjectFolder(path);
    if (!isOpen(parent)) {
        failure.note(errno, true);
        return false;
    }
    const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
    int error = 0;
#ifndef Q_OS_WIN
    if (!(lookAt(parent, name.constData()) == look)) {
        closeFolder(parent);
        return true;
    }
#endif
    if (look.found != Found::Folder) {
        error = removeNotFolder(parent, name);
    } else {
        const QByteArray prefix = asidePrefix(name);
        QByteArray aside;
        error = EEXIST;
        for (int attempt = 0; attempt < 8 && error == EEXIST; ++attempt) {
            aside = uniqueName(prefix);
            error = moveEntry(parent, name, parent, aside);
        }
        if (error == 0)
            removeAside(parent, aside);
    }
    closeFolder(parent);
    if (error != 0)
        failure.note(error, true);
    return error == 0;
}

} // namespace

WorkingCopyLock::WorkingCopyLock(const QString& workingCopy) : m_copy(workingCopy)
{
}

bool WorkingCopyLock::removingLeftOvers()
{
    return !asides().empty();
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
        // Holding the mark, this studio alone finishes what an earlier one
        // set aside and could not remove before it ended.
        takeUpAsides(path);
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
