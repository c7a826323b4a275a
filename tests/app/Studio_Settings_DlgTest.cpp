// The studio's settings dialog: what it shows, what OK stores and saves, and
// that Cancel changes nothing.

#include "Studio_Settings_Dlg.h"

#include "StudioHarness.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>

#include <memory>

namespace {

// Keys under which the store holds the three settings this dialog edits. The tests read them
// directly, so they check what was written and not just the settings object in memory.
const char* const autosaveKey = "9e98bdaa-0723-4746-ba26-8b6973321152";
const char* const tabBarsKey = "c762d2d0-90e2-4089-afe5-8a2906c63993";
const char* const versionCheckKey = "880c5600-5182-4b22-9eed-dd7c0e9778ef";

// Gives a new object on each call. QSettings objects with the same organization and application
// name share their data within a process, so a fresh one sees what the dialog saved. QSettings
// cannot be copied, so returning it by value relies on the guaranteed elision of C++17.
QSettings store()
{
    return QSettings("Tesmo-DEV", "Settings");
}

class StudioSettingsDlgTest : public StudioHarness
{
protected:
    // Finds a widget by object name and type at any depth below the dialog. A wrong name or a
    // wrong type both give null, and the failure then names the widget. The check is an EXPECT
    // because an ASSERT cannot be used in a function that returns a value. Callers use the result
    // at once, so the name has to exist in the form.
    template <typename T>
    static T* child(QDialog& dialog, const char* name)
    {
        T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

};

} // namespace

// The object names matter as much as the texts, since the other tests reach the controls through
// them.
TEST_F(StudioSettingsDlgTest, FormCarriesItsNamesAndTexts)
{
    Studio_Settings_Dlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Einstellungen"));
    EXPECT_EQ(dialog.size(), QSize(502, 401));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(child<QLabel>(dialog, "label_6")->text(), QStringLiteral("Projekt automatisch speichern nach"));
    QSpinBox* spin = child<QSpinBox>(dialog, "spinBox_ProjectAutosave");
    EXPECT_EQ(spin->minimum(), 0);
    EXPECT_EQ(spin->maximum(), 60);
    EXPECT_EQ(spin->suffix(), QStringLiteral(" min"));
    EXPECT_EQ(child<QCheckBox>(dialog, "checkbox_AutoCheckNewVersion")->text(), QStringLiteral("Auf Update prüfen"));
    EXPECT_EQ(child<QCheckBox>(dialog, "checkbox_show_tab_bars")->text(),
              QStringLiteral("Tabanzeige aktivieren (Neustart nötig)"));
    QDialogButtonBox* buttons = child<QDialogButtonBox>(dialog, "buttonBox");
    EXPECT_EQ(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
}

// The dialog takes over the settings while it is constructed, so each row sets them first and then
// builds a new dialog.
TEST_F(StudioSettingsDlgTest, ControlsShowTheSettings)
{
    struct Row {
        const char* name;
        unsigned autosave;
        unsigned tabBars;
        bool versionCheck;
    };
    const Row rows[] = {
        {"defaults", 0, 0, false},
        {"all_on", 15, 1, true},
        {"tab_bars_any_non_zero", 60, 7, false},
        {"stored_above_range_shows_the_maximum", 90, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        settings->autosaveMinutes = row.autosave;
        settings->pageTabBars = row.tabBars;
        settings->autoVersionCheck = row.versionCheck;
        Studio_Settings_Dlg dialog;
        // The spin box limits what it shows to its range: a stored 90 appears as 60, while 15
        // appears unchanged.
        EXPECT_EQ(child<QSpinBox>(dialog, "spinBox_ProjectAutosave")->value(), int(qMin(row.autosave, 60u)));
        // Any non-zero number counts as on, so 7 checks the box just as 1 does.
        EXPECT_EQ(child<QCheckBox>(dialog, "checkbox_show_tab_bars")->isChecked(), row.tabBars != 0);
        EXPECT_EQ(child<QCheckBox>(dialog, "checkbox_AutoCheckNewVersion")->isChecked(), row.versionCheck);
    }
}

TEST_F(StudioSettingsDlgTest, OkStoresTheControlsAndSavesEverySetting)
{
    struct Row {
        const char* name;
        int autosave;
        bool tabBars;
        bool versionCheck;
    };
    const Row rows[] = {
        {"five_minutes_tab_bars_on", 5, true, false},
        {"zero_switches_autosave_off", 0, false, true},
        {"sixty_is_the_maximum", 60, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared so that values saved by the row before cannot satisfy the checks on the store.
        store().clear();
        // The starting values all differ from the row's: 30 occurs in no row and both switches
        // begin inverted. A control that OK failed to store would therefore show up.
        settings->autosaveMinutes = 30;
        settings->pageTabBars = row.tabBars ? 0 : 1;
        settings->autoVersionCheck = !row.versionCheck;
        Studio_Settings_Dlg dialog;
        child<QSpinBox>(dialog, "spinBox_ProjectAutosave")->setValue(row.autosave);
        child<QCheckBox>(dialog, "checkbox_show_tab_bars")->setChecked(row.tabBars);
        // setChecked, not a click: a click on this box starts a check.
        child<QCheckBox>(dialog, "checkbox_AutoCheckNewVersion")->setChecked(row.versionCheck);
        child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();

        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(settings->autosaveMinutes, unsigned(row.autosave));
        // The check box is stored as a number, 1 when checked and 0 when not.
        EXPECT_EQ(settings->pageTabBars, row.tabBars ? 1u : 0u);
        EXPECT_EQ(settings->autoVersionCheck, row.versionCheck);
        // Read from the store itself, which shows that OK also saved and did not only change the
        // settings in memory.
        EXPECT_EQ(store().value(autosaveKey).toInt(), row.autosave);
        EXPECT_EQ(store().value(tabBarsKey).toInt(), row.tabBars ? 1 : 0);
        EXPECT_EQ(store().value(versionCheckKey).toBool(), row.versionCheck);
    }
}

// No control is touched, so an OK that saved only after a change would fail here.
TEST_F(StudioSettingsDlgTest, OkWithUnchangedValuesStillWritesTheStore)
{
    Studio_Settings_Dlg dialog;
    child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(store().contains(autosaveKey));
    EXPECT_TRUE(store().contains("5ea5d3dcbd02")) << "every setting is written, not only the dialog's";
}

TEST_F(StudioSettingsDlgTest, CancelChangesNothing)
{
    // Differs from the 5 entered below, so a value taken over in spite of Cancel would be noticed.
    settings->autosaveMinutes = 10;
    Studio_Settings_Dlg dialog;
    child<QSpinBox>(dialog, "spinBox_ProjectAutosave")->setValue(5);
    child<QCheckBox>(dialog, "checkbox_show_tab_bars")->setChecked(true);
    child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(settings->autosaveMinutes, 10u);
    // Never set in this test, so the check relies on the setting starting at 0 while the box was
    // checked.
    EXPECT_EQ(settings->pageTabBars, 0u);
    // Setting the minutes in memory writes nothing by itself, so the key would appear only if
    // Cancel had saved.
    EXPECT_FALSE(store().contains(autosaveKey));
}
