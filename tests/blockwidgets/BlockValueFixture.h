#pragma once

// The value display, set value and light dimmer tests: LiveValueFixture's
// float variable 1/2/3 and a second one, 1/2/4, in the project; what the
// studio wrote, as the simulator received it (known complete once a marker
// written after it has arrived: the link keeps the order); clicks and keypad
// entries as an operator makes them; ink counted on grabs.

#include "LiveValueFixture.h"

#include "Controller_Simulator.h"
#include "DB_Address_Network_Telegram.h"
#include "Network_Command.h"
#include "Simulator_Frame.h"
#include "Widget_Dialog_Input_Value.h"

#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

class BlockValueFixture : public LiveValueFixture
{
protected:
    void SetUp() override
    {
        LiveValueFixture::SetUp();
        DB_Address_Database& variables = project().addressDatabase();
        variables.addSubGroup(DB_Address_Sub_Group(1, 2, 4, "Helligkeit", DataType_Float32, 1));
        variables.addSubGroup(DB_Address_Sub_Group(1, 2, 9, "Marke", DataType_Float32, 1));
    }
    void TearDown() override
    {
        if (studio)
            studio->operatingMode = false;
        LiveValueFixture::TearDown();
    }

    static DB_Address first() { return DB_Address(1, 2, 3); }
    static DB_Address second() { return DB_Address(1, 2, 4); }

    // The operating mode on, the studio shown (the keypads lay out on a shown page).
    void operate()
    {
        studio->show();
        studio->setWorkplace(2);
        studio->operatingMode = true;
        page->setOperatingMode(true);
    }
    void goOnlineAndOperate()
    {
        goOnline();
        simulator->clearReceived();
        operate();
    }

    // Every value write the studio sent, in order, with its address; the marker left out.
    std::vector<std::pair<DB_Address, double>> written()
    {
        ++marks;
        EXPECT_TRUE(client().sendValue(1, 2, 9, marks));
        EXPECT_TRUE(linktest::waitFor([&] { return markerArrived(); }));
        std::vector<std::pair<DB_Address, double>> values;
        for (const DB_Address_Network_Telegram& telegram : writes()) {
            if (telegram.groupAddress() != DB_Address(1, 2, 9))
                values.emplace_back(telegram.groupAddress(), valueOf(telegram));
        }
        return values;
    }
    // The values written to one address, in order.
    std::vector<double> writtenTo(const DB_Address& address)
    {
        std::vector<double> values;
        for (const auto& write : written())
            if (write.first == address)
                values.push_back(write.second);
        return values;
    }

    static void click(QWidget* widget, const QPoint& at)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    }
    // Presses the keypad's keys: digits, "C" for clear, then "Ok".
    static void type(Widget_Dialog_Input_Value* keypad, const QString& keys)
    {
        const auto press = [keypad](int key) {
            QTest::mouseClick(keypad, Qt::LeftButton, Qt::NoModifier, keypad->keys.at(key).center().toPoint());
        };
        for (QChar key : keys) {
            if (key == QLatin1Char('C'))
                press(Widget_Dialog_Input_Value::Key_Clear);
            else if (key == QLatin1Char('0'))
                press(Widget_Dialog_Input_Value::Key_Zero);
            else
                press(Widget_Dialog_Input_Value::Key_One + key.digitValue() - 1);
        }
        press(Widget_Dialog_Input_Value::Key_Ok);
    }

    // Pixels inside the rectangle much darker than white.
    static int dark(const QImage& image, const QRect& area)
    {
        int count = 0;
        const QRect inside = area.intersected(image.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    ++count;
        return count;
    }
    // The rows of the rectangle that hold dark pixels, as runs: (first row, height).
    static std::vector<std::pair<int, int>> inkRuns(const QImage& image, const QRect& area)
    {
        std::vector<std::pair<int, int>> runs;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (dark(image, QRect(area.left(), y, area.width(), 1)) == 0)
                continue;
            if (!runs.empty() && runs.back().first + runs.back().second == y)
                ++runs.back().second;
            else
                runs.emplace_back(y, 1);
        }
        return runs;
    }

    int marks = 0;

private:
    std::vector<DB_Address_Network_Telegram> writes() const
    {
        std::vector<DB_Address_Network_Telegram> list;
        for (const Simulator_Frame& frame : simulator->received()) {
            if (frame.command() != Network_Command::Telegram)
                continue;
            DB_Address_Network_Telegram telegram;
            std::memcpy(telegram.data(), frame.payload.constData(),
                        static_cast<std::size_t>(std::min<int>(frame.payload.size(), DB_Address_Network_Telegram::Size)));
            if (telegram.mode() == DB_Address_Network_Telegram::Mode_Write)
                list.push_back(telegram);
        }
        return list;
    }
    bool markerArrived() const
    {
        for (const DB_Address_Network_Telegram& telegram : writes())
            if (telegram.groupAddress() == DB_Address(1, 2, 9) && valueOf(telegram) == marks)
                return true;
        return false;
    }
    static double valueOf(const DB_Address_Network_Telegram& telegram)
    {
        DB_Address_Sub_Group decoded(1, 2, 3, "", DataType_Float32, 1);
        decoded.applyTelegram(telegram);
        return decoded.value();
    }
};
