#include "ProjectFileSession.h"

#include "BackgroundFileWork.h"
#include "DB_Project_File.h"
#include "DenseRowids.h"
#include "Dialog_Seam.h"
#include "FileErrorText.h"
#include "Main_Window_Base.h"
#include "ProjectFileCopy.h"
#include "ProjectFileFormat.h"
#include "WorkingCopyLock.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMetaObject>

#include <utility>

namespace {

// The working copy is still the very file the session made and, where a
// database was made or read, still begins as one: a copy removed, replaced
// or emptied underneath (a clean-up or sync tool, a user deleting "~lock"
// files) is neither read, written nor copied back over the project file.
bool stillMade(const WorkingCopyLock& lock, bool database)
{
    return lock.holds() && (!database || ProjectFileFormat::startsAsDatabase(lock.workingCopy()));
}

} // namespace

ProjectFileSession::ProjectFileSession(std::function<DB_Project_File*()> project, Hooks hooks)
    : m_project(std::move(project)), m_hooks(std::move(hooks))
{
}

ProjectFileSession::~ProjectFileSession() = default;

QString ProjectFileSession::workingCopy() const
{
    const DB_Project_File* open = project();
    return open ? QString::fromUtf8(open->filePath()) : QString();
}

QString ProjectFileSession::projectFile() const
{
    const QString copy = workingCopy();
    return copy.isEmpty() ? copy : Main_Window_Base::filePathOfCopy(copy);
}

bool ProjectFileSession::held() const
{
    return m_lock && stillMade(*m_lock, true);
}

void ProjectFileSession::renewMark()
{
    if (m_lock)
        m_lock->renewWhenDue();
}

void ProjectFileSession::run(const std::function<void()>& hook) const
{
    if (hook)
        hook();
}

bool ProjectFileSession::answersPending() const
{
    return m_hooks.answersPending && m_hooks.answersPending();
}

void ProjectFileSession::hold()
{
    if (m_holds++ > 0)
        return;
    Dialog_Seam::holdFileAction(true);
    if (m_hooks.holdAnswers)
        m_hooks.holdAnswers(true);
}

void ProjectFileSession::release()
{
    if (--m_holds > 0)
        return;
    // Boxes kept meanwhile were asked for before the reports kept
    // meanwhile were handled (which may ask for more): theirs is the
    // first turn.
    Dialog_Seam::holdFileAction(false);
    // The answers read meanwhile came before the reports kept meanwhile:
    // their turn is asked for first.
    if (m_hooks.holdAnswers)
        m_hooks.holdAnswers(false);
    handleKeptLater();
}

void ProjectFileSession::keepForLater(std::function<void()> handling)
{
    m_kept.push_back(std::move(handling));
    if (m_holds == 0)
        handleKeptLater();
}

void ProjectFileSession::handleKeptLater()
{
    if (m_handlingPosted || m_kept.empty())
        return;
    m_handlingPosted = true;
    // Never inside the file action's own calls: in a turn of the event loop
    // after it, as if the report had just come.
    QMetaObject::invokeMethod(&m_turns, [this] { handleKept(); }, Qt::QueuedConnection);
}

void ProjectFileSession::handleKept()
{
    m_handlingPosted = false;
    // As many as fit a slice of the window's time per turn: the link goes on
    // delivering meanwhile (behind them), and one per turn would never
    // catch up with a stream of telegrams.
    QElapsedTimer slice;
    slice.start();
    while (m_holds == 0 && !m_kept.empty()) {
        std::function<void()> handling = std::move(m_kept.front());
        m_kept.pop_front();
        // Asked for before the handling runs: a box it opens lets the next
        // report run in its own loop, as one that came then would.
        handleKeptLater();
        handling();
        if (slice.elapsed() >= KeptSliceMs)
            break;
    }
}

unsigned long long ProjectFileSession::changeCount() const
{
    return m_hooks.changeCount ? m_hooks.changeCount() : 0;
}

bool ProjectFileSession::isModified() const
{
    return m_hooks.isModified && m_hooks.isModified();
}

void ProjectFileSession::markSaved(unsigned long long noted)
{
    if (m_hooks.markSaved)
        m_hooks.markSaved(noted);
}

void ProjectFileSession::nameAfterFile(DB_Project_File& project, const QString& path)
{
    if (project.project().projectName.empty())
        project.project().projectName = QFileInfo(path).baseName().toUtf8().toStdString();
}

