#pragma once

// A bare main window and one visualization page outside any page area, for
// widgets drawn or driven by themselves.

#include "DB_Widget_Page.h"
#include "StudioHarness.h"
#include "Widget_Page.h"

#include <memory>

class BarePageHarness : public BareWindowHarness
{
protected:
    void SetUp() override
    {
        BareWindowHarness::SetUp();
        DB_Widget_Page record;
        record.id = "{page}";
        page = std::make_unique<Widget_Page>(nullptr, nullptr, record);
    }
    void TearDown() override
    {
        page.reset();
        BareWindowHarness::TearDown();
    }

    std::unique_ptr<Widget_Page> page;
};
