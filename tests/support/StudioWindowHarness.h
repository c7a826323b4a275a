#pragma once

// The harness with the studio window: a test that runs the whole studio
// (its menus, workplaces, life cycle) derives from this one and links
// studio_test_app. Tests of an area below the window derive from
// StudioHarness and link studio_test_support, which does not pull the studio in.

#include "Main_Window_Studio.h"
#include "Main_Window_Studio_UI.h"
#include "StudioHarness.h"

class StudioWindowHarness : public StudioHarness
{
public:
    // Who gives the studio window its timer ticks.
    enum class Ticks {
        FromTimer, //!< its own base timer, as in the program
        ByTest,    //!< none but those the test gives: counts of heartbeats and autosave steps are exact
    };

protected:
    // A new studio window in place of the one there was.
    Main_Window_Studio& createStudio(Ticks ticks = Ticks::FromTimer);
    Main_Window_Studio_UI& ui() const { return *studio->ui(); }

    // The studio window's dialog of that class, null while it has none.
    template <class Dialog>
    Dialog* studioDialog() const
    {
        return studio ? studio->findChild<Dialog*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    }

    // The workplace on screen: 0 welcome page, 1 controller setup, 2 page
    // editors, as the central stack shows it and the checked workplace action
    // names it; -1 when the two disagree.
    int shownWorkplace() const;

    // The project opened by the studio as the user opens it (a working copy
    // beside the file), written first when it does not exist; asks nothing.
    QString openInStudio(const QString& name = QStringLiteral("Anlage.zpro"));

    // Seconds until the studio's autosave saves: the project is marked
    // modified and the autosave is ticked once a second until the flag goes;
    // -1 when nothing is saved within `limit` seconds. Needs a project opened
    // in the studio; the autosave has started over when it returns.
    int secondsToAutosave(int limit = 4 * 3600);

    // Logs the studio in and waits until the synchronisation has ended.
    void logInAndSynchronise();

    void closeWindows() override;
    bool synchronisesOnLogin() const override { return studio != nullptr; }

    std::unique_ptr<Main_Window_Studio> studio;
};

// The harness with a studio window made for every test, which gets no timer
// ticks but those the test gives.
class QuietStudioHarness : public StudioWindowHarness
{
protected:
    void SetUp() override
    {
        StudioWindowHarness::SetUp();
        createStudio(Ticks::ByTest);
    }
};
