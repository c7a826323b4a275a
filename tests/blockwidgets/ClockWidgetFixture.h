#pragma once

// The switch clock widget in the designer: a clock block on a program page
// whose first input is bound to variable 0 and first output to a percentage
// variable, the widget linked to it in the designer, its list and entry
// editor driven with real mouse and wheel events on their computed
// rectangles, the controller simulator on loopback with its block data store.

#include "BlockCommandFixture.h"

#include "DB_FB_Control.h"
#include "FB_Page.h"
#include "Simulator_Runtime.h"
#include "Widget_Block_Clock.h"
#include "Widget_Block_Clock_Dialog_Detail.h"
#include "Widget_Block_Clock_Dialog_List.h"

#include <QTime>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

#include <array>
#include <string>

using ClockEntry = Widget_Settings_Clock::ENTRY;

// A weekly entry at that time with that value.
inline ClockEntry entryAt(int hour, int minute, double value = 1)
{
    ClockEntry entry;
    entry.hour = hour;
    entry.minute = minute;
    entry.value = value;
    entry.text = "Zeit";
    return entry;
}

// Whether the entry's time is the current time within a minute (across midnight too).
inline bool isAboutNow(const ClockEntry& entry)
{
    const QTime now = QTime::currentTime();
    const int apart = std::abs(entry.hour * 60 + entry.minute - (now.hour() * 60 + now.minute())) % (24 * 60);
    return std::min(apart, 24 * 60 - apart) <= 1;
}

inline std::string tokensOf(const std::vector<ClockEntry>& entries)
{
    std::string text;
    for (const ClockEntry& entry : entries)
        text += Widget_Settings_Clock::entryToken(entry) + "#";
    return text;
}

// The fixture of the switch clock tests.
class ClockWidgetTest : public BlockCommandFixture
{
protected:
    // The variable at the block's first output: a percentage.
    static constexpr int OutputSlot = 1;

    void SetUp() override
    {
        BlockCommandFixture::SetUp();
        const DB_Address output = variable(OutputSlot);
        project().addressDatabase().getSubGroup(output.main, output.middle, output.sub)->setDataType(6);
    }

    // A clock widget linked in the designer to a clock block whose first
    // input is bound to variable 0 and first output to the percentage.
    Widget_Block_Clock* linkedClock()
    {
        FB_Base* block = programBlock(FB_Type_Id::Clock, {{true, 0, 0}, {false, 0, OutputSlot}});
        if (!block)
            return nullptr;
        blockId = QString::fromUtf8(block->control().id.c_str());
        auto* clock = qobject_cast<Widget_Block_Clock*>(made(2000, 10, 10, 160, 160));
        EXPECT_NE(clock, nullptr);
        if (!clock)
            return nullptr;
        chooseInBlockMenu(clock, QStringLiteral("1: ") + FB_Base::blockCaption(FB_Type_Id::Clock));
        return clock;
    }
    int received(int command) const
    {
        int count = 0;
        for (int each : receivedCommands())
            count += each == command ? 1 : 0;
        return count;
    }
    // The payload of the last frame of the command the simulator received, as it came.
    QByteArray lastPayload(int command) const
    {
        QByteArray payload;
        for (const Simulator_Frame& frame : simulator->received())
            if (frame.command() == command)
                payload = frame.payload;
        return payload;
    }
    // Opened in the operating mode; the list as shown.
    Widget_Block_Clock_Dialog_List* openedList(Widget_Block_Clock* clock)
    {
        clock->openList();
        Widget_Block_Clock_Dialog_List* list = clock->list();
        EXPECT_TRUE(shown(list));
        return list;
    }
    static void click(Widget_Block_Clock_Dialog_List* list, const QRectF& where)
    {
        tap(list, where.center().toPoint());
    }
    // Presses at `from`, moves to `to` with the button held, releases there.
    static void drag(Widget_Block_Clock_Dialog_List* list, QPoint from, QPoint to)
    {
        QTest::mousePress(list, Qt::LeftButton, Qt::NoModifier, from);
        QMouseEvent move(QEvent::MouseMove, to, list->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list, &move);
        QTest::mouseRelease(list, Qt::LeftButton, Qt::NoModifier, to);
    }
    static void wheel(Widget_Block_Clock_Dialog_List* list, int delta)
    {
        const QPointF at = list->listRect.center();
        QWheelEvent event(at, list->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &event);
    }
    // The widget's switching times as the controller would have sent them.
    static void holdEntries(Widget_Block_Clock* clock, const std::vector<ClockEntry>& entries)
    {
        clock->settings.parse(tokensOf(entries));
    }
    void storeInSimulator(const std::vector<ClockEntry>& entries)
    {
        simulator->runtime().blockData[blockId.toStdString()] = tokensOf(entries);
    }

    QString blockId;
};

