#pragma once

// A page of the page contract that records every call it gets as
// "RecordingPage::<operation>(...)" (StandInCalls.h; a name of the test's own
// in place of "RecordingPage" tells several pages apart), in a host scroll
// area of its own, for tests of how the studio and the page area route their
// calls to the pages. Type 0 passes for a program page, 1 for a visualization page.

#include "Studio_Main_Pages_Ui.h"
#include "Studio_Page_Stand_In.h"
#include "Studio_Widget_Page_Sv.h"

#include <QString>
#include <QTabWidget>

class RecordingPageHost : public Studio_Widget_Page_Sv
{
public:
    RecordingPageHost(QWidget* parent, int type, const QString& id, const QString& caption,
                      const QString& name = QStringLiteral("RecordingPage"))
        : Studio_Widget_Page_Sv(parent)
    {
        installPage(new Studio_Page_Stand_In(this, type, name, id, caption));
    }

    // Adds a recording page as the area's next tab and returns it.
    static Studio_Page_Base* addTo(Studio_Main_Pages_Ui* area, int type, const QString& caption,
                                   const QString& name = QStringLiteral("RecordingPage"))
    {
        auto* host = new RecordingPageHost(area->pageTabs(), type, QStringLiteral("{recording-") + caption + "}",
                                           caption, name);
        area->insertHost(host, true);
        return host->page;
    }
};
