#pragma once

// Placeholder of the module-system setup page until the module system setup
// form (the tree of interfaces and modules with its settings editors) is
// built. It has no editors; it keeps the page contract on the project's
// module-system record: the snapshot on load, the comparison on commit, 350
// and then 351 when the record changed, a reload when 350 arrives.
//
// It records no calls; tests check what it does to the project and the link.

#include "SetupRecordPage.h"

#include <QWidget>

class DB_Korra;
class Dev_Service_Setup_Main_Ui;
class QHideEvent;
class QShowEvent;

class Service_Setup_Korra : public QWidget, public SetupRecordPage
{
    Q_OBJECT
public:
    explicit Service_Setup_Korra(Dev_Service_Setup_Main_Ui* container);
    ~Service_Setup_Korra() override;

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

private:
    // The project's module-system record; null without a project.
    static DB_Korra* record();
};
