#pragma once

// The controller's error lines (text records of kind 1). While there are any,
// the studio's page button reads " Fehler: <count>" in red with the debug
// icon, so errors show without the panel being open.

#include "DiagnosticRecordView.h"

namespace Ui {
class Diagnostic_Errors;
}

class Diagnostic_Errors : public DiagnosticRecordView
{
    Q_OBJECT

public:
    explicit Diagnostic_Errors(QWidget* parent = nullptr);
    ~Diagnostic_Errors() override;

protected:
    void writePageButton(QAbstractButton* button, int count) override;

private:
    Ui::Diagnostic_Errors* ui; //!< the form
};
