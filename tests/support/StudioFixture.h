#pragma once

// The studio window on fresh settings. A test may change the settings
// object before it calls createStudio(), since the window reads several of
// them only while it is built. Calls into the placeholders of areas that are
// not built yet are recorded (StandInCalls.h).

#include "Main_Settings.h"
#include "Main_Window_Studio.h"
#include "Main_Window_Studio_UI.h"
#include "StandInCalls.h"

#include <gtest/gtest.h>

#include <QSettings>

#include <memory>

class StudioFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clearStores();
        settings = std::make_unique<Main_Settings>();
        setMainSettings(settings.get());
        standInCalls().clear();
        setStandInRecording(true);
    }
    void TearDown() override
    {
        setStandInRecording(false);
        standInCalls().clear();
        studio.reset();
        setMainSettings(nullptr);
        settings.reset();
        clearStores();
    }

    Main_Window_Studio* createStudio()
    {
        studio = std::make_unique<Main_Window_Studio>();
        return studio.get();
    }
    Main_Window_Studio_UI* ui() const { return studio->ui(); }

    // The program settings and the window geometry stores; the window writes
    // both, so every test starts from a first start.
    static void clearStores()
    {
        QSettings("Tesmo-DEV", "Settings").clear();
        QSettings("DEV-MAIN", "f3f3f747-3527-41cb-9018-e12d0f9a92d7").clear();
    }

    std::unique_ptr<Main_Settings> settings;
    std::unique_ptr<Main_Window_Studio> studio;
};
