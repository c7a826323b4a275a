/*
 * Checks the setup container's names for the setup types, where 4 and -1 stand for numbers without
 * a name, and how its updateAll() treats the modified flag.
 */
#include "Dev_Service_Setup_Main_Ui.h"

#include "StudioHarness.h"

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

TEST_F(SetupStandInTest, ContainerSaveClearsItsModifiedFlag)
{
    Dev_Service_Setup_Main_Ui container(window.get());
    container.modified = true;
    // Only the call with true may clear the flag. Both calls are recorded in order, while
    // showHelp() must leave no entry.
    container.updateAll(false);
    EXPECT_TRUE(container.modified);
    container.updateAll(true);
    EXPECT_FALSE(container.modified);
    EXPECT_FALSE(container.showHelp()); // hidden
    EXPECT_EQ(standInCalls(), (QStringList{"Dev_Service_Setup_Main_Ui::updateAll(false)",
                                           "Dev_Service_Setup_Main_Ui::updateAll(true)"}));
}
