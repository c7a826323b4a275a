#pragma once

#include "FB_Base.h"
#include "FB_Page.h"
#include "FB_Type_Id.h"
#include "PageAreaWindow.h"
#include "StudioHarness.h"
#include "StudioServicesFake.h"
#include "Studio_Main_Pages_Ui.h"

#include <QString>

#include <memory>

// The page area of a studio that is not built into the test: the area asks
// a fake studio, which the area is the page area of, so pages and blocks
// behave as in the studio (blocks store their positions, pages keep their
// flags), on a window that passes what it is handed to the area's pages.
class PageAreaWithStudio : public StudioHarness
{
protected:
    void SetUp() override
    {
        StudioHarness::SetUp();
        PageAreaWindow& made = createWindow<PageAreaWindow>();
        area = std::make_unique<Studio_Main_Pages_Ui>(&made);
        made.area = area.get();
        studio.pages = area.get();
    }
    void TearDown() override
    {
        area.reset();
        StudioHarness::TearDown();
    }

    // A program page with one block of a real type at page pixel (x, y).
    FB_Base* pageWithBlock(const QString& caption, float x = 40, float y = 40)
    {
        area->addProgramPage(caption);
        return area->currentProgramPage()->createNewBlock(FB_Type_Id::AND, x, y);
    }

    StudioServicesFake studio;
    std::unique_ptr<Studio_Main_Pages_Ui> area;
};
