#include "Studio_Settings_Dlg.h"
#include "ui_Studio_Settings_Dlg.h"

#include "Main_Settings.h"

Studio_Settings_Dlg::Studio_Settings_Dlg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::Studio_Settings_Dlg)
{
    ui->setupUi(this);
    updateData(false);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

Studio_Settings_Dlg::~Studio_Settings_Dlg()
{
    delete ui;
}

void Studio_Settings_Dlg::updateData(bool save)
{
    Main_Settings* settings = mainSettings();
    if (!settings)
        return;
    if (save) {
        settings->autosaveMinutes = static_cast<unsigned>(ui->spinBox_ProjectAutosave->value());
        settings->pageTabBars = ui->checkbox_show_tab_bars->isChecked() ? 1 : 0;
        settings->autoVersionCheck = ui->checkbox_AutoCheckNewVersion->isChecked();
    } else {
        ui->spinBox_ProjectAutosave->setValue(static_cast<int>(settings->autosaveMinutes));
        ui->checkbox_show_tab_bars->setChecked(settings->pageTabBars != 0);
        ui->checkbox_AutoCheckNewVersion->setChecked(settings->autoVersionCheck);
    }
}

// The button box has already closed the dialog with accept; the caller reads
// the new values once the modal run returns.
void Studio_Settings_Dlg::on_buttonBox_accepted()
{
    updateData(true);
    if (mainSettings())
        mainSettings()->save();
}

// Ticking the box checks at once, confirmed or not; clearing it waits for OK.
void Studio_Settings_Dlg::on_checkbox_AutoCheckNewVersion_clicked()
{
    if (ui->checkbox_AutoCheckNewVersion->isChecked() && mainSettings())
        mainSettings()->onCheckVersion();
}
