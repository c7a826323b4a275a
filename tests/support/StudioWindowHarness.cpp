/*
 * Makes the studio window a test runs on and drives it through opening a project, ticking the
 * autosave and logging in. The methods share the one window in `studio`, so createStudio() has to
 * come before those that reach into it.
 */
#include "StudioWindowHarness.h"

#include "Dev_Service_Setup_Main_Ui.h"
#include "Dev_Welcome_Main_Ui.h"
#include "Studio_Main_Pages_Ui.h"

#include <QAction>
#include <QFileInfo>
#include <QStackedWidget>

namespace {

// The studio without the ticks of its base timer.
class StudioWithoutTicks : public Main_Window_Studio
{
protected:
    void timerEvent(QTimerEvent*) override {}
};

} // namespace

Main_Window_Studio& StudioWindowHarness::createStudio(Ticks ticks)
{
    // The old window goes first; assigning alone would build the new one while the old one still
    // lived.
    studio.reset();
    if (ticks == Ticks::ByTest)
        studio = std::make_unique<StudioWithoutTicks>();
    else
        studio = std::make_unique<Main_Window_Studio>();
    return *studio;
}

void StudioWindowHarness::closeWindows()
{
    studio.reset();
    StudioHarness::closeWindows();
}

int StudioWindowHarness::shownWorkplace() const
{
    const QAction* actions[] = {ui().actionShowWelcome, ui().actionShowServiceSetup, ui().actionShowPages};
    const QWidget* places[] = {studio->welcomePage(), studio->setupContainer(), studio->pageArea()};
    int shown = -1;
    for (int i = 0; i < 3; ++i) {
        if (studio->centralStack()->currentWidget() == places[i])
            shown = i;
    }
    for (int i = 0; i < 3; ++i) {
        // With the setup container on screen, shown is 1 and only actions[1] may be checked; a
        // checked actions[2] as well gives -1.
        if (actions[i]->isChecked() != (i == shown))
            return -1;
    }
    return shown;
}

QString StudioWindowHarness::openInStudio(const QString& name)
{
    const QString file = path(name);
    // A file already there is opened as it is, so a test can prepare its own.
    if (!QFileInfo::exists(file))
        writeProject(name);
    const auto none = scriptUnlessOneRuns();
    studio->onFileOpenTriggered(file);
    EXPECT_EQ(QString::fromUtf8(project().filePath()), Main_Window_Base::workingCopyPath(file));
    return file;
}

int StudioWindowHarness::secondsToAutosave(int limit)
{
    const auto none = scriptUnlessOneRuns();
    studio->setModified(true);
    for (int second = 1; second <= limit; ++second) {
        // Called directly, so no real time passes; a flag cleared by the third call returns 3.
        studio->onAutosaveTick();
        if (!studio->isModified())
            return second;
    }
    return -1;
}

void StudioWindowHarness::logInAndSynchronise()
{
    // Stops before ui() would dereference a null studio.
    ASSERT_TRUE(studio);
    logIn();
    // The login showed the progress; the end of the synchronisation hides it.
    ASSERT_TRUE(linktest::waitFor([&] { return !ui().isProgressShown(); }));
}
