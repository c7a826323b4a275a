#pragma once

// The operating client's main menu, modeless: it lists, chooses, edits and
// deletes the stored controller connections, starts the connection
// assistant, opens the settings and shows the program version. It always
// opens on its main page. A double click on a listed connection opens it for
// editing.

#include <QDialog>

class QListWidgetItem;
class QShowEvent;

namespace Ui {
class App_Main_Menu;
}

class App_Main_Menu : public QDialog
{
    Q_OBJECT

public:
    explicit App_Main_Menu(QWidget* parent = nullptr);
    ~App_Main_Menu() override;

    // The pages of the stack.
    enum Page { Page_Main = 0, Page_Select = 1, Page_Edit = 2 };

    // What covers every part of the dialog, and what its buttons wear.
    static const char* const dialogStyle;
    static const char* const buttonStyle;

    // The placeholder the password fields show instead of a stored digest.
    static const char* const passwordPlaceholder;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_Assistant_clicked();
    void on_Setttings_clicked();
    void on_stackedWidget_currentChanged(int index);
    void on_Save_clicked();
    void on_remove_clicked();
    void on_Select_clicked();
    void on_Close_clicked();
    void on_Connections_clicked();

private:
    void fillConnectionList();
    void fillEditPage();
    // The stored index of the list's current entry; -1 without one or
    // outside the stored list.
    int currentStoredIndex() const;
    void reconnect();

    Ui::App_Main_Menu* ui = nullptr; //!< the form, owned
};
