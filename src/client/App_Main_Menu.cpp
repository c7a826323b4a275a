/*
 * Drives a three-page dialog in which changing the page is what loads the data. Switching to the
 * selection page refills the list from the stored connections, and switching to the edit page
 * fills its fields from the list's current entry, so the list widget's current item is the state
 * shared by both pages. Save and Select write the chosen connection text to the settings first and
 * then go through reconnect(), because the window reads the connection to use from there. Without
 * settings the list stays empty and both do nothing.
 */
#include "App_Main_Menu.h"
#include "ui_App_Main_Menu.h"

#include "DB_Connections.h"
#include "Main_Network_Client.h"
#include "Main_Settings.h"
#include "Main_Window_App.h"
#include "PasswordDigest.h"
#include "Program_Version.h"

#include <QListWidgetItem>
#include <QShowEvent>

const char* const App_Main_Menu::dialogStyle =
    "color: white; background-color: black; QPushButton{background-color: black; color: white;  border: 1px solid "
    "white; padding: 10%; border-radius: 6%}; QLabel{background-color: black; color: "
    "white;};QLineEdit{background-color: white; color: black;};";
const char* const App_Main_Menu::buttonStyle =
    "color: white; background-color: black; border: 0px solid white; padding: 10%; border-radius: 6%";
const char* const App_Main_Menu::passwordPlaceholder = "--------";

App_Main_Menu::App_Main_Menu(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::App_Main_Menu)
{
    // setupUi() also connects the slots named on_object_signal to the form's objects by name.
    // Renaming such a slot or its widget breaks the connection without a compile error.
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->label_Version->setText(QStringLiteral("<b>Version:\t%1</b><br>").arg(QLatin1String(programVersion)));
    setStyleSheet(QString::fromLatin1(dialogStyle));
    // The casts give the list one element type, which the loop needs when the form's widgets
    // differ in class. A widget's own sheet takes precedence over the one inherited from the
    // dialog.
    for (QWidget* button : {static_cast<QWidget*>(ui->Assistant), static_cast<QWidget*>(ui->Setttings),
                            static_cast<QWidget*>(ui->Close), static_cast<QWidget*>(ui->Connections),
                            static_cast<QWidget*>(ui->Select), static_cast<QWidget*>(ui->Save),
                            static_cast<QWidget*>(ui->remove)})
        button->setStyleSheet(QString::fromLatin1(buttonStyle));
    ui->page_main_line_1->setStyleSheet(QStringLiteral("color: white;"));
    ui->page_main_line_2->setStyleSheet(QStringLiteral("color: white;"));
    // No control of the form leads to the edit page; a double click on a
    // listed connection opens it for that connection.
    connect(ui->page_Select_Connection_list_Widget, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) {
                // The current item must be set before the page changes: the change runs
                // fillEditPage() at once, and that reads the current item.
                ui->page_Select_Connection_list_Widget->setCurrentItem(item);
                ui->stackedWidget->setCurrentIndex(Page_Edit);
            });
    ui->stackedWidget->setCurrentIndex(Page_Main);
}

App_Main_Menu::~App_Main_Menu()
{
    delete ui;
}

// Going back to the main page also keeps the list fresh. The stack signals only a real change of
// index, so a menu reopened on the selection page would not refill its list when that page is
// asked for again.
void App_Main_Menu::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui->stackedWidget->setCurrentIndex(Page_Main);
}

void App_Main_Menu::on_Assistant_clicked()
{
    // The menu is modeless and would stay open beside the assistant, so it hides before the window
    // is asked.
    hide();
    if (Main_Window_App* window = appWindow())
        window->onShowConnectionAssistant();
}

void App_Main_Menu::on_Setttings_clicked()
{
    hide();
    if (Main_Window_App* window = appWindow())
        window->onShowMainSettings();
}

void App_Main_Menu::on_stackedWidget_currentChanged(int index)
{
    if (index == Page_Select)
        fillConnectionList();
    else if (index == Page_Edit)
        fillEditPage();
}

void App_Main_Menu::fillConnectionList()
{
    QListWidget* list = ui->page_Select_Connection_list_Widget;
    // Cleared before the settings are looked up, so that no old entries remain when there are
    // none.
    list->clear();
    const Main_Settings* settings = mainSettings();
    if (!settings)
        return;
    QListWidgetItem* chosen = nullptr;
    for (int i = 0; i < settings->clientConnections.size(); ++i) {
        const QString& text = settings->clientConnections.at(i);
        const DB_Connections::ITEM entry = DB_Connections::itemFromText(text.toStdString());
        // The item type carries the stored index.
        auto* item = new QListWidgetItem(QString::fromStdString(entry.shownName()), list, i);
        // The first entry is the fallback and a later match replaces it. With three connections of
        // which the third was used last, chosen is entry 0 after the first round and entry 2 after
        // the last. Of several equal texts the last one wins.
        if (i == 0 || text == settings->clientLastConnection)
            chosen = item;
    }
    if (chosen) {
        chosen->setSelected(true);
        list->setCurrentItem(chosen);
    }
}

