/*
 * Points the shared frame monitor at the module bus; setupUi comes first because setUpTable needs
 * the form's widgets.
 */
#include "Diagnostic_Korra.h"

#include "ui_Diagnostic_Korra.h"

Diagnostic_Korra::Diagnostic_Korra(QWidget* parent)
    : DiagnosticFrameMonitor(parent, Bus::Module_Bus)
    , ui(new Ui::Diagnostic_Korra)
{
    ui->setupUi(this);
    setUpTable(ui->tableWidget, ui->activateAutoScroll, {tr("I/O"), tr("Zeitstempel"), tr("Daten (HEX)")});
}

Diagnostic_Korra::~Diagnostic_Korra()
{
    delete ui;
}
