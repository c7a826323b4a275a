#pragma once

#include "FB_Base.h"
#include "FB_Page.h"
#include "FB_Type_Id.h"
#include "StudioHarness.h"
#include "StudioServicesFake.h"
#include "Studio_Main_Pages_Ui.h"

#include <QString>

#include <memory>

// The page area of a studio that is not built into the test: the area asks
// a fake studio, which the area is the page area of, so pages and blocks
// behave as in the studio (blocks store their positions, pages keep their flags).
class PageAreaWithStudio : public BareWindowHarness
{
protected:
    void SetUp() override
    {
        BareWindowHarness::SetUp();
        area = std::make_unique<Studio_Main_Pages_Ui>(window.get());
        studio.pages = area.get();
    }
    void TearDown() override
    {
        area.reset();
        BareWindowHarness::TearDown();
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
