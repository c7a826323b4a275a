#pragma once

// Real file-system faults for tests of code that writes files: a folder the
// process may not write into and a disk that is full. Both need root to set
// up (the tests run as root in the build containers); a test that cannot get
// the fault skips instead of passing without it.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

// Root ignores file permissions. For its life this object makes the process
// act as the unprivileged user "nobody" (65534), so a folder without write
// permission refuses new files to the code under test as well.
class UnprivilegedScope
{
public:
    UnprivilegedScope()
    {
        if (geteuid() == 0)
            m_dropped = seteuid(NobodyId) == 0;
    }
    ~UnprivilegedScope()
    {
        if (m_dropped)
            (void)seteuid(0);
    }
    UnprivilegedScope(const UnprivilegedScope&) = delete;
    UnprivilegedScope& operator=(const UnprivilegedScope&) = delete;

    bool effective() const { return geteuid() != 0; }

    // Hands a folder (and the files in it) to "nobody" while still root, so
    // that user can create, change and lock down what it holds.
    static bool giveToNobody(const QString& folder)
    {
        if (geteuid() != 0)
            return false;
        if (chown(QFile::encodeName(folder).constData(), NobodyId, NobodyId) != 0)
            return false;
        const QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
            if (chown(QFile::encodeName(dir.filePath(name)).constData(), NobodyId, NobodyId) != 0)
                return false;
        }
        return true;
    }

    // 0755 for the folders above: the process keeps root's groups, so the
    // group bits (not the "other" bits) decide whether "nobody" may pass.
    static QFile::Permissions traversable()
    {
        return QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
            | QFile::ReadOther | QFile::ExeOther;
    }

    static constexpr uid_t NobodyId = 65534;

private:
    bool m_dropped = false;
};

// A small tmpfs mounted on an empty folder: writes beyond its size fail with
// "No space left on device". Unmounted (with everything on it) at the end.
class TmpfsMount
{
public:
    TmpfsMount(const QString& folder, int kilobytes) : m_folder(QFile::encodeName(folder))
    {
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        m_mounted = QDir().mkpath(folder) && ::mount("tmpfs", m_folder.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~TmpfsMount()
    {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool mounted() const { return m_mounted; }

    // Writes a filler file until the disk refuses, leaving `keepFree` bytes
    // or less; returns false when the disk never filled.
    static bool fill(const QString& filler, qint64 keepFree = 0)
    {
        QFile file(filler);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        for (int i = 0; i < 1 << 20; ++i) {
            if (file.write(block) != block.size()) {
                file.close();
                if (keepFree > 0)
                    file.resize(qMax<qint64>(0, file.size() - keepFree));
                return true;
            }
        }
        return false;
    }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};
