// Placeholder of the diagnostics search view until the diagnostics are built.
#include "Diagnostic_Search.h"

#include "Dialog_Seam.h"
#include "Main_Window_Base.h"
#include "StandInCalls.h"

Diagnostic_Search::Diagnostic_Search(QWidget* parent)
    : QWidget(parent)
{
}

int Diagnostic_Search::checkValidAddresses()
{
    recordStandInCall("Diagnostic_Search::checkValidAddresses()");
    return 0;
}

int Diagnostic_Search::checkMultipleOutputs()
{
    recordStandInCall("Diagnostic_Search::checkMultipleOutputs()");
    Dialog_Seam::information(this, Main_Window_Base::programTitle(),
                             tr("Keine Funktionsbausteine mit doppelter Ausgangsverknüpfung gefunden."),
                             QMessageBox::Ok);
    return 0;
}

int Diagnostic_Search::checkModbusSlaveRegisters()
{
    recordStandInCall("Diagnostic_Search::checkModbusSlaveRegisters()");
    return 0;
}

void Diagnostic_Search::searchGroupAddress(int main, int middle, int sub)
{
    recordStandInCall(QStringLiteral("Diagnostic_Search::searchGroupAddress(%1/%2/%3)").arg(main).arg(middle).arg(sub));
}

void Diagnostic_Search::searchText(QString text)
{
    if (text.isEmpty())
        return;
    recordStandInCall(QStringLiteral("Diagnostic_Search::searchText(%1)").arg(text));
}

int Diagnostic_Search::searchConnection(const QString& name)
{
    recordStandInCall(QStringLiteral("Diagnostic_Search::searchConnection(%1)").arg(name));
    return 0;
}