int App_Main_Menu::currentStoredIndex() const
{
    const QListWidgetItem* item = ui->page_Select_Connection_list_Widget->currentItem();
    const Main_Settings* settings = mainSettings();
    if (!item || !settings)
        return -1;
    // The type was set when the list was filled, while the stored list may have shrunk since. The
    // range is therefore checked against the settings as they are now.
    const int index = item->type();
    return index >= 0 && index < settings->clientConnections.size() ? index : -1;
}

void App_Main_Menu::fillEditPage()
{
    const int index = currentStoredIndex();
    if (index < 0)
        return;
    const DB_Connections::ITEM entry =
        DB_Connections::itemFromText(mainSettings()->clientConnections.at(index).toStdString());
    const bool relay = entry.isRelay();
    ui->page_edit_connection_label_ip->setVisible(!relay);
    ui->page_edit_connection_lineEdit_IPAddress->setVisible(!relay);
    ui->page_edit_connection_label_runtime_username->setVisible(false);
    ui->page_edit_connection_lineEdit_runtime_username->setVisible(false);
    ui->page_edit_connection_label_vpn_mail->setVisible(relay);
    ui->page_edit_connection_lineEdit_VPN_Email->setVisible(relay);
    ui->page_edit_connection_label_vpn_password->setVisible(relay);
    ui->page_edit_connection_lineEdit_vpn_password->setVisible(relay);

    // Hidden fields are filled too, because on_Save_clicked() reads them whether shown or not.
    // Left empty, a relay's address or the user name would be lost on saving.
    ui->page_edit_connection_lineEdit_IPAddress->setText(QString::fromStdString(entry.address));
    ui->page_edit_connection_lineEdit_runtime_username->setText(QString::fromStdString(entry.user));
    ui->page_edit_connection_lineEdit_VPN_Email->setText(QString::fromStdString(entry.relayAccount));
    // A digest is the login credential itself: never shown, not even hidden
    // behind the echo.
    ui->page_edit_connection_lineEdit_runtime_passwd->setText(QString::fromLatin1(passwordPlaceholder));
    ui->page_edit_connection_lineEdit_vpn_password->setText(QString::fromLatin1(passwordPlaceholder));
}

void App_Main_Menu::on_Save_clicked()
{
    const int index = currentStoredIndex();
    Main_Settings* settings = mainSettings();
    if (index < 0 || !settings)
        return;
    // Starts from the stored entry, so that whatever the page does not edit, such as an unchanged
    // digest, is carried over.
    DB_Connections::ITEM entry = DB_Connections::itemFromText(settings->clientConnections.at(index).toStdString());
    entry.address = ui->page_edit_connection_lineEdit_IPAddress->text().toStdString();
    entry.user = ui->page_edit_connection_lineEdit_runtime_username->text().toStdString();
    const QString placeholder = QString::fromLatin1(passwordPlaceholder);
    const QString projectPassword = ui->page_edit_connection_lineEdit_runtime_passwd->text();
    // Only a text that differs from the placeholder counts as a new password. Leaving "--------"
    // keeps the stored digest, while an emptied field is a change and is digested like any other
    // input.
    if (projectPassword != placeholder)
        entry.passwordDigest = passwordDigest(projectPassword);
    entry.relayAccount = ui->page_edit_connection_lineEdit_VPN_Email->text().toStdString();
    const QString accountPassword = ui->page_edit_connection_lineEdit_vpn_password->text();
    if (accountPassword != placeholder)
        entry.relayPasswordDigest = passwordDigest(accountPassword);

    const QString text = QString::fromStdString(DB_Connections::itemToText(entry));
    // The list and the last connection get the same text, since fillConnectionList() finds the
    // last used entry by comparing texts.
    settings->clientConnections[index] = text;
    settings->clientLastConnection = text;
    settings->save();
    reconnect();
}

void App_Main_Menu::on_remove_clicked()
{
    QListWidgetItem* item = ui->page_Select_Connection_list_Widget->currentItem();
    if (!item)
        return;
    const int index = currentStoredIndex();
    // An index of 0 or more implies that settings exist, as currentStoredIndex() returns -1
    // without them. That is why the pointer is not tested here.
    if (Main_Settings* settings = mainSettings(); index >= 0) {
        settings->removeConnection(settings->clientConnections.at(index));
        settings->save();
    }
    // The other entries carry stored indexes that the deletion moved: the
    // list is filled anew, so each entry acts on the connection it shows.
    fillConnectionList();
}

void App_Main_Menu::on_Select_clicked()
{
    if (!ui->page_Select_Connection_list_Widget->currentItem())
        return;
    Main_Settings* settings = mainSettings();
    if (!settings)
        return;
    const int index = currentStoredIndex();
    if (index >= 0)
        settings->clientLastConnection = settings->clientConnections.at(index);
    settings->save();
    reconnect();
}

// The disconnect has to come first: onConnectToRuntime() works as a toggle and would merely drop a
// link that is still up instead of connecting to the new choice.
void App_Main_Menu::reconnect()
{
    if (networkClient())
        networkClient()->disconnectFromRuntime();
    if (Main_Window_App* window = appWindow())
        window->onConnectToRuntime();
    hide();
}

void App_Main_Menu::on_Close_clicked()
{
    hide();
}

void App_Main_Menu::on_Connections_clicked()
{
    ui->stackedWidget->setCurrentIndex(Page_Select);
}
