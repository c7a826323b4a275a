#include "Diagnostic_Events.h"

#include "ui_Diagnostic_Events.h"

Diagnostic_Events::Diagnostic_Events(QWidget* parent)
    : DiagnosticTableView(parent, Rules())
    , ui(new Ui::Diagnostic_Events)
{
    ui->setupUi(this);
    attachForm(ui->tableWidget, ui->activateAutoScroll);
}

Diagnostic_Events::~Diagnostic_Events()
{
    delete ui;
}
