/*
 * Shows the project's KNX record in a form and takes the edits back into it. Showing the page
 * loads the record and hiding it commits, both through updateData, which ends in loadEditors or
 * saveEditors. The record is looked up at each use and no pointer to it is kept. The Active box
 * takes a path of its own through storeActive.
 */
#include "Service_Setup_KNX.h"
#include "ui_Service_Setup_KNX.h"

#include "DB_Project_File.h"
#include "Main_Network_Client.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"

#include <QHideEvent>
#include <QShowEvent>

Service_Setup_KNX::Service_Setup_KNX(QWidget* container)
    : QWidget(container)
    , SetupRecordPage(container)
    , ui(new Ui::Service_Setup_KNX)
{
    updating = true;
    ui->setupUi(this);
    updating = false;
    // Comes after setupUi, because the fields to be watched must exist by then.
    watchEdits(this, nullptr, {});
    if (DB_Setup_KNX* knx = record())
        snapshot = knx->serialize();
}

Service_Setup_KNX::~Service_Setup_KNX()
{
    delete ui;
}

DB_Setup_KNX* Service_Setup_KNX::record()
{
    DB_Project_File* project = currentProject();
    return project ? &project->knx() : nullptr;
}

DB_Data_Base* Service_Setup_KNX::setupRecord()
{
    return record();
}

int Service_Setup_KNX::setupCommand() const
{
    return Network_Command::Setup_Knx;
}

int Service_Setup_KNX::followUpCommand() const
{
    return Network_Command::Setup_Knx_Sent;
}

void Service_Setup_KNX::on_Active_clicked()
{
    setActive(ui->Active->isChecked());
}

void Service_Setup_KNX::setActive(bool on)
{
    DB_Setup_KNX* knx = record();
    storeActive(knx ? &knx->active : nullptr, on);
}

void Service_Setup_KNX::saveEditors()
{
    // No check for null: this runs only while the record exists, which the caller has to ensure.
    DB_Setup_KNX& knx = *record();
    knx.active = ui->Active->isChecked() ? 1 : 0;
    knx.telegramPause = ui->spinbox_TelegramPause->value();
    knx.physicalAddress.main = ui->spinBox_PhysicalAddr_MainGroup->value();
    knx.physicalAddress.middle = ui->spinBox_PhysicalAddr_MiddleGroup->value();
    knx.physicalAddress.sub = ui->spinBox_PhysicalAddr_SubGroup->value();
    // The first further value of the record text, then the second.
    knx.reserveInt2 = 1;
    knx.reserveInt1 = 0;
}

void Service_Setup_KNX::loadEditors()
{
    const DB_Setup_KNX& knx = *record();
    // setChecked raises no clicked signal, so a load never runs on_Active_clicked and stores
    // nothing.
    ui->Active->setChecked(knx.active != 0);
    // Values beyond a spin box's range show as its nearest end and are
    // written back so by the next commit.
    ui->spinbox_TelegramPause->setValue(knx.telegramPause);
    ui->spinBox_PhysicalAddr_MainGroup->setValue(knx.physicalAddress.main);
    ui->spinBox_PhysicalAddr_MiddleGroup->setValue(knx.physicalAddress.middle);
    ui->spinBox_PhysicalAddr_SubGroup->setValue(knx.physicalAddress.sub);
}

void Service_Setup_KNX::updateEnabled()
{
    // The fields need both conditions, an active interface and no operating mode. The box itself
    // stays enabled, since it is what switches them on again.
    ui->frame_Background->setEnabled(ui->Active->isChecked() && !operatingModeOn());
    ui->Active->setEnabled(true);
}

void Service_Setup_KNX::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateData(false);
    if (Main_Network_Client* link = networkClient())
        link->sendCommand(Network_Command::Setup_Knx_Shown);
}

void Service_Setup_KNX::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    updateData(true);
}
