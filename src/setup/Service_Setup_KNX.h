#pragma once

// The setup page of the controller's KNX interface: whether it is active,
// the controller's physical address on the bus and the pause between
// telegrams. It edits the project's KNX record, which also goes to the
// controller as command 110 (followed by 112) when a commit finds it changed.
// Every time it is shown it reloads the record and sends 113.

#include "SetupRecordPage.h"

#include <QWidget>

namespace Ui {
class Service_Setup_KNX;
}

class DB_Setup_KNX;
class QHideEvent;
class QShowEvent;

class Service_Setup_KNX : public QWidget, public SetupRecordPage
{
    Q_OBJECT
public:
    explicit Service_Setup_KNX(QWidget* container);
    ~Service_Setup_KNX() override;

    void setActive(bool on) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    DB_Data_Base* setupRecord() override;
    int setupCommand() const override;
    int followUpCommand() const override;
    void saveEditors() override;
    void loadEditors() override;
    void updateEnabled() override;

private slots:
    void on_Active_clicked();

private:
    // The project's KNX record; null without a project.
    static DB_Setup_KNX* record();

    Ui::Service_Setup_KNX* ui = nullptr; //!< the form, owned
};
