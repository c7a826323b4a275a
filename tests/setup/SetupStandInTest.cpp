#include "Dev_Service_Setup_Main_Ui.h"
#include "Service_Setup_Password_Runtime_Dlg.h"
#include "Service_Setup_Runtime_Clock_Dlg.h"

#include "StudioHarness.h"

#include <QGroupBox>

using SetupStandInTest = BareWindowHarness;

TEST_F(SetupStandInTest, SetupTypeNames)
{
    struct Row {
        int type;
        QString name;
    };
    const Row rows[] = {{0, "KNX"}, {1, "Modbus Master"}, {2, "Modbus Slave"}, {3, "Modbus Korra"},
                        {4, "unknown"}, {-1, "unknown"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        EXPECT_EQ(Dev_Service_Setup_Main_Ui::setupTypeName(row.type), row.name);
    }
}

TEST_F(SetupStandInTest, RuntimeDialogsFollowTheOnlineState)
{
    Service_Setup_Password_Runtime_Dlg password(window.get());
    Service_Setup_Runtime_Clock_Dlg clock(window.get());
    EXPECT_FALSE(password.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_FALSE(clock.windowFlags() & Qt::WindowContextHelpButtonHint);
    for (bool online : {false, true}) {
        password.setOnline(online);
        clock.setOnline(online);
        EXPECT_EQ(password.passwordGroup()->isEnabled(), online);
        EXPECT_EQ(clock.clockGroup()->isEnabled(), online);
    }
}

TEST_F(SetupStandInTest, ContainerSaveClearsItsModifiedFlag)
{
    Dev_Service_Setup_Main_Ui container(window.get());
    container.modified = true;
    container.updateAll(false);
    EXPECT_TRUE(container.modified);
    container.updateAll(true);
    EXPECT_FALSE(container.modified);
    EXPECT_FALSE(container.showHelp()); // hidden
    EXPECT_EQ(standInCalls(), (QStringList{"Dev_Service_Setup_Main_Ui::updateAll(false)",
                                           "Dev_Service_Setup_Main_Ui::updateAll(true)"}));
}
