#pragma once

// The studio on screen with its diagnostics panel, logged in to the
// simulator and synchronised; what the simulator received so far is
// forgotten, so a test sees only what it caused.

#include "Diagnostic_Main_Ui.h"
#include "StudioWindowHarness.h"

class LoggedInPanelHarness : public StudioWindowHarness
{
protected:
    void SetUp() override
    {
        StudioWindowHarness::SetUp();
        settings->programFolder = QStringLiteral("/p/");
        createStudio(Ticks::ByTest).show();
        startSimulator();
        matchControllerProject();
        useConnection(directEntry());
        logInAndSynchronise();
        linktest::spin(100);
        simulator->clearReceived();
    }

    Diagnostic_Main_Ui& panel() const { return *studio->diagnostics(); }
};
