#pragma once

// The studio's own program settings: the autosave interval, the automatic
// version check and the page tab bars. The dialog copies the settings into
// its controls when it is made and back, followed by a save of all settings,
// when the user confirms; Cancel changes nothing.

#include <QDialog>

namespace Ui {
class Studio_Settings_Dlg;
}

class Studio_Settings_Dlg : public QDialog
{
    Q_OBJECT
public:
    explicit Studio_Settings_Dlg(QWidget* parent = nullptr);
    ~Studio_Settings_Dlg() override;

    // false: settings into the controls; true: controls into the settings.
    void updateData(bool save);

private slots:
    void on_buttonBox_accepted();
    void on_checkbox_AutoCheckNewVersion_clicked();

private:
    Ui::Studio_Settings_Dlg* ui = nullptr; //!< the form, owned
};
