// Project file life cycle of the studio window: new, open, recent, save, save
// as, close, quit, window close, autosave and the files the controller sends.
//
// The file work itself (the mark of the working copy, the copies, the save,
// the copy back, "Speichern unter") is ProjectFileSession's; this file keeps
// the window's part: the questions, the boxes, the titles and the progress.
//
// The studio works on a working copy beside the project file; the project
// file changes only when the working copy is copied back. The copies run on
// a thread of their own while the window shows the progress, goes on with
// its timers and takes no input; no dialog opens and no other file command
// starts meanwhile. While the project file is written nothing from outside
// runs: the link's messages and the answers read beside the window wait
// and are handled after, into the project the window then shows ("Speichern
// unter" holds through the open of the new file). A save or close that
// fails keeps the project open, the modified flag as it was and tells the
// user why; a close that cannot write says that "Speichern unter" into
// another folder keeps the work, which it always does: a working copy that
// cannot be written any more is passed by and the project written whole.
//
// What is typed but not confirmed yet (a block's comment without Return, an
// address in a cell still being edited) is taken in before any file action
// looks at the project, so a save writes it and a close asks about it. A
// close, a quit or the window's close asked for while file work runs (only
// a posted call can ask then) is carried out once the work is done.
//
// Once the close's question is answered, the link goes and every answer
// still being read is taken in (waited for beside the window), so nothing
// changes the project while it is written back; a window without a project
// is never marked modified.
//
// The working copy is marked as held by this window (WorkingCopyLock) for as
// long as the project is open, so another studio never opens, replaces or
// removes it. A window whose working copy is no longer the one it made
// (removed or replaced from outside) writes neither to it nor to the project
// file; "Speichern unter" then writes the project as the window holds it to
// a new file, and closing without saving always ends.
#include "Main_Window_Studio.h"

#include "ChangeMarkNet.h"
#include "Diagnostic_Main_Ui.h"

#include "DB_FB_Control.h"
#include "DB_FB_Page.h"
#include "DB_FB_Page_List.h"
#include "DB_Project.h"
#include "DB_Project_File.h"
#include "Dev_Service_Setup_Main_Ui.h"
#include "Dev_Welcome_Main_Ui.h"
#include "Dialog_Seam.h"
#include "FB_Lua_Script_Editor.h"
#include "LinkFixedTexts.h"
#include "LiteralCode.h"
#include "LoneConnections.h"
#include "Main_Network_Client.h"
#include "Main_Settings.h"
#include "Main_Window_Studio_UI.h"
#include "PasswordDigest.h"
#include "PendingInputCommit.h"
#include "ProjectFileCopy.h"
#include "ProjectFileFormat.h"
#include "ProjectFileNames.h"
#include "RecordTypeId.h"
#include "SetupAnswerReader.h"
#include "Studio_Main_Pages_Ui.h"
#include "DB_Widget.h"
#include "DB_Widget_Page.h"
#include "DB_Widget_Page_List.h"
#include "UnknownBlock.h"
#include "UnknownWidget.h"
#include "Widget_Dev_Select_Images_Dlg.h"
#include "WorkingCopyLock.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

