/*
 * Points the shared frame monitor at the Modbus slave interface; setUpTable works on widgets that
 * setupUi has to create first.
 */
#include "Diagnostic_MODBUS_Slave.h"

#include "ui_Diagnostic_MODBUS_Slave.h"

Diagnostic_MODBUS_Slave::Diagnostic_MODBUS_Slave(QWidget* parent)
    : DiagnosticFrameMonitor(parent, Bus::Modbus_Slave)
    , ui(new Ui::Diagnostic_MODBUS_Slave)
{
    ui->setupUi(this);
    setUpTable(ui->tableWidget, ui->activateAutoScroll, {tr("I/O"), tr("Zeitstempel"), tr("Daten (HEX)")});
}

Diagnostic_MODBUS_Slave::~Diagnostic_MODBUS_Slave()
{
    delete ui;
}
