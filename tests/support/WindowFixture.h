#pragma once

// A settings object and a bare main window for tests of panels that reach
// "the" main window (operating mode, modified flag, message box parent).

#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "StandInCalls.h"

#include <gtest/gtest.h>

#include <memory>

class WindowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settings = std::make_unique<Main_Settings>();
        setMainSettings(settings.get());
        window = std::make_unique<Main_Window_Base>();
        standInCalls().clear();
        setStandInRecording(true);
    }
    void TearDown() override
    {
        setStandInRecording(false);
        standInCalls().clear();
        window.reset();
        setMainSettings(nullptr);
        settings.reset();
    }

    std::unique_ptr<Main_Settings> settings;
    std::unique_ptr<Main_Window_Base> window;
};
