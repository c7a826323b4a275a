#pragma once

// A bare main window whose pages are those of a page area, named as the
// studio window names them, so the base passes the ticks, messages and
// telegrams it is handed on to them as in the studio. Its base timer is
// silent: a test gives every tick (passTick) and the link client reads as
// its socket reports data.

#include "Main_Window_Base.h"
#include "Studio_Main_Pages_Ui.h"

#include <QPointer>

class QTimerEvent;

class PageAreaWindow : public Main_Window_Base
{
public:
    QPointer<Studio_Main_Pages_Ui> area; //!< not owned; null: no pages

protected:
    PageList messagePages() override { return area ? area->messagePages() : PageList(); }
    PageList tickPages() override { return area ? area->tickPages() : PageList(); }
    void timerEvent(QTimerEvent*) override {}
};
