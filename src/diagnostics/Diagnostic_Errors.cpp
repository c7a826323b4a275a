/*
 * Binds the shared record view to the error kind and this form's table, and supplies the look of
 * the page button for a given count.
 */
#include "Diagnostic_Errors.h"

#include "ui_Diagnostic_Errors.h"

#include <QAbstractButton>
#include <QIcon>

Diagnostic_Errors::Diagnostic_Errors(QWidget* parent)
    : DiagnosticRecordView(parent, Kind::Error)
    , ui(new Ui::Diagnostic_Errors)
{
    ui->setupUi(this);
    setUpTable(ui->tableWidget, ui->activateAutoScroll,
               {tr("Zeitstempel"), tr("Modul"), tr("Fehlertext"), QString()}, tr("Kopieren"));
}

Diagnostic_Errors::~Diagnostic_Errors()
{
    delete ui;
}

void Diagnostic_Errors::writePageButton(QAbstractButton* button, int count)
{
    // Undoes all that the other branch sets, so no red text or icon stays behind after the errors
    // are cleared.
    if (count == 0) {
        button->setStyleSheet(QStringLiteral("color: white;"));
        button->setText(tr("Fehler"));
        button->setIcon(QIcon());
        return;
    }
    button->setStyleSheet(QStringLiteral("color: red;"));
    button->setText(QStringLiteral(" %1: %2").arg(tr("Fehler"), QString::number(count)));
    button->setIcon(QIcon(QStringLiteral(":/icons/debug.png")));
}
