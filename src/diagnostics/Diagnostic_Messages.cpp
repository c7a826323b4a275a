/*
 * Fits the shared record view to message lines: it hands the form's table and auto-scroll control
 * to the base class, words the page button for a given count, and turns one special double click
 * into a controller command.
 */
#include "Diagnostic_Messages.h"

#include "Main_Network_Client.h"
#include "Main_Window_Base.h"
#include "Network_Command.h"

#include "ui_Diagnostic_Messages.h"

#include <QAbstractButton>
#include <QMouseEvent>

Diagnostic_Messages::Diagnostic_Messages(QWidget* parent)
    : DiagnosticRecordView(parent, Kind::Message)
    , ui(new Ui::Diagnostic_Messages)
{
    // Must come first: the form's widgets passed to setUpTable() exist only after it.
    ui->setupUi(this);
    setUpTable(ui->tableWidget, ui->activateAutoScroll,
               {tr("Zeitstempel"), tr("Modul"), tr("Meldungstext"), QString()}, tr("Kopieren"));
}

Diagnostic_Messages::~Diagnostic_Messages()
{
    // Frees only the form's pointer holder; the widgets themselves go with their Qt parent.
    delete ui;
}

void Diagnostic_Messages::writePageButton(QAbstractButton* button, int count)
{
    button->setText(count == 0 ? tr("Meldungen")
                               : QStringLiteral("%1: %2").arg(tr("Meldungen"), QString::number(count)));
}

void Diagnostic_Messages::mouseDoubleClickEvent(QMouseEvent* event)
{
    DiagnosticRecordView::mouseDoubleClickEvent(event);
    const Qt::KeyboardModifiers both = Qt::ShiftModifier | Qt::ControlModifier;
    // Masked before comparing, so Alt held as well still passes, while Shift alone does not.
    if ((event->modifiers() & both) != both || event->button() != Qt::RightButton)
        return;
    hiddenSwitchOn = hiddenSwitchOn == 0 ? 1 : 0;
    // Not queued: with the link down the state flips and nothing goes out.
    if (Main_Network_Client* client = networkClient())
        client->sendString(Network_Command::Message_Option, hiddenSwitchOn ? "1" : "0");
}
