#include "Service_Setup_Password_Runtime_Dlg.h"
#include "Service_Setup_Runtime_Clock_Dlg.h"

#include "StudioHarness.h"

#include <QGroupBox>

using SetupStandInTest = BareWindowHarness;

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
