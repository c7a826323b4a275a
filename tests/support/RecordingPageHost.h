#pragma once

// A page of the page contract that records every call it gets as
// "RecordingPage::<operation>(...)" (StandInCalls.h), in a host scroll area of
// its own, for tests of how the studio and the page area route their calls
// to the pages. Type 0 passes for a program page, 1 for a visualization page.

#include "Studio_Main_Pages_Ui.h"
#include "Studio_Page_Stand_In.h"
#include "Studio_Widget_Page_Sv.h"

#include <QString>
#include <QTabWidget>

class RecordingPageHost : public Studio_Widget_Page_Sv
{
public:
    RecordingPageHost(QWidget* parent, int type, const QString& id, const QString& caption)
        : Studio_Widget_Page_Sv(parent)
    {
        installPage(new Studio_Page_Stand_In(this, type, QStringLiteral("RecordingPage"), id, caption));
    }

    // Adds a recording page as the area's next tab and returns it.
    static Studio_Page_Base* addTo(Studio_Main_Pages_Ui* area, int type, const QString& caption)
    {
        auto* host = new RecordingPageHost(area->pageTabs(), type, QStringLiteral("{recording-") + caption + "}",
                                           caption);
        area->insertHost(host, true);
        return host->page;
    }
};
