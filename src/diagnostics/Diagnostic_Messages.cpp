#include "Diagnostic_Messages.h"

#include "ui_Diagnostic_Messages.h"

Diagnostic_Messages::Diagnostic_Messages(QWidget* parent)
    : DiagnosticTableView(parent, Rules())
    , ui(new Ui::Diagnostic_Messages)
{
    ui->setupUi(this);
    attachForm(ui->tableWidget, ui->activateAutoScroll);
}

Diagnostic_Messages::~Diagnostic_Messages()
{
    delete ui;
}
