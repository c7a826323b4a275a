#pragma once

// The block widgets that command a function block through its variables
// (scene, alarm memory) on a shown page: four variables of their own, the
// widgets tapped in the operating mode with real mouse events, a program
// page with a block whose ports are bound to those variables, and the value
// telegrams the controller simulator received, per variable, in order.

#include "LiveValueFixture.h"

#include "ControlBlockClasses.h"
#include "DB_Address_Database.h"
#include "DB_FB_Control.h"
#include "FB_Base.h"
#include "FB_Page.h"
#include "FB_Type_Id.h"
#include "LinkTestSupport.h"
#include "Network_Command.h"
#include "Simulator_Frame.h"
#include "Widget_Dialog_Base.h"

#include <QTest>

#include <algorithm>
#include <cstring>
#include <vector>

class BlockCommandFixture : public LiveValueFixture
{
protected:
    // The variables 1/2/10 to 1/2/13 ("Var 0" to "Var 3"), one per link slot.
    static DB_Address variable(int slot) { return DB_Address(1, 2, 10 + slot); }

    void SetUp() override
    {
        LiveValueFixture::SetUp();
        registerControlBlockClasses();
        for (int slot = 0; slot < 4; ++slot) {
            const DB_Address a = variable(slot);
            project().addressDatabase().addSubGroup(DB_Address_Sub_Group(
                a.main, a.middle, a.sub, "Var " + std::to_string(slot), DataType_Float32, 1));
        }
        studio->show();
    }

    // A widget of the type with its slots linked to the four variables.
    Widget_Base* linkedWidget(int type, int x = 10, int y = 10)
    {
        Widget_Base* widget = made(type, x, y, 135, 135);
        for (int slot = 0; slot < widget->record.linkCount(); ++slot)
            widget->record.link(slot)->address = variable(slot);
        return widget;
    }
    static double valueOf(int slot)
    {
        const DB_Address a = variable(slot);
        return project().addressDatabase().getSubGroup(a.main, a.middle, a.sub)->value();
    }
    static void setValueOf(int slot, double value)
    {
        const DB_Address a = variable(slot);
        project().addressDatabase().getSubGroup(a.main, a.middle, a.sub)->setValue(value);
    }

    void operate(bool on)
    {
        studio->operatingMode = on;
        area()->setOperatingMode(on);
    }
    // A left press and release in the operating mode, as a finger gives it.
    static void tap(QWidget* target, QPoint at)
    {
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, at);
    }
    // A press on a dialog (the dialogs act on the press).
    static void press(Widget_Dialog_Base* dialog, const QRectF& where)
    {
        QTest::mousePress(dialog, Qt::LeftButton, Qt::NoModifier, where.center().toPoint());
    }
    static bool shown(const QWidget* dialog) { return dialog && !dialog->isHidden(); }

    // The values of the write telegrams the simulator received for the slot's variable, in order.
    std::vector<double> sentTo(int slot) const
    {
        std::vector<double> values;
        const DB_Address a = variable(slot);
        for (const Simulator_Frame& frame : simulator->received()) {
            if (frame.command() != Network_Command::Telegram)
                continue;
            DB_Address_Network_Telegram telegram;
            std::memcpy(telegram.data(), frame.payload.constData(),
                        static_cast<std::size_t>(std::min<int>(frame.payload.size(), DB_Address_Network_Telegram::Size)));
            if (telegram.groupAddress() != a)
                continue;
            DB_Address_Sub_Group decoded(a.main, a.middle, a.sub, "", DataType_Float32, 1);
            decoded.applyTelegram(telegram);
            values.push_back(decoded.value());
        }
        return values;
    }
    int telegramCount() const
    {
        const auto& frames = simulator->received();
        return static_cast<int>(std::count_if(frames.begin(), frames.end(), [](const Simulator_Frame& frame) {
            return frame.command() == Network_Command::Telegram;
        }));
    }
    // Waits until the slot's variable has received `count` values and returns them.
    std::vector<double> waitForSentTo(int slot, std::size_t count) const
    {
        EXPECT_TRUE(linktest::waitFor([&] { return sentTo(slot).size() >= count; })) << "slot " << slot;
        return sentTo(slot);
    }
    // Nothing was sent before: a telegram written now on 1/2/3 arrives as
    // the only one (the link keeps the order of what is sent).
    void expectNothingSentBefore(Widget_Base* writer)
    {
        ASSERT_TRUE(writer->writeAddressValue(42, DB_Address(1, 2, 3)));
        ASSERT_TRUE(linktest::waitFor([&] { return telegramCount() >= 1; }));
        linktest::spin(50);
        EXPECT_EQ(telegramCount(), 1) << "only the marker's telegram";
    }

    // A program page "Programm" with an AND block and then a block of the
    // type (position 1), its ports bound to the four variables as given:
    // {input or output, port index, slot of the variable}.
    struct Binding {
        bool input;
        int port;
        int slot;
    };
    FB_Base* programBlock(int blockType, const std::vector<Binding>& bindings)
    {
        area()->addProgramPage(QStringLiteral("Programm"));
        FB_Page* program = area()->currentProgramPage();
        program->createNewBlock(FB_Type_Id::AND, 40, 40);
        FB_Base* block = program->createNewBlock(blockType, 300, 40);
        EXPECT_NE(block, nullptr);
        if (!block)
            return nullptr;
        for (const Binding& binding : bindings) {
            auto& ports = binding.input ? block->control().inputs : block->control().outputs;
            EXPECT_LT(binding.port, static_cast<int>(ports.size()));
            if (binding.port >= static_cast<int>(ports.size()))
                continue;
            const DB_Address a = variable(binding.slot);
            ports[static_cast<std::size_t>(binding.port)].variable =
                DB_Address_Sub_Group(a.main, a.middle, a.sub, "Var", DataType_Float32, 0);
        }
        area()->selectPage(page->pageId());
        return block;
    }
    // The designer's right press on the widget, the menu answered with the entry.
    static void chooseInBlockMenu(Widget_Base* widget, const QString& entry)
    {
        DialogScript script;
        script.menuEntry(entry);
        QTest::mousePress(widget, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    }
};
