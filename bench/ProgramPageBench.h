#pragma once

// A page area on a bare main window, for the benchmarks that paint program
// pages; the benchmark fills `page` and sizes `image`. The program settings
// live as long as the object.

#include "Main_Settings.h"
#include "Main_Window_Base.h"
#include "Studio_Main_Pages_Ui.h"

#include <QImage>

#include <memory>

class FB_Page;

struct ProgramPageBench {
    ProgramPageBench()
    {
        setMainSettings(&settings);
        window = std::make_unique<Main_Window_Base>();
        area = std::make_unique<Studio_Main_Pages_Ui>(window.get());
    }
    ~ProgramPageBench()
    {
        area.reset();
        window.reset();
        setMainSettings(nullptr);
    }
    ProgramPageBench(const ProgramPageBench&) = delete;
    ProgramPageBench& operator=(const ProgramPageBench&) = delete;

    Main_Settings settings;
    std::unique_ptr<Main_Window_Base> window;
    std::unique_ptr<Studio_Main_Pages_Ui> area;
    FB_Page* page = nullptr; //!< the page the benchmark paints
    QImage image;            //!< what it paints into
};
