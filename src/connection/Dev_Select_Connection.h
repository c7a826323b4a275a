#pragma once

// The studio's chooser of the controller connection the next connect uses:
// lists the project's connections, lets the user pick the current one,
// correct an address or e-mail address in place, delete a connection, and add
// one through the connection assistant. It never connects itself.
//
// The tree shows addresses and e-mail addresses only: the password digests
// stay in the project's list and never enter the widget.

#include <QDialog>

class DB_Project_File;
class QShowEvent;
class QTreeWidgetItem;

namespace Ui {
class Dev_Select_Connection;
}

class Dev_Select_Connection : public QDialog
{
    Q_OBJECT

public:
    enum Column {
        Column_Address = 0,        //!< shown: address
        Column_Unused = 1,         //!< hidden, empty
        Column_Password = 2,       //!< hidden, always empty: digests are not put into the widget
        Column_RelayAccount = 3,   //!< shown: relay e-mail address
        Column_RelayPassword = 4,  //!< hidden, always empty: digests are not put into the widget
        Column_Type = 5,           //!< hidden: type in decimal
        Column_Filler = 6,         //!< shown, empty
        Column_Count = 7
    };

    explicit Dev_Select_Connection(QWidget* parent = nullptr);
    ~Dev_Select_Connection() override;

    // The project whose list is shown; the main window's project unless set.
    // Fills the tree again.
    void setProject(DB_Project_File* project);

    // false: fill the tree from the project's list; true: store the tree's
    // addresses, e-mail addresses and current row into the list.
    void syncList(bool store);
    void resizeColumns();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_Ok_clicked();
    void on_treeWidget_itemDoubleClicked(QTreeWidgetItem* item, int column);
    void on_treeWidget_itemActivated(QTreeWidgetItem* item, int column);
    void on_Cancel_clicked();
    void on_New_clicked();
    void on_Delete_clicked();

private:
    DB_Project_File* m_project = nullptr;    //!< whose connections are shown
    Ui::Dev_Select_Connection* ui = nullptr; //!< the form, owned
};
