#pragma once

// One program page of its own on a bare main window, for the benchmarks that
// hand a page the controller's messages. The program settings live as long
// as the object.

#include "DB_FB_Page.h"
#include "FB_Page.h"
#include "Main_Settings.h"
#include "Main_Window_Base.h"

#include <memory>

struct BareProgramPage {
    BareProgramPage()
    {
        setMainSettings(&settings);
        window = std::make_unique<Main_Window_Base>();
        DB_FB_Page record;
        record.id = "{page}";
        record.caption = "Seite";
        page = std::make_unique<FB_Page>(nullptr, nullptr, record);
    }
    ~BareProgramPage()
    {
        page.reset();
        window.reset();
        setMainSettings(nullptr);
    }
    BareProgramPage(const BareProgramPage&) = delete;
    BareProgramPage& operator=(const BareProgramPage&) = delete;

    Main_Settings settings;
    std::unique_ptr<Main_Window_Base> window;
    std::unique_ptr<FB_Page> page;
};
