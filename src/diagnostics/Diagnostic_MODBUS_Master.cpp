/*
 * Points the shared frame monitor at the Modbus master interface; the form must be set up before
 * setUpTable takes its table and button.
 */
#include "Diagnostic_MODBUS_Master.h"

#include "ui_Diagnostic_MODBUS_Master.h"

Diagnostic_MODBUS_Master::Diagnostic_MODBUS_Master(QWidget* parent)
    : DiagnosticFrameMonitor(parent, Bus::Modbus_Master)
    , ui(new Ui::Diagnostic_MODBUS_Master)
{
    ui->setupUi(this);
    setUpTable(ui->tableWidget, ui->activateAutoScroll, {tr("I/O"), tr("Zeitstempel"), tr("Daten (HEX)")});
}

Diagnostic_MODBUS_Master::~Diagnostic_MODBUS_Master()
{
    delete ui;
}
