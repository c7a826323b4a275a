#pragma once

// Visualization page tests with live values: the studio logged in to the
// controller simulator on loopback, one variable 1/2/3 (a 4-byte float) in
// the project, and value telegrams that the simulator sends for it.

#include "VisuPageFixture.h"

#include "DB_Address.h"
#include "DB_Address_Database.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "LinkTestSupport.h"
#include "TestImages.h"

#include <QColor>
#include <QImage>
#include <QString>

class LiveValueFixture : public VisuPageFixture
{
protected:
    void SetUp() override
    {
        VisuPageFixture::SetUp();
        page = newPage();
        page->pageRecord().backgroundColor = "ffffff";
        page->applyPageSettings();
        project().addressDatabase().addSubGroup(DB_Address_Sub_Group(1, 2, 3, "Zustand", DataType_Float32, 1));
    }

    // A widget of the type on the page at (x, y), w x h pixels.
    Widget_Base* made(int type, int x = 10, int y = 10, int w = 200, int h = 100)
    {
        Widget_Base* widget = page->createNewWidget(type, static_cast<float>(x), static_cast<float>(y));
        EXPECT_NE(widget, nullptr);
        widget->setGeometryInt(x, y, w, h);
        return widget;
    }
    static void linkVariable(Widget_Base* widget) { widget->record.link(0)->address = DB_Address(1, 2, 3); }
    static double variableValue() { return project().addressDatabase().getSubGroup(1, 2, 3)->value(); }

    // The simulator on loopback, the studio logged in to it.
    void goOnline()
    {
        startSimulator();
        useConnection(directEntry());
        matchControllerProject();
        DialogScript none;
        logInAndSynchronise();
    }
    // The controller writes the value to 1/2/3; returns when the studio has it.
    void sendValue(double value)
    {
        DB_Address_Sub_Group source(1, 2, 3, "", DataType_Float32, 1);
        source.setValue(value);
        DB_Address_Network_Telegram telegram;
        telegram.fromVariable(source, DB_Address_Network_Telegram::Mode_Write, 1, 1, 1, 1);
        simulator->broadcastTelegram(telegram, DB_Address_Network_Telegram::HeadSize + telegram.valueSize() + 1);
        ASSERT_TRUE(linktest::waitFor([&] { return variableValue() == static_cast<double>(static_cast<float>(value)); }))
            << value;
    }
    // A PNG of that size and colour stored in the project under the name.
    static void storeImage(const std::string& name, int w, int h, const QColor& colour)
    {
        const QByteArray png = pngOf(w, h, colour);
        ASSERT_TRUE(project().putFile(name, reinterpret_cast<const unsigned char*>(png.constData()), png.size()));
    }
    // The page as drawn, cut to the widget.
    QImage shotOf(const Widget_Base* widget) const { return page->grab(widget->geometry()).toImage(); }

    Widget_Page* page = nullptr;
};
