#pragma once

// The operating client's system menu: one large button per command of the
// window (reload the project, assistant, choose a connection, settings,
// quit) and a cancel button. Every command first closes the menu with
// result 0, then asks the window.

#include <QDialog>

class App_System_Menu : public QDialog
{
    Q_OBJECT

public:
    explicit App_System_Menu(QWidget* parent = nullptr);

    static const char* const dialogStyle;
    static const char* const buttonStyle;

public slots:
    void onShowSettingsDlg();
    void onShowConnectionAssistant();
    void onShowSelectConnectionDlg();
    void onConnectToRT();
    void onReloadProject();
    void onExitApplication();
    void onCancel();
};
