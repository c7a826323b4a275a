#include "Service_Setup_Korra.h"

#include "DB_Project_File.h"
#include "Dev_Service_Setup_Main_Ui.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"

#include <QHideEvent>
#include <QShowEvent>

Service_Setup_Korra::Service_Setup_Korra(Dev_Service_Setup_Main_Ui* container)
    : QWidget(container)
    , SetupRecordPage(container)
{
    if (DB_Korra* korra = record())
        snapshot = korra->serialize();
}

Service_Setup_Korra::~Service_Setup_Korra() = default;

DB_Korra* Service_Setup_Korra::record()
{
    DB_Project_File* project = currentProject();
    return project ? &project->korra() : nullptr;
}

DB_Data_Base* Service_Setup_Korra::setupRecord()
{
    return record();
}

int Service_Setup_Korra::setupCommand() const
{
    return Network_Command::Setup_Korra;
}

int Service_Setup_Korra::followUpCommand() const
{
    return Network_Command::Setup_Korra_Sent;
}

void Service_Setup_Korra::setActive(bool on)
{
    DB_Korra* korra = record();
    storeActive(korra ? &korra->active : nullptr, on);
}

// No editors: the record holds what the project or the controller gave it.
void Service_Setup_Korra::saveEditors() {}
void Service_Setup_Korra::loadEditors() {}
void Service_Setup_Korra::updateEnabled() {}

void Service_Setup_Korra::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateData(false);
}

void Service_Setup_Korra::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    updateData(true);
}
