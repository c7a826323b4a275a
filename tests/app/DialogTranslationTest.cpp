// The English translation reaches the texts of the settings, image and
// controller information dialogs and of the version check, each in its own
// context.

#include "Main_Settings.h"
#include "Service_Setup_ControllerInfo.h"
#include "Studio_Settings_Dlg.h"
#include "StudioResources.h"
#include "Widget_Dev_Select_Images_Dlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>

namespace {

// Puts the English catalogue in place for the whole application before the test body builds a
// dialog, and takes it out again afterwards.
class EnglishTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        initStudioResources();
        // The path lies in the Qt resources, so they are initialised first. If loading fails, the
        // assertion leaves SetUp and the test body is skipped.
        ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
        QCoreApplication::installTranslator(&english);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&english); }

    // The application keeps only a pointer to it, so it has to live until TearDown has removed it.
    QTranslator english;
};

} // namespace

TEST_F(EnglishTest, DialogsShowTheirEnglishTexts)
{
    Studio_Settings_Dlg settingsDialog;
    EXPECT_EQ(settingsDialog.windowTitle(), QStringLiteral("Settings"));
    EXPECT_EQ(settingsDialog.findChild<QCheckBox*>(QStringLiteral("checkbox_AutoCheckNewVersion"))->text(),
              QStringLiteral("Check for updates"));

    Widget_Dev_Select_Images_Dlg images;
    EXPECT_EQ(images.windowTitle(), QStringLiteral("Edit images"));
    EXPECT_EQ(images.findChild<QTreeWidget*>(QStringLiteral("treeWidget"))->headerItem()->text(1),
              QStringLiteral("Size"));
    EXPECT_EQ(images.findChild<QToolButton*>(QStringLiteral("Append"))->toolTip(), QStringLiteral("Import images"));
    // Static, so no dialog instance is involved; 999 is still given in plain bytes.
    EXPECT_EQ(Widget_Dev_Select_Images_Dlg::sizeText(999), QStringLiteral("999 bytes"));

    Service_Setup_ControllerInfo info;
    EXPECT_EQ(info.windowTitle(), QStringLiteral("Runtime system information"));
    EXPECT_EQ(info.findChild<QLabel*>(QStringLiteral("label_22"))->text(), QStringLiteral("Serial number"));
    // 7 has no name of its own and falls back to the text with the number put in, while 1 is
    // named.
    EXPECT_EQ(Service_Setup_ControllerInfo::runtimeKindText(7), QStringLiteral("Unknown: 7"));
    EXPECT_EQ(Service_Setup_ControllerInfo::runtimeKindText(1), QStringLiteral("Runtime QLA"));

    // Looked up directly by context and German source text. Without a match translate() returns
    // the source text, which fails the comparison.
    EXPECT_EQ(QCoreApplication::translate("Main_Settings", "Anwendung ist die neueste Version."),
              QStringLiteral("The application is up to date."));
}
