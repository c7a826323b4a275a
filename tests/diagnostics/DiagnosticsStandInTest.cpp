/*
 * Drives the diagnostics panel's search view on a bare window, checking the message box for an
 * empty result and which calls a hidden panel passes on.
 */
#include "Diagnostic_Main_Ui.h"
#include "Diagnostic_Search.h"

#include "DialogScript.h"
#include "StudioHarness.h"

using DiagnosticsStandInTest = BareWindowHarness;

TEST_F(DiagnosticsStandInTest, MultipleOutputsCheckTellsWhenNothingIsFound)
{
    Diagnostic_Main_Ui panel(window.get());
    ASSERT_NE(panel.searchView(), nullptr);
    DialogScript script;
    script.button(QMessageBox::Ok);
    EXPECT_EQ(panel.searchView()->checkMultipleOutputs(), 0);
    // Fatal on mismatch, because the checks below index the first request.
    ASSERT_EQ(script.requests().size(), 1u);
    EXPECT_EQ(script.requests()[0].text, "Keine Funktionsbausteine mit doppelter Ausgangsverknüpfung gefunden.");
    EXPECT_EQ(script.requests()[0].title, Main_Window_Base::programTitle());
}

TEST_F(DiagnosticsStandInTest, HiddenPanelLeavesHelpToOthers)
{
    Diagnostic_Main_Ui panel(window.get());
    panel.hide();
    EXPECT_FALSE(panel.showHelp());
    // This call must leave no record; the list compared below holds just the one for "Licht".
    panel.searchView()->searchText(QString());
    panel.searchView()->searchText("Licht");
    EXPECT_EQ(standInCalls(), QStringList{"Diagnostic_Search::searchText(Licht)"});
}
