#include "Diagnostic_Errors.h"

#include "ui_Diagnostic_Errors.h"

Diagnostic_Errors::Diagnostic_Errors(QWidget* parent)
    : DiagnosticTableView(parent, Rules())
    , ui(new Ui::Diagnostic_Errors)
{
    ui->setupUi(this);
    attachForm(ui->tableWidget, ui->activateAutoScroll);
}

Diagnostic_Errors::~Diagnostic_Errors()
{
    delete ui;
}
