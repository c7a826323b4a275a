#pragma once

// What a main window hands its pages, seen from a widget on one of them. The
// probe puts a test widget linked to the variable 1/2/3 of the project, with
// an in-page dialog, on the page; the dialog's calls (TestDialog::calls) show
// every tick, message and telegram the widget passed on. The window is
// handed each kind through the base's entries, as the base timer and the
// link client hand them over, and each must reach the dialog exactly once.

#include "DB_Address.h"
#include "DB_Address_Database.h"
#include "DB_Address_Network_Telegram.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Data_Type.h"
#include "DB_Project_File.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"
#include "Network_Message.h"
#include "TestWidget.h"
#include "Widget_Page.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <functional>

inline void expectEachKindReachesAWidgetOnce(Main_Window_Base& window, Widget_Page* page)
{
    ASSERT_NE(page, nullptr);
    ASSERT_NE(currentProject(), nullptr);
    DB_Address_Sub_Group variable(1, 2, 3, "Licht", DataType_Counter8, 1);
    currentProject()->addressDatabase().addSubGroup(variable);
    auto* widget = new TestWidget(page);
    widget->record.link(TestWidget::Link_Value)->address = DB_Address(1, 2, 3);
    widget->applyParams();
    auto* dialog = new TestDialog(widget);

    variable.setValue(7);
    DB_Address_Network_Telegram telegram;
    telegram.fromVariable(variable, DB_Address_Network_Telegram::Mode_Write, 1, 1, 1, 1);
    Network_Message message;
    message.init(Network_Command::Progress_Hide, 0);
    struct Row {
        const char* name;
        std::function<void()> hand;
        QStringList calls; //!< at the dialog, in order
    };
    const Row rows[] = {
        {"tick_the_dialog_asks_for", [&] { window.passTick(100); }, {"tick(100)"}},
        {"tick_nobody_asks_for", [&] { window.passTick(1000); }, {}},
        {"message", [&] { window.onNetworkReadSlot(&message, nullptr); }, {"message"}},
        // The base puts the value into the project first, so the widget reads 7.
        {"telegram_of_the_linked_variable", [&] { window.onNetworkReadSlot(telegram); }, {"link(0,7)", "telegram"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        dialog->calls.clear();
        row.hand();
        EXPECT_EQ(dialog->calls, row.calls);
    }
}
