/*
 * Checks how the variable window's modified mark reaches the main window, and when its edit
 * actions and context help report themselves as handled. Without the tree focus they return false,
 * with it true; delete also returns true in operating mode without the focus. The window works on
 * the fixture's main window, and the calls it makes are read back as a list of texts.
 */
#include "Address_Main_Window.h"

#include "WindowFixture.h"

#include <QApplication>
#include <QTreeWidget>

using AddressStandInTest = WindowFixture;

TEST_F(AddressStandInTest, ModifiedFlagMarksTheProject)
{
    Address_Main_Window variables(window.get());
    variables.setModified(true);
    EXPECT_TRUE(variables.isModified());
    EXPECT_TRUE(window->isModified());
    variables.setModified(false);
    EXPECT_FALSE(variables.isModified());
    // Clearing the variable window's mark leaves the main window's set: the mark is passed on one
    // way.
    EXPECT_TRUE(window->isModified());
}

TEST_F(AddressStandInTest, EditActionsPassOnWithoutTheTreeFocus)
{
    Address_Main_Window variables(window.get());
    EXPECT_FALSE(variables.onEdit_Delete());
    EXPECT_FALSE(variables.onEdit_Copy());
    EXPECT_FALSE(variables.onEdit_Cut());
    EXPECT_FALSE(variables.onEdit_Paste());
    EXPECT_FALSE(variables.onContextHelp());
    window->operatingMode = true;
    EXPECT_TRUE(variables.onEdit_Delete());
    variables.fillTree(false);
    variables.fillTree(true);
    // Delete stands twice, for the calls before and in operating mode.
    EXPECT_EQ(standInCalls(), (QStringList{"Address_Main_Window::onEdit_Delete()", "Address_Main_Window::onEdit_Copy()",
                                           "Address_Main_Window::onEdit_Cut()", "Address_Main_Window::onEdit_Paste()",
                                           "Address_Main_Window::onEdit_Delete()",
                                           "Address_Main_Window::fillTree(false)", "Address_Main_Window::fillTree(true)"}));
}

TEST_F(AddressStandInTest, TreeFocusConsumesTheEditActionsAndContextHelp)
{
    auto* variables = new Address_Main_Window(window.get());
    window->setCentralWidget(variables);
    window->show();
    // Qt gives a widget the focus only in the active window.
    QApplication::setActiveWindow(window.get());
    variables->tree()->setFocus();
    ASSERT_TRUE(variables->tree()->hasFocus());
    EXPECT_TRUE(variables->onEdit_Delete());
    EXPECT_TRUE(variables->onEdit_Copy());
    EXPECT_TRUE(variables->onEdit_Cut());
    EXPECT_TRUE(variables->onEdit_Paste());
    EXPECT_TRUE(variables->onContextHelp());
}