bool ProjectFileSession::besideWindow(const std::function<bool()>& work)
{
    const Hold fileAction(*this);
    const bool before = m_copying;
    m_copying = true;
    if (m_hooks.copyRunning)
        m_hooks.copyRunning(true);
    const bool done = BackgroundFileWork::run(work);
    if (m_hooks.copyRunning)
        m_hooks.copyRunning(false);
    m_copying = before;
    return done;
}

std::function<bool(const std::function<bool()>&)> ProjectFileSession::workBeside()
{
    return [this](const std::function<bool()>& work) { return besideWindow(work); };
}

bool ProjectFileSession::copy(const QString& source, const QString& target, QString* reason)
{
    return besideWindow([&source, &target, reason] { return ProjectFileCopy::copyFile(source, target, reason); });
}

void ProjectFileSession::takeInAnswers()
{
    if (!answersPending() || !m_hooks.takeInAnswers)
        return;
    const Hold fileAction(*this);
    const bool before = m_copying;
    m_copying = true;
    m_hooks.takeInAnswers();
    m_copying = before;
}

bool ProjectFileSession::open(const QString& path, std::unique_ptr<WorkingCopyLock> lock, QString* reason)
{
    DB_Project_File* const file = project();
    if (!file || !lock || m_copying)
        return false;
    const QString copyPath = Main_Window_Base::workingCopyPath(path);
    // Only the working copy made here is read, and the open never makes
    // one: what stands in its place after another program removed or
    // replaced it would otherwise open (or be made anew, empty) as the
    // project and go over the project file at the close.
    const bool fromFile = QFileInfo(path).size() > 0;
    const bool made = besideWindow([&path, &copyPath, &lock, reason, fromFile] {
        const bool there = QFileInfo::exists(path) ? ProjectFileCopy::copyFile(path, copyPath, reason)
                                                   : ProjectFileCopy::writeFile(copyPath, QByteArray(), reason);
        if (!there)
            return false;
        lock->noteWorkingCopy();
        // A file another program or an older version wrote may hold its
        // rows without gaps between their rowids: they are spread here,
        // beside the window, not by the first save that adds a row between
        // them. A failed spread leaves the copy as it was, and the save
        // spreads what it needs.
        if (fromFile && stillMade(*lock, true))
            DenseRowids::spreadFile(copyPath.toUtf8().constData());
        return true;
    });
    if (!made)
        return false;
    if (!stillMade(*lock, fromFile)) {
        lostAtOpen(path, reason);
        return false;
    }
    const bool opened = file->openBeside(copyPath.toUtf8().constData(), workBeside(),
                                         fromFile ? DB_SQLite::Opening::ExistingDatabase
                                                  : DB_SQLite::Opening::ExistingFile);
    // What was read (or failed to be) must still be the file made here.
    if (!stillMade(*lock, fromFile || opened)) {
        file->close();
        lostAtOpen(path, reason);
        return false;
    }
    if (!opened) {
        if (reason)
            *reason = FileErrorText::ofDatabase(*file, QFileInfo(copyPath).absolutePath());
        return false;
    }
    // What came before belonged to the project that was open; from here on
    // a change is one of this project, also while the window still builds
    // what shows it.
    markSaved(changeCount());
    m_lock = std::move(lock);
    // The project file reads whole: copies that a save broke off at the
    // wrong moment left beside it are of no use any more.
    ProjectFileCopy::removeLeftovers(path);
    ProjectFileCopy::removeLeftovers(copyPath);
    nameAfterFile(*file, path);
    return true;
}

void ProjectFileSession::lostAtOpen(const QString& path, QString* reason)
{
    if (reason) {
        *reason = tr("Die Arbeitskopie %1 wurde während des Öffnens außerhalb des Studios gelöscht, ersetzt oder "
                     "geleert. Das Projekt wurde nicht geöffnet, die Projektdatei %2 ist unverändert. Öffnen Sie sie "
                     "noch einmal.")
                      .arg(QDir::toNativeSeparators(Main_Window_Base::workingCopyPath(path)),
                           QDir::toNativeSeparators(path));
    }
}

ProjectFileSession::Result ProjectFileSession::save()
{
    Result result;
    DB_Project_File* const file = project();
    const QString copyPath = workingCopy();
    if (!file || copyPath.isEmpty() || m_copying)
        return result;
    const Hold fileAction(*this);
    if (!held()) {
        result.lostCopy = true;
        return result;
    }
    run(m_hooks.writeEditors);
    const QString target = projectFile();
    nameAfterFile(*file, target);
    const unsigned long long noted = changeCount();
    if (!file->save(isModified(), workBeside())) {
        result.reason = FileErrorText::ofProject(*file);
        return result;
    }
    if (!copy(copyPath, target, &result.reason))
        return result;
    result.ok = true;
    // An answer still being read is not in the file: the project stays
    // marked until it is in and saved.
    if (answersPending()) {
        result.changesLeft = true;
        return result;
    }
    markSaved(noted);
    result.changesLeft = changeCount() != noted;
    return result;
}

