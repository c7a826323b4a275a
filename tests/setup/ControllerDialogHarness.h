#pragma once

// The studio window with a project opened as the user opens it, for the
// dialogs that talk to the controller: connectController() logs it in to the
// simulator and waits for the end of the synchronisation. The dialogs' own
// controls are found by their object names, as the form names them.

#include "StudioWindowHarness.h"

#include <QDialog>
#include <QString>
#include <QWidget>

class ControllerDialogHarness : public QuietStudioHarness
{
protected:
    void SetUp() override
    {
        QuietStudioHarness::SetUp();
        startSimulator();
        openInStudio();
        useConnection(directEntry());
        matchControllerProject();
    }

    void connectController()
    {
        DialogScript none; // the projects match: the login asks nothing
        logInAndSynchronise();
    }

    template <class Control>
    static Control* control(const QWidget* dialog, const char* name)
    {
        auto* found = dialog->findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};
