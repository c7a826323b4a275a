/*
 * Edits a handful of client flags through check boxes, with syncSettings() as the single place
 * that moves values in either direction. Each showing loads the boxes from the settings, Ok writes
 * them back, saves and hands over to the window, and Cancel only hides the dialog. The dialog
 * keeps no copy of the flags itself.
 */
#include "App_Settings_Dlg.h"
#include "ui_App_Settings_Dlg.h"

#include "Main_Settings.h"
#include "Main_Window_App.h"

#include <QShowEvent>

const char* const App_Settings_Dlg::dialogStyle =
    "background-color: black; color: white; QPushButton{color: white; background-color: black;  border: 1px solid "
    "white; padding: 8%; border-radius: 6%}; QLabel{background-color: black; color: white;}; "
    "QLineEdit{background-color: white; color: black;};";
const char* const App_Settings_Dlg::buttonStyle =
    "color: white; background-color: black; border: 0px solid white; padding: 8%; border-radius: 6%";

App_Settings_Dlg::App_Settings_Dlg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::App_Settings_Dlg)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setStyleSheet(QString::fromLatin1(dialogStyle));
    for (QWidget* button : {static_cast<QWidget*>(ui->CheckNewVersion), static_cast<QWidget*>(ui->Cancel),
                            static_cast<QWidget*>(ui->Ok)})
        button->setStyleSheet(QString::fromLatin1(buttonStyle));
    // The dialog's sheet leaves an unchecked box black on black: the boxes
    // get a white frame, filled white when checked.
    const QString boxStyle = QStringLiteral(
        "QCheckBox::indicator{width: 14px; height: 14px; border: 1px solid white; background-color: black;}"
        "QCheckBox::indicator:checked{background-color: white;}");
    for (QWidget* box : {static_cast<QWidget*>(ui->Maximized), static_cast<QWidget*>(ui->checkBox_NoStandby),
                         static_cast<QWidget*>(ui->checkBox_vertical_toolbar),
                         static_cast<QWidget*>(ui->checkBox_horizontal_toolbar)})
        box->setStyleSheet(boxStyle);
    // Both widgets stay in the form but out of sight. The hidden standby box still takes part in
    // syncSettings(), so its flag passes from the settings to the box and back unchanged when Ok
    // is pressed.
    ui->CheckNewVersion->hide();
    ui->checkBox_NoStandby->hide();
}

App_Settings_Dlg::~App_Settings_Dlg()
{
    delete ui;
}

// Both directions must cover the same flags. One that is stored but not loaded would overwrite the
// setting with whatever state the box happened to have.
void App_Settings_Dlg::syncSettings(bool store)
{
    Main_Settings* settings = mainSettings();
    if (!settings)
        return;
    if (store) {
        settings->clientVerticalToolBar = ui->checkBox_vertical_toolbar->isChecked();
        settings->clientHorizontalToolBar = ui->checkBox_horizontal_toolbar->isChecked();
        settings->clientFullScreen = ui->Maximized->isChecked();
        settings->clientNoStandby = ui->checkBox_NoStandby->isChecked();
    } else {
        ui->checkBox_vertical_toolbar->setChecked(settings->clientVerticalToolBar);
        ui->checkBox_horizontal_toolbar->setChecked(settings->clientHorizontalToolBar);
        ui->Maximized->setChecked(settings->clientFullScreen);
        ui->checkBox_NoStandby->setChecked(settings->clientNoStandby);
    }
}

void App_Settings_Dlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Loading on each showing discards what an earlier Cancel left in the boxes, since the same
    // dialog object is shown again.
    syncSettings(false);
}

void App_Settings_Dlg::on_Cancel_clicked()
{
    hide();
}

void App_Settings_Dlg::on_Ok_clicked()
{
    // The order matters: the boxes go into the settings, these are saved, and only then is the
    // window told, because it reads the new flags from the settings. The window also hides this
    // dialog, which is why there is no hide() here.
    syncSettings(true);
    if (Main_Settings* settings = mainSettings())
        settings->save();
    if (Main_Window_App* window = appWindow())
        window->onShowMainSettingsDone();
}
