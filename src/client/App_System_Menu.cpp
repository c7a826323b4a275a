/*
 * Builds a column of buttons in code, without a form, and turns each click into a call on the
 * application window. Each slot ends the dialog before it looks up the window, so a dialog opened
 * by the window does not compete with this menu. If there is no application window, the menu just
 * closes. The reload button mirrors the enabled state of the window's own reload action.
 */
#include "App_System_Menu.h"

#include "Main_Window_App.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

const char* const App_System_Menu::dialogStyle =
    "background-color: black; color: white; QPushButton{background-color: black; color: white;  border: 2px solid "
    "white; border-radius: 10%;}; QLabel{background-color: black; color: white;}; QLineEdit{background-color: "
    "white; color: black;};";
const char* const App_System_Menu::buttonStyle =
    "color: white; background-color: black; border: 1px solid white; padding: 8%; border-radius: 10%";

App_System_Menu::App_System_Menu(QWidget* parent)
    : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("App_System_Menu"));
    resize(302, 389);
    setWindowTitle(tr("System Menü"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setStyleSheet(QString::fromLatin1(dialogStyle));

    auto* layout = new QVBoxLayout(this);
    // Creates, styles, connects and appends one button, so the order of the calls below is the
    // order on screen. The button is returned for the one caller that needs it afterwards.
    auto addButton = [this, layout](const QString& text, void (App_System_Menu::*slot)()) {
        auto* button = new QPushButton(text, this);
        button->setStyleSheet(QString::fromLatin1(buttonStyle));
        connect(button, &QPushButton::clicked, this, slot);
        layout->addWidget(button);
        return button;
    };
    QPushButton* reload = addButton(tr("Projekt erneut laden"), &App_System_Menu::onReloadProject);
    // Offered when the window's own entry is: without a connection there
    // is nobody to load the project from.
    if (Main_Window_App* window = appWindow()) {
        if (QAction* action = window->reloadAction()) {
            // The changed signal reports later changes only, so the present state has to be copied
            // once by hand.
            reload->setEnabled(action->isEnabled());
            // The button is the context object of the connection: when it is destroyed, the
            // connection goes with it and the lambda cannot touch a dead button.
            connect(action, &QAction::changed, reload, [reload, action] { reload->setEnabled(action->isEnabled()); });
        }
    }
    addButton(tr("Verbindung Assistent"), &App_System_Menu::onShowConnectionAssistant);
    addButton(tr("Verbindung wählen"), &App_System_Menu::onShowSelectConnectionDlg);
    addButton(tr("Einstellungen"), &App_System_Menu::onShowSettingsDlg);
    addButton(tr("Beenden"), &App_System_Menu::onExitApplication);
    // An empty label serves as the gap that sets the cancel button apart from the commands.
    layout->addWidget(new QLabel(this));
    addButton(tr("Abbrechen"), &App_System_Menu::onCancel);
}

void App_System_Menu::onShowSettingsDlg()
{
    // done() hides the dialog and emits finished() but does not delete it, so the window can show
    // the same object again.
    done(0);
    if (Main_Window_App* window = appWindow())
        window->onShowMainSettings();
}

void App_System_Menu::onShowConnectionAssistant()
{
    done(0);
    if (Main_Window_App* window = appWindow())
        window->onShowConnectionAssistant();
}

void App_System_Menu::onShowSelectConnectionDlg()
{
    done(0);
    if (Main_Window_App* window = appWindow())
        window->onShowSelectConnection();
}

void App_System_Menu::onConnectToRT()
{
    done(0);
    if (Main_Window_App* window = appWindow())
        window->onConnectToRuntime();
}

void App_System_Menu::onReloadProject()
{
    done(0);
    if (Main_Window_App* window = appWindow())
        window->onReloadProject();
}

void App_System_Menu::onExitApplication()
{
    done(0);
    // Closing the window rather than quitting the application runs its closeEvent(), which stores
    // the window geometry.
    if (Main_Window_App* window = appWindow())
        window->close();
}

void App_System_Menu::onCancel()
{
    done(0);
}
