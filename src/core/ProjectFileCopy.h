#pragma once

// Writing project files so that a failure never costs the file that was there
// before. The new content goes into a temporary file beside the target, is
// flushed to the disk, read back and compared, and only then renamed over the
// target in one step. When anything fails, the temporary file is removed and
// the target (and the source) stay exactly as they were; the reason comes back
// as a German text for the error box.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <functional>

class ProjectFileCopy
{
    Q_DECLARE_TR_FUNCTIONS(ProjectFileCopy)

public:
    // Copies `source` over `target` (which need not exist). The copy keeps the
    // permissions of the target it replaces.
    static bool copyFile(const QString& source, const QString& target, QString* error = nullptr);
    // copyFile, then removes `source`, which happens only once the target is
    // in place and verified. A source that cannot be removed fails too.
    static bool moveFile(const QString& source, const QString& target, QString* error = nullptr);
    // Writes `data` as the new content of `target`.
    static bool writeFile(const QString& target, const QByteArray& data, QString* error = nullptr);

    // Removes the temporary copies for `target` that writes broken off at the
    // wrong moment (a killed program, a power cut) left beside it, and
    // returns how many. Only names this class makes are touched, and only
    // copies that have not been written to for LeftoverAgeSeconds, so a
    // write of another program still under way keeps its copy. SQLite's
    // journal beside a database is no such copy and stays.
    static int removeLeftovers(const QString& target);
    static constexpr int LeftoverAgeSeconds = 120;

    // A new empty file beside `target`, named as the temporary copies of this
    // class (so removeLeftovers() takes it when a crash leaves it behind),
    // for a writer of its own that moves it over the target when done. Empty
    // with the reason when the folder refuses new files.
    static QString createTemporaryFile(const QString& target, QString* error = nullptr);

    // True when both files exist and hold the same bytes.
    static bool sameContent(const QString& first, const QString& second);

    // Test seam for a write that breaks off (a disk that fills up, a drive
    // that goes away): called before each block is written with the target
    // and the number of bytes already written; false makes that write fail.
    // An empty function removes the fault.
    using WriteFault = std::function<bool(const QString& target, qint64 written)>;
    static void setWriteFault(WriteFault fault);

    // Bytes per write; a project file of a few pages takes several blocks.
    static constexpr qint64 BlockSize = 16 * 1024;
};
