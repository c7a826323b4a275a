#pragma once
// Placeholder of the diagnostics search view until the diagnostics are built.
//
// Tests that read its recorded calls (StandInCalls.h); the change that
// replaces it turns them into checks of what the user gets:
//   tests/app/Main_Window_Studio_ActionsTest.cpp
//   tests/diagnostics/DiagnosticsStandInTest.cpp

#include "Diagnostic_Base.h"

#include <QString>
#include <QWidget>

class Diagnostic_Search : public QWidget, public Diagnostic_Base
{
    Q_OBJECT
public:
    explicit Diagnostic_Search(QWidget* parent = nullptr);

    // Each check returns the number of findings; the placeholder finds none.
    int checkValidAddresses();
    // Tells the user itself when there are no findings.
    int checkMultipleOutputs();
    int checkModbusSlaveRegisters();
    void searchGroupAddress(int main, int middle, int sub);
    void searchText(QString text);
    // Recorded as "Diagnostic_Search::searchConnection(<name>)"; finds nothing.
    int searchConnection(const QString& name);
};