namespace {

// The address of a new project's connection until the user sets the real one.
const char* const defaultControllerAddress = "192.168.0.10";

// Sets a flag for the life of a scope, whichever way the scope is left; a
// scope inside another leaves it set.
class FlagScope
{
public:
    explicit FlagScope(bool& flag) : m_flag(flag), m_before(flag) { m_flag = true; }
    ~FlagScope() { m_flag = m_before; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
    const bool m_before;
};

QString boxTitle()
{
    return Main_Window_Base::programTitle();
}

QString projectFilter()
{
    return boxTitle() + QLatin1Char(' ') + Main_Window_Studio::tr("Projekte") + QStringLiteral(" (*.zpro)");
}

// A path that holds this text (compared lower-cased) is never opened: it is
// a working copy itself, and opening it would stack a copy on the copy.
QString openRefusalMarker()
{
    return QString::fromStdString(STUDIO_TEXT(".~lock."));
}

QString folderOf(const QString& path)
{
    return QFileInfo(path).absolutePath() + QLatin1Char('/');
}

QString withReason(const QString& text, const QString& reason)
{
    return reason.isEmpty() ? text : text + QStringLiteral(": ") + reason;
}

// Why nothing is written any more to a working copy that is not the
// window's own, and what saves the work all the same.
QString lostWorkingCopy(const QString& copy)
{
    return Main_Window_Studio::tr("Die Arbeitskopie %1 ist nicht mehr die, die dieses Fenster angelegt hat: Sie wurde "
                                  "außerhalb des Studios gelöscht oder ersetzt. Darum wird weder in sie noch in die "
                                  "Projektdatei geschrieben. Speichern Sie das Projekt mit „Speichern unter“ in eine "
                                  "neue Datei; es enthält dann alles, was dieses Fenster zeigt.")
        .arg(QDir::toNativeSeparators(copy));
}

// Timers and link messages may run; clicks and keys wait until the open is
// done, so nothing the user does can reach a half-opened project.
void letOtherEventsRun(int milliseconds)
{
    const Dialog_Seam::FileWait boxesWait;
    QCoreApplication::processEvents(QEventLoop::AllEvents, milliseconds);
}

// A close that cannot write the project file keeps the window open; this
// says how the work is kept all the same.
QString keptBySaveAs()
{
    return QLatin1Char('\n')
        + Main_Window_Studio::tr("Mit „Speichern unter“ in einen anderen Ordner bleibt die Arbeit erhalten.");
}

} // namespace

QString Main_Window_Studio::chooseProjectFile(const QString& caption, const QString& start)
{
    const QString typed = Dialog_Seam::getSaveFileName(this, caption, start, projectFilter());
    if (typed.isEmpty())
        return typed;
    const QString chosen = ProjectFileNames::withProjectEnding(typed);
    // The file dialog asked about replacing the name as typed; the name with
    // its ending is asked about here, the harmless answer first.
    if (chosen != typed && QFileInfo::exists(chosen)
        && Dialog_Seam::question(this, boxTitle(),
                                 tr("Die Datei %1 ist bereits vorhanden. Soll sie ersetzt werden?")
                                     .arg(QFileInfo(chosen).fileName()),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
        return QString();
    return chosen;
}

void Main_Window_Studio::storeWindowGeometry()
{
    if (m_workplace != -1)
        saveWindowGeometry(this, QStringLiteral("DEV-MAIN"));
}

void Main_Window_Studio::restartAutosave()
{
    const int minutes = mainSettings() ? int(mainSettings()->autosaveMinutes) : 0;
    m_autosaveCountdown = minutes * 60;
}

ProjectFileSession::Hooks Main_Window_Studio::fileSessionHooks()
{
    ProjectFileSession::Hooks hooks;
    hooks.answersPending = [this] { return m_setupAnswers->anyPending(); };
    hooks.takeInAnswers = [this] {
        m_setupAnswers->readAllBeside();
        m_setupAnswers->finishAll();
    };
    hooks.holdAnswers = [this](bool held) { m_setupAnswers->setHeld(held); };
    hooks.writeEditors = [this] { syncEditors(true); };
    hooks.copyRunning = [this](bool running) {
        // An open shows its own progress.
        if (running)
            m_copyShowsProgress = !m_ui->isProgressShown();
        if (!m_copyShowsProgress)
            return;
        if (running)
            m_ui->showProgress(tr("Speichere Projekt..."), 50);
        else
            m_ui->hideProgress();
    };
    hooks.changeCount = [this] { return changeCount(); };
    hooks.isModified = [this] { return isModified(); };
    hooks.markSaved = [this](unsigned long long noted) { clearModifiedUnchangedSince(noted); };
    return hooks;
}

bool Main_Window_Studio::fileWorkRuns() const
{
    return m_openInProgress || m_session->copying();
}

void Main_Window_Studio::showWhenNoFileWork(std::function<void()> box)
{
    if (!fileWorkRuns()) {
        box();
        return;
    }
    // Asked again a little later, until the copy is done.
    QTimer::singleShot(5, this, [this, box = std::move(box)]() mutable { showWhenNoFileWork(std::move(box)); });
}

void Main_Window_Studio::commitPendingInput()
{
    PendingInputCommit::commit(this);
}

void Main_Window_Studio::closeAfterFileWork(PendingClose wanted)
{
    const bool asked = m_pendingClose != PendingClose::None;
    m_pendingClose = std::max(m_pendingClose, wanted);
    if (asked)
        return;
    showWhenNoFileWork([this] {
        // Not inside the box a file action left open either (its error
        // box): the close's own question comes after it.
        if (QApplication::activeModalWidget()) {
            closeAfterFileWork(std::exchange(m_pendingClose, PendingClose::None));
            return;
        }
        switch (std::exchange(m_pendingClose, PendingClose::None)) {
        case PendingClose::Project:
            onFileCloseTriggered();
            break;
        case PendingClose::Window:
            close();
            break;
        case PendingClose::Program:
            onFileQuitTriggered();
            break;
        case PendingClose::None:
            break;
        }
    });
}

void Main_Window_Studio::showSaveError(const QString& reason)
{
    Dialog_Seam::critical(this, boxTitle(), withReason(tr("Fehler beim Speichern"), reason));
}

void Main_Window_Studio::showSaveError(const ProjectFileSession::Result& result, bool closing)
{
    if (result.lostCopy)
        showSaveError(lostWorkingCopy(m_session->workingCopy()));
    else
        showSaveError(closing ? result.reason + keptBySaveAs() : result.reason);
}

namespace {

// Types the program has no row for, ascending (type fields that hold no
// number first, by their text), and how many records carry them.
struct UnknownTypes {
    int count = 0;
    std::set<std::pair<int, std::string>> types; //!< type id, what it is called
    void note(const DB_Data_Base& record, int typeId)
    {
        ++count;
        types.emplace(typeId, typeIdCaption(record, typeId));
    }
    QString numberList() const
    {
        QStringList texts;
        for (const auto& type : types)
            texts << QString::fromStdString(type.second);
        return texts.join(QStringLiteral(", "));
    }
};

} // namespace

void Main_Window_Studio::showOpenLosses(const DB_Project_File& project, int unboundPorts)
{
    const DB_Project_File::OpenLosses& losses = project.openLosses();
    // Blocks and widgets of types this program does not know are kept as
    // read and show as placeholders that cannot be edited: the box says so
    // before anyone wonders.
    UnknownTypes blocks;
    for (const DB_FB_Page& page : project.fbPages().pages) {
        for (const DB_FB_Control& block : page.controls) {
            if (block.keepsStoredText())
                blocks.note(block, block.typeId);
        }
    }
    UnknownTypes widgets;
    for (const DB_Widget_Page& page : project.widgetPages().pages) {
        for (const DB_Widget& widget : page.widgets) {
            if (widget.keepsStoredText())
                widgets.note(widget, widget.typeId);
        }
    }
    if (!losses.any() && blocks.count == 0 && widgets.count == 0 && unboundPorts == 0)
        return;
    // "3 Bausteine ohne Seite und 80 mit doppelter Nummer wurden nicht übernommen."
    const auto sentence = [this](int withoutPage, int takenId, const QString& one, const QString& many) {
        QStringList parts;
        if (withoutPage > 0)
            parts << tr("%1 %2 ohne Seite").arg(withoutPage).arg(withoutPage == 1 ? one : many);
        if (takenId > 0) {
            parts << (parts.isEmpty() ? tr("%1 %2 mit doppelter Nummer").arg(takenId).arg(takenId == 1 ? one : many)
                                      : tr("%1 mit doppelter Nummer").arg(takenId));
        }
        if (parts.isEmpty())
            return QString();
        const int count = withoutPage + takenId;
        return (count == 1 ? tr("%1 wurde nicht übernommen.") : tr("%1 wurden nicht übernommen."))
            .arg(parts.join(tr(" und ")));
    };
    QStringList lines;
    lines << sentence(losses.blocksWithoutPage, losses.blocksWithTakenId, tr("Baustein"), tr("Bausteine"))
          << sentence(losses.widgetsWithoutPage, losses.widgetsWithTakenId, tr("Element"), tr("Elemente"));
    if (losses.rowsWithoutData > 0) {
        lines << (losses.rowsWithoutData == 1 ? tr("1 leere Zeile wurde nicht übernommen.")
                                              : tr("%1 leere Zeilen wurden nicht übernommen.")
                                                    .arg(losses.rowsWithoutData));
    }
    if (blocks.count > 0) {
        lines << (blocks.count == 1 ? tr("1 Baustein unbekannter Art (Typ %1) wird als Platzhalter angezeigt.")
                                          .arg(blocks.numberList())
                                    : tr("%1 Bausteine unbekannter Art (Typ %2) werden als Platzhalter angezeigt.")
                                          .arg(blocks.count)
                                          .arg(blocks.numberList()));
    }
    if (widgets.count > 0) {
        lines << (widgets.count == 1 ? tr("1 Element unbekannter Art (Typ %1) wird als Platzhalter angezeigt.")
                                           .arg(widgets.numberList())
                                     : tr("%1 Elemente unbekannter Art (Typ %2) werden als Platzhalter angezeigt.")
                                           .arg(widgets.count)
                                           .arg(widgets.numberList()));
    }
    if (unboundPorts > 0) {
        lines << (unboundPorts == 1
                      ? tr("1 Anschluss war mit einem Anschluss verbunden, den es nicht gibt; die Verbindung "
                           "wurde gelöst.")
                      : tr("%1 Anschlüsse waren mit Anschlüssen verbunden, die es nicht gibt; die Verbindungen "
                           "wurden gelöst.")
                            .arg(unboundPorts));
    }
    lines.removeAll(QString());
    if (losses.any()) {
        lines << tr("Die Datei ist beschädigt; beim nächsten Speichern fehlen diese Teile. Einzelheiten stehen im "
                    "Protokoll.");
    }
    if (blocks.count > 0 || widgets.count > 0) {
        lines << tr("Die Teile unbekannter Art bleiben beim Speichern unverändert erhalten und können hier nicht "
                    "bearbeitet werden. Die Datei stammt vielleicht von einer neueren Programmversion.");
    }
    Dialog_Seam::warning(this, boxTitle(), lines.join(QLatin1Char('\n')));
}

void Main_Window_Studio::onAutosaveTick()
{
    // Another computer tells a mark in use from a left-over one by its age.
    m_session->renewMark();
    if (!mainSettings() || mainSettings()->autosaveMinutes < 1 || m_autosaveCountdown < 0)
        return;
    if (m_autosaveCountdown > 0)
        --m_autosaveCountdown;
    if (m_autosaveCountdown > 0 || fileWorkRuns())
        return;
    // Restarted first: an error box of the save runs its own event loop, and
    // the ticks arriving meanwhile must not start a second save.
    restartAutosave();
    // A comment still being typed is saved with the rest, and marks the
    // project when nothing else did.
    commitPendingInput();
    if (isModified())
        saveProject();
}

bool Main_Window_Studio::saveProject(bool closing)
{
    // While an open runs, the editors do not show the project the object
    // holds: writing them into it would replace the project with them.
    if (m_session->workingCopy().isEmpty() || fileWorkRuns())
        return false;
    // What is still being typed is saved, and marks the project as an edit.
    commitPendingInput();
    pushBusyCursor();
    const ProjectFileSession::Result saved = m_session->save();
    popBusyCursor(false);
    if (!saved.ok) {
        showSaveError(saved, closing);
        return false;
    }
    restartAutosave();
    m_markNet->restart();
    return true;
}

bool Main_Window_Studio::askSaveBeforeClose(QWidget* parent)
{
    // An edit that missed its mark gets it now, and the question below.
    m_markNet->finishNow();
    bool stopped = false;
    while (isModified()) {
        // Abbrechen keeps the project open and unchanged, as closing the
        // window does, and is the default there too.
        const QMessageBox::StandardButton answer =
            Dialog_Seam::question(parent, boxTitle(), tr("Datei speichern?"),
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Yes && answer != QMessageBox::No)
            return false;
        // Answered: the close goes on, and nothing from outside may change
        // the project under it any more (the close ends the link anyway).
        if (!stopped) {
            stopped = true;
            stopOutsideChanges();
        }
        if (answer == QMessageBox::No)
            return true;
        if (!saveProject(true))
            return false;
    }
    return true;
}

void Main_Window_Studio::stopOutsideChanges()
{
    disconnectLink();
    m_session->takeInAnswers();
}

bool Main_Window_Studio::closeProject()
{
    // The project being opened is not the user's to close yet.
    if (fileWorkRuns())
        return false;
    // An answer still being read is in the project before it is asked about,
    // and so is a value still being typed into the setup page on screen or
    // any other field.
    m_session->takeInAnswers();
    m_setupContainer->commitShownPage();
    commitPendingInput();
    // A script typed but not stored in its block would go with the pages;
    // stored, the project's own question below covers it.
    if (!FB_Lua_Script_Editor::closeAllUnsaved(m_pageArea))
        return false;
    m_ui->setProjectActionsEnabled(false);
    if (m_session->workingCopy().isEmpty()) {
        m_session->close();
        setModified(false);
        return true;
    }
    const auto keepOpen = [this] {
        m_ui->setProjectActionsEnabled(true);
        return false;
    };
    if (!askSaveBeforeClose(this))
        return keepOpen();

    // The project file takes the working copy as last written while the
    // project is still open, so a failure leaves everything as it was. No
    // answer of the controller can reach the project during the copy: the
    // link goes first.
    stopOutsideChanges();
    QString reason;
    if (!m_session->copyBack(&reason)) {
        showSaveError(reason + keptBySaveAs());
        return keepOpen();
    }

    showNoProject();
    return true;
}

void Main_Window_Studio::showNoProject()
{
    m_session->close();
    syncEditors(false);
    m_diagnostics->onProjectChanged();
    clearProjectPixmaps();
    setModified(false);
    m_ui->setProjectActionsEnabled(false);
    updateWindowTitle();
    setWorkplace(0);
}

std::unique_ptr<WorkingCopyLock> Main_Window_Studio::takeWorkingCopy(const QString& projectFile, bool forSave)
{
    auto lock = std::make_unique<WorkingCopyLock>(workingCopyPath(projectFile));
    if (lock->take())
        return lock;
    // Another studio's project is said as it is; a mark that cannot be made
    // is a failure of the command, named as its other failures are.
    if (lock->heldElsewhere())
        Dialog_Seam::critical(this, boxTitle(), lock->refusal());
    else if (forSave)
        showSaveError(lock->refusal());
    else
        Dialog_Seam::critical(this, boxTitle(), tr("Fehler beim Öffnen der Datei: ") + lock->refusal());
    return nullptr;
}

bool Main_Window_Studio::markReplacedFile(const QString& projectFile, std::unique_ptr<WorkingCopyLock>& lock)
{
    if (workingCopyPath(projectFile) == m_session->workingCopy())
        return true;
    lock = takeWorkingCopy(projectFile, true);
    return lock != nullptr;
}

void Main_Window_Studio::takeOverOpened(DB_Project_File& project)
{
    // Blocks and widgets of types this program does not know (a newer
    // version's) are written back as they were read, from here on. Only
    // those are marked: the pages are reached without writing their fields.
    for (DB_FB_Page& page : project.fbPages().pages.unmarked())
        UnknownBlock::keepUnknown(page.controls);
    for (DB_Widget_Page& page : project.widgetPages().pages.unmarked())
        UnknownWidget::keepUnknown(page.widgets);
    // A port whose wire lost its other end (a block or page gone in an older
    // version) would stay linked to nothing: it is unbound, and said so.
    const int unboundPorts = LoneConnections::repair(project.fbPages());
    // Before any save (and before the autosave runs again) can make it final.
    showOpenLosses(project, unboundPorts);
}

bool Main_Window_Studio::openProject(const QString& path, std::unique_ptr<WorkingCopyLock> lock)
{
    if (path.isEmpty() || fileWorkRuns())
        return false;
    // An answer meant for the open project never lands in the next one.
    m_session->takeInAnswers();
    if (path.toLower().contains(openRefusalMarker())) {
        Dialog_Seam::critical(this, boxTitle(), tr("Unbekanntes Dateiformat."));
        return false;
    }
    // Opening takes any file SQLite accepts for a project and the next save
    // would write it back as one: a file holding something else is refused
    // before anything happens, the open project stays open and the file
    // stays as it is. So is a project another program is writing.
    const ProjectFileFormat::Kind kind = ProjectFileFormat::check(path);
    if (!ProjectFileFormat::isAccepted(kind)) {
        Dialog_Seam::critical(this, boxTitle(), ProjectFileFormat::refusal(kind));
        return false;
    }
    const QString copy = workingCopyPath(path);
    // Another studio's working copy is never offered for replacing: the mark
    // is taken before anything is asked. Only this window's own project,
    // opened again, is closed first (with its own question), which gives its
    // mark up for the open to take anew.
    const bool reopening = m_session->lock() && m_session->lock()->workingCopy() == copy;
    if (!lock && !reopening && !(lock = takeWorkingCopy(path, false)))
        return false;
    // A working copy nobody holds was left by a crash (or a failed open).
    if (QFileInfo::exists(copy)
        && Dialog_Seam::question(this, boxTitle(), tr("Datei bereits geöffnet, soll diese noch einmal geöffnet werden?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
        return false;

    m_ui->showProgress(tr("Öffne Projekt..."), 10);
    {
        FlagScope opening(m_openInProgress);
        letOtherEventsRun(200);
    }
    // The project before is still whole here; its close may save it.
    if (!closeProject()) {
        m_ui->hideProgress();
        return false;
    }
    if (!lock && !(lock = takeWorkingCopy(path, false))) {
        m_ui->hideProgress();
        return false;
    }
    FlagScope opening(m_openInProgress);

    QString reason;
    if (!m_session->open(path, std::move(lock), &reason)) {
        // The close before has left no project and the project actions off.
        m_ui->hideProgress();
        Dialog_Seam::critical(this, boxTitle(), tr("Fehler beim Öffnen der Datei: ") + reason);
        return false;
    }
    takeOverOpened(*currentProject());
    m_ui->showProgress(tr("Öffne Projekt..."), 45);
    letOtherEventsRun(100);
    // (The connect action's tool tip follows with the editors below.)
    m_ui->showProgress(tr("Öffne Projekt..."), 60);
    letOtherEventsRun(100);
    if (mainSettings()) {
        mainSettings()->addRecentFile(path);
        mainSettings()->projectFolder = folderOf(path);
        mainSettings()->save();
    }
    m_welcomePage->updateRecentList();
    m_ui->updateRecentFileActions();
    m_imagesDlg->reloadImages();
    m_ui->showProgress(tr("Öffne Projekt..."), 80);
    letOtherEventsRun(200);

    syncEditors(false);
    m_diagnostics->onProjectChanged();
    updateWindowTitle();
    restartAutosave();
    m_ui->hideProgress();
    m_ui->setProjectActionsEnabled(true);
    setWorkplace(2);
    showSidePanelTab(0);
    return true;
}

void Main_Window_Studio::onFileNewTriggered()
{
    if (fileWorkRuns())
        return;
    const QString folder = mainSettings() ? mainSettings()->projectFolder : QString();
    const QString chosen = chooseProjectFile(tr("Datei neu"), folder);
    std::unique_ptr<WorkingCopyLock> lock;
    if (chosen.isEmpty() || !markReplacedFile(chosen, lock) || !closeProject())
        return;
    if (!lock && !(lock = takeWorkingCopy(chosen, true)))
        return;
    QFile old(chosen);
    if (old.exists() && !old.remove()) {
        showSaveError(old.errorString());
        return;
    }
    if (mainSettings()) {
        mainSettings()->projectFolder = folderOf(chosen);
        mainSettings()->save();
    }
    if (!openProject(chosen, std::move(lock)))
        return;

    DB_Project_File* project = currentProject();
    project->korra().active = 1;
    DB_Connections::ITEM connection;
    connection.address = defaultControllerAddress;
    connection.user = "root";
    connection.passwordDigest = passwordDigest(mainSettings() ? mainSettings()->newProjectPassword : QString());
    connection.type = 0;
    connection.relayPasswordDigest = connection.passwordDigest;
    project->connections().addItem(connection);
    project->connections().setCurrent(0);
    syncEditors(false);
    saveProject();

    m_pageArea->addProgramPage(tr("Seite"));
    m_pageArea->addVisuPage(tr("Übersicht"), 1024, 768);
}

void Main_Window_Studio::onFileOpenTriggered()
{
    const QString folder = mainSettings() ? mainSettings()->projectFolder : QString();
    const QString chosen = Dialog_Seam::getOpenFileName(this, tr("Datei öffnen"), folder, projectFilter());
    if (!chosen.isEmpty())
        openProject(chosen);
}

void Main_Window_Studio::onFileOpenTriggered(QString path)
{
    openProject(path);
}

void Main_Window_Studio::onFileRecentTriggered(QAction* action)
{
    if (action)
        openProject(action->data().toString());
}

void Main_Window_Studio::onFileSaveTriggered()
{
    saveProject();
}

void Main_Window_Studio::onFileSaveAsTriggered()
{
    const QString copy = m_session->workingCopy();
    if (copy.isEmpty() || fileWorkRuns())
        return;
    commitPendingInput();
    const QString chosen = chooseProjectFile(tr("Datei speichern"), filePathOfCopy(copy));
    if (chosen.isEmpty())
        return;
    // A working copy that is not this window's any more saves whole, to
    // another file than its project file (which may be another studio's now).
    if (!m_session->held() && workingCopyPath(chosen) == copy) {
        showSaveError(lostWorkingCopy(copy));
        return;
    }
    // A script typed but not stored in its block is asked about as the
    // close asks, before anything is written: Ja stores it in the block and
    // so in the new file, Nein drops it, Abbrechen leaves everything as it
    // was. (The reopen below would otherwise ask with the project closed.)
    if (!FB_Lua_Script_Editor::closeAllUnsaved(m_pageArea))
        return;
    // The chosen file may be the project of another studio, which keeps it.
    std::unique_ptr<WorkingCopyLock> lock;
    if (!markReplacedFile(chosen, lock))
        return;
    if (mainSettings()) {
        mainSettings()->projectFolder = folderOf(chosen);
        mainSettings()->save();
    }

    // Nothing from outside runs until the window shows the new file: what
    // comes meanwhile goes into it.
    const ProjectFileSession::Hold held(*m_session);
    const ProjectFileSession::Result saved = m_session->saveAs(chosen);
    if (!saved.ok) {
        showSaveError(saved);
        return;
    }
    // The images of the project live only in its file; what could not be
    // read from the working copy is said before anyone misses it.
    if (!saved.filesCarried) {
        Dialog_Seam::warning(this, boxTitle(),
                             tr("Die Bilder des Projekts konnten nicht aus der Arbeitskopie übernommen werden. Alles "
                                "andere ist in %1 gespeichert.")
                                 .arg(QDir::toNativeSeparators(chosen)));
    }

    // The old project is closed; the window goes on with the chosen file.
    // The pages of the old project go here, a turn before those of the new
    // file are made, not in the same one. A reopen that fails or is refused
    // leaves the window as it is without a project, never with the old
    // title and commands over no project; the work is in the chosen file.
    setModified(false);
    disconnectLink();
    m_pageArea->syncAllPages(false);
    clearProjectPixmaps();
    if (!openProject(chosen, std::move(lock))) {
        showNoProject();
        return;
    }
    // Changes that came too late for the new file are not in it: marked.
    if (saved.changesLeft)
        setModified(true);
    restartAutosave();
}

void Main_Window_Studio::onFileCloseTriggered()
{
    if (fileWorkRuns()) {
        closeAfterFileWork(PendingClose::Project);
        return;
    }
    closeProject();
}

void Main_Window_Studio::onFileQuitTriggered()
{
    if (fileWorkRuns()) {
        closeAfterFileWork(PendingClose::Program);
        return;
    }
    // A close that could not write the project file back keeps the program
    // running, so the working copy is not left behind unnoticed.
    if (!closeProject())
        return;
    // Quit keeps the window's place and size for the next start, as closing
    // the window does.
    storeWindowGeometry();
    QCoreApplication::quit();
}

void Main_Window_Studio::closeEvent(QCloseEvent* event)
{
    if (fileWorkRuns()) {
        event->ignore();
        closeAfterFileWork(PendingClose::Window);
        return;
    }
    m_session->takeInAnswers();
    m_setupContainer->commitShownPage();
    commitPendingInput();
    storeWindowGeometry();
    // Before the project's questions, which then see what was stored.
    if (!FB_Lua_Script_Editor::closeAllUnsaved(m_pageArea)) {
        event->ignore();
        return;
    }

    if (isModified() && networkClient() && networkClient()->isConnected()
        && Dialog_Seam::question(nullptr, boxTitle(), tr("Projekt wurde verändert, permanent auf Steuerung speichern?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes) {
        event->ignore();
        onControlSavePersistentProjectTriggered();
        return;
    }

    const bool wasModified = isModified();
    if (!askSaveBeforeClose(nullptr)) {
        event->ignore();
        return;
    }
    // Answered: the close below must not ask again.
    setModified(false);
    if (!closeProject()) {
        setModified(wasModified);
        event->ignore();
        return;
    }
    Main_Window_Base::closeEvent(event);
}

void Main_Window_Studio::onFileReceivedTriggered()
{
    if (m_deferredDialogGuard)
        return;
    // Taking the file over replaces the project; while an open or a copy
    // runs, that waits until it is done rather than losing the file.
    if (fileWorkRuns()) {
        QTimer::singleShot(5, this, &Main_Window_Studio::onFileReceivedTriggered);
        return;
    }
    FlagScope guard(m_deferredDialogGuard);

    const QString name = ProjectFileNames::fileNamePart(m_receivedFileName);
    const QString folder = mainSettings() ? mainSettings()->projectFolder : QString();
    QString reason;

    if (name == QString::fromStdString(controllerPersistentValuesFileName())) {
        const QString offered = ProjectFileNames::persistentBackupPath(folder, m_session->projectFile());
        const QString chosen =
            Dialog_Seam::getSaveFileName(this, tr("Datei speichern"), offered, tr("DB Dateien (*.db)"));
        if (chosen.isEmpty())
            return;
        if (!ProjectFileCopy::writeFile(chosen, m_receivedFileData, &reason))
            Dialog_Seam::critical(this, boxTitle(), withReason(tr("Fehler beim Speichern der Datei"), reason));
        return;
    }

    const QString offered = ProjectFileNames::fileNamePart(
        name == QString::fromStdString(controllerProjectFileName())
            ? QString::fromStdString(m_controllerProject.projectName)
            : m_receivedFileName);
    bool accepted = false;
    const QString typed =
        Dialog_Seam::getText(this, tr("Datei speichern"), tr("Name"), QLineEdit::Normal, offered, &accepted);
    if (!accepted || typed.isEmpty())
        return;
    // Whatever the controller sent or the user typed, the project lands
    // inside the project folder.
    const QString target = ProjectFileNames::receivedProjectPath(folder, typed);
    if (target.isEmpty())
        return;

    const DB_Connections kept = currentProject()->connections();
    if (QFileInfo::exists(target)
        && Dialog_Seam::question(this, boxTitle(), tr("Lokales Projekt überschreiben?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
        return;
    // A local project another studio has open stays as it is.
    std::unique_ptr<WorkingCopyLock> lock;
    if (!markReplacedFile(target, lock))
        return;
    if (networkClient())
        networkClient()->disconnectFromRuntime();
    if (!closeProject())
        return;
    syncEditors(false);
    if (!lock && !(lock = takeWorkingCopy(target, true)))
        return;

    // Nothing from outside runs until the window shows the received project.
    const ProjectFileSession::Hold held(*m_session);
    if (!m_session->writeReceived(target, m_receivedFileData, &reason)) {
        Dialog_Seam::critical(this, boxTitle(), withReason(tr("Fehler beim Speichern der Datei"), reason));
        return;
    }
    setModified(false);
    if (!openProject(target, std::move(lock)))
        return;

    const ProjectFileSession::Result saved = m_session->keepConnections(kept);
    syncEditors(false);
    if (!saved.ok) {
        setModified(true);
        showSaveError(saved.reason);
    }
    setWorkplace(2);
    popBusyCursor(false);
    updateWindowTitle();
}
