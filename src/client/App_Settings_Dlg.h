#pragma once

// The operating client's settings: the tool bar in portrait and in landscape
// orientation and full screen (the prevent-standby flag is kept, not shown).
// "Speichern" stores them and has the window apply them; "Abbrechen" leaves
// them, and the next showing loads the stored flags again.

#include <QDialog>

class QShowEvent;

namespace Ui {
class App_Settings_Dlg;
}

class App_Settings_Dlg : public QDialog
{
    Q_OBJECT

public:
    explicit App_Settings_Dlg(QWidget* parent = nullptr);
    ~App_Settings_Dlg() override;

    // true: the check boxes into the settings; false: the settings into them.
    void syncSettings(bool store);

    static const char* const dialogStyle;
    static const char* const buttonStyle;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_Cancel_clicked();
    void on_Ok_clicked();

private:
    Ui::App_Settings_Dlg* ui = nullptr; //!< the form, owned
};