bool ProjectFileSession::writeWhole(const QString& target, Result& result)
{
    DB_Project_File* const file = project();
    const QString temp = ProjectFileCopy::createTemporaryFile(target, &result.reason);
    if (temp.isEmpty())
        return false;
    if (!file->saveCopyTo(temp.toUtf8().constData(), isModified(), &result.filesCarried, workBeside())) {
        result.reason = FileErrorText::ofDatabase(*file, QFileInfo(target).absolutePath());
        QFile::remove(temp);
        return false;
    }
    if (!ProjectFileCopy::moveFile(temp, target, &result.reason)) {
        QFile::remove(temp);
        return false;
    }
    return true;
}

bool ProjectFileSession::writeInto(const QString& chosen, Result& result)
{
    DB_Project_File* const file = project();
    run(m_hooks.writeEditors);
    // A working copy that cannot take the model (a folder become read-only,
    // a full disk) or that is not the window's own any more is passed by:
    // the new file then takes the project whole.
    if (held() && file->save(isModified(), workBeside()))
        return copy(workingCopy(), chosen, &result.reason);
    result.reason.clear();
    return writeWhole(chosen, result);
}

ProjectFileSession::Result ProjectFileSession::saveAs(const QString& chosen)
{
    Result result;
    DB_Project_File* const file = project();
    if (!file || workingCopy().isEmpty() || m_copying)
        return result;
    const Hold fileAction(*this);
    // An answer still being read belongs to the file the window goes on with.
    takeInAnswers();
    // Another file name is no other content: an unchanged project keeps its
    // name and save time, and with them its match with the controller.
    nameAfterFile(*file, chosen);
    const bool existed = QFileInfo::exists(chosen);
    unsigned long long noted = changeCount();
    bool written = writeInto(chosen, result);
    // Nothing from outside ran meanwhile, but the window's own timers and
    // posted calls did, and an answer whose read started during the copy
    // waits beside the window: right before the old project closes it is
    // taken in (a reopen would read the record from the new file over it),
    // and what they changed is written once more, so the file the window
    // opens next holds it. Each round is shorter than the one before; what
    // still comes after the last is left marked.
    for (int round = 0; written && round < RewriteRounds; ++round) {
        takeInAnswers();
        if (changeCount() == noted)
            break;
        noted = changeCount();
        written = writeInto(chosen, result);
    }
    if (!written) {
        if (!existed)
            QFile::remove(chosen);
        return result;
    }
    result.ok = true;
    result.changesLeft = changeCount() != noted || answersPending();
    // The chosen file holds the project now; the old project file stays as
    // it was last saved.
    close();
    markSaved(noted);
    return result;
}

bool ProjectFileSession::writeReceived(const QString& target, const QByteArray& data, QString* reason)
{
    if (m_copying)
        return false;
    const Hold fileAction(*this);
    return ProjectFileCopy::writeFile(target, data, reason);
}

ProjectFileSession::Result ProjectFileSession::keepConnections(const DB_Connections& kept)
{
    Result result;
    DB_Project_File* const file = project();
    if (!file || workingCopy().isEmpty() || m_copying)
        return result;
    const Hold fileAction(*this);
    file->connections() = kept;
    const unsigned long long noted = changeCount();
    if (!file->save(false, workBeside())) {
        result.reason = FileErrorText::ofProject(*file);
        return result;
    }
    result.ok = true;
    markSaved(noted);
    return result;
}

bool ProjectFileSession::copyBack(QString* reason)
{
    if (m_copying)
        return false;
    // A working copy that is not the window's own any more is neither
    // copied back nor removed: the project file keeps the last save, and
    // the other file stays whoever's it is.
    return !held() || copy(workingCopy(), projectFile(), reason);
}

void ProjectFileSession::close()
{
    const bool own = held();
    const QString copyPath = workingCopy();
    if (DB_Project_File* open = project())
        open->close();
    // The mark goes after the copy, so no other studio finds the copy
    // without its mark.
    if (own && !copyPath.isEmpty())
        QFile::remove(copyPath);
    m_lock.reset();
}
