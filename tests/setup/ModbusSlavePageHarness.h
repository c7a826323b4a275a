#pragma once

// The studio on screen with a project whose Modbus slave serves a register
// map, and the slave page reached through the navigation.

#include "SetupAreaHarness.h"

#include "DB_Address_Database.h"
#include "DB_Address_Main_Group.h"
#include "DB_Address_Middle_Group.h"
#include "DB_Address_Sub_Group.h"
#include "DB_Setup_Modbus_SL.h"
#include "DialogScript.h"
#include "Service_Setup_Modbus_Slave.h"
#include "Service_Setup_Modbus_Slave_DropTree.h"
#include "SpinBoxAction.h"

#include <QApplication>
#include <QMenu>
#include <QToolButton>

#include <functional>
#include <string>
#include <vector>

using Command = Network_Command;
using Page = Service_Setup_Modbus_Slave;
using Register = DB_Setup_Modbus_SL::REGISTER;

inline Register makeRegister(int address, DB_Address variable = DB_Address(), int code = 3, int count = 1,
                             double factor = 1.0, int isFloat = 0)
{
    Register entry;
    entry.registerAddress = address;
    entry.variable.setAddress(variable);
    entry.functionCode = code;
    entry.registerCount = count;
    entry.factor = factor;
    entry.floatFlag = isFloat;
    return entry;
}

inline DB_Address groupAddress(int main, int middle, int sub)
{
    DB_Address address;
    address.main = main;
    address.middle = middle;
    address.sub = sub;
    return address;
}

class ModbusSlavePageTest : public SetupAreaHarness
{
protected:
    // A project whose Modbus slave serves these registers, with the variable
    // 1/2/3 "Licht" (and any further ones), opened in the studio.
    void openWith(const std::vector<Register>& registers, bool active = true,
                  const std::function<void(DB_Project_File&)>& more = {})
    {
        writeProject(QStringLiteral("Anlage.zpro"), [&](DB_Project_File& file) {
            file.modbusSlave().active = active ? 1 : 0;
            file.modbusSlave().slaveId = 5;
            file.modbusSlave().tcpPort = 1502;
            for (const Register& entry : registers)
                file.modbusSlave().registers.add(entry);
            file.addressDatabase().addMainGroup(DB_Address_Main_Group(1, "Haus"));
            file.addressDatabase().addMiddleGroup(DB_Address_Middle_Group(1, 2, "EG"));
            file.addressDatabase().addSubGroup(DB_Address_Sub_Group(1, 2, 3, "Licht", 1, 1));
            if (more)
                more(file);
        });
        openInStudio();
    }

    Page* page() const { return qobject_cast<Page*>(setup().pageWidget(2)); }
    template <class W>
    W* field(const char* name) const
    {
        W* found = page() ? page()->findChild<W*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QTreeWidget* tree() const { return page()->registerTree(); }
    QTreeWidgetItem* row(int index) const { return tree()->topLevelItem(index); }
    QStringList column(int column) const
    {
        QStringList texts;
        for (int i = 0; i < tree()->topLevelItemCount(); ++i)
            texts << row(i)->text(column);
        return texts;
    }
    QStringList addresses() const { return column(Page::Col_Address); }
    // The user's click on a row: it becomes current and the only selected one.
    void click(QTreeWidgetItem* item) const
    {
        tree()->setCurrentItem(item);
        emit tree()->itemClicked(item, 0);
    }
    // The studio's edit actions reach the page only while its tree has the focus.
    void focusTree() const
    {
        QApplication::setActiveWindow(studio.get());
        tree()->setFocus();
        ASSERT_EQ(page()->focusWidget(), tree());
    }
    DB_Setup_Modbus_SL& record() const { return project().modbusSlave(); }
    std::vector<int> slaveCommands() const
    {
        std::vector<int> found;
        for (int command : receivedCommands())
            if (command == Command::Setup_Modbus_Slave || command == Command::Setup_Modbus_Slave_Sent)
                found.push_back(command);
        return found;
    }
    // The add menu answered with its entry after setting the number of rows;
    // `choose` false closes it without a choice.
    void add(int rows, bool choose = true)
    {
        DialogScript script;
        script.step([rows, choose](const Dialog_Seam::Request& request) {
            Dialog_Seam::Answer answer;
            EXPECT_EQ(DialogScript::menuTexts(request.menu).first(), "Neues Register hinzufügen");
            for (QAction* action : request.menu->actions()) {
                if (auto* count = dynamic_cast<SpinBoxAction*>(action))
                    count->spinBox()->setValue(rows);
                else if (choose && action->data().toInt() == 1)
                    answer.action = action;
            }
            return answer;
        });
        field<QToolButton>("Add")->click();
    }
    // The page hidden and shown again: a commit and a load.
    void commitAndReload()
    {
        choose(0);
        choose(2);
    }
};
