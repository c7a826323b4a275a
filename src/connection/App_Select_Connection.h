#pragma once

// The operating client's chooser over the connections kept in the program
// settings: makes one of them the last connection. It never connects itself.

#include "DB_Connections.h"

#include <QDialog>

class QListWidgetItem;
class QShowEvent;

namespace Ui {
class App_Select_Connection;
}

class App_Select_Connection : public QDialog
{
    Q_OBJECT

public:
    explicit App_Select_Connection(QWidget* parent = nullptr);
    ~App_Select_Connection() override;

    // The connection read last: the last connection when shown, the chosen
    // one after OK.
    const DB_Connections::ITEM& entry() const { return m_entry; }

    void applyDarkStyle();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_listW_itemClicked(QListWidgetItem* item);
    void on_listW_itemDoubleClicked(QListWidgetItem* item);
    void on_Ok_clicked();
    void on_Cancel_clicked();

private:
    DB_Connections::ITEM m_entry;            //!< the connection read last
    Ui::App_Select_Connection* ui = nullptr; //!< the form, owned
};
