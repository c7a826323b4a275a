// The English translation reaches the forms and the code texts of the mail,
// runtime password, runtime clock and serial port dialogs.

#include "Service_Setup_Mail_Dlg.h"
#include "Service_Setup_Password_Runtime_Dlg.h"
#include "Service_Setup_Runtime_Clock_Dlg.h"
#include "Service_Setup_Serial_Port_Dlg.h"
#include "StudioResources.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QToolButton>
#include <QTranslator>

TEST(SetupDialogsEnglishTest, DialogsShowTheirEnglishTexts)
{
    initStudioResources();
    QTranslator english; // removes itself from the application when it goes
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    QCoreApplication::installTranslator(&english);

    Service_Setup_Mail_Dlg mail;
    EXPECT_EQ(mail.windowTitle(), QStringLiteral("Mail settings"));
    EXPECT_EQ(mail.findChild<QComboBox*>(QStringLiteral("comboBox_typ"))->itemText(1), QStringLiteral("User-defined"));

    Service_Setup_Password_Runtime_Dlg password;
    EXPECT_EQ(password.findChild<QToolButton*>(QStringLiteral("toolButton_save_password"))->text(),
              QStringLiteral("Store password on the controller"));

    Service_Setup_Runtime_Clock_Dlg clock;
    EXPECT_EQ(clock.windowTitle(), QStringLiteral("Time"));
    clock.saveTime(); // offline: only the waiting note
    EXPECT_EQ(clock.findChild<QLabel*>(QStringLiteral("label_time_rt"))->text(), QStringLiteral("Please wait..."));

    Service_Setup_Serial_Port_Dlg serial;
    EXPECT_EQ(serial.windowTitle(), QStringLiteral("Serial port parameters"));
    EXPECT_EQ(serial.findChild<QComboBox*>(QStringLiteral("Parity"))->itemText(2), QStringLiteral("odd"));
    EXPECT_EQ(QCoreApplication::translate("Service_Setup_Password_Runtime_Dlg", "Passwort geändert"),
              QStringLiteral("Password changed"));
}
